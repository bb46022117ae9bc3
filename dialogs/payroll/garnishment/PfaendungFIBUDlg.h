// CPfaendungFIBUDlg: page 292 "FIBU" of the garnishment record, the
// bookkeeping accounts of the creditor, the cost reimbursement, its VAT and
// the current expenses. A new garnishment starts with the accounts the
// options name (the first account of the list when the list lacks one);
// the creditor's account has no default.
#pragma once

#include "forms/DBPageDlg.h"

class CPfaendungFIBUDlg : public CDBPageDlg {
public:
    CPfaendungFIBUDlg(CDBData* pRecord, CWndDBExt* pOwner) : CDBPageDlg(pRecord, pOwner) {}

    BOOL InitDialog() override;
};
