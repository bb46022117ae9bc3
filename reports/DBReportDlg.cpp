/*
 * Runs the dialogs in which the user ticks the records a report or export run is to cover. Each
 * control update moves the ticks from the list into the shared CNrSelection, but only after the
 * list has first shown that selection. The derived dialogs change what the list offers: one
 * empties the text of cancelled rows, the others write a month range into the query parameters,
 * requery and reload. The caller reads the selection after DoModalEx and builds its filter from
 * it.
 */
#include "reports/DBReportDlg.h"

#include "app/QDLohnApp.h"
#include "db/DBData.h"
#include "db/DBDatabase.h"
#include "forms/NrSelection.h"
#include "platform/ui/DateTimeCtrl.h"
#include "reports/QueryParam.h"
#include "reports/data/ReportDialogTemplates.h"
#include "util/MessageBox.h"
#include "values/TypeDate.h"

namespace {

// Compared with the difference of two day numbers, so 366 itself still passes; 1 January to 1
// December 2024 gives 335.
constexpr long long kMaxRangeDays = 366;

SYSTEMTIME ToSystemTime(const CDateTime& date)
{
    SYSTEMTIME st;
    st.wYear = static_cast<WORD>(date.m_nYear);
    st.wMonth = date.m_nMonth;
    st.wDay = date.m_nDay;
    return st;
}

}  // namespace

// ---- CDBReportDlg ----------------------------------------------------------------------------

CDBReportDlg::CDBReportDlg(CDBData* pSelectionRecord, CNrSelection* pSelection, CWnd* pParent,
                           const std::string& caption, const std::string& search)
    : CDBDlg(pSelectionRecord, pSelection, pParent, FALSE), m_strCaption(caption), m_strSearch(search)
{
    RegisterReportDialogTemplates();
}

BOOL CDBReportDlg::InitDialog()
{
    SetDlgItemText(IDC_DB_SEARCH, m_strSearch);
    SetWindowText(m_strCaption);
    return CDBDlg::InitDialog();
}

void CDBReportDlg::OnSelectionExchanged()
{
    CDBDlg::OnSelectionExchanged();
    m_bSelectionShown = TRUE;
}

BOOL CDBReportDlg::GetFilterFields(CDBData*, std::vector<const CType*>& fields)
{
    fields.clear();
    return TRUE;
}

// OnSelectionExchanged is virtual, so in the check-box dialog an exchange made here also clears
// m_bAll again while its filter is active.
void CDBReportDlg::UpdateControls(BOOL bMoveFocus)
{
    // Before the list showed the selection, saving its marks would clear it.
    if (m_bSelectionShown && ExchangeSelection(TRUE))
        OnSelectionExchanged();
    UpdateCountText();
    CDBDlg::UpdateControls(bMoveFocus);
}

// ---- CDBReportCheckboxDlg ----------------------------------------------------------------------

CDBReportCheckboxDlg::CDBReportCheckboxDlg(CDBData* pSelectionRecord, CNrSelection* pSelection, CWnd* pParent,
                                           const std::string& caption, WORD nRunId, CDBData* pMain, CDBData* pSelected,
                                           BOOL bFlag1, BOOL bFlag2, const std::string& search)
    : CDBReportDlg(pSelectionRecord, pSelection, pParent, caption, search),
      m_nRunId(nRunId),
      m_pMain(pMain),
      m_pSelected(pSelected),
      m_bFlag1(bFlag1),
      m_bFlag2(bFlag2)
{
    HandleCommand(IDC_SELECTION_CANCELLED, BN_CLICKED, [this] { OnCancelledClicked(); });
}

// With m_bFlag1 set, the table of the selection data decides; m_bFlag2 counts only when m_bFlag1
// is clear. Both flags set on a table other than DBID_VMBGMSELECT therefore leave the filter off.
// A null m_pSelected counts as table 0.
BOOL CDBReportCheckboxDlg::IsFilterActive() const
{
    const WORD nSelected = m_pSelected ? m_pSelected->GetTableId() : 0;
    return (nSelected == DBID_VMBGMSELECT && m_bFlag1) || (!m_bFlag1 && m_bFlag2);
}

// These are the two fields FilterRecord reads; a test added there needs its field here too, or the
// list fill does not load it.
BOOL CDBReportCheckboxDlg::GetFilterFields(CDBData* pLookup, std::vector<const CType*>& fields)
{
    fields = {pLookup->FindField("mBGMReferenz"), pLookup->FindField("StorniertAm")};
    return TRUE;
}

// A row is hidden by emptying its text; the return value is TRUE for hidden and shown rows alike.
// A reference such as St_4711 is enough, and StorniertAm is then not looked at.
BOOL CDBReportCheckboxDlg::FilterRecord(CDBData* pLookup, std::string& text)
{
    if (!IsFilterActive() || m_bShowCancelled || !pLookup)
        return TRUE;
    // A cancellation message, or a message cancelled later, is hidden.
    if (const CType* reference = pLookup->FindField("mBGMReferenz");
        reference && reference->GetPlainText().starts_with("St_")) {
        text.clear();
    } else if (const CType* cancelled = pLookup->FindField("StorniertAm"); cancelled && !cancelled->IsEmpty()) {
        text.clear();
    }
    return TRUE;
}

