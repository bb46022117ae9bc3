// The default values whose change updates the employees' automatic lines,
// as the wage-type dialog lists them.
#include "dialogs/master/wagetypes/AutoLohnartUpdate.h"

#include <iterator>

namespace {

// clang-format off
const TAutoLohnartFormel kFormeln[] = {
    {1,  "Monatsentgelt",                       "Monatsentgelt",  nullptr,       1, 10000},
    {2,  "Monatsentgelt : ÜSt.-Teiler * 0,25",  "Monatsentgelt",  "UeStTeiler",  1, 400},
    {3,  "Monatsentgelt : ÜSt.-Teiler * 0,5",   "Monatsentgelt",  "UeStTeiler",  1, 200},
    {4,  "Monatsentgelt : ÜSt.-Teiler * 0,75",  "Monatsentgelt",  "UeStTeiler",  3, 400},
    {5,  "Monatsentgelt : ÜSt.-Teiler * 1",     "Monatsentgelt",  "UeStTeiler",  1, 100},
    {6,  "Monatsentgelt : Tagesteiler",         "Monatsentgelt",  "Tagesteiler", 1, 100},
    {7,  "Stundenentgelt",                      "Stundenentgelt", nullptr,       1, 10000},
    {12, "Fixbetrag",                           nullptr,          nullptr,       1, 10000},
};
// clang-format on

}  // namespace

// Looks the number up by comparing nStandard, not by position, because the numbers have a gap: 7
// is followed by 12. So 12 finds "Fixbetrag", while 8 gives nullptr, which the caller must test
// before using the result. The entry returned lies in a static table, stays valid for the whole
// run and must not be freed.
const TAutoLohnartFormel* FindAutoLohnartFormel(BYTE nStandard)
{
    for (const TAutoLohnartFormel& formel : kFormeln)
        if (formel.nStandard == nStandard)
            return &formel;
    return nullptr;
}
