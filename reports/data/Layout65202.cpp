// Layout 65202 "Monatliche Beitragsgrundlagenmeldung (mBGM)": per message
// (the data's first column, its list number) the employee, the export and
// cancellation times, the reference, the insurance number and the
// contribution month in the heading; one line per record of the message
// with its kind, bases, employment group, period, options and positions;
// the sum of the positions per message and for the whole list.
#include "reports/data/ReportTables.h"

using namespace rc;
using rctab::NP;

namespace {

// left, top, right, bottom, their modes, type, font, pen, reserved, style, colour, number, text
const REPORTITEM kGroupHeader1_65202[] = {
    {    0,   7,  700,  10, Au, Fl, Au, Sl, ITEM_FIELD,     51, NP, 0, 0x0,     0,  1, "NameGesamt"},
    {  700,   0, 1950,  10, Au, Nu, Au, Sl, ITEM_FIELD,     51, NP, 0, 0x0,     0,  2, "StorniertAmExportiertAm"},
    {    0,   0,  700,  10, Au, Fu, Au, Sl, ITEM_CONSTTEXT, 51, NP, 0, 0x0,     0,  3, "Referenz: &F\rmBGMReferenzRep"},
    {  700,   0, 1950,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT, 51, NP, 0, 0x0,     0,  4, "SVNr: &F &F\rSVNrExp\rGeburtsdatumExp6"},
    {    0,   0,  700,  10, Au, Fu, Au, Sl, ITEM_CONSTTEXT, 51, NP, 0, 0x0,     0,  5, "Beitragsmonat: &F\rBeitragsMonat"},
    {  700,   0, 1950,  10, Au, Nu, Au, Sl, ITEM_FIELD,     51, NP, 0, 0x0,     0,  6, "AufrollungMonatRep"},
};

// Ten heads stand over thirteen detail cells, because three heads span two cells each:
// Beschäftigtengruppe (380 to 820) covers the cells split at 480, Verrechnungsbasis (1220 to 1500)
// those split at 1300, and Verrechnungsposition (1500 to 1770) those split at 1600. Moving an
// outer edge means changing it in kDetail_65202 as well.
const REPORTITEM kDetailTop_65202[] = {
    {    0,   0,  120,  10, Au, Fu, Au, Sl, ITEM_CONSTTEXT, 45, 0,  0, 0xF3A2,  0,  7, "Nr."},
    {  120,   0,  300,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT, 45, 0,  0, 0xF3B0,  0,  8, "Satzart"},
    {  300,   0,  380,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT, 45, 0,  0, 0xF3B0,  0,  9, "VGL"},
    {  380,   0,  820,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT, 45, 0,  0, 0xF3B0,  0, 10, "Beschäftigtengruppe"},
    {  820,   0,  920,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT, 45, 0,  0, 0xF3B2,  0, 11, "Von"},
    {  920,   0, 1020,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT, 45, 0,  0, 0xF3B2,  0, 12, "Bis"},
    { 1020,   0, 1220,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT, 45, 0,  0, 0xF3B0,  0, 13, "Optionen"},
    { 1220,   0, 1500,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT, 45, 0,  0, 0xF3B0,  0, 14, "Verrechnungsbasis"},
    { 1500,   0, 1770,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT, 45, 0,  0, 0xF3B0,  0, 15, "Verrechnungsposition"},
    { 1770,   0, 1950,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT, 45, 0,  0, 0xF392,  0, 16, "Betrag"},
};

// The value cell repeats the 1770 to 1950 span of the Betrag column, so the sum stands under the
// amounts it adds up. The part before the colon sets the scope, here group 1 and so one message;
// the part behind it names the summed detail field.
const REPORTITEM kGroupFooter1_65202[] = {
    {    0,   0, 1770,  10, Au, Mu, Au, Sl, ITEM_CONSTTEXT, 54, NP, 0, 0x3002,  0, 30, "Summe der Positionen:"},
    { 1770,   0, 1950,  10, Au, Nu, Au, Sl, ITEM_FIELD,     54, NP, 0, 0x3002,  0, 31, "SumGroup1:VerrechPosBetrag"},
};

// The same field as in the group footer, but with the plain Sum prefix it runs over the whole list
// instead of one message. Renaming VerrechPosBetrag means changing it here, in the group footer
// and in the detail line.
const REPORTITEM kReportFooter_65202[] = {
    {    0,   5, 1770,  10, Au, Ml, Au, Sl, ITEM_CONSTTEXT, 58, NP, 0, 0x3002,  0, 32, "Gesamtsumme:"},
    { 1770,   0, 1950,  10, Au, Nu, Au, Sl, ITEM_FIELD,     58, NP, 0, 0x3002,  0, 33, "Sum:VerrechPosBetrag"},
};

// Each cell starts where the one before ends, from 0 to 1950, so widening one shifts every cell to
// its right. The numbers 17 to 29 fit between those of the heads and the footers, which keeps them
// unique across the layout although this table stands last.
const REPORTITEM kDetail_65202[] = {
    {    0,   0,  120,  10, Au, Fu, Au, Sl, ITEM_FIELD,     48, 0,  0, 0x3022,  0, 17, "mBGMDetailNr"},
    {  120,   0,  300,  10, Au, Nu, Au, Sl, ITEM_FIELD,     48, 0,  0, 0x3030,  0, 18, "SatzartRep"},
    {  300,   0,  380,  10, Au, Nu, Au, Sl, ITEM_FIELD,     48, 0,  0, 0x3030,  0, 19, "Verrechnungsgrundlage"},
    {  380,   0,  480,  10, Au, Nu, Au, Sl, ITEM_FIELD,     48, 0,  0, 0x3030,  0, 20, "BeschaeftigtenGruppe"},
    {  480,   0,  820,  10, Au, Nu, Au, Sl, ITEM_FIELD,     48, 0,  0, 0x3030,  0, 21, "BeschaeftigtenGruppeErg"},
    {  820,   0,  920,  10, Au, Nu, Au, Sl, ITEM_FIELD,     48, 0,  0, 0x3032,  0, 22, "Von"},
    {  920,   0, 1020,  10, Au, Nu, Au, Sl, ITEM_FIELD,     48, 0,  0, 0x3032,  0, 23, "Bis"},
    { 1020,   0, 1220,  10, Au, Nu, Au, Sl, ITEM_FIELD,     48, 0,  0, 0x3030,  0, 24, "Optionen"},
    { 1220,   0, 1300,  10, Au, Nu, Au, Sl, ITEM_FIELD,     48, 0,  0, 0x3030,  0, 25, "VerrechbTyp"},
    { 1300,   0, 1500,  10, Au, Nu, Au, Sl, ITEM_FIELD,     48, 0,  0, 0x13032, 0, 26, "VerrechbBetrag"},
    { 1500,   0, 1600,  10, Au, Nu, Au, Sl, ITEM_FIELD,     48, 0,  0, 0x3030,  0, 27, "VerrechPosTyp"},
    { 1600,   0, 1770,  10, Au, Nu, Au, Sl, ITEM_FIELD,     48, 0,  0, 0x13032, 0, 28, "VerrechPosProz"},
    { 1770,   0, 1950,  10, Au, Nu, Au, Sl, ITEM_FIELD,     48, 0,  0, 0x13012, 0, 29, "VerrechPosBetrag"},
};

}  // namespace

// The kind in each entry tells where a section prints, not its place in the array: both footers
// are listed before the detail lines they follow on paper. Group header and group footer share
// level 1, the level SumGroup1 refers to.
const REPORTSECTION g_Sections65202[] = {
    {SECTION_GROUPHEADER1, kGroupHeader1_65202, ItemCount(kGroupHeader1_65202)},
    {SECTION_DETAILTOP,    kDetailTop_65202,    ItemCount(kDetailTop_65202)},
    {SECTION_GROUPFOOTER1, kGroupFooter1_65202, ItemCount(kGroupFooter1_65202)},
    {SECTION_REPORTFOOTER, kReportFooter_65202, ItemCount(kReportFooter_65202)},
    {SECTION_DETAIL,       kDetail_65202,       ItemCount(kDetail_65202)},
};

// Comes to 5, taken from the array so that it cannot drift from the entries above.
const WORD g_nSections65202 = ItemCount(g_Sections65202);
