// Laws under which an employment is registered ("Gesetz" of EinAustritt); 99 stands
// for another law, whose name goes into "GesetzText".
#include "forms/ComboLists.h"

#include <iterator>

// The first 24 rows have the key index + 1, but the last one breaks the pattern: index 24 holds
// key 99. Code that derives the key from the position would turn "anderes Gesetz" into 25. A
// further law can therefore take key 25 and stand before the last row without touching 99.
// Existing keys must keep their meaning, since they are the values of "Gesetz"; the texts are for
// display and may be reworded.
extern const COMBO_ROW g_AnmeldungGesetz[] = {
    {"Entgeltfortzahlungsgesetz",                                                 1},
    {"Angestelltengesetz",                                                        2},
    {"Gutsangestelltengesetz",                                                    3},
    {"Vertragsbedienstetengesetz",                                                4},
    {"Journalistengesetz",                                                        5},
    {"Schauspielergesetz",                                                        6},
    {"Landarbeitsgesetz",                                                         7},
    {"Hausbesorgergesetz",                                                        8},
    {"Hausgehilfen- und Hausangestelltengesetz",                                  9},
    {"Heimarbeitsgesetz",                                                         10},
    {"Berufsausbildungsgesetz",                                                   11},
    {"freier Dienstvertrag gem. § 4 Abs. 4 ASVG",                                 12},
    {"Unterrichtspraktikumsgesetz (UPG)",                                         13},
    {"Rechtspraktikantengesetz (RPG)",                                            14},
    {"Zahnärzlicher Lehrgang (BGBl. 184/86)",                                     15},
    {"Universitätsorganisationsgesetz (UOG)",                                     16},
    {"Wehrgesetz (WehrG)",                                                        17},
    {"Zivildienstgesetz (ZDG)",                                                   18},
    {"BG Veterinärmedizin (BGBl. 430/75 § 10 Abs. 4)",                            19},
    {"§ 9 ASVG (gem. Verordnung des BM für Inneres)",                             20},
    {"Bauarbeiter Urlaubs- und Abfertigungsgesetz (BUAG)",                        21},
    {"Sozialhilfeempfänger(in) (§ 9 ASVG, gem. § 1 der Einbeziehungsverordnung)", 22},
    {"Gesundheits- und Krankenpflegegesetz",                                      23},
    {"ABGB mit EFZG",                                                             24},
    {"anderes Gesetz",                                                            99},
};
// 25 rows at present, and not the highest key: a loop over the table runs to this count, while a
// key such as 99 lies beyond it and must not serve as an index.
extern const int g_nAnmeldungGesetz = static_cast<int>(std::size(g_AnmeldungGesetz));
