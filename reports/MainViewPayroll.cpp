// CMainView: the entry to the manual and the automatic payroll with its
// questions, and the administration of the casual workers.
#include "reports/MainView.h"

#include "app/QDLohnApp.h"
#include "db/DBData.h"
#include "db/DBDataList.h"
#include "db/TableIds.h"
#include "db/TypePtr.h"
#include "document/MainDoc.h"
#include "forms/NrSelection.h"
#include "payroll/Abfrage.h"
#include "payroll/AutoAbrechnung.h"
#include "payroll/Geringfuegig.h"
#include "platform/ui/Afx.h"
#include "platform/ui/Host.h"
#include "reports/ListParams.h"
#include "util/MessageBox.h"
#include "util/ProgressGuard.h"

namespace {

// The third parameter of VAbrechnung admits casual workers (employment
// kind with the bit of value 32).
constexpr int VABRECHNUNG_CASUAL_PARAM = 2;
// Stands for no chosen employment kind. It is compared with the filter's code and index, and
// passed to SetEmployeeFilterGroup to switch the filter off.
constexpr int NO_EMPLOYMENT_FILTER = 255;
// The law year of this program version.
constexpr int LAW_YEAR = 2026;

// The answers of the question on the reduced employer contribution.
constexpr int ID_DB_REDUCED = 6;
// Has the same value as the Windows IDCANCEL. AskReducedContribution tests only for ID_DB_REDUCED,
// so every other answer keeps the normal rate.
constexpr int ID_DB_NORMAL = 2;

CQDLohnApp& App()
{
    return *GetQDLohnApp();
}

// The employee list of the payroll dialogs leaves the casual workers out
// while no employment kind is chosen in the status bar.
BOOL ExcludeCasualWorkers(CDBData* list)
{
    // With an employment kind chosen, the list stays as it was queried and is not read again.
    if (App().GetEmployeeFilter().nCode != NO_EMPLOYMENT_FILTER)
        return TRUE;
    // Changing the parameter alone leaves the loaded rows as they are; the Requery below fetches
    // the list with it.
    CTypePtr<CBool>(list, VABRECHNUNG_CASUAL_PARAM) = FALSE;
    return list->Requery();
}

}  // namespace

void CMainView::ShowNoActiveEmployees()
{
    MessageBoxF(MB_ICONINFORMATION, "Es sind keine aktiven %s vorhanden!", App().GetEmployeeFilterCaption().c_str());
}

// Puts up to two questions, each with No as the default button. The first answer other than Yes
// ends the check with FALSE, and the callers then stop without a further message.
BOOL CMainView::CheckPayrollPreconditions()
{
    const CDateTime period = App().GetPeriod();
    const std::string month = period.FormatMonthName(TRUE);
    // Asks only for years after the law year: a period in 2026 passes without a question, one in
    // 2027 does not.
    if (period.m_nYear > LAW_YEAR &&
        MessageBoxF(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2,
                    "Es wird empfohlen, mit dieser Programmversion keine Abrechnungen für '%s' zu erstellen, da sie "
                    "auf dem Gesetzesstand des Jahres %u basiert und daher nicht die Änderungen enthält, die sich "
                    "inzwischen ergeben haben!\n\nSind Sie sicher, dass Sie trotzdem fortfahren wollen?",
                    month.c_str(), static_cast<unsigned>(LAW_YEAR)) != IDYES)
        return FALSE;
    // The boundary itself is still allowed; only a later period brings up the question.
    if (period > App().GetMonthCloseBoundary() &&
        MessageBoxF(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2,
                    "Es wird empfohlen, keine Abrechnungen zu erstellen, solange die vorhergehenden Monate nicht "
                    "abgeschlossen sind. Bei nachträglichen Änderungen der Vormonate würde die Abrechnung '%s' nicht "
                    "automatisch aktualisiert werden!\n\nSind Sie sicher, dass Sie trotzdem fortfahren wollen?",
                    month.c_str()) != IDYES)
        return FALSE;
    return TRUE;
}

