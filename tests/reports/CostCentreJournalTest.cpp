// The payroll journals by cost centre (month and year) and the yearly
// journal of the establishments: two employees paid by the automatic
// payroll for January to March 2026, one of them split 50/50 between two
// cost centres, the other wholly on the second; each journal printed from
// the menu to a PDF whose sums over its groups equal the stored records to
// the cent.
#include "app/QDLohnApp.h"
#include "db/DBData.h"
#include "db/TypePtr.h"
#include "reports/fields/ReportRow.h"
#include "tests/reports/PrintedReportFixture.h"
#include "values/TypeDate.h"
#include "values/TypeNum.h"

#include <array>
#include <sstream>
#include <tuple>

namespace {

constexpr WORD kMonthByCostCentre = 65479;

// The amounts of a journal's sums line, in cents, in the order of the
// columns: Brutto SV LSt Abzüge Netto SV-DGA+BV DB DZ KommSt UBahnSt LNK Kosten.
using Sums = std::array<long long, 12>;

// The "Summen:" lines of the journal added up.
Sums TotalOfSums(const std::string& text, int& groups)
{
    Sums total{};
    groups = 0;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const size_t at = line.find("Summen: ");
        if (at == std::string::npos)
            continue;
        ++groups;
        std::istringstream amounts(line.substr(at + 8));
        std::string amount;
        for (long long& sum : total)
            if (amounts >> amount)
                sum += Cents(amount);
    }
    return total;
}

class CostCentreJournalTest : public PrintedReportTest {
protected:
    // Anna Huber (7) earns 3.000,01, half on cost centre 10, half on 20;
    // Bernd Berger (8) earns 3.000,00, all on 20. Both paid January to March.
    void PayFirstQuarter()
    {
        const LONG verwaltung = Insert("INSERT INTO Kostenstelle (Nr, Bezeichnung) VALUES ('10', 'Verwaltung')",
                                       "Kostenstelle", "KostenstelleNr");
        const LONG lager = Insert("INSERT INTO Kostenstelle (Nr, Bezeichnung) VALUES ('20', 'Lager')", "Kostenstelle",
                                  "KostenstelleNr");
        const LONG huber = SeedEmployee("7", {{"LStTyp", "0"}, {"KommSt", "J"}, {"DB", "J"}, {"DZ", "1"}});
        const LONG berger = SeedEmployee(
            "8",
            {{"Nachname", "Berger"}, {"Vorname", "Bernd"}, {"LStTyp", "0"}, {"KommSt", "J"}, {"DB", "J"}, {"DZ", "1"}});
        const std::string huberDn = Employee(huber), bergerDn = Employee(berger);
        Sql("UPDATE AutoLohnart SET Betrag = 300001 WHERE DienstnehmerNr = " + huberDn);
        const std::tuple<std::string, LONG, int> shares[] = {
            {huberDn, verwaltung, 5000}, {huberDn, lager, 5000}, {bergerDn, lager, 10000}};
        for (const auto& [dn, kostenstelle, satz] : shares)
            Sql("INSERT INTO KoStAnteil (DienstnehmerNr, KostenstelleNr, AnteilSatz) VALUES (" + dn + ", " +
                N(kostenstelle) + ", " + N(satz) + ")");
        PayMonths({huber, berger}, 1, 3);
        ASSERT_EQ(Value("SELECT COUNT(*) FROM AbrKoStAnteil"), "9");
    }
    LONG Insert(const std::string& sql, const std::string& table, const std::string& key)
    {
        Sql(sql);
        return std::stol(Value("SELECT MAX(" + key + ") FROM " + table));
    }
    std::string Employee(LONG einAustritt)
    {
        return Value("SELECT DienstnehmerNr FROM EinAustritt WHERE EinAustrittNr = " + N(einAustritt));
    }
    // The stored columns as the journals show them, summed over the
    // regular records of the months.
    Sums Stored(const std::string& months)
    {
        Sums sums{};
        const char* columns[] = {"Brutto", "-SVGesamt", "-LStGesamt", "-SonstAbzuege", "Netto", "DGASV + AufrDGASV"};
        for (size_t i = 0; i < std::size(columns); ++i) {
            const std::string v = Value(std::string("SELECT SUM(") + columns[i] + ") FROM Abrechnung WHERE " + months +
                                        " AND AufrollungAbrechnungNr IS NULL");
            sums[i] = v.empty() ? 0 : std::stoll(v);
        }
        return sums;
    }
    // The sums lines of the journal against the stored records: the six
    // stored columns to the cent, LNK the levies plus the employer's share,
    // Kosten gross pay plus LNK.
    void ExpectTotals(const std::string& text, const Sums& stored, int expectedGroups)
    {
        int groups = 0;
        const Sums printed = TotalOfSums(text, groups);
        EXPECT_EQ(groups, expectedGroups) << text;
        const char* names[] = {"Brutto", "SV", "LSt", "Abzüge", "Netto", "SV-DGA+BV"};
        for (size_t i = 0; i < std::size(names); ++i)
            EXPECT_EQ(Euro(printed[i]), Euro(stored[i])) << names[i] << "\n" << text;
        EXPECT_GT(printed[0], 0);
        EXPECT_EQ(printed[10], printed[5] + printed[6] + printed[7] + printed[8] + printed[9]) << text;
        EXPECT_EQ(printed[11], printed[0] + printed[10]) << text;
    }
};

