// Layout 65311 "Kostenstellenauswertung nach Lohnarten": grouped by month,
// employee, wage type and cost centre (the first four columns of the data);
// levels 2 to 4 keep the page; sums per cost centre, wage type, employee,
// month and in total, a zero sum left empty. The page header carries the
// filter and the month range in its title line.
#include "reports/data/ReportTables.h"

using namespace rc;
using rctab::NP;

namespace {

// left, top, right, bottom, their modes, type, font, pen, reserved, style, colour, number, text
const REPORTITEM kGroupHeader1_65311[] = {
    {0,       7,    0,  0, Au, Fl, Pu, Pu, ITEM_CONSTTEXT, 41, 0,  0, 0x1,     0, 1,  "&N für &F\rMonatText"},
    {0,       5,    0,  0, Au, Ml, Pu, Su, ITEM_SETRECT,   41, NP, 0, 0x0,     0, 2,  ""},
};

// These heads fix the column edges: 0, 250, 390, 800, 900, 1510, 1690, 2260, 2440, 2570 and 2770.
// Group headers, footers and detail repeat the same numbers, so moving an edge means changing it
// in each of them. "Nr" stands three times and is told apart only by its place.
const REPORTITEM kColumnHeader_65311[] = {
    {0,       0,  250, 10, Au, Ml, Au, Sl, ITEM_CONSTTEXT, 44, 0,  0, 0xF3A0,  0, 3,  "Monat"},
    {250,     0,  390, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT, 44, 0,  0, 0xF3B0,  0, 4,  "Nr"},
    {390,     0,  800, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT, 44, 0,  0, 0xF3B0,  0, 5,  "Dienstnehmer"},
    {800,     0,  900, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT, 44, 0,  0, 0xF3B0,  0, 6,  "Nr"},
    {900,     0, 1510, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT, 44, 0,  0, 0xF3B0,  0, 7,  "Lohnart"},
    {1510,    0, 1690, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT, 44, 0,  0, 0xF3B0,  0, 8,  "Nr"},
    {1690,    0, 2260, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT, 44, 0,  0, 0xF3B0,  0, 9,  "Kostenstelle"},
    {2260,    0, 2440, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT, 44, 0,  0, 0xF3B0,  0, 10, "Menge"},
    {2440,    0, 2570, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT, 44, 0,  0, 0xF3B0,  0, 11, "Satz"},
    {2570,    0, 2770, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT, 44, 0,  0, 0xF390,  0, 12, "Betrag"},
};

// The month is printed here, at the start of each employee, and not in the header of level 1,
// which holds the title. Nachname and Vorname share one cell through two placeholders.
const REPORTITEM kGroupHeader2[] = {
    {0,       0,    0,  0, Au, Ml, Pu, Su, ITEM_LINE,      45, 0,  0, 0xF3A0,  0, 13, ""},
    {0,       0,  250, 10, Au, Ml, Au, Sl, ITEM_FIELD,     47, 0,  0, 0x3021,  0, 14, "MonatText"},
    {250,     0,  390, 10, Au, Nu, Au, Sl, ITEM_FIELD,     47, 0,  0, 0x3032,  0, 15, "DienstnehmerNummer"},
    {390,     0,  800, 10, Au, Nl, Au, Sl, ITEM_CONSTTEXT, 47, 0,  0, 0x3030,  0, 16, "&F &F\rNachname\rVorname"},
    {250,     0,    0,  0, Au, Nu, Au, Su, ITEM_SETRECT,   47, NP, 0, 0x0,     0, 17, ""},
};

// The line starts at 800, where the wage type columns begin, so the month and employee cells to
// its left stay undivided when only the wage type changes.
const REPORTITEM kGroupHeader3[] = {
    {800,     0,    0,  0, Au, Fu, Pu, Su, ITEM_LINE,      45, 0,  0, 0xF3A0,  0, 18, ""},
    {800,     0,  900, 10, Au, Nu, Au, Sl, ITEM_FIELD,     47, 0,  0, 0x3022,  0, 19, "LohnartNummer"},
    {900,     0, 1510, 10, Au, Nu, Au, Sl, ITEM_FIELD,     47, 0,  0, 0x3030,  0, 20, "Lohnart"},
    {0,       0,    0,  0, Au, Nu, Au, Su, ITEM_SETRECT,   47, NP, 0, 0x0,     0, 21, ""},
};

// One step further in: line and cells begin at 1510, leaving the wage type cells open while the
// cost centre changes.
const REPORTITEM kGroupHeader4[] = {
    {1510,    0,    0,  0, Au, Fu, Pu, Su, ITEM_LINE,      45, 0,  0, 0xF3A0,  0, 22, ""},
    {1510,    0, 1690, 10, Au, Nu, Au, Sl, ITEM_FIELD,     47, 0,  0, 0x3022,  0, 23, "KostenstelleNummer"},
    {1690,    0, 2260, 10, Au, Nu, Au, Sl, ITEM_FIELD,     47, 0,  0, 0x3030,  0, 24, "Kostenstelle"},
    {0,       0,    0,  0, Au, Nu, Au, Su, ITEM_SETRECT,   47, NP, 0, 0x0,     0, 25, ""},
};

// Both sums are plain columns that the data delivers ready made. The Satz column, 2440 to 2570,
// stays empty because rates don't add up.
const REPORTITEM kGroupFooter4[] = {
    {1510,    0, 2770,  0, Au, Ml, Au, Su, ITEM_LINE,      55, 0,  0, 0x0,     0, 26, ""},
    {1510,    0, 2260, 10, Au, Ml, Au, Sl, ITEM_CONSTTEXT, 55, 0,  0, 0xF000,  0, 27, "Summe &F\rKostenstelle"},
    {2260,    0, 2440, 10, Au, Nu, Au, Sl, ITEM_FIELD,     55, 0,  0, 0xF072,  0, 28, "AnteilSumLohnartMenge"},
    {2570,    0, 2770, 10, Au, Nu, Au, Sl, ITEM_FIELD,     55, 0,  0, 0xF052,  0, 29, "AnteilSumLohnartBetrag"},
    {0,       5,    0,  0, Au, Ml, Au, Su, ITEM_SETRECT,   55, NP, 0, 0x0,     0, 30, ""},
};

// Also read straight from the data, but from the columns for the whole wage type, without the
// Anteil prefix of the cost centre level.
const REPORTITEM kGroupFooter3[] = {
    {800,     0, 2770,  0, Au, Ml, Au, Su, ITEM_LINE,      55, 0,  0, 0x0,     0, 31, ""},
    {800,     0, 1510, 10, Au, Ml, Au, Sl, ITEM_CONSTTEXT, 55, 0,  0, 0xF000,  0, 32, "Summe &F\rLohnart"},
    {2260,    0, 2440, 10, Au, Nu, Au, Sl, ITEM_FIELD,     55, 0,  0, 0xF072,  0, 33, "SumLohnartMenge"},
    {2570,    0, 2770, 10, Au, Nu, Au, Sl, ITEM_FIELD,     55, 0,  0, 0xF052,  0, 34, "SumLohnartBetrag"},
    {0,       5,    0,  0, Au, Ml, Au, Su, ITEM_SETRECT,   55, NP, 0, 0x0,     0, 35, ""},
};

// From this level up the report adds for itself: the prefix before the colon names the range, the
// rest the column. It adds FirstSumLohnartMenge, not SumLohnartMenge: a wage type sum of 100
// standing on two cost centre rows would otherwise count as 200.
const REPORTITEM kGroupFooter2[] = {
    {250,     0, 2770,  0, Au, Ml, Au, Su, ITEM_LINE,      55, 0,  0, 0x0,     0, 36, ""},
    {250,     0, 1510, 10, Au, Ml, Au, Sl, ITEM_CONSTTEXT, 55, 0,  0, 0xF000,  0, 37, "Summe &F &F\rNachname\rVorname"},
    {2260,    0, 2440, 10, Au, Nu, Au, Sl, ITEM_FIELD,     55, 0,  0, 0xF072,  0, 38, "SumGroup2:FirstSumLohnartMenge"},
    {2570,    0, 2770, 10, Au, Nu, Au, Sl, ITEM_FIELD,     55, 0,  0, 0xF052,  0, 39, "SumGroup2:FirstSumLohnartBetrag"},
    {0,       5,    0,  0, Au, Ml, Au, Su, ITEM_SETRECT,   55, NP, 0, 0x0,     0, 40, ""},
};

// Adds the same two columns as the employee footer, only over level 1, the month.
const REPORTITEM kGroupFooter1_65311[] = {
    {0,       0, 2770,  0, Au, Ml, Au, Su, ITEM_LINE,      55, 0,  0, 0x0,     0, 41, ""},
    {0,       0, 1510, 10, Au, Ml, Au, Sl, ITEM_CONSTTEXT, 55, 0,  0, 0xF000,  0, 42, "Summe &F\rMonatText"},
    {2260,    0, 2440, 10, Au, Nu, Au, Sl, ITEM_FIELD,     55, 0,  0, 0xF072,  0, 43, "SumGroup1:FirstSumLohnartMenge"},
    {2570,    0, 2770, 10, Au, Nu, Au, Sl, ITEM_FIELD,     55, 0,  0, 0xF052,  0, 44, "SumGroup1:FirstSumLohnartBetrag"},
    {0,       5,    0,  0, Au, Ml, Au, Su, ITEM_SETRECT,   55, NP, 0, 0x0,     0, 45, ""},
};

// "Sum:" without a group covers the whole report. No space stands before the first placeholder, so
// with an empty FilterReportText the label reads "Gesamtsumme von", and a filter text has to bring
// its own space.
const REPORTITEM kReportFooter_65311[] = {
    {0,       0, 2770,  0, Au, Ml, Au, Su, ITEM_LINE,      55, 0,  0, 0x0,     0, 46, ""},
    {0,       0, 1510, 10, Au, Ml, Au, Sl, ITEM_CONSTTEXT, 55, 0,  0, 0xF000,  0, 47, "Gesamtsumme&F von &F bis &F\rFilterReportText\rVon\rBis"},
    {2260,    0, 2440, 10, Au, Nu, Au, Sl, ITEM_FIELD,     55, 0,  0, 0xF072,  0, 48, "Sum:FirstSumLohnartMenge"},
    {2570,    0, 2770, 10, Au, Nu, Au, Sl, ITEM_FIELD,     55, 0,  0, 0xF052,  0, 49, "Sum:FirstSumLohnartBetrag"},
};

// The row fills only the columns from 2260 on, since the group headers print those to the left.
// Items 51 and 52 carry the columns that the upper footers add up; rename them here and after the
// colon there together.
const REPORTITEM kDetail_65311[] = {
    {2260,    0, 2770, 10, Au, Fu, Au, Sl, ITEM_RECT,      46, NP, 0, 0xA00,   0, 50, ""},
    {2260,    0, 2440,  0, Au, Nu, Au, Su, ITEM_FIELD,     47, NP, 0, 0x10000, 0, 51, "FirstSumLohnartMenge"},
    {2570,    0, 2770,  0, Au, Nu, Au, Su, ITEM_FIELD,     47, NP, 0, 0x10000, 0, 52, "FirstSumLohnartBetrag"},
    {2260,    0, 2440, 10, Au, Nu, Au, Sl, ITEM_FIELD,     47, 0,  0, 0x3022,  0, 53, "AnteilMenge"},
    {2440,    0, 2570, 10, Au, Nu, Au, Sl, ITEM_FIELD,     47, 0,  0, 0x3032,  0, 54, "Satz"},
    {2570,    0, 2770, 10, Au, Nu, Au, Sl, ITEM_FIELD,     47, 0,  0, 0x3012,  0, 55, "AnteilBetrag"},
    {0,       0,    0,  0, Au, Fu, Au, Su, ITEM_SETRECT,   47, NP, 0, 0x0,     0, 56, ""},
};

}  // namespace

