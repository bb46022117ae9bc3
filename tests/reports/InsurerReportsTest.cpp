// The smaller reports to a health insurer that prescribes the contributions,
// for November 2018 after the automatic payroll of September to November:
// Anna Huber (salaried, with the e-card fee), Bernd Berger (with reduced
// unemployment-insurance contributions of the groups 902 and 904), Gerda
// Gruber (marginally employed, paying her employee provision yearly, leaving
// in November) and Franz Frei (a free employee, with the kind of service 2).
// Each report is written and printed from its command; the data-carrier
// records are read back by their positions, every amount the stored
// records' to the cent.
#include "calc/BerDaten.h"
#include "db/TableIds.h"
#include "tests/reports/PaymentFiles.h"
#include "tests/reports/SVExportFixture.h"
#include "values/FormatSafe.h"
#include "values/MulDiv.h"

#include <filesystem>

namespace {

const CDateTime kInsurerNovember(2018, 11, 1);

std::vector<std::string> ExportItem(const std::string& entry, bool earlier = true)
{
    std::vector<std::string> item = {"&Export", "&Krankenkasse"};
    if (earlier)
        item.push_back("Frühere Exporte");
    item.push_back(entry);
    return item;
}

class InsurerReportsTest : public SVExportTest {
protected:
    void SetUp() override
    {
        SVExportTest::SetUp();
        m_huber = SeedEmployee("1");
        m_berger = SeedEmployee("2", {{"Nachname", "Berger"}, {"Vorname", "Bernd"}});
        m_gruber = SeedEmployee("3", {{"Nachname", "Gruber"}, {"Vorname", "Gerda"}});
        m_frei = SeedEmployee("4", {{"Nachname", "Frei"}, {"Vorname", "Franz"}, {"SVNr", "1234150585"}});
        PayAutumn2018({m_huber, m_berger, m_gruber, m_frei}, 1);
        Sql("UPDATE Abrechnung SET MV = (BMGLSVLfd * 153 + 5000) / 10000, ECardGebuehr = 1065 WHERE EinAustrittNr = " +
            N(m_huber));
        Sql("UPDATE Abrechnung SET AVKuerzungLfdGruppe = 902, AVKuerzungLfd = 1234, AVKuerzungSZGruppe = 904, "
            "AVKuerzungSZ = 567 WHERE Monat = '2018-11-01' AND EinAustrittNr = " +
            N(m_berger));
        Sql("UPDATE Abrechnung SET Dienstverh = 128, GeringfMonatlich = 0, GeringfMVMonatlich = 0, MV = 1001 WHERE "
            "EinAustrittNr = " +
            N(m_gruber));
        Sql("UPDATE EinAustritt SET Austritt = '2018-11-15' WHERE EinAustrittNr = " + N(m_gruber));
        Sql("UPDATE Abrechnung SET Dienstverh = 64, ECardGebuehr = 1065 WHERE EinAustrittNr = " + N(m_frei));
        Sql("UPDATE EinAustritt SET LeistungFreieDN = 2 WHERE EinAustrittNr = " + N(m_frei));
        ui.ClearMessages();
    }

    long long Stored(const std::string& expression, const std::string& where)
    {
        const std::string v = Value("SELECT SUM(" + expression + ") FROM Abrechnung WHERE " + where);
        return v.empty() ? 0 : std::stoll(v);
    }

    // The header's procedure code and the trailer's count of a file of
    // `records` records of `length` characters.
    static void ExpectFrame(const std::vector<std::string>& records, const std::string& procedure, size_t length)
    {
        ASSERT_GE(records.size(), 3u);
        for (const std::string& record : records)
            EXPECT_EQ(record.size(), length);
        EXPECT_EQ(records.front().substr(149, 2), procedure);
        EXPECT_EQ(records.back().substr(20, 6), FormatSafe("%06zu", records.size()));
    }

