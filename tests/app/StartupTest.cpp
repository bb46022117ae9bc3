// The start of the application object through the headless driver: what the
// command line makes it do, the daily update check, the splash, the settings
// records, a second instance, the setup log, the older product key, and the
// password that must never leave memory.
#include "app/OnlineServices.h"
#include "app/QDLohnApp.h"
#include "app/QDLohnAppCommandLineInfo.h"
#include "app/RecentFileList.h"
#include "app/SplashWnd.h"
#include "platform/os/NamedObject.h"
#include "platform/registry/Folders.h"
#include "platform/registry/Registry.h"
#include "platform/ui/MessageQueue.h"
#include "tests/support/AppDriver.h"
#include "tests/support/AppLogProbe.h"
#include "tests/support/RegistryValues.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

// Runs the whole application object against a fake document, a fake update check and a headless
// window system. A test first writes registry values, files and arguments, since Start reads them,
// then calls Start, and Pump for the work that is left to the message loop. After that it looks at
// the document's recorded calls, the messages, the log, the registry and the exit code from Stop.
// Tables of cases build a separate program for each row, so that one start cannot colour the next.
// This probe counts the registered task modules under the application's own lock.
struct CQDLohnAppProbe {
    static size_t TaskModuleCount(const CQDLohnApp& app)
    {
        std::lock_guard<std::mutex> lock(app.m_taskModuleLock);
        return app.m_TaskModules.size();
    }
};

namespace {

constexpr UINT ID_APP_EXIT = 57665;
const std::string kSettingsKey = std::string(ZIRBO_REGISTRY_KEY) + "\\Settings";
const std::string kPrinterKey = std::string(ZIRBO_REGISTRY_KEY) + "\\PrinterSettings";

// Counts what the application asks of the update check.
struct OnlineCalls {
    int created = 0;
    // Stays at 0 or 1, because the fake refuses a second automatic request.
    int queued = 0;
    int stopped = 0;
};

class CFakeOnlineServices : public COnlineServices {
public:
    // The fixed name means that two instances look like the same module to the application. The
    // counters are held by reference and must outlive the object.
    explicit CFakeOnlineServices(OnlineCalls& calls) : COnlineServices(nullptr, "OnlineServices", FALSE), m_calls(calls)
    {
    }
    BOOL InitModule() override { return TRUE; }
    BOOL StopModule() override
    {
        ++m_calls.stopped;
        return TRUE;
    }
    // A check once queued stays outstanding: no second one is queued.
    void RequestUpdateCheck(BOOL manual) override
    {
        // Only automatic requests count; a manual one leaves the counter alone.
        if (m_calls.queued == 0 && !manual)
            ++m_calls.queued;
    }
    // Reports 1 from the first queued check on, and it never falls back, as no result is ever
    // delivered.
    ULONGLONG GetOutstandingRequest() const override { return m_calls.queued; }
    // Claims to run although no work is started, so the tests need no network and no waiting.
    BOOL IsRunning() const override { return TRUE; }
    void SetDiscard() override {}
    BOOL PopResult(CUpdateCheckResult&) override { return FALSE; }
    BOOL IsResultQueueEmpty() override { return TRUE; }

private:
    OnlineCalls& m_calls;
};

// A program of its own for one case of a table, with the fake update check.
struct CaseProgram {
    CaseProgram()
    {
        // The factory captures this, so a CaseProgram must stay where it was built. It has to be
        // set before Start for the fake to be used.
        app.App().SetOnlineServicesFactory([this](CTaskModuleRegistry*, std::function<void()>) {
            return std::make_unique<CFakeOnlineServices>(calls);
        });
    }
    // Declared before the application driver, whose initialiser binds to it.
    CHeadlessDriver ui;
    CAppDriver app{ui};
    OnlineCalls calls;
};

class StartupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Runs ahead of each test body, so the fake is in place before a test can call Start.
        app.App().SetOnlineServicesFactory([this](CTaskModuleRegistry*, std::function<void()>) {
            ++online.created;
            return std::make_unique<CFakeOnlineServices>(online);
        });
    }

    // Creates a small real file in the test's home folder and returns its full path. The temporary
    // stream closes at the end of its statement, so the file is complete on disk before the path
    // is used.
    std::string File(const std::string& name)
    {
        const std::string path = app.Home().File(name);
        std::ofstream(path) << "x";
        return path;
    }

    // Fills the stored list in the given order, numbered from 1: paths[0] becomes File1, the entry
    // opened by default. Call it before Start.
    void SetRecentFiles(const std::vector<std::string>& paths)
    {
        const std::string key = std::string(ZIRBO_REGISTRY_KEY) + "\\Recent File List";
        for (size_t i = 0; i < paths.size(); ++i)
            CRegistry::SetString(HKEY_CURRENT_USER, key, "File" + std::to_string(i + 1), paths[i]);
    }

    // Reads a stored text value. A value that is not there comes back as a marker, so a test can
    // tell it from one that was stored as empty.
    std::string Setting(const std::string& key, const std::string& name)
    {
        std::string value;
        return CRegistry::GetString(HKEY_CURRENT_USER, key, name, value) ? value : "<fehlt>";
    }

    CHeadlessDriver ui;
    CAppDriver app{ui};
    OnlineCalls online;
};

