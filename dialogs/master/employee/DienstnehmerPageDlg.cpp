#include "dialogs/master/employee/DienstnehmerPageDlg.h"

#include "db/DBData.h"
#include "db/DBRecordset.h"
#include "dialogs/master/employee/DienstnehmerStammDlg.h"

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
