// The health insurers' contributions of March 2026, paid from the menus
// after the automatic payroll of January to March: the ÖGK (Anna Huber, and
// Gerda Gruber, marginally employed, paying her employee provision yearly
// and leaving in March) and the BVAEB (Bernd Berger), both paid from the
// Hausbank. The SEPA file is validated with xmllint against the public
// schema and read back by its elements; the domestic file with the EDIFACT
// tokenizer; each insurer is paid what the month's stored records owe it
// (their complete contributions, as the mBGM reports them) and, for the
// leaver, the surcharge on her year's employee provision, to the cent.
#include "calc/BerDaten.h"
#include "db/DBDatabase.h"
#include "db/TableIds.h"
#include "document/ExportTaskDialog.h"
#include "reports/fields/PaymentFile.h"
#include "tests/reports/PaymentFiles.h"
#include "tests/reports/PrintedReportFixture.h"
#include "values/MulDiv.h"

#include <filesystem>

namespace {

constexpr UINT kKassaExportSelection = 189;

const std::vector<std::string> kSepaItem = {"&Export", "&Bank", "Überweisungen (&Krankenkasse) SEPA..."};
const std::vector<std::string> kDomesticItem = {"&Export", "&Bank", "Frühere Exporte", "Überweisungen Krankenkasse..."};
const std::vector<std::string> kSepaSlipItem = {"D&ruck", "&Monatsauswertungen", "SEPA-Zahlschein (Krankenkasse)..."};

class KassaPaymentTest : public PrintedReportTest {
protected:
    void SetUp() override
    {
        PrintedReportTest::SetUp();
        const LONG hausbank = InsertRecord(Db(), DBID_BANKKONTO,
                                           {{"Bezeichnung", "Hausbank"},
                                            {"BLZ", "20503"},
                                            {"KontoNr", "9988776"},
                                            {"SEPABIC", "SPIHAT22"},
                                            {"SEPAIBAN", "AT11 2050 3000 0998 8776"},
                                            {"EDIBank", "SPIHAT22"},
                                            {"EDIAbsender", "HOLZBAU1"}});
        const LONG bvaeb = InsertRecord(Db(), DBID_KASSA,
                                        {{"Bezeichnung", "BVAEB"},
                                         {"KassaTyp", "0"},
                                         {"KassaNrExp", "07"},
                                         {"Bank", "BAWAG"},
                                         {"BLZ", "60000"},
                                         {"KontoNr", "98765432"},
                                         {"SEPABIC", "BAWAATWW"},
                                         {"SEPAIBAN", "AT466000000098765432"},
                                         {"BankKontoNr", N(hausbank)}});
        Sql("UPDATE Kassa SET SEPAAktiv = -1 WHERE KassaNr = " + N(bvaeb));
        m_bvaebKonto = InsertRecord(Db(), DBID_KASSADGKONTO,
                                    {{"Bezeichnung", "BVAEB Wien"}, {"DGKontoNr", "98-7654"}, {"KassaNr", N(bvaeb)}});
        m_huber = SeedEmployee("1");
        m_berger = SeedEmployee("2", {{"Nachname", "Berger"}, {"Vorname", "Bernd"}});
        m_gruber = SeedEmployee("3", {{"Nachname", "Gruber"}, {"Vorname", "Gerda"}});
        Sql("UPDATE Dienstnehmer SET KassaDGKontoNr = " + N(m_bvaebKonto) + " WHERE Nachname = 'Berger'");
        Sql("UPDATE Kassa SET KassaTyp = 0, KassaNrExp = '11', Bank = 'Raiffeisen', BLZ = '36000', KontoNr = "
            "'1234567', SEPABIC = 'RZTIAT22', SEPAIBAN = 'AT483600000001234567', SEPAAktiv = -1, BankKontoNr = " +
            N(hausbank) + " WHERE Bezeichnung = 'ÖGK'");
        PayMonths({m_huber, m_berger, m_gruber}, 1, 3);
        Sql("UPDATE Abrechnung SET Dienstverh = 128, GeringfMonatlich = 0, GeringfMVMonatlich = 0, MV = 1234 WHERE "
            "EinAustrittNr = " +
            N(m_gruber));
        Sql("UPDATE EinAustritt SET Austritt = '2026-03-20' WHERE EinAustrittNr = " + N(m_gruber));
        ui.ClearMessages();
    }

    // The complete contributions of March's records of the employments.
    long long Complete(const std::vector<LONG>& employments)
    {
        long long sum = 0;
        for (LONG ea : employments)
            sum += std::stoll(Value("SELECT SUM(IFNULL(SVLfd, 0) + IFNULL(SVSZ, 0) + IFNULL(DGASV, 0) + "
                                    "IFNULL(ECardGebuehr, 0)) FROM Abrechnung WHERE Monat = '2026-03-01' AND "
                                    "EinAustrittNr = " +
                                    N(ea)));
        return sum;
    }
    // The surcharge on the employee provision of the year of the leaver.
    long long Surcharge()
    {
        const long long mv = std::stoll(Value("SELECT SUM(MV) FROM Abrechnung WHERE EinAustrittNr = " + N(m_gruber)));
        return MulDivRound64(mv, CBerDaten(CDateTime(2026, 3, 1), FALSE).GetSVGrenzen().Rate8, 10000);
    }

