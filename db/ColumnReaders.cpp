#include "db/ColumnReaders.h"

#include "db/DBData.h"
#include "db/DBRecordset.h"
#include "values/TypeFamily.h"

#include <stdexcept>

namespace {

std::string RecordTitle(const CDBData* pRecord)
{
    return pRecord ? pRecord->GetTitle() : std::string("(no record)");
}

[[noreturn]] void ThrowMissing(const CDBData* pRecord, const char* pszName)
{
    throw std::logic_error("column '" + std::string(pszName ? pszName : "(no name)") + "' missing in " +
                           RecordTitle(pRecord));
}

[[noreturn]] void ThrowOtherType(const CDBData* pRecord, const char* pszName, const char* pszReader)
{
    throw std::logic_error("column '" + std::string(pszName) + "' of " + RecordTitle(pRecord) + " is read by " +
                           pszReader + " but is of another type");
}

CType* FieldOf(CDBData* pRecord, const char* pszName)
{
    return pRecord && pszName ? pRecord->FindField(pszName) : nullptr;
}

// The open query's result column the record has no field for.
const CDBRecordset* QueryRows(CDBData* pRecord, const char* pszName)
{
    const CDBRecordset* rows = pRecord && pszName ? pRecord->GetRecordset() : nullptr;
    if (!rows || !rows->IsOpen() || rows->FindColumn(pszName) < 0)
        return nullptr;
    return rows;
}

// The value of the query's result column; NULL off a row. Throws when the
// query has no such column.
CDaoValue QueryValue(CDBData* pRecord, const char* pszName)
{
    const CDBRecordset* rows = QueryRows(pRecord, pszName);
    if (!rows)
        ThrowMissing(pRecord, pszName);
    if (!pRecord->IsOnRecord())
        return CDaoValue();
    return rows->GetFieldValue(pszName);
}

bool IsEmptyValue(const CDaoValue& value) { return value.IsNull() || (value.IsText() && value.AsText().empty()); }

// A number or key column of any width; nEmpty for an empty value.
LONG ReadNumber(CDBData* pRecord, const char* pszName, const char* pszReader, LONG nEmpty)
{
    if (CType* field = FieldOf(pRecord, pszName)) {
        const auto* number = TypeFamily<CBaseNum>(field);
        if (!number)
            ThrowOtherType(pRecord, pszName, pszReader);
        return number->IsEmpty() ? nEmpty : number->GetValue();
    }
    const CDaoValue value = QueryValue(pRecord, pszName);
    return IsEmptyValue(value) ? nEmpty : static_cast<LONG>(value.AsInt64());
}

}  // namespace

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
        ThrowOtherType(pRecord, pszName, "ReadFlag");
    }
    const CDaoValue value = QueryValue(pRecord, pszName);
    return !IsEmptyValue(value) && value.AsInt64() != 0;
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
            ThrowOtherType(pRecord, pszName, "ReadMoney");
        return money->IsEmpty() ? 0 : money->GetValue();
    }
    const CDaoValue value = QueryValue(pRecord, pszName);
    return IsEmptyValue(value) ? 0 : static_cast<LONGLONG>(value.AsInt64());
}

CDateTime ReadDate(CDBData* pRecord, const char* pszName)
{
    if (CType* field = FieldOf(pRecord, pszName)) {
        const auto* date = TypeFamily<CBaseDate>(field);
        if (!date)
            ThrowOtherType(pRecord, pszName, "ReadDate");
        return date->IsEmpty() ? CDateTime() : date->GetValue();
    }
    const CDaoValue value = QueryValue(pRecord, pszName);
    return IsEmptyValue(value) ? CDateTime() : DateFromIsoText(value.AsText());
}

std::string ReadText(CDBData* pRecord, const char* pszName)
{
    if (CType* field = FieldOf(pRecord, pszName)) {
        if (const auto* text = TypeFamily<CBaseText>(field))
            return text->GetValue();
        return field->GetDisplayText();
    }
    const CDaoValue value = QueryValue(pRecord, pszName);
    return value.IsNull() ? std::string() : value.AsText();
}

