// The employee and employment-period dialogs as a clerk reaches them from
// the menu "Stammdaten" > "Dienstnehmer...": the first employee of the list
// opened, a page of the record acted on, OK on every dialog.
#pragma once

#include "tests/support/AppDriver.h"
#include "tests/support/HeadlessDriver.h"

#include <functional>
#include <string>

class CDialog;

// The employee's record opened from the list; the action acts on the
// personal-data page, then OK closes record and list. `messages` names the
// messages so far when a dialog does not close.
void EditEmployee(CHeadlessDriver& ui, CAppDriver& driver, const std::function<void(CDialog& allg)>& action,
                  const std::function<std::string()>& messages);
// The period's dialog from the employee's period list: a new period when
// bNew, else the first period opened for editing.
void EditPeriod(CHeadlessDriver& ui, CAppDriver& driver, bool bNew, const std::function<void(CDialog& period)>& action,
                const std::function<std::string()>& messages);
