// The payroll account: two employees paid by the automatic payroll for
// January to March 2026, the account of one of them printed from the menu
// "Druck" through the selection list to a PDF whose month and year columns
// hold the stored records' sums to the cent; the query's lines and the
// derived fields of the account's provider.
#include "app/QDLohnApp.h"
#include "db/DBData.h"
#include "db/TableIds.h"
#include "db/TypePtr.h"
#include "reports/ReportFieldRequest.h"
#include "reports/fields/FieldContext.h"
#include "reports/fields/FieldFamilies.h"
#include "reports/fields/ReportFieldState.h"
#include "reports/fields/ReportRow.h"
#include "tests/reports/PrintedReportFixture.h"
#include "values/TypeDate.h"
#include "values/TypeNum.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr WORD kPayrollAccountQuery = 65478;

class PayrollAccountTest : public PrintedReportTest {
protected:
    // Anna Huber (7) and Bernd Berger (8), paid for January to March 2026;
    // the current payroll month is March.
    void PayFirstQuarter()
    {
        m_huber = SeedEmployee("7", {{"LStTyp", "0"},
                                     {"KommSt", "J"},
                                     {"DB", "J"},
                                     {"DZ", "1"},
                                     {"Beruf", "Buchhalterin"},
                                     {"Strasse", "Museumstraße"},
                                     {"Hausnummer", "12"},
                                     {"PLZ", "6020"},
                                     {"Ort", "Innsbruck"},
                                     {"SVNr", "1234150585"}});
        m_berger = SeedEmployee(
            "8",
            {{"Nachname", "Berger"}, {"Vorname", "Bernd"}, {"LStTyp", "0"}, {"KommSt", "J"}, {"DB", "J"}, {"DZ", "1"}});
        Sql("UPDATE AutoLohnart SET Betrag = 245050 WHERE DienstnehmerNr = " + Employee(m_berger));
        PayMonths({m_huber, m_berger}, 1, 3);
        ASSERT_EQ(Value("SELECT COUNT(*) FROM Abrechnung"), "6");
    }
    std::string Employee(LONG einAustritt)
    {
        return Value("SELECT DienstnehmerNr FROM EinAustritt WHERE EinAustrittNr = " + N(einAustritt));
    }
    // A column of Anna Huber's record of the month, in cents.
    long long Stored(int month, const std::string& expression)
    {
        char date[32];
        std::snprintf(date, sizeof date, "2026-%02d-01", month);
        const std::string v = Value("SELECT " + expression + " FROM Abrechnung WHERE EinAustrittNr = " + N(m_huber) +
                                    " AND Monat = '" + date + "'");
        return v.empty() ? 0 : std::stoll(v);
    }
    // The row of the account: the label, the twelve months (0,00 after
    // March) and the year.
    std::string Row(const std::string& label, const std::string& expression)
    {
        std::string row = label;
        long long year = 0;
        for (int month = 1; month <= 12; ++month) {
            const long long amount = month <= 3 ? Stored(month, expression) : 0;
            row += " " + Euro(amount);
            year += amount;
        }
        return row + " " + Euro(year);
    }
    LONG m_huber = 0;
    LONG m_berger = 0;
};

