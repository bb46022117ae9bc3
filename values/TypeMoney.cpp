/*
 * Converts fixed-point money amounts between raw 64-bit units and their display, plain, SQL and
 * input texts, using integer arithmetic throughout. The scale and decimals of the leaf's limits
 * record decide where the raw number is split, and leaves such as CMoney3 only adjust the finished
 * text. Parse is the way back from text to raw units. SyncBinding carries the value to and from
 * the currency buffer, where emptiness is a status and not a number.
 */
#include "values/TypeMoney.h"

#include <charconv>
#include <cstdint>
#include <limits>

#include "values/FormatSafe.h"
#include "values/TypeFamily.h"

// Read at each formatting call, so a change shows at the next one. It affects the display and
// plain text of CMoney3 and the limits in its range message.
BOOL g_bForceWith3Dec = FALSE;

namespace {

using U64 = std::uint64_t;

// Negates in unsigned arithmetic, because the smallest 64-bit value, which is also the empty
// marker, has no positive counterpart in LONGLONG and negating it there would overflow.
U64 RawMagnitude(LONGLONG nRaw)
{
    return nRaw < 0 ? U64(0) - static_cast<U64>(nRaw) : static_cast<U64>(nRaw);
}

bool IsMoneyDigit(char c)
{
    return c >= '0' && c <= '9';
}

// sign, integer part, separator, fraction padded to the decimals (every
// amount of a change list goes through here: no printf)
std::string Compose(LONGLONG nRaw, const MoneyTypeLimits& limits, const char* pszSeparator)
{
    // The sign is written apart from the digits, since the integer part can be 0: raw -5 with two
    // decimals gives "-", "0", the separator and "05".
    const U64 nMagnitude = RawMagnitude(nRaw);
    const U64 nScale = static_cast<U64>(limits.nScale);
    // The largest unsigned 64-bit number has 20 digits, so to_chars always finds room.
    char digits[24];
    std::string text;
    if (nRaw < 0)
        text += '-';
    const char* end = std::to_chars(digits, digits + sizeof digits, nMagnitude / nScale).ptr;
    text.append(digits, static_cast<size_t>(end - digits));
    if (limits.nDecimals > 0) {
        text += pszSeparator;
        end = std::to_chars(digits, digits + sizeof digits, nMagnitude % nScale).ptr;
        const size_t nDigits = static_cast<size_t>(end - digits);
        // to_chars writes no leading zeros; without the padding 12,05 would come out as 12,5.
        if (nDigits < limits.nDecimals)
            text.append(limits.nDecimals - nDigits, '0');
        text.append(digits, nDigits);
    }
    return text;
}

// 12,340 -> 12,34 unless the option keeps three decimals.
std::string DropThirdDecimalZero(std::string text)
{
    // A comma four places from the end means exactly three decimals. One zero at most is dropped,
    // so 12,300 becomes 12,30 and 12,345 stays.
    if (!g_bForceWith3Dec && text.size() >= 4 && text[text.size() - 4] == ',' && text.back() == '0')
        text.pop_back();
    return text;
}

}  // namespace

// The number format of the locale with the type's decimals ("-1.234,50"),
// written directly: the change list of a payroll calculation shows hundreds
// of amounts, and the locale formatter takes the number apart from its text.
// Equal to GetNumberFormat(LOCALE_GERMAN_AUSTRIA) with NumDigits = the
// decimals, LeadingZero 1, Grouping 3, "," and "." and NegativeOrder 1 (a
// test holds the two side by side).
std::string CBaseMoney::FormatDisplay() const
{
    const MoneyTypeLimits& limits = GetTypeLimits();
    const U64 nMagnitude = RawMagnitude(m_nValue);
    const U64 nScale = static_cast<U64>(limits.nScale);
    char digits[24];
    const char* end = std::to_chars(digits, digits + sizeof digits, nMagnitude / nScale).ptr;
    const size_t nDigits = static_cast<size_t>(end - digits);
    std::string text;
    // Room for the digits, the grouping points, the decimals, the sign and the comma.
    text.reserve(nDigits + nDigits / 3 + limits.nDecimals + 2);
    if (m_nValue < 0)
        text += '-';
    for (size_t i = 0; i < nDigits; ++i) {
        // A point goes in wherever a multiple of three digits is still to come: with 1234567 that
        // is before index 1 and index 4, giving 1.234.567.
        if (i > 0 && (nDigits - i) % 3 == 0)
            text += '.';
        text += digits[i];
    }
    if (limits.nDecimals > 0) {
        text += ',';
        end = std::to_chars(digits, digits + sizeof digits, nMagnitude % nScale).ptr;
        const size_t nFraction = static_cast<size_t>(end - digits);
        if (nFraction < limits.nDecimals)
            text.append(limits.nDecimals - nFraction, '0');
        text.append(digits, nFraction);
    }
    return text;
}

std::string CBaseMoney::FormatPlainRaw(LONGLONG nRaw) const
{
    // FormatPlain and the range message both go through this virtual method, so an override
    // changes the two alike.
    return Compose(nRaw, GetTypeLimits(), ",");
}

std::string CBaseMoney::FormatPlain() const
{
    return FormatPlainRaw(m_nValue);
}

