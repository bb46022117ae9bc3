// Layout 65350 "Pfändung Abrechnungsübersicht": per garnishment (the data's
// first column) the creditor and the representative with their addresses,
// the garnished amount, the cost refund, the other expenses and the open
// amount; then one line per settlement row, the latest payroll month
// first, with the amounts garnished, the cost refund and the expenses, and
// their sums. A new garnishment starts a new page.
#include "reports/data/ReportTables.h"

using namespace rc;
using rctab::NP;

namespace {

// left, top, right, bottom, their modes, type, font, pen, reserved, style, colour, number, text
const REPORTITEM kGroupHeader1_65350[] = {
    {    0,   7,  250,  10, Au, Fl, Au, Sl, ITEM_CONSTTEXT,     51, NP, 0, 0x0,     0,  1, "Gläubiger:"},
    {  250,   0,  900,  10, Au, Nu, Au, Sl, ITEM_FIELD,         54, NP, 0, 0x0,     0,  2, "GlaeubigerName"},
    {  950,   0, 1200,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     51, NP, 0, 0x0,     0,  3, "Vertreter:"},
    { 1200,   0, 1800,  10, Au, Nu, Au, Sl, ITEM_FIELD,         54, NP, 0, 0x0,     0,  4, "VertreterName"},
    {  250,   0,  900,  10, Au, Fu, Au, Sl, ITEM_FIELD,         54, NP, 0, 0x0,     0,  5, "GlaeubigerStrasse"},
    { 1200,   0, 1800,  10, Au, Nu, Au, Sl, ITEM_FIELD,         54, NP, 0, 0x0,     0,  6, "VertreterStrasse"},
    {  250,   0,  900,  10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,     54, NP, 0, 0x0,     0,  7, "&F &F\rGlaeubigerPLZ\rGlaeubigerOrt"},
    { 1200,   0, 1800,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     54, NP, 0, 0x0,     0,  8, "&F &F\rVertreterPLZ\rVertreterOrt"},
    {    0,   5,  400,  10, Au, Fl, Au, Sl, ITEM_CONSTTEXT,     51, NP, 0, 0x0,     0,  9, "Pfändungsbetrag:"},
    {  400,   0,  700,  10, Au, Nu, Au, Sl, ITEM_FIELD,         54, NP, 0, 0x2,     0, 10, "Pfaendungsbetrag"},
    {  950,   0, 1350,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     51, NP, 0, 0x0,     0, 11, "Kostenersatz:"},
    { 1350,   0, 1650,  10, Au, Nu, Au, Sl, ITEM_FIELD,         54, NP, 0, 0x2,     0, 12, "KostenersatzBetrag"},
    {    0,   0,  400,  10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,     51, NP, 0, 0x0,     0, 13, "Sonstige Spesen:"},
    {  400,   0,  700,  10, Au, Nu, Au, Sl, ITEM_FIELD,         54, NP, 0, 0x2,     0, 14, "SummeSonstigeSpesen"},
    {  950,   0, 1350,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     51, NP, 0, 0x0,     0, 15, "Offener Betrag:"},
    { 1350,   0, 1650,  10, Au, Nu, Au, Sl, ITEM_FIELD,         54, NP, 0, 0x2,     0, 16, "OffenerBetrag"},
};

// The seven columns have the widths 300, 250, 250, 300, 300, 200 and 200, which add up to 1800.
// The detail items repeat these edges as plain numbers, and the footer does so up to 1400, so a
// changed width must be carried into all three tables. The last hex digit of each style also
// agrees with that of the detail field below it: 0 for the month, 2 for the amounts, 1 for the
// last two columns.
const REPORTITEM kDetailTop_65350[] = {
    {    0,   7,  300,  10, Au, Fl, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3A0,  0, 17, "Abrechnung"},
    {  300,   0,  550,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3B2,  0, 18, "Gepfändet"},
    {  550,   0,  800,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3B2,  0, 19, "Kostenersatz"},
    {  800,   0, 1100,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3B2,  0, 20, "Laufende Spesen"},
    { 1100,   0, 1400,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3B2,  0, 21, "Sonstige Spesen"},
    { 1400,   0, 1600,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3B1,  0, 22, "Aus UH-Teil"},
    { 1600,   0, 1800,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF391,  0, 23, "Bezahlt"},
};

// What follows "SumGroup1:" is the name of a detail field, so renaming Betrag or SpesenLfd there
// means renaming it here as well. The sums end at 1400, since AusUHBetrag and Bezahlt have none.
// These fields add up the settlement rows; SummeSonstigeSpesen and KostenersatzBetrag in the group
// header are separate fields with similar labels.
const REPORTITEM kGroupFooter1_65350[] = {
    {    0,   0, 1800,   0, Au, Mu, Au, Su, ITEM_LINE,          51, 0,  0, 0x0,     0, 24, ""},
    {    0,   0,  300,  10, Au, Mu, Au, Sl, ITEM_CONSTTEXT,     51, NP, 0, 0x3000,  0, 25, "Summen:"},
    {  300,   0,  550,  10, Au, Nu, Au, Sl, ITEM_FIELD,         51, NP, 0, 0x3002,  0, 26, "SumGroup1:Betrag"},
    {  550,   0,  800,  10, Au, Nu, Au, Sl, ITEM_FIELD,         51, NP, 0, 0x3002,  0, 27, "SumGroup1:Kostenersatz"},
    {  800,   0, 1100,  10, Au, Nu, Au, Sl, ITEM_FIELD,         51, NP, 0, 0x3002,  0, 28, "SumGroup1:SpesenLfd"},
    { 1100,   0, 1400,  10, Au, Nu, Au, Sl, ITEM_FIELD,         51, NP, 0, 0x3002,  0, 29, "SumGroup1:SonstigeSpesen"},
};

// The rectangle comes first and covers the full width that the seven cells after it share. The
// four fields summed in the footer, and no others in this table, have the bit 0x10000 in their
// style: 0x13032 against 0x3031 for AusUHBetrag. The other layouts with "SumGroup1:" or "Sum:"
// fields show the same pairing, so a column that gains or loses its sum should change in both
// places.
const REPORTITEM kDetail_65350[] = {
    {    0,   0, 1800,  10, Au, Fu, Au, Sl, ITEM_RECT,          54, NP, 0, 0xA00,   0, 30, ""},
    {    0,   0,  300,  10, Au, Nu, Au, Sl, ITEM_FIELD,         54, 0,  0, 0x3020,  0, 31, "MonatAbrechnung"},
    {  300,   0,  550,  10, Au, Nu, Au, Sl, ITEM_FIELD,         54, 0,  0, 0x13032, 0, 32, "Betrag"},
    {  550,   0,  800,  10, Au, Nu, Au, Sl, ITEM_FIELD,         54, 0,  0, 0x13032, 0, 33, "Kostenersatz"},
    {  800,   0, 1100,  10, Au, Nu, Au, Sl, ITEM_FIELD,         54, 0,  0, 0x13032, 0, 34, "SpesenLfd"},
    { 1100,   0, 1400,  10, Au, Nu, Au, Sl, ITEM_FIELD,         54, 0,  0, 0x13032, 0, 35, "SonstigeSpesen"},
    { 1400,   0, 1600,  10, Au, Nu, Au, Sl, ITEM_FIELD,         54, 0,  0, 0x3031,  0, 36, "AusUHBetrag"},
    { 1600,   0, 1800,  10, Au, Nu, Au, Sl, ITEM_FIELD,         54, 0,  0, 0x3011,  0, 37, "Bezahlt"},
};

}  // namespace

// The item arrays have internal linkage, so other files reach them only through this table. A
// const table at namespace scope would be internal too unless it was declared extern before, which
// is why the included header matters for this definition. Each entry names its array twice, as
// pointer and for the count, and both must be the same array: a count taken from a longer one
// would lead a reader past the end.
const REPORTSECTION g_Sections65350[] = {
    {SECTION_GROUPHEADER1, kGroupHeader1_65350, ItemCount(kGroupHeader1_65350)},
    {SECTION_DETAILTOP,    kDetailTop_65350,    ItemCount(kDetailTop_65350)},
    {SECTION_GROUPFOOTER1, kGroupFooter1_65350, ItemCount(kGroupFooter1_65350)},
    {SECTION_DETAIL,       kDetail_65350,       ItemCount(kDetail_65350)},
};

// ItemCount needs the complete array type, so this line has to stand below the table, whose size
// comes from its initializer. The result is 4 and is stored in a 16-bit WORD.
const WORD g_nSections65350 = ItemCount(g_Sections65350);
