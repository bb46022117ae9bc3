// CDienstnehmerVorbezugDlg: page 181 "Vorbezüge/Ruhezeiten" of the employee
// record dialog: the earnings of the year from earlier employers, with the
// annual sixth computed from gross pay and tax months, and the rest
// periods. The payroll basis's prior-earnings page uses it on the payroll
// record.
#pragma once

#include "dialogs/master/employee/DienstnehmerPageDlg.h"

class CDienstnehmerVorbezugDlg : public CDienstnehmerPageDlg {
public:
    CDienstnehmerVorbezugDlg(CDBData* pRecord, CWndDBExt* pOwner);

    BOOL EditRecordDialog() override;
    // The annual sixth of the typed gross pay and tax months; empty when
    // either is empty or the sixth is 0.
    void UpdateJahressechstel();
};
