// The column readers' rule: an empty value reads as the reader's empty answer;
// a missing column, and a column of another type unless its value means the
// same, is named in the program log and refused with std::logic_error, never
// read as empty; a saved query's result columns follow the same rule.
#include "db/ColumnReaders.h"

#include "db/TypePtr.h"
#include "tests/db/DBDataTestDb.h"
#include "util/AppLog.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr WORD kParameterOnlyQuery = 65343;  // VLohnjournal: four parameters, no result fields

std::string FileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// What a reader answers, as text; "refused" when it threw std::logic_error
// naming the column and wrote an error entry naming it into the program log
// (a refusal or an entry without the other is told apart).
using Reader = std::function<std::string(CDBData*, const char*)>;
std::string Answer(const Reader& read, CDBData* pRecord, const char* pszName)
{
    const std::string log = GetAppLog().GetFileName();
    const size_t before = FileText(log).size();
    const std::string named = "Spalte '" + std::string(pszName ? pszName : "(ohne Namen)") + "'";
    std::string value;
    bool refused = false;
    try {
        value = read(pRecord, pszName);
    } catch (const std::logic_error& e) {
        refused = std::string(e.what()).find(named) != std::string::npos;
        value = refused ? "" : std::string("another error: ") + e.what();
    }
    const std::string added = FileText(log).substr(before);
    const bool logged = added.find("Error: ") != std::string::npos && added.find(named) != std::string::npos;
    if (refused)
        return logged ? "refused" : "refused unlogged";
    return logged ? "refused" + value : value;
}

const Reader kFlag = [](CDBData* p, const char* n) { return std::to_string(ReadFlag(p, n)); };
const Reader kLong = [](CDBData* p, const char* n) { return std::to_string(ReadLong(p, n)); };
const Reader kKey = [](CDBData* p, const char* n) { return std::to_string(ReadKey(p, n)); };
const Reader kMoney = [](CDBData* p, const char* n) { return std::to_string(ReadMoney(p, n)); };
const Reader kDate = [](CDBData* p, const char* n) {
    const CDateTime d = ReadDate(p, n);
    return d.IsEmpty() ? std::string("empty") : d.FormatDate();
};
const Reader kText = [](CDBData* p, const char* n) { return ReadText(p, n); };
const Reader kEmpty = [](CDBData* p, const char* n) { return std::to_string(IsColumnEmpty(p, n)); };

struct Case {
    const char* reader;
    const Reader& read;
    const char* column;
    const char* expected;
};

class ColumnReadersTest : public DBDataDbTest {
protected:
    void SetUp() override
    {
        DBDataDbTest::SetUp();
        ASSERT_TRUE(GetAppLog().OpenFile(m_folder.File("zirbo.log"), FALSE));
    }
    void TearDown() override
    {
        GetAppLog().CloseFile();
        DBDataDbTest::TearDown();
    }
};

