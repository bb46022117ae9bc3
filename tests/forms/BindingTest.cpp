// Binding a record to a dialog: fields and controls found by control id,
// the exchange in both directions with notifications locked out, a value
// that does not parse keeping the dialog open on its control, the control
// helpers, the deferred button update and the selection lists.
#include "tests/forms/FormsFixture.h"

#include "app/QDLohnApp.h"
#include "db/TypePtr.h"
#include "forms/WndDBExt.h"
#include "values/TypeBool.h"
#include "values/TypeMoney.h"
#include "forms/ListWrapper.h"
#include "forms/NrSelection.h"
#include "platform/ui/ListCtrl.h"

#include <climits>

namespace {

// The ids run on without a gap, so the radio helpers can be given a range by its first and last
// id: IDC_HAKEN to IDC_AUTO_3 covers 2003 to 2007.
enum : UINT {
    IDD_KINDS = 9500,
    IDC_DRUCK = 2001,
    IDC_VORGABE = 2002,
    IDC_HAKEN = 2003,
    IDC_AUTO = 2004,
    IDC_PUNKT = 2005,
    IDC_DREI = 2006,
    IDC_AUTO_3 = 2007,
    IDC_RAHMEN = 2008,
    IDC_RADIO = 2009,
    IDC_KOMBI = 2010,
    IDC_KOMBI_LISTE = 2011,
    IDC_EINGABE = 2012,
    IDC_LISTE = 2013,
    IDC_ANSICHT = 2014,
    IDC_TEXT = 2015,
    IDC_DREHER = 2016,
    IDC_FEHLT = 4711,  // no control of the template has it
};

// One control of each kind, in the order of the table below.
// clang-format off
const DialogTemplate kKinds{IDD_KINDS, "Arten", WS_POPUP | WS_CAPTION, 0, 0, {
    {IDC_DRUCK,       "Button",          "Druck",   BS_PUSHBUTTON,                 0, 0, 0, 0},
    {IDC_VORGABE,     "Button",          "Vorgabe", BS_DEFPUSHBUTTON,              0, 0, 0, 0},
    {IDC_HAKEN,       "Button",          "Haken",   BS_CHECKBOX,                   0, 0, 0, 0},
    {IDC_AUTO,        "Button",          "Auto",    BS_AUTOCHECKBOX,               0, 0, 0, 0},
    {IDC_PUNKT,       "Button",          "Punkt",   BS_RADIOBUTTON,                0, 0, 0, 0},
    {IDC_DREI,        "Button",          "Drei",    BS_3STATE,                     0, 0, 0, 0},
    {IDC_AUTO_3,      "Button",          "Auto 3",  BS_AUTO3STATE,                 0, 0, 0, 0},
    {IDC_RAHMEN,      "Button",          "Rahmen",  BS_GROUPBOX,                   0, 0, 0, 0},
    {IDC_RADIO,       "Button",          "Radio",   BS_AUTORADIOBUTTON | WS_GROUP, 0, 0, 0, 0},
    {IDC_KOMBI,       "ComboBox",        "",        CBS_DROPDOWNLIST,              0, 0, 0, 0},
    {IDC_KOMBI_LISTE, "ComboLBox",       "",        0,                             0, 0, 0, 0},
    {IDC_EINGABE,     "Edit",            "",        WS_BORDER,                     0, 0, 0, 0},
    {IDC_LISTE,       "ListBox",         "",        0,                             0, 0, 0, 0},
    {IDC_ANSICHT,     "SysListView32",   "",        LVS_REPORT,                    0, 0, 0, 0},
    {IDC_TEXT,        "Static",          "Text",    SS_LEFT,                       0, 0, 0, 0},
    {IDC_DREHER,      "msctls_updown32", "",        0,                             0, 0, 0, 0},
    {IDOK,            "Button",          "&Ok",     BS_DEFPUSHBUTTON | WS_TABSTOP, 0, 0, 0, 0},
}};
// clang-format on

class Binding : public FormsTest {
protected:
    // Leaves exactly two accounts in the table, Kassa and Bank. The list tests count on this: row
    // 0 is Kassa, row 1 is Bank, and the counter says "2 von 2". The record starts on Bank, so a
    // record dialog opens with number 2800.
    void SetUp() override
    {
        FormsTest::SetUp();
        RegisterDialogTemplates({&kKinds});
        Sql("DELETE FROM FIBUKonto");
        kasse = AddFibuKonto("2700", "Kassa");
        bank = AddFibuKonto("2800", "Bank");
        konto = std::make_unique<CDBData>(DBID_FIBUKONTO, &db);
        ASSERT_TRUE(konto->SeekKey(bank));
    }
    // The record was made with a pointer to the fixture's database, so it is released before the
    // base fixture tears down.
    void TearDown() override
    {
        konto.reset();
        FormsTest::TearDown();
    }
    // Runs a record dialog of the account; the action acts on it.
    INT_PTR RunRecord(CDBDlg& dlg, std::function<void(CDialog&)> action)
    {
        // Registered before the modal call, because DoModalEx returns only when the dialog has
        // ended. Each action passed in here closes the dialog itself, with OK or Cancel.
        ui.OnDialog(dlg.GetDlgID(), std::move(action));
        return dlg.DoModalEx();
    }

