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
// other means does nothing without them and says why.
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

#include "dialogs/payroll/administration/MBGMUmstellung.h"
#include "dialogs/payroll/administration/SEPAUmstellung.h"
#include "forms/DialogRegistry.h"
#include "reports/CommandRights.h"
#include "reports/DBView.h"
#include "reports/ExportFollowUp.h"
#include "reports/ReportRegistry.h"
#include "reports/fields/PaymentFile.h"
#include "reports/fields/ReportClock.h"
#include "reports/fields/ReportFieldState.h"
#include "values/DateTime.h"

#include <array>
#include <functional>
#include <memory>
#include <set>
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
    // Re-opens the conversion dialogs after their control lists, and runs a
    // report's command again for the records not yet ticked.
    void OnReportFinished(WORD nId, WORD nCommandId, REPORTFIELDREQUEST* pRequest, int nArgument,
                          BOOL bAgain) override;
    // The layout changes of the payment proofs and the sick notes; always TRUE.
    BOOL CustomizeLayout(WORD nId, REPORTLAYOUT* pReportLayout, EXPORTLAYOUT* pExportLayout) override;
    // After printing (argument 0): the printed health-insurance vouchers are
    // marked, the wage slips, registrations and garnishment transfers of the
    // run are marked when the user says so, and the report's follow-up runs
    // (as at the end of a preview). After an export file was closed
    // (argument 1): the registrations and cancellation advices it carries
    // get their export date. Each marking in one transaction of its own.
    void OnReportPrinted(WORD nId, WORD nCommandId, REPORTFIELDREQUEST* pRequest, int nArgument,
                         BOOL bAgain) override;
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

    // ---- report fields, per-run contexts and work tables (reports/fields) ------------------------
    // A field provider of a report family: with the request alone, or with
    // the request and the mode (TRUE: prepare the pass, FALSE: one field).
    // A null request resets what the provider sums over a run.
    using FieldProvider = BOOL (CMainView::*)(REPORTFIELDREQUEST*);
    using ModeFieldProvider = BOOL (CMainView::*)(REPORTFIELDREQUEST*, BOOL);
    // The common fields, then the provider of the data id; a text error of
    // a field's computation becomes the field's text.
    BOOL GetFieldValue(REPORTFIELDREQUEST* pRequest);
    BOOL GetLohnzettelBGNFieldValue(REPORTFIELDREQUEST* pRequest);
    // The wage slips' own fields, as far as the combined wage slip asks for
    // them; a null request restarts the running number of the SV wage slip.
    BOOL GetLohnzettelFieldValue(REPORTFIELDREQUEST* pRequest);
    BOOL GetLohnzettelSVFieldValue(REPORTFIELDREQUEST* pRequest);
    BOOL GetAdresseArbeitsstaetteFieldValue(REPORTFIELDREQUEST* pRequest);
    // The casual workers' net-pay confirmation 65415: the street line.
    // The employer's transfer list 65389: the due date, the captions of the
    // bank fields by the transfer type, the empty amounts and references
    // (reports/fields/MainViewUeberweisungslisteDG.cpp).
    BOOL GetDGUeberweisungslisteFieldValue(REPORTFIELDREQUEST* pRequest);
    // The booking and cost-centre vouchers, printed and exported
    // (reports/fields/MainViewBuchungsbeleg.cpp); a null request resets the
    // running debit and credit totals.
    BOOL GetBuchungsbelegFieldValue(REPORTFIELDREQUEST* pRequest);
    BOOL GetLohnkontoFieldValue(REPORTFIELDREQUEST* pRequest);
    // The payroll account's appendix 65166: the dependant and the texts of
    // a family-bonus entry.
    BOOL GetLohnkontoAnhangFieldValue(REPORTFIELDREQUEST* pRequest);
    // The establishment payroll account 65324: the average number of
    // employees and the year sums of the page's establishment.
    BOOL GetLohnkontoBetriebFieldValue(REPORTFIELDREQUEST* pRequest);
    // The annual municipal-tax declarations 65369 and 65492 (a null request
    // resets the running sums); a rate in hundredths of a per cent as "x 3%",
    // its number alone as "3" or "2,5".
    BOOL GetKommStErklaerungFieldValue(REPORTFIELDREQUEST* pRequest);
    static std::string FormatKommStRate(LONG nRate);
    static std::string FormatKommStPercent(LONG nRate);
    // The check lists of the two conversions (reports/fields/MainViewUmstellung.cpp):
    // the mBGM conversion's texts from the entries its dialog left, the SEPA
    // conversion's BIC and IBAN converted afresh for every field.
    BOOL GetMBGMUmstellungFieldValue(REPORTFIELDREQUEST* pRequest);
    BOOL GetSEPAUmstellungFieldValue(REPORTFIELDREQUEST* pRequest);
    // The tax-office and U-Bahn tax settlements (reports/fields/MainViewFinanzamt.cpp,
    // MainViewUBahn.cpp); mode TRUE prepares the group of one establishment.
    BOOL GetFinanzamtFieldValue(REPORTFIELDREQUEST* pRequest, BOOL bMode);
    BOOL GetUBahnStFieldValue(REPORTFIELDREQUEST* pRequest, BOOL bMode);
    // The union-fee and works-council levy settlements (reports/fields/MainViewUmlagen.cpp)
    // and the municipal-tax settlement (reports/fields/MainViewGemeinde.cpp); mode TRUE
    // prepares the group of one payee.
    BOOL GetGewerkschaftFieldValue(REPORTFIELDREQUEST* pRequest, BOOL bMode);
    BOOL GetBetriebsratFieldValue(REPORTFIELDREQUEST* pRequest, BOOL bMode);
    BOOL GetGemeindeFieldValue(REPORTFIELDREQUEST* pRequest, BOOL bMode);
    // The annual DB/DZ list: DB and DZ of an establishment's month.
    // The severance-pay and vacation provision lists at the balance-sheet
    // date (reports/fields/MainViewRueckstellung.cpp); a null request starts
    // a severance list without the note on employees who have left.
    BOOL GetAbfertigungsrueckstellungFieldValue(REPORTFIELDREQUEST* pRequest);
    BOOL GetUrlaubsrueckstellungFieldValue(REPORTFIELDREQUEST* pRequest);
    // The garnishment printouts (reports/fields/MainViewPfaendung.cpp): the
    // kind of each garnishment of the overview per employee, the texts of the
    // settlement overview, and the payee fields of the transfer lists, forms
    // and files (group start TRUE: a run starts with no transfer listed).
    BOOL GetPfaendungListeFieldValue(REPORTFIELDREQUEST* pRequest);
    BOOL GetPfaendungAbrechnungFieldValue(REPORTFIELDREQUEST* pRequest);
    BOOL GetPfaendungUeberweisungFieldValue(REPORTFIELDREQUEST* pRequest, BOOL bGroupStart);
    // The bank's request file of the SEPA conversion (65254): the columns of
    // its query's row (reports/MainViewExportRun.cpp).
    BOOL GetSEPAExportFieldValue(REPORTFIELDREQUEST* pRequest);
    // ---- the bank transfer files and payment slips -----------------
    // The payment file's functions (reports/fields/PaymentFile.h) for the
    // payee families whose providers are still members, in the view's
    // context: with bGroupStart the counting pass (CountPaymentFile),
    // otherwise a field of the frame (AnswerPaymentFileField).
    BOOL GetSEPAHeaderFieldValue(REPORTFIELDREQUEST* pRequest, BOOL bGroupStart, LONG nCount,
                                 const char* pszPayeePrefix, const char* pszAmountField, const LONGLONG* pPresetSum,
                                 const DWORD* pPresetCount);
    BOOL GetSEPAMsgIdFieldValue(REPORTFIELDREQUEST* pRequest);
    std::string FormatCdtrAgt(const std::string& bic);
    std::string FormatDbtrAgt(const std::string& bic);
    static std::string FormatAmountLine(LONGLONG nCents) { return ::FormatAmountLine(nCents); }
    using CPaymentAccounts = ::CPaymentAccounts;
    BOOL GetPaymentAccountFieldValue(REPORTFIELDREQUEST* pRequest, const CPaymentAccounts& accounts, LONG nCount = 1);
    // The employees' payments: transfer lists, slips, cover sheet and files.
    BOOL GetDNUeberweisungFieldValue(REPORTFIELDREQUEST* pRequest, BOOL bGroupStart);
    // The employees' payment slips (65461, 65282) hold one transfer each:
    // every record starts a new group, so that the next slip takes the
    // other half of the sheet. TRUE.
    BOOL OnReportRecordEnd(REPORTFIELDREQUEST* pRequest) override;
    // The smaller statutory reports to the health insurer (reports/sv):
    // the employee-provision report and its null report, the reduced
    // unemployment-insurance contributions (whose slots move the data on
    // through an account's groups; FALSE when a move fails), the e-card
    // service charge with the sickness vouchers (bSicknessVoucher for the
    // voucher itself) and the free employees' contracts (E18).
    BOOL GetBVMeldungFieldValue(REPORTFIELDREQUEST* pRequest);
    BOOL GetAVKuerzungFieldValue(REPORTFIELDREQUEST* pRequest);
    BOOL GetServiceEntgeltFieldValue(REPORTFIELDREQUEST* pRequest, BOOL bSicknessVoucher);
    BOOL GetWerkvertragsmeldungFieldValue(REPORTFIELDREQUEST* pRequest);
    // The contribution statement printed (65518, 65517) or written (65518,
    // 65426): the export checks, the refusal from 2019, the contribution
    // groups of the month and the run in one transaction
    // (reports/sv/MainViewKassaCommands.cpp).
    void RunBeitragsnachweis(BOOL bExport, WORD nId, int nCommandId, UINT nParams, CType** ppParams,
                             const char* pszSelectionTitle);
    // Runs `run` in one transaction with the contribution groups that the
    // report or export of the id reads (the health insurers' payments and
    // the reduced unemployment-insurance contributions); the run alone for
    // any other id. FALSE when the preparation failed (rolled back).
    BOOL RunWithContributionGroups(WORD nId, const std::function<void()>& run);
    // The commands of "Export" > "&Bank" and its "Frühere Exporte": the
    // export of the command's row with the payroll month and the filter.
    void OnBankExport(UINT nId);
    // The export id of a bank export command, 0 for any other command.
    static WORD GetBankExportId(UINT nId);

    // The clock of the reference numbers and customer references (null:
    // the system's), and the counters of the reference numbers.
    void SetReportClock(CReportClock* pClock) { m_pReportClock = pClock; }
    CReferenceCounters& GetReferenceCounters() { return m_fieldState.counters; }

    // The running export's id, else the current report's; 0 outside a run.
    WORD GetRunId() const;
    // The time of the report clock.
    CDateTime GetReportTime() { return ReportClock().Now(); }

    // A label and value list of a printed form (reports/fields/MainViewFieldList.cpp):
    // pairs of a label and a value code, "" for 0,00, "GT0:" and a
    // field for "J" when its value is above 0 (else "N", also when empty),
    // "K:" or "L:" and a field for its text, "C:" and a constant, or a field
    // for its text. Appends one line a value, an empty line after every third
    // and one more line break where the label holds one, so that a label
    // column written by the same rules (FormatFieldListLabels) lines up.
    using FieldListEntry = std::pair<const char*, const char*>;
    void FormatFieldListText(REPORTFIELDREQUEST* pRequest, const std::vector<FieldListEntry>& list, std::string& out);
    static void FormatFieldListLabels(const std::vector<FieldListEntry>& list, std::string& out);

    // Per-run contexts and the services of the report families.
    BOOL PrepareContributionList(CReportSumList& list, CDBDatabase* pDatabase);
    static BOOL WriteLevyRow(CDBData* pData, LONG nBetriebNr, LONG nGemeindeArbeitsstaetteNr, LONG nAbrechnungNr,
                             BYTE nAngestellter, BYTE nTyp, LONGLONG nBetrag);
    LONG MatchReportedRuns();
    static void AddToMonthSums(std::vector<LONGLONG>& sums, int nMonth, LONGLONG nAmount, BOOL bToMonth);
    static std::string GetSVNrSerial(REPORTFIELDREQUEST* pRequest, const char* pszFieldName);
    static BOOL AddUeberweisungslisteDGRow(CDBData* pData, std::string Bezeichnung, std::string Bank,
                                           std::string BLZ, std::string KontoNr, std::string AuftraggeberBank,
                                           std::string AuftraggeberBLZ, std::string AuftraggeberKontoNr,
                                           BYTE UeberweisungsTyp, std::string BetragText, LONGLONG Betrag,
                                           std::string BetragText2, LONGLONG Betrag2, std::string BetragText3,
                                           LONGLONG Betrag3, std::string SummeText, LONGLONG Summe,
                                           std::string Kundendaten, std::string Verwendungszweck,
                                           std::string ZusatzInformation);

    // The pre-aggregations: in memory for a run, or into work tables inside
    // the caller's transaction.
    BOOL PrepareLohnkontoSums(CReportSumList& list, CDBData& query, BOOL bEstablishment);
    BOOL PrepareKommStDeclaration(CReportRowList& list);
    BOOL PrepareBookingVoucher(const CDateTime& month);
    BOOL ComputeCostCentreShares(const CDateTime& month, BOOL bEmptyFirst);
    BOOL ComputeLevySumsForPeriod(const CDateTime& firstMonth, const CDateTime& lastMonth);

    // ---- the employer levies of a month (reports/fields/MainViewLevy.cpp) ------------------------
    // Fills BuchungsbelegTmp with the month's DB, DZ, municipal and U-Bahn
    // tax per payroll record, the rounding remainders and the totals per
    // establishment (and municipality), the retro differences of the year
    // included; inside the caller's transaction.
    BOOL FillLevyBookings(const CDateTime& month);
    BOOL CollectPreviousMBGMData(UINT nParams, CType** ppParams, CProgressGuard& guard, BOOL bCorrection,
                                 BOOL bStorno);

    // ---- the monthly contribution-basis report (mBGM): data preparation -----------------
    // (reports/MainViewMbgmData.cpp) Four steps in the caller's transaction,
    // in this order; each empties and refills its work table from its query
    // with the period as parameter 0. A failing step rolls the transaction
    // back and returns FALSE; an empty query is no failure.
    // One payroll record of the year and its line counts.
    struct CMBGMRetroEntry {
        LONG nDienstnehmerNr = EMPTY_LONG;
        LONG nEinAustrittNr = EMPTY_LONG;
        LONG nAbrechnungNr = EMPTY_LONG;
        CDateTime monat;
        CDateTime aufgerolltMonat;
        CDateTime aufrollungMonat;
        LONG nAufrollungAbrechnungNr = EMPTY_LONG;
        LONG nAnz = 0;
        LONG nAnzNachfolger = 0;
    };
    // The grouping keys of the unreported lines: a package per account,
    // month and annual-settlement flag, a message per employee and group.
    struct CMBGMPackageKey {
        CDateTime monat;
        BOOL bGFAndJaehrlich = FALSE;
        BOOL bJAGB = FALSE;
        LONG nKassaDGKontoNr = -1;
    };
    struct CMBGMMessageKey {
        LONG nDienstnehmerNr = -1;
        std::string groupInfo;
    };
    BOOL CollectMBGMRetroData(CType* pPeriod);
    // Every record replaced by retro-calculations gets the largest line
    // count among them; the head of a chain keeps its own.
    static void CountMBGMSuccessorLines(std::vector<CMBGMRetroEntry>& entries);
    static BOOL FindCacheEntry(const std::vector<CMBGMRetroEntry>& entries, LONG nAbrechnungNr,
                               CMBGMRetroEntry& entry, size_t& nIndex);
    BOOL CollectUnreportedMBGMLines(CType* pPeriod, CProgressGuard& guard, BOOL bStorno);
    static void UpdateChangeState(CMBGMPackageKey& package, CMBGMMessageKey& message, LONG nDienstnehmerNr,
                                  LONG nKassaDGKontoNr, BOOL bGFAndJaehrlich, BOOL bJAGB,
                                  const std::string& groupInfo, const CDateTime& monat, BOOL& bNewPackage,
                                  BOOL& bNewMessage);
    // The merged "Verrechnungsgrundlage" of a message's employee rows; empty
    // when none of the known codes was collected.
    static std::string MergeVerrechnungsgrundlage(const std::vector<std::string>& collected);
    BOOL CollectUnreportedMBGMCounts(CType* pPeriod);
    // The fields of the mBGM list and data file (65202, 65200), by name;
    // FALSE for a name it does not answer (reports/MainViewMbgmFields.cpp).
    BOOL GetMBGMFieldValue(REPORTFIELDREQUEST* pRequest);
    // Moves the data source to its first row with the detail key.
    static BOOL SeekMBGMDetail(CDBData* pData, LONG nDetail);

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
    // The fields of the registrations (reports/sv/MainViewSVMeldung.cpp):
    // the full registration records and the casual workers' forms, with the
    // day table of a run group prepared in mode TRUE; the casual workers'
    // registrations from 2019 (the gender fields they share come from
    // AnswerGeschlecht, reports/fields/PersonFields.h).
    BOOL GetSVMeldungFieldValue(REPORTFIELDREQUEST* pRequest, BOOL bPrepare);
    BOOL GetFallweiseMeldungFieldValue(REPORTFIELDREQUEST* pRequest);
    // The running report's id, else the running export's; 0 outside a run.
    WORD GetRunningReportOrExportId() const;
    // The shared services of the social-insurance outputs (reports/sv):
    // the reference of a message stored for the request's row (its employee
    // and, unless the type is "VS" or "AV", its employment period), and the
    // newest stored reference of a type for an employment period; FALSE
    // when it could not be stored or none was found.
    BOOL SaveMeldungReferenz(REPORTFIELDREQUEST* pRequest, const CDateTime& when, const std::string& typ,
                             const std::string& referenz);
    BOOL FindMeldungReferenz(const std::string& typ, std::string& referenz, LONG nDienstnehmerNr,
                             LONG nEinAustrittNr);
    // The text without blanks while an export file is written, else as it is.
    std::string RemoveBlanksIfExport(const std::string& text) const;
    // The registrations of employment periods of the menu "Export" >
    // "Krankenkasse" (reports/sv/MainViewMeldungCommands.cpp): the checks,
    // the export of the payroll month, the file; and whether the command's
    // export has its layout and data in the open file.
    void OnMeldungExport(UINT nId);
    BOOL IsMeldungExportAvailable(UINT nId);
    // The reduced ELDA record of the registrations from 2019 (export layout
    // 65183, reports/sv/MainViewMeldungExport.cpp): record type, references
    // and the dates and codes of the running message (exports 65184 to
    // 65190).
    BOOL GetMeldungExportFieldValue(REPORTFIELDREQUEST* pRequest);
    // "<prefix>_JJJJ-MM-TTThh:mm:ss_DN<employee>_EA<period>".
    static std::string NewMeldungReferenz(const char* pszPrefix, const CDateTime& when, LONG nDienstnehmerNr,
                                          LONG nEinAustrittNr);
    // The reference of the message a correction or cancellation of the row
    // points back to: the period's own column, else the newest stored one
    // of the type; FALSE when there is none.
    BOOL FindEarlierMeldungReferenz(CDBData* pData, const char* pszTyp, const char* pszSpalte, std::string& referenz);
    // Before a correction or cancellation file is written: FALSE, after an
    // error naming the employee, when a chosen period has no earlier
    // reference. Other runs: TRUE.
    BOOL CheckEarlierMeldungen(REPORTFIELDREQUEST* pRequest);
    // A new reference of the row's employee, "<prefix>_JJJJ-MM-TTThh:mm:ss_
    // <employee>", stored as the type and answered; not answered when it
    // could not be stored.
    BOOL AnswerNewMeldungReferenz(REPORTFIELDREQUEST* pRequest, const char* pszPrefix, const std::string& typ);
    // The work and earnings confirmations for sickness and maternity benefit
    // and their cancellations, as record and as form (65396, 65395, 65241,
    // 65240; reports/sv/MainViewArbeitsEntgeltbestaetigung.cpp).
    BOOL GetArbeitsEntgeltbestaetigungFieldValue(REPORTFIELDREQUEST* pRequest);
    // The request for an insurance number (65174) and the insured person's
    // address (65192), each with a new reference.
    BOOL GetVSNrAnforderungFieldValue(REPORTFIELDREQUEST* pRequest);
    BOOL GetAdresseVersicherterFieldValue(REPORTFIELDREQUEST* pRequest);
    // The heavy-labour report and its cancellation (65334, 65333).
    BOOL GetSchwerarbeitsmeldungFieldValue(REPORTFIELDREQUEST* pRequest);
    // The heavy-labour periods of the employee at the cursor, from there on
    // and at most 26, as ten digits each (kind, day and month of start and
    // end); leaves the cursor on the last period taken. FALSE when a move
    // failed.
    static BOOL MergeSchwerarbeitszeiten(CDBData* pData, std::string& taetigkeiten);
    // The confirmations, addresses, insurance-number requests and
    // heavy-labour reports of the menu "Export" > "Krankenkasse"
    // (reports/sv/MainViewSVExportCommands.cpp): the checks, the filter
    // values, the file; and whether the command's export has its layout and
    // data in the open file (other commands: TRUE).
    void OnSVExport(UINT nId);
    BOOL IsSVExportAvailable(UINT nId);
    // The street line of the row's employee ("DienstnehmerStrasse",
    // "DienstnehmerHausnummer", "DienstnehmerStockTuer").
    static std::string GetDienstnehmerStrasseFieldValue(CDBData* pData);
    // Marks the days of the rows of the group at the cursor (entry to exit
    // of each) and leaves the cursor on the group's last row.
    static BOOL MergeRunDays(CDBData* pData, std::array<LONG, 31>& days);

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
    // (the settlement rows' keys, each once), recorded while the run asks
    // for their fields; after the printed forms (65272, 65273) or their
    // written file, MarkPfaendungTransfers asks whether they were paid and
    // marks them, in one transaction, and the list starts empty again.
    // Other ids: FALSE at once.
    void RecordPfaendungTransfer(LONG nKey);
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
    // The work tables of one month for the vouchers: the levy bookings, the
    // contribution-statement sums, the booking lines and, when asked, their
    // split over the cost centres (appended, or after emptying the table).
    BOOL PrepareVoucherMonth(const CDateTime& month, BOOL bCostCentres, BOOL bEmptyFirst);
    // 40496: the employer's transfer list of the payroll month; the work
    // table is filled and the list printed in one transaction, rolled back
    // when the fill fails. Offered while the open file holds the list's
    // queries (with the option "PrintGKK" also the health insurers').
    void OnUeberweisungslisteDG();
    BOOL IsUeberweisungslisteDGAvailable();
    // Empties UeberweisungslisteDGTmp and appends the transfers of the month:
    // the tax office, the municipalities and, with "PrintGKK", the health
    // insurers' contribution accounts (in December also the marginally
    // employed's yearly amounts); FALSE after an error shown.
    BOOL FillUeberweisungslisteDG(const CDateTime& month);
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
    // The print and export commands of the wage slips (reports/sv), and
    // whether one can run: its report or export of the payroll year has its
    // layout and its data in the open file (other commands: TRUE).
    void RegisterLohnzettelCommands();
    BOOL IsLohnzettelCommandAvailable(UINT nId);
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
    // 41572, 41574, 41575, 41584, 41585, 41590, 41611, 41612, 41641, 41642,
    // 41643.
    void RegisterMeldungCommands();
    // 41606, 41607, 41613, 41614, 41620, 41621, 41652, 41653, 41658, 41660.
    void RegisterSVExportCommands();
    // A casual workers' export: its refusal before 2019 (minimum-data
    // registrations), the checks, then the file; bRegistration passes the
    // BV correction's switch as the second parameter.
    void RunFallweiseExport(WORD nExportId, int nCommandId, BOOL bRegistration);
    // The four preparation steps of an mBGM run with their status texts and,
    // for the transfer list, the contribution groups it reads, in one
    // transaction; FALSE when a check or step failed (rolled back).
    BOOL PrepareMBGMData(CType** ppParams, BOOL bCorrection, BOOL bStorno, BOOL bTransfer);

    CMainDoc* m_pMainDoc;
    CDialogRegistry m_dialogs;
    // The target that the user picked for the exports whose file name is
    // asked for.
    std::string m_strUserExportPath;
    // The last export file written and the last social-insurance data file,
    // and the follow-up actions on them.
    CExportFollowUp m_exportFollowUp;
    // The garnishment transfers of the current pass.
    std::set<DWORD> m_transferKeys;
    // The report fields: the clock (null: the system's) and the state the
    // providers keep between calls.
    CReportClock* m_pReportClock = nullptr;
    CReportFieldState m_fieldState;
    // The providers of the report families whose fields are free functions.
    CReportRegistry m_fieldRegistry;
    // The states of the two conversions, kept between their dialogs and
    // the check lists printed from them.
    MBGMUmstellungCache m_mbgmUmstellung;
    CSEPAUmstellung m_sepaUmstellung;
    CReportClock& ReportClock();
    void RegisterBankExportCommands();
    // The statutory reports to the health insurer that no other table runs.
    void RegisterKassaCommands();
    void OnKassaCommand(UINT nId);
    BOOL IsKassaCommandAvailable(UINT nId);
};

// The view of the program's document template (CMainDocTemplate).
std::unique_ptr<CView> MakeMainView(CMainDoc* document);