TEST_F(ColumnReadersTest, AFieldReadsByTheRule)
{
    CDBData pay(DBID_ABRECHNUNG, nullptr);
    pay.ClearFields();
    // clang-format off
    const Case empty[] = {
        {"flag",  kFlag,  "Teilzeit",      "0"},
        {"bit",   kFlag,  "SVBonus",         "0"},
        {"long",  kLong,  "LStTage",         "0"},
        {"key",   kKey,   "EinAustrittNr",   "1246576928"},
        {"money", kMoney, "Brutto",          "0"},
        {"date",  kDate,  "Monat",           "empty"},
        {"text",  kText,  "Bemerkung",       ""},
        {"empty", kEmpty, "Brutto",          "1"},
    };
    // clang-format on
    for (const Case& c : empty)
        EXPECT_EQ(Answer(c.read, &pay, c.column), c.expected) << "empty " << c.reader << " " << c.column;

    CTypePtr<CBool>(&pay, "Teilzeit") = TRUE;
    CTypePtr<CBoolEx>(&pay, "SVBonus") = TRUE;
    CTypePtr<CByte>(&pay, "LStTage") = 30;
    CTypePtr<CKey>(&pay, "EinAustrittNr") = 0;
    CTypePtr<CMoney>(&pay, "Brutto") = 123450;
    CTypePtr<CSDate>(&pay, "Monat") = CDateTime(2026, 2, 1);
    CTypePtr<CBaseText>(&pay, "Bemerkung") = std::string("Prämie");
    // clang-format off
    const Case set[] = {
        {"flag",           kFlag,  "Teilzeit",    "1"},
        {"bit",            kFlag,  "SVBonus",       "1"},
        {"number as flag", kFlag,  "LStTage",       "1"},
        {"long",           kLong,  "LStTage",       "30"},
        {"key 0",          kKey,   "EinAustrittNr", "0"},
        {"money",          kMoney, "Brutto",        "123450"},
        {"date",           kDate,  "Monat",         "01.02.2026"},
        {"text",           kText,  "Bemerkung",     "Prämie"},
        {"number as text", kText,  "LStTage",       "30"},
        {"empty",          kEmpty, "Brutto",        "0"},
    };
    // clang-format on
    for (const Case& c : set)
        EXPECT_EQ(Answer(c.read, &pay, c.column), c.expected) << "set " << c.reader << " " << c.column;

    // Another type is refused, and so is a misspelt or missing column: none
    // reads as "no", 0 or "".
    // clang-format off
    const Case refused[] = {
        {"text as flag",   kFlag,  "Bemerkung",  "refused"},
        {"flag as long",   kLong,  "Teilzeit", "refused"},
        {"money as key",   kKey,   "Brutto",     "refused"},
        {"number as money", kMoney, "LStTage",   "refused"},
        {"text as date",   kDate,  "Bemerkung",  "refused"},
        {"misspelt flag",  kFlag,  "Teilzet",  "refused"},
        {"misspelt long",  kLong,  "LStTag",     "refused"},
        {"misspelt key",   kKey,   "EinAustritNr", "refused"},
        {"misspelt money", kMoney, "Bruto",      "refused"},
        {"misspelt date",  kDate,  "Monnat",     "refused"},
        {"misspelt text",  kText,  "Bemerkng",   "refused"},
        {"misspelt empty", kEmpty, "Bruto",      "refused"},
        {"case differs",   kMoney, "brutto",     "refused"},
    };
    // clang-format on
    for (const Case& c : refused)
        EXPECT_EQ(Answer(c.read, &pay, c.column), c.expected) << c.reader << " " << c.column;
    EXPECT_TRUE(HasColumn(&pay, "Brutto"));
    EXPECT_FALSE(HasColumn(&pay, "Bruto"));
    EXPECT_EQ(Answer(kFlag, nullptr, "Teilzeit"), "refused");
    EXPECT_EQ(Answer(kText, &pay, nullptr), "refused");
    EXPECT_FALSE(HasColumn(nullptr, "Brutto"));
}

// The values of a query's result columns, read by name as each case says.
// clang-format off
const Case kQueryCases[] = {
    {"text",          kText,  "T", "x"},
    {"null text",     kText,  "N", ""},
    {"null long",     kLong,  "N", "0"},
    {"null key",      kKey,   "N", "1246576928"},
    {"null money",    kMoney, "N", "0"},
    {"null date",     kDate,  "N", "empty"},
    {"null flag",     kFlag,  "N", "0"},
    {"empty text",    kEmpty, "E", "1"},
    {"empty as date", kDate,  "E", "empty"},
    {"empty as key",  kKey,   "E", "1246576928"},
    {"TRUE",          kFlag,  "F", "1"},
    {"FALSE",         kFlag,  "Z", "0"},
    {"key 0",         kKey,   "Z", "0"},
    {"money",         kMoney, "M", "1234"},
    {"date",          kDate,  "D", "01.02.2026"},
    {"missing",       kText,  "Q", "refused"},
    {"missing flag",  kFlag,  "Q", "refused"},
    {"missing empty", kEmpty, "Q", "refused"},
};
// clang-format on

