// The booking and cost-centre vouchers: an employer with two establishments
// and two cost centres, Anna Huber in the workshop split 50/50 between the
// cost centres, Bernd Berger in the branch wholly on the second, paid by the
// automatic payroll; every voucher printed from its menu command to a PDF
// whose debits equal its credits and whose accounts carry the stored
// records' amounts to the cent. Also the fields of the vouchers for the
// bookkeeping files, the files themselves in the six formats of the option
// "ExportFIBUTyp", and a failing preparation that prints or writes nothing.
#include "app/QDLohnApp.h"
#include "calc/LohnCalcAbgaben.h"
#include "db/DBData.h"
#include "db/DBDatabase.h"
#include "document/ExportTaskDialog.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ListCtrl.h"
#include "reports/ReportFieldRequest.h"
#include "reports/fields/FieldContext.h"
#include "reports/fields/FieldFamilies.h"
#include "db/TypePtr.h"
#include "reports/fields/ReportRow.h"
#include "tests/calc/LohnCalcFixture.h"
#include "tests/reports/PrintedReportFixture.h"
#include "values/TypeDate.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <tuple>

namespace {

// The debit and credit totals of every "Summe:" line of a voucher.
std::vector<std::pair<long long, long long>> Totals(const std::string& text)
{
    std::vector<std::pair<long long, long long>> totals;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const size_t at = line.find("Summe: ");
        if (at == std::string::npos)
            continue;
        std::istringstream amounts(line.substr(at + 7));
        std::string soll, haben;
        amounts >> soll >> haben;
        totals.emplace_back(Cents(soll), Cents(haben));
    }
    return totals;
}

// The rows of a registered query (its date parameter, where it has one,
// March 2026): the columns' texts "|"-separated, the rows "; "-separated.
std::string DataRows(CDBDatabase& db, WORD id, const std::vector<const char*>& columns)
{
    CDBData data(id, &db);
    if (data.GetUnnamedFieldCount() > 0)
        CTypePtr<CSDate>(&data, 0) = CDateTime(2026, 3, 1);
    if (!data.Open())
        return "<not opened>";
    std::string rows;
    for (BOOL ok = data.MoveFirst(); ok && !data.IsEOF(); ok = data.MoveNext()) {
        std::string row;
        for (const char* column : columns)
            row += (row.empty() ? "" : "|") + ReadText(&data, column);
        rows += row + "; ";
    }
    return rows;
}