// From the menu to a PDF: the selection lists both employees, Anna Huber
// alone is ticked, and her page holds her master data, her wage-type line
// and the sums of every month and the year as the stored records have
// them; deductions print positive as the records keep them, the municipal
// tax at 3 % of its base.
TEST_F(PayrollAccountTest, TheAccountOfTheFirstQuarterPrintsTheStoredRecordsFromTheMenu)
{
    PayFirstQuarter();
    AnswerSelectionWithRow(0, 2);
    const std::string file = PrintFromMenu({"D&ruck", "&Jahresauswertungen", "Lohnkonto..."}, "lohnkonto.pdf");
    ASSERT_FALSE(file.empty()) << Messages();
    const std::string text = PdfText(file);

    // Three times 3 % of the base, each month rounded to the cent.
    long long kommSt = 0;
    std::string kommStRow = "KommSt:";
    for (int month = 1; month <= 12; ++month) {
        const long long amount = month <= 3 ? (Stored(month, "BMGLKommSt") * 3 + 50) / 100 : 0;
        kommStRow += " " + Euro(amount);
        kommSt += amount;
    }
    kommStRow += " " + Euro(kommSt);
    const std::string present[] = {"Lohnkonto 2026",
                                   "Werkstatt",
                                   "Nr: 7",
                                   "Buchhalterin",
                                   "Anna Huber",
                                   "Museumstraße 12",
                                   "6020 Innsbruck",
                                   "Eintritt: 01.03.2015",
                                   "Jänner",
                                   "Dezember",
                                   "Gesamt",
                                   "9100 Gehalt 3.000,00 3.000,00 3.000,00 9.000,00",
                                   Row("Brutto:", "Brutto"),
                                   Row("SV lfd.:", "SVLfd"),
                                   Row("SV SZ:", "SVSZ"),
                                   Row("LSt lfd.:", "LStLfd"),
                                   Row("Netto:", "Brutto + SVGesamt + LStGesamt - NZ(EinbehalteneSV, 0)"),
                                   Row("Auszahlungsbetrag:", "Netto"),
                                   Row("BMGL SV lfd.:", "BMGLSVLfd"),
                                   Row("BMGL LSt lfd.:", "BMGLLStLfd"),
                                   Row("BMGL DB:", "BMGLDB"),
                                   Row("BMGL DZ:", "BMGLDZ"),
                                   Row("BMGL KommSt:", "BMGLKommSt"),
                                   kommStRow,
                                   Row("BV Beitrag:", "MV"),
                                   "SV/LSt-Tage: 30/30 30/30 30/30",
                                   "Gemeinde: Innsbruck Innsbruck Innsbruck",
                                   "Gebietskrankenkasse: ÖGK ÖGK ÖGK",
                                   "Die Berechnung von DB und DZ erfolgt pro Betrieb",
                                   "Seite: 1"};
    for (const std::string& p : present)
        EXPECT_NE(text.find(p), std::string::npos) << p << "\n" << text;
    EXPECT_EQ(text.find("Berger"), std::string::npos) << text;
    EXPECT_EQ(text.find("Seite: 2"), std::string::npos) << text;

    Screenshot(file, "print-payroll-account", 100);
}

// Long names of the establishment and the municipality wrap onto a second
// line of their month cells instead of being cut.
TEST_F(PayrollAccountTest, LongEstablishmentAndMunicipalityNamesStandWhole)
{
    PayFirstQuarter();
    Sql("UPDATE Betrieb SET Bezeichnung = 'Werkstatt Innsbruck-Süd'");
    Sql("UPDATE Gemeinde SET PLZ = '6020', Bezeichnung = 'Innsbruck Hauptstadt'");
    AnswerSelectionWithRow(0, 2);
    const std::string file = PrintFromMenu({"D&ruck", "&Jahresauswertungen", "Lohnkonto..."}, "lohnkonto-lang.pdf");
    ASSERT_FALSE(file.empty()) << Messages();
    const std::string text = PdfText(file);
    EXPECT_EQ(text.find("..."), std::string::npos) << text;
    for (const char* word : {"Innsbruck-Süd", "Hauptstadt", "Die Berechnung von DB und DZ", "Seite: 1"})
        EXPECT_NE(text.find(word), std::string::npos) << word << "\n" << text;
    Screenshot(file, "print-payroll-account-long-names", 100);
}

