/*
 * Decides once per opened database whether stored data needs a follow-up, and keeps the outcome in
 * state columns of the company row. The two question checks read their column, ask through a task
 * dialog built by MakeQuestion, translate the pressed button into a stored code and save it. The
 * housing correction works without a question: it recalculates payroll rows in a transaction that
 * is rolled back, keeps the results in two lists and writes them in a second transaction. The tax
 * office lookup and the payroll calculation come in through two registered pointers, so
 * registration has to happen before the checks run.
 */
#include "document/FollowUpChecks.h"

#include "app/QDLohnApp.h"
#include "app/SplashWnd.h"
#include "db/ColumnReaders.h"
#include "db/DBData.h"
#include "db/DBDataList.h"
#include "db/DBDatabase.h"
#include "db/TableIds.h"
#include "values/FormatSafe.h"
#include "db/TypePtr.h"
#include "platform/ui/Afx.h"
#include "platform/ui/Host.h"
#include "util/Files.h"
#include "util/MessageBox.h"
#include "util/ProgressGuard.h"

#include <algorithm>

namespace {

constexpr UINT kProgramIcon = 128;

// The menu commands the checks leave for the main view.
constexpr UINT ID_FIRMA_STAMMDATEN = 40213;
constexpr UINT ID_DIENSTNEHMER_NACHKONTROLLE = 40546;

// "FAKontoUmstellungErfolgt": what the user chose.
constexpr BYTE kTaxOfficeSepaConverted = 1;
constexpr BYTE kTaxOfficeToSepa = 2;
constexpr BYTE kTaxOfficeConverted = 3;
// Besides 0 this is the one stored value for which CheckTaxOfficeAccounts asks again; with 1, 2, 3
// or 5 it stays quiet. The codes live in the database, so renumbering them would change the
// meaning of existing rows.
constexpr BYTE kTaxOfficeAskLater = 4;
constexpr BYTE kTaxOfficeNeverAsk = 5;

// "DNAdressumstellungErfolgt".
constexpr BYTE kAddressAskLater = 2;
constexpr BYTE kAddressNeverAsk = 3;
constexpr BYTE kAddressDialogClosed = 5;

// The questions' command links.
constexpr int kButtonYes = 6;
// Button ids are not the stored codes: this button has id 1 but is saved as state 2, and "never"
// has id 3 but is saved as 5 for the tax office and 3 for the addresses. An answer therefore has
// to be translated before it is stored.
constexpr int kButtonSepa = 1;
constexpr int kButtonConvert = 7;
constexpr int kButtonLater = 2;
constexpr int kButtonNever = 3;

// Null until SetFinanzamtLookup is called; CheckTaxOfficeAccounts then treats the office as not
// found.
FindFinanzamtFn s_pfnFindFinanzamt = nullptr;
// Borrowed, not owned: the registered object has to outlive the correction or be replaced by null
// first.
CPayrollRecalculation* s_pRecalculation = nullptr;

// Exclusive bound: a period of March 2014 is still checked, April 2014 no longer is.
const CDateTime kTaxOfficeAccountsUntil(2014, 4, 1);
// Lies one month before the first corrected year. Payroll rows of December 2018 can thus be
// recalculated and collected, but CompareHousingContributions does not write them back because
// their year is below 2019.
const CDateTime kHousingCorrectionFrom(2018, 12, 1);
constexpr short kFirstCorrectedYear = 2019;

// The command is posted, not sent, so the check returns before the main window handles it. Without
// a main window the command is dropped.
void PostToMainFrame(UINT command)
{
    if (CWnd* pMain = AfxGetMainWnd())
        pMain->PostMessage(WM_COMMAND, command, 0);
}

// The live company record on its (only) row; null when it cannot be read.
CDBData* CompanyRow()
{
    // This moves the shared live record, and callers go on to read and edit whatever row it stands
    // on. The end-of-file test catches a table without a row even when MoveFirst reports success.
    CDBData* pFirma = FindDBData(DBID_FIRMA);
    if (pFirma == nullptr || !pFirma->MoveFirst() || pFirma->IsEOF())
        return nullptr;
    return pFirma;
}

// The company row keeps one decision; TRUE when it was saved.
BOOL StoreDecision(CDBData* pFirma, const char* pszColumn, BYTE nState)
{
    if (!pFirma->Edit())
        return FALSE;
    CTypePtr<CByte>(pFirma, pszColumn) = nState;
    return pFirma->Update();
}

// Fills in what both questions have in common; the caller still has to add the buttons. The title
// serves as window caption and as heading.
TaskDialogDesc MakeQuestion(const char* pszTitle, const std::string& content)
{
    TaskDialogDesc dialog;
    dialog.windowTitle = pszTitle;
    dialog.mainInstruction = pszTitle;
    dialog.mainIcon = kProgramIcon;
    dialog.content = content;
    dialog.commandLinks = true;
    dialog.defaultButton = 1;
    dialog.allowCancel = true;
    dialog.width = 350;
    return dialog;
}

// Recognises a converted account by its bank code. In an Austrian IBAN the code follows the
// country letters and two check digits, so in "AT0001000123" the five characters from index 4 are
// "01000" and the account counts as converted.
BOOL IsTaxOfficeAccountConverted(CDBData* pFirma, BOOL bSepa)
{
    if (bSepa) {
        const std::string iban = AlphaNumOnly(ReadText(pFirma, "FASEPAIBAN"));
        // The length test comes first because compare throws when the start index lies beyond the
        // end of the string, as it would for an empty IBAN.
        return iban.size() >= 9 && iban.compare(4, 5, "01000") == 0;
    }
    const std::string blz = DigitsOnly(ReadText(pFirma, "FABLZ"));
    // Both spellings count, since WriteTaxOfficeState formats the code as a number and so stores
    // 1000 without a leading zero.
    return blz == "1000" || blz == "01000";
}

// An unknown answer falls to "ask later", so a dialog left without a choice never changes the bank
// data and the question can come back.
BYTE TaxOfficeStateOf(int answer)
{
    switch (answer) {
    case kButtonYes:
        return kTaxOfficeSepaConverted;
    case kButtonSepa:
        return kTaxOfficeToSepa;
    case kButtonConvert:
        return kTaxOfficeConverted;
    case kButtonNever:
        return kTaxOfficeNeverAsk;
    default:
        return kTaxOfficeAskLater;
    }
}

// Returns the raw button id, which the caller passes through TaxOfficeStateOf. A company already
// on SEPA gets one "yes" button, the others choose between switching to SEPA and keeping the old
// account format.
int AskTaxOfficeConversion(const std::string& nr, const CFinanzamtBank& office, BOOL bSepa)
{
    TaskDialogDesc dialog = MakeQuestion(
        "Kontoverbindungen Finanzämter",
        FormatSafe("Für die Finanzämter wurden neue Kontoverbindungen veröffentlicht, welche bis spätestens "
                   "30.9.2013 genutzt werden müssen. Die Kontoverbindung dieser Firma für das Finanzamt '%s' wurde "
                   "noch nicht umgestellt. %sWollen Sie diese Umstellung jetzt automatisch durchführen?",
                   nr.c_str(),
                   bSepa ? ""
                         : "Wir empfehlen im Zuge dieser Umstellung auch gleich die SEPA-Umstellung "
                           "durchzuführen. "));
    if (bSepa) {
        dialog.buttons.push_back({kButtonYes,
                                  FormatSafe("&Ja, Kontoverbindung umstellen\nIn den Firmenstammdaten werden für das "
                                             "Finanzamt die IBAN '%s' sowie die restlichen Kontoverbindungsdaten neu "
                                             "eingetragen.",
                                             office.strIBAN.c_str())});
    } else {
        dialog.buttons.push_back(
            {kButtonSepa, FormatSafe("&Ja, Kontoverbindung auf SEPA umstellen\nIn den Firmenstammdaten wird der "
                                     "Überweisungstyp für das Finanzamt auf SEPA umgestellt und die IBAN '%s' sowie "
                                     "die restlichen Kontoverbindungsdaten werden neu eingetragen.",
                                     office.strIBAN.c_str())});
        dialog.buttons.push_back({kButtonConvert,
                                  FormatSafe("Ja, Kontoverbindung &umstellen\nIn den Firmenstammdaten werden für das "
                                             "Finanzamt die BLZ '%ld' sowie die restlichen Kontoverbindungsdaten neu "
                                             "eingetragen.",
                                             office.nBLZ)});
    }
    dialog.buttons.push_back({kButtonLater, "Nein, Änderung &später nochmal vorschlagen"});
    dialog.buttons.push_back({kButtonNever, "Nein, Änderung &nicht mehr vorschlagen"});
    CloseSplashWindow();
    return GetHost().TaskDialog(AfxGetMainWnd(), dialog).button;
}

// Saves the decision and the new bank data in one edit, so the state does not claim a conversion
// whose data was stored separately. "Later" and "never" change the state column alone.
BOOL WriteTaxOfficeState(CDBData* pFirma, BYTE nState, const CFinanzamtBank& office)
{
    if (!pFirma->Edit())
        return FALSE;
    CTypePtr<CByte>(pFirma, "FAKontoUmstellungErfolgt") = nState;
    if (nState == kTaxOfficeSepaConverted || nState == kTaxOfficeToSepa || nState == kTaxOfficeConverted) {
        // States 1 and 2 switch SEPA on, state 3 switches it off. The fields below are filled in
        // either way, so IBAN and BIC are also stored for a company that stays with the BLZ.
        CTypePtr<CByte>(pFirma, "FASEPAAktiv") = nState != kTaxOfficeConverted ? 1 : 0;
        CTypePtr<CBaseText>(pFirma, "FABank") = office.strBank;
        CTypePtr<CBaseText>(pFirma, "FASEPAIBAN") = office.strIBAN;
        CTypePtr<CBaseText>(pFirma, "FASEPABIC") = office.strBIC;
        CTypePtr<CBaseText>(pFirma, "FAKontoNr") = FormatSafe("%ld", office.nKontoNr);
        CTypePtr<CBaseText>(pFirma, "FABLZ") = FormatSafe("%ld", office.nBLZ);
    }
    return pFirma->Update();
}

// Reads the row the record currently stands on; the caller must have positioned it on nNr, which
// is copied into the entry unchecked.
CWFKorrektur EntryOf(CDBData* pAbrechnung, LONG nNr, BOOL bChanged)
{
    CWFKorrektur entry;
    entry.nAbrechnungNr = nNr;
    entry.nWF = ReadMoney(pAbrechnung, "WF");
    entry.nBMGLWF = ReadMoney(pAbrechnung, "BMGLWF");
    entry.nSVGesamt = ReadMoney(pAbrechnung, "SVGesamt");
    entry.nEinbehalteneSV = ReadMoney(pAbrechnung, "EinbehalteneSV");
    entry.bChanged = bChanged;
    return entry;
}

// Walks the rows of a payroll query from the cut-off date on. With a
// progress, its bar counts the rows and the payroll keeps what the
// recalculations of the rows share while they run.
template <class Visit>
BOOL ForEachPayrollFromCutOff(CDBDatabase* pDatabase, WORD nQuery, Visit visit, CProgressGuard* pProgress = nullptr)
{
    CDBData query(nQuery, pDatabase);
    // The cut-off date is the query's parameter and has to be set before Open.
    CTypePtr<CSDate>(&query, 0) = kHousingCorrectionFrom;
    if (!query.Open() || !query.MoveFirst())
        return FALSE;
    // Declared outside the block so that it lives through the whole loop. It is destroyed on
    // return, before the caller ends the transaction, as CRun requires.
    std::unique_ptr<CPayrollRecalculation::CRun> run;
    if (pProgress) {
        const long nRows = query.GetRecordCount();
        // The bar gets at least one step and the run at least zero records: a count of -1 becomes
        // 1 here and 0 in BeginRun, where the cast to size_t would otherwise yield a huge number.
        pProgress->ShowProgressBar(static_cast<int>(std::max(nRows, 1L)));
        run = s_pRecalculation->BeginRun(pDatabase, static_cast<size_t>(std::max(nRows, 0L)));
    }
    while (!query.IsEOF()) {
        // A visitor that returns FALSE ends the walk and makes it fail as a whole.
        if (!visit(CTypePtr<CKey>(&query, "AbrechnungNr").GetValue(),
                   CTypePtr<CKey>(&query, "EinAustrittNr").GetValue()))
            return FALSE;
        if (!query.MoveNext())
            return FALSE;
    }
    return TRUE;
}

// Recalculates every payroll record from the cut-off date on and collects
// the new values (first list) and those of the records with compensation
// for the following month (second list).
BOOL CollectHousingContributions(CDBData* pAbrechnung, CProgressGuard& progress,
                                 std::vector<CWFKorrektur>& recalculated, std::vector<CWFKorrektur>& marked)
{
    CDBDatabase* pDatabase = pAbrechnung->GetDatabase();
    const BOOL bRecalculated = ForEachPayrollFromCutOff(
        pDatabase, DBID_VABRECHNUNGABSTICHTAG,
        [&](LONG nNr, LONG nEinAustritt) {
            // The payroll row, its employment and its child records must be in place before the
            // calculation, which works on the live records.
            if (!pAbrechnung->SeekKey(nNr) || !s_pRecalculation->SeekEinAustritt(nEinAustritt) ||
                !pAbrechnung->FilterChildren() || !pAbrechnung->Edit()) {
                MessageBoxF(MB_ICONERROR, "Fehler beim Bearbeiten des Abrechnungs-Datensatzes!");
                return FALSE;
            }
            // Has to be read before the calculation, which overwrites these columns in the same
            // row.
            const LONGLONG nOldWF = ReadMoney(pAbrechnung, "WF");
            const LONGLONG nOldBMGLWF = ReadMoney(pAbrechnung, "BMGLWF");
            if (!s_pRecalculation->CalcAndSaveAbrechnung(progress)) {
                MessageBoxF(MB_ICONERROR, "Fehler beim Berechnen der Abrechnung!");
                return FALSE;
            }
            const BOOL bChanged = ReadMoney(pAbrechnung, "WF") != nOldWF ||
                                  ReadMoney(pAbrechnung, "BMGLWF") != nOldBMGLWF;
            // A row whose values stayed the same is still collected when EinbehalteneSV is above
            // zero; the compare pass later decides by the stored values whether to write it.
            if (bChanged || ReadMoney(pAbrechnung, "EinbehalteneSV") > 0)
                recalculated.push_back(EntryOf(pAbrechnung, nNr, bChanged));
            progress.Step();
            return TRUE;
        },
        &progress);
    if (!bRecalculated)
        return FALSE;
    // Runs after the first walk and in the same transaction, so it picks up the recalculated
    // values. The entries are marked as changed because the non-compare pass skips those that are
    // not. Without a progress no shared run is started.
    return ForEachPayrollFromCutOff(pDatabase, DBID_VABRECHNUNGABSTICHTAGUEL, [&](LONG nNr, LONG) {
        if (!pAbrechnung->SeekKey(nNr))
            return FALSE;
        marked.push_back(EntryOf(pAbrechnung, nNr, TRUE));
        return TRUE;
    });
}

}  // namespace

