// The date and time field values: a CDateTime (empty when all seven parts are
// 99) with the program's limits, dates 01.01.1900 to 31.12.2050 and times
// 00:00 to 23:59, and the OLE date buffer that the field exchange binds.
//
// SQL text is the Jet literal of CDateTime::FormatSqlLiteral. Parse throws
// CUserException for malformed text and for an invalid date or time, leaving
// the value unchanged; a well-formed value outside the limits stays in the
// value when the exception is thrown, so the dialog can show the range
// message while the control keeps the typed date. A day the calendar does
// not have (31.02.1990) gets a message that says so instead of the range.
#pragma once

#include "platform/locale/OleDateTime.h"
#include "values/DateTime.h"
#include "values/Type.h"
#include "values/TypeLimits.h"

#include <string>
#include <string_view>

// A date or date-time as a column holds it ("YYYY-MM-DD" or
// "YYYY-MM-DD HH:MM:SS"); a missing part reads as 0. Defined with the column
// exchange by the database layer (db/TypeExchange.cpp).
CDateTime DateFromIsoText(std::string_view text);
// The column's form of a date: with its time when it has one.
std::string DateToIsoText(const CDateTime& value);

class CBaseDate : public CType {
public:
    explicit CBaseDate(const CDBFieldDesc* pDesc) : CType(pDesc) {}
    explicit CBaseDate(const CDateTime& value) : CType(nullptr), m_value(value) {}

    virtual const DateTypeLimits& GetTypeLimits() const { return g_DateTypeLimits; }

    void SetEmpty() override { m_value.SetEmpty(); }
    BOOL IsEmpty() const override { return m_value.IsEmpty(); }
    std::string FormatSql() const override { return m_value.FormatSqlLiteral(); }
    void Parse(const std::string& text) override;
    std::string FormatInvalidValueMessage(const std::string& strLabel) const override;
    void SyncBinding(BOOL bToBuffer) override;
    WORD GetWidth() const override { return GetTypeLimits().nWidth; }
    short GetDaoType() const override { return DAO_TYPE_DATE; }
    void ExchangeStored(CStoredValueExchange& exchange) override { exchange.Exchange(*this); }
    BOOL IsInRange() const override;
    void Assign(const CType& other) override;

    const CDateTime& GetValue() const { return m_value; }
    void SetValue(const CDateTime& value) { m_value = value; }
    CDateTime* GetValueBuffer() { return &m_value; }
    COleDateTime& GetBinding() { return m_binding; }

protected:
    // The leaf's parse operation (sets the value or throws).
    virtual void ParseValue(const std::string& text) { m_value.ParseDate(text); }
    // A limit as the range message writes it.
    virtual std::string FormatLimit(const CDateTime& limit) const { return limit.FormatDate(); }

    CDateTime m_value;
    COleDateTime m_binding;
    // The day of the last refused text when its form was right but the
    // calendar has no such day (31.02.), else empty: the message names it.
    CDateTime m_noSuchDay;
};

class CSDate : public CBaseDate {
public:
    using CBaseDate::CBaseDate;
    std::string FormatDisplay() const override { return m_value.FormatDateLocale(); }
    std::string FormatPlain() const override { return m_value.FormatDate(); }
    LONG GetTypeId() const override { return TYPE_SDATE; }
};

// A date with time. Typed input is a date (time 00:00); the plain text, date
// and time after a blank ("01.12.2026 14:30"), reads back as the value it
// came from, so records copied, pasted or kept in the registry keep their
// time to the minute (the plain text has no seconds).
class CSDateTime : public CBaseDate {
public:
    using CBaseDate::CBaseDate;
    std::string FormatDisplay() const override;
    std::string FormatPlain() const override;
    LONG GetTypeId() const override { return TYPE_SDATETIME; }

protected:
    void ParseValue(const std::string& text) override;
};

// A time of day (the date part is zero).
class CSTime : public CBaseDate {
public:
    using CBaseDate::CBaseDate;
    const DateTypeLimits& GetTypeLimits() const override { return g_TimeTypeLimits; }
    std::string FormatDisplay() const override { return m_value.FormatTimeLocale(); }
    std::string FormatPlain() const override { return m_value.FormatTime(); }
    LONG GetTypeId() const override { return TYPE_STIME; }

protected:
    void ParseValue(const std::string& text) override { m_value.ParseTime(text); }
    std::string FormatLimit(const CDateTime& limit) const override { return limit.FormatTime(); }
};

// A date shown as its quarter ("2/2024").
class CQuarterText : public CSDate {
public:
    using CSDate::CSDate;
    std::string FormatDisplay() const override { return m_value.FormatQuarterYear(); }
    LONG GetTypeId() const override { return TYPE_QUARTERTEXT; }
};

// A date shown as month name and year ("Mai 2024").
class CMonthText : public CSDate {
public:
    using CSDate::CSDate;
    std::string FormatDisplay() const override { return m_value.FormatMonthName(TRUE); }
    LONG GetTypeId() const override { return TYPE_MONTHTEXT; }
};
