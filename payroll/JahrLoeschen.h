// Deletion of the payroll records of closed years: every record of the
// chosen year and the years before it with its lines, cost-centre shares,
// mBGM rows, sickness slips, partner rows, follow-up and retro-calculation
// records, in one transaction that is committed only after the user has
// seen the counts. E-card fee and garnishment settlement rows stay, so the
// totals of a garnishment do not change.
//
// The year is chosen in the dialog "Abrechnungen löschen" of the payroll
// dialogs, which register it here; without it nothing is deleted.
// User-interface thread only.
#pragma once

#include "platform/base/WinTypes.h"

class CJahrLoeschenDlgAnzeige {
public:
    virtual ~CJahrLoeschenDlgAnzeige() = default;
    // Offers the years erstes to letztes; IDOK with the chosen year.
    virtual int Zeige(UINT erstes, UINT letztes, UINT& jahr) = 0;
};

// Null unregisters.
void RegisterJahrLoeschenDlg(CJahrLoeschenDlgAnzeige* anzeige);

void DeleteAbrechnungenVorJahr();
