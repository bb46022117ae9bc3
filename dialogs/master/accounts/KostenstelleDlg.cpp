#include "dialogs/master/accounts/KostenstelleDlg.h"

#include "db/DBData.h"
#include "db/TableIds.h"
#include "dialogs/master/accounts/ReferenceCheck.h"

namespace {


BOOL CanDelete(CDBData* pRecord, WORD nTableId)
{
    return pRecord && CheckNoReferences(pRecord->GetDatabase(), nTableId, pRecord->KeyValue());
}

}  // namespace

CKostenstelleDlg::CKostenstelleDlg(CDBData* pForm, CWnd* pParent) : CMasterListDlg(pForm, pParent, DBID_KOSTENSTELLE) {}

INT_PTR CKostenstelleDlg::RunRecordDialog(CDBData* pRecord)
{
    CDBDlg dlg(pRecord, this, FALSE, FALSE, FALSE);
    return dlg.DoModalEx();
}

BOOL CKostenstelleDlg::OnBeforeDelete()
{
    return CanDelete(GetListDataRecord(), DBID_KOSTENSTELLE);
}

CFIBUKontoDlg::CFIBUKontoDlg(CDBData* pForm, CWnd* pParent) : CDBDlg(pForm, pParent, FALSE, TRUE, FALSE) {}

// The list runs New and Edit without a transaction; a delete runs in one,
// so that the references it counts are those of the delete.
template <class TCommand>
void CFIBUKontoDlg::InTransaction(TCommand command)
{
    const BOOL bTransactions = m_bTransactions;
    m_bTransactions = TRUE;
    command();
    m_bTransactions = bTransactions;
}

void CFIBUKontoDlg::OnDeleteRecord()
{
    InTransaction([this] { DeleteRecord(); });
}

void CFIBUKontoDlg::OnEditCut()
{
    InTransaction([this] { CutRecord(); });
}

BOOL CFIBUKontoDlg::OnBeforeDelete()
{
    return CanDelete(GetListDataRecord(), DBID_FIBUKONTO);
}
