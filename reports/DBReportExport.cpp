/*
 * Collects the data of a report or export run and answers the questions put to it while the rows
 * are written out. SelectData fills the query parameters, opens the data, lets the user tick
 * records, narrows the main data to them, and then calls CheckLayout, PrepareData and, for one
 * export, CheckReexport. After that, GetFieldValue and NextRecord work on the current row of
 * m_pMain. They talk to the view through the single m_request, so a call overwrites the fields it
 * sets there. The view must outlive this object, whose destructor may still call it.
 */
#include "reports/DBReportExport.h"

#include "app/QDLohnApp.h"
#include "db/DBData.h"
#include "db/TableIds.h"
#include "db/TypePtr.h"
#include "forms/NrSelection.h"
#include "payroll/Spalten.h"
#include "reports/DBReportDlg.h"
#include "reports/QueryParam.h"
#include "reports/DBView.h"
#include "reports/fields/Beitragsgruppen.h"
#include "reports/fields/MeldungQuelle.h"
#include "util/MessageBox.h"
#include "util/ProgressGuard.h"
#include "values/TypeBool.h"
#include "values/TypeDate.h"
#include "values/TypeFamily.h"
#include "values/TypeNum.h"
#include "values/TypeText.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// Runs with a selection dialog of their own.
constexpr WORD kMbgmReport = 65200;
constexpr WORD kMbgmExport = 65202;
// This run and the next use the month range dialogs and are filtered by DienstnehmerNr, not by the
// key field of the main data.
constexpr WORD kCostCentresByWageType = 65311;
constexpr WORD kAnnualPayrollJournal = 65481;


// The sum is reduced to 16 bits before the shift, so the upper half holds it whole: export 65202
// gives 65202 + 58301 - 65536 = 57967, report 65200 gives 32429.
UINT RunHelpId(WORD nId, BOOL bReport)
{
    const UINT base = bReport ? 32765u : 58301u;
    return ((static_cast<UINT>(nId) + base) % 65536u) << 16;
}

}  // namespace

CDBReportExport::CDBReportExport(CDBView* pView, WORD nId, WORD nSubId, CDBDatabase* pDatabase)
    : m_pView(pView), m_nId(nId), m_nSubId(nSubId), m_pDatabase(pDatabase)
{
    m_runTime.SetNow();
    m_pMain = new CDBData(pView->GetDataId(nId), pDatabase);
    // A stored query that a run reads through a statement of its own.
    std::string source = BeitragsnachweisQuelle(m_pMain->GetTableId());
    if (source.empty())
        source = MeldungQuelle(m_pMain->GetTableId());
    m_pMain->SetSource(std::move(source));
}

CDBReportExport::~CDBReportExport()
{
    delete m_pSecondary;
    m_pSecondary = nullptr;
    // m_request.pData points to m_pMain since PrepareData, so the view releases its context while
    // that record still exists.
    if (m_request.pContext)
        m_pView->ReleaseReportData(&m_request);
    delete m_pMain;
    m_pMain = nullptr;
    m_request.pValue.reset();
    m_request.pPrevious.reset();
    m_request.pReusable.reset();
}

BOOL CDBReportExport::CheckLayout()
{
    return TRUE;
}

void CDBReportExport::OnRunFinished(int nArgument)
{
    m_pView->OnReportFinished(m_nId, m_nSubId, &m_request, nArgument, IsAgain());
}

BOOL CDBReportExport::IsAgain() const
{
    const CQDLohnApp* pApp = GetQDLohnApp();
    return pApp && pApp->IsPreviewAgain() && m_bPartialSelection;
}

// ---- selection ------------------------------------------------------------------------

