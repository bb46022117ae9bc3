// The update check from end to end: the application object on the headless
// window model with the real online services, asking a loopback HTTPS
// server that the installation names as its update host (with the test's
// certificate as trusted authority). The automatic check at the start, the
// manual one with its progress dialog, what each reports for which reply,
// the test mode, and the end of the program during a check.
#include "app/NewVersionDialog.h"
#include "app/OnlineServices.h"
#include "online/OnlineServicesModule.h"
#include "platform/registry/Folders.h"
#include "platform/registry/Registry.h"
#include "platform/ui/Afx.h"
#include "tests/online/LoopbackServer.h"
#include "tests/online/PeakMemory.h"
#include "tests/support/AppDriver.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

namespace {

// The user's own values (the switch for the automatic check, the date of the last one) lie under
// this key in HKEY_CURRENT_USER; host, authorities and test mode are read from ZIRBO_REGISTRY_KEY
// in HKEY_LOCAL_MACHINE.
const std::string kSettingsKey = std::string(ZIRBO_REGISTRY_KEY) + "\\Settings";
const char* const kNoNewerVersion = "Derzeit ist keine neuere Version von zirbo verfügbar!";
const char* const kCheckFailed =
    "Bei der Überprüfung, ob Updates für zirbo vorhanden sind, ist ein Fehler aufgetreten!";
// The fixture tells the dialogs apart by these two titles. If one no longer matched the program's
// text, a held answer would not be released or the new-version dialog would not get the chosen
// button.
const char* const kProgressTitle = "Auf Updates überprüfen";
const char* const kNewVersionTitle = "Neue zirbo Version verfügbar";

// Builds the server's XML; code and infoUrl go in as they are, so they must already be valid XML
// text. VersionNr stays 3.70.02 whatever the code, since only the code decides what is newer. With
// dateFirst the Date element stands before VersionNr and VersionCode instead of after them.
std::string Reply(const std::string& code, const std::string& infoUrl = "https://update.test/download",
                  bool dateFirst = false)
{
    const std::string date = "<Date>20.02.2026</Date>";
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<LatestVersion>" + std::string(dateFirst ? date : "") +
           "<VersionNr>3.70.02</VersionNr><VersionCode>" + code + "</VersionCode>" +
           std::string(dateFirst ? "" : date) + "<ChangesText>Neue Beitragssätze für 2026.</ChangesText><InfoURL>" +
           infoUrl + "</InfoURL></LatestVersion>";
}

// The real module, watched: the results the application took, and the
// results handed over (queued or dropped).
class CWatchedModule : public COnlineServicesModule {
public:
    // The count goes up before the wake, so whoever is woken by a result already finds it counted.
    // Both counters belong to the fixture and are atomic because the module's thread and the
    // test's thread use them.
    CWatchedModule(CTaskModuleRegistry* registry, std::function<void()> wake, std::atomic<int>& handedOver,
                   std::atomic<int>& taken)
        : COnlineServicesModule(registry,
                                [wake, &handedOver] {
                                    ++handedOver;
                                    wake();
                                }),
          m_taken(taken)
    {
    }
    // Only a pop that yields a result counts. A result that was handed over but dropped therefore
    // shows as handedOver ahead of taken.
    BOOL PopResult(CUpdateCheckResult& result) override
    {
        const BOOL popped = COnlineServicesModule::PopResult(result);
        m_taken += popped ? 1 : 0;
        return popped;
    }

private:
    std::atomic<int>& m_taken;
};

// Sets up server, certificate, registry and application so that a test only chooses the reply and
// calls Start. Settings that the program reads at its start must be changed before that call.
class UpdateCheckTest : public ::testing::Test {
protected:
    UpdateCheckTest()
        : certificate(CTestCertificate::Make(certificates.Path().string(), "update")),
          server(
              [this](const CReceivedRequest&) {
                  // The server asks for the answer while the test's thread may be setting the next
                  // one, so both sides take replyLock.
                  std::lock_guard<std::mutex> lock(replyLock);
                  // A raw answer with bytes wins over reply and hold until it is replaced, and it
                  // carries its own hold flag. Without bytes the XML in reply goes out with status
                  // 200 and a Content-Length.
                  return rawAnswer.bytes.empty() ? CServerAnswer{CLoopbackServer::Answer(200, reply), hold} : rawAnswer;
              },
              &certificate)
    {
        // The application creates its module through this factory, so it has to be in place before
        // Start.
        app.App().SetOnlineServicesFactory([this](CTaskModuleRegistry* registry, std::function<void()> wake) {
            return std::make_unique<CWatchedModule>(registry, std::move(wake), handedOver, taken);
        });
        // Host and authority file point the program at the loopback server, whose self-signed
        // certificate no system store knows; without the second value the TLS handshake would
        // fail.
        CRegistry::SetString(HKEY_LOCAL_MACHINE, ZIRBO_REGISTRY_KEY, kUpdateServerValue, server.HostAndPort());
        CRegistry::SetString(HKEY_LOCAL_MACHINE, ZIRBO_REGISTRY_KEY, kUpdateAuthoritiesValue,
                             certificate.certificateFile);
        CRegistry::SetString(HKEY_CURRENT_USER, kSettingsKey, "Return", "N");
        // The user at the dialogs: a held answer comes once the progress
        // dialog shows (which the user may close); a newer version gets the
        // answer the test chose.
        ui.Host().OnTaskDialog([this](const TaskDialogDesc& dialog) {
            // This case comes first and does not release the answer: a test that sets
            // closeProgress calls Release itself, so the reply is certain to come after the dialog
            // was closed.
            if (dialog.windowTitle == kProgressTitle && closeProgress)
                ui.AnswerNextTaskDialog({IDCANCEL});
            else if (dialog.windowTitle == kProgressTitle)
                server.Release();
            else if (dialog.windowTitle == kNewVersionTitle)
                ui.AnswerNextTaskDialog({newVersionAnswer});
        });
    }

