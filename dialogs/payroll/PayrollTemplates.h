// What the templates of the payroll and administration dialogs share: the
// styles of their controls. The templates themselves are data beside their
// dialogs, one aggregate initialiser per template, laid out from their
// controls' order (platform/ui/DialogLayout.h).
#pragma once

#include "dialogs/master/DialogStyles.h"
#include "platform/ui/DialogTemplate.h"

namespace payroll_styles {

using dialog_styles::kDialog;
using dialog_styles::kResizable;
using dialog_styles::kLabel;
using dialog_styles::kEdit;
using dialog_styles::kPassword;
using dialog_styles::kCombo;
using dialog_styles::kList;
using dialog_styles::kMultiList;
using dialog_styles::kButton;
using dialog_styles::kDefButton;

// A control without an id of its own (labels and frames).
using dialog_styles::kNoId;

}  // namespace payroll_styles

// Registers every template of the payroll and administration dialogs.
void RegisterPayrollTemplates();
