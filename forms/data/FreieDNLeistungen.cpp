// Services of a free service contract ("LeistungFreieDN" of EinAustritt).
#include "forms/ComboLists.h"

#include <iterator>

// Keys start at 0, unlike those of the laws: key 0 is a real service, so a zero in the field
// cannot be told from "nothing chosen" by this table alone. Key and index agree now, from 0 to 7,
// but a row inserted in the middle needs a new key rather than a renumbering, or existing records
// would show another service.
extern const COMBO_ROW g_FreieDNLeistungen[] = {
    {"Leistungen als Mitgl. d. Aufsichts-, Verwaltungsrates und andere Leist. von mit der Überw. der GF beauftr. Pers. (im Sinne des § 6 Abs. 1 Z 9 lit. b UStG 1994)", 0},
    {"Leistungen als Bausparkassenvertreter und Versicherungsvertreter (im Sinne des § 6 Abs. 1 Z 13 UStG 1994)",                                                       1},
    {"Leistungen als Stiftungsvorstand (§ 15 Privatstiftungsgesetz)",                                                                                                   2},
    {"Leistungen als Vortragender, Lehrender und Unterrichtender",                                                                                                      3},
    {"Leistungen als Kolporteur und Zeitungszusteller",                                                                                                                 4},
    {"Leistungen als Privatgeschäftsvermittler",                                                                                                                        5},
    {"Leistungen als Funktionär von öffentlich-rechtlichen Körperschaften, wenn die Tätigkeit zu Funktionsgebühren nach § 29 Z 4 EStG 1988 führt",                      6},
    {"sonstige Leistungen, die im Rahmen eines freien Dienstvertrages erbracht werden und der Versicherungspflicht gemäß § 4 Abs. 4 ASVG unterliegen",                  7},
};
// 8 rows at present, one more than the highest key, because the keys start at 0.
extern const int g_nFreieDNLeistungen = static_cast<int>(std::size(g_FreieDNLeistungen));