void SetFinanzamtLookup(FindFinanzamtFn pfnFind)
{
    s_pfnFindFinanzamt = pfnFind;
}

void RegisterPayrollRecalculation(CPayrollRecalculation* pRecalculation)
{
    s_pRecalculation = pRecalculation;
}

// Passes through the period, the stored decision, the SEPA flag and the present account before it
// asks anything. FALSE means that the company row could not be read or saved; an unknown office or
// a refusal still returns TRUE.
BOOL CheckTaxOfficeAccounts()
{
    const CQDLohnApp* pApp = GetQDLohnApp();
    if (pApp == nullptr || !(pApp->GetPeriod() < kTaxOfficeAccountsUntil))
        return TRUE;
    CDBData* pFirma = CompanyRow();
    if (pFirma == nullptr)
        return FALSE;
    const BYTE nStored = ReadLong(pFirma, "FAKontoUmstellungErfolgt");
    const BYTE nSepa = ReadLong(pFirma, "FASEPAAktiv");
    if ((nStored != 0 && nStored != kTaxOfficeAskLater) || nSepa > 1)
        return TRUE;
    const BOOL bSepa = nSepa == 1;
    if (IsTaxOfficeAccountConverted(pFirma, bSepa))
        return TRUE;

    const std::string nr = DigitsOnly(ReadText(pFirma, "FANr"));
    // The empty test protects std::stol, which throws when there are no digits.
    const CFinanzamtBank* pOffice = s_pfnFindFinanzamt && !nr.empty() ? s_pfnFindFinanzamt(std::stol(nr)) : nullptr;
    // Nothing is stored on this path, so the message returns on later opens until the office is
    // found or an earlier condition ends the check.
    if (pOffice == nullptr) {
        CloseSplashWindow();
        if (MessageBoxF(MB_YESNO | MB_ICONQUESTION,
                        "Es wurde kein Finanzamt mit der Nummer '%s' im Datenbestand von %s gefunden. Wollen Sie in "
                        "den Firmenstammdaten ein korrektes Finanzamt auswählen?",
                        nr.c_str(), AfxGetAppName().c_str()) == IDYES)
            PostToMainFrame(ID_FIRMA_STAMMDATEN);
        return TRUE;
    }
    const BYTE nState = TaxOfficeStateOf(AskTaxOfficeConversion(nr, *pOffice, bSepa));
    // Choosing "later" again while 4 is already stored needs no write; the first time, 0 becomes 4
    // and is saved.
    if (nState == nStored && (nState == kTaxOfficeAskLater || nState == kTaxOfficeNeverAsk))
        return TRUE;
    return WriteTaxOfficeState(pFirma, nState, *pOffice);
}

