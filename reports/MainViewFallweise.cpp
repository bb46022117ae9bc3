// CMainView: the registrations of casual (daily) workers to the social
// insurance, from the menu "Export" and from the casual workers' month
// dialog and the BV correction. Each export chooses its id by the payroll
// month, runs the export checks and writes the data file; the export dates
// of what it carried are stamped once the file is closed (OnReportPrinted).
#include "reports/MainView.h"

#include "app/QDLohnApp.h"
#include "reports/MainViewCommands.h"
#include "util/MessageBox.h"
#include "values/TypeBool.h"
#include "values/TypeDate.h"

#include <initializer_list>

namespace {

// The social-insurance data file.
constexpr int kKindSV = 4;

// The BV correction's selectors: their runs keep only the employees with a
// severance-fund correction of the month.
constexpr int kSelectorBVStorno = 65209;
constexpr int kSelectorBV = 65210;

constexpr const char* kMinimumDataRefusal =
    "Die Mindestangabenanmeldung steht nur bis zum Jahr 2018 zur Verfügung. Bitte verwenden Sie ab 2019 die "
    "normale Anmeldung!";

// The export, the cancellation, and the minimum-data registration and its
// cancellation: their ids from 2019 (or 2017) and before, and their titles.
struct CCasualExport {
    WORD nLater;
    WORD nEarlier;
    BOOL bFrom2017;  // the later id from 2017 (else from 2019)
    const char* pszTitle;
};
// clang-format off
constexpr CCasualExport kAnAbmeldung       = {65173, 65414, FALSE, "Anmeldung für fallweise (tageweise) Beschäftigte exportieren"};
constexpr CCasualExport kStornoAnAbmeldung = {65172, 65413, FALSE, "Storno-Anmeldung für fallweise (tageweise) Beschäftigte exportieren"};
constexpr CCasualExport kMindestangaben    = {65217, 65213, TRUE,  "Mindestangaben-Anmeldung für fallweise (tageweise) Beschäftigte exportieren"};
constexpr CCasualExport kStornoMindestang  = {65218, 65214, TRUE,  "Storno-Mindestangaben-Anmeldung für fallweise Beschäftigte exportieren"};
// clang-format on

WORD ChooseId(const CCasualExport& export_)
{
    const CQDLohnApp* pApp = GetQDLohnApp();
    const BOOL bLater = pApp && (export_.bFrom2017 ? pApp->IsPayrollMonthFrom2017() : pApp->IsPeriodFrom2019());
    return bLater ? export_.nLater : export_.nEarlier;
}

const CCasualExport& ExportOf(WORD nExportId)
{
    for (const CCasualExport* pExport : {&kAnAbmeldung, &kStornoAnAbmeldung, &kMindestangaben, &kStornoMindestang})
        if (pExport->nLater == nExportId || pExport->nEarlier == nExportId)
            return *pExport;
    return kAnAbmeldung;
}

}  // namespace

void CMainView::RegisterFallweiseCommands()
{
    Command(ID_FALLWEISE_AN_ABMELDUNG, [this] { OnFallweiseAnAbmeldung(ID_FALLWEISE_AN_ABMELDUNG); });
    Command(ID_FALLWEISE_STORNO_AN_ABMELDUNG,
            [this] { OnFallweiseStornoAnAbmeldung(ID_FALLWEISE_STORNO_AN_ABMELDUNG); });
    Command(ID_FALLWEISE_MINDESTANGABEN_ANMELDUNG,
            [this] { OnFallweiseMindestangabenAnmeldung(ID_FALLWEISE_MINDESTANGABEN_ANMELDUNG); });
    Command(ID_FALLWEISE_STORNO_MINDESTANGABEN_ANMELDUNG,
            [this] { OnFallweiseStornoMindestangabenAnmeldung(ID_FALLWEISE_STORNO_MINDESTANGABEN_ANMELDUNG); });
    m_dialogs.SetCasualExportRun([this](CasualExport export_, int nSelector) {
        switch (export_) {
        case CasualExport::AnAbmeldung:
            OnFallweiseAnAbmeldung(nSelector);
            break;
        case CasualExport::StornoAnAbmeldung:
            OnFallweiseStornoAnAbmeldung(nSelector);
            break;
        case CasualExport::MindestangabenAnmeldung:
            OnFallweiseMindestangabenAnmeldung(nSelector);
            break;
        case CasualExport::StornoMindestangabenAnmeldung:
            OnFallweiseStornoMindestangabenAnmeldung(nSelector);
            break;
        }
    });
}

void CMainView::OnFallweiseAnAbmeldung(int nSelector)
{
    ExportFallweiseAnAbmeldung(ChooseId(kAnAbmeldung), nSelector);
}

void CMainView::OnFallweiseStornoAnAbmeldung(int nSelector)
{
    ExportFallweiseStornoAnAbmeldung(ChooseId(kStornoAnAbmeldung), nSelector);
}

void CMainView::ExportFallweiseAnAbmeldung(WORD nExportId, int nCommandId)
{
    RunFallweiseExport(nExportId, nCommandId, TRUE);
}

void CMainView::ExportFallweiseStornoAnAbmeldung(WORD nExportId, int nCommandId)
{
    RunFallweiseExport(nExportId, nCommandId, TRUE);
}

void CMainView::OnFallweiseMindestangabenAnmeldung(int nSelector)
{
    RunFallweiseExport(ChooseId(kMindestangaben), nSelector, FALSE);
}

void CMainView::OnFallweiseStornoMindestangabenAnmeldung(int nSelector)
{
    RunFallweiseExport(ChooseId(kStornoMindestang), nSelector, FALSE);
}

// The minimum-data registrations are refused from 2019; the checks of the
// DVR number and the test-data question; then the month (and, for the
// registrations, the switch of the BV correction) go into the query.
void CMainView::RunFallweiseExport(WORD nExportId, int nCommandId, BOOL bRegistration)
{
    const CQDLohnApp* pApp = GetQDLohnApp();
    if (!pApp)
        return;
    if (!bRegistration && pApp->IsPeriodFrom2019()) {
        MessageBoxF(MB_ICONINFORMATION, "%s", kMinimumDataRefusal);
        return;
    }
    if (!CheckDVRNrForExport() || !ConfirmTestDataExport())
        return;
    CSDate month(pApp->GetPeriod());
    CBool bvOnly(nCommandId == kSelectorBV || nCommandId == kSelectorBVStorno ? TRUE : FALSE);
    CType* params[] = {&month, &bvOnly};
    // The command id travels as the run's 16-bit id (-1: the month dialog).
    RunExport(kKindSV, nExportId, static_cast<WORD>(nCommandId), bRegistration ? 2 : 1, params,
              ExportOf(nExportId).pszTitle, TRUE, 0, 0, FALSE, nullptr);
}
