// A notification entered on the employee's remarks page opens the
// notification's own dialog (237), with its question about a date of which
// nobody will be reminded any more.
#include "dialogs/master/employee/EmployeeIds.h"
#include "dialogs/payroll/record/RecordTemplates.h"
#include "forms/WndDBExt.h"
#include "reports/MainViewCommands.h"
#include "tests/dialogs/payroll/PayrollFlows.h"
#include "tests/support/DialogPages.h"

#include <gtest/gtest.h>

// Walks from the employee list to a new notification and checks the question about its date and
// the row that results. Each handler is registered before the click or command that opens its
// dialog, so the nested lambdas run only once the command is sent. They leave their findings in
// locals captured by reference, checked afterwards.
TEST_F(ManualPayrollTest, TheRemarksPageOpensTheNotificationsOwnDialog)
{
    SeedEmployee("1");
    SetPeriod(CDateTime(2026, 3, 1), CDateTime(2026, 3, 1));
    bool stillOpen = false;
    std::vector<std::string> rows;
    ui.OnDialog(IDD_DIENSTNEHMER_LISTE, [&](CDialog& list) {
        ui.Select(list, IDC_DB_LIST, 0);
        ui.OnDialog(IDD_DIENSTNEHMER, [&](CDialog& record) {
            CDialog& page = ShowPage(record, IDD_DN_BEMERKUNG);
            ui.OnDialog(IDD_NACHRICHT, [&](CDialog& nachricht) {
                ui.Type(nachricht, IDC_NACHRICHT_DATUM, "20.03.2026");
                ui.Type(nachricht, IDC_NACHRICHT_TEXT, "Urlaubsanspruch prüfen");
                // Queued before OK because the question comes up inside PressOK: 20.03.2026 lies
                // in the month set above.
                ui.AnswerNextMessageBox(IDNO);
                ui.PressOK(nachricht);
                stillOpen = !nachricht.IsEnded();
                // After No the same dialog takes 20.04.2026, a month later, with no further answer
                // queued.
                ui.Type(nachricht, IDC_NACHRICHT_DATUM, "20.04.2026");
                ui.PressOK(nachricht);
            });
            ui.Click(page, IDC_DB_NEW);
            // Read before the record is cancelled, while its page still exists.
            rows = Rows(page, IDC_DB_LIST);
            ui.PressCancel(record);
        });
        ui.Click(list, IDC_DB_EDIT);
        ui.PressOK(list);
    });
    Driver().SendCommand(ID_DIENSTNEHMER);
    EXPECT_TRUE(stillOpen) << Messages();
    ASSERT_FALSE(ui.Messages().empty());
    EXPECT_EQ(ui.Messages()[0].text,
              "Das Datum liegt bereits in der Vergangenheit oder im aktuellen Monat, und Sie werden daher nicht mehr "
              "benachrichtigt!\n\nSind Sie sicher, dass Sie trotzdem fortfahren wollen?");
    // A single row shows that the refused date stored nothing.
    EXPECT_EQ(rows, (std::vector<std::string>{"20.04.2026|Urlaubsanspruch prüfen"}));
}
