// The payroll journal of the establishments: two employees paid by the
// automatic payroll for January 2026, the journal printed from the menu to
// a PDF whose lines and sums hold the stored records' amounts, the levies
// computed from their bases; the marginal employees' employer share in the
// query; the journal of the year as text for the tax audit.
#include "app/QDLohnApp.h"
#include "db/DBData.h"
#include "db/TypePtr.h"
#include "reports/fields/ReportRow.h"
#include "tests/reports/PrintedReportFixture.h"
#include "values/TypeBool.h"
#include "values/TypeDate.h"
#include "values/TypeNum.h"

#include <cstdio>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr WORD kJournalQuery = 65482;

class PayrollJournalTest : public PrintedReportTest {
protected:
    // Anna Huber (Nr 7) and Bernd Berger (Nr 8, salary 2450,50), liable to
    // every levy; their employments.
    std::vector<LONG> SeedHuberAndBerger()
    {
        const LONG huber = SeedEmployee("7", {{"LStTyp", "0"}, {"KommSt", "J"}, {"DB", "J"}, {"DZ", "1"}});
        const LONG berger = SeedEmployee(
            "8",
            {{"Nachname", "Berger"}, {"Vorname", "Bernd"}, {"LStTyp", "0"}, {"KommSt", "J"}, {"DB", "J"}, {"DZ", "1"}});
        Sql("UPDATE AutoLohnart SET Betrag = 245050 WHERE DienstnehmerNr = " + N(EmployeeOf(berger)));
        return {huber, berger};
    }
    void PayJanuary() { PayMonths(SeedHuberAndBerger(), 1, 1); }
    // The journal's query for a month of 2026, all groups and kinds, open.
    void OpenJournal(CDBData& query, int month)
    {
        CTypePtr<CSDate>(&query, 0) = CDateTime(2026, month, 1);
        CTypePtr<CByte>(&query, 1) = 2;
        CTypePtr<CBool>(&query, 2) = month == 12;
        CTypePtr<CKey>(&query, 3) = 255;
        EXPECT_TRUE(query.Open()) << Messages();
    }
    // The sum of a column over the January records, negated where the
    // journal shows a deduction as a positive amount.
    long long Sum(const std::string& expression)
    {
        const std::string v = Value("SELECT SUM(" + expression + ") FROM Abrechnung WHERE Monat = '2026-01-01'");
        return v.empty() ? 0 : std::stoll(v);
    }
    long long Of(const char* nr, const std::string& expression)
    {
        const std::string v = Value("SELECT " + expression +
                                    " FROM Abrechnung AS A INNER JOIN EinAustritt AS E ON A.EinAustrittNr = "
                                    "E.EinAustrittNr INNER JOIN Dienstnehmer AS D ON E.DienstnehmerNr = "
                                    "D.DienstnehmerNr WHERE D.Nr = '" +
                                    nr + "'");
        return v.empty() ? 0 : std::stoll(v);
    }
};

// From the menu to a PDF: one line per employee with the stored amounts,
// deductions shown positive, the municipal tax at 3 % of its base, side
// costs and total cost that add up, and the establishment's sums.
TEST_F(PayrollJournalTest, TheJournalOfJanuaryPrintsTheStoredRecordsFromTheMenu)
{
    PayJanuary();
    const std::string file =
        PrintFromMenu({"D&ruck", "&Monatsauswertungen", "Lohnjournal Betrieb..."}, "lohnjournal.pdf");
    ASSERT_FALSE(file.empty()) << Messages();
    const std::string text = PdfText(file);

    EXPECT_NE(text.find("Lohnjournal Betrieb"), std::string::npos) << text;
    EXPECT_NE(text.find("für Jänner 2026"), std::string::npos) << text;
    EXPECT_NE(text.find("Werkstatt"), std::string::npos) << text;
    for (const char* nr : {"7", "8"}) {
        SCOPED_TRACE(nr);
        // 3 % of the base, rounded to the cent.
        const long long kommSt = (Of(nr, "A.BMGLKommSt") * 3 + 50) / 100;
        const std::string line = std::string(nr) + " " + (std::string(nr) == "7" ? "Anna Huber" : "Bernd Berger") +
                                 " " + Euro(Of(nr, "A.Brutto")) + " " + Euro(-Of(nr, "A.SVGesamt")) + " " +
                                 Euro(-Of(nr, "A.LStGesamt")) + " " + Euro(-Of(nr, "A.SonstAbzuege")) + " " +
                                 Euro(Of(nr, "A.Netto")) + " " + Euro(Of(nr, "A.DGASV")) + " ";
        const size_t at = text.find(line);
        ASSERT_NE(at, std::string::npos) << line << "\n" << text;
        // DB DZ KommSt UBahnSt Tage LNK Kosten follow on the line.
        std::istringstream rest(text.substr(at + line.size(), text.find('\n', at) - at - line.size()));
        std::string db, dz, komm, ubahn, days, lnk, kosten;
        rest >> db >> dz >> komm >> ubahn >> days >> lnk >> kosten;
        EXPECT_EQ(komm, Euro(kommSt));
        EXPECT_EQ(ubahn, "0,00");
        EXPECT_EQ(days, "30/30");
        EXPECT_EQ(Cents(lnk), Cents(db) + Cents(dz) + kommSt + Of(nr, "A.DGASV"));
        EXPECT_EQ(Cents(kosten), Of(nr, "A.Brutto") + Cents(lnk));
    }
    const std::string sums = "Summen: " + Euro(Sum("Brutto")) + " " + Euro(-Sum("SVGesamt")) + " " +
                             Euro(-Sum("LStGesamt")) + " " + Euro(-Sum("SonstAbzuege")) + " " + Euro(Sum("Netto")) +
                             " " + Euro(Sum("DGASV"));
    EXPECT_NE(text.find(sums), std::string::npos) << sums << "\n" << text;
    EXPECT_NE(text.find("Eventuell angefallene BV-Zuschläge werden nicht berücksichtigt."), std::string::npos);

    Screenshot(file, "print-payroll-journal", 80);
}

