// CDienstnehmerBemerkungDlg: page 172 "Bemerkung" of the employee record
// dialog: the general remark (Enter starts a new line in it), the remark
// for the payment statement and the dated notifications. A new
// notification is dated the last day of the month after the first open
// month.
#pragma once

#include "dialogs/master/employee/DienstnehmerPageDlg.h"

class CDienstnehmerBemerkungDlg : public CDienstnehmerPageDlg {
public:
    CDienstnehmerBemerkungDlg(CDBData* pRecord, CWndDBExt* pOwner) : CDienstnehmerPageDlg(pRecord, pOwner) {}

    BOOL EditRecordDialog() override;
    BOOL OnReturnKey(UINT nFocusId) override;
};
