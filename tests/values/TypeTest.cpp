// Field values: one table walks all 57 type codes through the factory, then
// the families' own rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/locale/Locale.h"
#include "values/TypeBool.h"
#include "values/TypeDate.h"
#include "values/TypeFamily.h"
#include "values/TypeMoney.h"
#include "values/TypeNum.h"
#include "values/TypeText.h"

namespace {

// The letter wording is shared by codes 0 and 1, whose value can refuse input only for its letter
// and not for a range, so it carries no limits.
const char kBoolMessage[] = "Wert muss 'J', 'Y' oder 'T' bzw. 'N' oder 'B' sein!";
// Expected for the four date types, codes 4, 5, 25 and 26; the time type, code 15, has a message
// with its own limits. The same text also answers input that has no date form.
const char kDateMessage[] = "Wert muss im Bereich von 01.01.1900 bis 31.12.2050 liegen!";

// A text row (low is null) is checked with "a" as the smallest value and the
// width in "ä" (two bytes, one character) as the largest.
struct TypeCase {
    // Code put into the descriptor from which the factory chooses the class to create.
    LONG nCode;
    // What GetTypeId returns, which equals the code except for three display variants: 20 reports
    // 8, and 21 and 22 report 10. Code that switches on the reported id therefore treats a variant
    // like its base type.
    LONG nReportedId;
    // In a text row this is also the limit in characters, and the tests build the longest accepted
    // and the shortest refused input from it.
    WORD nWidth;
    short nDaoType;
    // Null here marks a text row throughout the tests. The other low, high and refused columns are
    // null there too, so bText has to be checked before one of them becomes a std::string.
    const char* pszLow;  // typed input of the smallest value
    // Plain text keeps the decimals of the type but has no thousands points, so that it can be
    // typed in again: "-20000000" becomes "-20000000,00".
    const char* pszLowPlain;
    // Numbers with decimals go to SQL as the scaled integer, so "-10000" with two decimals is
    // "-1000000". Money is the scaled integer read with four implied decimals, so "0,01" has raw
    // value 1 and becomes "0.0001".
    const char* pszLowSql;
    const char* pszHigh;  // typed input of the largest value
    // Display text may differ from the plain text: amounts and decimals get thousands points,
    // whole numbers do not, code 22 adds a plus sign, code 25 shows the quarter and code 26 the
    // month name.
    const char* pszHighDisplay;
    // Codes 10, 11 and 23 share "10000000000.0000" although their limits differ: 1000000000000
    // times 100, 100000000000 times 1000 and 100000 times 1000000000 all give the raw value
    // 100000000000000.
    const char* pszHighSql;
    // The reason for refusal varies by row: just outside a limit, too many decimals as in "1,2345"
    // for code 11, or a form the type does not read, such as "x" or "1.000,00".
    const char* pszBad;      // refused input
    const char* pszMessage;  // invalid-value message without a label
    // Used for the round trip through the plain text, where the limits alone would miss ordinary
    // decimals, umlauts and the line break in the memo row.
    const char* pszTypical;  // typed input of a value of everyday use
};

// clang-format off
const TypeCase kTypeCases[] = {
    // code id  width dao  low               low plain            low SQL               high             high display             high SQL             refused               message                                                                                            typical
    { 0,  0,     1,  1, "N",              "N",                 "N",                  "J",             "J",                     "J",                 "j",                  kBoolMessage,                                                                                         "J"},
    { 1,  1,     4,  4, "B",              "N",                 "N",                  "T",             "J",                     "J",                 "JA",                 kBoolMessage,                                                                                         "N"},
    { 2,  2,     3,  2, "0",              "0",                 "0",                  "200",           "200",                   "200",               "201",                "Wert muss im Bereich von 0 bis 200 liegen !",                                                        "17"},
    { 3,  3,     1, 10, nullptr,          nullptr,             nullptr,              nullptr,         nullptr,                 nullptr,             nullptr,              "Wert darf maximal 1 Zeichen enthalten!",                                                             "M"},
    { 4,  4,    10,  8, "1.1.1900",       "01.01.1900",        "#1900-01-01#",       "31.12.2050",    "31.12.2050",            "#2050-12-31#",      "1.1.2051",           kDateMessage,                                                                                         "1.12.2026"},
    { 5,  5,    10,  8, "1.1.1900",       "01.01.1900 00:00",  "#1900-01-01#",       "31,12,2050",    "31.12.2050 00:00",      "#2050-12-31#",      "31.12.1899",         kDateMessage,                                                                                         "1.12.2026 14:35"},
    { 6,  6,    11,  4, "-20000000",      "-20000000,00",      "-2000000000",        "20000000",      "20.000.000,00",         "2000000000",        "20000000,01",        "Wert muss im Bereich von -20000000,00 bis 20000000,00 liegen (max. 2 Nachkommastellen) !",           "-1234,56"},
    { 7,  7,    10,  4, "0",              "0",                 "0",                  "2000000000",    "2000000000",            "2000000000",        "-1",                 "Wert muss im Bereich von 0 bis 2000000000 liegen !",                                                 "4711"},
    { 8,  8,    10,  4, "0",              "0",                 "0",                  "+2000000000",   "2000000000",            "2000000000",        "2000000001",         "Wert muss im Bereich von 0 bis 2000000000 liegen !",                                                 "123456"},
    { 9,  9, 16384, 12, nullptr,          nullptr,             nullptr,              nullptr,         nullptr,                 nullptr,             nullptr,              "Wert darf maximal 16384 Zeichen enthalten!",                                                         "Erste Zeile\nZweite Zeile"},
    {10, 10,    17,  5, "-1000000000000", "-1000000000000,00", "-10000000000.0000",  "1000000000000", "1.000.000.000.000,00",  "10000000000.0000",  "1000000000000,01",   "Wert muss im Bereich von -1000000000000,00 bis 1000000000000,00 liegen (max. 2 Nachkommastellen) !", "-1234,56"},
    {11, 11,    17,  5, "-100000000000",  "-100000000000,00",  "-10000000000.0000",  "100000000000",  "100.000.000.000,00",    "10000000000.0000",  "1,2345",             "Wert muss im Bereich von -100000000000,00 bis 100000000000,00 liegen (max. 3 Nachkommastellen) !",   "12,34"},
    {12, 12,    10, 10, nullptr,          nullptr,             nullptr,              nullptr,         nullptr,                 nullptr,             nullptr,              "Wert darf maximal 10 Zeichen enthalten!",                                                            "ATU1234567"},
    {13, 13,    20, 10, nullptr,          nullptr,             nullptr,              nullptr,         nullptr,                 nullptr,             nullptr,              "Wert darf maximal 20 Zeichen enthalten!",                                                            "Hauptstraße 1"},
    {14, 14,    50, 10, nullptr,          nullptr,             nullptr,              nullptr,         nullptr,                 nullptr,             nullptr,              "Wert darf maximal 50 Zeichen enthalten!",                                                            "Müller & Söhne GmbH"},
    {15, 15,     5,  8, "0:00",           "00:00",             "#00:00#",            "23.59",         "23:59",                 "#23:59#",           "24:00",              "Wert muss im Bereich von 00:00 bis 23:59 liegen!",                                                   "8:15"},
    {16, 16,    11,  4, "0",              "0,00",              "0",                  "20000000",      "20.000.000,00",         "2000000000",        "-0,01",              "Wert muss im Bereich von 0,00 bis 20000000,00 liegen (max. 2 Nachkommastellen) !",                   "38,5"},
    {17, 17,    10,  4, "0",              "0",                 "0",                  "2000000000",    "2000000000",            "2000000000",        "1.5",                "Wert muss im Bereich von 0 bis 2000000000 liegen !",                                                 "1000"},
    {18, 18,    16,  5, "0",              "0,00",              "0.0000",             "1000000000000", "1.000.000.000.000,00",  "10000000000.0000",  "-1",                 "Wert muss im Bereich von 0,00 bis 1000000000000,00 liegen (max. 2 Nachkommastellen) !",              "3500"},
    {19, 19,     6,  3, "0",              "0",                 "0",                  "30000",         "30000",                 "30000",             "30001",              "Wert muss im Bereich von 0 bis 30000 liegen !",                                                      "2026"},
    {20,  8,    10,  4, "0",              "0",                 "0",                  "2000000000",    "2000000000",            "2000000000",        "x",                  "Wert muss im Bereich von 0 bis 2000000000 liegen !",                                                 "0"},
    {21, 10,    17,  5, "-1000000000000", "-1000000000000,00", "-10000000000.0000",  "1000000000000", "1.000.000.000.000,00",  "10000000000.0000",  "+5",                 "Wert muss im Bereich von -1000000000000,00 bis 1000000000000,00 liegen (max. 2 Nachkommastellen) !", "0"},
    {22, 10,    17,  5, "-1000000000000", "-1000000000000,00", "-10000000000.0000",  "1000000000000", "+1.000.000.000.000,00", "10000000000.0000",  "1.000,00",           "Wert muss im Bereich von -1000000000000,00 bis 1000000000000,00 liegen (max. 2 Nachkommastellen) !", "12,5"},
    {23, 23,    16,  5, "0",              "0,000000000",       "0.0000",             "100000",        "100.000,000000000",     "10000000000.0000",  "100000,000000001",   "Wert muss im Bereich von 0,000000000 bis 100000,000000000 liegen (max. 9 Nachkommastellen) !",       "1,234567891"},
    {24, 24,     9,  5, "0,01",           "0,01",              "0.0001",             "250000",        "250.000,00",            "2500.0000",         "0,00",               "Wert muss im Bereich von 0,01 bis 250000,00 liegen (max. 2 Nachkommastellen) !",                     "1500"},
    {25, 25,    10,  8, "1.1.1900",       "01.01.1900",        "#1900-01-01#",       "31.12.2050",    "4/2050",                "#2050-12-31#",      "1.1.2051",           kDateMessage,                                                                                         "15.5.2024"},
    {26, 26,    10,  8, "1.1.1900",       "01.01.1900",        "#1900-01-01#",       "31.12.2050",    "Dezember 2050",         "#2050-12-31#",      "1.1.2051",           kDateMessage,                                                                                         "15.5.2024"},
    {27, 27,     9,  4, "-10000",         "-10000,00",         "-1000000",           "10000",         "10.000,00",             "1000000",           "10000,01",           "Wert muss im Bereich von -10000,00 bis 10000,00 liegen (max. 2 Nachkommastellen) !",                 "-12,5"},
    {28, 28,     8,  4, "0",              "0,00",              "0",                  "10000",         "10.000,00",             "1000000",           "-1",                 "Wert muss im Bereich von 0,00 bis 10000,00 liegen (max. 2 Nachkommastellen) !",                      "40"},
    {29, 29,     1,  2, "1",              "1",                 "1",                  "9",             "9",                     "9",                 "0",                  "Wert muss im Bereich von 1 bis 9 liegen !",                                                          "5"},
    {30, 30,     2,  2, "1",              "1",                 "1",                  "99",            "99",                    "99",                "100",                "Wert muss im Bereich von 1 bis 99 liegen !",                                                         "42"},
    {31, 31,     1,  2, "0",              "0",                 "0",                  "5",             "5",                     "5",                 "6",                  "Wert muss im Bereich von 0 bis 5 liegen !",                                                          "3"},
    {32, 32,     2,  2, "0",              "0",                 "0",                  "30",            "30",                    "30",                "31",                 "Wert muss im Bereich von 0 bis 30 liegen !",                                                         "15"},
    {33, 33,     2,  2, "1",              "1",                 "1",                  "30",            "30",                    "30",                "0",                  "Wert muss im Bereich von 1 bis 30 liegen !",                                                         "12"},
    {34, 34,     3,  2, "1",              "1",                 "1",                  "200",           "200",                   "200",               "201",                "Wert muss im Bereich von 1 bis 200 liegen !",                                                        "150"},
    {35, 35,     3,  3, "1",              "1",                 "1",                  "500",           "500",                   "500",               "501",                "Wert muss im Bereich von 1 bis 500 liegen !",                                                        "250"},
    {36, 36,     3,  3, "1",              "1",                 "1",                  "999",           "999",                   "999",               "1000",               "Wert muss im Bereich von 1 bis 999 liegen !",                                                        "365"},
    {37, 37,     2, 10, nullptr,          nullptr,             nullptr,              nullptr,         nullptr,                 nullptr,             nullptr,              "Wert darf maximal 2 Zeichen enthalten!",                                                             "AT"},
    {38, 38,     3, 10, nullptr,          nullptr,             nullptr,              nullptr,         nullptr,                 nullptr,             nullptr,              "Wert darf maximal 3 Zeichen enthalten!",                                                             "EUR"},
    {39, 39,     4, 10, nullptr,          nullptr,             nullptr,              nullptr,         nullptr,                 nullptr,             nullptr,              "Wert darf maximal 4 Zeichen enthalten!",                                                             "1010"},
    {40, 40,     5, 10, nullptr,          nullptr,             nullptr,              nullptr,         nullptr,                 nullptr,             nullptr,              "Wert darf maximal 5 Zeichen enthalten!",                                                             "A-123"},
    {41, 41,     7, 10, nullptr,          nullptr,             nullptr,              nullptr,         nullptr,                 nullptr,             nullptr,              "Wert darf maximal 7 Zeichen enthalten!",                                                             "ÖGB 123"},
    {42, 42,     8, 10, nullptr,          nullptr,             nullptr,              nullptr,         nullptr,                 nullptr,             nullptr,              "Wert darf maximal 8 Zeichen enthalten!",                                                             "12345678"},
    {43, 43,    30, 10, nullptr,          nullptr,             nullptr,              nullptr,         nullptr,                 nullptr,             nullptr,              "Wert darf maximal 30 Zeichen enthalten!",                                                            "Wien, Landstraßer Hauptstr. 1"},
    {44, 44,    40, 10, nullptr,          nullptr,             nullptr,              nullptr,         nullptr,                 nullptr,             nullptr,              "Wert darf maximal 40 Zeichen enthalten!",                                                            "Gesellschaft mit beschränkter Haftung"},
    {45, 45,   255, 10, nullptr,          nullptr,             nullptr,              nullptr,         nullptr,                 nullptr,             nullptr,              "Wert darf maximal 255 Zeichen enthalten!",                                                           "Überstunden laut Vereinbarung vom 1. März"},
    {46, 46,     5,  4, "0",              "0,00",              "0",                  "25",            "25,00",                 "2500",              "25,01",              "Wert muss im Bereich von 0,00 bis 25,00 liegen (max. 2 Nachkommastellen) !",                         "12,5"},
    {47, 47,     5,  4, "0",              "0,00",              "0",                  "99,99",         "99,99",                 "9999",              "100",                "Wert muss im Bereich von 0,00 bis 99,99 liegen (max. 2 Nachkommastellen) !",                         "3,33"},
    {48, 48,     6,  4, "-25",            "-25,00",            "-2500",              "25",            "25,00",                 "2500",              "-25,01",             "Wert muss im Bereich von -25,00 bis 25,00 liegen (max. 2 Nachkommastellen) !",                       "-7,25"},
    {49, 49,     7,  4, "0",              "0,0",               "0",                  "50000",         "50.000,0",              "500000",            "7,25",               "Wert muss im Bereich von 0,0 bis 50000,0 liegen (max. 1 Nachkommastellen) !",                        "1234,5"},
    {50, 50,     2,  2, "1",              "1",                 "1",                  "31",            "31",                    "31",                "32",                 "Wert muss im Bereich von 1 bis 31 liegen !",                                                         "29"},
    {51, 51,     1,  2, "1",              "1",                 "1",                  "7",             "7",                     "7",                 "8",                  "Wert muss im Bereich von 1 bis 7 liegen !",                                                          "7"},
    {52, 52,     2,  2, "0",              "0",                 "0",                  "12",            "12",                    "12",                "13",                 "Wert muss im Bereich von 0 bis 12 liegen !",                                                         "12"},
    {53, 53,     4,  3, "1900",           "1900",              "1900",               "2050",          "2050",                  "2050",              "1899",               "Wert muss im Bereich von 1900 bis 2050 liegen !",                                                    "2026"},
    {54, 54,     6,  4, "0",              "0,00",              "0",                  "100",           "100,00",                "10000",             "100,01",             "Wert muss im Bereich von 0,00 bis 100,00 liegen (max. 2 Nachkommastellen) !",                        "22,8"},
    {55, 55,     7,  4, "-200",           "-200,00",           "-20000",             "200",           "200,00",                "20000",             "200,01",             "Wert muss im Bereich von -200,00 bis 200,00 liegen (max. 2 Nachkommastellen) !",                     "-12,55"},
    {56, 56,    10, 10, nullptr,          nullptr,             nullptr,              nullptr,         nullptr,                 nullptr,             nullptr,              "Wert darf maximal 10 Zeichen enthalten!",                                                            "geheim!"},
};
// clang-format on

std::string Repeat(const char* pszPiece, size_t n)
{
    // With "ä" as the piece, n repetitions give n characters but 2n bytes. A width check that
    // counted bytes would refuse the longest valid text, so the two ways of counting cannot be
    // confused.
    std::string s;
    for (size_t i = 0; i < n; ++i)
        s += pszPiece;
    return s;
}

// A descriptor per code; the boolean bit field needs a name of the flag map.
CDBFieldDesc MakeDesc(LONG nCode)
{
    // The address of the result goes to the factory, so callers keep it in a local declared before
    // the value. Locals are destroyed in reverse order, and the descriptor thus outlives the
    // object made from it.
    return CDBFieldDesc{nCode == TYPE_BOOLEX ? "Neugruendung" : "Feld", nCode, 1, 65535, 65535, 0, 0, nullptr};
}

// Each row drives one object through a fixed sequence: empty, smallest value, largest value,
// refused input, blank input. The order matters, because the last step has to clear a value that
// is really there.
TEST(TypeCodes, EveryCodeParsesFormatsAndChecksItsLimits)
{
    // Stops a new type code from being added without a row. It compares the counts and nothing
    // else, so a code listed twice in place of another would still pass.
    ASSERT_EQ(std::size(kTypeCases), static_cast<size_t>(TYPE_COUNT));
    for (const TypeCase& c : kTypeCases) {
        // All rows share the same assertion lines, so a failure could not be traced to its type
        // without the code in the message.
        SCOPED_TRACE("type code " + std::to_string(c.nCode));
        CDBFieldDesc desc = MakeDesc(c.nCode);
        // The factory hands over a raw pointer that the caller must delete, hence the unique_ptr.
        // A new object per row keeps state from leaking between types.
        std::unique_ptr<CType> value(CreateFieldObject(&desc));
        // An ASSERT, since the following lines dereference the pointer and a null would end the
        // whole run instead of failing this test.
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->GetTypeId(), c.nReportedId);
        EXPECT_EQ(value->GetWidth(), c.nWidth);
        EXPECT_EQ(value->GetDaoType(), c.nDaoType);

        // A new value is empty and shows so in all three forms.
        EXPECT_TRUE(value->IsEmpty());
        EXPECT_EQ(value->GetDisplayText(), "");
        EXPECT_EQ(value->GetPlainText(), "");
        // NULL is the bare SQL word for every family, including text, and so differs from the
        // empty display and plain forms.
        EXPECT_EQ(value->GetSqlText(), "NULL");

        const bool bText = c.pszLow == nullptr;
        const std::string low = bText ? "a" : c.pszLow;
        // For a text row of width 3 this is "äää", six bytes, which has to be accepted.
        const std::string high = bText ? Repeat("ä", c.nWidth) : c.pszHigh;
        // One character over the width, so a row of width 1 is refused at "ää". For the other rows
        // the table supplies the input.
        const std::string bad = bText ? Repeat("ä", c.nWidth + 1u) : c.pszBad;

        // SetText drops white space around the input before it reads it. Text is trimmed as well:
        // " a" with a tab behind it comes back as "a".
        value->SetText(" " + low + "\t");
        EXPECT_FALSE(value->IsEmpty());
        // Limits are inclusive at both ends; the same check follows for the largest value.
        EXPECT_TRUE(value->IsInRange());
        // The typed form is not kept. Code 1 takes "B" and returns "N", and code 4 takes
        // "1.1.1900" and returns "01.01.1900".
        EXPECT_EQ(value->GetPlainText(), bText ? low : c.pszLowPlain);
        EXPECT_EQ(value->GetSqlText(), bText ? low : c.pszLowSql);

        value->SetText(high);
        EXPECT_TRUE(value->IsInRange());
        EXPECT_EQ(value->GetDisplayText(), bText ? high : c.pszHighDisplay);
        EXPECT_EQ(value->GetSqlText(), bText ? high : c.pszHighSql);

        // SetText reports refusal by exception and not by a return value, so a caller that goes on
        // afterwards has to catch CUserException.
        EXPECT_THROW(value->SetText(bad), CUserException);
        // The message is asked of the object after the refusal, because for dates it depends on
        // what was refused last. The dates refused in this table do exist in the calendar, so they
        // get the range text.
        EXPECT_EQ(value->FormatInvalidValueMessage(""), c.pszMessage);

        // Input of nothing but white space clears the value and is no error, even for types whose
        // range excludes 0. The object still holds the largest value here, or the refused date in
        // the case of the date types.
        value->SetText(" \t\r\n");
        EXPECT_TRUE(value->IsEmpty());
        EXPECT_EQ(value->GetSqlText(), "NULL");
    }
}

