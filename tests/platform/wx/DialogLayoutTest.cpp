// Templates laid out from their controls' order, measured by the real
// toolkit: nothing overlaps or is clipped, at the natural size, after the
// user enlarged a resizable dialog, and on the pages of a tab control.
#include "platform/wx/WxHost.h"
#include "tests/support/DialogLayoutCheck.h"
#include "tests/support/WxTest.h"

#include "platform/ui/Dialog.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/TabCtrl.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/datectrl.h>
#include <wx/frame.h>
#include <wx/gauge.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/spinbutt.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <chrono>
#include <functional>
#include <thread>
#include <vector>

namespace {

enum : UINT {
    IDD_FORM = 9401,
    IDD_SEITE = 9402,
    IDC_F_NAME = 1001,
    IDC_PLZ = 1002,
    IDC_ORT = 1003,
    IDC_SUCHEN = 1004,
    IDC_F_AKTIV = 1005,
    IDC_F_KASSE = 1006,
    IDC_F_LISTE = 1007,
    IDC_BEMERKUNG = 1008,
    IDC_F_RAHMEN = 1009,
    IDC_F_REITER = 1010,
    IDC_BETRAG = 1011,
    IDC_PFEIL = 1012,
    IDC_F_DATUM = 1013,
    IDC_F_WEITER = 1014
};

// clang-format off
const DialogTemplate kForm{IDD_FORM, "Formular", WS_POPUP | WS_CAPTION | WS_THICKFRAME | WS_VISIBLE, 0, 0, {
    {IDC_F_RAHMEN,  "Button",          "Anschrift",             BS_GROUPBOX,                   0, 0, 0, 0},
    {0xFFFF,        "Static",          "&Name:",                SS_LEFT,                       0, 0, 0, 0},
    {IDC_F_NAME,    "Edit",            "",                      WS_TABSTOP | WS_BORDER,        0, 0, 0, 0},
    {0xFFFF,        "Static",          "PLZ/&Ort:",             SS_LEFT,                       0, 0, 0, 0},
    {IDC_PLZ,       "Edit",            "",                      WS_TABSTOP | WS_BORDER,        0, 0, 30, 0},
    {IDC_ORT,       "Edit",            "",                      WS_TABSTOP | WS_BORDER,        0, 0, 0, 0, LAYOUT_SAMEROW},
    {IDC_SUCHEN,    "Button",          "...",                   WS_TABSTOP,                    0, 0, 0, 0},
    {IDC_F_AKTIV,   "Button",          "Dienstverhältnis aktiv", BS_AUTOCHECKBOX | WS_TABSTOP, 0, 0, 0, 0},
    {0xFFFF,        "Static",          "&Krankenkasse:",        SS_LEFT,                       0, 0, 0, 0, LAYOUT_ENDGROUP},
    {IDC_F_KASSE,   "ComboBox",        "",                      CBS_DROPDOWNLIST | WS_TABSTOP, 0, 0, 0, 0},
    {0xFFFF,        "Static",          "&Datum:",               SS_LEFT,                       0, 0, 0, 0},
    {IDC_F_DATUM,   "SysDateTimePick32", "",                    WS_TABSTOP,                    0, 0, 0, 0},
    {IDC_F_LISTE,   "SysListView32",   "",                      LVS_REPORT | WS_TABSTOP,       0, 0, 0, 0},
    {0xFFFF,        "Static",          "&Bemerkung:",           SS_LEFT,                       0, 0, 0, 0},
    {IDC_BEMERKUNG, "Edit",            "",                      ES_MULTILINE | WS_TABSTOP,     0, 0, 0, 0},
    {IDC_F_REITER,  "SysTabControl32", "",                      WS_TABSTOP,                    0, 0, 0, 0, LAYOUT_NEWCOLUMN},
    {IDC_F_WEITER,  "Button",          "&Weiter",               WS_TABSTOP,                    0, 0, 0, 0},
    {IDOK,          "Button",          "&Ok",                   BS_DEFPUSHBUTTON | WS_TABSTOP, 0, 0, 0, 0},
    {IDCANCEL,      "Button",          "&Abbrechen",            WS_TABSTOP,                    0, 0, 0, 0},
}};

const DialogTemplate kSeite{IDD_SEITE, "", WS_CHILD | DS_CONTROL, 0, 0, {
    {IDC_F_RAHMEN, "Button",          "Hochformat - Verschiebung (in cm)", BS_GROUPBOX,             0, 0, 0, 0},
    {0xFFFF,     "Static",          "Horizontal:",                       SS_LEFT,                 0, 0, 0, 0},
    {IDC_BETRAG, "Edit",            "",                                  WS_TABSTOP | WS_BORDER,  0, 0, 0, 0},
    {IDC_PFEIL,  "msctls_updown32", "",                                  UDS_AUTOBUDDY,           0, 0, 0, 0},
}};
// clang-format on

class WxLayout : public CWxTest {
protected:
    void SetUp() override
    {
        CWxTest::SetUp();
        if (IsSkipped())
            return;
        RegisterDialogTemplates({&kForm, &kSeite});
    }
};

TEST_F(WxLayout, AFormLaidOutFromItsOrderIsTidyAtItsNaturalSizeAndWhenEnlarged)
{
    CDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_FORM));
    auto& tab = *dynamic_cast<CTabCtrl*>(dlg.GetDlgItem(IDC_F_REITER));
    tab.InsertItem(0, "Justierung");
    tab.InsertItem(1, "Seitenränder");
    CDialog page1;
    CDialog page2;
    ASSERT_TRUE(page1.Create(IDD_SEITE, &tab));
    ASSERT_TRUE(page2.Create(IDD_SEITE, &tab));
    page1.ShowWindow(SW_SHOW);
    dlg.RelayoutControls();
    Wx().Pump();

    EXPECT_EQ(Joined(CheckDialogLayout(dlg)), "");
    EXPECT_EQ(Joined(Wx().CheckWidgetLayout(dlg)), "");
    ASSERT_TRUE(Wx().SaveScreenshot(dlg, Screenshot("layout-formular.png")));

    // The buttons stand at the bottom right, the list below the fields.
    const CRect ok = dlg.GetDlgItem(IDOK)->GetWindowRect();
    const CRect cancel = dlg.GetDlgItem(IDCANCEL)->GetWindowRect();
    EXPECT_EQ(ok.top, cancel.top);
    EXPECT_LT(ok.right, cancel.left);
    EXPECT_GT(ok.top, dlg.GetDlgItem(IDC_F_LISTE)->GetWindowRect().bottom);

    // Enlarged, the list and the note grow and the fields widen.
    const CRect before = dlg.GetDlgItem(IDC_F_LISTE)->GetWindowRect();
    const CRect name = dlg.GetDlgItem(IDC_F_NAME)->GetWindowRect();
    const CRect whole = dlg.GetWindowRect();
    dlg.MoveWindow(CRect(whole.left, whole.top, whole.right + 200, whole.bottom + 40));
    Wx().Pump();
    EXPECT_GT(dlg.GetDlgItem(IDC_F_LISTE)->GetWindowRect().Height(), before.Height());
    EXPECT_GT(dlg.GetDlgItem(IDC_F_NAME)->GetWindowRect().Width(), name.Width());
    EXPECT_EQ(Joined(CheckDialogLayout(dlg)), "");
    EXPECT_EQ(Joined(Wx().CheckWidgetLayout(dlg)), "");
    ASSERT_TRUE(Wx().SaveScreenshot(dlg, Screenshot("layout-formular-gross.png")));
    dlg.DestroyWindow();
    Wx().Pump();
}

