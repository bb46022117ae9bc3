// The employee dialogs as the main view opens them, through the registry of
// the master-data dialogs: a user creates an employee with the pages filled
// in, saves, opens it again, changes it, and deletes it; a user without all
// rights opens the same list and sees only the personal data.
#include "tests/dialogs/master/EmployeeFixture.h"

#include "db/DBDataList.h"
#include "db/TableIds.h"
#include "db/TypePtr.h"
#include "dialogs/master/MasterDialogs.h"
#include "dialogs/master/employee/EmployeeIds.h"
#include "dialogs/master/wagetypes/WageTypeTemplates.h"
#include "forms/DBDlg.h"
#include "forms/DBPageDlg.h"
#include "forms/DialogRegistry.h"
#include "forms/WndDBExt.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/TabCtrl.h"
#include "tests/support/ListFilters.h"
#include "tests/support/ModelControls.h"

#include <string>

namespace {

// Works for the employee list and for the record pages with rows of their own, because all of them
// give the list control the id IDC_DB_LIST. The dialog must hold such a control: the cast result
// is dereferenced at once.
CListCtrl& ListCtrlOf(CDialog& d)
{
    return *dynamic_cast<CListCtrl*>(d.GetDlgItem(IDC_DB_LIST));
}

class EmployeeEndToEnd : public EmployeeTest {
protected:
    void SetUp() override
    {
        // The base fixture opens db, so it has to run before the two inserts below.
        EmployeeTest::SetUp();
        RegisterMasterDialogs(registry);
        // These two rows supply the choices "100 Verwaltung" and "100 Gehalt" that the first test
        // selects by number and name in the cost share and wage line dialogs.
        InsertRecord(db, 217, {{"Nr", "100"}, {"Bezeichnung", "Verwaltung"}});
        InsertRecord(db, 229, {{"Nr", "100"}, {"Bezeichnung", "Gehalt"}});
    }
    // The list as the command "Dienstnehmer..." opens it: the list query
    // set to the main window's filter, then the registered dialog.
    INT_PTR OpenList(const std::function<void(CDialog&)>& action)
    {
        // The form record is one of those the base fixture creates in SetUp. Its filter is set
        // before the dialog runs on it.
        CDBData* form = FindDBData(DBID_DIENSTNEHMER_STAMM);
        EXPECT_TRUE(SetEmployeeListFilters(*form, app.App().MapEmployeeFilterMode()));
        // Run is modal, so the handler has to be in place first. It presses OK after the action,
        // so an action must leave the list open.
        ui.OnDialog(IDD_DIENSTNEHMER_LISTE, [&](CDialog& d) {
            action(d);
            ui.PressOK(d);
        });
        CDialogRequest request;
        request.pRecord = form;
        return registry.Run(IDD_DIENSTNEHMER_LISTE, request);
    }

