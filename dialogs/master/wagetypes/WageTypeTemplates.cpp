// The templates of the wage-type dialogs (list 228, record 229 with its
// pages 230 to 235 and 280) and of the wage-type line dialogs (152, 159),
// with the texts, ids and kinds their description gives; laid out from the
// controls' order. The 43 wage-tax kinds of page 231 stand in three columns.
#include "dialogs/master/wagetypes/WageTypeTemplates.h"

#include "dialogs/master/MasterTemplates.h"

namespace {

using namespace master_styles;

// The list form is the one template here that is not written out control by control:
// MasterListTemplate builds it from the id and the title. A change to its controls therefore
// belongs in that function and may reach other callers too, while the record dialog, its pages and
// the two line dialogs are changed row by row below. The title passed here differs from that of
// record dialog 229, so a renamed wage type window needs both texts changed.
const DialogTemplate kLohnartListe = MasterListTemplate(IDD_LOHNART_LISTE, "Lohnart-Stamm bearbeiten", true);

// clang-format off
const DialogTemplate kLohnart{IDD_LOHNART, "Lohnart bearbeiten", kDialog, 0, 0, {
    {kNoId,    "Static",          "Nr.:",          kLabel,     0, 0, 0, 0},
    {1048,     "Edit",            "",              kEdit,      0, 0, 50, 0},
    {kNoId,    "Static",          "Bezeichnung:",  kLabel,     0, 0, 0, 0},
    {1015,     "Edit",            "",              kEdit,      0, 0, 0, 0},
    {1118,     "Button",          "Abzug",         kCheck,     0, 0, 0, 0},
    {1715,     "Button",          "ausgereiht",    kCheck,     0, 0, 0, 0, LAYOUT_SAMEROW},
    {1028,     "SysTabControl32", "",              kTab,       0, 0, 0, 0},
    {IDOK,     "Button",          "&Ok",           kDefButton, 0, 0, 0, 0},
    {IDCANCEL, "Button",          "&Abbrechen",    kButton,    0, 0, 0, 0},
}};

// Two independent choices share this page, and kRadioFirst on 1103 and 1853 marks where each
// starts. With a plain kRadio on 1853 the three choices for "Betriebliche Vorsorge" would no
// longer be marked as a group of their own. The ids are plain numbers here, while
// WageTypeTemplates.h repeats 1103, 1104, 1853 and 1854 as constants, so the compiler does not
// notice when one side is renumbered. Like the other pages this one has no "&Ok" or "&Abbrechen":
// those buttons belong to dialog 229, which closes the record as a whole.
const DialogTemplate kLohnartSV{IDD_LOHNART_SV, "Sozialversicherung", kPage, 0, 0, {
    {kNoId, "Button", "BMGL Sozialversicherung",                              kFrame,      0, 0, 0, 0},
    {1103,  "Button", "keine",                                                kRadioFirst, 0, 0, 0, 0},
    {1104,  "Button", "laufend",                                              kRadio,      0, 0, 0, 0},
    {1105,  "Button", "Sonderzahlung",                                        kRadio,      0, 0, 0, 0},
    {1106,  "Button", "unbezahlter Urlaub",                                   kRadio,      0, 0, 0, 0},
    {1107,  "Button", "Teilentgelt (lfd.)",                                   kRadio,      0, 0, 0, 0},
    {1108,  "Button", "Dienstnehmeranteil SV lfd. Altersteilzeit (bis 12/18)", kRadio,     0, 0, 0, 0},
    {1109,  "Button", "Dienstnehmeranteil SV SZ Altersteilzeit (bis 12/18)",  kRadio,      0, 0, 0, 0},
    {1110,  "Button", "Differenzbetrag Altersteilzeit lfd.",                  kRadio,      0, 0, 0, 0},
    {1111,  "Button", "Differenzbetrag Altersteilzeit SZ",                    kRadio,      0, 0, 0, 0},
    {1112,  "Button", "COVID-19-Kurzarbeit Erhöhung",                         kRadio,      0, 0, 0, 0},
    {kNoId, "Button", "BMGL Betriebliche Vorsorge",                           kFrame,      0, 0, 0, 0, LAYOUT_NEWCOLUMN},
    {1853,  "Button", "keine",                                                kRadioFirst, 0, 0, 0, 0},
    {1854,  "Button", "laufend",                                              kRadio,      0, 0, 0, 0},
    {1855,  "Button", "Sonderzahlung",                                        kRadio,      0, 0, 0, 0},
}};

// The radios form one choice with unbroken ids, 2301 to 2343, matching IDC_LA_LST_FIRST and
// IDC_LA_LST_LAST: 2343 - 2301 + 1 = 43 kinds. LAYOUT_NEWCOLUMN on 2316 and 2331 splits them into
// 15, 15 and 13, and the last column also takes the check box and the combo box. It breaks the
// column, not the choice, so those two rows stay kRadio. WS_GROUP on 1739 ends the radio group
// before the check box. "&&" shows one "&"; a single one would mark a keyboard shortcut. The combo
// box 2201 has no label, its frame "Grundlohnart" names it.
const DialogTemplate kLohnartLSt{IDD_LOHNART_LST, "Lohnsteuer", kPage, 0, 0, {
    {2301,  "Button", "keine",                                          kRadioFirst, 0, 0, 0, 0},
    {2302,  "Button", "laufend",                                        kRadio,      0, 0, 0, 0},
    {2303,  "Button", "§ 67/1 (Sonderzahlungen)",                       kRadio,      0, 0, 0, 0},
    {2304,  "Button", "§ 67/3 (gesetzliche Abfertigung)",               kRadio,      0, 0, 0, 0},
    {2305,  "Button", "§ 67/6 (freiwillige Abfertigung \"alt\")",       kRadio,      0, 0, 0, 0},
    {2306,  "Button", "§ 67/7 (Prämien für Diensterfindungen)",         kRadio,      0, 0, 0, 0},
    {2307,  "Button", "§ 67/8a (Vergleichszahlungen)",                  kRadio,      0, 0, 0, 0},
    {2308,  "Button", "§ 67/8b (Kündigungsentschädigung)",              kRadio,      0, 0, 0, 0},
    {2309,  "Button", "§ 67/8c (Nachzahlungen)",                        kRadio,      0, 0, 0, 0},
    {2310,  "Button", "§ 68/1 (Schmutz && Erschwernis)",                kRadio,      0, 0, 0, 0},
    {2311,  "Button", "§ 68/2 (Überstundengrundlohn)",                  kRadio,      0, 0, 0, 0},
    {2312,  "Button", "§ 68/2 (Überstundenzuschläge)",                  kRadio,      0, 0, 0, 0},
    {2313,  "Button", "§ 68/2 (Überstundenpauschale)",                  kRadio,      0, 0, 0, 0},
    {2314,  "Button", "§ 68/6 (Schmutz && Erschwernis, 19-7h)",         kRadio,      0, 0, 0, 0},
    {2315,  "Button", "§ 3 (steuerfreie Bezüge)",                       kRadio,      0, 0, 0, 0},
    {2316,  "Button", "§ 3/1 Z11a Aushilfskräfte",                      kRadio,      0, 0, 0, 0, LAYOUT_NEWCOLUMN},
    {2317,  "Button", "§ 3/1 Z13b (Zuschuss Kinderbetreuung)",          kRadio,      0, 0, 0, 0},
    {2318,  "Button", "§ 3/1 Z15 Zukunftssicherung (monatlich)",        kRadio,      0, 0, 0, 0},
    {2319,  "Button", "§ 3/1 Z15 Zukunftssicherung (jährlich)",         kRadio,      0, 0, 0, 0},
    {2320,  "Button", "§ 3/1 Z15b (MA-Beteiligung)",                    kRadio,      0, 0, 0, 0},
    {2321,  "Button", "§ 3/1 Z15c (MA-Beteiligungsstiftung)",           kRadio,      0, 0, 0, 0},
    {2322,  "Button", "§ 3/1 Z15 ZS (Bezugsumwandlung)",                kRadio,      0, 0, 0, 0},
    {2323,  "Button", "§ 3/1 Z16d (Zuschuss Carsharing)",               kRadio,      0, 0, 0, 0},
    {2324,  "Button", "§ 3/1 Z16d (Gutscheine)",                        kRadio,      0, 0, 0, 0},
    {2325,  "Button", "§ 3/1 Z21 (Mitarbeiterrabatte über 20%)",        kRadio,      0, 0, 0, 0},
    {2326,  "Button", "§ 3/1 Z35 Gewinnbeteiligung",                    kRadio,      0, 0, 0, 0},
    {2327,  "Button", "§ 4/1 Z2 (Kostenersatz Ladestrom E-KFZ)",        kRadio,      0, 0, 0, 0},
    {2328,  "Button", "§ 4/1 Z3 (Ansch. Ladeeinrichtung E-KFZ)",        kRadio,      0, 0, 0, 0},
    {2329,  "Button", "§ 15/2 Z1 (Sachbezug Wohnraum)",                 kRadio,      0, 0, 0, 0},
    {2330,  "Button", "§ 15/2 Z2 (Sachbezug KFZ 0%)",                   kRadio,      0, 0, 0, 0},
    {2331,  "Button", "§ 15/2 Z2 (Sachbezug KFZ 1,5%)",                 kRadio,      0, 0, 0, 0, LAYOUT_NEWCOLUMN},
    {2332,  "Button", "§ 15/2 Z2 (Sachbezug KFZ 2%)",                   kRadio,      0, 0, 0, 0},
    {2333,  "Button", "§ 15/2 Z2 (Sachbezug KFZ Durchschnittswert)",    kRadio,      0, 0, 0, 0},
    {2334,  "Button", "§ 15/2 (Sachbezug Sonstige)",                    kRadio,      0, 0, 0, 0},
    {2335,  "Button", "§ 16/2 (Rückzahlungen von Arbeitslohn)",         kRadio,      0, 0, 0, 0},
    {2336,  "Button", "§ 16/1 Z3 Mitgliedsbeitrag Berufsverbände",      kRadio,      0, 0, 0, 0},
    {2337,  "Button", "§ 16/1 Z4 Beiträge zur Pflichtversicherung",     kRadio,      0, 0, 0, 0},
    {2338,  "Button", "§ 26 Z 4 (Reisekostenentschädigungen)",          kRadio,      0, 0, 0, 0},
    {2339,  "Button", "§ 26 Z 5b (Öffi-Ticket)",                        kRadio,      0, 0, 0, 0},
    {2340,  "Button", "§ 26 Z 7 (Arbeitgeberb. an ausl. Pensionsk.)",   kRadio,      0, 0, 0, 0},
    {2341,  "Button", "§ 26 Z 9 (Homeoffice-Pauschale)",                kRadio,      0, 0, 0, 0},
    {2342,  "Button", "§ 26 (sonstige Ziffern)",                        kRadio,      0, 0, 0, 0},
    {2343,  "Button", "§ 124b Z 408/447 Teuerungs-/Mitarbeiterprämie",  kRadio,      0, 0, 0, 0},
    {1739,  "Button", "monatlicher Abrechnungszeitraum",                kCheck | WS_GROUP, 0, 0, 0, 0},
    {kNoId, "Button", "Grundlohnart",                                   kFrame,      0, 0, 0, 0},
    {2201,  "ComboBox", "",                                             kCombo,      0, 0, 0, 0},
}};

// The bases are separate check boxes whose ids follow no sequence (1119, 1746, 1069, 1025 and so
// on), so code has to address them one by one and cannot loop over a range. 1992 and 1993 are
// check boxes too, because both may be off; the template does not keep them apart, that is the job
// of OnUEL and OnUELFM in CLohnartBMGLDlg. The second column is a real radio group, 1741 to 1743,
// bounded by IDC_LA_SZALIQUOT_FIRST and IDC_LA_SZALIQUOT_LAST. Its ids have to stay together,
// since "Ja" is 1742, the one between the two.
const DialogTemplate kLohnartBMGL{IDD_LOHNART_BMGL, "Bemessungsgrundlagen", kPage, 0, 0, {
    {kNoId, "Button", "Bemessungsgrundlage für",                   kFrame,      0, 0, 0, 0},
    {1119,  "Button", "Brutto",                                    kCheck,      0, 0, 0, 0},
    {1746,  "Button", "DB (Dienstgeberbeitrag)",                   kCheck,      0, 0, 0, 0},
    {1069,  "Button", "DZ (Zuschlag zum DB)",                      kCheck,      0, 0, 0, 0},
    {1025,  "Button", "Kommunalsteuer",                            kCheck,      0, 0, 0, 0},
    {1198,  "Button", "Jahressechstel",                            kCheck,      0, 0, 0, 0},
    {1992,  "Button", "Folgemonat (UEL/Kündigungsent.)",           kCheck,      0, 0, 0, 0},
    {1993,  "Button", "SV für Folgemonat",                         kCheck,      0, 0, 0, 0},
    {1154,  "Button", "Schnitt",                                   kCheck,      0, 0, 0, 0},
    {1308,  "Button", "Gewerkschaftsbeitrag",                      kCheck,      0, 0, 0, 0},
    {1309,  "Button", "Betriebsratsumlage",                        kCheck,      0, 0, 0, 0},
    {1734,  "Button", "Ärztekammerumlage",                         kCheck,      0, 0, 0, 0},
    {1990,  "Button", "verrechnete Umsatzsteuer",                  kCheck,      0, 0, 0, 0},
    {1997,  "Button", "Sachbezug",                                 kCheck,      0, 0, 0, 0},
    {4240,  "Button", "keine Basis der Covid-KUA Bruttogarantie",  kCheck,      0, 0, 0, 0},
    {kNoId, "Button", "BMGL für aliquote Sonderzahlung",           kFrame,      0, 0, 0, 0, LAYOUT_NEWCOLUMN},
    {1741,  "Button", "Nein",                                      kRadioFirst, 0, 0, 0, 0},
    {1742,  "Button", "Ja",                                        kRadio,      0, 0, 0, 0},
    {1743,  "Button", "Sonderzahlung",                             kRadio,      0, 0, 0, 0},
}};

// Three radio groups stand here: 1211 to 1212, 1372 to 1374 and the 15 default values 1345 to
// 1359. WS_GROUP on 1297 and on 1701 ends the group before it, so the check boxes and the edit
// fields do not count as part of a choice. Whether 1701 and 1690 can be edited depends on the
// default value picked and is set by OnStandard, not by a style in these rows. 1321, 2242 and 4241
// occur again in the line dialogs; that is allowed because a control id needs to be unique only
// within its own window.
const DialogTemplate kLohnartEingabe{IDD_LOHNART_EINGABE, "Eingabe", kPage, 0, 0, {
    {kNoId, "Button", "Eingabe",                                      kFrame,      0, 0, 0, 0},
    {1211,  "Button", "Betrag",                                       kRadioFirst, 0, 0, 0, 0},
    {1212,  "Button", "Menge/Satz",                                   kRadio,      0, 0, 0, 0},
    {kNoId, "Button", "Lohnart möglich bei",                          kFrame,      0, 0, 0, 0},
    {1372,  "Button", "Arbeiter",                                     kRadioFirst, 0, 0, 0, 0},
    {1373,  "Button", "Angestellter",                                 kRadio,      0, 0, 0, 0},
    {1374,  "Button", "beide",                                        kRadio,      0, 0, 0, 0},
    {1297,  "Button", "Vorzugslohnart",                               kCheck | WS_GROUP, 0, 0, 0, 0, LAYOUT_ENDGROUP},
    {1321,  "Button", "automatisch aliquotieren",                     kCheck,      0, 0, 0, 0},
    {2242,  "Button", "Lohnart am Auszahlungsnachweis summieren",     kCheck,      0, 0, 0, 0},
    {2244,  "Button", "Kostenstellenbezeichnung in Bemerkung übernehmen", kCheck,  0, 0, 0, 0},
    {4241,  "Button", "Innerhalb Covid-KUA Bruttogarantie",           kCheck,      0, 0, 0, 0},
    {kNoId, "Button", "Standardwert",                                 kFrame,      0, 0, 0, 0, LAYOUT_NEWCOLUMN},
    {1345,  "Button", "keiner",                                       kRadioFirst, 0, 0, 0, 0},
    {1346,  "Button", "Monatsentgelt",                                kRadio,      0, 0, 0, 0},
    {1347,  "Button", "Monatsentgelt : ÜSt.-Teiler * 0,25",           kRadio,      0, 0, 0, 0},
    {1348,  "Button", "Monatsentgelt : ÜSt.-Teiler * 0,5",            kRadio,      0, 0, 0, 0},
    {1349,  "Button", "Monatsentgelt : ÜSt.-Teiler * 0,75",           kRadio,      0, 0, 0, 0},
    {1350,  "Button", "Monatsentgelt : ÜSt.-Teiler * 1",              kRadio,      0, 0, 0, 0},
    {1351,  "Button", "Monatsentgelt : Tagesteiler",                  kRadio,      0, 0, 0, 0},
    {1352,  "Button", "Stundenentgelt",                               kRadio,      0, 0, 0, 0},
    {1353,  "Button", "Schnitt 1",                                    kRadio,      0, 0, 0, 0},
    {1354,  "Button", "Schnitt 2",                                    kRadio,      0, 0, 0, 0},
    {1355,  "Button", "Schnitt 3",                                    kRadio,      0, 0, 0, 0},
    {1356,  "Button", "Schnitt 4 (inkl. akt. Monat)",                 kRadio,      0, 0, 0, 0},
    {1357,  "Button", "Fixwert:",                                     kRadio,      0, 0, 0, 0},
    {1358,  "Button", "Sonderzahlung",                                kRadio,      0, 0, 0, 0},
    {1359,  "Button", "aliquote Sonderzahlung",                       kRadio,      0, 0, 0, 0},
    {kNoId, "Button", "Wert des Standardwertes",                      kFrame,      0, 0, 0, 0, LAYOUT_NEWCOLUMN},
    {kNoId, "Static", "Fixbetrag:",                                   kLabel,      0, 0, 0, 0},
    {1701,  "Edit",   "",                                             kEdit | WS_GROUP, 0, 0, 60, 0},
    {kNoId, "Static", "% des Standardwertes verwenden:",              kLabel,      0, 0, 0, 0},
    {1690,  "Edit",   "",                                             kEdit,       0, 0, 40, 0},
}};

// The two wage accounts come before the "Steuer" frame because they do not depend on the tax
// choice; the rate 1127 and the account 1156 do, and CLohnartFIBUDlg::OnSteuer handles them. The
// group is 1125 ("Keine") and 1126 ("VSt:"), and WS_GROUP on 1127 closes it. The labels carry
// kNoId, so code cannot pick out a single one by its id; it works on the fields. 1155 has a
// constant in WageTypeTemplates.h, but the second account, 1122, has none, so a search for the
// constants does not find that control.
const DialogTemplate kLohnartFIBU{IDD_LOHNART_FIBU, "FIBU", kPage, 0, 0, {
    {kNoId, "Static",   "Konto Arbeiter:",     kLabel,      0, 0, 0, 0},
    {1155,  "ComboBox", "",                    kCombo,      0, 0, 0, 0},
    {kNoId, "Static",   "Konto Angestellte:",  kLabel,      0, 0, 0, 0},
    {1122,  "ComboBox", "",                    kCombo,      0, 0, 0, 0},
    {kNoId, "Button",   "Steuer",              kFrame,      0, 0, 0, 0},
    {1125,  "Button",   "Keine",               kRadioFirst, 0, 0, 0, 0},
    {1126,  "Button",   "VSt:",                kRadio,      0, 0, 0, 0},
    {kNoId, "Static",   "Steuersatz (in %):",  kLabel,      0, 0, 0, 0},
    {1127,  "Edit",     "",                    kEdit | WS_GROUP, 0, 0, 40, 0},
    {kNoId, "Static",   "Steuerkonto:",        kLabel,      0, 0, 0, 0},
    {1156,  "ComboBox", "",                    kCombo,      0, 0, 0, 0},
}};

// Both halves have the same build and the same captions, so the frame and the ids are what tells
// them apart: 1600 goes with 1626 for "Arbeiter", 1601 with 1627 for "Angestellte".
// CLohnartKOREDlg::Apply takes both ids of a pair and serves the two halves with one routine. If
// 1626 and 1627 were swapped here, the page would look unchanged, but a click under "Arbeiter"
// would act on the cost centre under "Angestellte". The check boxes are no radio group: the link
// between cost centre and "Keine Aufteilung" lies in the handlers.
const DialogTemplate kLohnartKORE{IDD_LOHNART_KORE, "Kostenrechnung", kPage, 0, 0, {
    {kNoId, "Button",   "Arbeiter",          kFrame, 0, 0, 0, 0},
    {kNoId, "Static",   "Kostenstelle:",     kLabel, 0, 0, 0, 0},
    {1600,  "ComboBox", "",                  kCombo, 0, 0, 0, 0},
    {1626,  "Button",   "Keine Aufteilung",  kCheck, 0, 0, 0, 0},
    {kNoId, "Button",   "Angestellte",       kFrame, 0, 0, 0, 0, LAYOUT_NEWCOLUMN},
    {kNoId, "Static",   "Kostenstelle:",     kLabel, 0, 0, 0, 0},
    {1601,  "ComboBox", "",                  kCombo, 0, 0, 0, 0},
    {1627,  "Button",   "Keine Aufteilung",  kCheck, 0, 0, 0, 0},
}};

// One radio group fills the page, eight kinds from 2039 to 2046, so nothing after it has to close
// the group with WS_GROUP. A check box or an edit field added below would need that style, as 1739
// has on page 231. The page has no class of its own in LohnartStammDlg.h, and so there is no
// handler there to extend when a choice should affect another control. Its id 280 lies outside the
// run 230 to 235: a loop over that run misses this page.
const DialogTemplate kLohnartPfaendung{IDD_LOHNART_PFAENDUNG, "Pfändung", kPage, 0, 0, {
    {kNoId, "Button", "Pfändung",                                    kFrame,      0, 0, 0, 0},
    {2039,  "Button", "Unpfändbar",                                  kRadioFirst, 0, 0, 0, 0},
    {2040,  "Button", "Lfd. Bezug",                                  kRadio,      0, 0, 0, 0},
    {2041,  "Button", "Sonderzahlung 13. od. 14. Bezug",             kRadio,      0, 0, 0, 0},
    {2042,  "Button", "Aliquote Sonderzahlung",                      kRadio,      0, 0, 0, 0},
    {2043,  "Button", "Vorschuss",                                   kRadio,      0, 0, 0, 0},
    {2044,  "Button", "Nachzahlung",                                 kRadio,      0, 0, 0, 0},
    {2045,  "Button", "Einmalige Zahlung bei Dienstverhältnisende",  kRadio,      0, 0, 0, 0},
    {2046,  "Button", "Kündigungsentschädigung",                     kRadio,      0, 0, 0, 0},
}};

// Dialog 152 shares most of its ids with dialog 159, from the wage type 1153 to the cost centre
// 2241, so code can treat those fields alike in both. The differences matter to such code: "Netto"
// (1163) exists only here, and LAYOUT_SAMEROW sets it beside the amount, while 1986 and the months
// with their buttons exist only in 159. Looking up one of these in the wrong dialog finds no
// control. The ids of the three values do not follow the order on screen: Menge is 1162, Satz 1207
// and Betrag 1161.
const DialogTemplate kAbrLohnart{IDD_ABR_LOHNART, "Lohnart auswählen", kDialog, 0, 0, {
    {kNoId,    "Static",   "Lohnart:",                                  kLabel,     0, 0, 0, 0},
    {1153,     "ComboBox", "",                                          kCombo,     0, 0, 200, 0},
    {kNoId,    "Static",   "Menge:",                                    kLabel,     0, 0, 0, 0},
    {1162,     "Edit",     "",                                          kEdit,      0, 0, 60, 0},
    {kNoId,    "Static",   "Satz:",                                     kLabel,     0, 0, 0, 0},
    {1207,     "Edit",     "",                                          kEdit,      0, 0, 60, 0},
    {kNoId,    "Static",   "Betrag:",                                   kLabel,     0, 0, 0, 0},
    {1161,     "Edit",     "",                                          kEdit,      0, 0, 60, 0},
    {1163,     "Button",   "Netto",                                     kCheck,     0, 0, 0, 0, LAYOUT_SAMEROW},
    {1321,     "Button",   "autom. aliquotieren",                       kCheck,     0, 0, 0, 0},
    {kNoId,    "Static",   "Bemerkung:",                                kLabel,     0, 0, 0, 0},
    {1030,     "Edit",     "",                                          kEdit,      0, 0, 0, 0},
    {kNoId,    "Static",   "Kostenstelle:",                             kLabel,     0, 0, 0, 0},
    {2241,     "ComboBox", "",                                          kCombo,     0, 0, 270, 0},
    {2242,     "Button",   "Lohnart am Auszahlungsnachweis summieren",  kCheck,     0, 0, 0, 0},
    {4241,     "Button",   "Innerhalb Covid-KUA Bruttogarantie",        kCheck,     0, 0, 0, 0},
    {IDOK,     "Button",   "&Ok",                                       kDefButton, 0, 0, 0, 0},
    {IDCANCEL, "Button",   "&Abbrechen",                                kButton,    0, 0, 0, 0},
}};

// The months run without a gap from 1974 to 1985, so a month's id is 1973 plus its number: March
// is 1973 + 3 = 1976, December 1973 + 12 = 1985. They have no constants in WageTypeTemplates.h. A
// loop must stop at 1985, because 1986 is the check box for the default value near the top, and
// 1987 and 1988 are push buttons that hold no value. The shortcut of "A&lle" is L since
// "&Abbrechen" already uses A; with "&Keine" and "&Ok" the four buttons keep four different
// letters.
const DialogTemplate kAutoLohnart{IDD_AUTO_LOHNART, "Automatische Lohnart auswählen", kDialog, 0, 0, {
    {kNoId,    "Static",   "Lohnart:",                                  kLabel,     0, 0, 0, 0},
    {1153,     "ComboBox", "",                                          kCombo,     0, 0, 200, 0},
    {1986,     "Button",   "den in der Lohnart definierten Standardwert verwenden", kCheck, 0, 0, 0, 0},
    {kNoId,    "Static",   "Menge:",                                    kLabel,     0, 0, 0, 0},
    {1162,     "Edit",     "",                                          kEdit,      0, 0, 60, 0},
    {kNoId,    "Static",   "Satz:",                                     kLabel,     0, 0, 0, 0},
    {1207,     "Edit",     "",                                          kEdit,      0, 0, 60, 0},
    {kNoId,    "Static",   "Betrag:",                                   kLabel,     0, 0, 0, 0},
    {1161,     "Edit",     "",                                          kEdit,      0, 0, 60, 0},
    {1321,     "Button",   "autom. aliquotieren",                       kCheck,     0, 0, 0, 0},
    {kNoId,    "Static",   "Bemerkung:",                                kLabel,     0, 0, 0, 0},
    {1030,     "Edit",     "",                                          kEdit,      0, 0, 0, 0},
    {kNoId,    "Static",   "Kostenstelle:",                             kLabel,     0, 0, 0, 0},
    {2241,     "ComboBox", "",                                          kCombo,     0, 0, 270, 0},
    {2242,     "Button",   "Lohnart am Auszahlungsnachweis summieren",  kCheck,     0, 0, 0, 0},
    {4241,     "Button",   "Innerhalb Covid-KUA Bruttogarantie",        kCheck,     0, 0, 0, 0},
    {kNoId,    "Button",   "Monate",                                    kFrame,     0, 0, 0, 0, LAYOUT_NEWCOLUMN},
    {1974,     "Button",   "Jänner",                                    kCheck,     0, 0, 0, 0},
    {1975,     "Button",   "Februar",                                   kCheck,     0, 0, 0, 0},
    {1976,     "Button",   "März",                                      kCheck,     0, 0, 0, 0},
    {1977,     "Button",   "April",                                     kCheck,     0, 0, 0, 0},
    {1978,     "Button",   "Mai",                                       kCheck,     0, 0, 0, 0},
    {1979,     "Button",   "Juni",                                      kCheck,     0, 0, 0, 0},
    {1980,     "Button",   "Juli",                                      kCheck,     0, 0, 0, 0},
    {1981,     "Button",   "August",                                    kCheck,     0, 0, 0, 0},
    {1982,     "Button",   "September",                                 kCheck,     0, 0, 0, 0},
    {1983,     "Button",   "Oktober",                                   kCheck,     0, 0, 0, 0},
    {1984,     "Button",   "November",                                  kCheck,     0, 0, 0, 0},
    {1985,     "Button",   "Dezember",                                  kCheck,     0, 0, 0, 0},
    {1987,     "Button",   "A&lle",                                     kButton,    0, 0, 0, 0, LAYOUT_INLINE},
    {1988,     "Button",   "&Keine",                                    kButton,    0, 0, 0, 0, LAYOUT_INLINE | LAYOUT_SAMEROW},
    {IDOK,     "Button",   "&Ok",                                       kDefButton, 0, 0, 0, 0},
    {IDCANCEL, "Button",   "&Abbrechen",                                kButton,    0, 0, 0, 0},
}};
// clang-format on

}  // namespace

// The templates have internal linkage through the unnamed namespace, so other source files reach
// them by way of this function and the dialog ids, not by name. It has to run before a dialog or
// page with one of these ids is opened. It should be called from normal start-up code: run from a
// static initialiser in another source file, it could hand over templates that are not constructed
// yet, as C++ leaves the order between source files open.
void RegisterWageTypeTemplates()
{
    // Pointers are passed, not copies, which holds good because the templates are namespace-scope
    // constants and live until the program ends; a template built in a local variable would not do
    // here. The list names the 11 templates by hand: the list form, the record dialog, its seven
    // pages and the two line dialogs (1 + 1 + 7 + 2). A new template has to be added here as well,
    // since defining it above does not register it.
    RegisterDialogTemplates({&kLohnartListe, &kLohnart, &kLohnartSV, &kLohnartLSt, &kLohnartBMGL, &kLohnartEingabe,
                             &kLohnartFIBU, &kLohnartKORE, &kLohnartPfaendung, &kAbrLohnart, &kAutoLohnart});
}
