// The pay distribution of a casual worker's new payroll record, opened as the
// casual-worker dialog opens it (through the registry, with a row list and
// the day count): the record's lines are edited with a recalculation after
// every change, OK without lines is refused, a cancelled edit restores the
// line and the results, and the row list receives the confirmed lines.
#include "app/QDLohnApp.h"
#include "db/DBData.h"
#include "db/DBDataList.h"
#include "db/DBDatabase.h"
#include "db/DBRowList.h"
#include "db/TableIds.h"
#include "db/TypePtr.h"
#include "dialogs/master/wagetypes/WageTypeTemplates.h"
#include "dialogs/payroll/retro/EntgeltVerteilungDlg.h"
#include "dialogs/payroll/retro/RetroTemplates.h"
#include "forms/DialogRegistry.h"
#include "forms/WndDBExt.h"
#include "payroll/Dienstverhaeltnis.h"
#include "reports/MainView.h"
#include "tests/dialogs/payroll/PayrollFlows.h"

namespace {

const char* const kOhneLohnarten =
    "Ohne Lohnarten kann kein Entgelt verteilt werden. Bitte erfassen Sie Lohnarten oder brechen Sie die Funktion "
    "ab!";

class EntgeltVerteilungDlgTest : public ManualPayrollTest {
protected:
    void SetUp() override
    {
        ManualPayrollTest::SetUp();
        einAustritt = SeedEmployee("1");
        SeedWageTypes();
    }

    // The distribution of a new record of the month over `tage` days; the
    // record is dropped afterwards, as the caller does after taking the rows.
    INT_PTR Distribute(const std::function<void(CDialog&)>& action, int tage = 5)
    {
        CDBData* abr = FindDBData(DBID_ABRECHNUNG);
        EXPECT_TRUE(SeekEinAustritt(einAustritt, FALSE, App().GetPeriod()));
        abr->GetKeyField()->SetEmpty();
        EXPECT_TRUE(abr->FilterChildren());
        EXPECT_TRUE(Db().BeginTrans());
        EXPECT_TRUE(abr->AddNew());
        CTypePtr<CKey>(abr, "EinAustrittNr") = einAustritt;
        ui.OnDialog(IDD_ENTGELT_VERTEILEN, action);
        CDialogRequest request;
        request.pRecord = abr;
        request.pParent = &Frame();
        request.pRows = &rows;
        request.bFlag = TRUE;
        request.nMode = tage;
        const INT_PTR result = View().GetDialogRegistry().Run(310, request);
        abr->CancelUpdate();
        Db().Rollback();
        return result;
    }

    static LONGLONG Brutto(CDialog& dlg)
    {
        return CTypePtr<CMoney>(static_cast<CEntgeltVerteilung&>(dlg).GetRecord(), "Brutto").GetValue();
    }

    LONG einAustritt = 0;
    CDBRowList rows;
};

TEST_F(EntgeltVerteilungDlgTest, TheConfirmedLinesGoIntoTheRowList)
{
    LONGLONG vorher = 0;
    const INT_PTR result = Distribute([&](CDialog& dlg) {
        EXPECT_EQ(dlg.GetWindowText(), "Entgelt verteilen (März 2026) - [1 Huber Anna 15.05.1985]");
        EXPECT_EQ(Rows(dlg, IDC_DB_LIST), (std::vector<std::string>{"9100|Gehalt||||3.000,00"}));
        for (const char* tage : {"SVTage", "LStTage"})
            EXPECT_EQ(static_cast<CEntgeltVerteilung&>(dlg).GetRecord()->FindField(tage)->GetDisplayText(), "5")
                << tage;
        vorher = Brutto(dlg);
        AddLine(dlg, "9300 Prämie", "500,00");
        EXPECT_EQ(Rows(dlg, IDC_DB_LIST),
                  (std::vector<std::string>{"9100|Gehalt||||3.000,00", "9300|Prämie||||500,00"}));
        EXPECT_EQ(Brutto(dlg) - vorher, 50000);  // recalculated with the new line
        ui.PressOK(dlg);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(Messages(), "");
    ASSERT_EQ(rows.GetCount(), 2u);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM Abrechnung"), "0");  // the caller decides what is kept
}

// OK with no line left is refused; "&Abbrechen" always closes and empties
// the row list.
TEST_F(EntgeltVerteilungDlgTest, OKWithoutLinesIsRefusedAndCancelEmptiesTheRowList)
{
    const INT_PTR result = Distribute([&](CDialog& dlg) {
        ui.AnswerNextMessageBox(IDYES);
        dlg.SendMessage(WM_COMMAND, IDC_DB_DELETE_ALL, 0);
        EXPECT_TRUE(Rows(dlg, IDC_DB_LIST).empty());
        EXPECT_EQ(Brutto(dlg), 0);
        ui.PressOK(dlg);
        EXPECT_TRUE(dlg.IsWindowVisible());
        EXPECT_EQ(ui.LastMessage(), kOhneLohnarten);
        EXPECT_EQ(ui.Messages().back().icon, static_cast<UINT>(MB_ICONERROR));
        ui.PressCancel(dlg);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(rows.GetCount(), 0u);
}

// A cancelled edit leaves the line and the results as they were; an
// accepted one recalculates.
TEST_F(EntgeltVerteilungDlgTest, ACancelledEditRestoresTheLineAndTheResults)
{
    Distribute([&](CDialog& dlg) {
        const LONGLONG vorher = Brutto(dlg);
        ui.OnDialog(IDD_ABR_LOHNART, [&](CDialog& line) {
            ui.Type(line, IDC_LINE_BETRAG, "4000,00");
            ui.PressCancel(line);
        });
        ui.Select(dlg, IDC_DB_LIST, 0);
        ui.Click(dlg, IDC_DB_EDIT);
        EXPECT_EQ(Rows(dlg, IDC_DB_LIST), (std::vector<std::string>{"9100|Gehalt||||3.000,00"}));
        EXPECT_EQ(Brutto(dlg), vorher);
        EXPECT_TRUE(static_cast<CEntgeltVerteilung&>(dlg).GetCalc().FehlerText.empty());

        ui.OnDialog(IDD_ABR_LOHNART, [&](CDialog& line) {
            ui.Type(line, IDC_LINE_BETRAG, "4000,00");
            ui.AnswerNextMessageBox(IDYES);  // a salary for a salaried employee
            ui.PressOK(line);
        });
        ui.Click(dlg, IDC_DB_EDIT);
        EXPECT_EQ(Rows(dlg, IDC_DB_LIST), (std::vector<std::string>{"9100|Gehalt||||4.000,00"}));
        EXPECT_EQ(Brutto(dlg) - vorher, 100000);
        ui.PressCancel(dlg);
    });
    EXPECT_EQ(rows.GetCount(), 0u);
}

}  // namespace
