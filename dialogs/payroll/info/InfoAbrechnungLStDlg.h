// CInfoAbrechnungLStDlg: page 285 "Lohnsteuer" of the information payroll:
// the wage-tax kind, the commuter allowance, the tax credit with the number
// of children and the employer's taxes (DB, DZ, municipal tax, U-Bahn tax).
#pragma once

#include "dialogs/master/employee/DienstnehmerPageDlg.h"
#include "values/DateTime.h"

class CInfoAbrechnungLStDlg : public CDienstnehmerPageDlg {
public:
    CInfoAbrechnungLStDlg(CDBData* pRecord, CWndDBExt* pOwner, const CDateTime& period);

    BOOL InitDialog() override;

    void OnKeineLSt();
    void OnSelchangePendlerpauschale();
    void OnDZ();

private:
    CDateTime m_Period;
};
