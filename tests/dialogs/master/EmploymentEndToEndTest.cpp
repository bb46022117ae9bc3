// An employment from its entry to its exit on the running program: the
// clerk enters the entry of an employee through the employee dialog's
// period list, the automatic payroll pays January and February 2026, the
// exit on 15 March 2026 is entered the same way, and the March payroll is
// an aliquot month with the payments of an exit. An hourly line entered on
// the wage page is paid by the automatic payroll.
#include "db/TableIds.h"
#include "dialogs/master/employee/EmployeeIds.h"
#include "dialogs/master/employment/EmploymentIds.h"
#include "dialogs/master/wagetypes/WageTypeTemplates.h"
#include "dialogs/payroll/record/RecordTemplates.h"
#include "forms/SharedHandlers.h"
#include "forms/WndDBExt.h"
#include "platform/ui/ListCtrl.h"
#include "reports/MainViewCommands.h"
#include "tests/reports/MainViewFixture.h"
#include "tests/support/DialogPages.h"

#include <functional>
#include <string>

namespace {


class EmploymentEndToEnd : public MainViewTest {
protected:
    // The employee's record opened from the list of the menu; the action
    // acts on the personal-data page, then OK closes record and list.
    void EditEmployee(const std::function<void(CDialog& record, CDialog& allg)>& action)
    {
        bool opened = false;
        ui.OnDialog(IDD_DIENSTNEHMER_LISTE, [&](CDialog& list) {
            ui.OnDialog(IDD_DIENSTNEHMER, [&](CDialog& r) {
                opened = true;
                action(r, ShowPage(r, IDD_DN_ALLG));
                ui.PressOK(r);
                EXPECT_TRUE(r.IsEnded()) << Messages();
            });
            ui.Select(list, IDC_DB_LIST, 0);
            ui.Click(list, IDC_DB_EDIT);
            ui.PressOK(list);
        });
        EXPECT_TRUE(Driver().ChooseMenuItem({"&Stammdaten", "&Dienstnehmer..."}));
        EXPECT_TRUE(opened) << Messages();
    }