class VouchersTest : public PrintedReportTest {
protected:
    // The employer of the description, paid for `first` to `last` of 2026,
    // with the accounts of the wage type, the establishments, the fund, the
    // municipality and the company's contra account.
    void PayEmployer(int first, int last)
    {
        const std::string k10 =
            Insert("Kostenstelle", "KostenstelleNr", "(Nr, Bezeichnung) VALUES ('10', 'Verwaltung')");
        const std::string k20 = Insert("Kostenstelle", "KostenstelleNr", "(Nr, Bezeichnung) VALUES ('20', 'Lager')");
        const TRecordValues liable = {{"LStTyp", "0"}, {"KommSt", "J"}, {"DB", "J"}, {"DZ", "1"}};
        const LONG huber = SeedEmployee("7", liable);
        TRecordValues berger = liable;
        berger.insert(berger.end(), {{"Nachname", "Berger"}, {"Vorname", "Bernd"}});
        const LONG bergerEa = SeedEmployee("8", berger);
        const std::string filiale = Insert("Betrieb", "BetriebNr",
                                           "(Bezeichnung, Strasse, PLZ, Ort, GemeindeNr) SELECT 'Filiale', 'Ring 1', "
                                           "'6060', 'Hall', GemeindeNr FROM Betrieb WHERE Bezeichnung = 'Werkstatt'");
        const std::string huberDn = Employee(huber), bergerDn = Employee(bergerEa);
        Sql("UPDATE Dienstnehmer SET BetriebNr = " + filiale + " WHERE DienstnehmerNr = " + bergerDn);
        Sql("UPDATE AutoLohnart SET Betrag = 300001 WHERE DienstnehmerNr = " + huberDn);
        for (const auto& [dn, k, satz] :
             {std::tuple{huberDn, k10, "5000"}, std::tuple{huberDn, k20, "5000"}, std::tuple{bergerDn, k20, "10000"}})
            Sql("INSERT INTO KoStAnteil (DienstnehmerNr, KostenstelleNr, AnteilSatz) VALUES (" + dn + ", " + k + ", " +
                satz + ")");

        for (const auto& [nr, name] : kAccounts)
            m_konto[nr] = Insert("FIBUKonto", "FIBUKontoNr",
                                 "(Nr, Bezeichnung) VALUES ('" + std::string(nr) + "', '" + name + "')");
        Sql("UPDATE Lohnart SET AngKontoNr = " + m_konto["5000"] + ", ArbKontoNr = " + m_konto["5000"] +
            " WHERE Nr = '9100'");
        Sql("UPDATE Betrieb SET DienstnehmerKontoNr = " + m_konto["3500"] + ", LStKontoNr = " + m_konto["3510"] +
            ", AngDGAKontoNr = " + m_konto["6000"] + ", AngMVKontoNr = " + m_konto["6010"] +
            ", CentausgleichKontoNr = " + m_konto["6020"] + ", PCentausgleichKontoNr = " + m_konto["6020"] +
            ", AngDBKontoNr = " + m_konto["6100"] + ", AngDZKontoNr = " + m_konto["6110"] + ", AngKommStKontoNr = " +
            m_konto["6120"] + ", DBKontoNr = " + m_konto["3600"] + ", DZKontoNr = " + m_konto["3610"]);
        Sql("UPDATE Gemeinde SET KommStKontoNr = " + m_konto["3620"]);
        Sql("UPDATE Kassa SET SVKontoNr = " + m_konto["3520"]);
        Sql("UPDATE Firma SET MFKontoNr = " + m_konto["3850"]);
        PayMonths({huber, bergerEa}, first, last);
        ASSERT_EQ(Value("SELECT COUNT(DISTINCT BetriebNr) FROM Abrechnung"), "2");
    }
    std::string Insert(const std::string& table, const std::string& key, const std::string& values)
    {
        Sql("INSERT INTO " + table + " " + values);
        return Value("SELECT MAX(" + key + ") FROM " + table);
    }
    std::string Employee(LONG einAustritt)
    {
        return Value("SELECT DienstnehmerNr FROM EinAustritt WHERE EinAustrittNr = " + N(einAustritt));
    }
    // A sum over the month's stored records (of one employee when `nr` is given).
    long long Stored(const std::string& expression, const std::string& month, const std::string& nr = "")
    {
        std::string sql = "SELECT SUM(" + expression +
                          ") FROM Abrechnung AS A INNER JOIN EinAustritt AS E ON A.EinAustrittNr = E.EinAustrittNr "
                          "INNER JOIN Dienstnehmer AS D ON E.DienstnehmerNr = D.DienstnehmerNr WHERE A.Monat = '" +
                          month + "'";
        if (!nr.empty())
            sql += " AND D.Nr = '" + nr + "'";
        const std::string v = Value(sql);
        return v.empty() ? 0 : std::stoll(v);
    }
    // The stored amounts of the month per account, signed as booked
    // (positive debit): of one employee, who is alone in an establishment,
    // or (`nr` empty) of both, added up as their establishments book them.
    std::map<std::string, long long> Expected(const std::string& month, const std::string& nr = "")
    {
        if (nr.empty()) {
            std::map<std::string, long long> both = Expected(month, "7");
            for (const auto& [konto, amount] : Expected(month, "8"))
                both[konto] += amount;
            return both;
        }
        const long long db = Stored("A.BMGLDB", month, nr), dz = Stored("A.BMGLDZ", month, nr);
        const long long kommSt = (Stored("A.BMGLKommSt", month, nr) * 3 + 50) / 100;
        const CDateTime day(2026, std::stoi(month.substr(5, 2)), 1);
        const long long dbAmount = CalcDB(db, day, FALSE);
        const long long dzAmount = CalcDZ(dz, static_cast<int>(LohnCalcTest::BUNDESLAND_TIROL), day, FALSE);
        const long long gehalt = std::stoll(Value(
            "SELECT SUM(L.Betrag) FROM ((AbrLohnart AS L INNER JOIN Lohnart AS LA ON L.LohnartNr = LA.LohnartNr) "
            "INNER JOIN Abrechnung AS A ON L.AbrechnungNr = A.AbrechnungNr) INNER JOIN EinAustritt AS E ON "
            "A.EinAustrittNr = E.EinAustrittNr INNER JOIN Dienstnehmer AS D ON E.DienstnehmerNr = D.DienstnehmerNr "
            "WHERE LA.Nr = '9100' AND A.Monat = '" +
            month + "' AND D.Nr = '" + nr + "'"));
        EXPECT_GT(gehalt, 0);
        EXPECT_GT(kommSt, 0);
        return {
            {"5000", gehalt},
            {"3500", -Stored("NZ(A.Netto, 0) + NZ(A.Centausgleich, 0)", month, nr)},
            {"3510", Stored("A.LStGesamt", month, nr)},
            {"3520", Stored("A.SVGesamt - NZ(A.EinbehalteneSV, 0) - A.DGASV", month, nr)},
            {"6000", Stored("A.DGASV - A.MV", month, nr)},
            {"6010", Stored("A.MV", month, nr)},
            {"6100", dbAmount},
            {"3600", -dbAmount},
            {"6110", dzAmount},
            {"3610", -dzAmount},
            {"6120", kommSt},
            {"3620", -kommSt},
        };
    }
    // Every expected account's line in the text: number, name, amount.
    void ExpectAccounts(const std::string& text, const std::map<std::string, long long>& expected,
                        const std::string& costCentre = "")
    {
        for (const auto& [nr, amount] : expected) {
            if (amount == 0)
                continue;
            const std::string line = nr + " " + Name(nr) + " " + costCentre + Euro(amount < 0 ? -amount : amount);
            EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
        }
    }
    // The voucher's "Summe:" lines, `count` of them, each with debits equal
    // to credits; the debits of the first.
    long long ExpectBalanced(const std::string& text, size_t count)
    {
        const auto totals = Totals(text);
        EXPECT_EQ(totals.size(), count) << text;
        for (const auto& [soll, haben] : totals)
            EXPECT_EQ(soll, haben) << text;
        return totals.empty() ? 0 : totals[0].first;
    }
    std::string Name(const std::string& nr) const
    {
        for (const auto& [n, name] : kAccounts)
            if (nr == n)
                return name;
        return "";
    }
    std::string Print(const char* menu, const char* entry, const std::string& name)
    {
        return PrintToText({"D&ruck", menu, entry}, name, false);
    }

