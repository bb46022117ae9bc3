// The dialog templates of the report framework.
#pragma once

#include "platform/ui/DialogTemplate.h"

// The record selections 183/189, 314/315, 403/404 and 296, and the printing
// progress 300.
void RegisterReportDialogTemplates();
