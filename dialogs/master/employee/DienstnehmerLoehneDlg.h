// CDienstnehmerLoehneDlg: page 175 "Löhne" of the employee record dialog:
// divisors, monthly and hourly pay (each typed one computes the other
// through the monthly divisor), payroll parameters, averaging periods, pay
// day and the list of automatic wage-type lines.
#pragma once

#include "dialogs/master/employee/DienstnehmerPageDlg.h"

class CDienstnehmerLoehneDlg : public CDienstnehmerPageDlg {
public:
    CDienstnehmerLoehneDlg(CDBData* pRecord, CWndDBExt* pOwner);

    BOOL InitDialog() override;
    BOOL FilterRecord(CDBData* pLookup, std::string& text) override;
    BOOL EditRecordDialog() override;

private:
    void OnMonatsLetzter();
    void OnChangeMonatsentgelt();
    void OnChangeStundenentgelt();
    void OnChangeMonatsteiler();
    // Hourly pay = monthly pay × 100 / monthly divisor (raw hundredths).
    void ComputeStundenentgelt();
    // The provisions page takes the monthly pay.
    void HandMonatsentgeltOn();
};
