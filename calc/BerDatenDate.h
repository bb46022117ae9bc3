// The date type of the period cursor: the program's CDateTime once the field
// values provide it; until then a plain stand-in with the same parts.
#pragma once

#if __has_include("db/DateTime.h")
#include "db/DateTime.h"
#else
#include <cstdint>

class CDateTime {
public:
    CDateTime() = default;
    CDateTime(int y, int m, int d, int h = 0, int mi = 0, int s = 0, int ms = 0)
        : year(static_cast<std::int16_t>(y)), month(static_cast<std::uint16_t>(m)),
          day(static_cast<std::uint16_t>(d)), hour(static_cast<std::uint16_t>(h)),
          minute(static_cast<std::uint16_t>(mi)), second(static_cast<std::uint16_t>(s)),
          milliseconds(static_cast<std::uint32_t>(ms)) {}

    bool IsEmpty() const { return year == 99 && month == 99 && day == 99 && hour == 99; }
    friend bool operator==(const CDateTime&, const CDateTime&) = default;
    friend auto operator<=>(const CDateTime&, const CDateTime&) = default;

    std::int16_t year = 99;
    std::uint16_t month = 99;
    std::uint16_t day = 99;
    std::uint16_t hour = 99;
    std::uint16_t minute = 99;
    std::uint16_t second = 99;
    std::uint32_t milliseconds = 99;
};
#endif

// Year and month of a date, the parts the period data look at.
inline int BerDatenJahr(const CDateTime& date) { return date.year; }
inline int BerDatenMonat(const CDateTime& date) { return date.month; }
inline int BerDatenTag(const CDateTime& date) { return date.day; }
