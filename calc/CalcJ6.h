// The one-sixth of the year (Jahressechstel): special payments of a year are
// taxed at the fixed rate only up to a sixth of the current pay of the year.
// Computed for the payroll month from the one-sixth basis of the year so far
// and of this month. Money in cents; every product and quotient rounds half
// away from zero to the cent; overflow raises "Überlauf bei Berechnung!" and a
// zero day count "Division durch 0!".
#pragma once

#include "calc/BerDatenDate.h"

#include <cstdint>

struct TJ6Werte {
    // In: the one-sixth basis of the year so far.
    std::int64_t SummeBMGLJ6 = 0;
    // In and out.
    std::int64_t BMGLJ6 = 0;
    std::int64_t BMGLJ6UEL = 0;
    // Out.
    std::int64_t J6Basis = 0;
    std::int64_t J6BasisErhoeht = 0;
    std::int64_t J6Normal = 0;
    std::int64_t J6Erhoeht = 0;
    std::int64_t J6 = 0;
    std::int64_t J6KontrolleNormal = 0;
    std::int64_t J6KontrolleErhoeht = 0;
    std::int64_t J6Kontrolle = 0;
};

// monat: the payroll month; lstTage: its wage-tax days; cov19: the sixth is
// raised by 15 %.
void BerechneJ6(TJ6Werte& w, const CDateTime& monat, int lstTage, bool cov19);

// The step on the calculation's input and result records (fields named as in
// those records); returns the new J6Kontrolle.
template <class TInput, class TResult>
std::int64_t CalcJ6(const TInput& in, TResult& res)
{
    TJ6Werte w;
    w.SummeBMGLJ6 = in.SummeBMGLJ6;
    w.BMGLJ6 = res.BMGLJ6;
    w.BMGLJ6UEL = res.BMGLJ6UEL;
    BerechneJ6(w, in.Monat, static_cast<int>(in.LStTage), static_cast<bool>(in.COV19J6ErhoehungUm15Prozent));
    res.BMGLJ6 = w.BMGLJ6;
    res.J6Basis = w.J6Basis;
    res.J6BasisErhoeht = w.J6BasisErhoeht;
    res.J6Normal = w.J6Normal;
    res.J6Erhoeht = w.J6Erhoeht;
    res.J6 = w.J6;
    res.J6KontrolleNormal = w.J6KontrolleNormal;
    res.J6KontrolleErhoeht = w.J6KontrolleErhoeht;
    res.J6Kontrolle = w.J6Kontrolle;
    return w.J6Kontrolle;
}
