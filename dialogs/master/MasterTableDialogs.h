// The dialogs of the master tables (wage types, company, establishments,
// funds, municipalities, unions, bank accounts, cost centres, bookkeeping
// accounts), registered by the id of the record the main view hands them.
#pragma once

class CDialogRegistry;

void RegisterMasterTableDialogs(CDialogRegistry& registry);
