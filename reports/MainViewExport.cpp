// CMainView: the end of every export run (the follow-up on the written file
// and the marking of what was reported), the commands of the menu "Export"
// that work on the last export file, and the copies of the database into a
// file the user names.
#include "reports/MainView.h"

#include "app/QDLohnApp.h"
#include "app/SplashWnd.h"
#include "db/DBData.h"
#include "db/DBDataList.h"
#include "db/DBDatabase.h"
#include "db/DBRecordset.h"
#include "db/TableIds.h"
#include "db/TypePtr.h"
#include "document/AccessExport.h"
#include "document/MainDoc.h"
#include "payroll/Spalten.h"
#include "platform/ui/Afx.h"
#include "platform/ui/Host.h"
#include "reports/MainViewCommands.h"
#include "reports/ReportFieldRequest.h"
#include "reports/fields/ReportRow.h"
#include "util/Files.h"
#include "util/MessageBox.h"
#include "values/TypeDate.h"

#include <string>
#include <vector>

namespace {

// The export kind of the database copies, which are not written by an
// export run and are not kept in the protocol folder.
constexpr int kAccessCopyKind = 12;
// Given in place of an export id by OnExportAccess, which passes no request either, so
// AskMarkRegistrationsReported has no rows to mark and returns.
constexpr WORD kNoExportId = 0xFFFF;
constexpr UINT kQuestionIcon = 128;

// Marks the employment period of every row of the data in one transaction:
// a registration stamps the column unless it holds a stamp already, a
// cancellation clears it; one statement per period, which touches that one
// column only. Any failing step (its own error shown by the database layer)
// and a period no longer there roll all of it back.
BOOL MarkRegistrations(const REGISTRATIONMARK& mark, CDBData* pData, CDBDatabase* pDatabase)
{
    // Both databases are needed: the one of the data carries the transaction, pDatabase runs the
    // update and reports how many rows it touched.
    CDBDatabase* pDataDatabase = pData->GetDatabase();
    if (!pDatabase || !pDataDatabase)
        return FALSE;
    // The time is taken once, before the loop, so all periods marked by one run carry the same
    // stamp.
    CDateTime now;
    now.SetNow();
    const CDaoValue stamp = mark.bCancel ? CDaoValue() : CDaoValue(DateToIsoText(now));
    std::vector<LONG> keys;
    // The report data holds the period's key in ListeNr; it is matched against EinAustrittNr
    // below. The keys are read before the transaction opens, so a failure here has nothing to roll
    // back.
    if (!pData->ReadKeyOfEachRow("ListeNr", keys))
        return FALSE;
    // One inner list per execution of the statement, in the order Param0, Param1. The keys 17 and
    // 23 give {stamp, 17} and {stamp, 23}; swapping the two values would compare the stamp with
    // the key column.
    std::vector<std::vector<CDaoValue>> periods;
    periods.reserve(keys.size());
    for (LONG nKey : keys)
        periods.push_back({stamp, CDaoValue(static_cast<long>(nKey))});
    const std::string column = mark.pszColumn;
    // A column name cannot be a query parameter, so it is joined into the text and has to come
    // from the mark's own definition. NZ returns the column's present value unless it is Null, so
    // reporting a period again keeps the first stamp.
    const std::string sql = "UPDATE EinAustritt SET " + column + " = " +
                            (mark.bCancel ? std::string("Param0") : "NZ(" + column + ", Param0)") +
                            " WHERE EinAustrittNr = Param1";
    if (!pDataDatabase->BeginTrans())
        return FALSE;
    if (!pDatabase->ExecuteSQLRows(sql, periods)) {
        pDataDatabase->Rollback();
        return FALSE;
    }
    // An update that finds no row is no error to the database, so only the count reveals a deleted
    // period: with three keys and one period gone, 2 is not 3 and the other two stamps are undone
    // as well.
    if (pDatabase->GetRecordsAffected() != static_cast<long>(periods.size())) {
        pDataDatabase->Rollback();
        MessageBoxF(MB_ICONERROR, "Datensatz konnte nicht gefunden werden oder wurde bereits gelöscht (%s)!",
                    "EinAustritt");
        return FALSE;
    }
    return pDataDatabase->CommitTrans();
}

}  // namespace

void CMainView::RegisterExportCommands()
{
    Command(ID_SHOW_EXPORT_FILE, &CMainView::OnShowExportFile);
    Command(ID_COPY_EXPORT_PATH, &CMainView::OnCopyExportPath);
    Command(ID_SV_TRANSFER, &CMainView::OnSVTransfer);
    Command(ID_ELDA_DIALOG, &CMainView::OnStartELDADialog);
    // The handler needs to know which of the two commands was chosen, so a lambda hands it the id.
    Command(ID_EXPORT_ACCESS97, [this] { OnExportAccess(ID_EXPORT_ACCESS97); });
    Command(ID_EXPORT_ACCESS2000, [this] { OnExportAccess(ID_EXPORT_ACCESS2000); });
}

