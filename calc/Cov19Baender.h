// The band table of the COVID-19 short-time-work calculation: 2056 bands of
// 5.00, contiguous from 460.66 to 10740.00 (the first 460.66 to 465.00, then
// 465.01 to 470.00 and so on), each with the percentage of the net pay that
// it secures (90 up to 1700.00, 85 up to 2685.00, 80 above) and the amount
// that the short-time-work calculation uses. Amounts in cents, bounds inclusive.
//
// Only the bands whose amounts are built in (calc/data/Cov19Baender.cpp) have
// an amount; asking for another band inside the table throws a CCalcError
// rather than calculating with a wrong amount.
#pragma once

#include "platform/base/WinTypes.h"
#include "values/CalcError.h"

#include <cstdint>

struct TCov19Band {
    std::int64_t Von;
    std::int64_t Bis;
    std::int32_t Prozent;
    std::int32_t Betrag;
};

constexpr std::int64_t COV19_BAND_ERSTE_VON = 46066;
constexpr std::int64_t COV19_BAND_ERSTE_BIS = 46500;
constexpr std::int64_t COV19_BAND_BREITE = 500;
constexpr int COV19_BAND_ANZAHL = 2056;

extern const TCov19Band g_Cov19Baender[];
extern const std::size_t g_Cov19BaenderCount;

// The band that holds an amount: its bounds and percentage (amount 0 until
// looked up); false outside the table.
bool GetCov19Band(std::int64_t amount, TCov19Band& band);

// The amount of the band that holds the amount; the amount itself for an
// apprentice; 0 outside the table (below 460.66, above 10740.00).
std::int64_t LookupCov19BandValue(std::int64_t amount, BOOL apprentice);
