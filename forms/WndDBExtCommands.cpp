// The list commands: the only way records are written from the user
// interface. Each opens the record dialog of the list data modally inside
// one workspace transaction (with the transactions flag), writes the record
// only after the dialog ended with OK, runs the dialog's hooks, moves the
// shared change counter (with the counter-tracking flag), commits and keeps
// the record list in step. Whatever fails is rolled back, so a command that
// does not reach its commit leaves the file as it was; the failing call has
// shown its own message.
//
// A commit that fails is rolled back as well: the records stay as they were
// and the list is not touched. A delete reports failure then, like any
// other failed delete.
#include "forms/WndDBExt.h"

#include "app/DBWinApp.h"
#include "db/DBData.h"
#include "db/DBDatabase.h"
#include "db/DBRecordset.h"
#include "values/FormatSafe.h"
#include "values/Type.h"
#include "values/TypeNum.h"
#include "forms/ListWrapper.h"
#include "forms/NrSelection.h"
#include "platform/ui/ListCtrl.h"
#include "util/MessageBox.h"
#include "util/ProgressGuard.h"

#include <algorithm>

namespace {

// Paste mode lasts for one command; adding until its record dialog was
// confirmed, and never beyond the command.
class CCommandFlags {
public:
    // Holds references to the two flags of the CWndDBExt object, so the values set here are
    // visible to the hooks and the record dialog while the command runs.
    CCommandFlags(BOOL& bAdding, BOOL& bPasteMode, BOOL bPaste) : m_bAdding(bAdding), m_bPasteMode(bPasteMode)
    {
        m_bAdding = TRUE;
        m_bPasteMode = bPaste;
    }
    // Covers every return of AddRecord. A return value is computed before locals are destroyed, so
    // the UpdateControls call inside finish still sees the paste flag, and the adding flag too if
    // the dialog was never confirmed.
    ~CCommandFlags()
    {
        m_bAdding = FALSE;
        m_bPasteMode = FALSE;
    }
    // The destructor of a copy would clear the flags while the command is still running.
    CCommandFlags(const CCommandFlags&) = delete;
    CCommandFlags& operator=(const CCommandFlags&) = delete;

private:
    BOOL& m_bAdding;
    BOOL& m_bPasteMode;
};

// "No" is the default button, and any result other than IDYES counts as no. The question is passed
// as an argument to "%s", so a percent sign in it is not read as a format.
BOOL AskYesNo(const std::string& question)
{
    return MessageBoxF(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, "%s", question.c_str()) == IDYES;
}

}  // namespace

// List data without a recordset counts as a query here. PositionListRecord uses the answer to
// choose between filter and key; EditRecord uses it to decide whether Edit, Update and
// CancelUpdate are called at all.
BOOL CWndDBExt::IsQueryListData() const
{
    const CDBRecordset* pRecordset = m_pListData ? m_pListData->GetRecordset() : nullptr;
    return !pRecordset || pRecordset->GetType() != dbOpenTable;
}

// Does nothing without the transactions flag, so failure paths can call it without a test of their
// own. With the flag, call it only after BeginTrans has succeeded.
void CWndDBExt::RollbackListCommand()
{
    if (m_bTransactions && m_pListData && m_pListData->GetDatabase())
        m_pListData->GetDatabase()->Rollback();
}

// ---- New and Paste ----------------------------------------------------------------------

void CWndDBExt::NewRecord()
{
    AddRecord(FALSE);
}

void CWndDBExt::PasteRecord()
{
    AddRecord(TRUE);
}

