// The employer's transfer list: an employer with a workshop in Innsbruck
// and a branch in Vienna (U-Bahn tax), paid by the automatic payroll for
// December 2026, the list printed from the menu to a PDF: the tax office
// with the wage tax, DB and DZ of both establishments, each municipality
// with its municipal tax, Vienna also with the U-Bahn tax, every amount the
// stored records' levy to the cent, due on the 15th of January; a fill that
// fails prints nothing and keeps the earlier rows. With the option
// "PrintGKK" every contribution account of an insurer the employer assesses
// itself is listed with the transfer its insurer's payment file makes, in
// December also the yearly amounts of the marginally employed.
#include "app/QDLohnApp.h"
#include "calc/BerDaten.h"
#include "calc/LohnCalcAbgaben.h"
#include "db/DBDatabase.h"
#include "db/TableIds.h"
#include "payroll/AutoAbrechnung.h"
#include "reports/fields/Beitragsgruppen.h"
#include "reports/fields/ContributionList.h"
#include "reports/fields/FieldContext.h"
#include "reports/fields/ReportSumList.h"
#include "reports/fields/UeberweisungslisteDG.h"
#include "tests/calc/LohnCalcFixture.h"
#include "tests/reports/PaymentFiles.h"
#include "tests/reports/PrintedReportFixture.h"
#include "tests/support/RecordSeed.h"

#include <utility>

namespace {

class EmployerTransferListTest : public PrintedReportTest {
protected:
    // The list's work table of the month, filled as its command fills it.
    BOOL Fill(const CDateTime& month)
    {
        return FillUeberweisungslisteDG(View().FieldContext(), month, [this](CReportSumList& lists) {
            const CQDLohnApp* pApp = GetQDLohnApp();
            return CalcBeitragsgrundlagenGruppen(&Db(), kUeberweisungslisteDGKassaTyp, pApp->GetPeriod()) &&
                   PrepareContributionList(lists, &Db(), pApp);
        });
    }
    void PayDecember()
    {
        Seed();
        PayMonths({m_huber, m_berger}, 12, 12);
    }
    void Seed()
    {
        Sql("INSERT INTO BankKonto (Bezeichnung, BLZ, KontoNr, SEPABIC, SEPAIBAN) VALUES ('Hausbank', '20503', "
            "'9988776', 'SPIHAT22', 'AT112050300009988776')");
        m_hausbank = Value("SELECT MAX(BankKontoNr) FROM BankKonto");
        const TRecordValues liable = {{"LStTyp", "0"}, {"KommSt", "J"}, {"DB", "J"}, {"DZ", "1"}};
        m_huber = SeedEmployee("7", liable);
        const LONG wien = InsertRecord(Db(), DBID_GEMEINDE,
                                       {{"Bezeichnung", "Wien"}, {"Bundesland", N(LohnCalcTest::BUNDESLAND_WIEN)}});
        const LONG filiale =
            InsertRecord(Db(), DBID_BETRIEB, {{"Bezeichnung", "Filiale Wien"}, {"GemeindeNr", N(wien)}});
        TRecordValues berger = liable;
        berger.insert(berger.end(), {{"Nachname", "Berger"},
                                     {"Vorname", "Bernd"},
                                     {"UBahnSt", "J"},
                                     {"BetriebNr", N(filiale)},
                                     {"GemeindeArbeitsstaetteNr", N(wien)}});
        m_berger = SeedEmployee("8", berger);
        Sql("UPDATE Gemeinde SET Bank = 'Hypo Tirol', BLZ = '57000', KontoNr = '210045', GemeindeNummer = '789', "
            "BankKontoNr = " +
            m_hausbank + " WHERE Bezeichnung = 'Innsbruck'");
        Sql("UPDATE Gemeinde SET Bank = 'Bank Austria', SEPABIC = 'BKAUATWW', SEPAIBAN = 'AT611200000696212729', "
            "SEPAAktiv = -1, GemeindeNummer = '123', GemeindeNummerUBahnSt = '456', BankKontoNr = " +
            m_hausbank + " WHERE Bezeichnung = 'Wien'");
        Sql("UPDATE Firma SET FABezeichnung = 'Finanzamt Österreich', FANr = '12', FASteuerNr = '345/6789', "
            "FABank = 'BAWAG', FABLZ = '01000', FAKontoNr = '5504000', FASEPAAktiv = 0, FABankKontoNr = " +
            m_hausbank);
        App().LoadCompanyCache();
        Sql("UPDATE Optionen SET PrintGKK = 0");
        App().LoadOptions();
    }
    // A sum over December's records of an establishment.
    long long Stored(const std::string& expression, const std::string& betrieb)
    {
        const std::string v = Value("SELECT SUM(" + expression +
                                    ") FROM Abrechnung AS A INNER JOIN Betrieb AS B ON "
                                    "A.BetriebNr = B.BetriebNr WHERE A.Monat = '2026-12-01' AND B.Bezeichnung = '" +
                                    betrieb + "'");
        return v.empty() ? 0 : std::stoll(v);
    }
    std::string Rows(const std::string& where = "1 = 1")
    {
        return Value(
            "SELECT GROUP_CONCAT(Bezeichnung || '|' || Bank || '|' || BLZ || '|' || KontoNr || '|' || "
            "UeberweisungsTyp || '|' || AuftraggeberBank || '|' || AuftraggeberBLZ || '|' || "
            "AuftraggeberKontoNr || '|' || BetragText || '=' || Betrag || '|' || IFNULL(BetragText2, '') || '=' || "
            "Betrag2 || '|' || IFNULL(BetragText3, '') || '=' || Betrag3 || '|' || SummeText || '=' || Summe || "
            "'|' || Kundendaten || '|' || Verwendungszweck, '; ') FROM (SELECT * FROM "
            "UeberweisungslisteDGTmp WHERE " +
            where + " ORDER BY ListeNr)");
    }

