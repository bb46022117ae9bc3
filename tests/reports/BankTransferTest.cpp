// The transfer files of "Export" > "&Bank", written from the menu after the
// automatic payroll of March 2026: a company with two ordering accounts,
// four employees (three paid by SEPA, one of them with a garnishment, one
// paid in cash), a union, works councils for salaried employees and wage
// earners, the tax office and two municipalities, one of them in Vienna.
// Each pain.001 file is validated with xmllint against the public schema of
// its version and read back by its elements; each PAYMUL file is read with a
// tokenizer written here from the EDIFACT syntax (service characters of the
// UNA defaults, release character, segment counts in UNT and UNZ). The
// amounts are the stored results of the month to the cent.
#include "calc/LohnCalcAbgaben.h"
#include "db/TableIds.h"
#include "document/ExportTaskDialog.h"
#include "forms/ISOStaat.h"
#include "reports/fields/FieldContext.h"
#include "reports/fields/PaymentFile.h"
#include "tests/calc/LohnCalcFixture.h"
#include "tests/reports/PaymentFiles.h"
#include "tests/reports/PrintedReportFixture.h"
#include "values/FormatSafe.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace {

constexpr LONG kArbeiter = 20000006;  // B001
constexpr UINT kSelection = 183;
constexpr UINT kWideSelection = 314;
constexpr UINT kExportSelection = 189;
constexpr UINT kWideExportSelection = 315;

const std::vector<std::string> kBank = {"&Export", "&Bank"};

std::vector<std::string> BankItem(const std::string& entry, bool earlier = false)
{
    std::vector<std::string> item = kBank;
    if (earlier)
        item.push_back("Frühere Exporte");
    item.push_back(entry);
    return item;
}

class BankTransferTest : public PrintedReportTest {
protected:
    // Holzbau Gruber & Söhne pays Anna Huber and Clara Maier from the
    // Raiffeisen account and Bernd Berger (a wage earner, with a
    // garnishment) from Bank Austria, all three by SEPA; Eva Fink is paid
    // in cash. The tax office, the municipalities, the union GPA and the
    // works councils are paid by SEPA from the Raiffeisen account. Clara
    // Maier works in Vienna (four liable weeks of U-Bahn tax).
    void SetUp() override
    {
        PrintedReportTest::SetUp();
        m_raika = InsertRecord(Db(), DBID_BANKKONTO,
                               {{"Bezeichnung", "Raiffeisen-Landesbank Tirol"},
                                {"BLZ", "36000"},
                                {"KontoNr", "520000"},
                                {"SEPAIBAN", "AT80 3600 0000 0052 0000"},
                                {"SEPABIC", "RZTIAT22"},
                                {"EDIBank", "RZTIAT22"},
                                {"EDIAbsender", "HOLZBAU1"}});
        m_austria = InsertRecord(Db(), DBID_BANKKONTO,
                                 {{"Bezeichnung", "Bank Austria"},
                                  {"BLZ", "12000"},
                                  {"KontoNr", "700001"},
                                  {"SEPAIBAN", "AT501200000000700001"},
                                  {"SEPABIC", "BKAUATWW"},
                                  {"EDIBank", "BKAUATWW"},
                                  {"EDIAbsender", "HOLZBAU2"}});
        Sql("UPDATE Firma SET Bezeichnung = 'Holzbau Gruber & Söhne GmbH', Strasse = 'Lindenweg 5', PLZ = '6020', "
            "Ort = 'Innsbruck', FANr = '81', FASteuerNr = '123/4567', FABezeichnung = 'Finanzamt Österreich', "
            "FASEPAAktiv = 1, FASEPAIBAN = 'AT656000000001234567', FASEPABIC = 'BAWAATWW', FABank = 'BAWAG', "
            "FABLZ = '60000', FAKontoNr = '1234567', FABankKontoNr = " +
            N(m_raika));
        ReloadCompany();
        const TRecordValues levies = {{"LStTyp", "0"}, {"KommSt", "J"}, {"DB", "J"}, {"DZ", "1"}, {"BRU", "J"}};
        const auto Sepa = [&](const char* nachname, const char* vorname, LONG bank, const char* iban, const char* bic) {
            TRecordValues values = levies;
            values.insert(values.end(), {{"Nachname", nachname},
                                         {"Vorname", vorname},
                                         {"BankKontoNr", N(bank)},
                                         {"UeberweisungsTyp", "1"},
                                         {"SEPAIBAN", iban},
                                         {"SEPABIC", bic}});
            return values;
        };
        std::vector<LONG> employments = {
            SeedEmployee("1", Sepa("Huber", "Anna", m_raika, "AT81 2011 1000 0055 5777", "GIBAATWW")),
            SeedEmployee("2", Sepa("Berger", "Bernd", m_austria, "AT141600000000987654", "BTVAAT22")),
            SeedEmployee("3", Sepa("Maier", "Clara", m_raika, "AT483200000012345864", "RLNWATWW")),
        };
        TRecordValues cash = levies;
        cash.insert(cash.end(), {{"Nachname", "Fink"}, {"Vorname", "Eva"}});
        employments.push_back(SeedEmployee("4", cash));
        Sql("UPDATE Dienstnehmer SET Angestellter = 0, Beschaeftigungsgruppe = " + N(kArbeiter) +
            ", SVGruppe = " + N(kArbeiter) + " WHERE Nr = '2'");
        const char* salaries[][2] = {{"2", "245050"}, {"3", "312077"}, {"4", "198733"}};
        for (const auto& [nr, salary] : salaries)
            Sql(std::string("UPDATE AutoLohnart SET Betrag = ") + salary +
                " WHERE DienstnehmerNr = (SELECT DienstnehmerNr FROM Dienstnehmer WHERE Nr = '" + nr + "')");

        m_innsbruck = std::stol(Value("SELECT GemeindeNr FROM Gemeinde"));
        Sql("UPDATE Gemeinde SET GemeindeNummer = '70101', SEPAAktiv = 1, SEPAIBAN = 'AT785700000000000555', "
            "SEPABIC = 'HYPTAT22', BankKontoNr = " +
            N(m_raika) + " WHERE GemeindeNr = " + N(m_innsbruck));
        m_wien = InsertRecord(Db(), DBID_GEMEINDE,
                              {{"Bezeichnung", "Wien"},
                               {"Bundesland", "8"},
                               {"GemeindeNummer", "900001"},
                               {"GemeindeNummerUBahnSt", "123456789"},
                               {"SEPAAktiv", "1"},
                               {"SEPAIBAN", "AT841100000000123456"},
                               {"SEPABIC", "BKAUATWW"},
                               {"BankKontoNr", N(m_raika)}});
        const LONG gpa = InsertRecord(Db(), DBID_GEWERKSCHAFT,
                                      {{"Bezeichnung", "GPA"},
                                       {"SEPAIBAN", "AT772050300000098765"},
                                       {"SEPABIC", "SPIHAT22"},
                                       {"BankKontoNr", N(m_raika)},
                                       {"Zahlungsreferenz", "GPA-4711"}});
        Sql("UPDATE Gewerkschaft SET GWB = 100");
        Sql("UPDATE Dienstnehmer SET GewerkschaftNr = " + N(gpa) + " WHERE Nr IN ('1', '3')");
        Sql("UPDATE Betrieb SET BRU = 50, BetriebsratBankKontoNr = " + N(m_raika) +
            ", BetriebsratBezeichnungAng = 'Angestelltenbetriebsrat', BetriebsratSEPAIBANAng = "
            "'AT303900000000445566', BetriebsratSEPABICAng = 'RZSTAT2G', BetriebsratBezeichnungArb = "
            "'Arbeiterbetriebsrat', BetriebsratSEPAIBANArb = 'AT822010000000112233', BetriebsratSEPABICArb = "
            "'SPIHAT22', BetriebsratZahlungsreferenzArb = 'BR-ARB'");
        Sql("UPDATE Lohnart SET GWB = -1, BRU = -1, Pfaendung = 1 WHERE Nr = '9100'");
        const std::string berger = Value("SELECT DienstnehmerNr FROM Dienstnehmer WHERE Nr = '2'");
        m_garnishment = InsertRecord(Db(), DBID_PFAENDUNG,
                                     {{"DienstnehmerNr", berger},
                                      {"Datum", "01.03.2021"},
                                      {"Rang", "1"},
                                      {"Betrag", "1234,56"},
                                      {"GlaeubigerName", "Inkasso Müller & Co"},
                                      {"InterneAZ", "4 E 123/21"},
                                      {"Kundendaten", "AB-7"},
                                      {"GlaeubigerBank", "Sparkasse Hall"},
                                      {"GlaeubigerBLZ", "20503"},
                                      {"GlaeubigerKontoNr", "98765"},
                                      {"GlaeubigerSEPABIC", "SPHBAT21"},
                                      {"GlaeubigerSEPAIBAN", "AT77 2050 3000 0009 8765"},
                                      {"BankKontoNr", N(m_austria)}});
        PayMonths(employments, 3, 3);
        ASSERT_EQ(Value("SELECT COUNT(*) FROM Abrechnung WHERE Monat = '2026-03-01'"), "4");
        // Clara Maier's workplace for the month: Vienna.
        Sql("UPDATE Abrechnung SET GemeindeArbeitsstaetteNr = " + N(m_wien) +
            ", WochenUBahnSt = 4, UBahnSt = -1 WHERE EinAustrittNr = " + N(employments[2]));
        ASSERT_EQ(Value("SELECT COUNT(*) FROM PfaendungAbrechnung"), "1");
        ui.ClearMessages();
    }