    // A call without holdIt also takes back an earlier hold, so a later reply in the same test
    // goes out at once.
    void SetReply(const std::string& text, bool holdIt = false)
    {
        std::lock_guard<std::mutex> lock(replyLock);
        reply = text;
        hold = holdIt;
    }
    // An answer as the server sends it, status line and headers included.
    void SetRawAnswer(const CServerAnswer& answer)
    {
        // The bytes must not be empty, or the handler falls back to reply.
        std::lock_guard<std::mutex> lock(replyLock);
        rawAnswer = answer;
    }
    // Call it before Start. The first result handed over then belongs to the test's own manual
    // check, and the counts given to PumpUntilHandedOver hold.
    void DisableAutomaticCheck()
    {
        CRegistry::SetString(HKEY_CURRENT_USER, kSettingsKey, "AutomaticOnlineServicesDisabled", "J");
    }
    std::string LastChecked()
    {
        // The marker tells a value that was never stored from one stored empty.
        std::string value;
        return CRegistry::GetString(HKEY_CURRENT_USER, kSettingsKey, "OnlineServicesLastChecked", value) ? value
                                                                                                         : "<fehlt>";
    }
    static std::string Today()
    {
        // Formatted by the same date class the application has, so that it can be compared with
        // the stored text directly.
        CDateTime today;
        today.SetNow();
        return today.FormatDate();
    }
    // Pumps the application's loop until `count` results were handed over
    // and the user interface had its turn with them.
    void PumpUntilHandedOver(int count)
    {
        // The count is the total since the fixture was made, not since the last call: a second
        // check in a test waits for 2, or for the number noted before it plus one. The pause
        // between two pumps leaves the worker and the server time to run.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (handedOver < count && std::chrono::steady_clock::now() < limit) {
            app.Pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // A failed ASSERT here leaves only this helper; the calling test goes on with its own
        // checks.
        ASSERT_GE(handedOver, count) << "no result came";
        // The counter rises before the wake, so the loop may end before the application has seen
        // the result. This last pump lets it take the result and show its message or dialog.
        app.Pump();
    }
    // The manual check (command 41745 of the main view).
    void CheckForUpdates() { app.App().CheckForUpdates(); }
    // Tests compare the whole list, so an unexpected second message fails them as well as a
    // missing one.
    std::vector<std::string> MessageTexts()
    {
        std::vector<std::string> texts;
        for (const MessageRecord& message : ui.Messages())
            texts.push_back(message.text);
        return texts;
    }
    // The records keep dialogs that are already closed, in the order they were shown.
    std::vector<std::string> TaskDialogTitles()
    {
        std::vector<std::string> titles;
        for (const TaskDialogRecord& dialog : ui.Host().TaskDialogs())
            titles.push_back(dialog.request.windowTitle);
        return titles;
    }

