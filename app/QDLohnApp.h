// CQDLohnApp: the one application object of the program. Its InitInstance
// prepares the program log, the single-instance marker and the command line
// and hands over to CDBWinApp::InitInstance; its OnStartup loads the
// settings, creates the instance mapping, carries out the command line and
// posts the commands that open the database (57631) and start the daily
// update check (41791), so the database opens from the message loop.
//
// It also keeps the process-wide state that everybody reads through its
// accessors: the current payroll period, the month-close boundary and the
// employee filter; the page setup and user settings of the registry; the
// caches of options, company values, user rights and export paths, filled
// when a database opens; the program log; and the map of running task
// modules (the only part reached from other threads, under its own lock).
//
// Reach it with GetQDLohnApp(). User-interface thread only, except the
// task-module map.
#pragma once

#include "app/DBWinApp.h"
#include "app/SingleInstance.h"
#include "app/TaskModuleRegistry.h"
#include "app/UpdateCheck.h"
#include "values/DateTime.h"
#include "util/AppLog.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

// The manual, beside the program in the installation folder.
inline constexpr const char* kManualFile = "zirbo Handbuch.zip";

// The framework's commands the program answers: "Inf&o..." and the help
// (contents, help on help, topics and index).
inline constexpr UINT ID_APP_ABOUT = 57664;
inline constexpr UINT ID_HELP_INDEX = 57666;
inline constexpr UINT ID_HELP_USING = 57667;
inline constexpr UINT ID_HELP_FINDER = 57671;
inline constexpr UINT ID_HELP_KEYWORD = 42780;

class CDBData;
class CVKTTaskModule;
class COnlineServices;
class CQDLohnAppCommandLineInfo;

// The page setup in its raw scale (tenths of a millimetre).
struct CPageSetup {
    CDBPageAdjust portraitAdjust{0, 0};
    CDBPageAdjust landscapeAdjust{0, 0};
    CDBPageMargins portraitMargins{0, 0, 0, 0};
    CDBPageMargins landscapeMargins{0, 0, 0, 0};
};

// The employee filter of lists and runs: the group (0 workers, 1 salaried
// employees, 2 all), the short-time-work flag and the selected entry of the
// period's filter list (index and code 255 = none) with its two texts.
struct CEmployeeFilter {
    BYTE nGroup = 2;
    int nKurzarbeit = 0;
    int nIndex = 255;
    int nCode = 255;
    std::string strText1;
    std::string strText2;

    // Group 2, no entry and no short-time flag.
    BOOL IsInactive() const { return nGroup == 2 && nIndex == 255 && nKurzarbeit == 0; }
};

// The option cache (table "Optionen"). An empty value loads as 0, an empty
// key as the empty-key marker.
struct COptionCache {
    BYTE nKScheinStichtag = 0;
    int bStichtagMeldung = 0;
    CDateTime dtBilanzstichtag;
    int nZinssatz = 0;
    int bAltersunterscheidung = 0;
    int nWertpapierdeckung = 0;
    int bPreview = 0;
    int bPreviewAgain = 0;
    int bPrintATS = 0;
    int bPrintUrlaub = 0;
    int bPrintKosten = 0;
    int nPrintAuszahlungsnachweisTyp = 0;
    int bPrintDatum = 0;
    int bPrintQuarter = 0;
    int bPrintKSQuer = 0;
    int bPrintEntgelt = 0;
    int bPrintGKK = 0;
    int nExportFIBUTyp = 0;
    std::string strExportBelegart;
    int nExportKlientennummer = 0;
    std::string strExportGeschaeftsjahr;
    std::string strExportKassaNr;
    int bExportSVTest = 0;
    BYTE nExportSVProgTyp = 0;
    std::string strExportSVProgDir;
    std::string strExportSVProgParam;
    int bExportBankRulebook60 = 0;
    int bExportBankRulebook90 = 0;
    int bExportBankRulebookISO = 0;
    int bExportBankSEPATimestamp = 0;
    int bELDAHeader = 0;
    int bExportBankSALA = 0;
    int bUrlaubKSNichtVerw = 0;
    int bKeineAutoLohnartenWarn = 0;
};

