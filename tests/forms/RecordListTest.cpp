// The record list of the bookkeeping accounts beside its search edit: the
// live filter and its row cache, Enter to find, the refresh when another
// workstation moved the change counter, the selection list's check marks,
// and the keys and context menus of a data dialog.
#include "tests/forms/FormsFixture.h"

#include "app/QDLohnApp.h"
#include "db/DBData.h"
#include "db/TypePtr.h"
#include "forms/WndDBExt.h"
#include "values/TypeBool.h"
#include "values/Type.h"
#include "forms/ListWrapper.h"
#include "forms/NrSelection.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Edit.h"
#include "platform/ui/ListCtrl.h"
#include "tests/support/ModelControls.h"

namespace {

enum : UINT { IDD_SUCHLISTE = 9520, IDC_FIBU_COMBO = 1404, IDC_HINWEIS = 9522 };

// The accounts with a search edit, and a choice list of another record's
// field (the union's account).
// clang-format off
const DialogTemplate kSuchListe{IDD_SUCHLISTE, "Konten", WS_POPUP | WS_CAPTION, 0, 0, {
    {IDC_HINWEIS,    "Static",        "&Suchen:",   SS_LEFT,                                                  0, 0, 0, 0},
    {IDC_DB_SEARCH,           "Edit",          "",           WS_BORDER | WS_TABSTOP,                                   0, 0, 0, 0},
    {IDC_DB_LIST,           "SysListView32", "",           LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_TABSTOP, 0, 0, 0, 0},
    {IDC_FIBU_COMBO, "ComboBox",      "",           CBS_DROPDOWNLIST | WS_TABSTOP,                            0, 0, 0, 0},
    {IDC_DB_NEW,           "Button",        "&Neu",       WS_TABSTOP,                                               0, 0, 0, 0},
    {IDC_DB_EDIT,           "Button",        "&Bearbeiten", WS_TABSTOP,                                              0, 0, 0, 0},
    {IDC_DB_DELETE,           "Button",        "&Löschen",   WS_TABSTOP,                                               0, 0, 0, 0},
    {IDCANCEL,       "Button",        "&Schließen", WS_TABSTOP,                                               0, 0, 0, 0},
}};
// clang-format on

// The list dialog whose list commands only say that they were asked for.
class CKeyListDlg : public CDBDlg {
public:
    explicit CKeyListDlg(CDBData* pForm) : CDBDlg(pForm, nullptr, TRUE, TRUE, FALSE) {}
    std::string commands;
    void Trace(const char* name) { commands += (commands.empty() ? "" : " ") + std::string(name); }
    void OnNewRecord() override { Trace("Neu"); }
    void OnEditRecord() override { Trace("Bearbeiten"); }
    void OnDeleteRecord() override { Trace("Löschen"); }
    void OnEditCopy() override { Trace("Kopieren"); }
    void OnEditCut() override { Trace("Ausschneiden"); }
    void OnEditPaste() override { Trace("Einfügen"); }
};

class RecordList : public FormsTest {
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        if (HasFailure())
            return;
        RegisterDialogTemplates({&kSuchListe});
        Sql("DELETE FROM FIBUKonto");
        kasse = AddFibuKonto("2700", "Kassa");
        bank = AddFibuKonto("2800", "Bank");
        maier1980 = AddFibuKonto("4000", "Maier 1980");
        maier = AddFibuKonto("4010", "Maier");
        AddFibuKonto("4020", "Huber 1980");
        AddFibuKonto("4030", "Müller");
        form = std::make_unique<CDBData>(IDD_FIBU_LIST, &db);
    }
    void TearDown() override
    {
        form.reset();
        FormsTest::TearDown();
    }

