// CMainView: the commands of the menus "Stammdaten", "Abrechnung" and
// "Extras" that open a data dialog or start a run of the payroll: each
// prepares the list the dialog shows (the parameters of its list query),
// opens the dialog through the registry and refreshes the application's
// caches afterwards. The manual and automatic payroll and the casual
// workers are in MainViewPayroll.cpp.
#include "reports/MainView.h"

#include "app/QDLohnApp.h"
#include "db/DBData.h"
#include "db/DBDataList.h"
#include "db/TableIds.h"
#include "db/TypePtr.h"
#include "db/DBDatabase.h"
#include "dialogs/payroll/administration/MBGMUmstellungDlg.h"
#include "dialogs/payroll/administration/SEPAUmstellungDlg.h"
#include "dialogs/payroll/administration/SchwerarbeitImport.h"
#include "document/MainDoc.h"
#include "payroll/BVKorrektur.h"
#include "payroll/JahrLoeschen.h"
#include "payroll/Monatsabschluss.h"
#include "payroll/Rueckstellung.h"
#include "payroll/TeuerungsAufrollung.h"
#include "reports/ListParams.h"
#include "reports/MainViewCommands.h"
#include "reports/data/MainViewCommandTables.h"
#include "util/MessageBox.h"
#include "util/ProgressGuard.h"
#include "util/VersionInfo.h"

#include <algorithm>

void CMainView::RegisterPayrollCommands()
{
    for (const CListCommandRow& row : g_ListCommands)
        Command(row.nCommand, [this, id = row.nCommand] { OnListCommand(id); });
    Command(ID_FIRMA, [this] { OnFirma(FALSE); });
    Command(ID_FIRMA_FINANZAMT, [this] { OnFirma(TRUE); });
    Command(ID_MANUELLE_ABRECHNUNG, [this] { OpenAbrechnung(FALSE); });
    Command(ID_AUTOMATISCHE_ABRECHNUNG, [this] { OpenAbrechnung(TRUE); });
    Command(ID_FALLWEISE, &CMainView::OnFallweise);
    Command(ID_INFOABRECHNUNG, &CMainView::OnInfoAbrechnung);
    // The runs that ask their own questions and report their own results.
    Command(ID_MONATSABSCHLUSS, [] { Monatsabschluss(FALSE); });
    Command(ID_MONATSABSCHLUSS_UNDO, [] { UndoMonatsabschluss(FALSE); });
    Command(ID_MONATSABSCHLUSS_BIS, [] { Monatsabschluss(TRUE); });
    Command(ID_MONATSABSCHLUSS_UNDO_BIS, [] { UndoMonatsabschluss(TRUE); });
    Command(ID_ABRECHNUNGEN_LOESCHEN, [] { DeleteAbrechnungenVorJahr(); });
    Command(ID_RUECKSTELLUNG_BMGL, [] { RecalcRueckstellungBMGL(); });
    Command(ID_TEUERUNG_AUFROLLUNGEN, &CMainView::OnTeuerungsAufrollungen);
    Command(ID_FEHLERBEHEBUNG, &CMainView::OnCheckError);
    Command(ID_OPTIONEN, &CMainView::OnOptionen);
    Command(ID_EINSTELLUNGEN, &CMainView::OnEinstellungen);
    Command(ID_PAGE_SETUP, &CMainView::OnPageSetup);
    Command(ID_DATABASE_QUERY, &CMainView::OnDatabaseQuery);
    Command(ID_SCHNELLDRUCK, &CMainView::OnSchnellDruck);
    Command(ID_SCHWERARBEIT_UEBERNEHMEN, &CMainView::OnSchwerarbeitszeitenUebernehmen);
    Command(ID_MBGM_UMSTELLUNG, &CMainView::OnMBGMUmstellung);
    Command(ID_SEPA_UMSTELLUNG, &CMainView::OnSEPAUmstellung);
    Command(ID_BV_KORREKTUR, [this] { RunDialog(DBID_BVKORREKTUR_LISTE, FindDBData(DBID_BVKORREKTUR_LISTE)); });
}

// ---- list dialogs ---------------------------------------------------------------------------------

void CMainView::OnListCommand(UINT nId)
{
    const auto row = std::find_if(g_ListCommands.begin(), g_ListCommands.end(),
                                  [nId](const CListCommandRow& r) { return r.nCommand == nId; });
    const UINT dialog = FindCommandDialog(nId);
    if (row == g_ListCommands.end() || dialog == 0)
        return;
    BOOL empty = FALSE;
    if (row->nQueryId != 0 &&
        !RequeryList(row->nQueryId, row->pszParams, (row->nFlags & LIST_CLEAR_FILTER) != 0, empty))
        return;
    if ((row->nFlags & LIST_NEEDS_ROWS) && empty) {
        ShowNoActiveEmployees();
        return;
    }
    RunDialog(dialog, FindDBData(static_cast<WORD>(dialog)), nullptr, row->nMode);
}

// ---- records edited in a dialog ---------------------------------------------------------------------

