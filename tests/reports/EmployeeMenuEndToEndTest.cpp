// The employee's road through the main menu on a real file: "Dienstnehmer..."
// opens the list on the employer's database the program opened at start-up,
// a new employee is written with its pages, the program ends and starts
// again on the same file, Ctrl+D opens the list, the employee is changed,
// and after the next start the toolbar's button opens the list and the
// record dialog shows the change.
#include "db/TableIds.h"
#include "dialogs/master/employee/EmployeeIds.h"
#include "forms/WndDBExt.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/ToolBar.h"
#include "reports/MainViewCommands.h"
#include "tests/reports/MainViewFixture.h"
#include "tests/support/DialogPages.h"
#include "tests/support/ModelControls.h"

#include <functional>
#include <string>

namespace {


enum class Route { Menu, Accelerator, Toolbar };

CListCtrl& ListOf(CDialog& d)
{
    return *dynamic_cast<CListCtrl*>(d.GetDlgItem(IDC_DB_LIST));
}

class EmployeeMenuEndToEndTest : public MainViewTest {
protected:
    void SetUp() override
    {
        MainViewTest::SetUp();
        m_path = Doc().GetPathName();
        const LONG gemeinde = InsertRecord(Db(), DBID_GEMEINDE, {{"Bezeichnung", "Graz"}, {"Bundesland", "5"}});
        InsertRecord(Db(), DBID_BETRIEB, {{"Bezeichnung", "Zentrale"}, {"GemeindeNr", std::to_string(gemeinde)}});
    }

    // The list as the user opens it, by the menu, Ctrl+D or the toolbar;
    // the action acts on it, then OK closes it.
    void OpenList(Route route, const std::function<void(CDialog&)>& action)
    {
        bool opened = false;
        ui.OnDialog(IDD_DIENSTNEHMER_LISTE, [&](CDialog& list) {
            opened = true;
            action(list);
            ui.PressOK(list);
        });
        if (route == Route::Accelerator) {
            Frame().SetFocus();
            ui.SetKeyDown(VK_CONTROL, true);
            ui.Press('D');
            ui.SetKeyDown(VK_CONTROL, false);
        } else if (route == Route::Toolbar) {
            CToolBar* toolbar = Frame().GetToolBars().front();
            Driver().Pump();  // the idle pass brings the buttons up to date
            EXPECT_TRUE(toolbar->ClickButton(toolbar->CommandToIndex(ID_DIENSTNEHMER)));
        } else {
            EXPECT_TRUE(Driver().ChooseMenuItem({"&Stammdaten", "&Dienstnehmer..."}));
        }
        EXPECT_TRUE(opened) << Messages();
    }

    void Restart()
    {
        RestartProgram({m_path});
        ASSERT_TRUE(Doc().IsDatabaseOpen()) << Messages();
        ASSERT_EQ(Doc().GetPathName(), m_path);
        ui.ClearMessages();
    }