TEST_F(StartupTest, WithoutParametersNothingOpensTheSplashClosesAndTheDailyCheckRuns)
{
    ASSERT_TRUE(app.Start());
    EXPECT_EQ(GetSplashWindow(), nullptr);  // shown with the main window, closed by the start-up
    // Opening a database is left to the message loop, so an empty list proves something only after
    // the pump.
    app.Pump();
    EXPECT_TRUE(app.Document().m_opened.empty());
    EXPECT_EQ(online.queued, 1);
    EXPECT_EQ(app.Document().m_nMenuUpdates, 1);
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_EQ(app.Stop(), 0);
    // Stop has to shut the update check down exactly once.
    EXPECT_EQ(online.stopped, 1);
}

TEST_F(StartupTest, TheDailyCheckRunsOncePerDayAndNotWhenSwitchedOff)
{
    // The limit is the calendar day: a date one day back queues a check, today's date does not.
    // The last row has an old date too, so only the switch can hold its check back.
    struct Case {
        const char* what;
        int daysAgo;  // -1: never stored
        const char* disabled;
        int queued;
    } cases[] = {
        {"first start", -1, "N", 1},
        {"checked yesterday", 1, "N", 1},
        {"checked today", 0, "N", 0},
        {"switched off", 1, "J", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CaseProgram program;
        CAppDriver& caseApp = program.app;
        OnlineCalls& calls = program.calls;
        // The first row writes nothing, which leaves the program without a stored date.
        if (c.daysAgo >= 0) {
            CDateTime day;
            day.SetNow();
            day = day.MinusDays(static_cast<WORD>(c.daysAgo));
            CRegistry::SetString(HKEY_CURRENT_USER, kSettingsKey, "Return", "N");
            // The date is stored in the text form that FormatDate gives, the same one the program
            // writes after a check.
            CRegistry::SetString(HKEY_CURRENT_USER, kSettingsKey, "OnlineServicesLastChecked", day.FormatDate());
            CRegistry::SetString(HKEY_CURRENT_USER, kSettingsKey, "AutomaticOnlineServicesDisabled", c.disabled);
        }
        ASSERT_TRUE(caseApp.Start());
        caseApp.Pump();
        EXPECT_EQ(calls.queued, c.queued);
    }
}

TEST_F(StartupTest, ASyntaxErrorShowsTheSyntaxAndOpensTheFirstRecentFile)
{
    SetRecentFiles({"/daten/Erste.zirbo", "/daten/Zweite.zirbo"});
    // Both files exist, so the unknown switch is the only error. It voids the whole line: neither
    // the database before it nor the backup after it is used.
    app.SetArguments({File("Firma.zirbo"), "-Unsinn", "/R:" + File("Sicherung.zirbobackup")});
    ASSERT_TRUE(app.Start());
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].text, CQDLohnAppCommandLineInfo::GetSyntaxText());
    EXPECT_EQ(ui.Messages()[0].icon, static_cast<UINT>(MB_ICONINFORMATION));
    EXPECT_NE(GetSplashWindow(), nullptr);  // the opening of the database closes it
    app.Pump();
    EXPECT_TRUE(app.Document().m_restored.empty());
    // The path need not exist, as the fake document only records what it is told to open.
    EXPECT_EQ(app.Document().m_opened, std::vector<std::string>{"/daten/Erste.zirbo"});
    EXPECT_EQ(GetSplashWindow(), nullptr);
}

