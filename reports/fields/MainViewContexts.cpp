// CMainView: the per-run contexts of the report fields (built after the
// record selection of a run, freed when the run object dies).
#include "reports/MainView.h"

#include "app/QDLohnApp.h"
#include "calc/LohnCalcReport.h"
#include "db/DBData.h"
#include "db/DBDatabase.h"
#include "db/DBRecordset.h"
#include "db/TableIds.h"
#include "db/TypePtr.h"
#include "document/MainDoc.h"
#include "payroll/Spalten.h"
#include "reports/ReportFieldRequest.h"
#include "reports/fields/FieldContext.h"
#include "reports/fields/KommStErklaerung.h"
#include "reports/fields/ContributionList.h"
#include "reports/fields/LohnkontoSums.h"
#include "reports/fields/ReportRow.h"
#include "values/TypeDate.h"

#include <algorithm>

namespace {

// Decides by the data id what a report run needs beyond its rows, and gathers it before the first
// field is asked. The id tables sort the runs into kinds: row and group counts, sums, month totals
// or a row list; an id in none of them succeeds without a context. PrepareReportData hangs the
// context on the request before filling it, so ReleaseReportData can free it after a failed
// preparation too. Field code reaches it through GetRunContext.
constexpr WORD DBID_VLOHNKONTOTMP = 65477;
constexpr WORD DBID_VLOHNKONTOBETRIEBTMP = 65323;

// The data ids of the runs with a context, by its kind.
// clang-format off
constexpr WORD kCountIds[]        = {65171, 65308, 65309, 65410, 65417, 65419, 65421, 65493};
// These runs get a counts object as well, but without a walk over the data to fill it.
constexpr WORD kDayTableIds[]     = {65172, 65173, 65213, 65214, 65217, 65218, 65414};
constexpr WORD kContributionIds[] = {65274, 65277, 65436, 65517, 65518};
// These runs get a sum list that is left empty here.
constexpr WORD kEmptySumListIds[] = {65435, 65516};
constexpr WORD kLohnkontoIds[]    = {65344, 65478};
constexpr WORD kLohnkontoBetriebId = 65324;
constexpr WORD kKommStIds[]       = {65369};
constexpr WORD kCostCentreByWageTypeId = 65311;
constexpr WORD kMbgmIds[]         = {65200, 65202};
// clang-format on

template <size_t N>
bool Lists(const WORD (&ids)[N], WORD nId)
{
    return std::find(std::begin(ids), std::end(ids), nId) != std::end(ids);
}

// The key in the first column of the current row: the record's key field,
// or the first column of a saved query's row.
LONG ReadFirstColumnKey(CDBData* pData)
{
    const CType* key = pData->GetKeyField();
    if (key && key->GetFieldName()) {
        const auto* number = dynamic_cast<const CBaseNum*>(key);
        // A key that is empty or not numeric gives EMPTY_LONG, like a NULL in the saved query's
        // first column below.
        return !number || key->IsEmpty() ? EMPTY_LONG : number->GetValue();
    }
    const CDBRecordset* rows = pData->GetRecordset();
    // The recordset has to be open and have a column before column 0 may be read.
    if (!rows || !rows->IsOpen() || rows->GetFieldCount() == 0)
        return EMPTY_LONG;
    const CDaoValue value = rows->GetFieldValue(0);
    return value.IsNull() ? EMPTY_LONG : static_cast<LONG>(value.AsInt64());
}

// Row and group counts: a group for every change of the first field's key.
BOOL CountRowsAndGroups(CDBData* pData, CReportRunCounts& counts)
{
    if (!pData->MoveFirst())
        return FALSE;
    LONG previous = 0;
    while (!pData->IsEOF()) {
        const LONG value = ReadFirstColumnKey(pData);
        // Only neighbouring rows are compared, so the data has to be sorted by the key: 7, 7, 9, 7
        // count as four rows and three groups.
        if (value != previous)
            ++counts.nGroups;
        ++counts.nRows;
        previous = value;
        if (!pData->MoveNext())
            return FALSE;
    }
    // Back to the first row, because the run reads the same data after the count.
    return pData->MoveFirst();
}

}  // namespace

CReportRunContext* GetRunContext(const REPORTFIELDREQUEST* pRequest)
{
    // The cast is unchecked: pContext has to be null or point to a CReportRunContext.
    return pRequest ? static_cast<CReportRunContext*>(pRequest->pContext) : nullptr;
}

