// Dialogs of the window model: modal runs and their end codes, the dialog
// manager's keys, focus, nesting, tab pages, and the first-shown event.
#include "platform/ui/Afx.h"
#include "platform/ui/Button.h"
#include "platform/ui/Edit.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/TabCtrl.h"
#include "tests/platform/ui/TestDialogs.h"
#include "tests/support/HeadlessDriver.h"

#include <gtest/gtest.h>

namespace {

// Runs modal dialogs without a user by pairing a run with a script: a test hands the driver a
// function for a template id and calls DoModal, and the function works on the open dialog with
// keys, clicks and text until it ends. The script has to be registered first, because DoModal
// returns only after the dialog has ended. Expectations inside a script look at the open window;
// those after DoModal look at the end code and at what the dialog object kept, such as its list of
// events.
constexpr UINT IDD_SCHLIESSEN = 9202;  // only a "Schließen" button with id IDOK
constexpr UINT IDD_OHNE_OK = 9203;     // neither OK nor Cancel
constexpr UINT IDD_SEITE_A = 9204;
constexpr UINT IDD_SEITE_B = 9205;
constexpr UINT IDD_EBENE = 9206;
constexpr UINT IDC_FELD_A = 2001;  // the edit of page A
constexpr UINT IDC_FELD_B = 2002;  // the edit of page B

// clang-format off
const DialogTemplate kSchliessen{IDD_SCHLIESSEN, "Schließen", WS_POPUP | WS_CAPTION, 200, 100, {
    {1100, "Edit",   "",            WS_TABSTOP | WS_BORDER,         10, 10, 100, 12},
    {IDOK, "Button", "&Schließen",  BS_DEFPUSHBUTTON | WS_TABSTOP, 140, 80,  50, 14},
}};

// Button 1101 is neither IDOK nor IDCANCEL and lacks BS_DEFPUSHBUTTON, so Enter in the edit finds
// nothing to click.
const DialogTemplate kOhneOk{IDD_OHNE_OK, "Ohne OK", WS_POPUP | WS_CAPTION, 200, 100, {
    {1100, "Edit",   "",        WS_TABSTOP | WS_BORDER,  10, 10, 100, 12},
    {1101, "Button", "&Weiter", WS_TABSTOP,             140, 80,  50, 14},
}};
// clang-format on

const DialogTemplate kSeiteA{IDD_SEITE_A,
                             "",
                             WS_CHILD | DS_CONTROL,
                             140,
                             30,
                             {
                                 {IDC_FELD_A, "Edit", "", WS_TABSTOP | WS_BORDER, 5, 5, 100, 12},
                             }};

// WS_CHILD puts the page inside its owner's window, and DS_CONTROL lets its controls take part in
// the owner's keyboard handling, so Enter in a page's edit can reach the owner's OK.
const DialogTemplate kSeiteB{IDD_SEITE_B,
                             "",
                             WS_CHILD | DS_CONTROL,
                             140,
                             30,
                             {
                                 {IDC_FELD_B, "Edit", "", WS_TABSTOP | WS_BORDER, 5, 5, 100, 12},
                             }};

// clang-format off
const DialogTemplate kEbene{IDD_EBENE, "Ebene", WS_POPUP | WS_CAPTION, 100, 50, {
    {1200, "Button", "&Tiefer", WS_TABSTOP,                   5, 30, 40, 14},
    {IDOK, "Button", "OK",      BS_DEFPUSHBUTTON | WS_TABSTOP, 50, 30, 40, 14},
}};
// clang-format on

class Dialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterDialogTemplates({&AllControlsTemplate(), &kSchliessen, &kOhneOk, &kSeiteA, &kSeiteB, &kEbene});
    }
    CHeadlessDriver ui;
};

