#include "platform/locale/OleDateTime.h"

#include <cmath>

#include "platform/locale/Calendar.h"

namespace {

constexpr long kSecondsPerDay = 86400;

// 30.12.1899 counted from 01.01.1970; constants rather than computed, so
// that values built during static initialisation convert correctly.
constexpr long kEpoch = -25569;

// The range of valid automation dates: 01.01.0100 to 31.12.9999 23:59:59.
constexpr double kMinDate = -657434.0;
constexpr double kMaxDate = 2958465.99999;

}  // namespace

int COleDateTime::SetDateTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec)
{
    if (nYear < 100 || nYear > 9999 || nMonth < 1 || nMonth > 12 || nDay < 1 ||
        nDay > GregorianDaysInMonth(nYear, nMonth) || nHour < 0 || nHour > 23 || nMin < 0 || nMin > 59 || nSec < 0 ||
        nSec > 59) {
        m_dt = 0.0;
        m_status = invalid;
        return 1;
    }
    long nDays = DaysFromCivil(nYear, nMonth, nDay) - kEpoch;
    double dFraction = static_cast<double>(nHour * 3600 + nMin * 60 + nSec) / kSecondsPerDay;
    // Before the epoch the whole part is negative while the time still runs
    // forward, so the fraction is subtracted.
    m_dt = nDays >= 0 ? nDays + dFraction : nDays - dFraction;
    m_status = valid;
    return 0;
}

BOOL COleDateTime::GetDateTime(int& nYear, int& nMonth, int& nDay, int& nHour, int& nMin, int& nSec) const
{
    if (m_status != valid || !(m_dt >= kMinDate && m_dt <= kMaxDate))
        return FALSE;
    double dWhole = std::trunc(m_dt);
    long nDays = static_cast<long>(dWhole);
    long nSeconds = std::lround(std::fabs(m_dt - dWhole) * kSecondsPerDay);
    if (nSeconds >= kSecondsPerDay) {
        nSeconds -= kSecondsPerDay;
        ++nDays;
    }
    CivilFromDays(nDays + kEpoch, nYear, nMonth, nDay);
    nHour = static_cast<int>(nSeconds / 3600);
    nMin = static_cast<int>(nSeconds / 60 % 60);
    nSec = static_cast<int>(nSeconds % 60);
    return TRUE;
}
