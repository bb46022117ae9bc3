// The provision lists at the balance-sheet date 31.12.2026 (payroll month
// March 2026): the severance-pay provision by years of service, age and
// retirement date, and the vacation provision of the open days with the
// employer's side costs of 2026. Every expected figure is worked out by hand
// from the rules of the lists: the severance scale (3 years 2 monthly pays,
// 5 3, 10 4, 15 6, 20 9, 25 12), the accumulation factors of the interest
// rate and, for the vacation, the rates of the Tyrolean establishment in
// December 2026 (employer share of group B002 20,38 %, MV 1,53 %, WF 0,50 %
// plus 0,25 %, IE 0,10 %, DB 3,70 %, DZ Tirol 0,39 %, municipal tax 3 %,
// maximum base 6.930,00).
#include "app/QDLohnApp.h"
#include "db/DBData.h"
#include "db/TypePtr.h"
#include "reports/ReportFieldRequest.h"
#include "reports/ReportRegistry.h"
#include "reports/fields/FieldContext.h"
#include "reports/fields/FieldFamilies.h"
#include "reports/fields/ReportRow.h"
#include "tests/reports/PrintedReportFixture.h"
#include "values/TypeDate.h"

#include <algorithm>
#include <map>

namespace {

constexpr WORD kAbfertigung = 65443;
constexpr WORD kUrlaub = 65354;
const CDateTime kBilanz(2026, 12, 31);

using Provider = FieldProvider;

class ProvisionsTest : public PrintedReportTest {
protected:
    void SetUp() override
    {
        PrintedReportTest::SetUp();
        SetOptions(350, true);
    }
    void SetOptions(int zinssatz, bool altersunterscheidung)
    {
        // Only day and month of the balance-sheet date count: the year is
        // the payroll month's.
        Sql("UPDATE Optionen SET Bilanzstichtag = '2019-12-31', Zinssatz = " + std::to_string(zinssatz) +
            ", Altersunterscheidung = " + (altersunterscheidung ? "-1" : "0") + ", Wertpapierdeckung = 5000");
        App().LoadOptions();
    }
    // An employee with the columns given; the employment from 01.03.2015
    // unless the entry (and exit) are given as ISO dates.
    void Employee(const std::string& nr, TRecordValues values, const std::string& eintritt = "",
                  const std::string& austritt = "")
    {
        const LONG employment = SeedEmployee(nr, values);
        if (!eintritt.empty())
            Sql("UPDATE EinAustritt SET Eintritt = '" + eintritt +
                "' WHERE EinAustrittNr = " + std::to_string(employment));
        if (!austritt.empty())
            Sql("UPDATE EinAustritt SET Austritt = '" + austritt +
                "' WHERE EinAustrittNr = " + std::to_string(employment));
    }
    // The value a provider gives a field of the query's current row, as the
    // list prints it; "-" when the provider does not answer.
    std::string Field(Provider provider, CDBData& data, const char* name)
    {
        REPORTFIELDREQUEST request;
        request.pData = &data;
        request.pszFieldName = name;
        if (!provider(View().FieldContext(), &request))
            return "-";
        return request.GetValue() ? request.GetValue()->GetDisplayText() : std::string();
    }
    // Each row of a list's query at the balance-sheet date, by its "Nr",
    // with the fields in the layout's order.
    std::map<std::string, std::vector<std::string>>
    Rows(WORD query, Provider provider, const std::vector<const char*>& fields, const CDateTime& bilanz = kBilanz)
    {
        CDBData data(query, &Db());
        CTypePtr<CSDate>(&data, 0) = bilanz;
        EXPECT_TRUE(data.Open()) << Messages();
        std::map<std::string, std::vector<std::string>> rows;
        for (BOOL ok = data.MoveFirst(); ok && !data.IsEOF(); ok = data.MoveNext()) {
            std::vector<std::string>& row = rows[ReadText(&data, "Nr")];
            for (const char* field : fields)
                row.push_back(Field(provider, data, field));
        }
        return rows;
    }
    // Prints a command of "Jahresauswertungen" to a PDF file and gives its
    // text; page 1 as PNG goes to the screenshots.
    std::string Print(const std::string& entry, const std::string& name)
    {
        return PrintToText({"D&ruck", "&Jahresauswertungen", entry}, name);
    }