TEST_F(Dialogs, ModalRunInitialisesShowsAndEndsWithTheCodeGiven)
{
    CLoggingDialog dlg;
    ui.OnDialog(IDD_ALLES, [&](CDialog& d) {
        EXPECT_TRUE(d.IsWindowVisible());
        // The count is already 1 when the script starts, so the first-shown event comes before the
        // script.
        EXPECT_EQ(dlg.firstShown, 1);
        EXPECT_EQ(CWnd::GetFocus(), d.GetDlgItem(IDC_NAME));  // first tab stop
        // The code passes through unchanged: DoModal returns this 77.
        d.EndDialog(77);
    });
    EXPECT_EQ(dlg.DoModal(), 77);
    // A direct EndDialog bypasses OnOK, so the list stops at "load" and has no "save".
    EXPECT_EQ(dlg.events, (std::vector<std::string>{"init", "load"}));
    EXPECT_EQ(dlg.GetSafeHwnd(), nullptr);  // the window is gone, the object stays
    EXPECT_EQ(ui.Host().DialogsRun(), std::vector<UINT>{IDD_ALLES});
}

TEST_F(Dialogs, OkReadsTheControlsCancelDoesNot)
{
    CLoggingDialog dlg;
    ui.OnDialog(IDD_ALLES, [&](CDialog& d) { ui.PressOK(d); });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.events.back(), "save");

    CLoggingDialog failing;
    failing.failExchange = true;
    // This script needs both buttons: OK fails on the exchange and leaves the dialog open, and
    // Cancel, which reads nothing, then ends the run.
    ui.OnDialog(IDD_ALLES, [&](CDialog& d) {
        ui.PressOK(d);
        EXPECT_FALSE(d.IsEnded());  // a failed exchange keeps it open
        ui.PressCancel(d);
    });
    EXPECT_EQ(failing.DoModal(), IDCANCEL);
}

TEST_F(Dialogs, EnterClicksTheDefaultButtonAndEscapeCancels)
{
    CLoggingDialog dlg;
    ui.OnDialog(IDD_ALLES, [&](CDialog& d) {
        ui.Type(d, IDC_NAME, "x");
        ui.Press(VK_ESCAPE);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);

    CLoggingDialog viaEnter;
    ui.OnDialog(IDD_ALLES, [&](CDialog& d) {
        ui.Type(d, IDC_NAME, "x");
        // The focus is in an edit, so Enter has no focused button to click and goes to the default
        // one.
        ui.Press(VK_RETURN);
    });
    EXPECT_EQ(viaEnter.DoModal(), IDOK);
}

TEST_F(Dialogs, EnterOnAFocusedPushButtonClicksThatButton)
{
    CLoggingDialog dlg;
    int clicked = 0;
    // The handler is attached before DoModal, while there is no window yet; it belongs to the
    // dialog object and waits there for the click.
    dlg.HandleCommand(IDC_WEITER, BN_CLICKED, [&] { ++clicked; });
    ui.OnDialog(IDD_ALLES, [&](CDialog& d) {
        d.GetDlgItem(IDC_WEITER)->SetFocus();
        ui.Press(VK_RETURN);
        // Still being open shows that Enter went to the focused button and did not also click the
        // default one.
        EXPECT_FALSE(d.IsEnded());
        ui.PressCancel(d);
    });
    dlg.DoModal();
    EXPECT_EQ(clicked, 1);
}

TEST_F(Dialogs, EscapeTakesTheOkPathWithoutCancelButton)
{
    CLoggingDialog dlg(IDD_SCHLIESSEN);
    ui.OnDialog(IDD_SCHLIESSEN, [&](CDialog&) { ui.Press(VK_ESCAPE); });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.events.back(), "save");  // the OK path reads the controls

    // The close box goes the same way.
    CLoggingDialog closed(IDD_SCHLIESSEN);
    // SendMessage returns after the message has been handled, so the dialog has taken its close
    // path before the script finishes.
    ui.OnDialog(IDD_SCHLIESSEN, [&](CDialog& d) { d.SendMessage(WM_CLOSE); });
    EXPECT_EQ(closed.DoModal(), IDOK);
}

