// The report layouts: title, id, secondary data, orientation, margins or
// design size, page header, page footer, sections, flags.
#include "reports/data/ReportTables.h"

// Rows are filled by position, so a new field must go into each row at the same place. Every item
// or section pointer is followed by its own count, because the header declares those arrays
// without a bound and sizeof cannot measure them here. The counts come from other files and are
// copied in during static initialization; an initializer elsewhere that reads this table may still
// find zeros. Rows may share sections: 191 and 65238 both point to g_Sections65238, so changing
// those changes both lists.
REPORTLAYOUT g_ReportLayouts[] = {
    // The accounts list has the columns of the cost-centre list.
    {"FIBU-Konten - Liste", 191, REPORT_NO_DATA, 0, 0, 0, 1800, 2770,
     g_StandardPageHeader, g_nStandardPageHeader, g_StandardPageFooter, g_nStandardPageFooter,
     g_Sections65238, g_nSections65238, 0x2},
    {"Bankkonten - Liste", 65232, REPORT_NO_DATA, 1, 0, 0, 2770, 1800,
     g_StandardPageHeader, g_nStandardPageHeader, g_StandardPageFooter, g_nStandardPageFooter,
     g_Sections65232, g_nSections65232, 0x2},
    {"Krankenkassen - Liste", 65235, REPORT_NO_DATA, 1, 0, 0, 2770, 1800,
     g_StandardPageHeader, g_nStandardPageHeader, g_StandardPageFooter, g_nStandardPageFooter,
     g_Sections65235, g_nSections65235, 0x2},
    {"Kostenstellen - Liste", 65238, REPORT_NO_DATA, 0, 0, 0, 1800, 2770,
     g_StandardPageHeader, g_nStandardPageHeader, g_StandardPageFooter, g_nStandardPageFooter,
     g_Sections65238, g_nSections65238, 0x2},
    {"Kostenstellenauswertung nach Lohnarten", 65311, 65310, 1, 0, 0, 2770, 1800,
     g_PageHeader65311, g_nPageHeader65311, g_StandardPageFooter, g_nStandardPageFooter,
     g_Sections65311, g_nSections65311, 0x5FA2},
    {"Auszahlungsnachweis", 65476, REPORT_NO_DATA, 1, 0, 0, 1300, 1840,
     g_PageHeader65476, g_nPageHeader65476, g_PageFooter65476, g_nPageFooter65476,
     g_Sections65476, g_nSections65476, 0x26},
    {"Auszahlungsnachweis Briefkopf", 65253, REPORT_NO_DATA, 0, 0, 0, 1800, 2770,
     g_PageHeader65253, g_nPageHeader65253, g_PageFooter65253, g_nPageFooter65253,
     g_Sections65253, g_nSections65253, 0x22},
    {"Monatliche Beitragsgrundlagenmeldung (mBGM)", 65202, REPORT_NO_DATA, 1, 0, 0, 1950, 1800,
     g_StandardPageHeader, g_nStandardPageHeader, g_StandardPageFooter, g_nStandardPageFooter,
     g_Sections65202, g_nSections65202, 0x22},
    {"Lohnjournal Betrieb", 65482, REPORT_NO_DATA, 1, 0, 0, 2770, 1800,
     g_PageHeader65482, g_nPageHeader65482, g_StandardPageFooter, g_nStandardPageFooter,
     g_Sections65482, g_nSections65482, 0x22},
    {"Münzliste", 65472, REPORT_NO_DATA, 1, 0, 0, 2770, 1800,
     g_PageHeader65472, g_nPageHeader65472, g_StandardPageFooter, g_nStandardPageFooter,
     g_Sections65472, g_nSections65472, 0x22},
};

// Derived from the initializer, ten rows at present, so adding a layout needs no change here. It
// has to stand in this file, where the array's size is known.
const WORD g_nReportLayouts = static_cast<WORD>(sizeof g_ReportLayouts / sizeof g_ReportLayouts[0]);