// Shared body of New and Paste. The checks and the loading of child rows come before the
// transaction, so those exits have nothing to roll back; after BeginTrans each failure exit rolls
// back. The list is touched only after the commit.
BOOL CWndDBExt::AddRecord(BOOL bPaste)
{
    CProgressGuard guard;
    CCommandFlags flags(m_bAdding, m_bPasteMode, bPaste);
    CDBData* pData = m_pListData;
    auto finish = [this](BOOL bResult) {
        UpdateControls(TRUE);
        return bResult;
    };
    if (!pData)
        return finish(FALSE);
    // Done before FilterChildren, so that the key field no longer holds the key of the record used
    // last.
    if (CType* pKey = pData->GetKeyField())
        pKey->SetEmpty();
    CDBDatabase* pDatabase = pData->GetDatabase();
    if (!pData->FilterChildren() || !CanModifyList() || !CanNewRecord())
        return finish(FALSE);
    if (m_bChildrenInMemory && !pData->LoadChildrenToMemory()) {
        pData->DiscardChildrenMemoryRows();
        return finish(FALSE);
    }
    auto discard = [&]() {
        if (m_bChildrenInMemory)
            pData->DiscardChildrenMemoryRows();
    };
    // With the transactions flag a database is required. This test is also what allows the commit
    // below to use pDatabase without checking it again.
    if (m_bTransactions && (!pDatabase || !pDatabase->BeginTrans())) {
        discard();
        return finish(FALSE);
    }
    // AddNew has to come first, because the paste fills the record it opens.
    if (!pData->AddNew() || (bPaste && !pData->PasteFromClipboard(m_pOwner))) {
        discard();
        pData->CancelUpdate();
        RollbackListCommand();
        return finish(FALSE);
    }
    // Set after the paste, so the preset key wins over a pasted value, and before the dialog,
    // which then starts with it. A preset field that is not a CBaseNum is left as it is.
    if (m_pPresetField) {
        if (auto* pPreset = dynamic_cast<CBaseNum*>(m_pPresetField))
            pPreset->SetValue(m_nPresetKey);
    }
    // A save that fails opens the dialog again on the same record, with the transaction still
    // open. The loop ends only with a successful save or with a dialog that did not end in OK,
    // which drops the child rows, the pending record and the transaction.
    for (;;) {
        if (!EditRecordDialog()) {
            discard();
            pData->CancelUpdate();
            RollbackListCommand();
            return finish(FALSE);
        }
        // Cleared at the first OK, so the save hooks see FALSE, and so does the dialog if a failed
        // save opens it again.
        m_bAdding = FALSE;
        RestoreWaitCursor();
        if ((!m_bChildrenInMemory || pData->SaveChildrenMemoryRows()) && pData->Update())
            break;
    }
    // The counter comes last: if the child keys or a hook fail, it is not moved.
    if (!pData->UpdateChildKeys() || !OnBeforeSave() || !OnAfterSave() ||
        (m_bCounterTracking && !IncrementDataCounter())) {
        RollbackListCommand();
        return finish(FALSE);
    }
    if (m_bTransactions && !pDatabase->CommitTrans()) {
        pDatabase->Rollback();
        return finish(FALSE);
    }
    CListWrapper list = GetRecordList();
    OnRecordAdded(list);
    return finish(TRUE);
}

// ---- Edit ----------------------------------------------------------------------------------

// Puts the list data on the record of the list's current row (-1: none):
// the dialog's own SelectListRecord first, else a table by its key, a query
// by a filter on its key column (bQueryFilter) or by its key as well.
BOOL CWndDBExt::PositionListRecord(CListWrapper& list, int& nRow, BOOL bQueryFilter)
{
    // nRow is handed back to the caller, which needs it later to update the row. SelectListRecord
    // is asked even when no row is current, so a dialog can supply a record of its own.
    nRow = list.GetCurSel();
    BOOL bFound = nRow != -1;
    if (SelectListRecord(list, nRow, bFound))
        return bFound;
    if (!bFound)
        return FALSE;
    const LONG nKey = list.GetItemData(nRow);
    // EditRecord passes TRUE and gets the filter for query data; DeleteRecord passes FALSE and
    // seeks by key whatever the type of the recordset.
    if (!bQueryFilter || !IsQueryListData())
        return m_pListData->SeekKey(nKey);
    const CType* pKey = m_pListData->GetKeyField();
    // For a row with key 42 the criterion is the key column's name followed by "=42".
    return m_pListData->FindFirstOrError(FormatSafe("%s=%ld", pKey && pKey->GetFieldName() ? pKey->GetFieldName() : "",
                                                    static_cast<long>(nKey)));
}

