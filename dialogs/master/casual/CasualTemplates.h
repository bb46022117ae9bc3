// The templates of the casual workers' dialogs, laid out from the order of
// their controls: the list 301 and the worker's month 302 with its
// calendar, the list of runs and cancellations, the month's figures and the
// commands. The data is in data/CasualTemplates.cpp.
#pragma once

#include "dialogs/master/DialogStyles.h"
#include "platform/ui/DialogTemplate.h"

namespace casual_tmpl {
using dialog_styles::kDialog;
using dialog_styles::kLabel;
using dialog_styles::kValueText;
using dialog_styles::kEdit;
using dialog_styles::kCheck;
using dialog_styles::kButton;
using dialog_styles::kDefault;
using dialog_styles::kList;
// One month, a continuous range of days, each day drawn by the dialog's
// day look.
using dialog_styles::kCalendar;
using dialog_styles::kNoId;
using dialog_styles::kSameRow;
using dialog_styles::kNewColumn;
using dialog_styles::kInline;
using dialog_styles::kValue;
}  // namespace casual_tmpl

extern const DialogTemplate g_FallweiseListeTemplate;  // 301
extern const DialogTemplate g_FallweiseStammTemplate;  // 302

void RegisterCasualTemplates();