BOOL CheckAddressSplit()
{
    CDBData* pFirma = CompanyRow();
    if (pFirma == nullptr)
        return FALSE;
    const BYTE nStored = ReadLong(pFirma, "DNAdressumstellungErfolgt");
    if (nStored != 0 && nStored != kAddressAskLater)
        return TRUE;
    CloseSplashWindow();
    TaskDialogDesc dialog =
        MakeQuestion("Aktualisierung des Dienstnehmerstamms",
                     "Aufgrund der neuen SV-Meldung \"Adresse Versicherter\" ist es erforderlich,\ndass die "
                     "Dienstnehmer-Stammdaten für Straßenname, Hausnummer und Stiege/Stock/Tür\nin getrennten Feldern "
                     "abgespeichert sind. Im Rahmen des Datenbankupgrades \nwurde versucht diese Daten automatisch "
                     "aufzutrennen, wir empfehlen jedoch eine manuelle Nachkontrolle.");
    dialog.buttons = {
        {kButtonYes, "&Ja, die Nachkontrolle jetzt durchführen"},
        {kButtonLater, "Nein, die Nachkontrolle &später nochmal vorschlagen"},
        {kButtonNever, "Nein, die Nachkontrolle &nicht mehr vorschlagen"},
    };
    const int answer = GetHost().TaskDialog(AfxGetMainWnd(), dialog).button;
    // The column keeps its value of 0 or 2 here; this check only starts the review and does not
    // record it as done.
    if (answer == kButtonYes) {
        PostToMainFrame(ID_DIENSTNEHMER_NACHKONTROLLE);
        return TRUE;
    }
    // Closing without a listed answer is stored as 5, which silences the question just as "never"
    // does, unlike in the tax office check.
    const BYTE nState = answer == kButtonLater   ? kAddressAskLater
                        : answer == kButtonNever ? kAddressNeverAsk
                                                 : kAddressDialogClosed;
    return StoreDecision(pFirma, "DNAdressumstellungErfolgt", nState);
}