// A file argument that names no usable file gets a message with the file
// and the reason (not the syntax) and a line in the log; the program opens
// the first recent file as after any refusal.
TEST_F(StartupTest, AFileArgumentThatNamesNoUsableFileIsToldWithItsReason)
{
    const std::filesystem::path home = app.Home().Path();
    std::filesystem::create_directory(home / "Ordner.zirbo");
    // The first argument is the target, the second the link. Weg.zirbo is never created, so
    // Verweis.zirbo points to nothing.
    std::filesystem::create_symlink(home / "Weg.zirbo", home / "Verweis.zirbo");
    // The two links point at each other, so following them never reaches a file. A link may be
    // made before its target exists, which allows this order.
    std::filesystem::create_symlink(home / "Kreis2.zirbo", home / "Kreis1.zirbo");
    std::filesystem::create_symlink(home / "Kreis1.zirbo", home / "Kreis2.zirbo");
    const std::string d = home.string();
    struct Case {
        const char* what;
        std::string argument;
        std::string message;
    };
    // The first and last arguments have no extension, yet their messages show one: Fehlt becomes
    // Fehlt.zirbo or, after /R:, Fehlt.zirbobackup. The extension is therefore added before the
    // file is looked for.
    const Case cases[] = {
        {"a missing database", d + "/Fehlt", "Die Datenbank '" + d + "/Fehlt.zirbo' existiert nicht!"},
        {"a folder named like the file", d + "/Ordner.zirbo",
         "Die Datenbank '" + d + "/Ordner.zirbo' ist ein Ordner, keine Datei!"},
        {"a link to nothing", d + "/Verweis.zirbo",
         "Die Datenbank '" + d + "/Verweis.zirbo' ist eine Verknüpfung auf '" + d +
             "/Weg.zirbo', das nicht existiert!"},
        {"a loop of links", d + "/Kreis1.zirbo",
         "Die Datenbank '" + d +
             "/Kreis1.zirbo' ist eine Verknüpfung, die über weitere Verknüpfungen auf sich selbst zeigt!"},
        {"a missing backup", "/R:" + d + "/Fehlt", "Die Sicherung '" + d + "/Fehlt.zirbobackup' existiert nicht!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CaseProgram program;
        CHeadlessDriver& caseUi = program.ui;
        CAppDriver& caseApp = program.app;
        // Gives the program something to fall back to, which is checked after the pump.
        CRegistry::SetString(HKEY_CURRENT_USER, std::string(ZIRBO_REGISTRY_KEY) + "\\Recent File List", "File1",
                             "/daten/Erste.zirbo");
        caseApp.SetArguments({c.argument});
        ASSERT_TRUE(caseApp.Start());
        ASSERT_EQ(caseUi.Messages().size(), 1u);
        EXPECT_EQ(caseUi.Messages()[0].text, c.message);
        // A file that cannot be used is an error, whereas the syntax text comes with the
        // information icon.
        EXPECT_EQ(caseUi.Messages()[0].icon, static_cast<UINT>(MB_ICONERROR));
        // The log repeats the message word for word after its own prefix. A search is used because
        // other text may stand around it.
        EXPECT_NE(caseApp.LogText().find("Warning: CQDLohnApp::OnStartup " + c.message), std::string::npos)
            << caseApp.LogText();
        caseApp.Pump();
        EXPECT_TRUE(caseApp.Document().m_restored.empty());
        EXPECT_EQ(caseApp.Document().m_opened, std::vector<std::string>{"/daten/Erste.zirbo"});
        EXPECT_EQ(caseApp.Stop(), 0);
    }
}

TEST_F(StartupTest, ADatabaseOnTheCommandLineGetsItsExtensionAndOpens)
{
    const std::string file = File("Firma.zirbo");
    SetRecentFiles({"/daten/Erste.zirbo"});
    // Cuts the 6 characters of ".zirbo", so the argument ends in "Firma" while the file on disk
    // has the full name.
    app.SetArguments({file.substr(0, file.size() - 6)});
    ASSERT_TRUE(app.Start());
    app.Pump();
    // Exactly one entry: the named database takes the place of the recent file and is not opened
    // in addition to it.
    EXPECT_EQ(app.Document().m_opened, std::vector<std::string>{file});
}

TEST_F(StartupTest, ARestoreIsFollowedByOpeningTheRestoredDatabase)
{
    const std::string backup = File("Sicherung.zirbobackup");
    // The fake document's answer to the question where the backup was restored to; the program
    // must open this path.
    app.Document().m_strRestoredPath = "/daten/Wiederhergestellt.zirbo";
    // Cuts the 12 characters of ".zirbobackup"; the program has to put them back.
    app.SetArguments({"/R:" + backup.substr(0, backup.size() - 12)});
    ASSERT_TRUE(app.Start());
    // Checked before the pump: the restore is finished within Start, and only the opening waits
    // for the message loop.
    EXPECT_EQ(app.Document().m_restored, std::vector<std::string>{backup});
    app.Pump();
    EXPECT_EQ(app.Document().m_opened, std::vector<std::string>{"/daten/Wiederhergestellt.zirbo"});
}

TEST_F(StartupTest, AnExportEndsTheProgramWithItsResultAndOpensNothing)
{
    for (const BOOL exportOk : {TRUE, FALSE}) {
        SCOPED_TRACE(exportOk ? "export done" : "export failed");
        CaseProgram program;
        CAppDriver& caseApp = program.app;
        OnlineCalls& calls = program.calls;
        // A recent file is on offer, so the empty list of opened files below shows that the export
        // suppressed it.
        CRegistry::SetString(HKEY_CURRENT_USER, std::string(ZIRBO_REGISTRY_KEY) + "\\Recent File List", "File1",
                             "/daten/Erste.zirbo");
        caseApp.Document().m_bExportOk = exportOk;
        caseApp.SetArguments({"/Export:/ziel/Kopie", "/Benutzer:Anna"});
        // FALSE means that the program is not to enter its message loop. It is the answer for a
        // good export as well as for a failed one; the two differ in the exit code.
        EXPECT_FALSE(caseApp.Start());
        // Gives anything that was posted by mistake the chance to run before the checks.
        caseApp.Pump();
        ASSERT_EQ(caseApp.Document().m_exports.size(), 1u);
        const CFakeDocument::ExportCall& call = caseApp.Document().m_exports[0];
        // The target had no extension and gets ".mdb".
        EXPECT_EQ(call.target, "/ziel/Kopie.mdb");
        // A user name alone is enough for a login; the password is then passed as empty.
        EXPECT_TRUE(call.hasLogin);
        EXPECT_EQ(call.user, "Anna");
        EXPECT_EQ(call.password, "");
        EXPECT_EQ(call.format, 32);
        EXPECT_TRUE(caseApp.Document().m_opened.empty());
        EXPECT_EQ(calls.queued, 0);
        // Even a direct request shows no splash during an export run.
        caseApp.App().ShowSplashWindow(FALSE, nullptr);
        EXPECT_EQ(GetSplashWindow(), nullptr);
        // The result of the export reaches the caller as the exit code: 0 when it worked, 1 when
        // it failed.
        EXPECT_EQ(caseApp.Stop(), exportOk ? 0 : 1);
    }
}

TEST_F(StartupTest, AnExportWithoutUserPassesNoLogin)
{
    // This switch leads to another format number than /Export, and a target that already has its
    // extension is kept as it is.
    app.SetArguments({"/ExportJet4:/ziel/Kopie.accdb"});
    EXPECT_FALSE(app.Start());
    ASSERT_EQ(app.Document().m_exports.size(), 1u);
    EXPECT_FALSE(app.Document().m_exports[0].hasLogin);
    EXPECT_EQ(app.Document().m_exports[0].target, "/ziel/Kopie.accdb");
    EXPECT_EQ(app.Document().m_exports[0].format, 64);
}

TEST_F(StartupTest, AFailedInstallationCheckIgnoresTheCommandLineButStillChecksForUpdates)
{
    app.Document().m_bInstallPathsOk = FALSE;
    // The file exists and would open in a normal start, so only the failed check can be the reason
    // that it does not.
    app.SetArguments({File("Firma.zirbo")});
    ASSERT_TRUE(app.Start());
    app.Pump();
    EXPECT_TRUE(app.Document().m_opened.empty());
    EXPECT_EQ(GetSplashWindow(), nullptr);
    EXPECT_EQ(online.queued, 1);
}

TEST_F(StartupTest, TheStartLineIsLoggedWithThePasswordMaskedAndThePasswordIsStoredNowhere)
{
    // The password contains a space, so masking that stopped at the first blank would leave its
    // second half in the log.
    app.SetArguments({"/Export:/ziel/Kopie", "/Benutzer:Anna", "/Kennwort:Geh eim!7"});
    // The failing export takes the program through its error path, where a careless message could
    // show the arguments.
    app.Document().m_bExportOk = FALSE;
    EXPECT_FALSE(app.Start());
    // The program is stopped before the log and the files are read, so what it writes at its end
    // is searched too.
    EXPECT_EQ(app.Stop(), 1);
    const std::string log = app.LogText();
    // The searched text breaks off after "unter" because what follows is not fixed here.
    EXPECT_NE(log.find("Info: zirbo Version 3.70.01 / 16.01.2026 mit Kommandozeile "
                       "'/Export:/ziel/Kopie /Benutzer:Anna /Kennwort:***' unter "),
              std::string::npos)
        << log;
    EXPECT_NE(log.find(" gestartet!"), std::string::npos);
    for (const MessageRecord& message : ui.Messages())
        EXPECT_EQ(message.text.find("Geh eim!7"), std::string::npos);
    // Searches the files below the test's home folder, the log among the likely places, and names
    // the file on a hit.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(app.Home().Path())) {
        // Folders have no content to read; the iterator descends into them by itself.
        if (!entry.is_regular_file())
            continue;
        std::ostringstream text;
        text << std::ifstream(entry.path()).rdbuf();
        EXPECT_EQ(text.str().find("Geh eim!7"), std::string::npos) << entry.path();
    }
}