// Stores the largest value first, so that a partial write by the failing call would change the SQL
// text compared afterwards.
TEST(TypeCodes, RefusedInputLeavesTheValueAloneExceptForDatesOutOfRange)
{
    for (const TypeCase& c : kTypeCases) {
        // Text has no malformed input, as refusal there depends on length alone: "1x" is a valid
        // value for widths of 2 and up.
        if (!c.pszLow)
            continue;
        SCOPED_TRACE("type code " + std::to_string(c.nCode));
        CDBFieldDesc desc = MakeDesc(c.nCode);
        std::unique_ptr<CType> value(CreateFieldObject(&desc));
        value->SetText(c.pszHigh);
        // Starts like a number and then breaks off, which catches a parser that stores its digits
        // before it has looked at the rest.
        EXPECT_THROW(value->SetText("1x"), CUserException);
        EXPECT_EQ(value->GetSqlText(), c.pszHighSql);
    }
    // A well-formed date outside the limits stays in the value, so the dialog
    // can keep it in the control while it shows the range message.
    CSDate date(nullptr);
    // The exception is thrown after the date has been stored, unlike in the loop above. Whoever
    // catches it must not take the value for the earlier one.
    EXPECT_THROW(date.SetText("1.1.2051"), CUserException);
    EXPECT_EQ(date.GetPlainText(), "01.01.2051");
    // The stored date can still be told from a valid one by IsInRange, which looks at the value
    // and not at the last input.
    EXPECT_FALSE(date.IsInRange());
}

