// Exchange of field values with the recordset's current row.
//
// Each family stores its value in the column's storage form: integers as
// they are, money as the raw count of ten-thousandths, dates as ISO text
// ("YYYY-MM-DD", with " HH:MM:SS" when a time is set), booleans 0/-1 (the
// engine's TRUE; any non-zero value loads as true), text as
// UTF-8. An empty value is NULL, and NULL loads as the empty value, in both
// directions. A field without column name is a query parameter, numbered
// Param0, Param1, ... in the order the record exchanges them.
#include "db/StoredSlot.h"
#include "platform/dao/DaoFieldExchange.h"
#include "values/Type.h"
#include "values/TypeBool.h"
#include "values/TypeDate.h"
#include "values/TypeMoney.h"
#include "values/TypeNum.h"
#include "values/TypeText.h"

#include <cstdio>
#include <cstring>

namespace {

bool IsParameterOnly(const CType& field)
{
    return field.IsParameter() && !field.HasSharedColumn();
}

// The descriptor's own name text: the same pointer on every exchange.
const char* ColumnName(const CType& field)
{
    const CDBFieldDesc* pDesc = field.GetFieldDesc();
    return field.HasSharedColumn() ? field.GetSharedColumnName() : pDesc->pszName;
}

// Hands the value to the exchange under the field's column or parameter.
void ExchangeColumn(const CType& field, CDaoFieldExchange* pFX, CDaoValue& value)
{
    if (IsParameterOnly(field)) {
        pFX->Param(value);
        return;
    }
    pFX->Column(ColumnName(field), value);
}

// Loading: the value the field takes, read in place; a parameter loads NULL.
const CDaoValue& LoadedValue(const CType& field, CDaoFieldExchange* pFX)
{
    static const CDaoValue kNull;
    if (IsParameterOnly(field)) {
        CDaoValue unused;
        pFX->Param(unused);
        return kNull;
    }
    return pFX->LoadColumn(ColumnName(field));
}

// The value taken to the exchange by a marking or parameter operation.
bool GivesValue(const CDaoFieldExchange* pFX)
{
    return pFX->IsMarking() || pFX->m_nOperation == CDaoFieldExchange::BindParam;
}


// Reads the leading digits of an ISO part; stops at the first non-digit or
// at the end.
int IsoNumber(const char*& p, const char* pEnd, int nMaxDigits)
{
    int n = 0;
    for (int i = 0; i < nMaxDigits && p != pEnd && *p >= '0' && *p <= '9'; ++i, ++p)
        n = n * 10 + (*p - '0');
    return n;
}

// The value a field takes from its column's stored form: the loading half
// of the exchange, for a value at hand, family by family.

// Whole numbers (and money as its raw count) are stored as they are.
void LoadNum(CBaseNum& field, LONG nEmpty, const CDaoValue& v)
{
    *field.GetValueBuffer() = v.IsNull() ? nEmpty : static_cast<LONG>(v.AsInt64());
}

void LoadMoney(CBaseMoney& field, const CDaoValue& v)
{
    *field.GetValueBuffer() = v.IsNull() ? EMPTY_MONEY : static_cast<LONGLONG>(v.AsInt64());
}

void LoadText(CBaseText& field, const CDaoValue& v)
{
    std::string& value = *field.GetValueBuffer();
    if (const std::string* pText = v.TextPtr())
        value = *pText;
    else
        value = v.IsNull() ? std::string() : v.AsText();
}

void LoadDate(CBaseDate& field, const CDaoValue& v)
{
    CDateTime& value = *field.GetValueBuffer();
    if (v.IsNull())
        value.SetEmpty();
    else if (const std::string* pText = v.TextPtr())
        value = DateFromIsoText(*pText);
    else
        value = DateFromIsoText(v.AsText());
}

void LoadBool(CBool& field, const CDaoValue& v)
{
    *field.GetValueBuffer() = v.IsNull() ? EMPTY_BOOL : (v.AsInt64() != 0 ? 1 : 0);
}

class CStoredValueLoad final : public CStoredValueExchange {
public:
    explicit CStoredValueLoad(const CDaoValue& v) : m_v(v) {}

    void Exchange(CBaseNum& field, LONG nEmpty) override { LoadNum(field, nEmpty, m_v); }
    void Exchange(CBaseMoney& field) override { LoadMoney(field, m_v); }
    void Exchange(CBaseText& field) override { LoadText(field, m_v); }
    void Exchange(CBaseDate& field) override { LoadDate(field, m_v); }
    void Exchange(CBool& field) override { LoadBool(field, m_v); }