// March by cost centre: Anna Huber's half of 3.000,01 is 1.500,01 on the
// first cost centre and 1.500,00 on the second, so that the halves add up
// to her record; both cost centres' sums together are the month's records.
TEST_F(CostCentreJournalTest, TheMonthlyJournalSplitsTheRecordsByCostCentreToTheCent)
{
    PayFirstQuarter();
    AnswerSelectionWithAll(2);
    const std::string file =
        PrintFromMenu({"D&ruck", "&Monatsauswertungen", "Lohnjournal Kostenstelle..."}, "kostenstellen.pdf");
    ASSERT_FALSE(file.empty()) << Messages();
    const std::string text = PdfText(file);
    for (const char* p : {"Lohnjournal Kostenstellen", "für März 2026", "10 Verwaltung", "20 Lager",
                          "7 Anna Huber 1.500,01 ", "7 Anna Huber 1.500,00 ", "8 Bernd Berger 3.000,00 ",
                          "Eventuell angefallene BV-Zuschläge werden nicht berücksichtigt."})
        EXPECT_NE(text.find(p), std::string::npos) << p << "\n" << text;
    ExpectTotals(text, Stored("Monat = '2026-03-01'"), 2);
    Screenshot(file, "print-payroll-journal-cost-centres");
}

// The yearly journal by cost centre sums January to March per employee and
// cost centre; the year's records to the cent.
TEST_F(CostCentreJournalTest, TheYearlyJournalByCostCentreSumsTheYearsRecords)
{
    PayFirstQuarter();
    AnswerSelectionWithAll(2);
    const std::string file =
        PrintFromMenu({"D&ruck", "&Jahresauswertungen", "Lohnjournal Kostenstelle..."}, "kostenstellen-jahr.pdf");
    ASSERT_FALSE(file.empty()) << Messages();
    const std::string text = PdfText(file);
    for (const char* p : {"Lohnjournal Kostenstellen", "für 2026", "10 Verwaltung", "20 Lager",
                          "7 Anna Huber 4.500,03 ", "7 Anna Huber 4.500,00 ", "8 Bernd Berger 9.000,00 ", "90/90"})
        EXPECT_NE(text.find(p), std::string::npos) << p << "\n" << text;
    ExpectTotals(text, Stored("YEAR(Monat) = 2026"), 2);
    Screenshot(file, "print-payroll-journal-cost-centres-year");
}

// The yearly journal of the establishments: the levy sums of the year are
// computed first (three months' municipal tax at 3 % each, no U-Bahn tax
// for weeks of employees not liable to it), the journal lists each
// employment once with its sums of January to March.
TEST_F(CostCentreJournalTest, TheYearlyJournalOfTheEstablishmentsSumsTheYearWithItsLevies)
{
    PayFirstQuarter();
    const std::string file =
        PrintFromMenu({"D&ruck", "&Jahresauswertungen", "Lohnjournal Betrieb..."}, "betrieb-jahr.pdf");
    ASSERT_FALSE(file.empty()) << Messages();
    const std::string text = PdfText(file);
    long long kommSt = 0;
    for (int month = 1; month <= 3; ++month)
        kommSt += (std::stoll(Value("SELECT SUM(BMGLKommSt) FROM Abrechnung WHERE Monat = '2026-0" + N(month) +
                                    "-01' AND EinAustrittNr = (SELECT MIN(EinAustrittNr) FROM EinAustritt)")) *
                       3 +
                   50) /
                  100;
    for (const std::string& p :
         {std::string("Lohnjournal Betrieb"), std::string("von Jänner 2026 bis Dezember 2026"),
          std::string("Werkstatt"), std::string("7 Anna Huber 9.000,03 "), std::string("8 Bernd Berger 9.000,00 "),
          std::string(" " + Euro(kommSt) + " "), std::string("90/90")})
        EXPECT_NE(text.find(p), std::string::npos) << p << "\n" << text;
    EXPECT_EQ(text.find("Die tatsächlichen Beträge von DB und DZ"), std::string::npos);
    ExpectTotals(text, Stored("YEAR(Monat) = 2026"), 1);
    // Neither employee is liable to the U-Bahn tax: its weeks do not count.
    int groups = 0;
    EXPECT_EQ(TotalOfSums(text, groups)[9], 0) << text;
    EXPECT_EQ(Value("SELECT COUNT(*) FROM LohnjournalJahrTmp"), "2");
    Screenshot(file, "print-payroll-journal-year");
}

