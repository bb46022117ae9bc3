// CMainView: the one view of the main window. It shows nothing of its own;
// it is the command target of every command of the main menu, the toolbar
// and the accelerators, and the CDBView that answers the hooks of the report
// and export framework.
//
// Commands. The message map is grouped by the owner of each group of
// commands: the database and tool commands with the employee filters, the
// master-data, payroll and administration commands, and the update handlers
// that enable every command range by the state of the program (an open
// database, the rights of the logged-in user; see CommandRights.h). A
// command is enabled only when it is permitted and the program can carry it
// out: somebody takes it, and the dialog it opens is registered. Every
// handler checks the rights again before it acts, so a command posted by
// other means does nothing without them and says why. The layers above the
// view (reports/sv, reports/payments) add their commands (AddCommand) and
// their report families (GetFieldRegistry) to the program's view
// (reports/all/ProgramView.h).
//
// Dialogs. The view owns the registry of the dialogs it opens, filled by the
// dialog folders (RegisterMasterDialogs, RegisterPayrollDialogs); it opens
// every dialog through it, with the record whose table id is the dialog's id
// and the main frame as parent. The payroll list dialog (140) serves both
// payroll commands: with a selection in the request it is the automatic
// payroll's, without one the manual payroll's.
//
// Hooks. The view maps report and export ids to their data, layouts,
// secondary data and selection lists (tables in reports/data), answers the
// wage slips' and vouchers' pass and row overrides, re-posts commands when a
// report run ends, and opens the preview as the option "Preview" says. The
// hooks that the report families fill (targets, preparation, fields,
// marking) are declared here with the framework's defaults.
//
// User-interface thread only. The view registers itself as the main view
// (GetMainView) for its lifetime.
#pragma once

#include "forms/DialogRegistry.h"
#include "reports/CommandRights.h"
#include "reports/DBView.h"
#include "reports/ExportFollowUp.h"
#include "reports/ReportRegistry.h"
#include "reports/fields/ReportClock.h"
#include "reports/fields/ReportFieldState.h"
#include "values/DateTime.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CCmdUI;
class CDBData;
class CReportRowList;
class CReportSumList;
class CType;
class CMainDoc;
class CProgressGuard;
class CWnd;

struct CFieldContext;

class CMainView : public CDBView {
public:
    explicit CMainView(CMainDoc* document);
    ~CMainView() override;

    CMainDoc* GetMainDocument() const { return m_pMainDoc; }
    CDialogRegistry& GetDialogRegistry() { return m_dialogs; }
    // The providers of the report families' fields: reports' own families
    // register in the constructor, the layers above the view add theirs.
    CReportRegistry& GetFieldRegistry() { return m_fieldRegistry; }

    // ---- the commands of the layers above the view ---------------------------------------
    // A command that a higher layer (reports/sv, reports/payments) adds: its
    // handler runs as the view's own do, only while the command is permitted
    // (else the user is told why). `isAvailable` tells whether the program
    // can carry it out now (its report's or export's layout and data are in
    // the open file): the command is greyed while it cannot. An export
    // command's `hasExportData` is asked again before the handler runs,
    // which then does nothing without it.
    void AddCommand(UINT nId, std::function<void()> handler, std::function<BOOL()> isAvailable);
    void AddExportCommand(UINT nId, std::function<void()> handler, std::function<BOOL()> hasExportData);

    // ---- enabling ---------------------------------------------------------------------
    // The database state and the rights of the logged-in user.
    CCommandState GetCommandState() const;
    // Somebody takes the command and the dialog it opens is registered.
    BOOL IsCommandAvailable(UINT nId);
    // Permitted in the current state and available.
    BOOL IsCommandEnabled(UINT nId);

