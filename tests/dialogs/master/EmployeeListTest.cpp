// The employee list driven like a user: the number and the defaults of a new
// employee, the number taken again when the employee is saved, the retired
// employees, the sort order kept for every list, the rights of a restricted
// user, and Cancel leaving the file as it was.
#include "tests/dialogs/master/EmployeeFixture.h"

#include "db/TypePtr.h"
#include "dialogs/master/employee/EmployeeIds.h"
#include "forms/DBDlg.h"
#include "forms/DBPageDlg.h"
#include "forms/WndDBExt.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/TabCtrl.h"
#include "tests/support/ModelControls.h"

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The question a save asks when the employee has no entry date. The tests compare it with the
// message box word for word, so a change to the program's wording must be made here too.
const char* const kNoEntryDate = "Der Dienstnehmer kann nicht abgerechnet werden, wenn kein Eintrittsdatum eingegeben "
                                 "wird!\n\nSind Sie sicher, dass Sie trotzdem fortfahren wollen?";

// The pages of the record dialog use the same control id for their own lists, so the dialog passed
// in decides which list is meant.
CListCtrl& List(CDialog& d)
{
    return *dynamic_cast<CListCtrl*>(d.GetDlgItem(IDC_DB_LIST));
}

// Gives one string for each row, in display order, with the columns joined by tabs, such as
// "1\tHuber\tAnna\t01.02.1980\tZentrale". An empty list gives an empty vector.
std::vector<std::string> Rows(CDialog& d)
{
    std::vector<std::string> rows;
    for (int i = 0; i < List(d).GetItemCount(); ++i)
        rows.push_back(RowText(List(d), i));
    return rows;
}

// Binary mode keeps the bytes free of newline translation. A file that cannot be opened reads as
// an empty string.
std::string FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Gives access to the values the dialog is editing before they are saved, including fields a test
// does not read through a control. The reference cast throws when the dialog is not a CDBDlg.
CDBData* DlgRecordOf(CDialog& d)
{
    return dynamic_cast<CDBDlg&>(d).GetRecord();
}

// A record dialog opens and closes inside the click that calls for it. So each test queues its
// handler with OnDialog first and clicks afterwards; once the click returns, the list can be
// checked.
class EmployeeList : public EmployeeTest {
protected:
    // The user fills the record dialog of a new employee with what the save
    // check accepts.
    void FillNewEmployee(CDialog& r, const std::string& nachname)
    {
        // The number is not typed here, so the one the dialog proposes stands unless the test
        // types another.
        ui.Type(r, IDC_DN_NACHNAME, nachname);
        ui.Type(r, IDC_DN_VORNAME, "Anna");
        ui.Type(r, IDC_DN_GEBURTSDATUM, "01.02.1980");
        // Street and town are controls of the general page, not of the record dialog itself, and
        // have to be reached through Page.
        ui.Type(Page(r, IDD_DN_ALLG), IDC_DN_STRASSE, "Hauptstraße");
        ui.Type(Page(r, IDD_DN_ALLG), IDC_DN_ORT, "Graz");
    }
    // The employee has no period yet, and no automatic wage-type line for
    // its automatic payroll; the user goes on all the same.
    void AcceptNoPeriodNoLines()
    {
        // The answers must be queued before the OK that raises the questions. The first goes to
        // the missing entry date, the second to the missing wage-type lines.
        ui.AnswerNextMessageBox(IDYES);
        ui.AnswerNextMessageBox(IDYES);
    }
};

TEST_F(EmployeeList, ANewEmployeeIsNumberedOneAboveTheHighestNumber)
{
    // Numbers are stored as text but compared by value: 7 and 12 give 13, although "7" sorts after
    // "12" as text, and 0099 counts as 99 and gives 100. A3 and 12B do not raise the proposal, and
    // an empty table starts at 1.
    const struct {
        std::vector<const char*> numbers;
        const char* proposed;
    } cases[] = {
        {{}, "1"},
        {{"7", "12", "A3"}, "13"},
        {{"0099", "12B"}, "100"},
    };
    for (const auto& c : cases) {
        Sql("DELETE FROM Dienstnehmer");
        for (const char* nr : c.numbers)
            AddEmployee({{"Nr", nr}});
        // Filled inside the handler and compared after the list has closed. If the record dialog
        // never opened, it would stay empty and match none of the expected numbers.
        std::string shown;
        RunList([&](CDialog& d) {
            ui.OnDialog(IDD_DIENSTNEHMER, [&](CDialog& r) {
                shown = r.GetDlgItem(IDC_DN_NR)->GetWindowText();
                ui.PressCancel(r);
            });
            ui.Click(d, IDC_DB_NEW);
        });
        EXPECT_EQ(shown, c.proposed);
    }
}

