#include "app/RecordControls.h"

#include "db/DBData.h"
#include "values/Type.h"

namespace {

LONG ControlKindOf(const CWnd& control)
{
    const std::string& cls = control.GetClassName();
    if (cls == "ComboBox")
        return CTRL_COMBOBOX;
    if (cls == "Edit")
        return CTRL_EDIT;
    if (cls == "ListBox")
        return CTRL_LISTBOX;
    if (cls == "SysListView32")
        return CTRL_LISTVIEW;
    if (cls == "Static")
        return CTRL_STATIC;
    return CTRL_NONE;
}

}  // namespace

void ExchangeRecordControls(CDataExchange* pDX, CDBData& record)
{
    for (WORD i = 0; i < record.GetFieldCount(); ++i) {
        CType* pField = record.GetField(i);
        WORD nCtrlId = pField && pField->GetFieldDesc() ? pField->GetFieldDesc()->nCtrlId : 0xFFFF;
        CWnd* pControl = nCtrlId != 0xFFFF ? pDX->m_pDlgWnd->GetDlgItem(nCtrlId) : nullptr;
        if (!pControl)
            continue;
        pField->SetControlKind(ControlKindOf(*pControl));
        pDX->PrepareCtrl(nCtrlId);
        if (!pField->ExchangeControl(pControl, pDX->m_bSaveAndValidate))
            pDX->Fail();
    }
}
