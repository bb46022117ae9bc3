// The field formats of the social-insurance outputs on a row of the
// employee table (kept in memory), and the store of message references on
// the full-schema file.
#include "db/DBData.h"
#include "db/TableIds.h"
#include "db/TypePtr.h"
#include "reports/ReportFieldRequest.h"
#include "reports/sv/MeldungReferenz.h"
#include "reports/sv/SVFieldFormats.h"
#include "tests/support/AppDatabaseTest.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class SVFieldFormatsTest : public CAppDatabaseTest {
protected:
    // The employee row with the number and the stored birth date (empty:
    // none stored).
    void SetPerson(CDBData& row, const std::string& svnr, const CDateTime& born)
    {
        CTypePtr<CBaseText>(&row, "SVNr") = svnr;
        CTypePtr<CSDate> date(&row, "Geburtsdatum");
        if (born.IsEmpty())
            date.SetEmpty();
        else
            date = born;
    }
};

TEST_F(SVFieldFormatsTest, InsuranceNumberAndBirthDateForms)
{
    struct Case {
        const char* svnr;
        CDateTime born;
        const char* exp6;
        const char* exp8Stored;
        const char* punkt;
        const char* exp14;
        const char* exp18;
        const char* kurz;
        const char* ohnePlatzhalter;
    };
    const Case cases[] = {
        // A full number agreeing with the stored birth date.
        {"1234150385", CDateTime(1985, 3, 15), "150385", "15031985", "15.03.1985", "15038500000000",
         "123415038515031985", "1234", "1234"},
        // No stored birth date: the number gives two year digits only, and
        // the stored date's part stays empty.
        {"1234150385", CDateTime(), "150385", "150385", "15.03.85", "15038500000000", "1234150385", "1234150385",
         "1234"},
        // No number: six zeros and the stored date.
        {"0000", CDateTime(2001, 7, 2), "020701", "02072001", "02.07.2001", "00000002072001", "000002070102072001",
         "0000", ""},
        // Neither a number nor a birth date (a spouse or child of whom
        // nothing is known): no date form holds the empty date's 99s.
        {"0000", CDateTime(), "", "", "", "", "0000", "0000", ""},
        {"", CDateTime(), "", "", "", "", "          ", "", ""},
        // A number whose date part is not the stored birth date.
        {"1234150385", CDateTime(1985, 3, 16), "150385", "16031985", "15.03.1985", "15038500000000",
         "123415038516031985", "1234150385", "1234"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.svnr + std::string(" ") + c.punkt);
        CDBData row(DBID_DIENSTNEHMER, &db);
        SetPerson(row, c.svnr, c.born);
        EXPECT_EQ(FormatGeburtsdatumExp6(&row, "SVNr", "Geburtsdatum"), c.exp6);
        if (!c.born.IsEmpty() || !*c.exp6) {
            EXPECT_EQ(FormatGeburtsdatumExp8(&row, "SVNr", "Geburtsdatum", TRUE), c.exp8Stored);
        }
        EXPECT_EQ(FormatDatumPunkt(&row, "SVNr", "Geburtsdatum"), c.punkt);
        EXPECT_EQ(FormatSVNrGeburtsdatum14(&row, "SVNr", "Geburtsdatum"), c.exp14);
        EXPECT_EQ(FormatSVNrGeburtsdatum18(&row, "SVNr", "Geburtsdatum"), c.exp18);
        EXPECT_EQ(FormatSVNrKurz(&row, "SVNr", "Geburtsdatum"), c.kurz);
        EXPECT_EQ(FormatSVNrOhnePlatzhalter(&row, "SVNr"), c.ohnePlatzhalter);
    }
    // Without a stored date the eight-digit form takes the number's.
    CDBData row(DBID_DIENSTNEHMER, &db);
    SetPerson(row, "1234150385", CDateTime());
    EXPECT_EQ(FormatGeburtsdatumExp8(&row, "SVNr", "Geburtsdatum", TRUE), "15030085");
}

