/*
 * Reads a column by name in two stages. A field of the record wins: its type family is checked,
 * and a mismatch ends in RefuseColumn. Without a field, QueryValue takes the stored value from the
 * open query, and the value helpers convert it. CColumnRow does the name lookup ahead for repeated
 * rows: Fetch keeps positions and the current row's values, and its accessors fall back to the
 * named readers where Value returns null.
 */
#include "db/ColumnReaders.h"

#include "db/DBData.h"
#include "db/DBRecordset.h"
#include "util/AppLog.h"
#include "values/FormatSafe.h"
#include "values/TypeFamily.h"

#include <stdexcept>

namespace {

// Accepts a null record, since a refusal must still be able to build its text.
std::string RecordTitle(const CDBData* pRecord)
{
    return pRecord ? pRecord->GetTitle() : std::string("(kein Datensatz)");
}

// Null for a missing record or name too, which sends the caller on to the query stage, where the
// refusal happens.
CType* FieldOf(CDBData* pRecord, const char* pszName)
{
    return pRecord && pszName ? pRecord->FindField(pszName) : nullptr;
}

// The open query's result column the record has no field for; -1 when the
// query has none of that name. The column is looked up once: reports and
// exports read every field of every row by name.
int QueryColumn(CDBData* pRecord, const char* pszName, const CDBRecordset*& rows)
{
    // rows may be set even when the result is -1, so callers test the position before they use it.
    rows = pRecord && pszName ? pRecord->GetRecordset() : nullptr;
    return rows && rows->IsOpen() ? rows->FindColumn(pszName) : -1;
}

const CDBRecordset* QueryRows(CDBData* pRecord, const char* pszName)
{
    const CDBRecordset* rows = nullptr;
    // The condition is evaluated first, so rows is already filled when it is returned.
    return QueryColumn(pRecord, pszName, rows) < 0 ? nullptr : rows;
}

// The value of the query's result column, as the current row holds it (valid
// until the record moves); NULL off a row. A query without such a column is
// refused.
const CDaoValue& QueryValue(CDBData* pRecord, const char* pszName)
{
    // Static, because the function returns a reference that must outlive the call.
    static const CDaoValue kNull;
    const CDBRecordset* rows = nullptr;
    const int column = QueryColumn(pRecord, pszName, rows);
    // Checked before the row position, so a missing column is refused even when the record stands
    // on no row. RefuseColumn throws, so below this point record, rows and position are valid.
    if (column < 0)
        RefuseColumn(pRecord, pszName ? pszName : "(ohne Namen)", nullptr, FALSE);
    if (!pRecord->IsOnRecord())
        return kNull;
    return rows->ColumnValue(column);
}

bool IsEmptyValue(const CDaoValue& value)
{
    // A stored 0 is not empty; only NULL and zero-length text are.
    return value.IsNull() || (value.IsText() && value.AsText().empty());
}

// A number or key column of any width; nEmpty for an empty value.
LONG ReadNumber(CDBData* pRecord, const char* pszName, const char* pszReader, LONG nEmpty)
{
    if (CType* field = FieldOf(pRecord, pszName)) {
        const auto* number = TypeFamily<CBaseNum>(field);
        if (!number)
            RefuseColumn(pRecord, pszName, pszReader, TRUE);
        // The caller chooses the empty result: ReadLong passes 0, ReadKey passes EMPTY_LONG.
        return number->IsEmpty() ? nEmpty : number->GetValue();
    }
    const CDaoValue& value = QueryValue(pRecord, pszName);
    return IsEmptyValue(value) ? nEmpty : static_cast<LONG>(value.AsInt64());
}

}  // namespace

void RefuseColumn(const CDBData* pRecord, const std::string& name, const char* pszUser, BOOL bOtherType)
{
    // pszUser goes into the text only for a type mismatch, so callers reporting a missing column
    // may pass null.
    const std::string text =
        bOtherType
            ? FormatSafe("Spalte '%s' von '%s' passt nicht zu %s.", name.c_str(), RecordTitle(pRecord).c_str(), pszUser)
            : FormatSafe("Spalte '%s' fehlt in '%s'.", name.c_str(), RecordTitle(pRecord).c_str());
    // Passed as an argument to "%s", so a percent sign in a column or record name is not taken as
    // a format.
    GetAppLog().Error("%s", text.c_str());
    throw std::logic_error(text);
}

BOOL HasColumn(CDBData* pRecord, const char* pszName)
{
    return FieldOf(pRecord, pszName) || QueryRows(pRecord, pszName);
}

BOOL IsColumnEmpty(CDBData* pRecord, const char* pszName)
{
    if (const CType* field = FieldOf(pRecord, pszName))
        return field->IsEmpty();
    return IsEmptyValue(QueryValue(pRecord, pszName));
}

BOOL ReadFlag(CDBData* pRecord, const char* pszName)
{
    if (CType* field = FieldOf(pRecord, pszName)) {
        if (const auto* flag = TypeFamily<CBool>(field))
            return !flag->IsEmpty() && flag->GetValue() != 0;
        if (const auto* bit = TypeFamily<CBoolEx>(field))
            return !bit->IsEmpty() && bit->GetValue() != 0;
        if (const auto* number = TypeFamily<CBaseNum>(field))
            return !number->IsEmpty() && number->GetValue() != 0;
        // Throws, so the query stage below is reached only when the record has no such field.
        RefuseColumn(pRecord, pszName, "ReadFlag", TRUE);
    }
    return FlagOfValue(QueryValue(pRecord, pszName));
}

LONG ReadLong(CDBData* pRecord, const char* pszName)
{
    return ReadNumber(pRecord, pszName, "ReadLong", 0);
}

