// The contribution statement of November 2018, before the mBGM replaced it:
// two salaried employees paid by the automatic payroll and a marginally
// employed leaver whose year's employee provision carries the surcharge.
// The statement is written from the menu and its data-carrier records read
// back by a parser written from the record positions of the statement
// ("00" header, one "20" record a list, "99" trailer, and "23" for the
// cancellation); it is printed from the menu. Each group's base at its rate
// and the additional contributions at theirs, less the cent balancing of
// the month, are the stored contributions to the cent.
#include "calc/BerDaten.h"
#include "db/DBDatabase.h"
#include "db/TableIds.h"
#include "reports/fields/Beitragsgruppen.h"
#include "tests/reports/PaymentFiles.h"
#include "tests/reports/SVExportFixture.h"
#include "values/MulDiv.h"

#include <filesystem>

namespace {

constexpr LONG kAngestellter = 200;  // the contribution group of salaried employees, 2018
const CDateTime kNovember(2018, 11, 1);

const std::vector<std::string> kContributionExportMenu = {"&Export", "&Krankenkasse", "Frühere Exporte",
                                                          "Beitragsnachweisung..."};
const std::vector<std::string> kStorno = {"&Export", "&Krankenkasse", "Frühere Exporte",
                                          "Storno-Beitragsnachweisung..."};
const std::vector<std::string> kPrint = {"D&ruck", "&Monatsauswertungen", "Frühere Ausdrucke",
                                         "Beitragsnachweisung..."};

// ---- the records of the data carrier, by their positions ---------------------------------------

std::string Trimmed(const std::string& text)
{
    const size_t end = text.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

// One of the 12 group slots of a "20" record, from position 119 on, 59
// characters each: code (4), current base (10), blank (10), special base
// (10), blank (10), rate in hundredths (4), contribution (11).
struct GroupSlot {
    std::string code;
    long long current = 0, special = 0, rate = 0, contribution = 0;
};
GroupSlot Slot(const std::string& record, int i)
{
    const size_t at = 118 + 59 * static_cast<size_t>(i);
    return {Trimmed(record.substr(at, 4)), Digits(record, at + 4, 10), Digits(record, at + 24, 10),
            Digits(record, at + 44, 4), Digits(record, at + 48, 11)};
}

// One of the 8 additional-contribution slots from position 827 on, 27
// characters each: code (2), base (10), rate (4), amount (11).
struct LevySlot {
    std::string code;
    long long base = 0, rate = 0, amount = 0;
};
LevySlot Levy(const std::string& record, int i)
{
    const size_t at = 826 + 27 * static_cast<size_t>(i);
    return {Trimmed(record.substr(at, 2)), Digits(record, at + 2, 10), Digits(record, at + 12, 4),
            Digits(record, at + 16, 11)};
}

// The counts and sums after the slots, from position 1043 on.
struct Tail {
    long long arbeiter, angestellte, mv, malusArb, malusAng, aufloesung, ecard, zuschlag, gesamt;
};
Tail TailOf(const std::string& record)
{
    return {Digits(record, 1042, 5),  Digits(record, 1052, 5),  Digits(record, 1062, 9),
            Digits(record, 1119, 11), Digits(record, 1135, 11), Digits(record, 1146, 11),
            Digits(record, 1157, 11), Digits(record, 1168, 11), Digits(record, 1179, 11)};
}

class ContributionStatementTest : public SVExportTest {
protected:
    void SetUp() override
    {
        SVExportTest::SetUp();
        m_huber = SeedEmployee("1");
        m_maier = SeedEmployee("2", {{"Nachname", "Maier"}, {"Vorname", "Clara"}});
        m_gruber = SeedEmployee("3", {{"Nachname", "Gruber"}, {"Vorname", "Gerda"}});
        Sql("UPDATE AutoLohnart SET Betrag = 245057 WHERE DienstnehmerNr = (SELECT DienstnehmerNr FROM "
            "Dienstnehmer WHERE Nachname = 'Maier')");
        PayAutumn2018({m_huber, m_maier, m_gruber}, 0);
        // Gruber is marginally employed, pays her provision yearly and
        // leaves in November.
        Sql("UPDATE Abrechnung SET Dienstverh = 128, GeringfMonatlich = 0, GeringfMVMonatlich = 0, MV = 1001 WHERE "
            "EinAustrittNr = " +
            N(m_gruber));
        Sql("UPDATE EinAustritt SET Austritt = '2018-11-15' WHERE EinAustrittNr = " + N(m_gruber));
        // The insolvency levy and the housing contribution on the pay, the
        // latter a cent off for the balancing to settle.
        Sql("UPDATE Abrechnung SET BMGLIE = BMGLSVLfd, IE = (BMGLSVLfd * " + N(GetRateIEAt(kNovember, 0)) +
            " + 5000) / 10000, BMGLWF = BMGLSVLfd, WF = (BMGLSVLfd * " + N(GetRateWFAt(kNovember)) +
            " + 5000) / 10000 + 1, MV = (BMGLSVLfd * 153 + 5000) / 10000 WHERE Monat = '2018-11-01' AND "
            "EinAustrittNr <> " +
            N(m_gruber));
        ui.ClearMessages();
    }

    // The month's records of the salaried employees paid monthly.
    long long Stored(const std::string& expression)
    {
        return std::stoll(Value("SELECT SUM(" + expression +
                                ") FROM Abrechnung WHERE Monat = '2018-11-01' AND "
                                "EinAustrittNr IN (" +
                                N(m_huber) + ", " + N(m_maier) + ")"));
    }

    LONG m_huber = 0, m_maier = 0, m_gruber = 0;
};

// The statement's data carrier: the header with the procedure code "11",
// one record "20" for the account's one list, the trailer counting three
// records. Every group slot is its base at its rate; every additional
// contribution its base at its rate; with the cent balancing of the month
// they are the stored contributions. The employee provision and the
// leaver's surcharge of 2.5 % close the record with the total.
TEST_F(ContributionStatementTest, TheStatementsRecordsCarryTheStoredContributionsToTheCent)
{
    const std::vector<std::string> records = ExportRecords(kContributionExportMenu);
    ASSERT_EQ(records.size(), 3u) << Messages();
    for (const std::string& record : records)
        EXPECT_EQ(record.size(), 1300u);
    const std::string& header = records[0];
    EXPECT_EQ(header.substr(0, 9), "000000001");
    EXPECT_EQ(header.substr(11, 9), "012345611");
    EXPECT_EQ(header.substr(20, 4), "DMBN");
    EXPECT_EQ(header.substr(149, 2), "11");
    EXPECT_EQ(records[2].substr(0, 9), "990000003");
    EXPECT_EQ(records[2].substr(20, 6), "000003");

    const std::string& r = records[1];
    EXPECT_EQ(r.substr(0, 9), "200000002");
    EXPECT_EQ(r.substr(18, 2), "11");
    EXPECT_EQ(Trimmed(r.substr(20, 10)), Value("SELECT DGKontoNr FROM KassaDGKonto"));
    EXPECT_EQ(r.substr(112, 6), "112018");

    std::int32_t groupRate = 0;
    const std::string groupText = GetBeitragsgruppeText(kAngestellter, kNovember, &groupRate);
    long long contributions = 0, bases = 0;
    int groups = 0;
    for (int i = 0; i < 12; ++i) {
        const GroupSlot slot = Slot(r, i);
        if (slot.code.empty()) {
            EXPECT_EQ(slot.current + slot.special + slot.contribution, 0) << i;
            continue;
        }
        ++groups;
        EXPECT_EQ(slot.code, groupText);
        EXPECT_EQ(slot.rate, groupRate);
        EXPECT_EQ(slot.contribution, Percent64(slot.current + slot.special, groupRate)) << i;
        contributions += slot.contribution;
        bases += slot.current + slot.special;
    }
    EXPECT_EQ(groups, 1);
    EXPECT_EQ(bases, Stored("IFNULL(BMGLSVLfd, 0) + IFNULL(BMGLSVSZ, 0)"));

    const struct {
        const char* code;
        std::int32_t rate;
    } rates[] = {{"KU", GetRateKUAt(kNovember)}, {"WF", GetRateWFAt(kNovember)},    {"LK", GetRateLKAt(kNovember)},
                 {"SW", GetRateSWAt(kNovember)}, {"IE", GetRateIEAt(kNovember, 0)}, {"NB", GetRateNBAt(kNovember)}};
    long long levies = 0, storedLevies = 0;
    int slot = 0;
    for (const auto& [code, rate] : rates) {
        const long long base = Stored(std::string("IFNULL(BMGL") + code + ", 0)");
        storedLevies += Stored(std::string("IFNULL(") + code + ", 0)");
        if (base == 0)
            continue;
        const LevySlot levy = Levy(r, slot++);
        EXPECT_EQ(levy.code, code);
        EXPECT_EQ(levy.base, base) << code;
        EXPECT_EQ(levy.rate, rate) << code;
        EXPECT_EQ(levy.amount, Percent64(base, rate)) << code;
        levies += levy.amount;
    }
    ASSERT_GT(slot, 0);
    for (; slot < 8; ++slot)
        EXPECT_EQ(Levy(r, slot).code, "") << slot;

    // The cent balancing of the month from the sums of the booking voucher.
    ASSERT_TRUE(Db().BeginTrans());
    ASSERT_TRUE(CalcBeitragsnachweisSummen(&Db(), kNovember)) << Messages();
    const long long balancing =
        std::stoll(Value("SELECT SUM(Betrag) FROM BuchungsbelegTmp2 WHERE AbrechnungNr = 0 AND BetriebNr IS NULL"));
    Db().Rollback();
    const long long stored = Stored("IFNULL(DNASVLfd, 0) + IFNULL(DGASVLfd, 0) + IFNULL(DNASVSZ, 0) + "
                                    "IFNULL(DGASVSZ, 0)") +
                             storedLevies;
    ASSERT_NE(stored, 0);
    EXPECT_EQ(contributions + levies - balancing, stored);

    const Tail tail = TailOf(r);
    EXPECT_EQ(tail.angestellte, 2);
    EXPECT_EQ(tail.arbeiter, 0);
    // The month's provision and the leaver's of the year.
    ASSERT_GT(Stored("IFNULL(MV, 0)"), 0);
    EXPECT_EQ(tail.mv, Stored("IFNULL(MV, 0)") + 3003);
    const long long zuschlag = MulDivRound64(3003, CBerDaten(kNovember, FALSE).GetSVGrenzen().Rate8, 10000);
    EXPECT_EQ(zuschlag, 75);
    EXPECT_EQ(tail.zuschlag, zuschlag);
    EXPECT_EQ(tail.gesamt, contributions + levies + tail.mv + zuschlag + tail.malusArb + tail.malusAng +
                               tail.aufloesung + tail.ecard);
    EXPECT_EQ(r.substr(1255, 9), std::string(9, ' '));

    // The cancellation: record "23" with the tax office's numbers where the
    // statement has blanks, otherwise the same.
    const std::vector<std::string> storno = ExportRecords(kStorno);
    ASSERT_EQ(storno.size(), 3u) << Messages();
    EXPECT_EQ(storno[1].substr(0, 2), "23");
    EXPECT_EQ(storno[1].substr(1255, 9), "811234567");
    EXPECT_EQ(storno[1].substr(2, 1253), r.substr(2, 1253));
}

// The printed statement of the same month names the insurer, the employer,
// the period and the account, its one group with bases, rate and
// contribution, and the total of the data carrier. From January 2019 the
// statement is refused and nothing is written.
TEST_F(ContributionStatementTest, TheStatementPrintsItsFormAndIsRefusedFrom2019)
{
    const std::vector<std::string> records = ExportRecords(kContributionExportMenu);
    ASSERT_EQ(records.size(), 3u) << Messages();
    const long long total = TailOf(records[1]).gesamt;
    const GroupSlot group = Slot(records[1], 0);

    const std::string text = PrintToText(kPrint, "contribution-statement", false);
    for (const std::string& line :
         {std::string("Beitragsnachweisung"), std::string("November 2018"), Value("SELECT DGKontoNr FROM KassaDGKonto"),
          group.code + " Ang. " + Euro(group.current) + " " + Euro(group.special) + " " +
              Euro(group.current + group.special),
          Euro(group.contribution), std::string("Gesamtsumme der Beiträge"), Euro(total)})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;

    SetPeriod(CDateTime(2019, 1, 1), CDateTime(2019, 1, 1));
    const std::string before = Messages();
    std::filesystem::remove(App().GetGkkdfuTxtPath());
    EXPECT_TRUE(Driver().ChooseMenuItem(kContributionExportMenu));
    EXPECT_NE(Messages().find("Die Meldung einer Beitragsnachweisung ist nur bis Dezember 2018 möglich.",
                              before.size()),
              std::string::npos)
        << Messages();
    EXPECT_FALSE(std::filesystem::exists(App().GetGkkdfuTxtPath()));
}

// Every command of the statements, the insurers' payments and the smaller
// reports to the insurers is offered on a file that holds their data.
TEST_F(ContributionStatementTest, EveryCommandOfTheInsurersReportsIsOffered)
{
    for (UINT command : {40417u, 40418u, 40419u, 40479u, 40481u, 40486u, 40488u, 40498u, 40514u, 40524u,
                         40532u, 40538u, 41552u, 41553u, 41554u, 41577u, 41578u, 41589u, 41591u, 41593u,
                         41594u, 41608u, 41615u, 41633u, 41634u, 41645u, 41646u, 41651u})
        EXPECT_TRUE(View().IsCommandEnabled(command)) << command;
}

// The marginal employees' yearly statement of the same year: one record
// "20" for the account, dated December, its group the leaver's bases of
// the year at the group's rate.
TEST_F(ContributionStatementTest, TheMarginalEmployeesYearlyStatementCarriesTheirYear)
{
    const std::vector<std::string> records = ExportRecords({"&Export", "&Krankenkasse", "Frühere Exporte",
                                                            "Beitragsnachweisung (geringfügig Beschäftigte)..."});
    ASSERT_EQ(records.size(), 3u) << Messages();
    const std::string& r = records[1];
    EXPECT_EQ(r.substr(0, 2), "20");
    EXPECT_EQ(r.substr(112, 6), "122018");
    std::int32_t rate = 0;
    const std::string text = GetBeitragsgruppeText(kAngestellter, kNovember, &rate);
    const GroupSlot slot = Slot(r, 0);
    const long long bases = std::stoll(Value("SELECT SUM(IFNULL(BMGLSVLfd, 0) + IFNULL(BMGLSVSZ, 0)) FROM Abrechnung "
                                             "WHERE EinAustrittNr = " +
                                             N(m_gruber)));
    ASSERT_GT(bases, 0);
    EXPECT_EQ(slot.code, text);
    EXPECT_EQ(slot.current + slot.special, bases);
    EXPECT_EQ(slot.contribution, Percent64(bases, rate));
    EXPECT_EQ(Slot(r, 1).code, "");
}

}  // namespace
