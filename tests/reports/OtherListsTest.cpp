// The lists of the menu "Druck" > "Sonstige" (vacations and sick leaves of
// the year, the vacation sheets of the month's employees, the notifications
// of the month) and the booking accounts' master sheet, printed from the
// menu to PDF in March 2026. Anna Huber and Bernd Berger have vacations,
// sick leaves and notifications in and outside the year or month; Christa
// Alt has no vacations; Dora Weg left at the end of 2025.
#include "db/DBData.h"
#include "db/TableIds.h"
#include "db/TypePtr.h"
#include "forms/WndDBExt.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ListCtrl.h"
#include "reports/DBReportDlg.h"
#include "reports/ReportFieldRequest.h"
#include "reports/fields/FieldContext.h"
#include "reports/fields/FieldFamilies.h"
#include "tests/reports/PrintedReportFixture.h"
#include "values/TypeDate.h"

namespace {

class OtherListsTest : public PrintedReportTest {
protected:
    void SetUp() override
    {
        PrintedReportTest::SetUp();
        // Anna Huber's vacation year runs from 01.07.2025 to 30.06.2026.
        huber = Employee("7", {{"Stichtag", "30.06.2026"},
                               {"Anspruch", "25,00"},
                               {"RestVJ", "3,00"},
                               {"UrlaubVerbraucht", "9,00"},
                               {"RestUrlaub", "19,00"},
                               {"KSTage", "3,00"}});
        berger = Employee("8", {{"Nachname", "Berger"},
                                {"Vorname", "Bernd"},
                                {"TitelVorne", "Ing."},
                                {"Anspruch", "30,00"},
                                {"KSTage", "8,00"}});
        Employee("9", {{"Nachname", "Alt"}, {"Vorname", "Christa"}});
        const std::string weg = Employee("10", {{"Nachname", "Weg"}, {"Vorname", "Dora"}});
        Sql("UPDATE EinAustritt SET Austritt = '2025-12-31' WHERE DienstnehmerNr = " + weg);

        Vacation(huber, "12.05.2025", "16.05.2025", "5,00", "Pfingsten");  // before the vacation year
        Vacation(huber, "22.12.2025", "23.12.2025", "2,00", "Weihnachten");
        Vacation(huber, "02.02.2026", "06.02.2026", "5,00", "Semesterferien");
        Vacation(huber, "09.03.2026", "10.03.2026", "2,00", "");
        Vacation(berger, "04.08.2025", "08.08.2025", "5,00", "Sommer");
        Vacation(berger, "23.03.2026", "27.03.2026", "4,50", "Ostern");
        Vacation(weg, "10.11.2025", "11.11.2025", "2,00", "Herbst");

        InsertRecord(Db(), DBID_KRANKENSTAND,
                     {{"DienstnehmerNr", huber},
                      {"Von", "12.01.2026"},
                      {"Bis", "14.01.2026"},
                      {"Arbeitstage", "3,00"},
                      {"Grund", "Grippe"}});
        InsertRecord(
            Db(), DBID_KRANKENSTAND,
            {{"DienstnehmerNr", berger}, {"Von", "02.03.2026"}, {"Arbeitstage", "3,00"}, {"Grund", "Rückenschmerzen"}});
        InsertRecord(Db(), DBID_KRANKENSTAND,
                     {{"DienstnehmerNr", berger},
                      {"Von", "03.11.2025"},
                      {"Bis", "07.11.2025"},
                      {"Arbeitstage", "5,00"},
                      {"Grund", "Vorjahr"}});

        Message(berger, "20.03.2026", "Gehaltserhöhung besprechen");
        Message(huber, "15.03.2026", "Dienstwagen zurückgeben");
        Message(berger, "02.04.2026", "Jahresgespräch");
        Message(huber, "27.02.2026", "Kursbestätigung abgeben");
    }

