// The severance-fund contribution list "Betrieblicher Vorsorgebeitrag -
// Liste" printed from the menu to PDF: employees of two insurer accounts
// paid by the automatic payroll from January to March 2026, one with a
// special payment in March, two marginal employees whose contribution is
// paid once a year (one leaves at the end of March) and one without the
// fund. Every row and every account's sums are the stored payroll records'
// to the cent.
#include "db/TableIds.h"
#include "tests/reports/PrintedReportFixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr const char* kGeringfuegig = "20000028";  // B030, marginally employed salaried

class SeveranceFundListTest : public PrintedReportTest {
protected:
    // Mag. Anna Huber (1) and the marginal Clara Maier (3, leaving on
    // 31.03.2026) at "ÖGK Tirol"; Bernd Berger (2, a vacation bonus in
    // March) and the marginal Doris Egger (4) at "BVAEB Tirol"; Paul Pichler
    // (5) pays nothing into the fund.
    void PayUntilMarch()
    {
        m_huber = SeedEmployee("1", {{"MVPflichtig", "J"}, {"TitelVorne", "Mag."}});
        const LONG kassa = InsertRecord(Db(), DBID_KASSA, {{"Bezeichnung", "BVAEB"}, {"KassaTyp", "0"}});
        const LONG konto =
            InsertRecord(Db(), DBID_KASSADGKONTO,
                         {{"Bezeichnung", "BVAEB Tirol"}, {"DGKontoNr", "987654"}, {"KassaNr", N(kassa)}});
        m_berger = SeedEmployee("2", {{"MVPflichtig", "J"},
                                      {"Nachname", "Berger"},
                                      {"Vorname", "Bernd"},
                                      {"SZAnspruch", "J"},
                                      {"KassaDGKontoNr", N(konto)}});
        const TRecordValues marginal = {{"MVPflichtig", "J"},
                                        {"Dienstverh", "128"},
                                        {"Beschaeftigungsgruppe", kGeringfuegig},
                                        {"SVGruppe", kGeringfuegig}};
        TRecordValues maier = marginal;
        maier.insert(maier.end(), {{"Nachname", "Maier"}, {"Vorname", "Clara"}});
        m_maier = SeedEmployee("3", maier);
        TRecordValues egger = marginal;
        egger.insert(egger.end(), {{"Nachname", "Egger"}, {"Vorname", "Doris"}, {"KassaDGKontoNr", N(konto)}});
        m_egger = SeedEmployee("4", egger);
        m_pichler = SeedEmployee("5", {{"Nachname", "Pichler"}, {"Vorname", "Paul"}});
        Sql("UPDATE Lohnart SET MV = 1 WHERE Nr = '9100'");
        Sql("UPDATE AutoLohnart SET Betrag = 40000 WHERE DienstnehmerNr = " + N(EmployeeOf(m_maier)));
        Sql("UPDATE AutoLohnart SET Betrag = 30000 WHERE DienstnehmerNr = " + N(EmployeeOf(m_egger)));
        const LONG bonus = InsertRecord(Db(), DBID_LOHNART,
                                        {{"Nr", "9200"},
                                         {"Bezeichnung", "Urlaubszuschuss"},
                                         {"SV", "2"},
                                         {"LSt", "2"},
                                         {"MV", "2"},
                                         {"Brutto", "J"}});
        InsertRecord(Db(), DBID_AUTOLOHNART,
                     {{"DienstnehmerNr", N(EmployeeOf(m_berger))},
                      {"LohnartNr", N(bonus)},
                      {"Betrag", "1250,00"},
                      {"Maerz", "J"}});
        // The fund from the second month of the employments on.
        Sql("UPDATE EinAustritt SET MVVon = '2015-04-01'");
        Sql("UPDATE EinAustritt SET Austritt = '2026-03-31', MVBis = '2026-03-31' WHERE EinAustrittNr = " + N(m_maier));
        PayMonths({m_huber, m_berger, m_maier, m_egger, m_pichler}, 1, 3);
    }

    // The stored bases of current pay and of special payments and the
    // contributions of an employment's records that `where` chooses.
    struct Amounts {
        long long lfd = 0, sz = 0, mv = 0;
        Amounts operator+(const Amounts& o) const { return {lfd + o.lfd, sz + o.sz, mv + o.mv}; }
        // As a line of the list prints them.
        std::string Text() const { return Euro(lfd) + " " + Euro(sz) + " " + Euro(mv); }
    };
    Amounts Stored(LONG employment, const std::string& where)
    {
        const std::string from = " FROM Abrechnung WHERE EinAustrittNr = " + N(employment) + " AND " + where;
        const auto Sum = [this, &from](const char* column) {
            const std::string v = Value("SELECT SUM(NZ(" + std::string(column) + ", 0))" + from);
            return v.empty() ? 0LL : std::stoll(v);
        };
        return {Sum("BMGLMVLfd"), Sum("BMGLMVSZ"), Sum("MV")};
    }

    // Prints the list from the menu; the text of each page, page 1 as
    // screenshot.
    std::vector<std::string> Print(const std::string& name, int pages = 2)
    {
        const std::string file =
            PrintFromMenu({"D&ruck", "&Monatsauswertungen", "Betrieblicher Vorsorgebeitrag - Liste"}, name + ".pdf",
                          false);
        EXPECT_FALSE(file.empty()) << Messages();
        if (file.empty())
            return {};
        Screenshot(file, name, 80, pages);
        // Each page on one line: its lines in reading order.
        std::vector<std::string> texts = PdfPages(file);
        for (std::string& text : texts) {
            std::replace(text.begin(), text.end(), '\n', ' ');
            text = OneBlank(text);
        }
        return texts;
    }

