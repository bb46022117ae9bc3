// The work tables of the monthly contribution-basis report: the records of
// the year with their retro-calculations' line counts, the unreported lines
// cut into packages and messages, and the unreported counts per employee
// and month.
#include "db/DBDatabase.h"
#include "db/TableIds.h"
#include "reports/fields/MbgmData.h"
#include "tests/reports/MainViewFixture.h"
#include "tests/reports/ReportText.h"
#include "util/ProgressGuard.h"
#include "values/TypeDate.h"

#include <regex>
#include <string>
#include <vector>

namespace {

using Entry = CMBGMRetroEntry;

class MbgmDataTest : public MainViewTest {
protected:
    // A payroll record of the employment; returns its key.
    LONG Record(LONG ea, const std::string& monat, const TRecordValues& more = {})
    {
        TRecordValues values = {{"EinAustrittNr", N(ea)},
                                {"Monat", monat},
                                {"KassaDGKontoNr", m_konto},
                                {"GemeindeArbeitsstaetteNr", Value("SELECT MIN(GemeindeNr) FROM Gemeinde")},
                                {"BetriebNr", Value("SELECT MIN(BetriebNr) FROM Betrieb")}};
        values.insert(values.end(), more.begin(), more.end());
        return InsertRecord(Db(), DBID_ABRECHNUNG, values);
    }
    // Its mBGM lines: kind, group and base, in their order.
    struct Line {
        const char* kind;
        const char* group;
        const char* base;
    };
    void Lines(LONG record, const std::vector<Line>& lines, const std::string& meldung = "")
    {
        int sort = 0;
        for (const auto& [kind, group, base] : lines) {
            TRecordValues values = {{"AbrechnungNr", N(record)}, {"Satzart", kind},     {"GroupInfo", group},
                                    {"SortId", N(++sort)},       {"Nachname", "Huber"}, {"Vorname", "Anna"}};
            if (*base)
                values.push_back({"Verrechnungsgrundlage", base});
            if (!meldung.empty())
                values.push_back({"mBGMMeldungNr", meldung});
            InsertRecord(Db(), DBID_ABRMBGMZEILE, values);
        }
    }
    std::string Rows(const std::string& sql) { return QueryRows(Db(), sql, "\n"); }
    BOOL Collect(BOOL bStorno = FALSE)
    {
        CSDate period(CDateTime(2026, 3, 1));
        CProgressGuard guard;
        if (!Db().BeginTrans())
            return FALSE;
        CMBGMLineCounts counts;
        if (!CollectMBGMRetroData(&Db(), &period) ||
            !CollectUnreportedMBGMLines(&Db(), &period, guard, bStorno, counts) ||
            !CollectUnreportedMBGMCounts(&Db(), &period, counts))
            return FALSE;
        return Db().CommitTrans();
    }
    std::string m_konto;
};

TEST(MbgmRetroChainTest, ReplacedRecordsTakeTheLargestLineCountOfTheirRetroCalculations)
{
    const CDateTime none;
    const CDateTime mar(2026, 3, 1);
    const CDateTime apr(2026, 4, 1);
    // 1 <- 2 <- 3 (head, 2 lines; 2 has 5 lines); 4 <- 5 (head without
    // lines); 6 in no chain; 7 <-> 8 a loop of damaged data; 9 points to a
    // record of another year.
    std::vector<Entry> entries = {
        {1, 1, 1, {}, mar, none, EMPTY_LONG, 3, 0}, {1, 1, 2, {}, apr, mar, 1, 5, 0},
        {1, 1, 3, {}, none, apr, 2, 2, 0},          {2, 2, 4, {}, mar, none, EMPTY_LONG, 4, 0},
        {2, 2, 5, {}, none, mar, 4, 0, 0},          {3, 3, 6, {}, none, none, EMPTY_LONG, 7, 0},
        {4, 4, 7, {}, mar, mar, 8, 1, 0},           {4, 4, 8, {}, none, mar, 7, 6, 0},
        {5, 5, 9, {}, none, mar, 99, 2, 0},
    };
    CountMBGMSuccessorLines(entries);
    const LONG expected[] = {5, 2, 2, 0, 0, 0, 6, 6, 2};
    for (size_t i = 0; i < entries.size(); ++i)
        EXPECT_EQ(entries[i].nAnzNachfolger, expected[i]) << "record " << entries[i].nAbrechnungNr;
}

TEST(MbgmRetroChainTest, TheBasesOfAMessagesEmployeeRowsMerge)
{
    const struct {
        std::vector<std::string> collected;
        const char* merged;
    } cases[] = {
        {{"2", "3"}, "1"}, {{"2", "2"}, "2"}, {{"3"}, "3"},      {{"1", "2"}, "1"}, {{"4", "5"}, "6"},
        {{"4"}, "4"},      {{"5", "5"}, "5"}, {{"2", "4"}, "4"}, {{"x"}, ""},       {{}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MergeVerrechnungsgrundlage(c.collected), c.merged) << testing::PrintToString(c.collected);
}

// March 2026: a reported January, a February replaced by a retro-calculation
// made in March, two March records of one employee (one line reported with
// a cancelled message, one with a live message), and a marginal employee
// with annual settlement.
TEST_F(MbgmDataTest, TheWorkTablesHoldThePeriodsUnreportedLinesInPackagesAndMessages)
{
    const LONG ea1 = SeedEmployee("1");
    const LONG ea2 = SeedEmployee("2", {{"Nachname", "Moser"}});
    const LONG ea3 = SeedEmployee("3", {{"Nachname", "Berger"}});  // nothing unreported
    m_konto = Value("SELECT MIN(KassaDGKontoNr) FROM KassaDGKonto");
    Sql("UPDATE Kassa SET KassaNrExp = '19', KassaTyp = 0");
    const std::string dn1 = Value("SELECT DienstnehmerNr FROM EinAustritt WHERE EinAustrittNr = " + N(ea1));
    const std::string dn2 = Value("SELECT DienstnehmerNr FROM EinAustritt WHERE EinAustrittNr = " + N(ea2));
    const std::string dn3 = Value("SELECT DienstnehmerNr FROM EinAustritt WHERE EinAustrittNr = " + N(ea3));
    Sql("INSERT INTO mBGMPaket (mBGMPaketNr, Monat, GeringfJaehrlich, Storno) VALUES (1, '2026-01-01', 0, 0)");
    Sql("INSERT INTO mBGMMeldung (mBGMMeldungNr, mBGMPaketNr, mBGMReferenz, ExportAm, StorniertAm) VALUES "
        "(1, 1, 'R1', '2026-02-05', NULL), (2, 1, 'R2', '2026-02-05', '2026-03-02')");

    const LONG jan = Record(ea1, "01.01.2026");
    Lines(jan, {{"DN", "TA", "2"}, {"TA", "TA", ""}, {"VP", "TA", ""}}, "1");
    const LONG feb = Record(ea1, "01.02.2026", {{"AufgerolltMonat", "01.03.2026"}});
    Lines(feb, {{"DN", "TA", "2"}, {"TA", "TA", ""}});
    const LONG febRetro =
        Record(ea1, "01.02.2026", {{"AufrollungMonat", "01.03.2026"}, {"AufrollungAbrechnungNr", N(feb)}});
    Lines(febRetro, {{"DN", "TA", "2"}, {"TA", "TA", ""}, {"VB", "TA", ""}, {"VP", "TA", ""}});
    const LONG mar = Record(ea1, "01.03.2026");
    Lines(mar, {{"DN", "TA", "2"}, {"TA", "TA", ""}}, "2");
    const LONG mar2 = Record(ea1, "01.03.2026");
    Lines(mar2, {{"DN", "TA", "3"}, {"VP", "TA", ""}});
    Lines(mar2, {{"VP", "TA", ""}}, "1");  // reported and live: not again
    const LONG gf = Record(ea2, "01.03.2026", {{"Dienstverh", "128"}});
    Lines(gf, {{"DN", "TA", "4"}, {"TA", "TA", ""}});

    ASSERT_TRUE(Collect()) << Messages();

    EXPECT_EQ(Rows("SELECT AbrechnungNr, Anz, AnzNachfolger FROM MBGMAbrechnungRollungTmp ORDER BY AbrechnungNr"),
              N(jan) + "|3|0\n" + N(feb) + "|2|4\n" + N(febRetro) + "|4|4\n" + N(mar) + "|2|0\n" + N(mar2) + "|3|0\n" +
                  N(gf) + "|2|0\n");

    // February's retro-calculation in the package of February; then March,
    // the annual-settlement package first; the second employee row of the
    // March message is merged into the first ("2" and "3" give "1").
    const std::string lines =
        Rows("SELECT mBGMPaketNr, AbrechnungNr, Satzart, Verrechnungsgrundlage, Monat, GeringfJaehrlich, KassaNrExp, "
             "Paketreferenzwert, mBGMReferenz FROM mBGMZeilenTmp ORDER BY mBGMZeilenTmpNr");
    const std::string stamp = "\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d";
    const std::string expected =
        "-2\\|" + N(febRetro) + "\\|DN\\|2\\|2026-02-01\\|0\\|19\\|Paket_" + stamp + "_0_19\\|mBGM_TA_" + stamp +
        "_1\n" + "-2\\|" + N(febRetro) + "\\|TA\\|NULL\\|2026-02-01\\|0\\|19\\|Paket_" + stamp + "_0_19\\|mBGM_TA_" +
        stamp + "_1\n" + "-2\\|" + N(febRetro) + "\\|VB\\|NULL\\|2026-02-01\\|0\\|19\\|Paket_" + stamp +
        "_0_19\\|mBGM_TA_" + stamp + "_1\n" + "-2\\|" + N(febRetro) + "\\|VP\\|NULL\\|2026-02-01\\|0\\|19\\|Paket_" +
        stamp + "_0_19\\|mBGM_TA_" + stamp + "_1\n" + "-3\\|" + N(gf) +
        "\\|DN\\|4\\|2026-03-01\\|-1\\|19\\|Paket-GfJ_" + stamp + "_1_19\\|mBGM_TA_" + stamp + "_2\n" + "-3\\|" +
        N(gf) + "\\|TA\\|NULL\\|2026-03-01\\|-1\\|19\\|Paket-GfJ_" + stamp + "_1_19\\|mBGM_TA_" + stamp + "_2\n" +
        "-4\\|" + N(mar) + "\\|DN\\|1\\|2026-03-01\\|0\\|19\\|Paket_" + stamp + "_2_19\\|mBGM_TA_" + stamp + "_3\n" +
        "-4\\|" + N(mar) + "\\|TA\\|NULL\\|2026-03-01\\|0\\|19\\|Paket_" + stamp + "_2_19\\|mBGM_TA_" + stamp + "_3\n" +
        "-4\\|" + N(mar2) + "\\|VP\\|NULL\\|2026-03-01\\|0\\|19\\|Paket_" + stamp + "_2_19\\|mBGM_TA_" + stamp + "_3\n";
    EXPECT_TRUE(std::regex_match(lines, std::regex(expected))) << lines;

    // One row per employee and month with unreported lines, and one for the
    // period in any case, with 0 for an employee without such lines.
    EXPECT_EQ(Rows("SELECT DienstnehmerNr, Monat, Anzahl FROM mBGMUngemeldeteTmp ORDER BY DienstnehmerNr, Monat"),
              dn1 + "|2026-02-01|4\n" + dn1 + "|2026-03-01|4\n" + dn2 + "|2026-03-01|2\n" + dn3 + "|2026-03-01|0\n");

    // A storno run's references carry "St-".
    ASSERT_TRUE(Collect(TRUE)) << Messages();
    EXPECT_EQ(Value("SELECT COUNT(*) FROM mBGMZeilenTmp WHERE Paketreferenzwert LIKE 'St-Paket%' AND mBGMReferenz "
                    "LIKE 'St-mBGM%'"),
              "9");
}

// A failing step leaves the work tables as they were.
TEST_F(MbgmDataTest, AFailingStepRollsBackAndKeepsTheTables)
{
    SeedEmployee("1");
    ASSERT_TRUE(Collect()) << Messages();
    const std::string before = Rows("SELECT DienstnehmerNr, Monat, Anzahl FROM mBGMUngemeldeteTmp");
    ASSERT_FALSE(before.empty());
    ASSERT_TRUE(Db().BeginTrans());
    CSDate period(CDateTime(2026, 3, 1));
    ASSERT_TRUE(CollectMBGMRetroData(&Db(), &period));
    Sql("DROP TABLE mBGMZeilenTmp");
    CProgressGuard guard;
    CMBGMLineCounts counts;
    EXPECT_FALSE(CollectUnreportedMBGMLines(&Db(), &period, guard, FALSE, counts));
    ui.ClearMessages();
    EXPECT_EQ(Rows("SELECT DienstnehmerNr, Monat, Anzahl FROM mBGMUngemeldeteTmp"), before);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM MBGMAbrechnungRollungTmp"), "0");
}

}  // namespace