BOOL CDBReportExport::SelectData(UINT nParams, CType** ppParams, const char* pszNoDataMessage, WORD nSelectionId,
                                 const char* pszSelectionTitle, CWnd* pParent, BOOL bReport, int nCheckboxOption,
                                 BOOL bAllowEmpty, BOOL bAlwaysOfferSelection, int nDialogOption, BOOL bCorrectionMode,
                                 const char* pszPreselection)
{
    // FALSE stands for a database failure, an empty result, a cancelled dialog or a refused check
    // alike; the caller cannot tell them apart.
    CProgressGuard progress;
    progress.SetStatusText("Erstelle Daten für Bericht ...");
    for (UINT i = 0; i < nParams; ++i) {
        SetQueryParam(m_pMain, ppParams[i], static_cast<int>(i));
        if (m_pSecondary)
            SetQueryParam(m_pSecondary, ppParams[i], static_cast<int>(i));
    }
    // One parameter more than filter values: the single record chosen.
    CType* pSelectionParam = nullptr;
    // With two filter values and three unnamed fields, field 2 is the spare one. It starts at 0,
    // and SelectRecords sets it when exactly one record is ticked.
    if (m_pMain->GetUnnamedFieldCount() == static_cast<int>(nParams) + 1) {
        pSelectionParam = m_pMain->GetUnnamedField(static_cast<int>(nParams));
        if (auto* pNum = dynamic_cast<CBaseNum*>(pSelectionParam))
            pNum->SetValue(0);
    }
    CDBData* pSelect = pszSelectionTitle && m_pSecondary ? m_pSecondary : m_pMain;
    const CDBTableDesc* pDesc = pSelect->GetTableDesc();
    if (pDesc && pDesc->nKind == DBKIND_MEMORY) {
        pSelect->LoadFromRegistry();
    } else {
        if (!pSelect->Open() || !pSelect->SetSortIndex() || !pSelect->MoveFirst())
            return FALSE;
        if (pSelect->IsEOF() && !bAllowEmpty) {
            if (pszNoDataMessage)
                MessageBoxHelpF(MB_OK | MB_ICONINFORMATION, RunHelpId(m_nId, bReport), "%s", pszNoDataMessage);
            return FALSE;
        }
        if (pszSelectionTitle) {
            if (!SelectRecords(pSelect, nSelectionId, pszSelectionTitle, pParent, pSelectionParam,
                               bAlwaysOfferSelection, bReport, nCheckboxOption, nDialogOption, pszPreselection))
                return FALSE;
            // After a selection on the secondary data, the main data may still be closed; it is
            // opened only now, with the parameter and filter already set.
            if (!m_pMain->IsOpen()) {
                CProgressGuard opening;
                if (!m_pMain->Open() || !m_pMain->SetSortIndex() || !m_pMain->MoveFirst())
                    return FALSE;
            }
        }
    }
    if (!CheckLayout())
        return FALSE;
    if (!PrepareData())
        return FALSE;
    if (!bReport && m_nId == kMbgmExport && !CheckReexport(bCorrectionMode))
        return FALSE;
    return TRUE;
}

