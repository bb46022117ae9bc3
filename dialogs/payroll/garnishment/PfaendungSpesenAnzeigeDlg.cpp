/*
 * Presets the expenses page for a new garnishment and adds the settled column to the rows of its
 * list.
 */
#include "dialogs/payroll/garnishment/PfaendungSpesenAnzeigeDlg.h"

#include "db/DBData.h"
#include "values/Type.h"
#include "db/TypePtr.h"
#include "dialogs/payroll/garnishment/GarnishmentIds.h"
#include "dialogs/payroll/garnishment/PfaendungDatenStammDlg.h"

BOOL CPfaendungSpesenAnzeigeDlg::InitDialog()
{
    if (!CDBPageDlg::InitDialog())
        return FALSE;
    CDBData* pRecord = GetRecord();
    // Only a new garnishment gets the tick and the zero sum, so reopening an existing one does not
    // reset them here.
    if (IsNewPfaendung(pRecord)) {
        CheckDlgButton(IDC_PF_LFD_SPESEN, BST_CHECKED);
        CTypePtr<CMoney>(pRecord, "SummeSpesen") = 0;
    }
    return TRUE;
}

BOOL CPfaendungSpesenAnzeigeDlg::FilterRecord(CDBData* pLookup, std::string& text)
{
    if (!pLookup)
        return TRUE;
    const CTypePtr<CBool> gepfaendet(pLookup, "Gepfaendet");
    // An empty flag counts as not garnished, and the row then gets no further column.
    if (!gepfaendet.IsEmpty() && gepfaendet.GetValue())
        text += "\tJa";
    return TRUE;
}

CDBData* CPfaendungSpesenAnzeigeDlg::GetListData(CType* pListField)
{
    return pListField ? pListField->GetLookupRecord() : nullptr;
}