    // An employee with the values given; the key of the employee.
    std::string Employee(const std::string& nr, const TRecordValues& values)
    {
        const LONG employment = SeedEmployee(nr, values);
        return Value("SELECT DienstnehmerNr FROM EinAustritt WHERE EinAustrittNr = " + N(employment));
    }
    void Vacation(const std::string& dn, const char* von, const char* bis, const char* tage, const char* bemerkung)
    {
        TRecordValues values = {{"DienstnehmerNr", dn}, {"Von", von}, {"Bis", bis}, {"Arbeitstage", tage}};
        if (*bemerkung)
            values.push_back({"Bemerkung", bemerkung});
        InsertRecord(Db(), DBID_URLAUB, values);
    }
    void Message(const std::string& dn, const char* datum, const char* text)
    {
        InsertRecord(Db(), DBID_NACHRICHT, {{"DienstnehmerNr", dn}, {"Datum", datum}, {"Nachricht", text}});
    }
    // Answers the selection list of the next run: every employee it offers
    // (their count is checked), or only the first.
    void AnswerSelection(int offered, bool all)
    {
        ui.OnDialog(IDD_REPORT_SELECTION, [this, offered, all](CDialog& d) {
            EXPECT_EQ(dynamic_cast<CListCtrl*>(d.GetDlgItem(IDC_DB_LIST))->GetItemCount(), offered);
            if (all)
                ui.Click(d, IDC_DB_MARK_ALL);  // "&Alle"
            else
                ui.Select(d, IDC_DB_LIST, 0);
            ui.Pump();
            ui.PressOK(d);
        });
    }
    // Prints the menu item to `name`.pdf, keeps page 1 as a screenshot and
    // gives the text of the PDF.
    std::string Print(const std::vector<std::string>& item, const std::string& name, bool landscape)
    {
        return PrintToText(item, "print-" + name, landscape);
    }
    static void Expect(const std::string& text, const std::vector<std::string>& present,
                       const std::vector<std::string>& absent)
    {
        for (const std::string& p : present)
            EXPECT_NE(text.find(p), std::string::npos) << p << "\n" << text;
        for (const std::string& a : absent)
            EXPECT_EQ(text.find(a), std::string::npos) << a << "\n" << text;
    }

