// The settings dialog from "&Einstellungen (mandantenübergreifend) ...": the
// export folder shown and stored, the fixed backup file, the reset of column
// widths and dialog sizes, "&Standard" and Cancel.
#include "app/QDLohnApp.h"
#include "db/DBData.h"
#include "db/TypePtr.h"
#include "dialogs/payroll/tools/EinstellungenDlg.h"
#include "tests/reports/MainViewFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Drives the dialog as a user would, from the main menu, and judges it by what reaches the
// registry. A test first writes values with Store or StoreFlag, then hands InSettings an action
// that works the open dialog and ends it with OK or Cancel, and afterwards reads back with Stored
// or StoredFlag. The helpers share the record from GetSettingsRecord and load it from the registry
// before use, so a check sees saved values and not leftovers in memory.
enum : UINT { IDD_EINSTELLUNGEN = 239 };

class SettingsDialogTest : public MainViewTest {
protected:
    // Runs the dialog from the menu with the action.
    void InSettings(const std::function<void(CDialog&)>& action)
    {
        // The handler must be in place before the menu item is chosen, because the dialog runs and
        // ends inside ChooseMenuItem. The flag shows that it really ran; without it, a dialog that
        // did not open would skip the checks in the action and the test would still pass.
        bool opened = false;
        ui.OnDialog(IDD_EINSTELLUNGEN, [&](CDialog& dlg) {
            opened = true;
            action(dlg);
        });
        ASSERT_TRUE(Driver().ChooseMenuItem({"E&xtras", "&Einstellungen (mandantenübergreifend) ..."})) << Messages();
        ASSERT_TRUE(opened);
    }
    // The stored setting, read back from the registry.
    std::string Stored(const char* name)
    {
        CDBData* settings = App().GetSettingsRecord();
        EXPECT_TRUE(settings->LoadFromRegistry());
        return settings->FindField(name)->GetPlainText();
    }
    bool StoredFlag(const char* name)
    {
        CDBData* settings = App().GetSettingsRecord();
        EXPECT_TRUE(settings->LoadFromRegistry());
        return CTypePtr<CBool>(settings, name).GetValue() != FALSE;
    }
    // Loads the record first, so that saving writes the other fields back as they were and changes
    // just the named one.
    void Store(const char* name, const std::string& value)
    {
        CDBData* settings = App().GetSettingsRecord();
        ASSERT_TRUE(settings->LoadFromRegistry());
        settings->FindField(name)->SetText(value);
        ASSERT_TRUE(settings->SaveToRegistry());
    }
    void StoreFlag(const char* name)
    {
        CDBData* settings = App().GetSettingsRecord();
        ASSERT_TRUE(settings->LoadFromRegistry());
        CTypePtr<CBool>(settings, name).SetValue(TRUE);
        ASSERT_TRUE(settings->SaveToRegistry());
    }
    std::string DefaultExportDir() { return Doc().GetDefaultExportDir(); }
};