    LONG m_huber = 0, m_berger = 0, m_maier = 0, m_egger = 0, m_pichler = 0;
};

void ExpectFundLines(const std::string& text, const std::vector<std::string>& lines)
{
    for (const std::string& line : lines)
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
}

const char* const kMarch = "Monat = '2026-03-01'";
const char* const kYear = "YEAR(Monat) = 2026";

// March: a page per account, the accounts by the insurer's name. Huber's
// and Berger's lines are their March records (Berger's with the vacation
// bonus as the basis of special payments), the leaving Maier's the
// contributions of the year, which are paid at the exit; Egger, who stays,
// pays hers in December, and Pichler has no contribution.
TEST_F(SeveranceFundListTest, EachAccountListsTheMonthsContributionsAsStored)
{
    PayUntilMarch();
    const Amounts huber = Stored(m_huber, kMarch), berger = Stored(m_berger, kMarch), maier = Stored(m_maier, kYear);
    // 1,53 % of the bases.
    EXPECT_EQ(huber.lfd, 300000);
    EXPECT_EQ(huber.mv, 4590);
    EXPECT_EQ(berger.sz, 125000);
    EXPECT_EQ(berger.mv, 6503);
    EXPECT_EQ(maier.lfd, 3 * 40000);
    EXPECT_EQ(maier.mv, 3 * 627);

    const std::vector<std::string> pages = Print("bvlist-march");
    ASSERT_EQ(pages.size(), 2u);
    ExpectFundLines(pages[0], {"Betrieblicher Vorsorgebeitrag - Liste für März 2026",
                               "BVAEB Beitragskontonummer: 987654", "Nr. Name BMGL laufend BMGL Sonderz. BV-Beitrag",
                               "2 Bernd Berger " + berger.Text() + " Summe: " + berger.Text()});
    ExpectFundLines(pages[1],
                    {"ÖGK Beitragskontonummer: 123456", "1 Anna Huber Mag. " + huber.Text() + " 3 Clara Maier " +
                                                            maier.Text() + " Summe: " + (huber + maier).Text()});
    for (const std::string& page : pages)
        for (const char* absent : {"Egger", "Pichler"})
            EXPECT_EQ(page.find(absent), std::string::npos) << absent << "\n" << page;
}

// December: the marginal Egger, who stays, has the contributions of the
// whole year on the list; Maier, who left in March, no longer. Paid
// monthly, Egger's December record is her line like everyone else's.
TEST_F(SeveranceFundListTest, InDecemberTheMarginalEmployeesWhoStayPayTheYearsContributions)
{
    PayUntilMarch();
    for (const LONG employment : {m_huber, m_berger, m_egger})
        CopyRecordToMonth(Value("SELECT AbrechnungNr FROM Abrechnung WHERE EinAustrittNr = " + N(employment) + " AND " +
                                kMarch),
                          12);
    SetPeriod(CDateTime(2026, 12, 1), CDateTime(2026, 12, 1));
    const char* const kDecember = "Monat = '2026-12-01'";
    const Amounts berger = Stored(m_berger, kDecember), huber = Stored(m_huber, kDecember);
    const Amounts eggerYear = Stored(m_egger, kYear);
    ASSERT_EQ(eggerYear.mv, 4 * 470);

    std::vector<std::string> pages = Print("bvlist-december");
    ASSERT_EQ(pages.size(), 2u);
    ExpectFundLines(pages[0],
                    {"Liste für Dezember 2026", "2 Bernd Berger " + berger.Text() + " 4 Doris Egger " +
                                                    eggerYear.Text() + " Summe: " + (berger + eggerYear).Text()});
    ExpectFundLines(pages[1], {"1 Anna Huber Mag. " + huber.Text() + " Summe: " + huber.Text()});
    EXPECT_EQ(pages[1].find("Maier"), std::string::npos) << pages[1];

    Sql("UPDATE Abrechnung SET GeringfMVMonatlich = -1 WHERE EinAustrittNr = " + N(m_egger));
    const Amounts eggerMonth = Stored(m_egger, kDecember);
    pages = Print("bvlist-december-monthly", 1);
    ASSERT_EQ(pages.size(), 2u);
    ExpectFundLines(pages[0], {"4 Doris Egger " + eggerMonth.Text() + " Summe: " + (berger + eggerMonth).Text()});
}

// A retro-calculation of February made in March, with 100,00 more basis
// and 1,53 more contribution: Huber's line adds the difference to March,
// and the year of the leaving Maier counts the new February instead of the
// replaced one.
TEST_F(SeveranceFundListTest, ARetroCalculationMadeInTheMonthReplacesTheRecordItRecalculates)
{
    PayUntilMarch();
    const Amounts huber = Stored(m_huber, kMarch), maier = Stored(m_maier, kYear);
    RetroCalculate("Monat = '2026-02-01' AND EinAustrittNr IN (" + N(m_huber) + ", " + N(m_maier) + ")", 3);
    Sql("UPDATE Abrechnung SET BMGLMVLfd = BMGLMVLfd + 10000, MV = MV + 153 WHERE AufrollungMonat = '2026-03-01'");
    const Amounts difference{10000, 0, 153};

    const std::vector<std::string> pages = Print("bvlist-retro");
    ASSERT_EQ(pages.size(), 2u);
    ExpectFundLines(pages[1],
                    {"1 Anna Huber Mag. " + (huber + difference).Text() + " 3 Clara Maier " +
                     (maier + difference).Text() + " Summe: " + (huber + maier + difference + difference).Text()});
}

}  // namespace
