// The templates of the page-setup dialog (the program's own): a
// record with two tab pages of framed amounts with arrows (dialog 244,
// pages 245 and 246), the frames of each page side by side.
#pragma once

#include "db/TableIds.h"
#include "platform/base/WinTypes.h"

enum : WORD {
    IDD_JUSTIERUNG = 245,
    IDD_RAENDER = 246,
};

void RegisterPageSetupTemplates();
