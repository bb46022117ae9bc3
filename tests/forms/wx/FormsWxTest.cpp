// Data dialogs on the wx host: the generic list and record dialogs of the
// bookkeeping accounts used as a user would (New through the list, values
// typed into the record dialog), the generic record dialog of the unions
// with its choice lists, and the page-setup dialog with its tab pages. Each
// is saved as a screenshot, and no two visible controls may overlap and
// none may be clipped, as the toolkit placed them.
#include "db/DBData.h"
#include "db/DBDatabase.h"
#include "forms/DBDlg.h"
#include "forms/DBPageDlg.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/TabCtrl.h"
#include "tests/forms/PageSetupTemplates.h"
#include "tests/support/SchemaFixture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WxTest.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

enum : WORD { IDD_FIBU_LIST = 190, DBID_FIBUKONTO = 191, DBID_GEWERKSCHAFT = 202 };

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
        EXPECT_TRUE(host->SaveScreenshot(dlg, Screenshot(shot)));
        EXPECT_EQ(Joined(CheckDialogLayout(dlg)), "") << shot;
        EXPECT_EQ(Joined(host->CheckWidgetLayout(dlg)), "") << shot;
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

}  // namespace

TEST_F(FormsOnWx, TheGenericListAndRecordDialogsOfTheAccounts)
{
    CDBData form(IDD_FIBU_LIST, &db);
    CKontenDlg dlg(&form);
    dlg.onRecord = [&](CDialog& record) {
        Inspect(record, "fibu-konto.png");
        host->UserType(*record.GetDlgItem(1048), "2710");
        host->UserType(*record.GetDlgItem(1015), "Kassa Filiale");
        EXPECT_TRUE(host->SaveScreenshot(record, Screenshot("fibu-konto-eingabe.png")));
        host->UserClick(*record.GetDlgItem(IDOK));
    };
    int rowsBefore = 0;
    int rowsAfter = 0;
    std::string shown;
    dlg.HandleMessage(WM_FIRSTSHOWN, [&](WPARAM, LPARAM) -> LRESULT {
        auto& list = *dynamic_cast<CListCtrl*>(dlg.GetDlgItem(1040));
        rowsBefore = list.GetItemCount();
        Inspect(dlg, "fibu-konten.png");
        host->UserClick(*dlg.GetDlgItem(IDC_DB_NEW));
        rowsAfter = list.GetItemCount();
        const int row = list.GetNextItem(-1, LVNI_SELECTED);
        shown = row >= 0 ? list.GetRowText(row) : std::string();
        host->Pump();
        EXPECT_EQ(host->WidgetSelection(list), row);
        EXPECT_TRUE(host->SaveScreenshot(dlg, Screenshot("fibu-konten-neu.png")));
        host->UserClick(*dlg.GetDlgItem(IDCANCEL));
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
        EXPECT_EQ(host->WidgetText(*dlg.GetDlgItem(1015)), "GPA-djp");
        Inspect(dlg, "gewerkschaft.png");
        host->UserClick(*dlg.GetDlgItem(IDCANCEL));
        return 0;
    });
    EXPECT_EQ(dlg.DoModalEx(), IDCANCEL);
}

TEST_F(FormsOnWx, ADialogWithTabPagesShowsEachPageInsideTheNotebook)
{
    CDBData printer(DBID_PRINTER, nullptr);
    for (CType* field = printer.GetFirstField(); field; field = printer.GetNextField())
        field->SetText("1,00");
    CDBDlg dlg(&printer, nullptr, FALSE, FALSE, FALSE);
    dlg.HandleMessage(WM_FIRSTSHOWN, [&](WPARAM, LPARAM) -> LRESULT {
        auto& tab = *dynamic_cast<CTabCtrl*>(dlg.GetDlgItem(1028));
        Inspect(dlg, "seite-einrichten-justierung.png");
        host->UserSelect(tab, 1);
        host->Pump();
        EXPECT_EQ(dlg.GetActivePage(), 1);
        EXPECT_TRUE(host->WidgetShown(*dlg.GetPage(1)));
        Inspect(dlg, "seite-einrichten-raender.png");
        host->UserType(*dlg.GetPage(1)->GetDlgItem(1381), "2,5");
        host->UserClick(*dlg.GetDlgItem(IDOK));
        return 0;
    });
    EXPECT_EQ(dlg.DoModalEx(), IDOK);
    EXPECT_EQ(printer.FindField("PortraitLeft")->GetPlainText(), "2,50");
}
