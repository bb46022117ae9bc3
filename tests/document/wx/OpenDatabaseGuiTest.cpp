// The program on the real toolkit with a database named on the command line:
// the database opens from the message loop at start-up, and the main window
// shows it with its menu, caption and status panes; saved as a screenshot
// under build/screenshots.
#include "app/StatusMonat.h"
#include "document/MainDoc.h"
#include "platform/ui/Afx.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/WxTest.h"

namespace {

using OpenDatabaseGui = CWxTest;

TEST_F(OpenDatabaseGui, TheMainWindowShowsTheDatabaseNamedOnTheCommandLine)
{
    CProgramRun program;
    // Once the database is open the user looks at the window and closes it.
    bool opened = false;
    bool shot = false;
    std::string caption;
    auto look = [&](CMainDoc* doc, CWnd& frame) {
        opened = doc && doc->IsDatabaseOpen();
        frame.SendMessage(WM_IDLEUPDATECMDUI, TRUE);
        Wx().Pump();
        caption = Wx().WidgetText(frame);
        EXPECT_TRUE(doc && doc->GetMonthPane() && Wx().HasWidget(*doc->GetMonthPane()));
        shot = Wx().SaveScreenshot(frame, Screenshot("hauptfenster-datenbank.png"));
        EXPECT_TRUE(Wx().UserClose(frame));
    };
    const int exitCode = program.Run([](CWnd&) {}, look);
    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(opened);
    EXPECT_TRUE(shot);
    EXPECT_EQ(caption, "Musterfirma - [Tischlerei Berger.zirbo] - zirbo");
}

}  // namespace
