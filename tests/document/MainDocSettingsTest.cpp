// What the document takes from the installation: the folders of the machine
// hive with the stages of their check, and the database password; and the
// employee-filter popup of the status bar.
#include "app/StatusFilter.h"
#include "db/DBDatabase.h"
#include "platform/registry/Folders.h"
#include "platform/registry/Registry.h"
#include "platform/ui/Menu.h"
#include "tests/document/MainDocFixture.h"
#include "util/Files.h"

#include <filesystem>

using MainDocSettingsTest = MainDocFixture;

// Each stage of the installation check fails with its number and the last
// registry error; a complete installation is read once. A root folder that
// was never recorded, or that does not hold the running program (moved or
// copied away), gives way to the program's own folder.
TEST_F(MainDocSettingsTest, TheInstallationIsCheckedStageByStage)
{
    const std::string key = ZIRBO_REGISTRY_KEY;
    const std::string root = GetDefaultRootFolder();
    const std::string emptyFolder = Driver().Home().File("leer");
    std::filesystem::create_directories(emptyFolder);
    struct Case {
        const char* what;
        std::function<void()> change;
        const char* result;  // "%u/%X" of the message, empty: installed
    };
    // clang-format off
    const Case cases[] = {
        {"complete", [] {}, ""},
        {"no root folder recorded", [&] { CRegistry::DeleteValue(HKEY_LOCAL_MACHINE, key, "RootDir"); }, ""},
        {"network share without the program", [&] { CRegistry::SetString(HKEY_LOCAL_MACHINE, key, "RootDir", "//server/zirbo"); }, ""},
        {"no key", [&] { CRegistry::DeleteKey(HKEY_LOCAL_MACHINE, key); }, "1/2"},
        {"no data folder", [&] { CRegistry::DeleteValue(HKEY_LOCAL_MACHINE, key, "DataDir"); }, "2/2"},
        {"root folder no text", [&] { CRegistry::SetDword(HKEY_LOCAL_MACHINE, key, "RootDir", 7); }, "2/0"},
        {"export folder too long", [&] { CRegistry::SetString(HKEY_LOCAL_MACHINE, key, "ExportDir", "/" + std::string(300, 'x')); }, "2/EA"},
        {"relative root folder", [&] { CRegistry::SetString(HKEY_LOCAL_MACHINE, key, "RootDir", "Programme/"); }, "3/0"},
        {"program file missing", [&] { CRegistry::SetString(HKEY_LOCAL_MACHINE, key, "RootDir", emptyFolder); }, ""},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CRegistry::SetString(HKEY_LOCAL_MACHINE, key, "RootDir", root);
        CRegistry::SetString(HKEY_LOCAL_MACHINE, key, "DataDir", Driver().DataFolder());
        CRegistry::SetString(HKEY_LOCAL_MACHINE, key, "ExportDir", Driver().DataFolder() + "/Export");
        c.change();
        ui.ClearMessages();
        CMainDoc doc;
        const BOOL installed = doc.ReadInstallPaths();
        EXPECT_EQ(installed, *c.result == '\0');
        if (installed) {
            EXPECT_TRUE(ui.Messages().empty()) << Messages();
            EXPECT_EQ(doc.GetRootFolder(), root + "/");
            EXPECT_EQ(doc.GetDataFolder(), Driver().DataFolder() + "/");
            EXPECT_EQ(doc.GetExportFolder(), Driver().DataFolder() + "/Export/");
            EXPECT_EQ(App().GetHelpFile(), root + "/zirbo Handbuch.zip");
            // Known once, the folders are not read again.
            CRegistry::DeleteKey(HKEY_LOCAL_MACHINE, key);
            EXPECT_TRUE(doc.ReadInstallPaths());
        } else {
            ASSERT_EQ(ui.Messages().size(), 1u);
            EXPECT_EQ(ui.Messages()[0].text, std::string("zirbo wurde nicht richtig installiert (") + c.result +
                                                 ")!\nFühren Sie SETUP aus ...");
            EXPECT_EQ(ui.Messages()[0].icon, UINT(MB_ICONERROR));
            EXPECT_EQ(doc.GetRootFolder(), "");
        }
    }
}