BOOL CDBReportExport::SelectRecords(CDBData* pSelect, WORD nSelectionId, const char* pszTitle, CWnd* pParent,
                                    CType* pSelectionParam, BOOL bAlwaysOfferSelection, BOOL bReport,
                                    int nCheckboxOption, int nDialogOption, const char* pszPreselection)
{
    if (!pSelect->MoveFirst())
        return FALSE;
    // Rows of one record only need no selection.
    if (!bAlwaysOfferSelection) {
        // Stops at the first row with another key: 7, 7, 7 reaches the end and needs no dialog, 7,
        // 7, 9 stops at 9. Empty data is at its end at once and also counts as one record.
        const LONG nFirst = pSelect->KeyValue();
        while (!pSelect->IsEOF() && pSelect->KeyValue() == nFirst)
            if (!pSelect->MoveNext())
                return FALSE;
        const BOOL bOneRecord = pSelect->IsEOF();
        if (!pSelect->MoveFirst())
            return FALSE;
        if (bOneRecord)
            return TRUE;
    }

    CDBData selectionRecord(nSelectionId, nullptr);
    CType* pList = selectionRecord.FindFieldByCtrlId(1040);
    if (!pList)
        return FALSE;
    pList->SetLookupRecord(pSelect);
    // The sum wraps at 16 bits: run 65202 gives 90738 - 65536 = 25202.
    const int nHelpId = nSelectionId == DBID_SELECTION_EXPORT ? (m_nId + 25536) % 65536 : m_nId;
    CNrSelection selection;
    const std::string title = pszTitle ? pszTitle : "";
    const char* pszKey = nullptr;
    INT_PTR nResult = IDCANCEL;
    if (m_nId == kMbgmReport || m_nId == kMbgmExport) {
        CDBReportCheckboxDlg dlg(&selectionRecord, &selection, pParent, title, m_nId, m_pMain, pSelect,
                                 nCheckboxOption != 0, nDialogOption != 0, pszPreselection ? pszPreselection : "");
        nResult = dlg.DoModalEx(-1, nHelpId);
    } else if (m_nId == kCostCentresByWageType) {
        CDBReportKostenstellenNachLohnartenDlg dlg(&selectionRecord, &selection, pParent, title, m_nId, m_pMain,
                                                   pSelect);
        nResult = dlg.DoModalEx(-1, nHelpId);
        pszKey = "DienstnehmerNr";
    } else if (m_nId == kAnnualPayrollJournal) {
        CDBReportLohnjournalJahrDlg dlg(&selectionRecord, &selection, pParent, title, m_nId, m_pMain, pSelect, nullptr);
        nResult = dlg.DoModalEx(-1, nHelpId);
        pszKey = "DienstnehmerNr";
    } else {
        CDBReportDlg dlg(&selectionRecord, &selection, pParent, title);
        nResult = dlg.DoModalEx(-1, nHelpId);
    }
    pList->SetLookupRecord(nullptr);
    if (nResult != IDOK)
        return FALSE;

    // Compared with the rows shown: 3 ticked of 10 is partial, 10 of 10 is not. IsAgain depends on
    // it.
    m_bPartialSelection = selection.GetCount() != selection.m_nShown;
    // A single number goes into the spare parameter and still gets the IN filter below, even with
    // m_bAll set. In the other cases m_bAll leaves the main data unfiltered.
    if (selection.GetCount() == 1 && pSelectionParam) {
        if (auto* pNum = dynamic_cast<CBaseNum*>(pSelectionParam))
            pNum->SetValue(selection.m_numbers.front());
    } else if (selection.m_bAll) {
        return TRUE;
    }
    CProgressGuard progress;
    progress.SetStatusText("Selektiere Daten für Bericht ...");
    m_request.bSelectionNarrowed = TRUE;
    const CType* pKeyField = m_pMain->GetKeyField();
    // Ticking 12 and 15 in the cost centre run gives DienstnehmerNr IN (12,15). The values are
    // numbers from the selection, so they need no quoting.
    std::string filter = pszKey ? pszKey : (pKeyField && pKeyField->GetFieldName() ? pKeyField->GetFieldName() : "");
    filter += " IN (";
    for (size_t i = 0; i < selection.m_numbers.size(); ++i) {
        if (i)
            filter += ",";
        filter += std::to_string(selection.m_numbers[i]);
    }
    filter += ")";
    return m_pMain->SetFilter(filter);
}

// ---- the contribution-basis re-export check ---------------------------------------------