// The reference days are those of today's year, whatever payroll month is
// open.
TEST_F(EmployeeList, ANewEmployeeStartsWithTheUsualLeviesAndAveragingPeriods)
{
    // With May 2023 open, a day taken from the payroll month would read 31.12.2023, so the
    // expected 31.12.2024 can be told apart from it.
    SetPeriod(CDateTime(2023, 5, 1));
    RunList([&](CDialog& d) {
        ui.OnDialog(IDD_DIENSTNEHMER, [&](CDialog& r) {
            CDBData* e = DlgRecordOf(r);
            EXPECT_EQ(e->FindField("Stichtag")->GetPlainText(), "31.12.2024");
            EXPECT_EQ(e->FindField("KSStichtag")->GetPlainText(), "31.12.2024");
            for (const char* flag : {"SZAnspruch", "ECardGebuehr", "DB", "KommSt", "UBahnSt", "AutoAbrechnung"})
                EXPECT_TRUE(CTypePtr<CBool>(e, flag).GetValue()) << flag;
            EXPECT_EQ(CTypePtr<CByte>(e, "DZ").GetValue(), 1);
            EXPECT_EQ(Page(r, IDD_DN_ALLG).GetDlgItem(IDC_DN_LAND)->GetWindowText(), "A");
            EXPECT_EQ(Page(r, IDD_DN_ALLG).GetDlgItem(IDC_DN_STAAT)->GetWindowText(), "(A) Österreich");
            CDialog& loehne = Page(r, IDD_DN_LOEHNE);
            // The four periods are collected and compared at once, so a failure shows the whole
            // set.
            std::vector<std::string> schnitte;
            for (int id : {IDC_DN_SCHNITT1, IDC_DN_SCHNITT2, IDC_DN_SCHNITT3, IDC_DN_SCHNITT4})
                schnitte.push_back(loehne.GetDlgItem(id)->GetWindowText());
            EXPECT_EQ(schnitte, (std::vector<std::string>{"3", "6", "12", "6"}));
            EXPECT_EQ(Page(r, IDD_DN_BANK).IsDlgButtonChecked(IDC_DN_UEBERWEISUNG_SEPA),
                      static_cast<UINT>(BST_CHECKED));
            ui.PressCancel(r);
        });
        ui.Click(d, IDC_DB_NEW);
    });
}

TEST_F(EmployeeList, NewEditAndDeleteWriteTheEmployeeAndMoveTheChangeCounter)
{
    RunList([&](CDialog& d) {
        ui.OnDialog(IDD_DIENSTNEHMER, [&](CDialog& r) {
            FillNewEmployee(r, "Huber");
            AcceptNoPeriodNoLines();
            ui.PressOK(r);
        });
        ui.Click(d, IDC_DB_NEW);
        // The 1 was never typed: it is the proposal for a file without employees.
        EXPECT_EQ(Rows(d), (std::vector<std::string>{"1\tHuber\tAnna\t01.02.1980\tZentrale"}));
        EXPECT_EQ(ui.Messages()[0].text, kNoEntryDate);

        ui.OnDialog(IDD_DIENSTNEHMER, [&](CDialog& r) {
            EXPECT_EQ(r.GetDlgItem(IDC_DN_NACHNAME)->GetWindowText(), "Huber");
            ui.Type(r, IDC_DN_NACHNAME, "Huber-Maier");
            // The edited employee still has neither a period nor lines, so both questions come
            // again although just the name changed.
            AcceptNoPeriodNoLines();
            ui.PressOK(r);
        });
        ui.Select(d, IDC_DB_LIST, 0);
        ui.Click(d, IDC_DB_EDIT);
        EXPECT_EQ(Rows(d), (std::vector<std::string>{"1\tHuber-Maier\tAnna\t01.02.1980\tZentrale"}));
    });
    EXPECT_EQ(Text("SELECT Nachname FROM Dienstnehmer"), "Huber-Maier");
    // Two saves, the new employee and the edit, have brought the counter to 2; the deletion below
    // brings it to 3.
    EXPECT_EQ(Scalar("SELECT DataCounter FROM MultiUser"), 2);
    // The fields of the pages still to come hold what an untouched page saves.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Dienstnehmer WHERE Dienstverh = 0 AND SVBonus = 0 AND Absetzbetrag = 0 "
                     "AND NeugruendungZeitraum = 1 AND UeberweisungsTyp = 1"),
              1);

    RunList([&](CDialog& d) {
        ui.Select(d, IDC_DB_LIST, 0);
        // Deleting asks for confirmation, so the answer has to be waiting before the click.
        ui.AnswerNextMessageBox(IDYES);
        ui.Click(d, IDC_DB_DELETE);
        EXPECT_TRUE(Rows(d).empty());
    });
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Dienstnehmer"), 0);
    EXPECT_EQ(Scalar("SELECT DataCounter FROM MultiUser"), 3);
}