// For table data the record is written through Edit and Update. For query data neither is called
// here: the loop then saves at most the child rows kept in memory, and everything else is left to
// the dialog and its hooks.
void CWndDBExt::EditRecord()
{
    CProgressGuard guard;
    m_bAdding = FALSE;
    CDBData* pData = m_pListData;
    CListWrapper list = GetRecordList();
    int nRow = -1;
    if (!pData || !PositionListRecord(list, nRow, TRUE)) {
        UpdateControls(TRUE);
        return;
    }
    const BOOL bTable = !IsQueryListData();
    CDBDatabase* pDatabase = pData->GetDatabase();
    auto discard = [&]() {
        if (m_bChildrenInMemory)
            pData->DiscardChildrenMemoryRows();
    };
    // Exit for failures after BeginTrans. bCancel is FALSE when Edit itself failed, since no
    // update is open then.
    auto stop = [&](BOOL bCancel) {
        discard();
        if (bCancel && bTable)
            pData->CancelUpdate();
        RollbackListCommand();
        UpdateControls(TRUE);
    };
    if (!pData->FilterChildren() || !CanModifyList() || !CanEditRecord()) {
        UpdateControls(TRUE);
        return;
    }
    if (m_bChildrenInMemory && !pData->LoadChildrenToMemory()) {
        discard();
        UpdateControls(TRUE);
        return;
    }
    if (m_bTransactions && (!pDatabase || !pDatabase->BeginTrans())) {
        discard();
        UpdateControls(TRUE);
        return;
    }
    // Comes after BeginTrans, so that the change belongs to the transaction.
    if (bTable && !pData->Edit()) {
        stop(FALSE);
        return;
    }
    for (;;) {
        if (!EditRecordDialog()) {
            stop(TRUE);
            return;
        }
        RestoreWaitCursor();
        // Child rows are saved first; if that fails, Update is not tried and the dialog opens
        // again. For query data the second condition is simply true.
        if ((!m_bChildrenInMemory || pData->SaveChildrenMemoryRows()) && (!bTable || pData->Update()))
            break;
    }
    if (!OnAfterSave() || (m_bCounterTracking && !IncrementDataCounter())) {
        if (bTable)
            pData->CancelUpdate();
        RollbackListCommand();
        UpdateControls(TRUE);
        return;
    }
    if (m_bTransactions && !pDatabase->CommitTrans()) {
        pDatabase->Rollback();
        UpdateControls(TRUE);
        return;
    }
    OnRecordEdited(list, nRow);
    UpdateControls(TRUE);
}

// ---- Delete --------------------------------------------------------------------------------

BOOL CWndDBExt::DeleteRecord()
{
    // The record is positioned first, so that CanDeleteRecord and the question can refer to it.
    // The question comes before BeginTrans, so no transaction stays open while the user decides.
    CProgressGuard guard;
    CDBData* pData = m_pListData;
    CListWrapper list = GetRecordList();
    int nRow = -1;
    auto fail = [this]() {
        UpdateControls(TRUE);
        return FALSE;
    };
    if (!pData || !PositionListRecord(list, nRow, FALSE) || !CanDeleteRecord())
        return fail();
    std::string question;
    if (!GetDeleteQuestion(pData, question) || !AskYesNo(question))
        return FALSE;
    CDBDatabase* pDatabase = pData->GetDatabase();
    if (m_bTransactions && (!pDatabase || !pDatabase->BeginTrans()))
        return FALSE;
    RestoreWaitCursor();
    // Children go before their record, and the counter moves only after both. OnDeleteFailed runs
    // before the rollback, thus still inside the transaction, and also when OnBeforeDelete itself
    // refused.
    if (!OnBeforeDelete() || !pData->DeleteChildren() || !pData->Delete() ||
        (m_bCounterTracking && !IncrementDataCounter())) {
        OnDeleteFailed();
        RollbackListCommand();
        return fail();
    }
    if (m_bTransactions && !pDatabase->CommitTrans()) {
        // The record was not deleted: the commit has said why.
        OnDeleteFailed();
        pDatabase->Rollback();
        return fail();
    }
    OnRecordDeleted(list, nRow);
    UpdateControls(TRUE);
    return TRUE;
}

