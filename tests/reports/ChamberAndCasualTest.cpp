// The medical-chamber settlement and the casual workers' net-pay
// confirmation of March 2026, printed from the menu "Druck" >
// "Monatsauswertungen" to a PDF after the automatic payroll: every amount
// as the stored payroll records have it, to the cent.
#include "db/TableIds.h"
#include "tests/reports/PrintedReportFixture.h"
#include "tests/support/PdfTools.h"

#include <string>
#include <vector>

namespace {

class ChamberAndCasualTest : public PrintedReportTest {
protected:
    // A sum over the stored records of March of the employees given by a
    // condition on the employee, in cents.
    long long Stored(const std::string& expression, const std::string& where)
    {
        const std::string v = Value("SELECT SUM(" + expression +
                                    ") FROM Abrechnung AS A JOIN EinAustritt AS E ON "
                                    "A.EinAustrittNr = E.EinAustrittNr WHERE A.Monat = '2026-03-01' AND " +
                                    where);
        return v.empty() ? 0 : std::stoll(v);
    }
};

// Anna Huber and Bernd Berger of the workshop pay the levy and the welfare
// fund, Clara Maier of the office the levy only, Max Moser neither: two
// pages, the office first, each with its employees' bases, levies and
// welfare-fund contributions, their sums and the total to transfer.
TEST_F(ChamberAndCasualTest, TheChamberSettlementListsEveryLevyOfTheMonthPerEstablishment)
{
    const TRecordValues levy = {{"AKU", "J"}, {"WFF", "J"}, {"AKUProzent", "0,75"}, {"WFFProzent", "1,50"}};
    const LONG huber = SeedEmployee("1", levy);
    TRecordValues berger = levy;
    berger.insert(berger.end(), {{"Nachname", "Berger"}, {"Vorname", "Bernd"}, {"TitelVorne", "Dr."}});
    const LONG bergerEa = SeedEmployee("2", berger);
    const LONG maier = SeedEmployee(
        "3",
        {{"Nachname", "Maier"}, {"Vorname", "Clara"}, {"AKU", "J"}, {"AKUProzent", "0,75"}, {"AKUMinimum", "30,00"}});
    const LONG moser = SeedEmployee("4", {{"Nachname", "Moser"}, {"Vorname", "Max"}});
    Sql("UPDATE Lohnart SET AKU = -1 WHERE Nr = '9100'");
    Sql("UPDATE AutoLohnart SET Betrag = 245050 WHERE DienstnehmerNr = " + N(EmployeeOf(bergerEa)));
    const std::string gemeinde = Value("SELECT GemeindeNr FROM Betrieb");
    const LONG buero = InsertRecord(Db(), DBID_BETRIEB,
                                    {{"Bezeichnung", "Büro"},
                                     {"Strasse", "Anichstraße 5"},
                                     {"PLZ", "6020"},
                                     {"Ort", "Innsbruck"},
                                     {"GemeindeNr", gemeinde}});
    Sql("UPDATE Betrieb SET Strasse = 'Gewerbestraße 3', PLZ = '6060', Ort = 'Hall' WHERE BetriebNr <> " + N(buero));
    Sql("UPDATE Dienstnehmer SET BetriebNr = " + N(buero) + " WHERE DienstnehmerNr = " + N(EmployeeOf(maier)));
    PayMonths({huber, bergerEa, maier, moser}, 3, 3);
    const std::string of = "E.DienstnehmerNr = ";
    ASSERT_GT(Stored("A.WFF", of + N(EmployeeOf(huber))), 0) << Messages();
    ASSERT_GT(Stored("A.AKU", of + N(EmployeeOf(maier))), 0);
    ASSERT_EQ(Stored("NZ(A.AKU, 0) + NZ(A.WFF, 0)", of + N(EmployeeOf(moser))), 0);

    int offered = -1;
    TickAllRows(offered);
    const std::string file =
        PrintFromMenu({"D&ruck", "&Monatsauswertungen", "Ärztekammerabrechnung..."}, "aerztekammer.pdf", false);
    ASSERT_FALSE(file.empty()) << Messages();
    EXPECT_EQ(offered, 2);
    EXPECT_EQ(PdfInfo(file, "Pages"), "2");
    Screenshot(file, "print-aerztekammerabrechnung", 100);

    // A line of an employee: base, levy and welfare fund as stored.
    const auto Line = [&](const std::string& name, LONG employment) {
        const std::string who = of + N(EmployeeOf(employment));
        return name + " " + Euro(Stored("A.BMGLAKU", who)) + " " + Euro(Stored("A.AKU", who)) + " " +
               Euro(Stored("NZ(A.WFF, 0)", who)) + "\n";
    };
    const auto Sums = [&](const std::string& who) {
        const long long aku = Stored("A.AKU", who), wff = Stored("NZ(A.WFF, 0)", who);
        return std::vector<std::string>{"Summe " + Euro(aku) + " " + Euro(wff) + "\n",
                                        "Gesamtbetrag zu überweisen: " + Euro(aku + wff) + "\n"};
    };
    const std::string office = PageText(file, 1);
    std::vector<std::string> present = {"Ärztekammerabrechnung für März 2026", "Büro\n", "Anichstraße 5\n",
                                        "6020 Innsbruck\n", Line("Maier Clara", maier)};
    for (const std::string& sum : Sums(of + N(EmployeeOf(maier))))
        present.push_back(sum);
    for (const std::string& p : present)
        EXPECT_NE(office.find(p), std::string::npos) << p << "\n" << office;

    const std::string workshop = PageText(file, 2);
    present = {"Werkstatt\n",
               "Gewerbestraße 3\n",
               "6060 Hall\n",
               Line("Huber Anna", huber),
               Line("Berger Bernd Dr.", bergerEa),
               "Seite: 2"};
    for (const std::string& sum :
         Sums("E.DienstnehmerNr IN (" + N(EmployeeOf(huber)) + ", " + N(EmployeeOf(bergerEa)) + ")"))
        present.push_back(sum);
    for (const std::string& p : present)
        EXPECT_NE(workshop.find(p), std::string::npos) << p << "\n" << workshop;
    EXPECT_EQ(workshop.find("Moser"), std::string::npos) << workshop;
}

// A casual worker with three runs of days in March, paid by the automatic
// payroll, beside an employee paid by the month: one confirmation for the
// worker with the employer, his address, insurance number and birth date,
// one line per run with its days, gross pay, social insurance, wage tax and
// net pay as stored, and their sums.
TEST_F(ChamberAndCasualTest, TheNetPayConfirmationListsTheRunsOfACasualWorker)
{
    Sql("UPDATE Firma SET Bezeichnung = 'Alpenhof GmbH', Strasse = 'Marktplatz 1', PLZ = '6020', Ort = 'Innsbruck'");
    const LONG monthly = SeedEmployee("1");
    const LONG seeded = SeedEmployee("5", {{"Nachname", "Gruber"},
                                           {"Vorname", "Sepp"},
                                           {"Dienstverh", "32"},
                                           {"Angestellter", "0"},
                                           {"SVNr", "1234150585"},
                                           {"Strasse", "Bahnhofstraße"},
                                           {"Hausnummer", "7"},
                                           {"StockTuer", "2"},
                                           {"PLZ", "6020"},
                                           {"Ort", "Innsbruck"}});
    const LONG worker = EmployeeOf(seeded);
    Sql("DELETE FROM EinAustritt WHERE EinAustrittNr = " + N(seeded));
    std::vector<LONG> runs;
    for (const auto& [von, bis] : std::vector<std::pair<std::string, std::string>>{
             {"03.03.2026", "04.03.2026"}, {"10.03.2026", "10.03.2026"}, {"23.03.2026", "25.03.2026"}})
        runs.push_back(InsertRecord(
            Db(), DBID_EINAUSTRITT,
            {{"DienstnehmerNr", N(worker)}, {"Eintritt", von}, {"Austritt", bis}, {"Entgeltanspruch", bis}}));
    std::vector<LONG> all = runs;
    all.push_back(monthly);
    PayMonths(all, 3, 3);
    const std::string casual = "E.DienstnehmerNr = " + N(worker) + " AND (A.Dienstverh % 64) >= 32";
    ASSERT_EQ(Value("SELECT COUNT(*) FROM Abrechnung AS A JOIN EinAustritt AS E ON A.EinAustrittNr = "
                    "E.EinAustrittNr WHERE " +
                    casual),
              "3")
        << Messages();

    // The one worker listed is printed without a selection.
    const std::string file =
        PrintFromMenu({"D&ruck", "&Monatsauswertungen", "Nettolohnbestätigung AMS für tageweise Beschäftigte"},
                      "ams.pdf");
    ASSERT_FALSE(file.empty()) << Messages();
    EXPECT_EQ(PdfInfo(file, "Pages"), "1");
    Screenshot(file, "print-nettolohnbestaetigung-ams", 100);

    const std::string text = PageText(file, 1);
    std::vector<std::string> present = {"Nettolohnbestätigung AMS für tageweise Beschäftigte für März 2026",
                                        "Dienstgeber: Alpenhof GmbH\n",
                                        "Marktplatz 1\n",
                                        "Dienstnehmer: Sepp Gruber\n",
                                        "Bahnhofstraße 7/2\n",
                                        "6020 Innsbruck\n",
                                        "SV-Nummer: 1234150585 Geburtsdatum: 15.05.1985\n",
                                        "Wir bestätigen, dass die oben genannte Person im Monat März 2026"};
    // Each run as stored, then the sums of the month.
    const std::string columns[] = {"A.SVTage", "A.Brutto", "-A.SVGesamt", "-A.LStGesamt",
                                   "A.Brutto + A.SVGesamt + A.LStGesamt"};
    const char* const periods[] = {"03.03.2026 04.03.2026", "10.03.2026 10.03.2026", "23.03.2026 25.03.2026"};
    std::string sums = "Summe";
    for (size_t c = 0; c < std::size(columns); ++c) {
        const long long sum = Stored(columns[c], casual);
        sums += " " + (c == 0 ? N(sum) : Euro(sum));
    }
    for (size_t r = 0; r < runs.size(); ++r) {
        std::string line = periods[r];
        const std::string run = casual + " AND A.EinAustrittNr = " + N(runs[r]);
        for (size_t c = 0; c < std::size(columns); ++c) {
            const long long value = Stored(columns[c], run);
            line += " " + (c == 0 ? N(value) : Euro(value));
        }
        present.push_back(line + "\n");
    }
    present.push_back(sums + "\n");
    for (const std::string& p : present)
        EXPECT_NE(text.find(p), std::string::npos) << p << "\n" << text;
    EXPECT_GT(Stored("A.Brutto", casual), 0);
    EXPECT_EQ(text.find("Huber"), std::string::npos) << text;
}

}  // namespace