// Stops at the first failure and leaves rows already updated as they are, so the caller must hold
// a transaction and roll it back. The record is left on the last row visited.
BOOL CompareHousingContributions(const std::vector<CWFKorrektur>& list, CDBData* pAbrechnung, CProgressGuard& progress,
                                 BOOL bCompareMode)
{
    for (const CWFKorrektur& entry : list) {
        if (!bCompareMode && !entry.bChanged)
            continue;
        if (!pAbrechnung->SeekKey(entry.nAbrechnungNr))
            return FALSE;
        if (CTypePtr<CSDate>(pAbrechnung, "Monat").GetValue().m_nYear < kFirstCorrectedYear)
            continue;
        // In compare mode the row is left alone when both stored amounts match. With WF 500 stored
        // and 500 in the entry, a differing BMGLWF is still enough to write it.
        if (bCompareMode && ReadMoney(pAbrechnung, "WF") == entry.nWF &&
            ReadMoney(pAbrechnung, "BMGLWF") == entry.nBMGLWF)
            continue;
        if (!pAbrechnung->Edit())
            return FALSE;
        CTypePtr<CMoney>(pAbrechnung, "WF") = entry.nWF;
        CTypePtr<CMoney>(pAbrechnung, "BMGLWF") = entry.nBMGLWF;
        // Zero means that the entry brings no new social insurance amounts, so both stored columns
        // stay untouched.
        if (entry.nEinbehalteneSV != 0) {
            CTypePtr<CMoney>(pAbrechnung, "SVGesamt") = entry.nSVGesamt;
            CTypePtr<CMoney>(pAbrechnung, "EinbehalteneSV") = entry.nEinbehalteneSV;
        }
        if (!pAbrechnung->Update())
            return FALSE;
        progress.Step();
    }
    return TRUE;
}