    // Keys of the two accounts as AddFibuKonto returns them, not the account numbers 2700 and
    // 2800; SeekKey and CNrSelection work with these keys.
    LONG kasse = 0;
    LONG bank = 0;
    std::unique_ptr<CDBData> konto;
};

// Counts the deferred updates and the change notifications of one edit.
class CCountingDlg : public CDBDlg {
public:
    using CDBDlg::CDBDlg;
    // Opening a list dialog may already count here, so a test sets it back to 0 before the step it
    // measures.
    int nListUpdates = 0;
    // The class never raises this itself; a test has to register an EN_CHANGE handler that does.
    int nChanges = 0;
    void OnListUpdate() override
    {
        // Counted first and then passed on, so that the base class still switches the buttons and
        // a test can check both the count and their state.
        ++nListUpdates;
        CDBDlg::OnListUpdate();
    }
};

// Opens the dialog on the Bank record and copies the control texts while it is up, because the
// comparisons run after the modal call. The control kinds are read from the fields afterwards:
// they belong to the record and are still there when the dialog has closed.
TEST_F(Binding, FieldsAreBoundByControlIdAndShownWhenTheDialogOpens)
{
    CDBDlg dlg(konto.get(), nullptr, FALSE, FALSE, FALSE);
    std::string nr;
    std::string bezeichnung;
    EXPECT_EQ(RunRecord(dlg,
                        [&](CDialog& d) {
                            nr = d.GetDlgItemText(IDC_NR);
                            bezeichnung = d.GetDlgItemText(IDC_BEZEICHNUNG);
                            ui.PressCancel(d);
                        }),
              IDCANCEL);
    EXPECT_EQ(nr, "2800");
    EXPECT_EQ(bezeichnung, "Bank");
    EXPECT_EQ(konto->FindField("FIBUKontoNr")->GetControlKind(), CTRL_NONE);  // no control (65535)
    EXPECT_EQ(konto->FindField("Nr")->GetControlKind(), CTRL_EDIT);
    EXPECT_TRUE(dlg.IsInitialised());
}

TEST_F(Binding, TheControlKindFollowsTheWindowClassAndTheButtonStyle)
{
    // For buttons the style decides. Push buttons give CTRL_BUTTON, the automatic check boxes with
    // two or three states CTRL_CHECKBOX, the automatic radio button CTRL_RADIO. The forms that do
    // not switch themselves and the group box give CTRL_NONE. WS_GROUP on the radio button must
    // not disturb the match.
    const std::vector<std::pair<UINT, LONG>> kinds = {
        {IDC_DRUCK, CTRL_BUTTON},    {IDC_VORGABE, CTRL_BUTTON},       {IDC_HAKEN, CTRL_NONE},
        {IDC_AUTO, CTRL_CHECKBOX},   {IDC_PUNKT, CTRL_NONE},           {IDC_DREI, CTRL_NONE},
        {IDC_AUTO_3, CTRL_CHECKBOX}, {IDC_RAHMEN, CTRL_NONE},          {IDC_RADIO, CTRL_RADIO},
        {IDC_KOMBI, CTRL_COMBOBOX},  {IDC_KOMBI_LISTE, CTRL_COMBOBOX}, {IDC_EINGABE, CTRL_EDIT},
        {IDC_LISTE, CTRL_LISTBOX},   {IDC_ANSICHT, CTRL_LISTVIEW},     {IDC_TEXT, CTRL_STATIC},
        {IDC_DREHER, CTRL_NONE},
    };
    CDBDlg dlg(konto.get(), nullptr, FALSE, FALSE, FALSE);
    // The action is registered for IDD_KINDS and not through RunRecord, because the dialog is
    // opened with this template in place of the record's own.
    ui.OnDialog(IDD_KINDS, [&](CDialog& d) {
        for (const auto& [id, kind] : kinds)
            EXPECT_EQ(dlg.GetControlKind(d.GetDlgItem(static_cast<int>(id))), kind) << id;
        ui.PressOK(d);
    });
    // A field whose control the template lacks keeps the kind it had.
    konto->FindField("Nr")->SetControlKind(CTRL_LISTBOX);
    EXPECT_EQ(dlg.DoModalEx(IDD_KINDS), IDOK);
    // In the record's own dialog this field becomes CTRL_EDIT, so CTRL_LISTBOX can only be left
    // over from the call before the dialog opened.
    EXPECT_EQ(konto->FindField("Nr")->GetControlKind(), CTRL_LISTBOX);
}

// Both edits are typed before the first exchange, so a field taken over too early would show.
// UpdateControl moves Bezeichnung only and Nr stays at 2800; the full UpdateData then brings 2899,
// which proves that the limit to one field ended with the call.
TEST_F(Binding, APendingFieldIsExchangedAloneAndThenEveryFieldTakesPartAgain)
{
    CDBDlg dlg(konto.get(), nullptr, FALSE, FALSE, FALSE);
    RunRecord(dlg, [&](CDialog& d) {
        ui.Type(d, IDC_NR, "2899");
        ui.Type(d, IDC_BEZEICHNUNG, "Bank neu");
        EXPECT_TRUE(dlg.UpdateControl(TRUE, IDC_BEZEICHNUNG));
        EXPECT_EQ(konto->FindField("Bezeichnung")->GetPlainText(), "Bank neu");
        EXPECT_EQ(konto->FindField("Nr")->GetPlainText(), "2800");
        EXPECT_TRUE(d.UpdateData(TRUE));
        EXPECT_EQ(konto->FindField("Nr")->GetPlainText(), "2899");
        ui.PressCancel(d);
    });
}

TEST_F(Binding, ValuesShownByCodeStartNoChangeHandlerButTypingDoes)
{
    CCountingDlg dlg(konto.get(), nullptr, FALSE, FALSE, FALSE);
    // Registered before the dialog opens, so that a notification from the first display would be
    // counted as well.
    dlg.HandleCommand(IDC_BEZEICHNUNG, EN_CHANGE, [&] { ++dlg.nChanges; });
    RunRecord(dlg, [&](CDialog& d) {
        EXPECT_EQ(dlg.nChanges, 0);  // the first display
        // SetText changes the record only. The control follows with UpdateAllData(FALSE), the
        // direction from record to dialog, and that must not look like typing to the handler.
        konto->FindField("Bezeichnung")->SetText("Girokonto");
        EXPECT_TRUE(dlg.UpdateAllData(FALSE));
        EXPECT_EQ(d.GetDlgItemText(IDC_BEZEICHNUNG), "Girokonto");
        EXPECT_EQ(dlg.nChanges, 0);
        ui.Type(d, IDC_BEZEICHNUNG, "Girokonto 2");
        // One change for the whole text, not one for each character: ui.Type amounts to a single
        // edit here.
        EXPECT_EQ(dlg.nChanges, 1);
        ui.PressCancel(d);
    });
}

// The action presses OK twice within one modal run. The first press meets an empty Nr: the dialog
// stays, the focus goes to the field and the message names it. The second press, with 2801, ends
// the dialog, so the modal call returns IDOK.
TEST_F(Binding, ARequiredValueLeftEmptyKeepsTheDialogOpenOnItsControl)
{
    CDBDlg dlg(konto.get(), nullptr, FALSE, FALSE, FALSE);
    EXPECT_EQ(RunRecord(dlg,
                        [&](CDialog& d) {
                            ui.Type(d, IDC_NR, "");
                            ui.PressOK(d);
                            EXPECT_FALSE(dlg.IsEnded());
                            EXPECT_EQ(CWnd::GetFocus(), d.GetDlgItem(IDC_NR));
                            EXPECT_EQ(ui.LastMessage(), "Es muss ein Wert für 'Nr' eingegeben werden!");
                            ui.Type(d, IDC_NR, "2801");
                            ui.PressOK(d);
                        }),
              IDOK);
    EXPECT_EQ(konto->FindField("Nr")->GetPlainText(), "2801");
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM FIBUKonto WHERE Nr = '2801'"), 0);  // the dialog writes nothing
}

// Empty columns add no blank, wherever they stand: "A\t\tC\t" has the columns A, empty, C, empty
// and becomes "A C". An empty row gives an empty line.
TEST_F(Binding, JoinRowColumnsMakesOneLineOfATabSeparatedRow)
{
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"A\t\tC\t", "A C"}, {"A\tB\tC", "A B C"}, {"\tB", "B"}, {"A\t\t\t", "A"}, {"", ""},
    };
    CDBDlg dlg(konto.get(), nullptr, FALSE, FALSE, FALSE);
    for (const auto& [row, line] : rows)
        EXPECT_EQ(dlg.JoinRowColumns(row), line) << row;
}