TEST_F(SVFieldFormatsTest, StreetLineDatesAndPadding)
{
    struct Case {
        const char* strasse;
        const char* hausnummer;
        const char* tuer;
        const char* line;
    };
    const Case cases[] = {
        {"Hauptstraße", "3", "", "Hauptstraße 3"},
        {"Hauptstraße", "3", "7", "Hauptstraße 3/7"},
        {"", "3", "", "3"},
        {"Am  Hof", "", "", "Am Hof"},
    };
    for (const Case& c : cases) {
        CDBData row(DBID_DIENSTNEHMER, &db);
        CTypePtr<CBaseText>(&row, "Strasse") = std::string(c.strasse);
        CTypePtr<CBaseText>(&row, "Hausnummer") = std::string(c.hausnummer);
        CTypePtr<CBaseText>(&row, "StockTuer") = std::string(c.tuer);
        EXPECT_EQ(FormatStrasseExp(&row), c.line);
    }

    CDBData row(DBID_DIENSTNEHMER, &db);
    CTypePtr<CSDate>(&row, "Geburtsdatum") = CDateTime(1985, 3, 5);
    EXPECT_EQ(FormatDatumLang(&row, "Geburtsdatum"), "05.03.1985");
    EXPECT_EQ(FormatDateTimeText(CDateTime(2026, 3, 2, 8, 5, 9)), "02.03.2026 08:05:09");
    EXPECT_EQ(FormatDateTimeText(CDateTime()), "");
    std::string out = "x";
    AppendLinesCRLF({"1", "2", "3", "4"}, out);
    EXPECT_EQ(out, "x1\r\n2\r\n3\r\n\r\n4\r\n");
    EXPECT_EQ(SVCross(true), std::string(1, static_cast<char>(0xFB)));
    EXPECT_EQ(SVCross(false), "");

    REPORTFIELDREQUEST request;
    request.pData = &row;
    request.pszFieldName = "EintrittText";
    ASSERT_TRUE(SetDatumTextValue(&request, "Geburtsdatum", FALSE));
    EXPECT_EQ(request.GetValue()->GetDisplayText(), "05031985");
    ASSERT_TRUE(SetDatumTextValue(&request, "Geburtsdatum", TRUE));
    EXPECT_EQ(request.GetValue()->GetDisplayText(), "05.03.1985");
    // An empty date is no text of 99s.
    CTypePtr<CSDate>(&row, "Geburtsdatum").SetEmpty();
    EXPECT_EQ(FormatDatumLang(&row, "Geburtsdatum"), "");
    ASSERT_TRUE(SetDatumTextValue(&request, "Geburtsdatum", FALSE));
    EXPECT_EQ(request.GetValue()->GetDisplayText(), "");
}

// Padding counts characters, not bytes: an umlaut or a sharp s is one
// character of the printed form and one byte of the code page the file is
// written in, and a cut never splits one.
TEST(SVFieldFormats, PadToWidthCountsCharacters)
{
    struct Case {
        const char* text;
        size_t nWidth;
        const char* padded;
    };
    const Case cases[] = {
        {"abc", 5, "abc  "},       {"abcdef", 4, "abcd"},   {"", 3, "   "},      {"abc", 0, ""},
        {"Müller", 8, "Müller  "}, {"Müller", 6, "Müller"}, {"Müller", 2, "Mü"}, {"Strauß", 5, "Strau"},
        {"Straßé", 5, "Straß"},    {"ÄÖÜ", 4, "ÄÖÜ "},      {"€uro", 2, "€u"},  // three bytes, one character
        {"a😀b", 2, "a😀"},                                                       // four bytes, one character
    };
    for (const Case& c : cases)
        EXPECT_EQ(PadToWidth(c.text, c.nWidth), c.padded) << c.text << " " << c.nWidth;
}

// The laws the message names by their code print no text; "anderes Gesetz"
// prints the period's own text, any other law its name.
TEST_F(SVFieldFormatsTest, LegalBasisText)
{
    struct Case {
        LONG gesetz;
        bool answered;  // with a value
        const char* text;
    };
    const Case cases[] = {{1, false, ""}, {2, false, ""}, {12, false, ""}, {21, false, ""}, {99, true, "Sondergesetz"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gesetz);
        CDBData period(DBID_EINAUSTRITT, &db);
        CTypePtr<CKey>(&period, "Gesetz") = c.gesetz;
        CTypePtr<CBaseText>(&period, "GesetzText") = std::string("Sondergesetz");
        REPORTFIELDREQUEST request;
        request.pData = &period;
        request.pszFieldName = "GesetzText";
        ASSERT_TRUE(FormatGesetz(&request));
        ASSERT_EQ(request.GetValue() != nullptr, c.answered);
        if (c.answered) {
            EXPECT_EQ(request.GetValue()->GetDisplayText(), c.text);
        }
    }
}