// The company cache (the current row of table "Firma").
struct CCompanyCache {
    std::string strBezeichnung;
    std::string strDVRNr;
    std::string strFANr;
    std::string strFASteuerNr;
    BYTE nCentausgleich = 0;
    int bExportSteuerberater = 0;
    int bGeringfMonatlich = 0;
    int bGeringfMVMonatlich = 0;
    int bDBVerringert2023_2024 = 0;
    int bDBVerringert2023_2024_Bestaetigt = 0;
};

// The rights of the logged-in user (table "Benutzer"). An unknown user has
// none.
struct CUserRights {
    long nUserNr = 0;
    int bAdmin = 0;
    int bAllRights = 0;
    int bRechteEinAustritt = 0;
    int bRechteVerwaltung = 0;
    int bExportOnly = 0;
    std::string strName;
};

// The seven export paths below the export folder and the database title.
struct CExportPaths {
    std::string strBankTxt;
    std::string strBankXml;
    std::string strFibuTxt;
    std::string strGkkdfuTxt;
    std::string strGemeindeXml;
    std::string strDienstgeberabgabeXml;
    std::string strProtokoll;
};

class CQDLohnApp : public CDBWinApp, public CTaskModuleRegistry {
public:
    CQDLohnApp();
    ~CQDLohnApp() override;

    // ---- start and end ------------------------------------------------------
    BOOL InitInstance() override;
    BOOL OnIdle(LONG count) override;
    int ExitInstance() override;

    void ShowSplashWindow(BOOL modal, CWnd* parent) override;
    CDBStatusIndicators GetStatusIndicators() const override;
    const CDBSchemaDefs* GetSchemaExtras() const override;
    CDBDataDictionary GetDataDictionary() const override;
    BOOL OnStartup() override;
    BOOL OnShutdown() override;
    CDBPageAdjust GetPageAdjust(BOOL landscape) const override;
    CDBPageMargins GetPageMargins(BOOL landscape) const override;
    BOOL IsReturnAsTab() const override { return m_nReturn != 0; }
    // Whether the spelling check of names is off: DWORD "CheckNameIsDisabled"
    // of the user's program key, not 0. Read once per run.
    BOOL IsNameCheckDisabled() const;

    // Every help request starts the viewer of the manual (see app/Help.h).
    void WinHelpInternal(DWORD_PTR data, UINT command) override;

    // Command 57664 "Inf&o...": the splash window as the information box.
    void OnAppAbout();
    // The version line the splash window shows.
    static std::string GetVersionText();
    void CloseSplashWindow();

    // The program file's name without folder and extension ("zirbo").
    std::string GetProgramTitle() const { return GetExeName(); }
    int GetExitCode() const { return m_nExitCode; }
    const CSingleInstanceMutex* GetSingleInstanceMutex() const { return m_pSingleInstance.get(); }
    // "%s Version %s / %s mit Kommandozeile '%s' unter %s gestartet!" with
    // every password of the command line replaced by "***".
    std::string GetStartLine() const;
    // The command line as one text, each "Kennwort:" value replaced by "***".
    std::string GetMaskedCommandLine() const;
    // Moves the installer's log from the installation folder into the data
    // folder (older copies there are numbered aside).
    void MoveSetupLog();
    BOOL IsOnlineCheckDoneToday() const;

    // ---- program log ----------------------------------------------------------
    // The process's log (GetAppLog() of the utilities); the application opens
    // and closes it.
    CAppLog& GetAppLog() { return ::GetAppLog(); }

    // ---- task modules (any thread) ----------------------------------------------
    BOOL AddTaskModule(CVKTTaskModule* module) override;
    BOOL UnregisterTaskModule(CVKTTaskModule* module) override;