// SelectRecords can skip the key filter when m_bAll is set, which would let the hidden rows into
// the run. Clearing it forces the explicit list of ticked numbers.
void CDBReportCheckboxDlg::OnSelectionExchanged()
{
    CDBReportDlg::OnSelectionExchanged();
    // Hidden rows stay out even when every shown row is ticked.
    if (IsFilterActive() && GetSelection())
        GetSelection()->m_bAll = FALSE;
}

void CDBReportCheckboxDlg::OnCancelledClicked()
{
    // Stored before the reload, because FilterRecord reads it while the list is filled; the count
    // follows once the rows have changed.
    m_bShowCancelled = IsDlgButtonChecked(IDC_SELECTION_CANCELLED) ? TRUE : FALSE;
    ReloadList(65535, TRUE);
    UpdateCountText();
}

// ---- CDBReportMonatVonBisDlg ------------------------------------------------------------------

CDBReportMonatVonBisDlg::CDBReportMonatVonBisDlg(CDBData* pSelectionRecord, CNrSelection* pSelection, CWnd* pParent,
                                                 const std::string& caption, WORD nRunId, CDBData* pMain,
                                                 CDBData* pSelected)
    : CDBReportDlg(pSelectionRecord, pSelection, pParent, caption),
      m_nRunId(nRunId),
      m_pMain(pMain),
      m_pSelected(pSelected)
{
    for (UINT nId : {IDC_RANGE_FROM, IDC_RANGE_TO})
        HandleNotify(nId, DTN_DATETIMECHANGE, [this](NMHDR*) -> LRESULT {
            OnRangeControl();
            return 0;
        });
}

BOOL CDBReportMonatVonBisDlg::InitDialog()
{
    if (!CDBReportDlg::InitDialog())
        return FALSE;
    const CQDLohnApp* pApp = GetQDLohnApp();
    const int nYear = pApp ? pApp->GetPeriod().m_nYear : CDateTime().m_nYear;
    for (UINT nId : {IDC_RANGE_FROM, IDC_RANGE_TO})
        if (auto* pPicker = dynamic_cast<CDateTimeCtrl*>(GetDlgItem(static_cast<int>(nId))))
            pPicker->SetFormat("MM.yyyy");
    // The pickers show month and year only, so both ends are set to the first of the month.
    SetDateControl(IDC_RANGE_FROM, CDateTime(nYear, 1, 1));
    SetDateControl(IDC_RANGE_TO, CDateTime(nYear, 12, 1));
    return TRUE;
}

// Writes the range as query parameters 0 and 1, then requeries through the virtual OnRangeChanged
// before the list is reloaded. The length of the range is not checked until CanClose.
void CDBReportMonatVonBisDlg::OnRangeControl()
{
    const CDateTime from = GetDateControl(IDC_RANGE_FROM);
    const CDateTime to = GetDateControl(IDC_RANGE_TO);
    for (CDBData* pData : {m_pMain, m_pSelected != m_pMain ? m_pSelected : nullptr}) {
        if (!pData)
            continue;
        const CSDate first(from);
        const CSDate last(to);
        SetQueryParam(pData, &first, 0);
        SetQueryParam(pData, &last, 1);
    }
    OnRangeChanged(from, to);
    ReloadList(65535, TRUE);
    UpdateCountText();
    GotoControl(IDC_RANGE_FROM);
}

// The selection data is requeried first; if that fails, the main data is left alone. When both
// pointers name the same data, it is requeried once, by the last line.
BOOL CDBReportMonatVonBisDlg::OnRangeChanged(const CDateTime&, const CDateTime&)
{
    if (m_pSelected && m_pSelected != m_pMain && !m_pSelected->Requery())
        return FALSE;
    return m_pMain ? m_pMain->Requery() : TRUE;
}

BOOL CDBReportMonatVonBisDlg::CanClose()
{
    const CDateTime from = GetDateControl(IDC_RANGE_FROM);
    const CDateTime to = GetDateControl(IDC_RANGE_TO);
    const long long first = DaysFromDate(ToSystemTime(from));
    const long long last = DaysFromDate(ToSystemTime(to));
    // Equal months are allowed. March to February of one year fails the first test, January 2023
    // to January 2025 with 731 days the second.
    if (first > last || last - first > kMaxRangeDays) {
        ShowControlError("Der Datumsbereich darf maximal 12 Monate umfassen und das Bis-Datum darf nicht kleiner als "
                         "das Von-Datum sein!",
                         IDC_RANGE_TO);
        return FALSE;
    }
    return CDBReportDlg::CanClose();
}

// ---- CDBReportLohnjournalJahrDlg ----------------------------------------------------------------

CDBReportLohnjournalJahrDlg::CDBReportLohnjournalJahrDlg(CDBData* pSelectionRecord, CNrSelection* pSelection,
                                                         CWnd* pParent, const std::string& caption, WORD nRunId,
                                                         CDBData* pMain, CDBData* pSelected, Recompute recompute)
    : CDBReportMonatVonBisDlg(pSelectionRecord, pSelection, pParent, caption, nRunId, pMain, pSelected),
      m_recompute(std::move(recompute))
{
}

BOOL CDBReportLohnjournalJahrDlg::OnRangeChanged(const CDateTime& from, const CDateTime& to)
{
    // An empty m_recompute goes straight to the requery, which covers the main data only, unlike
    // in the base class. After a failed computation nothing is requeried.
    if (m_recompute && !m_recompute(from, to)) {
        if (m_pMain && m_pMain->GetDatabase())
            m_pMain->GetDatabase()->Rollback();
        return FALSE;
    }
    return m_pMain ? m_pMain->Requery() : TRUE;
}