// The lines of the account's query: one per employee and wage type of the
// year with the amount of each month; the fixed deduction lines only where
// the year's amount is not 0; the calculation basis of the last record.
TEST_F(PayrollAccountTest, TheQueryListsTheWageTypesAndDeductionsOfTheYearByMonth)
{
    PayFirstQuarter();
    Sql("UPDATE Abrechnung SET GWB = 1250 WHERE Monat = '2026-02-01' AND EinAustrittNr = " + N(m_huber));
    Sql("UPDATE Abrechnung SET Monatsentgelt = 310000 WHERE Monat = '2026-03-01' AND EinAustrittNr = " + N(m_huber));
    const auto Lines = [this](LONG one) {
        CDBData query(kPayrollAccountQuery, &Db());
        CTypePtr<CSDate>(&query, 0) = CDateTime(2026, 3, 1);
        CTypePtr<CByte>(&query, 1) = 2;
        CTypePtr<CKey>(&query, 2) = 255;
        CTypePtr<CKey>(&query, 3) = one;
        EXPECT_TRUE(query.Open()) << Messages();
        std::string lines;
        for (BOOL ok = query.MoveFirst(); ok && !query.IsEOF(); ok = query.MoveNext()) {
            lines += ReadText(&query, "Nr") + "|" + ReadText(&query, "SortNr") + "|" +
                     ReadText(&query, "LohnartLohnartNr") + "|" + ReadText(&query, "Bezeichnung") + "|";
            for (int month = 1; month <= 4; ++month)
                lines += ReadText(&query, ("Summe" + N(month)).c_str()) + "|";
            lines += ReadText(&query, "Summe") + "|" + ReadText(&query, "Monatsentgelt") + " ";
        }
        return lines;
    };
    const std::string salary = Value("SELECT Monatsentgelt FROM Abrechnung WHERE Monat = '2026-03-01' AND "
                                     "EinAustrittNr = " +
                                     N(m_berger));
    const std::string berger = "8|0|9100|Gehalt|2.450,50|2.450,50|2.450,50||7.351,50|" +
                               (salary.empty() ? std::string() : Euro(std::stoll(salary))) + " ";
    EXPECT_EQ(Lines(0), "7|0|9100|Gehalt|3.000,00|3.000,00|3.000,00||9.000,00|3.100,00 "
                        "7|3||Gewerkschaftsbeitrag||12,50|||12,50|3.100,00 " +
                            berger);
    EXPECT_EQ(Lines(std::stol(Employee(m_berger))), berger);
}