BOOL CMainView::PrepareReportData(REPORTFIELDREQUEST* pRequest)
{
    if (!pRequest || !pRequest->pData)
        return TRUE;
    const WORD nId = pRequest->pData->GetTableId();
    // The check runs before anything is allocated, so a refused run leaves no context behind.
    if (const CFamilyRunCheck* pCheck = m_fieldRegistry.FindRunCheck(nId))
        if (!pCheck->pfnCheck(FieldContext(), pRequest))
            return FALSE;
    if (nId == kCostCentreByWageTypeId) {
        // Every run starts its first group afresh.
        m_fieldState.costCentre = CCostCentreGroupState();
        return TRUE;
    }
    if (Lists(kMbgmIds, nId)) {
        // The totals are counted when a field first asks for them.
        auto* pContext = new CReportRunContext();
        pContext->pMbgm = std::make_unique<CMbgmTotals>();
        pRequest->pContext = pContext;
        return TRUE;
    }
    const bool bCounts = Lists(kCountIds, nId);
    const bool bDays = Lists(kDayTableIds, nId);
    const bool bContribution = Lists(kContributionIds, nId);
    const bool bEmptySums = Lists(kEmptySumListIds, nId);
    const bool bLohnkonto = Lists(kLohnkontoIds, nId) || nId == kLohnkontoBetriebId;
    const bool bKommSt = Lists(kKommStIds, nId);
    if (!bCounts && !bDays && !bContribution && !bEmptySums && !bLohnkonto && !bKommSt)
        return TRUE;

    auto* pContext = new CReportRunContext();
    // Stored before the data is gathered: the returns below may fail, and the request must already
    // hold the object for its release.
    pRequest->pContext = pContext;
    if (bCounts || bDays) {
        pContext->pCounts = std::make_unique<CReportRunCounts>();
        return bCounts ? CountRowsAndGroups(pRequest->pData, *pContext->pCounts) : TRUE;
    }
    if (bContribution || bEmptySums) {
        pContext->pSums = std::make_unique<CReportSumList>();
        // For the empty lists the left side decides, and PrepareContributionList is not called.
        return bEmptySums || PrepareContributionList(*pContext->pSums, m_pMainDoc ? m_pMainDoc->GetDatabase() : nullptr,
                                                     GetQDLohnApp());
    }
    if (bLohnkonto) {
        pContext->pSums = std::make_unique<CReportSumList>();
        const CQDLohnApp* pApp = GetQDLohnApp();
        CDBDatabase* pDatabase = m_pMainDoc ? m_pMainDoc->GetDatabase() : nullptr;
        if (!pApp || !pDatabase)
            return FALSE;
        const BOOL bEstablishment = nId == kLohnkontoBetriebId;
        CDBData query(bEstablishment ? DBID_VLOHNKONTOBETRIEBTMP : DBID_VLOHNKONTOTMP, pDatabase);
        // Parameters are set by position and before Open. Both queries take the period first; the
        // one per employee also takes the filter mode and the employee's key.
        CTypePtr<CSDate>(&query, 0) = pApp->GetPeriod();
        if (!bEstablishment) {
            CTypePtr<CByte>(&query, 1) = static_cast<BYTE>(pApp->MapEmployeeFilterMode());
            CTypePtr<CKey>(&query, 2) = pApp->GetEmployeeFilter().nCode;
        }
        // Each step runs only when the one before succeeded; a failure leaves the list empty or
        // partly filled and fails the preparation.
        return query.Open() && query.MoveFirst() && PrepareLohnkontoSums(*pContext->pSums, query, bEstablishment, pApp);
    }
    // Only the kKommStIds runs get this far, since the other kinds have returned above. A new kind
    // needs its own branch before this line.
    pContext->pRows = std::make_unique<CReportRowList>();
    return PrepareKommStDeclaration(FieldContext(), *pContext->pRows);
}

void CMainView::ReleaseReportData(REPORTFIELDREQUEST* pRequest)
{
    if (!pRequest)
        return;
    if (CReportRunContext* pContext = GetRunContext(pRequest)) {
        if (pContext->pSums)
            pContext->pSums->FreeLargeNodes();
        delete pContext;
    }
    // Cleared so that a second release finds nothing to delete.
    pRequest->pContext = nullptr;
}