// Labels, check boxes and radio buttons are measured on one control of their
// kind with the text set, push buttons on one of their own: each text gets
// the size a control made for it has, whatever was measured before it
// (longer, shorter, on more lines).
TEST_F(WxLayout, ATextMeasuresAsAControlMadeForItWhateverWasMeasuredBefore)
{
    struct TKind {
        const char* className;
        DWORD style;
        std::function<wxWindow*(wxWindow*, const wxString&)> make;
    };
    // clang-format off
    const TKind kinds[] = {
        {"Static", SS_LEFT, [](wxWindow* p, const wxString& t) { return new wxStaticText(p, wxID_ANY, t); }},
        {"Button", BS_AUTOCHECKBOX, [](wxWindow* p, const wxString& t) { return new wxCheckBox(p, wxID_ANY, t); }},
        {"Button", BS_AUTORADIOBUTTON, [](wxWindow* p, const wxString& t) { return new wxRadioButton(p, wxID_ANY, t); }},
        {"Button", BS_PUSHBUTTON, [](wxWindow* p, const wxString& t) { return new wxButton(p, wxID_ANY, t); }},
    };
    // clang-format on
    const char* const texts[] = {
        "Ende der Zahlung des BV-Beitrages (falls abweichend vom Ende des Entgeltanspruches):",
        "&Ok",
        "Anschrift\nPLZ/Ort\nStaat",
        "Dienstverhältnis aktiv",
        "x",
    };
    auto* fresh = new wxFrame(nullptr, wxID_ANY, "fresh");
    for (const TKind& kind : kinds)
        for (const char* text : texts) {
            wxWindow* control = kind.make(fresh, wxString::FromUTF8(text));
            const wxSize expected = control->GetBestSize();
            control->Destroy();
            const SIZE measured = host->MeasureControl(kind.className, kind.style, text);
            EXPECT_EQ(measured.cx, expected.x) << kind.className << " " << kind.style << " \"" << text << "\"";
            EXPECT_EQ(measured.cy, expected.y) << kind.className << " " << kind.style << " \"" << text << "\"";
        }
    fresh->Destroy();
    Wx().Pump();
}

