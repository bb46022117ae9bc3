// Tab pages: the page-setup record with its two pages and the company
// establishment's five, with pages a user may not see, the stored tab,
// the Tab key across pages, validation and closing across all of them.
#include "tests/forms/FormsFixture.h"

#include "app/DBWinApp.h"
#include "forms/DBPageDlg.h"
#include "forms/WndDBExt.h"
#include "platform/ui/TabCtrl.h"

#include <set>

namespace {

// Drives tab pages through the scripted user interface: each test builds a dialog over a record,
// hands ui.OnDialog a callback for that template id, then calls DoModalEx, which runs the callback
// while the dialog is open. The callback has to end the dialog itself, by OK, Cancel or EndDialog.
// CPageSetupDlg is steered by two sets of page ids, one for pages that may not be shown and one
// for pages that refuse to close, and it traces the closing checks in the order they run. The
// fixture supplies the templates, a filled page-setup record and short ways to the tab control and
// its pages.
enum : UINT { IDD_OHNE_REITER = 9510, IDC_STANDARD = 1334 };

// A record dialog of the page-setup record without a tab control.
// clang-format off
const DialogTemplate kOhneReiter{IDD_OHNE_REITER, "Ohne Reiter", WS_POPUP | WS_CAPTION, 0, 0, {
    {IDOK,     "Button", "&Ok",        BS_DEFPUSHBUTTON | WS_TABSTOP, 0, 0, 0, 0},
    {IDCANCEL, "Button", "&Abbrechen", WS_TABSTOP,                    0, 0, 0, 0},
}};

// The establishment with a tab control and five small pages.
const DialogTemplate kBetrieb{DBID_BETRIEB, "Betrieb bearbeiten", WS_POPUP | WS_CAPTION, 0, 0, {
    {IDC_DB_TAB,     "SysTabControl32", "",           WS_TABSTOP,                    0, 0, 0, 0},
    {IDOK,     "Button",          "&Ok",        BS_DEFPUSHBUTTON | WS_TABSTOP, 0, 0, 0, 0},
    {IDCANCEL, "Button",          "&Abbrechen", WS_TABSTOP,                    0, 0, 0, 0},
}};
// clang-format on

DialogTemplate BetriebPage(UINT id)
{
    // WS_CHILD and DS_CONTROL let the page live inside another dialog. Its one label has the id
    // 0xFFFF and takes no focus.
    return DialogTemplate{id, "", WS_CHILD | DS_CONTROL, 0, 0, {{0xFFFF, "Static", "Seite", SS_LEFT, 0, 0, 0, 0}}};
}

// SetUp registers one template for each of these ids, and the test of a new establishment counts
// on all five pages.
const DialogTemplate kBetriebPages[] = {BetriebPage(164), BetriebPage(328), BetriebPage(165), BetriebPage(166),
                                        BetriebPage(294)};

// The page-setup dialog with pages a user may not see, and pages whose
// closing check answers as the test says, each traced.
class CPageSetupDlg : public CDBDlg {
public:
    CPageSetupDlg(CDBData* pRecord) : CDBDlg(pRecord, nullptr, FALSE, FALSE, FALSE) {}

    // Page ids that CanShowPage turns down. Fill it before DoModalEx when the opening page
    // matters. A forbidden page is still created and counted, it just does not show.
    std::set<WORD> forbidden;
    // Page ids whose CanClose answers no. It is looked up at each check, so a test may change it
    // while the dialog is open.
    std::set<WORD> refusing;
    // One entry for each closing check, in call order: a page adds its id as a decimal number, the
    // dialog adds "Dialog".
    std::vector<std::string> closing;

