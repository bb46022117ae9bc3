// Field values: one table walks all 57 type codes through the factory, then
// the families' own rules.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "db/TypeBool.h"
#include "db/TypeDate.h"
#include "db/TypeMoney.h"
#include "db/TypeNum.h"
#include "db/TypeText.h"

namespace {

// Drives the field value classes from one table of expected texts, limits and messages. For each
// row a descriptor is built with MakeDesc, CreateFieldObject turns it into a value object, and the
// object is fed typed input while its plain, display and SQL texts are compared with the row. A
// second test reuses the rows that are not text to show what a refused input leaves behind, and a
// third asks the factory for codes outside the table. No state is shared between the tests apart
// from the constant table.
const char kBoolMessage[] = "Wert muss 'J', 'Y' oder 'T' bzw. 'N' oder 'B' sein!";
const char kDateMessage[] = "Wert muss im Bereich von 01.01.1900 bis 31.12.2050 liegen!";

// A text row (low is null) is checked with "a" as the smallest value and the
// width in "ä" (two bytes, one character) as the largest.
struct TypeCase {
    // Handed to the factory through the descriptor. Rows are not looked up by position, so the
    // code stored here, not the row's index, decides which object is tested.
    LONG nCode;
    // What GetTypeId() answers, which can differ from the code the object was created with: code
    // 20 reports 8, and codes 21 and 22 both report 10. Code that switches on the reported id
    // therefore cannot tell 22 from 10, although 22 displays a plus sign.
    LONG nReportedId;
    // For text rows this is the largest number of characters accepted, and the refused input is
    // built from it. For the other rows it is just compared with GetWidth().
    WORD nWidth;
    // The boolean codes differ here: code 0 expects 1 and code 1 expects 4. Text rows expect 10,
    // except code 9 with its 16384 characters, which expects 12.
    short nDaoType;
    const char* pszLow;          // typed input of the smallest value
    // The plain form has the full number of decimals but no thousands separators: "-20000000"
    // typed into code 6 comes back as "-20000000,00". Dates and times are padded, so "1.1.1900"
    // becomes "01.01.1900" and "0:00" becomes "00:00".
    const char* pszLowPlain;
    // Amounts reach SQL as a count of their smallest unit. Code 6 writes -20000000,00 as
    // -2000000000. Rows with four SQL decimals print the same count divided by 10000: for code 24,
    // 0,01 is one unit and appears as 0.0001, and for code 11 with its three decimals,
    // 100000000000 is 10^14 units and appears as 10000000000.0000.
    const char* pszLowSql;
    // Some rows use this input to cover looser spellings as well: commas between the parts of a
    // date in code 5, a dot in the time "23.59" in code 15, and a leading plus sign in code 8.
    const char* pszHigh;         // typed input of the largest value
    // The display form groups the thousands of amounts with dots but leaves whole numbers
    // ungrouped, as in "2000000000". It can also lose information: codes 25 and 26 show 31.12.2050
    // as the quarter "4/2050" and the month "Dezember 2050", so the day cannot be recovered from
    // it.
    const char* pszHighDisplay;
    const char* pszHighSql;
    // Breaks either a limit or the format. "201" is one above the limit of code 2, "7,25" has one
    // decimal too many for code 49, and "1,2345" has one too many for code 11. "1.000,00" shows
    // that grouped thousands are refused as input although the display form writes them, so a
    // display text cannot in general be typed back.
    const char* pszBad;          // refused input
    // The limits in this text are written without thousands separators, like the plain form. A
    // changed limit therefore has to be changed here as well as in the low, high and refused
    // columns of the row.
    const char* pszMessage;      // invalid-value message without a label
};

// Holds one row for each code from 0 to 56. A new type code needs a new row, because the first
// test compares the number of rows with TYPE_COUNT before it checks anything else.
const TypeCase kTypeCases[] = {
    // code id  width dao  low               low plain            low SQL               high             high display             high SQL             refused               message
    { 0,  0,     1,  1, "N",              "N",                 "N",                  "J",             "J",                     "J",                 "j",                  kBoolMessage},
    { 1,  1,     4,  4, "B",              "N",                 "N",                  "T",             "J",                     "J",                 "JA",                 kBoolMessage},
    { 2,  2,     3,  2, "0",              "0",                 "0",                  "200",           "200",                   "200",               "201",                "Wert muss im Bereich von 0 bis 200 liegen !"},
    { 3,  3,     1, 10, nullptr,          nullptr,             nullptr,              nullptr,         nullptr,                 nullptr,             nullptr,              "Wert darf maximal 1 Zeichen enthalten!"},
    { 4,  4,    10,  8, "1.1.1900",       "01.01.1900",        "#1900-01-01#",       "31.12.2050",    "31.12.2050",            "#2050-12-31#",      "1.1.2051",           kDateMessage},
    { 5,  5,    10,  8, "1.1.1900",       "01.01.1900 00:00",  "#1900-01-01#",       "31,12,2050",    "31.12.2050 00:00",      "#2050-12-31#",      "31.12.1899",         kDateMessage},
    { 6,  6,    11,  4, "-20000000",      "-20000000,00",      "-2000000000",        "20000000",      "20.000.000,00",         "2000000000",        "20000000,01",        "Wert muss im Bereich von -20000000,00 bis 20000000,00 liegen (max. 2 Nachkommastellen) !"},
    { 7,  7,    10,  4, "0",              "0",                 "0",                  "2000000000",    "2000000000",            "2000000000",        "-1",                 "Wert muss im Bereich von 0 bis 2000000000 liegen !"},
    { 8,  8,    10,  4, "0",              "0",                 "0",                  "+2000000000",   "2000000000",            "2000000000",        "2000000001",         "Wert muss im Bereich von 0 bis 2000000000 liegen !"},
    { 9,  9, 16384, 12, nullptr,          nullptr,             nullptr,              nullptr,         nullptr,                 nullptr,             nullptr,              "Wert darf maximal 16384 Zeichen enthalten!"},
    {10, 10,    17,  5, "-1000000000000", "-1000000000000,00", "-10000000000.0000",  "1000000000000", "1.000.000.000.000,00",  "10000000000.0000",  "1000000000000,01",   "Wert muss im Bereich von -1000000000000,00 bis 1000000000000,00 liegen (max. 2 Nachkommastellen) !"},
    {11, 11,    17,  5, "-100000000000",  "-100000000000,00",  "-10000000000.0000",  "100000000000",  "100.000.000.000,00",    "10000000000.0000",  "1,2345",             "Wert muss im Bereich von -100000000000,00 bis 100000000000,00 liegen (max. 3 Nachkommastellen) !"},
    {12, 12,    10, 10, nullptr,          nullptr,             nullptr,              nullptr,         nullptr,                 nullptr,             nullptr,              "Wert darf maximal 10 Zeichen enthalten!"},
    {13, 13,    20, 10, nullptr,          nullptr,             nullptr,              nullptr,         nullptr,                 nullptr,             nullptr,              "Wert darf maximal 20 Zeichen enthalten!"},
    {14, 14,    50, 10, nullptr,          nullptr,             nullptr,              nullptr,         nullptr,                 nullptr,             nullptr,              "Wert darf maximal 50 Zeichen enthalten!"},
    {15, 15,     5,  8, "0:00",           "00:00",             "#00:00#",            "23.59",         "23:59",                 "#23:59#",           "24:00",              "Wert muss im Bereich von 00:00 bis 23:59 liegen!"},
    {16, 16,    11,  4, "0",              "0,00",              "0",                  "20000000",      "20.000.000,00",         "2000000000",        "-0,01",              "Wert muss im Bereich von 0,00 bis 20000000,00 liegen (max. 2 Nachkommastellen) !"},
    {17, 17,    10,  4, "0",              "0",                 "0",                  "2000000000",    "2000000000",            "2000000000",        "1.5",                "Wert muss im Bereich von 0 bis 2000000000 liegen !"},
    {18, 18,    16,  5, "0",              "0,00",              "0.0000",             "1000000000000", "1.000.000.000.000,00",  "10000000000.0000",  "-1",                 "Wert muss im Bereich von 0,00 bis 1000000000000,00 liegen (max. 2 Nachkommastellen) !"},
    {19, 19,     6,  3, "0",              "0",                 "0",                  "30000",         "30000",                 "30000",             "30001",              "Wert muss im Bereich von 0 bis 30000 liegen !"},
    {20,  8,    10,  4, "0",              "0",                 "0",                  "2000000000",    "2000000000",            "2000000000",        "x",                  "Wert muss im Bereich von 0 bis 2000000000 liegen !"},
    {21, 10,    17,  5, "-1000000000000", "-1000000000000,00", "-10000000000.0000",  "1000000000000", "1.000.000.000.000,00",  "10000000000.0000",  "+5",                 "Wert muss im Bereich von -1000000000000,00 bis 1000000000000,00 liegen (max. 2 Nachkommastellen) !"},
    {22, 10,    17,  5, "-1000000000000", "-1000000000000,00", "-10000000000.0000",  "1000000000000", "+1.000.000.000.000,00", "10000000000.0000",  "1.000,00",           "Wert muss im Bereich von -1000000000000,00 bis 1000000000000,00 liegen (max. 2 Nachkommastellen) !"},
    {23, 23,    16,  5, "0",              "0,000000000",       "0.0000",             "100000",        "100.000,000000000",     "10000000000.0000",  "100000,000000001",   "Wert muss im Bereich von 0,000000000 bis 100000,000000000 liegen (max. 9 Nachkommastellen) !"},
    {24, 24,     9,  5, "0,01",           "0,01",              "0.0001",             "250000",        "250.000,00",            "2500.0000",         "0,00",               "Wert muss im Bereich von 0,01 bis 250000,00 liegen (max. 2 Nachkommastellen) !"},
    {25, 25,    10,  8, "1.1.1900",       "01.01.1900",        "#1900-01-01#",       "31.12.2050",    "4/2050",                "#2050-12-31#",      "1.1.2051",           kDateMessage},
    {26, 26,    10,  8, "1.1.1900",       "01.01.1900",        "#1900-01-01#",       "31.12.2050",    "Dezember 2050",         "#2050-12-31#",      "1.1.2051",           kDateMessage},
    {27, 27,     9,  4, "-10000",         "-10000,00",         "-1000000",           "10000",         "10.000,00",             "1000000",           "10000,01",           "Wert muss im Bereich von -10000,00 bis 10000,00 liegen (max. 2 Nachkommastellen) !"},
    {28, 28,     8,  4, "0",              "0,00",              "0",                  "10000",         "10.000,00",             "1000000",           "-1",                 "Wert muss im Bereich von 0,00 bis 10000,00 liegen (max. 2 Nachkommastellen) !"},
    {29, 29,     1,  2, "1",              "1",                 "1",                  "9",             "9",                     "9",                 "0",                  "Wert muss im Bereich von 1 bis 9 liegen !"},
    {30, 30,     2,  2, "1",              "1",                 "1",                  "99",            "99",                    "99",                "100",                "Wert muss im Bereich von 1 bis 99 liegen !"},
    {31, 31,     1,  2, "0",              "0",                 "0",                  "5",             "5",                     "5",                 "6",                  "Wert muss im Bereich von 0 bis 5 liegen !"},
    {32, 32,     2,  2, "0",              "0",                 "0",                  "30",            "30",                    "30",                "31",                 "Wert muss im Bereich von 0 bis 30 liegen !"},
    {33, 33,     2,  2, "1",              "1",                 "1",                  "30",            "30",                    "30",                "0",                  "Wert muss im Bereich von 1 bis 30 liegen !"},
    {34, 34,     3,  2, "1",              "1",                 "1",                  "200",           "200",                   "200",               "201",                "Wert muss im Bereich von 1 bis 200 liegen !"},
    {35, 35,     3,  3, "1",              "1",                 "1",                  "500",           "500",                   "500",               "501",                "Wert muss im Bereich von 1 bis 500 liegen !"},
    {36, 36,     3,  3, "1",              "1",                 "1",                  "999",           "999",                   "999",               "1000",               "Wert muss im Bereich von 1 bis 999 liegen !"},
    {37, 37,     2, 10, nullptr,          nullptr,             nullptr,              nullptr,         nullptr,                 nullptr,             nullptr,              "Wert darf maximal 2 Zeichen enthalten!"},
    {38, 38,     3, 10, nullptr,          nullptr,             nullptr,              nullptr,         nullptr,                 nullptr,             nullptr,              "Wert darf maximal 3 Zeichen enthalten!"},
    {39, 39,     4, 10, nullptr,          nullptr,             nullptr,              nullptr,         nullptr,                 nullptr,             nullptr,              "Wert darf maximal 4 Zeichen enthalten!"},
    {40, 40,     5, 10, nullptr,          nullptr,             nullptr,              nullptr,         nullptr,                 nullptr,             nullptr,              "Wert darf maximal 5 Zeichen enthalten!"},
    {41, 41,     7, 10, nullptr,          nullptr,             nullptr,              nullptr,         nullptr,                 nullptr,             nullptr,              "Wert darf maximal 7 Zeichen enthalten!"},
    {42, 42,     8, 10, nullptr,          nullptr,             nullptr,              nullptr,         nullptr,                 nullptr,             nullptr,              "Wert darf maximal 8 Zeichen enthalten!"},
    {43, 43,    30, 10, nullptr,          nullptr,             nullptr,              nullptr,         nullptr,                 nullptr,             nullptr,              "Wert darf maximal 30 Zeichen enthalten!"},
    {44, 44,    40, 10, nullptr,          nullptr,             nullptr,              nullptr,         nullptr,                 nullptr,             nullptr,              "Wert darf maximal 40 Zeichen enthalten!"},
    {45, 45,   255, 10, nullptr,          nullptr,             nullptr,              nullptr,         nullptr,                 nullptr,             nullptr,              "Wert darf maximal 255 Zeichen enthalten!"},
    {46, 46,     5,  4, "0",              "0,00",              "0",                  "25",            "25,00",                 "2500",              "25,01",              "Wert muss im Bereich von 0,00 bis 25,00 liegen (max. 2 Nachkommastellen) !"},
    {47, 47,     5,  4, "0",              "0,00",              "0",                  "99,99",         "99,99",                 "9999",              "100",                "Wert muss im Bereich von 0,00 bis 99,99 liegen (max. 2 Nachkommastellen) !"},
    {48, 48,     6,  4, "-25",            "-25,00",            "-2500",              "25",            "25,00",                 "2500",              "-25,01",             "Wert muss im Bereich von -25,00 bis 25,00 liegen (max. 2 Nachkommastellen) !"},
    {49, 49,     7,  4, "0",              "0,0",               "0",                  "50000",         "50.000,0",              "500000",            "7,25",               "Wert muss im Bereich von 0,0 bis 50000,0 liegen (max. 1 Nachkommastellen) !"},
    {50, 50,     2,  2, "1",              "1",                 "1",                  "31",            "31",                    "31",                "32",                 "Wert muss im Bereich von 1 bis 31 liegen !"},
    {51, 51,     1,  2, "1",              "1",                 "1",                  "7",             "7",                     "7",                 "8",                  "Wert muss im Bereich von 1 bis 7 liegen !"},
    {52, 52,     2,  2, "0",              "0",                 "0",                  "12",            "12",                    "12",                "13",                 "Wert muss im Bereich von 0 bis 12 liegen !"},
    {53, 53,     4,  3, "1900",           "1900",              "1900",               "2050",          "2050",                  "2050",              "1899",               "Wert muss im Bereich von 1900 bis 2050 liegen !"},
    {54, 54,     6,  4, "0",              "0,00",              "0",                  "100",           "100,00",                "10000",             "100,01",             "Wert muss im Bereich von 0,00 bis 100,00 liegen (max. 2 Nachkommastellen) !"},
    {55, 55,     7,  4, "-200",           "-200,00",           "-20000",             "200",           "200,00",                "20000",             "200,01",             "Wert muss im Bereich von -200,00 bis 200,00 liegen (max. 2 Nachkommastellen) !"},
    {56, 56,    10, 10, nullptr,          nullptr,             nullptr,              nullptr,         nullptr,                 nullptr,             nullptr,              "Wert darf maximal 10 Zeichen enthalten!"},
};

// Counts pieces, not bytes: Repeat("ä", 3) gives three characters in six bytes, and n = 0 gives an
// empty string.
std::string Repeat(const char* pszPiece, size_t n)
{
    std::string s;
    for (size_t i = 0; i < n; ++i)
        s += pszPiece;
    return s;
}

// A descriptor per code; the boolean bit field needs a name of the flag map.
CDBFieldDesc MakeDesc(LONG nCode)
{
    return CDBFieldDesc{nCode == TYPE_BOOLEX ? "Neugruendung" : "Feld", nCode, 1, 65535, 65535, 0, 0, nullptr};
}

TEST(TypeCodes, EveryCodeParsesFormatsAndChecksItsLimits)
{
    // Stops the test when a type code was added without a row, since the loop below could not
    // notice a missing one.
    ASSERT_EQ(std::size(kTypeCases), static_cast<size_t>(TYPE_COUNT));
    for (const TypeCase& c : kTypeCases) {
        // The rows run through the same assertions, so without this trace a failure would not tell
        // which type code it belongs to.
        SCOPED_TRACE("type code " + std::to_string(c.nCode));
        // Declared before the value so that it is destroyed after it; the object is created from
        // this descriptor's address.
        CDBFieldDesc desc = MakeDesc(c.nCode);
        std::unique_ptr<CType> value(CreateFieldObject(&desc));
        // The lines below dereference the pointer. A failure here leaves the whole test, so the
        // remaining codes are not checked either.
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->GetTypeId(), c.nReportedId);
        EXPECT_EQ(value->GetWidth(), c.nWidth);
        EXPECT_EQ(value->GetDaoType(), c.nDaoType);

        // A new value is empty and shows so in all three forms.
        EXPECT_TRUE(value->IsEmpty());
        EXPECT_EQ(value->GetDisplayText(), "");
        EXPECT_EQ(value->GetPlainText(), "");
        EXPECT_EQ(value->GetSqlText(), "NULL");

        const bool bText = c.pszLow == nullptr;
        const std::string low = bText ? "a" : c.pszLow;
        // Two-byte characters prove that the limit counts characters. With width 3 this string has
        // six bytes and must pass, while the refused one has four characters in eight bytes; a
        // check on bytes would already turn this one down.
        const std::string high = bText ? Repeat("ä", c.nWidth) : c.pszHigh;
        const std::string bad = bText ? Repeat("ä", c.nWidth + 1u) : c.pszBad;

        // The blank before and the tab after the input must be stripped, because the plain text is
        // compared with the value alone.
        value->SetText(" " + low + "\t");
        EXPECT_FALSE(value->IsEmpty());
        EXPECT_TRUE(value->IsInRange());
        EXPECT_EQ(value->GetPlainText(), bText ? low : c.pszLowPlain);
        // Text comes back from GetSqlText() as it was typed, without quotes, whereas a date
        // already carries its # delimiters. Whoever builds a statement from a text value has to
        // add the quoting.
        EXPECT_EQ(value->GetSqlText(), bText ? low : c.pszLowSql);

        // Overwrites the smallest value without clearing it first, so the checks also show that
        // nothing of the earlier input remains.
        value->SetText(high);
        EXPECT_TRUE(value->IsInRange());
        EXPECT_EQ(value->GetDisplayText(), bText ? high : c.pszHighDisplay);
        EXPECT_EQ(value->GetSqlText(), bText ? high : c.pszHighSql);

        // SetText() reports both a broken format and a broken limit by throwing the same exception
        // type, so the caller gets the reason from the message and not from the type.
        EXPECT_THROW(value->SetText(bad), CUserException);
        // The message is built from the type's limits and not from the refused input, which is why
        // it can be asked for separately. Passing null as the label leaves the label out.
        EXPECT_EQ(value->GetInvalidValueMessage(nullptr), c.pszMessage);

        // Input made up of white space is not an error but empties the value, even for types whose
        // smallest value is above 0, such as code 29 with its range from 1 to 9.
        value->SetText(" \t\r\n");
        EXPECT_TRUE(value->IsEmpty());
        EXPECT_EQ(value->GetSqlText(), "NULL");
    }
}