    // ---- hooks of the framework -----------------------------------------------------
    // The option "Preview".
    BOOL UsePrintPreview(WORD nId) override;
    // The open document's database.
    CDBDatabase* GetReportDatabase(WORD nId) override;
    WORD GetDataId(WORD nId) override;
    WORD GetExportLayoutId(WORD nExportId) override;
    WORD GetReportLayoutId(WORD nReportId) override;
    WORD GetSecondaryDataId(WORD nId, WORD nDefaultId) override;
    WORD GetReportSelectionId(WORD nReportId) override;
    WORD GetExportSelectionId(WORD nExportId) override;
    // The record-selection dialog of a run: print or export dialog by id.
    static WORD GetSelectionDialogId(WORD nId, BOOL bPrint);
    // The wage slip with contribution bases (data 65308, 65419) leaves out
    // the passes introduced by the record codes 40, 42, 45 and 46 for a row
    // without the health insurer's employer account.
    BOOL GetFieldOverride(REPORTFIELDREQUEST* pRequest, const EXPORTRECORD* pSeparator) override;
    // The cost-centre voucher (data 65226) skips its data records for a row
    // without cost centre.
    BOOL SkipItem(REPORTFIELDREQUEST* pRequest) override;
    // The payroll journal as text writes its line for every row of its
    // query; other exports group their rows by key.
    BOOL GroupsExportRowsByKey(WORD nExportId) override;
    // The override and the skip only read the row; a row group counts only
    // for a data id with a pass provider.
    BOOL TakesPartInEveryRowGroup(REPORTFIELDREQUEST* pRequest) override;
    // The end of every record of a run: the provider the report families
    // registered for the data id (ReportRegistry.h), else TRUE.
    BOOL OnReportRecordEnd(REPORTFIELDREQUEST* pRequest) override;
    // Re-opens the conversion dialogs after their control lists, and runs a
    // report's command again for the records not yet ticked.
    void OnReportFinished(WORD nId, WORD nCommandId, REPORTFIELDREQUEST* pRequest, int nArgument, BOOL bAgain) override;
    // The layout changes of the payment proofs and the sick notes; always TRUE.
    BOOL CustomizeLayout(WORD nId, REPORTLAYOUT* pReportLayout, EXPORTLAYOUT* pExportLayout) override;
    // After printing (argument 0): the printed health-insurance vouchers are
    // marked, the wage slips, registrations and garnishment transfers of the
    // run are marked when the user says so, and the report's follow-up runs
    // (as at the end of a preview). After an export file was closed
    // (argument 1): the registrations and cancellation advices it carries
    // get their export date. Each marking in one transaction of its own.
    void OnReportPrinted(WORD nId, WORD nCommandId, REPORTFIELDREQUEST* pRequest, int nArgument, BOOL bAgain) override;
    // Filled by the report families; the framework's defaults until then.
    BOOL GetExportTarget(int nKind, std::string& strPath, std::string& strProtocolFolder, BOOL& bAppend,
                         BOOL& bConfirmOverwrite, BOOL& bProtocolCopy, BOOL& bAllowEmpty) override;
    void OnExportFinished(int nKind, BOOL bSuccess, const std::string& strPath, const std::string& strProtocolFolder,
                          BOOL bProtocolResult, const std::string& strCopyName, const std::string& strMessage,
                          WORD nExportId, REPORTFIELDREQUEST* pRequest) override;
    BOOL PrepareReportData(REPORTFIELDREQUEST* pRequest) override;
    BOOL GetReportFieldValue(REPORTFIELDREQUEST* pRequest) override;
    void ReleaseReportData(REPORTFIELDREQUEST* pRequest) override;
    BOOL GetCommonFieldValue(REPORTFIELDREQUEST* pRequest) override;
    // The context of one call of a report family's field provider
    // (reports/fields/FieldContext.h), valid for the call.
    CFieldContext FieldContext();

    // ---- report fields (reports/fields) ------------------------------------------------------
    // The common fields, then the provider the report families registered
    // for the data id (AnswerField); a text error of a field's computation
    // becomes the field's text.
    BOOL GetFieldValue(REPORTFIELDREQUEST* pRequest);
    // Runs `run` in one transaction with the contribution groups that the
    // report or export of the id reads (the health insurers' payments and
    // the reduced unemployment-insurance contributions); the run alone for
    // any other id. FALSE when the preparation failed (rolled back).
    BOOL RunWithContributionGroups(WORD nId, const std::function<void()>& run);

    // The clock of the reference numbers and customer references (null:
    // the system's), and the counters of the reference numbers.
    void SetReportClock(CReportClock* pClock) { m_pReportClock = pClock; }
    CReferenceCounters& GetReferenceCounters() { return m_fieldState.counters; }

    // ---- the mBGM runs (reports/MainViewMbgm.cpp) ------------------------------------------
    // Print or export, cancellation, correction mode or transfer list: the
    // preconditions with their messages, the data preparation in one
    // transaction, then the report or export run.
    void RunMBGM(BOOL bExport, BOOL bStorno, const char* pszPreselection, int nCommandId, BOOL bCorrection,
                 BOOL bTransfer);
    // The cancellation export of command 41657, and the one the payroll-record
    // dialogs start for an employee (command id -1, "surname first name").
    void OnStornoMBGMExport();
    void RunMBGMForDialog(int nCommandId, const std::string& employeeName);
    // The export pre-checks: a DVR number, and the test-data question.
    BOOL CheckDVRNrForExport();
    BOOL ConfirmTestDataExport();
    // The pre-check of the tax-office returns: the company's tax-office and
    // tax numbers (reports/MainViewExportRun.cpp).
    BOOL CheckFANrForExport();