// Another workstation saves an employee under the proposed number while the
// user still fills in the new one: neither is lost, the new one takes the
// next number when it is saved.
TEST_F(EmployeeList, TheNumberIsTakenAgainWhenTheNewEmployeeIsSaved)
{
    AddEmployee({{"Nr", "4"}, {"Nachname", "Berger"}});
    RunList([&](CDialog& d) {
        ui.OnDialog(IDD_DIENSTNEHMER, [&](CDialog& r) {
            EXPECT_EQ(r.GetDlgItem(IDC_DN_NR)->GetWindowText(), "5");
            // Written while the record dialog is open and already shows 5. At the save the highest
            // number is therefore 5, and Huber gets 6.
            AddEmployee({{"Nr", "5"}, {"Nachname", "Auer"}});
            // The number field is left alone on purpose: a proposed number moves on when it is
            // taken, while a typed one is refused, as the next test shows.
            FillNewEmployee(r, "Huber");
            AcceptNoPeriodNoLines();
            ui.PressOK(r);
        });
        ui.Click(d, IDC_DB_NEW);
    });
    // The sorted subquery gives the joined string its order. Comparing the whole table in one
    // string shows a lost employee as well as a doubled number.
    EXPECT_EQ(Text("SELECT GROUP_CONCAT(Nr || ' ' || Nachname, ', ') FROM (SELECT Nr, Nachname FROM Dienstnehmer "
                   "ORDER BY Nr)"),
              "4 Berger, 5 Auer, 6 Huber");
}

// A number the user types that another employee has is refused before
// anything is written; the dialog opens again with what was entered.
TEST_F(EmployeeList, ANumberTypedThatAnotherEmployeeHasIsRefused)
{
    // Berger is saved through the dialog further down, so this record needs the first name, street
    // and town that the other tests can leave out.
    const LONG berger = AddEmployee(
        {{"Nr", "4"}, {"Nachname", "Berger"}, {"Vorname", "Hans"}, {"Strasse", "Hauptstraße"}, {"Ort", "Graz"}});
    int opened = 0;
    RunList([&](CDialog& d) {
        ui.OnDialog(IDD_DIENSTNEHMER, [&](CDialog& r) {
            ++opened;
            FillNewEmployee(r, "Huber");
            ui.Type(r, IDC_DN_NR, "4");
            AcceptNoPeriodNoLines();
            ui.PressOK(r);
        });
        // Handlers for the same dialog are used up in the order they were queued. Both openings
        // happen within the one click on New, so the second handler must be queued before it too.
        ui.OnDialog(IDD_DIENSTNEHMER, [&](CDialog& r) {
            ++opened;
            EXPECT_EQ(r.GetDlgItem(IDC_DN_NACHNAME)->GetWindowText(), "Huber");
            ui.Type(r, IDC_DN_NR, "41");
            AcceptNoPeriodNoLines();
            ui.PressOK(r);
        });
        ui.Click(d, IDC_DB_NEW);
        // Messages 0 and 1 are the two questions answered with Yes, so the refusal comes third,
        // after them. LastMessage would not do here, because the second attempt asks its questions
        // again.
        EXPECT_EQ(ui.Messages()[2].text, "Die Nr. 4 ist bereits an einen anderen Dienstnehmer vergeben!");
        EXPECT_EQ(ui.Messages()[2].icon, MB_ICONERROR);
    });
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(Text("SELECT GROUP_CONCAT(Nr || ' ' || Nachname, ', ') FROM (SELECT Nr, Nachname FROM Dienstnehmer "
                   "ORDER BY Nr)"),
              "4 Berger, 41 Huber");
    // An employee edited keeps its own number.
    ui.ClearMessages();
    RunList([&](CDialog& d) {
        ui.OnDialog(IDD_DIENSTNEHMER, [&](CDialog& r) {
            ui.Type(r, IDC_DN_NACHNAME, "Berger-Auer");
            // Just one question is expected for Berger, so one answer is queued.
            ui.AnswerNextMessageBox(IDYES);
            ui.PressOK(r);
        });
        // The row is picked by its text, not by its position, so the test does not depend on where
        // Huber's 41 stands.
        ui.Select(d, IDC_DB_LIST, "4");
        ui.Click(d, IDC_DB_EDIT);
    });
    // The entry-date question is still the last message, so no refusal followed it: Berger's own 4
    // does not count as taken.
    EXPECT_EQ(ui.LastMessage(), kNoEntryDate);
    EXPECT_EQ(Text("SELECT Nachname FROM Dienstnehmer WHERE DienstnehmerNr = " + std::to_string(berger)),
              "Berger-Auer");
}

