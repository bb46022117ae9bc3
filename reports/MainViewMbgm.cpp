// CMainView: the runs of the monthly contribution-basis report (mBGM). A run
// checks its preconditions, prepares the work tables in one transaction and
// then writes the export (normal, correction or cancellation) or prints the
// list; the export's marking follows from OnExportFinished.
#include "reports/MainView.h"

#include "app/QDLohnApp.h"
#include "db/DBDatabase.h"
#include "document/MainDoc.h"
#include "reports/fields/Beitragsgruppen.h"
#include "reports/fields/MbgmData.h"
#include "util/MessageBox.h"
#include "util/ProgressGuard.h"
#include "values/FormatSafe.h"
#include "values/TypeDate.h"
#include "values/TypeNum.h"

namespace {

constexpr WORD kMbgm = 65202;
constexpr WORD kMbgmStorno = 65200;
constexpr WORD kMbgmTransfer = 65160;
// The social-insurance data file.
constexpr int kMainViewMbgmKindSV = 4;

// The run modes of the report's query (its second parameter).
constexpr LONG kModePrint = 11;
constexpr LONG kModeExport = 12;
constexpr LONG kModeStorno = 13;
constexpr LONG kModeCorrection = 14;

// The print and export commands and how they run.
struct CMbgmCommand {
    UINT nId;
    BOOL bExport;
    BOOL bStorno;
    BOOL bCorrection;
    BOOL bTransfer;
};
// clang-format off
constexpr CMbgmCommand kMbgmCommands[] = {
    {40545, FALSE, FALSE, FALSE, FALSE},
    {40549, FALSE, FALSE, TRUE,  FALSE},
    {40550, FALSE, FALSE, FALSE, TRUE},
    {41656, TRUE,  FALSE, FALSE, FALSE},
    {41661, TRUE,  FALSE, TRUE,  FALSE},
    {41657, TRUE,  TRUE,  FALSE, FALSE},
};
// clang-format on

}  // namespace

void CMainView::RegisterMBGMCommands()
{
    for (const CMbgmCommand& command : kMbgmCommands) {
        if (command.bStorno) {
            Command(command.nId, &CMainView::OnStornoMBGMExport);
            continue;
        }
        Command(command.nId, [this, command] {
            RunMBGM(command.bExport, command.bStorno, nullptr, static_cast<int>(command.nId), command.bCorrection,
                    command.bTransfer);
        });
    }
    m_dialogs.SetMBGMStornoRun([this](int nCommandId, const std::string& name) { RunMBGMForDialog(nCommandId, name); });
}

void CMainView::OnStornoMBGMExport()
{
    RunMBGM(TRUE, TRUE, nullptr, 41657, FALSE, FALSE);
}

void CMainView::RunMBGMForDialog(int nCommandId, const std::string& employeeName)
{
    RunMBGM(TRUE, TRUE, employeeName.c_str(), nCommandId, FALSE, FALSE);
}

BOOL CMainView::CheckDVRNrForExport()
{
    const CQDLohnApp* pApp = GetQDLohnApp();
    if (pApp && !pApp->GetDVRNr().empty())
        return TRUE;
    MessageBoxF(MB_ICONERROR, "Die Export-Datei kann nicht erstellt werden, da keine DVR-Nr in den Firma-Stammdaten "
                              "eingegeben wurde!");
    return FALSE;
}

BOOL CMainView::ConfirmTestDataExport()
{
    const CQDLohnApp* pApp = GetQDLohnApp();
    if (!pApp || !pApp->IsExportSVTest())
        return TRUE;
    return MessageBoxF(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2,
                       "Sie haben in den Optionen eingestellt, dass nur ein Test-Datenbestand erzeugt werden soll. "
                       "Diesen können Sie zwar verwenden, um die Übertragung und eventuelle Meldebestätigungen zu "
                       "testen, er wird jedoch von der SV nicht weiterverarbeitet.\n\nSind Sie sicher, dass Sie einen "
                       "Test-Datenbestand erzeugen wollen?") == IDYES;
}