    // ---- the registrations of casual workers (reports/MainViewFallweise.cpp) -----------
    // The four exports the casual workers' month dialog (selector -1) and the
    // BV correction (its selectors 65210 and 65209, which keep the employees
    // with a severance-fund correction of the month) start: registration and
    // deregistration, their cancellation, and before 2019 the minimum-data
    // registration and its cancellation. Each chooses its export id by the
    // payroll month, runs the export checks and writes the data file.
    void OnFallweiseAnAbmeldung(int nSelector);
    void OnFallweiseStornoAnAbmeldung(int nSelector);
    void OnFallweiseMindestangabenAnmeldung(int nSelector);
    void OnFallweiseStornoMindestangabenAnmeldung(int nSelector);
    // Commands 41550 and 41551: the checks, then the export of the id.
    void ExportFallweiseAnAbmeldung(WORD nExportId, int nCommandId);
    void ExportFallweiseStornoAnAbmeldung(WORD nExportId, int nCommandId);

    // ---- database and tool commands, employee filters -------------------------------------
    void OnNewDatabase();
    void OnOpenDatabase();
    void OnCloseDatabase();
    void OnRepairDatabase();
    void OnBackupDatabase();
    void OnRestoreDatabase();
    void OnLockAndLogin();
    void OnOpenDatabaseFolder();
    void OnCopyDatabasePath();
    void OnOpenRecentDatabase(UINT nId);
    void OnCalculator();
    void OnCheckForUpdates();
    void OnAutoUpdateCheck();
    void OnStartRemoteSupport();
    void OnEmployeeFilter(UINT nId);
    // A link of the remote-support consent: opened only as a web address
    // (http or https); anything else is refused with a message.
    static BOOL OpenWebLink(const std::string& address);

    // ---- exports: the last export file, the database copies, the marking -----------------------
    // The last export file (or the last social-insurance data file).
    const std::string& GetLastExportPath(BOOL bSocialInsurance) const
    {
        return m_exportFollowUp.GetLastExportPath(bSocialInsurance);
    }
    void OnShowExportFile();
    void OnCopyExportPath();
    void OnSVTransfer();
    void OnStartELDADialog();
    // 41573 (and 41581, which no menu names any more: both write the same):
    // the master and payroll tables copied into a database file in the
    // program's own format, which the user names; the copy gets the
    // follow-up of the export kind 12.
    void OnExportAccess(UINT nId);
    // The exports whose file the user names (reports/MainViewExportRun.cpp):
    // 41580 the employee master for the ELDA capture program, 41616 the
    // payroll account as text, 41617 the payroll journal as text, one file
    // written month by month over the payroll year (January creates it,
    // the later months append; the loop ends at the first month that
    // fails). Cancelling the file prompt ends the command.
    void OnExportDienstnehmerELDA();
    void OnExportLohnkontoText();
    void OnExportLohnjournalText();
    // The municipal-tax declaration file of the payroll year ("Gemeinde.xml").
    void OnExportKommStErklaerung();
    // The Vienna employer levy's declaration of the payroll year
    // ("Dienstgeberabgabe.xml"), after the user confirmed that the closing
    // dates of the establishments are reported with it.
    void OnExportDienstgeberabgabe();
    // "Export für Bank" of the SEPA conversion (dialog 323): the list of the
    // accounts still to convert, for the bank whose account the user orders
    // it from (the only one, else the one chosen in dialog 324 and kept in
    // the option "SEPAUmstellungBankKontoNr"), into a file the user names
    // (export 65254, kind 2). Refused without any bank account.
    void ExportSEPAAccountData();
    // An export command can run: its export has a layout and the data it
    // reads is in the open database (a saved query whose text the file
    // holds). Other commands: TRUE.
    BOOL IsExportDataAvailable(UINT nId);
    // TRUE when the open file holds the data of the id: a stored table, or a
    // saved query whose SQL the file has.
    BOOL HasDataInFile(WORD nDataId);
    // After a written mBGM export (65202, 65200): stores its messages, their
    // lines and the cancellations of the sent storno rows, and points the
    // payroll lines at the messages that reported them, in one transaction
    // (a failing step leaves nothing marked). Other ids: TRUE at once.
    BOOL MarkMBGMReported(WORD nExportId, CDBData* pSent);
    // After printed or exported wage slips (the eight wage-slip runs): asks
    // whether they are to be recorded as reported (a storno run: as
    // cancelled) and records them in one transaction; a failing step leaves
    // nothing recorded. Other ids return at once.
    void MarkLohnzettelReported(WORD nId, BOOL bExport, CDBData* pData);
    // The garnishment transfers a payment form or transfer file carried
    // (listed in the field state while the run asks for their fields):
    // after the printed forms (65272, 65273) or their written file,
    // MarkPfaendungTransfers asks whether they were paid and marks them, in
    // one transaction, and the list starts empty again. Other ids: FALSE at
    // once.
    BOOL MarkPfaendungTransfers(WORD nId, BOOL bExported);
    BOOL AskMarkPfaendungTransfersPaid(CWnd* pParent, const std::string& verb, const std::string& participle);
    // After a registration run (exported, or printed): asks whether its
    // employment periods are to be marked as reported (or, for
    // cancellations, unmarked) and marks all of them in one transaction;
    // one failing row leaves none marked. Other runs return at once.
    void AskMarkRegistrationsReported(WORD nId, BOOL bExported, REPORTFIELDREQUEST* pRequest);
    // After the employee address list: asks, until it was confirmed once,
    // whether the employees' addresses were converted correctly, and keeps
    // the answer in the company record (1 yes, 2 ask again, 5 otherwise).
    void ConfirmEmployeeAddressConversion();
    // Before an mBGM run: TRUE when every payroll record of the current month
    // with a health insurer's employer account has its mBGM lines; otherwise
    // names up to ten of the employees and returns FALSE.
    BOOL CheckMBGMCompleteness();

