// The static export layouts: per export layout id a list of record entries,
// each a list of fields with a width, a type code and a constant text or the
// name of a value. The application hands out the table; the export writer
// searches it by the id the view's GetExportLayoutId answers.
#pragma once

#include "platform/base/WinTypes.h"

// Widths of this value and more do not count towards the record length;
// 65535 is a variable width (the length of the constant or value text).
inline constexpr WORD EXPORT_WIDTH_UNCOUNTED = 65000;
inline constexpr WORD EXPORT_WIDTH_VARIABLE = 65535;

struct EXPORTFIELD {
    WORD nWidth;
    DWORD nType;          // 0 constant text, 1 display text, ... 28
    const char* pszText;  // the constant (types 0 and 27) or the value's name
};

// One record of a layout: its kind (0 and 1 pass separators, 2 once per
// pass, 3 per row group, 4 per row, 5 to 7 packages) and its fields.
struct EXPORTRECORD {
    DWORD nKind;
    const EXPORTFIELD* pFields;
    DWORD nFieldCount;
};

struct EXPORTLAYOUT {
    WORD nId;
    const EXPORTRECORD* pRecords;
    DWORD nRecordCount;
    // The fields whose widths make the record length (those of the data
    // record), or null.
    const EXPORTFIELD* pMainFields;
    WORD nMainFieldCount;
    WORD nFormatFlags;
};