    void SetRulebook(bool rulebook90) { SetVersion(rulebook90 ? "09" : "03"); }

    // The options that choose the pain.001 version "02", "03" or "09" with
    // the ISO namespace.
    void SetVersion(const std::string& version)
    {
        Sql(std::string("UPDATE Optionen SET ExportBankRulebook60 = ") + (version == "03" ? "-1" : "0") +
            ", ExportBankRulebook90 = " + (version == "09" ? "-1" : "0") + ", ExportBankRulebookISO = -1");
        App().LoadOptions();
    }

    std::string Export(const std::vector<std::string>& item, const std::string& path, UINT selection = 0, int rows = -1)
    {
        return ExportFromMenu(item, path, selection, rows);
    }

    // A column of an employee's March record, in cents.
    long long Of(const char* nr, const std::string& column)
    {
        const std::string v = Value("SELECT A." + column +
                                    " FROM Abrechnung AS A INNER JOIN EinAustritt AS E ON "
                                    "A.EinAustrittNr = E.EinAustrittNr INNER JOIN Dienstnehmer AS D ON "
                                    "E.DienstnehmerNr = D.DienstnehmerNr WHERE D.Nr = '" +
                                    nr + "' AND A.Monat = '2026-03-01'");
        return v.empty() ? 0 : std::stoll(v);
    }
    long long Sum(const std::string& column, const std::string& where = "1 = 1")
    {
        const std::string v =
            Value("SELECT SUM(" + column + ") FROM Abrechnung WHERE Monat = '2026-03-01' AND " + where);
        return v.empty() ? 0 : std::stoll(v);
    }

    std::string Xml() { return App().GetBankXmlPath(); }
    std::string Txt() { return App().GetBankTxtPath(); }

    LONG m_raika = 0, m_austria = 0, m_innsbruck = 0, m_wien = 0, m_garnishment = 0;
};

