/*
 * Builds standalone money and decimal values and formats them, or a record's field, as list text.
 */
#include "reports/fields/TypeHolder.h"

#include "values/TypeMoney.h"
#include "values/TypeNum.h"

CType& CTypeHolder::CreateMoney()
{
    // Destroys any value held before, so earlier references and Get() pointers to it dangle.
    m_pValue = std::make_unique<CMoney>(static_cast<CDBFieldDesc*>(nullptr));
    return *m_pValue;
}

CType& CTypeHolder::CreateDec()
{
    m_pValue = std::make_unique<CDec>(static_cast<CDBFieldDesc*>(nullptr));
    return *m_pValue;
}

const std::string& CTypeHolder::FormatInto(std::string& text) const
{
    text = m_pValue ? m_pValue->GetLookupText(FALSE, FALSE) : std::string();
    return text;
}

std::string CTypeHolder::FormatText() const
{
    std::string text;
    return FormatInto(text);
}

std::string CFieldRef::FormatText() const
{
    // The field isn't owned, so it must outlive this object.
    return m_pField ? m_pField->GetLookupText(FALSE, FALSE) : std::string();
}