BOOL CDBReportExport::CheckReexport(BOOL bCorrectionMode)
{
    CDBData* d = m_pMain;
    const CType* exported = FindSpalte(d, "ExportAm");
    const CType* cancelled = FindSpalte(d, "StorniertAm");
    const CType* previousExported = FindSpalte(d, "VorigeExportAm");
    const CType* previousCancelled = FindSpalte(d, "VorigeStorniertAm");
    const auto* month = SpalteAls<CBaseDate>(d, "BeitragsMonat");
    const auto* employee = SpalteAls<CBaseNum>(d, "DienstnehmerNr");
    const auto* storno = SpalteAls<CBool>(d, "Storno");
    auto isSet = [](const CType* v) { return !v->IsEmpty(); };
    auto key = [&]() { return std::make_pair(employee->GetValue(), month->GetValue()); };
    // One walk, loading the columns it reads only: the cancellations sent
    // with the export, and the rows sent before and not cancelled, by
    // bookmark. The first of those whose employee and month the export does
    // not cancel is told of, loaded whole.
    d->BeginLoadOnly({exported, cancelled, previousExported, previousCancelled, month, employee, storno});
    // A cancellation can come after the row it cancels, so no row is judged until the walk has
    // collected them all.
    std::vector<std::pair<LONG, CDateTime>> cancellations;
    std::vector<std::pair<long long, std::pair<LONG, CDateTime>>> reported;
    BOOL ok = d->MoveFirst();
    for (; ok && !d->IsEOF(); ok = d->MoveNext()) {
        if (!storno->IsEmpty() && storno->GetValue() != 0 &&
            std::find(cancellations.begin(), cancellations.end(), key()) == cancellations.end())
            cancellations.push_back(key());
        long long bookmark = 0;
        // Either pair is enough: a row whose own export was cancelled is still collected if
        // VorigeExportAm is set and VorigeStorniertAm is empty.
        if ((isSet(exported) && !isSet(cancelled)) || (isSet(previousExported) && !isSet(previousCancelled))) {
            if (!d->GetBookmark(bookmark)) {
                // Leaves by break, not return, so that EndLoadOnly runs on this path too.
                ok = FALSE;
                break;
            }
            reported.push_back({bookmark, key()});
        }
    }
    d->EndLoadOnly();
    if (!ok)
        return FALSE;
    for (const auto& [bookmark, rowKey] : reported) {
        // Employee and month must both match: a cancellation for employee 12 in March does not
        // cover the same employee's April row.
        if (std::find(cancellations.begin(), cancellations.end(), rowKey) != cancellations.end())
            continue;
        // Nachname and Vorname were not among the columns of the walk; the move after EndLoadOnly
        // fetches them.
        if (!d->MoveToBookmark(bookmark))
            return FALSE;
        const std::string lastName = ReadText(d, "Nachname");
        const std::string firstName = ReadText(d, "Vorname");
        const CDateTime when = month->GetValue();
        const char* tip = bCorrectionMode
                              ? "Bitte selektieren Sie die entsprechende Storno-Zeile ebenfalls zum Export."
                              : "Bitte stornieren Sie diese vor einer neuerlichen Meldung. \n\nTipp: Über den "
                                "Korrekturmodus des mBGM-Exportes können Sie Storno und Neumeldung in einem Schritt "
                                "durchführen!";
        MessageBoxF(MB_OK | MB_ICONERROR,
                    "Die mBGM für den Dienstnehmer >>%s %s, %02u/%04u, (%ld)<< wurde zuvor bereits exportiert, aber "
                    "noch nicht storniert. %s",
                    lastName.c_str(), firstName.c_str(), static_cast<unsigned>(when.m_nMonth),
                    static_cast<unsigned>(when.m_nYear), static_cast<long>(employee->GetValue()), tip);
        return FALSE;
    }
    return d->MoveFirst();
}

// ---- fields --------------------------------------------------------------------------------

CDBReportExport::CKnownName& CDBReportExport::KnownName(const char* pszName)
{
    // Each entry remembers the name asked after it. If a run asks for A, B, C on every row, the
    // links are complete once A follows C, and from then on a name costs two comparisons instead
    // of a map lookup. The address alone is not enough, as a caller may reuse its buffer for
    // another text.
    CKnownName* pNext = m_pLastName ? m_pLastName->pNext : nullptr;
    if (!pNext || pNext->pszAskedAs != pszName || std::strcmp(pNext->name.c_str(), pszName) != 0) {
        pNext = &FindKnownName(pszName);
        // FindKnownName may have emptied the map; it then sets m_pLastName to null, so no link is
        // written into a destroyed entry.
        if (m_pLastName)
            m_pLastName->pNext = pNext;
    }
    m_pLastName = pNext;
    return *pNext;
}