    CDialogRegistry registry;
};

// Each of the three steps opens the list anew, so the later ones work on what the database
// returned and not on what an earlier dialog still held. Handlers and message box answers are
// always set before the click that needs them, since that click returns only when the nested
// dialog has closed.
TEST_F(EmployeeEndToEnd, AnEmployeeIsCreatedWithItsPagesChangedAndDeleted)
{
    EXPECT_TRUE(registry.IsRegistered(IDD_DIENSTNEHMER_LISTE));
    OpenList([&](CDialog& list) {
        ui.OnDialog(IDD_DIENSTNEHMER, [&](CDialog& r) {
            // The table is still empty, and the new record already proposes number 1.
            EXPECT_EQ(r.GetDlgItem(IDC_DN_NR)->GetWindowText(), "1");
            ui.Type(r, IDC_DN_NACHNAME, "Huber");
            ui.Type(r, IDC_DN_VORNAME, "Anna");
            ui.Type(r, IDC_DN_GEBURTSDATUM, "01.02.1980");
            ui.Type(r, IDC_DN_BERUF, "Buchhalterin");
            CDialog& allg = Page(r, IDD_DN_ALLG);
            ui.Type(allg, IDC_DN_STRASSE, "Hauptstraße");
            ui.Type(allg, IDC_DN_HAUSNUMMER, "5");
            ui.Type(allg, IDC_DN_PLZ, "8010");
            ui.Type(allg, IDC_DN_ORT, "Graz");
            ui.Type(allg, IDC_DN_TELEFON1, "0316 123456");
            ui.Click(allg, IDC_DN_WEIBLICH);
            CDialog& loehne = Page(r, IDD_DN_LOEHNE);
            // The hourly rate is not typed; it follows from these pages: 2000 / 173 = 11.56.
            ui.Type(loehne, IDC_DN_WOCHENSTUNDEN, "40,00");
            ui.Type(loehne, IDC_DN_MONATSTEILER, "173,00");
            ui.Type(loehne, IDC_DN_MONATSENTGELT, "2000");
            ui.OnDialog(IDD_AUTO_LOHNART, [&](CDialog& line) {
                ui.Select(line, IDC_LINE_LOHNART, "100 Gehalt");
                ui.Type(line, IDC_LINE_BETRAG, "2000,00");
                ui.PressOK(line);
            });
            ui.Click(loehne, IDC_DB_NEW);
            // The wage line shows in the page's list while the employee itself has not been saved
            // yet.
            EXPECT_EQ(ListCtrlOf(loehne).GetItemCount(), 1);
            ui.Type(Page(r, IDD_DN_VORBEZUG), IDC_DN_VDBMGLJ6, "12000");
            ui.Type(Page(r, IDD_DN_VORBEZUG), IDC_DN_VDLSTMONATE, "4");
            ui.Type(Page(r, IDD_DN_BEMERKUNG), IDC_DN_BEMERKUNG, "Bitte Konto prüfen");
            CDialog& kore = Page(r, IDD_DN_KORE);
            ui.OnDialog(IDD_KOSTANTEIL, [&](CDialog& share) {
                ui.Select(share, IDC_KOSTANTEIL_KOSTENSTELLE, "100 Verwaltung");
                ui.Type(share, IDC_KOSTANTEIL_SATZ, "100");
                ui.PressOK(share);
            });
            ui.Click(kore, IDC_DB_NEW);
            ui.Type(Page(r, IDD_DN_SONSTIGES), IDC_DN_REFERENZVSNRANF, "VS-2024-17");
            // The answer is queued first because the question comes up while OK is being handled.
            ui.AnswerNextMessageBox(IDYES);  // no entry date yet
            ui.PressOK(r);
        });
        ui.Click(list, IDC_DB_NEW);
        // The click has returned, so the record dialog is closed and the list already shows the
        // new row. "Zentrale" was never typed: it is the one establishment of the fixture.
        EXPECT_EQ(RowText(ListCtrlOf(list), 0), "1\tHuber\tAnna\t01.02.1980\tZentrale");
    });
    // Amounts are stored in hundredths. 1156 is 2000 / 173, 233333 is 2000 * 14 / 12 = 2333.33,
    // and 600000 is 12000 / 4 * 2 = 6000.00 from the two values of the Vorbezug page. Joining with
    // || gives NULL as soon as one column is NULL, so a column left unset fails the whole
    // comparison.
    EXPECT_EQ(Text("SELECT Nachname || ' ' || Beruf || ' ' || Strasse || ' ' || Hausnummer || ' ' || PLZ || ' ' || "
                   "Ort || ' ' || Geschlecht || ' ' || Stundenentgelt || ' ' || AbfMonatsentgeltSchnitt || ' ' || "
                   "VDJ6 || ' ' || Bemerkung || ' ' || ReferenzVSNrAnf FROM Dienstnehmer"),
              "Huber Buchhalterin Hauptstraße 5 8010 Graz 1 1156 233333 600000 Bitte Konto prüfen VS-2024-17");
    const std::string key = std::to_string(Scalar("SELECT DienstnehmerNr FROM Dienstnehmer"));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM AutoLohnart WHERE DienstnehmerNr = " + key), 1);
    // The share is in hundredths of a percent: the 100 typed is stored as 10000 and shown below as
    // "100,00 %".
    EXPECT_EQ(Scalar("SELECT SUM(AnteilSatz) FROM KoStAnteil WHERE DienstnehmerNr = " + key), 10000);

    OpenList([&](CDialog& list) {
        ui.OnDialog(IDD_DIENSTNEHMER, [&](CDialog& r) {
            EXPECT_EQ(Page(r, IDD_DN_ALLG).GetDlgItem(IDC_DN_ORT)->GetWindowText(), "Graz");
            EXPECT_EQ(Page(r, IDD_DN_LOEHNE).GetDlgItem(IDC_DN_STUNDENENTGELT)->GetWindowText(), "11,56");
            EXPECT_EQ(RowText(ListCtrlOf(Page(r, IDD_DN_KORE)), 0), "100\tVerwaltung\t100,00 %");
            // Only the monthly pay is changed; the hourly rate has to follow: 2200 / 173 = 12.717,
            // rounded to 12.72 and stored as 1272.
            ui.Type(Page(r, IDD_DN_LOEHNE), IDC_DN_MONATSENTGELT, "2200");
            ui.Type(Page(r, IDD_DN_ALLG), IDC_DN_ORT, "Leoben");
            // The entry date is still missing, so OK needs the same answer again.
            ui.AnswerNextMessageBox(IDYES);
            ui.PressOK(r);
        });
        ui.Select(list, IDC_DB_LIST, "1");
        ui.Click(list, IDC_DB_EDIT);
    });
    EXPECT_EQ(Text("SELECT Ort || ' ' || Monatsentgelt || ' ' || Stundenentgelt FROM Dienstnehmer"),
              "Leoben 220000 1272");

    OpenList([&](CDialog& list) {
        ui.Select(list, IDC_DB_LIST, "1");
        // The answer confirms the deletion; the text of the question is checked below, after the
        // list has closed.
        ui.AnswerNextMessageBox(IDYES);
        ui.Click(list, IDC_DB_DELETE);
        EXPECT_EQ(ListCtrlOf(list).GetItemCount(), 0);
    });
    EXPECT_EQ(ui.Messages().back().text, "Sind Sie sicher, dass Sie den Datensatz löschen wollen?");
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Dienstnehmer"), 0);
    // The wage line and the cost share from the first step must go with their employee.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM AutoLohnart"), 0);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM KoStAnteil"), 0);
}

TEST_F(EmployeeEndToEnd, ARestrictedUserSeesOnlyThePersonalData)
{
    // The employee is written straight to the table, and the login follows before the list opens,
    // so that both dialogs run under the restricted rights.
    AddEmployee({{"Nr", "1"}, {"Nachname", "Huber"}, {"Vorname", "Anna"}});
    LogIn(1);
    std::vector<std::string> shown;
    OpenList([&](CDialog& list) {
        ui.OnDialog(IDD_DIENSTNEHMER, [&](CDialog& r) {
            auto& record = dynamic_cast<CDBDlg&>(r);
            auto& tab = *dynamic_cast<CTabCtrl*>(r.GetDlgItem(IDC_DB_TAB));
            for (int i = 0; i < tab.GetItemCount(); ++i) {
                tab.ClickTab(i);
                // Records the page that is active after the click, not the tab that was clicked,
                // so a refused change of page shows up as the old page's id.
                shown.push_back(std::to_string(record.GetPage(record.GetActivePage())->GetDlgID()));
            }
            // Cancel leaves the record without saving, so no question about the entry date has to
            // be answered.
            ui.PressCancel(r);
        });
        ui.Select(list, IDC_DB_LIST, "1");
        ui.Click(list, IDC_DB_EDIT);
    });
    // All eleven tabs are still there, but a click on any of them leaves page 171 in front.
    EXPECT_EQ(shown, std::vector<std::string>(11, "171"));
}

}  // namespace
