/*
 * Lets the employee pages read their record as plain numbers and ask about its state and its
 * owner, so that the page rules need not deal with field types. A missing record, table name or
 * field ends in null, FALSE or 0 instead of an error. Tick changes only the box on screen; the
 * record follows when the control is next transferred.
 */
#include "dialogs/master/employee/DienstnehmerPageDlg.h"

#include "db/DBData.h"
#include "db/DBRecordset.h"
#include "dialogs/master/employee/DienstnehmerStammDlg.h"
#include "values/TypeBool.h"
#include "values/TypeNum.h"

#include <cstring>

CDBData* CDienstnehmerPageDlg::GetListData(CType* pListField)
{
    return CDBData::GetStorageData(CDBPageDlg::GetListData(pListField));
}

CDienstnehmerStammDlg* CDienstnehmerPageDlg::GetStammDlg() const
{
    return dynamic_cast<CDienstnehmerStammDlg*>(GetOwnerExt());
}

BOOL CDienstnehmerPageDlg::IsNewRecord() const
{
    const CDBRecordset* pRecordset = GetRecord() ? GetRecord()->GetRecordset() : nullptr;
    return pRecordset && pRecordset->IsOpen() && pRecordset->IsAddingNew();
}

BOOL CDienstnehmerPageDlg::IsPayrollRecord() const
{
    const char* pszTable = GetRecord() ? GetRecord()->GetTableName() : nullptr;
    return pszTable && std::strcmp(pszTable, "Abrechnung") == 0;
}

LONG CDienstnehmerPageDlg::Value(const char* pszColumn) const
{
    CType* pField = GetRecord() ? GetRecord()->FindField(pszColumn) : nullptr;
    if (!pField || pField->IsEmpty())
        return 0;
    // The first matching type decides. A flag gives 1 or 0, a number is cast to LONG, and a field
    // of none of these types gives 0.
    if (auto* pKey = dynamic_cast<CKey*>(pField))
        return pKey->GetValue();
    if (auto* pFlag = dynamic_cast<CBool*>(pField))
        return pFlag->GetValue() ? 1 : 0;
    if (auto* pBit = dynamic_cast<CBoolEx*>(pField))
        return pBit->GetValue() ? 1 : 0;
    if (auto* pNumber = dynamic_cast<CBaseNum*>(pField))
        return static_cast<LONG>(pNumber->GetValue());
    return 0;
}

void CDienstnehmerPageDlg::Tick(UINT nCtrlId, BOOL bOn)
{
    if (GetDlgItem(static_cast<int>(nCtrlId)))
        CheckDlgButton(static_cast<int>(nCtrlId), bOn ? BST_CHECKED : BST_UNCHECKED);
}
