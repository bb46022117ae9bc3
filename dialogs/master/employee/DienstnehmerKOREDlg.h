// CDienstnehmerKOREDlg: page 174 "Kostenrechnung" of the employee record
// dialog: the employee's pay goes to cost centres either in proportion to
// the cost centres of each payroll's wage-type lines (check box 2208) or by
// the fixed shares of the list, which must then add up to 100,00 % (the
// record dialog's save check). The payroll basis's cost page derives from
// it and edits the shares of a payroll record.
#pragma once

#include "dialogs/master/employee/DienstnehmerPageDlg.h"

class CDienstnehmerKOREDlg : public CDienstnehmerPageDlg {
public:
    CDienstnehmerKOREDlg(CDBData* pRecord, CWndDBExt* pOwner);

    BOOL InitDialog() override;
    // A retired cost centre is marked " *"; every share ends with " %".
    BOOL FilterRecord(CDBData* pLookup, std::string& text) override;
    BOOL EditRecordDialog() override;

    // The share list is open exactly while the shares are not taken from
    // the wage-type lines.
    void OnAutomKostenstellen();
};