    // The automatic payroll of the month with its preselection, kept.
    void PayMonth(const CDateTime& month)
    {
        SetPeriod(month, month);
        bool selected = false;
        ui.OnDialog(IDD_AUTO_ABRECHNUNG, [&](CDialog& sel) {
            selected = true;
            ui.PressOK(sel);
        });
        ui.AnswerNextMessageBox(IDYES);  // keep the records
        Driver().SendCommand(ID_AUTOMATISCHE_ABRECHNUNG);
        EXPECT_TRUE(selected) << Messages();
    }
};

TEST_F(EmploymentEndToEnd, AnEntryIsPaidUntilItsExitMonth)
{
    SeedEmployee("1", {{"NeugruendungZeitraum", "1"},
                       {"Strasse", "Maria-Theresien-Straße"},
                       {"Hausnummer", "5"},
                       {"PLZ", "6020"},
                       {"Ort", "Innsbruck"},
                       {"Geschlecht", "1"},
                       {"SZAnspruch", "J"}});
    Sql("DELETE FROM EinAustritt");
    // The salary is pro-rated in a month of entry or exit; the special
    // payments still due are paid with the exit.
    Sql("UPDATE AutoLohnart SET autoaliquot = TRUE");
    const LONG aliquoteSZ = InsertRecord(Db(), DBID_LOHNART,
                                         {{"Nr", "9500"},
                                          {"Bezeichnung", "Aliquote Sonderzahlung"},
                                          {"Standard", "14"},
                                          {"StandardSatz", "100,00"},
                                          {"SV", "2"},
                                          {"LSt", "2"},
                                          {"Brutto", "J"},
                                          {"SZAliquot", "2"}});
    InsertRecord(Db(), DBID_AUTOLOHNART,
                 {{"DienstnehmerNr", Value("SELECT DienstnehmerNr FROM Dienstnehmer")},
                  {"LohnartNr", std::to_string(aliquoteSZ)},
                  {"Maerz", "J"}});
    SetPeriod(CDateTime(2026, 1, 1), CDateTime(2026, 1, 1));

    // The entry: "Eintritt" of the period list opens the new period on its
    // registration page.
    EditEmployee([&](CDialog&, CDialog& allg) {
        EXPECT_EQ(allg.GetDlgItemText(IDC_DB_NEW), "E&intritt");
        ui.OnDialog(IDD_EINAUSTRITT, [&](CDialog& period) {
            CDialog& anmeldung = ShowPage(period, IDD_EA_ANMELDUNG);
            ui.Type(anmeldung, IDC_EA_EINTRITT, "01.01.2026");
            ui.Type(anmeldung, IDC_EA_MVVON, "01.02.2026");
            ui.PressOK(period);
            EXPECT_TRUE(period.IsEnded()) << Messages();
        });
        ui.Click(allg, IDC_DB_NEW);
        EXPECT_EQ(dynamic_cast<CListCtrl*>(allg.GetDlgItem(IDC_DB_LIST))->GetItemCount(), 1);
    });
    EXPECT_EQ(Value("SELECT COUNT(*) FROM EinAustritt WHERE Eintritt = #1/1/2026# AND MVVon = #2/1/2026# AND "
                    "Austritt IS NULL"),
              "1");

    PayMonth(CDateTime(2026, 1, 1));
    PayMonth(CDateTime(2026, 2, 1));

    // The exit: "Austritt" opens the open period on its deregistration page.
    EditEmployee([&](CDialog&, CDialog& allg) {
        EXPECT_EQ(allg.GetDlgItemText(IDC_DB_NEW), "A&ustritt");
        ui.OnDialog(IDD_EINAUSTRITT, [&](CDialog& period) {
            CDialog& abmeldung = ShowPage(period, IDD_EA_ABMELDUNG);
            ui.Type(abmeldung, IDC_EA_AUSTRITT, "15.03.2026");
            ui.Type(abmeldung, IDC_EA_ENTGELTANSPRUCH, "15.03.2026");
            ui.Type(abmeldung, IDC_EA_MVBIS, "15.03.2026");
            ui.Select(abmeldung, IDC_EA_GRUND, "02 Kündigung durch den Dienstnehmer");
            ui.PressOK(period);
            EXPECT_TRUE(period.IsEnded()) << Messages();
        });
        ui.Click(allg, IDC_DB_NEW);
    });
    EXPECT_EQ(Value("SELECT Grund & ' ' & GrundAEBestaetigung FROM EinAustritt WHERE Austritt = #3/15/2026# AND "
                    "Entgeltanspruch = #3/15/2026#"),
              "2 2");

    PayMonth(CDateTime(2026, 3, 1));
    EXPECT_EQ(Value("SELECT COUNT(*) FROM Abrechnung"), "3") << Messages();
    // Social-insurance days and gross pay of January to March.
    std::string months;
    for (const char* month : {"#1/1/2026#", "#2/1/2026#", "#3/1/2026#"})
        months += Value(std::string("SELECT SVTage & ' ' & Brutto FROM Abrechnung WHERE Monat = ") + month) + "\n";
    EXPECT_EQ(months, "30 300000\n30 300000\n15 271644\n");
    // The lines in the order written: in March half the salary (15 of 30
    // days) and the special payments due for 74 days of the year (1 January
    // to 15 March): 2 x 3000,00 x 74 / 365 = 1216,44.
    std::string lines;
    for (int i = 0; i < 4; ++i)
        lines += Value("SELECT Format(Abrechnung.Monat, 'mm') & ' ' & Lohnart.Nr & ' ' & AbrLohnart.Betrag FROM "
                       "(AbrLohnart INNER JOIN Lohnart ON AbrLohnart.LohnartNr = Lohnart.LohnartNr) INNER JOIN "
                       "Abrechnung ON AbrLohnart.AbrechnungNr = Abrechnung.AbrechnungNr WHERE AbrLohnart.AbrLohnartNr "
                       "= (SELECT MIN(AbrLohnartNr) FROM AbrLohnart) + " +
                       std::to_string(i)) +
                 "\n";
    EXPECT_EQ(lines, "2026-01-01 9100 300000\n2026-02-01 9100 300000\n2026-03-01 9100 150000\n"
                     "2026-03-01 9500 121644\n");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM AbrLohnart"), "4");
}

// An hourly line entered through the wage page's line dialog: every month
// ticked, 173 × 16,00 makes 2.768,00, which the automatic payroll pays in
// January and February. A line saved without an amount (as a plain record
// dialog once let it be) is named by the run before it asks to keep the
// records.
TEST_F(EmploymentEndToEnd, AnHourlyLineOfTheWagePageIsPaidAndALineWithoutAmountIsNamed)
{
    SeedEmployee("1", {{"NeugruendungZeitraum", "1"},
                       {"Strasse", "Maria-Theresien-Straße"},
                       {"Hausnummer", "5"},
                       {"PLZ", "6020"},
                       {"Ort", "Innsbruck"},
                       {"Geschlecht", "1"},
                       {"SZAnspruch", "J"}});
    Sql("DELETE FROM AutoLohnart");
    const LONG stunden = InsertRecord(Db(), DBID_LOHNART,
                                      {{"Nr", "9110"},
                                       {"Bezeichnung", "Stundenlohn"},
                                       {"Eingabe", "1"},
                                       {"Angestellter", "2"},
                                       {"SV", "1"},
                                       {"LSt", "1"},
                                       {"Brutto", "J"},
                                       {"DB", "J"},
                                       {"DZ", "J"},
                                       {"KommSt", "J"},
                                       {"SZAliquot", "1"}});
    SetPeriod(CDateTime(2026, 1, 1), CDateTime(2026, 1, 1));
    EditEmployee([&](CDialog& record, CDialog&) {
        CDialog& loehne = ShowPage(record, IDD_DN_LOEHNE);
        ui.OnDialog(IDD_AUTO_LOHNART, [&](CDialog& line) {
            for (UINT month = IDC_MONTH_FIRST; month <= IDC_MONTH_LAST; ++month)
                EXPECT_EQ(line.IsDlgButtonChecked(static_cast<int>(month)), BST_CHECKED) << month;
            ui.Select(line, IDC_LINE_LOHNART, "9110 Stundenlohn");
            ui.Type(line, IDC_LINE_MENGE, "173,00");
            ui.Type(line, IDC_LINE_SATZ, "16,000");
            EXPECT_EQ(line.GetDlgItemText(IDC_LINE_BETRAG), "2768,00");
            ui.PressOK(line);
            EXPECT_TRUE(line.IsEnded()) << Messages();
        });
        ui.Click(loehne, IDC_DB_NEW);
    });
    EXPECT_EQ(Value("SELECT Menge & ' ' & Satz & ' ' & Betrag & ' ' & Jaenner & ' ' & Dezember FROM AutoLohnart"),
              "17300 16000 276800 -1 -1");

    PayMonth(CDateTime(2026, 1, 1));
    PayMonth(CDateTime(2026, 2, 1));
    EXPECT_EQ(Value("SELECT COUNT(*) FROM AbrLohnart WHERE Betrag = 276800 AND LohnartNr = " + std::to_string(stunden)),
              "2")
        << Messages();

    Sql("UPDATE AutoLohnart SET Betrag = NULL");
    SetPeriod(CDateTime(2026, 3, 1), CDateTime(2026, 3, 1));
    ui.OnDialog(IDD_AUTO_ABRECHNUNG, [&](CDialog& sel) { ui.PressOK(sel); });
    ui.AnswerNextMessageBox(IDOK);
    ui.AnswerNextMessageBox(IDNO);
    Driver().SendCommand(ID_AUTOMATISCHE_ABRECHNUNG);
    EXPECT_NE(Messages().find("Folgende Lohnarten werden ohne Betrag (0,00) abgerechnet:\n\nHuber Anna (Nr. 1): "
                              "9110 Stundenlohn"),
              std::string::npos)
        << Messages();
    EXPECT_EQ(Value("SELECT COUNT(*) FROM Abrechnung WHERE Monat = #3/1/2026#"), "0");
}

}  // namespace
