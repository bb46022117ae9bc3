// The deregistration reasons that a work and earnings confirmation for
// sickness benefit may give: keys of the deregistration reasons, in list order.
#include "forms/ComboLists.h"

#include <iterator>

extern const LONG g_ArbeitsEngeltbestaetigungGrundKrankG[] = {
    1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12,
    21, 22, 23, 24, 25,
    27,
    30, 31, 32, 33, 34,
    0,
};
extern const int g_nArbeitsEngeltbestaetigungGrundKrankG =
    static_cast<int>(std::size(g_ArbeitsEngeltbestaetigungGrundKrankG));
