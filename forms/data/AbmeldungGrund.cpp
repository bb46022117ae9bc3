// Reasons of a social-insurance deregistration, in list order; the key is the
// reason's number as the exports write it, 0 (another reason) comes last.
#include "forms/ComboLists.h"

#include <iterator>

// Key and row index differ: key 12 stands at index 11, and key 0 at index 34, so a row has to be
// found by its key and not by its position. The number is held twice, in the text and as the key,
// and both must agree. The sickness and maternity benefit lists refer to these keys; a key changed
// here has to change there too, for example 22 and 24, which both lists contain. The extern
// matters because a const at namespace scope is otherwise local to its source file in C++.
extern const COMBO_ROW g_AbmeldungGrund[] = {
    {"01 Kündigung durch den Dienstgeber",                            1},
    {"02 Kündigung durch den Dienstnehmer",                           2},
    {"03 Einvernehmliche Lösung",                                     3},
    {"04 Zeitablauf",                                                 4},
    {"05 Berechtigter vorzeitiger Austritt",                          5},
    {"06 Fristlose Entlassung",                                       6},
    {"07 Karenzurlaub nach MSchG",                                    7},
    {"08 Präsenzdienstleistung im Bundesheer",                        8},
    {"09 Zivildienst",                                                9},
    {"10 Pragmatisierung",                                            10},
    {"11 Länger als 1 Monat währender unbezahlter Urlaub",            11},
    {"12 Ummeldung",                                                  12},
    {"13 Tod des Dienstnehmers",                                      13},
    {"14 Änderung der SV-Pflicht",                                    14},
    {"15 Truppenübung",                                               15},
    {"16 Pensionierung",                                              16},
    {"17 Ende freier Dienstvertrag gemäß § 4 Abs. 4 ASVG",            17},
    {"18 Enthebung von der Gerichtspraxis",                           18},
    {"19 Unterbrechung der Gerichtspraxis",                           19},
    {"20 Entlassung aus der Bundesbetreuung",                         20},
    {"21 Kündigung durch DN während ETZ nach MSchG oder VKG",         21},
    {"22 Unberechtigter vorzeitiger Austritt",                        22},
    {"23 Bildungskarenz gemäß § 11 AVRAG",                            23},
    {"24 Vorzeitiger Austritt gemäß § 25 IO durch Dienstnehmer",      24},
    {"25 Kündigung gemäß § 25 IO durch Insolvenzverwalter/in",        25},
    {"26* Kündigung durch Dienstnehmer gemäß § 20c AO",               26},
    {"27 Kündigung gemäß § 25 IO durch Dienstgeber",                  27},
    {"28* Wiedereinstellungszusage bei aufrechtem Arbeitsverhältnis", 28},
    {"29 SV-Ende - Beschäftigung aufrecht",                           29},
    {"30 Lösung in der Probezeit durch Dienstgeber",                  30},
    {"31 Pflegekarenz",                                               31},
    {"32 Bildungskarenz gemäß § 12 AVRAG",                            32},
    {"33 Familienhospizkarenz (für Neugewährungen ab 2014)",          33},
    {"34 Lösung in der Probezeit durch Dienstnehmer",                 34},
    {"00 sonstiger Grund mit Ende des Beschäftigungsverhältnisses",   0},
};
// Counted by the compiler, 35 at present, so a new row needs no change here. std::size works only
// where the bound of the array is visible, which is why the count is exported beside the table.
extern const int g_nAbmeldungGrund = static_cast<int>(std::size(g_AbmeldungGrund));