// References are found newest first, by employee, period and exactly the
// type; an insurance-number request keeps no period.
TEST_F(SVFieldFormatsTest, MessageReferencesAreFoundNewestFirstByType)
{
    const CDateTime when(2026, 3, 2, 10, 0, 0);
    ASSERT_TRUE(SaveMeldungReferenz(&db, 7, 70, when, "M3", "An_1"));
    ASSERT_TRUE(SaveMeldungReferenz(&db, 7, 70, when, "M8", "R-An_2"));
    ASSERT_TRUE(SaveMeldungReferenz(&db, 7, 70, when, "M3", "An_3"));
    ASSERT_TRUE(SaveMeldungReferenz(&db, 7, 71, when, "M3", "An_4"));
    ASSERT_TRUE(SaveMeldungReferenz(&db, 8, 80, when, "M4", "Ab_5"));
    ASSERT_TRUE(SaveMeldungReferenz(&db, 7, 70, when, "VS", "VSNrAnf_6"));

    std::string referenz;
    EXPECT_TRUE(FindMeldungReferenz(&db, "M3", referenz, 7, 70));
    EXPECT_EQ(referenz, "An_3");
    EXPECT_TRUE(FindMeldungReferenz(&db, "M3", referenz, 7, 71));
    EXPECT_EQ(referenz, "An_4");
    EXPECT_TRUE(FindMeldungReferenz(&db, "M4", referenz, 8, 80));
    EXPECT_EQ(referenz, "Ab_5");
    referenz = "unchanged";
    EXPECT_FALSE(FindMeldungReferenz(&db, "M4", referenz, 7, 70));
    EXPECT_FALSE(FindMeldungReferenz(&db, "M9", referenz, 8, 80));
    EXPECT_EQ(referenz, "unchanged");

    CDBData rows(DBID_MELDUNGREFERENZ, &db);
    ASSERT_TRUE(rows.Open());
    ASSERT_TRUE(rows.MoveLast());
    EXPECT_EQ(CTypePtr<CBaseText>(&rows, "Typ").GetValue(), "VS");
    EXPECT_TRUE(CTypePtr<CLong>(&rows, "EinAustrittNr").IsEmpty());
    EXPECT_EQ(CTypePtr<CSDateTime>(&rows, "Zeitpunkt").GetValue(), when);
}

}  // namespace

// The start of a reference and its numbers are put as the printf forms
// "%s_%04u-%02u-%02uT%02u:%02u:%02u" and "%0<width>lld" put them, which the
// receiver's files have always carried.
TEST(MeldungReferenzTextTest, ReferencesArePutAsTheirPrintfForms)
{
    const struct {
        CDateTime when;
        const char* pszText;
    } kTimes[] = {
        {CDateTime(2026, 3, 2, 7, 5, 9), "An_2026-03-02T07:05:09"},
        {CDateTime(2026, 12, 31, 23, 59, 59), "An_2026-12-31T23:59:59"},
        {CDateTime(987, 1, 1, 0, 0, 0), "An_0987-01-01T00:00:00"},
    };
    for (const auto& c : kTimes)
        EXPECT_EQ(FormatMeldungReferenz("An", c.when), c.pszText);

    const struct {
        long long n;
        int nWidth;
        const char* pszText;
    } kNumbers[] = {
        {0, 0, "0"},  {7, 0, "7"},         {123456, 0, "123456"}, {-42, 0, "-42"},
        {5, 2, "05"}, {12345, 4, "12345"}, {-5, 3, "-05"},        {-2147483648LL, 0, "-2147483648"},
    };
    for (const auto& c : kNumbers) {
        std::string text = "x";
        AppendMeldungNumber(text, c.n, c.nWidth);
        EXPECT_EQ(text, std::string("x") + c.pszText) << c.n;
    }
}