// The stored value itself, whatever the family.
std::string StoredValue(const CType& value)
{
    // A pointer cast gives null when the family does not match, so control falls through to the
    // next one. The results are turned into strings because GetValue has a different type in each
    // family and the caller needs one form to compare.
    if (const auto* p = dynamic_cast<const CBaseNum*>(&value))
        return std::to_string(p->GetValue());
    if (const auto* p = dynamic_cast<const CBaseMoney*>(&value))
        return std::to_string(p->GetValue());
    // Text is returned as it is; an empty text and an empty string look alike here, which is why
    // the round trip also compares IsEmpty.
    if (const auto* p = dynamic_cast<const CBaseText*>(&value))
        return p->GetValue();
    if (const auto* p = dynamic_cast<const CBool*>(&value))
        return std::to_string(p->GetValue());
    if (const auto* p = dynamic_cast<const CBoolEx*>(&value))
        return std::to_string(p->GetValue());
    // The cast to a reference throws std::bad_cast for a value of none of the six families, so an
    // unknown family fails loudly and is not compared as something else.
    const CDateTime& d = dynamic_cast<const CBaseDate&>(value).GetValue();
    // Every part down to the milliseconds is included, so a time lost on the way shows even for
    // types that display the date alone. The parts are not padded, as the string is only compared
    // with another of its kind.
    return std::to_string(d.m_nYear) + "-" + std::to_string(d.m_nMonth) + "-" + std::to_string(d.m_nDay) + " " +
           std::to_string(d.m_nHour) + ":" + std::to_string(d.m_nMinute) + ":" + std::to_string(d.m_nSecond) + "." +
           std::to_string(d.m_nMilliseconds);
}