CDBReportExport::CKnownName& CDBReportExport::FindKnownName(const char* pszName)
{
    // Callers that build their names anew each time could leave many.
    constexpr size_t kMaxKnownNames = 4096;
    auto it = m_knownNames.find(pszName);
    if (it != m_knownNames.end()) {
        // The map can find an entry whose spelling differs from pszName. It is replaced whole, so
        // its link and cached lookup start afresh.
        if (it->second.name != pszName)
            it->second = CKnownName{pszName, nullptr, pszName, nullptr};
        return it->second;
    }
    CKnownName known{pszName, nullptr, pszName, nullptr};
    if (m_knownNames.size() >= kMaxKnownNames) {
        m_knownNames.clear();
        m_pLastName = nullptr;
    }
    return m_knownNames.emplace(pszName, std::move(known)).first->second;
}

CType* CDBReportExport::GetFieldValue(const char* pszName, COLORREF* pColour)
{
    CKnownName& known = KnownName(pszName ? pszName : "");
    const char* pszFull = known.name.c_str();
    // More than three characters are needed: V_AB asks for AB in the previous row, while V_A is
    // taken as an ordinary name.
    const bool previous = known.name.size() > 3 && known.name.starts_with("V_");
    m_request.pszFullFieldName = pszFull;
    // The name without "V_" is the rest of the same text.
    m_request.pszFieldName = pszFull + (previous ? 2 : 0);
    m_request.bPreviousRow = previous ? TRUE : FALSE;
    // The lookup the view used for this name last time is offered again; one that comes back in
    // pUsedNameLookup is kept with the name.
    m_request.pNameLookup = known.pLookup;
    m_request.pUsedNameLookup = nullptr;
    if (pColour)
        m_request.color = *pColour;
    m_request.RetireValue();
    CType* pAnswer = nullptr;
    // If the view does not answer, the main data is searched under the full name, V_ included.
    if (m_pView->GetCommonFieldValue(&m_request))
        pAnswer = m_request.GetValue();
    else
        pAnswer = m_pMain->FindField(pszFull);
    if (m_request.pUsedNameLookup)
        known.pLookup = m_request.pUsedNameLookup;
    m_request.pNameLookup = nullptr;
    // Callers get an empty text instead of null. The answer belongs to the request or the record,
    // so they must not delete it.
    if (!pAnswer) {
        m_request.SetValue(new CText(std::string()));
        pAnswer = m_request.GetValue();
    }
    if (pColour)
        *pColour = m_request.color;
    return pAnswer;
}

CDateTime CDBReportExport::GetDateTimeField(const char* pszName)
{
    if (!pszName)
        return m_runTime;
    // "V_" names: the date of the previous row, as for the other fields.
    const std::string_view name = pszName;
    if (name.size() > 3 && name.starts_with("V_")) {
        // The record itself is moved for the read and moved back before the value is returned, so
        // the caller's current row stays the same. If the step back fails, the answer is a default
        // CDateTime.
        if (!m_pMain->MovePrev())
            return CDateTime();
        const CDateTime value = GetDateTimeField(pszName + 2);
        m_pMain->MoveNext();
        return value;
    }
    const auto* pDate = TypeFamily<CBaseDate>(m_pMain->FindField(pszName));
    return pDate ? pDate->GetValue() : CDateTime();
}

// ---- hooks ------------------------------------------------------------------------------------

BOOL CDBReportExport::PrepareData()
{
    m_request.pData = m_pMain;
    return m_pView->PrepareReportData(&m_request);
}

BOOL CDBReportExport::ComputeFieldValue(BOOL bPass)
{
    m_request.bPass = bPass;
    return m_pView->GetReportFieldValue(&m_request);
}

BOOL CDBReportExport::NextRecord()
{
    m_request.nGroupBreak = 0;
    // The view sees the finished row before the data moves on, and FALSE from it keeps the data on
    // that row. The group break is cleared first, so a value from the last row does not carry
    // over.
    return m_pView->OnReportRecordEnd(&m_request) && m_pMain->MoveNext();
}

void CDBReportExport::NotifyPrinted(int nArgument)
{
    m_pView->OnReportPrinted(m_nId, m_nSubId, &m_request, nArgument, IsAgain());
}