TEST_F(StartupTest, WithoutADataFolderThereIsNoLogFile)
{
    // The folder is named but not created. The start must go on without a log and must not create
    // the folder.
    CRegistry::SetString(HKEY_LOCAL_MACHINE, ZIRBO_REGISTRY_KEY, "DataDir", app.Home().File("nirgends"));
    ASSERT_TRUE(app.Start());
    EXPECT_FALSE(CAppLogProbe::IsFileOpen(app.App().GetAppLog()));
    EXPECT_FALSE(std::filesystem::exists(app.Home().File("nirgends")));
}

TEST_F(StartupTest, AFirstStartWritesTheDefaultsOfBothSettingsRecords)
{
    ASSERT_TRUE(app.Start());
    // Lengths are stored as text with a decimal comma and held in memory as hundredths: "2,00" is
    // 200 and "1,00" is 100, as the margins at the end of this test show.
    EXPECT_EQ(Setting(kPrinterKey, "PortraitLeft"), "2,00");
    EXPECT_EQ(Setting(kPrinterKey, "LandscapeTop"), "2,00");
    EXPECT_EQ(Setting(kPrinterKey, "PortraitHorz"), "0,00");
    EXPECT_EQ(Setting(kSettingsKey, "Return"), "N");
    EXPECT_EQ(Setting(kSettingsKey, "ExportDir"), "");
    // Without a configured folder the default one applies, and the path of Bank.txt is built on
    // it.
    EXPECT_EQ(app.Document().GetExportFolder(), app.Document().GetDefaultExportFolder());
    EXPECT_EQ(app.App().GetBankTxtPath(), "/export/Bank.txt");
    const CDBPageMargins portrait = app.App().GetPageMargins(FALSE);
    EXPECT_EQ(portrait.nLeft, 200);
    EXPECT_EQ(portrait.nTop, 100);
}