    LONG m_huber = 0, m_berger = 0, m_gruber = 0, m_frei = 0;
};

// Record "90" of the account: the month's employee provision of the
// employees paid monthly with the leaver's of the year and 2.5 % on the
// latter; the printed report shows the same.
TEST_F(InsurerReportsTest, TheEmployeeProvisionReportCarriesTheMonthsAndTheLeaversContributions)
{
    const long long month =
        Stored("IFNULL(MV, 0) + IFNULL(AufrMV, 0)", "Monat = '2018-11-01' AND IFNULL(Dienstverh, 0) < 128");
    const long long leaver = Stored("MV", "EinAustrittNr = " + N(m_gruber));
    ASSERT_GT(month, 0);
    ASSERT_EQ(leaver, 3003);
    const long long zuschlag = MulDivRound64(leaver, CBerDaten(kInsurerNovember, FALSE).GetSVGrenzen().Rate8, 10000);
    ASSERT_EQ(zuschlag, 75);

    const std::vector<std::string> records = ExportRecords(ExportItem("Betrieblicher Vorsorgebeitrag - Meldung"));
    ExpectFrame(records, "05", 250);
    ASSERT_EQ(records.size(), 3u);
    const std::string& r = records[1];
    EXPECT_EQ(r.substr(0, 2), "90");
    EXPECT_EQ(records[0].substr(20, 4), "DMMV");
    EXPECT_EQ(r.substr(177, 8), "00112018");
    EXPECT_EQ(Digits(r, 185, 10), month + leaver + zuschlag);
    EXPECT_EQ(Digits(r, 204, 10), zuschlag);

    const std::string text =
        PrintToText({"D&ruck", "&Monatsauswertungen", "Frühere Ausdrucke", "Betrieblicher Vorsorgebeitrag - Meldung"},
                    "employee-provision-report");
    for (const std::string& line : {Euro(month + leaver), Euro(zuschlag), Euro(month + leaver + zuschlag)})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;

    // A second account of the insurer without records: the null report
    // names it alone, with no contributions.
    const LONG leer = InsertRecord(Db(), DBID_KASSADGKONTO,
                                   {{"Bezeichnung", "Filiale"},
                                    {"DGKontoNr", "55555"},
                                    {"KassaNr", Value("SELECT KassaNr FROM KassaDGKonto WHERE KassaDGKontoNr <> 0 "
                                                      "ORDER BY KassaDGKontoNr LIMIT 1")}});
    ASSERT_GT(leer, 0);
    const std::vector<std::string> nulls = ExportRecords(ExportItem("Betrieblicher Vorsorgebeitrag - Nullmeldung"));
    ASSERT_EQ(nulls.size(), 3u);
    EXPECT_EQ(nulls[1].substr(20, 10), "55555     ");
    EXPECT_EQ(Digits(nulls[1], 185, 10), 0);
    EXPECT_EQ(Digits(nulls[1], 204, 10), 0);
}

// Record "92" of the account: slot a takes group 902, slot c group 904,
// the others 0; the printed overview shows them and their sum.
TEST_F(InsurerReportsTest, TheReductionReportPutsEachGroupIntoItsSlot)
{
    const std::vector<std::string> records = ExportRecords(ExportItem("Meldung zum verminderten AV-Beitrag..."));
    ExpectFrame(records, "03", 306);
    ASSERT_EQ(records.size(), 3u);
    const std::string& r = records[1];
    EXPECT_EQ(r.substr(0, 2), "92");
    // Slots a, b, c from position 178, d and e after the reference.
    const size_t slots[] = {177, 195, 213, 270, 288};
    const long long expected[] = {1234, 0, 567, 0, 0};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(r.substr(slots[i], 8), "00112018") << i;
        EXPECT_EQ(Digits(r, slots[i] + 8, 10), expected[i]) << i;
    }

    const std::string text = PrintToText({"D&ruck", "&Monatsauswertungen", "Frühere Ausdrucke",
                                          "Übersicht über den verminderten AV-Beitrag..."},
                                         "reduction-overview", false);
    for (const std::string& line : {Euro(1234), Euro(567), Euro(1801)})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;

    // From 2019 both are refused.
    SetPeriod(CDateTime(2019, 1, 1), CDateTime(2019, 1, 1));
    const std::string before = Messages();
    EXPECT_TRUE(Driver().ChooseMenuItem(ExportItem("Meldung zum verminderten AV-Beitrag...")));
    EXPECT_NE(Messages().find("Die Meldung zum verminderten AV-Beitrag wurde ab 2019", before.size()),
              std::string::npos);
}

