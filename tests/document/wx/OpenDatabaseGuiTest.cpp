// The program on the real toolkit with a database named on the command line:
// the database opens from the message loop at start-up, and the main window
// shows it with its menu, caption and status panes; saved as a screenshot
// under build/screenshots.
#include "app/QDLohnApp.h"
#include "app/StatusMonat.h"
#include "document/MainDoc.h"
#include "document/MainDocTemplate.h"
#include "platform/registry/Folders.h"
#include "platform/ui/Afx.h"
#include "tests/support/SchemaFixture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WxTest.h"

#include <cstdlib>

namespace {

using OpenDatabaseGui = CWxTest;

TEST_F(OpenDatabaseGui, TheMainWindowShowsTheDatabaseNamedOnTheCommandLine)
{
    CTempFolder home;
    ::setenv("ZIRBO_HOME", home.Path().c_str(), 1);
    EnsureInstallationValues();
    const std::string path = home.File("data/Tischlerei Berger.zirbo");
    CopyNewEmployerDatabase(path);
    {
        CQDLohnApp app;
        auto docTemplate = std::make_unique<CMainDocTemplate>();
        CMainDocTemplate* created = docTemplate.get();
        app.SetDocTemplate(std::move(docTemplate));
        app.SetCommandLine({path});
        ASSERT_TRUE(app.InitInstance());
        CWnd* frame = AfxGetMainWnd();
        ASSERT_NE(frame, nullptr);

        // Once the database is open the user looks at the window and closes it.
        bool opened = false;
        bool shot = false;
        std::string caption;
        int ticks = 0;
        frame->HandleMessage(WM_TIMER, [&](WPARAM, LPARAM) -> LRESULT {
            CMainDoc* doc = created->GetDocument();
            if (++ticks < 50 && !(doc && doc->IsDatabaseOpen() && ticks > 3))
                return 0;
            frame->KillTimer(1);
            opened = doc && doc->IsDatabaseOpen();
            frame->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
            host->Pump();
            caption = host->WidgetText(*frame);
            EXPECT_TRUE(doc && doc->GetMonthPane() && host->HasWidget(*doc->GetMonthPane()));
            shot = host->SaveScreenshot(*frame, Screenshot("hauptfenster-datenbank.png"));
            EXPECT_TRUE(host->UserClose(*frame));
            return 0;
        });
        frame->SetTimer(1, 100);
        EXPECT_EQ(app.Run(), 0);
        EXPECT_TRUE(opened);
        EXPECT_TRUE(shot);
        EXPECT_EQ(caption, "Musterfirma - [Tischlerei Berger.zirbo] - zirbo");
    }
    ::unsetenv("ZIRBO_HOME");
}

}  // namespace