    // ---- online services (app/QDLohnAppOnline.cpp) ------------------------------------
    // Creates and starts the online-services module on first use; FALSE
    // when there is none.
    BOOL EnsureOnlineServicesModule();
    // Command 41791: queues an automatic update check; nothing shows unless
    // a newer version is announced.
    void StartAutoUpdateCheck();
    // Command 41745: a manual update check, with its progress dialog while
    // it takes longer than half a second; every outcome is reported.
    void CheckForUpdates();
    // Idle time: hands one finished update check to ShowUpdateCheckResult.
    void ProcessOnlineResults();
    // Compares one finished check with the program's version and reports it.
    void ShowUpdateCheckResult(const CUpdateCheckResult& result);
    void StopOnlineServices();
    // How the online-services module is made (registered by the program;
    // without one there is no update check): its registry of task modules,
    // and the wake-up of the user interface after a result was queued.
    using OnlineServicesFactory =
        std::function<std::unique_ptr<COnlineServices>(CTaskModuleRegistry* registry, std::function<void()> wake)>;
    void SetOnlineServicesFactory(OnlineServicesFactory factory) { m_pfnOnlineFactory = std::move(factory); }

    // ---- settings (registry records "PrinterSettings" and "Settings") ---------------
    void ResetPageSetup();
    void LoadPageSetup();
    void ResetUserSettings();
    void LoadUserSettings();
    BOOL SaveOnlineCheckDate();
    const std::string& GetBackupPath() const { return m_strConfiguredBackupFile; }
    BOOL IsSelListCheckboxMode() const { return m_nSelListCheckboxMode != 0; }
    BOOL IsUseConfiguredBackupFile() const { return m_nUseConfiguredBackupFile != 0; }
    BOOL IsAutomaticOnlineServicesDisabled() const { return m_nAutomaticOnlineServicesDisabled != 0; }
    // The two registry records (live while the application runs).
    CDBData* GetPrinterSettingsRecord();
    CDBData* GetSettingsRecord();

    // ---- caches ------------------------------------------------------------------
    void LoadOptions();
    void ResetOptions();
    void LoadCompanyCache();
    void LoadUserRights(long userNo);
    void LoadCalcParameters();
    void BuildExportPaths();

    BYTE GetKScheinStichtag() const { return m_options.nKScheinStichtag; }
    BOOL IsStichtagMeldung() const { return m_options.bStichtagMeldung != 0; }
    const CDateTime& GetBilanzstichtag() const { return m_options.dtBilanzstichtag; }
    int GetZinssatz() const { return m_options.nZinssatz; }
    BOOL IsAltersunterscheidung() const { return m_options.bAltersunterscheidung != 0; }
    int GetWertpapierdeckung() const { return m_options.nWertpapierdeckung; }
    BOOL IsPreview() const { return m_options.bPreview != 0; }
    BOOL IsPreviewAgain() const { return m_options.bPreviewAgain != 0; }
    BOOL IsPrintATS() const { return m_options.bPrintATS != 0; }
    BOOL IsPrintUrlaub() const { return m_options.bPrintUrlaub != 0; }
    BOOL IsPrintKosten() const { return m_options.bPrintKosten != 0; }
    int GetPrintAuszahlungsnachweisTyp() const { return m_options.nPrintAuszahlungsnachweisTyp; }
    BOOL IsPrintDatum() const { return m_options.bPrintDatum != 0; }
    BOOL IsPrintQuarter() const { return m_options.bPrintQuarter != 0; }
    BOOL IsPrintKSQuer() const { return m_options.bPrintKSQuer != 0; }
    BOOL IsPrintEntgelt() const { return m_options.bPrintEntgelt != 0; }
    BOOL IsPrintGKK() const { return m_options.bPrintGKK != 0; }
    int GetExportFIBUTyp() const { return m_options.nExportFIBUTyp; }
    std::string GetExportBelegart() const { return m_options.strExportBelegart; }
    int GetExportKlientennummer() const { return m_options.nExportKlientennummer; }
    std::string GetExportGeschaeftsjahr() const { return m_options.strExportGeschaeftsjahr; }
    std::string GetExportKassaNr() const { return m_options.strExportKassaNr; }
    BOOL IsExportSVTest() const { return m_options.bExportSVTest != 0; }
    BYTE GetExportSVProgTyp() const { return m_options.nExportSVProgTyp; }
    std::string GetExportSVProgDir() const { return m_options.strExportSVProgDir; }
    std::string GetExportSVProgParam() const { return m_options.strExportSVProgParam; }
    BOOL IsExportBankRulebook60() const { return m_options.bExportBankRulebook60 != 0; }
    BOOL IsExportBankRulebook90() const { return m_options.bExportBankRulebook90 != 0; }
    BOOL IsExportBankRulebookISO() const { return m_options.bExportBankRulebookISO != 0; }
    // A bank rulebook of 60 or 90 is chosen (a BIC may then stay empty).
    BOOL IsBankRulebookSet() const { return IsExportBankRulebook60() || IsExportBankRulebook90(); }
    BOOL IsExportBankSEPATimestamp() const { return m_options.bExportBankSEPATimestamp != 0; }
    BOOL IsELDAHeader() const { return m_options.bELDAHeader != 0; }
    BOOL IsExportBankSALA() const { return m_options.bExportBankSALA != 0; }
    BOOL IsUrlaubKSNichtVerw() const { return m_options.bUrlaubKSNichtVerw != 0; }
    BOOL IsKeineAutoLohnartenWarn() const { return m_options.bKeineAutoLohnartenWarn != 0; }