// Builds the settings anew for each follow-up or transfer command, so they reflect what the
// application holds at that moment. Without an application object the default-constructed settings
// are returned.
CTransferProgramSettings CMainView::GetTransferProgramSettings() const
{
    CTransferProgramSettings settings;
    if (const CQDLohnApp* pApp = GetQDLohnApp())
        settings = {pApp->GetExportSVProgDir(), pApp->GetExportSVProgTyp(), pApp->GetExportSVProgParam()};
    return settings;
}

// The follow-up of the file, then the marking of what the run reported.
// A failed run and the payroll journal's months before December have
// neither.
void CMainView::OnExportFinished(int nKind, BOOL bSuccess, const std::string& strPath,
                                 const std::string& strProtocolFolder, BOOL bProtocolResult,
                                 const std::string& strCopyName, const std::string& strMessage, WORD nExportId,
                                 REPORTFIELDREQUEST* pRequest)
{
    if (!bSuccess || !FindExportFollowUpGroup(nKind))
        return;
    m_exportFollowUp.OnExportFinished(nKind, bSuccess, strPath, strProtocolFolder, bProtocolResult, strCopyName,
                                      strMessage, GetTransferProgramSettings(), AfxGetMainWnd());
    // A database that can only be read asks for no mark it could not save.
    if (IsDatabaseReadOnly())
        return;
    // The marking steps come after the file's follow-up. The request may be null, as it is for the
    // database copies; the first two steps then receive null data, and the registrations' step
    // checks the request itself.
    MarkMBGMReported(nExportId, pRequest ? pRequest->pData : nullptr);
    MarkLohnzettelReported(nExportId, TRUE, pRequest ? pRequest->pData : nullptr);
    AskMarkRegistrationsReported(nExportId, TRUE, pRequest);
    MarkPfaendungTransfers(nExportId, TRUE);
}

void CMainView::OnShowExportFile()
{
    m_exportFollowUp.OnShowExportFile();
}

void CMainView::OnCopyExportPath()
{
    m_exportFollowUp.OnCopyExportPath();
}

void CMainView::OnSVTransfer()
{
    m_exportFollowUp.OnSVTransfer(GetTransferProgramSettings());
}

void CMainView::OnStartELDADialog()
{
    m_exportFollowUp.OnStartELDADialog(GetTransferProgramSettings());
}

void CMainView::OnExportAccess(UINT nId)
{
    // Any id other than ID_EXPORT_ACCESS97 selects the Jet 4 format.
    const BOOL bAccess97 = nId == ID_EXPORT_ACCESS97;
    if (!PromptExportPath("Stammdaten in zirbo-Datenbank exportieren",
                          "zirbo-Datenbanken (*.zirbo)|*.zirbo|Alle Dateien (*.*)|*.*|", "zirbo"))
        return;
    // m_strUserExportPath was set by the prompt just before; a cancelled prompt has already
    // returned, so a path left from an earlier export is not written to.
    if (!m_pMainDoc->ExportToAccessFile(m_strUserExportPath, nullptr, nullptr,
                                        bAccess97 ? kExportFormatJet3 : kExportFormatJet4))
        return;
    // No export run stands behind a database copy, so the handler reports the end itself. The
    // empty protocol folder goes with a kind that is not kept there.
    OnExportFinished(kAccessCopyKind, TRUE, m_strUserExportPath, std::string(), FALSE, std::string(), std::string(),
                     kNoExportId, nullptr);
}

// Asks whether the rows just reported should be marked, and marks them only on a yes. bExported
// changes nothing but the wording, between exported and printed registrations.
void CMainView::AskMarkRegistrationsReported(WORD nId, BOOL bExported, REPORTFIELDREQUEST* pRequest)
{
    // Ids without a registration mark leave here silently, which lets OnExportFinished call this
    // for every kind of export.
    const REGISTRATIONMARK* pMark = FindRegistrationMark(nId);
    if (!pMark || !pRequest || !pRequest->pData)
        return;
    const std::string registrations = pMark->pszRegistrations;
    const std::string participle = bExported ? "exportierten" : "gedruckten";
    const std::string mark = pMark->bCancel ? "als storniert markieren" : "als gemeldet markieren";
    const std::string marked = pMark->bCancel ? "als storniert gekennzeichnet" : "als gemeldet gekennzeichnet";
    TaskDialogDesc dialog;
    dialog.mainIcon = kQuestionIcon;
    dialog.windowTitle = registrations + (bExported ? " exportieren" : " drucken");
    dialog.mainInstruction = "Möchten Sie die " + registrations + " " + mark + "?";
    dialog.buttons = {{IDOK, "Ja, die " + participle + " " + registrations + " " + mark},
                      {IDCANCEL, "Nein, die " + participle + " " + registrations + " nicht " + mark}};
    dialog.commandLinks = true;
    dialog.footer = "Es wird empfohlen, dass " + registrations +
                    " sofort nach der erfolgreichen Meldung an die Krankenkasse " + marked +
                    " werden. Hierdurch wird der Zeitstempel im Programm gespeichert und Sie können im "
                    "Auswahldialog einfach danach sortieren.";
    dialog.allowCancel = true;
    dialog.width = 250;
    // Closing the dialog counts as a no: anything but IDOK leaves the stamps untouched.
    if (GetHost().TaskDialog(AfxGetMainWnd(), dialog).button != IDOK)
        return;
    MarkRegistrations(*pMark, pRequest->pData, m_pMainDoc->GetDatabase());
}