TEST(TypeCodes, RefusedInputLeavesTheValueAloneExceptForDatesOutOfRange)
{
    for (const TypeCase& c : kTypeCases) {
        // Text codes are left out because "1x" is valid input for text of two or more characters
        // and would not be refused there.
        if (!c.pszLow)
            continue;
        SCOPED_TRACE("type code " + std::to_string(c.nCode));
        CDBFieldDesc desc = MakeDesc(c.nCode);
        std::unique_ptr<CType> value(CreateFieldObject(&desc));
        // Starts from the largest value so that a value that survived can be told apart from one
        // that was emptied or reset to its smallest.
        value->SetText(c.pszHigh);
        // Fits none of the remaining formats: it is no number, date, time or boolean letter. A
        // parser that stopped after the leading 1 would accept it in the many types that allow 1,
        // and would change the value.
        EXPECT_THROW(value->SetText("1x"), CUserException);
        // The SQL text is compared because it keeps the whole date, while the display text of
        // codes 25 and 26 would hide a changed day.
        EXPECT_EQ(value->GetSqlText(), c.pszHighSql);
    }
    // A well-formed date outside the limits stays in the value, so the dialog
    // can keep it in the control while it shows the range message.
    CSDate date(nullptr);
    // One day past the upper limit of 31.12.2050. The limits apply although the value was created
    // without a descriptor.
    EXPECT_THROW(date.SetText("1.1.2051"), CUserException);
    EXPECT_EQ(date.GetPlainText(), "01.01.2051");
    // After the exception the object holds the refused date and not its previous one, so code that
    // catches it has to ask IsInRange() before it uses or stores the value.
    EXPECT_FALSE(date.IsInRange());
}

// Null is the factory's answer to a code it does not know, without an exception, so callers have
// to test the pointer. 57 is the first code after the table, and -1 covers the range below 0.
TEST(TypeCodes, UnknownCodesCreateNothing)
{
    for (LONG nCode : {57, 58, 1000, -1}) {
        CDBFieldDesc desc = MakeDesc(nCode);
        EXPECT_EQ(CreateFieldObject(&desc), nullptr) << nCode;
    }
}

}  // namespace