    // The employees of the vacation list: a salaried employee with every
    // levy, one paid above the maximum base, a part-time one whose reference
    // date lies after the balance-sheet date and one without working days;
    // one without entitlement and one who left before are not listed.
    void SeedVacation()
    {
        const TRecordValues levies = {{"MVPflichtig", "J"}, {"DB", "J"}, {"DZ", "1"}, {"KommSt", "J"}};
        const auto With = [&levies](TRecordValues values) {
            values.insert(values.end(), levies.begin(), levies.end());
            return values;
        };
        Employee("1", With({{"Nachname", "Aigner"},
                            {"Anspruch", "25,00"},
                            {"RestUrlaub", "3,00"},
                            {"Stichtag", "31.12.2025"},
                            {"AbfMonatsentgeltSchnitt", "3000,00"},
                            {"KU", "J"},
                            {"WF", "J"},
                            {"IE", "J"},
                            {"SZAnspruch", "J"}}));
        Sql("UPDATE EinAustritt SET Wochentage = 5 WHERE DienstnehmerNr = (SELECT DienstnehmerNr FROM Dienstnehmer "
            "WHERE Nr = '1')");
        Employee("2", With({{"Nachname", "Brunner"},
                            {"Anspruch", "25,00"},
                            {"RestUrlaub", "-5,00"},
                            {"Stichtag", "01.07.2026"},
                            {"AbfMonatsentgeltSchnitt", "8000,00"}}));
        Sql("UPDATE EinAustritt SET Wochentage = 6 WHERE DienstnehmerNr = (SELECT DienstnehmerNr FROM Dienstnehmer "
            "WHERE Nr = '2')");
        Employee("3", {{"Nachname", "Moser"},
                       {"Anspruch", "25,00"},
                       {"RestUrlaub", "1,00"},
                       {"Stichtag", "01.03.2027"},
                       {"AbfMonatsentgeltSchnitt", "1500,00"},
                       {"MVPflichtig", "J"},
                       {"DB", "J"},
                       {"DZ", "2"},
                       {"KommSt", "J"}});
        Sql("UPDATE EinAustritt SET Wochentage = 3 WHERE DienstnehmerNr = (SELECT DienstnehmerNr FROM Dienstnehmer "
            "WHERE Nr = '3')");
        // The former group A1 beside the employment group B002.
        Employee("4", {{"Nachname", "Pichler"},
                       {"Anspruch", "20,00"},
                       {"RestUrlaub", "0,00"},
                       {"Stichtag", "01.01.2026"},
                       {"AbfMonatsentgeltSchnitt", "3000,00"},
                       {"SVGruppe", "1"}});
        Employee("5", {{"Nachname", "Ohne"}, {"Anspruch", "0,00"}, {"AbfMonatsentgeltSchnitt", "3000,00"}});
        Employee("6", {{"Nachname", "Weg"}, {"Anspruch", "25,00"}, {"AbfMonatsentgeltSchnitt", "3000,00"}}, "",
                 "2026-06-30");
    }
};

const std::vector<const char*> kAbfertigungFields = {
    "AbfertigungAlter",    "AbfertigungDienstjahre",     "AbfertigungMoeglicheDienstjahre",
    "AbfertigungAnspruch", "AbfertigungAnspruchPension", "AbfertigungHR",
    "AbfertigungSR",       "AbfWeiterBerechnenText"};

const std::vector<const char*> kUrlaubFields = {"OffeneTage", "LNKunterHBMGL", "LNKueberHBMGL",
                                                "TageMonat",  "Rueckstellung", "RueckstellungGerundet"};

// The severance figures of single employees: the scale's steps at 24 and
// 25 years and below 3, the tax-law provision at 60 % only above 50 years,
// an interest rate of 0 (the factors are the years), no pay, a retirement
// date before the entitlement began (nothing to provide for, no error) and
// a woman's statutory retirement age in half-year steps.
TEST_F(ProvisionsTest, SeveranceProvisionsFollowTheScaleAndTheRetirementDate)
{
    struct Case {
        const char* nr;
        const char* what;
        TRecordValues values;
        int zinssatz;
        bool altersunterscheidung;
        std::vector<std::string> expected;  // in the order of kAbfertigungFields
    };
    const Case cases[] = {
        {"1",
         "24 years: 9 pays; 51 years old: 60 %",
         {{"Geburtsdatum", "10.03.1975"}, {"AbfBerechtigtAb", "01.06.2002"}},
         350,
         true,
         {"51", "24", "37", "27.000,00", "36.000,00", "17.969,44", "16.200,00", ""}},
        {"2",
         "25 years: 12 pays; a woman born 1980 retires at 65",
         {{"Geburtsdatum", "01.01.1980"}, {"Geschlecht", "1"}, {"AbfBerechtigtAb", "31.12.2001"}},
         350,
         true,
         {"46", "25", "43", "36.000,00", "36.000,00", "14.478,21", "18.000,00", ""}},
        {"3",
         "2 years: nothing yet",
         {{"Geburtsdatum", "05.05.1990"}, {"AbfBerechtigtAb", "01.06.2024"}},
         350,
         true,
         {"36", "2", "30", "0,00", "36.000,00", "1.419,13", "0,00", ""}},
        {"4",
         "exactly 50 years old: the cover rate of 50 %",
         {{"Geburtsdatum", "31.12.1976"}, {"AbfBerechtigtAb", "01.01.2011"}},
         350,
         true,
         {"50", "15", "30", "18.000,00", "36.000,00", "13.456,16", "9.000,00", ""}},
        {"5",
         "interest 0: 20 of 29 years of the entitlement at retirement",
         {{"Geburtsdatum", "01.07.1970"}, {"AbfBerechtigtAb", "01.07.2006"}, {"AbfMonatsentgeltSchnitt", "2500,00"}},
         0,
         false,
         {"56", "20", "29", "22.500,00", "30.000,00", "20.689,66", "11.250,00", ""}},
        {"6",
         "retired before the entitlement began",
         {{"Geburtsdatum", "01.01.1958"}, {"AbfBerechtigtAb", "01.01.2021"}, {"PensionsStichtag", "01.01.2020"}},
         350,
         true,
         {"68", "5", "0", "9.000,00", "0,00", "0,00", "5.400,00", ""}},
        {"7",
         "a woman born 01.03.1967 retires at 63 1/2, on 01.09.2030",
         {{"Geburtsdatum", "01.03.1967"}, {"Geschlecht", "1"}, {"AbfBerechtigtAb", "01.10.2010"}},
         350,
         true,
         {"59", "16", "19", "18.000,00", "18.000,00", "14.321,64", "10.800,00", ""}},
        {"8",
         "no average pay: every amount 0",
         {{"Geburtsdatum", "01.01.1970"}, {"AbfBerechtigtAb", "01.01.2000"}, {"AbfMonatsentgeltSchnitt", ""}},
         350,
         true,
         {"56", "26", "35", "0,00", "0,00", "0,00", "0,00", ""}},
    };
    for (const Case& c : cases) {
        // The pay 3.000,00 unless the case names its own; an empty text
        // leaves the column empty.
        TRecordValues values;
        if (std::none_of(c.values.begin(), c.values.end(),
                         [](const auto& v) { return v.first == "AbfMonatsentgeltSchnitt"; }))
            values.push_back({"AbfMonatsentgeltSchnitt", "3000,00"});
        for (const auto& v : c.values)
            if (!v.second.empty())
                values.push_back(v);
        Employee(c.nr, values);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.nr) + ": " + c.what);
        SetOptions(c.zinssatz, c.altersunterscheidung);
        const auto rows = Rows(kAbfertigung, AnswerAbfertigungsrueckstellung, kAbfertigungFields);
        ASSERT_TRUE(rows.count(c.nr));
        EXPECT_EQ(rows.at(c.nr), c.expected);
    }

    // Names that begin like the computed fields but are none of them are
    // left to the data.
    CDBData data(kAbfertigung, &Db());
    CTypePtr<CSDate>(&data, 0) = kBilanz;
    ASSERT_TRUE(data.Open());
    ASSERT_TRUE(data.MoveFirst());
    EXPECT_EQ(Field(AnswerAbfertigungsrueckstellung, data, "AbfertigungGesamt"), "-");
    EXPECT_EQ(Field(AnswerAbfertigungsrueckstellung, data, "Geburtsdatum"), "-");
}

