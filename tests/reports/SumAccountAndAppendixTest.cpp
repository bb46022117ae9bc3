// The wage types' sum account of 2026 and the payroll account's appendix,
// printed from the menu "Druck" > "Jahresauswertungen" to a PDF: the sum
// account after the automatic payroll of January to March with each month's
// amounts as the stored wage-type lines have them, to the cent; the
// appendix with every kind of family-bonus entry of the dependants.
#include "db/TableIds.h"
#include "tests/reports/PrintedReportFixture.h"
#include "tests/support/PdfTools.h"

#include <string>
#include <vector>

namespace {

class SumAccountAndAppendixTest : public PrintedReportTest {
protected:
    // The stored lines of the wage type at the establishment in a month of
    // 2026, in cents; a deduction counts negative.
    long long Stored(LONG betrieb, const std::string& nr, int month)
    {
        char date[32];
        std::snprintf(date, sizeof date, "2026-%02d-01", month);
        const std::string v = Value(
            "SELECT SUM(CASE WHEN LA.Abzug <> 0 THEN -L.Betrag ELSE L.Betrag END) FROM AbrLohnart AS L JOIN Lohnart "
            "AS LA ON L.LohnartNr = LA.LohnartNr JOIN Abrechnung AS A ON L.AbrechnungNr = A.AbrechnungNr WHERE "
            "A.BetriebNr = " +
            N(betrieb) + " AND A.Monat = '" + date + "' AND LA.Nr LIKE '" + nr + "'");
        return v.empty() ? 0 : std::stoll(v);
    }
    // A line of the account: its head, the amounts of the months that have
    // one and the year.
    std::string Line(const std::string& head, LONG betrieb, const std::string& nr)
    {
        std::string line = head;
        long long year = 0;
        for (int month = 1; month <= 3; ++month) {
            const long long amount = Stored(betrieb, nr, month);
            year += amount;
            if (Value("SELECT COUNT(*) FROM AbrLohnart AS L JOIN Lohnart AS LA ON L.LohnartNr = LA.LohnartNr JOIN "
                      "Abrechnung AS A ON L.AbrechnungNr = A.AbrechnungNr WHERE A.BetriebNr = " +
                      N(betrieb) + " AND strftime('%m', A.Monat) = '0" + N(month) + "' AND LA.Nr = '" + nr + "'") !=
                "0")
                line += " " + Euro(amount);
        }
        return line + " " + Euro(year) + "\n";
    }
    // The sum row: every month, those without lines 0,00, and the year.
    std::string SumRow(LONG betrieb)
    {
        std::string row = "Summe";
        long long year = 0;
        for (int month = 1; month <= 12; ++month) {
            const long long amount = month <= 3 ? Stored(betrieb, "%", month) : 0;
            row += " " + Euro(amount);
            year += amount;
        }
        return row + " " + Euro(year) + "\n";
    }
};

// Anna Huber (3.000,00 a month) and Bernd Berger (2.450,50, from February a
// bonus and in March an advance deducted) in the workshop, Clara Maier in
// the office: a page per establishment with its wage types' amounts per
// month and the year, the deduction marked and counted negative, and the
// sum of every month and the year.
TEST_F(SumAccountAndAppendixTest, TheSumAccountListsTheWageTypesOfEveryEstablishmentPerMonth)
{
    const LONG huber = SeedEmployee("1");
    const LONG berger = SeedEmployee("2", {{"Nachname", "Berger"}, {"Vorname", "Bernd"}});
    const LONG maier = SeedEmployee("3", {{"Nachname", "Maier"}, {"Vorname", "Clara"}});
    const std::string gemeinde = Value("SELECT GemeindeNr FROM Betrieb");
    const LONG werkstatt = std::stol(Value("SELECT BetriebNr FROM Betrieb"));
    Sql("UPDATE Betrieb SET Strasse = 'Gewerbestraße 3', PLZ = '6060', Ort = 'Hall'");
    const LONG buero = InsertRecord(Db(), DBID_BETRIEB,
                                    {{"Bezeichnung", "Büro"},
                                     {"Strasse", "Anichstraße 5"},
                                     {"PLZ", "6020"},
                                     {"Ort", "Innsbruck"},
                                     {"GemeindeNr", gemeinde}});
    Sql("UPDATE Dienstnehmer SET BetriebNr = " + N(buero) + " WHERE DienstnehmerNr = " + N(EmployeeOf(maier)));
    Sql("UPDATE AutoLohnart SET Betrag = 245050 WHERE DienstnehmerNr = " + N(EmployeeOf(berger)));
    const LONG praemie =
        InsertRecord(Db(), DBID_LOHNART,
                     {{"Nr", "9300"}, {"Bezeichnung", "Prämie"}, {"SV", "1"}, {"LSt", "1"}, {"Brutto", "J"}});
    const LONG vorschuss =
        InsertRecord(Db(), DBID_LOHNART, {{"Nr", "9900"}, {"Bezeichnung", "Vorschuss"}, {"Abzug", "J"}});
    InsertRecord(Db(), DBID_AUTOLOHNART,
                 {{"DienstnehmerNr", N(EmployeeOf(berger))},
                  {"LohnartNr", N(praemie)},
                  {"Betrag", "100,01"},
                  {"Februar", "J"},
                  {"Maerz", "J"}});
    InsertRecord(
        Db(), DBID_AUTOLOHNART,
        {{"DienstnehmerNr", N(EmployeeOf(berger))}, {"LohnartNr", N(vorschuss)}, {"Betrag", "250,00"}, {"Maerz", "J"}});
    PayMonths({huber, berger, maier}, 1, 3);
    ASSERT_EQ(Stored(werkstatt, "9900", 3), -25000) << Messages();
    ASSERT_EQ(Stored(werkstatt, "9300", 2), 10001);

    int offered = -1;
    TickAllRows(offered);
    const std::string file =
        PrintFromMenu({"D&ruck", "&Jahresauswertungen", "Lohnarten - Summenkonto..."}, "summenkonto.pdf");
    ASSERT_FALSE(file.empty()) << Messages();
    EXPECT_EQ(offered, 2);
    EXPECT_EQ(PdfInfo(file, "Pages"), "2");
    Screenshot(file, "print-lohnarten-summenkonto", 100);

    const std::string office = PageText(file, 1);
    for (const std::string& p :
         {std::string("Lohnarten - Summenkonto 2026"), std::string("Betrieb: Büro\n"), std::string("Anichstraße 5\n"),
          std::string("6020 Innsbruck\n"), std::string("Nr Bezeichnung Jänner Februar März April"),
          std::string("Dezember Gesamt"), Line("9100 Gehalt", buero, "9100"), SumRow(buero)})
        EXPECT_NE(office.find(p), std::string::npos) << p << "\n" << office;

    const std::string workshop = PageText(file, 2);
    for (const std::string& p :
         {std::string("Betrieb: Werkstatt\n"), std::string("6060 Hall\n"), Line("9100 Gehalt", werkstatt, "9100"),
          Line("9300 Prämie", werkstatt, "9300"), Line("9900 Vorschuss Abz.", werkstatt, "9900"), SumRow(werkstatt)})
        EXPECT_NE(workshop.find(p), std::string::npos) << p << "\n" << workshop;
}

// Anna Huber's children and partner with their family-bonus entries: the
// dependant without insurance number with the birth date, with a serial
// number completed by the birth date, with a full number as it is; the
// bonus whole, half or none, the country of residence, family allowance
// and maintenance; an entry that ended in 2025 and Bernd Berger without
// dependants are not listed.
TEST_F(SumAccountAndAppendixTest, TheAppendixListsTheFamilyBonusEntriesOfTheYear)
{
    const LONG huber = EmployeeOf(SeedEmployee("1", {{"SVNr", "1234150585"}}));
    SeedEmployee("2", {{"Nachname", "Berger"}, {"Vorname", "Bernd"}});
    const auto Dependant = [&](const char* vorname, const char* svNr, const char* born) {
        TRecordValues values = {{"DienstnehmerNr", N(huber)},
                                {"Nachname", "Huber"},
                                {"Vorname", vorname},
                                {"Geburtsdatum", born},
                                {"Grad", "1"}};
        if (*svNr)
            values.push_back({"SVNr", svNr});
        return InsertRecord(Db(), DBID_ANGEHOERIGER, values);
    };
    const auto Bonus = [&](LONG dependant, const char* ab, const char* bis, const char* typ, const char* staat,
                           const char* beihilfe, const char* unterhalt) {
        TRecordValues values = {{"AngehoerigerNr", N(dependant)},
                                {"AenderungAb", ab},
                                {"Bonustyp", typ},
                                {"Wohnsitzstaat", staat},
                                {"FamilienbeihilfeBezieher", beihilfe},
                                {"Unterhaltspflicht", unterhalt}};
        if (*bis)
            values.push_back({"AenderungBis", bis});
        InsertRecord(Db(), DBID_FAMILIENBONUS, values);
    };
    const LONG lena = Dependant("Lena", "1234", "05.03.2010");
    Bonus(lena, "01.01.2019", "31.12.2025", "1", "1", "J", "N");
    Bonus(lena, "01.01.2026", "", "1", "1", "J", "N");
    Bonus(Dependant("Max", "", "12.07.2015"), "01.06.2026", "31.12.2026", "2", "2", "N", "J");
    Bonus(Dependant("Eva", "4321120796", "12.07.1996"), "01.01.2024", "30.04.2026", "0", "1", "J", "J");

    // The one employee listed is printed without a selection.
    const std::string file =
        PrintFromMenu({"D&ruck", "&Jahresauswertungen", "Lohnkonto Anhang..."}, "lohnkonto-anhang.pdf", false);
    ASSERT_FALSE(file.empty()) << Messages();
    EXPECT_EQ(PdfInfo(file, "Pages"), "1");
    Screenshot(file, "print-lohnkonto-anhang", 100);

    const std::string text = PageText(file, 1);
    for (const char* p :
         {"Anhang zum Lohnkonto\n", "Nr: 1\n", "Name: Anna Huber\n", "Geb.-Datum: 15.05.1985 SV-Nr: 1234150585\n",
          "Familienbonus Plus der Angehörigen\n", "Angehöriger Ab Bis Wohnsitzstaat Bonus Beihilfe/UHP\n",
          "Lena Huber, 1234 050310 01.01.2026 (A) Österreich ganz Fam.beih.\n",
          "Max Huber, 12.07.2015 01.06.2026 31.12.2026 (D) Deutschland halb UHP\n",
          "Eva Huber, 4321120796 01.01.2024 30.04.2026 (A) Österreich kein Fam.beih.UHP\n"})
        EXPECT_NE(text.find(p), std::string::npos) << p << "\n" << text;
    EXPECT_EQ(text.find("31.12.2025"), std::string::npos) << text;
    EXPECT_EQ(text.find("Berger"), std::string::npos) << text;
}

}  // namespace
