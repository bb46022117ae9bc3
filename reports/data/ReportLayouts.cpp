// The report layouts: title, id, secondary data, orientation, margins or
// design size, page header, page footer, sections, flags.
#include "reports/data/ReportTables.h"

REPORTLAYOUT g_ReportLayouts[] = {
    {"Kostenstellen - Liste", 65238, REPORT_NO_DATA, 0, 0, 0, 1800, 2770,
     g_StandardPageHeader, g_nStandardPageHeader, g_StandardPageFooter, g_nStandardPageFooter,
     g_Sections65238, g_nSections65238, 0x2},
    {"Kostenstellenauswertung nach Lohnarten", 65311, 65310, 1, 0, 0, 2770, 1800,
     g_PageHeader65311, g_nPageHeader65311, g_StandardPageFooter, g_nStandardPageFooter,
     g_Sections65311, g_nSections65311, 0x5FA2},
};

const WORD g_nReportLayouts = static_cast<WORD>(sizeof g_ReportLayouts / sizeof g_ReportLayouts[0]);