// A marginal employee whose employer share and severance-fund contribution
// are settled once a year: 0 from January to November, in December the
// year's share and the contributions of all months once; one who leaves in
// May has the contributions up to May in May. A record of a marginal
// employee settled monthly shows its share every month. Amounts in cents.
TEST_F(PayrollJournalTest, MarginalEmployeesSettledYearlyShowTheirShareInDecemberOrAtTheExit)
{
    PayJanuary();
    const std::string huber =
        Value("SELECT E.EinAustrittNr FROM EinAustritt AS E INNER JOIN Dienstnehmer AS D ON E.DienstnehmerNr = "
              "D.DienstnehmerNr WHERE D.Nr = '7'");
    const std::string january = Value("SELECT AbrechnungNr FROM Abrechnung WHERE EinAustrittNr = " + huber);
    // Copies of January for February to December: share 100,00 with a
    // contribution of 10,00 each month, marginal, settled yearly.
    for (int month = 2; month <= 12; ++month)
        CopyRecordToMonth(january, month);
    const std::string marginal = "UPDATE Abrechnung SET Dienstverh = 128, DGASV = 10000, AufrDGASV = 0, MV = 1000, "
                                 "GeringfMonatlich = 0, GeringfMVMonatlich = 0 WHERE EinAustrittNr = " +
                                 huber;
    Sql(marginal);

    const auto Share = [&](int month) {
        CDBData query(kJournalQuery, &Db());
        OpenJournal(query, month);
        std::string shares;
        for (BOOL ok = query.MoveFirst(); ok && !query.IsEOF(); ok = query.MoveNext())
            if (ReadText(&query, "Nr") == "7")
                shares += (shares.empty() ? "" : " ") + N(ReadMoney(&query, "DGASV"));
        return shares;
    };
    // The year's share is 12 × (100,00 − 10,00); the contributions 12 × 10,00.
    EXPECT_EQ(Share(5), "0");
    EXPECT_EQ(Share(12), N(12 * 9000 + 12 * 1000));

    // Settled monthly: the share and the contribution every month, nothing
    // more in December.
    Sql("UPDATE Abrechnung SET GeringfMonatlich = -1, GeringfMVMonatlich = -1 WHERE EinAustrittNr = " + huber);
    EXPECT_EQ(Share(5), "10000");
    EXPECT_EQ(Share(12), "10000");

    // Leaving in May: the records end there; May shows the contributions
    // of January to May, December has no line of the employment.
    Sql(marginal);
    Sql("DELETE FROM Abrechnung WHERE EinAustrittNr = " + huber + " AND Monat > '2026-05-01'");
    Sql("UPDATE EinAustritt SET Austritt = '2026-05-31' WHERE EinAustrittNr = " + huber);
    EXPECT_EQ(Share(5), N(5 * 1000));
    EXPECT_EQ(Share(12), N(5 * 9000));
}

