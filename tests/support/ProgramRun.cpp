/*
 * Runs the whole application inside a test. The constructor points ZIRBO_HOME at a temporary
 * folder and puts a new employer database there, Run starts the application on it and hands
 * control to the two callbacks, and the destructor restores the environment. Since the variable
 * belongs to the process, lifetimes of two such objects must nest.
 */
#include "tests/support/ProgramRun.h"

#include "app/QDLohnApp.h"
#include "document/MainDoc.h"
#include "document/MainDocTemplate.h"
#include "payroll/FollowUpServices.h"
#include "platform/registry/Folders.h"
#include "platform/ui/Afx.h"
#include "tests/support/FollowUpServicesOff.h"
#include "tests/support/SchemaFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>

CProgramRun::CProgramRun()
{
    if (const char* home = std::getenv("ZIRBO_HOME"))
        m_savedHome = home;
    ::setenv("ZIRBO_HOME", m_home.Path().c_str(), 1);
    // Must follow setenv, so that the values go into this run's home.
    EnsureInstallationValues();
    m_path = m_home.File("data/Tischlerei Berger.zirbo");
    CopyNewEmployerDatabase(m_path);
}

CProgramRun::~CProgramRun()
{
    // The home of the test program again (DesktopFolders.h), or none.
    if (m_savedHome.empty())
        ::unsetenv("ZIRBO_HOME");
    else
        ::setenv("ZIRBO_HOME", m_savedHome.c_str(), 1);
}

int CProgramRun::Run(const std::function<void(CWnd& frame)>& started,
                     const std::function<void(CMainDoc* doc, CWnd& frame)>& opened)
{
    CQDLohnApp app;
    auto docTemplate = std::make_unique<CMainDocTemplate>(nullptr, m_makeView);
    // Taken before the move; the timer handler needs the template after the application owns it.
    CMainDocTemplate* created = docTemplate.get();
    app.SetDocTemplate(std::move(docTemplate));
    app.SetCommandLine({m_path});
    // As the program wires its layers at start-up; taken away again when
    // the run ends, so later tests of the program see none.
    RegisterFollowUpServices();
    // Declared after app, so the services are unregistered before the application is destroyed, on
    // the early return too.
    struct CAbmeldung {
        ~CAbmeldung() { UnregisterFollowUpServices(); }
    } abmeldung;
    const BOOL initialised = app.InitInstance();
    EXPECT_TRUE(initialised);
    CWnd* frame = AfxGetMainWnd();
    EXPECT_NE(frame, nullptr);
    if (!initialised || !frame)
        return -1;
    started(*frame);

    int ticks = 0;
    frame->HandleMessage(WM_TIMER, [&](WPARAM, LPARAM) -> LRESULT {
        CMainDoc* doc = created->GetDocument();
        // Opens at the fourth tick at the earliest; at tick 100, ten seconds at 100 ms, it goes on
        // regardless, and doc may then be null.
        if (++ticks < 100 && !(doc && doc->IsDatabaseOpen() && ticks > 3))
            return 0;
        // Stopped first, so that a message loop run inside opened gets no further ticks from this
        // timer.
        frame->KillTimer(1);
        opened(doc, *frame);
        return 0;
    });
    frame->SetTimer(1, 100);
    return app.Run();
}
