// Starts and stops the program's application object on the headless window
// model, as the program does on the wx host: InitInstance with the given
// arguments, then the message loop driven by the test (send or post menu
// commands, pump), and at the end the close of the main window and
// ExitInstance, whose result is the exit code.
//
// Each driver gives the application a folder of its own (ZIRBO_HOME: the
// registry hives, the data folder with the log, the named objects) with the
// installation values written as the setup does. Without a document template
// of the test's own, the driver makes the main frame over a fake document
// (Document()).
//
// Use it beside a CHeadlessDriver, which it needs for the host:
//   CHeadlessDriver ui;
//   CAppDriver app(ui);
//   app.SetArguments({"/R:Sicherung"});
//   ASSERT_TRUE(app.Start());
//   app.Pump();
//   EXPECT_EQ(app.Stop(), 0);
#pragma once

#include "app/QDLohnApp.h"
#include "tests/support/FakeDocument.h"
#include "tests/support/HeadlessDriver.h"
#include "tests/support/TempFolder.h"

#include <memory>
#include <string>
#include <vector>

class CAppDriver {
public:
    explicit CAppDriver(CHeadlessDriver& ui, std::unique_ptr<CSingleDocTemplate> docTemplate = nullptr);
    ~CAppDriver();
    CAppDriver(const CAppDriver&) = delete;
    CAppDriver& operator=(const CAppDriver&) = delete;

    void SetArguments(std::vector<std::string> arguments) { m_app->SetCommandLine(std::move(arguments)); }
    // InitInstance; FALSE ends the program (Stop then gives the exit code).
    BOOL Start();
    // A menu command to the main window, sent now or posted for the next pump.
    void SendCommand(UINT id);
    void PostCommand(UINT id);
    // The user's click on an item of the main window's menu, by the texts of
    // its popups and item ({"E&xtras", "&Monatsabschluss..."}); FALSE, and
    // nothing sent, when the item is missing or greyed.
    BOOL ChooseMenuItem(const std::vector<std::string>& path);
    bool IsMenuItemEnabled(const std::vector<std::string>& path);
    // Posted messages, due timers and idle passes (the application's OnIdle).
    void Pump();
    // Closes the main window, lets the loop end and runs ExitInstance; the
    // exit code of the process. After a failed Start only ExitInstance runs.
    int Stop();

    CQDLohnApp& App() { return *m_app; }
    // The fake document of the default template.
    CFakeDocument& Document() { return m_document; }
    CWnd* MainWindow() const;
    CFrameWnd* MainFrame() const;
    // ZIRBO_HOME of this run and the data folder below it.
    const CTempFolder& Home() const { return m_home; }
    std::string DataFolder() const;
    // The text of today's log file, empty when there is none.
    std::string LogText() const;

private:
    CHeadlessDriver& m_ui;
    CTempFolder m_home;
    std::string m_savedHome;
    bool m_hadHome = false;
    CFakeDocument m_document;
    std::unique_ptr<CQDLohnApp> m_app;
    bool m_started = false;
    bool m_stopped = false;
};