// Copies first, while the record still exists. The result is that of the deletion alone: FALSE
// when the user answers no, even if the copy was made.
BOOL CWndDBExt::CutRecord()
{
    CopyRecord();
    return DeleteRecord();
}

// One step of DeleteAllRecords, which supplies the question, the transaction and the counter. The
// seek must come first, because the hooks and both deletions work on the current record.
BOOL CWndDBExt::DeleteRowRecords(CListWrapper& list, int nRow)
{
    return m_pListData->SeekKey(list.GetItemData(nRow)) && CanDeleteRecord() && OnBeforeDelete() &&
           m_pListData->DeleteChildren() && m_pListData->Delete();
}

void CWndDBExt::DeleteAllRecords(BOOL bBackwards)
{
    if (!IsCommandEnabled(IDC_DB_DELETE_ALL))
        return;
    CDBData* pData = m_pListData;
    std::string question;
    if (!pData || !GetDeleteAllQuestion(pData, question) || !AskYesNo(question)) {
        UpdateControls(TRUE);
        return;
    }
    CDBDatabase* pDatabase = pData->GetDatabase();
    if (m_bTransactions && (!pDatabase || !pDatabase->BeginTrans())) {
        UpdateControls(TRUE);
        return;
    }
    CProgressGuard guard;
    CListWrapper list = GetRecordList();
    // Rows stay in the list during the loop, so count and indexes remain valid. With three rows,
    // bBackwards visits 2, 1, 0.
    const int nCount = list.GetCount();
    for (int i = 0; i < nCount; ++i) {
        const int nRow = bBackwards ? nCount - 1 - i : i;
        if (!IsRowActive(list, nRow))
            continue;
        // One failing row ends the whole command: with transactions the rows deleted before it
        // come back too, and the failing row is left selected.
        if (!DeleteRowRecords(list, nRow)) {
            list.SetCurSel(nRow);
            RollbackListCommand();
            UpdateControls(TRUE);
            return;
        }
    }
    // One step of the counter covers the whole command, however many records went.
    if (m_bCounterTracking && !IncrementDataCounter()) {
        RollbackListCommand();
        UpdateControls(TRUE);
        return;
    }
    if (m_bTransactions && !pDatabase->CommitTrans())
        pDatabase->Rollback();
    else
        OnAllRecordsDeleted(list);
    UpdateControls(TRUE);
}

// ---- clipboard --------------------------------------------------------------------------------

void CWndDBExt::CopyRecord()
{
    CListWrapper list = GetRecordList();
    const int nRow = list.GetCurSel();
    if (m_pListData && nRow >= 0 && m_pListData->SeekKey(list.GetItemData(nRow)) && m_pListData->FilterChildren())
        m_pListData->CopyToClipboard(m_pOwner, FALSE);
    UpdateControls(TRUE);
}

void CWndDBExt::CopyAllRecords()
{
    {
        // The inner block ends the progress guard before UpdateControls runs.
        CProgressGuard guard;
        if (m_pListData)
            m_pListData->CopyToClipboard(m_pOwner, TRUE);
    }
    UpdateControls(TRUE);
}

// ---- marks of selection lists ---------------------------------------------------------------

