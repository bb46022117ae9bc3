/*
 * Implements what the list dialogs of the master tables have in common, leaving only the record
 * dialog to the derived class. The list commands get the live table from GetListData, and
 * EditRecordDialog passes its current record to RunRecordDialog, where only IDOK counts as a
 * change.
 */
#include "dialogs/master/MasterListDlg.h"

#include "db/DBDataList.h"
#include "db/TypePtr.h"
#include "forms/ListText.h"

CMasterListDlg::CMasterListDlg(CDBData* pForm, CWnd* pParent, WORD nTableId)
    : CDBDlg(pForm, pParent, TRUE, TRUE, FALSE), m_nTableId(nTableId)
{
    HandleCommand(IDC_AUSGEREIHT, BN_CLICKED, [this] { OnAusgereiht(); });
}

CDBData* CMasterListDlg::GetListData(CType*)
{
    CDBData* pTable = FindDBData(m_nTableId);
    return pTable && pTable->Open() ? pTable : nullptr;
}

BOOL MarkRetiredRow(CDBData* pLookup, std::string& text)
{
    // FindField is asked first, so the rows of a table without this column keep their text instead
    // of reaching for a missing field.
    if (pLookup && pLookup->FindField("ausgereiht") && CTypePtr<CBool>(pLookup, "ausgereiht"))
        AppendToTabColumn(text, 0, " *");
    return TRUE;
}

BOOL CMasterListDlg::FilterRecord(CDBData* pLookup, std::string& text)
{
    return MarkRetiredRow(pLookup, text);
}

BOOL CMasterListDlg::EditRecordDialog()
{
    CDBData* pRecord = GetListDataRecord();
    return pRecord && RunRecordDialog(pRecord) == IDOK;
}

void CMasterListDlg::OnAusgereiht()
{
    CType* pListField = GetListField();
    CDBData* pQuery = pListField ? pListField->GetLookupRecord() : nullptr;
    if (!pQuery)
        return;
    CTypePtr<CBool>(pQuery, 0) = IsDlgButtonChecked(IDC_AUSGEREIHT) == BST_CHECKED;
    if (!pQuery->Requery())
        return;
    ReloadListKeepSelection(TRUE);
    UpdateControls(TRUE);
}