void CMainView::OpenAbrechnung(BOOL bAutomatic)
{
    // A closed month stops the automatic payroll only. The manual dialog still opens for it.
    if (bAutomatic && App().IsPeriodClosed()) {
        MessageBoxF(MB_ICONINFORMATION, "Das aktuelle Monat ist schreibgeschützt!\n\nEs kann daher keine "
                                        "automatische Abrechnung durchgeführt werden ...");
        return;
    }
    CProgressGuard guard;
    guard.SetStatusText("Die Daten werden geprüft...");
    if (!CheckPayrollPreconditions())
        return;
    BOOL empty = FALSE;
    // A null list means the query failed and ends the call silently; a list without rows is
    // reported through the flag and gets its own message.
    CDBData* list = RequeryList(DBID_VABRECHNUNG, "MG1VK", FALSE, empty);
    if (!list)
        return;
    if (empty) {
        ShowNoActiveEmployees();
        return;
    }
    // FALSE here means that the answer could not be stored. Choosing the normal rate does not stop
    // the payroll.
    if (!AskReducedContribution())
        return;
    // Branches off before the casual workers are excluded, because RunAutomaticPayroll must first
    // walk the list and then excludes them itself.
    if (bAutomatic) {
        RunAutomaticPayroll(list, guard);
        return;
    }
    if (!ExcludeCasualWorkers(list))
        return;
    // The progress display ends before the dialog opens, as the dialog waits for the user.
    guard.End();
    RunDialog(DBID_ABRECHNUNG_LISTE, FindDBData(DBID_ABRECHNUNG_LISTE));
    // Runs after the dialog has closed, so it works on what was settled there, and is left out for
    // a closed month.
    if (!App().IsPeriodClosed())
        CheckGeringfuegigAll(TRUE);
}

// The employees marked for the automatic payroll that have no record of the
// month are preselected; the user may change the selection in the dialog.
void CMainView::RunAutomaticPayroll(CDBData* list, CProgressGuard& guard)
{
    CNrSelection selection;
    // Bound to the list once; each read in the loop takes the values of the row the list stands
    // on.
    const CAbfrage row(list);
    if (!list->MoveFirst())
        return;
    while (!list->IsEOF()) {
        LONG automatic = 0;
        LONG key = 0;
        // A flag or key that can't be read ends the run before the dialog opens, so nothing is
        // settled from a half-built selection.
        if (!row.LeseFlag("AutoAbrechnung", automatic) || !row.Lese("VAbrechnungNr", key))
            return;
        if (automatic)
            selection.m_numbers.push_back(key);
        if (!list->MoveNext())
            return;
    }
    // Comes after the walk because it may query the list again, which would disturb a loop still
    // moving through it.
    if (!ExcludeCasualWorkers(list))
        return;
    guard.End();
    // The dialog gets the address of the selection, so the numbers used below are those it holds
    // after OK. Any other result settles nobody.
    if (RunDialog(DBID_ABRECHNUNG_LISTE, FindDBData(DBID_ABRECHNUNG_LISTE), &selection) != IDOK)
        return;
    if (AbrechnenAlle(selection.m_numbers))
        MessageBoxF(MB_ICONINFORMATION, "%lu Dienstnehmer automatisch abgerechnet!",
                    static_cast<unsigned long>(selection.GetCount()));
    else
        MessageBoxF(MB_ICONINFORMATION, "Keine Dienstnehmer automatisch abgerechnet!");
}

// ---- the reduced employer contribution of 2023 and 2024 ----------------------------------------

