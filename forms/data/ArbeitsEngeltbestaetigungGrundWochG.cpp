// The deregistration reasons that a work and earnings confirmation for
// maternity benefit may give: keys of the deregistration reasons, in list order.
#include "forms/ComboLists.h"

#include <iterator>

extern const LONG g_ArbeitsEngeltbestaetigungGrundWochG[] = {
    2, 3, 4, 5, 6, 7, 10, 22, 24, 0,
};
extern const int g_nArbeitsEngeltbestaetigungGrundWochG =
    static_cast<int>(std::size(g_ArbeitsEngeltbestaetigungGrundWochG));