    // Both insurers assessed by the employer: Huber's account at the ÖGK
    // (domestic transfer), Berger's at a second insurer (SEPA); Gruber,
    // marginally employed and settled yearly, at the ÖGK as well. Paid for
    // November and December; in December Berger's November is rolled up
    // with a current base 1000,00 higher and its contributions.
    void PayInsurers()
    {
        Seed();
        Sql("UPDATE Kassa SET KassaTyp = 0, KassaNrExp = '11', Bank = 'Raiffeisen', BLZ = '36000', KontoNr = "
            "'1234567', SEPAAktiv = 0, BankKontoNr = " +
            m_hausbank);
        const LONG bvaeb = InsertRecord(Db(), DBID_KASSA,
                                        {{"Bezeichnung", "BVAEB"},
                                         {"KassaTyp", "0"},
                                         {"KassaNrExp", "07"},
                                         {"Bank", "BAWAG"},
                                         {"SEPABIC", "BAWAATWW"},
                                         {"SEPAIBAN", "AT466000000098765432"},
                                         {"BankKontoNr", m_hausbank}});
        Sql("UPDATE Kassa SET SEPAAktiv = -1 WHERE KassaNr = " + N(bvaeb));
        const LONG bvaebKonto =
            InsertRecord(Db(), DBID_KASSADGKONTO,
                         {{"Bezeichnung", "BVAEB Wien"}, {"DGKontoNr", "98-7654"}, {"KassaNr", N(bvaeb)}});
        Sql("UPDATE Dienstnehmer SET KassaDGKontoNr = " + N(bvaebKonto) + " WHERE Nachname = 'Berger'");
        m_gruber = SeedEmployee("9", {{"Nachname", "Gruber"}, {"LStTyp", "0"}});
        PayMonths({m_huber, m_berger, m_gruber}, 11, 12);
        Sql("UPDATE Abrechnung SET Dienstverh = 128, GeringfMonatlich = 0, GeringfMVMonatlich = 0 WHERE "
            "EinAustrittNr = " +
            N(m_gruber));
        // The employee provision (1,53 %) on the pay, paid with the
        // employer's contributions; Gruber's November carries the e-card fee.
        Sql("UPDATE Abrechnung SET BMGLMVLfd = BMGLSVLfd, MV = (BMGLSVLfd * 153 + 5000) / 10000");
        Sql("UPDATE Abrechnung SET DGASV = DGASV + MV");
        Sql("UPDATE Abrechnung SET ECardGebuehr = 2535 WHERE AbrechnungNr = " + Record(m_gruber, 11));

        const std::string old = Record(m_berger, 11);
        const std::string columns = Value("SELECT GROUP_CONCAT(name, ', ') FROM pragma_table_info('Abrechnung') "
                                          "WHERE name <> 'AbrechnungNr'");
        std::string values = ", " + columns + ", ";
        for (const auto& [column, value] :
             std::vector<std::pair<std::string, std::string>>{{"AufrollungAbrechnungNr", old},
                                                              {"AufrollungMonat", "'2026-12-01'"},
                                                              {"BMGLSVLfd", "BMGLSVLfd + 100000"},
                                                              {"BMGLSVLfdBrutto", "BMGLSVLfdBrutto + 100000"},
                                                              {"SVLfd", "SVLfd + 18120"},
                                                              {"DGASV", "DGASV + 22860"},
                                                              {"MV", "MV + 1530"}}) {
            const size_t at = values.find(", " + column + ", ");
            ASSERT_NE(at, std::string::npos) << column;
            values.replace(at + 2, column.size(), value);
        }
        Sql("INSERT INTO Abrechnung (" + columns + ") SELECT " + values.substr(2, values.size() - 4) +
            " FROM Abrechnung WHERE AbrechnungNr = " + old);
        Sql("UPDATE Abrechnung SET AufgerolltMonat = '2026-12-01' WHERE AbrechnungNr = " + old);
        m_retro = Value("SELECT MAX(AbrechnungNr) FROM Abrechnung");
        const std::string extension = Value("SELECT GROUP_CONCAT(name, ', ') FROM pragma_table_info('AbrechnungEx') "
                                            "WHERE name <> 'AbrechnungNr'");
        Sql("INSERT INTO AbrechnungEx (AbrechnungNr, " + extension + ") SELECT " + m_retro + ", " + extension +
            " FROM AbrechnungEx WHERE AbrechnungNr = " + old);
        Sql("UPDATE Optionen SET PrintGKK = -1");
        App().LoadOptions();
    }
    // The regular payroll record of an employment for a month of 2026.
    std::string Record(LONG employment, int month)
    {
        return Value("SELECT AbrechnungNr FROM Abrechnung WHERE AufrollungAbrechnungNr IS NULL AND EinAustrittNr = " +
                     N(employment) + " AND Monat = '2026-" + (month < 10 ? "0" : "") + N(month) + "-01'");
    }
    // The complete contributions of a payroll record.
    long long Complete(const std::string& record)
    {
        return std::stoll(Value("SELECT IFNULL(SVLfd, 0) + IFNULL(SVSZ, 0) + IFNULL(DGASV, 0) + IFNULL(ECardGebuehr, "
                                "0) FROM Abrechnung WHERE AbrechnungNr = " +
                                record));
    }