// Uses the template with one control of each kind. The radio helpers answer 255 when no button of
// the range is checked, so a caller must test for that value before using the result as an index.
TEST_F(Binding, ControlHelpersOfTheDialog)
{
    CDBDlg dlg(konto.get(), nullptr, FALSE, FALSE, FALSE);
    ui.OnDialog(IDD_KINDS, [&](CDialog& d) {
        // Radio range without a checked button; then one checked.
        EXPECT_EQ(dlg.GetCheckedRadioIndex(IDC_HAKEN, IDC_AUTO_3), 255);
        dlg.CheckRadioIndex(IDC_HAKEN, IDC_AUTO_3, 2);
        EXPECT_EQ(dlg.GetCheckedRadioIndex(IDC_HAKEN, IDC_AUTO_3), 2);
        // Disabling the focused control hands the focus to OK.
        d.GetDlgItem(IDC_EINGABE)->SetFocus();
        // The result tells whether the control was disabled before the call, not whether the call
        // worked: FALSE here, since the field was enabled, and TRUE when it is enabled again. A
        // missing control gives FALSE too, so FALSE alone does not tell the two cases apart.
        EXPECT_TRUE(dlg.EnableControl(IDC_EINGABE, FALSE) == FALSE);
        EXPECT_EQ(CWnd::GetFocus(), d.GetDlgItem(IDOK));
        EXPECT_FALSE(d.GetDlgItem(IDC_EINGABE)->IsWindowEnabled());
        EXPECT_TRUE(dlg.EnableControl(IDC_EINGABE, TRUE));  // it was disabled before
        EXPECT_FALSE(dlg.EnableControl(IDC_FEHLT, TRUE));
        ui.PressOK(d);
    });
    dlg.DoModalEx(IDD_KINDS);
}