TEST_F(StartupTest, AMissingPortraitHorzResetsAllTwelvePageValues)
{
    // Three values are stored, but PortraitHorz is not. Its absence marks the whole record as
    // missing, so these three are overwritten with the defaults too.
    CRegistry::SetString(HKEY_CURRENT_USER, kPrinterKey, "PortraitVert", "1,50");
    CRegistry::SetString(HKEY_CURRENT_USER, kPrinterKey, "PortraitLeft", "5,00");
    CRegistry::SetString(HKEY_CURRENT_USER, kPrinterKey, "LandscapeBottom", "3,00");
    ASSERT_TRUE(app.Start());
    const std::pair<const char*, const char*> expected[] = {
        {"PortraitHorz", "0,00"},  {"PortraitVert", "0,00"}, {"LandscapeHorz", "0,00"},  {"LandscapeVert", "0,00"},
        {"PortraitLeft", "2,00"},  {"PortraitTop", "1,00"},  {"PortraitRight", "1,00"},  {"PortraitBottom", "1,00"},
        {"LandscapeLeft", "1,00"}, {"LandscapeTop", "2,00"}, {"LandscapeRight", "1,00"}, {"LandscapeBottom", "1,00"},
    };
    for (const auto& [name, value] : expected)
        EXPECT_EQ(Setting(kPrinterKey, name), value) << name;
    // The value in memory is reset as well, not just the stored one: 0 instead of 150.
    EXPECT_EQ(app.App().GetPageAdjust(FALSE).nVert, 0);
}

TEST_F(StartupTest, AllZeroLandscapeMarginsLoadAsTheDefaultsWhilePortraitKeepsItsValues)
{
    // PortraitHorz is present, so the record counts as stored and is not reset. The four landscape
    // margins are all zero, which is treated as not set.
    const std::pair<const char*, const char*> stored[] = {
        {"PortraitHorz", "0,50"},  {"PortraitVert", "-0,25"}, {"LandscapeHorz", "0,00"},  {"LandscapeVert", "0,00"},
        {"PortraitLeft", "3,00"},  {"PortraitTop", "1,50"},   {"PortraitRight", "1,00"},  {"PortraitBottom", "1,00"},
        {"LandscapeLeft", "0,00"}, {"LandscapeTop", "0,00"},  {"LandscapeRight", "0,00"}, {"LandscapeBottom", "0,00"},
    };
    for (const auto& [name, value] : stored)
        CRegistry::SetString(HKEY_CURRENT_USER, kPrinterKey, name, value);
    ASSERT_TRUE(app.Start());
    const CDBPageMargins landscape = app.App().GetPageMargins(TRUE);
    // Left, top, right and bottom get the defaults 100, 200, 100 and 100.
    EXPECT_EQ(landscape.nLeft, 100);
    EXPECT_EQ(landscape.nTop, 200);
    EXPECT_EQ(landscape.nRight, 100);
    EXPECT_EQ(landscape.nBottom, 100);
    EXPECT_EQ(app.App().GetPageMargins(FALSE).nLeft, 300);
    EXPECT_EQ(app.App().GetPageAdjust(FALSE).nHorz, 50);
    // The sign survives the conversion: "-0,25" becomes -25.
    EXPECT_EQ(app.App().GetPageAdjust(FALSE).nVert, -25);
    // The replacement happens only in memory; the stored zeros stay.
    EXPECT_EQ(Setting(kPrinterKey, "LandscapeTop"), "0,00");
}