// Copy and paste and the settings records write a field's plain text and read
// it back through SetText: every type gets its own value back.
TEST(TypeCodes, PlainTextReadsBackAsTheSameValue)
{
    for (const TypeCase& c : kTypeCases) {
        const bool bText = c.pszLow == nullptr;
        // Four inputs per type: typical, smallest, largest and empty. The null test on pszLow
        // again keeps null columns from reaching std::string.
        const std::string inputs[] = {c.pszTypical, bText ? "a" : c.pszLow, bText ? Repeat("ä", c.nWidth) : c.pszHigh,
                                      ""};
        for (const std::string& input : inputs) {
            SCOPED_TRACE("type code " + std::to_string(c.nCode) + ", input \"" + input + "\"");
            CDBFieldDesc desc = MakeDesc(c.nCode);
            std::unique_ptr<CType> value(CreateFieldObject(&desc));
            // The second object is new and empty, so it cannot match the first merely by holding
            // an older value.
            std::unique_ptr<CType> copy(CreateFieldObject(&desc));
            value->SetText(input);
            // The plain text is what gets read back, not the display text: for code 26 the latter
            // would be "Mai 2024", in which the day is lost.
            const std::string plain = value->GetPlainText();
            // Leaves the test at the first text that cannot be read back, since a comparison with
            // an unfilled copy would add only noise.
            ASSERT_NO_THROW(copy->SetText(plain)) << plain;
            // Compares what is stored and not how it looks, because two values can share a text:
            // the display of code 20 is blank for 0 and for empty.
            EXPECT_EQ(StoredValue(*value), StoredValue(*copy)) << plain;
            // Only the empty input may leave the copy empty, so "0", "N" and "0:00" have to count
            // as real values. Comparing with FALSE turns the BOOL into a bool to match the other
            // side.
            EXPECT_EQ(input.empty(), copy->IsEmpty() != FALSE);
        }
    }
}

// The family a value names itself by is the family class dynamic_cast finds,
// for every type code and each of the six families.
TEST(TypeCodes, EveryValueNamesItsOwnFamily)
{
    // Runs over the codes themselves and not over the table, so it does not depend on the rows
    // being complete.
    for (LONG nCode = 0; nCode < TYPE_COUNT; ++nCode) {
        SCOPED_TRACE("type code " + std::to_string(nCode));
        CDBFieldDesc desc = MakeDesc(nCode);
        std::unique_ptr<CType> value(CreateFieldObject(&desc));
        // A plain pointer for the casts; ownership stays with value.
        CType* p = value.get();
        // Both sides give either the same address or null. TypeFamily has to agree in both cases,
        // since a wrong match would let a caller use the object as a class it is not.
        EXPECT_EQ(TypeFamily<CBaseNum>(p), dynamic_cast<CBaseNum*>(p));
        EXPECT_EQ(TypeFamily<CBaseMoney>(p), dynamic_cast<CBaseMoney*>(p));
        EXPECT_EQ(TypeFamily<CBaseText>(p), dynamic_cast<CBaseText*>(p));
        EXPECT_EQ(TypeFamily<CBaseDate>(p), dynamic_cast<CBaseDate*>(p));
        EXPECT_EQ(TypeFamily<CBool>(p), dynamic_cast<CBool*>(p));
        EXPECT_EQ(TypeFamily<CBoolEx>(p), dynamic_cast<CBoolEx*>(p));
        // Counts the matches, a bool adding 0 or 1. The pairs above would also agree if both sides
        // were null six times, as they are for a missing object, and that case gives 0 here.
        const int families = (TypeFamily<CBaseNum>(p) != nullptr) + (TypeFamily<CBaseMoney>(p) != nullptr) +
                             (TypeFamily<CBaseText>(p) != nullptr) + (TypeFamily<CBaseDate>(p) != nullptr) +
                             (TypeFamily<CBool>(p) != nullptr) + (TypeFamily<CBoolEx>(p) != nullptr);
        EXPECT_EQ(families, 1);
    }
    // Null in gives null out, so callers may pass on a missing value without a check of their own.
    // The cast gives the literal the pointer type the template is called with.
    EXPECT_EQ(TypeFamily<CBaseNum>(static_cast<CType*>(nullptr)), nullptr);
}

// Covers the first code past the table, ones further out and a negative one, which a check of the
// upper bound alone would let through.
TEST(TypeCodes, UnknownCodesCreateNothing)
{
    for (LONG nCode : {57, 58, 1000, -1}) {
        CDBFieldDesc desc = MakeDesc(nCode);
        // A null result is how the factory reports an unknown code; nothing is created, so nothing
        // has to be deleted.
        EXPECT_EQ(CreateFieldObject(&desc), nullptr) << nCode;
    }
}

// Typed input of the numeric family: raw value, display, plain and SQL text;
// a null raw value marks input that is refused.
struct NumInput {
    LONG nCode;
    const char* pszInput;
    // A pointer, so that null can mean "not compared" while every LONG stays usable as a value.
    // The month "0" and year "2050" rows have null here but a display text, so they are accepted
    // and just their texts are checked.
    const LONG* pnRaw;
    // Null here is what makes the test expect a refusal.
    const char* pszDisplay;
    const char* pszPlain;
};