    static constexpr std::pair<const char*, const char*> kAccounts[] = {
        {"5000", "Gehälter"},
        {"3500", "Verbindlichkeiten Mitarbeiter"},
        {"3510", "Lohnsteuer"},
        {"3520", "Sozialversicherung"},
        {"6000", "Dienstgeberanteile"},
        {"6010", "Mitarbeitervorsorge"},
        {"6020", "Centausgleich"},
        {"6100", "Dienstgeberbeitrag"},
        {"6110", "Zuschlag DZ"},
        {"6120", "Kommunalsteuer"},
        {"3600", "Verbindlichkeit DB"},
        {"3610", "Verbindlichkeit DZ"},
        {"3620", "Verbindlichkeit KommSt"},
        {"3850", "Gegenkonto"},
    };
    std::map<std::string, std::string> m_konto;
};

// The booking vouchers of March: for the company, every account with the
// month's stored amounts and debits equal to credits; per establishment,
// each establishment's own records, balanced, with the note below.
TEST_F(VouchersTest, TheBookingVouchersPrintTheStoredRecordsAccountByAccountAndBalance)
{
    PayEmployer(3, 3);
    const std::string company = Print("&Monatsauswertungen", "Buchungsbeleg (Firma)", "print-booking-voucher-company");
    EXPECT_NE(company.find("Buchungsbeleg (Firma) für März 2026"), std::string::npos) << company;
    ExpectAccounts(company, Expected("2026-03-01"));
    EXPECT_GT(ExpectBalanced(company, 1), Stored("A.Brutto", "2026-03-01"));
    EXPECT_EQ(company.find("(kein Konto eingegeben)"), std::string::npos) << company;

    AnswerSelectionWithAll(2);
    const std::string text = Print("&Monatsauswertungen", "Buchungsbeleg...", "print-booking-voucher");
    EXPECT_NE(text.find("Buchungsbeleg für März 2026"), std::string::npos) << text;
    const size_t werkstatt = text.find("Werkstatt"), filiale = text.find("Filiale\n");
    ASSERT_NE(werkstatt, std::string::npos) << text;
    ASSERT_NE(filiale, std::string::npos) << text;
    ExpectAccounts(text.substr(werkstatt, filiale - werkstatt), Expected("2026-03-01", "7"));
    ExpectAccounts(text.substr(filiale), Expected("2026-03-01", "8"));
    ExpectBalanced(text, 2);
    EXPECT_NE(text.find("Die ausgewiesenen Beträge enthalten keinen Centausgleich der Beitragsnachweisung."),
              std::string::npos);
}

// The cost-centre vouchers of March: Anna Huber's 3.000,01 is 1.500,01 on
// the first cost centre and 1.500,00 on the second (the last share takes
// the rounding difference), Bernd Berger's salary wholly on the second;
// the liabilities carry no cost centre; debits equal credits.
TEST_F(VouchersTest, TheCostCentreVouchersSplitTheRecordsByTheirSharesToTheCent)
{
    PayEmployer(3, 3);
    const long long berger = Stored("A.Brutto", "2026-03-01", "8");
    ASSERT_EQ(Stored("A.Brutto", "2026-03-01", "7"), 300001);
    const std::string company =
        Print("&Monatsauswertungen", "Kostenstellenbeleg (Firma)", "print-cost-centre-voucher-company");
    EXPECT_NE(company.find("Kostenstellenbeleg (Firma) für März 2026"), std::string::npos) << company;
    for (const std::string& line :
         {std::string("5000 Gehälter 10 Verwaltung 1.500,01"), "5000 Gehälter 20 Lager " + Euro(150000 + berger),
          "3500 Verbindlichkeiten Mitarbeiter " +
              Euro(Stored("NZ(A.Netto, 0) + NZ(A.Centausgleich, 0)", "2026-03-01"))})
        EXPECT_NE(company.find(line), std::string::npos) << line << "\n" << company;
    ExpectBalanced(company, 1);

    AnswerSelectionWithAll(2);
    const std::string text = Print("&Monatsauswertungen", "Kostenstellenbeleg...", "print-cost-centre-voucher");
    EXPECT_NE(text.find("Kostenstellenbeleg für März 2026"), std::string::npos) << text;
    for (const std::string& line :
         {std::string("5000 Gehälter 10 Verwaltung 1.500,01"), std::string("5000 Gehälter 20 Lager 1.500,00"),
          "5000 Gehälter 20 Lager " + Euro(berger)})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    ExpectBalanced(text, 2);
    EXPECT_NE(text.find("Die ausgewiesenen Beträge enthalten keinen Centausgleich der Beitragsnachweisung."),
              std::string::npos);
}

// The annual vouchers sum the twelve months (here February and March) per
// account and cost centre; the months without records add nothing.
TEST_F(VouchersTest, TheAnnualCostCentreVouchersSumTheMonthsOfTheYear)
{
    PayEmployer(2, 3);
    const long long berger = Stored("A.Brutto", "2026-02-01", "8") + Stored("A.Brutto", "2026-03-01", "8");
    const std::string company =
        Print("&Jahresauswertungen", "Kostenstellenbeleg (Firma)", "print-cost-centre-voucher-year-company");
    EXPECT_NE(company.find("Kostenstellenbeleg (Firma) für 2026"), std::string::npos) << company;
    for (const std::string& line :
         {std::string("5000 Gehälter 10 Verwaltung 3.000,02"), "5000 Gehälter 20 Lager " + Euro(300000 + berger)})
        EXPECT_NE(company.find(line), std::string::npos) << line << "\n" << company;
    ExpectBalanced(company, 1);

    AnswerSelectionWithAll(2);
    const std::string text = Print("&Jahresauswertungen", "Kostenstellenbeleg...", "print-cost-centre-voucher-year");
    EXPECT_NE(text.find("Kostenstellenbeleg für 2026"), std::string::npos) << text;
    EXPECT_NE(text.find("5000 Gehälter 20 Lager " + Euro(berger)), std::string::npos) << text;
    ExpectBalanced(text, 2);
}

