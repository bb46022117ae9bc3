/*
 * Walks the fields of a record and lets each one that has a control in the dialog exchange its
 * value with it.
 */
#include "app/RecordControls.h"

#include "db/DBData.h"
#include "values/Type.h"

void ExchangeRecordControls(CDataExchange* pDX, CDBData& record)
{
    for (WORD i = 0; i < record.GetFieldCount(); ++i) {
        CType* pField = record.GetField(i);
        // 0xFFFF means no control; a null field gets it too and is skipped below.
        WORD nCtrlId = pField && pField->GetFieldDesc() ? pField->GetFieldDesc()->nCtrlId : 0xFFFF;
        CWnd* pControl = nCtrlId != 0xFFFF ? pDX->m_pDlgWnd->GetDlgItem(nCtrlId) : nullptr;
        if (!pControl)
            continue;
        pField->SetControlKind(GetWindowControlKind(pControl));
        pDX->PrepareCtrl(nCtrlId);
        if (!pField->ExchangeControl(pControl, pDX->m_bSaveAndValidate))
            pDX->Fail();
    }
}
