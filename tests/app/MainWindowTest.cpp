// The main window of the running program, headless, with its real document:
// the main frame the application makes at its start; the file road through
// an accelerator and the menus, with the items following the open database
// through the update route; and the end of the program from the file menu.
#include "app/MainFrame.h"
#include "document/MainDoc.h"
#include "document/MainDocTemplate.h"
#include "platform/ui/MessageQueue.h"
#include "reports/MainViewCommands.h"
#include "tests/support/AppDriver.h"
#include "tests/support/SchemaFixture.h"

#include <gtest/gtest.h>

namespace {

class MainWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto docTemplate = std::make_unique<CMainDocTemplate>();
        m_pTemplate = docTemplate.get();
        app = std::make_unique<CAppDriver>(ui, std::move(docTemplate));
        ASSERT_TRUE(app->Start());
        app->Pump();
        frame = dynamic_cast<CMainFrame*>(app->MainWindow());
        ASSERT_NE(frame, nullptr);
    }

    CMainDoc& Doc() { return *m_pTemplate->GetDocument(); }

    // The state of menu items as the user finds them when the popups open.
    struct Item {
        std::vector<std::string> path;
        bool enabled;
    };
    void ExpectMenu(const std::vector<Item>& items)
    {
        for (const Item& item : items) {
            ASSERT_NE(ui.OpenMenuItem(*frame, item.path), nullptr) << item.path.back();
            EXPECT_EQ(ui.IsMenuItemEnabled(*frame, item.path), item.enabled) << item.path.back();
        }
    }
    std::vector<std::string> MenuBar() const
    {
        std::vector<std::string> tops;
        for (const CMenu::Item& item : frame->GetMenu()->GetItems())
            tops.push_back(item.text);
        return tops;
    }

    CHeadlessDriver ui;
    std::unique_ptr<CAppDriver> app;
    CMainFrame* frame = nullptr;

private:
    CMainDocTemplate* m_pTemplate = nullptr;
};

TEST_F(MainWindow, TheProgramStartsInItsMainFrameWithMenuToolbarAndStatusPanes)
{
    EXPECT_EQ(frame->GetWindowText(), "zirbo");
    EXPECT_EQ(frame->GetMenu(), Doc().GetMenuWithoutDatabase());
    ASSERT_NE(frame->GetToolBar(), nullptr);
    EXPECT_EQ(frame->GetToolBar()->GetItemID(0), ID_DIENSTNEHMER);
    const CStatusBar& bar = *frame->GetStatusBar();
    ASSERT_EQ(bar.GetPaneCount(), 4);
    EXPECT_EQ(bar.GetPaneWidth(1), 332);
    EXPECT_EQ(bar.GetPaneWidth(2), 135);
    EXPECT_EQ(bar.GetPaneWidth(3), 94);
    EXPECT_EQ(ui.Host().DialogsRun(), std::vector<UINT>{});  // the start-up splash is modeless
}

// A highlighted menu item of the reporting commands shows its prompt in the
// first status pane.
TEST_F(MainWindow, HighlightedReportingCommandsShowTheirPrompts)
{
    const struct {
        UINT id;
        const char* prompt;
    } cases[] = {
        {40514, "Druckt Übersicht über die verminderten AV-Beiträge."},
        {41613, "Erstellt Datenträger mit Adresse der Arbeitsstätte für Statistik Austria."},
        {41633, "Erstellt Datenträger mit der Meldung zum verminderten AV-Beitrag."},
        {41634, "Erstellt Datenträger mit der Storno-Meldung zum verminderten AV-Beitrag."},
        {41577, "Erstellt Datenträger mit Beitragsnachweisung für SV."},
    };
    const CStatusBar& bar = *frame->GetStatusBar();
    for (const auto& c : cases) {
        frame->SendMessage(WM_MENUSELECT, MAKEWPARAM(c.id, MF_STRING), 0);
        EXPECT_EQ(bar.GetPaneText(0), c.prompt) << c.id;
    }
}

TEST_F(MainWindow, TheFileRoadRunsThroughAcceleratorAndMenusWhoseItemsFollowTheDatabase)
{
    ExpectMenu({
        {{"&Datei", "&Neu..."}, true},
        {{"&Datei", "Ö&ffnen..."}, true},
        {{"&Datei", "Zuletzt geöffnete Datenbank"}, false},
        {{"&Datei", "&Beenden"}, true},
        {{"&?", "&Hilfethemen"}, true},
        {{"&?", "Inf&o..."}, true},
    });
    EXPECT_EQ(ui.OpenMenuItem(*frame, {"&Datei", "S&chließen"}), nullptr);

    // Ctrl+O: the open command of the document, with its file dialog.
    const std::string path = app->DataFolder() + "/Firma.zirbo";
    CopyNewEmployerDatabase(path);
    ui.Host().AnswerFileDialog(path);
    frame->SetFocus();
    ui.SetKeyDown(VK_CONTROL, true);
    ui.Press('O');
    ui.SetKeyDown(VK_CONTROL, false);
    ASSERT_EQ(ui.Host().FileDialogs().size(), 1u);
    EXPECT_EQ(ui.Host().FileDialogs()[0].title, "Datenbank öffnen");
    ASSERT_TRUE(Doc().IsDatabaseOpen());
    app->Pump();
    EXPECT_EQ(frame->GetWindowText(), "Musterfirma - [Firma.zirbo] - zirbo");
    EXPECT_EQ(MenuBar(),
              (std::vector<std::string>{"&Datei", "&Stammdaten", "&Abrechnung", "D&ruck", "&Export", "E&xtras", "&?"}));
    const std::string recent = frame->GetMenu()->GetMenuString(ID_FILE_MRU_FIRST, MF_BYCOMMAND);
    ASSERT_EQ(recent.substr(0, 3), "&1 ");
    ExpectMenu({
        {{"&Datei", "S&chließen"}, true},
        {{"&Datei", recent}, true},
        {{"&Datei", "&Beenden"}, true},
    });

    // "Schließen", then the file again from the recent-file entry.
    ASSERT_TRUE(ui.ChooseMenuItem(*frame, {"&Datei", "S&chließen"}));
    EXPECT_FALSE(Doc().IsDatabaseOpen());
    app->Pump();
    EXPECT_EQ(frame->GetWindowText(), "zirbo");
    EXPECT_EQ(frame->GetMenu(), Doc().GetMenuWithoutDatabase());
    ExpectMenu({{{"&Datei", recent}, true}});
    ASSERT_TRUE(ui.ChooseMenuItem(*frame, {"&Datei", recent}));
    EXPECT_TRUE(Doc().IsDatabaseOpen());
    EXPECT_EQ(Doc().GetDatabasePath(), path);
    EXPECT_TRUE(ui.Messages().empty());

    // "Beenden" closes the main window and ends the program.
    ASSERT_TRUE(ui.ChooseMenuItem(*frame, {"&Datei", "&Beenden"}));
    app->Pump();
    EXPECT_EQ(app->MainWindow(), nullptr);
    EXPECT_TRUE(CMessageQueue::Get().IsQuitPosted());
    EXPECT_EQ(app->Stop(), 0);
}

}  // namespace
