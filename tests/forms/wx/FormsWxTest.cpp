// Data dialogs on the wx host: the generic list and record dialogs of the
// bookkeeping accounts used as a user would (New through the list, values
// typed into the record dialog), the generic record dialog of the unions
// with its choice lists, and the page-setup dialog with its tab pages. Each
// is saved as a screenshot, and no two visible controls may overlap and
// none may be clipped, as the toolkit placed them. A resizable dialog with
// the casual-worker calendar is dragged larger by the user.
#include "db/DBData.h"
#include "db/DBDatabase.h"
#include "db/TableIds.h"
#include "forms/DBDlg.h"
#include "forms/DBPageDlg.h"
#include "forms/FallweiseDatePickerControl.h"
#include "forms/SharedHandlers.h"
#include "forms/WndDBExt.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/TabCtrl.h"
#include "tests/forms/FormIds.h"
#include "tests/forms/PageSetupTemplates.h"
#include "tests/support/DialogLayoutCheck.h"
#include "tests/support/ModelControls.h"
#include "tests/support/SchemaFixture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WxTest.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class FormsOnWx : public CWxTest {
protected:
    void SetUp() override
    {
        CWxTest::SetUp();
        if (IsSkipped())
            return;
        RegisterPageSetupTemplates();
        path = home.File("Firma.zirbo");
        CopyFullSchemaDatabase(path);
        ASSERT_TRUE(db.OpenDatabase(path, kFixturePassword, FALSE));
    }
    void TearDown() override
    {
        db.Close();
        CWxTest::TearDown();
    }
    // Shows the dialog's look on the screen and checks its layout, as the
    // model placed it and as the toolkit did.
    void Inspect(CWnd& dlg, const char* shot)
    {
        EXPECT_TRUE(Wx().SaveScreenshot(dlg, Screenshot(shot)));
        EXPECT_EQ(Joined(CheckDialogLayout(dlg)), "") << shot;
        EXPECT_EQ(Joined(Wx().CheckWidgetLayout(dlg)), "") << shot;
    }

    CTempFolder home;
    CDBDatabase db;
    std::string path;
};

// The accounts' list dialog whose record dialog the test watches.
class CKontenDlg : public CDBDlg {
public:
    explicit CKontenDlg(CDBData* pForm) : CDBDlg(pForm, nullptr, TRUE, FALSE, FALSE) {}
    std::function<void(CDialog&)> onRecord;

    BOOL EditRecordDialog() override
    {
        CDBDlg record(GetListDataRecord(), this, FALSE, FALSE, FALSE);
        record.HandleMessage(WM_FIRSTSHOWN, [this, &record](WPARAM, LPARAM) -> LRESULT {
            onRecord(record);
            return 0;
        });
        return record.DoModalEx() == IDOK;
    }
};

// A resizable dialog with the casual-worker calendar (two rows of three
// months) that grows with it, and OK/Cancel in the bottom-right corner.
enum : UINT { IDD_TAGE = 9532, IDC_TAGE = 4100 };

// clang-format off
const DialogTemplate kTage{IDD_TAGE, "Beschäftigungstage", WS_POPUP | WS_CAPTION | WS_THICKFRAME, 420, 250, {
    {IDOK,     "Button", "OK",        WS_TABSTOP, 308, 230, 50, 14},
    {IDCANCEL, "Button", "Abbrechen", WS_TABSTOP, 362, 230, 50, 14},
}};
// clang-format on

class CTageDlg : public CDBDlg {
public:
    explicit CTageDlg(CDBData* pForm) : CDBDlg(pForm, nullptr, FALSE, FALSE, FALSE)
    {
        BindResizableDialog(*this, m_resize);
    }
    BOOL InitDialog() override
    {
        if (!CDBDlg::InitDialog())
            return FALSE;
        const CRect client = GetClientRect();
        m_tage.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(8, 8, client.right - 8, client.bottom - 40), this,
                      IDC_TAGE);
        m_tage.SetMonthGrid(2, 3);
        m_tage.SetFirstVisibleMonth(2027, 1);
        InitResizableDialog(*this, m_resize,
                            {{IDC_TAGE, kAnchorTopLeft, kAnchorBottomRight},
                             {IDOK, kAnchorBottomRight, kAnchorBottomRight},
                             {IDCANCEL, kAnchorBottomRight, kAnchorBottomRight}});
        return TRUE;
    }

