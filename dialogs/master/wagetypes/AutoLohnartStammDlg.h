// CAutoLohnartStammDlg: the record dialog of an employee's automatic line
// (template 159 "Automatische Lohnart auswählen"); the employee master's wage
// page opens it for New and Edit of a line and takes IDOK as success. All
// its behaviour is the line dialog's.
#pragma once

#include "dialogs/master/wagetypes/LohnartCalcDlg.h"

class CAutoLohnartStammDlg : public CLohnartCalcDlg {
public:
    // dnAngestellter: the employee's "Angestellter".
    CAutoLohnartStammDlg(CDBData* pRecord, CWnd* pParent, BYTE nDNAngestellter)
        : CLohnartCalcDlg(pRecord, pParent, nDNAngestellter, LINE_AUTOMATIK)
    {
    }
};
