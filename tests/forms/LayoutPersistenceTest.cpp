// What a user leaves behind in "UISettings": column widths, the active tab
// and the size of resizable dialogs, stored on closing through OK or Cancel
// and restored on opening; and the two resets of the settings dialog.
#include "tests/forms/FormsFixture.h"

#include "app/DBWinApp.h"
#include "forms/WndDBExt.h"
#include "platform/registry/Registry.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/TabCtrl.h"

namespace {

// Runs dialogs on the headless driver and compares the profile values they leave with the ones
// written beforehand. The value names carry the form id as four hex digits, so list 190 appears as
// 00BE, and a list column adds two more digits. Each test changes the dialog inside an OnDialog
// handler, which has to be queued before DoModalEx, and reads the registry after the dialog has
// closed.
class LayoutPersistence : public FormsTest {
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        form = std::make_unique<CDBData>(IDD_FIBU_LIST, &db);
    }
    void TearDown() override
    {
        // The form record is built on the fixture's database, so it has to go before the base
        // class closes that.
        form.reset();
        FormsTest::TearDown();
    }
    // A missing value reads as -1, which keeps it apart from a stored 0.
    int Read(const char* name) { return static_cast<int>(GetDBWinApp()->GetProfileInt("UISettings", name, -1)); }
    void Write(const char* name, int value) { GetDBWinApp()->WriteProfileInt("UISettings", name, value); }
    std::vector<std::string> Names()
    {
        CDBWinApp* app = GetDBWinApp();
        const std::string key =
            "Software\\" + app->GetRegistryKeyText() + "\\" + app->GetProfileName() + "\\UISettings";
        std::vector<std::string> names;
        std::string name;
        RegValue value;
        // Enumeration runs by index until EnumValue fails, so the names come in registry order,
        // which the reset test compares as well.
        for (DWORD i = 0; CRegistry::EnumValue(HKEY_CURRENT_USER, key, i, name, value); ++i)
            names.push_back(name);
        return names;
    }
    static CListCtrl& List(CDialog& d) { return *dynamic_cast<CListCtrl*>(d.GetDlgItem(IDC_DB_LIST)); }

    std::unique_ptr<CDBData> form;
};

TEST_F(LayoutPersistence, ColumnWidthsAreStoredOnClosingAndRestoredOnOpening)
{
    CDBDlg first(form.get(), nullptr, FALSE, FALSE, FALSE);
    ui.OnDialog(IDD_FIBU_LIST, [&](CDialog& d) {
        ASSERT_EQ(List(d).GetColumnCount(), 2);
        EXPECT_EQ(List(d).GetColumnWidth(0), 72);  // the list columns of FIBUKonto
        List(d).SetColumnWidth(1, 200);
        ui.PressCancel(d);
    });
    first.DoModalEx();
    EXPECT_EQ(Read("ListCtrl00BE00"), 72);
    EXPECT_EQ(Read("ListCtrl00BE01"), 200);

    // Column 0 must fall back to its default of 72 while column 1 takes the stored 200, so one
    // unset column does not discard the other.
    Write("ListCtrl00BE00", 0);  // 0 means "not stored"
    CDBDlg second(form.get(), nullptr, FALSE, FALSE, FALSE);
    ui.OnDialog(IDD_FIBU_LIST, [&](CDialog& d) {
        EXPECT_EQ(List(d).GetColumnWidth(0), 72);
        EXPECT_EQ(List(d).GetColumnWidth(1), 200);
        List(d).SetColumnWidth(1, 150);
        // Had this way of closing stored anything, the 150 set above would replace the 200 read at
        // the end.
        d.EndDialog(IDCANCEL);  // ended another way: nothing is stored
    });
    second.DoModalEx();
    EXPECT_EQ(Read("ListCtrl00BE01"), 200);
}

TEST_F(LayoutPersistence, TheActiveTabIsStoredByOkAndCancelAlike)
{
    CDBData printer(DBID_PRINTERSETTINGS, nullptr);
    for (CType* field = printer.GetFirstField(); field; field = printer.GetNextField())
        field->SetText("0,00");
    for (int button : {IDOK, IDCANCEL}) {
        // OK stores tab 1 and Cancel then tab 0; if Cancel stored nothing, the 1 of the first pass
        // would still be read.
        const int tab = button == IDOK ? 1 : 0;
        CDBDlg dlg(&printer, nullptr, FALSE, FALSE, FALSE);
        ui.OnDialog(DBID_PRINTERSETTINGS, [&](CDialog& d) {
            ui.Select(d, IDC_DB_TAB, tab);
            ui.Click(d, button);
        });
        EXPECT_EQ(dlg.DoModalEx(), button);
        EXPECT_EQ(Read("TabDlg00F4"), tab);
    }
}

TEST_F(LayoutPersistence, TheSizeIsRestoredOnlyWhenWidthAndHeightAreStored)
{
    struct Case {
        int width;
        int height;
        bool restored;
    };
    // One stored dimension alone must change nothing. With 700 and 500 the window keeps its top
    // left corner and takes both. Each pass writes its own pair first, since the one before left
    // 800 and 600 behind.
    for (const Case& c : {Case{700, 0, false}, Case{0, 500, false}, Case{700, 500, true}}) {
        Write("Dlg00BEWidth", c.width);
        Write("Dlg00BEHeight", c.height);
        CDBDlg dlg(form.get(), nullptr, FALSE, FALSE, FALSE);
        CRect before;
        CRect after;
        ui.OnDialog(IDD_FIBU_LIST, [&](CDialog& d) {
            before = d.GetWindowRect();
            dlg.RestoreWindowSize();
            after = d.GetWindowRect();
            d.MoveWindow(CRect(0, 0, 800, 600));
            dlg.SaveWindowSize();
            ui.PressCancel(d);
        });
        dlg.DoModalEx();
        if (c.restored)
            EXPECT_EQ(after, CRect(before.left, before.top, before.left + 700, before.top + 500));
        else
            EXPECT_EQ(after, before);
        EXPECT_EQ(Read("Dlg00BEWidth"), 800);
        EXPECT_EQ(Read("Dlg00BEHeight"), 600);
    }
}

TEST_F(LayoutPersistence, TheResetsLeaveTheActiveTabsAndEverythingElse)
{
    // "ListCtr" is one letter short of the list prefix and must survive, while both ListCtrl
    // values go although they belong to different forms.
    for (const char* name :
         {"ListCtrl00AA03", "ListCtrl00BE00", "Dlg00BEWidth", "Dlg00BEHeight", "TabDlg00F4", "ListCtr", "Andere"})
        Write(name, 1);
    ResetListLayouts();
    ResetDialogSizes();
    EXPECT_EQ(Names(), (std::vector<std::string>{"TabDlg00F4", "ListCtr", "Andere"}));
}

}  // namespace
