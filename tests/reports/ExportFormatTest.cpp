// The field formatters of the export writer, with the worked values of the
// layouts' types.
#include "reports/ExportFormat.h"

#include <gtest/gtest.h>

namespace {

std::string Number(DWORD nType, LONGLONG nValue, BYTE nDecimals, unsigned nWidth)
{
    CExportNumber number;
    number.nValue = nValue;
    number.nDecimals = nDecimals;
    std::string out;
    FormatNumberField(*FindExportNumberType(nType), number, nWidth, ECodePage::Windows1252, out);
    return out;
}

std::string NumberText(DWORD nType, const std::string& text, unsigned nWidth)
{
    CExportNumber number;
    number.strText = text;
    std::string out;
    FormatNumberField(*FindExportNumberType(nType), number, nWidth, ECodePage::Windows1252, out);
    return out;
}

std::string Text(DWORD nType, const std::string& text, unsigned nWidth, ECodePage page = ECodePage::Windows1252)
{
    std::string out;
    FormatTextField(nType, text, nWidth, page, out);
    return out;
}

std::string Date(DWORD nType, const CDateTime& date, unsigned nWidth)
{
    std::string out;
    if (nType == 16)
        FormatTimeField(date, nWidth, out);
    else if (nType == 24)
        FormatIsoDateTimeField(date, nWidth, out);
    else if (nType == 25)
        FormatIsoDateField(date, nWidth, out);
    else
        FormatDateField(nType, date, nWidth, ECodePage::Windows1252, out);
    return out;
}

std::string Xml(const std::string& utf8, unsigned nWidth)
{
    std::string out;
    FormatXmlField(utf8, nWidth, out);
    return out;
}

TEST(ExportFormat, NumberTypes)
{
    struct Case {
        DWORD nType;
        LONGLONG nValue;
        BYTE nDecimals;
        unsigned nWidth;
        const char* expected;
    };
    // clang-format off
    const Case cases[] = {
        // type 9: amount in cents with a sign in the first position
        {9,  -1234,   2, 10, "-000001234"},
        {9,  1234,    2, 10, "+000001234"},
        {9,  0,       2, 10, " 000000000"},
        {10, 0,       2, 6,  "+00000"},
        {8,  -1234,   2, 8,  "-0001234"},
        {12, 1234,    2, 8,  "00001234"},
        // whole numbers: 2 decimals divide by 100 toward zero, 0 decimals
        // multiply by 100 for a cents field
        {4,  -199,    2, 5,  "-0001"},
        {4,  42,      0, 5,  "00042"},
        {8,  42,      0, 6,  "004200"},
        {7,  42,      0, 4,  "+042"},
        {7,  0,       0, 4,  " 000"},
        // three implied decimals from a two-decimal amount
        {11, -1234,   2, 8,  "-0012340"},
        // a longer text keeps its rightmost digits
        {4,  1234567, 0, 4,  "4567"},
        // trimmed: the text alone, the sign in front
        {22, 123450,  2, 15, "1234.50"},
        {23, -123450, 2, 15, "-1234,50"},
        {22, 5,       2, 15, "0.05"},
        {20, 42,      0, 6,  "42"},
        {20, 0,       0, 6,  "0"},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(Number(c.nType, c.nValue, c.nDecimals, c.nWidth), c.expected)
            << "type " << c.nType << " value " << c.nValue;
}

TEST(ExportFormat, NumberTypesInTextMode)
{
    struct Case {
        DWORD nType;
        const char* text;
        unsigned nWidth;
        const char* expected;
    };
    // clang-format off
    const Case cases[] = {
        {5,  "AT-123",  8,  "00000123"},
        {6,  "AB-1",    6,  "00AB-1"},
        {21, "0012345", 11, "12345"},
        {21, "000",     11, ""},
        {6,  "1234567", 3,  "567"},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(NumberText(c.nType, c.text, c.nWidth), c.expected) << "type " << c.nType << " " << c.text;
}

TEST(ExportFormat, TextTypesCutQuoteAndEscape)
{
    struct Case {
        DWORD nType;
        const char* text;
        unsigned nWidth;
        const char* expected;
    };
    // clang-format off
    const Case cases[] = {
        {1,  "Maier",             8, "Maier   "},
        {1,  "Maierhofer",        5, "Maier"},
        {3,  "AT-12 34/x",        10, "AT1234x   "},
        // type 2: cut, trailing blanks stripped, quoted, cut again: a long
        // text loses its closing quote
        {2,  "Maier  ",           10, "\"Maier\""},
        {2,  "Maierhofer",        10, "\"Maierhofe"},
        // the EDIFACT release character
        {17, "A+B:C?D'E",         20, "A?+B?:C??D?'E"},
        {17, "1+1",               20, "1?+1"},
        // a piece that does not fit ends the text
        {17, "AB+C",              3,  "AB"},
        // after a pair the text ends when less than two places are left
        {17, "a\xF6" "b",        4,  "aoe"},
        {17, "a+bc",              5,  "a?+bc"},
        {17, "a+bc",              4,  "a?+"},
        {18, "AT 61-1904",        20, "AT611904"},
        // type 19 is not escaped
        {19, "A+B",               5,  "A+B"},
        // the page's own umlauts are spelled out, other bytes beyond ASCII
        // dropped (after the trailing blanks were stripped)
        {17, "M\xFCller \xE9",    20, "Mueller "},
        // a Windows-1252 text keeps „ (0x84) out: it is no umlaut in that page
        {17, "\x84Zitat\x93",     20, "Zitat"},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(Text(c.nType, c.text, c.nWidth), c.expected) << "type " << c.nType << " " << c.text;
    EXPECT_EQ(Text(17, "M\x81ller", 20, ECodePage::Oem850), "Mueller");
}

TEST(ExportFormat, DateAndTimeTypes)
{
    const CDateTime date(2024, 1, 31, 9, 5, 7);
    const CDateTime empty;
    struct Case {
        DWORD nType;
        const CDateTime* value;
        unsigned nWidth;
        const char* expected;
    };
    // clang-format off
    const Case cases[] = {
        {13, &date,  8,  "31012024"},
        {13, &date,  6,  "310124"},
        {13, &date,  2,  "01"},
        {13, &date,  4,  "2024"},
        {13, &date,  10, "2024-01-31"},
        {13, &date,  5,  "     "},
        {14, &date,  6,  "240131"},
        {14, &date,  8,  "20240131"},
        {15, &date,  10, "31.01.2024"},
        {13, &empty, 8,  "00000000"},
        {14, &empty, 6,  "000000"},
        {15, &empty, 10, ""},
        {16, &date,  6,  "090507"},
        {16, &date,  4,  "0905"},
        {16, &date,  8,  "09:05:07"},
        {16, &empty, 6,  "      "},
        {24, &date,  50, "2024-01-31T09:05:07"},
        {25, &date,  50, "2024-01-31"},
        {25, &date,  4,  "2024"},
        {25, &empty, 3,  "   "},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(Date(c.nType, *c.value, c.nWidth), c.expected) << "type " << c.nType << " width " << c.nWidth;
}

TEST(ExportFormat, XmlTextEscapesAndSpellsOut)
{
    EXPECT_EQ(Xml("Müller&", 50), "Mueller&amp;");
    EXPECT_EQ(Xml("<a href=\"x\">'ß'</a>", 80), "&lt;a href=&quot;x&quot;&gt;&apos;ss&apos;&lt;/a&gt;");
    // Other characters beyond ASCII are dropped whole, control characters too.
    EXPECT_EQ(Xml("José Łódź\x01!", 50), "Jos d!");
    // Cut to the width, but never inside an entity (the spelled-out umlauts
    // are plain letters).
    EXPECT_EQ(Xml("AB&C", 4), "AB");
    EXPECT_EQ(Xml("AB&C", 7), "AB&amp;");
    EXPECT_EQ(Xml("ÄÖÜäöü", 5), "AeOeU");
    // Plain text is cut where the width ends, within a run or at its end.
    EXPECT_EQ(Xml("Lohn/Gehalt 03/2026", 5), "Lohn/");
    EXPECT_EQ(Xml("Lohn/Gehalt 03/2026", 19), "Lohn/Gehalt 03/2026");
    EXPECT_EQ(Xml("Gruber & Söhne", 9), "Gruber ");
    EXPECT_EQ(Xml("Gruber & Söhne", 50), "Gruber &amp; Soehne");
    EXPECT_EQ(Xml("a\tb\x7f", 50), "a\tb\x7f");
    EXPECT_EQ(Xml("abc", 0), "");
}

// The beginning of a text that the XML text rule writes whole within a
// width: an entity or a spelled-out umlaut counts with its written length,
// a dropped character with none.
TEST(ExportFormat, XmlTextPrefixFitsTheWrittenLength)
{
    const struct {
        const char* text;
        unsigned nWidth;
        const char* expected;
    } cases[] = {
        {"AB&C", 6, "AB"},   {"AB&C", 7, "AB&"},   {"Müller", 2, "M"}, {"Müller", 3, "Mü"},
        {"José", 3, "José"}, {"Josée", 3, "José"}, {"abc", 0, ""},     {"abc", 50, "abc"},
    };
    for (const auto& c : cases) {
        const std::string prefix = XmlTextPrefix(c.text, c.nWidth);
        EXPECT_EQ(prefix, c.expected) << c.text << " in " << c.nWidth;
        EXPECT_LE(Xml(prefix, 1000).size(), c.nWidth) << c.text;
    }
}

// The width cuts a text wherever it falls: inside a run of plain
// characters, before or after an escaped pair, before a closing quote, past
// a dropped character; what is written is the same whether the formatter
// writes into a string or at a place in a buffer.
TEST(ExportFormat, TheWidthCutsWhereverItFalls)
{
    struct Case {
        DWORD nType;
        const char* text;
        unsigned nWidth;
        const char* expected;
    };
    // clang-format off
    const Case cases[] = {
        // type 2: the quotes are escaped with the text as one text
        {2,  "a+b",          4,  "\"a?+"},
        {2,  "ab",           4,  "\"ab\""},
        {2,  "ab+",          5,  "\"ab?+"},          // the pair leaves no room for the quote
        {2,  "a\xE4",        5,  "\"aae"},           // a spelled umlaut leaves one place
        {2,  "",             1,  "\""},
        {2,  "x",            0,  ""},
        {2,  "abc",          2,  "\"a"},
        {2,  "a\x01" "b",    10, "\"ab\""},          // a control character is dropped
        {2,  "abcd",         5,  "\"abcd"},
        {2,  "ab?",          10, "\"ab??\""},
        {2,  "a'b",          6,  "\"a?'b\""},
        // the other escaped types
        {17, "abc",          2,  "ab"},
        {17, "ab\x01" "c",   2,  "ab"},              // a run past the width after a dropped byte
        {17, "ab\x01",       2,  "ab"},
        {17, "a\x01+",       3,  "a?+"},
        {17, "+",            1,  ""},
        {17, "ab+",          3,  "ab"},              // a pair that does not fit
        {17, "\xE4\xE4",     3,  "ae"},
        {18, "a+b:c",        10, "abc"},
        {19, "a+b  ",        3,  "a+b"},
        {1,  "a+b",          2,  "a+"},
        {3,  "a+b",          4,  "ab  "},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.nType) + " [" + c.text + "] width " + std::to_string(c.nWidth));
        EXPECT_EQ(Text(c.nType, c.text, c.nWidth), c.expected);
        // At a place in a buffer: never a byte past the width.
        std::string buffer(c.nWidth + 8, '#');
        const char* const pEnd = PutTextField(c.nType, c.text, c.nWidth, ECodePage::Windows1252, buffer.data());
        EXPECT_EQ(std::string(static_cast<const char*>(buffer.data()), pEnd), c.expected);
        EXPECT_EQ(buffer.substr(c.nWidth), std::string(8, '#'));
    }
    EXPECT_EQ(Text(17, "x\x94y", 10, ECodePage::Oem850), "xoey");
}

TEST(ExportFormat, NumbersAndDatesAreCutAtTheWidth)
{
    struct NumberCase {
        DWORD nType;
        LONGLONG nValue;
        BYTE nDecimals;
        unsigned nWidth;
        const char* expected;
    };
    // clang-format off
    const NumberCase numbers[] = {
        {23, -123456, 2, 5,  "-34,5"},   // the rightmost digits, the sign, cut again
        {23, -5,      2, 11, "-0,05"},
        {22, 123456,  2, 4,  "4.56"},
        {20, -987,    0, 11, "-987"},
        {9,  -1234,   2, 3,  "-34"},
        {10, 0,       2, 4,  "+000"},
        {7,  5,       0, 1,  "+"},
        {8,  1,       0, 0,  ""},
        {23, 0,       2, 0,  ""},
        {23, 7,       2, 2,  "07"},
    };
    // clang-format on
    for (const NumberCase& c : numbers) {
        SCOPED_TRACE("type " + std::to_string(c.nType) + " value " + std::to_string(c.nValue) + " width " +
                     std::to_string(c.nWidth));
        EXPECT_EQ(Number(c.nType, c.nValue, c.nDecimals, c.nWidth), c.expected);
        std::string buffer(c.nWidth + 8, '#');
        const char* pEnd = PutNumberValue(*FindExportNumberType(c.nType), c.nValue, c.nDecimals, c.nWidth,
                                          ECodePage::Windows1252, buffer.data());
        EXPECT_EQ(std::string(static_cast<const char*>(buffer.data()), pEnd), c.expected);
        EXPECT_EQ(buffer.substr(c.nWidth), std::string(8, '#'));
    }
    struct DateCase {
        DWORD nType;
        CDateTime date;
        unsigned nWidth;
        const char* expected;
    };
    // clang-format off
    const DateCase dates[] = {
        {15, CDateTime(2024, 1, 31),  8,  "31012024"},
        {15, CDateTime(2024, 1, 31),  6,  "310124"},
        {15, CDateTime(2024, 1, 31),  5,  ""},
        {15, CDateTime(12345, 1, 31), 10, "31.01.1234"},  // a fifth digit of the year is cut
        {13, CDateTime(12345, 1, 31), 4,  "1234"},
        {14, CDateTime(12345, 12, 1), 8,  "12345120"},
    };
    // clang-format on
    for (const DateCase& c : dates) {
        SCOPED_TRACE("type " + std::to_string(c.nType) + " width " + std::to_string(c.nWidth));
        EXPECT_EQ(Date(c.nType, c.date, c.nWidth), c.expected);
        std::string buffer(c.nWidth + 8, '#');
        const char* pEnd = PutDateField(c.nType, c.date, c.nWidth, ECodePage::Windows1252, buffer.data());
        EXPECT_EQ(std::string(static_cast<const char*>(buffer.data()), pEnd), c.expected);
        EXPECT_EQ(buffer.substr(c.nWidth), std::string(8, '#'));
    }
}

TEST(ExportFormat, ConstantsAreCutAndPadded)
{
    std::string out;
    CopyConst("UNB+", 6, out);
    EXPECT_EQ(out, "UNB+  ");
    CopyConst("UNOC:3+", 4, out);
    EXPECT_EQ(out, "UNOC");
    CopyConst("", 3, out);
    EXPECT_EQ(out, "   ");
}

}  // namespace
