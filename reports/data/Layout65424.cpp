// Layout 65424 "Betrieblicher Vorsorgebeitrag - Meldung": the form of the
// employee-provision contributions of a contribution account, also for the
// null report 65249; the form on each half of a landscape sheet, one
// account a sheet. Design units of 1300 x 1950.
#include "reports/data/ReportTables.h"

using namespace rc;
using rctab::NP;

namespace {

// left, top, right, bottom, their modes, type, font, pen, reserved, style, colour, number, text
const REPORTITEM kDetailTop_65424[] = {
    {   20,   20,  1280,   80, Au, Au, Au, Au, ITEM_CONSTTEXT, 70, NP, 0, 0x0, 0x000000,   1, "Betrieblicher Vorsorgebeitrag - Meldung"},
    {   20,   85,  1280,  130, Au, Au, Au, Au, ITEM_CONSTTEXT, 69, NP, 0, 0x0, 0x000000,   2, "für Dienstgeber, deren Beiträge die Krankenkasse vorschreibt"},
    {   20,  160,   640,  360, Au, Au, Au, Au, ITEM_RECT,       8, 0 , 0, 0x0, 0x000000,   3, ""},
    {   30,  170,   630,  200, Au, Au, Au, Au, ITEM_CONSTTEXT, 23, NP, 0, 0x0, 0x000000,   4, "An die Krankenkasse"},
    {  660,  160,  1280,  260, Au, Au, Au, Au, ITEM_RECT,       8, 0 , 0, 0x0, 0x000000,   5, ""},
    {  670,  170,  1270,  200, Au, Au, Au, Au, ITEM_CONSTTEXT, 23, NP, 0, 0x0, 0x000000,   6, "Beitragskontonummer"},
    {  660,  270,  1280,  360, Au, Au, Au, Au, ITEM_RECT,       8, 0 , 0, 0x0, 0x000000,   7, ""},
    {  670,  280,   960,  310, Au, Au, Au, Au, ITEM_CONSTTEXT, 23, NP, 0, 0x0, 0x000000,   8, "Finanzamtsnummer"},
    {  970,  280,  1270,  310, Au, Au, Au, Au, ITEM_CONSTTEXT, 23, NP, 0, 0x0, 0x000000,   9, "Steuernummer"},
    {   20,  380,   640,  640, Au, Au, Au, Au, ITEM_RECT,       8, 0 , 0, 0x0, 0x000000,  10, ""},
    {   30,  390,   630,  420, Au, Au, Au, Au, ITEM_CONSTTEXT, 24, NP, 0, 0x0, 0x000000,  11, "Dienstgeber"},
    {   30,  560,   200,  590, Au, Au, Au, Au, ITEM_CONSTTEXT, 26, NP, 0, 0x0, 0x000000,  12, "Telefon"},
    {  660,  380,  1280,  640, Au, Au, Au, Au, ITEM_RECT,       8, 0 , 0, 0x0, 0x000000,  13, ""},
    {  670,  390,  1270,  420, Au, Au, Au, Au, ITEM_CONSTTEXT, 24, NP, 0, 0x0, 0x000000,  14, "Steuerberater/Vertreter"},
    {  670,  560,   840,  590, Au, Au, Au, Au, ITEM_CONSTTEXT, 26, NP, 0, 0x0, 0x000000,  15, "Telefon"},
    {   20,  670,  1280,  710, Au, Au, Au, Au, ITEM_CONSTTEXT, 16, NP, 0, 0x0, 0x000000,  16, "Beitragszeitraum"},
    {   20,  720,  1280,  820, Au, Au, Au, Au, ITEM_RECT,       8, 0 , 0, 0x0, 0x000000,  17, ""},
    {   30,  730,   400,  760, Au, Au, Au, Au, ITEM_CONSTTEXT, 23, NP, 0, 0x0, 0x000000,  18, "Monat/Jahr"},
    {   20,  850,  1280,  890, Au, Au, Au, Au, ITEM_CONSTTEXT, 16, NP, 0, 0x0, 0x000000,  19, "Beiträge zur betrieblichen Vorsorge"},
    {   20,  900,  1280, 1160, Au, Au, Au, Au, ITEM_RECT,       8, 0 , 0, 0x0, 0x000000,  20, ""},
    {   30,  910,   900,  950, Au, Au, Au, Au, ITEM_CONSTTEXT, 11, NP, 0, 0x0, 0x000000,  21, "Beiträge des Monats und der geringfügig Beschäftigten"},
    {   30,  990,   900, 1030, Au, Au, Au, Au, ITEM_CONSTTEXT, 11, NP, 0, 0x0, 0x000000,  22, "Zuschlag auf die Beiträge der geringfügig Beschäftigten"},
    {   30, 1070,   900, 1110, Au, Au, Au, Au, ITEM_CONSTTEXT,  8, NP, 0, 0x0, 0x000000,  23, "Summe der Beiträge"},
    {  920, 1060,  1270, 1061, Au, Au, Au, Au, ITEM_LINE,       8, 0 , 0, 0x0, 0x000000,  24, ""},
    {   20, 1200,  1280, 1240, Au, Au, Au, Au, ITEM_CONSTTEXT, 14, NP, 0, 0x0, 0x000000,  25, "Ausfertigung für die Krankenkasse"},
    {   20, 1500,   600, 1540, Au, Au, Au, Au, ITEM_CONSTTEXT, 23, NP, 0, 0x0, 0x000000,  26, "Ort, Datum"},
    {   20, 1545,   600, 1546, Au, Au, Au, Au, ITEM_LINE,       8, 0 , 0, 0x0, 0x000000,  27, ""},
    {  680, 1500,  1280, 1540, Au, Au, Au, Au, ITEM_CONSTTEXT, 23, NP, 0, 0x0, 0x000000,  28, "Unterschrift und Stampiglie"},
    {  680, 1545,  1280, 1546, Au, Au, Au, Au, ITEM_LINE,       8, 0 , 0, 0x0, 0x000000,  29, ""},
    {  670,  205,   730,  250, Au, Au, Au, Au, ITEM_RECT,       8, 0 , 0, 0x0, 0x000000,  30, ""},
    {  730,  205,   790,  250, Au, Au, Au, Au, ITEM_RECT,       8, 0 , 0, 0x0, 0x000000,  31, ""},
    {  790,  205,   850,  250, Au, Au, Au, Au, ITEM_RECT,       8, 0 , 0, 0x0, 0x000000,  32, ""},
    {  850,  205,   910,  250, Au, Au, Au, Au, ITEM_RECT,       8, 0 , 0, 0x0, 0x000000,  33, ""},
    {  910,  205,   970,  250, Au, Au, Au, Au, ITEM_RECT,       8, 0 , 0, 0x0, 0x000000,  34, ""},
    {  970,  205,  1030,  250, Au, Au, Au, Au, ITEM_RECT,       8, 0 , 0, 0x0, 0x000000,  35, ""},
    { 1030,  205,  1090,  250, Au, Au, Au, Au, ITEM_RECT,       8, 0 , 0, 0x0, 0x000000,  36, ""},
    { 1090,  205,  1150,  250, Au, Au, Au, Au, ITEM_RECT,       8, 0 , 0, 0x0, 0x000000,  37, ""},
    { 1150,  205,  1210,  250, Au, Au, Au, Au, ITEM_RECT,       8, 0 , 0, 0x0, 0x000000,  38, ""},
    { 1210,  205,  1270,  250, Au, Au, Au, Au, ITEM_RECT,       8, 0 , 0, 0x0, 0x000000,  39, ""},
    {  670,  315,   715,  355, Au, Au, Au, Au, ITEM_RECT,       8, 0 , 0, 0x0, 0x000000,  40, ""},
    {  715,  315,   760,  355, Au, Au, Au, Au, ITEM_RECT,       8, 0 , 0, 0x0, 0x000000,  41, ""},
    {  970,  315,  1012,  355, Au, Au, Au, Au, ITEM_RECT,       8, 0 , 0, 0x0, 0x000000,  42, ""},
    { 1012,  315,  1054,  355, Au, Au, Au, Au, ITEM_RECT,       8, 0 , 0, 0x0, 0x000000,  43, ""},
    { 1054,  315,  1096,  355, Au, Au, Au, Au, ITEM_RECT,       8, 0 , 0, 0x0, 0x000000,  44, ""},
    { 1096,  315,  1138,  355, Au, Au, Au, Au, ITEM_RECT,       8, 0 , 0, 0x0, 0x000000,  45, ""},
    { 1138,  315,  1180,  355, Au, Au, Au, Au, ITEM_RECT,       8, 0 , 0, 0x0, 0x000000,  46, ""},
    { 1180,  315,  1222,  355, Au, Au, Au, Au, ITEM_RECT,       8, 0 , 0, 0x0, 0x000000,  47, ""},
    { 1222,  315,  1264,  355, Au, Au, Au, Au, ITEM_RECT,       8, 0 , 0, 0x0, 0x000000,  48, ""},
};

// The values for the frames of the detail top. The account number is one field across all ten
// boxes from 670 to 1270, not one item per box. The adviser's lines repeat the employer's 640
// units to the right, as with the telephone at 210 and 850, so both blocks should move together.
// The amounts stand 80 apart, each reaching 5 units above and below its caption: 905 to 955 beside
// 910 to 950. The form adds nothing up; "SummeMV" is a field of its own, so the data must make it
// agree, such as 500.00 and 12.50 with 512.50.
const REPORTITEM kDetail_65424[] = {
    {   30,  210,   630,  260, Au, Au, Au, Au, ITEM_FIELD,     10, NP, 0, 0x0, 0x000000,  49, "KassaBezeichnung"},
    {  670,  200,  1270,  256, Au, Au, Au, Au, ITEM_FIELD,     10, NP, 0, 0x0, 0x000000,  50, "DGKontoNr"},
    {  670,  315,   960,  355, Au, Au, Au, Au, ITEM_FIELD,     14, NP, 0, 0x0, 0x000000,  51, "FANr"},
    {  970,  315,  1270,  355, Au, Au, Au, Au, ITEM_FIELD,     14, NP, 0, 0x0, 0x000000,  52, "FASteuerNr"},
    {   30,  425,   630,  465, Au, Au, Au, Au, ITEM_FIELD,     10, NP, 0, 0x0, 0x000000,  53, "Firma"},
    {   30,  470,   630,  510, Au, Au, Au, Au, ITEM_FIELD,     14, NP, 0, 0x0, 0x000000,  54, "FirmaStrasse"},
    {   30,  515,   630,  555, Au, Au, Au, Au, ITEM_CONSTTEXT, 14, NP, 0, 0x0, 0x000000,  55, "&F &F\rFirmaPLZ\rFirmaOrt"},
    {  210,  560,   630,  600, Au, Au, Au, Au, ITEM_FIELD,     14, NP, 0, 0x0, 0x000000,  56, "FirmaTelefon"},
    {  670,  425,  1270,  465, Au, Au, Au, Au, ITEM_FIELD,     10, NP, 0, 0x0, 0x000000,  57, "BeraterBezeichnung"},
    {  670,  470,  1270,  510, Au, Au, Au, Au, ITEM_FIELD,     14, NP, 0, 0x0, 0x000000,  58, "BeraterStrasse"},
    {  670,  515,  1270,  555, Au, Au, Au, Au, ITEM_CONSTTEXT, 14, NP, 0, 0x0, 0x000000,  59, "&F &F\rBeraterPLZ\rBeraterOrt"},
    {  850,  560,  1270,  600, Au, Au, Au, Au, ITEM_FIELD,     14, NP, 0, 0x0, 0x000000,  60, "BeraterTelefon"},
    {  410,  725,   800,  775, Au, Au, Au, Au, ITEM_FIELD,     16, NP, 0, 0x0, 0x000000,  61, "MonatExp"},
    {  920,  905,  1270,  955, Au, Au, Au, Au, ITEM_FIELD,     16, NP, 0, 0x2, 0x000000,  62, "SummeMVOhneZuschlag"},
    {  920,  985,  1270, 1035, Au, Au, Au, Au, ITEM_FIELD,     16, NP, 0, 0x2, 0x000000,  63, "MVZuschlag"},
    {  920, 1065,  1270, 1115, Au, Au, Au, Au, ITEM_FIELD,     16, NP, 0, 0x2, 0x000000,  64, "SummeMV"},
    {  910, 1060,  1280, 1120, Au, Au, Au, Au, ITEM_RECT,       8, 0 , 0, 0x0, 0x000000,  65, ""},
};

}  // namespace

// Both sections use positions on one sheet instead of flowing below each other, so the values meet
// their frames only when both are drawn from the same origin. The insurer's name at 30, 210 to
// 630, 260, for example, belongs in the box at 20, 160 to 640, 360 of the detail top. A frame that
// moves must take its caption and its field along, across the two tables. The item numbers run on
// from 1 to 48 and from 49 to 65. The lowest item ends at 1546 and the rightmost at 1280, which
// leaves room within the 1300 x 1950 units.
const REPORTSECTION g_Sections65424[] = {
    {SECTION_DETAILTOP,   kDetailTop_65424,    ItemCount(kDetailTop_65424)},
    {SECTION_DETAIL,      kDetail_65424,       ItemCount(kDetail_65424)},
};
// Two sections carry the whole form: the title is an item of the detail top, and the total comes
// as a field of the detail, so neither a group header nor a group footer is listed. The count
// follows the array when a section is added.
const WORD g_nSections65424 = ItemCount(g_Sections65424);