// The employees' SEPA file: one payment block per ordering account, the
// group header's count and control sum over both, each transfer the stored
// net pay to the employee's account of the master data, nothing for the
// employee paid in cash; valid against the schema of version .03 and, with
// Rulebook 9.0, of version .09 (execution date inside "Dt", agents as BICFI).
TEST_F(BankTransferTest, TheEmployeesSepaFileHasOneBlockPerOrderingAccountInBothRulebookVersions)
{
    const std::vector<std::string> item = BankItem("Überweisungen &Dienstnehmer SEPA...");
    const long long huber = Of("1", "Netto"), berger = Of("2", "Netto"), maier = Of("3", "Netto");
    ASSERT_GT(huber, 0);
    ASSERT_GT(berger, 0);
    for (const bool rulebook90 : {false, true}) {
        SCOPED_TRACE(rulebook90 ? "Rulebook 9.0" : "Rulebook 6.0");
        SetRulebook(rulebook90);
        const std::string xml = Export(item, Xml(), kWideExportSelection, 2);
        EXPECT_TRUE(ValidAgainst(Xml(), rulebook90 ? "09" : "03")) << xml;
        EXPECT_EQ(xml.find('\n'), std::string::npos);
        EXPECT_EQ(Elements(xml, "NbOfTxs"), std::vector<std::string>{"3"});
        EXPECT_EQ(Elements(xml, "CtrlSum"), std::vector<std::string>{Decimal(huber + berger + maier)});
        EXPECT_EQ(Elements(Elements(xml, "InitgPty").at(0), "Nm"),
                  std::vector<std::string>{"Holzbau Gruber &amp; Soehne GmbH"});
        const std::vector<std::string> blocks = Elements(xml, "PmtInf");
        ASSERT_EQ(blocks.size(), 2u);
        EXPECT_EQ(Elements(Elements(blocks[0], "DbtrAcct").at(0), "IBAN"),
                  std::vector<std::string>{"AT803600000000520000"});
        EXPECT_EQ(Elements(Elements(blocks[1], "DbtrAcct").at(0), "IBAN"),
                  std::vector<std::string>{"AT501200000000700001"});
        EXPECT_EQ(Elements(blocks[0], "PmtInfId"), std::vector<std::string>{"LOHN"});
        const std::string date = Elements(blocks[0], "ReqdExctnDt").at(0);
        EXPECT_EQ(date.starts_with("<Dt>"), rulebook90) << date;
        EXPECT_NE(blocks[0].find(rulebook90 ? "<DbtrAgt><FinInstnId><BICFI>RZTIAT22</BICFI>"
                                            : "<DbtrAgt><FinInstnId><BIC>RZTIAT22</BIC>"),
                  std::string::npos);

        const std::vector<Transfer> first = Transfers(blocks[0]), second = Transfers(blocks[1]);
        ASSERT_EQ(first.size(), 2u);
        ASSERT_EQ(second.size(), 1u);
        const auto Expect = [](const Transfer& t, const char* name, long long amount, const char* iban,
                               const char* bic) {
            EXPECT_EQ(t.name, name);
            EXPECT_EQ(t.amount, Decimal(amount)) << name;
            EXPECT_EQ(t.iban, iban) << name;
            EXPECT_EQ(t.bic, bic) << name;
            EXPECT_EQ(t.endToEnd, "Lohn/Gehalt 03/2026");
            EXPECT_EQ(t.remittance, "Lohn/Gehalt 03/2026");
        };
        Expect(first[0], "Huber Anna", huber, "AT812011100000555777", "GIBAATWW");
        Expect(first[1], "Maier Clara", maier, "AT483200000012345864", "RLNWATWW");
        Expect(second[0], "Berger Bernd", berger, "AT141600000000987654", "BTVAAT22");
        EXPECT_EQ(xml.find("Fink"), std::string::npos);
        EXPECT_TRUE(xml.ends_with("</PmtInf></CstmrCdtTrfInitn></Document>"));
    }
}

// The debtor's agent is required in every version: an ordering account
// without BIC names its agent as not provided, in the form of the version,
// and the file stays valid; a payee without BIC has no creditor's agent.
TEST_F(BankTransferTest, AnOrderingAccountWithoutBicNamesItsAgentAsNotProvided)
{
    Sql("UPDATE BankKonto SET SEPABIC = NULL WHERE BankKontoNr = " + N(m_austria));
    Sql("UPDATE Abrechnung SET SwiftCode = NULL WHERE IBAN = 'AT81 2011 1000 0055 5777'");
    const std::vector<std::string> item = BankItem("Überweisungen &Dienstnehmer SEPA...");
    const struct {
        const char* version;
        const char* agent;
    } versions[] = {
        {"02", "<DbtrAgt><FinInstnId><PrtryId><Id>NOTPROVIDED</Id></PrtryId></FinInstnId></DbtrAgt>"},
        {"03", "<DbtrAgt><FinInstnId><Othr><Id>NOTPROVIDED</Id></Othr></FinInstnId></DbtrAgt>"},
        {"09", "<DbtrAgt><FinInstnId><Othr><Id>NOTPROVIDED</Id></Othr></FinInstnId></DbtrAgt>"},
    };
    for (const auto& v : versions) {
        SCOPED_TRACE(v.version);
        SetVersion(v.version);
        const std::string xml = Export(item, Xml(), kWideExportSelection, 2);
        EXPECT_TRUE(ValidAgainst(Xml(), v.version)) << xml;
        const std::vector<std::string> blocks = Elements(xml, "PmtInf");
        ASSERT_EQ(blocks.size(), 2u);
        EXPECT_NE(blocks[1].find(std::string("</DbtrAcct>") + v.agent + "<CdtTrfTxInf>"), std::string::npos)
            << blocks[1];
        EXPECT_EQ(Elements(blocks[0], "DbtrAgt").size(), 1u);
        const std::vector<Transfer> transfers = Transfers(blocks[0]);
        ASSERT_EQ(transfers.size(), 2u);
        EXPECT_EQ(transfers[0].name, "Huber Anna");
        EXPECT_EQ(transfers[0].bic, "");
        EXPECT_EQ(transfers[1].bic, "RLNWATWW");
    }
    // Printed, the empty BIC stays empty.
    EXPECT_EQ(FormatDbtrAgt(View().FieldContext(), ""), "");
}

// Texts longer than the schema takes are cut to its limits, as the file's
// fields are cut to their widths: the end-to-end reference to 35
// characters, a garnishment's remittance (its parts of up to 50 characters
// each) to 140, the initiating party's name of version .02 to 70. Each
// file stays valid; what is cut is the end of the text.
TEST_F(BankTransferTest, LongTextsAreCutToTheLimitsOfTheSchema)
{
    const std::string reference = "RA Dr. Obermayr & Partner, Akt 2026/0815-Unterhalt";  // 50 characters
    const std::string customer = "Zahlungsreferenz 4711-0815-2026 Kind Lena Berger X";   // 50 characters
    ASSERT_EQ(reference.size(), 50u);
    ASSERT_EQ(customer.size(), 50u);
    Sql("UPDATE Pfaendung SET Art = 2, InterneAZ = '" + reference + "', Kundendaten = '" + customer + "'");
    const std::string company(96, 'M');
    Sql("UPDATE Firma SET Bezeichnung = 'Holzbau " + company + "'");
    ReloadCompany();
    // What the bank reads: the text with the entities resolved.
    const auto Text = [](std::string xml) {
        for (size_t at = xml.find("&amp;"); at != std::string::npos; at = xml.find("&amp;", at + 1))
            xml.replace(at, 5, "&");
        return xml;
    };
    // The reference's part ends at 50 bytes with its "&amp;"; the customer
    // data take the 32 bytes left of 140.
    const std::string remittance = "Kennzahl: RA Dr. Obermayr & Partner, Akt 2026/, Pfaendung vom 01.03.2021, "
                                   "Gesamtbetrag: 1.234,56, Lfd., " +
                                   customer.substr(0, 32);
    for (const char* version : {"02", "03", "09"}) {
        SCOPED_TRACE(version);
        SetVersion(version);
        ui.AnswerNextTaskDialog({IDOK, IDC_EXPORT_ACTION_NONE, false});
        ui.AnswerNextTaskDialog({IDCANCEL, 0, false});
        std::filesystem::remove(Xml());
        ASSERT_TRUE(Driver().ChooseMenuItem(BankItem("Überweisungen (&Pfändung) SEPA...")));
        const std::string xml = ReadFile(Xml());
        EXPECT_TRUE(ValidAgainst(Xml(), version)) << xml;
        const std::vector<Transfer> transfers = Transfers(xml);
        ASSERT_EQ(transfers.size(), 1u) << xml;
        EXPECT_EQ(Text(transfers[0].endToEnd), customer.substr(0, 35));
        EXPECT_EQ(transfers[0].remittance.size(), 140u);
        EXPECT_EQ(Text(transfers[0].remittance), remittance);
        const std::string name = Elements(Elements(xml, "InitgPty").at(0), "Nm").at(0);
        EXPECT_EQ(name, ("Holzbau " + company).substr(0, std::string(version) == "02" ? 70 : 100));
    }
}

