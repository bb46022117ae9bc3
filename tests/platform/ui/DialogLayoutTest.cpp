// The layout of templates without positions, with the fixed sizes of the
// headless host: the rules of the order and of the hints, growing with a
// resizable dialog, and the check that finds overlapping, protruding and
// squeezed controls.
#include "platform/ui/Dialog.h"
#include "platform/ui/DialogLayout.h"
#include "platform/ui/HeadlessHost.h"
#include "platform/ui/MessageQueue.h"
#include "tests/support/DialogLayoutCheck.h"

#include <gtest/gtest.h>

namespace {

// Turns templates whose controls carry no position into dialogs and compares the rectangles that
// come out. The fixture installs a headless host and registers the templates before each test; a
// test then creates a dialog by its template id, reads control rectangles through At and checks
// how they relate, such as equal left edges. CheckDialogLayout returns its findings as text, so an
// empty list stands for a layout without complaints. The dialogs are local to each test and are
// gone before TearDown removes the host.
enum : UINT {
    IDD_LAYOUT = 9601,
    IDD_SPALTEN = 9602,
    IDC_RAHMEN = 100,
    IDC_F_NAME = 101,
    IDC_PLZ = 102,
    IDC_F_ORT = 103,
    IDC_SUCHE = 104,
    IDC_F_AKTIV = 105,
    IDC_F_KASSE = 106,
    IDC_PFEIL = 107,
    IDC_F_LISTE = 108,
    IDC_F_WEITER = 109,
    IDC_LINKS = 110,
    IDC_RECHTS = 111,
    IDC_RAHMEN2 = 112,
    IDD_WERT = 9603,
    IDC_SUMME = 113
};

// clang-format off
const DialogTemplate kLayout{IDD_LAYOUT, "Formular", WS_POPUP | WS_CAPTION | WS_THICKFRAME, 0, 0, {
    {IDC_RAHMEN, "Button",          "Anschrift",     BS_GROUPBOX,                   0, 0, 0, 0},
    {0xFFFF,     "Static",          "&Name:",        SS_LEFT,                       0, 0, 0, 0},
    {IDC_F_NAME, "Edit",            "",              WS_TABSTOP | WS_BORDER,        0, 0, 0, 0},
    {0xFFFF,     "Static",          "PLZ/&Ort:",     SS_LEFT,                       0, 0, 0, 0},
    {IDC_PLZ,    "Edit",            "",              WS_TABSTOP | WS_BORDER,        0, 0, 30, 0},
    {IDC_F_ORT,  "Edit",            "",              WS_TABSTOP | WS_BORDER,        0, 0, 0, 0, LAYOUT_SAMEROW},
    {IDC_SUCHE,  "Button",          "...",           WS_TABSTOP,                    0, 0, 0, 0},
    {IDC_F_AKTIV, "Button",          "Aktiv",         BS_AUTOCHECKBOX | WS_TABSTOP,  0, 0, 0, 0},
    {0xFFFF,     "Static",          "&Krankenkasse:", SS_LEFT,                      0, 0, 0, 0, LAYOUT_ENDGROUP},
    {IDC_F_KASSE, "Edit",            "",              WS_TABSTOP | WS_BORDER,        0, 0, 0, 0},
    {IDC_PFEIL,  "msctls_updown32", "",              0,                             0, 0, 0, 0},
    {IDC_F_LISTE, "SysListView32",   "",              LVS_REPORT | WS_TABSTOP,       0, 0, 0, 0},
    {IDC_F_WEITER, "Button",          "&Weiter",       WS_TABSTOP,                    0, 0, 0, 0},
    {IDOK,       "Button",          "&Ok",           BS_DEFPUSHBUTTON | WS_TABSTOP, 0, 0, 0, 0},
    {IDCANCEL,   "Button",          "&Abbrechen",    WS_TABSTOP,                    0, 0, 0, 0},
}};

// Both frames hold the same rows, so the edits of the two columns must end up at the same height.
// LAYOUT_NEWCOLUMN stands on the second frame alone; the label and the edit after it carry no hint
// and follow the frame into its column.
const DialogTemplate kSpalten{IDD_SPALTEN, "Spalten", WS_POPUP | WS_CAPTION, 0, 0, {
    {IDC_RAHMEN,  "Button", "Hochformat", BS_GROUPBOX,            0, 0, 0, 0},
    {0xFFFF,      "Static", "Links:",     SS_LEFT,                0, 0, 0, 0},
    {IDC_LINKS,   "Edit",   "",           WS_TABSTOP | WS_BORDER, 0, 0, 0, 0},
    {IDC_RAHMEN2, "Button", "Querformat", BS_GROUPBOX,            0, 0, 0, 0, LAYOUT_NEWCOLUMN},
    {0xFFFF,      "Static", "Links:",     SS_LEFT,                0, 0, 0, 0},
    {IDC_RECHTS,  "Edit",   "",           WS_TABSTOP | WS_BORDER, 0, 0, 0, 0},
}};

// IDC_SUMME has the same window class as the labels, so the class cannot tell a value from a
// label; LAYOUT_VALUE does.
const DialogTemplate kWert{IDD_WERT, "Summe", WS_POPUP | WS_CAPTION, 0, 0, {
    {0xFFFF,    "Static", "Betrag:",          SS_LEFT,                0, 0, 0,  0},
    {IDC_F_NAME, "Edit",   "",                 WS_TABSTOP | WS_BORDER, 0, 0, 50, 0},
    {0xFFFF,    "Static", "Summe der Beträge:", SS_LEFT,              0, 0, 0,  0},
    {IDC_SUMME, "Static", "1.234,56",         SS_RIGHT,               0, 0, 50, 0, LAYOUT_VALUE},
}};
// clang-format on

class DialogLayout : public ::testing::Test {
protected:
    // The queue behind Get is shared between tests, so it is reset first. Host and templates must
    // be in place before a test calls Create, which finds its template by the id.
    void SetUp() override
    {
        CMessageQueue::Get().Reset();
        SetHost(&host);
        RegisterDialogTemplates({&kLayout, &kSpalten, &kWert});
    }
    // The host is a member of the fixture and dies with it, so it is deregistered while it still
    // exists.
    void TearDown() override { SetHost(nullptr); }
    // Returns a copy, so a rectangle kept by a test stays as it was when the dialog is resized
    // later. The id has to name a control of the dialog, because the pointer from GetDlgItem is
    // used directly.
    static CRect At(CDialog& d, UINT id) { return d.GetDlgItem(static_cast<int>(id))->GetWindowRect(); }