    std::string m_hausbank;
    LONG m_huber = 0, m_berger = 0, m_gruber = 0;
    std::string m_retro;
};

const std::vector<std::string> kItem = {"D&ruck", "&Monatsauswertungen", "Überweisungsliste Dienstgeber"};

TEST_F(EmployerTransferListTest, TheListPaysTheStoredLeviesOfTheMonthToTheCent)
{
    PayDecember();
    const CDateTime december(2026, 12, 1);
    const long long lst = -Stored("A.LStGesamt", "Werkstatt") - Stored("A.LStGesamt", "Filiale Wien");
    const long long db = CalcDB(Stored("A.BMGLDB", "Werkstatt"), december, FALSE) +
                         CalcDB(Stored("A.BMGLDB", "Filiale Wien"), december, FALSE);
    const long long dz =
        CalcDZ(Stored("A.BMGLDZ", "Werkstatt"), static_cast<int>(LohnCalcTest::BUNDESLAND_TIROL), december, FALSE) +
        CalcDZ(Stored("A.BMGLDZ", "Filiale Wien"), static_cast<int>(LohnCalcTest::BUNDESLAND_WIEN), december, FALSE);
    const long long kommStTirol = (Stored("A.BMGLKommSt", "Werkstatt") * 3 + 50) / 100;
    const long long kommStWien = (Stored("A.BMGLKommSt", "Filiale Wien") * 3 + 50) / 100;
    const long long uBahnSt =
        CalcUBahnSt(static_cast<LONG>(Stored("A.WochenUBahnSt", "Filiale Wien")), december, FALSE);
    ASSERT_GT(lst, 0);
    ASSERT_GT(kommStTirol, 0);
    ASSERT_GT(uBahnSt, 0);

    const std::string file = PrintFromMenu(kItem, "employer-transfer-list.pdf", false);
    ASSERT_FALSE(file.empty()) << Messages();
    Screenshot(file, "print-employer-transfer-list");
    const auto Amounts = [](const std::string& first, long long a, long long b, long long c) {
        return first + "=" + N(a) + "|" + (b ? "DB=" + N(b) + "|DZ=" + N(c) : "=0|=0") + "|Summe=" + N(a + b + c);
    };
    EXPECT_EQ(Rows(), "Finanzamt Österreich|BAWAG|01000|5504000|0|Hausbank|20503|9988776|" +
                          Amounts("LSt", lst, db, dz) +
                          "|123456789|FA-Nr.: 12, FA-Steuer-Nr.: 345/6789; "
                          "Innsbruck|Hypo Tirol|57000|210045|0|Hausbank|20503|9988776|" +
                          Amounts("KommSt", kommStTirol, 0, 0) +
                          "|789|Konto-Nr. KommSt.: 789; "
                          "Wien|Bank Austria|BKAUATWW|AT611200000696212729|1|Hausbank|SPIHAT22|AT112050300009988776|" +
                          Amounts("KommSt", kommStWien, 0, 0) +
                          "|123122026|Konto-Nr. KommSt.: 123; "
                          "Wien|Bank Austria|BKAUATWW|AT611200000696212729|1|Hausbank|SPIHAT22|AT112050300009988776|" +
                          Amounts("UBahnSt", uBahnSt, 0, 0) + "|456122026|Konto-Nr. UBahnSt.: 456");

    const std::string text = PdfText(file);
    for (const std::string& line :
         {std::string("Überweisungsliste Dienstgeber für Dezember 2026"),
          std::string("Finanzamt Österreich fällig: 15.01.2027"),
          std::string("Bankverbindung: BAWAG Bank Auftraggeber: Hausbank"), std::string("BLZ: 01000 BLZ: 20503"),
          std::string("Konto-Nr.: 5504000 Konto-Nr.: 9988776"), std::string("Kundendaten: 123456789"),
          std::string("Verwendungszweck: FA-Nr.: 12, FA-Steuer-Nr.: 345/6789"), std::string("LSt DB DZ Summe"),
          Euro(lst) + " " + Euro(db) + " " + Euro(dz) + " " + Euro(lst + db + dz),
          std::string("BIC: BKAUATWW BIC: SPIHAT22"),
          std::string("IBAN: AT611200000696212729 IBAN: AT112050300009988776"), std::string("KommSt Summe"),
          Euro(kommStWien) + " " + Euro(kommStWien), std::string("UBahnSt Summe"), Euro(uBahnSt) + " " + Euro(uBahnSt)})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
}

// The command is offered with and without the option "PrintGKK". A month
// without payroll empties the list and shows that there is nothing to
// print; a fill that fails (its error shown) rolls back: nothing prints and
// the work table keeps its earlier rows.
TEST_F(EmployerTransferListTest, AnEmptyMonthOrAFailingFillPrintsNothingWithOrWithoutTheInsurersOption)
{
    PayDecember();
    EXPECT_TRUE(Driver().IsMenuItemEnabled(kItem));
    Sql("UPDATE Optionen SET PrintGKK = -1");
    App().LoadOptions();
    EXPECT_TRUE(Driver().IsMenuItemEnabled(kItem));
    Sql("UPDATE Optionen SET PrintGKK = 0, Preview = 0");
    App().LoadOptions();

    const std::string kOld =
        "INSERT INTO UeberweisungslisteDGTmp (Bezeichnung, UeberweisungsTyp, Betrag) VALUES ('alt', 0, 4711)";
    Sql(kOld);
    SetPeriod(CDateTime(2027, 1, 1), CDateTime(2027, 1, 1));
    std::string before = Messages();
    EXPECT_TRUE(Driver().ChooseMenuItem(kItem));
    Driver().Pump();
    EXPECT_NE(Messages().find("Es sind keine Daten für diesen Bericht vorhanden!", before.size()), std::string::npos)
        << Messages();
    EXPECT_EQ(Value("SELECT COUNT(*) FROM UeberweisungslisteDGTmp"), "0");

    Sql(kOld);
    SetPeriod(CDateTime(2026, 12, 1), CDateTime(2026, 12, 1));
    Sql("UPDATE Gemeinde SET Bundesland = 99 WHERE Bezeichnung = 'Wien'");
    before = Messages();
    EXPECT_TRUE(Driver().ChooseMenuItem(kItem));
    Driver().Pump();
    EXPECT_NE(Messages().find(TEXT_DZ_BUNDESLAND, before.size()), std::string::npos) << Messages();
    EXPECT_EQ(Value("SELECT GROUP_CONCAT(Bezeichnung) FROM UeberweisungslisteDGTmp"), "alt");
}

// December with the option "PrintGKK": after the tax office and the
// municipalities one row per contribution account, each the transfer its
// insurer's payment file makes (the ÖGK's domestic file, the BVAEB's SEPA
// file, which counts the rolled-up November with its difference), to the
// insurer's account from the paying account of the insurer's settings,
// with the insurer's payment reference; then the marginally employed's
// year, the transfer of its own file. Without the option the list has no
// insurer's row.
TEST_F(EmployerTransferListTest, TheInsurersAreEachListedWithTheTransferTheirPaymentFilesMake)
{
    PayInsurers();
    // The rolled-up November adds its higher contributions, Gruber's
    // November carries the e-card fee, and the year's provision a surcharge.
    ASSERT_GT(Complete(m_retro) - Complete(Record(m_berger, 11)), 0);
    ASSERT_NE(Value("SELECT ECardGebuehr FROM Abrechnung WHERE AbrechnungNr = " + Record(m_gruber, 11)), "0");
    ASSERT_GT(CBerDaten(CDateTime(2026, 12, 1), FALSE).GetSVGrenzen().Rate8, 0);

    const std::string file = PrintFromMenu(kItem, "employer-transfer-list-insurers.pdf", false);
    ASSERT_FALSE(file.empty()) << Messages();
    Screenshot(file, "print-employer-transfer-list-insurers", 80, 2);

    // The transfers of the insurers' files, each of one transfer.
    const auto Paymul = [this](const char* entry) {
        const std::vector<Interchange> paymul =
            ReadPaymul(ExportFromMenu({"&Export", "&Bank", "Frühere Exporte", entry}, App().GetBankTxtPath()));
        EXPECT_EQ(paymul.size(), 1u);
        EXPECT_EQ(paymul.empty() ? 0u : paymul[0].transfers.size(), 1u);
        return paymul.empty() || paymul[0].transfers.empty() ? PaymulTransfer() : paymul[0].transfers[0];
    };
    const PaymulTransfer oegk = Paymul("Überweisungen Krankenkasse...");
    const PaymulTransfer year = Paymul("Überweisungen Krankenkasse geringfügig Beschäftigte...");
    const std::vector<Transfer> sepa =
        Transfers(ExportFromMenu({"&Export", "&Bank", "Überweisungen (&Krankenkasse) SEPA..."},
                                 App().GetBankXmlPath()));
    ASSERT_EQ(sepa.size(), 1u);
    for (const PaymulTransfer* t : {&oegk, &year}) {
        EXPECT_EQ(t->account, "1234567");
        EXPECT_EQ(t->bankCode, "36000");
        EXPECT_EQ(t->customerData, "010000123456");
    }
    EXPECT_EQ(sepa[0].iban, "AT466000000098765432");
    EXPECT_EQ(sepa[0].endToEnd, "000000987654");
    const long long oegkAmount = DecimalCents(oegk.amount), bvaebAmount = DecimalCents(sepa[0].amount);
    const long long yearAmount = DecimalCents(year.amount);

    const std::string insurers = "BetragText LIKE 'SV und Umlagen%'";
    EXPECT_EQ(Rows(insurers),
              "ÖGK|Raiffeisen|36000|1234567|0|Hausbank|20503|9988776|SV und Umlagen=" + N(oegkAmount) +
                  "|=0|=0|Summe=" + N(oegkAmount) +
                  "|010000123456|Beitragskonto-Nr: 123456; "
                  "BVAEB|BAWAG|BAWAATWW|AT466000000098765432|1|Hausbank|SPIHAT22|AT112050300009988776|SV und Umlagen=" +
                  N(bvaebAmount) + "|=0|=0|Summe=" + N(bvaebAmount) +
                  "|000000987654|Beitragskonto-Nr: 98-7654; "
                  "ÖGK|Raiffeisen|36000|1234567|0|Hausbank|20503|9988776|SV und Umlagen GF=" +
                  N(yearAmount) + "|=0|=0|Summe=" + N(yearAmount) + "|010000123456|Beitragskonto-Nr: 123456");
    EXPECT_EQ(Value("SELECT MIN(ListeNr) FROM UeberweisungslisteDGTmp WHERE " + insurers),
              Value("SELECT MAX(ListeNr) - 2 FROM UeberweisungslisteDGTmp"));

    const std::string text = PdfText(file);
    for (const std::string& line :
         {std::string("ÖGK fällig: 15.01.2027"), std::string("Bankverbindung: Raiffeisen Bank Auftraggeber: Hausbank"),
          std::string("Kundendaten: 010000123456"), std::string("Verwendungszweck: Beitragskonto-Nr: 123456"),
          std::string("SV und Umlagen Summe"), Euro(oegkAmount) + " " + Euro(oegkAmount),
          std::string("BIC: BAWAATWW BIC: SPIHAT22"), std::string("Kundendaten: 000000987654"),
          Euro(bvaebAmount) + " " + Euro(bvaebAmount), std::string("SV und Umlagen GF Summe"),
          Euro(yearAmount) + " " + Euro(yearAmount)})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;

    // November has no yearly row; without the option no insurer is paid.
    SetPeriod(CDateTime(2026, 11, 1), CDateTime(2026, 12, 1));
    ASSERT_TRUE(Fill(CDateTime(2026, 11, 1))) << Messages();
    EXPECT_EQ(Value("SELECT GROUP_CONCAT(BetragText, '|') FROM UeberweisungslisteDGTmp WHERE " + insurers),
              "SV und Umlagen|SV und Umlagen");
    Sql("UPDATE Optionen SET PrintGKK = 0");
    App().LoadOptions();
    SetPeriod(CDateTime(2026, 12, 1), CDateTime(2026, 12, 1));
    ASSERT_TRUE(Fill(CDateTime(2026, 12, 1))) << Messages();
    EXPECT_EQ(Value("SELECT COUNT(*) FROM UeberweisungslisteDGTmp WHERE " + insurers), "0");
    EXPECT_NE(Value("SELECT COUNT(*) FROM UeberweisungslisteDGTmp"), "0");
}

// November 2018, before the contribution-basis report: the insurer is paid
// what the contribution statement computes, each group's base at its rate
// and, for Gerda Gruber, marginally employed, paying her provision yearly
// and leaving in November, her year's provision with its surcharge; the
// list states that transfer.
TEST_F(EmployerTransferListTest, Before2019TheInsurerIsListedWithTheTransferOfTheStatement)
{
    Seed();
    m_gruber = SeedEmployee("9", {{"Nachname", "Gruber"}, {"Vorname", "Gerda"}, {"LStTyp", "0"}});
    Sql("UPDATE Dienstnehmer SET SVGruppe = 200, Beschaeftigungsgruppe = NULL");
    Sql("UPDATE Kassa SET KassaTyp = 0, KassaNrExp = '11', SEPABIC = 'RZTIAT22', SEPAIBAN = "
        "'AT483600000001234567', SEPAAktiv = -1, BankKontoNr = " +
        m_hausbank);
    SetPeriod(CDateTime(2018, 11, 1), CDateTime(2018, 11, 1));
    ui.AnswerNextMessageBox(IDYES);
    ASSERT_TRUE(AbrechnenAlle({-(m_huber + 1), -(m_gruber + 1)})) << Messages();
    Sql("UPDATE Abrechnung SET Dienstverh = 128, GeringfMonatlich = -1, GeringfMVMonatlich = 0, MV = 765 WHERE "
        "EinAustrittNr = " +
        N(m_gruber));
    Sql("UPDATE EinAustritt SET Austritt = '2018-11-20' WHERE EinAustrittNr = " + N(m_gruber));
    Sql("UPDATE Optionen SET PrintGKK = -1");
    App().LoadOptions();
    ASSERT_GT(CBerDaten(CDateTime(2018, 11, 1), FALSE).GetSVGrenzen().Rate8, 0);

    const std::string xml =
        ExportFromMenu({"&Export", "&Bank", "Überweisungen (&Krankenkasse) SEPA..."}, App().GetBankXmlPath());
    const std::vector<Transfer> paid = Transfers(xml);
    ASSERT_EQ(paid.size(), 1u) << Messages();
    ASSERT_TRUE(Fill(CDateTime(2018, 11, 1))) << Messages();
    EXPECT_EQ(Value("SELECT GROUP_CONCAT(KontoNr || ' ' || Kundendaten || ' ' || Summe, '; ') FROM "
                    "UeberweisungslisteDGTmp WHERE BetragText = 'SV und Umlagen'"),
              paid[0].iban + " " + paid[0].endToEnd + " " + N(DecimalCents(paid[0].amount)));
}

}  // namespace