    // Chooses the export with the follow-up "nothing" and, when it offers
    // more than one account, every account of its list ticked; the file's
    // bytes.
    std::string Export(const std::vector<std::string>& item, const std::string& path, int accounts)
    {
        return ExportFromMenu(item, path, accounts > 1 ? kKassaExportSelection : 0, accounts);
    }

    // A PAYMUL file of one interchange from the Hausbank with one transfer of
    // the amount to the ÖGK's account, with its payment reference and text.
    static void ExpectOneTransferToTheOegk(const std::vector<Interchange>& paymul, long long amount, const char* text)
    {
        ASSERT_EQ(paymul.size(), 1u);
        EXPECT_EQ(paymul[0].account, "9988776");
        EXPECT_EQ(paymul[0].bankCode, "20503");
        EXPECT_EQ(paymul[0].sum, Decimal(amount));
        EXPECT_EQ(paymul[0].count, "1");
        ASSERT_EQ(paymul[0].transfers.size(), 1u);
        const PaymulTransfer& t = paymul[0].transfers[0];
        EXPECT_EQ(t.amount, Decimal(amount));
        EXPECT_EQ(t.account, "1234567");
        EXPECT_EQ(t.bankCode, "36000");
        EXPECT_EQ(t.name, "OeGK");
        EXPECT_EQ(t.customerData, "010000123456");
        EXPECT_EQ(t.text, text);
    }