TEST_F(EmployeeList, RetiredEmployeesShowWhenAskedForWithAStar)
{
    AddEmployee({{"Nr", "1"}, {"Nachname", "Aktiv"}});
    AddEmployee({{"Nr", "2"}, {"Nachname", "Alt"}, {"ausgereiht", "J"}});
    RunList([&](CDialog& d) {
        EXPECT_EQ(Rows(d).size(), 1u);
        ui.SetCheck(d, IDC_DN_AUSGEREIHT, BST_CHECKED);
        // The star is added to the number in the first column. The list follows the check box at
        // once in both directions, without being opened again.
        EXPECT_EQ(Rows(d),
                  (std::vector<std::string>{"1\tAktiv\t-\t01.01.2000\tZentrale", "2 *\tAlt\t-\t01.01.2000\tZentrale"}));
        ui.SetCheck(d, IDC_DN_AUSGEREIHT, BST_UNCHECKED);
        EXPECT_EQ(Rows(d).size(), 1u);
    });
}

TEST_F(EmployeeList, TheTitleNamesTheEmployeeFilter)
{
    std::string plain;
    RunList([&](CDialog& d) { plain = d.GetWindowText(); });
    EXPECT_EQ(plain, "Dienstnehmer-Stamm bearbeiten");
    app.App().SetEmployeeFilterGroup(1);
    std::string filtered;
    RunList([&](CDialog& d) { filtered = d.GetWindowText(); });
    EXPECT_EQ(filtered, "Dienstnehmer-Stamm bearbeiten" + app.App().GetEmployeeFilterTextParen());
    // Without this check the comparison above would also hold for a title that names no filter, if
    // the filter text were empty.
    EXPECT_NE(app.App().GetEmployeeFilterTextParen(), "");
}

// The order the user sorted the list in becomes every list's order.
TEST_F(EmployeeList, TheSortOrderOfTheListIsKeptForEveryList)
{
    // The names are entered out of alphabetical order, so the numbers 1, 2, 3 and the sorted names
    // give different sequences.
    AddEmployee({{"Nr", "1"}, {"Nachname", "Zeller"}});
    AddEmployee({{"Nr", "2"}, {"Nachname", "Auer"}});
    AddEmployee({{"Nr", "3"}, {"Nachname", "Maier"}});
    RunList([&](CDialog& d) {
        // Column 0 is the number and column 1 the surname. The click sorts just this list; the
        // button after it stores the order.
        List(d).ClickColumn(1);
        ui.Click(d, IDC_DN_SORTIERUNG);
    });
    EXPECT_EQ(ui.LastMessage(), "Die Sortierung der Dienstnehmer wurde für alle weiteren Dienstnehmer-Listen sowie "
                                "für diverse Auswertungen gespeichert.");
    EXPECT_EQ(Text("SELECT GROUP_CONCAT(Nachname, ' ') FROM (SELECT Nachname FROM Dienstnehmer ORDER BY DNSortNr)"),
              "Auer Maier Zeller");
    // A newly opened list in which no column is clicked, so Auer in row 0 and Zeller in row 2 come
    // from the stored order.
    RunList([&](CDialog& d) {
        EXPECT_EQ(List(d).GetItemText(0, 1), "Auer");
        EXPECT_EQ(List(d).GetItemText(2, 1), "Zeller");
    });
}

