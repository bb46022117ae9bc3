/*
 * Runs the application object inside a temporary home folder. The constructor redirects ZIRBO_HOME
 * and builds the application, Start hooks its idle work into the message queue, and Stop closes
 * the window, drains the loop and unhooks it. Commands and menu clicks yield nothing when there is
 * no main window.
 */
#include "tests/support/AppDriver.h"

#include "platform/registry/Folders.h"
#include "platform/ui/Afx.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/Wnd.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

CAppDriver::CAppDriver(CHeadlessDriver& ui, std::unique_ptr<CSingleDocTemplate> docTemplate) : m_ui(ui)
{
    // An unset variable is told apart from an empty one, so the destructor can restore either
    // state.
    if (const char* home = std::getenv("ZIRBO_HOME")) {
        m_hadHome = true;
        m_savedHome = home;
    }
    ::setenv("ZIRBO_HOME", m_home.Path().c_str(), 1);
    EnsureInstallationValues();
    m_app = std::make_unique<CQDLohnApp>();
    m_app->SetDocTemplate(docTemplate ? std::move(docTemplate) : std::make_unique<CFakeDocTemplate>(m_document));
}

CAppDriver::~CAppDriver()
{
    if (m_started && !m_stopped)
        Stop();
    // The application is destroyed while ZIRBO_HOME still names the temporary folder.
    m_app.reset();
    if (m_hadHome)
        ::setenv("ZIRBO_HOME", m_savedHome.c_str(), 1);
    else
        ::unsetenv("ZIRBO_HOME");
}

BOOL CAppDriver::Start()
{
    // Set before InitInstance, so the destructor also runs Stop after a failed start.
    m_started = true;
    CQDLohnApp* app = m_app.get();
    CMessageQueue::Get().SetIdleHandler([app](LONG count) { return app->OnIdle(count); });
    return m_app->InitInstance();
}

void CAppDriver::SendCommand(UINT id)
{
    if (CWnd* main = MainWindow())
        main->SendMessage(WM_COMMAND, id, 0);
}

void CAppDriver::PostCommand(UINT id)
{
    if (CWnd* main = MainWindow())
        main->PostMessage(WM_COMMAND, id, 0);
}

BOOL CAppDriver::ChooseMenuItem(const std::vector<std::string>& path)
{
    CFrameWnd* frame = MainFrame();
    return frame && m_ui.ChooseMenuItem(*frame, path);
}

bool CAppDriver::IsMenuItemEnabled(const std::vector<std::string>& path)
{
    CFrameWnd* frame = MainFrame();
    return frame && m_ui.IsMenuItemEnabled(*frame, path);
}

void CAppDriver::Pump()
{
    m_ui.Pump();
}

int CAppDriver::Stop()
{
    m_stopped = true;
    if (CWnd* main = MainWindow()) {
        main->SendMessage(WM_CLOSE);
        GetHost().RunMessageLoop();
    }
    // The handler holds a raw pointer to the application, so it must be gone before m_app is
    // destroyed.
    CMessageQueue::Get().SetIdleHandler(nullptr);
    return m_app->ExitInstance();
}

CWnd* CAppDriver::MainWindow() const
{
    return AfxGetMainWnd();
}

CFrameWnd* CAppDriver::MainFrame() const
{
    return dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
}

std::string CAppDriver::DataFolder() const
{
    return m_home.File("data");
}

std::string CAppDriver::LogText() const
{
    std::ostringstream text;
    std::error_code ec;
    // With ec, a missing log folder gives an empty range and thus an empty text instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(DataFolder() + "/Log", ec))
        text << std::ifstream(entry.path()).rdbuf();
    return text.str();
}
