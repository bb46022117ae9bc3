// The database and tool commands of the main view: locking the database,
// its folder and path, the calculator, the manual update check, remote
// support with its consent and the one link the consent opens, and the
// employee filters of the status bar.
#include "app/AnmeldungDlg.h"
#include "app/Login.h"
#include "app/OnlineServices.h"
#include "app/QDLohnApp.h"
#include "app/SingleInstance.h"
#include "db/DBData.h"
#include "db/TableIds.h"
#include "db/DBDataList.h"
#include "document/MainDoc.h"
#include "platform/os/InstanceChannel.h"
#include "platform/os/NamedObject.h"
#include "platform/registry/Folders.h"
#include "platform/registry/Registry.h"
#include "reports/MainViewCommands.h"
#include "tests/reports/MainViewFixture.h"
#include "tests/support/TempFolder.h"
#include "util/Files.h"
#include "util/OutsideProgram.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

using MainViewToolsTest = MainViewTest;

// What a started program wrote into the file, waited for up to five seconds.
std::string ReadOnceWritten(const std::string& path)
{
    for (int i = 0; i < 500; ++i) {
        std::ifstream file(path);
        std::stringstream text;
        text << file.rdbuf();
        if (!text.str().empty())
            return text.str();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return {};
}

// A program that keeps the arguments of each start, one a line, in
// "<name>.args" beside it.
class CFakeProgram {
public:
    explicit CFakeProgram(const std::string& name) : m_path(m_folder.File(name))
    {
        std::ofstream(m_path) << "#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" << m_path << ".args'\n";
        std::filesystem::permissions(m_path, std::filesystem::perms::owner_all);
    }
    const std::string& Path() const { return m_path; }
    std::string Folder() const { return m_folder.Path(); }
    // The arguments of the first start, waited for up to five seconds.
    std::string Arguments() const { return ReadOnceWritten(m_path + ".args"); }

private:
    CTempFolder m_folder;
    std::string m_path;
};

void SetInstallationValue(const char* name, const std::string& value)
{
    ASSERT_TRUE(CRegistry::SetString(HKEY_LOCAL_MACHINE, ZIRBO_REGISTRY_KEY, name, value));
}

// A database can be locked only when a user with a password can log in
// again; the login that follows keeps the database open, a cancelled one
// closes it.
TEST_F(MainViewToolsTest, LockingNeedsAUserWithAPasswordAndThenAsksForTheLogin)
{
    Driver().SendCommand(ID_LOCK_AND_LOGIN);
    EXPECT_EQ(Messages(), "Es muss ein Kennwort vergeben werden, um die Datenbank sperren zu können!\n");
    EXPECT_TRUE(Doc().IsDatabaseOpen());
    EXPECT_TRUE(ui.Host().DialogsRun().empty());

    const std::string salt = MakePasswordSalt();
    Sql("INSERT INTO Benutzer (BenutzerNr, Name, Kennwort, Salz, Admin, Rechte) VALUES (2, 'Anna', '" +
        HashPasswordHex("anna", salt) + "', '" + salt + "', FALSE, 2)");
    ASSERT_TRUE(FindDBData(DBID_BENUTZER)->Requery());
    ui.ClearMessages();
    ui.OnDialog(IDD_ANMELDUNG, [this](CDialog& dlg) {
        ui.Select(dlg, IDC_ANMELDUNG_BENUTZER, std::string("Anna"));
        ui.Type(dlg, IDC_ANMELDUNG_KENNWORT, "anna");
        ui.PressOK(dlg);
    });
    Driver().SendCommand(ID_LOCK_AND_LOGIN);
    EXPECT_TRUE(Doc().IsDatabaseOpen()) << Messages();
    EXPECT_EQ(App().GetUserName(), "Anna");
    EXPECT_TRUE(App().IsExportOnly());

    ui.OnDialog(IDD_ANMELDUNG, [this](CDialog& dlg) { ui.PressCancel(dlg); });
    Driver().SendCommand(ID_LOCK_AND_LOGIN);
    EXPECT_FALSE(Doc().IsDatabaseOpen());
}

TEST_F(MainViewToolsTest, TheDatabaseFolderOpensInTheFileManagerAndItsPathGoesToTheClipboard)
{
    Driver().SendCommand(ID_COPY_DATABASE_PATH);
    EXPECT_EQ(ui.Host().GetClipboard("text").value_or(""), Doc().GetDatabasePath());

    CFakeProgram manager("dateimanager");
    SetInstallationValue(kFileManagerValue, manager.Path());
    Driver().SendCommand(ID_OPEN_DATABASE_FOLDER);
    EXPECT_EQ(manager.Arguments(), GetPathFolder(Doc().GetDatabasePath()) + "\n");

    SetInstallationValue(kFileManagerValue, manager.Folder() + "/fehlt");
    Driver().SendCommand(ID_OPEN_DATABASE_FOLDER);
    EXPECT_EQ(Messages().rfind("Beim Öffnen des Datenbank-Verzeichnisses im Dateimanager ist ein Fehler "
                               "aufgetreten!\n\nDas Programm '" +
                                   manager.Folder() + "/fehlt' ",
                               0),
              0u)
        << Messages();
}

TEST_F(MainViewToolsTest, TheCalculatorStartsOrSaysWhyItCannot)
{
    CFakeProgram calculator("rechner");
    SetInstallationValue(kCalculatorValue, calculator.Path());
    Driver().SendCommand(ID_CALCULATOR);
    EXPECT_EQ(calculator.Arguments(), "\n");
    EXPECT_EQ(Messages(), "");

    SetInstallationValue(kCalculatorValue, calculator.Folder() + "/fehlt");
    Driver().SendCommand(ID_CALCULATOR);
    EXPECT_EQ(Messages().rfind("Rechner (CALC.EXE) konnte nicht gestartet werden!\n\nDas Programm '", 0), 0u)
        << Messages();
}

// Takes the checks the menu asks for: idle at once, no result.
class CIdleOnlineServices : public COnlineServices {
public:
    explicit CIdleOnlineServices(int& manualChecks)
        : COnlineServices(nullptr, "OnlineServicesModule", FALSE), m_manualChecks(manualChecks)
    {
    }
    BOOL InitModule() override { return TRUE; }
    void RequestUpdateCheck(BOOL manual) override { m_manualChecks += manual ? 1 : 0; }
    ULONGLONG GetOutstandingRequest() const override { return 0; }
    BOOL IsRunning() const override { return TRUE; }
    void SetDiscard() override {}
    BOOL PopResult(CUpdateCheckResult&) override { return FALSE; }
    BOOL IsResultQueueEmpty() override { return TRUE; }

private:
    int& m_manualChecks;
};

TEST_F(MainViewToolsTest, TheUpdateCheckOfTheMenuAsksTheOnlineServices)
{
    const std::vector<std::string> item{"E&xtras", "Auf &Updates überprüfen..."};
    // Without online services the check cannot start.
    ASSERT_TRUE(Driver().ChooseMenuItem(item));
    EXPECT_EQ(Messages(), "Die Initialisierung der Online-Dienste ist fehlgeschlagen!\n");

    int manualChecks = 0;
    App().SetOnlineServicesFactory([&manualChecks](CTaskModuleRegistry*, std::function<void()>) {
        return std::make_unique<CIdleOnlineServices>(manualChecks);
    });
    ASSERT_TRUE(Driver().ChooseMenuItem(item));
    EXPECT_EQ(manualChecks, 1);
    App().StopOnlineServices();
}

// The launcher beside the test program, made for one test: it notes its
// arguments and whether the main program's consent lay there for it.
class CFakeLauncher {
public:
    static constexpr const char* kMarker =
        "zirboSupportLauncher_{92FD7084-DDD0-4e5e-B793-FEF13CDD6C80}_LimitSingleInstance";

    CFakeLauncher() : m_path(CombinePath(GetModuleFolder(), "zirboSupportLauncher")), m_args(m_folder.File("args"))
    {
        // One write: the arguments and the note's mark together.
        std::ofstream(m_path) << "#!/bin/sh\n[ -f '" << GetNamedObjectPath(kMarker, "note")
                              << "' ] && mark=Zustimmung\nprintf '%s\\n' \"$@\" $mark >> '" << m_args << "'\n";
        std::filesystem::permissions(m_path, std::filesystem::perms::owner_all);
    }
    ~CFakeLauncher() { std::filesystem::remove(m_path); }
    const std::string& Path() const { return m_path; }
    // What the first start noted, waited for up to five seconds.
    std::string Arguments() const { return ReadOnceWritten(m_args); }

private:
    CTempFolder m_folder;
    std::string m_path;
    std::string m_args;
};

// Without the launcher beside the program remote support is not installed,
// and nobody is asked. The consent's link is a setting: it opens only as a
// web address, as one argument of the desktop's opener.
TEST_F(MainViewToolsTest, RemoteSupportAsksForConsentAndItsLinkOpensOnlyWebAddresses)
{
    const std::string missing = CombinePath(GetModuleFolder(), "zirboSupportLauncher");
    Driver().SendCommand(ID_REMOTE_SUPPORT);
    EXPECT_TRUE(ui.Host().TaskDialogs().empty());
    EXPECT_EQ(Messages(), "Die Fernwartung ist nicht installiert: das Programm '" + missing +
                              "' fehlt.\n\nBitte wenden Sie sich an die zirbo Hotline.\n");

    CFakeLauncher launcher;
    CFakeProgram opener("xdg-open");
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", (opener.Folder() + ":" + path).c_str(), 1);
    SetInstallationValue("HotlineTelefon", "+43 512 000000");
    struct Case {
        const char* address;
        bool opened;
    };
    const Case cases[] = {
        {"file:///etc/passwd", false},
        {"/usr/bin/xterm", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"HTTPS://zirbo.example/datenschutz?a=1&b=2", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        ui.ClearMessages();
        SetInstallationValue("DatenschutzAdresse", c.address);
        ui.Host().ClickTaskDialogLink(c.address);
        ui.AnswerNextTaskDialog(TaskDialogResult{2, 0, false});
        Driver().SendCommand(ID_REMOTE_SUPPORT);
        ASSERT_EQ(ui.Host().TaskDialogs().size(), 1u);
        const TaskDialogDesc& consent = ui.Host().TaskDialogs()[0].request;
        EXPECT_EQ(consent.windowTitle, "zirbo Hotline Remote-Unterstützung");
        EXPECT_NE(consent.content.find("(Telefon +43 512 000000)"), std::string::npos);
        EXPECT_NE(consent.footer.find(std::string("<a href=\"") + c.address + "\">"), std::string::npos);
        if (c.opened) {
            EXPECT_EQ(Messages(), "");
            EXPECT_EQ(opener.Arguments(), std::string(c.address) + "\n");
        } else {
            EXPECT_EQ(Messages(), std::string("Die Adresse '") + c.address +
                                      "' wird nicht geöffnet: es können nur Web-Adressen (http oder https) "
                                      "geöffnet werden!\n");
        }
    }
    ::setenv("PATH", path.c_str(), 1);
    // No leaves no consent behind.
    EXPECT_FALSE(std::filesystem::exists(GetNamedObjectPath(CFakeLauncher::kMarker, "note")));

    // Yes starts the launcher, which need not ask again.
    ui.ClearMessages();
    ui.AnswerNextTaskDialog(TaskDialogResult{1, 0, false});
    Driver().SendCommand(ID_REMOTE_SUPPORT);
    EXPECT_EQ(Messages(), "");
    EXPECT_EQ(launcher.Arguments(), "/Silent\nZustimmung\n");
}

// A running launcher is asked to show its consent dialog; one that has none
// (its session runs) leaves the user a message.
TEST_F(MainViewToolsTest, ARunningLauncherIsAskedToComeToTheFront)
{
    const CSingleInstanceMutex marker(CFakeLauncher::kMarker);
    for (BOOL shown : {TRUE, FALSE}) {
        SCOPED_TRACE(shown);
        ui.ClearMessages();
        int asked = 0;
        CActivationListener listener;
        ASSERT_TRUE(listener.Listen(CFakeLauncher::kMarker, [&] {
            ++asked;
            return shown;
        }));
        Driver().SendCommand(ID_REMOTE_SUPPORT);
        listener.Stop();
        EXPECT_EQ(asked, 1);
        EXPECT_TRUE(ui.Host().TaskDialogs().empty());
        EXPECT_EQ(Messages(), shown ? ""
                                    : "Es läuft bereits eine Fernwartungs-Instanz, aber diese konnte nicht "
                                      "aktiviert werden! Bitte versuchen Sie es in ein paar Sekunden erneut.\n");
    }
}

// The popup's label (42802) takes no command and shows grey.
TEST_F(MainViewToolsTest, TheEmployeeFiltersAreMarkedAndReset)
{
    auto marks = [this]() {
        std::string text;
        for (UINT id : {42802u, 42803u, 42804u, 42805u, 42807u, 42822u}) {
            CCmdUI item(id);
            item.DoUpdate(&Frame(), TRUE);
            text += item.GetEnabled().value_or(false) ? "" : "!";
            text += std::to_string(item.GetCheck().value_or(-1));
        }
        return text;
    };
    EXPECT_EQ(marks(), "!-100110");
    Driver().SendCommand(ID_FILTER_WORKERS);
    Driver().SendCommand(ID_FILTER_SHORT_TIME);
    EXPECT_EQ(marks(), "!-110011");
    EXPECT_EQ(App().GetEmployeeFilterCaption(), "Arbeiter mit Kurzarbeit");
    Driver().SendCommand(ID_FILTER_RESET);
    EXPECT_EQ(marks(), "!-100110");
}

}  // namespace