// A user without all rights keeps the employees, sees only the personal
// data and may change nothing there but the employment periods.
TEST_F(EmployeeList, ARestrictedUserSeesOnlyThePersonalDataAndAddsNoEmployee)
{
    const LONG key = AddEmployee({{"Nr", "1"}, {"Nachname", "Huber"}});
    LogIn(1);
    RunList([&](CDialog& d) {
        auto& dlg = dynamic_cast<CDBDlg&>(d);
        EXPECT_FALSE(d.GetDlgItem(IDC_DB_NEW)->IsWindowEnabled());
        EXPECT_FALSE(d.GetDlgItem(IDC_DB_DELETE)->IsWindowEnabled());
        // Edit stays enabled because the employment periods, which this user may change, are
        // reached through the record dialog.
        EXPECT_TRUE(d.GetDlgItem(IDC_DB_EDIT)->IsWindowEnabled());
        EXPECT_FALSE(dlg.HasContextMenu());
        ui.OnDialog(IDD_DIENSTNEHMER, [&](CDialog& r) {
            auto& record = dynamic_cast<CDBDlg&>(r);
            EXPECT_EQ(record.GetPage(record.GetActivePage())->GetDlgID(), IDD_DN_ALLG);
            for (int id : {IDC_DN_NR, IDC_DN_NACHNAME, IDC_DN_VORNAME, IDC_DN_TITEL_VORNE, IDC_DN_TITEL_HINTEN,
                           IDC_DN_GEBURTSDATUM, IDC_DN_BETRIEB, IDC_DN_BERUF})
                EXPECT_FALSE(r.GetDlgItem(id)->IsWindowEnabled()) << id;
            CDBPageDlg& allg = *record.FindPage(IDD_DN_ALLG);
            for (int id : {IDC_DN_STRASSE, IDC_DN_ORT, IDC_DN_STAAT, IDC_DN_BEHINDERT, IDC_DN_GESCHLECHT_FIRST})
                EXPECT_FALSE(allg.GetDlgItem(id)->IsWindowEnabled()) << id;
            // These are the controls of the employment periods on the general page; they share
            // their ids with the employee list's own controls.
            for (int id : {IDC_DB_LIST, IDC_DB_NEW, IDC_DB_EDIT})
                EXPECT_TRUE(allg.GetDlgItem(id)->IsWindowEnabled()) << id;
            auto& tab = *dynamic_cast<CTabCtrl*>(r.GetDlgItem(IDC_DB_TAB));
            // The other pages keep their tabs for this user. The refusal comes when a tab is
            // clicked, and the general page stays active.
            EXPECT_EQ(tab.GetItemCount(), 11);
            tab.ClickTab(3);
            EXPECT_EQ(ui.LastMessage(), "Sie sind nicht berechtigt, diese Seite anzuzeigen!");
            EXPECT_EQ(record.GetPage(record.GetActivePage())->GetDlgID(), IDD_DN_ALLG);
            ui.PressCancel(r);
        });
        ui.Select(d, IDC_DB_LIST, 0);
        ui.Click(d, IDC_DB_EDIT);
    });
    EXPECT_EQ(Text("SELECT Nachname FROM Dienstnehmer WHERE DienstnehmerNr = " + std::to_string(key)), "Huber");
}

// Cancel in the record dialog, of a new employee as of one being edited,
// leaves every byte of the file as it was.
TEST_F(EmployeeList, CancelLeavesTheFileAsItWas)
{
    AddEmployee({{"Nr", "1"}, {"Nachname", "Huber"}, {"Vorname", "Anna"}});
    // Taken after the employee is added and before the list opens, so the comparison also covers
    // opening and closing the list.
    const std::string before = FileBytes(path);
    RunList([&](CDialog& d) {
        ui.OnDialog(IDD_DIENSTNEHMER, [&](CDialog& r) {
            FillNewEmployee(r, "Neu");
            // A value on a page is typed as well, so that Cancel has to discard the pages' input
            // along with the dialog's own.
            ui.Type(Page(r, IDD_DN_LOEHNE), IDC_DN_MONATSENTGELT, "2000");
            ui.PressCancel(r);
        });
        ui.Click(d, IDC_DB_NEW);
        ui.OnDialog(IDD_DIENSTNEHMER, [&](CDialog& r) {
            ui.Type(r, IDC_DN_NACHNAME, "Anders");
            ui.Type(Page(r, IDD_DN_LOEHNE), IDC_DN_MONATSENTGELT, "2000");
            ui.PressCancel(r);
        });
        ui.Select(d, IDC_DB_LIST, 0);
        ui.Click(d, IDC_DB_EDIT);
    });
    ui.ClearMessages();
    // One comparison covers both cancelled dialogs. It looks at bytes, not at employee rows, so a
    // change in another table of the file counts too.
    EXPECT_EQ(FileBytes(path), before);
}

}  // namespace