    // ---- print commands (reports/print) -------------------------------------------------
    // A print command of the table: its refusal by payroll month, its report
    // id, filter values and selection title, then the report run.
    void OnPrintCommand(UINT nId);
    // FALSE for a print command whose report (as chosen now) has no layout;
    // TRUE for every other command.
    BOOL IsPrintReportAvailable(UINT nId);

    // ---- master data, payroll and administration ---------------------------------------------
    // The list commands of the master data and the administration: their
    // list query's parameters, the dialog, nothing afterwards.
    void OnListCommand(UINT nId);
    // 40546: the employees' address list, then the employee list.
    void OnDienstnehmerNachkontrolle();
    // 40455: the year's levy sums into their work table, then the yearly
    // journal of the establishments, in one transaction.
    void OnLohnjournalBetriebJahr();
    // 40424, 40425, 40446, 40447, 40482, 40483: the booking or cost-centre
    // voucher; the work tables of the month, or of January to December, are
    // filled and the report runs in one transaction, rolled back when a
    // step fails.
    void OnVoucherCommand(UINT nId);
    // 40496: the employer's transfer list of the payroll month; the work
    // table is filled and the list printed in one transaction, rolled back
    // when the fill fails. Offered while the open file holds the list's
    // queries (with the option "PrintGKK" also the health insurers').
    void OnUeberweisungslisteDG();
    BOOL IsUeberweisungslisteDGAvailable();
    // 41579 and 41583: the booking or the cost-centre voucher of the payroll
    // month for the company into "FIBU.txt", in the layout of the option
    // "ExportFIBUTyp" (reports/MainViewFibuExport.cpp); the work tables are
    // filled and the file written in one transaction, rolled back when a
    // step fails.
    void OnExportBuchungsbelegFirma();
    void OnExportKostenstellenbelegFirma();
    void RunFibuExport(UINT nCommandId, BOOL bCostCentres);
    // The export layout of the option "ExportFIBUTyp" (an empty or unknown
    // value: the first program's).
    WORD GetFibuExportId(BOOL bCostCentres) const;
    // 40207 and 40213 (opened to choose the tax office).
    void OnFirma(BOOL bChooseTaxOffice);
    void OnInfoAbrechnung();
    void OnFallweise();
    void OnOptionen();
    void OnEinstellungen();
    void OnPageSetup();
    void OnCheckError();
    void OnDatabaseQuery();
    void OnSchnellDruck();
    // 41752 and 41748: the conversion dialog; its "Kontrollliste &drucken"
    // prints the check list (the view opens the dialog again after it).
    void OnMBGMUmstellung();
    void OnSEPAUmstellung();
    void OnSchwerarbeitszeitenUebernehmen();
    void OnTeuerungsAufrollungen();
    // The manual (FALSE) and the automatic (TRUE) payroll.
    void OpenAbrechnung(BOOL bAutomatic);
    // The questions before a payroll of the month; FALSE ends the command.
    BOOL CheckPayrollPreconditions();

private:
    // The message map, by owner.
    void RegisterDatabaseCommands();
    void RegisterPayrollCommands();
    void RegisterEnabling();
    // A command whose handler runs only when the command is permitted now
    // (else the user is told why) and available.
    void Command(UINT nId, void (CMainView::*handler)());
    void Command(UINT nId, std::function<void()> handler);
    void CommandRange(UINT nFirst, UINT nLast, void (CMainView::*handler)(UINT));
    BOOL CheckCommand(UINT nId);
    // The open database can only be read: what would store a result is
    // refused or left out.
    BOOL IsDatabaseReadOnly() const;
    void RegisterExportCommands();
    void RegisterPrintCommands();
    void RegisterExportRunCommands();
    // What follows the end of a report: the conversion dialogs again after
    // their control lists, the address question after the address list, or
    // the command again for the records not yet ticked.
    void FollowUpReport(WORD nId, WORD nCommandId, BOOL bAgain);
    // Asks for the file of an export the user names; it becomes the target
    // of the export kinds 2 and 7 to 11. FALSE when the user cancelled.
    BOOL PromptExportPath(const std::string& title, const char* pszFilter, const char* pszExtension = "txt");
    // The options of the social-insurance transfer programs.
    CTransferProgramSettings GetTransferProgramSettings() const;
    // A printout of the quick print, run as if chosen from the menu; returns
    // once its preview or print is over, so that the next one starts after
    // it.
    void RunQuickPrintCommand(UINT nId);
    // A command of the document, once the installation's folders are known.
    void RunDocumentCommand(const std::function<void()>& command);
    void UpdateCommand(CCmdUI* pCmdUI);

