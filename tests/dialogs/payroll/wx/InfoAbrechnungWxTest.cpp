// The information payroll on the wx presenter: the dialog with each of its
// three pages, with amounts as wide as a year's cost of a high salary, saved
// as screenshots under build/screenshots and free of overlaps and clipping,
// as the model placed them and as the toolkit did.
#include "db/DBData.h"
#include "db/DBDatabase.h"
#include "db/TableIds.h"
#include "db/TypePtr.h"
#include "dialogs/payroll/PayrollTemplates.h"
#include "dialogs/payroll/info/InfoAbrechnungDlg.h"
#include "forms/DBPageDlg.h"
#include "forms/WndDBExt.h"
#include "platform/ui/DialogLayout.h"
#include "platform/ui/TabCtrl.h"
#include "tests/support/DialogLayoutCheck.h"
#include "tests/support/RecordSeed.h"
#include "tests/support/SchemaFixture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WxTest.h"

#include <gtest/gtest.h>

namespace {

class InfoAbrechnungOnWx : public CWxTest {
protected:
    void SetUp() override
    {
        CWxTest::SetUp();
        if (IsSkipped())
            return;
        RegisterPayrollTemplates();
        path = home.File("Firma.zirbo");
        CopyNewEmployerDatabase(path);
        ASSERT_TRUE(db.OpenDatabase(path, kFixturePassword, FALSE));
        const LONG gemeinde = InsertRecord(db, DBID_GEMEINDE, {{"Bezeichnung", "Innsbruck"}, {"Bundesland", "6"}});
        InsertRecord(db, DBID_BETRIEB,
                     {{"Bezeichnung", "Tischlerei Innsbruck"}, {"GemeindeNr", std::to_string(gemeinde)}});
    }
    void TearDown() override
    {
        db.Close();
        CWxTest::TearDown();
    }

    CTempFolder home;
    CDBDatabase db;
    std::string path;
};

// The money columns a calculation fills, each monthly or yearly.
const char* const kMonat[] = {"LfdMonat",          "BruttoMonat", "SVDNAMonat", "LStMonat", "NettoMonat",
                              "NettoSchnittMonat", "SVDGAMonat",  "DBMonat",    "DZMonat",  "KommStMonat",
                              "UBahnStMonat",      "LNKMonat",    "KostenMonat"};
const char* const kJahr[] = {"LfdJahr",   "SZJahr",     "BruttoJahr",  "SVDNAJahr", "LStJahr",
                             "NettoJahr", "FB67_1Jahr", "J6Jahr",      "SVDGAJahr", "DBJahr",
                             "DZJahr",    "KommStJahr", "UBahnStJahr", "LNKJahr",   "KostenJahr"};

TEST_F(InfoAbrechnungOnWx, EveryPage)
{
    CDBData record(DBID_INFOABRECHNUNG, &db);
    ASSERT_TRUE(record.Open() && record.AddNew());
    CTypePtr<CSDate>(&record, "Monat") = CDateTime(2026, 3, 1);
    CTypePtr<CBaseText>(&record, "DienstnehmerName") = "Maria Mustermann";
    CTypePtr<CSDate>(&record, "Geburtsdatum") = CDateTime(1980, 4, 15);
    for (const char* name : kMonat)
        CTypePtr<CMoney>(&record, name) = 2345678;
    for (const char* name : kJahr)
        CTypePtr<CMoney>(&record, name) = 32839492;
    CInfoAbrechnungDlg dlg(&record, nullptr);
    const std::vector<std::string> shots = {"info-abrechnung", "info-sozialversicherung", "info-lohnsteuer"};
    dlg.HandleMessage(WM_FIRSTSHOWN, [&](WPARAM, LPARAM) -> LRESULT {
        auto& tab = *dynamic_cast<CTabCtrl*>(dlg.GetDlgItem(IDC_DB_TAB));
        EXPECT_EQ(dlg.GetPageCount(), static_cast<int>(shots.size()));
        // The first page last, once the toolkit has drawn the others.
        for (int i : {1, 2, 0}) {
            if (i >= dlg.GetPageCount())
                continue;
            Wx().UserSelect(tab, i);
            Wx().Pump();
            EXPECT_TRUE(Wx().WidgetShown(*dlg.GetPage(i))) << shots[i];
            EXPECT_TRUE(Wx().SaveScreenshot(dlg, Screenshot(shots[i] + ".png")));
            EXPECT_EQ(Joined(CheckDialogLayout(dlg)), "") << shots[i];
            EXPECT_EQ(Joined(Wx().CheckWidgetLayout(dlg)), "") << shots[i];
        }
        Wx().UserClick(*dlg.GetDlgItem(IDCANCEL));
        return 0;
    });
    EXPECT_EQ(dlg.DoModalEx(), IDCANCEL);
    record.CancelUpdate();
}

}  // namespace
