// Field values exchanged with the controls of a dialog built on the window
// model: what the controls show after a load, what a save takes back, and
// the messages of input that is not taken.
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Edit.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ListCtrl.h"
#include "tests/support/HeadlessDriver.h"
#include "values/Type.h"
#include "values/TypeBool.h"
#include "values/TypeMoney.h"
#include "values/TypeNum.h"
#include "values/TypeText.h"

#include <gtest/gtest.h>

namespace {

// One dialog is built anew for each test, and a field value is passed to one of its controls
// through ExchangeControl, with FALSE to fill the control from the value and TRUE to take the
// input back. SetControlKind must be called first, because it decides how the control is read and
// written. Template order matters as much as the ids: a message finds its label in the static
// directly before the control, and a radio group runs until the next button with WS_GROUP. A save
// that fails returns FALSE and leaves its text with the driver, where the tests read it.
constexpr UINT kDlg = 9101;
enum : UINT {
    IDC_BETRAG = 1001,
    IDC_OHNE_LABEL = 1002,
    IDC_TEXT = 1003,
    IDC_ANZEIGE = 1004,
    // The three ids of the group must stay consecutive, since one test walks from IDC_ART_A to
    // IDC_ART_C by counting up.
    IDC_ART_A = 1010,
    IDC_ART_B = 1011,
    IDC_ART_C = 1012,
    IDC_NACH_GRUPPE = 1013,
    IDC_AKTIV = 1014,
    IDC_KASSE = 1020,
    IDC_LISTE = 1021,
    IDC_ANSICHT = 1022,
    IDC_WAHL = 1023
};

// clang-format off
const DialogTemplate kTemplate{kDlg, "Austausch", WS_POPUP | WS_CAPTION | WS_VISIBLE, 300, 240, {
    {0xFFFF,          "Static",        "Betr&ag:",    SS_LEFT,                              5,   5,  40, 8},
    {IDC_BETRAG,      "Edit",          "",            WS_TABSTOP | WS_BORDER,              50,   5,  60, 12},
    {IDC_OHNE_LABEL,  "Edit",          "",            WS_TABSTOP | WS_BORDER,             120,   5,  60, 12},
    {0xFFFF,          "Static",        "Name:",       SS_LEFT,                              5,  20,  40, 8},
    {IDC_TEXT,        "Edit",          "",            WS_TABSTOP | WS_BORDER,              50,  20,  60, 12},
    {IDC_ANZEIGE,     "Static",        "",            SS_LEFT,                            120,  20,  60, 8},
    {0xFFFF,          "Static",        "&Art:",       SS_LEFT,                              5,  35,  40, 8},
    {IDC_ART_A,       "Button",        "A",           BS_AUTORADIOBUTTON | WS_GROUP,       50,  35,  30, 10},
    {IDC_ART_B,       "Button",        "B",           BS_AUTORADIOBUTTON,                  80,  35,  30, 10},
    {IDC_ART_C,       "Button",        "C",           BS_AUTORADIOBUTTON,                 110,  35,  30, 10},
    {IDC_NACH_GRUPPE, "Button",        "D",           BS_AUTORADIOBUTTON | WS_GROUP,      140,  35,  30, 10},
    {IDC_AKTIV,       "Button",        "Aktiv",       BS_AUTOCHECKBOX | WS_GROUP,         180,  35,  40, 10},
    {0xFFFF,          "Static",        "&Kasse:",     SS_LEFT,                              5,  50,  40, 8},
    {IDC_KASSE,       "ComboBox",      "",            CBS_DROPDOWN | WS_TABSTOP,           50,  50,  80, 60},
    {IDC_WAHL,        "ComboBox",      "",            CBS_DROPDOWNLIST | WS_TABSTOP,      140,  50,  80, 60},
    {IDC_LISTE,       "ListBox",       "",            LBS_NOTIFY | WS_TABSTOP,              5,  70,  80, 60},
    {IDC_ANSICHT,     "SysListView32", "",            LVS_REPORT | LVS_SINGLESEL,          90,  70, 120, 60},
    {IDOK,            "Button",        "OK",          BS_DEFPUSHBUTTON | WS_TABSTOP,      180, 220,  50, 14},
    {IDCANCEL,        "Button",        "Abbrechen",   WS_TABSTOP,                         240, 220,  50, 14},
}};
// clang-format on

CDBFieldDesc Desc(const char* name, LONG type, LONG mayBeEmpty, WORD ctrl)
{
    // With mayBeEmpty 0 a save without input fails with a message; with 1 it succeeds and leaves
    // the value empty.
    return CDBFieldDesc{name, type, mayBeEmpty, ctrl, DB_NO_ID, 0, 0, nullptr};
}

class TypeControl : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Registration has to come before Create, which is given only the id and finds the
        // template by it.
        RegisterDialogTemplate(kTemplate);
        // A failure here is fatal, so gtest skips the test body and no test runs against missing
        // controls.
        ASSERT_TRUE(dlg.Create(kDlg));
        auto* kasse = Combo(IDC_KASSE);
        // The items land at positions 0, 1 and 2 with the data EMPTY_LONG, 7 and 9. A key is
        // matched by that data, not by position, so key 9 means the item at position 2.
        for (auto [text, key] : {std::pair{"(Kein)", EMPTY_LONG}, {"Wiener Kasse", 7}, {"Kärntner Kasse", 9}})
            kasse->SetItemData(kasse->AddString(text), static_cast<DWORD_PTR>(key));
        auto* liste = dynamic_cast<CListBox*>(dlg.GetDlgItem(IDC_LISTE));
        for (auto [text, key] : {std::pair{"Erster", 3}, {"Zweiter", 4}})
            liste->SetItemData(liste->AddString(text), static_cast<DWORD_PTR>(key));
        auto* ansicht = View();
        ansicht->InsertColumn(0, "Name");
        ansicht->InsertColumn(1, "Ort");
        // The tab separates the texts of the two columns, and the last argument is the row's item
        // data, by which keys find it.
        ansicht->InsertRow(0, "Huber\tWien", 11);
        ansicht->InsertRow(1, "Maier\tGraz", 12);
    }

    // The cast yields null if the template has another class under this id, and callers use the
    // result unchecked, so the id must belong to a combo box.
    CComboBox* Combo(UINT id) { return dynamic_cast<CComboBox*>(dlg.GetDlgItem(id)); }
    CListCtrl* View() { return dynamic_cast<CListCtrl*>(dlg.GetDlgItem(IDC_ANSICHT)); }
    CButton* Button(UINT id) { return dynamic_cast<CButton*>(dlg.GetDlgItem(id)); }
    CWnd* Ctrl(UINT id) { return dlg.GetDlgItem(id); }

    // Members are destroyed in reverse order, so the driver declared first exists before the
    // dialog and outlives it.
    CHeadlessDriver ui;
    CDialog dlg;
};