// The database password is a setting of the installation: files are
// created with the one configured and open only with it.
TEST_F(MainDocSettingsTest, TheDatabasePasswordIsTheInstallationsSetting)
{
    EXPECT_EQ(CMainDoc::GetDatabasePassword(), "?!4");
    CRegistry::SetString(HKEY_LOCAL_MACHINE, ZIRBO_REGISTRY_KEY, "DatenbankKennwort", "Lohn#Büro7");
    EXPECT_EQ(CMainDoc::GetDatabasePassword(), "Lohn#Büro7");
    const std::string path = Driver().DataFolder() + "/Geschützt.zirbo";
    Doc().SetDatabasePath(path);
    ASSERT_TRUE(Doc().CreateDatabase()) << Messages();
    Doc().CloseDatabase();
    CDBDatabase db;
    EXPECT_FALSE(db.OpenDatabase(path, "?!4", FALSE));
    EXPECT_TRUE(db.OpenDatabase(path, "Lohn#Büro7", FALSE));
    db.Close();
    EXPECT_TRUE(Doc().OpenDatabase(path)) << Messages();
}

// The filter pane opens the popup; its first show lists the employment kinds
// of the period then, later shows keep them; a choice changes the
// application's filter and the marks of the next show.
TEST_F(MainDocSettingsTest, TheFilterPopupSetsTheEmployeeFilter)
{
    const std::string path = NewFile("Firma.zirbo");
    Sql(path, {"UPDATE Firma SET Monat = #3/1/2026#"});
    ASSERT_TRUE(Doc().OpenDatabase(path)) << Messages();
    ASSERT_NE(Doc().GetFilterPane(), nullptr);

    ui.Host().AnswerPopupMenu(ID_FILTER_WORKERS);
    Doc().GetFilterPane()->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    ASSERT_EQ(ui.Host().PopupMenus().size(), 1u);
    const PopupMenuRecord first = ui.Host().PopupMenus()[0];
    std::vector<std::string> texts;
    for (const auto& item : first.items)
        texts.push_back(item.text);
    ASSERT_GE(texts.size(), 12u);
    EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + 9),
              (std::vector<std::string>{"Filter für Dienstnehmer", "alle Dienstnehmer", "nur Arbeiter",
                                        "nur Angestellte", "", "nur mit COVID-19-Kurzarbeit", "",
                                        "Filter nach Dienstverhältnis", "alle Dienstverhältnisse"}));
    EXPECT_EQ(texts[texts.size() - 2], "");
    EXPECT_EQ(texts.back(), "Filter zurücksetzen");
    const size_t kinds = texts.size() - 11;
    EXPECT_GE(kinds, 1u);
    EXPECT_LE(kinds, 13u);
    EXPECT_TRUE(first.items[0].flags & MF_GRAYED) << "the label takes no command";
    EXPECT_TRUE(first.items[1].flags & MF_CHECKED) << "all employees before the choice";
    EXPECT_EQ(App().GetEmployeeFilter().nGroup, 0);
    EXPECT_EQ(App().GetEmployeeFilterStatusText(), "Arbeiter");

    // The first employment kind, then the short-time flag, then the reset.
    App().SetCurrentPeriod(CDateTime(2004, 1, 1));
    ui.Host().AnswerPopupMenu(ID_FILTER_KIND_FIRST);
    ui.Host().AnswerPopupMenu(ID_FILTER_SHORT_TIME);
    Doc().ShowFilterMenu(0, 0);
    Doc().ShowFilterMenu(0, 0);
    const PopupMenuRecord third = ui.Host().PopupMenus()[2];
    ASSERT_EQ(third.items.size(), first.items.size()) << "built once, with the kinds of its first show";
    EXPECT_EQ(third.items[9].text, first.items[9].text);
    EXPECT_TRUE(third.items[2].flags & MF_CHECKED);
    EXPECT_TRUE(third.items[9].flags & MF_CHECKED);
    EXPECT_EQ(App().GetEmployeeFilter().nIndex, 0);
    EXPECT_EQ(App().GetEmployeeFilter().nKurzarbeit, 1);
    ui.Host().AnswerPopupMenu(ID_FILTER_RESET);
    Doc().ShowFilterMenu(0, 0);
    EXPECT_TRUE(App().GetEmployeeFilter().IsInactive());
    EXPECT_EQ(App().GetEmployeeFilter().nCode, 255);
    // Dismissed: nothing changes.
    Doc().ShowFilterMenu(0, 0);
    EXPECT_TRUE(App().GetEmployeeFilter().IsInactive());
}
