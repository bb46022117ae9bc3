// The payroll and administration dialogs that the main view opens,
// registered by dialog id.
#pragma once

#include "dialogs/payroll/administration/MBGMUmstellung.h"

#include <functional>

class CDialogRegistry;
class CSEPAUmstellung;

// What the main view hands the dialogs of this folder. Every member may be
// empty; the dialogs then keep their state to themselves and the quick
// print runs nothing.
struct CPayrollDialogHooks {
    // Writes the account list for the bank's SEPA conversion (the button
    // "Export für Bank" of dialog 323).
    std::function<void()> exportSEPAAccounts;
    // The conversion states that outlive their dialogs for the check lists
    // the view prints after them.
    MBGMUmstellungCache* pMBGMCache = nullptr;
    CSEPAUmstellung* pSEPAUmstellung = nullptr;
    // The quick print: whether the program has the printout of a command,
    // and the command run as if chosen from the menu, returning once its
    // preview or print is over.
    std::function<BOOL(UINT)> isPrintoutAvailable;
    std::function<void(UINT)> runPrintout;
};

void RegisterPayrollDialogs(CDialogRegistry& registry, CPayrollDialogHooks hooks = {});
