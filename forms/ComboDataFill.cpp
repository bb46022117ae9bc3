// The lookup lists' fill of a combo box: the list layer knows no window,
// the form layer does.
#include "db/DBData.h"
#include "forms/ListWrapper.h"
#include "forms/WndDBExt.h"
#include "platform/ui/Wnd.h"
#include "values/ComboData.h"
#include "values/Type.h"

void CComboData::FillComboBox(CWndDBExt* pDialog, const char* pszFieldName)
{
    CDBData* pRecord = pDialog ? pDialog->GetRecord() : nullptr;
    CType* pField = pRecord ? pRecord->FindField(pszFieldName) : nullptr;
    const CDBFieldDesc* pDesc = pField ? pField->GetFieldDesc() : nullptr;
    CWnd* pCombo = pDesc ? pDialog->GetOwner()->GetDlgItem(pDesc->nCtrlId) : nullptr;
    if (!pCombo)
        return;
    CListWrapper list(pCombo, CTRL_COMBOBOX);
    LONG nKey = 0;
    for (const char* pszText = GetFirst(nKey); pszText; pszText = GetNext(nKey))
        list.AddItem(pszText, nKey);
    if (pField->MayBeEmpty()) {
        std::string none;
        pDialog->GetNoneText(none);
        list.InsertItem(0, none, EMPTY_KEY);
    }
}