// A preparation step that fails (its database error shown) rolls the
// command's transaction back: the work tables keep their earlier rows and
// nothing is printed (a print would ask for its printer and file, which
// the test does not answer).
TEST_F(VouchersTest, AFailingPreparationRollsBackAndPrintsNothing)
{
    PayEmployer(3, 3);
    Sql("INSERT INTO BuchungsbelegRoh (BetriebNr, KontoNr, Soll, BuchungsText) VALUES (NULL, NULL, 4711, 'alt')");
    Sql("INSERT INTO BuchungsbelegTmp (AbrechnungNr, Angestellter, Typ, Betrag) VALUES (0, 0, 0, 4712)");
    Db().DropQueryDef("VBuchungsbelegHilfe2Text_InsertRoh2");
    Sql("UPDATE Optionen SET Preview = 0");
    App().LoadOptions();
    const std::string before = Messages();
    EXPECT_TRUE(Driver().ChooseMenuItem({"D&ruck", "&Monatsauswertungen", "Buchungsbeleg (Firma)"}));
    Driver().Pump();
    EXPECT_NE(Messages().find("Die Datenbank enthält fehlerhafte Datendefinitionen!", before.size()), std::string::npos)
        << Messages();
    EXPECT_EQ(Value("SELECT COUNT(*) FROM BuchungsbelegRoh"), "1");
    EXPECT_EQ(Value("SELECT Betrag FROM BuchungsbelegTmp"), "4712");
}

