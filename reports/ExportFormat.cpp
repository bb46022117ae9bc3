#include "reports/ExportFormat.h"

#include "values/FormatSafe.h"

#include <algorithm>
#include <array>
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

// The number at the place with at least that many digits, zeros in front
// (as "%0Nu"); the end of what was written.
char* PutDigits(char* p, unsigned nValue, unsigned nDigits)
{
    char buffer[16];
    const char* pEnd = std::to_chars(buffer, buffer + sizeof buffer, nValue).ptr;
    const size_t nLength = static_cast<size_t>(pEnd - buffer);
    for (size_t i = nLength; i < nDigits; ++i)
        *p++ = '0';
    return std::copy(static_cast<const char*>(buffer), pEnd, p);
}

// The parts of a date, each with its digits, joined by the separator (none:
// '\0'), into the buffer (room for four parts of ten digits); written for a
// date field of every record of a file.
std::string_view DateDigits(char* buffer, std::initializer_list<std::pair<unsigned, unsigned>> parts, char cSeparator)
{
    char* p = buffer;
    for (const auto& [nValue, nDigits] : parts) {
        if (cSeparator && p != buffer)
            *p++ = cSeparator;
        p = PutDigits(p, nValue, nDigits);
    }
    return std::string_view(buffer, static_cast<size_t>(p - buffer));
}

// What EDIFACT text does with a byte: takes it as it is (printable ASCII
// but the characters it escapes), puts "?" before it (apostrophe, "+", ":"
// and "?"), or spells it out or drops it (control characters and the bytes
// beyond ASCII: the page's umlauts and "ß" are spelled).
enum EEdifactByte : unsigned char { EDIFACT_PLAIN, EDIFACT_RELEASE, EDIFACT_OTHER };

constexpr std::array<EEdifactByte, 256> MakeEdifactBytes()
{
    std::array<EEdifactByte, 256> bytes{};
    for (unsigned c = 0; c < 256; ++c)
        bytes[c] = c >= 32 && c < 127 ? EDIFACT_PLAIN : EDIFACT_OTHER;
    for (unsigned char c : {'\'', '+', ':', '?'})
        bytes[c] = EDIFACT_RELEASE;
    return bytes;
}

constexpr std::array<EEdifactByte, 256> kEdifactBytes = MakeEdifactBytes();

// The EDIFACT release step, written piece by piece as if the pieces were
// one text: at most width bytes from the place it starts at. A piece that
// would pass the width ends the text, and so does a pair after which less
// than two places are left; the pieces after the end add nothing.
class CEdifactText {
public:
    CEdifactText(char* p, unsigned nWidth, ECodePage page) : m_p(p), m_pLimit(p + nWidth), m_page(page) {}

    // The end of what was written.
    char* End() const { return m_p; }

    // A text of bytes that stay as they are (digits, say).
    void AppendPlain(std::string_view text)
    {
        if (m_bEnded)
            return;
        const size_t nRoom = static_cast<size_t>(m_pLimit - m_p);
        if (text.size() > nRoom) {
            m_p = std::copy_n(text.data(), nRoom, m_p);
            m_bEnded = true;
            return;
        }
        m_p = std::copy_n(text.data(), text.size(), m_p);
    }

    void Append(std::string_view text)
    {
        const char* s = text.data();
        const char* const sEnd = s + text.size();
        while (s != sEnd && !m_bEnded) {
            // A run of bytes that stay as they are goes in as far as the
            // width allows; a run that passes it ends the text.
            const char* const sRoom = s + std::min(static_cast<size_t>(sEnd - s), static_cast<size_t>(m_pLimit - m_p));
            while (s != sRoom && kEdifactBytes[static_cast<unsigned char>(*s)] == EDIFACT_PLAIN)
                *m_p++ = *s++;
            if (s == sEnd)
                return;
            const char ch = *s++;
            const unsigned char c = static_cast<unsigned char>(ch);
            const EEdifactByte kind = kEdifactBytes[c];
            if (kind == EDIFACT_PLAIN) {
                // No room left for it.
                m_bEnded = true;
                return;
            }
            char piece[2];
            if (kind == EDIFACT_RELEASE) {
                piece[0] = '?';
                piece[1] = ch;
            } else if (const char* spelled = c >= 0x80 ? SpellUmlaut(c, m_page) : nullptr) {
                piece[0] = spelled[0];
                piece[1] = spelled[1];
            } else {
                continue;
            }
            if (m_pLimit - m_p < 2) {
                m_bEnded = true;
                return;
            }
            *m_p++ = piece[0];
            *m_p++ = piece[1];
            // After a pair the text ends when less than a pair's room is left.
            if (m_pLimit - m_p < 2) {
                m_bEnded = true;
                return;
            }
        }
    }

private:
    char* m_p;
    char* const m_pLimit;
    const ECodePage m_page;
    bool m_bEnded = false;
};