TEST_F(Binding, SetFieldMulDivShowsTheResultOrEmptiesTheFieldOnOverflow)
{
    Sql("INSERT INTO Gewerkschaft (Bezeichnung, GWB, SEPAAktiv, ausgereiht) VALUES ('GPA', 100, 0, FALSE)");
    CDBData union_(DBID_GEWERKSCHAFT, &db);
    ASSERT_TRUE(union_.MoveFirst());
    CDBDlg dlg(&union_, nullptr, FALSE, FALSE, FALSE);
    auto* max = dynamic_cast<CBaseMoney*>(union_.FindField("MaxGWB"));
    ui.OnDialog(DBID_GEWERKSCHAFT, [&](CDialog& d) {
        // 100000 * 3 / 2 = 150000, set in the field and shown in its control at once, with no
        // separate update.
        dlg.SetFieldMulDiv("MaxGWB", 100000, 3, 2);
        EXPECT_EQ(max->GetValue(), 150000);
        EXPECT_EQ(d.GetDlgItemText(IDC_MAX_GWB), max->GetPlainText());
        // Twice LLONG_MAX does not fit into 64 bits; the field and its control are emptied so that
        // no wrapped amount is shown.
        dlg.SetFieldMulDiv("MaxGWB", LLONG_MAX, 2, 1);
        EXPECT_TRUE(max->IsEmpty());
        EXPECT_EQ(d.GetDlgItemText(IDC_MAX_GWB), "");
        // A divisor of 0 is accepted as well and leaves the field empty instead of dividing.
        dlg.SetFieldMulDiv("MaxGWB", 1, 1, 0);
        EXPECT_TRUE(max->IsEmpty());
        ui.PressCancel(d);
    });
    dlg.DoModalEx();
    EXPECT_TRUE(ui.Messages().empty());  // no message on the way
}

