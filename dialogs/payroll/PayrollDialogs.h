// The payroll and administration dialogs that the main view opens,
// registered by dialog id.
#pragma once

class CDialogRegistry;

void RegisterPayrollDialogs(CDialogRegistry& registry);