    std::string GetCompanyName() const { return m_company.strBezeichnung; }
    std::string GetDVRNr() const { return m_company.strDVRNr; }
    std::string GetFANr() const { return m_company.strFANr; }
    std::string GetFASteuerNr() const { return m_company.strFASteuerNr; }
    BYTE GetCentausgleich() const { return m_company.nCentausgleich; }
    BOOL IsExportSteuerberater() const { return m_company.bExportSteuerberater != 0; }
    BOOL IsGeringfMonatlich() const { return m_company.bGeringfMonatlich != 0; }
    BOOL IsGeringfMVMonatlich() const { return m_company.bGeringfMVMonatlich != 0; }
    BOOL IsDBVerringert2023_2024() const { return m_company.bDBVerringert2023_2024 != 0; }
    BOOL IsDBVerringert2023_2024_Bestaetigt() const { return m_company.bDBVerringert2023_2024_Bestaetigt != 0; }

    const CUserRights& GetUserRights() const { return m_rights; }
    // The key of the logged-in user (kept when the database is reopened).
    long GetUserNr() const { return m_rights.nUserNr; }
    BOOL IsUserAdmin() const { return m_rights.bAdmin != 0; }
    BOOL HasAllRights() const { return m_rights.bAllRights != 0; }
    BOOL HasRightEinAustritt() const { return m_rights.bRechteEinAustritt != 0; }
    BOOL HasRightVerwaltung() const { return m_rights.bRechteVerwaltung != 0; }
    BOOL IsExportOnly() const { return m_rights.bExportOnly != 0; }
    std::string GetUserName() const { return m_rights.strName; }

    const CExportPaths& GetExportPaths() const { return m_exportPaths; }
    std::string GetBankTxtPath() const { return m_exportPaths.strBankTxt; }
    std::string GetBankXmlPath() const { return m_exportPaths.strBankXml; }
    std::string GetFibuTxtPath() const { return m_exportPaths.strFibuTxt; }
    std::string GetGkkdfuTxtPath() const { return m_exportPaths.strGkkdfuTxt; }
    std::string GetGemeindeXmlPath() const { return m_exportPaths.strGemeindeXml; }
    std::string GetDienstgeberabgabeXmlPath() const { return m_exportPaths.strDienstgeberabgabeXml; }
    std::string GetProtokollPath() const { return m_exportPaths.strProtokoll; }

    // ---- period and month-close boundary -------------------------------------------
    static CDateTime ClampPeriod(const CDateTime& date);
    void SetMonthCloseBoundary(const CDateTime& date);
    CDateTime GetMonthCloseBoundary() const { return m_dtMonthCloseBoundary; }
    // FALSE (after the note on the conversion to euros) for a period before
    // 2002; the period is set either way.
    BOOL SetCurrentPeriod(const CDateTime& date);
    CDateTime GetPeriod() const { return m_dtPeriod; }
    BOOL IsPeriodClosed() const;
    BOOL IsPeriodBefore2019() const;
    BOOL IsPeriodFrom2019() const { return !IsPeriodBefore2019(); }
    BOOL IsPayrollMonthFrom2017() const;
    CDateTime GetBalanceSheetDateInPeriodYear() const;

