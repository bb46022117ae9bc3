#include "reports/ExportFormat.h"

#include "values/FormatSafe.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <initializer_list>
#include <limits>
#include <utility>

namespace {

// The umlauts and "ß" spelled out, by their byte in one code page.
struct Spelling {
    unsigned char cByte;
    const char* pszText;
};

const Spelling kWindows1252Umlauts[] = {
    {0xE4, "ae"}, {0xF6, "oe"}, {0xFC, "ue"}, {0xC4, "Ae"}, {0xD6, "Oe"}, {0xDC, "Ue"}, {0xDF, "ss"},
};

const Spelling kOem850Umlauts[] = {
    {0x84, "ae"}, {0x94, "oe"}, {0x81, "ue"}, {0x8E, "Ae"}, {0x99, "Oe"}, {0x9A, "Ue"}, {0xE1, "ss"},
};

const char* SpellUmlaut(unsigned char c, ECodePage page)
{
    if (page == ECodePage::Windows1252) {
        for (const Spelling& s : kWindows1252Umlauts)
            if (s.cByte == c)
                return s.pszText;
    } else {
        for (const Spelling& s : kOem850Umlauts)
            if (s.cByte == c)
                return s.pszText;
    }
    return nullptr;
}

bool IsAlphaNum(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

void Blanks(unsigned nWidth, std::string& out)
{
    out.assign(nWidth, ' ');
}

// The text left-aligned in width blanks, cut at the width.
void LeftAligned(std::string_view text, unsigned nWidth, std::string& out)
{
    out.assign(text.substr(0, nWidth));
    out.resize(nWidth, ' ');
}

// Fixed-width output of a text that the formatter may have made shorter or
// longer: cut, or filled with blanks.
void FixWidth(std::string& out, unsigned nWidth)
{
    out.resize(nWidth, ' ');
}

// The number with at least that many digits, zeros in front (as "%0Nu").
void AppendDigits(std::string& out, unsigned nValue, unsigned nDigits)
{
    char buffer[16];
    const char* pEnd = std::to_chars(buffer, buffer + sizeof buffer, nValue).ptr;
    const size_t nLength = static_cast<size_t>(pEnd - buffer);
    if (nLength < nDigits)
        out.append(nDigits - nLength, '0');
    out.append(buffer, nLength);
}

// The parts of a date, each with its digits, joined by the separator (none:
// '\0'); written for a date field of every record of a file.
std::string DateDigits(std::initializer_list<std::pair<unsigned, unsigned>> parts, char cSeparator)
{
    std::string text;
    for (const auto& [nValue, nDigits] : parts) {
        if (cSeparator && !text.empty())
            text += cSeparator;
        AppendDigits(text, nValue, nDigits);
    }
    return text;
}

// A character that EDIFACT text takes as it is: printable ASCII but the
// characters it escapes with "?".
bool IsPlainEdifactChar(unsigned char c)
{
    return c >= 32 && c < 127 && c != '\'' && c != '+' && c != ':' && c != '?';
}

// An ASCII character that XML text takes as it is.
bool IsPlainXmlChar(unsigned char c)
{
    return c >= 0x20 && c < 0x80 && c != '&' && c != '<' && c != '>' && c != '"' && c != '\'';
}

}  // namespace

const EXPORTNUMBERTYPE* FindExportNumberType(DWORD nType)
{
    for (int i = 0; i < g_nExportNumberTypes; ++i)
        if (g_ExportNumberTypes[i].nType == nType)
            return &g_ExportNumberTypes[i];
    return nullptr;
}

BOOL IsOemExportType(DWORD nType)
{
    return nType == 1 || nType == 2 || nType == 3 || nType == 17 || nType == 18 || nType == 19;
}

void CopyConst(std::string_view constant, unsigned nWidth, std::string& out)
{
    LeftAligned(constant, nWidth, out);
}

void FormatTextField(DWORD nType, std::string_view text, unsigned nWidth, ECodePage page, std::string& out)
{
    std::string kept;
    if (nType == 3 || nType == 18) {
        for (char c : text)
            if (IsAlphaNum(c))
                kept += c;
        text = kept;
    }
    if (nType == 1 || nType == 3) {
        LeftAligned(text, nWidth, out);
        return;
    }
    // Cut, strip the trailing white space, frame in quotes (type 2) and cut
    // again: a long text loses its closing quote.
    std::string_view value = text.substr(0, nWidth);
    while (!value.empty() &&
           (value.back() == ' ' || value.back() == '\t' || value.back() == '\r' || value.back() == '\n'))
        value.remove_suffix(1);
    std::string quoted;
    if (nType == 2) {
        quoted.reserve(value.size() + 2);
        quoted += '"';
        quoted += value;
        quoted += '"';
        value = std::string_view(quoted).substr(0, nWidth);
    }
    if (nType == 19)
        out.assign(value);
    else
        EscapeEdifact(value, nWidth, page, out);
}

void FormatNumberField(const EXPORTNUMBERTYPE& type, const CExportNumber& number, unsigned nWidth, ECodePage page,
                       std::string& out)
{
    std::string digits;
    bool bNegative = false;
    bool bZero = true;
    if (type.bText) {
        // The text counts as zero: it gets no sign.
        if (type.bDigitsOnly) {
            for (char c : number.strText)
                if (c >= '0' && c <= '9')
                    digits += c;
        } else {
            digits = number.strText;
        }
        if (type.bTrimmed) {
            const size_t first = digits.find_first_not_of('0');
            digits.erase(0, first == std::string::npos ? digits.size() : first);
        }
    } else {
        LONGLONG nValue = number.nValue;
        if (type.nDecimals == 0 && number.nDecimals == 2)
            nValue /= 100;
        else if (type.nDecimals == 2 && number.nDecimals == 0)
            nValue *= 100;
        else if (type.nDecimals == 3 && number.nDecimals == 2)
            nValue *= 10;
        bNegative = nValue < 0;
        bZero = nValue == 0;
        const ULONGLONG nAbs = bNegative ? 0 - static_cast<ULONGLONG>(nValue) : static_cast<ULONGLONG>(nValue);
        // Written for every amount of a file: the digits without a format
        // string.
        char buffer[48];
        const bool bCents = type.bTrimmed && type.nDecimals == 2;
        char* pEnd = std::to_chars(buffer, buffer + sizeof buffer, bCents ? nAbs / 100 : nAbs).ptr;
        if (bCents) {
            const unsigned nCents = static_cast<unsigned>(nAbs % 100);
            *pEnd++ = type.bComma ? ',' : '.';
            *pEnd++ = static_cast<char>('0' + nCents / 10);
            *pEnd++ = static_cast<char>('0' + nCents % 10);
        }
        digits.assign(buffer, pEnd);
    }
    // Fitting: zero-filled to the width unless trimmed; a longer text keeps
    // its rightmost characters.
    if (digits.size() > nWidth)
        digits.erase(0, digits.size() - nWidth);
    else if (!type.bTrimmed)
        digits.insert(0, nWidth - digits.size(), '0');
    char cSign = 0;
    if (bNegative)
        cSign = '-';
    else if (type.bSign)
        cSign = bZero ? (type.bPlusForZero ? '+' : ' ') : '+';
    if (type.bTrimmed) {
        if (cSign && cSign != ' ')
            digits.insert(digits.begin(), cSign);
        EscapeEdifact(digits, nWidth, page, out);
    } else {
        if (cSign && !digits.empty())
            digits[0] = cSign;
        out = std::move(digits);
        FixWidth(out, nWidth);
    }
}

void FormatDateField(DWORD nType, const CDateTime& date, unsigned nWidth, ECodePage page, std::string& out)
{
    const bool bTrimmed = nType == 15;
    if (date.IsEmpty()) {
        if (bTrimmed)
            out.clear();
        else
            out.assign(nWidth, '0');
        return;
    }
    const unsigned y = static_cast<unsigned>(date.m_nYear), m = date.m_nMonth, d = date.m_nDay;
    std::string text;
    switch (nWidth) {
    case 2:
        text = DateDigits({{m, 2}}, 0);
        break;
    case 4:
        text = DateDigits({{y, 4}}, 0);
        break;
    case 6:
        text = nType == 14 ? DateDigits({{y % 100, 2}, {m, 2}, {d, 2}}, 0)
                           : DateDigits({{d, 2}, {m, 2}, {y % 100, 2}}, 0);
        break;
    case 8:
        text = nType == 14 ? DateDigits({{y, 4}, {m, 2}, {d, 2}}, 0) : DateDigits({{d, 2}, {m, 2}, {y, 4}}, 0);
        break;
    case 10:
        text = nType == 15 ? DateDigits({{d, 2}, {m, 2}, {y, 4}}, '.') : DateDigits({{y, 4}, {m, 2}, {d, 2}}, '-');
        break;
    default:
        break;
    }
    if (bTrimmed) {
        EscapeEdifact(text, nWidth, page, out);
    } else {
        out = std::move(text);
        FixWidth(out, nWidth);
    }
}

void FormatTimeField(const CDateTime& time, unsigned nWidth, std::string& out)
{
    if (time.IsEmpty() || (nWidth != 4 && nWidth != 6 && nWidth != 8)) {
        Blanks(nWidth, out);
        return;
    }
    out = nWidth == 8 ? FormatSafe("%02u:%02u:%02u", time.m_nHour, time.m_nMinute, time.m_nSecond)
                      : FormatSafe("%02u%02u%02u", time.m_nHour, time.m_nMinute, time.m_nSecond);
    FixWidth(out, nWidth);
}

void FormatIsoDateTimeField(const CDateTime& value, unsigned nWidth, std::string& out)
{
    if (value.IsEmpty()) {
        Blanks(nWidth, out);
        return;
    }
    out = FormatSafe("%04u-%02u-%02uT%02u:%02u:%02u", static_cast<unsigned>(value.m_nYear), value.m_nMonth,
                     value.m_nDay, value.m_nHour, value.m_nMinute, value.m_nSecond);
    if (out.size() > nWidth)
        out.resize(nWidth);
}

void FormatIsoDateField(const CDateTime& value, unsigned nWidth, std::string& out)
{
    if (value.IsEmpty()) {
        Blanks(nWidth, out);
        return;
    }
    out = FormatSafe("%04u-%02u-%02u", static_cast<unsigned>(value.m_nYear), value.m_nMonth, value.m_nDay);
    if (out.size() > nWidth)
        out.resize(nWidth);
}

void FormatXmlField(std::string_view utf8, unsigned nWidth, std::string& out)
{
    using namespace std::string_view_literals;
    out.clear();
    for (size_t i = 0; i < utf8.size(); ++i) {
        // A run of characters that stay as they are goes in at once, as far
        // as the width allows.
        size_t end = i;
        while (end < utf8.size() && IsPlainXmlChar(static_cast<unsigned char>(utf8[end])))
            ++end;
        if (end > i) {
            const size_t room = nWidth - out.size();
            out.append(utf8.substr(i, std::min(end - i, room)));
            if (end - i > room || end == utf8.size())
                break;
            i = end;
        }
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        std::string_view piece;
        switch (c) {
        case '&':
            piece = "&amp;"sv;
            break;
        case '<':
            piece = "&lt;"sv;
            break;
        case '>':
            piece = "&gt;"sv;
            break;
        case '"':
            piece = "&quot;"sv;
            break;
        case '\'':
            piece = "&apos;"sv;
            break;
        case 0xC3:
            // The umlauts and "ß" are U+00C4 to U+00FC: C3 and one byte.
            if (i + 1 < utf8.size()) {
                switch (static_cast<unsigned char>(utf8[i + 1])) {
                case 0xA4:
                    piece = "ae"sv;
                    break;
                case 0xB6:
                    piece = "oe"sv;
                    break;
                case 0xBC:
                    piece = "ue"sv;
                    break;
                case 0x84:
                    piece = "Ae"sv;
                    break;
                case 0x96:
                    piece = "Oe"sv;
                    break;
                case 0x9C:
                    piece = "Ue"sv;
                    break;
                case 0x9F:
                    piece = "ss"sv;
                    break;
                default:
                    break;
                }
            }
            break;
        default:
            // ASCII stays, except the control characters that XML forbids.
            if (c < 0x80 && (c >= 0x20 || c == '\t' || c == '\n' || c == '\r'))
                piece = utf8.substr(i, 1);
            break;
        }
        if (c >= 0x80) {
            // Every other character beyond ASCII is dropped whole.
            while (i + 1 < utf8.size() && (static_cast<unsigned char>(utf8[i + 1]) & 0xC0) == 0x80)
                ++i;
        }
        if (piece.empty())
            continue;
        // An entity is written whole or not at all.
        if (out.size() + piece.size() > nWidth) {
            if (piece[0] != '&')
                out.append(piece.substr(0, nWidth - out.size()));
            break;
        }
        out += piece;
    }
}

std::string XmlTextPrefix(std::string_view utf8, unsigned nWidth)
{
    // Character by character, as long as the written form still fits.
    std::string xml;
    size_t fits = 0;
    while (fits < utf8.size()) {
        size_t next = fits + 1;
        while (next < utf8.size() && (static_cast<unsigned char>(utf8[next]) & 0xC0) == 0x80)
            ++next;
        FormatXmlField(utf8.substr(0, next), std::numeric_limits<unsigned>::max(), xml);
        if (xml.size() > nWidth)
            break;
        fits = next;
    }
    return std::string(utf8.substr(0, fits));
}

void EscapeEdifact(std::string_view text, unsigned nWidth, ECodePage page, std::string& out)
{
    out.clear();
    for (size_t i = 0; i < text.size(); ++i) {
        // A run of characters that stay as they are goes in at once, as far
        // as the width allows.
        size_t end = i;
        while (end < text.size() && IsPlainEdifactChar(static_cast<unsigned char>(text[end])))
            ++end;
        if (end > i) {
            const size_t room = nWidth - out.size();
            out.append(text.substr(i, std::min(end - i, room)));
            if (end - i > room || end == text.size())
                break;
            i = end;
        }
        const char ch = text[i];
        const unsigned char c = static_cast<unsigned char>(ch);
        char piece[3] = {0, 0, 0};
        if (c == '\'' || c == '+' || c == ':' || c == '?') {
            piece[0] = '?';
            piece[1] = ch;
        } else if (const char* spelled = c >= 0x80 ? SpellUmlaut(c, page) : nullptr) {
            piece[0] = spelled[0];
            piece[1] = spelled[1];
        } else {
            continue;
        }
        const size_t length = piece[1] ? 2 : 1;
        if (out.size() + length > nWidth)
            break;
        out.append(piece, length);
        // After a pair the text ends when less than a pair's room is left.
        if (length == 2 && nWidth - out.size() < 2)
            break;
    }
}
