// The master-data dialogs that the main view opens, registered by dialog id.
#pragma once

class CDialogRegistry;

void RegisterMasterDialogs(CDialogRegistry& registry);