    // Runs the dialog on a template; the action acts on it as the user does.
    void Run(CDBDlg& dlg, UINT templateId, std::function<void(CDialog&)> action)
    {
        ui.OnDialog(templateId, [&, action](CDialog& d) {
            action(d);
            if (!d.IsEnded())
                ui.PressCancel(d);
        });
        dlg.DoModalEx(static_cast<int>(templateId));
    }
    static CListCtrl& List(CDialog& d) { return *dynamic_cast<CListCtrl*>(d.GetDlgItem(IDC_DB_LIST)); }
    static std::vector<std::string> Numbers(CDialog& d)
    {
        std::vector<std::string> numbers;
        for (int i = 0; i < List(d).GetItemCount(); ++i)
            numbers.push_back(List(d).GetItemText(i, 0));
        return numbers;
    }
    static std::string Current(CDialog& d)
    {
        const int row = List(d).GetNextItem(-1, LVNI_SELECTED);
        return row < 0 ? std::string() : List(d).GetItemText(row, 0);
    }
    void AnswerRecord(const std::string& nr, const std::string& bezeichnung)
    {
        ui.OnDialog(DBID_FIBUKONTO, [this, nr, bezeichnung](CDialog& d) {
            ui.Type(d, IDC_NR, nr);
            ui.Type(d, IDC_BEZEICHNUNG, bezeichnung);
            ui.PressOK(d);
        });
    }
    // A change of another workstation: its own connection writes the row
    // and moves the counter.
    void OtherWorkstationAdds(const std::string& nr, const std::string& bezeichnung)
    {
        CDBDatabase other;
        ASSERT_TRUE(other.OpenDatabase(path, kFixturePassword, FALSE));
        ASSERT_TRUE(other.ExecuteSQL("INSERT INTO FIBUKonto (Nr, Bezeichnung) VALUES ('" + nr + "', '" + bezeichnung +
                                     "')"));
        ASSERT_TRUE(other.ExecuteSQL("UPDATE MultiUser SET DataCounter = DataCounter + 1"));
        other.Close();
    }

    LONG kasse = 0;
    LONG bank = 0;
    LONG maier1980 = 0;
    LONG maier = 0;
    std::unique_ptr<CDBData> form;
};

using TextRows = std::vector<std::string>;

// Typing filters the rows of the last full fill: every blank-separated term
// somewhere in the row, in any case of letters. The file is not read again,
// so rows deleted meanwhile still show until a forced fill.
TEST_F(RecordList, TheSearchTextFiltersTheCachedRowsWithoutReadingTheFile)
{
    const std::vector<std::pair<std::string, TextRows>> cases = {
        {"maier 1980", {"4000"}},
        {"maier  1980", {"4000"}},
        {"MAIER", {"4000", "4010"}},
        {"müller", {"4030"}},
        {"MÜLLER", {"4030"}},
        {"1980 40", {"4000", "4020"}},
        {"40\thu", {}},
        {"xyz", {}},
        {"", {"2700", "2800", "4000", "4010", "4020", "4030"}},
    };
    CDBDlg dlg(form.get(), nullptr, TRUE, FALSE, FALSE);
    Run(dlg, IDD_SUCHLISTE, [&](CDialog& d) {
        EXPECT_TRUE(dlg.IsLiveFilter());
        EXPECT_EQ(dynamic_cast<CEdit*>(d.GetDlgItem(IDC_DB_SEARCH))->GetCueBanner(),
                  "Suchfilter eingeben (mehrere Begriffe mit Leerzeichen trennen)");
        Sql("DELETE FROM FIBUKonto");
        for (const auto& [text, rows] : cases) {
            ui.Type(d, IDC_DB_SEARCH, text);
            EXPECT_EQ(Numbers(d), rows) << text;
            EXPECT_TRUE(List(d).GetRedraw()) << text;  // else the window never shows the rows
            if (!rows.empty()) {
                EXPECT_EQ(Current(d), rows.front()) << text;
            }
        }
        dlg.ReloadListKeepSelection(TRUE);  // forced: the file again
        EXPECT_TRUE(Numbers(d).empty());
    });
}

