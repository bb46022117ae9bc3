// CMainView: the print commands of the menu "Druck". One handler runs every
// row of the table in reports/print: the row's refusal for the payroll
// month, the choice of the report id, the filter values in the order of the
// report's query parameters and the report run with the row's selection
// title. A command whose report has no layout, or whose data query the
// open file does not hold, stays greyed. Also the transaction with the
// contribution groups that the health insurers' reports and payments read.
#include "reports/MainView.h"

#include "app/QDLohnApp.h"
#include "db/DBDatabase.h"
#include "document/MainDoc.h"
#include "reports/MainViewCommands.h"
#include "reports/ReportLayout.h"
#include "reports/fields/Beitragsgruppen.h"
#include "reports/fields/VoucherTables.h"
#include "reports/print/PrintCommands.h"
#include "util/MessageBox.h"
#include "values/Type.h"
#include "values/TypeDate.h"
#include "values/TypeNum.h"

#include <algorithm>
#include <iterator>

namespace {

// The yearly journal of the establishments, run by its own command.
constexpr WORD kLohnjournalJahr = 65481;

// The insurer types of the contribution groups.
constexpr BYTE kGroupsSelbstabrechner = 0;
constexpr BYTE kGroupsVorschreibeverfahren = 1;

// The insurer type whose contribution groups a report or export needs
// prepared in its transaction; -1 for none.
int ContributionGroupsOf(WORD nId)
{
    constexpr WORD kPayments[] = {65436, 65277, 65435, 65274};
    if (std::find(std::begin(kPayments), std::end(kPayments), nId) != std::end(kPayments))
        return kGroupsSelbstabrechner;
    if (nId == 65328 || nId == 65327)
        return kGroupsVorschreibeverfahren;
    return -1;
}

}  // namespace

void CMainView::RegisterPrintCommands()
{
    for (const CPrintCommandRow& row : g_PrintCommands)
        Command(row.nCommand, [this, id = row.nCommand] { OnPrintCommand(id); });
    Command(ID_DIENSTNEHMER_NACHKONTROLLE, &CMainView::OnDienstnehmerNachkontrolle);
    Command(ID_LOHNJOURNAL_BETRIEB_JAHR, &CMainView::OnLohnjournalBetriebJahr);
    Command(ID_UEBERWEISUNGSLISTE_DG, &CMainView::OnUeberweisungslisteDG);
    for (const CVoucherCommandRow& row : g_VoucherCommands)
        Command(row.nCommand, [this, id = row.nCommand] { OnVoucherCommand(id); });
}

BOOL CMainView::IsPrintReportAvailable(UINT nId)
{
    if (nId == ID_LOHNJOURNAL_BETRIEB_JAHR)
        return FindReportLayout(GetReportDefinition(), GetReportLayoutId(kLohnjournalJahr)) != nullptr &&
               HasDataInFile(GetDataId(kLohnjournalJahr));
    if (nId == ID_UEBERWEISUNGSLISTE_DG)
        return IsUeberweisungslisteDGAvailable();
    if (const CVoucherCommandRow* voucher = FindVoucherCommand(nId))
        return FindReportLayout(GetReportDefinition(), GetReportLayoutId(voucher->nReportId)) != nullptr &&
               HasDataInFile(GetDataId(voucher->nReportId));
    const CPrintCommandRow* row = FindPrintCommand(nId);
    if (!row)
        return TRUE;
    const CQDLohnApp* app = GetQDLohnApp();
    if (!app)
        return FALSE;
    // The report needs its layout and its data query in the open file.
    const WORD nReport = ChoosePrintReport(*row, *app);
    return FindReportLayout(GetReportDefinition(), GetReportLayoutId(nReport)) != nullptr &&
           HasDataInFile(GetDataId(nReport));
}

