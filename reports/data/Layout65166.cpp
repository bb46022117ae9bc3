// Layout 65166 "Anhang zum Lohnkonto": one page per employee with his
// number, name, birth date and insurance number, then one line per
// family-bonus entry of his dependants that counts in the year: the
// dependant, the validity, the country of residence, the bonus and whether
// family allowance is drawn and maintenance is owed.
#include "reports/data/ReportTables.h"

using namespace rc;
using rctab::NP;

namespace {

// left, top, right, bottom, their modes, type, font, pen, reserved, style, colour, number, text
const REPORTITEM kGroupHeader1_65166[] = {
    {    0,   7,    0,   0, Au, Fl, Pu, Pu, ITEM_CONSTTEXT,     41, NP, 0, 0x1,     0,  1, "&N"},
    {    0,   5,    0,   0, Au, Ml, Au, Su, ITEM_SETRECT,       41, NP, 0, 0x0,     0,  2, ""},
    {    0,   0,  250,  10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,     50, NP, 0, 0x0,     0,  3, "Nr:"},
    {  250,   0,  900,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, NP, 0, 0x0,     0,  4, "Nr"},
    {    0,  10,  250,  10, Au, Nl, Au, Sl, ITEM_CONSTTEXT,     50, NP, 0, 0x0,     0,  5, "Name:"},
    {  250,   0, 1800,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     48, NP, 0, 0x0,     0,  6, "&F &F, &F\rVorname\rNachname\rTitel"},
    {    0,  10,  250,  10, Au, Nl, Au, Sl, ITEM_CONSTTEXT,     50, NP, 0, 0x0,     0,  7, "Geb.-Datum:"},
    {  250,   0,  900,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, NP, 0, 0x0,     0,  8, "Geburtsdatum"},
    {  900,   0, 1150,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     50, NP, 0, 0x0,     0,  9, "SV-Nr:"},
    { 1150,   0, 1800,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, NP, 0, 0x0,     0, 10, "SVNr"},
    {    0,  10,    0,   0, Au, Nl, Au, Su, ITEM_SETRECT,       48, NP, 0, 0x0,     0, 11, ""},
};

const REPORTITEM kDetailTop_65166[] = {
    {    0,  10, 1800,  10, Au, Fl, Au, Sl, ITEM_CONSTTEXT,     50, NP, 0, 0x0,     0, 12, "Familienbonus Plus der Angehörigen"},
    {    0,   3,  600,  10, Au, Fl, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3A0,  0, 13, "Angehöriger"},
    {  600,   0,  800,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3B0,  0, 14, "Ab"},
    {  800,   0, 1000,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3B0,  0, 15, "Bis"},
    { 1000,   0, 1400,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3B0,  0, 16, "Wohnsitzstaat"},
    { 1400,   0, 1560,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3B0,  0, 17, "Bonus"},
    { 1560,   0, 1800,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF390,  0, 18, "Beihilfe/UHP"},
};

const REPORTITEM kDetail_65166[] = {
    {    0,   0,  600,  10, Au, Fu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x30A0,  0, 19, "FamName"},
    {  600,   0,  800,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x30B0,  0, 20, "AenderungAb"},
    {  800,   0, 1000,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x30B0,  0, 21, "AenderungBis"},
    { 1000,   0, 1400,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x30B0,  0, 22, "FamBonWohnsitzstaatText"},
    { 1400,   0, 1560,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x30B0,  0, 23, "FamBonBonustyp"},
    { 1560,   0, 1800,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x3090,  0, 24, "FamZeile"},
};

}  // namespace

const REPORTSECTION g_Sections65166[] = {
    {SECTION_GROUPHEADER1, kGroupHeader1_65166, ItemCount(kGroupHeader1_65166)},
    {SECTION_DETAILTOP,    kDetailTop_65166,    ItemCount(kDetailTop_65166)},
    {SECTION_DETAIL,       kDetail_65166,       ItemCount(kDetail_65166)},
};

const WORD g_nSections65166 = ItemCount(g_Sections65166);
