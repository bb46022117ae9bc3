/*
 * Walks from the menu through the employee list and the employee to the page a test fills in, then
 * confirms the dialogs from the innermost outwards; editing a period runs as the action of editing
 * its employee.
 */
#include "tests/reports/sv/EmploymentDialogs.h"

#include "dialogs/master/employee/EmployeeIds.h"
#include "dialogs/master/employment/EmploymentIds.h"
#include "forms/WndDBExt.h"
#include "platform/ui/Dialog.h"
#include "tests/support/DialogPages.h"

#include <gtest/gtest.h>

namespace {


}  // namespace

void EditEmployee(CHeadlessDriver& ui, CAppDriver& driver, const std::function<void(CDialog& allg)>& action,
                  const std::function<std::string()>& messages)
{
    ui.OnDialog(IDD_DIENSTNEHMER_LISTE, [&](CDialog& list) {
        // Registered before the edit click below, which opens the dialog this handler answers.
        ui.OnDialog(IDD_DIENSTNEHMER, [&](CDialog& r) {
            action(ShowPage(r, IDD_DN_ALLG));
            ui.PressOK(r);
            // The messages are fetched only if the check fails, so they include what pressing OK
            // reported.
            EXPECT_TRUE(r.IsEnded()) << messages();
        });
        // With several employees, the one listed first is edited.
        ui.Select(list, IDC_DB_LIST, 0);
        ui.Click(list, IDC_DB_EDIT);
        ui.PressOK(list);
    });
    EXPECT_TRUE(driver.ChooseMenuItem({"&Stammdaten", "&Dienstnehmer..."}));
}

void EditPeriod(CHeadlessDriver& ui, CAppDriver& driver, bool bNew, const std::function<void(CDialog& period)>& action,
                const std::function<std::string()>& messages)
{
    EditEmployee(
        ui, driver,
        [&](CDialog& allg) {
            ui.OnDialog(IDD_EINAUSTRITT, [&](CDialog& period) {
                action(period);
                ui.PressOK(period);
                EXPECT_TRUE(period.IsEnded()) << messages();
            });
            // Only an existing period needs a selected row, again the first.
            if (!bNew)
                ui.Select(allg, IDC_DB_LIST, 0);
            ui.Click(allg, bNew ? IDC_DB_NEW : IDC_DB_EDIT);
        },
        messages);
}
