// Layout 65520 "Datenträger-Begleitzettel": per ordering account (the
// data's first column) a page for the bank that receives the transfers of
// the month on a data carrier: the bank's address, the ordering company,
// its account, the number and the sum of the transfers, and the place for
// the date and the signature.
#include "reports/data/ReportTables.h"

using namespace rc;
using rctab::NP;

namespace {

// left, top, right, bottom, their modes, type, font, pen, reserved, style, colour, number, text
const REPORTITEM kDetail_65520[] = {
    {    0,  100, 1000,  10, Au, Au, Au, Sl, ITEM_FIELD,         54, NP, 0, 0x0,     0,  1, "BankBezeichnung"},
    {    0,    0, 1000,  10, Au, Nu, Au, Sl, ITEM_FIELD,         54, NP, 0, 0x0,     0,  2, "BankStrasse"},
    {    0,    0, 1000,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     54, NP, 0, 0x0,     0,  3, "&F &F\rBankPLZ\rBankOrt"},
    {    0,  500, 1800,  10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     54, NP, 0, 0x1,     0,  4, "Begleitzettel zum Datenträger mit Überweisungsaufträgen"},
    {    0,  650,  400,  10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     42, NP, 0, 0x0,     0,  5, "Auftraggeber:"},
    {  400,  650, 1800,  10, Au, Au, Au, Sl, ITEM_FIELD,         54, NP, 0, 0x0,     0,  6, "FirmaBezeichnung"},
    {  400,    0, 1800,  10, Au, Nu, Au, Sl, ITEM_FIELD,         54, NP, 0, 0x0,     0,  7, "FirmaStrasse"},
    {  400,    0, 1800,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     54, NP, 0, 0x0,     0,  8, "&F &F\rFirmaPLZ\rFirmaOrt"},
    {    0,  900, 1800,  10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     54, NP, 0, 0x0,     0,  9, "Konto-Nr. des Auftraggebers: &F\rKontoNr"},
    {    0, 1000, 1800,  10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     54, NP, 0, 0x0,     0, 10, "Anzahl der Überweisungen: &F\rAnzahl"},
    {    0, 1100, 1000,  10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     54, NP, 0, 0x0,     0, 11, "Summe der Überweisungen in EUR:"},
    { 1000, 1100, 1500,  10, Au, Au, Au, Sl, ITEM_FIELD,         54, NP, 0, 0x2,     0, 12, "SummeBetrag"},
    {    0, 1500, 1800,  10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     42, NP, 0, 0x0,     0, 13, "Datum, Unterschrift des Auftraggebers"},
};

}  // namespace

const REPORTSECTION g_Sections65520[] = {
    {SECTION_DETAIL, kDetail_65520, ItemCount(kDetail_65520)},
};

const WORD g_nSections65520 = ItemCount(g_Sections65520);