// Calls Parse directly and so bypasses the trimming of SetText: "1,5 " with its trailing blank is
// refused here, whereas SetText accepts blanks around a value.
TEST(NumericValues, ParseAndFormat)
{
    // Named constants, since the table stores their addresses. Each is the typed number times the
    // scale of its type: "12,5" with two decimals is 1250, "7,2" with one decimal is 72, and "5"
    // without decimals stays 5.
    static const LONG r1250 = 1250, r1200 = 1200, rMinus50 = -50, r72 = 72, r5 = 5, r7 = 7, r700 = 700,
                      rBig = 2000000000, r150 = 150, r10000 = 10000;
    // clang-format off
    const NumInput cases[] = {
        {TYPE_UDEC,      "12,5",       &r1250,     "12,50",         "12,50"},
        {TYPE_UDEC,      "12.",        &r1200,     "12,00",         "12,00"},
        {TYPE_UDEC,      "12,505",     nullptr,    nullptr,         nullptr},
        {TYPE_DEC,       "-0,5",       &rMinus50,  "-0,50",         "-0,50"},
        {TYPE_UDEC,      "-0,5",       nullptr,    nullptr,         nullptr},
        {TYPE_UDEC,      "1.000",      nullptr,    nullptr,         nullptr},
        {TYPE_UDEC,      "1,5",        &r150,      "1,50",          "1,50"},
        {TYPE_UDEC,      "1,x",        nullptr,    nullptr,         nullptr},
        {TYPE_UDEC,      "1,5 ",       nullptr,    nullptr,         nullptr},
        {TYPE_BYTE,      "5,0",        nullptr,    nullptr,         nullptr},
        {TYPE_BYTE,      "5",          &r5,        "5",             "5"},
        {TYPE_BYTE,      "+7",         &r7,        "7",             "7"},
        {TYPE_UDEC,      "+7",         &r700,      "7,00",          "7,00"},
        {TYPE_BYTE,      "++7",        nullptr,    nullptr,         nullptr},
        {TYPE_BYTE,      "- 7",        nullptr,    nullptr,         nullptr},
        {TYPE_BYTE,      ",5",         nullptr,    nullptr,         nullptr},
        {TYPE_UDEC50T1,  "7,25",       nullptr,    nullptr,         nullptr},
        {TYPE_UDEC50T1,  "7,2",        &r72,       "7,2",           "7,2"},
        {TYPE_LONG,      "2000000000", &rBig,      "2000000000",    "2000000000"},
        {TYPE_LONG,      "99999999999999999999", nullptr, nullptr,  nullptr},
        {TYPE_PERCENT,   "100",        &r10000,    "100,00",        "100,00"},
        {TYPE_PERCENT200, "-200,01",   nullptr,    nullptr,         nullptr},
        {TYPE_MONTH,     "0",          nullptr,    "0",             "0"},
        {TYPE_YEAR,      "2050",       nullptr,    "2050",          "2050"},
    };
    // clang-format on
    for (const NumInput& c : cases) {
        SCOPED_TRACE(std::string("code ") + std::to_string(c.nCode) + " input " + c.pszInput);
        CDBFieldDesc desc = MakeDesc(c.nCode);
        std::unique_ptr<CType> value(CreateFieldObject(&desc));
        // Parse and the LONG value belong to the numeric family, so the cast also proves that the
        // code creates a member of it.
        auto* pNum = dynamic_cast<CBaseNum*>(value.get());
        ASSERT_NE(pNum, nullptr);
        if (!c.pszDisplay) {
            // Sets a known value that no row yields, bypassing the parser. It is still there after
            // the refusal only if Parse stores nothing until the whole input has been accepted.
            pNum->SetValue(42);
            EXPECT_THROW(pNum->Parse(c.pszInput), CUserException);
            EXPECT_EQ(pNum->GetValue(), 42);
            continue;
        }
        pNum->Parse(c.pszInput);
        // Rows without a raw value go on to the text checks, which still prove that the input was
        // accepted.
        if (c.pnRaw) {
            EXPECT_EQ(pNum->GetValue(), *c.pnRaw);
        }
        // Display and plain text agree in this table because no number with decimals reaches 1000;
        // thousands points are checked in the next test.
        EXPECT_EQ(pNum->GetDisplayText(), c.pszDisplay);
        EXPECT_EQ(pNum->GetPlainText(), c.pszPlain);
    }
}

// Builds the values from raw numbers and so tests the formatting without the parser.
TEST(NumericValues, GroupingSignsAndTheZeroLong)
{
    // The constructor takes the scaled integer: -123456 with two decimals stands for -1234,56.
    CDec dec(-123456);
    EXPECT_EQ(dec.GetDisplayText(), "-1.234,56");
    EXPECT_EQ(dec.GetPlainText(), "-1234,56");
    // SQL gets the raw integer, without a decimal sign and without rescaling.
    EXPECT_EQ(dec.GetSqlText(), "-123456");
    // The whole part of -5 is 5 / 100 = 0, which has no sign of its own, so the minus has to come
    // from the raw value. Otherwise this would read "0,05".
    EXPECT_EQ(CDec(-5).GetDisplayText(), "-0,05");
    EXPECT_EQ(CUDec(1234567890).GetDisplayText(), "12.345.678,90");
    // Whole numbers get no thousands points, so display and plain text are the same for them.
    EXPECT_EQ(CLong(2000000000).GetDisplayText(), "2000000000");

    // The variant hides a zero in the display alone. Plain and SQL text keep "0", so copying and
    // saving do not turn a zero into an empty value.
    CLong0 zero(0);
    EXPECT_EQ(zero.GetDisplayText(), "");
    EXPECT_EQ(zero.GetPlainText(), "0");
    EXPECT_EQ(zero.GetSqlText(), "0");
    EXPECT_EQ(zero.GetTypeId(), TYPE_LONG);
    CLong0 empty(nullptr);
    // An empty value displays like the zero above, so code that has to tell the two apart must use
    // IsEmpty or the plain text.
    EXPECT_EQ(empty.GetDisplayText(), "");

    // Markers of the storage kinds, and the byte form keeping the low 8 bits.
    EXPECT_EQ(CByte(nullptr).GetValue(), 255);
    EXPECT_EQ(CUShort(nullptr).GetValue(), 32484);
    EXPECT_EQ(CKey(nullptr).GetValue(), 1246576928);
    // 0x1234 loses its high byte and keeps 0x34, without an exception.
    EXPECT_EQ(CByte(0x1234).GetValue(), 0x34);
    // 511 is 0x1FF, whose low 8 bits are 255. That is the empty marker, so the truncated number
    // reads as empty.
    EXPECT_TRUE(CByte(511).IsEmpty());

    CPercent percent(1234);
    EXPECT_EQ(percent.GetDisplayText(), "12,34");
    CMonth month(nullptr);
    // Assign passes on the raw number, neither rescaled nor checked: 12,34 percent arrives as 1234
    // in a month of 0 to 12. The range shows in IsInRange alone, which the caller has to ask.
    month.Assign(percent);
    EXPECT_EQ(month.GetValue(), 1234);
    EXPECT_FALSE(month.IsInRange());
}

struct MoneyInput {
    LONG nCode;
    // A point serves as the decimal sign too, so "5.1" has the raw value 510, and a decimal sign
    // without digits behind it counts as zero decimals.
    const char* pszInput;
    // The amount times the scale of the type: "1234,5" is 123450 with two decimals, and "12,345"
    // is 12345 with three. The marker can stand for a refusal because no accepted row yields it.
    LONGLONG nRaw;  // EMPTY_MONEY: refused
    // Holds the special forms: TYPE_MONEYVZ puts a plus before a positive amount but not before
    // zero, TYPE_MONEY0 leaves zero blank, and TYPE_MONEY3 drops a third decimal that is 0.
    const char* pszDisplay;
    // Goes without the plus sign and the blank zero of the display, so zero is "0,00" here.
    const char* pszPlain;
    // The raw value divided by 10000 whatever the scale of the type: 123450 gives "12.3450", for
    // amounts of two decimals as well. Reading the column back as the amount itself would be wrong
    // by the difference in scale.
    const char* pszSql;
};