// A fill of another control leaves the record list's filter on, so a record
// saved afterwards joins the cache and a later search finds it. A new record
// the filter hides clears the filter and is selected.
TEST_F(RecordList, SavedRecordsJoinTheFilterAndAHiddenOneClearsIt)
{
    CDBData gewerkschaft(DBID_GEWERKSCHAFT, &db);
    CDBDlg dlg(form.get(), nullptr, TRUE, FALSE, FALSE);
    Run(dlg, IDD_SUCHLISTE, [&](CDialog& d) {
        CType* account = gewerkschaft.FindField("FIBUKontoNr");
        account->SetControlKind(CTRL_COMBOBOX);
        ASSERT_TRUE(dlg.FillFieldChoices(account, FALSE));
        EXPECT_GT(dynamic_cast<CComboBox*>(d.GetDlgItem(IDC_FIBU_COMBO))->GetCount(), 1);
        EXPECT_TRUE(dlg.IsLiveFilter());
        ui.Type(d, IDC_DB_SEARCH, "kassa");
        AnswerRecord("2750", "Kassa Filiale");
        ui.Click(d, IDC_DB_NEW);
        EXPECT_EQ(Numbers(d), (TextRows{"2700", "2750"}));
        EXPECT_EQ(Current(d), "2750");
        ui.Type(d, IDC_DB_SEARCH, "filiale");
        EXPECT_EQ(Numbers(d), TextRows{"2750"});

        AnswerRecord("2900", "Sparbuch");
        ui.Click(d, IDC_DB_NEW);
        EXPECT_EQ(d.GetDlgItemText(IDC_DB_SEARCH), "");
        EXPECT_EQ(List(d).GetItemCount(), 8);
        EXPECT_EQ(Current(d), "2900");
    });
    EXPECT_EQ(FibuCount(), 8);
}

// A key that is no longer shown: with a filter the filter goes, without one
// row 0 is selected (and the reload ends).
TEST_F(RecordList, AReloadOnAVanishedKeyEnds)
{
    CDBDlg dlg(form.get(), nullptr, TRUE, FALSE, FALSE);
    Run(dlg, IDD_SUCHLISTE, [&](CDialog& d) {
        dlg.ReloadList(999999, FALSE);
        EXPECT_EQ(Current(d), "2700");
        ui.Type(d, IDC_DB_SEARCH, "bank");
        dlg.ReloadList(kasse, FALSE);
        EXPECT_EQ(d.GetDlgItemText(IDC_DB_SEARCH), "");
        EXPECT_EQ(Current(d), "2700");
        ui.Type(d, IDC_DB_SEARCH, "bank");
        dlg.ReloadList(999999, FALSE);
        EXPECT_EQ(d.GetDlgItemText(IDC_DB_SEARCH), "");
        EXPECT_EQ(List(d).GetItemCount(), 6);
    });
}

// Enter without the live filter: the first row that holds the words in the
// order of its columns, each in a later column than the one before.
TEST_F(RecordList, FindInListTakesTheWordsColumnByColumn)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"40 maier", "4000"}, {"01 maier", "4010"}, {"2", "2700"}, {"30 Ü", "4030"}, {"maier 40", ""},
    };
    CDBDlg dlg(form.get(), nullptr, TRUE, FALSE, FALSE);
    ui.OnDialog(IDD_FIBU_LIST, [&](CDialog& d) {
        for (const auto& [text, hit] : cases) {
            ui.ClearMessages();
            // The plain text as a dialog sets it, with the list still whole.
            d.GetDlgItem(IDC_DB_SEARCH)->CWnd::SetWindowText(text);
            EXPECT_EQ(dlg.FindInList(TRUE), !hit.empty()) << text;
            if (hit.empty())
                EXPECT_EQ(LastMessage(), "Datensatz nicht gefunden!");
            else
                EXPECT_EQ(Current(d), hit) << text;
        }
        ui.PressCancel(d);
    });
    dlg.DoModalEx();
}