std::string CBaseMoney::FormatSql() const
{
    // Splits by a fixed 10000, whatever the type's own decimals are, because the literal stands
    // for the raw currency integer.
    const U64 nMagnitude = RawMagnitude(m_nValue);
    return FormatSafe("%s%llu.%04llu", m_nValue < 0 ? "-" : "", static_cast<unsigned long long>(nMagnitude / 10000),
                      static_cast<unsigned long long>(nMagnitude % 10000));
}

// Builds the amount in locals and stores it last, so a refused text leaves the old value. With two
// decimals "12,5" gives 12, then 1200, then the fraction 5 padded to 50, so raw 1250. A separator
// with nothing after it is accepted as a zero fraction.
void CBaseMoney::Parse(const std::string& text)
{
    const MoneyTypeLimits& limits = GetTypeLimits();
    size_t pos = 0;
    const bool bNegative = limits.bSigned && !text.empty() && text[0] == '-';
    if (bNegative)
        ++pos;
    // Also refuses a "-" for an unsigned type, which was not skipped above, as well as empty text
    // and ",50".
    if (pos >= text.size() || !IsMoneyDigit(text[pos]))
        throw CUserException();
    LONGLONG nInteger = 0;
    for (; pos < text.size() && IsMoneyDigit(text[pos]); ++pos) {
        // Digits may go on without end, so overflow is caught at each step, before any limit can
        // be compared.
        if (__builtin_mul_overflow(nInteger, 10, &nInteger) ||
            __builtin_add_overflow(nInteger, text[pos] - '0', &nInteger))
            throw CUserException();
    }
    const bool bSeparator = pos < text.size();
    if (bSeparator && ((text[pos] != ',' && text[pos] != '.') || limits.nDecimals == 0))
        throw CUserException();
    // Comparing whole units first keeps the multiplication below from overflowing; the fraction is
    // covered by the second check at the end.
    if (nInteger < limits.nMin / limits.nScale || nInteger > limits.nMax / limits.nScale)
        throw CUserException();
    LONGLONG nMagnitude = nInteger * limits.nScale;
    const std::string fraction = bSeparator ? text.substr(pos + 1) : std::string();
    if (!fraction.empty()) {
        // Surplus decimals are refused and not rounded: "1,234" fails for a type with two
        // decimals.
        if (fraction.size() > limits.nDecimals)
            throw CUserException();
        LONGLONG nFraction = 0;
        for (char c : fraction) {
            if (!IsMoneyDigit(c))
                throw CUserException();
            nFraction = nFraction * 10 + (c - '0');
        }
        for (size_t i = fraction.size(); i < limits.nDecimals; ++i)
            nFraction *= 10;
        if (nFraction >= limits.nScale)
            throw CUserException();
        nMagnitude += nFraction;
    }
    if (nMagnitude < limits.nMin || nMagnitude > limits.nMax)
        throw CUserException();
    m_nValue = bNegative ? -nMagnitude : nMagnitude;
}

std::string CBaseMoney::FormatInvalidValueMessage(const std::string& strLabel) const
{
    const MoneyTypeLimits& limits = GetTypeLimits();
    return RangeMessage(strLabel, FormatPlainRaw(limits.nMin), FormatPlainRaw(limits.nMax), limits.nDecimals);
}

void CBaseMoney::SyncBinding(BOOL bToBuffer)
{
    if (bToBuffer) {
        // The empty marker is not written to the buffer as an amount; it becomes the null status.
        if (IsEmpty()) {
            m_binding.SetStatus(COleCurrency::null);
        } else {
            m_binding.m_cur = m_nValue;
            m_binding.SetStatus(COleCurrency::valid);
        }
    } else if (m_binding.GetStatus() != COleCurrency::valid) {
        // Every status other than valid reads as empty, so m_cur is used only when it holds an
        // amount.
        SetEmpty();
    } else {
        m_nValue = m_binding.m_cur;
    }
}

LONG CBaseMoney::GetTypeId() const
{
    return GetTypeLimits().nTypeId;
}

WORD CBaseMoney::GetWidth() const
{
    return GetTypeLimits().nWidth;
}

BOOL CBaseMoney::IsInRange() const
{
    const MoneyTypeLimits& limits = GetTypeLimits();
    return limits.nMin <= m_nValue && m_nValue <= limits.nMax;
}

void CBaseMoney::Assign(const CType& other)
{
    // Raw units are copied as they stand, without rescaling or a limit check, and the binding
    // buffer keeps its content until the next SyncBinding.
    if (const auto* pMoney = FamilyOf(other, *this))
        m_nValue = pMoney->m_nValue;
    else
        AssignOther(other);
}

std::string CMoney3::FormatDisplay() const
{
    return DropThirdDecimalZero(CMoney::FormatDisplay());
}

std::string CMoney3::FormatPlainRaw(LONGLONG nRaw) const
{
    return DropThirdDecimalZero(CMoney::FormatPlainRaw(nRaw));
}

std::string CMoney0::FormatDisplay() const
{
    // Only the display is blank; the plain text of zero is still written out.
    return m_nValue == 0 ? std::string() : CMoney::FormatDisplay();
}

std::string CMoneyVZ::FormatDisplay() const
{
    const std::string text = CMoney::FormatDisplay();
    // Zero and negative amounts keep the inherited text, so 12,34 shows as +12,34 and 0,00 has no
    // sign.
    return m_nValue > 0 ? "+" + text : text;
}