// The text left-aligned in width blanks, cut at the width.
char* PutLeftAligned(std::string_view text, unsigned nWidth, char* p)
{
    const size_t nText = std::min<size_t>(text.size(), nWidth);
    p = std::copy_n(text.data(), nText, p);
    return std::fill_n(p, nWidth - nText, ' ');
}

// The digits of a number (or the text of a number in text mode) cut and
// filled to the width, with their sign. The digits of a value are plain
// EDIFACT text (bPlain); a text may not be.
char* PutNumberDigits(const EXPORTNUMBERTYPE& type, std::string_view digits, bool bPlain, bool bNegative, bool bZero,
                      unsigned nWidth, ECodePage page, char* p)
{
    // Fitting: zero-filled to the width unless trimmed; a longer text keeps
    // its rightmost characters.
    if (digits.size() > nWidth)
        digits.remove_prefix(digits.size() - nWidth);
    char cSign = 0;
    if (bNegative)
        cSign = '-';
    else if (type.bSign)
        cSign = bZero ? (type.bPlusForZero ? '+' : ' ') : '+';
    if (type.bTrimmed) {
        CEdifactText edifact(p, nWidth, page);
        if (cSign && cSign != ' ')
            edifact.Append(std::string_view(&cSign, 1));
        if (bPlain)
            edifact.AppendPlain(digits);
        else
            edifact.Append(digits);
        return edifact.End();
    }
    // Exactly the width; the sign takes the first place.
    char* const pStart = p;
    p = std::fill_n(p, nWidth - digits.size(), '0');
    p = std::copy_n(digits.data(), digits.size(), p);
    if (cSign && nWidth > 0)
        *pStart = cSign;
    return p;
}

// A format written at the end of a string: room for the width first, cut
// to what was written.
template <class Put>
void AppendPut(std::string& out, unsigned nWidth, Put put)
{
    const size_t nStart = out.size();
    out.resize(nStart + nWidth);
    char* const pStart = out.data() + nStart;
    out.resize(nStart + static_cast<size_t>(put(pStart) - pStart));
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
    out.clear();
    AppendPut(out, nWidth, [&](char* p) { return PutTextField(nType, text, nWidth, page, p); });
}

char* PutTextField(DWORD nType, std::string_view text, unsigned nWidth, ECodePage page, char* p)
{
    std::string kept;
    if (nType == 3 || nType == 18) {
        for (char c : text)
            if (IsAlphaNum(c))
                kept += c;
        text = kept;
    }
    if (nType == 1 || nType == 3)
        return PutLeftAligned(text, nWidth, p);
    // Cut, strip the trailing white space, frame in quotes (type 2) and cut
    // again: a long text loses its closing quote.
    std::string_view value = text.substr(0, nWidth);
    while (!value.empty() &&
           (value.back() == ' ' || value.back() == '\t' || value.back() == '\r' || value.back() == '\n'))
        value.remove_suffix(1);
    if (nType == 19)
        return std::copy_n(value.data(), value.size(), p);
    CEdifactText edifact(p, nWidth, page);
    if (nType == 2) {
        // The quotes and the text as far as the width takes them, escaped
        // as one text.
        const size_t nQuoted = value.size() + 2;
        const size_t nKept = std::min<size_t>(nQuoted, nWidth);
        if (nKept == 0)
            return p;
        edifact.AppendPlain("\"");
        edifact.Append(value.substr(0, nKept - 1));
        if (nKept == nQuoted)
            edifact.AppendPlain("\"");
    } else {
        edifact.Append(value);
    }
    return edifact.End();
}