TEST_F(StartupTest, TheUserSettingsAndTheExportFolderAreTaken)
{
    // Switches are stored as "J" for on and "N" for off.
    CRegistry::SetString(HKEY_CURRENT_USER, kSettingsKey, "Return", "J");
    CRegistry::SetString(HKEY_CURRENT_USER, kSettingsKey, "UseConfiguredBackupFile", "J");
    CRegistry::SetString(HKEY_CURRENT_USER, kSettingsKey, "ConfiguredBackupFile", "/sicher/Firma.zirbobackup");
    CRegistry::SetString(HKEY_CURRENT_USER, kSettingsKey, "ExportDir", "/eigene/Exporte");
    ASSERT_TRUE(app.Start());
    EXPECT_TRUE(app.App().IsReturnAsTab());
    EXPECT_TRUE(app.App().IsUseConfiguredBackupFile());
    // Nothing was stored for this switch, so it stays off.
    EXPECT_FALSE(app.App().IsSelListCheckboxMode());
    EXPECT_EQ(app.App().GetBackupPath(), "/sicher/Firma.zirbobackup");
    // The stored folder is handed on to the document, and the path of Gemeinde.xml follows it.
    EXPECT_EQ(app.Document().GetExportFolder(), "/eigene/Exporte");
    EXPECT_EQ(app.App().GetGemeindeXmlPath(), "/eigene/Exporte/Gemeinde.xml");
}

TEST_F(StartupTest, TheCheckDateIsStoredAsTodaysDate)
{
    ASSERT_TRUE(app.Start());
    // Saving has to affect the running program too: IsOnlineCheckDoneToday answers TRUE without a
    // new start.
    ASSERT_TRUE(app.App().SaveOnlineCheckDate());
    CDateTime today;
    today.SetNow();
    EXPECT_EQ(Setting(kSettingsKey, "OnlineServicesLastChecked"), today.FormatDate());
    EXPECT_TRUE(app.App().IsOnlineCheckDoneToday());
}

TEST_F(StartupTest, ASecondInstanceStartsNormallyBesideTheFirst)
{
    // The first instance holds both names.
    CNamedMutex firstMutex;
    // Both objects are locals and keep their names taken until the test ends, as a running first
    // program would.
    ASSERT_TRUE(firstMutex.Create(CSingleInstanceMutex::GetProgramMutexName()));
    CFileMapping firstMapping;
    ASSERT_TRUE(firstMapping.Create("zirbo:SharedMemory", 4096));

    ASSERT_TRUE(app.Start());
    EXPECT_TRUE(app.App().GetSingleInstanceMutex()->IsAnotherInstanceRunning());
    EXPECT_TRUE(app.App().HasInstanceMapping());
    // The mapping is usable although the error is set: Windows opens the existing object and
    // reports that it was already there. The error must not be taken for a failure.
    EXPECT_EQ(app.App().GetMappingError(), ERROR_ALREADY_EXISTS);
    app.Pump();
    EXPECT_EQ(online.queued, 1);
    EXPECT_EQ(app.Stop(), 0);
    // Stop gives up this program's own handle, while the first instance still holds the name.
    EXPECT_FALSE(app.App().HasInstanceMapping());
}

TEST_F(StartupTest, AloneTheInstanceFindsNoOther)
{
    ASSERT_TRUE(app.Start());
    EXPECT_FALSE(app.App().GetSingleInstanceMutex()->IsAnotherInstanceRunning());
    // The counterpart to the test above: with both names free, creating the mapping leaves no
    // error.
    EXPECT_EQ(app.App().GetMappingError(), ERROR_SUCCESS);
}

TEST_F(StartupTest, ExitClosesTheMainWindowAndEndsTheLoopWithExitCodeZero)
{
    ASSERT_TRUE(app.Start());
    app.SendCommand(ID_APP_EXIT);
    // The command does not destroy the window at once; that happens when the message loop runs.
    EXPECT_NE(app.MainWindow(), nullptr);
    app.Pump();
    EXPECT_EQ(app.MainWindow(), nullptr);
    EXPECT_TRUE(CMessageQueue::Get().IsQuitPosted());
    EXPECT_EQ(CMessageQueue::Get().GetQuitCode(), 0);
}