// The severance list from the menu: who is listed at the balance-sheet date
// (an entry on the day itself, a marked employee who left; not one who left
// unmarked, nor one without an entitlement date, nor one who enters later),
// the sums and the cover of half the tax-law provisions, and the note on
// the marked employee, which a later run without him no longer shows.
TEST_F(ProvisionsTest, TheSeveranceListPrintsFromTheMenu)
{
    const TRecordValues pay = {{"AbfMonatsentgeltSchnitt", "3000,00"}};
    const auto With = [&pay](TRecordValues values) {
        values.insert(values.end(), pay.begin(), pay.end());
        return values;
    };
    Employee("1", With({{"Nachname", "Aigner"}, {"Geburtsdatum", "10.03.1975"}, {"AbfBerechtigtAb", "01.06.2002"}}));
    Employee("2",
             With({{"Nachname", "Brunner"},
                   {"Geburtsdatum", "31.12.1976"},
                   {"AbfBerechtigtAb", "01.01.2011"},
                   {"AbfWeiterBerechnen", "J"}}),
             "", "2026-06-30");
    Employee("3", With({{"Nachname", "Gone"}, {"AbfBerechtigtAb", "01.01.2011"}}), "", "2026-06-30");
    Employee("4", With({{"Nachname", "Neu"}, {"Geburtsdatum", "01.01.2000"}, {"AbfBerechtigtAb", "31.12.2026"}}),
             "2026-12-31");
    Employee("5", With({{"Nachname", "Ohne"}}));
    Employee("6", With({{"Nachname", "Later"}, {"AbfBerechtigtAb", "01.01.2027"}}), "2027-01-01");

    const std::string text = Print("Abfertigungsrückstellung", "print-severance-provision");
    EXPECT_NE(text.find("Abfertigungsrückstellung per 31.12.2026"), std::string::npos) << text;
    EXPECT_NE(text.find("1 Anna Aigner 3.000,00 51 24 37 27.000,00 36.000,00 17.969,44 16.200,00"), std::string::npos)
        << text;
    EXPECT_NE(text.find("2 Anna Brunner * 3.000,00 50 15 30 18.000,00 36.000,00 13.456,16 9.000,00"), std::string::npos)
        << text;
    EXPECT_NE(text.find("4 Anna Neu 3.000,00 26 0 38 0,00 36.000,00 0,00 0,00"), std::string::npos) << text;
    for (const char* absent : {"Gone", "Ohne", "Later"})
        EXPECT_EQ(text.find(absent), std::string::npos) << absent << "\n" << text;
    // HR 17.969,44 + 13.456,16 + 0,00; SR 16.200,00 + 9.000,00, half of it
    // covered by securities.
    EXPECT_NE(text.find("Summe 31.425,60 25.200,00"), std::string::npos) << text;
    EXPECT_NE(text.find("Wertpapierdeckung 12.600,00"), std::string::npos) << text;
    const std::string note = "*) Abfertigung wird trotz Austritt des Dienstnehmers weiterhin berechnet";
    EXPECT_NE(text.find(note), std::string::npos) << text;

    Sql("UPDATE Dienstnehmer SET AbfWeiterBerechnen = 0 WHERE Nr = '2'");
    const std::string again = Print("Abfertigungsrückstellung", "print-severance-provision-again");
    EXPECT_EQ(again.find("Brunner"), std::string::npos) << again;
    EXPECT_EQ(again.find(note), std::string::npos) << again;
    EXPECT_NE(again.find("Wertpapierdeckung 8.100,00"), std::string::npos) << again;
}