// Goes through SetText and so covers the range check together with the parsing: "0" is well formed
// for TYPE_UMONEY250T but lies under its smallest amount of 0,01.
TEST(MoneyValues, ParseAndFormat)
{
    // clang-format off
    const MoneyInput cases[] = {
        {TYPE_MONEY,       "1234,5",            123450,            "1.234,50",  "1234,50",  "12.3450"},
        {TYPE_MONEY,       "-0,05",             -5,                "-0,05",     "-0,05",    "-0.0005"},
        {TYPE_MONEY,       "+5",                EMPTY_MONEY,       nullptr,     nullptr,    nullptr},
        {TYPE_UMONEY,      "-5",                EMPTY_MONEY,       nullptr,     nullptr,    nullptr},
        {TYPE_MONEY,       "5,",                500,               "5,00",      "5,00",     "0.0500"},
        {TYPE_MONEY,       "5.1",               510,               "5,10",      "5,10",     "0.0510"},
        {TYPE_MONEY,       "1000000000000,00",  100000000000000LL, "1.000.000.000.000,00", "1000000000000,00", "10000000000.0000"},
        {TYPE_MONEY,       "-1000000000000,01", EMPTY_MONEY,       nullptr,     nullptr,    nullptr},
        {TYPE_MONEY,       "99999999999999999999", EMPTY_MONEY,    nullptr,     nullptr,    nullptr},
        {TYPE_MONEY,       "1,5x",              EMPTY_MONEY,       nullptr,     nullptr,    nullptr},
        {TYPE_MONEY,       "1,-5",              EMPTY_MONEY,       nullptr,     nullptr,    nullptr},
        {TYPE_MONEY,       "-",                 EMPTY_MONEY,       nullptr,     nullptr,    nullptr},
        {TYPE_UMONEY250T,  "0,01",              1,                 "0,01",      "0,01",     "0.0001"},
        {TYPE_UMONEY250T,  "250000,00",         25000000,          "250.000,00", "250000,00", "2500.0000"},
        {TYPE_UMONEY250T,  "0",                 EMPTY_MONEY,       nullptr,     nullptr,    nullptr},
        {TYPE_UMONEY250T,  "250000,01",         EMPTY_MONEY,       nullptr,     nullptr,    nullptr},
        {TYPE_CURRENCY,    "13,7603",           13760300000LL,     "13,760300000", "13,760300000", "1376030.0000"},
        {TYPE_MONEY3,      "12,34",             12340,             "12,34",     "12,34",    "1.2340"},
        {TYPE_MONEY3,      "12,345",            12345,             "12,345",    "12,345",   "1.2345"},
        {TYPE_MONEY3,      "-1234,5",           -1234500,          "-1.234,50", "-1234,50", "-123.4500"},
        {TYPE_MONEYVZ,     "5",                 500,               "+5,00",     "5,00",     "0.0500"},
        {TYPE_MONEYVZ,     "-5",                -500,              "-5,00",     "-5,00",    "-0.0500"},
        {TYPE_MONEYVZ,     "0",                 0,                 "0,00",      "0,00",     "0.0000"},
        {TYPE_MONEY0,      "0",                 0,                 "",          "0,00",     "0.0000"},
        {TYPE_MONEY0,      "-0",                0,                 "",          "0,00",     "0.0000"},
    };
    // clang-format on
    for (const MoneyInput& c : cases) {
        SCOPED_TRACE(std::string("code ") + std::to_string(c.nCode) + " input " + c.pszInput);
        CDBFieldDesc desc = MakeDesc(c.nCode);
        std::unique_ptr<CType> value(CreateFieldObject(&desc));
        auto* pMoney = dynamic_cast<CBaseMoney*>(value.get());
        ASSERT_NE(pMoney, nullptr);
        // The marker doubles as the sign for a refusal, so it has to be tested before the value is
        // compared.
        if (c.nRaw == EMPTY_MONEY) {
            // Raw 42 has to survive the refusal, which shows that neither a bad form nor an amount
            // out of range is stored.
            pMoney->SetValue(42);
            EXPECT_THROW(pMoney->SetText(c.pszInput), CUserException);
            EXPECT_EQ(pMoney->GetValue(), 42);
            continue;
        }
        pMoney->SetText(c.pszInput);
        EXPECT_EQ(pMoney->GetValue(), c.nRaw);
        EXPECT_EQ(pMoney->GetDisplayText(), c.pszDisplay);
        EXPECT_EQ(pMoney->GetPlainText(), c.pszPlain);
        EXPECT_EQ(pMoney->GetSqlText(), c.pszSql);
    }
}

// An amount as the locale formatter takes it: "-1234.50".
std::string PointDecimal(LONGLONG raw, const MoneyTypeLimits& limits)
{
    // The negation is done in unsigned arithmetic, which wraps and cannot overflow, so even the
    // smallest LONGLONG would get its magnitude. For -5 the subtraction gives 5.
    const unsigned long long magnitude = raw < 0 ? 0ULL - static_cast<unsigned long long>(raw) : raw;
    const unsigned long long scale = static_cast<unsigned long long>(limits.nScale);
    std::string fraction = std::to_string(magnitude % scale);
    // Pads the decimals on the left, or raw 5 with two decimals would read "0.5" and not "0.05".
    // The min keeps the unsigned subtraction from wrapping around if the string were longer than
    // nDecimals.
    fraction.insert(0, limits.nDecimals - std::min<size_t>(fraction.size(), limits.nDecimals), '0');
    // The sign is added by hand, as the magnitude has lost it and the whole part may be 0: -5
    // becomes "-0.05". With no decimals the point is left out too.
    return (raw < 0 ? "-" : "") + std::to_string(magnitude / scale) + (limits.nDecimals ? "." + fraction : "");
}

// The display text of an amount is the locale's number format with the
// type's decimals, for every money type and the edges of its grouping.
TEST(MoneyValues, DisplayTextIsTheLocalesNumberFormat)
{
    // Chosen around the points where the text changes shape: below one unit, both sides of 1000
    // raw, several groups, and the largest LONGLONG. Some lie beyond what a user may enter, which
    // works because SetValue does not check the range.
    const LONGLONG raws[] = {
        0, 1, -1, 99, -100, 999, 1000, -1001, 123456, -9999999, 10000000, 123456789012, -987654321098765, INT64_MAX};
    for (LONG nCode :
         {TYPE_MONEY, TYPE_MONEY3, TYPE_UMONEY, TYPE_CURRENCY, TYPE_UMONEY250T, TYPE_MONEY0, TYPE_MONEYVZ}) {
        CDBFieldDesc desc = MakeDesc(nCode);
        std::unique_ptr<CType> value(CreateFieldObject(&desc));
        auto* pMoney = dynamic_cast<CBaseMoney*>(value.get());
        ASSERT_NE(pMoney, nullptr);
        // Scale and decimals come from the type itself, so the expected text follows a change of
        // the type's limits.
        const MoneyTypeLimits& limits = pMoney->GetTypeLimits();
        // In the order of the fields: decimals, a leading zero before the decimal sign, groups of
        // three, comma as decimal sign, point between groups, and a minus directly before the
        // number.
        const NUMBERFMT format = {limits.nDecimals, 1, 3, ",", ".", 1};
        for (LONGLONG raw : raws) {
            SCOPED_TRACE("code " + std::to_string(nCode) + " raw " + std::to_string(raw));
            pMoney->SetValue(raw);
            std::string expected;
            // Asserted because a failed call gives no expected text to compare with. The input
            // needs a point as decimal sign whatever the locale, which PointDecimal provides.
            ASSERT_TRUE(GetNumberFormat(LOCALE_GERMAN_AUSTRIA, PointDecimal(raw, limits), &format, expected));
            // The qualified name calls the base version even where a type overrides it. The plus
            // of TYPE_MONEYVZ, the blank zero of TYPE_MONEY0 and the shortened third decimal
            // therefore stay out of the comparison.
            EXPECT_EQ(pMoney->CBaseMoney::FormatDisplay(), expected);
        }
    }
}

