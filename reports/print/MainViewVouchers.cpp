// CMainView: the print commands of the booking and cost-centre vouchers.
// The work tables they read (levy bookings, contribution-statement sums,
// booking lines, cost-centre shares) are filled inside the command's
// transaction: a failing step rolls it back and nothing prints; otherwise
// the report runs and the transaction is committed, whatever the run gave.
#include "reports/MainView.h"

#include "app/QDLohnApp.h"
#include "db/DBDatabase.h"
#include "document/MainDoc.h"
#include "reports/fields/VoucherTables.h"
#include "reports/fields/Beitragsgruppen.h"
#include "reports/print/PrintCommands.h"
#include "values/TypeDate.h"

BOOL CMainView::PrepareVoucherMonth(const CDateTime& month, BOOL bCostCentres, BOOL bEmptyFirst)
{
    // The booking lines read the two work tables filled before them.
    CDBDatabase* pDatabase = m_pMainDoc ? m_pMainDoc->GetDatabase() : nullptr;
    return FillLevyBookings(pDatabase, month) && CalcBeitragsnachweisSummen(pDatabase, month) &&
           PrepareBookingVoucher(pDatabase, month) &&
           (!bCostCentres || ComputeCostCentreShares(pDatabase, month, bEmptyFirst));
}

void CMainView::OnVoucherCommand(UINT nId)
{
    const CVoucherCommandRow* row = FindVoucherCommand(nId);
    const CQDLohnApp* app = GetQDLohnApp();
    CDBDatabase* pDatabase = m_pMainDoc ? m_pMainDoc->GetDatabase() : nullptr;
    if (!row || !app || !pDatabase || !IsPrintReportAvailable(nId) || !pDatabase->BeginTrans())
        return;
    const CDateTime period = app->GetPeriod();
    BOOL bPrepared = TRUE;
    switch (row->kind) {
    case EVoucherKind::Booking:
        bPrepared = PrepareVoucherMonth(period, FALSE, FALSE);
        break;
    case EVoucherKind::CostCentreMonth:
        bPrepared = PrepareVoucherMonth(period, TRUE, TRUE);
        break;
    case EVoucherKind::CostCentreYear:
        // The work table collects the rows of all twelve months.
        for (WORD m = 1; bPrepared && m <= 12; ++m)
            bPrepared = PrepareVoucherMonth(CDateTime(period.m_nYear, m, 1), TRUE, m == 1);
        break;
    }
    if (!bPrepared) {
        pDatabase->Rollback();
        return;
    }
    if (row->kind == EVoucherKind::Booking) {
        CSDate month(CDateTime(period.m_nYear, period.m_nMonth, 1));
        CType* params[] = {&month};
        RunReport(row->nReportId, static_cast<WORD>(nId), 1, params, row->pszTitle, FALSE, 0, 0, 0, FALSE);
    } else {
        RunReport(row->nReportId, 0xFFFF, 0, nullptr, row->pszTitle, FALSE, 0, 0, 0, FALSE);
    }
    pDatabase->CommitTrans();
}