BOOL CMainView::PrepareMBGMData(CType** ppParams, BOOL bCorrection, BOOL bStorno, BOOL bTransfer)
{
    CDBDatabase* pDatabase = m_pMainDoc ? m_pMainDoc->GetDatabase() : nullptr;
    CProgressGuard guard(nullptr, TRUE);
    guard.SetStatusText("Daten der mBGM überprüfen ...");
    if (!pDatabase || !CheckMBGMCompleteness() || !pDatabase->BeginTrans())
        return FALSE;
    // Each step rolls the transaction back itself when it fails.
    guard.SetStatusText("Daten der Aufrollungen ermitteln ...");
    if (!CollectMBGMRetroData(pDatabase, ppParams[0]))
        return FALSE;
    guard.SetStatusText("Daten der korrigierten mBGM ermitteln ...");
    CMBGMLineCounts lineCounts;
    if (!CollectUnreportedMBGMLines(pDatabase, ppParams[0], guard, bStorno, lineCounts))
        return FALSE;
    guard.SetStatusText("Daten der ungemeldeten mBGM ermitteln ...");
    if (!CollectUnreportedMBGMCounts(pDatabase, ppParams[0], lineCounts))
        return FALSE;
    guard.SetStatusText("Bisherige mBGM ermitteln ...");
    if (!CollectPreviousMBGMData(pDatabase, 2, ppParams, guard, bCorrection, bStorno))
        return FALSE;
    // The transfer list sums the month's records by their contribution
    // groups, which are filled here in the same transaction.
    if (bTransfer && !CalcBeitragsgrundlagenGruppen(pDatabase, 0, GetQDLohnApp()->GetPeriod())) {
        pDatabase->Rollback();
        return FALSE;
    }
    return pDatabase->CommitTrans();
}

void CMainView::RunMBGM(BOOL bExport, BOOL bStorno, const char* pszPreselection, int nCommandId, BOOL bCorrection,
                        BOOL bTransfer)
{
    const CQDLohnApp* pApp = GetQDLohnApp();
    if (!pApp)
        return;
    if (!pApp->IsPeriodFrom2019()) {
        MessageBoxF(MB_ICONINFORMATION, "Die monatliche Beitragsgrundlagenmeldung (mBGM) steht erst ab dem Jahr 2019 "
                                        "zur Verfügung. Bitte verwenden Sie vor 2019 die Beitragsnachweisung!");
        return;
    }
    if (!bStorno && !pApp->IsPeriodClosed() &&
        MessageBoxF(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2,
                    "Der Monatsabschluss ist noch nicht durchgeführt. Bitte führen Sie diesen durch, bevor Sie die "
                    "monatliche Beitragsgrundlagenmeldung (mBGM) exportieren.\r\n\r\nMöchten Sie dennoch "
                    "fortfahren?") != IDYES)
        return;
    if (bExport && (!CheckDVRNrForExport() || !ConfirmTestDataExport()))
        return;

    CSDate period(pApp->GetPeriod());
    const LONG nMode = bCorrection ? kModeCorrection : bExport ? (bStorno ? kModeStorno : kModeExport) : kModePrint;
    CKey mode(nMode);
    CType* params[] = {&period, &mode};
    if (!PrepareMBGMData(params, bCorrection, bStorno, bTransfer))
        return;

    const WORD nId = bCorrection ? kMbgm : bStorno ? kMbgmStorno : bTransfer ? kMbgmTransfer : kMbgm;
    const char* pszName = bCorrection ? "mBGM (Korrekturmodus)"
                          : bStorno   ? "Storno-mBGM"
                          : bTransfer ? "Überweisungsliste mBGM"
                                      : "mBGM";
    // The command id travels as the run's 16-bit id (-1: the payroll
    // dialogs, whose employee's name stands in the selection's search). The
    // transfer list offers its accounts for selection only when there are
    // several.
    const WORD nCommand = static_cast<WORD>(nCommandId);
    if (bExport)
        RunExport(kMainViewMbgmKindSV, nId, nCommand, 2, params, FormatSafe("%s exportieren", pszName).c_str(), TRUE,
                  bStorno ? 1 : 0, 0, bCorrection, nullptr, pszPreselection);
    else
        RunReport(nId, nCommand, 2, params, FormatSafe("%s drucken", pszName).c_str(), nId != kMbgmTransfer,
                  bStorno ? 1 : 0, 0, 0, bCorrection);
}