// The fields, whose size does not depend on their text, an edit's and a
// combo box's room beside their text and a tab page's place are measured in
// a window that is never shown: each answers as on a shown window of the
// user's (a window the toolkit has not realised answers smaller fields and
// no page at all). A multi-line edit is not among them: it takes at least
// the model's size, which is more than the toolkit asks for.
TEST_F(WxLayout, AFieldMeasuresAsOneOfItsKindOnAShownWindow)
{
    // The host measures first, before any window is on the screen.
    const RECT insets = host->GetTabPageInsets();
    const int editChrome = host->GetEditChrome();
    struct TKind {
        const char* className;
        DWORD style;
        std::function<wxWindow*(wxWindow*)> make;
        bool widthToo;  // a field takes at least the model's width, the others their own
    };
    const TKind kinds[] = {
        {"Edit", WS_BORDER, [](wxWindow* p) { return new wxTextCtrl(p, wxID_ANY); }, false},
        {"ComboBox", CBS_DROPDOWNLIST, [](wxWindow* p) { return new wxChoice(p, wxID_ANY); }, false},
        {"ComboBox", CBS_DROPDOWN, [](wxWindow* p) { return new wxComboBox(p, wxID_ANY); }, false},
        {"SysDateTimePick32", 0,
         [](wxWindow* p) {
             return new wxDatePickerCtrl(p, wxID_ANY, wxDefaultDateTime, wxDefaultPosition, wxDefaultSize,
                                         wxDP_DROPDOWN | wxDP_ALLOWNONE);
         },
         false},
        {"msctls_updown32", 0, [](wxWindow* p) { return new wxSpinButton(p, wxID_ANY); }, true},
        {"msctls_progress32", 0, [](wxWindow* p) { return new wxGauge(p, wxID_ANY, 100); }, true},
    };
    std::vector<SIZE> measured;
    for (const TKind& kind : kinds)
        measured.push_back(host->MeasureControl(kind.className, kind.style, ""));

    auto* shown = new wxFrame(nullptr, wxID_ANY, "gezeigt", wxPoint(0, 0), wxSize(500, 400));
    std::vector<wxWindow*> widgets;
    for (const TKind& kind : kinds)
        widgets.push_back(kind.make(shown));
    auto* notebook = new wxNotebook(shown, wxID_ANY, wxPoint(0, 0), wxSize(300, 200));
    auto* page = new wxPanel(notebook);
    notebook->AddPage(page, "Seite");
    shown->Show();
    for (int i = 0; i < 40 && !shown->IsShownOnScreen(); ++i) {
        Wx().Pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    Wx().Pump();
    ASSERT_TRUE(shown->IsShownOnScreen());

    EXPECT_EQ(editChrome, static_cast<wxControl*>(widgets.front())->GetSizeFromTextSize(100).x - 100);
    for (size_t i = 0; i < std::size(kinds); ++i) {
        widgets[i]->InvalidateBestSize();
        const wxSize best = widgets[i]->GetBestSize();
        EXPECT_EQ(measured[i].cy, best.y) << kinds[i].className << " " << kinds[i].style;
        if (kinds[i].widthToo) {
            EXPECT_EQ(measured[i].cx, best.x) << kinds[i].className;
        }
    }
    const wxRect area = page->GetRect();
    EXPECT_EQ(insets.left, area.x);
    EXPECT_EQ(insets.top, area.y);
    EXPECT_EQ(insets.right, 300 - area.GetRight() - 1);
    EXPECT_EQ(insets.bottom, 200 - area.GetBottom() - 1);
    shown->Destroy();
    Wx().Pump();
}

}  // namespace