    BOOL CanShowPage(WORD nPageId) override { return forbidden.count(nPageId) == 0; }
    // Hands the dialog to the page as its owner, so that the page can reach the refusing set and
    // the trace.
    CDBPageDlg* CreatePage(WORD nPageId) override { return new CPage(GetRecord(), this, nPageId); }
    BOOL CanClose() override
    {
        closing.push_back("Dialog");
        return TRUE;
    }

private:
    struct CPage : CDBPageDlg {
        CPage(CDBData* pRecord, CPageSetupDlg* pOwner, WORD nId) : CDBPageDlg(pRecord, pOwner), owner(pOwner), id(nId)
        {
        }
        BOOL CanClose() override
        {
            // Traced before the answer is given, so a page that refuses appears in the trace as
            // well.
            owner->closing.push_back(std::to_string(id));
            return owner->refusing.count(id) == 0;
        }
        CPageSetupDlg* owner;
        WORD id;
    };
};

class TabPages : public FormsTest {
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        RegisterDialogTemplates({&kOhneReiter, &kBetrieb});
        for (const DialogTemplate& page : kBetriebPages)
            RegisterDialogTemplate(page);
        // The record has no database behind it, so what a test types stays in its fields.
        printer = std::make_unique<CDBData>(DBID_PRINTERSETTINGS, nullptr);
        // Every field gets a number that parses, so OK can fail only on a value or a refusal the
        // test brings in itself.
        for (CType* field = printer->GetFirstField(); field; field = printer->GetNextField())
            field->SetText("1,00");
    }
    void TearDown() override
    {
        // The record goes before the base fixture is taken down, the reverse of the order in
        // SetUp.
        printer.reset();
        FormsTest::TearDown();
    }
    void StoreTab(WORD dlgId, int tab)
    {
        char name[16];
        // The id is written as four upper-case hex digits, so 10 gives "TabDlg000A". A WORD never
        // needs more than four, which makes ten characters and the terminator in a buffer of 16.
        std::snprintf(name, sizeof name, "TabDlg%04X", dlgId);
        GetDBWinApp()->WriteProfileInt("UISettings", name, tab);
    }
    // Only for dialogs whose template has a tab control, since the result of the cast is
    // dereferenced.
    static CTabCtrl& Tab(CDialog& d) { return *dynamic_cast<CTabCtrl*>(d.GetDlgItem(IDC_DB_TAB)); }
    // The pages are children of the tab control, not of the dialog, so the lookup goes through the
    // tab control.
    static CWnd& Page(CDialog& d, UINT id) { return *Tab(d).GetDlgItem(static_cast<int>(id)); }
    static bool Shows(CDialog& d, UINT id) { return Page(d, id).IsWindowVisible() != FALSE; }

    std::unique_ptr<CDBData> printer;
};

TEST_F(TabPages, ThePagesOfTheRegistryStandInTheTabControlAndTheFirstAllowedOneShows)
{
    CPageSetupDlg dlg(printer.get());
    dlg.forbidden = {IDD_JUSTIERUNG};
    ui.OnDialog(DBID_PRINTERSETTINGS, [&](CDialog& d) {
        EXPECT_EQ(dlg.GetPageCount(), 2);
        EXPECT_EQ(Tab(d).GetItemText(0), "Justierung");
        EXPECT_EQ(Tab(d).GetItemText(1), "Seitenränder");
        EXPECT_EQ(Tab(d).GetCurSel(), 1);
        EXPECT_FALSE(Shows(d, IDD_JUSTIERUNG));
        EXPECT_TRUE(Shows(d, IDD_RAENDER));
        // The fields on the pages show the record.
        EXPECT_EQ(Page(d, IDD_RAENDER).GetDlgItemText(IDC_PORTRAIT_LEFT), "1,00");
        // The hidden page is filled too: its fields are bound when the dialog opens, not when the
        // page is first shown.
        EXPECT_EQ(Page(d, IDD_JUSTIERUNG).GetDlgItemText(IDC_PORTRAIT_HORZ), "1,00");
        EXPECT_EQ(dlg.FindPage(IDD_RAENDER), dlg.GetPage(1));
        ui.PressCancel(d);
    });
    EXPECT_EQ(dlg.DoModalEx(), IDCANCEL);
}