TEST_F(Dialogs, ButtonReidentifiedAtRunTimeActsByItsNewId)
{
    // A read-only mode turns the one button into Cancel: Escape then cancels.
    CLoggingDialog dlg(IDD_SCHLIESSEN);
    ui.OnDialog(IDD_SCHLIESSEN, [&](CDialog& d) {
        // The id changes first, so the next line has to look the button up as IDCANCEL; IDOK no
        // longer finds it.
        d.GetDlgItem(IDOK)->SetDlgCtrlID(IDCANCEL);
        d.GetDlgItem(IDCANCEL)->SetWindowText("&Schließen");
        ui.Press(VK_ESCAPE);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    // The last event is still "load", so the renumbered button left the controls unread.
    EXPECT_EQ(dlg.events.back(), "load");
}

TEST_F(Dialogs, EnterDoesNothingWithoutOkButton)
{
    CLoggingDialog dlg(IDD_OHNE_OK);
    ui.OnDialog(IDD_OHNE_OK, [&](CDialog& d) {
        ui.Press(VK_RETURN);
        EXPECT_FALSE(d.IsEnded());
        // No key or button ends this dialog, so the script has to do it.
        d.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

TEST_F(Dialogs, DisabledCancelButtonSwallowsEscape)
{
    CLoggingDialog dlg;
    ui.OnDialog(IDD_ALLES, [&](CDialog& d) {
        d.GetDlgItem(IDCANCEL)->EnableWindow(FALSE);
        ui.Press(VK_ESCAPE);
        EXPECT_FALSE(d.IsEnded());
        // 5 is neither IDOK nor IDCANCEL, so the result can only come from this call and not from
        // the swallowed Escape.
        d.EndDialog(5);
    });
    EXPECT_EQ(dlg.DoModal(), 5);
}

TEST_F(Dialogs, DisablingTheFocusedControlMovesTheFocusOn)
{
    CLoggingDialog dlg;
    ui.OnDialog(IDD_ALLES, [&](CDialog& d) {
        CWnd* name = d.GetDlgItem(IDC_NAME);
        name->SetFocus();
        // Hidden before the focus moves, so that the search for the next tab stop cannot end here.
        d.GetDlgItem(IDC_ORT)->ShowWindow(SW_HIDE);
        name->EnableWindow(FALSE);
        EXPECT_EQ(CWnd::GetFocus(), d.GetDlgItem(IDC_ART_A));  // the next visible, enabled tab stop
        // Disabling a control without the focus leaves the focus alone.
        d.GetDlgItem(IDC_AKTIV)->EnableWindow(FALSE);
        EXPECT_EQ(CWnd::GetFocus(), d.GetDlgItem(IDC_ART_A));
        // Tab starts from the control that took over the focus, so this also checks that the tab
        // order continues from there.
        ui.Press(VK_TAB);
        EXPECT_EQ(CWnd::GetFocus(), d.GetDlgItem(IDC_ZWEITE_GRUPPE));
        d.EndDialog(IDOK);
    });
    dlg.DoModal();
}

TEST_F(Dialogs, ModalDialogsNestFourDeepAndDisableTheirOwners)
{
    // The vector grows while the DoModal of an outer level is still running. Holding pointers
    // means that a reallocation moves only those, and the dialogs stay where they are.
    std::vector<std::unique_ptr<CDialog>> levels;
    std::vector<size_t> depths;
    // Every level runs this same script. It is a named std::function because it has to register
    // itself for the next level, and it captures by reference, so it must outlive all the runs.
    std::function<void(CDialog&)> descend = [&](CDialog& d) {
        depths.push_back(CMessageQueue::Get().GetModalDepth());
        // A dialog without an owner skips this check; a nested one has the level above as its
        // owner, passed as &d below.
        if (CWnd* owner = d.GetOwner()) {
            EXPECT_FALSE(owner->IsWindowEnabled());
        }
        // The depth was added above, so the levels with 1 to 4 entries open another dialog and the
        // fifth goes straight to OK. The runs then end from the inside out, each pressing OK after
        // its child has returned.
        if (depths.size() < 5) {
            ui.OnDialog(IDD_EBENE, descend);
            levels.push_back(std::make_unique<CDialog>(IDD_EBENE, &d));
            EXPECT_EQ(levels.back()->DoModal(), IDOK);
            EXPECT_TRUE(d.IsWindowEnabled());  // enabled again after the child
        }
        ui.PressOK(d);
    };
    ui.OnDialog(IDD_EBENE, descend);
    CDialog top(IDD_EBENE);
    EXPECT_EQ(top.DoModal(), IDOK);
    EXPECT_EQ(depths, (std::vector<size_t>{1, 2, 3, 4, 5}));
    // Back at zero, each nested run has given up its level.
    EXPECT_EQ(CMessageQueue::Get().GetModalDepth(), 0u);
}

TEST_F(Dialogs, TabPagesAreAllCreatedAndReadOnOk)
{
    // The owner creates every page at once and shows one; OK reads all.
    class COwner : public CLoggingDialog {
    public:
        // Only pageA is shown, but both pages get their windows and edits here, which lets OnOK
        // read a page whether or not its tab was ever opened.
        BOOL OnInitDialog() override
        {
            auto* tab = dynamic_cast<CTabCtrl*>(GetDlgItem(IDC_REITER));
            tab->InsertItem(0, "Allgemein");
            tab->InsertItem(1, "Bank");
            pageA.Create(IDD_SEITE_A, this);
            pageB.Create(IDD_SEITE_B, this);
            pageA.ShowWindow(SW_SHOW);
            // The indexes follow the InsertItem calls: 0 is "Allgemein" with pageA, 1 is "Bank"
            // with pageB. Choosing "Bank" gives index 1, so pageA is hidden and pageB shown.
            HandleNotify(IDC_REITER, TCN_SELCHANGE, [this, tab](NMHDR*) -> LRESULT {
                pageA.ShowWindow(tab->GetCurSel() == 0 ? SW_SHOW : SW_HIDE);
                pageB.ShowWindow(tab->GetCurSel() == 1 ? SW_SHOW : SW_HIDE);
                return 0;
            });
            return CLoggingDialog::OnInitDialog();
        }
        void OnOK() override
        {
            // Returning without EndDialog keeps the dialog open after a failed exchange.
            if (!UpdateData(TRUE))
                return;
            // The texts are read from the pages' controls before the dialog ends. Visibility plays
            // no part: pageA is hidden by now and still gives "AT61".
            read = pageA.GetDlgItemText(IDC_FELD_A) + "|" + pageB.GetDlgItemText(IDC_FELD_B);
            EndDialog(IDOK);
        }
        CDialog pageA;
        CDialog pageB;
        std::string read;
    };
    COwner dlg;
    ui.OnDialog(IDD_ALLES, [&](CDialog& d) {
        EXPECT_TRUE(dlg.pageA.IsWindowVisible());
        EXPECT_FALSE(dlg.pageB.IsWindowVisible());
        // The edit is a child of the page, so the page and not the outer dialog is passed for the
        // lookup.
        ui.Type(dlg.pageA, IDC_FELD_A, "AT61");
        ui.Select(d, IDC_REITER, "Bank");
        EXPECT_FALSE(dlg.pageA.IsWindowVisible());
        ui.Type(dlg.pageB, IDC_FELD_B, "BKAUATWW");
        ui.Press(VK_RETURN);  // on a page's edit: the dialog's OK
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.read, "AT61|BKAUATWW");
}

TEST_F(Dialogs, DialogLeftOpenByTheScriptIsCancelledAndReported)
{
    // This plain host has no script, so nothing answers the dialog; DoModal must still return
    // instead of waiting.
    CHeadlessHost host;
    SetHost(&host);
    CLoggingDialog dlg;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    ASSERT_EQ(host.Problems().size(), 1u);
    // Only the template id has to appear in the report; the rest of its wording is left open.
    EXPECT_NE(host.Problems()[0].find("9201"), std::string::npos);
    SetHost(&ui.Host());
}

TEST_F(Dialogs, MissingTemplateFailsTheRun)
{
    // The fixture registers no template with the id 4.
    CDialog dlg(4);
    // -1 stands for a dialog that could not be opened, as opposed to a code given to EndDialog.
    EXPECT_EQ(dlg.DoModal(), -1);
}

TEST_F(Dialogs, MessageBoxIsOwnedByTheInnermostModalDialog)
{
    CLoggingDialog dlg;
    ui.OnDialog(IDD_ALLES, [&](CDialog& d) {
        // The answer has to be set beforehand, because AfxMessageBox returns only once the box has
        // been answered.
        ui.AnswerNextMessageBox(IDNO);
        EXPECT_EQ(AfxMessageBox("Wirklich?", MB_YESNO | MB_DEFBUTTON2), IDNO);
        d.EndDialog(IDOK);
    });
    dlg.DoModal();
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].caption, "zirbo");
    // The call passes no icon flag; the question mark follows from MB_YESNO.
    EXPECT_EQ(ui.Messages()[0].icon, MB_ICONQUESTION);
}

}  // namespace
