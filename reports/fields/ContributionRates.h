// The rates of the health insurer's contribution lists at a period: the
// total rate of a contribution group (the sum of its rate parts) and the
// additional contributions of a list (KU, WF, LK, SW, IE, NB) with their
// base and amount columns in the statement queries; the insolvency fund is
// asked without its exemption flag. Rates in hundredths of a per cent.
#pragma once

#include "calc/BerDaten.h"
#include "platform/base/WinTypes.h"

#include <cstdint>

inline LONG GruppenSatz(LONG gruppe, const CDateTime& period)
{
    std::int32_t rate = 0;
    return GetBeitragsgruppeText(gruppe, period, &rate) ? rate : 0;
}

struct CUmlage {
    const char* pszBasis;
    const char* pszBetrag;
    std::int32_t (*pRate)(const CDateTime&);
};
inline constexpr CUmlage kUmlagen[] = {
    {"SummeBMGLKU", "SummeKU", &GetRateKUAt},
    {"SummeBMGLWF", "SummeWF", &GetRateWFAt},
    {"SummeBMGLLK", "SummeLK", &GetRateLKAt},
    {"SummeBMGLSW", "SummeSW", &GetRateSWAt},
    {"SummeBMGLIE", "SummeIE", [](const CDateTime& d) { return GetRateIEAt(d, 0); }},
    {"SummeBMGLNB", "SummeNB", &GetRateNBAt},
};
