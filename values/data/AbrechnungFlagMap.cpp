// The booleans of a payroll record kept as bits of column "AbrechnungFlags".
#include <iterator>

#include "values/TypeBool.h"

// Each row ties a flag's name to its bit number and the column that holds it. The bit is the
// number in the row, not the row's position: Abfertigung67_6_Sozialplan has bit 23 but stands
// between 16 and 17. Bits 0 to 29 are each used once, so a new flag must take a number above 29.
// Stored records keep their bits, so renumbering a row would give old values another meaning. A
// column value of 18, which is 2 + 16, sets bits 1 and 4: Neugruendung and DienstnehmerKU.
const CBoolExFlag AbrechnungFlagMap[] = {
    {"AufrollungLStSZ_77_4",        0, "AbrechnungFlags"},
    {"Neugruendung",                1, "AbrechnungFlags"},
    {"SVBonus",                     2, "AbrechnungFlags"},
    {"MVPflichtig",                 3, "AbrechnungFlags"},
    {"DienstnehmerKU",              4, "AbrechnungFlags"},
    {"DienstnehmerWF",              5, "AbrechnungFlags"},
    {"DienstnehmerLK",              6, "AbrechnungFlags"},
    {"DienstnehmerSW",              7, "AbrechnungFlags"},
    {"DienstnehmerIE",              8, "AbrechnungFlags"},
    {"DienstnehmerNB",              9, "AbrechnungFlags"},
    {"DienstnehmerAKU",            10, "AbrechnungFlags"},
    {"DienstnehmerTurnus",         11, "AbrechnungFlags"},
    {"DienstnehmerWFF",            12, "AbrechnungFlags"},
    {"DienstnehmerAKUAngSalzburg", 13, "AbrechnungFlags"},
    {"LandarbeiterFreibetrag",     14, "AbrechnungFlags"},
    {"GWBFix",                     15, "AbrechnungFlags"},
    {"DienstnehmerBRU",            16, "AbrechnungFlags"},
    {"Abfertigung67_6_Sozialplan", 23, "AbrechnungFlags"},
    {"BRUFix",                     17, "AbrechnungFlags"},
    {"AutomKostenstellen",         18, "AbrechnungFlags"},
    {"MVAnwartschaft",             19, "AbrechnungFlags"},
    {"PfaendungFreibetragAutom",   20, "AbrechnungFlags"},
    {"NutzungWerkverkehr",         21, "AbrechnungFlags"},
    {"NutzungFirmenKFZ",           22, "AbrechnungFlags"},
    {"PVRueckverrechnung",         24, "AbrechnungFlags"},
    {"GfgKurzVereinbart",          25, "AbrechnungFlags"},
    {"AVEntfall",                  26, "AbrechnungFlags"},
    {"AufrollungLStSZ_77_4a",      27, "AbrechnungFlags"},
    {"COV19J6ErhoehungUm15Prozent", 28, "AbrechnungFlags"},
    {"PVEntfallDNA",               29, "AbrechnungFlags"},
};
// Taken from the array, so it follows added rows; it must stay where the full array is visible.
const std::size_t g_nAbrechnungFlags = std::size(AbrechnungFlagMap);
