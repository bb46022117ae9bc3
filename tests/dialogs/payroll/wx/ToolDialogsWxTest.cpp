// The options dialog with its five pages, the settings dialog and the
// page-setup dialog with its two pages on the wx host: each saved as a
// screenshot, and no two visible controls may overlap and none may be
// clipped, as the model placed them and as the toolkit did.
#include "db/DBData.h"
#include "db/DBDatabase.h"
#include "db/TableIds.h"
#include "dialogs/payroll/PayrollDialogs.h"
#include "dialogs/payroll/tools/EinstellungenDlg.h"
#include "dialogs/payroll/tools/OptionenDlg.h"
#include "dialogs/payroll/tools/PageSetupDlg.h"
#include "forms/DialogRegistry.h"
#include "forms/WndDBExt.h"
#include "platform/ui/TabCtrl.h"
#include "tests/support/DialogLayoutCheck.h"
#include "tests/support/SchemaFixture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WxTest.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Runs the three tool dialogs modally on the wx host and looks at them from inside their own
// message loop. SetUp opens a database in the test's own folder. Each test sets its WM_FIRSTSHOWN
// handler before DoModalEx; the handler inspects the dialog and then clicks Cancel, which lets
// DoModalEx return. Inspect judges the dialog as it stands, and InspectPages leads it through the
// tabs.
class ToolDialogsOnWx : public CWxTest {
protected:
    void SetUp() override
    {
        CWxTest::SetUp();
        // The base SetUp may skip the test; a plain return from it does not end this method, so
        // the skip has to be asked for here before a database is made.
        if (IsSkipped())
            return;
        CDialogRegistry registry;
        RegisterPayrollDialogs(registry);
        path = home.File("Firma.zirbo");
        CopyNewEmployerDatabase(path);
        ASSERT_TRUE(db.OpenDatabase(path, kFixturePassword, FALSE));
    }
    void TearDown() override
    {
        // TearDown also runs after a skipped SetUp, so Close can meet a database that was never
        // opened.
        db.Close();
        CWxTest::TearDown();
    }
    void Inspect(CWnd& dlg, const std::string& shot)
    {
        EXPECT_TRUE(Wx().SaveScreenshot(dlg, Screenshot(shot)));
        EXPECT_EQ(Joined(CheckDialogLayout(dlg)), "") << shot;
        EXPECT_EQ(Joined(Wx().CheckWidgetLayout(dlg)), "") << shot;
    }
    // Shows every page of the dialog in turn and inspects it.
    void InspectPages(CDBDlg& dlg, const std::vector<std::string>& shots)
    {
        auto& tab = *dynamic_cast<CTabCtrl*>(dlg.GetDlgItem(IDC_DB_TAB));
        // A wrong page count leaves only this helper: the handler that called it still clicks
        // Cancel, so the dialog does not stay open.
        ASSERT_EQ(dlg.GetPageCount(), static_cast<int>(shots.size()));
        for (size_t i = 0; i < shots.size(); ++i) {
            Wx().UserSelect(tab, static_cast<int>(i));
            Wx().Pump();
            EXPECT_TRUE(Wx().WidgetShown(*dlg.GetPage(static_cast<int>(i)))) << shots[i];
            Inspect(dlg, shots[i]);
        }
    }

    // Declared before db so that it is destroyed after it: the folder outlasts the database object
    // using a file in it.
    CTempFolder home;
    CDBDatabase db;
    std::string path;
};

TEST_F(ToolDialogsOnWx, TheOptionsWithTheirFivePages)
{
    CDBData optionen(DBID_OPTIONEN, &db);
    // The dialog works on a record that stands on a row and is being edited; CancelUpdate at the
    // end drops that edit.
    ASSERT_TRUE(optionen.MoveFirst());
    ASSERT_TRUE(optionen.Edit());
    COptionenDlg dlg(&optionen, nullptr);
    dlg.HandleMessage(WM_FIRSTSHOWN, [&](WPARAM, LPARAM) -> LRESULT {
        InspectPages(dlg, {"optionen-allgemein.png", "optionen-druck.png", "optionen-export.png",
                           "optionen-rueckstellungen.png", "optionen-pfaendung.png"});
        Wx().UserClick(*dlg.GetDlgItem(IDCANCEL));
        return 0;
    });
    EXPECT_EQ(dlg.DoModalEx(), IDCANCEL);
    optionen.CancelUpdate();
}

TEST_F(ToolDialogsOnWx, TheSettings)
{
    CDBData settings(DBID_SETTINGS, nullptr);
    CEinstellungenDlg dlg(&settings, nullptr, home.File("Export") + "/");
    dlg.HandleMessage(WM_FIRSTSHOWN, [&](WPARAM, LPARAM) -> LRESULT {
        Inspect(dlg, "einstellungen.png");
        Wx().UserClick(*dlg.GetDlgItem(IDCANCEL));
        return 0;
    });
    EXPECT_EQ(dlg.DoModalEx(), IDCANCEL);
}

TEST_F(ToolDialogsOnWx, ThePageSetupWithItsTwoPages)
{
    CDBData printer(DBID_PRINTERSETTINGS, nullptr);
    for (CType* field = printer.GetFirstField(); field; field = printer.GetNextField())
        field->SetText("1,00");
    CPageSetupDlg dlg(&printer, nullptr);
    dlg.HandleMessage(WM_FIRSTSHOWN, [&](WPARAM, LPARAM) -> LRESULT {
        InspectPages(dlg, {"seite-einrichten-justierung.png", "seite-einrichten-raender.png"});
        Wx().UserClick(*dlg.GetDlgItem(IDCANCEL));
        return 0;
    });
    EXPECT_EQ(dlg.DoModalEx(), IDCANCEL);
}

}  // namespace