    // The order of the members matters. The folder must exist before the certificate is written
    // into it, and the certificate before the server loads it. The lock and the answers stand
    // before the server because its handler reads them: they are built earlier and destroyed later
    // than it. The driver ui comes before app, which is built on it.
    CTempFolder certificates;
    CTestCertificate certificate;
    std::mutex replyLock;
    std::string reply = Reply("37000");
    bool hold = false;
    CServerAnswer rawAnswer;
    CLoopbackServer server;
    CHeadlessDriver ui;
    CAppDriver app{ui};
    std::atomic<int> handedOver{0};
    std::atomic<int> taken{0};
    // Both are read when a dialog comes up, so a test sets them before the check that shows it. By
    // default the user waits for the answer and stays in the program.
    bool closeProgress = false;
    int newVersionAnswer = CNewVersionDialog::ID_CONTINUE;
};

// The default reply names code 37000, the same number the program sends as its own version in the
// query, so there is nothing newer to show.
TEST_F(UpdateCheckTest, TheAutomaticCheckStaysSilentWithoutANewerVersionAndStoresTheDate)
{
    ASSERT_TRUE(app.Start());
    PumpUntilHandedOver(1);
    EXPECT_EQ(taken, 1);
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_TRUE(ui.Host().TaskDialogs().empty());
    EXPECT_EQ(LastChecked(), Today());
    EXPECT_TRUE(app.App().IsOnlineCheckDoneToday());
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].target, "/latest-version/?version=37000");
    EXPECT_EQ(requests[0].Header("cache-control"), "");  // the automatic check may take a cached answer
    EXPECT_EQ(app.Stop(), 0);
}

TEST_F(UpdateCheckTest, TheAutomaticCheckShowsANewerVersion)
{
    // Set before Start, as the automatic check sends its request without further action by the
    // test. 37001 is one above the program's 37000.
    SetReply(Reply("37001"));
    ASSERT_TRUE(app.Start());
    PumpUntilHandedOver(1);
    ASSERT_EQ(ui.Host().TaskDialogs().size(), 1u);
    const TaskDialogDesc& dialog = ui.Host().TaskDialogs()[0].request;
    EXPECT_EQ(dialog.windowTitle, "Neue zirbo Version verfügbar");
    // Version number and date come from VersionNr and Date of the reply, not from the version
    // code.
    EXPECT_EQ(dialog.mainInstruction, "Die neue zirbo Version 3.70.02 vom 20.02.2026 ist verfügbar. Wollen Sie jetzt "
                                      "zur Homepage wechseln, um diese herunterzuladen?");
    EXPECT_EQ(dialog.content, "Neue Beitragssätze für 2026.");
    EXPECT_EQ(dialog.footer, "Für die Installation der neuen Version muss zirbo beendet werden!");
    ASSERT_EQ(dialog.buttons.size(), 2u);
    EXPECT_EQ(dialog.buttons[0].text, "&Ja, jetzt zur Homepage wechseln\nzirbo wird für die Installation beendet");
    EXPECT_EQ(dialog.buttons[1].text, "&Nein, mit zirbo weiterarbeiten");
    EXPECT_EQ(dialog.defaultButton, 1);
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_EQ(LastChecked(), Today());
    EXPECT_EQ(app.Stop(), 0);
}