// Asks for the check of the converted employee addresses and keeps the answer in the company
// record, where the next call reads it to decide whether to ask again.
void CMainView::ConfirmEmployeeAddressConversion()
{
    CDBData* pFirma = FindDBData(DBID_FIRMA);
    if (!pFirma || !pFirma->MoveFirst() || pFirma->IsEOF())
        return;
    const CTypePtr<CByte> state(pFirma, "DNAdressumstellungErfolgt");
    // An empty state, 0 and 2 (postponed) bring the question; any other value, such as the 1 of a
    // finished check, ends it.
    if (!state.IsEmpty() && state.GetValue() != 0 && state.GetValue() != 2)
        return;
    // Closed only once the question is certain to appear, so that the splash window does not stand
    // in front of the dialog.
    CloseSplashWindow();
    TaskDialogDesc dialog;
    dialog.mainIcon = kQuestionIcon;
    dialog.windowTitle = "Aktualisierung des Dienstnehmerstamms";
    dialog.mainInstruction = dialog.windowTitle;
    dialog.content = "Sind die Dienstnehmer-Stammdaten korrekt umgestellt worden?";
    dialog.buttons = {{IDYES, "&Ja, die Nachkontrolle ist abgeschlossen."},
                      {IDCANCEL, "Nein, die Nachkontrolle &später nochmals vorschlagen"}};
    dialog.commandLinks = true;
    dialog.allowCancel = true;
    dialog.width = 350;
    const int answer = GetHost().TaskDialog(AfxGetMainWnd(), dialog).button;
    // Editing starts after the answer, so the record is not held in edit mode while the dialog
    // waits.
    if (!pFirma->Edit())
        return;
    // Yes stores 1 and is final, cancel stores 2 and asks again next time; any other result stores
    // 5, which also stops the question.
    const BYTE value = answer == IDYES ? 1 : answer == IDCANCEL ? 2 : 5;
    CTypePtr<CByte>(pFirma, "DNAdressumstellungErfolgt") = value;
    pFirma->Update();
}

// Returns TRUE only when the query was read to its end without finding a payroll lacking mBGM
// data. A failure on the way gives FALSE without the message, so callers must not take FALSE to
// mean that the user was told something.
BOOL CMainView::CheckMBGMCompleteness()
{
    const CQDLohnApp* pApp = GetQDLohnApp();
    CDBDatabase* pDatabase = m_pMainDoc->GetDatabase();
    if (!pApp || !pDatabase)
        return FALSE;
    CDBData records(DBID_VMBGMABRECHNUNGCHECK, pDatabase);
    // The payroll period is the query's filter value and must be set before Open.
    CTypePtr<CSDate>(&records, 0) = pApp->GetPeriod();
    if (!records.Open() || !records.MoveFirst())
        return FALSE;
    constexpr long kNamesShown = 10;
    long nCount = 0;
    std::string names;
    while (!records.IsEOF()) {
        ++nCount;
        // The list is cut but the count goes on: with 13 records the first ten names are listed,
        // the eleventh adds the dots once, the last two add nothing, and the message still says
        // 13.
        if (nCount <= kNamesShown)
            names += "-) " + ReadText(&records, "Nachname") + " " + ReadText(&records, "Vorname") + "\r\n";
        else if (nCount == kNamesShown + 1)
            names += "...\r\n";
        if (!records.MoveNext())
            return FALSE;
    }
    if (nCount == 0)
        return TRUE;
    MessageBoxF(MB_ICONERROR,
                "Es existieren noch %ld Abrechnungen im aktuellen Monat ohne mBGM-Informationen. Bitte führen Sie "
                "einen Monatsabschluss durch, da die mBGM sonst unvollständig sein könnte:\r\n%s",
                nCount, names.c_str());
    return FALSE;
}