void CMainView::OnPrintCommand(UINT nId)
{
    const CPrintCommandRow* row = FindPrintCommand(nId);
    const CQDLohnApp* app = GetQDLohnApp();
    if (!row || !app || !IsPrintReportAvailable(nId))
        return;
    if (row->refusal != EPrintRefusal::None && app->IsPeriodFrom2019()) {
        MessageBoxF(row->refusal == EPrintRefusal::MarginalEmployed ? MB_ICONERROR : MB_ICONINFORMATION, "%s",
                    GetPrintRefusalText(row->refusal));
        return;
    }
    const WORD reportId = ChoosePrintReport(*row, *app);
    BOOL ok = FALSE;
    std::vector<std::unique_ptr<CType>> values = MakePrintFilterValues(row->pszFilter, *app, ok);
    if (!ok)
        return;
    std::vector<CType*> params;
    for (const std::unique_ptr<CType>& value : values)
        params.push_back(value.get());
    std::string title;
    if (row->pszTitle)
        title = row->pszTitle + (row->bTitleWithFilter ? app->GetEmployeeFilterTextParen() : std::string());
    RunWithContributionGroups(reportId, [&] {
        RunReport(reportId, static_cast<WORD>(nId), static_cast<UINT>(params.size()),
                  params.empty() ? nullptr : params.data(), row->pszTitle ? title.c_str() : nullptr,
                  row->bAlwaysOfferSelection, 0, 0, 0, FALSE);
    });
}

// The address list prints without filter and without selection; the
// employee list opens also when the print was cancelled or failed.
void CMainView::OnDienstnehmerNachkontrolle()
{
    constexpr WORD kAdressliste = 65191;
    if (FindReportLayout(GetReportDefinition(), GetReportLayoutId(kAdressliste)) != nullptr &&
        HasDataInFile(GetDataId(kAdressliste)))
        RunReport(kAdressliste, static_cast<WORD>(ID_DIENSTNEHMER_NACHKONTROLLE), 0, nullptr, nullptr, FALSE, 0, 0, 0,
                  FALSE);
    OnListCommand(ID_DIENSTNEHMER);
}

void CMainView::OnLohnjournalBetriebJahr()
{
    const CQDLohnApp* app = GetQDLohnApp();
    CDBDatabase* pDatabase = m_pMainDoc ? m_pMainDoc->GetDatabase() : nullptr;
    if (!app || !pDatabase || !IsPrintReportAvailable(ID_LOHNJOURNAL_BETRIEB_JAHR) || !pDatabase->BeginTrans())
        return;
    const int year = app->GetPeriod().m_nYear;
    const CDateTime january(year, 1, 1), december(year, 12, 1);
    if (!ComputeLevySumsForPeriod(pDatabase, app, january, december)) {
        pDatabase->Rollback();
        return;
    }
    CSDate from(january), to(december);
    CByte kind(static_cast<BYTE>(app->MapEmployeeFilterMode()));
    CKey filter(app->GetEmployeeFilter().nCode);
    CType* params[] = {&from, &to, &kind, &filter};
    const std::string title = "Lohnjournal (Betrieb) drucken" + app->GetEmployeeFilterTextParen();
    RunReport(kLohnjournalJahr, static_cast<WORD>(ID_LOHNJOURNAL_BETRIEB_JAHR), 4, params, title.c_str(), FALSE, 0, 0,
              0, FALSE);
    pDatabase->CommitTrans();
}

BOOL CMainView::CustomizeLayout(WORD nId, REPORTLAYOUT* pReportLayout, EXPORTLAYOUT*)
{
    if (pReportLayout)
        ApplyLayoutChange(nId, *pReportLayout);
    return TRUE;
}

BOOL CMainView::RunWithContributionGroups(WORD nId, const std::function<void()>& run)
{
    const int kassaTyp = ContributionGroupsOf(nId);
    if (kassaTyp < 0) {
        run();
        return TRUE;
    }
    CDBDatabase* pDatabase = m_pMainDoc ? m_pMainDoc->GetDatabase() : nullptr;
    const CQDLohnApp* pApp = GetQDLohnApp();
    if (!pDatabase || !pApp || !pDatabase->BeginTrans())
        return FALSE;
    if (!CalcBeitragsgrundlagenGruppen(pDatabase, static_cast<BYTE>(kassaTyp), pApp->GetPeriod())) {
        pDatabase->Rollback();
        return FALSE;
    }
    run();
    return pDatabase->CommitTrans();
}
