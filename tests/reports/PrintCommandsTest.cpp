// The print commands of the menu "Druck": the filter values they hand to the
// report's query, the choice of the report id, the layout changes before a
// run, and a master-data list printed from the menu while the commands
// whose report has no layout stay greyed.
#include "app/QDLohnApp.h"
#include "db/DBDatabase.h"
#include "db/DBData.h"
#include "db/DBDataList.h"
#include "db/TableIds.h"
#include "db/TableRegistry.h"
#include "forms/WndDBExt.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ListCtrl.h"
#include "reports/DBReport.h"
#include "reports/DBReportDlg.h"
#include "reports/MainViewCommands.h"
#include "reports/ReportLayout.h"
#include "reports/print/PrintCommands.h"
#include "tests/reports/MainViewFixture.h"
#include "tests/support/PdfTools.h"
#include "values/TypeBool.h"
#include "values/TypeDate.h"
#include "values/TypeNum.h"

#include <ctime>
#include <filesystem>
#include <map>

namespace {

using PrintCommandsTest = MainViewTest;

// The values as text: dates plain, numbers and booleans by value.
std::string ValuesText(const std::vector<std::unique_ptr<CType>>& values)
{
    // Tries the casts in the order date, number, boolean, so one string shows both the kind and
    // the place of each value: a number 2 followed by a set flag gives "2 TRUE". A null entry
    // fails the three casts and comes out as "?", as does a value of another type.
    std::string text;
    for (const std::unique_ptr<CType>& value : values) {
        // The blank goes in front of an entry, so an empty list gives an empty string and no blank
        // trails the last value.
        if (!text.empty())
            text += " ";
        if (auto* date = dynamic_cast<CSDate*>(value.get()))
            text += date->FormatPlain();
        else if (auto* number = dynamic_cast<CBaseNum*>(value.get()))
            text += std::to_string(number->GetValue());
        else if (auto* flag = dynamic_cast<CBool*>(value.get()))
            text += flag->GetValue() ? "TRUE" : "FALSE";
        else
            text += "?";
    }
    return text;
}

// Each row sets the payroll month and the group of the status bar, has MakePrintFilterValues()
// turn the blank-separated codes into typed values and compares them as text. One value is
// expected per code, in the order of the codes. After the table a string with a bad code checks
// the failure path.
TEST_F(PrintCommandsTest, FilterValuesFollowThePayrollMonthAndTheStatusBarFilter)
{
    struct Case {
        const char* name;
        CDateTime month;
        BYTE group;  // of the status bar: 0 workers, 1 salaried, 2 all
        const char* codes;
        const char* expected;
    };
    // The first and third rows differ in month and group: November gives FALSE for "Dz", December
    // gives TRUE, and "G" repeats the group number. "Y1" and "Y12" turn May 2024 into the first of
    // January and the first of December of the same year. "T0" to "T2" yield their own digit,
    // whatever the month.
    const Case cases[] = {
        {"workers keep G 1", CDateTime(2026, 11, 1), 0, "M G Dz V", "01.11.2026 1 FALSE 255"},
        {"salaried keep G 0", CDateTime(2026, 11, 1), 1, "G", "0"},
        {"no group filter, December", CDateTime(2026, 12, 1), 2, "M G Dz V", "01.12.2026 2 TRUE 255"},
        {"transfer types and F", CDateTime(2026, 3, 1), 2, "T0 T1 T2 F", "0 1 2 FALSE"},
        {"cost centres by wage type in May 2024", CDateTime(2024, 5, 1), 2, "Y1 Y12 G V",
         "01.01.2024 01.12.2024 2 255"},
        {"no filter", CDateTime(2026, 3, 1), 2, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetPeriod(c.month, c.month);
        // The filter comes by reference, so the group stays set in App() until the next row
        // overwrites it. The bad code below therefore runs with group 2, left by the last row.
        App().GetEmployeeFilter().nGroup = c.group;
        // Starts as FALSE so that success has to be reported by the call. The row without codes
        // needs this, because its empty list looks the same as the result of a failure.
        BOOL ok = FALSE;
        EXPECT_EQ(ValuesText(MakePrintFilterValues(c.codes, App(), ok)), c.expected);
        EXPECT_TRUE(ok);
    }
    // Starts as TRUE, the other way round, so the FALSE must come from the call. "M" is a valid
    // code, yet the list has to be empty: one unknown code discards the values of the codes before
    // it.
    BOOL ok = TRUE;
    EXPECT_TRUE(MakePrintFilterValues("M X", App(), ok).empty());
    EXPECT_FALSE(ok);
}

// Looks up four command rows and asks ChoosePrintReport() for the report id under changing options
// and payroll months. The proofs and the certificate are checked against the options, the last
// command against the month at the turn of the year 2016 to 2017.
TEST_F(PrintCommandsTest, ReportIdsAreChosenByOptionAndPayrollMonth)
{
    const CPrintCommandRow* proof = FindPrintCommand(40459);
    const CPrintCommandRow* retro = FindPrintCommand(40460);
    const CPrintCommandRow* certificate = FindPrintCommand(40406);
    const CPrintCommandRow* minimum = FindPrintCommand(40517);
    // Stops the test here if a command id is not in the table, since the four pointers are
    // dereferenced below.
    ASSERT_TRUE(proof && retro && certificate && minimum);
    // The option's value, then the ids for the proof and for its retro-calculated form. The 7
    // stands for a value without a choice of its own: it has to end at the same pair as 0, 65476
    // and 65474.
    const std::pair<int, std::pair<WORD, WORD>> proofs[] = {
        {1, {65475, 65473}}, {2, {65253, 65252}}, {0, {65476, 65474}}, {7, {65476, 65474}}};
    for (const auto& [type, ids] : proofs) {
        Sql("UPDATE Optionen SET PrintAuszahlungsnachweisTyp = " + std::to_string(type));
        // This option moves together with the type: it is on for type 1 and off for the other
        // three. That is why the certificate is expected as 65522 in the first round and as 65523
        // afterwards.
        Sql("UPDATE Optionen SET PrintEntgelt = " + std::string(type == 1 ? "-1" : "0"));
        // Brings the two UPDATEs into App(), which is what ChoosePrintReport() is given. Without
        // it the rounds would be judged by the options loaded before.
        App().LoadOptions();
        EXPECT_EQ(ChoosePrintReport(*proof, App()), ids.first) << type;
        EXPECT_EQ(ChoosePrintReport(*retro, App()), ids.second) << type;
        EXPECT_EQ(ChoosePrintReport(*certificate, App()), type == 1 ? 65522 : 65523) << type;
    }
    // The two months on either side of the change: December 2016 still takes 65213, January 2017
    // already takes 65217. Testing neighbouring months pins the limit to the month.
    SetPeriod(CDateTime(2016, 12, 1), CDateTime(2016, 12, 1));
    EXPECT_EQ(ChoosePrintReport(*minimum, App()), 65213);
    SetPeriod(CDateTime(2017, 1, 1), CDateTime(2017, 1, 1));
    EXPECT_EQ(ChoosePrintReport(*minimum, App()), 65217);
}

// The payment proofs get their orientation and flags before each run; other
// ids stay as they are.
TEST_F(PrintCommandsTest, CustomizeLayoutSetsThePaymentProofsAndSickNotes)
{
    // The id to customize and the values expected afterwards, not those the layout starts with.
    struct Case {
        WORD id;
        LONG orientation;
        DWORD flags;
    };
    // The layouts start with orientation 5 and flags 0x7. The first four ids must have both
    // replaced, 34 going with orientation 0 and 38 with orientation 1. For 65452 and 65487 the
    // orientation changes while the flags keep 0x7, and the last two ids must leave both values
    // alone.
    const Case cases[] = {
        {65475, 0, 34},  {65473, 0, 34},  {65476, 1, 38},  {65474, 1, 38},
        {65452, 1, 0x7}, {65487, 0, 0x7}, {65253, 5, 0x7}, {65238, 5, 0x7},
    };
    for (const Case& c : cases) {
        REPORTLAYOUT layout{};
        // Neither 5 nor 0x7 is a value that customizing is expected to write, so a field that was
        // set and a field that was left can be told apart.
        layout.orientation = 5;
        layout.flags = 0x7;
        // This id is expected to end at 0 and starts from 1, so the row shows a change from one
        // orientation to the other.
        if (c.id == 65487)
            layout.orientation = 1;
        EXPECT_TRUE(View().CustomizeLayout(c.id, &layout, nullptr)) << c.id;
        EXPECT_EQ(layout.orientation, c.orientation) << c.id;
        EXPECT_EQ(layout.flags, c.flags) << c.id;
    }
    // A run may have no layout to change. The id is one whose layout would be written to, so the
    // call has to notice the null pointer before it writes and still return TRUE.
    EXPECT_TRUE(View().CustomizeLayout(65476, nullptr, nullptr));
}

// A run's layout change (the payment proof 65475 printed on the layout of
// 65476) is made on the run's own copy: the shared layout stays as it is,
// so the next run does not inherit it.
TEST_F(PrintCommandsTest, ARunChangesItsOwnCopyOfTheLayout)
{
    // A pointer into the report definition, not a copy: reading through it again at the end shows
    // whether the run has altered the definition.
    const REPORTLAYOUT* shared = FindReportLayout(GetReportDefinition(), 65476);
    ASSERT_NE(shared, nullptr);
    // Taken by value before the run exists. Comparing the shared layout with itself through the
    // pointer would prove nothing.
    const LONG orientation = shared->orientation;
    const DWORD flags = shared->flags;
    // The run is going to set 0 and 34. If the shared layout already had both values, a change
    // made in place could not be seen, so the test stops instead of passing for no reason.
    ASSERT_TRUE(orientation != 0 || flags != 34);

    CDBReport run(&View(), 65475, 0, &Db());
    // The run's layout is looked at after CheckLayout(), so the call has to come before the
    // GetLayout() checks. They want another address than the shared one and, at that address, the
    // values for 65475.
    ASSERT_TRUE(run.CheckLayout());
    ASSERT_NE(run.GetLayout(), nullptr);
    EXPECT_NE(run.GetLayout(), shared);
    EXPECT_EQ(run.GetLayout()->orientation, 0);
    EXPECT_EQ(run.GetLayout()->flags, 34u);
    EXPECT_EQ(shared->orientation, orientation);
    EXPECT_EQ(shared->flags, flags);
}

// Each master-data list runs from its menu item to a PDF that holds its
// title and the rows of the fixture; the lists with the filter F leave the
// retired rows out.
TEST_F(PrintCommandsTest, MasterDataListsPrintFromTheMenu)
{
    // The tables are emptied or their old rows retired first, so the lists hold rows known here.
    // In the SQL of this test -1 stands for true and 0 for false: 'Altes Lager' is retired and
    // must be missing from the list of cost centres.
    Sql("DELETE FROM Kostenstelle");
    Sql("INSERT INTO Kostenstelle (Nr, Bezeichnung, ausgereiht) VALUES ('100', 'Werkstatt', 0)");
    Sql("INSERT INTO Kostenstelle (Nr, Bezeichnung, ausgereiht) VALUES ('300', 'Altes Lager', -1)");
    Sql("DELETE FROM FIBUKonto");
    // These two accounts are found again by their number further down: 3600 for the health
    // insurance and the union, 6200 for the company and the establishments. The lists then show
    // the account's name, not its number, so they have to exist before those rows.
    Sql("INSERT INTO FIBUKonto (Nr, Bezeichnung) VALUES ('3600', 'Verrechnung Finanzamt')");
    Sql("INSERT INTO FIBUKonto (Nr, Bezeichnung) VALUES ('6200', 'Gehälter')");
    // The references from Kassa and Gemeinde are cleared before the bank accounts are deleted, so
    // that no row is left pointing to an account that is gone.
    Sql("UPDATE Kassa SET BankKontoNr = NULL");
    Sql("UPDATE Gemeinde SET BankKontoNr = NULL");
    Sql("DELETE FROM BankKonto");
    Sql("INSERT INTO BankKonto (Bezeichnung, Strasse, PLZ, Ort, BLZ, KontoNr, SEPAIBAN, SEPABIC, ausgereiht) VALUES "
        "('Raiffeisenbank Leoben', 'Hauptplatz 3', '8700', 'Leoben', '38000', '12345678', "
        "'AT483800000012345678', 'RZSTAT2G', 0)");
    Sql("INSERT INTO BankKonto (Bezeichnung, Ort, ausgereiht) VALUES ('Geschlossene Bank', 'Wien', -1)");
    // The rows already there are retired, not deleted, and stay available to records that refer to
    // them. The new row has KassaTyp 1, which the list must show as "Vorschreibeverfahren" and not
    // as "Selbstabrechner".
    Sql("UPDATE Kassa SET ausgereiht = -1");
    Sql("INSERT INTO Kassa (Bezeichnung, Strasse, PLZ, Ort, KassaTyp, KassaNrExp, SEPAAktiv, SVKontoNr, ausgereiht) VALUES "
        "('Gesundheitskasse Steiermark', 'Josef-Pongratz-Platz 1', '8010', 'Graz', 1, 'X', 0, "
        "(SELECT FIBUKontoNr FROM FIBUKonto WHERE Nr = '3600'), 0)");
    Sql("DELETE FROM Gewerkschaft");
    // Amounts are stored in hundredths: GWB 100 and MaxGWB 3200 are expected in print as "1,00 /
    // 32,00".
    Sql("INSERT INTO Gewerkschaft (Bezeichnung, Strasse, PLZ, Ort, GWB, MaxGWB, FIBUKontoNr, SEPAAktiv, ausgereiht) VALUES "
        "('Gewerkschaft Bau-Holz', 'Johann-Böhm-Platz 1', '1020', 'Wien', 100, 3200, "
        "(SELECT FIBUKontoNr FROM FIBUKonto WHERE Nr = '3600'), 0, 0)");
    Sql("INSERT INTO Gewerkschaft (Bezeichnung, GWB, SEPAAktiv, ausgereiht) VALUES ('Aufgelöste Gewerkschaft', 0, 0, -1)");
    // Employees: Anna Huber left and came back; her latest entry and its
    // open exit are listed. Bernd Berger is retired.
    const LONG huber = SeedEmployee("7", {{"Strasse", "Maria-Theresien-Straße"},
                                          {"Hausnummer", "12"},
                                          {"StockTuer", "4"},
                                          {"PLZ", "6020"},
                                          {"Ort", "Innsbruck"},
                                          {"SVNr", "1234"},
                                          {"Beruf", "Buchhalterin"}});
    // SeedEmployee() returns the number of the employment, not of the employee. The first
    // employment gets an exit here and the next insert adds a second one, so the lists must show
    // 01.02.2026 and neither 01.03.2015 nor 30.06.2025.
    Sql("UPDATE EinAustritt SET Austritt = '2025-06-30' WHERE EinAustrittNr = " + std::to_string(huber));
    InsertRecord(Db(), DBID_EINAUSTRITT,
                 {{"DienstnehmerNr",
                   Value("SELECT DienstnehmerNr FROM EinAustritt WHERE EinAustrittNr = " + std::to_string(huber))},
                  {"Eintritt", "01.02.2026"}});
    // SeedEmployee() and InsertRecord() take values as a user would type them, such as "J" or
    // "01.02.2026", while Sql() needs the stored form, such as -1 or '2025-06-30'.
    SeedEmployee("8", {{"Nachname", "Berger"}, {"Vorname", "Bernd"}, {"ausgereiht", "J"}});
    // Christa Alt is free of DB and DZ; her November record is listed, her
    // October record and Anna Huber's November record are not.
    const LONG alt = SeedEmployee("9", {{"Nachname", "Alt"}, {"Vorname", "Christa"}, {"Geburtsdatum", "10.03.1960"}});
    // First gives the whole table the same liable state, then the next statement frees number 9.
    // The other way round Christa Alt would be overwritten and the lists of exempt employees would
    // be empty.
    Sql("UPDATE Dienstnehmer SET DB = -1, DZ = 1, KommSt = -1");
    Sql("UPDATE Dienstnehmer SET DB = 0, DZ = 0 WHERE Nr = '9'");
    // Puts the entry well before October and November 2026, the months for which she gets payroll
    // records below.
    Sql("UPDATE EinAustritt SET Eintritt = '2020-01-01' WHERE EinAustrittNr = " + std::to_string(alt));
    SetPeriod(CDateTime(2026, 11, 1), CDateTime(2026, 11, 1));
    // Writes one payroll record straight into the table, without a calculation. The texts go into
    // the statement as they are, so dates carry their own quotes and the gross is in cents:
    // "240000" prints as 2.400,00. What is not passed in is copied from the employee by
    // subselects.
    const auto payroll = [&](LONG employment, const char* month, const char* date, bool free, const char* gross) {
        const std::string dn =
            "(SELECT DienstnehmerNr FROM EinAustritt WHERE EinAustrittNr = " + std::to_string(employment) + ")";
        const std::map<std::string, std::string> values = {
            {"EinAustrittNr", std::to_string(employment)},
            {"Monat", month},
            {"Datum", date},
            {"DB", free ? "0" : "-1"},
            {"DZ", free ? "0" : "1"},
            {"KommSt", "-1"},
            {"Brutto", gross},
            {"KassaDGKontoNr", "(SELECT KassaDGKontoNr FROM Dienstnehmer WHERE DienstnehmerNr = " + dn + ")"},
            {"SVGruppe", "(SELECT SVGruppe FROM Dienstnehmer WHERE DienstnehmerNr = " + dn + ")"},
            {"BetriebNr", "(SELECT BetriebNr FROM Dienstnehmer WHERE DienstnehmerNr = " + dn + ")"},
            {"GemeindeArbeitsstaetteNr",
             "(SELECT GemeindeArbeitsstaetteNr FROM Dienstnehmer WHERE DienstnehmerNr = " + dn + ")"}};
        std::string columns, list;
        // Walks the stored columns instead of naming them, so that a required column is not
        // forgotten. A column with a value above gets it, a required one without gets 0, an
        // optional one without is left out, and the database numbers the key itself.
        for (const CDBStoredColumn& column : CTableRegistry::GetStoredColumns(*CTableRegistry::Find(DBID_ABRECHNUNG))) {
            const auto it = values.find(column.strName);
            if (column.bAutoIncrement || (it == values.end() && !column.bRequired))
                continue;
            // Both strings grow in the same pass, which keeps the names and values of the INSERT
            // in step.
            columns += (columns.empty() ? "" : ", ") + column.strName;
            list += (list.empty() ? "" : ", ") + (it != values.end() ? it->second : std::string("0"));
        }
        Sql("INSERT INTO Abrechnung (" + columns + ") VALUES (" + list + ")");
    };
    // Three records to separate the conditions of the monthly list: the first fits, the second has
    // the wrong month and the third the wrong employee.
    payroll(alt, "'2026-11-01'", "'2026-11-30'", true, "240000");
    payroll(alt, "'2026-10-01'", "'2026-10-31'", true, "230000");
    payroll(huber, "'2026-11-01'", "'2026-11-30'", false, "300000");
    std::time_t now = std::time(nullptr);
    std::tm today{};
    localtime_r(&now, &today);
    // The list shows the age as of the day the test runs, so it is worked out from the clock.
    // tm_mon counts from 0, which makes 2 March: on 9 March 2026 the result is 65, from 10 March
    // on it is 66.
    const std::string age = std::to_string(today.tm_year + 1900 - 1960 -
                                           (today.tm_mon < 2 || (today.tm_mon == 2 && today.tm_mday < 10) ? 1 : 0));
    // Anna Huber's cost centres, the largest share first.
    InsertRecord(Db(), DBID_KOSTENSTELLE, {{"Nr", "200"}, {"Bezeichnung", "Montage"}});
    // Shares are in hundredths of a percent: 4000 and 6000 print as "40,00" and "60,00" and add up
    // to the whole. The smaller one is inserted first, so the order of insertion is not the order
    // wanted in print.
    for (const auto& [centre, share] : {std::pair{"100", "4000"}, std::pair{"200", "6000"}})
        Sql("INSERT INTO KoStAnteil (DienstnehmerNr, KostenstelleNr, AnteilSatz) SELECT E.DienstnehmerNr, "
            "K.KostenstelleNr, " +
            std::string(share) +
            " FROM EinAustritt AS E, Kostenstelle AS K WHERE "
            "E.EinAustrittNr = " +
            std::to_string(huber) + " AND K.Nr = '" + centre + "'");
    // Leaves 9100 as the one active wage type; 9900 is added after this statement and therefore
    // stays active too.
    Sql("UPDATE Lohnart SET ausgereiht = -1 WHERE Nr <> '9100'");
    InsertRecord(Db(), DBID_LOHNART,
                 {{"Nr", "9900"}, {"Bezeichnung", "Vorschuss"}, {"Abzug", "J"}, {"ArbKeineKoSt", "J"}});
    Sql("UPDATE Firma SET Bezeichnung = 'Holzbau Gruber GmbH', DVRNr = '1234567', Strasse = 'Lindenweg 5', "
        "PLZ = '6020', Ort = 'Innsbruck', Centausgleich = 3, FABezeichnung = 'Finanzamt Österreich', FANr = '81', "
        "FASteuerNr = '123/4567', FASEPAIBAN = 'AT830100000005504374', "
        "MFKontoNr = (SELECT FIBUKontoNr FROM FIBUKonto WHERE Nr = '6200')");
    // The company's record and the cache read again, as after its dialog.
    if (CDBData* firma = FindDBData(DBID_FIRMA)) {
        // The UPDATE went past the open record set, which still holds the old values. Requery()
        // fetches them again and MoveFirst() puts it back on the company's record; the cache is
        // loaded after that.
        firma->Requery();
        firma->MoveFirst();
    }
    App().LoadCompanyCache();
    // The two new establishments borrow the municipality of the existing one. Together with
    // "Werkstatt" that makes three, one of them retired, which is the count expected in the
    // selection list below.
    const std::string gemeinde = Value("SELECT GemeindeNr FROM Betrieb WHERE Bezeichnung = 'Werkstatt'");
    InsertRecord(Db(), DBID_BETRIEB,
                 {{"Bezeichnung", "Lager Hall"}, {"PLZ", "6060"}, {"Ort", "Hall in Tirol"}, {"GemeindeNr", gemeinde}});
    InsertRecord(Db(), DBID_BETRIEB, {{"Bezeichnung", "Altes Werk"}, {"GemeindeNr", gemeinde}, {"ausgereiht", "J"}});
    // Without a WHERE, so the retired establishment gets the account as well.
    Sql("UPDATE Betrieb SET DienstnehmerKontoNr = (SELECT FIBUKontoNr FROM FIBUKonto WHERE Nr = '6200')");
    InsertRecord(Db(), DBID_INFOABRECHNUNG,
                 {{"DienstnehmerName", "Probe Paula"},
                  {"BetriebNr", Value("SELECT BetriebNr FROM Betrieb WHERE Bezeichnung = 'Werkstatt'")},
                  {"Angestellter", "1"},
                  {"DZ", "2"},
                  {"LfdMonat", "2400,00"},
                  {"LfdJahr", "33600,00"}});
    // With the preview off, a print command goes to the print dialog, for which the loop has an
    // answer ready.
    Sql("UPDATE Optionen SET Preview = 0");
    App().LoadOptions();
    // A printout whose data query the open file does not hold keeps its
    // command greyed.
    const std::vector<std::string> reduction{"D&ruck", "&Monatsauswertungen", "Frühere Ausdrucke",
                                             "Übersicht über den verminderten AV-Beitrag..."};
    // Checked before the query is dropped, so that the greyed state afterwards can be put down to
    // the missing query. The path stays the same for both checks.
    EXPECT_TRUE(Driver().IsMenuItemEnabled(reduction));
    Db().DropQueryDef("VAVKuerzung");
    EXPECT_FALSE(Driver().IsMenuItemEnabled(reduction));

    // One list: its menu text, the orientation for the print dialog, and the texts that must and
    // must not be in the PDF.
    struct Case {
        const char* item;
        bool landscape;  // the print dialog keeps the layout's orientation
        std::vector<std::string> present;
        std::vector<std::string> absent;
    };
    // The expected texts come from the rows above. Street, number 12 and door 4 make
    // "Maria-Theresien-Straße 12/4", and "2 Dienstnehmer" counts Anna Huber and Christa Alt
    // without the retired Bernd Berger. "Altes Werk" is absent from the list of establishments but
    // present on their sheet, which prints retired ones too.
    const Case cases[] = {
        {"Ko&stenstellen - Liste", false, {"Kostenstellen - Liste", "Werkstatt"}, {"Altes Lager"}},
        {"FIB&U-Konten - Liste", false, {"FIBU-Konten - Liste", "3600", "Verrechnung Finanzamt", "Gehälter"}, {}},
        {"B&ankkonten - Liste",
         true,
         {"Bankkonten - Liste", "Raiffeisenbank Leoben", "Hauptplatz 3", "8700 Leoben", "38000", "12345678",
          "AT483800000012345678", "RZSTAT2G"},
         {"Geschlossene Bank"}},
        {"&Krankenkassen - Liste",
         true,
         {"Krankenkassen - Liste", "Gesundheitskasse Steiermark", "Josef-Pongratz-Platz 1", "8010 Graz",
          "Vorschreibeverfahren", "Verrechnung Finanzamt"},
         {"Selbstabrechner"}},
        {"Ge&werkschaften - Liste",
         true,
         {"Gewerkschaften - Liste", "Gewerkschaft Bau-Holz", "Johann-Böhm-Platz 1", "1020 Wien", "1,00 / 32,00",
          "Verrechnung Finanzamt"},
         {"Aufgelöste"}},
        {"&Gemeinden - Liste", true, {"Gemeinden - Liste", "Innsbruck", "Tirol"}, {}},
        {"&Betriebe - Liste",
         true,
         {"Betriebe - Liste", "Werkstatt", "Innsbruck", "6060 Hall in Tirol"},
         {"Altes Werk"}},
        {"D&ienstnehmer - Liste (Nr)",
         true,
         {"Dienstnehmer - Liste", "Anna Huber", "6020 Innsbruck, Maria-Theresien-Straße 12/4", "1234", "15.05.1985",
          "Buchhalterin", "01.02.2026", "2 Dienstnehmer"},
         {"Berger", "01.03.2015", "30.06.2025"}},
        {"Di&enstnehmer - Liste (Name)", true, {"Dienstnehmer - Liste", "Anna Huber", "01.02.2026"}, {"Berger"}},
        {"Dienst&nehmer/Kostenstellen - Liste",
         false,
         {"Dienstnehmer/Kostenstellen - Liste", "7 Anna Huber", "200", "Montage", "60,00", "100", "Werkstatt", "40,00"},
         {"Berger", "Christa"}},
        {"Dienstnehmer - Liste (freie DN)",
         false,
         {"Dienstnehmer - Liste (freie DN)", "Alt Christa", "10.03.1960", " " + age + " "},
         {"Huber", "Berger"}},
        {"&Dienstnehmer - Liste (freie DN)",
         false,
         {"Dienstnehmer - Liste (freie DN) für November 2026", "Alt Christa", "30.11.2026", "2.400,00"},
         {"Huber", "Berger", "31.10.2026", "2.300,00"}},
        {"Di&enstnehmer - Adressliste (Name)",
         true,
         {"Dienstnehmer - Adressliste", "Anna Huber", "Maria-Theresien-Straße", "6020", "Innsbruck", "2 Dienstnehmer"},
         {"Berger"}},
        {"Be&triebe - Stammblatt",
         false,
         {"Betriebe - Stammblatt", "Werkstatt", "Innsbruck", "Gehälter", "FIBU-Konten Arbeiter und Angestellte",
          "Lager Hall", "Altes Werk"},
         {}},
        {"&Informationsabrechnung",
         false,
         {"Informationsabrechnung", "Probe Paula", "Werkstatt", "Angestellter", "2.400,00", "33.600,00", "Reduziert",
          "Gesamtkosten"},
         {}},
        {"&Firma - Stammblatt",
         false,
         {"Firma - Stammblatt", "Holzbau Gruber GmbH", "1234567", "Lindenweg 5", "6020 Innsbruck",
          "auf ganze 10 Cent kaufmännisch runden", "Finanzamt Österreich", "81", "123/4567", "AT830100000005504374",
          "Gehälter"},
         {}},
        {"&Lohnarten - Stammblatt",
         false,
         {"Lohnarten - Stammblatt", "9100", "Gehalt", "laufend", "Unpfändbar", "Keine Aufteilung",
          "Aufteilung nach Dienstnehmer-Schlüssel", "Vorschuss"},
         {}},
        {"L&ohnarten - Liste", true, {"Lohnarten - Liste", "9100", "Gehalt", "9900", "Vorschuss", "\u2713"}, {}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // Two of the items sit in another submenu. The comparison includes the "&", and it has to:
        // both submenus have a "Dienstnehmer - Liste (freie DN)", told apart here by the mnemonic
        // alone.
        const bool other = std::string(c.item) == "&Informationsabrechnung" ||
                           std::string(c.item) == "&Dienstnehmer - Liste (freie DN)";
        const std::vector<std::string> item{"D&ruck", other ? "S&onstige" : "&Stammdaten", c.item};
        ASSERT_TRUE(Driver().IsMenuItemEnabled(item));
        // A new file name for each list, so the check for the file cannot be met by the PDF of an
        // earlier round.
        const std::string file = Driver().DataFolder() + "/liste" + std::to_string(++n) + ".pdf";
        CPrintDialogData data;
        data.bPrintToFile = true;
        data.printerName = "PDF";
        data.bLandscape = c.landscape;
        // Both answers are queued before the command runs, because the dialogs open while it is
        // being carried out. The second one supplies the file name that printing to a file asks
        // for.
        ui.Host().AnswerPrintDialog(data);
        ui.Host().AnswerFileDialog(file);
        // The establishments' sheet offers its selection list: all of them,
        // so the list does not come again.
        if (std::string(c.item) == "Be&triebe - Stammblatt") {
            ui.OnDialog(IDD_REPORT_SELECTION, [&](CDialog& d) {
                // Three rows: the selection offers the retired establishment as well.
                EXPECT_EQ(dynamic_cast<CListCtrl*>(d.GetDlgItem(IDC_DB_LIST))->GetItemCount(), 3);
                ui.Click(d, IDC_DB_MARK_ALL);  // "&Alle"
                ui.Pump();
                ui.PressOK(d);
            });
        }
        ASSERT_TRUE(Driver().ChooseMenuItem(item));
        Driver().Pump();
        ASSERT_TRUE(std::filesystem::exists(file)) << Messages();
        // With -layout pdftotext keeps texts that stand side by side on one line, which the longer
        // expected strings rely on. The "-" sends the text to the output instead of a file.
        const std::string text = CommandOutput("pdftotext -layout '" + file + "' -");
        for (const std::string& present : c.present)
            EXPECT_NE(text.find(present), std::string::npos) << present << "\n" << text;
        for (const std::string& absent : c.absent)
            EXPECT_EQ(text.find(absent), std::string::npos) << absent << "\n" << text;
        // Checked in every round, so a message is reported with the list that caused it, even if
        // the PDF itself is complete.
        EXPECT_EQ(Messages(), "");
        // The first page, to be looked at.
        const std::filesystem::path shots = std::filesystem::path(ZIRBO_BUILD_DIR) / "screenshots";
        std::filesystem::create_directories(shots);
        // With -singlefile no page number is added, and the picture is named by the same n as the
        // PDF: liste3.pdf becomes print-list-3.png.
        CommandOutput("pdftoppm -png -r 80 -f 1 -l 1 -singlefile '" + file + "' '" +
                      (shots / ("print-list-" + std::to_string(n))).string() + "'");
    }
}

// With "PreviewAgain" the selection list comes again after the print only
// when fewer records were ticked than it showed.
TEST_F(PrintCommandsTest, TheSelectionComesAgainOnlyAfterAPartialChoice)
{
    // Runs the same sheet twice with "PreviewAgain" on, once with both establishments ticked and
    // once with one, and counts how often the selection list opens.
    SeedEmployee("7");
    // A second establishment is needed to make a partial choice possible; it brings the list to
    // the two rows that the count text below names.
    InsertRecord(Db(), DBID_BETRIEB,
                 {{"Bezeichnung", "Lager Hall"},
                  {"GemeindeNr", Value("SELECT GemeindeNr FROM Betrieb WHERE Bezeichnung = 'Werkstatt'")}});
    Sql("UPDATE Optionen SET Preview = 0, PreviewAgain = -1");
    App().LoadOptions();
    struct Case {
        const char* name;
        bool all;
        int offered;
    };
    // Ticking both rows must bring the list once, ticking one of two must bring it twice. The name
    // also goes into the file name, so the rounds do not share a PDF.
    for (const Case& c : {Case{"alle", true, 1}, Case{"einer", false, 2}}) {
        SCOPED_TRACE(c.name);
        int offered = 0;
        ui.OnDialog(IDD_REPORT_SELECTION, [&](CDialog& d) {
            ++offered;
            if (c.all)
                ui.Click(d, IDC_DB_MARK_ALL);  // "&Alle"
            else
                ui.Select(d, IDC_DB_LIST, 0);
            // Lets the pending messages run, so the count text has caught up with the ticks before
            // it is read.
            ui.Pump();
            EXPECT_EQ(d.GetDlgItemText(IDC_DB_COUNT_TEXT), c.all ? "2 von 2" : "1 von 2");
            ui.PressOK(d);
        });
        // A second handler, registered after the first, answers the list when it returns. It
        // cancels, because another partial choice would bring the list back once more.
        if (c.offered == 2)
            ui.OnDialog(IDD_REPORT_SELECTION, [&](CDialog& d) {
                ++offered;
                ui.PressCancel(d);
            });
        const std::string file = Driver().DataFolder() + "/blatt-" + c.name + ".pdf";
        CPrintDialogData data;
        data.bPrintToFile = true;
        data.printerName = "PDF";
        ui.Host().AnswerPrintDialog(data);
        ui.Host().AnswerFileDialog(file);
        ASSERT_TRUE(Driver().ChooseMenuItem({"D&ruck", "&Stammdaten", "Be&triebe - Stammblatt"}));
        Driver().Pump();
        EXPECT_TRUE(std::filesystem::exists(file)) << Messages();
        EXPECT_EQ(offered, c.offered);
        // The print dialog and the file dialog must both have been used up; an answer left over
        // would be taken by the next round.
        EXPECT_EQ(ui.Host().PendingAnswers(), 0u);
    }
}

// The check of the employees' addresses after an upgrade prints the address
// list and then opens the employee list, also when the print is cancelled.
TEST_F(PrintCommandsTest, TheAddressCheckPrintsTheAddressListThenOpensTheEmployees)
{
    // Sends the command twice, first with a print that goes through and then with one that is
    // cancelled, and expects the employee list to open once each time.
    SeedEmployee("7", {{"Strasse", "Museumstraße"}, {"Hausnummer", "3"}, {"PLZ", "6020"}, {"Ort", "Innsbruck"}});
    Sql("UPDATE Optionen SET Preview = 0");
    App().LoadOptions();
    // Records calls of dialog 169 in m_calls and closes them with IDCANCEL, so the employee list
    // does not wait for input. It is set once and serves both runs.
    RecordDialog(169, 0, IDCANCEL);
    const std::string file = Driver().DataFolder() + "/adressen.pdf";
    CPrintDialogData data;
    data.bPrintToFile = true;
    data.printerName = "PDF";
    data.bLandscape = true;
    ui.Host().AnswerPrintDialog(data);
    ui.Host().AnswerFileDialog(file);
    Driver().SendCommand(ID_DIENSTNEHMER_NACHKONTROLLE);
    Driver().Pump();
    ASSERT_TRUE(std::filesystem::exists(file)) << Messages();
    const std::string text = CommandOutput("pdftotext -layout '" + file + "' -");
    EXPECT_NE(text.find("Dienstnehmer - Adressliste"), std::string::npos) << text;
    EXPECT_NE(text.find("Museumstraße"), std::string::npos) << text;
    ASSERT_EQ(m_calls.size(), 1u) << Messages();
    EXPECT_EQ(m_calls[0].nDialogId, 169u);

    // Drops the call of the first run; otherwise the count below could be met without the list
    // having opened again.
    m_calls.clear();
    // An empty answer cancels the print dialog. No file name is queued this time, as a cancelled
    // print does not ask for one.
    ui.Host().AnswerPrintDialog(std::nullopt);
    Driver().SendCommand(ID_DIENSTNEHMER_NACHKONTROLLE);
    Driver().Pump();
    ASSERT_EQ(m_calls.size(), 1u) << Messages();
    EXPECT_EQ(m_calls[0].nDialogId, 169u);
}

// "Drucken..." of the file menu prints the report the preview shows, as the
// preview's own "Drucken..." does, and is greyed while there is none;
// "Druckereinrichtung..." asks the toolkit for its printer set-up.
TEST_F(PrintCommandsTest, TheFileMenuPrintsThePreviewedReportAndSetsUpThePrinter)
{
    // Follows "Drucken..." through its states: greyed without a preview, enabled once a list is
    // previewed, greyed again after the print.
    Sql("DELETE FROM Kostenstelle");
    Sql("INSERT INTO Kostenstelle (Nr, Bezeichnung, ausgereiht) VALUES ('100', 'Werkstatt', 0)");
    // With the preview on, the list opens on screen and no dialog answer is needed yet; the
    // answers are queued further down, just before the print from the preview.
    Sql("UPDATE Optionen SET Preview = -1");
    App().LoadOptions();
    const std::vector<std::string> print{"&Datei", "&Drucken..."};
    EXPECT_FALSE(Driver().IsMenuItemEnabled(print));
    ASSERT_TRUE(Driver().ChooseMenuItem({"D&ruck", "&Stammdaten", "Ko&stenstellen - Liste"}));
    Driver().Pump();
    ASSERT_TRUE(Driver().IsMenuItemEnabled(print));

    const std::string file = Driver().DataFolder() + "/aus-der-vorschau.pdf";
    CPrintDialogData data;
    data.bPrintToFile = true;
    data.printerName = "PDF";
    ui.Host().AnswerPrintDialog(data);
    ui.Host().AnswerFileDialog(file);
    ASSERT_TRUE(Driver().ChooseMenuItem(print));
    Driver().Pump();
    ASSERT_TRUE(std::filesystem::exists(file)) << Messages();
    EXPECT_NE(CommandOutput("pdftotext '" + file + "' -").find("Werkstatt"), std::string::npos);
    // Printing from the preview also ends it, so there is no report left for the command.
    EXPECT_FALSE(Driver().IsMenuItemEnabled(print));

    const std::vector<std::string> setup{"&Datei", "Drucker&einrichtung..."};
    ASSERT_TRUE(Driver().IsMenuItemEnabled(setup));
    ASSERT_TRUE(Driver().ChooseMenuItem(setup));
    // Exactly one: the print dialog answered above must not be counted as a printer set-up.
    EXPECT_EQ(ui.Host().PrintSetupDialogs(), 1);
}

}  // namespace