// The note on an employee who left holds for the whole list: the heading
// that every page repeats does not take back what the first page's rows
// set.
TEST_F(ProvisionsTest, TheSeveranceNoteHoldsOverEveryPage)
{
    Employee("00", {{"Nachname", "Brunner"}, {"AbfBerechtigtAb", "01.01.2011"}, {"AbfWeiterBerechnen", "J"}}, "",
             "2026-06-30");
    for (int i = 1; i <= 60; ++i)
        Employee((i < 10 ? "0" : "") + std::to_string(i), {{"AbfBerechtigtAb", "01.01.2011"}});
    const std::string text = Print("Abfertigungsrückstellung", "print-severance-provision-pages");
    EXPECT_GE(std::stoi(PdfInfo(Driver().DataFolder() + "/print-severance-provision-pages.pdf", "Pages")), 2);
    EXPECT_NE(text.find("*) Abfertigung wird trotz Austritt des Dienstnehmers weiterhin berechnet"), std::string::npos)
        << text;
}

// The vacation figures: 365 days of accrual on top of 3 days left, pay
// above the maximum base with each part at its rate, a reference date after
// the balance-sheet date (negative open days and provision, rounded away
// from zero), DZ reduced to a fifth, and no working days (no provision
// instead of a division by zero).
TEST_F(ProvisionsTest, VacationProvisionsValueTheOpenDays)
{
    SeedVacation();
    const auto rows = Rows(kUrlaub, AnswerUrlaubsrueckstellung, kUrlaubFields);
    const std::map<std::string, std::vector<std::string>> expected = {
        // (3.000,00 + 891,90) x 28,00 / 21,65
        {"1", {"28,00", "29,73 %", "", "21,65", "5.033,40", "5.100,00"}},
        // 8.000,00 + 1.070,00 x 8,62 % + 6.930,00 x 29,00 %, for 7,53 of 25,98 days
        {"2", {"7,53", "29,00 %", "8,62 %", "25,98", "2.927,93", "3.000,00"}},
        // 60 days before the reference date: -4,10 + 1,00; DZ 0,08 %
        {"3", {"-3,10", "28,69 %", "", "12,99", "-460,67", "-500,00"}},
        {"4", {"19,94", "20,38 %", "", "0,00", "0,00", "0,00"}},
    };
    EXPECT_EQ(rows, expected);

    // Until 2018 the former group counts: A1's employer share of 2018 is
    // 37,75 % - 17,12 %.
    SetPeriod(CDateTime(2018, 3, 1), CDateTime(2018, 3, 1));
    const auto old = Rows(kUrlaub, AnswerUrlaubsrueckstellung, {"LNKunterHBMGL"}, CDateTime(2018, 12, 31));
    ASSERT_TRUE(old.count("4"));
    EXPECT_EQ(old.at("4"), std::vector<std::string>{"20,63 %"});
}