TEST_F(UpdateCheckTest, WithoutAnUpdateHostTheAutomaticCheckStaysSilentAndStoresNoDate)
{
    int port = 0;
    {
        // This server lives only long enough to be given a free port. Once the block ends nobody
        // listens there, so the connection is refused at once instead of running into a time-out.
        CLoopbackServer gone([](const CReceivedRequest&) { return CServerAnswer{}; });
        port = gone.Port();
    }
    CRegistry::SetString(HKEY_LOCAL_MACHINE, ZIRBO_REGISTRY_KEY, kUpdateServerValue,
                         "127.0.0.1:" + std::to_string(port));
    ASSERT_TRUE(app.Start());
    PumpUntilHandedOver(1);
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_TRUE(ui.Host().TaskDialogs().empty());
    // A failed check must not count as today's check, or the program would not ask again on this
    // day.
    EXPECT_EQ(LastChecked(), "<fehlt>");
    EXPECT_FALSE(app.App().IsOnlineCheckDoneToday());
    EXPECT_EQ(app.Stop(), 0);
}

TEST_F(UpdateCheckTest, TheManualCheckReportsEveryOutcome)
{
    DisableAutomaticCheck();
    ASSERT_TRUE(app.Start());
    struct Case {
        const char* what;
        std::string reply;
        std::string message;  // empty: the new-version dialog
        std::string date;     // as the dialog shows it
        bool stored;          // the day of the check is stored
    };
    // The code must be a plain number: " 37001", "37001a" and "" are failures and are not read as
    // 37001. The day is stored where the reply could be read, whether or not it named a newer
    // version.
    const Case cases[] = {
        {"the same version", Reply("37000"), kNoNewerVersion, "", true},
        {"a newer version", Reply("37001"), "", "20.02.2026", true},
        {"a version code with a leading blank", Reply(" 37001"), kCheckFailed, "", false},
        {"a version code with a trailing letter", Reply("37001a"), kCheckFailed, "", false},
        {"an empty version code", Reply(""), kCheckFailed, "", false},
        {"the date before the version code", Reply("37001", "https://update.test/", true), "", "", true},
        {"a page that is no XML", "<html><body>Wartung</body></html>", kCheckFailed, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Messages and dialogs are compared from the first record on, so those of the case before
        // have to go.
        ui.Host().ClearRecords();
        // Without this the date stored by an earlier case would make a failed check look like a
        // stored one.
        CRegistry::DeleteValue(HKEY_CURRENT_USER, kSettingsKey, "OnlineServicesLastChecked");
        SetReply(c.reply);
        const int before = handedOver;
        CheckForUpdates();
        PumpUntilHandedOver(before + 1);
        if (c.message.empty()) {
            ASSERT_EQ(TaskDialogTitles().back(), kNewVersionTitle);
            // With the date ahead of the version code the dialog is expected to show no date:
            // c.date is empty and the text searched for is " vom  ist verfügbar", with two blanks.
            EXPECT_NE(ui.Host().TaskDialogs()[0].request.mainInstruction.find(" vom " + c.date + " ist verfügbar"),
                      std::string::npos);
            EXPECT_TRUE(ui.Messages().empty());
        } else {
            EXPECT_EQ(MessageTexts(), std::vector<std::string>{c.message});
            EXPECT_EQ(ui.Messages().at(0).icon, c.message == kNoNewerVersion ? MB_ICONINFORMATION : MB_ICONERROR);
        }
        // Checks both directions: a failed check must leave the value missing, a successful one
        // must have written today's date.
        EXPECT_EQ(LastChecked() == Today(), c.stored);
        EXPECT_EQ(server.Requests().back().Header("cache-control"), "no-cache");  // a manual check asks anew
    }
    EXPECT_EQ(app.Stop(), 0);
}

TEST_F(UpdateCheckTest, WithoutAnUpdateHostSetTheManualCheckSaysItFailedAndWhy)
{
    DisableAutomaticCheck();
    // Takes back the value the fixture's constructor has set.
    CRegistry::DeleteValue(HKEY_LOCAL_MACHINE, ZIRBO_REGISTRY_KEY, kUpdateServerValue);
    ASSERT_TRUE(app.Start());
    CheckForUpdates();
    // A result is handed over even though no request was sent, so the wait works here as in the
    // other tests.
    PumpUntilHandedOver(1);
    // Here the message adds the reason, because the user's installation lacks a setting; for a bad
    // reply only the general text appears and the reason goes to the log.
    EXPECT_EQ(MessageTexts(),
              std::vector<std::string>{std::string(kCheckFailed) + "\n\nEs ist kein Update-Server eingestellt "
                                                                   "(Installationswert \"UpdateCheckServer\")!"});
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_NE(app.LogText().find("Es ist kein Update-Server eingestellt"), std::string::npos);
    EXPECT_EQ(app.Stop(), 0);
}

// Each level takes 7 bytes. 200,000 levels make 1,400,000 bytes, beyond the 1,048,576 allowed, so
// the length is refused; 5,000 levels make only 35,000 bytes, pass that limit and are refused for
// their depth.
std::string NestedReply(size_t depth)
{
    std::string text;
    for (size_t i = 0; i < depth; ++i)
        text += "<a>";
    for (size_t i = 0; i < depth; ++i)
        text += "</a>";
    return text;
}

// Replies that would exhaust the memory: a deep XML document within and
// beyond the longest reply taken, a body announced as 2 GB and an endless
// chunked one. Each fails the check (the manual one says so), the log gives
// the reason, the program's memory stays within a bound, and the program
// stops taking a body it will not keep.
TEST_F(UpdateCheckTest, RepliesTooLongOrTooDeepFailTheCheckWithinABoundedMemory)
{
    DisableAutomaticCheck();
    ASSERT_TRUE(app.Start());
    // 64 * 1024 is 65,536 bytes, in hexadecimal 10000: the chunk size written before the block in
    // the chunked case. The two must change together.
    const std::string block(64 * 1024, 'x');
    // The most the server sends of the repeated part, 256 MB. It is less than the announced 2 GB
    // but far above the bounds checked below, so a client that read on would be noticed.
    constexpr size_t kOffered = 256u << 20;
    // The head ends after its last header line; each case adds its length or transfer header and
    // the blank line that ends the headers.
    const std::string head = "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nConnection: close\r\n";
    struct Case {
        const char* what;
        CServerAnswer answer;
        const char* logged;
    };
    const Case cases[] = {
        {"200,000 levels in 1.4 MB",
         {CLoopbackServer::Answer(200, NestedReply(200000))},
         "länger als die erlaubten 1048576 Bytes"},
        {"5,000 levels", {CLoopbackServer::Answer(200, NestedReply(5000))}, "tiefer als 64 Ebenen geschachtelt"},
        {"a Content-Length of 2 GB",
         {head + "Content-Length: 2147483648\r\n\r\n", false, false, block, kOffered},
         "mindestens 2147483648 Bytes"},
        {"an endless chunked body",
         {head + "Transfer-Encoding: chunked\r\n\r\n", false, false, "10000\r\n" + block + "\r\n", kOffered},
         "länger als die erlaubten 1048576 Bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui.Host().ClearRecords();
        SetRawAnswer(c.answer);
        // Both marks are taken right before the check, so that building the answers and the
        // earlier cases do not count.
        const size_t sentBefore = server.BytesSent();
        const CPeakMemory memory;
        ASSERT_TRUE(memory.ok());
        const int before = handedOver;
        CheckForUpdates();
        PumpUntilHandedOver(before + 1);
        EXPECT_EQ(MessageTexts(), std::vector<std::string>{kCheckFailed});
        EXPECT_NE(app.LogText().find(c.logged), std::string::npos);
        // The server runs in the same process, so its copies of the answer are part of this
        // growth, too.
        EXPECT_LT(memory.Growth(), 48u << 20);
        // Some data is always on its way in the socket buffers when the client hangs up, so the
        // bound leaves room for that. It is an eighth of the 256 MB offered.
        EXPECT_LT(server.BytesSent() - sentBefore, 32u << 20);
    }
    EXPECT_EQ(app.Stop(), 0);
}

TEST_F(UpdateCheckTest, ADownloadPageThatIsNoWebAddressIsNotOpenedAndTheProgramGoesOn)
{
    DisableAutomaticCheck();
    // The user asks for the download page each time, so only the address decides that nothing is
    // opened.
    newVersionAnswer = CNewVersionDialog::ID_DOWNLOAD;
    ASSERT_TRUE(app.Start());
    for (const char* address : {"ftp://update.test/zirbo.exe", "file:///tmp/zirbo", ""}) {
        SCOPED_TRACE(address);
        ui.Host().ClearRecords();
        SetReply(Reply("37001", address));
        const int before = handedOver;
        CheckForUpdates();
        PumpUntilHandedOver(before + 1);
        EXPECT_EQ(TaskDialogTitles().back(), kNewVersionTitle);
        EXPECT_NE(AfxGetMainWnd(), nullptr);  // not closed
    }
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_EQ(app.Stop(), 0);
}

TEST_F(UpdateCheckTest, TheDownloadPageOpensAndTheProgramEndsForTheInstallation)
{
    // The desktop's opener, faked: it notes the address it was given.
    CTempFolder bin;
    const std::string opener = bin.File("xdg-open");
    // The script writes each argument on a line of its own. The stream is a temporary, closed at
    // the end of this statement; a file still open for writing could not be executed.
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" << opener << ".args'\n";
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    // Copied into a string, since the setenv below may invalidate the pointer getenv returned. The
    // temporary folder goes in front so that the fake is found before a real xdg-open.
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", (bin.Path().string() + ":" + path).c_str(), 1);

    DisableAutomaticCheck();
    newVersionAnswer = CNewVersionDialog::ID_DOWNLOAD;
    // The scheme in capitals checks that its case does not matter and that the address is passed
    // on unchanged.
    SetReply(Reply("37001", "HTTPS://update.test/download?version=37001"));
    ASSERT_TRUE(app.Start());
    CheckForUpdates();
    PumpUntilHandedOver(1);
    EXPECT_EQ(TaskDialogTitles().back(), kNewVersionTitle);
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_EQ(AfxGetMainWnd(), nullptr);  // the main window closed: the program ends
    EXPECT_EQ(app.Stop(), 0);
    ::setenv("PATH", path.c_str(), 1);
    std::string opened;
    // The opener is a process of its own and may write its file after the program has ended, so
    // the file is opened anew until it has a line.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (opened.empty() && std::chrono::steady_clock::now() < limit) {
        std::ifstream args(opener + ".args");
        std::getline(args, opened);
        if (opened.empty())
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(opened, "HTTPS://update.test/download?version=37001");
}

TEST_F(UpdateCheckTest, ASlowManualCheckShowsItsProgressDialogUntilTheAnswerCame)
{
    DisableAutomaticCheck();
    // The value reappears in the request as "&Mode=Test", checked at the end.
    CRegistry::SetString(HKEY_LOCAL_MACHINE, ZIRBO_REGISTRY_KEY, kUpdateTestModeValue, "Test");
    SetReply(Reply("37000"), true);  // answered once the user sees the progress dialog
    ASSERT_TRUE(app.Start());
    CheckForUpdates();
    // CheckForUpdates returns only when the progress dialog has closed, so its record can be read
    // without pumping.
    ASSERT_EQ(TaskDialogTitles(), std::vector<std::string>{kProgressTitle});
    const TaskDialogRecord& progress = ui.Host().TaskDialogs()[0];
    EXPECT_EQ(progress.request.mainInstruction, "Bitte warten Sie, während zirbo nach Updates sucht ...");
    EXPECT_TRUE(progress.request.marqueeProgressBar);
    EXPECT_EQ(progress.request.commonButtons, std::vector<int>{IDCANCEL});
    EXPECT_EQ(progress.answer.button, IDCANCEL);  // closed by its timer
    EXPECT_TRUE(ui.Messages().empty());           // the outcome comes in idle time
    PumpUntilHandedOver(1);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{kNoNewerVersion});
    EXPECT_EQ(server.Requests().at(0).target, "/latest-version/?version=37000&Mode=Test");
    EXPECT_EQ(app.Stop(), 0);
}

TEST_F(UpdateCheckTest, AQuickManualCheckShowsNoProgressDialog)
{
    DisableAutomaticCheck();
    ASSERT_TRUE(app.Start());
    CheckForUpdates();  // the first one starts the module: the dialog waits for it
    PumpUntilHandedOver(1);
    // Only the second check is judged; the records of the first, whose dialog may have shown, are
    // dropped.
    ui.Host().ClearRecords();
    CheckForUpdates();
    // Two results in total: one of each check.
    PumpUntilHandedOver(2);
    EXPECT_TRUE(ui.Host().TaskDialogs().empty());
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{kNoNewerVersion});
    EXPECT_EQ(app.Stop(), 0);
}