// The vouchers sum the booking lines per account (and establishment): a
// debit and a credit of one account net, a sum of 0 is left out, lines
// without account keep one debit and one credit row, lines without
// establishment count for the company only; the company's contra account
// stands on every company row. The cost-centre vouchers sum the split
// lines per account and cost centre alike, the rows without cost centre
// first.
TEST_F(VouchersTest, TheVouchersSumTheLinesPerAccountAndKeepLinesWithoutAccountBySide)
{
    SeedEmployee("1");  // the municipality of the establishments
    const auto Key = [this](const std::string& table, const std::string& key, const std::string& values) {
        return Insert(table, key, values);
    };
    const std::string gehalt = Key("FIBUKonto", "FIBUKontoNr", "(Nr, Bezeichnung) VALUES ('4000', 'Gehälter')");
    const std::string verb = Key("FIBUKonto", "FIBUKontoNr", "(Nr, Bezeichnung) VALUES ('3500', 'Verbindlichkeiten')");
    const std::string durch = Key("FIBUKonto", "FIBUKontoNr", "(Nr, Bezeichnung) VALUES ('2000', 'Durchlauf')");
    const std::string gegen = Key("FIBUKonto", "FIBUKontoNr", "(Nr, Bezeichnung) VALUES ('3850', 'Gegenkonto')");
    const std::string werkstatt =
        Key("Betrieb", "BetriebNr",
            "(Bezeichnung, Strasse, PLZ, Ort, GemeindeNr) SELECT 'Werkstatt', 'Weg 1', '6020', "
            "'Innsbruck', MIN(GemeindeNr) FROM Gemeinde");
    const std::string filiale =
        Key("Betrieb", "BetriebNr", "(Bezeichnung, GemeindeNr) SELECT 'Filiale', MIN(GemeindeNr) FROM Gemeinde");
    const std::string k10 = Key("Kostenstelle", "KostenstelleNr", "(Nr, Bezeichnung) VALUES ('10', 'Verwaltung')");
    const std::string k20 = Key("Kostenstelle", "KostenstelleNr", "(Nr, Bezeichnung) VALUES ('20', 'Lager')");
    Sql("UPDATE Firma SET MFKontoNr = " + gegen);

    const std::pair<std::string, std::string> lines[] = {
        {werkstatt, gehalt + ", 100000"}, {werkstatt, verb + ", -70000"}, {werkstatt, verb + ", -30000"},
        {werkstatt, durch + ", 5000"},    {werkstatt, durch + ", -5000"}, {werkstatt, "NULL, 1200"},
        {werkstatt, "NULL, -1200"},       {filiale, gehalt + ", 50000"},  {filiale, verb + ", -50000"},
        {"NULL", durch + ", 300"},        {"NULL", verb + ", -300"},
    };
    for (const auto& [betrieb, line] : lines)
        Sql("INSERT INTO BuchungsbelegRoh (BetriebNr, KontoNr, Soll, BuchungsText) VALUES (" + betrieb + ", " + line +
            ", 'x')");
    const std::string none = "(kein Konto eingegeben)";
    EXPECT_EQ(DataRows(Db(), 65510, {"ListeNr", "BetriebBezeichnung", "Nr", "Bezeichnung", "Soll", "Haben"}),
              werkstatt + "|Werkstatt||" + none + "|12,00|; " + werkstatt + "|Werkstatt||" + none + "||12,00; " +
                  werkstatt + "|Werkstatt|3500|Verbindlichkeiten||1.000,00; " + werkstatt +
                  "|Werkstatt|4000|Gehälter|1.000,00|; " + filiale + "|Filiale|3500|Verbindlichkeiten||500,00; " +
                  filiale + "|Filiale|4000|Gehälter|500,00|; ");
    EXPECT_EQ(DataRows(Db(), 65509, {"ListeNr", "Nr", "Bezeichnung", "Soll", "Haben", "MFKontoNr"}),
              "1||" + none + "|12,00||3850; 1||" + none +
                  "||12,00|3850; 1|2000|Durchlauf|3,00||3850; "
                  "1|3500|Verbindlichkeiten||1.503,00|3850; 1|4000|Gehälter|1.500,00||3850; ");

    const std::pair<std::string, std::string> shares[] = {
        {werkstatt, gehalt + ", " + k10 + ", 5001"}, {werkstatt, gehalt + ", " + k20 + ", 5000"},
        {werkstatt, gehalt + ", " + k10 + ", 100"},  {werkstatt, gehalt + ", NULL, 700"},
        {werkstatt, "NULL, " + k10 + ", 40"},        {werkstatt, "NULL, " + k10 + ", -40"},
        {werkstatt, verb + ", NULL, -10801"},        {werkstatt, durch + ", " + k20 + ", 0"},
        {"NULL", verb + ", " + k20 + ", -100"},
    };
    for (const auto& [betrieb, line] : shares)
        Sql("INSERT INTO KostenstellenbelegTmp (BetriebNr, KontoNr, KostenstelleNr, Soll) VALUES (" + betrieb + ", " +
            line + ")");
    const std::string w = werkstatt + "|Werkstatt|";
    EXPECT_EQ(DataRows(Db(), 65491,
                       {"ListeNr", "BetriebBezeichnung", "Nr", "KoStNr", "Bezeichnung", "KoStBezeichnung", "Soll",
                        "Haben"}),
              w + "3500||Verbindlichkeiten|||108,01; " + w + "4000||Gehälter||7,00|; " + w + "|10|" + none +
                  "|Verwaltung|0,40|; " + w + "|10|" + none + "|Verwaltung||0,40; " + w +
                  "4000|10|Gehälter|Verwaltung|51,01|; " + w + "4000|20|Gehälter|Lager|50,00|; ");
    EXPECT_EQ(DataRows(Db(), 65490,
                       {"ListeNr", "Nr", "KoStNr", "Bezeichnung", "KoStBezeichnung", "Soll", "Haben", "MFKontoNr"}),
              "1|3500||Verbindlichkeiten|||108,01|3850; 1|4000||Gehälter||7,00||3850; 1||10|" + none +
                  "|Verwaltung|0,40||3850; 1||10|" + none +
                  "|Verwaltung||0,40|3850; "
                  "1|4000|10|Gehälter|Verwaltung|51,01||3850; 1|3500|20|Verbindlichkeiten|Lager||1,00|3850; "
                  "1|4000|20|Gehälter|Lager|50,00||3850; ");
    // The Orlando data: the same rows by account, its number as the group key
    // (the empty leading columns of a row without account add no "|").
    EXPECT_EQ(DataRows(Db(), 65226, {"ListeNr", "Nr", "KoStNr", "Bezeichnung", "Soll", "Haben", "MFKontoNr"}),
              "10|" + none + "|0,40||3850; 10|" + none +
                  "||0,40|3850; 3500|3500||Verbindlichkeiten||108,01|3850; "
                  "3500|3500|20|Verbindlichkeiten||1,00|3850; 4000|4000||Gehälter|7,00||3850; "
                  "4000|4000|10|Gehälter|51,01||3850; 4000|4000|20|Gehälter|50,00||3850; ");
}