// The row reader's answer for the i-th column, by the named reader it stands for.
Reader RowReader(const Reader& named, const CColumnRow& row, size_t i)
{
    return [&named, &row, i](CDBData*, const char*) {
        if (&named == &kFlag)
            return std::to_string(row.Flag(i));
        if (&named == &kLong)
            return std::to_string(row.Long(i));
        if (&named == &kKey)
            return std::to_string(row.Key(i));
        if (&named == &kMoney)
            return std::to_string(row.Money(i));
        if (&named == &kDate) {
            const CDateTime d = row.Date(i);
            return d.IsEmpty() ? std::string("empty") : d.FormatDate();
        }
        if (&named == &kEmpty)
            return std::to_string(row.IsEmpty(i));
        return row.Text(i);
    };
}

TEST_F(ColumnReadersTest, AQuerysResultColumnReadsByTheRule)
{
    Exec("INSERT INTO Dienstnehmer (DienstnehmerNr, Nr) VALUES (1, 1)");
    ASSERT_TRUE(m_db.CreateQueryDef("VLohnjournal", "SELECT 'x' AS T, NULL AS N, '' AS E, -1 AS F, 0 AS Z, 1234 AS M, "
                                                    "'2026-02-01' AS D FROM Dienstnehmer"));
    CDBData rows(kParameterOnlyQuery, &m_db);
    ASSERT_TRUE(rows.Open() && rows.MoveFirst()) << LastMessage();
    for (const Case& c : kQueryCases)
        EXPECT_EQ(Answer(c.read, &rows, c.column), c.expected) << c.reader << " " << c.column;
    EXPECT_TRUE(HasColumn(&rows, "M"));
    EXPECT_FALSE(HasColumn(&rows, "Q"));

    // Past the last row every column reads as empty; a missing one is still refused.
    ASSERT_TRUE(rows.MoveNext());
    ASSERT_TRUE(rows.IsEOF());
    EXPECT_EQ(Answer(kText, &rows, "T"), "");
    EXPECT_EQ(Answer(kMoney, &rows, "M"), "0");
    EXPECT_EQ(Answer(kText, &rows, "Q"), "refused");
}

// A reader of the same columns on row after row answers every case as the
// named readers do: on a row, past the last row, after the query was opened
// again, and for a table's fields.
TEST_F(ColumnReadersTest, ARowReaderAnswersAsTheNamedReaders)
{
    Exec("INSERT INTO Dienstnehmer (DienstnehmerNr, Nr) VALUES (1, 1)");
    Exec("INSERT INTO Dienstnehmer (DienstnehmerNr, Nr) VALUES (2, 2)");
    ASSERT_TRUE(m_db.CreateQueryDef("VLohnjournal", "SELECT 'x' AS T, NULL AS N, '' AS E, -1 AS F, 0 AS Z, 1234 AS M, "
                                                    "'2026-02-01' AS D FROM Dienstnehmer"));
    CDBData rows(kParameterOnlyQuery, &m_db);
    std::vector<const char*> names;
    for (const Case& c : kQueryCases)
        names.push_back(c.column);
    CColumnRow row(rows, names);
    const auto Compare = [&](const char* pszWhere) {
        row.Fetch();
        for (size_t i = 0; i < std::size(kQueryCases); ++i) {
            const Case& c = kQueryCases[i];
            EXPECT_EQ(Answer(RowReader(c.read, row, i), &rows, c.column), Answer(c.read, &rows, c.column))
                << pszWhere << ": " << c.reader << " " << c.column;
        }
    };
    Compare("closed");
    ASSERT_TRUE(rows.Open() && rows.MoveFirst()) << LastMessage();
    Compare("first row");
    ASSERT_TRUE(rows.MoveNext());
    Compare("second row");
    ASSERT_TRUE(rows.MoveNext() && rows.IsEOF());
    Compare("past the last row");
    rows.Close();
    ASSERT_TRUE(rows.Open() && rows.MoveFirst()) << LastMessage();
    Compare("opened again");

    CDBData people(DBID_DIENSTNEHMER, &m_db);
    ASSERT_TRUE(people.Open() && people.MoveFirst()) << LastMessage();
    CColumnRow person(people, {"Nr", "Nachname", "Nrr"});
    person.Fetch();
    EXPECT_EQ(person.Text(0), "1");
    EXPECT_EQ(person.Text(1), "");
    EXPECT_EQ(Answer(RowReader(kLong, person, 2), &people, "Nrr"), "refused");
}

}  // namespace