    void Exchange(CBoolEx& field) override
    {
        // The shared host word is the column; the value is one bit of it.
        LONG* pHost = field.GetHost();
        if (!pHost)
            return;
        *pHost = m_v.IsNull() ? EMPTY_LONG : static_cast<LONG>(m_v.AsInt64());
        field.SyncBinding(FALSE);
    }

private:
    const CDaoValue& m_v;
};

// The stored form a field gives its column on a write (NULL: empty): the
// giving half of the exchange, family by family. A text is first cut to its
// width.

// Whole numbers (and money as its raw count) are stored as they are.
template <typename T>
CDaoValue GivenInteger(T value, T empty)
{
    return value == empty ? CDaoValue() : CDaoValue(static_cast<long long>(value));
}

CDaoValue GivenText(CBaseText& field)
{
    field.CutToWidth();
    const std::string& value = *field.GetValueBuffer();
    return value.empty() ? CDaoValue() : CDaoValue(value);
}

CDaoValue GivenDate(CBaseDate& field)
{
    const CDateTime& value = *field.GetValueBuffer();
    return value.IsEmpty() ? CDaoValue() : CDaoValue(DateToIsoText(value));
}

CDaoValue GivenBool(CBool& field)
{
    const LONG value = *field.GetValueBuffer();
    return value == EMPTY_BOOL ? CDaoValue() : CDaoValue(value ? -1 : 0);
}

class CStoredValueGive final : public CStoredValueExchange {
public:
    explicit CStoredValueGive(CDaoValue& v) : m_v(v) {}

    void Exchange(CBaseNum& field, LONG nEmpty) override { m_v = GivenInteger(*field.GetValueBuffer(), nEmpty); }
    void Exchange(CBaseMoney& field) override { m_v = GivenInteger(*field.GetValueBuffer(), EMPTY_MONEY); }
    void Exchange(CBaseText& field) override { m_v = GivenText(field); }
    void Exchange(CBaseDate& field) override { m_v = GivenDate(field); }
    void Exchange(CBool& field) override { m_v = GivenBool(field); }

    void Exchange(CBoolEx& field) override
    {
        // The bit goes into the shared host word, which is the column.
        LONG* pHost = field.GetHost();
        if (!pHost)
            return;
        field.SyncBinding(TRUE);
        m_v = *pHost == EMPTY_LONG ? CDaoValue() : CDaoValue(static_cast<long>(*pHost));
    }

private:
    CDaoValue& m_v;
};

// The family of a field as a slot: every family but the flag bits.
class CStoredSlotProbe final : public CStoredValueExchange {
public:
    void Exchange(CBaseNum& field, LONG nEmpty) override
    {
        Take(CStoredSlot::Num, &field);
        m_slot.nEmpty = nEmpty;
    }
    void Exchange(CBaseMoney& field) override { Take(CStoredSlot::Money, &field); }
    void Exchange(CBaseText& field) override { Take(CStoredSlot::Text, &field); }
    void Exchange(CBaseDate& field) override { Take(CStoredSlot::Date, &field); }
    void Exchange(CBool& field) override { Take(CStoredSlot::Bool, &field); }
    void Exchange(CBoolEx&) override {}

    CStoredSlot m_slot;

private:
    void Take(CStoredSlot::Kind kind, void* pFamily)
    {
        m_slot.kind = kind;
        m_slot.pFamily = pFamily;
    }
};

// The families' stored forms against one exchange operation: loading, the
// value given (marking and query parameters; a flag bit only when marking),
// or NULL for any other operation.
class CDaoStoredValueExchange final : public CStoredValueExchange {
public:
    explicit CDaoStoredValueExchange(CDaoFieldExchange* pFX) : m_pFX(pFX) {}

    void Exchange(CBaseNum& field, LONG nEmpty) override
    {
        if (!m_pFX)
            return;
        if (m_pFX->IsLoading()) {
            CStoredValueLoad(LoadedValue(field, m_pFX)).Exchange(field, nEmpty);
            return;
        }
        CDaoValue v;
        if (GivesValue(m_pFX))
            CStoredValueGive(v).Exchange(field, nEmpty);
        ExchangeColumn(field, m_pFX, v);
    }

    void Exchange(CBaseMoney& field) override { ExchangeFamily(field, false); }

    void Exchange(CBaseText& field) override
    {
        // Without an exchange only the cut to the width happens, as before a write.
        if (!m_pFX) {
            field.CutToWidth();
            return;
        }
        ExchangeFamily(field, false);
    }

    void Exchange(CBaseDate& field) override { ExchangeFamily(field, false); }

    void Exchange(CBool& field) override { ExchangeFamily(field, false); }