    CHeadlessHost host;
};

TEST_F(DialogLayout, RowsFramesAndButtonsFollowTheOrderAndTheHints)
{
    CDialog d;
    ASSERT_TRUE(d.Create(IDD_LAYOUT));
    // Comparing with an empty list instead of a flag makes a failure print the findings.
    EXPECT_EQ(CheckDialogLayout(d), std::vector<std::string>{});
    const CRect name = At(d, IDC_F_NAME);
    const CRect plz = At(d, IDC_PLZ);
    const CRect ort = At(d, IDC_F_ORT);
    const CRect frame = At(d, IDC_RAHMEN);
    // Label and field on one row, the fields of a row side by side, the
    // asked width kept and the last field filling the row.
    EXPECT_EQ(plz.left, name.left);
    // The template asks for 30 dialog units; converting them here keeps the expectation in step
    // with the host's sizes.
    EXPECT_EQ(plz.Width(), DialogUnitsToPixels(0, 0, 30, 0).Width());
    EXPECT_EQ(ort.top, plz.top);
    // One label serves two fields here; LAYOUT_SAMEROW on IDC_F_ORT keeps it beside the first.
    EXPECT_GT(ort.left, plz.right);
    // The button may be taller than the edit, so it only has to span it: for an edit from 40 to
    // 60, a button from 39 to 61 passes and one starting at 41 does not.
    EXPECT_EQ(At(d, IDC_SUCHE).top <= plz.top && At(d, IDC_SUCHE).bottom >= plz.bottom, true);  // "..." on that row
    EXPECT_EQ(At(d, IDC_F_AKTIV).left, name.left);  // a check box in the field column
    // The frame holds its rows and ends before the hinted control.
    EXPECT_LT(frame.top, name.top);
    EXPECT_GT(frame.bottom, At(d, IDC_F_AKTIV).bottom);
    // LAYOUT_ENDGROUP sits on the label before this edit, not on the edit, so the field has to
    // leave the frame together with its label.
    EXPECT_GT(At(d, IDC_F_KASSE).top, frame.bottom);
    EXPECT_EQ(At(d, IDC_PFEIL).top <= At(d, IDC_F_KASSE).top, true);
    EXPECT_GT(At(d, IDC_PFEIL).left, At(d, IDC_F_KASSE).right);  // the arrows beside their edit
    // The list takes the whole width; the buttons stand in one row at the
    // bottom right, as wide as the widest.
    EXPECT_EQ(At(d, IDC_F_LISTE).left, frame.left);
    EXPECT_EQ(At(d, IDC_F_LISTE).right, frame.right);
    const CRect ok = At(d, IDOK);
    const CRect cancel = At(d, IDCANCEL);
    EXPECT_EQ(ok.top, cancel.top);
    // The captions differ in length, so equal widths cannot come from sizing each button to its
    // own text.
    EXPECT_EQ(ok.Width(), cancel.Width());
    // The right edge can be compared with a width because the rectangles count from the dialog's
    // left edge: at a width of 400 the button ends at 388.
    EXPECT_EQ(cancel.right, d.GetWindowRect().Width() - 12);
    EXPECT_GT(ok.top, At(d, IDC_F_LISTE).bottom);
    EXPECT_LT(At(d, IDC_F_WEITER).right, ok.left);
}

TEST_F(DialogLayout, AResizedDialogGivesItsRoomToTheFieldsAndTheGrowingRows)
{
    CDialog d;
    ASSERT_TRUE(d.Create(IDD_LAYOUT));
    const SIZE natural = d.GetNaturalSize();
    const CRect list = At(d, IDC_F_LISTE);
    const CRect name = At(d, IDC_F_NAME);
    const CRect plz = At(d, IDC_PLZ);
    d.MoveWindow(CRect(0, 0, natural.cx + 100, natural.cy + 80));
    // The list takes all of the extra height: 120 pixels would become 200, which leaves nothing
    // for the other rows.
    EXPECT_EQ(At(d, IDC_F_LISTE).Height(), list.Height() + 80);
    EXPECT_EQ(At(d, IDC_F_LISTE).Width(), list.Width() + 100);
    EXPECT_EQ(At(d, IDC_F_NAME).Width(), name.Width() + 100);
    // The whole rectangle is compared, so the field must not move either.
    EXPECT_EQ(At(d, IDC_PLZ), plz);  // an asked width stays
    // The buttons follow the bottom edge: with a natural height of 300 the dialog is now 380 high
    // and OK ends at 368.
    EXPECT_EQ(At(d, IDOK).bottom, natural.cy + 80 - 12);
    EXPECT_EQ(CheckDialogLayout(d), std::vector<std::string>{});
    // Never below the natural size.
    d.MoveWindow(CRect(0, 0, 100, 100));
    // The dialog was 100 wider and 80 higher than its natural size before this move, so getting
    // the natural size shows that the request was limited and not ignored.
    EXPECT_EQ(d.GetWindowRect().Width(), natural.cx);
    EXPECT_EQ(d.GetWindowRect().Height(), natural.cy);
}

TEST_F(DialogLayout, ANewColumnStandsBesideTheOneBefore)
{
    CDialog d;
    ASSERT_TRUE(d.Create(IDD_SPALTEN));
    EXPECT_EQ(At(d, IDC_RAHMEN).top, At(d, IDC_RAHMEN2).top);
    EXPECT_GT(At(d, IDC_RAHMEN2).left, At(d, IDC_RAHMEN).right);
    // Equal tops show that the second column starts again at the top.
    EXPECT_EQ(At(d, IDC_LINKS).top, At(d, IDC_RECHTS).top);
    EXPECT_EQ(CheckDialogLayout(d), std::vector<std::string>{});
}

TEST_F(DialogLayout, TheCheckFindsOverlapsProtrusionsAndSqueezedControls)
{
    CDialog d;
    ASSERT_TRUE(d.Create(IDD_SPALTEN));
    const CRect frame = At(d, IDC_RAHMEN);
    // With the frame's right edge at 200 the edit runs from 190 to 240, so it is neither inside
    // the frame nor clear of it, and it reaches the label of the second column.
    d.GetDlgItem(IDC_LINKS)->MoveWindow(CRect(frame.right - 10, frame.top + 30, frame.right + 40, frame.top + 53));
    // The left edge at -5 leaves the dialog, and 25 by 10 pixels are too few for the caption, so
    // this one move gives two findings.
    d.GetDlgItem(IDC_RAHMEN2)->MoveWindow(CRect(-5, 0, 20, 10));
    // The full list is compared, so number, order and wording of the findings count. A control
    // appears as its id and its quoted text; the empty edit 110 shows the id alone, the dialog
    // counts as 0, and 65535 is the 0xFFFF of the labels.
    EXPECT_EQ(CheckDialogLayout(d),
              (std::vector<std::string>{"100 \"Hochformat\" überlappt 110",  // across the frame's edge
                                        "110 überlappt 65535 \"Links:\"",    // the label beside
                                        "112 \"Querformat\" ragt aus 0 \"Spalten\" hinaus",
                                        "112 \"Querformat\" ist kleiner als sein Inhalt"}));
}

TEST_F(DialogLayout, AValueShownInAStaticStandsUnderTheFields)
{
    CDialog d;
    ASSERT_TRUE(d.Create(IDD_WERT));
    // The two labels differ in length, so equal left edges need a field column shared by both
    // rows.
    EXPECT_EQ(At(d, IDC_SUMME).left, At(d, IDC_F_NAME).left);
    // Both controls ask for 50 units, so the value is sized like a field and not by its text.
    EXPECT_EQ(At(d, IDC_SUMME).Width(), At(d, IDC_F_NAME).Width());
    EXPECT_GT(At(d, IDC_SUMME).top, At(d, IDC_F_NAME).bottom);
    EXPECT_EQ(CheckDialogLayout(d), std::vector<std::string>{});
}

}  // namespace