// A click on a column header sorts the list by that column, a second click
// reverses it, and a refill from the file keeps the order. Texts sort in
// German order whatever the case; a right-aligned column compares amounts by
// their value.
TEST_F(RecordList, ColumnClicksSortAndARefillKeepsTheOrder)
{
    // The accounts list with its name column aligned as the case says.
    class CAlignedListDlg : public CDBDlg {
    public:
        CAlignedListDlg(CDBData* pForm, int nFormat) : CDBDlg(pForm, nullptr, TRUE, FALSE, FALSE), m_nFormat(nFormat) {}
        BOOL OnInitDialog() override
        {
            auto* pList = dynamic_cast<CListCtrl*>(GetDlgItem(IDC_DB_LIST));
            pList->InsertColumn(0, "Nr");
            pList->InsertColumn(1, "Bezeichnung", m_nFormat);
            return CDBDlg::OnInitDialog();
        }
        int m_nFormat;
    };
    struct Case {
        int format;
        TextRows names;
        TextRows ascending;
    };
    const std::vector<Case> cases = {
        {LVCFMT_LEFT,
         {"Müller", "Maier", "Muster", "Öl", "ober", "Ost", "Bank"},
         {"Bank", "Maier", "Müller", "Muster", "ober", "Öl", "Ost"}},
        {LVCFMT_RIGHT, {"1.234,56", "999,00", "-5,00", "12,00"}, {"-5,00", "12,00", "999,00", "1.234,56"}},
    };
    const auto names = [](CDialog& d) {
        TextRows texts;
        for (int i = 0; i < List(d).GetItemCount(); ++i)
            texts.push_back(List(d).GetItemText(i, 1));
        return texts;
    };
    for (const Case& c : cases) {
        Sql("DELETE FROM FIBUKonto");
        for (std::size_t i = 0; i < c.names.size(); ++i)
            AddFibuKonto(std::to_string(5000 + i), c.names[i]);
        const TextRows descending(c.ascending.rbegin(), c.ascending.rend());
        CAlignedListDlg dlg(form.get(), c.format);
        Run(dlg, IDD_SUCHLISTE, [&](CDialog& d) {
            EXPECT_EQ(names(d), c.names);
            ASSERT_TRUE(List(d).ClickColumn(1));
            EXPECT_EQ(names(d), c.ascending);
            ASSERT_TRUE(List(d).ClickColumn(1));
            EXPECT_EQ(names(d), descending);
            dlg.ReloadListKeepSelection(TRUE);
            EXPECT_EQ(names(d), descending);
        });
    }
}

// Another workstation adds an account: the next tick after 2000 ms reloads
// the list with the filter kept; nothing while the dialog is disabled, and
// nothing again once the counter is seen.
TEST_F(RecordList, TheTimerShowsAnotherWorkstationsChange)
{
    CDBDlg dlg(form.get(), nullptr, TRUE, TRUE, FALSE);
    Run(dlg, IDD_SUCHLISTE, [&](CDialog& d) {
        ui.Type(d, IDC_DB_SEARCH, "kassa");
        ui.Pump();  // back in the loop: the list's reads end
        OtherWorkstationAdds("2710", "Kassa Lager");
        ui.AdvanceClock(1000);
        ui.Pump();
        EXPECT_EQ(Numbers(d), TextRows{"2700"});
        d.EnableWindow(FALSE);  // a message box above it
        ui.AdvanceClock(2000);
        ui.Pump();
        EXPECT_EQ(Numbers(d), TextRows{"2700"});
        d.EnableWindow(TRUE);
        ui.AdvanceClock(2000);
        ui.Pump();
        EXPECT_EQ(Numbers(d), (TextRows{"2700", "2710"}));
        EXPECT_EQ(d.GetDlgItemText(IDC_DB_SEARCH), "kassa");
        EXPECT_EQ(dlg.GetCounterSeen(), 1);
        ui.Type(d, IDC_DB_SEARCH, "");
        EXPECT_EQ(List(d).GetItemCount(), 7);
    });
}

