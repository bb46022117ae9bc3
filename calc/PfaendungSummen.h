// The garnishment sums of one calculation, one record per garnishment
// category of a wage type (column Pfaendung of table Lohnart). The line pass
// adds each line's amount into the sums of its category; the steps of the
// other payments correct them; the garnishment step turns them into the net
// amounts the exempt amounts are computed from. Money in cents.
#pragma once

#include "platform/base/WinTypes.h"

// Garnishment categories, as the wage-type dialog offers them.
enum EPfaendungKategorie : BYTE {
    PFAENDUNG_UNPFAENDBAR = 0,        // "Unpfändbar"
    PFAENDUNG_LAUFEND = 1,            // "Laufend"
    PFAENDUNG_SONDERZAHLUNG = 2,      // "Sonderzahlung"
    PFAENDUNG_ALIQUOTE_SZ = 3,        // "Aliquote Sonderzahlung"
    PFAENDUNG_VORSCHUSS = 4,          // "Vorschuss/Darlehen"
    PFAENDUNG_NACHZAHLUNG = 5,        // "Nachzahlung"
    PFAENDUNG_DV_ENDE = 6,            // "Zahlung bei Dienstverhältnisende"
    PFAENDUNG_KUENDIGUNGSENTSCH = 7,  // "Kündigungsentschädigung"
    PFAENDUNG_KATEGORIEN = 8
};

struct TPfaendungSummen {
    LONGLONG BruttoLfd;     // current lines; categories 2 and 3: the part above the annual sixth
    LONGLONG BruttoSZ;      // special-payment lines
    LONGLONG NettoLfd;      // net of the part taxed as current pay
    LONGLONG NettoSZ;       // net of the special-payment part
    LONGLONG Netto67_3;     // § 67/3 lines less their fixed-rate tax
    LONGLONG Netto67_6;     // § 67/6 lines, then the net share within the § 67/6 limits
    LONGLONG SEG68_1;       // § 68/1 lines without social insurance
    LONGLONG Sachbezuege;   // benefits in kind
    LONGLONG LfdBesteuert;  // parts of § 67/6 and § 67/8 payments taxed as current pay
};
