/*
 * Implements the two boolean field values, which share their letters and message and differ in
 * storage. CBool holds a value of its own, while CBoolEx also stands for one bit in a host word
 * that several flags share. The constructor of CBoolEx finds that bit by field name, and
 * SyncBinding moves the value between the object and the word.
 */
#include "values/TypeBool.h"

#include <cstring>

#include "values/FormatSafe.h"
#include "values/TypeFamily.h"

namespace {

std::string BoolText(LONG nValue)
{
    // Any non-zero value prints "J", the empty marker 2 included, so callers go through the CType
    // getters, which ask IsEmpty first.
    return nValue ? "J" : "N";
}

// "J", "Y", "T" yes; "N", "B" no; nothing else, not even lower case.
LONG ParseBool(const std::string& text)
{
    if (text.size() != 1 || !std::strchr("JYTNB", text[0]))
        throw CUserException();
    return text[0] == 'N' || text[0] == 'B' ? 0 : 1;
}

std::string BoolMessage(const std::string& strLabel)
{
    return "Wert " + strLabel + "muss 'J', 'Y' oder 'T' bzw. 'N' oder 'B' sein!";
}

}  // namespace

std::string CBool::FormatDisplay() const
{
    return BoolText(m_nValue);
}

void CBool::Parse(const std::string& text)
{
    // ParseBool throws before the assignment, so a rejected text leaves the old value.
    m_nValue = ParseBool(text);
}

std::string CBool::FormatInvalidValueMessage(const std::string& strLabel) const
{
    return BoolMessage(strLabel);
}

void CBool::Assign(const CType& other)
{
    if (const auto* pBool = FamilyOf(other, *this))
        m_nValue = pBool->m_nValue;
    else if (const auto* pBoolEx = TypeFamily<CBoolEx>(&other))
        m_nValue = pBoolEx->GetValue();
    else
        AssignOther(other);
}

// Setting m_pszSharedColumn makes GetColumnName return the host column. A name not in the map
// leaves m_pFlag null, and SyncBinding then works with an empty mask.
CBoolEx::CBoolEx(const CDBFieldDesc* pDesc) : CType(pDesc), m_nValue(EMPTY_BOOL), m_pHost(nullptr), m_pFlag(nullptr)
{
    if (!pDesc || !pDesc->pszName)
        return;
    for (size_t i = 0; i < g_nAbrechnungFlags; ++i) {
        if (std::strcmp(AbrechnungFlagMap[i].pszFieldName, pDesc->pszName) == 0) {
            m_pFlag = &AbrechnungFlagMap[i];
            m_pszSharedColumn = m_pFlag->pszHostColumn;
            return;
        }
    }
}

std::string CBoolEx::FormatDisplay() const
{
    return BoolText(m_nValue);
}

void CBoolEx::Parse(const std::string& text)
{
    m_nValue = ParseBool(text);
}

std::string CBoolEx::FormatInvalidValueMessage(const std::string& strLabel) const
{
    return BoolMessage(strLabel);
}

void CBoolEx::SyncBinding(BOOL bToBuffer)
{
    const DWORD nMask = m_pFlag ? DWORD(1) << m_pFlag->nBit : 0;
    if (bToBuffer) {
        if (!m_pHost)
            return;
        // The marker of an empty long is itself a bit pattern; it is cleared first, or its bits
        // would be read as flags.
        if (*m_pHost == EMPTY_LONG)
            *m_pHost = 0;
        // Only this flag's bit changes: with nBit 3 the mask is 8, so a host of 5 becomes 13 for
        // value 1, and 13 goes back to 5 otherwise. An empty value clears the bit as 0 does.
        if (m_nValue == 1)
            *m_pHost = static_cast<LONG>(static_cast<DWORD>(*m_pHost) | nMask);
        else
            *m_pHost = static_cast<LONG>(static_cast<DWORD>(*m_pHost) & ~nMask);
    } else {
        // A missing host or an empty host word reads as 0, so the result here is 0 or 1.
        m_nValue = m_pHost && *m_pHost != EMPTY_LONG && (static_cast<DWORD>(*m_pHost) & nMask) ? 1 : 0;
    }
}

// Changes only the object's value; the host word follows at the next SyncBinding(TRUE).
void CBoolEx::Assign(const CType& other)
{
    if (const auto* pBoolEx = FamilyOf(other, *this))
        m_nValue = pBoolEx->m_nValue;
    else if (const auto* pBool = TypeFamily<CBool>(&other))
        m_nValue = pBool->GetValue();
    else
        AssignOther(other);
}