// Check marks in a selection list survive every refill, also one from the
// file; marked rows the filter hides stay in the selection, whose all flag
// is off while a search text stands.
TEST_F(RecordList, CheckMarksSurviveRefillsAndTheFilter)
{
    CNrSelection selection;
    CDBDlg dlg(form.get(), &selection, nullptr, TRUE);
    Run(dlg, IDD_AUSWAHL, [&](CDialog& d) {
        EXPECT_EQ(dynamic_cast<CEdit*>(d.GetDlgItem(IDC_DB_SEARCH))->GetCueBanner(),
                  "Suchfilter eingeben (Strg+Leerzeichen zum Markieren)");
        List(d).ClickItem(0);
        List(d).ClickItem(2, TRUE);
        ui.SetKeyDown(VK_CONTROL, true);
        ui.Press(VK_SPACE);  // check-box mode, the selected rows checked
        ui.SetKeyDown(VK_CONTROL, false);
        EXPECT_TRUE(List(d).GetCheck(0));
        EXPECT_TRUE(List(d).GetCheck(2));
        EXPECT_EQ(dlg.GetCheckedKeys(), (std::set<LONG>{kasse, maier1980}));
        dlg.ReloadListKeepSelection(TRUE);
        EXPECT_TRUE(List(d).GetCheck(0));
        EXPECT_TRUE(List(d).GetCheck(2));
        EXPECT_FALSE(List(d).GetCheck(1));
        ui.Type(d, IDC_DB_SEARCH, "bank");
        ClickCheckBox(List(d), 0);
        EXPECT_TRUE(dlg.UpdateAllData(TRUE));
        ui.Click(d, IDOK);
    });
    EXPECT_EQ(selection.m_numbers, (std::vector<LONG>{kasse, bank, maier1980}));
    EXPECT_FALSE(selection.m_bAll);
}

// Alle, Keine and Standard in check-box mode, each read back as the
// selection the caller gets.
TEST_F(RecordList, AllNoneAndStandardSetTheMarks)
{
    struct Case {
        UINT button;
        std::vector<LONG> numbers;
        BOOL all;
    };
    std::vector<Case> cases = {
        {IDC_DB_MARK_ALL, {}, TRUE},
        {IDC_DB_MARK_NONE, {}, FALSE},
        {IDC_DB_STANDARD, {}, FALSE},
    };
    for (Case& c : cases) {
        CNrSelection selection;
        selection.m_numbers = {bank};
        CDBDlg dlg(form.get(), &selection, nullptr, FALSE);
        Run(dlg, IDD_AUSWAHL, [&](CDialog& d) {
            ui.Click(d, c.button);
            EXPECT_TRUE(dlg.UpdateAllData(TRUE));
            if (c.button == IDC_DB_MARK_ALL)
                c.numbers = selection.m_numbers;
        });
        const std::vector<LONG> expected = c.button == IDC_DB_MARK_ALL    ? c.numbers
                                           : c.button == IDC_DB_MARK_NONE ? std::vector<LONG>{}
                                                                          : std::vector<LONG>{bank};
        EXPECT_EQ(selection.m_numbers, expected) << c.button;
        EXPECT_EQ(selection.m_bAll, c.all) << c.button;
        if (c.button == IDC_DB_MARK_ALL) {
            EXPECT_EQ(selection.GetCount(), 6u);
        }
    }
}