// Record "95": the next year and the year's e-card fees of the insurer's
// records.
TEST_F(InsurerReportsTest, TheServiceChargeReportSumsTheYearsFees)
{
    const long long fees = Stored("ECardGebuehr", "YEAR(Monat) = 2018");
    ASSERT_EQ(fees, 6 * 1065);
    const std::vector<std::string> records = ExportRecords(ExportItem("Service-Entgelt - Meldung"));
    ExpectFrame(records, "02", 250);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[1].substr(0, 2), "95");
    EXPECT_EQ(records[1].substr(177, 4), "2019");
    EXPECT_EQ(Digits(records[1], 181, 10), fees);

    const std::string text =
        PrintToText({"D&ruck", "&Monatsauswertungen", "Frühere Ausdrucke", "Service-Entgelt - Meldung"},
                    "service-charge-report");
    for (const std::string& line : {std::string("2019"), Euro(fees)})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
}

// The E18 of the free employee: the employer record "I1" counting one
// employee, one record "W1" with the kind of service as counted (2 + 1),
// the year's pay, contributions and provision; the correction marks its
// record "K", the cancellation sends no amounts.
TEST_F(InsurerReportsTest, TheFreeContractReportHasTheFreeEmployeesYear)
{
    const std::string frei = "EinAustrittNr = " + N(m_frei);
    const long long brutto = std::stoll(
        Value("SELECT SUM(L.Betrag) FROM AbrLohnart AS L INNER JOIN Lohnart AS LA ON L.LohnartNr = LA.LohnartNr WHERE "
              "(LA.Brutto <> 0 OR LA.Sachbezug <> 0) AND LA.USt = 0 AND L.AbrechnungNr IN (SELECT AbrechnungNr FROM "
              "Abrechnung WHERE " +
              frei + ")"));
    const long long sv = Stored("IFNULL(SVLfd, 0) + IFNULL(SVSZ, 0) + IFNULL(ECardGebuehr, 0)", frei);
    ASSERT_GT(brutto, 0);
    ASSERT_GT(sv, 0);

    const std::vector<std::string> records =
        ExportRecords(ExportItem("Werkvertragsmeldung (freie Dienstnehmer, E18)...", false));
    ExpectFrame(records, "28", 1100);
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[0].substr(18, 2), "94");
    EXPECT_EQ(records[0].substr(20, 4), "DMLF");
    const std::string& i1 = records[1];
    EXPECT_EQ(i1.substr(0, 2), "I1");
    EXPECT_EQ(i1.substr(232, 4), "2018");
    EXPECT_EQ(i1.substr(236, 14), "00000010000001");
    const std::string& w1 = records[2];
    EXPECT_EQ(w1.substr(0, 2), "W1");
    EXPECT_EQ(Digits(w1, 65, 30), std::stoll(Value("SELECT MIN(EinAustrittNr) FROM EinAustritt WHERE " + frei)));
    EXPECT_EQ(w1.substr(119, 14), "2018"
                                  "1234"
                                  "150585");
    EXPECT_EQ(w1.substr(142, 37), FormatSafe("%-37s", "Frei Franz"));
    EXPECT_EQ(w1.substr(279, 2), "03");
    EXPECT_EQ(w1.substr(281, 11), FormatSafe("+%010lld", brutto));
    EXPECT_EQ(w1.substr(292, 11), std::string(" ") + std::string(10, '0'));
    EXPECT_EQ(w1.substr(359, 1), " ");
    EXPECT_EQ(w1.substr(387, 11), FormatSafe("+%010lld", sv));

    const std::vector<std::string> korrektur =
        ExportRecords(ExportItem("Korrektur-Werkvertragsmeldung (freie Dienstnehmer, E18)...", false));
    ASSERT_EQ(korrektur.size(), 4u);
    EXPECT_EQ(korrektur[2].substr(359, 1), "K");
    const std::vector<std::string> storno =
        ExportRecords(ExportItem("Storno-Werkvertragsmeldung (freie Dienstnehmer, E18)...", false));
    ASSERT_EQ(storno.size(), 4u);
    EXPECT_EQ(storno[2].substr(281, 11), std::string(" ") + std::string(10, '0'));
    EXPECT_EQ(storno[2].substr(292, 11), std::string(11, ' '));
    EXPECT_EQ(storno[2].substr(387, 22), std::string(22, ' '));

    const std::string text =
        PrintToText({"D&ruck", "&Jahresauswertungen", "Werkvertragsmeldung (freie Dienstnehmer, E18)..."},
                    "free-contract-report", false);
    for (const std::string& line : {std::string("Frei Franz"), Euro(brutto), Euro(sv)})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
}

}  // namespace