TEST_F(StartupTest, TheRecentFileListKeepsSixteenEntriesAcrossStarts)
{
    ASSERT_TRUE(app.Start());
    // Two more than the list holds, so F1 and F2 drop out and F18 down to F3 remain.
    for (int i = 1; i <= 18; ++i)
        app.App().AddToRecentFileList("/daten/F" + std::to_string(i) + ".zirbo");
    // An entry that is already listed moves to the front and is not added twice. The order becomes
    // F5, F18 to F6, F4, F3, which puts F4 at 15 and F3 at 16.
    app.App().AddToRecentFileList("/daten/F5.zirbo");
    EXPECT_EQ(app.Stop(), 0);
    const std::string key = std::string(ZIRBO_REGISTRY_KEY) + "\\Recent File List";
    EXPECT_EQ(Setting(key, "File1"), "/daten/F5.zirbo");
    EXPECT_EQ(Setting(key, "File2"), "/daten/F18.zirbo");
    EXPECT_EQ(Setting(key, "File15"), "/daten/F4.zirbo");
    EXPECT_EQ(Setting(key, "File16"), "/daten/F3.zirbo");
    EXPECT_EQ(Setting(key, "File17"), "<fehlt>");
}

// Every open and close writes the list; one that left it as it was leaves
// the settings file alone (here: a value changed beside the program stays).
TEST_F(StartupTest, TheRecentFileListIsWrittenWhenItChanged)
{
    ASSERT_TRUE(app.Start());
    CRecentFileList& list = *app.App().GetRecentFileList();
    const std::string key = std::string(ZIRBO_REGISTRY_KEY) + "\\Recent File List";
    list.Add("/daten/A.zirbo");
    list.Add("/daten/B.zirbo");
    list.WriteList(app.App());
    EXPECT_EQ(Setting(key, "File1"), "/daten/B.zirbo");
    // Changes the stored value behind the list's back, so that a later write shows.
    CRegistry::SetString(HKEY_CURRENT_USER, key, "File1", "/daten/beiseite.zirbo");
    // B already stands first, so the order does not change and WriteList has nothing to write.
    list.Add("/daten/B.zirbo");
    list.WriteList(app.App());
    EXPECT_EQ(Setting(key, "File1"), "/daten/beiseite.zirbo");
    // Moves A from second to first place. This is a real change, so the list is written and
    // replaces the planted value.
    list.Add("/daten/A.zirbo");
    list.WriteList(app.App());
    EXPECT_EQ(Setting(key, "File1"), "/daten/A.zirbo");
    EXPECT_EQ(Setting(key, "File2"), "/daten/B.zirbo");
    EXPECT_EQ(app.Stop(), 0);
}

TEST_F(StartupTest, TheSetupLogMovesIntoTheDataFolderAndOlderCopiesAreNumberedAside)
{
    const std::string name = "qd-lohn-Setup-{0799DF40-67FE-4ca1-AC1C-4727CA9F8BAF}.log";
    const std::string root = app.Home().File("installation");
    std::filesystem::create_directories(root);
    // Tells the program where to find the setup log that it has to move.
    CRegistry::SetString(HKEY_LOCAL_MACHINE, ZIRBO_REGISTRY_KEY, "RootDir", root);
    std::ofstream(root + "/" + name) << "neu";
    const std::string data = app.DataFolder();
    // The data folder already holds a log and one numbered copy. Three different contents show
    // afterwards which file went where.
    std::ofstream(data + "/" + name) << "alt";
    std::ofstream(data + "/qd-lohn-Setup-{0799DF40-67FE-4ca1-AC1C-4727CA9F8BAF}.old1.log") << "älter";
    ASSERT_TRUE(app.Start());
    auto read = [](const std::string& path) {
        std::ostringstream text;
        text << std::ifstream(path).rdbuf();
        return text.str();
    };
    EXPECT_FALSE(std::filesystem::exists(root + "/" + name));
    EXPECT_EQ(read(data + "/" + name), "neu");
    EXPECT_EQ(read(data + "/qd-lohn-Setup-{0799DF40-67FE-4ca1-AC1C-4727CA9F8BAF}.old1.log"), "älter");
    // Number 1 is taken and must not be overwritten, so the earlier log goes to the next number,
    // 2, before the new one takes its name.
    EXPECT_EQ(read(data + "/qd-lohn-Setup-{0799DF40-67FE-4ca1-AC1C-4727CA9F8BAF}.old2.log"), "alt");
}