// The list keys post their command only from the record list and only when
// the command is enabled; in the search edit they keep their text meaning.
TEST_F(RecordList, ListKeysPostTheirCommandOnlyFromTheList)
{
    struct Case {
        UINT focus;
        int key;
        bool ctrl;
        std::string commands;
    };
    const std::vector<Case> cases = {
        {IDC_DB_LIST, VK_INSERT, false, "Neu"},
        {IDC_DB_LIST, VK_DELETE, false, "Löschen"},
        {IDC_DB_LIST, VK_SPACE, false, "Bearbeiten"},
        {IDC_DB_LIST, 'C', true, "Kopieren"},
        {IDC_DB_LIST, 'X', true, "Ausschneiden"},
        {IDC_DB_LIST, 'V', true, ""},  // nothing on the clipboard
        {IDC_DB_SEARCH, VK_INSERT, false, ""},
        {IDC_DB_SEARCH, VK_DELETE, false, ""},
        {IDC_DB_SEARCH, 'C', true, ""},
    };
    for (const Case& c : cases) {
        CKeyListDlg dlg(form.get());
        Run(dlg, IDD_SUCHLISTE, [&](CDialog& d) {
            d.GetDlgItem(static_cast<int>(c.focus))->SetFocus();
            ui.SetKeyDown(VK_CONTROL, c.ctrl);
            ui.Press(c.key);
            ui.SetKeyDown(VK_CONTROL, false);
            ui.Pump();
        });
        EXPECT_EQ(dlg.commands, c.commands) << c.focus << " " << c.key;
    }
}

// Typing in the list starts the search text, the arrows go back into the
// list, F3 finds the search edit from anywhere.
TEST_F(RecordList, SearchKeysMoveBetweenListAndSearchEdit)
{
    CDBDlg dlg(form.get(), nullptr, TRUE, FALSE, FALSE);
    Run(dlg, IDD_SUCHLISTE, [&](CDialog& d) {
        CWnd* search = d.GetDlgItem(IDC_DB_SEARCH);
        List(d).ClickItem(1);
        ui.Press('M');
        EXPECT_EQ(CWnd::GetFocus(), search);
        ui.TypeKeys("ü");
        EXPECT_EQ(d.GetDlgItemText(IDC_DB_SEARCH), "ü");
        EXPECT_EQ(Numbers(d), TextRows{"4030"});
        ui.Type(d, IDC_DB_SEARCH, "4");
        ui.Press(VK_DOWN);
        EXPECT_EQ(CWnd::GetFocus(), &List(d));
        EXPECT_EQ(Current(d), "4010");
        ui.Press(VK_F3);
        EXPECT_EQ(CWnd::GetFocus(), search);
        int start = -1;
        int end = -1;
        dynamic_cast<CEdit*>(search)->GetSel(start, end);
        EXPECT_EQ(start, 0);
        EXPECT_EQ(end, 1);
    });
}

// The context menu of the list offers the enabled commands with their keys
// and the record clipboard; a static text only the context help, which then
// asks for the dialog's topic.
TEST_F(RecordList, ContextMenusOfferWhatApplies)
{
    using Items = std::vector<std::string>;
    auto texts = [this] {
        Items items;
        for (const auto& item : ui.Host().PopupMenus().back().items)
            items.push_back(item.text + ((item.flags & MF_GRAYED) ? " (grau)" : ""));
        return items;
    };
    CDBDlg dlg(form.get(), nullptr, TRUE, FALSE, FALSE);
    Run(dlg, IDD_SUCHLISTE, [&](CDialog& d) {
        List(d).ClickItem(0);
        NMLISTVIEW click;  // the list's right click reaches the dialog as NM_RCLICK
        click.hdr.hwndFrom = List(d).GetSafeHwnd();
        click.hdr.idFrom = IDC_DB_LIST;
        click.hdr.code = NM_RCLICK;
        click.ptAction = POINT{5, 5};
        dlg.OnListNotify(&click.hdr);
        ui.Pump();
        EXPECT_EQ(texts(),
                  (Items{"&Neu\tEinfg", "&Bearbeiten\tLeertaste", "&Löschen\tEntf", "", "&Ausschneiden\tStrg+X",
                         "&Kopieren\tStrg+C", "&Einfügen\tStrg+V (grau)", "Alle k&opieren", "", "Direkt&hilfe\tF1"}));
        d.GetDlgItem(IDC_HINWEIS)->PostMessage(WM_RBUTTONUP, 0, 0);
        ui.Host().AnswerPopupMenu(ID_CONTEXT_HELP);
        ui.Pump();
        EXPECT_EQ(texts(), Items{"Direkt&hilfe\tF1"});
        EXPECT_EQ(dlg.GetHelpTopic(dlg.GetHelpRequest()), 0x80000000u + IDD_SUCHLISTE * 0x10000u);
    });
    EXPECT_EQ(dlg.GetHelpRequest().cbSize, 0u);  // used by "Direkt&hilfe"
}

