// The id maps of the main view: which data, layouts and selection lists a
// report or export id uses where it is not the id itself. Each table lists
// its rows in the order of the program's tables; a row maps every id of its
// list to one id.
#pragma once

#include "platform/base/WinTypes.h"

#include <vector>

struct CIdMapRow {
    std::vector<WORD> ids;
    WORD nMappedId;
};

// The mapped id of the first row that lists the id, or `otherwise`.
WORD FindMappedId(const std::vector<CIdMapRow>& map, WORD nId, WORD otherwise);

// Report or export id -> table or query of the main data.
extern const std::vector<CIdMapRow> g_DataIdMap;
// Export id -> export layout.
extern const std::vector<CIdMapRow> g_ExportLayoutIdMap;
// Report id -> report layout.
extern const std::vector<CIdMapRow> g_ReportLayoutIdMap;
// Report or export id -> secondary data (the selection list's data).
extern const std::vector<CIdMapRow> g_SecondaryDataIdMap;
// Reports whose record selection has a date range (dialog 296).
extern const std::vector<CIdMapRow> g_DateRangeSelectionMap;

// The record-selection dialogs of runs: a row's ids select its print and
// its export dialog; every other id gets the last row's.
struct CSelectionDialogRow {
    std::vector<WORD> ids;
    WORD nPrintDialog;
    WORD nExportDialog;
};
extern const std::vector<CSelectionDialogRow> g_SelectionDialogs;
