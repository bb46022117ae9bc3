// The tables of the master-data, payroll and administration commands: the
// dialog each command opens and the list query the list commands prepare.
#pragma once

#include "platform/base/WinTypes.h"

#include <vector>

// A command and the dialog it opens (the table id of the dialog's record).
struct CCommandDialogRow {
    UINT nCommand;
    UINT nDialogId;
};
extern const std::vector<CCommandDialogRow> g_CommandDialogs;
// The dialog of a command, 0 when it opens none.
UINT FindCommandDialog(UINT nCommand);

// What a list command does before and after its list query's requery.
enum : BYTE {
    LIST_CLEAR_FILTER = 1,      // the query's filter is cleared with the requery
    LIST_NEEDS_ROWS = 2,        // no rows: "Es sind keine aktiven %s vorhanden!"
};

// A list command: the saved query whose rows its dialog lists (0 for none),
// the codes of the query's parameters in their order, flags and the
// dialog's mode. Parameter codes: H retired records hidden (FALSE), G the
// employee group of the status-bar filter, V its employment kind (255 for
// none), K its short-time flag, M the payroll month, S the option
// "StichtagMeldung".
struct CListCommandRow {
    UINT nCommand;
    WORD nQueryId;
    const char* pszParams;
    BYTE nFlags;
    int nMode;
};
extern const std::vector<CListCommandRow> g_ListCommands;
