// The payroll and administration dialogs that the main view opens,
// registered by dialog id.
#pragma once

#include <functional>

class CDialogRegistry;

// exportSEPAAccounts writes the account list for the bank's SEPA conversion
// (the button "Export für Bank" of dialog 323); the main view hands it in.
void RegisterPayrollDialogs(CDialogRegistry& registry, std::function<void()> exportSEPAAccounts = {});
