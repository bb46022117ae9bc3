/*
 * Hands a filter value to a query parameter by finding out the kinds of both sides with casts to
 * their base classes. The target's kind decides which sources are accepted, and a pair that does
 * not match leaves the parameter as it was.
 */
#include "reports/QueryParam.h"

#include "db/DBData.h"
#include "values/TypeDate.h"
#include "values/TypeMoney.h"
#include "values/TypeNum.h"
#include "values/TypeBool.h"

void SetQueryParam(CDBData* pData, const CType* pValue, int nIndex)
{
    CType* pField = pData && pValue ? pData->GetUnnamedField(nIndex) : nullptr;
    if (!pField)
        return;
    if (auto* num = dynamic_cast<CBaseNum*>(pField)) {
        // Numbers and flags accept each other's raw value; dates and money below take only their
        // own kind.
        if (const auto* from = dynamic_cast<const CBaseNum*>(pValue))
            num->SetValue(from->GetValue());
        else if (const auto* flag = dynamic_cast<const CBool*>(pValue))
            num->SetValue(flag->GetValue());
    } else if (auto* flag = dynamic_cast<CBool*>(pField)) {
        if (const auto* from = dynamic_cast<const CBool*>(pValue))
            flag->SetValue(from->GetValue());
        else if (const auto* num = dynamic_cast<const CBaseNum*>(pValue))
            flag->SetValue(num->GetValue());
    } else if (auto* date = dynamic_cast<CBaseDate*>(pField)) {
        if (const auto* from = dynamic_cast<const CBaseDate*>(pValue))
            date->SetValue(from->GetValue());
    } else if (auto* money = dynamic_cast<CBaseMoney*>(pField)) {
        if (const auto* from = dynamic_cast<const CBaseMoney*>(pValue))
            money->SetValue(from->GetValue());
    }
}