    std::string huber, berger;
};

const std::vector<std::string> kUrlaubListe{"D&ruck", "S&onstige", "&Urlaub - Liste"};

// The vacation list of 2026: per employee the vacations that begin in the
// year with their sum; Christa Alt has none and Dora Weg's are of 2025.
// Ticking only the first employee leaves Bernd Berger out.
TEST_F(OtherListsTest, TheVacationListShowsTheYearsVacationsPerEmployee)
{
    AnswerSelection(2, true);
    std::string text = Print(kUrlaubListe, "vacation-list", false);
    Expect(text,
           {"Urlaub - Liste 2026", "7 Anna Huber", "02.02.2026 06.02.2026 5,00 Semesterferien",
            "09.03.2026 10.03.2026 2,00", "Summe 7,00", "8 Bernd Berger Ing.", "23.03.2026 27.03.2026 4,50 Ostern",
            "Summe 4,50", "Seite: 1"},
           {"Weihnachten", "Pfingsten", "Sommer", "Herbst", "Alt", "Weg", "Seite: 2"});
    // Anna Huber's group comes before Bernd Berger's.
    EXPECT_LT(text.find("Semesterferien"), text.find("Ostern"));

    // The list comes again for the employees not yet printed ("PreviewAgain").
    AnswerSelection(2, false);
    ui.OnDialog(IDD_REPORT_SELECTION, [this](CDialog& d) { ui.PressCancel(d); });
    text = Print(kUrlaubListe, "vacation-list-one", false);
    Expect(text, {"7 Anna Huber", "Summe 7,00"}, {"Berger", "Ostern"});
}

// The vacation sheets of the employees of March 2026: the figures of the
// administration, the vacations of the current vacation year (Anna Huber's
// from 01.07.2025 on, all of Bernd Berger's without a reference date) and
// the note for Christa Alt, who has none. Dora Weg has left.
TEST_F(OtherListsTest, TheVacationSheetShowsTheFiguresAndTheVacationYear)
{
    AnswerSelection(3, true);
    const std::string text = Print({"D&ruck", "S&onstige", "U&rlaubsblatt"}, "vacation-sheet", false);
    Expect(text,
           {"Urlaubsblatt", "7, Anna Huber\n", "Anspruch: 25,00", "Stichtag: 30.06.2026", "Rest Vorjahr: 3,00",
            "Verbrauchter Urlaub: 9,00", "Verfügbarer Urlaub: 19,00", "22.12.2025 23.12.2025 2,00 Weihnachten",
            "02.02.2026 06.02.2026 5,00 Semesterferien", "Summe 9,00", "8, Bernd Berger, Ing.", "Anspruch: 30,00",
            "04.08.2025 08.08.2025 5,00 Sommer", "Summe 9,50", "9, Christa Alt\n", "Keine Urlaubseinträge vorhanden!",
            "Summe 0,00"},
           {"Pfingsten", "Weg", "Herbst"});
}

// The provider answers the remark only on a row without a vacation.
TEST_F(OtherListsTest, OnlyARowWithoutVacationGetsTheNote)
{
    CDBData sheet(65444, &Db());
    CTypePtr<CSDate>(&sheet, 0) = CDateTime(2026, 3, 1);
    ASSERT_TRUE(sheet.Open()) << Messages();
    std::vector<std::string> remarks;
    for (BOOL ok = sheet.MoveFirst(); ok && !sheet.IsEOF(); ok = sheet.MoveNext()) {
        REPORTFIELDREQUEST request;
        request.pData = &sheet;
        request.pszFieldName = "Bemerkung";
        remarks.push_back(AnswerUrlaubsblatt(View().FieldContext(), &request) ? request.GetValue()->GetDisplayText()
                                                                              : "-");
        request.pszFieldName = "Von";
        EXPECT_FALSE(AnswerUrlaubsblatt(View().FieldContext(), &request));
    }
    EXPECT_EQ(remarks, (std::vector<std::string>{"-", "-", "-", "-", "-", "Keine Urlaubseinträge vorhanden!"}));
}

// The sick leaves that begin in 2026, each with the employee's days in
// total; Bernd Berger's leave of 2025 is not listed.
TEST_F(OtherListsTest, TheSickLeaveListShowsTheLeavesOfTheYear)
{
    const std::string text = Print({"D&ruck", "S&onstige", "&Krankenstand - Liste"}, "sick-leave-list", true);
    Expect(text,
           {"Krankenstand - Liste 2026", "7 Anna Huber 3,00 12.01.2026 14.01.2026 3,00 Grippe",
            "8 Bernd Berger Ing. 8,00 02.03.2026 3,00 Rückenschmerzen"},
           {"Vorjahr", "03.11.2025", "Alt", "Weg"});
}

// The notifications stored for March 2026 in date order; those of February
// and April are not listed.
TEST_F(OtherListsTest, TheNotificationListShowsTheMonthsNotifications)
{
    const std::string text = Print({"D&ruck", "S&onstige", "&Benachrichtigungen - Liste"}, "notification-list", false);
    Expect(text,
           {"Benachrichtigungen - Liste für März 2026", "7 Anna Huber 15.03.2026 Dienstwagen zurückgeben",
            "8 Bernd Berger Ing. 20.03.2026 Gehaltserhöhung besprechen"},
           {"Jahresgespräch", "Kursbestätigung"});
    EXPECT_LT(text.find("Dienstwagen"), text.find("Gehaltserhöhung"));
}

// The account assignments of the master data: the establishment's and the
// fund's accounts, the wage types' accounts with their cost-centre split;
// a retired wage type and an empty account slot print nothing.
TEST_F(OtherListsTest, TheBookingMasterSheetShowsTheAccountsOfTheMasterData)
{
    const auto konto = [this](const char* nr) {
        return Value("SELECT FIBUKontoNr FROM FIBUKonto WHERE Nr = '" + std::string(nr) + "'");
    };
    const std::string kostenstelle =
        N(InsertRecord(Db(), DBID_KOSTENSTELLE, {{"Nr", "100"}, {"Bezeichnung", "Werkstatt"}}));
    Sql("UPDATE Lohnart SET ArbKontoNr = " + konto("6000") + ", ArbKeineKoSt = -1, AngKontoNr = " + konto("6200") +
        ", AngKoStNr = " + kostenstelle + " WHERE Nr = '9100'");
    InsertRecord(Db(), DBID_LOHNART, {{"Nr", "9200"}, {"Bezeichnung", "Zulage"}});
    InsertRecord(Db(), DBID_LOHNART, {{"Nr", "9300"}, {"Bezeichnung", "Alte Prämie"}, {"ausgereiht", "J"}});
    Sql("UPDATE Lohnart SET AngKontoNr = " + konto("6250") + " WHERE Nr = '9300'");
    Sql("UPDATE Betrieb SET DBKontoNr = " + konto("3550") + ", ArbDGAKontoNr = " + konto("6510"));
    Sql("UPDATE Kassa SET SVKontoNr = " + konto("3600") + " WHERE Bezeichnung = 'ÖGK'");

    const std::string text =
        Print({"D&ruck", "&Stammdaten", "Bu&chungsbeleg - Stammblatt"}, "booking-master-sheet", true);
    Expect(text,
           {"Buchungsbeleg - Stammblatt für März 2026",
            "Betrieb: Werkstatt, Aufwand Arbeiter: SV-DGA 6510 Ges. "
            "Sozialaufwand Arbeiter",
            "Betrieb: Werkstatt, Finanzamt: Dienstgeberbeitrag 3550 Verb. Finanzamt (DB/DZ)",
            "Krankenkasse: ÖGK, Sozialversicherung 3600 Verb. Gebietskrankenkasse",
            "Lohnart: 9100 Gehalt, Arbeiter 6000 Löhne Keine Aufteilung",
            "Lohnart: 9100 Gehalt, Angestellte 6200 Gehälter 100 Werkstatt",
            "Lohnart: 9200 Zulage, Arbeiter Aufteilung nach Dienstnehmer-Schlüssel"},
           {"Alte Prämie", "Überstundenvergütung", "Lohnart: 9100 Gehalt, Steuer", "Gemeinde: Innsbruck"});
    // The company first, then the establishments, the funds and the wage types.
    EXPECT_LT(text.find("Betrieb: Werkstatt"), text.find("Krankenkasse: ÖGK"));
    EXPECT_LT(text.find("Krankenkasse: ÖGK"), text.find("Lohnart: 9100"));
}

}  // namespace
