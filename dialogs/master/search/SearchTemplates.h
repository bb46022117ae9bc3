// The templates of the two search dialogs.
#pragma once

#include "platform/base/WinTypes.h"

enum : WORD {
    IDD_SEARCH_FINANZAMT = 295,  // "Finanzamt suchen"
    IDD_SEARCH_GEMEINDE = 281,   // "Gemeinde-Kennziffer suchen"
};

void RegisterSearchTemplates();
