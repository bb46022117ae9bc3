// The main window on the real toolkit after the administrator's login: the
// month and filter panes, and the commands the main view enables for an
// administrator; saved as a screenshot under build/screenshots.
#include "app/StatusFilter.h"
#include "app/StatusMonat.h"
#include "document/MainDoc.h"
#include "platform/ui/Afx.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/ToolBar.h"
#include "reports/MainView.h"
#include "reports/all/ProgramView.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/WxTest.h"

#include <algorithm>

namespace {

using MainViewOnWx = CWxTest;

// The enabled state of each item of a popup of the menu bar, after the
// popup has been brought up to date as it opens, by label.
std::vector<std::string> EnabledItems(CWxHost& host, CWnd& frame, int position)
{
    std::vector<std::string> enabled;
    EXPECT_TRUE(CWxDriver(host).OpenMenu(frame, position));
    const std::vector<std::string> labels = CWxDriver(host).MenuItemLabels(frame, position);
    for (size_t i = 0; i < labels.size(); ++i)
        if (!labels[i].empty() && CWxDriver(host).MenuItemEnabled(frame, position, static_cast<int>(i)))
            enabled.push_back(labels[i]);
    return enabled;
}

TEST_F(MainViewOnWx, TheMainWindowAfterLoginShowsThePanesAndTheAdministratorsCommands)
{
    CProgramRun program;
    program.SetViewMaker(MakeMainView);
    bool looked = false;
    const int exitCode = program.Run(
        [](CWnd&) {},
        [&](CMainDoc* doc, CWnd& frame) {
            looked = true;
            ASSERT_TRUE(doc && doc->IsDatabaseOpen());
            Wx().Pump();
            ASSERT_NE(doc->GetMonthPane(), nullptr);
            ASSERT_NE(doc->GetFilterPane(), nullptr);
            EXPECT_TRUE(Wx().WidgetShown(*doc->GetMonthPane()));
            EXPECT_TRUE(Wx().WidgetShown(*doc->GetFilterPane()));

            // The notifications, the runs of the month, the options, the
            // settings, the tools, the employees, the master tables and the users
            // are there; print and export are not built yet. The toolkit gives
            // the accelerator of a label in its own words.
            EXPECT_EQ(EnabledItems(*host, frame, 5),
                      (std::vector<std::string>{
                          "Aktuelle &Benachrichtigungen anzeigen...", "&Monatsabschluss...",
                          "Monatsabschluss &rückgängig...", "Monatsabschluss (bis zum aktuell gewählten Monat) ...",
                          "Monatsabschluss rückgängig (bis zum aktuell gewählten Monat) ...",
                          "Abrechnungen &löschen...", "Rückstellung BMGL berechnen", "Schwerarbeitszeiten übernehmen",
                          "Aufrollungen für die Teuerungsprämie und die Pflichtaufrollungs-"
                          "Korrektur (§ 77/4a) anlegen...",
                          "SEPA-Umstellung...", "mBGM-Umstellung...", "&Optionen (mandantenspezifisch) ...",
                          "&Einstellungen (mandantenübergreifend) ...", "&Rechner...", "&Fehlerbehebung...",
                          "Auf &Updates überprüfen...", "&Fernwartung starten..."}));
            EXPECT_EQ(EnabledItems(*host, frame, 1),
                      (std::vector<std::string>{"&Dienstnehmer...\tCtrl+D", "&Lohnarten...\tCtrl+L", "&Firma...",
                                                "&Betriebe...", "&Krankenkassen...", "&Gemeinden...",
                                                "G&ewerkschaften...", "B&ankkonten...", "F&IBU-Konten...",
                                                "K&ostenstellen...", "B&enutzer..."}));
            CToolBar* toolbar = static_cast<CFrameWnd&>(frame).GetToolBars().front();
            Wx().Pump();
            EXPECT_TRUE(Wx().WidgetEnabled(*toolbar));
            EXPECT_TRUE(Wx().SaveScreenshot(frame, Screenshot("hauptfenster-nach-anmeldung.png")));

            const std::vector<std::string> file = Wx().MenuItemLabels(frame, 0);
            const auto beenden = std::find(file.begin(), file.end(), "&Beenden");
            ASSERT_NE(beenden, file.end());
            EXPECT_TRUE(Wx().UserChooseMenuItem(frame, 0, static_cast<int>(beenden - file.begin())));
        });
    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(looked);
}

}  // namespace