// The vacation list from the menu, with the sums and the note of its
// footer.
TEST_F(ProvisionsTest, TheVacationListPrintsFromTheMenu)
{
    SeedVacation();
    const std::string text = Print("Urlaubsrückstellung", "print-vacation-provision");
    EXPECT_NE(text.find("Urlaubsrückstellung per 31.12.2026"), std::string::npos) << text;
    EXPECT_NE(text.find("1 Anna Aigner 3.000,00 28,00 29,73 % 21,65 5.033,40 5.100,00"), std::string::npos) << text;
    EXPECT_NE(text.find("2 Anna Brunner 8.000,00 7,53 29,00 % 8,62 % 25,98 2.927,93 3.000,00"), std::string::npos)
        << text;
    EXPECT_NE(text.find("3 Anna Moser 1.500,00 -3,10 28,69 % 12,99 -460,67 -500,00"), std::string::npos) << text;
    EXPECT_EQ(text.find("Ohne"), std::string::npos) << text;
    EXPECT_EQ(text.find("Weg"), std::string::npos) << text;
    EXPECT_NE(text.find("Summe 7.500,66 7.600,00"), std::string::npos) << text;
    EXPECT_NE(text.find("Dieser Ausdruck ist nur für das aktuelle Bilanzjahr gültig!"), std::string::npos) << text;
}

}  // namespace