BOOL CMainView::AskReducedContribution()
{
    const CQDLohnApp& app = App();
    const int year = app.GetPeriod().m_nYear;
    // The question is only put for a period in 2023 or 2024, and only while neither company flag
    // is set. A period in 2022 or 2025 passes at once.
    if (app.IsDBVerringert2023_2024() || app.IsDBVerringert2023_2024_Bestaetigt() || year < 2023 || year >= 2025)
        return TRUE;
    TaskDialogDesc desc;
    desc.windowTitle = "Verringerter DB für 2023 und 2024";
    desc.mainInstruction = "Soll für 2023 und 2024 der verringerte DB mit 3,7 % verwendet werden?";
    desc.content =
        "Gemäß § 41 Abs. 5a Z 7 Familienlastenausgleichsgesetz kann durch eine innerbetriebliche Aktennotiz "
        "festgelegt werden, dass für 2023/24 ein verringerter Dienstgeberbeitrag von 3,7 % (statt 3,9 %) verwendet "
        "werden kann.\r\n\r\nBitte bestätigen Sie, dass Sie eine Aktennotiz wie folgt in Ihre Unterlagen übernommen "
        "haben:\r\n\r\n„Gemäß § 41 Abs. 5a Z 7 Familienlastenausgleichsgesetz wird der Dienstgeberbeitrag für alle "
        "Dienstnehmer, für die der Beitrag zu entrichten ist, in den Jahren 2023 und 2024 mit 3,7 % der "
        "Beitragsgrundlage festgelegt.“";
    desc.buttons = {{ID_DB_REDUCED, "Aktennotiz angelegt, verringerten DB mit 3,7 % verwenden"},
                    {ID_DB_NORMAL, "Aktennotiz noch nicht angelegt, normalen DB mit 3,9 % verwenden"}};
    desc.commandLinks = true;
    desc.defaultButton = ID_DB_NORMAL;
    desc.allowCancel = true;
    desc.width = 300;
    desc.verificationText = "Diese Abfrage nicht mehr anzeigen";
    const TaskDialogResult answer = GetHost().TaskDialog(AfxGetMainWnd(), desc);
    // The reduced rate is stored whether or not the box is ticked, and storing it also ends the
    // question for later runs.
    if (answer.button == ID_DB_REDUCED)
        return StoreReducedContribution(TRUE);
    // The normal rate without the tick: the question comes again next time.
    if (answer.verified)
        return StoreReducedContribution(FALSE);
    return TRUE;
}

// Both answers set the Bestaetigt flag, which keeps AskReducedContribution from asking again; only
// the rate flag depends on the parameter.
BOOL CMainView::StoreReducedContribution(BOOL bReduced)
{
    CDBData* firma = FindDBData(DBID_FIRMA);
    if (!firma || !firma->MoveFirst() || firma->IsEOF() || !firma->Edit())
        return FALSE;
    CTypePtr<CBool>(firma, "DBVerringert2023_2024") = bReduced;
    CTypePtr<CBool>(firma, "DBVerringert2023_2024_Bestaetigt") = TRUE;
    if (!firma->Update()) {
        // Takes the data object out of its edit state after a failed update, as FindDBData gives
        // other callers access to it as well.
        firma->CancelUpdate();
        return FALSE;
    }
    // Must follow the update, so that the company data is loaded with the new flags.
    App().LoadCompanyCache();
    return TRUE;
}

// ---- casual workers ------------------------------------------------------------------------------------

void CMainView::OnFallweise()
{
    if (!CheckPayrollPreconditions())
        return;
    BOOL empty = FALSE;
    // Only the success of the query and the empty flag matter here; the list itself isn't used.
    // Both exits come before the filter is changed, so they have nothing to restore.
    if (!RequeryList(DBID_VFALLWEISE, "MG00", FALSE, empty))
        return;
    if (empty) {
        MessageBoxF(MB_ICONINFORMATION, "Es sind keine aktiven fallweisen %s vorhanden!",
                    App().GetEmployeeGroupText().c_str());
        return;
    }
    // The employment-kind filter is off while the dialog is open.
    const int filterIndex = App().GetEmployeeFilter().nIndex;
    // Remembers whether there is a filter to restore. Without one, neither the filter nor the
    // status bar is touched.
    const BOOL filtered = filterIndex != NO_EMPLOYMENT_FILTER;
    if (filtered) {
        App().SetEmployeeFilterGroup(NO_EMPLOYMENT_FILTER);
        m_pMainDoc->UpdateStatusBarPanes();
    }
    // The filter stays off for the dialog and for the check after it, and is put back only then. A
    // return added in between would leave the user's filter switched off.
    RunDialog(DBID_FALLWEISE_VERWALTUNG, FindDBData(DBID_FALLWEISE_VERWALTUNG));
    if (!App().IsPeriodClosed())
        CheckGeringfuegigAll(TRUE);
    if (filtered) {
        App().SetEmployeeFilterGroup(static_cast<unsigned>(filterIndex));
        m_pMainDoc->UpdateStatusBarPanes();
    }
}