    std::string m_path;
};

TEST_F(EmployeeMenuEndToEndTest, AnEmployeeWrittenFromTheMenuIsThereAfterTheProgramStartsAgain)
{
    ASSERT_TRUE(Driver().IsMenuItemEnabled({"&Stammdaten", "&Dienstnehmer..."}));
    OpenList(Route::Menu, [&](CDialog& list) {
        EXPECT_EQ(ListOf(list).GetItemCount(), 0);
        ui.OnDialog(IDD_DIENSTNEHMER, [&](CDialog& r) {
            EXPECT_EQ(r.GetDlgItem(IDC_DN_NR)->GetWindowText(), "1");
            ui.Type(r, IDC_DN_NACHNAME, "Berger");
            ui.Type(r, IDC_DN_VORNAME, "Lukas");
            ui.Type(r, IDC_DN_GEBURTSDATUM, "12.07.1990");
            ui.Type(r, IDC_DN_BERUF, "Tischler");
            CDialog& allg = ShowPage(r, IDD_DN_ALLG);
            ui.Type(allg, IDC_DN_STRASSE, "Annenstraße");
            ui.Type(allg, IDC_DN_HAUSNUMMER, "12");
            ui.Type(allg, IDC_DN_PLZ, "8020");
            ui.Type(allg, IDC_DN_ORT, "Graz");
            ui.Click(allg, IDC_DN_WEIBLICH);
            CDialog& loehne = ShowPage(r, IDD_DN_LOEHNE);
            ui.Type(loehne, IDC_DN_WOCHENSTUNDEN, "40,00");
            ui.Type(loehne, IDC_DN_MONATSTEILER, "173,00");
            ui.Type(loehne, IDC_DN_MONATSENTGELT, "2000");
            ui.Type(ShowPage(r, IDD_DN_BEMERKUNG), IDC_DN_BEMERKUNG, "Lehrabschluss 2008");
            ui.AnswerNextMessageBox(IDYES);  // no entry date yet
            ui.AnswerNextMessageBox(IDYES);  // no automatic wage types yet
            ui.PressOK(r);
        });
        ui.Click(list, IDC_DB_NEW);
        ASSERT_EQ(ListOf(list).GetItemCount(), 1) << Messages();
        EXPECT_EQ(RowText(ListOf(list), 0), "1\tBerger\tLukas\t12.07.1990\tZentrale");
    });
    EXPECT_EQ(Value("SELECT Nr || ' ' || Nachname || ' ' || Ort || ' ' || Monatsentgelt || ' ' || Stundenentgelt "
                    "|| ' ' || Bemerkung FROM Dienstnehmer"),
              "1 Berger Graz 200000 1156 Lehrabschluss 2008");

    // The program ends and starts again on the file; Ctrl+D opens the list
    // and the employee is changed.
    Restart();
    OpenList(Route::Accelerator, [&](CDialog& list) {
        ASSERT_EQ(ListOf(list).GetItemCount(), 1);
        ui.OnDialog(IDD_DIENSTNEHMER, [&](CDialog& r) {
            EXPECT_EQ(ShowPage(r, IDD_DN_ALLG).GetDlgItem(IDC_DN_STRASSE)->GetWindowText(), "Annenstraße");
            EXPECT_EQ(ShowPage(r, IDD_DN_LOEHNE).GetDlgItem(IDC_DN_STUNDENENTGELT)->GetWindowText(), "11,56");
            ui.Type(ShowPage(r, IDD_DN_ALLG), IDC_DN_STRASSE, "Griesplatz");
            ui.Type(ShowPage(r, IDD_DN_LOEHNE), IDC_DN_MONATSENTGELT, "2200");
            ui.AnswerNextMessageBox(IDYES);
            ui.AnswerNextMessageBox(IDYES);
            ui.PressOK(r);
        });
        ui.Select(list, IDC_DB_LIST, "1");
        ui.Click(list, IDC_DB_EDIT);
    });

    // After the next start the record dialog shows what was saved; Cancel
    // leaves it as it is.
    Restart();
    OpenList(Route::Toolbar, [&](CDialog& list) {
        ui.OnDialog(IDD_DIENSTNEHMER, [&](CDialog& r) {
            EXPECT_EQ(ShowPage(r, IDD_DN_ALLG).GetDlgItem(IDC_DN_STRASSE)->GetWindowText(), "Griesplatz");
            EXPECT_EQ(ShowPage(r, IDD_DN_LOEHNE).GetDlgItem(IDC_DN_MONATSENTGELT)->GetWindowText(), "2200,00");
            EXPECT_EQ(ShowPage(r, IDD_DN_LOEHNE).GetDlgItem(IDC_DN_STUNDENENTGELT)->GetWindowText(), "12,72");
            ui.PressCancel(r);
        });
        ui.Select(list, IDC_DB_LIST, "1");
        ui.Click(list, IDC_DB_EDIT);
    });
    EXPECT_EQ(Value("SELECT COUNT(*) || ' ' || MAX(Strasse) || ' ' || MAX(Monatsentgelt) FROM Dienstnehmer"),
              "1 Griesplatz 220000");
}

}  // namespace
