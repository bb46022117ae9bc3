// Counted days and weeks of one payroll month from the employment record.
//
// Day counts follow the 30-day month: a full month counts 30 days whatever
// its length, a part month its calendar days up to 30; the days of pay
// entitlement after the exit count 30 a month and 360 a year, and the
// social-insurance days are capped at 500. The weeks are those of the
// Vienna employer levy: every Monday-to-Sunday week that ends inside the
// month, plus a week cut short by the exit, at most 5. They do not look at
// whether the employment covers the month.
#pragma once

#include "values/DateTime.h"
#include "platform/base/WinTypes.h"

// The dates of an employment that the counts read; Austritt,
// Entgeltanspruch, MVVon and MVBis may be empty.
struct TMonatsTageDaten {
    CDateTime Eintritt;
    CDateTime Austritt;
    CDateTime Entgeltanspruch;
    CDateTime MVVon;
    CDateTime MVBis;
};

struct TMonatsTage {
    WORD SVTage = 0;               // 0..500
    WORD EntgeltanspruchTage = 0;  // 0..500
    BYTE LStTage = 0;              // 0..30
    BYTE MVTage = 0;               // 0..30
    BYTE Wochen = 0;               // 0..5
};

// TRUE when a date is set and lies in the year and month of the other.
BOOL IsInMonth(const CDateTime& date, const CDateTime& month);
// The last day of the date's month.
CDateTime LastDayOfMonth(const CDateTime& month);
// The date moved by whole months (back for a negative count).
CDateTime PlusMonate(CDateTime date, int months);

// month: first day of the payroll month.
TMonatsTage BerechneMonatsTage(const TMonatsTageDaten& daten, const CDateTime& month);

// The provision days of the month for the employment on which the first
// live EinAustritt record stands (its provision period as it is now).
BYTE GetMVZeitraum(const CDateTime& month);

// The same for the employment on which the first live EinAustritt record
// stands.
void GetMonatsTage(WORD& svTage, WORD& entgeltanspruchTage, BYTE& lstTage, BYTE& mvTage, BYTE& wochen,
                   const CDateTime& month);