    // ---- employee filter ---------------------------------------------------------------
    CEmployeeFilter& GetEmployeeFilter() { return m_filter; }
    const CEmployeeFilter& GetEmployeeFilter() const { return m_filter; }
    // The filter's group as the dialogs code it: 1 workers, 0 salaried
    // employees, 2 all.
    int MapEmployeeFilterMode() const { return m_filter.nGroup == 0 ? 1 : m_filter.nGroup == 1 ? 0 : 2; }
    // Group 2, no entry, no short-time flag (what a database open does).
    void ResetEmployeeFilter();
    void SetEmployeeFilterGroup(unsigned index);
    std::string GetEmployeeGroupText() const;
    std::string GetEmployeeGroupShortText() const;
    std::string GetEmployeeFilterStatusText() const;
    // Prefix ", " and an empty suffix when null is passed.
    std::string GetEmployeeFilterText(const char* prefix = nullptr, const char* suffix = nullptr) const;
    std::string GetEmployeeFilterTextParen() const { return GetEmployeeFilterText(" (", ")"); }
    std::string GetEmployeeFilterCaption() const;

    // ---- retro-calculation maintenance mode --------------------------------------------
    int GetAufrollungWartung() const { return m_nAufrollungWartung; }
    void SetAufrollungWartung(int mode) { m_nAufrollungWartung = mode; }

private:
    // The tests count the registered task modules.
    friend struct CQDLohnAppProbe;

    // The application's message map: the information box, the daily update
    // check and the help commands.
    void RegisterCommands();
    // Carries out the command line; FALSE after an export (the program ends).
    BOOL CarryOutCommandLine(CAppDocument& doc);
    void ReportCommandLineErrors(const CQDLohnAppCommandLineInfo& info);
    void PostToMainWindow(UINT command);
    // Loads a registry record; writes and stores its defaults first when the
    // sentinel field was never stored.
    void LoadRegistryRecord(CDBData* record, const char* sentinel, void (CQDLohnApp::*reset)());

    BOOL m_bCmdLineExport = FALSE;
    int m_nExitCode = 0;
    CPageSetup m_pageSetup;
    CUserRights m_rights;
    CDateTime m_dtMonthCloseBoundary;
    CDateTime m_dtPeriod;
    CEmployeeFilter m_filter;
    CCompanyCache m_company;
    COptionCache m_options;
    CExportPaths m_exportPaths;
    int m_nReturn = 0;
    int m_nSelListCheckboxMode = 0;
    int m_nUseConfiguredBackupFile = 0;
    std::string m_strConfiguredBackupFile;
    int m_nAutomaticOnlineServicesDisabled = 0;
    int m_nOnlineServicesUseHTTP = 0;
    CDateTime m_dtLastOnlineCheck;
    int m_nAufrollungWartung = 0;
    mutable int m_nNameCheckDisabled = -1;  // -1: not read yet
    std::unique_ptr<CSingleInstanceMutex> m_pSingleInstance;
    mutable std::mutex m_taskModuleLock;
    std::unordered_map<std::string, CVKTTaskModule*> m_TaskModules;
    std::unique_ptr<COnlineServices> m_pOnlineServices;
    OnlineServicesFactory m_pfnOnlineFactory;
    // Report every outcome of the next result, not only a newer version.
    BOOL m_bReportAllUpdateResults = FALSE;
    // A dialog of the update check is up: idle time hands over no result
    // meanwhile (as in the modal loops of the dialogs).
    BOOL m_bUpdateDialogShown = FALSE;
    CUpdateInfo m_updateInfo;
    CDBData* m_pPrinterSettings = nullptr;
    CDBData* m_pSettings = nullptr;
    CDBData* m_pInfoRecord = nullptr;
};

// The application object of the process, or null before it is constructed.
CQDLohnApp* GetQDLohnApp();