TEST_F(Binding, ReadOnlyDialogsDisableEveryControl)
{
    struct CReadOnlyDlg : CDBDlg {
        using CDBDlg::CDBDlg;
        // Overriding this one method is enough to switch the whole dialog to read-only.
        BOOL IsReadOnly() override { return TRUE; }
    } dlg(konto.get(), nullptr, FALSE, FALSE, FALSE);
    ui.OnDialog(DBID_FIBUKONTO, [&](CDialog& d) {
        for (CWnd* child : d.GetChildren())
            EXPECT_FALSE(child->IsWindowEnabled()) << child->GetDlgCtrlID();
        // The buttons are disabled along with the fields, so the dialog is ended directly and not
        // by pressing Cancel.
        d.EndDialog(IDCANCEL);
    });
    dlg.DoModalEx();
}

TEST_F(Binding, TwoSelectionChangesBeforeTheLoopRunsUpdateTheButtonsOnce)
{
    CDBData form(IDD_FIBU_LIST, &db);
    CCountingDlg dlg(&form, nullptr, TRUE, FALSE, FALSE);
    ui.OnDialog(IDD_FIBU_LIST, [&](CDialog& d) {
        // Lets any update left over from opening run first; otherwise it would be counted with the
        // two selection changes below.
        ui.Pump();
        dlg.nListUpdates = 0;
        auto& list = *dynamic_cast<CListCtrl*>(d.GetDlgItem(IDC_DB_LIST));
        list.SetItemState(1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        list.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        // The changes have only asked for an update. It runs when the message loop turns, once for
        // both.
        EXPECT_EQ(dlg.nListUpdates, 0);
        ui.Pump();
        EXPECT_EQ(dlg.nListUpdates, 1);
        // With nothing selected, Edit and Delete go off.
        list.SetItemState(0, 0, LVIS_SELECTED | LVIS_FOCUSED);
        // Runs the waiting update at once, without the message loop; the count therefore goes from
        // 1 to 2 with no Pump in between.
        dlg.FlushListUpdate();
        EXPECT_FALSE(d.GetDlgItem(IDC_DB_EDIT)->IsWindowEnabled());
        EXPECT_FALSE(d.GetDlgItem(IDC_DB_DELETE)->IsWindowEnabled());
        EXPECT_TRUE(d.GetDlgItem(IDC_DB_NEW)->IsWindowEnabled());
        EXPECT_EQ(dlg.nListUpdates, 2);
        ui.PressCancel(d);
    });
    dlg.DoModalEx();
}

// The selection goes in with Bank alone, which marks row 1, and comes back with Kassa alone after
// row 0 is chosen. In between the marks are cleared, set and reset to show that OK and the counter
// follow them.
TEST_F(Binding, ASelectionListMarksRecordsAndHandsTheirKeysBack)
{
    CDBData form(IDD_FIBU_LIST, &db);
    CNrSelection selection;
    selection.m_numbers = {bank};
    CDBDlg dlg(&form, &selection, nullptr, FALSE);
    ui.OnDialog(IDD_AUSWAHL, [&](CDialog& d) {
        auto& list = *dynamic_cast<CListCtrl*>(d.GetDlgItem(IDC_DB_LIST));
        EXPECT_TRUE(list.GetItemState(1, LVIS_SELECTED));
        EXPECT_FALSE(list.GetItemState(0, LVIS_SELECTED));
        // A selection list only picks records, so the commands that change the table are off.
        for (UINT id : {IDC_DB_NEW, IDC_DB_EDIT, IDC_DB_DELETE})
            EXPECT_FALSE(dlg.IsCommandEnabled(id)) << id;
        EXPECT_TRUE(d.GetDlgItem(IDOK)->IsWindowEnabled());
        ui.Click(d, IDC_DB_MARK_NONE);
        EXPECT_FALSE(d.GetDlgItem(IDOK)->IsWindowEnabled());  // OK follows the marks
        ui.Click(d, IDC_DB_MARK_ALL);
        EXPECT_TRUE(d.GetDlgItem(IDOK)->IsWindowEnabled());
        // Takes over the marks of both rows before the counter is refreshed. The Standard button
        // must still find Bank alone afterwards, so the selection as given has to outlast this
        // exchange.
        EXPECT_TRUE(dlg.UpdateAllData(TRUE));
        dlg.UpdateCountText();
        EXPECT_EQ(d.GetDlgItemText(IDC_DB_COUNT_LABEL), "ausgewählt:");
        EXPECT_EQ(d.GetDlgItemText(IDC_DB_COUNT_TEXT), "2 von 2");
        ui.Click(d, IDC_DB_STANDARD);  // back to the selection as given
        EXPECT_FALSE(list.GetItemState(0, LVIS_SELECTED));
        EXPECT_TRUE(list.GetItemState(1, LVIS_SELECTED));
        ui.Select(d, IDC_DB_LIST, 0);
        ui.PressOK(d);
    });
    EXPECT_EQ(dlg.DoModalEx(IDD_AUSWAHL), IDOK);
    EXPECT_EQ(selection.m_numbers, std::vector<LONG>{kasse});
    // One row of two is marked, so the result is a list of keys and not the "all" flag.
    EXPECT_FALSE(selection.m_bAll);
}

// In check-box mode the checked rows are the selection: a checked row
// enables OK with no row selected, and the counter says "markiert:".
TEST_F(Binding, InCheckBoxModeTheCheckedRowsAreTheSelection)
{
    // The setting is written to the record and then loaded, both before the dialog opens, because
    // the list already has its check boxes when the action starts.
    CTypePtr<CBool>(app.App().GetSettingsRecord(), "SelListCheckboxModeEnabled") = TRUE;
    app.App().LoadUserSettings();
    CDBData form(IDD_FIBU_LIST, &db);
    CNrSelection selection;
    CDBDlg dlg(&form, &selection, nullptr, FALSE);
    ui.OnDialog(IDD_AUSWAHL, [&](CDialog& d) {
        auto& list = *dynamic_cast<CListCtrl*>(d.GetDlgItem(IDC_DB_LIST));
        EXPECT_TRUE(list.GetExtendedStyle() & LVS_EX_CHECKBOXES);
        EXPECT_FALSE(d.GetDlgItem(IDOK)->IsWindowEnabled());  // nothing marked yet
        list.SetCheck(1, TRUE);
        EXPECT_TRUE(dlg.UpdateAllData(TRUE));
        dlg.UpdateCountText();
        EXPECT_EQ(d.GetDlgItemText(IDC_DB_COUNT_LABEL), "markiert:");
        EXPECT_EQ(d.GetDlgItemText(IDC_DB_COUNT_TEXT), "1 von 2");
        // No row is selected, so the "1 von 2" above can only come from the check mark.
        EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), -1);
        // OK is switched by the deferred update, so the loop has to run before the button is
        // checked.
        ui.Pump();
        EXPECT_TRUE(d.GetDlgItem(IDOK)->IsWindowEnabled());
        ui.PressOK(d);
    });
    EXPECT_EQ(dlg.DoModalEx(IDD_AUSWAHL), IDOK);
    EXPECT_EQ(selection.m_numbers, std::vector<LONG>{bank});
}

}  // namespace