namespace {

void MarkRows(CListCtrl* pList, BOOL bMark, BOOL bCheck)
{
    if (!pList)
        return;
    {
        // Keeps list notifications from running for every single row.
        CListNotifySuppress suppress;
        pList->SetRedraw(FALSE);
        for (int i = pList->GetItemCount() - 1; i >= 0; --i) {
            pList->SetItemState(i, bMark ? LVIS_SELECTED : 0, LVIS_SELECTED);
            if (bCheck)
                pList->SetCheck(i, bMark);
        }
        // The mask limits the change to the focus bit, so the selection set in the loop stays.
        if (pList->GetItemCount() > 0)
            pList->SetItemState(0, LVIS_FOCUSED, LVIS_FOCUSED);
        pList->SetRedraw(TRUE);
    }
}

}  // namespace

void CWndDBExt::MarkAll()
{
    // Until the dialog is initialised, this selects rows without setting their check marks;
    // MarkNone has no such condition.
    MarkRows(dynamic_cast<CListCtrl*>(m_pOwner->GetDlgItem(IDC_DB_LIST)), TRUE, m_bCheckBoxes && m_bInitialised);
    UpdateControls(TRUE);
}

void CWndDBExt::MarkNone()
{
    MarkRows(dynamic_cast<CListCtrl*>(m_pOwner->GetDlgItem(IDC_DB_LIST)), FALSE, m_bCheckBoxes);
    UpdateControls(TRUE);
}

void CWndDBExt::RestoreDefaultSelection()
{
    // Copies the contents into the existing object, so pointers to the selection stay valid.
    if (m_pSelection && m_pDefaultSelection)
        *m_pSelection = *m_pDefaultSelection;
    UpdateAllData(FALSE);
    UpdateControls(TRUE);
}

// ---- the change counter ---------------------------------------------------------------------

BOOL CWndDBExt::IncrementDataCounter()
{
    CDBWinApp* pApp = GetDBWinApp();
    LONG nValue = 0;
    // With 7 seen, a result of 8 is taken over; a result of 9 leaves 7 in place, so the difference
    // remains for the refresh to find. Callers treat FALSE as a failed command and roll back.
    if (!pApp || !pApp->IncrementDataCounter(&nValue))
        return FALSE;
    // Only this list's own change: a larger jump means another workstation
    // changed data meanwhile, and the list must reload.
    if (nValue == m_nCounterSeen + 1)
        m_nCounterSeen = nValue;
    return TRUE;
}

void CWndDBExt::UpdateCountText()
{
    CListWrapper list = GetRecordList();
    // A negative count would turn into a huge number in the unsigned conversion.
    const UINT nRows = static_cast<UINT>(std::max(list.GetCount(), 0));
    const UINT nCached = static_cast<UINT>(m_rowCache.size());
    std::string label;
    std::string text;
    UINT nShown = 0;
    // With 15 rows listed and 120 cached, three check marks give "3 von 120", since marks also
    // count for rows the filter hides. Without marks, two selected give "2 von 15 (120)"; the
    // bracket is dropped when the cache is empty or equals the rows.
    if (m_bCheckBoxes && !m_checkedKeys.empty()) {
        label = "markiert:";
        nShown = nCached > 0 ? nCached : nRows;
        text = FormatSafe("%u von %u", static_cast<UINT>(m_checkedKeys.size()), nShown);
    } else {
        label = "ausgewählt:";
        nShown = nRows;
        const std::string more = nCached > 0 && nCached != nRows ? FormatSafe(" (%u)", nCached) : std::string();
        text = FormatSafe("%u von %u%s", m_pSelection ? m_pSelection->GetCount() : 0u, nRows, more.c_str());
    }
    m_pOwner->SetDlgItemText(IDC_DB_COUNT_LABEL, label);
    m_pOwner->SetDlgItemText(IDC_DB_COUNT_TEXT, text);
    if (m_pSelection)
        m_pSelection->m_nShown = nShown;
}
