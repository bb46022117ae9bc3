// Proleptic Gregorian calendar arithmetic shared by the date formatters and
// the OLE date conversions.
#pragma once

// Days since 01.01.1970; defined for any numbers (months outside 1..12 and
// days outside the month simply count on), so that it never traps.
long DaysFromCivil(long nYear, long nMonth, long nDay);
void CivilFromDays(long nDays, int& nYear, int& nMonth, int& nDay);
bool IsGregorianLeapYear(long nYear);
// For months 1..12; 0 for any other month, which has no days.
int GregorianDaysInMonth(long nYear, int nMonth);