// The columns of a line of the journal as text.
enum JournalColumn {
    kBetrieb,
    kMonat,
    kNr,
    kTitelVorne,
    kNachname,
    kVorname,
    kTitelHinten,
    kBrutto,
    kSVGesamt,
    kLStGesamt,
    kSonstAbzuege,
    kNetto,
    kDGASV,
    kDB,
    kDZ,
    kKommSt,
    kUBahnSt,
    kSVTage,
    kLStTage,
    kLNK,
    kKosten,
    kColumns
};
// The amounts in the order of the printed journal's sums.
constexpr JournalColumn kSummed[] = {kBrutto, kSVGesamt, kLStGesamt, kSonstAbzuege, kNetto, kDGASV,
                                     kDB,     kDZ,       kKommSt,    kUBahnSt,      kLNK,   kKosten};

// The journal as text for the tax audit, from the menu: after its heading
// the twelve months of the payroll year, each with a line per row of the
// journal's query in the query's order, with names, month and days; the
// amounts of a month's lines add up to the printed journal's sums of that
// month. A month without payroll writes no line.
TEST_F(PayrollJournalTest, TheJournalAsTextHasALinePerEmployeeAndMonthThatAddsUpToThePrintedJournal)
{
    const std::vector<LONG> both = SeedHuberAndBerger();
    PayMonths(both, 1, 1);
    // February: Huber paid more, and a third employee.
    Sql("UPDATE AutoLohnart SET Betrag = 320000 WHERE DienstnehmerNr = " + N(EmployeeOf(both[0])));
    const LONG gruber = SeedEmployee(
        "9",
        {{"Nachname", "Gruber"}, {"Vorname", "Gerda"}, {"LStTyp", "0"}, {"KommSt", "J"}, {"DB", "J"}, {"DZ", "1"}});
    PayMonths({both[0], both[1], gruber}, 2, 2);

    const std::string path = Driver().DataFolder() + "/Lohnjournal 2026.txt";
    ui.Host().AnswerFileDialog(path);
    const std::vector<std::string> lines = CrlfLines(ExportFromMenu({"&Export", "Lohn&journal (BAO)..."}, path));
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(lines[0].starts_with("BetriebBezeichnung  \tMonatExport         \t")) << lines[0];
    EXPECT_EQ(lines.size(), 1u + 2u + 3u);

    size_t next = 1;
    for (int month = 1; month <= 12; ++month) {
        SCOPED_TRACE(month);
        char monat[16];
        std::snprintf(monat, sizeof monat, "01.%02d.2026", month);
        CDBData query(kJournalQuery, &Db());
        OpenJournal(query, month);
        long long sums[std::size(kSummed)] = {};
        size_t rows = 0;
        for (BOOL ok = query.MoveFirst(); ok && !query.IsEOF(); ok = query.MoveNext(), ++rows, ++next) {
            ASSERT_LT(next, lines.size());
            const std::vector<std::string> line = Split(lines[next], '\t');
            ASSERT_EQ(line.size(), static_cast<size_t>(kColumns)) << lines[next];
            EXPECT_EQ(line[kMonat], monat);
            EXPECT_EQ(Unquoted(line[kBetrieb]), ReadText(&query, "BetriebBezeichnung"));
            EXPECT_EQ(Unquoted(line[kNr]), ReadText(&query, "Nr"));
            EXPECT_EQ(Unquoted(line[kNachname]), ReadText(&query, "Nachname"));
            EXPECT_EQ(Unquoted(line[kVorname]), ReadText(&query, "Vorname"));
            EXPECT_FALSE(ReadText(&query, "Nachname").empty());
            EXPECT_EQ(Cents(line[kBrutto]), ReadMoney(&query, "Brutto"));
            EXPECT_EQ(line[kSVTage], ReadText(&query, "SVTage"));
            EXPECT_EQ(line[kLStTage], ReadText(&query, "LStTage"));
            for (size_t i = 0; i < std::size(kSummed); ++i)
                sums[i] += Cents(line[kSummed[i]]);
        }
        EXPECT_EQ(rows, month == 1 ? 2u : month == 2 ? 3u : 0u);
        if (rows == 0)
            continue;
        // The stored records' gross pay, and the printed journal's sums.
        const std::string stored =
            Value("SELECT SUM(Brutto) FROM Abrechnung WHERE Monat = '2026-" + std::string(monat).substr(3, 2) + "-01'");
        EXPECT_EQ(N(sums[0]), stored);
        SetPeriod(CDateTime(2026, month, 1), CDateTime(2026, 2, 1));
        const std::string text = PdfText(PrintFromMenu({"D&ruck", "&Monatsauswertungen", "Lohnjournal Betrieb..."},
                                                       "lohnjournal-" + N(month) + ".pdf"));
        std::string printed = "Summen:";
        for (long long sum : sums)
            printed += " " + Euro(sum);
        EXPECT_NE(text.find(printed + "\n"), std::string::npos) << printed << "\n" << text;
    }
    EXPECT_EQ(next, lines.size());
}

}  // namespace
