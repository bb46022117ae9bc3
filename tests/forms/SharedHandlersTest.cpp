// The shared handlers as a dialog binds them: the month buttons, a check box
// that enables its neighbour, a button with its own end code, and the help
// topic of the page whose tab is under the pointer.
#include "tests/forms/FormsFixture.h"

#include "db/TypePtr.h"
#include "forms/DBPageDlg.h"
#include "forms/SharedHandlers.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DialogTemplate.h"
#include "values/ComboData.h"
#include "values/TypeText.h"
#include "platform/ui/TabCtrl.h"

namespace {

enum : UINT { IDD_MONATE = 9530, IDC_ALLE = 1987, IDC_KEINE = 1988, IDC_ZUSCHLAG = 1069, IDC_REDUZIERT = 2410,
              IDC_DRUCKEN = 4068 };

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
    {IDC_ZUSCHLAG,  "Button", "Zuschlag zum Dienstgeberbeitrag", BS_AUTOCHECKBOX | WS_TABSTOP, 0, 0, 0, 0},
    {IDC_REDUZIERT, "Button", "Reduzierter DZ", BS_AUTOCHECKBOX | WS_TABSTOP, 0, 0, 0, 0},
    {IDC_DRUCKEN,   "Button", "Kontrollliste &drucken", WS_TABSTOP, 0, 0, 0, 0},
    {IDCANCEL,      "Button", "&Abbrechen", WS_TABSTOP, 0, 0, 0, 0},
}};

class CMonateDlg : public CDBDlg {
public:
    explicit CMonateDlg(CDBData* pForm) : CDBDlg(pForm, nullptr, FALSE, FALSE, FALSE)
    {
        BindMonthButtons(*this, IDC_ALLE, IDC_KEINE);
        BindCheckEnables(*this, IDC_ZUSCHLAG, {IDC_REDUZIERT});
        BindEndDialogButton(*this, IDC_DRUCKEN, IDC_DRUCKEN);
    }
    BOOL InitDialog() override
    {
        if (!CDBDlg::InitDialog())
            return FALSE;
        EnableByCheck(*this, IDC_ZUSCHLAG, {IDC_REDUZIERT});
        return TRUE;
    }
};

using SharedHandlers = FormsTest;

int CheckedMonths(CDialog& d)
{
    int checked = 0;
    for (UINT id = IDC_MONTH_FIRST; id <= IDC_MONTH_LAST; ++id)
        checked += d.IsDlgButtonChecked(static_cast<int>(id)) == BST_CHECKED;
    return checked;
}

}  // namespace

TEST_F(SharedHandlers, MonthButtonsANeighbourAndAnEndCode)
{
    RegisterDialogTemplates({&kMonate});
    CDBData form(IDD_FIBU_LIST, &db);
    CMonateDlg dlg(&form);
    ui.OnDialog(IDD_MONATE, [&](CDialog& d) {
        EXPECT_FALSE(d.GetDlgItem(IDC_REDUZIERT)->IsWindowEnabled());
        ui.Click(d, IDC_ZUSCHLAG);
        EXPECT_TRUE(d.GetDlgItem(IDC_REDUZIERT)->IsWindowEnabled());
        ui.Click(d, IDC_ZUSCHLAG);
        EXPECT_FALSE(d.GetDlgItem(IDC_REDUZIERT)->IsWindowEnabled());
        ui.Click(d, IDC_ALLE);
        EXPECT_EQ(CheckedMonths(d), 12);
        ui.Click(d, IDC_KEINE);
        EXPECT_EQ(CheckedMonths(d), 0);
        ui.Click(d, IDC_DRUCKEN);
    });
    EXPECT_EQ(dlg.DoModalEx(IDD_MONATE), IDC_DRUCKEN);
}

// F1 on a tab names that tab's page, whichever page shows; outside every
// tab there is no topic; anywhere else the dialog's own.
TEST_F(SharedHandlers, TheHelpTopicIsThatOfThePageUnderThePointer)
{
    CDBData printer(DBID_PRINTER, &db);
    CDBDlg dlg(&printer, nullptr, FALSE, FALSE, FALSE);
    ui.OnDialog(DBID_PRINTER, [&](CDialog& d) {
        auto* tab = dynamic_cast<CTabCtrl*>(d.GetDlgItem(1028));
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
            info.iCtrlId = 1028;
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
        EXPECT_EQ(dlg.GetHelpTopic(other), topic(DBID_PRINTER));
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
        auto* combo = dynamic_cast<CComboBox*>(d.GetDlgItem(1404));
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
        shown = d.GetDlgItemText(1404);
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