// The edit's own menu: its commands act on the edit, not on the records.
TEST_F(RecordList, TheSearchEditsMenuCutsAndPastesText)
{
    CDBDlg dlg(form.get(), nullptr, TRUE, FALSE, FALSE);
    Run(dlg, IDD_SUCHLISTE, [&](CDialog& d) {
        auto* search = dynamic_cast<CEdit*>(d.GetDlgItem(IDC_DB_SEARCH));
        ui.Type(d, IDC_DB_SEARCH, "Maier");
        search->SetSel(0, 2);
        ui.Host().AnswerPopupMenu(ID_EDIT_CUT);
        search->PostMessage(WM_RBUTTONUP, 0, 0);
        ui.Pump();
        EXPECT_EQ(search->GetWindowText(), "ier");
        const auto& items = ui.Host().PopupMenus().back().items;
        ASSERT_EQ(items.size(), 10u);
        EXPECT_EQ(items[0].text, "&Rückgängig");
        EXPECT_TRUE(items[0].flags & MF_GRAYED);
        EXPECT_FALSE(items[2].flags & MF_GRAYED);  // text selected: cut
        EXPECT_EQ(CWnd::GetFocus(), search);
        search->SetSel(3, 3);
        ui.Host().AnswerPopupMenu(ID_EDIT_PASTE);
        search->PostMessage(WM_RBUTTONUP, 0, 0);
        ui.Pump();
        EXPECT_EQ(search->GetWindowText(), "ierMa");
    });
}

// With the "Return" setting on, Enter moves to the next field, but presses a
// push button that has the focus; with Ctrl held it never moves.
TEST_F(RecordList, EnterActsAsTabWhereTheSettingSaysSo)
{
    struct Case {
        UINT focus;
        bool ctrl;
        UINT focusAfter;
        std::string commands;
    };
    const std::vector<Case> cases = {
        {IDC_DB_SEARCH, false, IDC_DB_LIST, ""},
        {IDC_DB_LIST, false, IDC_FIBU_COMBO, ""},
        {IDC_DB_NEW, false, IDC_DB_NEW, "Neu"},
        {IDC_DB_SEARCH, true, IDC_DB_SEARCH, ""},
    };
    CTypePtr<CBool>(app.App().GetSettingsRecord(), "Return") = TRUE;
    app.App().LoadUserSettings();
    for (const Case& c : cases) {
        CKeyListDlg dlg(form.get());
        UINT focusAfter = 0;
        Run(dlg, IDD_SUCHLISTE, [&](CDialog& d) {
            d.GetDlgItem(static_cast<int>(c.focus))->SetFocus();
            ui.SetKeyDown(VK_CONTROL, c.ctrl);
            ui.Press(VK_RETURN);
            ui.SetKeyDown(VK_CONTROL, false);
            ui.Pump();
            focusAfter = CWnd::GetFocus() ? static_cast<UINT>(CWnd::GetFocus()->GetDlgCtrlID()) : 0;
        });
        EXPECT_EQ(focusAfter, c.focusAfter) << c.focus;
        EXPECT_EQ(dlg.commands, c.commands) << c.focus;
    }
}

}  // namespace
