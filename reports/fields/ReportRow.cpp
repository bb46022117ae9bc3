#include "reports/fields/ReportRow.h"

#include "app/AppChecks.h"
#include "db/DBData.h"
#include "db/DBRecordset.h"
#include "values/FormatSafe.h"
#include "values/TypeBool.h"
#include "values/TypeDate.h"
#include "values/TypeMoney.h"
#include "values/TypeNum.h"

namespace {

// The query row's value of a column the record has no field for; NULL when
// the row has no such column or the record stands on no row.
CDaoValue QueryColumn(CDBData* pData, const char* pszName)
{
    // The column is looked up once: reports and exports read every field
    // of every row by name.
    const CDBRecordset* rows = pData ? pData->GetRecordset() : nullptr;
    const int column = rows && rows->IsOpen() ? rows->FindColumn(pszName) : -1;
    if (column < 0 || !pData->IsOnRecord())
        return CDaoValue();
    return rows->GetFieldValue(column);
}

}  // namespace

BOOL HasRowColumn(CDBData* pData, const char* pszName)
{
    if (!pData || !pszName)
        return FALSE;
    if (pData->FindField(pszName))
        return TRUE;
    const CDBRecordset* rows = pData->GetRecordset();
    return rows && rows->IsOpen() && rows->FindColumn(pszName) >= 0;
}

BOOL IsRowColumnEmpty(CDBData* pData, const char* pszName)
{
    if (!pData || !pszName)
        return TRUE;
    if (const CType* field = pData->FindField(pszName))
        return field->IsEmpty();
    const CDaoValue value = QueryColumn(pData, pszName);
    return value.IsNull() || (value.IsText() && value.AsText().empty());
}

std::string ReadRowText(CDBData* pData, const char* pszName)
{
    if (!pData || !pszName)
        return std::string();
    if (const CType* field = pData->FindField(pszName))
        return field->GetDisplayText();
    const CDaoValue value = QueryColumn(pData, pszName);
    return value.IsNull() ? std::string() : value.AsText();
}

bool ReadRowFlag(CDBData* pData, const char* pszName)
{
    if (!pData || !pszName)
        return false;
    if (const CType* field = pData->FindField(pszName)) {
        const auto* flag = dynamic_cast<const CBool*>(field);
        return flag && !flag->IsEmpty() && flag->GetValue() != 0;
    }
    // A query's column: any value but 0 is yes, as the engine stores TRUE
    // as -1.
    const CDaoValue value = QueryColumn(pData, pszName);
    return !value.IsNull() && !(value.IsText() && value.AsText().empty()) && value.AsInt64() != 0;
}

LONG ReadRowLong(CDBData* pData, const char* pszName)
{
    const LONG key = ReadRowKey(pData, pszName);
    return key == EMPTY_LONG ? 0 : key;
}

LONG ReadRowKey(CDBData* pData, const char* pszName)
{
    if (!pData || !pszName)
        return EMPTY_LONG;
    if (const CType* field = pData->FindField(pszName)) {
        if (field->IsEmpty())
            return EMPTY_LONG;
        if (const auto* number = dynamic_cast<const CBaseNum*>(field))
            return number->GetValue();
        return EMPTY_LONG;
    }
    const CDaoValue value = QueryColumn(pData, pszName);
    if (value.IsNull() || (value.IsText() && value.AsText().empty()))
        return EMPTY_LONG;
    return static_cast<LONG>(value.AsInt64());
}

LONGLONG ReadRowMoney(CDBData* pData, const char* pszName)
{
    if (!pData || !pszName)
        return 0;
    if (const CType* field = pData->FindField(pszName)) {
        if (field->IsEmpty())
            return 0;
        if (const auto* money = dynamic_cast<const CBaseMoney*>(field))
            return money->GetValue();
        if (const auto* number = dynamic_cast<const CBaseNum*>(field))
            return number->GetValue();
        return 0;
    }
    const CDaoValue value = QueryColumn(pData, pszName);
    return value.IsNull() ? 0 : static_cast<LONGLONG>(value.AsInt64());
}

CDateTime ReadRowDate(CDBData* pData, const char* pszName)
{
    if (!pData || !pszName)
        return CDateTime();
    if (const CType* field = pData->FindField(pszName)) {
        const auto* date = dynamic_cast<const CBaseDate*>(field);
        return date && !field->IsEmpty() ? date->GetValue() : CDateTime();
    }
    const CDaoValue value = QueryColumn(pData, pszName);
    return value.IsNull() ? CDateTime() : DateFromIsoText(value.AsText());
}

std::string FormatStreetLine(const std::string& street, const std::string& number, const std::string& door)
{
    std::string text = street + " " + number + (door.empty() ? "" : "/") + door;
    // One pass over double blanks, as a blank street or number leaves them.
    std::string line;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ' ' && i + 1 < text.size() && text[i + 1] == ' ')
            ++i;
        line += text[i];
    }
    const size_t first = line.find_first_not_of(' ');
    if (first == std::string::npos)
        return std::string();
    return line.substr(first, line.find_last_not_of(' ') - first + 1);
}

std::string ReadRowStreetLine(CDBData* pData, const char* pszStrasse, const char* pszHausnummer,
                              const char* pszStockTuer)
{
    return FormatStreetLine(ReadRowText(pData, pszStrasse), ReadRowText(pData, pszHausnummer),
                            ReadRowText(pData, pszStockTuer));
}

std::string ReadRowBirthDate6(CDBData* pData, const char* pszSVNr, const char* pszGeburtsdatum)
{
    const CDateTime date = BirthDateForSVNr(ReadRowText(pData, pszSVNr), ReadRowDate(pData, pszGeburtsdatum), FALSE);
    return FormatSafe("%02u%02u%02u", static_cast<unsigned>(date.m_nDay), static_cast<unsigned>(date.m_nMonth),
                      static_cast<unsigned>(date.m_nYear % 100));
}