TEST_F(TypeControl, LabelTextComesFromTheStaticJustBefore)
{
    // The template text "Betr&ag:" loses its mnemonic mark and colon. The trailing blank belongs
    // to the result: it lets a message join the label in mid-sentence, and leaves no double blank
    // when the label is empty.
    EXPECT_EQ(GetControlLabelText(Ctrl(IDC_BETRAG)), "für 'Betrag' ");
    EXPECT_EQ(GetControlLabelText(Ctrl(IDC_KASSE)), "für 'Kasse' ");
    EXPECT_EQ(GetControlLabelText(Ctrl(IDC_OHNE_LABEL)), "");  // an edit stands before it
    // The first child is the "Betr&ag:" static itself, as children follow the order of the
    // template.
    CWnd* first = dlg.GetWindow(GW_CHILD);
    EXPECT_EQ(GetControlLabelText(first), "");  // nothing before it
    EXPECT_EQ(GetControlLabelText(nullptr), "");
}

TEST_F(TypeControl, EditLoadsPlainTextWithWidthLimitAndSavesParsedValue)
{
    CDBFieldDesc desc = Desc("Betrag", TYPE_MONEY, 0, IDC_BETRAG);
    CMoney betrag(&desc);
    betrag.SetControlKind(CTRL_EDIT);
    betrag.SetText("1234,5");
    ASSERT_TRUE(betrag.ExchangeControl(Ctrl(IDC_BETRAG), FALSE));
    EXPECT_EQ(Ctrl(IDC_BETRAG)->GetWindowText(), betrag.GetPlainText());
    // The load also caps the typing length at the width of the field.
    EXPECT_EQ(dynamic_cast<CEdit*>(Ctrl(IDC_BETRAG))->GetLimitText(), betrag.GetWidth());

    // Blanks around the number are dropped on the save, so "  99,25 " is read as 99,25.
    ui.Type(dlg, IDC_BETRAG, "  99,25 ");
    ASSERT_TRUE(betrag.ExchangeControl(Ctrl(IDC_BETRAG), TRUE));
    EXPECT_EQ(betrag.GetPlainText(), "99,25");
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(TypeControl, EditInputNotTakenShowsMessageWithLabel)
{
    CDBFieldDesc desc = Desc("Betrag", TYPE_MONEY, 0, IDC_BETRAG);
    CMoney betrag(&desc);
    betrag.SetControlKind(CTRL_EDIT);

    // Text that is no number gets the message that names the permitted range, not the one for a
    // missing value.
    ui.Type(dlg, IDC_BETRAG, "zwölf");
    EXPECT_FALSE(betrag.ExchangeControl(Ctrl(IDC_BETRAG), TRUE));
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.LastMessage(), betrag.GetInvalidValueMessage(Ctrl(IDC_BETRAG)));
    // Searching backwards from position 0 can only match at the start, so this checks the
    // beginning of the message and leaves the limits after it open.
    EXPECT_EQ(ui.LastMessage().rfind("Wert für 'Betrag' muss im Bereich von ", 0), 0u) << ui.LastMessage();
    EXPECT_EQ(ui.Messages()[0].icon, MB_ICONERROR);

    // A single blank counts as no input, so the required field now reports a missing value instead
    // of a range.
    ui.Type(dlg, IDC_BETRAG, " ");
    EXPECT_FALSE(betrag.ExchangeControl(Ctrl(IDC_BETRAG), TRUE));
    EXPECT_EQ(ui.LastMessage(), "Es muss ein Wert für 'Betrag' eingegeben werden!");

    // Without a label the message carries nothing in its place.
    ui.Type(dlg, IDC_OHNE_LABEL, "");
    // The same value is exchanged with another control here: the label comes from the control
    // passed in, not from the name in the descriptor.
    EXPECT_FALSE(betrag.ExchangeControl(Ctrl(IDC_OHNE_LABEL), TRUE));
    EXPECT_EQ(ui.LastMessage(), "Es muss ein Wert eingegeben werden!");
}

