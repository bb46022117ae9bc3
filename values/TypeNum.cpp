/*
 * Converts integer and decimal field values between a raw LONG, scaled by the type's decimals, and
 * their texts. Each method takes scale, decimals and range from the leaf's GetTypeLimits, so the
 * leaves share this code. Calculations run in 64 bits and are narrowed only after the range check
 * in Parse. Types without decimals skip the locale formatter and are shown without grouping.
 */
#include "values/TypeNum.h"

#include <cstdlib>

#include "platform/locale/Locale.h"
#include "values/FormatSafe.h"
#include "values/TypeFamily.h"

namespace {

// Widened before the negation, because the smallest LONG has no positive counterpart of its own
// type.
long long Magnitude(LONG nRaw)
{
    return nRaw < 0 ? -static_cast<long long>(nRaw) : nRaw;
}

long long PowerOfTen(int n)
{
    long long p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

}  // namespace

std::string CBaseNum::FormatDisplay() const
{
    const NumTypeLimits& limits = GetTypeLimits();
    if (limits.nDecimals == 0)
        return FormatSafe("%ld", static_cast<long>(m_nValue));
    const long long nMagnitude = Magnitude(m_nValue);
    // GetNumberFormat expects a plain number with a decimal point as input. The sign is separate
    // because the quotient may be 0: raw -5 with scale 100 gives "-0.05".
    const std::string number = FormatSafe("%s%lld.%0*lld", m_nValue < 0 ? "-" : "", nMagnitude / limits.nScale,
                                          static_cast<int>(limits.nDecimals), nMagnitude % limits.nScale);
    // Leading zero, groups of three, decimal comma, grouping point and a minus directly before the
    // number: "-1234.50" becomes "-1.234,50".
    const NUMBERFMT format = {limits.nDecimals, 1, 3, ",", ".", 1};
    std::string text;
    if (GetNumberFormat(LOCALE_GERMAN_AUSTRIA, number, &format, text))
        return text;
    // If the locale formatter fails, the value still appears, only without grouping.
    return FormatPlain();
}

std::string CBaseNum::FormatPlainRaw(LONG nRaw) const
{
    const NumTypeLimits& limits = GetTypeLimits();
    if (limits.nDecimals == 0)
        return FormatSafe("%ld", static_cast<long>(nRaw));
    const long long nMagnitude = Magnitude(nRaw);
    return FormatSafe("%s%lld,%0*lld", nRaw < 0 ? "-" : "", nMagnitude / limits.nScale,
                      static_cast<int>(limits.nDecimals), nMagnitude % limits.nScale);
}

std::string CBaseNum::FormatPlain() const
{
    return FormatPlainRaw(m_nValue);
}

std::string CBaseNum::FormatSql() const
{
    return FormatSafe("%s%lld", m_nValue < 0 ? "-" : "", Magnitude(m_nValue));
}

// Accepts either sign for every type and leaves refusing negative numbers to the limits. The value
// is stored last, so a refused text changes nothing.
void CBaseNum::Parse(const std::string& text)
{
    const NumTypeLimits& limits = GetTypeLimits();
    const bool bNegative = !text.empty() && text[0] == '-';
    size_t pos = 0;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
        ++pos;
    if (pos >= text.size() || !IsDigit(text[pos]))
        throw CUserException();
    long long nInteger = 0;
    for (; pos < text.size() && IsDigit(text[pos]); ++pos) {
        nInteger = nInteger * 10 + (text[pos] - '0');
        // The cap lies far above any LONG, so no valid number is lost, and it stops a long row of
        // digits from overflowing.
        if (nInteger > 99999999999LL)
            throw CUserException();
    }
    if (bNegative)
        nInteger = -nInteger;
    const bool bSeparator = pos < text.size();
    if (bSeparator && ((text[pos] != ',' && text[pos] != '.') || limits.nDecimals == 0))
        throw CUserException();
    // A first check on whole units. With a minimum of 0, "-0,50" still passes here as 0 and is
    // refused by the check on the complete raw value.
    if (nInteger < limits.nMin / limits.nScale || nInteger > limits.nMax / limits.nScale)
        throw CUserException();
    long long nRaw = nInteger * limits.nScale;
    const std::string fraction = bSeparator ? text.substr(pos + 1) : std::string();
    if (!fraction.empty()) {
        if (fraction.size() > limits.nDecimals)
            throw CUserException();
        long long nFraction = 0;
        for (char c : fraction) {
            if (!IsDigit(c))
                throw CUserException();
            nFraction = nFraction * 10 + (c - '0');
        }
        // Fills up missing decimals: "5" with two decimals counts as 50.
        nFraction *= PowerOfTen(limits.nDecimals - static_cast<int>(fraction.size()));
        if (nFraction >= limits.nScale)
            throw CUserException();
        // The fraction has to follow the sign: "-1,5" with scale 100 is -100 - 50 = -150, where
        // adding would give -50.
        nRaw += bNegative ? -nFraction : nFraction;
    }
    if (nRaw < limits.nMin || nRaw > limits.nMax)
        throw CUserException();
    // The limits are LONG values themselves, so the cast cannot cut anything off after the check.
    m_nValue = static_cast<LONG>(nRaw);
}

std::string CBaseNum::FormatInvalidValueMessage(const std::string& strLabel) const
{
    const NumTypeLimits& limits = GetTypeLimits();
    return RangeMessage(strLabel, FormatPlainRaw(limits.nMin), FormatPlainRaw(limits.nMax), limits.nDecimals);
}

LONG CBaseNum::GetTypeId() const
{
    return GetTypeLimits().nTypeId;
}

WORD CBaseNum::GetWidth() const
{
    return GetTypeLimits().nWidth;
}

BOOL CBaseNum::IsInRange() const
{
    const NumTypeLimits& limits = GetTypeLimits();
    return limits.nMin <= m_nValue && m_nValue <= limits.nMax;
}

void CBaseNum::Assign(const CType& other)
{
    // Within the family the raw number is taken over without rescaling or a limit check; other
    // values go through AssignOther.
    if (const auto* pNum = FamilyOf(other, *this))
        m_nValue = pNum->m_nValue;
    else
        AssignOther(other);
}

std::string CLong0::FormatDisplay() const
{
    // Zero is blank in the display only; FormatPlain still gives "0".
    return m_nValue == 0 ? std::string() : CLong::FormatDisplay();
}