    // Runs the dialog of the id on the record, with the main frame as parent.
    INT_PTR RunDialog(UINT nDialogId, CDBData* pRecord, CNrSelection* pSelection = nullptr, int nMode = 0,
                      BOOL bFlag = FALSE);
    // Asks the question on the reduced employer contribution of 2023 and
    // 2024 when it is due; FALSE when storing the answer failed.
    BOOL AskReducedContribution();
    // "Es sind keine aktiven %s vorhanden!" with the filter's caption.
    static void ShowNoActiveEmployees();
    BOOL StoreReducedContribution(BOOL bReduced);
    void RunAutomaticPayroll(CDBData* pList, CProgressGuard& guard);
    void RegisterMBGMCommands();
    // 41550, 41551, 41637, 41638 and the month dialog's exports.
    void RegisterFallweiseCommands();
    // A casual workers' export: its refusal before 2019 (minimum-data
    // registrations), the checks, then the file; bRegistration passes the
    // BV correction's switch as the second parameter.
    void RunFallweiseExport(WORD nExportId, int nCommandId, BOOL bRegistration);
    // The four preparation steps of an mBGM run with their status texts and,
    // for the transfer list, the contribution groups it reads, in one
    // transaction; FALSE when a check or step failed (rolled back).
    BOOL PrepareMBGMData(CType** ppParams, BOOL bCorrection, BOOL bStorno, BOOL bTransfer);
    // The work tables of one month for the vouchers: the levy bookings, the
    // contribution-statement sums, the booking lines and, when asked, their
    // split over the cost centres (appended, or after emptying the table).
    BOOL PrepareVoucherMonth(const CDateTime& month, BOOL bCostCentres, BOOL bEmptyFirst);

    CMainDoc* m_pMainDoc;
    CDialogRegistry m_dialogs;
    // The target that the user picked for the exports whose file name is
    // asked for.
    std::string m_strUserExportPath;
    // The last export file written and the last social-insurance data file,
    // and the follow-up actions on them.
    CExportFollowUp m_exportFollowUp;
    // The report fields: the clock (null: the system's) and the state the
    // providers keep between calls.
    CReportClock* m_pReportClock = nullptr;
    CReportFieldState m_fieldState;
    // The providers of the report families whose fields are free functions.
    CReportRegistry m_fieldRegistry;
    // The availability tests of the commands the higher layers added, by id.
    std::map<UINT, std::function<BOOL()>> m_addedCommandAvailable;
    std::map<UINT, std::function<BOOL()>> m_addedExportData;
    CReportClock& ReportClock();
};
