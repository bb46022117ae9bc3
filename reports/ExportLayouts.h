// The table of the export layouts (generated at build time from
// reports/data/ExportLayouts.txt) and the search by id.
#pragma once

#include "reports/ExportLayout.h"

extern const EXPORTLAYOUT g_ExportLayouts[];
extern const int g_nExportLayouts;

// The layout of the id, null when the table has none.
const EXPORTLAYOUT* FindExportLayout(WORD nId);

// The length of a record: the sum of its field widths, leaving out the
// selector and pad fields (types 27 and 28) and widths of 65000 and more.
unsigned GetExportRecordLength(const EXPORTFIELD* pFields, DWORD nCount);
// The longest record of the layout.
unsigned GetLongestExportRecord(const EXPORTLAYOUT& layout);