TEST_F(TabPages, TheStoredTabOpensUnlessItIsOutOfRangeOrForbidden)
{
    struct Case {
        int stored;  // -1: nothing stored
        bool forbidFirst;
        int shown;
    };
    // The case with nothing stored has to come first, because a stored tab stays for the cases
    // after it. With two pages, 7 and -5 are out of range and give page 0; a stored 0 with the
    // first page forbidden gives page 1.
    const std::vector<Case> cases = {{-1, false, 0}, {1, false, 1}, {7, false, 0}, {0, true, 1}, {-5, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        if (c.stored != -1)
            StoreTab(DBID_PRINTERSETTINGS, c.stored);
        CPageSetupDlg dlg(printer.get());
        if (c.forbidFirst)
            dlg.forbidden = {IDD_JUSTIERUNG};
        // No case expects -2, so a callback that never ran fails the comparison.
        int shown = -2;
        ui.OnDialog(DBID_PRINTERSETTINGS, [&](CDialog& d) {
            shown = dlg.GetActivePage();
            d.EndDialog(IDCANCEL);  // closes without storing the tab
        });
        dlg.DoModalEx();
        EXPECT_EQ(shown, c.shown);
    }
}

TEST_F(TabPages, ADialogWithoutTabControlHasNoPages)
{
    struct CMapped : CPageSetupDlg {
        using CPageSetupDlg::CPageSetupDlg;
        // Gives this dialog the layout id of the page-setup record, which has two pages, so the
        // count of 0 comes from the missing tab control.
        WORD MapLayoutID(WORD) override { return DBID_PRINTERSETTINGS; }
    } dlg(printer.get());
    ui.OnDialog(IDD_OHNE_REITER, [&](CDialog& d) {
        EXPECT_EQ(dlg.GetPageCount(), 0);
        ui.PressCancel(d);
    });
    EXPECT_EQ(dlg.DoModalEx(IDD_OHNE_REITER), IDCANCEL);
}

TEST_F(TabPages, AClickOnTheTabOfAForbiddenPageIsRefused)
{
    CPageSetupDlg dlg(printer.get());
    dlg.forbidden = {IDD_RAENDER};
    ui.OnDialog(DBID_PRINTERSETTINGS, [&](CDialog& d) {
        ui.Select(d, IDC_DB_TAB, 1);
        EXPECT_EQ(ui.LastMessage(), "Sie sind nicht berechtigt, diese Seite anzuzeigen!");
        EXPECT_EQ(ui.Messages().back().icon, MB_ICONINFORMATION);
        EXPECT_EQ(Tab(d).GetCurSel(), 0);
        EXPECT_TRUE(Shows(d, IDD_JUSTIERUNG));
        EXPECT_FALSE(Shows(d, IDD_RAENDER));
        ui.PressCancel(d);
    });
    dlg.DoModalEx();
}

TEST_F(TabPages, CtrlTabAndCtrlShiftTabSwitchPagesAndWrapAround)
{
    CPageSetupDlg dlg(printer.get());
    ui.OnDialog(DBID_PRINTERSETTINGS, [&](CDialog& d) {
        Tab(d).SetFocus();
        ui.SetKeyDown(VK_CONTROL, true);
        ui.Press(VK_TAB);
        EXPECT_EQ(dlg.GetActivePage(), 1);
        ui.Press(VK_TAB);  // on the last page: the first
        EXPECT_EQ(dlg.GetActivePage(), 0);
        ui.SetKeyDown(VK_SHIFT, true);
        ui.Press(VK_TAB);  // on the first page: the last
        EXPECT_EQ(dlg.GetActivePage(), 1);
        EXPECT_EQ(CWnd::GetFocus(), &Tab(d));
        // A key set down stays down until it is released, so both are let go before the dialog is
        // cancelled.
        ui.SetKeyDown(VK_SHIFT, false);
        ui.SetKeyDown(VK_CONTROL, false);
        ui.PressCancel(d);
    });
    dlg.DoModalEx();
}

TEST_F(TabPages, TabAndShiftTabEnterAndLeaveThePageAtItsEnds)
{
    CPageSetupDlg dlg(printer.get());
    ui.OnDialog(DBID_PRINTERSETTINGS, [&](CDialog& d) {
        CWnd& page = Page(d, IDD_JUSTIERUNG);
        Tab(d).SetFocus();
        ui.Press(VK_TAB);  // from the tab control into the page
        EXPECT_EQ(CWnd::GetFocus(), page.GetDlgItem(IDC_PORTRAIT_HORZ));
        ui.Press(VK_TAB);
        EXPECT_EQ(CWnd::GetFocus(), page.GetDlgItem(IDC_PORTRAIT_VERT));
        // Jumps straight to the page's last field instead of tabbing through those between.
        page.GetDlgItem(IDC_LANDSCAPE_VERT)->SetFocus();
        ui.Press(VK_TAB);  // the last field: the control after the tab control
        EXPECT_EQ(CWnd::GetFocus(), d.GetDlgItem(IDC_STANDARD));
        ui.SetKeyDown(VK_SHIFT, true);
        ui.Press(VK_TAB);  // back: into the page's last field
        EXPECT_EQ(CWnd::GetFocus(), page.GetDlgItem(IDC_LANDSCAPE_VERT));
        page.GetDlgItem(IDC_PORTRAIT_HORZ)->SetFocus();
        ui.Press(VK_TAB);  // the first field: the tab control
        EXPECT_EQ(CWnd::GetFocus(), &Tab(d));
        ui.SetKeyDown(VK_SHIFT, false);
        ui.PressCancel(d);
    });
    dlg.DoModalEx();
}

TEST_F(TabPages, AValueThatDoesNotParseKeepsTheDialogOpenOnItsPageAndControl)
{
    CPageSetupDlg dlg(printer.get());
    ui.OnDialog(DBID_PRINTERSETTINGS, [&](CDialog& d) {
        CWnd& raender = Page(d, IDD_RAENDER);
        ui.Select(d, IDC_DB_TAB, 1);
        ui.Type(raender, IDC_PORTRAIT_LEFT, "zwei");
        // Leaving the page with "zwei" in the field is allowed; the value is read only on OK,
        // which then has to bring page 1 back.
        ui.Select(d, IDC_DB_TAB, 0);
        EXPECT_EQ(dlg.GetActivePage(), 0);
        ui.PressOK(d);
        EXPECT_FALSE(dlg.IsEnded());
        EXPECT_EQ(dlg.GetActivePage(), 1);
        EXPECT_EQ(Tab(d).GetCurSel(), 1);
        EXPECT_EQ(CWnd::GetFocus(), raender.GetDlgItem(IDC_PORTRAIT_LEFT));
        EXPECT_NE(ui.LastMessage().find("für 'Links' "), std::string::npos) << ui.LastMessage();
        EXPECT_EQ(ui.Messages().back().icon, MB_ICONERROR);
        EXPECT_TRUE(dlg.closing.empty());  // no closing check before every value is read
        ui.Type(raender, IDC_PORTRAIT_LEFT, "2,5");
        ui.PressOK(d);
    });
    EXPECT_EQ(dlg.DoModalEx(), IDOK);
    // The typed "2,5" is read as a number and comes back with two decimals.
    EXPECT_EQ(printer->FindField("PortraitLeft")->GetPlainText(), "2,50");
}

TEST_F(TabPages, ClosingAsksEveryPageBeforeTheDialogAndStopsAtARefusal)
{
    CPageSetupDlg dlg(printer.get());
    dlg.refusing = {IDD_RAENDER};
    ui.OnDialog(DBID_PRINTERSETTINGS, [&](CDialog& d) {
        ui.PressOK(d);
        EXPECT_FALSE(dlg.IsEnded());
        // The first page agrees, the second refuses, and the dialog's own check is not reached.
        EXPECT_EQ(dlg.closing, (std::vector<std::string>{"245", "246"}));
        dlg.refusing.clear();
        // Without this the second attempt would be appended to the two entries of the first.
        dlg.closing.clear();
        ui.PressOK(d);
        EXPECT_EQ(dlg.closing, (std::vector<std::string>{"245", "246", "Dialog"}));
    });
    EXPECT_EQ(dlg.DoModalEx(), IDOK);
}

TEST_F(TabPages, EnterOrOkOnAPageClosesTheOwnerThroughItsOkPath)
{
    CPageSetupDlg dlg(printer.get());
    ui.OnDialog(DBID_PRINTERSETTINGS, [&](CDialog& d) {
        Page(d, IDD_JUSTIERUNG).GetDlgItem(IDC_PORTRAIT_HORZ)->SetFocus();
        ui.Press(VK_RETURN);
        EXPECT_TRUE(dlg.IsEnded());
        EXPECT_EQ(dlg.closing, (std::vector<std::string>{"245", "246", "Dialog"}));
    });
    EXPECT_EQ(dlg.DoModalEx(), IDOK);

    CPageSetupDlg second(printer.get());
    ui.OnDialog(DBID_PRINTERSETTINGS, [&](CDialog&) {
        second.GetPage(0)->OnOK();  // posts the owner's OK
        // The OK is only waiting in the message queue here; Pump delivers it and ends the dialog.
        EXPECT_FALSE(second.IsEnded());
        ui.Pump();
        EXPECT_TRUE(second.IsEnded());
    });
    EXPECT_EQ(second.DoModalEx(), IDOK);
}

TEST_F(TabPages, ANewRecordStartsOnItsFirstPageAnExistingOneOnTheStoredTab)
{
    // Tab 2 is within the five pages, so opening on page 0 shows that a new record ignores the
    // stored tab.
    StoreTab(DBID_BETRIEB, 2);
    StoreTab(DBID_PRINTERSETTINGS, 1);
    CDBData betrieb(DBID_BETRIEB, &db);
    ASSERT_TRUE(betrieb.AddNew());
    CDBDlg neu(&betrieb, nullptr, FALSE, FALSE, FALSE);
    ui.OnDialog(DBID_BETRIEB, [&](CDialog& d) {
        EXPECT_EQ(neu.GetPageCount(), 5);
        EXPECT_EQ(neu.GetActivePage(), 0);
        d.EndDialog(IDCANCEL);
    });
    neu.DoModalEx();
    // The record from AddNew is still pending after the dialog closes and is dropped here unsaved.
    betrieb.CancelUpdate();

    CPageSetupDlg vorhanden(printer.get());
    ui.OnDialog(DBID_PRINTERSETTINGS, [&](CDialog& d) {
        EXPECT_EQ(vorhanden.GetActivePage(), 1);
        d.EndDialog(IDCANCEL);
    });
    vorhanden.DoModalEx();
}

TEST_F(TabPages, DialogsLeadTheUserToAPageControlAndSwitchAPagesControls)
{
    CPageSetupDlg dlg(printer.get());
    ui.OnDialog(DBID_PRINTERSETTINGS, [&](CDialog& d) {
        dlg.GotoPageControl(IDD_RAENDER, IDC_PORTRAIT_LEFT);
        EXPECT_EQ(dlg.GetActivePage(), 1);
        EXPECT_EQ(CWnd::GetFocus(), Page(d, IDD_RAENDER).GetDlgItem(IDC_PORTRAIT_LEFT));
        dlg.GotoPageControl(4711, IDC_PORTRAIT_LEFT);  // no such page: nothing happens
        EXPECT_EQ(dlg.GetActivePage(), 1);
        dlg.EnablePageControls(IDD_JUSTIERUNG, FALSE);
        // The label with the id 0xFFFF stays enabled, and every other child of the page must be
        // disabled.
        for (CWnd* child : Page(d, IDD_JUSTIERUNG).GetChildren())
            EXPECT_EQ(child->IsWindowEnabled() != FALSE, child->GetDlgCtrlID() == 0xFFFF) << child->GetDlgCtrlID();
        ui.PressCancel(d);
    });
    dlg.DoModalEx();
}

}  // namespace
