// CMainView: the command of the employer's transfer list (40496): its work
// table filled and the list printed in one transaction
// (UeberweisungslisteDGFields.cpp), offered while the open file holds the
// list's data.
#include "reports/MainView.h"

#include "app/QDLohnApp.h"
#include "db/DBDatabase.h"
#include "document/MainDoc.h"
#include "reports/MainViewCommands.h"
#include "reports/ReportLayout.h"
#include "reports/fields/Beitragsgruppen.h"
#include "reports/fields/ContributionList.h"
#include "reports/fields/FieldContext.h"
#include "reports/fields/ReportSumList.h"
#include "reports/fields/UeberweisungslisteDG.h"

// Each condition only narrows the answer, so the first missing layout or source settles it as
// FALSE. The command handler asks again before it starts, so a stale menu state cannot run the
// report.
BOOL CMainView::IsUeberweisungslisteDGAvailable()
{
    const CQDLohnApp* pApp = GetQDLohnApp();
    if (!pApp || !FindReportLayout(GetReportDefinition(), GetReportLayoutId(kUeberweisungslisteDGReport)) ||
        !HasDataInFile(kUeberweisungslisteDGReport))
        return FALSE;
    for (WORD nId : kUeberweisungslisteDGSources)
        if (!HasDataInFile(nId))
            return FALSE;
    // The insurer sources count only when insurer printing is switched on; without it, a file
    // lacking them still offers the list.
    if (!pApp->IsPrintGKK())
        return TRUE;
    for (WORD nId : kUeberweisungslisteDGInsurerSources)
        if (!HasDataInFile(nId))
            return FALSE;
    return TRUE;
}

void CMainView::OnUeberweisungslisteDG()
{
    const CQDLohnApp* pApp = GetQDLohnApp();
    CDBDatabase* pDatabase = m_pMainDoc ? m_pMainDoc->GetDatabase() : nullptr;
    // BeginTrans stands last in the chain, so an earlier refusal returns with no transaction open
    // and nothing to roll back.
    if (!pApp || !pDatabase || !IsUeberweisungslisteDGAvailable() || !pDatabase->BeginTrans())
        return;
    // Handed to the fill as a callback, so it works inside the open transaction; if the group
    // calculation fails, the contribution list is not prepared.
    const auto prepareInsurerLists = [this, pDatabase, pApp](CReportSumList& lists) {
        return CalcBeitragsgrundlagenGruppen(pDatabase, kUeberweisungslisteDGKassaTyp, pApp->GetPeriod()) &&
               PrepareContributionList(lists, pDatabase, pApp);
    };
    if (!FillUeberweisungslisteDG(FieldContext(), pApp->GetPeriod(), prepareInsurerLists)) {
        pDatabase->Rollback();
        return;
    }
    // Runs before the commit, while the transaction that filled the table is still open.
    RunReport(kUeberweisungslisteDGReport, static_cast<WORD>(ID_UEBERWEISUNGSLISTE_DG), 0, nullptr, nullptr, FALSE, 0,
              0, 0, FALSE);
    pDatabase->CommitTrans();
}
