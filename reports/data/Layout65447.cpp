// Layout 65447 "Lohnarten - Stammblatt": portrait, the title below the
// standard page header, then one block per wage type not retired: its number
// and name on a shaded band, the social-insurance, wage-tax and severance-fund
// kinds, the bases it belongs to, the input settings, the bookkeeping accounts,
// the cost-centre assignments and the garnishment kind, each labelled; the
// kinds print with the texts of the wage-type dialog.
#include "reports/data/ReportTables.h"

using namespace rc;
using rctab::NP;

namespace {

// left, top, right, bottom, their modes, type, font, pen, reserved, style, colour, number, text
const REPORTITEM kDetailStart_65447[] = {
    {   0,  7,    0,  0, Au, Fl, Pu, Pu, ITEM_CONSTTEXT,   41, 0,  0, 0x1,    0, 1, "&N"},
};

// One block per wage type, in labelled pairs: labels at 0 to 470 and 920 to 1370, values at 470 to
// 880 and 1370 to 1800, with long texts running from 470 to 1800. The item that opens a line
// carries Fu; those beside it carry Nu and top 0, so a line's opener must stay ahead of its
// neighbours. In a field text the field name comes first, then the texts to print, split by \r.
// Ja/Nein fields list the yes text first, while SZAliquot, a choice field, starts with Nein.
// Choices count by position: add or drop one only in step with the stored values.
const REPORTITEM kDetail_65447[] = {
    {   0, 15, 1800, 10, Au, Fu, Au, Sl, ITEM_RECT,        50, NP, 0, 0x300,  0,  2, ""},
    {   0,  0,  250, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   50, NP, 0, 0x1000, 0,  3, "Lohnart"},
    { 250,  0,  450, 10, Au, Nu, Au, Sl, ITEM_FIELD,       50, NP, 0, 0x1000, 0,  4, "Nr"},
    { 450,  0, 1800, 10, Au, Nu, Au, Sl, ITEM_FIELD,       50, NP, 0, 0x1000, 0,  5, "Bezeichnung"},
    {   0,  5,  470, 10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0,  6, "SV:"},
    { 470,  0, 1800, 10, Au, Nu, Au, Sl, ITEM_CHOICEFIELD, 48, NP, 0, 0x1000, 0,  7,
     "SV\r"
     "keine\r"
     "laufend\r"
     "Sonderzahlung\r"
     "unbezahlter Urlaub\r"
     "Teilentgelt (lfd.)\r"
     "Dienstnehmeranteil SV lfd. Altersteilzeit (bis 12/18)\r"
     "Dienstnehmeranteil SV SZ Altersteilzeit (bis 12/18)\r"
     "Differenzbetrag Altersteilzeit lfd.\r"
     "Differenzbetrag Altersteilzeit SZ\r"
     "COVID-19-Kurzarbeit Erhöhung"},
    {   0,  5,  470, 10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0,  8, "Lohnsteuer:"},
    { 470,  0, 1800, 10, Au, Nu, Au, Sl, ITEM_CHOICEFIELD, 48, NP, 0, 0x1000, 0,  9,
     "LSt\r"
     "keine\r"
     "laufend\r"
     "§ 67/1 (Sonderzahlungen)\r"
     "§ 67/3 (gesetzliche Abfertigung)\r"
     "§ 67/6 (freiwillige Abfertigung \"alt\")\r"
     "§ 67/7 (Prämien für Diensterfindungen)\r"
     "§ 67/8a (Vergleichszahlungen)\r"
     "§ 67/8b (Kündigungsentschädigung)\r"
     "§ 67/8c (Nachzahlungen)\r"
     "§ 68/1 (Schmutz & Erschwernis)\r"
     "§ 68/2 (Überstundengrundlohn)\r"
     "§ 68/2 (Überstundenzuschläge)\r"
     "§ 68/2 (Überstundenpauschale)\r"
     "§ 68/6 (Schmutz & Erschwernis, 19-7h)\r"
     "§ 3 (steuerfreie Bezüge)\r"
     "§ 3/1 Z11a Aushilfskräfte\r"
     "§ 3/1 Z13b (Zuschuss Kinderbetreuung)\r"
     "§ 3/1 Z15 Zukunftssicherung (monatlich)\r"
     "§ 3/1 Z15 Zukunftssicherung (jährlich)\r"
     "§ 3/1 Z15b (MA-Beteiligung)\r"
     "§ 3/1 Z15c (MA-Beteiligungsstiftung)\r"
     "§ 3/1 Z15 ZS (Bezugsumwandlung)\r"
     "§ 3/1 Z16d (Zuschuss Carsharing)\r"
     "§ 3/1 Z16d (Gutscheine)\r"
     "§ 3/1 Z21 (Mitarbeiterrabatte über 20%)\r"
     "§ 3/1 Z35 Gewinnbeteiligung\r"
     "§ 4/1 Z2 (Kostenersatz Ladestrom E-KFZ)\r"
     "§ 4/1 Z3 (Ansch. Ladeeinrichtung E-KFZ)\r"
     "§ 15/2 Z1 (Sachbezug Wohnraum)\r"
     "§ 15/2 Z2 (Sachbezug KFZ 0%)\r"
     "§ 15/2 Z2 (Sachbezug KFZ 1,5%)\r"
     "§ 15/2 Z2 (Sachbezug KFZ 2%)\r"
     "§ 15/2 Z2 (Sachbezug KFZ Durchschnittswert)\r"
     "§ 15/2 (Sachbezug Sonstige)\r"
     "§ 16/2 (Rückzahlungen von Arbeitslohn)\r"
     "§ 16/1 Z3 Mitgliedsbeitrag Berufsverbände\r"
     "§ 16/1 Z4 Beiträge zur Pflichtversicherung\r"
     "§ 26 Z 4 (Reisekostenentschädigungen)\r"
     "§ 26 Z 5b (Öffi-Ticket)\r"
     "§ 26 Z 7 (Arbeitgeberb. an ausl. Pensionsk.)\r"
     "§ 26 Z 9 (Homeoffice-Pauschale)\r"
     "§ 26 (sonstige Ziffern)\r"
     "§ 124b Z 408/447 Teuerungs-/Mitarbeiterprämie"},
    {   0,  5,  470, 10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0, 10, "Abzug:"},
    { 470,  0,  880, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x1000, 0, 11, "Abzug\rJa\rNein"},
    { 920,  0, 1370, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0, 12, "BV:"},
    {1370,  0, 1800, 10, Au, Nu, Au, Sl, ITEM_CHOICEFIELD, 48, NP, 0, 0x1000, 0, 13, "MV\rkeine\rlaufend\rSonderzahlung"},
    {   0,  5,  470, 10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0, 14, "Monatl. Abrechnungszeitraum:"},
    { 470,  0,  880, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x1000, 0, 15, "ZeitraumMonat\rJa\rNein"},
    { 920,  0, 1370, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0, 16, "Brutto:"},
    {1370,  0, 1800, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x1000, 0, 17, "Brutto\rJa\rNein"},
    {   0,  5,  470, 10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0, 18, "Schnitt:"},
    { 470,  0,  880, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x1000, 0, 19, "Schnitt\rJa\rNein"},
    { 920,  0, 1370, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0, 20, "DB:"},
    {1370,  0, 1800, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x1000, 0, 21, "DB\rJa\rNein"},
    {   0,  5,  470, 10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0, 22, "Gewerkschaftsbeitrag:"},
    { 470,  0,  880, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x1000, 0, 23, "GWB\rJa\rNein"},
    { 920,  0, 1370, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0, 24, "DZ:"},
    {1370,  0, 1800, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x1000, 0, 25, "DZ\rJa\rNein"},
    {   0,  5,  470, 10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0, 26, "Betriebsratsumlage:"},
    { 470,  0,  880, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x1000, 0, 27, "BRU\rJa\rNein"},
    { 920,  0, 1370, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0, 28, "Kommunalsteuer:"},
    {1370,  0, 1800, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x1000, 0, 29, "KommSt\rJa\rNein"},
    {   0,  5,  470, 10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0, 30, "Ärztekammerumlage:"},
    { 470,  0,  880, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x1000, 0, 31, "AKU\rJa\rNein"},
    { 920,  0, 1370, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0, 32, "Jahressechstel:"},
    {1370,  0, 1800, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x1000, 0, 33, "J6\rJa\rNein"},
    {   0,  5,  470, 10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0, 34, "Umsatzsteuer:"},
    { 470,  0,  880, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x1000, 0, 35, "USt\rJa\rNein"},
    { 920,  0, 1370, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0, 36, "Folgemonat (UEL):"},
    {1370,  0, 1800, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x1000, 0, 37, "UEL\rJa\rNein"},
    {   0,  5,  470, 10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0, 38, "Sachbezug:"},
    { 470,  0,  880, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x1000, 0, 39, "Sachbezug\rJa\rNein"},
    { 920,  0, 1370, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0, 40, "SV für Folgemonat:"},
    {1370,  0, 1800, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x1000, 0, 41, "UELFM\rJa\rNein"},
    {   0,  5,  470, 10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0, 42, "BMGL aliquote SZ:"},
    { 470,  0,  880, 10, Au, Nu, Au, Sl, ITEM_CHOICEFIELD, 48, NP, 0, 0x1000, 0, 43, "SZAliquot\rNein\rJa\rSonderzahlung"},
    { 920,  0, 1370, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0, 44, "Eingabe:"},
    {1370,  0, 1800, 10, Au, Nu, Au, Sl, ITEM_CHOICEFIELD, 48, NP, 0, 0x1000, 0, 45, "Eingabe\rBetrag\rMenge/Satz"},
    {   0,  5,  470, 10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0, 46, "Vorzugslohnart:"},
    { 470,  0,  880, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x1000, 0, 47, "Vorzug\rJa\rNein"},
    { 920,  0, 1370, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0, 48, "Lohnart möglich bei:"},
    {1370,  0, 1800, 10, Au, Nu, Au, Sl, ITEM_CHOICEFIELD, 48, NP, 0, 0x1000, 0, 49, "Angestellter\rArbeiter\rAngestellter\rbeide"},
    {   0,  5,  470, 10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0, 50, "Automatisch aliquotieren:"},
    { 470,  0,  880, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x1000, 0, 51, "autoaliquot\rJa\rNein"},
    { 920,  0, 1370, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0, 52, "Konto Arbeiter:"},
    {1370,  0, 1800, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x1000, 0, 53, "ArbKontoNr"},
    {   0,  5,  470, 10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0, 54, "Steuersatz (in %):"},
    { 470,  0,  880, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x1000, 0, 55, "Steuersatz"},
    { 920,  0, 1370, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0, 56, "Konto Angestellte:"},
    {1370,  0, 1800, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x1000, 0, 57, "AngKontoNr"},
    {   0,  5,  470, 10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0, 58, "Steuerkonto:"},
    { 470,  0,  880, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x1000, 0, 59, "SteuerKontoNr"},
    {   0,  5,  470, 10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0, 60, "Standardwert:"},
    { 470,  0, 1800, 10, Au, Nu, Au, Sl, ITEM_CHOICEFIELD, 48, NP, 0, 0x1000, 0, 61,
     "Standard\r"
     "keiner\r"
     "Monatsentgelt\r"
     "Monatsentgelt : ÜSt.-Teiler * 0,25\r"
     "Monatsentgelt : ÜSt.-Teiler * 0,5\r"
     "Monatsentgelt : ÜSt.-Teiler * 0,75\r"
     "Monatsentgelt : ÜSt.-Teiler * 1\r"
     "Monatsentgelt : Tagesteiler\r"
     "Stundenentgelt\r"
     "Schnitt 1\r"
     "Schnitt 2\r"
     "Schnitt 3\r"
     "Schnitt 4 (inkl. akt. Monat)\r"
     "Fixwert\r"
     "Sonderzahlung\r"
     "aliquote Sonderzahlung"},
    {   0,  5,  470, 10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0, 62, "KoSt Arbeiter:"},
    { 470,  0, 1800, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x1000, 0, 63, "ArbKoSt"},
    {   0,  5,  470, 10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0, 64, "KoSt Angestellter:"},
    { 470,  0, 1800, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x1000, 0, 65, "AngKoSt"},
    {   0,  5,  470, 10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0, 66, "Pfändung:"},
    { 470,  0, 1800, 10, Au, Nu, Au, Sl, ITEM_CHOICEFIELD, 48, NP, 0, 0x1000, 0, 67,
     "Pfaendung\r"
     "Unpfändbar\r"
     "Lfd. Bezug\r"
     "Sonderzahlung 13. od. 14. Bezug\r"
     "Aliquote Sonderzahlung\r"
     "Vorschuss\r"
     "Nachzahlung\r"
     "Einmalige Zahlung bei Dienstverhältnisende\r"
     "Kündigungsentschädigung"},
    {   0,  5, 1800,  0, Au, Fu, Au, Su, ITEM_LINE,        48, 0,  0, 0,      0, 68, ""},
    {   0, 10,    0,  0, Au, Fu, Au, Su, ITEM_SETRECT,     48, NP, 0, 0,      0, 69, ""},
};

}  // namespace

// Ties each section kind to its item table and that table's length: 1 item for the title and 68
// for the wage-type block, numbered 2 to 69. The lengths are taken from the arrays themselves, so
// an item added to kDetail_65447 is counted without a change here. There is no column header or
// footer entry, because each value in the block has its label beside it and nothing is summed. The
// item tables live in the unnamed namespace, so this table is how they are reached from outside;
// they have static storage duration and stay valid for the whole run.
const REPORTSECTION g_Sections65447[] = {
    {SECTION_DETAILSTART, kDetailStart_65447, ItemCount(kDetailStart_65447)},
    {SECTION_DETAIL,      kDetail_65447,      ItemCount(kDetail_65447)},
};

// Comes to 2, one for the title and one for the wage-type block. It counts sections, not items,
// and has to stand below g_Sections65447 because the array's size is known only once its
// initializer is complete. Taking the count from the array keeps the two in step when a section is
// added or removed; a literal 2 would leave a third entry unseen by a reader that relies on this
// count. Unlike layouts 65443, 65454 and 65455, this layout defines no page header table of its
// own, so there is no second count beside this one.
const WORD g_nSections65447 = ItemCount(g_Sections65447);
