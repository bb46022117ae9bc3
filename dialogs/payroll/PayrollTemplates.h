// What the templates of the payroll and administration dialogs share: the
// styles of their controls. The templates themselves are data beside their
// dialogs, one aggregate initialiser per template, laid out from their
// controls' order (platform/ui/DialogLayout.h).
#pragma once

#include "dialogs/master/DialogStyles.h"
#include "platform/ui/DialogTemplate.h"

namespace payroll_styles {

using namespace dialog_styles;

}  // namespace payroll_styles

// Registers every template of the payroll and administration dialogs.
void RegisterPayrollTemplates();
