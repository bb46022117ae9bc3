// The shared handlers as a dialog binds them: the month buttons, the choice
// of a search dialog, the size handlers of a resizable dialog, and the help
// topic of the page whose tab is under the pointer.
#include "tests/forms/FormsFixture.h"

#include "app/DBWinApp.h"
#include "db/TypePtr.h"
#include "forms/DBPageDlg.h"
#include "forms/ListWrapper.h"
#include "forms/SharedHandlers.h"
#include "forms/WndDBExt.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/TabCtrl.h"
#include "values/ComboData.h"
#include "values/TypeText.h"

#include <map>

namespace {

enum : UINT { IDD_MONATE = 9530, IDC_ALLE = 1987, IDC_KEINE = 1988 };

// clang-format off
const DialogTemplate kMonate{IDD_MONATE, "Monate", WS_POPUP | WS_CAPTION, 0, 0, {
    {1974, "Button", "Jänner",    BS_AUTOCHECKBOX | WS_TABSTOP, 0, 0, 0, 0},
    {1975, "Button", "Februar",   BS_AUTOCHECKBOX | WS_TABSTOP, 0, 0, 0, 0},
    {1976, "Button", "März",      BS_AUTOCHECKBOX | WS_TABSTOP, 0, 0, 0, 0},
    {1977, "Button", "April",     BS_AUTOCHECKBOX | WS_TABSTOP, 0, 0, 0, 0},
    {1978, "Button", "Mai",       BS_AUTOCHECKBOX | WS_TABSTOP, 0, 0, 0, 0},
    {1979, "Button", "Juni",      BS_AUTOCHECKBOX | WS_TABSTOP, 0, 0, 0, 0},
    {1980, "Button", "Juli",      BS_AUTOCHECKBOX | WS_TABSTOP, 0, 0, 0, 0},
    {1981, "Button", "August",    BS_AUTOCHECKBOX | WS_TABSTOP, 0, 0, 0, 0},
    {1982, "Button", "September", BS_AUTOCHECKBOX | WS_TABSTOP, 0, 0, 0, 0},
    {1983, "Button", "Oktober",   BS_AUTOCHECKBOX | WS_TABSTOP, 0, 0, 0, 0},
    {1984, "Button", "November",  BS_AUTOCHECKBOX | WS_TABSTOP, 0, 0, 0, 0},
    {1985, "Button", "Dezember",  BS_AUTOCHECKBOX | WS_TABSTOP, 0, 0, 0, 0},
    {IDC_ALLE,      "Button", "A&lle",   WS_TABSTOP, 0, 0, 0, 0},
    {IDC_KEINE,     "Button", "&Keine",  WS_TABSTOP, 0, 0, 0, 0},
    {IDCANCEL,      "Button", "&Abbrechen", WS_TABSTOP, 0, 0, 0, 0},
}};
// clang-format on

class CMonateDlg : public CDBDlg {
public:
    explicit CMonateDlg(CDBData* pForm) : CDBDlg(pForm, nullptr, FALSE, FALSE, FALSE)
    {
        BindMonthButtons(*this, IDC_ALLE, IDC_KEINE);
    }
};

// A search dialog over the accounts' list.
enum : UINT { IDD_SUCHE = 9533 };

// clang-format off
const DialogTemplate kSuche{IDD_SUCHE, "Konto suchen", WS_POPUP | WS_CAPTION, 0, 0, {
    {IDC_DB_LIST,     "SysListView32", "",           LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_TABSTOP, 0, 0, 0, 0},
    {IDOK,     "Button",        "OK",         BS_DEFPUSHBUTTON | WS_TABSTOP,                              0, 0, 0, 0},
    {IDCANCEL, "Button",        "Abbrechen",  WS_TABSTOP,                                                 0, 0, 0, 0},
}};
// clang-format on

class CSucheDlg : public CDBDlg {
public:
    explicit CSucheDlg(CDBData* pForm) : CDBDlg(pForm, nullptr, FALSE, FALSE, FALSE)
    {
        BindSearchChoice(*this, m_nKey);
    }
    LONG m_nKey = 0;
};

// A resizable dialog with fixed coordinates: a list that grows with it, a
// field that takes half the growth in width, a button centred below the
// list, OK and Cancel in the bottom-right corner, and a label that stays.
enum : UINT { IDD_GROESSE = 9531, IDC_LISTE = 1500, IDC_HALB = 1501, IDC_MITTE = 1502, IDC_TITEL = 1503 };

// clang-format off
const DialogTemplate kGroesse{IDD_GROESSE, "Nachrichten", WS_POPUP | WS_CAPTION | WS_THICKFRAME, 240, 160, {
    {IDC_TITEL, "Static",  "Nachrichten:", 0,                       8,   8,  80,  10},
    {IDC_HALB,  "Edit",    "",             WS_TABSTOP | WS_BORDER, 90,   8,  80,  12},
    {IDC_LISTE, "ListBox", "",             WS_TABSTOP | WS_BORDER,  8,  24, 224, 100},
    {IDC_MITTE, "Button",  "&Drucken",     WS_TABSTOP,             95, 128,  50,  14},
    {IDOK,      "Button",  "OK",           WS_TABSTOP,            128, 144,  50,  14},
    {IDCANCEL,  "Button",  "Abbrechen",    WS_TABSTOP,            182, 144,  50,  14},
}};
// clang-format on

class CGroesseDlg : public CDBDlg {
public:
    explicit CGroesseDlg(CDBData* pForm) : CDBDlg(pForm, nullptr, FALSE, FALSE, FALSE)
    {
        BindResizableDialog(*this, m_resize);
    }
    BOOL InitDialog() override
    {
        if (!CDBDlg::InitDialog())
            return FALSE;
        InitResizableDialog(*this, m_resize,
                            {{IDC_LISTE, kAnchorTopLeft, kAnchorBottomRight},
                             {IDC_HALB, kAnchorTopLeft, ResizeAnchor{0.5, 0}},
                             {IDC_MITTE, kAnchorBottomCenter, kAnchorBottomCenter},
                             {IDOK, kAnchorBottomRight, kAnchorBottomRight},
                             {IDCANCEL, kAnchorBottomRight, kAnchorBottomRight}});
        return TRUE;
    }

private:
    CResizeHelper m_resize;
};

CRect Moved(const CRect& r, LONG left, LONG top, LONG right, LONG bottom)
{
    return CRect(r.left + left, r.top + top, r.right + right, r.bottom + bottom);
}

using SharedHandlers = FormsTest;

int CheckedMonths(CDialog& d)
{
    int checked = 0;
    for (UINT id = IDC_MONTH_FIRST; id <= IDC_MONTH_LAST; ++id)
        checked += d.IsDlgButtonChecked(static_cast<int>(id)) == BST_CHECKED;
    return checked;
}

TEST_F(SharedHandlers, MonthButtonsCheckAndClearAllTwelve)
{
    RegisterDialogTemplates({&kMonate});
    CDBData form(IDD_FIBU_LIST, &db);
    CMonateDlg dlg(&form);
    ui.OnDialog(IDD_MONATE, [&](CDialog& d) {
        ui.Click(d, IDC_ALLE);
        EXPECT_EQ(CheckedMonths(d), 12);
        ui.Click(d, IDC_KEINE);
        EXPECT_EQ(CheckedMonths(d), 0);
        ui.PressCancel(d);
    });
    EXPECT_EQ(dlg.DoModalEx(IDD_MONATE), IDCANCEL);
}

// F1 on a tab names that tab's page, whichever page shows; outside every
// tab there is no topic; anywhere else the dialog's own.
TEST_F(SharedHandlers, TheHelpTopicIsThatOfThePageUnderThePointer)
{
    CDBData printer(DBID_PRINTERSETTINGS, &db);
    CDBDlg dlg(&printer, nullptr, FALSE, FALSE, FALSE);
    ui.OnDialog(DBID_PRINTERSETTINGS, [&](CDialog& d) {
        auto* tab = dynamic_cast<CTabCtrl*>(d.GetDlgItem(IDC_DB_TAB));
        ASSERT_NE(tab, nullptr);
        ASSERT_EQ(dlg.GetPageCount(), 2);
        auto at = [&](int index) {
            CRect rect;
            EXPECT_TRUE(tab->GetItemRect(index, rect));
            POINT pt{rect.left + 2, rect.top + 2};
            tab->ClientToScreen(pt);
            HELPINFO info;
            info.cbSize = sizeof(HELPINFO);
            info.iContextType = HELPINFO_WINDOW;
            info.iCtrlId = IDC_DB_TAB;
            info.MousePos = pt;
            return info;
        };
        const auto topic = [](UINT id) { return 0x80000000u + id * 0x10000u; };
        EXPECT_EQ(dlg.GetHelpTopic(at(1)), topic(dlg.GetPage(1)->GetHelpID()));
        EXPECT_EQ(dlg.GetHelpTopic(at(0)), topic(dlg.GetPage(0)->GetHelpID()));
        EXPECT_NE(dlg.GetPage(0)->GetHelpID(), dlg.GetPage(1)->GetHelpID());
        HELPINFO outside = at(1);
        outside.MousePos.x += 2000;
        EXPECT_EQ(dlg.GetHelpTopic(outside), 0u);
        HELPINFO other = at(0);
        other.iCtrlId = 1505;
        EXPECT_EQ(dlg.GetHelpTopic(other), topic(DBID_PRINTERSETTINGS));
        other.iCtrlId = -1;
        EXPECT_EQ(dlg.GetHelpTopic(other), 0u);
        ui.PressCancel(d);
    });
    dlg.DoModalEx();
}

// A lookup list fills the combo box of a field that may be empty: the
// no-choice entry first, then every row in list order with its key.
TEST_F(SharedHandlers, ALookupListFillsTheComboBoxOfAField)
{
    struct CDrei : CComboData {
        const char* GetText(int row) override { return kTexts[row]; }
        LONG GetKey(int row) override { return 10 + row; }
        int GetCount() override { return 3; }
        const char* kTexts[3] = {"Wien", "Graz", "Linz"};
    } list;
    Sql("INSERT INTO Gewerkschaft (Bezeichnung, GWB, SEPAAktiv, ausgereiht) VALUES ('GPA', 100, 0, FALSE)");
    CDBData gewerkschaft(DBID_GEWERKSCHAFT, &db);
    ASSERT_TRUE(gewerkschaft.MoveFirst());
    CDBDlg dlg(&gewerkschaft, nullptr, FALSE, FALSE, FALSE);
    std::vector<std::pair<std::string, DWORD_PTR>> items;
    ui.OnDialog(DBID_GEWERKSCHAFT, [&](CDialog& d) {
        auto* combo = dynamic_cast<CComboBox*>(d.GetDlgItem(IDC_FIBU_KONTO));
        ASSERT_NE(combo, nullptr);
        combo->ResetContent();
        list.FillComboBox(&dlg, "FIBUKontoNr");
        for (int i = 0; i < combo->GetCount(); ++i)
            items.emplace_back(combo->GetLBText(i), combo->GetItemData(i));
        ui.PressCancel(d);
    });
    dlg.DoModalEx();
    EXPECT_EQ(items, (std::vector<std::pair<std::string, DWORD_PTR>>{
                         {"(Kein)", CComboData::EMPTY_KEY}, {"Wien", 10}, {"Graz", 11}, {"Linz", 12}}));
}

// The small button beside a choice field adds a lookup record: a save the
// file refuses starts another attempt, and the new key becomes the field's
// value, shown in its refilled choice list.
TEST_F(SharedHandlers, ANewLookupRecordFromAFieldBecomesItsValue)
{
    static int attempts = 0;
    attempts = 0;
    const auto answer = [](BOOL bFirst, CDBData* pNew, CDialog*) -> INT_PTR {
        ++attempts;
        // The first attempt leaves the required number empty: the file refuses it.
        CTypePtr<CBaseText>(pNew, "Bezeichnung") = std::string("Sparkasse");
        if (!bFirst)
            CTypePtr<CBaseText>(pNew, "Nr") = std::string("2950");
        return IDOK;
    };
    Sql("INSERT INTO Gewerkschaft (Bezeichnung, GWB, SEPAAktiv, ausgereiht) VALUES ('GPA', 100, 0, FALSE)");
    CDBData gewerkschaft(DBID_GEWERKSCHAFT, &db);
    ASSERT_TRUE(gewerkschaft.MoveFirst());
    CDBData konto(DBID_FIBUKONTO, &db);
    CDBDlg dlg(&gewerkschaft, nullptr, FALSE, FALSE, FALSE);
    BOOL added = FALSE;
    std::string shown;
    ui.OnDialog(DBID_GEWERKSCHAFT, [&](CDialog& d) {
        added = dlg.EditFieldWithDialog(&konto, "FIBUKontoNr", nullptr, TRUE, answer);
        shown = d.GetDlgItemText(IDC_FIBU_KONTO);
        ui.PressCancel(d);
    });
    dlg.DoModalEx();
    ASSERT_TRUE(added);
    EXPECT_EQ(attempts, 2);
    const long long key = Scalar("SELECT FIBUKontoNr FROM FIBUKonto WHERE Nr = '2950'");
    EXPECT_GT(key, 0);
    EXPECT_EQ(gewerkschaft.FindField("FIBUKontoNr")->GetPlainText(), std::to_string(key));
    EXPECT_NE(shown.find("Sparkasse"), std::string::npos);
}

// Grown by (100, 60) the anchored controls follow by their fractions, the
// label stays; the least size is the size it opened with; the size the user
// left it with is stored when the window goes and is where it opens next
// time, with the controls placed for it.
TEST_F(SharedHandlers, AResizableDialogMovesItsControlsAndKeepsItsSize)
{
    RegisterDialogTemplates({&kGroesse});
    CDBData form(IDD_FIBU_LIST, &db);
    std::map<UINT, CRect> base;
    CRect opened;
    {
        CGroesseDlg dlg(&form);
        ui.OnDialog(IDD_GROESSE, [&](CDialog& d) {
            opened = d.GetWindowRect();
            for (UINT id : {UINT{IDC_TITEL}, UINT{IDC_HALB}, UINT{IDC_LISTE}, UINT{IDC_MITTE}, UINT{IDOK}})
                base[id] = d.GetDlgItem(static_cast<int>(id))->GetWindowRect();
            MINMAXINFO info{};
            d.SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
            EXPECT_EQ(info.ptMinTrackSize.x, opened.Width());
            EXPECT_EQ(info.ptMinTrackSize.y, opened.Height());

            d.MoveWindow(Moved(opened, 0, 0, 100, 60));
            const std::pair<UINT, CRect> expected[] = {
                {IDC_TITEL, base[IDC_TITEL]},
                {IDC_HALB, Moved(base[IDC_HALB], 0, 0, 50, 0)},
                {IDC_LISTE, Moved(base[IDC_LISTE], 0, 0, 100, 60)},
                {IDC_MITTE, Moved(base[IDC_MITTE], 50, 60, 50, 60)},
                {IDOK, Moved(base[IDOK], 100, 60, 100, 60)},
            };
            for (const auto& [id, rect] : expected)
                EXPECT_EQ(d.GetDlgItem(static_cast<int>(id))->GetWindowRect(), rect) << id;
            ui.PressCancel(d);
        });
        dlg.DoModalEx(IDD_GROESSE);
    }
    auto stored = [](const char* what) {
        return static_cast<LONG>(GetDBWinApp()->GetProfileInt("UISettings", (std::string("Dlg253B") + what).c_str(),
                                                              0));
    };
    EXPECT_EQ(stored("Width"), opened.Width() + 100);
    EXPECT_EQ(stored("Height"), opened.Height() + 60);

    CGroesseDlg again(&form);
    ui.OnDialog(IDD_GROESSE, [&](CDialog& d) {
        EXPECT_EQ(d.GetWindowRect().Width(), opened.Width() + 100);
        EXPECT_EQ(d.GetWindowRect().Height(), opened.Height() + 60);
        EXPECT_EQ(d.GetDlgItem(IDC_LISTE)->GetWindowRect(), Moved(base[IDC_LISTE], 0, 0, 100, 60));
        EXPECT_EQ(d.GetDlgItem(IDOK)->GetWindowRect(), Moved(base[IDOK], 100, 60, 100, 60));
        // The least size stays the template's, not the restored one.
        MINMAXINFO info{};
        d.SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
        EXPECT_EQ(info.ptMinTrackSize.x, opened.Width());
        d.MoveWindow(Moved(d.GetWindowRect(), 0, 0, -40, -60));
        ui.PressCancel(d);
    });
    again.DoModalEx(IDD_GROESSE);
    EXPECT_EQ(stored("Width"), opened.Width() + 60);
    EXPECT_EQ(stored("Height"), opened.Height());
}

// OK without a current row asks for one and the dialog stays; OK and a
// double click take the key of the current row.
TEST_F(SharedHandlers, ASearchDialogTakesTheCurrentRowOrAsksForOne)
{
    RegisterDialogTemplates({&kSuche});
    AddFibuKonto("9990", "Suchkonto");
    CDBData form(IDD_FIBU_LIST, &db);
    for (bool doubleClick : {false, true}) {
        CSucheDlg dlg(&form);
        LONG wanted = 0;
        ui.OnDialog(IDD_SUCHE, [&](CDialog& d) {
            auto* list = dynamic_cast<CListCtrl*>(d.GetDlgItem(IDC_DB_LIST));
            ASSERT_NE(list, nullptr);
            ASSERT_GT(list->GetItemCount(), 2);
            for (int i = 0; i < list->GetItemCount(); ++i)
                list->SetItemState(i, 0, LVIS_SELECTED | LVIS_FOCUSED);
            ui.Click(d, IDOK);
            EXPECT_EQ(LastMessage(), "Bitte wählen Sie einen Eintrag aus!");
            EXPECT_FALSE(d.IsEnded());
            wanted = static_cast<LONG>(list->GetItemData(2));
            if (doubleClick) {
                list->DoubleClickItem(2);
            } else {
                ListViewSetCurSel(list, 2);
                ui.Click(d, IDOK);
            }
        });
        EXPECT_EQ(dlg.DoModalEx(IDD_SUCHE), IDOK) << doubleClick;
        EXPECT_GT(wanted, 0);
        EXPECT_EQ(dlg.m_nKey, wanted) << doubleClick;
    }
}

}  // namespace
