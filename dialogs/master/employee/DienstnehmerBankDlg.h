// CDienstnehmerBankDlg: page 178 "Bank" of the employee record dialog: the
// employer's account that pays the employee (none: cash payment) and the
// employee's bank connection, domestic, SEPA or foreign; only the kind
// chosen is open. A new employee starts with a SEPA transfer. The payroll
// basis's bank page derives from it.
#pragma once

#include "dialogs/master/employee/DienstnehmerPageDlg.h"

class CDienstnehmerBankDlg : public CDienstnehmerPageDlg {
public:
    CDienstnehmerBankDlg(CDBData* pRecord, CWndDBExt* pOwner);

    BOOL InitDialog() override;
    void GetNullColumnText(std::string& text, UINT nCtrlId) override;

    // The paying account: the recipient's controls are open exactly while
    // one is chosen.
    void OnSelchangeBankKonto();
    // The kind of transfer opens its own controls.
    void OnUeberweisungsTyp();

private:
    void OnEditBankKonto();
};
