/*
 * Text length is measured in UTF-8 characters: Parse refuses and IsInRange reports a value beyond
 * GetWidth, both through CountChars, while CutToWidth shortens one that SetValue let in.
 */
#include "values/TypeText.h"

#include "values/FormatSafe.h"
#include "values/TypeFamily.h"

namespace {

bool IsContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

size_t CountChars(const std::string& text)
{
    size_t n = 0;
    for (char c : text)
        n += IsContinuationByte(c) ? 0 : 1;
    return n;
}

void CBaseText::Parse(const std::string& text)
{
    // The check comes before the assignment, so a refused text leaves the old value in place.
    if (CountChars(text) > GetWidth())
        throw CUserException();
    m_strValue = text;
}

std::string CBaseText::FormatInvalidValueMessage(const std::string& strLabel) const
{
    // A label that is not empty must end in a space, as "darf" follows it directly.
    return FormatSafe("Wert %sdarf maximal %u Zeichen enthalten!", strLabel.c_str(), static_cast<unsigned>(GetWidth()));
}

BOOL CBaseText::IsInRange() const
{
    return CountChars(m_strValue) <= GetWidth();
}

void CBaseText::Assign(const CType& other)
{
    if (const auto* pText = FamilyOf(other, *this))
        m_strValue = pText->m_strValue;
    else
        AssignOther(other);
}

void CBaseText::CutToWidth()
{
    size_t nChars = 0;
    for (size_t i = 0; i < m_strValue.size(); ++i) {
        if (IsContinuationByte(m_strValue[i]))
            continue;
        // The count is compared before this character is added, so i is the first byte of the
        // first surplus character and no sequence is split: at width 2, "aäb" is cut to 3 bytes,
        // "aä".
        if (nChars++ == GetWidth()) {
            m_strValue.resize(i);
            return;
        }
    }
}