void FormatNumberField(const EXPORTNUMBERTYPE& type, const CExportNumber& number, unsigned nWidth, ECodePage page,
                       std::string& out)
{
    out.clear();
    AppendPut(out, nWidth, [&](char* p) {
        return type.bText ? PutNumberText(type, number.strText, nWidth, page, p)
                          : PutNumberValue(type, number.nValue, number.nDecimals, nWidth, page, p);
    });
}

char* PutNumberText(const EXPORTNUMBERTYPE& type, std::string_view text, unsigned nWidth, ECodePage page, char* p)
{
    // The text counts as zero: it gets no sign.
    std::string kept;
    std::string_view digits = text;
    if (type.bDigitsOnly) {
        for (char c : text)
            if (c >= '0' && c <= '9')
                kept += c;
        digits = kept;
    }
    if (type.bTrimmed) {
        const size_t first = digits.find_first_not_of('0');
        digits.remove_prefix(first == std::string_view::npos ? digits.size() : first);
    }
    return PutNumberDigits(type, digits, false, false, true, nWidth, page, p);
}

char* PutNumberValue(const EXPORTNUMBERTYPE& type, LONGLONG nValue, BYTE nDecimals, unsigned nWidth, ECodePage page,
                     char* p)
{
    if (type.nDecimals == 0 && nDecimals == 2)
        nValue /= 100;
    else if (type.nDecimals == 2 && nDecimals == 0)
        nValue *= 100;
    else if (type.nDecimals == 3 && nDecimals == 2)
        nValue *= 10;
    const bool bNegative = nValue < 0;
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
    return PutNumberDigits(type, std::string_view(buffer, static_cast<size_t>(pEnd - buffer)), true, bNegative,
                           nValue == 0, nWidth, page, p);
}

void FormatDateField(DWORD nType, const CDateTime& date, unsigned nWidth, ECodePage page, std::string& out)
{
    out.clear();
    AppendPut(out, nWidth, [&](char* p) { return PutDateField(nType, date, nWidth, page, p); });
}

char* PutDateField(DWORD nType, const CDateTime& date, unsigned nWidth, ECodePage page, char* p)
{
    const bool bTrimmed = nType == 15;
    if (date.IsEmpty())
        return bTrimmed ? p : std::fill_n(p, nWidth, '0');
    const unsigned y = static_cast<unsigned>(date.m_nYear), m = date.m_nMonth, d = date.m_nDay;
    char buffer[64];
    std::string_view text;
    switch (nWidth) {
    case 2:
        text = DateDigits(buffer, {{m, 2}}, 0);
        break;
    case 4:
        text = DateDigits(buffer, {{y, 4}}, 0);
        break;
    case 6:
        text = nType == 14 ? DateDigits(buffer, {{y % 100, 2}, {m, 2}, {d, 2}}, 0)
                           : DateDigits(buffer, {{d, 2}, {m, 2}, {y % 100, 2}}, 0);
        break;
    case 8:
        text = nType == 14 ? DateDigits(buffer, {{y, 4}, {m, 2}, {d, 2}}, 0)
                           : DateDigits(buffer, {{d, 2}, {m, 2}, {y, 4}}, 0);
        break;
    case 10:
        text = nType == 15 ? DateDigits(buffer, {{d, 2}, {m, 2}, {y, 4}}, '.')
                           : DateDigits(buffer, {{y, 4}, {m, 2}, {d, 2}}, '-');
        break;
    default:
        break;
    }
    if (!bTrimmed)
        return PutLeftAligned(text, nWidth, p);
    CEdifactText edifact(p, nWidth, page);
    edifact.AppendPlain(text);
    return edifact.End();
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
    AppendPut(out, nWidth, [&](char* p) {
        CEdifactText edifact(p, nWidth, page);
        edifact.Append(text);
        return edifact.End();
    });
}
