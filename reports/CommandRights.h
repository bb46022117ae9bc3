// Who may run which command of the main menu, by the state of the program:
// whether a database is open and what rights the logged-in user has. The
// rules cover the command ranges of the main view; the view enables its
// menu items and toolbar buttons by them and checks them again in every
// handler, so that a command that reaches the view by other means (posted,
// repeated) does not run without the right.
#pragma once

#include "platform/base/WinTypes.h"

#include <string>
#include <vector>

// What a command needs.
enum class ECommandRight {
    Always,          // nothing (also without a database)
    Open,            // an open database
    EntryExit,       // open, and the right for entries and exits or all rights
    Administration,  // open, and the right for the employee administration or all rights
    Export,          // open, and export rights or all rights
    Full,            // open, and all rights
};

// The state the rules look at.
struct CCommandState {
    BOOL bOpen = FALSE;
    BOOL bFullRights = FALSE;           // "Rechte" 0 (empty counts as 0)
    BOOL bExportRights = FALSE;         // "Rechte" 2
    BOOL bEntryExitRight = FALSE;       // "RechteEinAustritt"
    BOOL bAdministrationRight = FALSE;  // "RechteVerwaltung"
};

// A range of commands and what they need; the first row that holds a
// command decides.
struct CCommandRightRow {
    UINT nFirst;
    UINT nLast;
    ECommandRight right;
};
extern const std::vector<CCommandRightRow> g_CommandRights;

// The commands ranges of the main view whose enabling follows the rules:
// one update handler per range.
struct CCommandRange {
    UINT nFirst;
    UINT nLast;
};
extern const std::vector<CCommandRange> g_CommandRanges;

// The commands that store what they do: the payroll run, the month
// closes, deletions and conversions, the messages that record their
// references, stamps or marks while they are written, and the runs that
// prepare the contribution groups or vouchers in the database. In a
// database that can only be read they are refused before they start.
extern const std::vector<CCommandRange> g_WritingCommands;

BOOL IsWritingCommand(UINT nId);
// The refusal of such a command in the database at path.
std::string GetReadOnlyRefusalText(const std::string& path);

// What the command needs; Always for a command outside every row.
ECommandRight FindCommandRight(UINT nId);
BOOL IsCommandPermitted(ECommandRight right, const CCommandState& state);
// Why a command is refused in the state, as the user is told; empty when
// it is permitted.
std::string GetRefusalText(ECommandRight right, const CCommandState& state, const std::string& user);
