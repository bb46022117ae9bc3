/*
 * Looks up one column of the current row in two stages. A field the record has under that name
 * settles the answer, even when it is empty; only without one does QueryColumn ask the recordset.
 * What can't be read becomes the empty value of the return type, so callers can't tell a NULL from
 * an unknown column.
 */
#include "reports/RowColumns.h"

#include "db/DBData.h"
#include "db/DBRecordset.h"
#include "values/TypeDate.h"
#include "values/TypeNum.h"

#include <cstdio>

namespace {

// Returns a default CDaoValue when there is no open recordset or no current record, which the
// callers treat as NULL.
CDaoValue QueryColumn(CDBData* pData, const char* pszName)
{
    const CDBRecordset* pRows = pData->GetRecordset();
    if (!pRows || !pRows->IsOpen() || !pData->IsOnRecord())
        return CDaoValue();
    try {
        return pRows->GetFieldValue(pszName);
    } catch (const CDaoException&) {
        // A name the query does not have ends here too, so a misspelt column reads as empty
        // instead of stopping the run.
        return CDaoValue();
    }
}

}  // namespace

LONG ReadRowKey(CDBData* pData, const char* pszName)
{
    if (const CType* pField = pData->FindField(pszName)) {
        const auto* pNum = dynamic_cast<const CBaseNum*>(pField);
        // A field that is not numeric gives EMPTY_LONG as well; the query is not tried after it.
        return pNum && !pNum->IsEmpty() ? pNum->GetValue() : EMPTY_LONG;
    }
    const CDaoValue value = QueryColumn(pData, pszName);
    return value.IsNull() ? EMPTY_LONG : static_cast<LONG>(value.AsInt64());
}

std::string ReadRowText(CDBData* pData, const char* pszName)
{
    if (const CType* pField = pData->FindField(pszName))
        return pField->IsEmpty() ? std::string() : pField->FormatPlain();
    const CDaoValue value = QueryColumn(pData, pszName);
    return value.IsNull() ? std::string() : value.AsText();
}

BOOL IsRowColumnSet(CDBData* pData, const char* pszName)
{
    if (const CType* pField = pData->FindField(pszName))
        return !pField->IsEmpty();
    const CDaoValue value = QueryColumn(pData, pszName);
    // A number 0 counts as set; only NULL and a text of length zero do not.
    return !value.IsNull() && !(value.IsText() && value.AsText().empty());
}

CDateTime ReadRowDate(CDBData* pData, const char* pszName)
{
    if (const CType* pField = pData->FindField(pszName)) {
        const auto* pDate = dynamic_cast<const CBaseDate*>(pField);
        return pDate && !pDate->IsEmpty() ? pDate->GetValue() : CDateTime();
    }
    const CDaoValue value = QueryColumn(pData, pszName);
    int nYear = 0, nMonth = 0, nDay = 0;
    // Needs year, month and day in this order. "2024-03-15 00:00:00" gives 2024, 3, 15 and the
    // rest is ignored; "15.03.2024" stops after the first number, so sscanf returns 1 and the date
    // stays empty.
    if (value.IsNull() || std::sscanf(value.AsText().c_str(), "%d-%d-%d", &nYear, &nMonth, &nDay) != 3)
        return CDateTime();
    return CDateTime(nYear, nMonth, nDay);
}