// The fields of the vouchers for the bookkeeping files: a debit row of
// account 4000 of a company whose contra account is 3850, amount
// 1.234,56, in every format; a credit row; a row without account; the
// sum per account looking ahead; the running totals and their reset.
TEST_F(VouchersTest, TheVoucherFieldsWriteAnAccountsRowInEveryFormat)
{
    Sql("UPDATE Optionen SET Bilanzstichtag = '2025-12-31'");
    App().LoadOptions();
    Db().DropQueryDef("VBuchungsbelegFirma");
    ASSERT_TRUE(Db().CreateQueryDef(
        "VBuchungsbelegFirma",
        "SELECT 1 AS ListeNr, '4000' AS Nr, 'Gehälter' AS Bezeichnung, 123456 AS Soll, NULL AS Haben, '3850' AS "
        "MFKontoNr FROM Firma UNION ALL SELECT 1, '4000', 'Gehälter', 1000, NULL, '3850' FROM Firma UNION ALL "
        "SELECT 1, '3500', 'Verbindlichkeiten', NULL, 124456, '3850' FROM Firma UNION ALL SELECT 1, NULL, "
        "'(kein Konto eingegeben)', NULL, 500, '' FROM Firma"));
    CDBData rows(65509, &Db());
    CTypePtr<CSDate>(&rows, 0) = CDateTime(2026, 3, 1);
    ASSERT_TRUE(rows.Open() && rows.MoveFirst()) << Messages();
    const auto Field = [&](const char* name) {
        REPORTFIELDREQUEST request;
        request.pData = &rows;
        request.pszFieldName = name;
        request.pszFullFieldName = name;
        if (!View().GetFieldValue(&request))
            return std::string("-");
        return request.GetValue() ? request.GetValue()->GetDisplayText() : std::string("<none>");
    };
    const struct {
        int row;
        const char* field;
        const char* expected;
    } cases[] = {
        {0, "SollKonto", "4000"},
        {0, "HabenKonto", "3850"},
        {0, "BetragMF2", "1234,56"},
        {0, "KontoRSFiBu", "400000000"},
        {0, "GegenKontoRSFiBu", "385000000"},
        {0, "SollHaben", "S"},
        {0, "Vorzeichen", "+"},
        {0, "BetragRSFiBu", "000001234,56"},
        {0, "KontoQDFibu", "4000"},
        {0, "GegenKontoQDFibu", "3850"},
        {0, "BetragQDFibu", "123456"},
        {0, "BetragSelectLine", "1.234,56"},
        {0, "HabenKontoDVO", "400000"},
        {0, "SollKontoDVO", "385000"},
        {0, "VorzeichenDVO", "-"},
        {0, "BelegNr", "PV03"},
        {0, "BelegMonat", "03"},
        {0, "UVAPeriode", "03"},
        {0, "BelegText", "Gehälter 03/2026"},
        {0, "BelegNrSelectLine", "LB03"},
        {0, "BelegDatumSelectLine", "20260301"},
        {0, "Belegart", "PV"},
        {0, "KoreZeilenInfo", "N"},
        {0, "KoStText", "<none>"},
        {0, "SollKoSt", ""},
        {0, "Bilanzstichtag", "01.01.2026"},
        {0, "BetragSummePerKonto", "1.244,56"},
        {0, "Soll", "-"},
        {0, "Unbekannt", "-"},
        {2, "SollKonto", "3850"},
        {2, "HabenKonto", "3500"},
        {2, "SollHaben", "H"},
        {2, "VorzeichenDVO", "+"},
        {2, "KontoRSFiBu", "350000000"},
        {2, "BetragSummePerKonto", "1.244,56"},
        {3, "SollKonto", ""},
        {3, "HabenKonto", ""},
        {3, "KontoQDFibu", ""},
        {3, "GegenKontoRSFiBu", "000000000"},
        {3, "SollKontoDVO", "000000"},
        {3, "BetragSummePerKonto", "5,00"},
    };
    int at = 0;
    for (const auto& c : cases) {
        for (; at < c.row; ++at)
            ASSERT_TRUE(rows.MoveNext());
        EXPECT_EQ(Field(c.field), c.expected) << c.row << " " << c.field;
    }
    // The look-ahead leaves the cursor on its row.
    EXPECT_EQ(ReadText(&rows, "Bezeichnung"), "(kein Konto eingegeben)");

    // The running totals follow the "Soll" and "Haben" asked since the reset.
    ASSERT_TRUE(AnswerBuchungsbeleg(View().FieldContext(), nullptr));
    ASSERT_TRUE(rows.MoveFirst());
    for (int i = 0; i < 4; ++i, rows.MoveNext()) {
        Field("Soll");
        Field("Haben");
    }
    ASSERT_TRUE(rows.MoveFirst());
    EXPECT_EQ(Field("SummeSoll"), "1.244,56");
    EXPECT_EQ(Field("SummeHaben"), "1.249,56");
    ASSERT_TRUE(AnswerBuchungsbeleg(View().FieldContext(), nullptr));
    EXPECT_EQ(Field("SummeSoll"), "0,00");
}

class CFixedDay : public CReportClock {
public:
    CDateTime Now() override { return CDateTime(2026, 4, 16, 9, 30, 0); }
    void Wait(DWORD) override {}
};