private:
    CResizeHelper m_resize;
    CFallweiseDatePickerControl m_tage;
};

TEST_F(FormsOnWx, TheGenericListAndRecordDialogsOfTheAccounts)
{
    CDBData form(IDD_FIBU_LIST, &db);
    CKontenDlg dlg(&form);
    dlg.onRecord = [&](CDialog& record) {
        Inspect(record, "konten-satz.png");
        Wx().UserType(*record.GetDlgItem(IDC_NR), "2710");
        Wx().UserType(*record.GetDlgItem(IDC_BEZEICHNUNG), "Kassa Filiale");
        EXPECT_TRUE(Wx().SaveScreenshot(record, Screenshot("konten-satz-eingabe.png")));
        Wx().UserClick(*record.GetDlgItem(IDOK));
    };
    int rowsBefore = 0;
    int rowsAfter = 0;
    std::string shown;
    dlg.HandleMessage(WM_FIRSTSHOWN, [&](WPARAM, LPARAM) -> LRESULT {
        auto& list = *dynamic_cast<CListCtrl*>(dlg.GetDlgItem(IDC_DB_LIST));
        rowsBefore = list.GetItemCount();
        Inspect(dlg, "konten-liste.png");
        Wx().UserClick(*dlg.GetDlgItem(IDC_DB_NEW));
        rowsAfter = list.GetItemCount();
        const int row = list.GetNextItem(-1, LVNI_SELECTED);
        shown = row >= 0 ? RowText(list, row) : std::string();
        Wx().Pump();
        EXPECT_EQ(Wx().WidgetSelection(list), row);
        EXPECT_TRUE(Wx().SaveScreenshot(dlg, Screenshot("konten-liste-neu.png")));
        Wx().UserClick(*dlg.GetDlgItem(IDCANCEL));
        return 0;
    });
    EXPECT_EQ(dlg.DoModalEx(), IDCANCEL);
    EXPECT_GT(rowsBefore, 10);  // the standard accounts
    EXPECT_EQ(rowsAfter, rowsBefore + 1);
    EXPECT_EQ(shown, "2710\tKassa Filiale");
}

TEST_F(FormsOnWx, TheGenericRecordDialogOfAUnionWithItsChoiceLists)
{
    ASSERT_TRUE(db.ExecuteSQL("INSERT INTO Gewerkschaft (Bezeichnung, GWB, SEPAAktiv, ausgereiht) "
                              "VALUES ('GPA-djp', 100, 0, FALSE)"));
    CDBData gewerkschaft(DBID_GEWERKSCHAFT, &db);
    ASSERT_TRUE(gewerkschaft.MoveFirst());
    CDBDlg dlg(&gewerkschaft, nullptr, FALSE, FALSE, FALSE);
    dlg.HandleMessage(WM_FIRSTSHOWN, [&](WPARAM, LPARAM) -> LRESULT {
        EXPECT_EQ(Wx().WidgetText(*dlg.GetDlgItem(IDC_BEZEICHNUNG)), "GPA-djp");
        Inspect(dlg, "gewerkschaft.png");
        Wx().UserClick(*dlg.GetDlgItem(IDCANCEL));
        return 0;
    });
    EXPECT_EQ(dlg.DoModalEx(), IDCANCEL);
}

// A page the user has not looked at yet gets its widgets when it is first
// shown, with what its fields got in the meantime.
TEST_F(FormsOnWx, ADialogWithTabPagesShowsEachPageInsideTheNotebook)
{
    CDBData printer(DBID_PRINTERSETTINGS, nullptr);
    for (CType* field = printer.GetFirstField(); field; field = printer.GetNextField())
        field->SetText("1,00");
    CDBDlg dlg(&printer, nullptr, FALSE, FALSE, FALSE);
    dlg.HandleMessage(WM_FIRSTSHOWN, [&](WPARAM, LPARAM) -> LRESULT {
        auto& tab = *dynamic_cast<CTabCtrl*>(dlg.GetDlgItem(IDC_DB_TAB));
        Inspect(dlg, "seitenreiter-justierung.png");
        dlg.GetPage(1)->GetDlgItem(IDC_PORTRAIT_LEFT)->SetWindowText("3,00");
        Wx().UserSelect(tab, 1);
        Wx().Pump();
        EXPECT_EQ(dlg.GetActivePage(), 1);
        EXPECT_TRUE(Wx().WidgetShown(*dlg.GetPage(1)));
        EXPECT_EQ(Wx().WidgetText(*dlg.GetPage(1)->GetDlgItem(IDC_PORTRAIT_LEFT)), "3,00");
        Inspect(dlg, "seitenreiter-raender.png");
        Wx().UserType(*dlg.GetPage(1)->GetDlgItem(IDC_PORTRAIT_LEFT), "2,5");
        Wx().UserClick(*dlg.GetDlgItem(IDOK));
        return 0;
    });
    EXPECT_EQ(dlg.DoModalEx(), IDOK);
    EXPECT_EQ(printer.FindField("PortraitLeft")->GetPlainText(), "2,50");
}

