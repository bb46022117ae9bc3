// CMainView: the bookkeeping exports of the menu "Finanzbuchhaltung" (41579
// the booking voucher, 41583 the cost-centre voucher of the company). Both
// write "FIBU.txt" (export kind 3) in the record layout of the bookkeeping
// program that the option "ExportFIBUTyp" names. The work tables of the
// payroll month are filled inside the command's transaction: a failing step
// rolls it back and no file is written; otherwise the export runs and the
// transaction is committed, whatever the export gave.
#include "reports/MainView.h"

#include "app/QDLohnApp.h"
#include "db/DBDatabase.h"
#include "document/MainDoc.h"
#include "reports/MainViewCommands.h"
#include "values/TypeDate.h"

#include <iterator>

namespace {

constexpr int kKindFibu = 3;

// The layouts per bookkeeping program (the option's values 1 to 6).
struct CFibuFormatRow {
    int nTyp;
    WORD nBookingLayout;
    WORD nCostCentreLayout;
};
constexpr CFibuFormatRow kFibuFormats[] = {
    {1, 65509, 65490},  // "Masterfinanz® II", also for an empty option
    {2, 65409, 65408},  // "RS-Fibu"
    {3, 65394, 65393},  // "Einfach (Tab getrennt)"
    {4, 65364, 65363},  // "SelectLine"
    {5, 65321, 65320},  // "dvo"
    {6, 65227, 65226},  // "Orlando FIBU"
};

}  // namespace

WORD CMainView::GetFibuExportId(BOOL bCostCentres) const
{
    const CQDLohnApp* pApp = GetQDLohnApp();
    const int nTyp = pApp ? pApp->GetExportFIBUTyp() : 1;
    const CFibuFormatRow* pRow = &kFibuFormats[0];
    for (const CFibuFormatRow& row : kFibuFormats)
        if (row.nTyp == nTyp)
            pRow = &row;
    return bCostCentres ? pRow->nCostCentreLayout : pRow->nBookingLayout;
}

void CMainView::OnExportBuchungsbelegFirma()
{
    RunFibuExport(ID_EXPORT_BUCHUNGSBELEG_FIRMA, FALSE);
}

void CMainView::OnExportKostenstellenbelegFirma()
{
    RunFibuExport(ID_EXPORT_KOSTENSTELLENBELEG_FIRMA, TRUE);
}

void CMainView::RunFibuExport(UINT nCommandId, BOOL bCostCentres)
{
    const CQDLohnApp* pApp = GetQDLohnApp();
    CDBDatabase* pDatabase = m_pMainDoc ? m_pMainDoc->GetDatabase() : nullptr;
    if (!pApp || !pDatabase || !IsExportDataAvailable(nCommandId) || !pDatabase->BeginTrans())
        return;
    const CDateTime period = pApp->GetPeriod();
    if (!PrepareVoucherMonth(period, bCostCentres, TRUE)) {
        pDatabase->Rollback();
        return;
    }
    const WORD nExportId = GetFibuExportId(bCostCentres);
    if (bCostCentres) {
        RunExport(kKindFibu, nExportId, static_cast<WORD>(nCommandId), 0, nullptr, nullptr, FALSE, 0, 0, FALSE,
                  nullptr);
    } else {
        CSDate month(CDateTime(period.m_nYear, period.m_nMonth, 1));
        CType* params[] = {&month};
        RunExport(kKindFibu, nExportId, static_cast<WORD>(nCommandId), static_cast<UINT>(std::size(params)), params,
                  nullptr, FALSE, 0, 0, FALSE, nullptr);
    }
    pDatabase->CommitTrans();
}
