// The OLE automation date and currency values that the database binding
// buffers of date and money fields hold.
//
// An automation date is a double: whole days since 30.12.1899 00:00, and the
// time of day as the fraction of a day. Before that day the whole part is
// negative while the fraction still counts forward (-1.25 is 29.12.1899
// 06:00). Valid values lie between the years 100 and 9999; conversions
// round to the nearest second.
#pragma once

#include "platform/base/WinTypes.h"

class COleDateTime {
public:
    enum DateTimeStatus { valid = 0, invalid = 1, null = 2 };

    double m_dt = 0.0;
    int m_status = valid;

    COleDateTime() = default;
    COleDateTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec)
    {
        SetDateTime(nYear, nMonth, nDay, nHour, nMin, nSec);
    }

    int GetStatus() const { return m_status; }
    void SetStatus(int nStatus) { m_status = nStatus; }

    // Sets the value from its parts; parts out of range set status invalid.
    // Returns 0 on success, 1 when the parts do not form a date.
    int SetDateTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec);

    // Breaks a valid value into its parts; FALSE for another status or a
    // double outside the valid years.
    BOOL GetDateTime(int& nYear, int& nMonth, int& nDay, int& nHour, int& nMin, int& nSec) const;
};

// A currency value: a 64-bit integer that counts ten-thousandths, with the
// same status convention as the date.
class COleCurrency {
public:
    enum CurrencyStatus { valid = 0, invalid = 1, null = 2 };

    LONGLONG m_cur = 0;
    int m_status = valid;

    int GetStatus() const { return m_status; }
    void SetStatus(int nStatus) { m_status = nStatus; }
};