TEST_F(SettingsDialogTest, TheDefaultExportFolderIsShownAndStoredEmpty)
{
    // Both checks guard the next line: back() needs a string that is not empty, and cutting one
    // character gives the folder without its slash just when the slash is there.
    ASSERT_FALSE(DefaultExportDir().empty());
    ASSERT_EQ(DefaultExportDir().back(), '/');
    const std::string bare = DefaultExportDir().substr(0, DefaultExportDir().size() - 1);
    // The setting stays empty as long as the folder is the default, with or without the trailing
    // slash. Another folder is stored with a slash at its end: "/srv/export" typed becomes
    // "/srv/export/".
    struct Case {
        const char* what;
        std::string stored;  // before the dialog
        std::string typed;   // typed into 2239; "-": left as shown
        std::string shown;
        std::string result;
    };
    // clang-format off
    const Case cases[] = {
        {"none stored",                 "",              "-",            DefaultExportDir(), ""},
        {"the default typed again",     "/srv/export/",  DefaultExportDir(), "/srv/export/", ""},
        {"without its trailing slash",  "",              bare,           DefaultExportDir(), ""},
        {"another folder",              "",              "/srv/export",  DefaultExportDir(), "/srv/export/"},
        // Folders differ by case on this file system: kept as typed.
        {"the default in capitals",     "",              "/SRV/EXPORT/", DefaultExportDir(), "/SRV/EXPORT/"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Written anew for each case, because the case before has left its own result in the
        // registry.
        Store("ExportDir", c.stored);
        InSettings([&](CDialog& dlg) {
            EXPECT_EQ(dlg.GetDlgItemText(IDC_EINST_EXPORTDIR), c.shown);
            if (c.typed != "-")
                ui.Type(dlg, IDC_EINST_EXPORTDIR, c.typed);
            ui.PressOK(dlg);
        });
        EXPECT_EQ(Stored("ExportDir"), c.result);
    }
    EXPECT_EQ(Messages(), "");
}

TEST_F(SettingsDialogTest, AFixedBackupFileNeedsItsName)
{
    InSettings([&](CDialog& dlg) {
        EXPECT_FALSE(dlg.GetDlgItem(IDC_EINST_SICHERUNGSDATEI)->IsWindowEnabled());
        EXPECT_TRUE(dlg.GetDlgItem(IDC_EINST_SICHERUNGSDATEI_SUCHEN)->IsWindowEnabled());
        ui.SetCheck(dlg, IDC_EINST_FIXE_SICHERUNG, BST_CHECKED);
        EXPECT_TRUE(dlg.GetDlgItem(IDC_EINST_SICHERUNGSDATEI)->IsWindowEnabled());
        // The option is on but the file name is still empty, so OK reports the error, leaves the
        // dialog open and puts the focus on the check box.
        ui.PressOK(dlg);
        EXPECT_FALSE(dlg.IsEnded());
        const CWnd* focus = CWnd::GetFocus();
        EXPECT_EQ(focus ? focus->GetDlgCtrlID() : 0, IDC_EINST_FIXE_SICHERUNG);
        // The answer has to wait before the click, since the file dialog is asked for while the
        // click runs.
        ui.Host().AnswerFileDialog("/srv/sicherung/Firma.zirbobackup");
        ui.Click(dlg, IDC_EINST_SICHERUNGSDATEI_SUCHEN);
        EXPECT_EQ(dlg.GetDlgItemText(IDC_EINST_SICHERUNGSDATEI), "/srv/sicherung/Firma.zirbobackup");
        ui.PressOK(dlg);
        EXPECT_TRUE(dlg.IsEnded());
    });
    EXPECT_EQ(Messages(), "Es muss ein Wert für 'Sicherungsdatei' eingeben werden, wenn die Option 'Fixe Datei für "
                          "Sicherung/Wiederherstellung verwenden' aktiviert ist!\n");
    EXPECT_EQ(ui.Messages().front().icon, static_cast<UINT>(MB_ICONERROR));
    EXPECT_TRUE(StoredFlag("UseConfiguredBackupFile"));
    EXPECT_EQ(Stored("ConfiguredBackupFile"), "/srv/sicherung/Firma.zirbobackup");
    EXPECT_EQ(App().GetBackupPath(), "/srv/sicherung/Firma.zirbobackup");
}

TEST_F(SettingsDialogTest, LayoutResetHoldsAfterCancelAndCancelKeepsTheSettings)
{
    // The ListCtrl and Dlg entries go with the reset; the Tab entry is there to show that others
    // outlive it.
    App().WriteProfileString("UISettings", "ListCtrl250_1040", "286,71");
    App().WriteProfileString("UISettings", "Dlg239", "10,10,400,300");
    App().WriteProfileString("UISettings", "Tab104", "2");
    StoreFlag("Return");
    InSettings([&](CDialog& dlg) {
        ui.Click(dlg, IDC_EINST_LAYOUTS_RUECKSETZEN);
        const CWnd* focus = CWnd::GetFocus();
        EXPECT_EQ(focus ? focus->GetDlgCtrlID() : 0, IDOK);
        // Unchecked and then cancelled: the stored flag must still be TRUE, while the layout reset
        // above has already reached the registry and is not undone.
        ui.SetCheck(dlg, IDC_EINST_RETURN, BST_UNCHECKED);
        ui.PressCancel(dlg);
    });
    EXPECT_EQ(Messages(), "Spaltenbreiten und Dialoggrößen wurden rückgesetzt ...\n");
    // The default "-" comes back when the entry is gone; an entry kept with an empty value would
    // give "" and fail.
    EXPECT_EQ(App().GetProfileString("UISettings", "ListCtrl250_1040", "-"), "-");
    EXPECT_EQ(App().GetProfileString("UISettings", "Dlg239", "-"), "-");
    EXPECT_EQ(App().GetProfileString("UISettings", "Tab104", "-"), "2");
    EXPECT_TRUE(StoredFlag("Return"));
}

TEST_F(SettingsDialogTest, StandardAsksAndRestoresEveryDefault)
{
    for (const char* flag : {"Return", "SelListCheckboxModeEnabled", "UseConfiguredBackupFile",
                             "AutomaticOnlineServicesDisabled", "OnlineServicesUseHTTP"})
        StoreFlag(flag);
    Store("ConfiguredBackupFile", "/srv/sicherung/Firma.zirbobackup");
    Store("ExportDir", "/srv/export/");
    Store("OnlineServicesLastChecked", "01.12.2026");
    // No comes first because it leaves the stored values standing, which the Yes pass then needs
    // to show that they are cleared. Both passes end with OK, so what the dialog holds is saved
    // either way.
    for (int answer : {IDNO, IDYES}) {
        SCOPED_TRACE(answer);
        ui.ClearMessages();
        ui.AnswerNextMessageBox(answer);
        InSettings([&](CDialog& dlg) {
            ui.Click(dlg, IDC_DB_STANDARD);
            const CWnd* focus = CWnd::GetFocus();
            EXPECT_EQ(focus ? focus->GetDlgCtrlID() : 0, IDOK);
            // After Yes the field is blank at once, although on opening the dialog shows the
            // default folder for an empty setting.
            EXPECT_EQ(dlg.GetDlgItemText(IDC_EINST_EXPORTDIR), answer == IDYES ? "" : "/srv/export/");
            ui.PressOK(dlg);
        });
        ASSERT_EQ(ui.Messages().size(), 1u);
        EXPECT_EQ(ui.Messages()[0].text, "Sind Sie sicher, dass Sie alle Einstellungen auf die Standard-Werte "
                                         "rücksetzen wollen?");
        EXPECT_EQ(ui.Messages()[0].defaultButton, IDNO);
        const bool reset = answer == IDYES;
        for (const char* flag : {"Return", "SelListCheckboxModeEnabled", "UseConfiguredBackupFile",
                                 "AutomaticOnlineServicesDisabled", "OnlineServicesUseHTTP"})
            EXPECT_EQ(StoredFlag(flag), !reset) << flag;
        for (const char* text : {"ConfiguredBackupFile", "ExportDir", "OnlineServicesLastChecked"})
            EXPECT_EQ(Stored(text).empty(), reset) << text;
    }
}

}  // namespace