// Like the standard page header, with the filter and the month range in the
// title line.
const REPORTITEM g_PageHeader65311[] = {
    {0,   0, 0, 0, Fu, Au, Pu, Pu, ITEM_CONSTTEXT, 42, NP, 0, 0x2, 0, 101, "&D"},
    {0,   0, 0, 0, Au, Au, Pu, Pu, ITEM_CONSTTEXT, 42, NP, 0, 0x0, 0, 102, "&F\rFirma"},
    {0,   0, 0, 0, Au, Nu, Pu, Pu, ITEM_CONSTTEXT, 42, NP, 0, 0x1, 0, 103, "&N&F von &F bis &F\rFilterReportText\rVon\rBis"},
    {0,  10, 0, 0, Au, Mg, Pu, Su, ITEM_LINE,      42, 0,  0, 0x0, 0, 104, ""},
    {0,   5, 0, 0, Au, Fl, Au, Su, ITEM_SETRECT,   42, NP, 0, 0x0, 0, 105, ""},
};

// The page header is handed out separately and is not in the section table below. Its numbers
// start at 101, clear of the 1 to 56 used by the sections.
const WORD g_nPageHeader65311 = ItemCount(g_PageHeader65311);

// Level n is written as the level 1 constant plus n - 1, so "+ 3" is level 4; this relies on the
// constants of the levels being consecutive. Headers run from level 1 inwards, footers from level
// 4 outwards. The detail stands last although its rows print between them, so this is not the
// print order.
const REPORTSECTION g_Sections65311[] = {
    {SECTION_GROUPHEADER1,     kGroupHeader1_65311, ItemCount(kGroupHeader1_65311)},
    {SECTION_COLUMNHEADER,     kColumnHeader_65311, ItemCount(kColumnHeader_65311)},
    {SECTION_GROUPHEADER1 + 1, kGroupHeader2, ItemCount(kGroupHeader2)},
    {SECTION_GROUPHEADER1 + 2, kGroupHeader3, ItemCount(kGroupHeader3)},
    {SECTION_GROUPHEADER1 + 3, kGroupHeader4, ItemCount(kGroupHeader4)},
    {SECTION_GROUPFOOTER1 + 3, kGroupFooter4, ItemCount(kGroupFooter4)},
    {SECTION_GROUPFOOTER1 + 2, kGroupFooter3, ItemCount(kGroupFooter3)},
    {SECTION_GROUPFOOTER1 + 1, kGroupFooter2, ItemCount(kGroupFooter2)},
    {SECTION_GROUPFOOTER1,     kGroupFooter1_65311, ItemCount(kGroupFooter1_65311)},
    {SECTION_REPORTFOOTER,     kReportFooter_65311, ItemCount(kReportFooter_65311)},
    {SECTION_DETAIL,           kDetail_65311,       ItemCount(kDetail_65311)},
};

// Eleven sections, without the page header, which has its own count.
const WORD g_nSections65311 = ItemCount(g_Sections65311);
