// Every template of the payroll tool dialogs on the wx presenter: each
// dialog is shown, saved as a screenshot under build/screenshots, and must
// pass the layout checks of the window model and of the toolkit (no
// overlaps, nothing clipped).
#include "db/DBData.h"
#include "db/DBDatabase.h"
#include "dialogs/payroll/PayrollTemplates.h"
#include "dialogs/payroll/administration/SchwerarbeitStammDlg.h"
#include "dialogs/payroll/record/ZeitraumStammDlg.h"
#include "dialogs/payroll/tools/CheckErrorDlg.h"
#include "dialogs/payroll/tools/DBAbfrageDlg.h"
#include "dialogs/payroll/tools/JahrLoeschenDlg.h"
#include "dialogs/payroll/tools/SchnellDruckDlg.h"
#include "platform/ui/DialogLayout.h"
#include "tests/support/SchemaFixture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WxTest.h"

#include <gtest/gtest.h>

namespace {

class PayrollDialogsOnWx : public CWxTest {
protected:
    void SetUp() override
    {
        CWxTest::SetUp();
        if (IsSkipped())
            return;
        RegisterPayrollTemplates();
        path = home.File("Firma.zirbo");
        CopyFullSchemaDatabase(path);
        ASSERT_TRUE(db.OpenDatabase(path, kFixturePassword, FALSE));
    }
    void TearDown() override
    {
        db.Close();
        CWxTest::TearDown();
    }

    // Shows the dialog, checks its look and closes it with the button.
    void Inspect(CDBDlg& dlg, const std::string& shot, UINT close)
    {
        dlg.HandleMessage(WM_FIRSTSHOWN, [&, shot, close](WPARAM, LPARAM) -> LRESULT {
            EXPECT_TRUE(host->SaveScreenshot(dlg, Screenshot(shot + ".png")));
            EXPECT_EQ(Joined(CheckDialogLayout(dlg)), "") << shot;
            EXPECT_EQ(Joined(host->CheckWidgetLayout(dlg)), "") << shot;
            host->UserClick(*dlg.GetDlgItem(static_cast<int>(close)));
            return 0;
        });
        dlg.DoModalEx();
    }

    CTempFolder home;
    CDBDatabase db;
    std::string path;
};

}  // namespace

TEST_F(PayrollDialogsOnWx, TheToolDialogs)
{
    {
        CDBData record(264, &db);
        CJahrLoeschenDlg dlg(&record, nullptr, 2015, 2024);
        Inspect(dlg, "abrechnungen-loeschen", IDCANCEL);
    }
    {
        CDBData record(400, &db);
        CSchnellDruckDlg dlg(&record, nullptr);
        Inspect(dlg, "schnelldruck", IDCANCEL);
    }
    {
        CDBData record(167, &db);
        CCheckErrorDlg dlg(&record, nullptr);
        Inspect(dlg, "fehlerbehebung", IDOK);
    }
    {
        CDBData record(411, &db);
        CDBAbfrageDlg dlg(&record, nullptr);
        Inspect(dlg, "datenbank-abfrage", IDCANCEL);
    }
}

TEST_F(PayrollDialogsOnWx, ThePeriodDialogs)
{
    const std::pair<WORD, const char*> periods[] = {{248, "urlaub"}, {223, "krankenstand"}, {243, "ruhezeit"}};
    for (const auto& [table, shot] : periods) {
        CDBData record(table, &db);
        ASSERT_TRUE(record.Open() && record.AddNew());
        CZeitraumStammDlg dlg(&record, nullptr);
        Inspect(dlg, shot, IDCANCEL);
        record.CancelUpdate();
    }
    CDBData record(297, &db);
    ASSERT_TRUE(record.Open() && record.AddNew());
    CSchwerarbeitStammDlg dlg(&record, nullptr);
    Inspect(dlg, "schwerarbeitszeit", IDCANCEL);
    record.CancelUpdate();
}