// The query's lines: one per record and cost-centre share, the split
// amounts adding up to the record; the weeks in hundredths times the share.
TEST_F(CostCentreJournalTest, TheMonthlyQueryHasALinePerRecordAndShare)
{
    PayFirstQuarter();
    CDBData query(kMonthByCostCentre, &Db());
    CTypePtr<CSDate>(&query, 0) = CDateTime(2026, 3, 1);
    CTypePtr<CByte>(&query, 1) = 2;
    CTypePtr<CBool>(&query, 2) = FALSE;
    CTypePtr<CKey>(&query, 3) = 255;
    ASSERT_TRUE(query.Open()) << Messages();
    std::string lines;
    for (BOOL ok = query.MoveFirst(); ok && !query.IsEOF(); ok = query.MoveNext())
        lines += ReadText(&query, "KoStNr") + "|" + ReadText(&query, "Nr") + "|" + N(ReadMoney(&query, "Brutto")) + " ";
    EXPECT_EQ(lines, "10|7|150001 20|7|150000 20|8|300000 ");
}

// A marginal employee settled once a year: in December the year's employer
// share and contributions form a line of their own, split like the
// employment's records.
TEST_F(CostCentreJournalTest, TheYearsShareOfAMarginalEmployeeIsSplitInDecember)
{
    PayFirstQuarter();
    const std::string huber = Value("SELECT MIN(EinAustrittNr) FROM EinAustritt");
    const std::string march =
        Value("SELECT AbrechnungNr FROM Abrechnung WHERE Monat = '2026-03-01' AND EinAustrittNr = " + huber);
    // Copies of March for April to December, with their cost-centre shares.
    for (int month = 4; month <= 12; ++month) {
        CopyRecordToMonth(march, month);
        Sql("INSERT INTO AbrKoStAnteil (AbrechnungNr, KostenstelleNr, AnteilSatz) SELECT (SELECT MAX(AbrechnungNr) "
            "FROM Abrechnung), KostenstelleNr, AnteilSatz FROM AbrKoStAnteil WHERE AbrechnungNr = " +
            march + " ORDER BY AbrKostAnteilNr");
    }
    // Employer share 100,01 with a contribution of 10,00 each month.
    Sql("UPDATE Abrechnung SET Dienstverh = 128, DGASV = 10001, AufrDGASV = 0, MV = 1000, GeringfMonatlich = 0, "
        "GeringfMVMonatlich = 0 WHERE EinAustrittNr = " +
        huber);
    CDBData query(kMonthByCostCentre, &Db());
    CTypePtr<CSDate>(&query, 0) = CDateTime(2026, 12, 1);
    CTypePtr<CByte>(&query, 1) = 2;
    CTypePtr<CBool>(&query, 2) = TRUE;
    CTypePtr<CKey>(&query, 3) = 255;
    ASSERT_TRUE(query.Open()) << Messages();
    std::string lines;
    for (BOOL ok = query.MoveFirst(); ok && !query.IsEOF(); ok = query.MoveNext())
        if (ReadText(&query, "Nr") == "7")
            lines += ReadText(&query, "KoStNr") + "|" + N(ReadMoney(&query, "Brutto")) + "|" +
                     N(ReadMoney(&query, "DGASV")) + " ";
    // The year's line comes first in each cost centre: 12 × (100,01 − 10,00)
    // + 11 × 10,00 = 1.190,12, halved; December's contribution of 10,00
    // stays on its record, halved as well.
    EXPECT_EQ(lines, "10|0|59506 10|150001|500 20|0|59506 20|150000|500 ");
}

}  // namespace