std::string Trim(const std::string& text)
{
    const size_t first = text.find_first_not_of(' ');
    const size_t last = text.find_last_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

// Without the blanks that pad a record to the layout's record length.
std::string RTrim(const std::string& text)
{
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

std::string Pad(const std::string& text, size_t width)
{
    return text.size() >= width ? text.substr(0, width) : text + std::string(width - text.size(), ' ');
}

// "1234,56", "1234.56", "000001234,56" or "123456" (cents) as cents.
long long Amount(const std::string& text)
{
    return Cents(Trim(text));
}

std::string Units(long long cents, char separator)
{
    const long long value = cents < 0 ? -cents : cents;
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%s%lld%c%02lld", cents < 0 ? "-" : "", value / 100, separator, value % 100);
    return buffer;
}

// One booked line of a file: its account and its amount, positive for a debit.
using Booked = std::vector<std::pair<std::string, long long>>;
constexpr const char* kContra = "3850";

// The booked lines of a file in each of the six formats. An account field
// that is the contra account stands on the other side.
Booked FromSides(const std::string& soll, const std::string& haben, long long amount)
{
    return {Trim(soll) != kContra ? std::pair{Trim(soll), amount} : std::pair{Trim(haben), -amount}};
}

Booked ParseLine(int typ, const std::string& line)
{
    const auto padded = [](const std::string& account) {
        std::string nr = Trim(account);
        while (nr.size() > 4 && nr.back() == '0')
            nr.pop_back();
        return nr;
    };
    switch (typ) {
    case 1: {
        if (line.rfind("%MF102%", 0) == 0)
            return {};
        const auto f = Split(line, '\t');
        return FromSides(f.at(3), f.at(4), Amount(f.at(5)));
    }
    case 2: {
        const long long amount = Amount(line.substr(106, 12));
        return {{padded(line.substr(80, 9)), line.substr(104, 1) == "S" ? amount : -amount}};
    }
    case 3: {
        const auto f = Split(line, '\t');
        const long long amount = Amount(f.at(6));
        return {{Trim(f.at(3)), Trim(f.at(5)) == "S" ? amount : -amount}};
    }
    case 4: {
        const auto f = Split(line, ';');
        return FromSides(f.at(3), f.at(4), Amount(f.at(6)));
    }
    case 5: {
        if (line.rfind("110,", 0) != 0)
            return {};
        const auto f = Split(line, ',');
        const long long amount = Amount(f.at(6).substr(1));
        return {{padded(f.at(2)), f.at(6)[0] == '-' ? amount : -amount}};
    }
    default: {
        // The cost lines ("K") repeat what their header line holds.
        const auto f = Split(line, '\t');
        if (f.at(0) != "J")
            return {};
        return FromSides(f.at(15), f.at(24), Amount(f.at(9)));
    }
    }
}

class FibuExportTest : public VouchersTest {
protected:
    void SetUp() override
    {
        VouchersTest::SetUp();
        View().SetReportClock(&m_day);
    }
    void TearDown() override
    {
        View().SetReportClock(nullptr);
        VouchersTest::TearDown();
    }
    // The file of the export from the menu "Finanzbuchhaltung" in the format
    // of the option, its lines without their line ends (none when no file
    // is to be written).
    std::vector<std::string> Export(const char* entry, int typ, bool& crOnly, bool written = true)
    {
        Sql("UPDATE Optionen SET ExportFIBUTyp = " + std::to_string(typ));
        App().LoadOptions();
        const std::string file = App().GetFibuTxtPath();
        std::filesystem::remove(file);
        if (written)
            ui.AnswerNextTaskDialog({IDOK, IDC_EXPORT_ACTION_COPY_PATH, false});
        EXPECT_TRUE(Driver().ChooseMenuItem({"&Export", "F&inanzbuchhaltung", entry}));
        Driver().Pump();
        std::ostringstream bytes;
        bytes << std::ifstream(file, std::ios::binary).rdbuf();
        const std::string text = bytes.str();
        crOnly = text.find('\n') == std::string::npos;
        std::vector<std::string> lines;
        for (const std::string& line : Split(text, crOnly ? '\r' : '\n'))
            if (!line.empty())
                lines.push_back(line.back() == '\r' ? line.substr(0, line.size() - 1) : line);
        return lines;
    }
    CFixedDay m_day;
};

// The booking and the cost-centre voucher of March into "FIBU.txt" in every
// format of the option "ExportFIBUTyp": each file books every account with
// the month's stored amounts to the cent, its debits equal its credits, and
// the line of the employer contributions has the format's exact layout.
TEST_F(FibuExportTest, TheVoucherFilesBookTheStoredAmountsInEveryFormat)
{
    PayEmployer(3, 3);
    Sql("UPDATE Optionen SET ExportKlientennummer = 4711, ExportGeschaeftsjahr = '2026', Bilanzstichtag = "
        "'2025-12-31'");
    const long long dga = Stored("A.DGASV - A.MV", "2026-03-01");
    ASSERT_GT(dga, 0);
    const std::string text = "Dienstgeberanteile 03/2026";
    const std::string rs = Units(dga, ',').insert(0, 12 - Units(dga, ',').size(), '0');
    const struct {
        int typ;
        bool crOnly;
        std::function<std::string(size_t)> line;  // the exact line of account 6000, by its record number
    } formats[] = {
        {1, true,
         [&](size_t) {
             return Pad("16.04.2026", 10) + "\t" + Pad("PV03", 9) + "\t" + Pad(text, 60) + "\t6000  \t3850  \t" +
                    Pad(Units(dga, ','), 12) + "\t" + Pad("03", 10);
         }},
        {2, false,
         [&](size_t n) {
             char number[8];
             std::snprintf(number, sizeof number, "%04zu", n);
             return std::string("E1SPN") + number + "16042026" + Pad("PV", 5) + Pad("PV03", 15) + Pad(text, 40) +
                    "00S600000000S385000000EUR  S+" + rs + "000000000,00000000000,00" + rs +
                    "000100,0000N00000,000000000" + std::string(24, '0') + std::string(27, '0') + std::string(15, ' ') +
                    "000" + std::string(14, ' ') + "N" + std::string(433, ' ');
         }},
        {3, false,
         [&](size_t) {
             return Pad("16.04.2026", 10) + "\t" + Pad("PV03", 9) + "\t" + Pad(text, 60) + "\t6000  \t3850  \tS\t" +
                    Pad(std::to_string(dga), 12) + "\t" + Pad("03", 10);
         }},
        {4, false,
         [&](size_t) { return "20260301;LB03;20260416;6000;3850;" + text + ";" + Units(dga, '.') + ";;;;;;;;;;;"; }},
        {5, false,
         [&](size_t) {
             return "110,385000,600000,16042026,,,-" + Units(dga, '.') + ",,,,,,,," + text + ",,,,,,,,,,,,,";
         }},
        {6, false,
         [&](size_t) {
             std::vector<std::string> f(58);
             f[0] = "J";
             f[2] = "16.04.2026";
             f[3] = Pad("PV03", 15);
             f[4] = "LV";
             f[6] = f[7] = "EUR";
             f[9] = f[10] = Units(dga, ',');
             f[14] = text.substr(0, text.find(' '));
             f[15] = Pad("6000", 15);
             f[24] = Pad("3850", 15);
             f[50] = Pad("N", 10);
             std::string line;
             for (size_t i = 0; i < f.size(); ++i)
                 line += (i ? "\t" : "") + f[i];
             return line;
         }},
    };
    const std::map<std::string, long long> expected = Expected("2026-03-01");
    for (const char* entry : {"&Buchungsbeleg (Firma)", "&Kostenstellenbeleg (Firma)"}) {
        const bool costCentres = entry[1] == 'K';
        for (const auto& format : formats) {
            SCOPED_TRACE(std::string(entry) + " in format " + std::to_string(format.typ));
            bool crOnly = false;
            const std::vector<std::string> lines = Export(entry, format.typ, crOnly);
            ASSERT_FALSE(lines.empty()) << Messages();
            EXPECT_EQ(crOnly, format.crOnly);
            std::map<std::string, long long> booked;
            long long balance = 0;
            for (size_t i = 0; i < lines.size(); ++i)
                for (const auto& [konto, amount] : ParseLine(format.typ, lines[i])) {
                    booked[konto] += amount;
                    balance += amount;
                    if (konto == "6000" && !costCentres) {
                        EXPECT_EQ(RTrim(lines[i]), RTrim(format.line(i + 1)));
                    }
                }
            EXPECT_EQ(balance, 0);
            for (const auto& [konto, amount] : expected)
                EXPECT_EQ(booked[konto], amount) << konto;
            if (format.typ == 2) {
                for (const std::string& line : lines)
                    EXPECT_EQ(line.size(), 698u);
            }
            if (format.typ == 5) {
                EXPECT_EQ(Trim(lines.front()), "1,4711,2026,01012026,4,5,EUR,");
                EXPECT_EQ(Trim(lines[1]), "100,PV,3,16042026,03,000000000.00");
                EXPECT_EQ(Trim(lines.back()), "111,000000000.00");
            }
        }
    }
}

// The Orlando file of the cost-centre voucher: one header line per account;
// an account whose rows all carry a cost centre is announced with "J" and
// followed by one cost line per cost centre with its share to the cent,
// the others get "N" and no cost line.
TEST_F(FibuExportTest, TheOrlandoCostCentreFileAnnouncesItsCostLinesWithJ)
{
    PayEmployer(3, 3);
    const long long berger = Stored("A.Brutto", "2026-03-01", "8");
    bool crOnly = false;
    const std::vector<std::string> lines = Export("&Kostenstellenbeleg (Firma)", 6, crOnly);
    const auto header = [&](const std::string& konto) {
        for (size_t i = 0; i < lines.size(); ++i) {
            const auto f = Split(lines[i], '\t');
            if (f.size() > 50 && f[0] == "J" && (Trim(f[15]) == kContra ? Trim(f[24]) : Trim(f[15])) == konto)
                return i;
        }
        return lines.size();
    };
    const size_t gehalt = header("5000");
    ASSERT_LT(gehalt + 2, lines.size()) << Messages();
    auto f = Split(lines[gehalt], '\t');
    EXPECT_EQ(Trim(f[50]), "J");
    EXPECT_EQ(Trim(f[9]), Units(300001 + berger, ','));
    const std::pair<const char*, long long> costLines[] = {{"10", 150001}, {"20", 150000 + berger}};
    for (size_t k = 0; k < 2; ++k) {
        f = Split(lines[gehalt + 1 + k], '\t');
        ASSERT_GE(f.size(), 15u) << lines[gehalt + 1 + k];
        EXPECT_EQ(f[0] + f[1] + "|" + f[2] + "|" + f[6] + f[7] + f[8] + "|" + f[10] + "|" + f[11] + "|" + f[12] + "|" +
                      f[13] + "|" + f[14],
                  std::string("KJ|") + costLines[k].first + "|SEUREUR|" + Units(costLines[k].second, ',') + "|" +
                      Units(costLines[k].second, ',') + "|1|PV03|Gehaelter 03/2026");
    }
    const size_t netto = header("3500");
    ASSERT_LT(netto, lines.size());
    EXPECT_EQ(Trim(Split(lines[netto], '\t')[50]), "N");
    EXPECT_TRUE(netto + 1 == lines.size() || lines[netto + 1][0] == 'J') << lines[netto + 1];
    size_t costLineCount = 0;
    for (const std::string& line : lines)
        costLineCount += line[0] == 'K';
    EXPECT_GE(costLineCount, 2u);
}

// A preparation step that fails (its database error shown) rolls the
// export's transaction back: no file is written and the work tables keep
// their earlier rows.
TEST_F(FibuExportTest, AFailingPreparationWritesNoFile)
{
    PayEmployer(3, 3);
    Sql("INSERT INTO BuchungsbelegRoh (BetriebNr, KontoNr, Soll, BuchungsText) VALUES (NULL, NULL, 4711, 'alt')");
    Db().DropQueryDef("VBuchungsbelegHilfe2Text_InsertRoh2");
    for (const char* entry : {"&Buchungsbeleg (Firma)", "&Kostenstellenbeleg (Firma)"}) {
        const std::string before = Messages();
        bool crOnly = false;
        EXPECT_TRUE(Export(entry, 3, crOnly, false).empty()) << entry;
        EXPECT_FALSE(std::filesystem::exists(App().GetFibuTxtPath())) << entry;
        EXPECT_NE(Messages().find("Die Datenbank enthält fehlerhafte Datendefinitionen!", before.size()),
                  std::string::npos)
            << Messages();
        EXPECT_EQ(Value("SELECT COUNT(*) FROM BuchungsbelegRoh"), "1");
    }
}

}  // namespace
