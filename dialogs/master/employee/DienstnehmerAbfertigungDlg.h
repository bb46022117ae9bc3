// CDienstnehmerAbfertigungDlg: page 257 "Rückstellungen" of the employee
// record dialog, the basis of the severance-pay provision: the last monthly
// pay with a proposed sixth of it as proportional special payments, the
// regular additions, their sum as the average monthly pay, the date from
// which the employee is entitled and whether the provision goes on after
// the exit. A value typed as special payments stands until the monthly pay
// changes again.
#pragma once

#include "dialogs/master/employee/DienstnehmerPageDlg.h"

class CDienstnehmerAbfertigungDlg : public CDienstnehmerPageDlg {
public:
    CDienstnehmerAbfertigungDlg(CDBData* pRecord, CWndDBExt* pOwner);

    // The monthly pay of the wages page becomes the last monthly pay (an
    // empty one 0), and the page computes again.
    void TakeMonatsentgelt();

private:
    void OnChangeAbfMonatsentgelt();
    void UpdateAbfMonatsentgeltSchnitt();
};
