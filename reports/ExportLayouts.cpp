/*
 * Finds a layout by a linear search of the generated table and sums field widths into record
 * lengths, from which the export writer takes its padding.
 */
#include "reports/ExportLayouts.h"

#include <algorithm>

const EXPORTLAYOUT* FindExportLayout(WORD nId)
{
    for (int i = 0; i < g_nExportLayouts; ++i)
        if (g_ExportLayouts[i].nId == nId)
            return &g_ExportLayouts[i];
    return nullptr;
}

unsigned GetExportRecordLength(const EXPORTFIELD* pFields, DWORD nCount)
{
    unsigned nLength = 0;
    // A null field list counts as length 0, whatever nCount says.
    for (DWORD i = 0; pFields && i < nCount; ++i) {
        // Widths of 10, 65535 and 5 give 15: the variable one adds nothing.
        if (pFields[i].nType != 27 && pFields[i].nType != 28 && pFields[i].nWidth < EXPORT_WIDTH_UNCOUNTED)
            nLength += pFields[i].nWidth;
    }
    return nLength;
}

unsigned GetLongestExportRecord(const EXPORTLAYOUT& layout)
{
    unsigned nLongest = 0;
    for (DWORD i = 0; i < layout.nRecordCount; ++i)
        nLongest =
            std::max(nLongest, GetExportRecordLength(layout.pRecords[i].pFields, layout.pRecords[i].nFieldCount));
    return nLongest;
}
