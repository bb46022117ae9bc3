// The employer's transfer list: an employer with a workshop in Innsbruck
// and a branch in Vienna (U-Bahn tax), paid by the automatic payroll for
// December 2026, the list printed from the menu to a PDF: the tax office
// with the wage tax, DB and DZ of both establishments, each municipality
// with its municipal tax, Vienna also with the U-Bahn tax, every amount the
// stored records' levy to the cent, due on the 15th of January; a fill that
// fails prints nothing and keeps the earlier rows.
#include "app/QDLohnApp.h"
#include "calc/LohnCalcAbgaben.h"
#include "db/DBDatabase.h"
#include "db/TableIds.h"
#include "tests/calc/LohnCalcFixture.h"
#include "tests/reports/PrintedReportFixture.h"
#include "tests/support/RecordSeed.h"

namespace {

class EmployerTransferListTest : public PrintedReportTest {
protected:
    void PayDecember()
    {
        Sql("INSERT INTO BankKonto (Bezeichnung, BLZ, KontoNr, SEPABIC, SEPAIBAN) VALUES ('Hausbank', '20503', "
            "'9988776', 'SPIHAT22', 'AT112050300009988776')");
        const std::string hausbank = Value("SELECT MAX(BankKontoNr) FROM BankKonto");
        const TRecordValues liable = {{"LStTyp", "0"}, {"KommSt", "J"}, {"DB", "J"}, {"DZ", "1"}};
        const LONG huber = SeedEmployee("7", liable);
        const LONG wien = InsertRecord(Db(), DBID_GEMEINDE,
                                       {{"Bezeichnung", "Wien"}, {"Bundesland", N(LohnCalcTest::BUNDESLAND_WIEN)}});
        const LONG filiale = InsertRecord(Db(), DBID_BETRIEB, {{"Bezeichnung", "Filiale Wien"}, {"GemeindeNr", N(wien)}});
        TRecordValues berger = liable;
        berger.insert(berger.end(), {{"Nachname", "Berger"}, {"Vorname", "Bernd"}, {"UBahnSt", "J"},
                                     {"BetriebNr", N(filiale)}, {"GemeindeArbeitsstaetteNr", N(wien)}});
        const LONG bergerEa = SeedEmployee("8", berger);
        Sql("UPDATE Gemeinde SET Bank = 'Hypo Tirol', BLZ = '57000', KontoNr = '210045', GemeindeNummer = '789', "
            "BankKontoNr = " + hausbank + " WHERE Bezeichnung = 'Innsbruck'");
        Sql("UPDATE Gemeinde SET Bank = 'Bank Austria', SEPABIC = 'BKAUATWW', SEPAIBAN = 'AT611200000696212729', "
            "SEPAAktiv = -1, GemeindeNummer = '123', GemeindeNummerUBahnSt = '456', BankKontoNr = " + hausbank +
            " WHERE Bezeichnung = 'Wien'");
        Sql("UPDATE Firma SET FABezeichnung = 'Finanzamt Österreich', FANr = '12', FASteuerNr = '345/6789', "
            "FABank = 'BAWAG', FABLZ = '01000', FAKontoNr = '5504000', FASEPAAktiv = 0, FABankKontoNr = " + hausbank);
        App().LoadCompanyCache();
        Sql("UPDATE Optionen SET PrintGKK = 0");
        App().LoadOptions();
        PayMonths({huber, bergerEa}, 12, 12);
    }
    // A sum over December's records of an establishment.
    long long Stored(const std::string& expression, const std::string& betrieb)
    {
        const std::string v = Value("SELECT SUM(" + expression + ") FROM Abrechnung AS A INNER JOIN Betrieb AS B ON "
                                    "A.BetriebNr = B.BetriebNr WHERE A.Monat = '2026-12-01' AND B.Bezeichnung = '" +
                                    betrieb + "'");
        return v.empty() ? 0 : std::stoll(v);
    }
    std::string Rows()
    {
        return Value("SELECT GROUP_CONCAT(Bezeichnung || '|' || Bank || '|' || BLZ || '|' || KontoNr || '|' || "
                     "UeberweisungsTyp || '|' || AuftraggeberBank || '|' || AuftraggeberBLZ || '|' || "
                     "AuftraggeberKontoNr || '|' || BetragText || '=' || Betrag || '|' || IFNULL(BetragText2, '') || '=' || "
                     "Betrag2 || '|' || IFNULL(BetragText3, '') || '=' || Betrag3 || '|' || SummeText || '=' || Summe || "
                     "'|' || Kundendaten || '|' || Verwendungszweck, '; ') FROM (SELECT * FROM "
                     "UeberweisungslisteDGTmp ORDER BY ListeNr)");
    }
};

const std::vector<std::string> kItem = {"D&ruck", "&Monatsauswertungen", "Überweisungsliste Dienstgeber"};

}  // namespace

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
    const long long uBahnSt = CalcUBahnSt(static_cast<LONG>(Stored("A.WochenUBahnSt", "Filiale Wien")), december, FALSE);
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
                          Amounts("LSt", lst, db, dz) + "|123456789|FA-Nr.: 12, FA-Steuer-Nr.: 345/6789; "
                          "Innsbruck|Hypo Tirol|57000|210045|0|Hausbank|20503|9988776|" +
                          Amounts("KommSt", kommStTirol, 0, 0) + "|789|Konto-Nr. KommSt.: 789; "
                          "Wien|Bank Austria|BKAUATWW|AT611200000696212729|1|Hausbank|SPIHAT22|AT112050300009988776|" +
                          Amounts("KommSt", kommStWien, 0, 0) + "|123122026|Konto-Nr. KommSt.: 123; "
                          "Wien|Bank Austria|BKAUATWW|AT611200000696212729|1|Hausbank|SPIHAT22|AT112050300009988776|" +
                          Amounts("UBahnSt", uBahnSt, 0, 0) + "|456122026|Konto-Nr. UBahnSt.: 456");

    const std::string text = PdfText(file);
    for (const std::string& line :
         {std::string("Überweisungsliste Dienstgeber für Dezember 2026"),
          std::string("Finanzamt Österreich fällig: 15.01.2027"),
          std::string("Bankverbindung: BAWAG Bank Auftraggeber: Hausbank"),
          std::string("BLZ: 01000 BLZ: 20503"), std::string("Konto-Nr.: 5504000 Konto-Nr.: 9988776"),
          std::string("Kundendaten: 123456789"), std::string("Verwendungszweck: FA-Nr.: 12, FA-Steuer-Nr.: 345/6789"),
          std::string("LSt DB DZ Summe"), Euro(lst) + " " + Euro(db) + " " + Euro(dz) + " " + Euro(lst + db + dz),
          std::string("BIC: BKAUATWW BIC: SPIHAT22"),
          std::string("IBAN: AT611200000696212729 IBAN: AT112050300009988776"),
          std::string("KommSt Summe"), Euro(kommStWien) + " " + Euro(kommStWien), std::string("UBahnSt Summe"),
          Euro(uBahnSt) + " " + Euro(uBahnSt)})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
}

// With the option "PrintGKK" the list would also pay the health insurers,
// whose rows the program does not build yet: the command is not offered.
// Without it, a month without payroll empties the list and shows that there
// is nothing to print; a fill that fails (its error shown) rolls back:
// nothing prints and the work table keeps its earlier rows.
TEST_F(EmployerTransferListTest, AnEmptyMonthOrAFailingFillPrintsNothingAndTheInsurersOptionGreysTheCommand)
{
    PayDecember();
    EXPECT_TRUE(Driver().IsMenuItemEnabled(kItem));
    Sql("UPDATE Optionen SET PrintGKK = -1");
    App().LoadOptions();
    EXPECT_FALSE(Driver().IsMenuItemEnabled(kItem));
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