// Returns TRUE without doing anything once WFKorrekturErledigt is set. After a failure the flag
// stays unset, so a later open starts the correction again.
BOOL CorrectHousingContributions()
{
    CDBData* pFirma = CompanyRow();
    if (pFirma == nullptr)
        return FALSE;
    if (CTypePtr<CBool>(pFirma, "WFKorrekturErledigt").GetValue())
        return TRUE;
    CDBData* pAbrechnung = FindDBData(DBID_ABRECHNUNG);
    // Without the payroll calculation the correction waits for an open that
    // has it.
    if (pAbrechnung == nullptr || s_pRecalculation == nullptr)
        return TRUE;
    CDBDatabase* pDatabase = pAbrechnung->GetDatabase();

    CProgressGuard progress(nullptr, FALSE);
    std::vector<CWFKorrektur> recalculated, marked;
    if (!pDatabase->BeginTrans())
        return FALSE;
    if (!CollectHousingContributions(pAbrechnung, progress, recalculated, marked)) {
        pDatabase->Rollback();
        return FALSE;
    }
    // The recalculation only served to obtain the new values.
    pDatabase->Rollback();
    // The second transaction covers both lists and the flag, so a failure part way through takes
    // back the payroll rows already written.
    if (!pDatabase->BeginTrans())
        return FALSE;
    progress.Step();
    const auto byNumber = [](const CWFKorrektur& a, const CWFKorrektur& b) {
        return a.nAbrechnungNr < b.nAbrechnungNr;
    };
    std::sort(recalculated.begin(), recalculated.end(), byNumber);
    std::sort(marked.begin(), marked.end(), byNumber);
    // The order matters for a record in both lists: the marked entry was read after the whole
    // recalculation and is written last without comparison, so its values prevail.
    if (!CompareHousingContributions(recalculated, pAbrechnung, progress, TRUE) ||
        !CompareHousingContributions(marked, pAbrechnung, progress, FALSE) || !pFirma->Edit()) {
        pDatabase->Rollback();
        return FALSE;
    }
    CTypePtr<CBool>(pFirma, "WFKorrekturErledigt") = TRUE;
    if (!pFirma->Update()) {
        pDatabase->Rollback();
        return FALSE;
    }
    return pDatabase->CommitTrans();
}
