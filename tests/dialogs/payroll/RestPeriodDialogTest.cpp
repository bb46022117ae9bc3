// A rest period of the employee's page "Vorbezüge/Ruhezeiten" opens in the
// period dialog: its save check asks about a start on a weekend day.
#include "dialogs/master/employee/EmployeeIds.h"
#include "dialogs/payroll/record/ZeitraumStammDlg.h"
#include "forms/WndDBExt.h"
#include "tests/reports/MainViewFixture.h"
#include "tests/support/DialogPages.h"

#include <gtest/gtest.h>

using RestPeriodDialogTest = MainViewTest;

// Each dialog gets its handler from within the handler of the dialog that opens it, so the single
// menu command at the end sets off the whole chain of list, record, page and period dialog. Every
// handler closes its own dialog before control returns to the one below.
TEST_F(RestPeriodDialogTest, ARestPeriodOpensInThePeriodDialog)
{
    SeedEmployee("1");
    bool asked = false;
    ui.OnDialog(IDD_DIENSTNEHMER_LISTE, [&](CDialog& list) {
        ui.OnDialog(IDD_DIENSTNEHMER, [&](CDialog& record) {
            CDialog& page = ShowPage(record, IDD_DN_VORBEZUG);
            ui.OnDialog(IDD_ZEITRAUM_RUHEZEIT, [&](CDialog& period) {
                ui.Type(period, IDC_ZEITRAUM_VON, "18.01.2025");  // a Saturday
                ui.Type(period, IDC_ZEITRAUM_GRUND, "Karenz");
                ui.AnswerNextMessageBox(IDNO);
                ui.PressOK(period);
                // No must keep the period dialog open, so a dialog not yet ended after OK shows
                // that the save was stopped. The flag also stays false if the chain never gets
                // this far.
                asked = !period.IsEnded();
                ui.PressCancel(period);
            });
            ui.Click(page, IDC_DB_NEW);
            ui.PressCancel(record);
        });
        ui.Click(list, IDC_DB_EDIT);
        ui.PressOK(list);
    });
    ASSERT_TRUE(Driver().ChooseMenuItem({"&Stammdaten", "&Dienstnehmer..."})) << Messages();
    EXPECT_TRUE(asked);
    EXPECT_EQ(Messages(), "Von-Datum ist Samstag, Sonntag oder Feiertag!\n\nSind Sie sicher, dass Sie trotzdem "
                          "fortfahren wollen?\n");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM Ruhezeit"), "0");
}
