// The report pens by index: a width above 0 is a solid black pen of that
// width in layout units, 0 a dotted black hairline.
#include "reports/data/ReportTables.h"

const LONG g_ReportPens[] = {1, 2, 3, 4, 9, 0};

const WORD g_nReportPens = static_cast<WORD>(sizeof g_ReportPens / sizeof g_ReportPens[0]);