// The toolkit keeps the dialog at least as large as it opened; dragged
// larger, the calendar and the buttons follow on the screen as the anchors
// say; the calendar shows its six months without paging, the days of the
// neighbouring months only around the first and the last.
TEST_F(FormsOnWx, AResizableDialogFollowsTheUsersDragWithItsCalendar)
{
    RegisterDialogTemplates({&kTage});
    CDBData form(IDD_FIBU_LIST, &db);
    CTageDlg dlg(&form);
    dlg.HandleMessage(WM_FIRSTSHOWN, [&](WPARAM, LPARAM) -> LRESULT {
        const CRect opened = dlg.GetWindowRect();
        const SIZE least = Wx().WidgetMinSize(dlg);
        EXPECT_EQ(least.cx, opened.Width());
        EXPECT_EQ(least.cy, opened.Height());
        auto& tage = dynamic_cast<CMonthCalCtrl&>(*dlg.GetDlgItem(IDC_TAGE));
        CWnd& ok = *dlg.GetDlgItem(IDOK);
        SYSTEMTIME day{};
        day.wYear = 2027;
        day.wMonth = 3;
        day.wDay = 15;
        EXPECT_TRUE(tage.ClickDay(day));
        Wx().Pump();
        const CRect tageBefore = Wx().WidgetRect(tage);
        const CRect okBefore = Wx().WidgetRect(ok);
        EXPECT_EQ(Wx().WidgetMonths(tage), (std::vector<std::string>{"1.2027 Nachbartage", "2.2027", "3.2027", "4.2027",
                                                                     "5.2027", "6.2027 Nachbartage"}));
        EXPECT_TRUE(Wx().SaveScreenshot(dlg, Screenshot("kalender-fallweise.png")));
        // Page Down from 15 March: April, May, June, then the last visible day.
        EXPECT_EQ(Wx().WidgetText(tage), "15.03.2027");
        for (int i = 0; i < 4; ++i)
            EXPECT_FALSE(Wx().UserKeyDown(tage, VK_NEXT)) << i;
        Wx().Pump();
        EXPECT_EQ(Wx().WidgetText(tage), "30.06.2027");
        EXPECT_EQ(Wx().WidgetMonths(tage).back(), "6.2027 Nachbartage");

        Wx().UserResize(dlg, opened.Width() + 120, opened.Height() + 80);
        EXPECT_EQ(dlg.GetWindowRect().Width(), opened.Width() + 120);
        const CRect tageAfter = Wx().WidgetRect(tage);
        const CRect okAfter = Wx().WidgetRect(ok);
        EXPECT_EQ(tageAfter.left, tageBefore.left);
        EXPECT_EQ(tageAfter.Width(), tageBefore.Width() + 120);
        EXPECT_EQ(tageAfter.Height(), tageBefore.Height() + 80);
        EXPECT_EQ(okAfter.left, okBefore.left + 120);
        EXPECT_EQ(okAfter.top, okBefore.top + 80);
        EXPECT_TRUE(Wx().SaveScreenshot(dlg, Screenshot("kalender-fallweise-groesser.png")));

        Wx().UserResize(dlg, 100, 100);  // not below the least size
        EXPECT_EQ(dlg.GetWindowRect().Width(), opened.Width());
        EXPECT_EQ(dlg.GetWindowRect().Height(), opened.Height());
        Wx().UserClick(*dlg.GetDlgItem(IDCANCEL));
        return 0;
    });
    EXPECT_EQ(dlg.DoModalEx(IDD_TAGE), IDCANCEL);
}

}  // namespace