TEST_F(UpdateCheckTest, AReplyAfterTheUserClosedTheProgressDialogIsDropped)
{
    DisableAutomaticCheck();
    SetReply(Reply("37001"), true);
    ASSERT_TRUE(app.Start());
    closeProgress = true;  // the user closes the progress dialog
    CheckForUpdates();
    ASSERT_EQ(TaskDialogTitles(), std::vector<std::string>{kProgressTitle});
    // The dialog is closed by now, so the reply naming a newer version arrives when nobody waits
    // for it.
    server.Release();
    PumpUntilHandedOver(1);
    // One result handed over and none taken: the reply was dropped, and no new-version dialog
    // follows although its code is 37001.
    EXPECT_EQ(taken, 0);
    EXPECT_EQ(TaskDialogTitles(), std::vector<std::string>{kProgressTitle});
    EXPECT_TRUE(ui.Messages().empty());

    // The next check works as ever.
    closeProgress = false;
    // This also takes back the hold, so the second check is answered without a Release.
    SetReply(Reply("37000"));
    CheckForUpdates();
    PumpUntilHandedOver(2);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{kNoNewerVersion});
    EXPECT_EQ(app.Stop(), 0);
}

TEST_F(UpdateCheckTest, AManualCheckDuringTheAutomaticOneWaitsForItAndReportsItInFull)
{
    SetReply(Reply("37000"), true);
    ASSERT_TRUE(app.Start());
    app.Pump();  // the automatic check
    // The request must have reached the server before the manual check starts, or the two would
    // not overlap. Its answer stays held until the progress dialog shows.
    ASSERT_TRUE(server.WaitForRequests(1));
    CheckForUpdates();
    EXPECT_EQ(TaskDialogTitles(), std::vector<std::string>{kProgressTitle});
    // One result serves both checks. The message shows that it was reported as a manual check's:
    // the automatic one stays silent when there is nothing newer.
    PumpUntilHandedOver(1);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{kNoNewerVersion});
    EXPECT_EQ(server.Requests().size(), 1u);  // no second request
    EXPECT_EQ(app.Stop(), 0);
}

TEST_F(UpdateCheckTest, TheProgramEndsDuringACheck)
{
    // Nothing in this test releases the answer, so its text does not matter; the check is still
    // waiting for it when the program stops.
    SetReply("", true);
    ASSERT_TRUE(app.Start());
    app.Pump();
    // Makes sure that Stop meets a request under way and not a check that has yet to begin.
    ASSERT_TRUE(server.WaitForRequests(1));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(app.Stop(), 0);
    // The limit shows that Stop breaks off the waiting request; the server would hold its answer
    // until it is itself destroyed, after the test.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_TRUE(ui.Messages().empty());
}

}  // namespace