// A file without anything to transfer is not written: a tax-office payment
// whose wage-tax refund takes up the month's DB and DZ (or more), and a
// works-council file whose sums cancel out. The user is told why; the
// previous file stays.
TEST_F(BankTransferTest, AFileWithNothingToTransferIsNotWritten)
{
    SetRulebook(false);
    const CDateTime march(2026, 3, 1);
    const long long levies =
        CalcDB(Sum("BMGLDB"), march, FALSE) + CalcDZ(Sum("BMGLDZ"), LohnCalcTest::BUNDESLAND_TIROL, march, FALSE);
    ASSERT_GT(levies, 0);
    std::filesystem::create_directories(std::filesystem::path(Xml()).parent_path());
    std::ofstream(Xml()) << "previous";
    const struct {
        long long refund;
        const char* sum;
    } cases[] = {{levies, "0,00"}, {levies + 1000, "-10,00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sum);
        // The refund stands as a positive deduction.
        Sql("UPDATE Abrechnung SET LStGesamt = 0 WHERE Monat = '2026-03-01'");
        Sql("UPDATE Abrechnung SET LStGesamt = " + N(c.refund) +
            " WHERE AbrechnungNr = (SELECT MIN(AbrechnungNr) FROM Abrechnung)");
        ui.ClearMessages();
        ui.AnswerNextMessageBox(IDYES);  // overwrite the previous file
        ASSERT_TRUE(Driver().ChooseMenuItem(BankItem("Überweisungen (&Finanzamt) SEPA...")));
        EXPECT_EQ(ReadFile(Xml()), "previous");
        EXPECT_NE(Messages().find(std::string("Es gibt nichts zu überweisen: Die Summe der Überweisungen beträgt ") +
                                  c.sum + " €.\n\nDie SEPA-Datei wurde nicht erstellt."),
                  std::string::npos)
            << Messages();
    }

    Sql("UPDATE Abrechnung SET BRU = 0 WHERE Monat = '2026-03-01'");
    Sql("UPDATE Abrechnung SET BRU = -1000 WHERE Angestellter = 0");
    Sql("UPDATE Abrechnung SET BRU = 1000 WHERE AbrechnungNr = (SELECT MIN(AbrechnungNr) FROM Abrechnung WHERE "
        "Angestellter <> 0)");
    ui.ClearMessages();
    ui.AnswerNextMessageBox(IDYES);
    AnswerSelectionWithAll(2, kExportSelection);
    ASSERT_TRUE(Driver().ChooseMenuItem(BankItem("Überweisungen (Betriebs&ratabrechnung) SEPA...")));
    EXPECT_EQ(ReadFile(Xml()), "previous");
    EXPECT_NE(Messages().find("beträgt 0,00 €"), std::string::npos) << Messages();
}

// A transfer from or to an account without IBAN is refused by the bank and
// by the schema: the file is not written when the ordering account (or an
// ordering account of several) has no IBAN, nor when a payee has none; the
// user is told which, and the previous file stays.
TEST_F(BankTransferTest, AFileWithAnAccountWithoutIbanIsNotWritten)
{
    SetRulebook(false);
    std::filesystem::create_directories(std::filesystem::path(Xml()).parent_path());
    const struct {
        const char* blank;
        const char* message;
    } cases[] = {
        {"UPDATE BankKonto SET SEPAIBAN = NULL WHERE BankKontoNr = ",
         "Die SEPA-Datei wurde nicht erstellt: Das Bankkonto, von dem überwiesen wird, hat keine IBAN"},
        {"UPDATE Abrechnung SET IBAN = ' ' WHERE Monat = '2026-03-01' AND BankKontoNr = ",
         "Die SEPA-Datei wurde nicht erstellt: 1 Überweisung(en) an einen Empfänger ohne IBAN."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        Sql("UPDATE BankKonto SET SEPAIBAN = 'AT501200000000700001' WHERE BankKontoNr = " + N(m_austria));
        Sql("UPDATE Abrechnung SET IBAN = 'AT141600000000987654' WHERE IBAN IS NULL OR IBAN = ' '");
        Sql(c.blank + N(m_austria));
        std::ofstream(Xml()) << "previous";
        ui.ClearMessages();
        ui.AnswerNextMessageBox(IDYES);  // overwrite the previous file
        AnswerSelectionWithAll(2, kWideExportSelection);
        ASSERT_TRUE(Driver().ChooseMenuItem(BankItem("Überweisungen &Dienstnehmer SEPA...")));
        EXPECT_EQ(ReadFile(Xml()), "previous");
        EXPECT_NE(Messages().find(c.message), std::string::npos) << Messages();
    }
}

// The other payees' SEPA files: the tax office's one payment of wage tax,
// DB and DZ with its reference and remittance text; one transfer per
// municipality of its municipal tax, and the U-Bahn tax to Vienna; the
// union fees; the works councils of salaried employees and wage earners
// apart; the garnishment creditor. Each valid against version .03, each
// amount the stored sums of the month.
TEST_F(BankTransferTest, ThePayeesSepaFilesCarryTheStoredSumsOfTheMonth)
{
    SetRulebook(false);
    const CDateTime march(2026, 3, 1);
    struct Expected {
        const char* entry;
        UINT selection;
        int rows;
        std::vector<Transfer> transfers;
    };
    const long long lst = -Sum("LStGesamt");  // stored as a deduction
    const long long db = CalcDB(Sum("BMGLDB"), march, FALSE);
    const long long dz = CalcDZ(Sum("BMGLDZ"), LohnCalcTest::BUNDESLAND_TIROL, march, FALSE);
    const long long kommStInnsbruck =
        CalcKommSt(Sum("BMGLKommSt", "GemeindeArbeitsstaetteNr = " + N(m_innsbruck)), m_innsbruck, march, FALSE);
    const long long kommStWien =
        CalcKommSt(Sum("BMGLKommSt", "GemeindeArbeitsstaetteNr = " + N(m_wien)), m_wien, march, FALSE);
    const long long gwb = Of("1", "GWB") + Of("3", "GWB");
    const long long bruAng = Sum("BRU", "Angestellter <> 0"), bruArb = Sum("BRU", "Angestellter = 0");
    const long long garnished = std::stoll(Value("SELECT Betrag FROM PfaendungAbrechnung"));
    ASSERT_GT(garnished, 0);
    ASSERT_GT(bruArb, 0);
    const Expected files[] = {
        {"Überweisungen (&Finanzamt) SEPA...",
         0,
         -1,
         {{"81-123456-7", Decimal(lst + db + dz), "BAWAATWW", "Finanzamt Oesterreich", "AT656000000001234567",
           FormatSafe("2603%+lldDB%+lldDZ%+lldL", db, dz, lst)}}},
        {"Überweisungen (&Gemeinde) SEPA...",
         kExportSelection,
         2,
         {{"70101", Decimal(kommStInnsbruck), "HYPTAT22", "Innsbruck", "AT785700000000000555",
           "KommSt 03/2026, KontoNr: 70101"},
          {"900001032026", Decimal(kommStWien), "BKAUATWW", "Wien", "AT841100000000123456",
           "KommSt 03/2026, KontoNr: 900001"}}},
        {"Überweisungen (&U-Bahnsteuer) SEPA...",
         0,
         -1,
         {{"123456789032026", Decimal(4 * 200), "BKAUATWW", "Wien", "AT841100000000123456",
           "U-Bahnsteuer 03/2026, KontoNr: 123456789"}}},
        {"Überweisungen (Ge&werkschaftsabrechnung) SEPA...",
         0,
         -1,
         {{"GPA-4711", Decimal(gwb), "SPIHAT22", "GPA", "AT772050300000098765",
           "Gewerkschaftsbeitrag 03/2026, Referenz: GPA-4711"}}},
        {"Überweisungen (Betriebs&ratabrechnung) SEPA...",
         kExportSelection,
         2,
         {{"BR-ARB", Decimal(bruArb), "SPIHAT22", "Arbeiterbetriebsrat", "AT822010000000112233",
           "Betriebsratsumlage Arb. 03/2026, Referenz: BR-ARB"},
          {"Betriebsratsumlage 2026-03", Decimal(bruAng), "RZSTAT2G", "Angestelltenbetriebsrat", "AT303900000000445566",
           "Betriebsratsumlage Ang. 03/2026, Referenz: "}}},
    };
    for (const Expected& file : files) {
        SCOPED_TRACE(file.entry);
        const std::string xml = Export(BankItem(file.entry), Xml(), file.selection, file.rows);
        EXPECT_TRUE(ValidAgainst(Xml(), "03")) << xml;
        long long sum = 0;
        const std::vector<Transfer> transfers = Transfers(xml);
        ASSERT_EQ(transfers.size(), file.transfers.size()) << xml;
        for (size_t i = 0; i < transfers.size(); ++i) {
            const Transfer& t = transfers[i];
            const Transfer& e = file.transfers[i];
            EXPECT_EQ(t.endToEnd, e.endToEnd);
            EXPECT_EQ(t.amount, e.amount);
            EXPECT_EQ(t.bic, e.bic);
            EXPECT_EQ(t.name, e.name);
            EXPECT_EQ(t.iban, e.iban);
            EXPECT_EQ(t.remittance, e.remittance);
            sum += std::llround(std::stod(t.amount) * 100);
        }
        EXPECT_EQ(Elements(xml, "NbOfTxs"), std::vector<std::string>{N(static_cast<long long>(transfers.size()))});
        EXPECT_EQ(Elements(xml, "CtrlSum"), std::vector<std::string>{Decimal(sum)});
    }
    // The tax office's transfer has its purpose code.
    EXPECT_NE(Export(BankItem("Überweisungen (&Finanzamt) SEPA..."), Xml())
                  .find("</CdtrAcct><Purp><Cd>TAXS</Cd></Purp><RmtInf>"),
              std::string::npos);

    // The garnishment creditor: the withheld amount with the garnishment's
    // texts. "No" to the question leaves the transfer open, "Yes" marks it
    // paid and books it on the garnishment; a paid transfer is in no file.
    const std::vector<std::string> garnishments = BankItem("Überweisungen (&Pfändung) SEPA...");
    for (const int answer : {IDCANCEL, IDOK}) {
        ui.AnswerNextTaskDialog({IDOK, IDC_EXPORT_ACTION_NONE, false});
        ui.AnswerNextTaskDialog({answer, 0, false});
        std::filesystem::remove(Xml());
        ASSERT_TRUE(Driver().ChooseMenuItem(garnishments));
        const std::string xml = ReadFile(Xml());
        EXPECT_TRUE(ValidAgainst(Xml(), "03")) << xml;
        const std::vector<Transfer> transfers = Transfers(xml);
        ASSERT_EQ(transfers.size(), 1u) << xml;
        EXPECT_EQ(transfers[0].amount, Decimal(garnished));
        EXPECT_EQ(transfers[0].name, "Inkasso Mueller &amp; Co");
        EXPECT_EQ(transfers[0].iban, "AT772050300000098765");
        EXPECT_EQ(transfers[0].bic, "SPHBAT21");
        EXPECT_EQ(transfers[0].endToEnd, "AB-7");
        EXPECT_EQ(transfers[0].remittance,
                  "Kennzahl: 4 E 123/21, Pfaendung vom 01.03.2021, Gesamtbetrag: 1.234,56, AB-7");
        EXPECT_EQ(Value("SELECT COUNT(*) FROM PfaendungAbrechnung WHERE Bezahlt <> 0"), answer == IDOK ? "1" : "0");
    }
    EXPECT_EQ(Value("SELECT BezahlterBetrag FROM Pfaendung"),
              N(garnished + std::stoll("0" + Value("SELECT NZ(Kostenersatz, 0) FROM PfaendungAbrechnung"))));
    std::filesystem::remove(Xml());
    ui.ClearMessages();
    ASSERT_TRUE(Driver().ChooseMenuItem(garnishments));
    EXPECT_FALSE(std::filesystem::exists(Xml())) << Messages();
}

// Every SEPA transfer file is "Bank.xml": the question before another
// export replaces it says what the file there holds, so that the clerk knows
// whose transfers go. "No" keeps the file, "Yes" replaces it.
TEST_F(BankTransferTest, TheQuestionBeforeReplacingATransferFileSaysWhatItHolds)
{
    SetRulebook(false);
    const std::string taxOffice = Export(BankItem("Überweisungen (&Finanzamt) SEPA..."), Xml());
    const std::string sum = Elements(taxOffice, "CtrlSum").at(0);
    const std::string shown = EuroText(std::llround(std::stod(sum) * 100));
    const std::vector<std::string> union_ = BankItem("Überweisungen (Ge&werkschaftsabrechnung) SEPA...");
    ui.ClearMessages();
    ui.AnswerNextMessageBox(IDNO);
    ASSERT_TRUE(Driver().ChooseMenuItem(union_));
    ASSERT_EQ(ui.Messages().size(), 1u) << Messages();
    const std::string question = ui.Messages()[0].text;
    const std::string head = "Die Datei '" + Xml() + "' existiert bereits!\nSie wurde am ";
    EXPECT_EQ(question.substr(0, head.size()), head) << question;
    const std::string tail = " geschrieben und enthält 1 Überweisung über " + shown +
                             " EUR, an Finanzamt Oesterreich.\nSoll Sie überschrieben werden?";
    ASSERT_GE(question.size(), tail.size());
    EXPECT_EQ(question.substr(question.size() - tail.size()), tail) << question;
    EXPECT_EQ(ReadFile(Xml()), taxOffice);

    ui.AnswerNextMessageBox(IDYES);
    ui.AnswerNextTaskDialog({IDOK, IDC_EXPORT_ACTION_NONE, false});
    ASSERT_TRUE(Driver().ChooseMenuItem(union_));
    EXPECT_NE(ReadFile(Xml()).find("GPA"), std::string::npos);
}

// A BIC taken from a bank's return file goes into the file escaped: the
// document stays well-formed and the bank reads the text as it was stored.
TEST_F(BankTransferTest, ABicIsEscapedInTheSepaFile)
{
    SetRulebook(false);
    Sql("UPDATE Gewerkschaft SET SEPABIC = 'SPIH<&>\"T22'");
    const std::string xml = Export(BankItem("Überweisungen (Ge&werkschaftsabrechnung) SEPA..."), Xml());
    EXPECT_NE(xml.find("<CdtrAgt><FinInstnId><BIC>SPIH&lt;&amp;&gt;&quot;T22</BIC></FinInstnId></CdtrAgt>"),
              std::string::npos)
        << xml;
    EXPECT_EQ(std::system(("xmllint --noout '" + Xml() + "' 2>/dev/null").c_str()), 0);
}

// The PAYMUL files of "Frühere Exporte": the employees' domestic transfers
// from two ordering accounts are two interchanges, each with the group
// counter in its references, its segment count in UNT and the accounts and
// net pay of its transfers; the tax office's one payment.
TEST_F(BankTransferTest, ThePaymulFilesReadBackWithTheirCountsAndAccounts)
{
    // The records of the month paid by domestic transfer.
    Sql("UPDATE Abrechnung SET UeberweisungsTyp = 0, BLZ = '20111', KontoNr = '0000555777' WHERE UeberweisungsTyp = 1 "
        "AND IBAN = 'AT81 2011 1000 0055 5777'");
    Sql("UPDATE Abrechnung SET UeberweisungsTyp = 0, BLZ = '16000', KontoNr = '987654' WHERE IBAN = "
        "'AT141600000000987654'");
    Sql("UPDATE Abrechnung SET UeberweisungsTyp = 0, BLZ = '32000', KontoNr = '12345864' WHERE IBAN = "
        "'AT483200000012345864'");
    const std::string txt = Export(BankItem("Überweisungen Dienstnehmer...", true), Txt(), kExportSelection, 2);
    const std::vector<Interchange> interchanges = ReadPaymul(txt);
    ASSERT_EQ(interchanges.size(), 2u) << txt;
    EXPECT_EQ(interchanges[0].reference.substr(12), "01");
    EXPECT_EQ(interchanges[1].reference.substr(12), "02");
    EXPECT_EQ(interchanges[0].account, "520000");
    EXPECT_EQ(interchanges[0].bankCode, "36000");
    EXPECT_EQ(interchanges[1].account, "700001");
    ASSERT_EQ(interchanges[0].transfers.size(), 2u);
    ASSERT_EQ(interchanges[1].transfers.size(), 1u);
    EXPECT_EQ(interchanges[0].count, "2");
    EXPECT_EQ(interchanges[0].sum, Decimal(Of("1", "Netto") + Of("3", "Netto")));
    const auto Expect = [](const PaymulTransfer& t, long long amount, const char* account, const char* code,
                           const char* name) {
        EXPECT_EQ(t.amount, Decimal(amount)) << name;
        EXPECT_EQ(t.account, account) << name;
        EXPECT_EQ(t.bankCode, code) << name;
        EXPECT_EQ(t.name, name);
        EXPECT_EQ(t.customerData, "000000202603");
        EXPECT_EQ(t.text, "Lohn/Gehalt 03/2026");
    };
    Expect(interchanges[0].transfers[0], Of("1", "Netto"), "555777", "20111", "Huber Anna");
    Expect(interchanges[0].transfers[1], Of("3", "Netto"), "12345864", "32000", "Maier Clara");
    Expect(interchanges[1].transfers[0], Of("2", "Netto"), "987654", "16000", "Berger Bernd");

    // The tax office by its legacy account: one transfer of the whole sum,
    // the texts separated by ":" (the release character keeps them apart
    // from the component separators).
    Sql("UPDATE Firma SET FASEPAAktiv = 0");
    ReloadCompany();
    const std::vector<Interchange> office = ReadPaymul(Export(BankItem("Überweisungen Finanzamt...", true), Txt()));
    ASSERT_EQ(office.size(), 1u);
    ASSERT_EQ(office[0].transfers.size(), 1u);
    const CDateTime march(2026, 3, 1);
    const long long total = -Sum("LStGesamt") + CalcDB(Sum("BMGLDB"), march, FALSE) +
                            CalcDZ(Sum("BMGLDZ"), LohnCalcTest::BUNDESLAND_TIROL, march, FALSE);
    EXPECT_EQ(office[0].transfers[0].amount, Decimal(total));
    EXPECT_EQ(office[0].transfers[0].account, "1234567");
    EXPECT_EQ(office[0].transfers[0].bankCode, "60000");
    EXPECT_EQ(office[0].transfers[0].text.substr(0, 34), "Lohnsteuer, DB, DZ 03/2026:FANr: 8");
    EXPECT_EQ(office[0].sum, Decimal(total));
}

// The other PAYMUL files of "Frühere Exporte", the payees paid by their
// legacy accounts: one interchange per municipality with its municipal tax,
// Vienna's U-Bahn tax, and the garnishment creditor from the ordering account
// the garnishment names; each transfer with its reference, customer data
// (the digits, the last twelve) and texts.
TEST_F(BankTransferTest, TheMunicipalitiesTheUBahnTaxAndTheGarnishmentArePaidByPaymul)
{
    Sql("UPDATE Gemeinde SET SEPAAktiv = 0, Bank = 'Hypo Tirol', BLZ = '57000', KontoNr = '555' WHERE GemeindeNr = " +
        N(m_innsbruck));
    Sql("UPDATE Gemeinde SET SEPAAktiv = 0, Bank = 'Bank Austria', BLZ = '12000', KontoNr = '123456' WHERE "
        "GemeindeNr = " +
        N(m_wien));
    const CDateTime march(2026, 3, 1);
    const long long innsbruck =
        CalcKommSt(Sum("BMGLKommSt", "GemeindeArbeitsstaetteNr = " + N(m_innsbruck)), m_innsbruck, march, FALSE);
    const long long wien =
        CalcKommSt(Sum("BMGLKommSt", "GemeindeArbeitsstaetteNr = " + N(m_wien)), m_wien, march, FALSE);
    const long long garnished = std::stoll(Value("SELECT Betrag FROM PfaendungAbrechnung"));
    struct Expected {
        long long amount;
        const char *account, *bankCode, *name, *customerData, *text;
    };
    const auto Check = [](const std::vector<Interchange>& file, const char* orderingAccount,
                          const std::vector<Expected>& payees) {
        ASSERT_EQ(file.size(), payees.size());
        for (size_t i = 0; i < payees.size(); ++i) {
            const Expected& e = payees[i];
            SCOPED_TRACE(e.name);
            EXPECT_EQ(file[i].account, orderingAccount);
            EXPECT_EQ(file[i].sum, Decimal(e.amount));
            EXPECT_EQ(file[i].count, "1");
            ASSERT_EQ(file[i].transfers.size(), 1u);
            const PaymulTransfer& t = file[i].transfers[0];
            EXPECT_EQ(t.amount, Decimal(e.amount));
            EXPECT_EQ(t.account, e.account);
            EXPECT_EQ(t.bankCode, e.bankCode);
            EXPECT_EQ(t.name, e.name);
            EXPECT_EQ(t.customerData, e.customerData);
            EXPECT_EQ(t.text, e.text);
        }
    };
    Check(ReadPaymul(Export(BankItem("Überweisungen Gemeinde...", true), Txt(), kExportSelection, 2)), "520000",
          {{innsbruck, "555", "57000", "Innsbruck", "000000070101", "KommSt 03/2026:KontoNr: 70101"},
           {wien, "123456", "12000", "Wien", "900001032026", "KommSt 03/2026:KontoNr: 900001"}});
    Check(ReadPaymul(Export(BankItem("Überweisungen U-Bahnsteuer...", true), Txt())), "520000",
          {{4 * 200, "123456", "12000", "Wien", "456789032026", "U-Bahnsteuer 03/2026:KontoNr: 123456789"}});

    // The garnishment: "No" to the question leaves it open.
    ui.AnswerNextTaskDialog({IDOK, IDC_EXPORT_ACTION_NONE, false});
    ui.AnswerNextTaskDialog({IDCANCEL, 0, false});
    std::filesystem::remove(Txt());
    ASSERT_TRUE(Driver().ChooseMenuItem(BankItem("Überweisungen Pfändung...", true)));
    Check(ReadPaymul(ReadFile(Txt())), "700001",
          {{garnished, "98765", "20503", "Inkasso Mueller & Co", "000000000007",
            "Kennzahl: 4 E 123/21:Pfaendung vom 01.03.2021:Gesamtbetrag: 1.234,56:AB-7"}});
    EXPECT_EQ(Value("SELECT COUNT(*) FROM PfaendungAbrechnung WHERE Bezahlt <> 0"), "0");
}

// The transfers abroad: the employee's IBAN and BIC, her bank and country,
// the company's address; eight segments a transfer in the count of UNT.
TEST_F(BankTransferTest, AnEmployeesAccountAbroadIsPaidByThePaymulFileAbroad)
{
    LONG germany = 0;
    for (LONG key = 2; key < 400 && !germany; ++key)
        if (std::string(CISOStaat().FindCode(key)) == "DE")
            germany = key;
    ASSERT_NE(germany, 0);
    Sql("UPDATE Abrechnung SET UeberweisungsTyp = 2, IBAN = 'DE89 3704 0044 0532 0130 00', SwiftCode = "
        "'COBADEFFXXX', Bank = 'Commerzbank Köln', ISOCode = " +
        N(germany) + " WHERE IBAN = 'AT81 2011 1000 0055 5777'");
    const std::string txt = Export(BankItem("Überweisungen Dienstnehmer Ausland..."), Txt());
    const std::vector<Interchange> file = ReadPaymul(txt);
    ASSERT_EQ(file.size(), 1u) << txt;
    EXPECT_EQ(file[0].account, "520000");
    EXPECT_EQ(file[0].bankCode, "36000");
    EXPECT_EQ(file[0].sum, Decimal(Of("1", "Netto")));
    EXPECT_EQ(file[0].count, "1");
    ASSERT_EQ(file[0].transfers.size(), 1u);
    const PaymulTransfer& t = file[0].transfers[0];
    EXPECT_EQ(t.amount, Decimal(Of("1", "Netto")));
    EXPECT_EQ(t.account, "DE89370400440532013000");
    EXPECT_EQ(t.bankCode, "COBADEFFXXX");
    EXPECT_EQ(t.name, "Huber Anna");
    EXPECT_EQ(t.text, "Lohn/Gehalt 03/2026");
    const std::vector<Segment> segments = Tokenize(txt);
    const auto Find = [&segments](const char* tag, const char* qualifier) {
        for (const Segment& s : segments)
            if (s[0][0] == tag && s[1][0] == qualifier)
                return s;
        return Segment();
    };
    const Segment beneficiary = Find("FII", "BF");
    ASSERT_EQ(beneficiary.size(), 5u);
    EXPECT_EQ(beneficiary[3].back(), "Commerzbank Koeln");
    EXPECT_EQ(beneficiary[4][0], "DE");
    const Segment company = Find("NAD", "MS");
    ASSERT_GE(company.size(), 4u);
    EXPECT_EQ(company[3][0], "Holzbau Gruber & Soehne GmbH");
    EXPECT_EQ(company[4][0], "Lindenweg 5");
    EXPECT_EQ(company[5][0], "Innsbruck");
}

// A slip of the menu "Druck": where it is, the selection it offers, and a
// word of its first slip with the right edge (in points, on a landscape A4
// page with the slips' margins) of the box it stands in.
struct SlipCase {
    std::vector<std::string> item;
    const char* name;
    UINT selection;
    int rows;
    std::string word;
    double right;
};

// The right edges of the boxes: the amount of the order, the amount line
// for the reader, the amount of the receipt (layout units of 0.1 mm from
// the left margin of 15 mm).
constexpr double PointsOf(int units)
{
    return (150 + units) * 72.0 / 254.0;
}
constexpr double kAmount = PointsOf(2745), kAmountLine = PointsOf(2700), kReceipt = PointsOf(640);

std::string SlipAmount(long long cents)
{
    const std::string digits = std::to_string(cents / 100);
    std::string whole;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            whole += '.';
        whole += digits[i];
    }
    return whole + FormatSafe(",%02lld", cents % 100);
}

// Every payment slip and the cover sheet print to PDF from the menu: the
// amounts right-aligned in their boxes (the order's, the reader's amount
// line "%011u<" and the receipt's), the accounts and references as the
// layouts place them; page 1 of each kind as a screenshot.
TEST_F(BankTransferTest, EveryPaymentSlipPrintsItsAmountsAndAccountsWhereTheLayoutPlacesThem)
{
    const CDateTime march(2026, 3, 1);
    const long long huber = Of("1", "Netto");
    const long long office = -Sum("LStGesamt") + CalcDB(Sum("BMGLDB"), march, FALSE) +
                             CalcDZ(Sum("BMGLDZ"), LohnCalcTest::BUNDESLAND_TIROL, march, FALSE);
    const long long innsbruck =
        CalcKommSt(Sum("BMGLKommSt", "GemeindeArbeitsstaetteNr = " + N(m_innsbruck)), m_innsbruck, march, FALSE);
    const long long gwb = Of("1", "GWB") + Of("3", "GWB");
    const long long bruArb = Sum("BRU", "Angestellter = 0");
    const long long garnished = std::stoll(Value("SELECT Betrag FROM PfaendungAbrechnung"));
    const std::vector<std::string> month = {"D&ruck", "&Monatsauswertungen"};
    const auto Item = [&](std::vector<std::string> path, const char* entry) {
        path.push_back(entry);
        return path;
    };
    const std::vector<std::string> earlier = Item(month, "Frühere Ausdrucke");
    const std::vector<std::string> pfaendung = {"D&ruck", "&Pfändung"};
    // The amount line as pdftotext -bbox writes it ("<" as an entity).
    const auto Line = [](long long cents) { return FormatSafe("%011lld&lt;", cents); };
    // clang-format off
    const std::vector<SlipCase> sepaSlips = {
        {Item(month, "SEPA-Zahlschein (Dienstnehmer)..."), "slip-sepa-employee", kWideSelection, 2, SlipAmount(huber), kAmount},
        {Item(month, "SEPA-Zahlschein (Dienstnehmer)..."), "slip-sepa-employee-line", kWideSelection, 2, Line(huber), kAmountLine},
        {Item(month, "SEPA-Zahlschein (Finanzamt)..."), "slip-sepa-tax-office", 0, -1, SlipAmount(office), kAmount},
        {Item(month, "SEPA-Zahlschein (Gemeinde)..."), "slip-sepa-municipality", kSelection, 2, SlipAmount(innsbruck), kAmount},
        {Item(month, "SEPA-Zahlschein (U-Bahnsteuer)..."), "slip-sepa-ubahn", 0, -1, Line(800), kAmountLine},
        {Item(month, "SEPA-Zahlschein Gewerkschaftsabrechnung"), "slip-sepa-union", 0, -1, SlipAmount(gwb), kAmount},
        {Item(month, "SEPA-Zahlschein Betriebsratsabrechnung ..."), "slip-sepa-works-council", kSelection, 2, SlipAmount(bruArb), kAmount},
        {Item(pfaendung, "SEPA-&Zahlscheine..."), "slip-sepa-garnishment", 0, -1, Line(garnished), kAmountLine},
    };
    // clang-format on
    // Prints the slip (the garnishment slips answered "not paid"); a
    // right edge of 0 stands for the portrait cover sheet.
    const auto Print = [&](const SlipCase& slip) {
        SCOPED_TRACE(slip.name);
        if (slip.selection)
            AnswerSelectionWithAll(slip.rows, slip.selection);
        if (slip.item[1] == "&Pfändung")
            ui.AnswerNextTaskDialog({IDCANCEL, 0, false});
        const std::string file = PrintFromMenu(slip.item, std::string(slip.name) + ".pdf", slip.right != 0);
        ASSERT_FALSE(file.empty()) << Messages();
        Screenshot(file, slip.name);
        const WordBox box = FindWord(file, slip.word);
        ASSERT_TRUE(box.found) << slip.word << "\n" << PdfText(file);
        if (slip.right != 0) {
            EXPECT_NEAR(box.xMax, slip.right, 6.0) << slip.word;
        }
    };
    for (const SlipCase& slip : sepaSlips)
        Print(slip);

    // The older slips by account number and bank code.
    Sql("UPDATE Abrechnung SET UeberweisungsTyp = 0, BLZ = '20111', KontoNr = '555777' WHERE IBAN = "
        "'AT81 2011 1000 0055 5777'");
    Sql("UPDATE Firma SET FASEPAAktiv = 0");
    ReloadCompany();
    Sql("UPDATE Gemeinde SET SEPAAktiv = 0, Bank = 'Hypo Tirol', BLZ = '57000', KontoNr = '555'");
    // clang-format off
    const std::vector<SlipCase> slips = {
        {Item(earlier, "Zahlschein (Dienstnehmer)..."), "slip-employee", 0, -1, SlipAmount(huber), kReceipt},
        {Item(earlier, "Datenträger - Begleitzettel..."), "cover-sheet", 0, -1, SlipAmount(huber), 0},
        {Item(earlier, "Zahlschein (Finanzamt)..."), "slip-tax-office", 0, -1, SlipAmount(office), kReceipt},
        {Item(earlier, "Zahlschein (Gemeinde)..."), "slip-municipality", kSelection, 2, SlipAmount(innsbruck), kReceipt},
        {Item(earlier, "Zahlschein (U-Bahnsteuer)..."), "slip-ubahn", 0, -1, "8,00", kReceipt},
        {Item(Item(pfaendung, "Frühere Ausdrucke"), "&Zahlscheine..."), "slip-garnishment", 0, -1, SlipAmount(garnished), kReceipt},
    };
    // clang-format on
    for (const SlipCase& slip : slips)
        Print(slip);
}

}  // namespace