    void Exchange(CBoolEx& field) override
    {
        if (field.GetHost())
            ExchangeFamily(field, true);
    }

private:
    // bOnlyMarking: the value is given when marking, not as a parameter.
    template <typename F>
    void ExchangeFamily(F& field, bool bOnlyMarking)
    {
        if (!m_pFX)
            return;
        if (m_pFX->IsLoading()) {
            CStoredValueLoad(LoadedValue(field, m_pFX)).Exchange(field);
            return;
        }
        CDaoValue v;
        if (bOnlyMarking ? m_pFX->IsMarking() : GivesValue(m_pFX))
            CStoredValueGive(v).Exchange(field);
        ExchangeColumn(field, m_pFX, v);
    }

    CDaoFieldExchange* m_pFX;
};

}  // namespace

namespace {

char* PutDigits(char* p, unsigned value, int width)
{
    for (int i = width - 1; i >= 0; --i) {
        p[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    return p + width;
}

}  // namespace

// Every date column a row writes passes here: the usual parts are put
// digit by digit; only a part out of its width goes through the format.
std::string DateToIsoText(const CDateTime& d)
{
    const bool bTime = d.HasTimePart() || d.m_nSecond != 0;
    const bool bDate = !bTime || d.HasDatePart();
    if (d.m_nYear >= 0 && d.m_nYear <= 9999 && d.m_nMonth <= 99 && d.m_nDay <= 99 && d.m_nHour <= 99 &&
        d.m_nMinute <= 99 && d.m_nSecond <= 99) {
        char text[20];
        char* p = text;
        if (bDate) {
            p = PutDigits(p, static_cast<unsigned>(d.m_nYear), 4);
            *p++ = '-';
            p = PutDigits(p, d.m_nMonth, 2);
            *p++ = '-';
            p = PutDigits(p, d.m_nDay, 2);
        } else {
            std::memcpy(p, "1899-12-30", 10);
            p += 10;
        }
        if (bTime) {
            *p++ = ' ';
            p = PutDigits(p, d.m_nHour, 2);
            *p++ = ':';
            p = PutDigits(p, d.m_nMinute, 2);
            *p++ = ':';
            p = PutDigits(p, d.m_nSecond, 2);
        }
        return std::string(text, p);
    }
    char buf[96];
    if (d.HasTimePart() || d.m_nSecond != 0) {
        if (d.HasDatePart())
            std::snprintf(buf, sizeof buf, "%04d-%02u-%02u %02u:%02u:%02u", d.m_nYear, d.m_nMonth, d.m_nDay, d.m_nHour,
                          d.m_nMinute, d.m_nSecond);
        else
            std::snprintf(buf, sizeof buf, "1899-12-30 %02u:%02u:%02u", d.m_nHour, d.m_nMinute, d.m_nSecond);
    } else {
        std::snprintf(buf, sizeof buf, "%04d-%02u-%02u", d.m_nYear, d.m_nMonth, d.m_nDay);
    }
    return buf;
}

// "YYYY-MM-DD" or "YYYY-MM-DD HH:MM:SS", as the column holds it; a missing
// part reads as 0. Walking a table reads many dates, so no scanf here, and
// the text is read where it lies (a row's column read in place).
CDateTime DateFromIsoText(std::string_view text)
{
    const char* p = text.data();
    const char* const pEnd = p + text.size();
    // The date alone, as most columns hold it, digit by digit.
    const auto digit = [p](int i) { return static_cast<unsigned>(p[i] - '0') <= 9; };
    if (text.size() == 10 && p[4] == '-' && p[7] == '-' && digit(0) && digit(1) && digit(2) && digit(3) && digit(5) &&
        digit(6) && digit(8) && digit(9)) {
        const int y = (p[0] - '0') * 1000 + (p[1] - '0') * 100 + (p[2] - '0') * 10 + (p[3] - '0');
        const int mo = (p[5] - '0') * 10 + (p[6] - '0');
        const int d = (p[8] - '0') * 10 + (p[9] - '0');
        return y == 1899 && mo == 12 && d == 30 ? CDateTime(0, 0, 0) : CDateTime(y, mo, d);
    }
    int parts[6] = {0, 0, 0, 0, 0, 0};
    static const char kSeparators[] = {'-', '-', ' ', ':', ':'};
    for (int i = 0; i < 6; ++i) {
        while (i >= 3 && p != pEnd && *p == ' ')
            ++p;
        parts[i] = IsoNumber(p, pEnd, i == 0 ? 4 : 2);
        if (i == 5 || p == pEnd || *p != kSeparators[i])
            break;
        ++p;
    }
    const int y = parts[0], mo = parts[1], d = parts[2], h = parts[3], mi = parts[4], s = parts[5];
    if (y == 1899 && mo == 12 && d == 30)
        return CDateTime(0, 0, 0, h, mi, s);
    return CDateTime(y, mo, d, h, mi, s);
}

std::string CType::GetColumnName(CDaoFieldExchange* pFX) const
{
    return GetColumnName(pFX ? pFX->m_nParam : 0);
}

void CType::DoFieldExchange(CDaoFieldExchange* pFX)
{
    CDaoStoredValueExchange exchange(pFX);
    ExchangeStored(exchange);
}

void DBDataLoadColumn(CType& field, const CDaoValue& value)
{
    CStoredValueLoad load(value);
    field.ExchangeStored(load);
}

void DBDataGiveColumn(CType& field, CDaoValue& value)
{
    CStoredValueGive give(value);
    field.ExchangeStored(give);
}

CStoredSlot DBDataStoredSlot(CType& field)
{
    CStoredSlotProbe probe;
    field.ExchangeStored(probe);
    return probe.m_slot;
}

void DBDataLoadSlot(const CStoredSlot& slot, const CDaoValue& value)
{
    switch (slot.kind) {
    case CStoredSlot::Num:
        LoadNum(*static_cast<CBaseNum*>(slot.pFamily), slot.nEmpty, value);
        break;
    case CStoredSlot::Money:
        LoadMoney(*static_cast<CBaseMoney*>(slot.pFamily), value);
        break;
    case CStoredSlot::Text:
        LoadText(*static_cast<CBaseText*>(slot.pFamily), value);
        break;
    case CStoredSlot::Date:
        LoadDate(*static_cast<CBaseDate*>(slot.pFamily), value);
        break;
    case CStoredSlot::Bool:
        LoadBool(*static_cast<CBool*>(slot.pFamily), value);
        break;
    case CStoredSlot::None:
        break;
    }
}

void DBDataLoadSlot(const CStoredSlot& slot, const CDaoCell& cell)
{
    // The kinds a column holds as its field stores them, at once; any other
    // through the value's own conversions. A walk loads each of a row's
    // fields here in turn: tests in a row, the commonest kinds first, which
    // a processor foresees better than a jump by table.
    const bool bNull = cell.kind == CDaoCell::Null;
    const bool bInteger = cell.kind == CDaoCell::Integer;
    const bool bText = cell.kind == CDaoCell::Text;
    if (slot.kind == CStoredSlot::Num) {
        if (bNull || bInteger) {
            *static_cast<CBaseNum*>(slot.pFamily)->GetValueBuffer() = bNull ? slot.nEmpty : static_cast<LONG>(cell.n);
            return;
        }
    } else if (slot.kind == CStoredSlot::Text) {
        if (bNull || bText) {
            std::string& value = *static_cast<CBaseText*>(slot.pFamily)->GetValueBuffer();
            if (bNull)
                value.clear();
            else
                value.assign(cell.text);
            return;
        }
    } else if (slot.kind == CStoredSlot::Date) {
        if (bNull || bText) {
            CDateTime& value = *static_cast<CBaseDate*>(slot.pFamily)->GetValueBuffer();
            if (bNull)
                value.SetEmpty();
            else
                value = DateFromIsoText(cell.text);
            return;
        }
    } else if (slot.kind == CStoredSlot::Money) {
        if (bNull || bInteger) {
            *static_cast<CBaseMoney*>(slot.pFamily)->GetValueBuffer() = bNull ? EMPTY_MONEY
                                                                              : static_cast<LONGLONG>(cell.n);
            return;
        }
    } else if (slot.kind == CStoredSlot::Bool) {
        if (bNull || bInteger) {
            *static_cast<CBool*>(slot.pFamily)->GetValueBuffer() = bNull ? EMPTY_BOOL : (cell.n != 0 ? 1 : 0);
            return;
        }
    } else {
        return;  // None
    }
    DBDataLoadSlot(slot, cell.Value());
}

CDaoValue DBDataGiveSlot(const CStoredSlot& slot)
{
    switch (slot.kind) {
    case CStoredSlot::Num:
        return GivenInteger(*static_cast<CBaseNum*>(slot.pFamily)->GetValueBuffer(), slot.nEmpty);
    case CStoredSlot::Money:
        return GivenInteger(*static_cast<CBaseMoney*>(slot.pFamily)->GetValueBuffer(), EMPTY_MONEY);
    case CStoredSlot::Text:
        return GivenText(*static_cast<CBaseText*>(slot.pFamily));
    case CStoredSlot::Date:
        return GivenDate(*static_cast<CBaseDate*>(slot.pFamily));
    case CStoredSlot::Bool:
        return GivenBool(*static_cast<CBool*>(slot.pFamily));
    case CStoredSlot::None:
        break;
    }
    return CDaoValue();
}