TEST(MoneyValues, ThreeDecimalsKeepTheirZeroOnlyWhenForced)
{
    CDBFieldDesc desc = MakeDesc(TYPE_MONEY3);
    CMoney3 money(&desc);
    // Raw 12340 has three decimals, the last of them 0, which is the one case where the flag makes
    // a difference.
    money.SetValue(12340);
    EXPECT_EQ(money.GetDisplayText(), "12,34");
    // A global read at the time of formatting, so the same object changes its text without a new
    // value. The checks up to the reset are EXPECTs, as an ASSERT that failed would leave the flag
    // set for the tests after it.
    g_bForceWith3Dec = TRUE;
    EXPECT_EQ(money.GetDisplayText(), "12,340");
    // The plain text follows the flag as well, so text written while it is set has the third
    // decimal.
    EXPECT_EQ(money.GetPlainText(), "12,340");
    g_bForceWith3Dec = FALSE;
    money.SetValue(12345);
    EXPECT_EQ(money.GetDisplayText(), "12,345");
}

// SyncBinding(TRUE) copies the value into the buffer and SyncBinding(FALSE) copies it back. The
// buffer has to be synced after a change and before it is looked at.
TEST(MoneyValues, BindingBufferCarriesNullAsItsStatus)
{
    CMoney money(nullptr);
    money.SyncBinding(TRUE);
    // An empty amount travels as the status null, so the reserved number is not what identifies it
    // in the buffer.
    EXPECT_EQ(money.GetBinding().GetStatus(), COleCurrency::null);
    money.SetValue(123450);
    money.SyncBinding(TRUE);
    EXPECT_EQ(money.GetBinding().GetStatus(), COleCurrency::valid);
    // The raw value is copied unscaled. A currency has four implied decimals, so it stands for
    // 12.3450 there, the same as in the SQL text.
    EXPECT_EQ(money.GetBinding().m_cur, 123450);

    // Plays the part of a database read by writing to the buffer directly.
    money.GetBinding().m_cur = 99;
    money.SyncBinding(FALSE);
    EXPECT_EQ(money.GetValue(), 99);
    // The buffer still holds 99, but the status decides: null makes the value empty whatever the
    // number says.
    money.GetBinding().SetStatus(COleCurrency::null);
    money.SyncBinding(FALSE);
    EXPECT_TRUE(money.IsEmpty());
    EXPECT_EQ(money.GetSqlText(), "NULL");

    // The integer is the raw value, so this is 0,05 and not 5,00.
    CMoney free(5);  // free-standing values from plain integers
    EXPECT_EQ(free.GetValue(), 5);
    // Zero is a value of its own and not the empty state.
    EXPECT_EQ(CUMoney(0).GetPlainText(), "0,00");
}

TEST(TextValues, WidthCountsCharactersAndTheExchangeCuts)
{
    CDBFieldDesc desc = MakeDesc(TYPE_TEXT30);
    CText30 text(&desc);
    const std::string thirty = "Österreichische Gesundheitskas";  // 30 characters, 31 bytes
    // Guards the sample text: if an edit changed its length, the checks below would test a limit
    // other than the one they mean.
    ASSERT_EQ(CountChars(thirty), 30u);
    text.SetText(thirty);
    EXPECT_EQ(text.GetSqlText(), thirty);
    // The 31st character is one too many, and the refusal leaves the earlier text in place.
    EXPECT_THROW(text.SetText(thirty + "e"), CUserException);
    EXPECT_EQ(text.GetValue(), thirty);
    EXPECT_EQ(text.FormatInvalidValueMessage(""), "Wert darf maximal 30 Zeichen enthalten!");

    // SetValue takes the 36 characters without complaint, unlike SetText. Until the value is cut,
    // IsInRange is what reveals the excess.
    text.SetValue(thirty + "e Wien");  // set directly, as a field handle does
    EXPECT_FALSE(text.IsInRange());
    // Cuts by characters: 30 of them take 31 bytes here because of the "Ö". A cut at 30 bytes
    // would lose the last letter as well, and in other texts could split a character.
    text.CutToWidth();  // as the exchange does before a write
    EXPECT_EQ(text.GetValue(), thirty);
    EXPECT_TRUE(text.IsInRange());

    CText quoted("O'Brien");  // no quotes added in any form
    EXPECT_EQ(quoted.GetSqlText(), "O'Brien");
    // The memo is the one text type in the table with a DAO type of its own, 12 where the others
    // have 10.
    EXPECT_EQ(CMemo(nullptr).GetDaoType(), DAO_TYPE_MEMO);
}

TEST(DateValues, LeavesShowTheirForms)
{
    CSDateTime dateTime(nullptr);
    // The time may be left out, in which case it is midnight and shown as 00:00.
    dateTime.SetText("5.3.2024");
    EXPECT_EQ(dateTime.GetValue(), CDateTime(2024, 3, 5));
    EXPECT_EQ(dateTime.GetDisplayText(), "05.03.2024 00:00");
    // Covers a two-digit year, read as 2026, two blanks before the time and an hour of one digit.
    dateTime.SetText("1.12.26  8:05");
    EXPECT_EQ(dateTime.GetValue(), CDateTime(2026, 12, 1, 8, 5));
    // Refused are hour 24, a date without its year, seconds, a time alone and a missing hour.
    for (const char* pszBad : {"1.12.2026 24:00", "1.12 8:05", "1.12.2026 8:05:10", "8:05", "1.12.2026 :05"})
        EXPECT_THROW(dateTime.SetText(pszBad), CUserException) << pszBad;
    // Input of bad form leaves the value alone, in contrast to a well-formed date that is merely
    // out of range.
    EXPECT_EQ(dateTime.GetValue(), CDateTime(2026, 12, 1, 8, 5));
    CSDateTime late(nullptr);
    // The upper limit is 31.12.2050 at midnight, so 8:00 on the same day already lies beyond it.
    late.SetValue(CDateTime(2050, 12, 31, 8, 0));
    EXPECT_FALSE(late.IsInRange());
    late.SetValue(CDateTime(2024, 3, 5, 8, 15, 30));
    // The time is part of the SQL text here. At midnight it is left out, as in the table, where
    // 1.1.1900 gives "#1900-01-01#".
    EXPECT_EQ(late.GetSqlText(), "#2024-03-05 08:15:30#");

    // May is in the second quarter. The shortened form exists in the display alone; the plain text
    // keeps the day, so that copying loses nothing.
    CQuarterText quarter(CDateTime(2024, 5, 15));
    EXPECT_EQ(quarter.GetDisplayText(), "2/2024");
    EXPECT_EQ(quarter.GetPlainText(), "15.05.2024");
    CMonthText month(nullptr);
    month.SetValue(CDateTime(2024, 5, 15));
    EXPECT_EQ(month.GetDisplayText(), "Mai 2024");

    // A time is held with its date parts at 0, and its range covers the hours and minutes.
    CSTime time(CDateTime(0, 0, 0, 14, 30));
    EXPECT_EQ(time.GetSqlText(), "#14:30#");
    EXPECT_EQ(time.GetDisplayText(), "14:30");
    time.SetText("0:00");
    // Midnight is a real value and has to stay apart from the empty time, whose SQL text is NULL.
    EXPECT_EQ(time.GetSqlText(), "#00:00#");
    EXPECT_TRUE(time.IsInRange());

    CSDate date(CDateTime(2024, 3, 5));
    date.SyncBinding(TRUE);
    // An OLE date counts the days from 30.12.1899 with the time as the fraction: 1.1.2024 is
    // 45292, and 64 days later is 5.3.2024, hence 45356 with no fraction.
    EXPECT_EQ(date.GetBinding().m_dt, 45356.0);
    date.SetEmpty();
    date.SyncBinding(TRUE);
    EXPECT_EQ(date.GetBinding().GetStatus(), COleDateTime::null);
    // Fills the buffer as a read would and takes it out of the null status left by the step
    // before, so the value is no longer empty afterwards.
    date.GetBinding().SetDateTime(2024, 3, 6, 0, 0, 0);
    date.SyncBinding(FALSE);
    EXPECT_EQ(date.GetValue(), CDateTime(2024, 3, 6));
}