TEST_F(StartupTest, TheSettingsOfTheOlderProductKeyMoveOnce)
{
    const std::string oldKey = "Software\\Brindelwerk\\qd-lohn";
    const char* const sections[] = {"PrinterSettings", "Recent File List", "Settings", "UISettings", "User"};
    for (const char* section : sections)
        CRegistry::SetString(HKEY_CURRENT_USER, oldKey + "\\" + section, "Wert", std::string("alt ") + section);
    // A number beside the texts, to show that a value keeps its type in the move.
    CRegistry::SetDword(HKEY_CURRENT_USER, oldKey + "\\UISettings", "Breite", 640);
    // A database of the older product named in the recent-file list.
    const std::string oldFile = app.Home().File("qd-lohn.qdl");
    // The file has to exist, because the move renames the database itself and not just its entry
    // in the list.
    std::ofstream(oldFile) << "daten";
    CRegistry::SetString(HKEY_CURRENT_USER, oldKey + "\\Recent File List", "File1", oldFile);

    ASSERT_TRUE(app.Start());
    // The old key is removed after the move, which is why the move can happen only once.
    EXPECT_FALSE(CRegistry::KeyExists(HKEY_CURRENT_USER, oldKey));
    for (const char* section : {"Settings", "UISettings", "User"})
        EXPECT_EQ(Setting(std::string(ZIRBO_REGISTRY_KEY) + "\\" + section, "Wert"), std::string("alt ") + section);
    DWORD width = 0;
    EXPECT_TRUE(CRegistry::GetDword(HKEY_CURRENT_USER, std::string(ZIRBO_REGISTRY_KEY) + "\\UISettings", "Breite",
                                    width));
    EXPECT_EQ(width, 640u);
    const std::string newFile = app.Home().File("zirbo-daten.zirbo");
    EXPECT_TRUE(std::filesystem::exists(newFile));
    EXPECT_FALSE(std::filesystem::exists(oldFile));
    // The entry follows the renamed file; otherwise the list would point to a path that is gone.
    EXPECT_EQ(Setting(std::string(ZIRBO_REGISTRY_KEY) + "\\Recent File List", "File1"), newFile);

    // A second start finds nothing more to move.
    const RegValueList before = RegistryValues(HKEY_CURRENT_USER, std::string(ZIRBO_REGISTRY_KEY) + "\\User");
    app.App().MigrateRegistrySettings();
    EXPECT_EQ(RegistryValues(HKEY_CURRENT_USER, std::string(ZIRBO_REGISTRY_KEY) + "\\User"), before);
}

TEST_F(StartupTest, AnOldDatabaseEntryWhoseFilesAreBothMissingKeepsItsText)
{
    const std::string oldKey = "Software\\Brindelwerk\\qd-lohn\\Recent File List";
    // Neither this file nor one under the new extension exists. With nothing to rename or point
    // to, the entry is copied unchanged.
    CRegistry::SetString(HKEY_CURRENT_USER, oldKey, "File1", "/nirgends/Firma.qdl");
    ASSERT_TRUE(app.Start());
    EXPECT_EQ(Setting(std::string(ZIRBO_REGISTRY_KEY) + "\\Recent File List", "File1"), "/nirgends/Firma.qdl");
}

TEST_F(StartupTest, AboutShowsTheSplashModallyWithTheVersion)
{
    ASSERT_TRUE(app.Start());
    std::string version;
    // Has to be set before the command, because the dialog runs and ends inside it.
    ui.OnDialog(IDD_SPLASH, [&](CDialog& dlg) {
        version = dlg.GetDlgItemText(IDC_SPLASH_VERSION);
        dlg.SendMessage(WM_LBUTTONUP);
    });
    app.SendCommand(ID_APP_ABOUT);
    // Just one entry: the splash shown during the start is not modal and does not count as a
    // dialog.
    EXPECT_EQ(ui.Host().DialogsRun(), std::vector<UINT>{IDD_SPLASH});
    EXPECT_EQ(version, "Version 3.70.01 / 16.01.2026");
    EXPECT_EQ(GetSplashWindow(), nullptr);
}

TEST_F(StartupTest, TaskModulesRegisterUnderTheirNames)
{
    OnlineCalls calls;
    CFakeOnlineServices first(calls);
    CFakeOnlineServices second(calls);
    EXPECT_FALSE(app.App().AddTaskModule(nullptr));
    EXPECT_TRUE(app.App().AddTaskModule(&first));
    // Both objects carry the same name, so the call succeeds but the count stays at 1.
    EXPECT_TRUE(app.App().AddTaskModule(&second));
    EXPECT_EQ(CQDLohnAppProbe::TaskModuleCount(app.App()), 1u);
    // Empties the registry before the two local objects go out of scope; the application, a member
    // of the fixture, outlives them.
    EXPECT_TRUE(app.App().UnregisterTaskModule(&second));
    EXPECT_EQ(CQDLohnAppProbe::TaskModuleCount(app.App()), 0u);
    EXPECT_FALSE(app.App().UnregisterTaskModule(nullptr));
}

}  // namespace
