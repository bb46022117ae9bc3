#include "platform/locale/OleDateTime.h"

#include <cmath>

namespace {

constexpr long kSecondsPerDay = 86400;

// Days since 01.01.1970 of a date in the proleptic Gregorian calendar.
long DaysFromCivil(long y, long m, long d)
{
    y -= m <= 2;
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void CivilFromDays(long z, int& y, int& m, int& d)
{
    z += 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const long doe = z - era * 146097;
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

const long kEpoch = DaysFromCivil(1899, 12, 30);

int DaysInMonth(int y, int m)
{
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool bLeap = y % 4 == 0 && (y % 100 != 0 || y % 400 == 0);
    return m == 2 && bLeap ? 29 : kDays[m - 1];
}

// The range of valid automation dates: 01.01.0100 to 31.12.9999 23:59:59.
const double kMinDate = static_cast<double>(DaysFromCivil(100, 1, 1) - kEpoch);
const double kMaxDate = static_cast<double>(DaysFromCivil(9999, 12, 31) - kEpoch) + 0.99999;

}  // namespace

int COleDateTime::SetDateTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec)
{
    if (nYear < 100 || nYear > 9999 || nMonth < 1 || nMonth > 12 || nDay < 1 || nDay > DaysInMonth(nYear, nMonth) ||
        nHour < 0 || nHour > 23 || nMin < 0 || nMin > 59 || nSec < 0 || nSec > 59) {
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
