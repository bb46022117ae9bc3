// A wage garnishment from entry to payroll, as the clerk does it in January
// 2026: the garnishment is entered in the employee's garnishments, the
// month's payroll record is made in the manual payroll, and the record
// stores the settlement: the protected amount and the creditor's share,
// which the garnishment's settlement rows and totals carry as well.
#include "app/QDLohnApp.h"
#include "dialogs/payroll/garnishment/GarnishmentIds.h"
#include "dialogs/payroll/record/AbrechnungStammDlg.h"
#include "forms/WndDBExt.h"
#include "tests/dialogs/payroll/PayrollFlows.h"
#include "tests/support/DialogPages.h"

TEST_F(ManualPayrollTest, AGarnishedEmployeeIsPaidAndTheSettlementIsStored)
{
    SetPeriod(CDateTime(2026, 1, 1), CDateTime(2026, 1, 1));
    SYSTEMTIME heute{};
    heute.wYear = 2026;
    heute.wMonth = 1;
    heute.wDay = 15;
    ui.Host().SetLocalTime(heute);
    const LONG einAustritt = SeedEmployee("1");
    // The salary is current pay for the garnishment ("Laufend").
    Sql("UPDATE Lohnart SET Pfaendung = 1 WHERE Nr = '9100'");

    ui.OnDialog(IDD_PFAENDUNG_LISTE, [&](CDialog& employees) {
        ui.Select(employees, IDC_DB_LIST, 0);
        ui.Click(employees, IDC_DB_EDIT);
        ui.PressOK(employees);
    });
    ui.OnDialog(IDD_PFAENDUNG_DN, [&](CDialog& garnishments) {
        ui.OnDialog(IDD_PFAENDUNG, [&](CDialog& d) {
            CDialog& daten = ShowPage(d, IDD_PFAENDUNG_DATEN);
            ui.Type(daten, IDC_PF_ZUSTAENDIGER, "Bezirksgericht Innere Stadt");
            ui.Type(daten, IDC_PF_AZ, "12 E 345/25");
            ui.Type(daten, IDC_PF_RANG, "1");
            ui.Type(daten, IDC_PF_BETRAG, "10000,00");
            ui.Type(ShowPage(d, IDD_PFAENDUNG_GLAEUBIGER), IDC_PF_GL_NAME, "Inkasso GmbH");
            ui.Type(ShowPage(d, IDD_PFAENDUNG_DSE1), IDC_PF_HOEHE, "10000,00");
            ShowPage(d, IDD_PFAENDUNG_DATEN);
            ui.PressOK(d);
        });
        ui.Click(garnishments, IDC_DB_NEW);
        ui.PressOK(garnishments);
    });
    ASSERT_TRUE(ui.ChooseMenuItem(Frame(), {"&Abrechnung", "&Dienstnehmer - Pfändung..."}));
    ASSERT_EQ(Value("SELECT COUNT(*) FROM Pfaendung"), "1");
    ui.ClearMessages();

    ui.OnDialog(IDD_ABRECHNUNG_LISTE, [&](CDialog& list) {
        ui.OnDialog(IDD_ABRECHNUNG_STAMM, [&](CDialog& rec) { ui.PressOK(rec); });
        ui.Select(list, IDC_DB_LIST, 0);
        ui.Click(list, IDC_DB_NEW);
        ui.PressOK(list);
    });
    ASSERT_TRUE(ui.ChooseMenuItem(Frame(), {"&Abrechnung", "&Manuelle Abrechnung..."}));
    EXPECT_EQ(Messages(), "");

    const std::string nr =
        Value("SELECT AbrechnungNr FROM Abrechnung WHERE EinAustrittNr = " + std::to_string(einAustritt));
    ASSERT_FALSE(nr.empty());
    // The claim exceeds what can be garnished: the employee keeps exactly the
    // protected amount, and the creditor gets the rest, the cost
    // reimbursement first.
    const std::string geschuetzt = Value("SELECT PfaendungFreibetrag FROM Abrechnung");
    const std::string gepfaendet = Value("SELECT GepfaendeterBetrag FROM Abrechnung");
    EXPECT_GT(std::stoll(geschuetzt), 0);
    EXPECT_GT(std::stoll(gepfaendet), 0);
    EXPECT_EQ(Money(Value("SELECT Netto FROM Abrechnung")), Money(geschuetzt));
    EXPECT_EQ(Money(Value("SELECT Kostenersatz FROM Abrechnung")), "35,00");
    // The creditor's share is the record's settlement row, and with the cost
    // reimbursement the garnishment's total.
    EXPECT_EQ(Value("SELECT COUNT(*) FROM PfaendungAbrechnung WHERE AbrechnungNr = " + nr), "1");
    EXPECT_EQ(Money(Value("SELECT Betrag FROM PfaendungAbrechnung WHERE AbrechnungNr = " + nr)), Money(gepfaendet));
    EXPECT_EQ(Value("SELECT GepfaendeterBetrag FROM Pfaendung"),
              std::to_string(std::stoll(gepfaendet) + std::stoll(Value("SELECT Kostenersatz FROM Abrechnung"))));
    // What the record stores is what the engine computes for it.
    EXPECT_EQ(Recalculated(std::stol(nr)), "");
}