TEST_F(TypeControl, OptionalEmptyEditIsTaken)
{
    CDBFieldDesc desc = Desc("Name", TYPE_TEXT, 1, IDC_TEXT);
    CText name(&desc);
    name.SetControlKind(CTRL_EDIT);
    // The old text makes sure that the empty result below comes from the save and not from a fresh
    // value.
    name.SetText("alt");
    ui.Type(dlg, IDC_TEXT, "");
    EXPECT_TRUE(name.ExchangeControl(Ctrl(IDC_TEXT), TRUE));
    EXPECT_TRUE(name.IsEmpty());
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(TypeControl, StaticIsFilledOnLoadAndNeverReadBack)
{
    CDBFieldDesc desc = Desc("Name", TYPE_TEXT, 0, IDC_ANZEIGE);
    CText name(&desc);
    name.SetControlKind(CTRL_STATIC);
    name.SetText("Huber");
    EXPECT_TRUE(name.ExchangeControl(Ctrl(IDC_ANZEIGE), FALSE));
    EXPECT_EQ(Ctrl(IDC_ANZEIGE)->GetWindowText(), "Huber");
    // The control now differs from the value, so a save that read the static would turn "Huber"
    // into "anders".
    Ctrl(IDC_ANZEIGE)->SetWindowText("anders");
    EXPECT_TRUE(name.ExchangeControl(Ctrl(IDC_ANZEIGE), TRUE));
    EXPECT_EQ(name.GetPlainText(), "Huber");
}

TEST_F(TypeControl, KindNoneExchangesNothing)
{
    // No control kind is set on this value, so both directions report success and change neither
    // side.
    CText name(std::string("bleibt"));
    Ctrl(IDC_TEXT)->SetWindowText("x");
    EXPECT_TRUE(name.ExchangeControl(Ctrl(IDC_TEXT), FALSE));
    EXPECT_TRUE(name.ExchangeControl(Ctrl(IDC_TEXT), TRUE));
    EXPECT_EQ(Ctrl(IDC_TEXT)->GetWindowText(), "x");
    EXPECT_EQ(name.GetPlainText(), "bleibt");
}

TEST_F(TypeControl, CheckBoxShowsBoolean)
{
    CDBFieldDesc desc = Desc("Aktiv", TYPE_BOOL, 0, IDC_AKTIV);
    CBool aktiv(&desc);
    aktiv.SetControlKind(CTRL_CHECKBOX);
    struct Case {
        LONG value;
        int check;
    };
    // The checked case comes first so that the load for 0 really has to clear the box. An empty
    // value looks the same as 0.
    for (Case c : {Case{1, BST_CHECKED}, Case{0, BST_UNCHECKED}, Case{EMPTY_BOOL, BST_UNCHECKED}}) {
        aktiv.SetValue(c.value);
        EXPECT_TRUE(aktiv.ExchangeControl(Ctrl(IDC_AKTIV), FALSE));
        EXPECT_EQ(Button(IDC_AKTIV)->GetCheck(), c.check) << c.value;
    }
    // The loop leaves the box unchecked, so the first click turns it on and the second off. The
    // value was empty before, and the save makes it 1 and then 0.
    ui.Click(dlg, IDC_AKTIV);
    EXPECT_TRUE(aktiv.ExchangeControl(Ctrl(IDC_AKTIV), TRUE));
    EXPECT_EQ(aktiv.GetValue(), 1);
    ui.Click(dlg, IDC_AKTIV);
    EXPECT_TRUE(aktiv.ExchangeControl(Ctrl(IDC_AKTIV), TRUE));
    EXPECT_EQ(aktiv.GetValue(), 0);
}

// The value counts the buttons from the start of the group, A = 0, B = 1, C = 2, and the exchange
// is always given the first button.
TEST_F(TypeControl, RadioGroupShowsByteAsIndex)
{
    CDBFieldDesc desc = Desc("Art", TYPE_BYTE, 0, IDC_ART_A);
    CByte art(&desc);
    art.SetControlKind(CTRL_RADIO);

    // An empty value checks the first button and becomes 0.
    EXPECT_TRUE(art.ExchangeControl(Ctrl(IDC_ART_A), FALSE));
    EXPECT_EQ(art.GetValue(), 0);
    EXPECT_EQ(Button(IDC_ART_A)->GetCheck(), BST_CHECKED);

    art.SetValue(2);
    EXPECT_TRUE(art.ExchangeControl(Ctrl(IDC_ART_A), FALSE));
    EXPECT_EQ(Button(IDC_ART_A)->GetCheck(), BST_UNCHECKED);
    EXPECT_EQ(Button(IDC_ART_C)->GetCheck(), BST_CHECKED);

    // The group ends before the next group-style button.
    Button(IDC_NACH_GRUPPE)->SetCheck(BST_CHECKED);
    // Clicking B clears C within the group but leaves D alone, and the save then stores 1 for B.
    ui.Click(dlg, IDC_ART_B);
    EXPECT_EQ(Button(IDC_ART_C)->GetCheck(), BST_UNCHECKED);
    EXPECT_EQ(Button(IDC_NACH_GRUPPE)->GetCheck(), BST_CHECKED);
    EXPECT_TRUE(art.ExchangeControl(Ctrl(IDC_ART_A), TRUE));
    EXPECT_EQ(art.GetValue(), 1);
}

TEST_F(TypeControl, RadioGroupWithoutCheckedButtonIsAMissingChoice)
{
    CDBFieldDesc desc = Desc("Art", TYPE_BYTE, 0, IDC_ART_A);
    CByte art(&desc);
    art.SetControlKind(CTRL_RADIO);
    // Clearing every button by hand creates a state that a load would not leave, since loading an
    // empty value checks the first button.
    for (UINT id = IDC_ART_A; id <= IDC_ART_C; ++id)
        dlg.CheckDlgButton(id, BST_UNCHECKED);
    EXPECT_FALSE(art.ExchangeControl(Ctrl(IDC_ART_A), TRUE));
    EXPECT_TRUE(art.IsEmpty());
    EXPECT_EQ(ui.LastMessage(), "Es muss ein Eintrag für 'Art' ausgewählt werden!");

    // The buttons are still all unchecked; only the descriptor differs, and now the missing choice
    // is accepted and the value stays empty rather than becoming 0.
    CDBFieldDesc optional = Desc("Art", TYPE_BYTE, 1, IDC_ART_A);
    CByte frei(&optional);
    frei.SetControlKind(CTRL_RADIO);
    EXPECT_TRUE(frei.ExchangeControl(Ctrl(IDC_ART_A), TRUE));
    EXPECT_TRUE(frei.IsEmpty());
}

TEST_F(TypeControl, KeyLoadsIntoChoiceControlsByItemData)
{
    CDBFieldDesc desc = Desc("KasseNr", TYPE_KEY, 1, IDC_KASSE);
    CKey key(&desc);

    // Empty: the first item of a combo box, nothing in a list box or view.
    key.SetControlKind(CTRL_COMBOBOX);
    // Starting from the last item shows that the load moves the selection back to position 0.
    Combo(IDC_KASSE)->SetCurSel(2);
    EXPECT_TRUE(key.ExchangeControl(Ctrl(IDC_KASSE), FALSE));
    EXPECT_EQ(Combo(IDC_KASSE)->GetCurSel(), 0);
    EXPECT_EQ(Ctrl(IDC_KASSE)->GetWindowText(), "(Kein)");

    auto* liste = dynamic_cast<CListBox*>(Ctrl(IDC_LISTE));
    liste->SetCurSel(1);
    key.SetControlKind(CTRL_LISTBOX);
    EXPECT_TRUE(key.ExchangeControl(liste, FALSE));
    EXPECT_EQ(liste->GetCurSel(), LB_ERR);

    key.SetValue(9);
    key.SetControlKind(CTRL_COMBOBOX);
    EXPECT_TRUE(key.ExchangeControl(Ctrl(IDC_KASSE), FALSE));
    EXPECT_EQ(Ctrl(IDC_KASSE)->GetWindowText(), "Kärntner Kasse");

    // Key 12 is the data of the second row, so row 1 gets both the selection and the focus.
    key.SetValue(12);
    key.SetControlKind(CTRL_LISTVIEW);
    EXPECT_TRUE(key.ExchangeControl(View(), FALSE));
    EXPECT_EQ(View()->GetNextItem(-1, LVNI_SELECTED), 1);
    EXPECT_EQ(View()->GetNextItem(-1, LVNI_FOCUSED), 1);

    // Row 1 is still selected from the step before, so an unknown key has to clear the old
    // selection, not merely skip setting a new one.
    key.SetValue(99);  // no such row: no selection
    EXPECT_TRUE(key.ExchangeControl(View(), FALSE));
    EXPECT_EQ(View()->GetSelectedCount(), 0u);
}

TEST_F(TypeControl, KeySavesTheSelectedItemData)
{
    CDBFieldDesc desc = Desc("KasseNr", TYPE_KEY, 0, IDC_KASSE);
    CKey key(&desc);
    key.SetControlKind(CTRL_COMBOBOX);
    ui.Select(dlg, IDC_KASSE, "Wiener Kasse");
    EXPECT_TRUE(key.ExchangeControl(Ctrl(IDC_KASSE), TRUE));
    EXPECT_EQ(key.GetValue(), 7);

    // Typed text equal to an item counts as that item.
    ui.Type(dlg, IDC_KASSE, "kärntner kasse");
    EXPECT_TRUE(key.ExchangeControl(Ctrl(IDC_KASSE), TRUE));
    EXPECT_EQ(key.GetValue(), 9);

    // The no-choice item of a required key is a missing choice.
    ui.Select(dlg, IDC_KASSE, "(Kein)");
    EXPECT_FALSE(key.ExchangeControl(Ctrl(IDC_KASSE), TRUE));
    EXPECT_TRUE(key.IsEmpty());
    EXPECT_EQ(ui.LastMessage(), "Es muss ein Eintrag für 'Kasse' ausgewählt werden!");

    key.SetControlKind(CTRL_LISTVIEW);
    // The key is empty after the failed save, so the 12 can only come from the row selected here.
    ui.Select(dlg, IDC_ANSICHT, "Maier");
    EXPECT_TRUE(key.ExchangeControl(View(), TRUE));
    EXPECT_EQ(key.GetValue(), 12);
}

TEST_F(TypeControl, TypedComboTextMatchingNoItemFailsEvenWhenOptional)
{
    CDBFieldDesc desc = Desc("KasseNr", TYPE_KEY, 1, IDC_KASSE);
    CKey key(&desc);
    key.SetControlKind(CTRL_COMBOBOX);
    // The earlier key 7 must not survive the failed save: the value ends up empty, although the
    // field is optional and the save returns FALSE.
    key.SetValue(7);
    ui.Type(dlg, IDC_KASSE, "Tiroler Kasse");
    EXPECT_FALSE(key.ExchangeControl(Ctrl(IDC_KASSE), TRUE));
    EXPECT_TRUE(key.IsEmpty());
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.LastMessage(), "Es muss ein Eintrag für 'Kasse' ausgewählt werden!");
    EXPECT_EQ(ui.Messages()[0].icon, MB_ICONERROR);

    // An emptied edit field of an optional key is simply no choice.
    ui.Type(dlg, IDC_KASSE, "");
    EXPECT_TRUE(key.ExchangeControl(Ctrl(IDC_KASSE), TRUE));
    EXPECT_TRUE(key.IsEmpty());
}

TEST_F(TypeControl, KeyItemDataMinusOneIsEmpty)
{
    CDBFieldDesc desc = Desc("Nr", TYPE_KEY, 1, IDC_WAHL);
    CKey key(&desc);
    key.SetControlKind(CTRL_COMBOBOX);
    // SetUp puts nothing into this combo box, so it holds just the two items added here.
    auto* wahl = Combo(IDC_WAHL);
    wahl->SetItemData(wahl->AddString("keine"), static_cast<DWORD_PTR>(-1));
    wahl->SetItemData(wahl->AddString("fünf"), 5);
    // Starting from 5 shows that choosing the item with data -1 empties the key, which its
    // optional descriptor accepts.
    key.SetValue(5);
    ui.Select(dlg, IDC_WAHL, "keine");
    EXPECT_TRUE(key.ExchangeControl(wahl, TRUE));
    EXPECT_TRUE(key.IsEmpty());
}

}  // namespace