LONG ReadKey(CDBData* pRecord, const char* pszName)
{
    return ReadNumber(pRecord, pszName, "ReadKey", EMPTY_LONG);
}

LONGLONG ReadMoney(CDBData* pRecord, const char* pszName)
{
    if (CType* field = FieldOf(pRecord, pszName)) {
        const auto* money = TypeFamily<CBaseMoney>(field);
        if (!money)
            RefuseColumn(pRecord, pszName, "ReadMoney", TRUE);
        return money->IsEmpty() ? 0 : money->GetValue();
    }
    const CDaoValue& value = QueryValue(pRecord, pszName);
    return IsEmptyValue(value) ? 0 : static_cast<LONGLONG>(value.AsInt64());
}

CDateTime ReadDate(CDBData* pRecord, const char* pszName)
{
    if (CType* field = FieldOf(pRecord, pszName)) {
        const auto* date = TypeFamily<CBaseDate>(field);
        if (!date)
            RefuseColumn(pRecord, pszName, "ReadDate", TRUE);
        return date->IsEmpty() ? CDateTime() : date->GetValue();
    }
    return DateOfValue(QueryValue(pRecord, pszName));
}

std::string ReadText(CDBData* pRecord, const char* pszName)
{
    if (CType* field = FieldOf(pRecord, pszName)) {
        if (const auto* text = TypeFamily<CBaseText>(field))
            return text->GetValue();
        return field->GetDisplayText();
    }
    const CDaoValue& value = QueryValue(pRecord, pszName);
    // Testing for NULL is enough here, as an empty text already yields "".
    return value.IsNull() ? std::string() : value.AsText();
}

BOOL FlagOfValue(const CDaoValue& value)
{
    return !IsEmptyValue(value) && value.AsInt64() != 0;
}

LONG KeyOfValue(const CDaoValue& value)
{
    return IsEmptyValue(value) ? EMPTY_LONG : static_cast<LONG>(value.AsInt64());
}

CDateTime DateOfValue(const CDaoValue& value)
{
    return IsEmptyValue(value) ? CDateTime() : DateFromIsoText(value.AsText());
}

// Looks nothing up yet. The record is held by reference and must outlive this object.
CColumnRow::CColumnRow(CDBData& record, std::vector<const char*> names) : m_record(record), m_names(std::move(names)) {}

void CColumnRow::Fetch()
{
    // Reset first, so that leaving early or standing off a row never keeps the previous row's
    // values.
    m_pRow = nullptr;
    const CDBRecordset* rows = m_record.GetRecordset();
    // Without an open query no position holds; with the list empty, Value returns null and the
    // named readers answer or refuse.
    if (!rows || !rows->IsOpen()) {
        m_pColumns.reset();
        m_positions.clear();
        return;
    }
    // Names are looked up again only when the query's column set is another one. Moving from row
    // to row keeps the positions.
    if (!m_pColumns || m_pColumns.get() != rows->ColumnsId()) {
        m_pColumns = rows->ColumnsToken();
        m_positions.clear();
        // Adds one entry per name, -1 included, so that index i means the same in m_names and
        // m_positions.
        for (const char* pszName : m_names)
            m_positions.push_back(pszName && !m_record.FindField(pszName) ? rows->FindColumn(pszName) : -1);
    }
    if (m_record.IsOnRecord())
        m_pRow = rows->ColumnValues();
}

const CDaoValue* CColumnRow::Value(size_t i) const
{
    static const CDaoValue kNull;
    // Null means "ask the named reader", while kNull means the column exists but there is no row.
    // With positions {-1, 4}, Value(0) is null and Value(1) points at m_pRow[4], or at kNull off a
    // row.
    if (i >= m_positions.size() || m_positions[i] < 0)
        return nullptr;
    return m_pRow ? &m_pRow[m_positions[i]] : &kNull;
}

BOOL CColumnRow::IsEmpty(size_t i) const
{
    const CDaoValue* value = Value(i);
    // The fallback indexes m_names unchecked, so i must be below the number of names given.
    return value ? IsEmptyValue(*value) : IsColumnEmpty(&m_record, m_names[i]);
}

BOOL CColumnRow::Flag(size_t i) const
{
    const CDaoValue* value = Value(i);
    return value ? FlagOfValue(*value) : ReadFlag(&m_record, m_names[i]);
}

LONG CColumnRow::Long(size_t i) const
{
    const CDaoValue* value = Value(i);
    // Empty gives 0 here, unlike Key, whose KeyOfValue gives EMPTY_LONG.
    return value ? (IsEmptyValue(*value) ? 0 : static_cast<LONG>(value->AsInt64())) : ReadLong(&m_record, m_names[i]);
}

LONG CColumnRow::Key(size_t i) const
{
    const CDaoValue* value = Value(i);
    return value ? KeyOfValue(*value) : ReadKey(&m_record, m_names[i]);
}

LONGLONG CColumnRow::Money(size_t i) const
{
    const CDaoValue* value = Value(i);
    return value ? (IsEmptyValue(*value) ? 0 : static_cast<LONGLONG>(value->AsInt64()))
                 : ReadMoney(&m_record, m_names[i]);
}

CDateTime CColumnRow::Date(size_t i) const
{
    const CDaoValue* value = Value(i);
    return value ? DateOfValue(*value) : ReadDate(&m_record, m_names[i]);
}

std::string CColumnRow::Text(size_t i) const
{
    const CDaoValue* value = Value(i);
    if (!value)
        return ReadText(&m_record, m_names[i]);
    return value->IsNull() ? std::string() : value->AsText();
}
