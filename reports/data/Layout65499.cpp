// Layout 65499 "Gemeindeabrechnung": one block per municipality of the
// workplaces (the data's first column) on portrait pages: the municipal-tax
// base and tax of the month's records (the tax after the allowance of the
// company's base), the changes of the retro-calculations made in the month,
// and the amount to pay to the municipality.
#include "reports/data/ReportTables.h"

using namespace rc;
using rctab::NP;

namespace {

// left, top, right, bottom, their modes, type, font, pen, reserved, style, colour, number, text
const REPORTITEM kReportFooter_65499[] = {
    {    0,   5, 1800,  10, Au, Fl, Au, Sl, ITEM_CONSTTEXT,     48, NP, 0, 0x3000,  0,  1, "Die Kommunalsteuer ist bis zum 15. des Folgemonats an die Gemeinde zu entrichten."},
};

// Item numbers run on across the whole layout, not per array: the report footer has 1, so this
// block takes 2 to 24. The figures stand on shared edges, base from 920 to 1360 and tax from 1360
// to 1800, repeated in the heads (6, 7) and the rows 10/11, 13/14 and 17/18; move an edge in all
// of them or figures leave their heads. Texts with &F list their field names after \r in the same
// order: item 4 has four &F and four names. The layout adds nothing up, so the Gesamt fields must
// arrive already totalled.
const REPORTITEM kDetail_65499[] = {
    {    0,  15, 1800,  10, Au, Ml, Au, Sl, ITEM_FIELD,         41, NP, 0, 0x0,     0,  2, "GemeindeBezeichnung"},
    {    0,   0, 1800,  10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,     54, NP, 0, 0x0,     0,  3, "Abgabenkontonummer: &F\rGemeindeNummer"},
    {    0,   0, 1800,  10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,     54, NP, 0, 0x0,     0,  4, "Dienstgeber: &F, &F, &F &F\rFirma\rFirmaStrasse\rFirmaPLZ\rFirmaOrt"},
    { 1360,   5, 1800,  10, Au, Fl, Au, Sl, ITEM_CONSTTEXT,     48, NP, 0, 0x3002,  0,  5, "Beträge in Euro"},
    {  920,   5, 1360,  10, Au, Fl, Au, Sl, ITEM_CONSTTEXT,     50, NP, 0, 0x3002,  0,  6, "BMGL"},
    { 1360,   0, 1800,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     50, NP, 0, 0x3002,  0,  7, "KommSt"},
    {    0,   0, 1800,   0, Au, Mu, Au, Su, ITEM_LINE,          48, 0,  0, 0x0,     0,  8, ""},
    {    0,   2,  920,  10, Au, Fl, Au, Sl, ITEM_CONSTTEXT,     48, NP, 0, 0x3000,  0,  9, "laufender Monat"},
    {  920,   0, 1360,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, NP, 0, 0x3002,  0, 10, "SummeBMGLKommSt"},
    { 1360,   0, 1800,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, NP, 0, 0x3002,  0, 11, "SummeKommSt"},
    {    0,   0,  920,  10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,     48, NP, 0, 0x3000,  0, 12, "Aufrollungen"},
    {  920,   0, 1360,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, NP, 0, 0x3002,  0, 13, "AufrSummeBMGLKommSt"},
    { 1360,   0, 1800,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, NP, 0, 0x3002,  0, 14, "AufrSummeKommSt"},
    {    0,   1, 1800,   0, Au, Fl, Au, Su, ITEM_LINE,          48, 0,  0, 0x0,     0, 15, ""},
    {    0,   1,  920,  10, Au, Fl, Au, Sl, ITEM_CONSTTEXT,     51, NP, 0, 0x3000,  0, 16, "Zahlbetrag an die Gemeinde:"},
    {  920,   0, 1360,  10, Au, Nu, Au, Sl, ITEM_FIELD,         51, NP, 0, 0x3002,  0, 17, "GesamtBMGLKommSt"},
    { 1360,   0, 1800,  10, Au, Nu, Au, Sl, ITEM_FIELD,         51, NP, 0, 0x3002,  0, 18, "GesamtKommSt"},
    {    0,   0, 1800,   0, Au, Fu, Au, Su, ITEM_LINE,          48, 0,  0, 0x0,     0, 19, ""},
    {    0,   3, 1800,  10, Au, Fl, Au, Sl, ITEM_FIELD,         48, NP, 0, 0x3000,  0, 20, "KommStAndererProzentsatzMeldung"},
    {    0,   0, 1800,  10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,     48, NP, 0, 0x3000,  0, 21, "BMGL: Bemessungsgrundlage. Die KommSt des Monats mit dem Freibetrag nach der BMGL der Firma."},
    {    0,   0, 1800,  10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,     48, NP, 0, 0x3000,  0, 22, "Aufrollungen: die im Monat durchgeführten Aufrollungen abzüglich der aufgerollten Abrechnungen;"},
    {    0,   0, 1800,  10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,     48, NP, 0, 0x3000,  0, 23, "bei der KommSt ist die Änderung der Steuer früherer Monate des Jahres angeführt."},
    {    0,   5,    0,   0, Au, Fl, Au, Su, ITEM_SETRECT,       48, NP, 0, 0x0,     0, 24, ""},
};

}  // namespace

// The order here is not the order on paper: the report footer is listed first, and the numbering
// follows the table. The due-date sentence sits in that footer and so belongs to the report, while
// the notes 21 to 23 are part of the detail and come again with each municipality. The entries
// point to the arrays above, which have static storage and stay valid for the whole run.
const REPORTSECTION g_Sections65499[] = {
    {SECTION_REPORTFOOTER, kReportFooter_65499, ItemCount(kReportFooter_65499)},
    {SECTION_DETAIL,       kDetail_65499,       ItemCount(kDetail_65499)},
};

// This is 2, the number of sections and not of items; the item counts, 1 and 23, stand in the
// entries themselves. It is taken from the array, so a further section changes it without an edit
// here.
const WORD g_nSections65499 = ItemCount(g_Sections65499);