// The derived fields on Anna Huber's first row, with the run's sums
// prepared as for the print; each case changes the data first. Amounts in
// cents.
TEST_F(PayrollAccountTest, TheProviderDerivesTheTextsAndSumsOfTheAccount)
{
    PayFirstQuarter();
    const std::string dn = Employee(m_huber);
    const std::string employee = " WHERE DienstnehmerNr = " + dn;
    const auto Child = [&](const char* name, const char* svnr, const char* born) {
        InsertRecord(Db(), DBID_ANGEHOERIGER,
                     {{"DienstnehmerNr", dn},
                      {"Nachname", "Huber"},
                      {"Vorname", name},
                      {"SVNr", svnr},
                      {"Geburtsdatum", born},
                      {"Grad", "1"}});
    };
    InsertRecord(Db(), DBID_ANGEHOERIGER,
                 {{"DienstnehmerNr", dn},
                  {"Nachname", "Huber"},
                  {"Vorname", "Karl"},
                  {"SVNr", "2345"},
                  {"Geburtsdatum", "01.02.1980"},
                  {"Grad", "0"}});
    Child("Lea", "", "05.03.2010");
    Child("Max", "3456", "07.08.2015");
    struct Case {
        const char* name;
        std::vector<std::string> sql;  // "A:" Anna Huber's records, "D:" the employee
        const char* field;
        const char* expected;  // "-" for an item printed empty
    };
    const Case cases[] = {
        {"no allowance: no dependants", {"A:Absetzbetrag = 0"}, "Angehoerige", ""},
        {"sole earner: the partner and every child",
         {"A:Absetzbetrag = 1"},
         "Angehoerige",
         "Huber Karl / 2345 01.02.1980 ((Ehe-)Partner); Huber Max / 3456 07.08.2015; Huber Lea / 05.03.2010"},
        {"single parent: the children, the youngest marked",
         {"A:Absetzbetrag = 2"},
         "Angehoerige",
         "Huber Max / 3456 07.08.2015 (Jüngstes Kind); Huber Lea / 05.03.2010"},
        {"last of the month", {"D:MonatsLetzter = -1, Auszahlungstag = 15"}, "Auszahlungstag", "Monatsletzter"},
        {"a day of the month", {"D:MonatsLetzter = 0, Auszahlungstag = 15"}, "Auszahlungstag", "am 15. des Monats"},
        {"no day", {"D:MonatsLetzter = 0, Auszahlungstag = NULL"}, "Auszahlungstag", ""},
        {"social insurance deducted prints positive", {"A:SVLfd = 30000"}, "SummeSVLfd2", "300,00"},
        {"the year of a deduction", {"A:SVLfd = 30000"}, "SummeSVLfd", "900,00"},
        {"a deduction of the year's wage tax", {"A:LStLfd = 29282"}, "SummeLStLfd", "878,46"},
        {"paid out, not the net pay", {"A:Netto = 123456"}, "SummeNetto1", "1.234,56"},
        {"no record in April: no works transport", {}, "NutzungWerkverkehr4", "-"},
        {"works transport used", {"A:AbrechnungFlags = 2097152"}, "NutzungWerkverkehr3", "Ja"},
        {"no company car", {"A:AbrechnungFlags = 2097152"}, "NutzungFirmenKFZ3", "Nein"},
        // DB is 3,7 % of the base in 2026.
        {"the DB of a month", {"A:BMGLDB = 100000, AufrBMGLDB = 0"}, "SummeDB3", "37,00"},
        {"the DB of the year's base", {"A:BMGLDB = 100000, AufrBMGLDB = 0"}, "SummeDB", "111,00"},
        {"days of the month", {}, "SummeLStTage1", "30"},
        {"no days after March", {}, "SummeSVTage5", "-"},
        {"the establishment of the month", {}, "Betrieb2", "Werkstatt"},
        {"street line", {"D:Hausnummer = '12', StockTuer = '3'"}, "StrasseExp", "Museumstraße 12/3"},
        {"the serial of the insurance number", {}, "SVNrExp", "1234"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sql("UPDATE Abrechnung SET Absetzbetrag = 0, SVLfd = 50000, LStLfd = 0, Netto = 200000, AbrechnungFlags = 0, "
            "BMGLDB = 300000 WHERE EinAustrittNr = " +
            N(m_huber));
        Sql("UPDATE Dienstnehmer SET MonatsLetzter = 0, Auszahlungstag = NULL, StockTuer = NULL" + employee);
        for (const std::string& change : c.sql) {
            const std::string set = change.substr(2);
            if (change[0] == 'A')
                Sql("UPDATE Abrechnung SET " + set + " WHERE EinAustrittNr = " + N(m_huber));
            else
                Sql("UPDATE Dienstnehmer SET " + set + employee);
        }
        CDBData query(kPayrollAccountQuery, &Db());
        CTypePtr<CSDate>(&query, 0) = CDateTime(2026, 3, 1);
        CTypePtr<CByte>(&query, 1) = 2;
        CTypePtr<CKey>(&query, 2) = 255;
        CTypePtr<CKey>(&query, 3) = std::stol(dn);
        ASSERT_TRUE(query.Open());
        ASSERT_TRUE(query.MoveFirst());
        REPORTFIELDREQUEST request;
        request.pData = &query;
        ASSERT_TRUE(View().PrepareReportData(&request)) << Messages();
        // The page starts with the employee's number, which finds the sums.
        request.pszFieldName = request.pszFullFieldName = "Nr";
        EXPECT_FALSE(AnswerLohnkonto(View().FieldContext(), &request));
        request.pszFieldName = request.pszFullFieldName = c.field;
        ASSERT_TRUE(AnswerLohnkonto(View().FieldContext(), &request));
        EXPECT_EQ(request.GetValue() ? request.GetValue()->GetDisplayText() : std::string("-"), c.expected);
        View().ReleaseReportData(&request);
        query.Close();
    }
}

// The commuter row: the months add up into the year field, which clears
// the total; a new page (its first month) starts afresh.
TEST_F(PayrollAccountTest, TheCommuterYearFieldPrintsTheMonthsOfThePage)
{
    PayFirstQuarter();
    Sql("UPDATE Abrechnung SET PendlerEuro = 200 WHERE EinAustrittNr = " + N(m_huber));
    CDBData query(kPayrollAccountQuery, &Db());
    CTypePtr<CSDate>(&query, 0) = CDateTime(2026, 3, 1);
    CTypePtr<CByte>(&query, 1) = 2;
    CTypePtr<CKey>(&query, 2) = 255;
    CTypePtr<CKey>(&query, 3) = std::stol(Employee(m_huber));
    ASSERT_TRUE(query.Open());
    ASSERT_TRUE(query.MoveFirst());
    REPORTFIELDREQUEST request;
    request.pData = &query;
    ASSERT_TRUE(View().PrepareReportData(&request));
    const auto Ask = [&](const char* field) {
        request.pszFieldName = request.pszFullFieldName = field;
        const BOOL answered = AnswerLohnkonto(View().FieldContext(), &request);
        return answered && request.GetValue() ? request.GetValue()->GetDisplayText() : std::string("-");
    };
    const auto Months = [&] {
        std::string months;
        for (int month = 1; month <= 12; ++month)
            months += Ask(("PendlerEuro" + N(month)).c_str()) + " ";
        return months;
    };
    // A page left without its year field: the next page's first month
    // starts the totals afresh.
    Ask("Nr");
    EXPECT_EQ(Ask("SummeBrutto1"), "3.000,00");
    EXPECT_EQ(Months(), "2,00 2,00 2,00 0,00 0,00 0,00 0,00 0,00 0,00 0,00 0,00 0,00 ");
    Ask("Nr");
    EXPECT_EQ(Ask("SummeBrutto1"), "3.000,00");
    Months();
    EXPECT_EQ(Ask("PendlerEuro"), "6,00");
    // Printed once: the year field clears the total.
    EXPECT_EQ(Ask("PendlerEuro"), "0,00");
    // No commuter allowance: 0 in every month.
    EXPECT_EQ(Ask("Pendlerpauschale2"), "0,00");
    View().ReleaseReportData(&request);
}

// The account as text for the tax audit, from the menu: after its heading
// a line per row of the account's query of the payroll month, in the
// query's order, with the employee's number, names and dates and the wage
// type's name and amounts of every month as the query holds them.
TEST_F(PayrollAccountTest, TheAccountAsTextHasALinePerRowOfTheQueryWithNamesAndAmounts)
{
    PayFirstQuarter();
    const std::string path = Driver().DataFolder() + "/Lohnkonto 2026.txt";
    ui.Host().AnswerFileDialog(path);
    const std::vector<std::string> lines = CrlfLines(ExportFromMenu({"&Export", "Lohn&konto (BAO)..."}, path));
    ASSERT_FALSE(lines.empty());
    // The heading names the columns.
    const std::vector<std::string> heading = Split(lines[0], '\t');
    const auto At = [&heading](const std::string& name) {
        const auto it = std::find(heading.begin(), heading.end(), name);
        EXPECT_NE(it, heading.end()) << name;
        return static_cast<size_t>(it - heading.begin());
    };

    CDBData query(kPayrollAccountQuery, &Db());
    CTypePtr<CSDate>(&query, 0) = CDateTime(2026, 3, 1);
    CTypePtr<CByte>(&query, 1) = 2;
    CTypePtr<CKey>(&query, 2) = 255;
    CTypePtr<CKey>(&query, 3) = 0;
    ASSERT_TRUE(query.Open()) << Messages();
    size_t next = 1;
    for (BOOL ok = query.MoveFirst(); ok && !query.IsEOF(); ok = query.MoveNext(), ++next) {
        ASSERT_LT(next, lines.size());
        const std::vector<std::string> line = Split(lines[next], '\t');
        ASSERT_EQ(line.size(), heading.size()) << lines[next];
        for (const char* text : {"Nr", "Nachname", "Vorname", "Bezeichnung"}) {
            EXPECT_FALSE(ReadText(&query, text).empty()) << text;
            EXPECT_EQ(Unquoted(line[At(text)]), ReadText(&query, text)) << text;
        }
        for (const char* date : {"Geburtsdatum", "Eintritt"})
            EXPECT_EQ(line[At(date)], ReadDate(&query, date).FormatDate()) << date;
        for (int month = 1; month <= 12; ++month)
            EXPECT_EQ(Cents(line[At("SummeLohnart" + N(month))]), ReadMoney(&query, ("Summe" + N(month)).c_str()))
                << month;
    }
    EXPECT_EQ(next, 3u);
    EXPECT_EQ(next, lines.size());
}

}  // namespace