void CMainView::OnFirma(BOOL bChooseTaxOffice)
{
    CProgressGuard wait;
    CDBData* firma = FindDBData(DBID_FIRMA);
    if (!firma || !firma->MoveFirst() || firma->IsEOF() || !firma->Edit())
        return;
    if (RunDialog(DBID_FIRMA, firma, nullptr, 0, bChooseTaxOffice) != IDOK) {
        firma->CancelUpdate();
        return;
    }
    if (!firma->Update())
        return;
    if (CQDLohnApp* app = GetQDLohnApp())
        app->LoadCompanyCache();
    m_pMainDoc->RememberPath();
}

void CMainView::OnInfoAbrechnung()
{
    CProgressGuard wait;
    CDBData* info = FindDBData(DBID_INFOABRECHNUNG);
    if (!info || !info->MoveFirst())
        return;
    if (!(info->IsEOF() ? info->AddNew() : info->Edit()))
        return;
    wait.End();
    if (RunDialog(DBID_INFOABRECHNUNG, info) == IDOK)
        info->Update();
    else
        info->CancelUpdate();
}

void CMainView::OnOptionen()
{
    CProgressGuard wait;
    CDBData* options = FindDBData(DBID_OPTIONEN);
    if (!options || !options->MoveFirst() || options->IsEOF() || !options->Edit())
        return;
    wait.End();
    if (RunDialog(DBID_OPTIONEN, options) != IDOK) {
        options->CancelUpdate();
        return;
    }
    if (options->Update())
        if (CQDLohnApp* app = GetQDLohnApp())
            app->LoadOptions();
}

void CMainView::OnEinstellungen()
{
    CQDLohnApp* app = GetQDLohnApp();
    CDBData* settings = app ? app->GetSettingsRecord() : nullptr;
    if (!settings || !settings->LoadFromRegistry())
        return;
    if (RunDialog(settings->GetTableId(), settings) == IDOK && settings->SaveToRegistry())
        app->LoadUserSettings();
}

void CMainView::OnPageSetup()
{
    CQDLohnApp* app = GetQDLohnApp();
    CDBData* printer = app ? app->GetPrinterSettingsRecord() : nullptr;
    if (!printer || !printer->LoadFromRegistry())
        return;
    if (RunDialog(printer->GetTableId(), printer) != IDOK)
        return;
    printer->SaveToRegistry();
    app->LoadPageSetup();
}

// Both work on a record of their own that lives for the call.
void CMainView::OnCheckError()
{
    CDBData record(DBID_CHECKERROR, m_pMainDoc->GetDatabase());
    RunDialog(DBID_CHECKERROR, &record);
}

void CMainView::OnDatabaseQuery()
{
    if (!m_pMainDoc->ReadInstallPaths() || !m_pMainDoc->IsDatabaseOpen())
        return;
    CDBData record(DBID_ABFRAGE, m_pMainDoc->GetDatabase());
    RunDialog(DBID_ABFRAGE, &record);
}

// The dialog runs the printouts chosen in it. Its record is the memory
// record 400.
void CMainView::OnSchnellDruck()
{
    constexpr WORD kSchnellDruck = 400;
    CDBData record(kSchnellDruck, m_pMainDoc->GetDatabase());
    RunDialog(kSchnellDruck, &record);
}

// The check lists have no filter values and no selection list, and no
// command: the end of the list opens the dialog again.
constexpr WORD kNoCommand = 0xFFFF;

void CMainView::OnMBGMUmstellung()
{
    constexpr WORD kKontrollliste = 65197;
    if (RunDialog(332, FindDBData(332)) == ID_MBGM_KONTROLLLISTE)
        RunReport(kKontrollliste, kNoCommand, 0, nullptr, nullptr, FALSE, 0, 0, 0, FALSE);
}

void CMainView::OnSEPAUmstellung()
{
    constexpr WORD kKontrollliste = 65283;
    if (RunDialog(323, FindDBData(323)) == ID_SEPA_KONTROLLLISTE)
        RunReport(kKontrollliste, kNoCommand, 0, nullptr, nullptr, FALSE, 0, 0, 0, FALSE);
}

// The family-bonus run while Shift is held when the command arrives.
void CMainView::OnTeuerungsAufrollungen()
{
    if (IsKeyDownAsync(VK_SHIFT))
        CreateTEPAufrollungenFaBo();
    else
        CreateTEPAufrollungen();
}

// ---- heavy labour -------------------------------------------------------------------------------

// The take-over of the heavy-labour periods of every employee, in one
// transaction of its own.
void CMainView::OnSchwerarbeitszeitenUebernehmen()
{
    CDBDatabase* pDatabase = m_pMainDoc->GetDatabase();
    if (!pDatabase || !pDatabase->BeginTrans())
        return;
    if (ImportSchwerarbeitFromAbrechnungen(pDatabase, 0, TRUE)) {
        if (!pDatabase->CommitTrans())
            pDatabase->Rollback();
        return;
    }
    MessageBoxF(MB_ICONERROR, "Die Übernahme der Schwerarbeitszeiten ist fehlgeschlagen!");
    pDatabase->Rollback();
}