// A refused date says why: a day the calendar does not have is named with the
// length of its month, a date outside the limits gets the range, and a text
// of no date form as well; a good parse forgets the day refused before.
TEST(DateValues, ARefusedDateNamesItsCause)
{
    struct Case {
        const char* text;
        const char* message;
    };
    // The first four have a day that some month has but not the one named. The message writes out
    // a two-digit year, leaves out the time and knows the leap year 2024 with 29 days. Day 32 and
    // month 13 fit no calendar month at all and get the range text.
    const Case cases[] = {
        {"31.02.1990", "Wert ist kein gültiges Datum: den 31.02.1990 gibt es nicht, der Monat hat nur 28 Tage!"},
        {"29.2.2023", "Wert ist kein gültiges Datum: den 29.02.2023 gibt es nicht, der Monat hat nur 28 Tage!"},
        {"31.4.26", "Wert ist kein gültiges Datum: den 31.04.2026 gibt es nicht, der Monat hat nur 30 Tage!"},
        {"30.02.2024 10:00", "Wert ist kein gültiges Datum: den 30.02.2024 gibt es nicht, der Monat hat nur 29 Tage!"},
        {"32.1.2000", kDateMessage},
        {"1.13.2000", kDateMessage},
        {"1.1.2051", kDateMessage},
        {"Montag", kDateMessage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CSDateTime date(nullptr);
        EXPECT_THROW(date.SetText(c.text), CUserException);
        // The object itself remembers the refused day, so the message has to be fetched before the
        // next input is parsed.
        EXPECT_EQ(date.FormatInvalidValueMessage(""), c.message);
        // An accepted date in between must wipe that memory. Otherwise the refusal after it would
        // still name a day such as 31.02.1990 instead of the range.
        date.SetText("1.1.2000");
        EXPECT_THROW(date.SetText("1.1.2051"), CUserException);
        EXPECT_EQ(date.FormatInvalidValueMessage(""), kDateMessage);
    }
}

TEST(BoolValues, LettersAndTheSharedFlagWord)
{
    // One object takes all letters in turn, so each has to replace the value before it.
    CBool flag(nullptr);
    for (const char* pszYes : {"J", "Y", "T"}) {
        flag.SetText(pszYes);
        EXPECT_EQ(flag.GetValue(), 1);
    }
    for (const char* pszNo : {"N", "B"}) {
        flag.SetText(pszNo);
        EXPECT_EQ(flag.GetValue(), 0);
    }
    for (const char* pszBad : {"j", "X", "JA"})
        EXPECT_THROW(flag.SetText(pszBad), CUserException);
    // The letters are case-sensitive and single. After three refusals the flag still holds the no
    // from "B", written as "N" whichever letter was typed.
    EXPECT_EQ(flag.GetSqlText(), "N");
    EXPECT_EQ(CBool(1).GetDisplayText(), "J");

    // The descriptor names a flag and not a column: the name is looked up in the flag map, which
    // supplies the shared column and the bit. The three flags here use different bits of one word.
    const CDBFieldDesc kfz = {"NutzungFirmenKFZ", TYPE_BOOLEX, 1, 65535, 65535, 0, 0, nullptr};
    const CDBFieldDesc aufrollung = {"AufrollungLStSZ_77_4", TYPE_BOOLEX, 1, 65535, 65535, 0, 0, nullptr};
    const CDBFieldDesc sozialplan = {"Abfertigung67_6_Sozialplan", TYPE_BOOLEX, 1, 65535, 65535, 0, 0, nullptr};
    CBoolEx kfzFlag(&kfz), aufrollungFlag(&aufrollung), sozialplanFlag(&sozialplan);
    EXPECT_TRUE(kfzFlag.HasSharedColumn());
    EXPECT_EQ(kfzFlag.GetSharedColumn(), "AbrechnungFlags");
    // A query has to ask for the shared column, so this returns it in place of the flag's own
    // name.
    EXPECT_EQ(kfzFlag.GetColumnName(0), "AbrechnungFlags");

    LONG host = EMPTY_LONG;  // a new record's host word
    // The flag gets the address of the record's word and works on it directly, so that word has to
    // exist for as long as the flag is synced.
    kfzFlag.SetHost(&host);
    kfzFlag.SetValue(1);
    kfzFlag.SyncBinding(TRUE);
    // Bit 22 alone is set, 1 << 22 = 4194304. The empty host has to count as 0 first, or the bits
    // of its marker number would end up in the word as further flags.
    EXPECT_EQ(host, 4194304);
    kfzFlag.SetValue(0);
    kfzFlag.SyncBinding(TRUE);
    // Writing a no clears the bit again, and the word becomes 0 and not empty.
    EXPECT_EQ(host, 0);

    // Bits 0 and 23 belong to the other two flags. Bit 22 stays clear, so each flag has to pick
    // out its own bit and ignore the rest.
    host = (1 << 0) | (1 << 23);
    for (CBoolEx* p : {&kfzFlag, &aufrollungFlag, &sozialplanFlag}) {
        p->SetHost(&host);
        p->SyncBinding(FALSE);
    }
    EXPECT_EQ(aufrollungFlag.GetValue(), 1);
    EXPECT_EQ(sozialplanFlag.GetValue(), 1);
    EXPECT_EQ(kfzFlag.GetValue(), 0);

    host = EMPTY_LONG;  // never empty after a read
    // The flag was 1 before this, so the 0 comes from the empty word and is not a leftover.
    aufrollungFlag.SyncBinding(FALSE);
    EXPECT_EQ(aufrollungFlag.GetValue(), 0);
}

// The name in the descriptor decides: with one the value is a column, and without a name or
// without a descriptor it is a parameter.
TEST(FieldNames, ColumnsSharedColumnsAndParameters)
{
    CDBFieldDesc named = {"Betrag", TYPE_MONEY, 1, 65535, 65535, 0, 0, nullptr};
    CDBFieldDesc parameter = {nullptr, TYPE_MONEY, 1, 65535, 65535, 0, 0, nullptr};
    // The third is built from a raw amount and has no descriptor, so the name functions must cope
    // with that as well.
    CMoney column(&named), param(&parameter), free(0);
    EXPECT_FALSE(column.IsParameter());
    EXPECT_TRUE(param.IsParameter());
    EXPECT_TRUE(free.IsParameter());
    EXPECT_FALSE(column.HasSharedColumn());
    // The number passed in does not matter for a named column; a parameter uses it to build its
    // name, as in "Param3".
    EXPECT_EQ(column.GetColumnName(3), "Betrag");
    EXPECT_EQ(param.GetColumnName(3), "Param3");
    // Returns an empty string when there is no shared column, whereas GetFieldName below returns
    // null when there is no name, so its callers have to check before they use it.
    EXPECT_EQ(free.GetSharedColumn(), "");
    EXPECT_STREQ(column.GetFieldName(), "Betrag");
    EXPECT_EQ(free.GetFieldName(), nullptr);
}

}  // namespace
