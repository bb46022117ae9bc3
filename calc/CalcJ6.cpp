#include "calc/CalcJ6.h"

#include "values/MulDiv.h"

#include <algorithm>

void BerechneJ6(TJ6Werte& w, const CDateTime& monat, int lstTage, bool cov19)
{
    auto md = [](std::int64_t a, std::int64_t b, std::int64_t c) { return MulDivRound64(a, b, c, 0, 0); };
    const int monatNr = BerDatenMonat(monat);

    const std::int64_t sechstelUEL = md(w.BMGLJ6UEL, 1, 6);
    // Up to 2002, and for a whole month, the sixth counts by months; else by the
    // wage-tax days of the year with 30 days for each earlier month.
    const bool monatsRegel = BerDatenJahr(monat) < 2003 || lstTage == 30;
    const std::int64_t tage = std::min(lstTage, 30) + 30 * monatNr - 30;
    w.BMGLJ6 += monatsRegel ? md(sechstelUEL, monatNr, 2) : md(sechstelUEL, tage, 60);

    w.J6Basis = w.SummeBMGLJ6 + w.BMGLJ6;
    w.J6BasisErhoeht = md(w.J6Basis, 115, 100);
    if (monatsRegel) {
        w.J6Normal = md(w.J6Basis, 2, monatNr);
        w.J6Erhoeht = md(w.J6BasisErhoeht, 2, monatNr);
    } else {
        w.J6Normal = md(w.J6Basis, 60, tage);
        w.J6Erhoeht = md(w.J6BasisErhoeht, 60, tage);
    }
    w.J6 = cov19 ? w.J6Erhoeht : w.J6Normal;
    w.J6KontrolleNormal = md(w.J6Basis, 1, 6);
    w.J6KontrolleErhoeht = md(w.J6BasisErhoeht, 1, 6);
    w.J6Kontrolle = cov19 ? w.J6KontrolleErhoeht : w.J6KontrolleNormal;
}