    LONG m_huber = 0, m_berger = 0, m_gruber = 0, m_bvaebKonto = 0;
};

// One payment block per contribution account, each with one transfer of
// what the account's records owe to the insurer's account, with the
// insurer's payment reference; the group header counts the accounts and
// sums their transfers. The marginal employee's yearly contributions are
// not paid in March, but the surcharge on her provision is.
TEST_F(KassaPaymentTest, TheSepaFilePaysEachInsurerTheMonthsStoredContributions)
{
    const long long surcharge = Surcharge();
    ASSERT_GT(surcharge, 0);
    const long long oegk = Complete({m_huber}) + surcharge;
    const long long bvaeb = Complete({m_berger});
    ASSERT_GT(Complete({m_huber}), 0);
    ASSERT_GT(bvaeb, 0);

    const std::string xml = Export(kSepaItem, App().GetBankXmlPath(), 2);
    EXPECT_TRUE(ValidAgainst(App().GetBankXmlPath(), "03")) << xml;
    EXPECT_EQ(Elements(xml, "NbOfTxs"), std::vector<std::string>{"2"});
    EXPECT_EQ(Elements(xml, "CtrlSum"), std::vector<std::string>{Decimal(oegk + bvaeb)});
    const std::vector<std::string> blocks = Elements(xml, "PmtInf");
    ASSERT_EQ(blocks.size(), 2u);
    for (const std::string& block : blocks) {
        EXPECT_EQ(Elements(block, "PmtInfId"), std::vector<std::string>{"KRANKENKASSA"});
        EXPECT_EQ(Elements(Elements(block, "DbtrAcct").at(0), "IBAN"),
                  std::vector<std::string>{"AT112050300009988776"});
    }
    // The BVAEB account was opened first.
    const std::vector<Transfer> second = Transfers(blocks[0]), first = Transfers(blocks[1]);
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(first[0].name, "OeGK");
    EXPECT_EQ(first[0].amount, Decimal(oegk));
    EXPECT_EQ(first[0].iban, "AT483600000001234567");
    EXPECT_EQ(first[0].bic, "RZTIAT22");
    EXPECT_EQ(first[0].endToEnd, "010000123456");
    EXPECT_EQ(first[0].remittance, "SV-Beitraege, Beitragskonto-Nr: 123456");
    EXPECT_EQ(second[0].name, "BVAEB");
    EXPECT_EQ(second[0].amount, Decimal(bvaeb));
    EXPECT_EQ(second[0].iban, "AT466000000098765432");
    EXPECT_EQ(second[0].endToEnd, "000000987654");
    EXPECT_EQ(second[0].remittance, "SV-Beitraege, Beitragskonto-Nr: 98-7654");
}

// With the ÖGK paid the older way, the SEPA file pays the BVAEB alone and
// the domestic file the ÖGK alone, to its account and bank code; the SEPA
// slip prints the one SEPA transfer with its amount line.
TEST_F(KassaPaymentTest, EachFileAndSlipPaysTheInsurersOfItsKindOnly)
{
    Sql("UPDATE Kassa SET SEPAAktiv = 0 WHERE Bezeichnung <> 'BVAEB'");
    const long long oegk = Complete({m_huber}) + Surcharge();
    const long long bvaeb = Complete({m_berger});

    const std::string xml = Export(kSepaItem, App().GetBankXmlPath(), 1);
    EXPECT_TRUE(ValidAgainst(App().GetBankXmlPath(), "03")) << xml;
    const std::vector<Transfer> sepa = Transfers(xml);
    ASSERT_EQ(sepa.size(), 1u);
    EXPECT_EQ(sepa[0].name, "BVAEB");
    EXPECT_EQ(sepa[0].amount, Decimal(bvaeb));

    ExpectOneTransferToTheOegk(ReadPaymul(Export(kDomesticItem, App().GetBankTxtPath(), 1)), oegk,
                               "SV-Beitraege:Beitragskonto-Nr: 123456:Maerz 2026");

    const std::string text = PrintToText(kSepaSlipItem, "kassa-sepa-slip");
    for (const std::string& line :
         {std::string("BVAEB"), std::string("AT466000000098765432"), std::string("Beitragskonto-Nr: 98-7654"),
          Euro(bvaeb), FormatAmountLine(bvaeb), std::string("März 2026")})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    EXPECT_EQ(text.find("Raiffeisen"), std::string::npos);

    const std::string slip =
        PrintToText({"D&ruck", "&Monatsauswertungen", "Frühere Ausdrucke", "Zahlschein (Krankenkasse)..."},
                    "kassa-slip");
    for (const std::string& line : {std::string("ÖGK"), std::string("1234567"), std::string("36000"),
                                    std::string("9988776"), Euro(oegk), std::string("Beitragskonto-Nr: 123456")})
        EXPECT_NE(slip.find(line), std::string::npos) << line << "\n" << slip;
    EXPECT_EQ(slip.find("BVAEB"), std::string::npos);
}

// The marginal employees' year: the yearly statement's rows of the
// employee who stays, paid with the surcharge on her year's provision, in
// one transfer marked "GF".
TEST_F(KassaPaymentTest, TheMarginalEmployeesYearIsPaidByItsOwnTransfer)
{
    Sql("UPDATE EinAustritt SET Austritt = NULL WHERE EinAustrittNr = " + N(m_gruber));
    const long long year = std::stoll(Value("SELECT SUM(IFNULL(SVLfd, 0) + IFNULL(SVSZ, 0) + IFNULL(DGASV, 0) + "
                                            "IFNULL(ECardGebuehr, 0)) FROM Abrechnung WHERE EinAustrittNr = " +
                                            N(m_gruber)));
    const long long amount = year + Surcharge();
    ASSERT_GT(year, 0);

    const std::vector<std::string> item = {"&Export", "&Bank", "Frühere Exporte",
                                           "Überweisungen (Krankenkasse geringfügig &Beschäftigte) SEPA..."};
    const std::string xml = Export(item, App().GetBankXmlPath(), 1);
    EXPECT_TRUE(ValidAgainst(App().GetBankXmlPath(), "03")) << xml;
    EXPECT_EQ(Elements(xml, "NbOfTxs"), std::vector<std::string>{"1"});
    EXPECT_EQ(Elements(xml, "CtrlSum"), std::vector<std::string>{Decimal(amount)});
    const std::vector<Transfer> transfers = Transfers(xml);
    ASSERT_EQ(transfers.size(), 1u);
    EXPECT_EQ(transfers[0].name, "OeGK");
    EXPECT_EQ(transfers[0].amount, Decimal(amount));
    EXPECT_EQ(transfers[0].remittance, "SV-Beitraege GF, Beitragskonto-Nr: 123456");

    // Its SEPA slip; then, with the ÖGK paid the older way, its slip and
    // its PAYMUL file.
    const std::vector<std::string> earlier = {"D&ruck", "&Jahresauswertungen", "Frühere Ausdrucke"};
    const auto Item = [&earlier](const char* entry) {
        std::vector<std::string> item = earlier;
        item.push_back(entry);
        return item;
    };
    const std::string sepaSlip =
        PrintToText(Item("SEPA-Zahlschein (Krankenkasse geringfügig Beschäftigte)..."), "kassa-gf-sepa-slip");
    for (const std::string& line : {std::string("AT483600000001234567"), std::string("Beitragskonto-Nr: 123456"),
                                    Euro(amount), FormatAmountLine(amount)})
        EXPECT_NE(sepaSlip.find(line), std::string::npos) << line << "\n" << sepaSlip;

    Sql("UPDATE Kassa SET SEPAAktiv = 0 WHERE Bezeichnung = 'ÖGK'");
    const std::string slip =
        PrintToText(Item("Zahlschein (Krankenkasse geringfügig Beschäftigte)..."), "kassa-gf-slip");
    for (const std::string& line : {std::string("ÖGK"), std::string("1234567"), std::string("36000"), Euro(amount),
                                    std::string("Beitragskonto-Nr: 123456")})
        EXPECT_NE(slip.find(line), std::string::npos) << line << "\n" << slip;

    const std::vector<std::string> paymul = {"&Export", "&Bank", "Frühere Exporte",
                                             "Überweisungen Krankenkasse geringfügig Beschäftigte..."};
    ExpectOneTransferToTheOegk(ReadPaymul(Export(paymul, App().GetBankTxtPath(), 1)), amount,
                               "SV-Beitraege GF:Beitragskonto-Nr: 123456:2026:Geringfuegig Beschaeftigte");
}

}  // namespace
