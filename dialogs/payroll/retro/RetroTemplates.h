// The templates of the retro-calculation list 155, the choice of its first
// month 156 and the pay distribution 310, with the ids, texts and kinds
// their descriptions give; laid out from the controls' order.
#pragma once

#include "platform/base/WinTypes.h"

enum : UINT {
    IDD_AUFROLLUNG = 155,            // "Aufrollung", on form record 155
    IDD_AUFROLLUNG_MONAT = 156,      // "Aufrollung erstellen ab", on memory record 156
    IDD_ENTGELT_VERTEILEN = 310,     // "Entgelt verteilen", on the payroll record (150)
    IDC_AUFROLLUNG_JAENNER = 1262,   // the first of the twelve month buttons
    IDC_AUFROLLUNG_DEZEMBER = 1273,  // the last
};

void RegisterRetroTemplates();
