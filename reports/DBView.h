// CDBView: the view through which the report and export framework asks the
// program for everything that depends on payroll. A run (RunReport,
// RunExport) knows reports and exports only by their 16-bit ids; the view's
// hooks name the target file of an export, the data, layout and selection
// list of an id, prepare the data of a run, answer every field and hear when
// a run has ended.
//
// The hooks below keep their order (the order in which the framework's
// tables list them); each has a neutral default, so the framework runs
// without a domain view: no export is written (GetExportTarget refuses),
// reports show in print preview with their own id as data and layout id, the
// layout's own secondary data and no selection list. CMainView answers most
// of them.
//
// Ids passed to the hooks are 16-bit. The request is the run's
// REPORTFIELDREQUEST, valid for the duration of the call; hooks may keep
// state in its run context. A hook that allocates a run context in
// PrepareReportData stores it in the request; ReleaseReportData is its only
// release point and is called exactly once per run object that holds one.
//
// The view draws nothing itself. User-interface thread only; one run at a
// time per view.
#pragma once

#include "platform/ui/View.h"

#include <memory>
#include <string>

class CDBDatabase;
class CDBExport;
class CDBPreviewView;
class CDBReport;
class CType;
struct EXPORTLAYOUT;
struct EXPORTRECORD;
struct REPORTDRAWITEM;
struct REPORTFIELDREQUEST;
struct REPORTLAYOUT;

class CDBView : public CView {
public:
    explicit CDBView(CDocument* document = nullptr);
    ~CDBView() override;
    CDBView(const CDBView&) = delete;
    CDBView& operator=(const CDBView&) = delete;

    // ---- the hooks of the framework, in their order --------------------------
    // 1. The target of an export kind: path, protocol folder and the flags
    // append, confirm-overwrite, protocol-copy and allow-empty. FALSE cancels
    // the export before anything is built.
    virtual BOOL GetExportTarget(int nKind, std::string& strPath, std::string& strProtocolFolder, BOOL& bAppend,
                                 BOOL& bConfirmOverwrite, BOOL& bProtocolCopy, BOOL& bAllowEmpty);
    // 2. The last step of every export, on success and on failure, while the
    // export object still exists.
    virtual void OnExportFinished(int nKind, BOOL bSuccess, const std::string& strPath,
                                  const std::string& strProtocolFolder, BOOL bProtocolResult,
                                  const std::string& strCopyName, const std::string& strMessage, WORD nExportId,
                                  REPORTFIELDREQUEST* pRequest);
    // 3. TRUE: the report shows in print preview; FALSE: it prints at once.
    virtual BOOL UsePrintPreview(WORD nId);
    // 4. The database on which the run's data are opened.
    virtual CDBDatabase* GetReportDatabase(WORD nId);
    // 5. The table or query of the run's main data.
    virtual WORD GetDataId(WORD nId);
    // 6. and 7. The export and the report layout of an id.
    virtual WORD GetExportLayoutId(WORD nExportId);
    virtual WORD GetReportLayoutId(WORD nReportId);
    // 8. The table or query of the secondary data, 0xFFFF for none.
    virtual WORD GetSecondaryDataId(WORD nId, WORD nDefaultId);
    // 9. and 10. The record-selection list before a run, 0xFFFF for none.
    virtual WORD GetReportSelectionId(WORD nReportId);
    virtual WORD GetExportSelectionId(WORD nExportId);
    // 11. The text shown when a run finds no rows; null for none.
    virtual const char* GetNoDataMessage(WORD nId);
    // 12. A warning shown (OK/Cancel) before the print dialog, by the table
    // id of the report's main data; null or empty for none.
    virtual const char* GetPrintWarning(WORD nTableId);
    // 13. May change the layout record it gets (one of the two is null);
    // FALSE stops the run.
    virtual BOOL CustomizeLayout(WORD nId, REPORTLAYOUT* pReportLayout, EXPORTLAYOUT* pExportLayout);
    // 14. Prepares the run's data (work tables, the run context); FALSE
    // stops the run.
    virtual BOOL PrepareReportData(REPORTFIELDREQUEST* pRequest);
    // 15. At the start of a pass or row group (export), at the start and at
    // group changes (report); FALSE stops the run.
    virtual BOOL GetReportFieldValue(REPORTFIELDREQUEST* pRequest);
    // 16. TRUE leaves out the records of kinds 2 to 4 of the pass that the
    // separator record starts, for the current row group.
    virtual BOOL GetFieldOverride(REPORTFIELDREQUEST* pRequest, const EXPORTRECORD* pSeparator);
    // 17. TRUE skips the following records of kind 4 for the current row
    // group.
    virtual BOOL SkipItem(REPORTFIELDREQUEST* pRequest);
    // FALSE when the rows of the export's pass that no separator starts are
    // each a row group of their own instead of grouped by the main data's
    // key; TRUE here.
    virtual BOOL GroupsExportRowsByKey(WORD nExportId);
    // FALSE when 15. to 17. neither change nor stop anything for the run's
    // rows, so that an export need not walk every row group of a pass that
    // writes its records once; TRUE here.
    virtual BOOL TakesPartInEveryRowGroup(REPORTFIELDREQUEST* pRequest);
    // 18. to 20. Page and record hooks; FALSE stops the run.
    virtual BOOL OnReportPageStart(REPORTFIELDREQUEST* pRequest);
    virtual BOOL OnReportRecordStart(REPORTFIELDREQUEST* pRequest);
    virtual BOOL OnReportRecordEnd(REPORTFIELDREQUEST* pRequest);
    // 21. Frees the run context when the run object dies.
    virtual void ReleaseReportData(REPORTFIELDREQUEST* pRequest);
    // 22. After an export file was closed (argument 1) or after printing
    // (0). The again flag: the user ticked fewer records than offered and
    // the option "PreviewAgain" is set.
    virtual void OnReportPrinted(WORD nId, WORD nCommandId, REPORTFIELDREQUEST* pRequest, int nArgument, BOOL bAgain);
    // 23. When a report's preview or print run ends.
    virtual void OnReportFinished(WORD nId, WORD nCommandId, REPORTFIELDREQUEST* pRequest, int nArgument, BOOL bAgain);
    // 24. Every field of every report item and export field; TRUE when the
    // hook stored the answer with REPORTFIELDREQUEST::SetValue, FALSE lets
    // the framework read the data's column of the full field name.
    virtual BOOL GetCommonFieldValue(REPORTFIELDREQUEST* pRequest);
    // 25. Layout sections of the custom-drawing kind; FALSE stops the report.
    virtual BOOL CustomDrawItem(REPORTDRAWITEM* pItem);

    // ---- the state of the runs -------------------------------------------------
    // The report of the last RunReport, kept until the next run replaces it
    // or the view dies (the print preview and the printing read it after the
    // run has returned, and the preview holds it while it shows).
    const std::shared_ptr<CDBReport>& GetCurrentReport() const { return m_pReport; }
    // The export being written; set only while RunExport runs.
    CDBExport* GetCurrentExport() const { return m_pExport; }
    BOOL IsExportRunning() const { return m_pExport != nullptr; }
    // Cleared before a report prints; set by the printing when it prints the
    // first and the last page of the chosen range.
    BOOL IsFirstPagePrinted() const { return m_bFirstPagePrinted; }
    BOOL IsLastPagePrinted() const { return m_bLastPagePrinted; }

    // ---- the report run (reports/DBViewRun.cpp) --------------------------------
    // Runs report nReportId for the command nCommandId with the filter values
    // (in the order of the data's query parameters); with a selection title
    // the user ticks the records first. TRUE when the preview opened or the
    // print printed the first and the last page of its range.
    BOOL RunReport(WORD nReportId, WORD nCommandId, UINT nParams, CType** ppParams, const char* pszSelectionTitle,
                   BOOL bAlwaysOfferSelection, int nCheckboxOption, int nDialogOption, int nUnused,
                   BOOL bCorrectionMode);
    // The preview of the last report shown in preview (closed or not).
    CDBPreviewView* GetPreview() const { return m_pPreview.get(); }
    // The current report, with its layout, is still shown in its open
    // preview (a print has ended when the print command returns).
    BOOL IsReportRunning() const;
    // The running sum of a field of the current report (0 without one).
    LONGLONG GetReportSum(const char* pszName, int nKind, int nLevel) const;

    // ---- the export run (reports/DBViewExport.cpp) --------------------------------
    // Writes export nExportId of the export kind (0 to 11) for the command
    // nCommandId: the view names the target (GetExportTarget), the filter
    // values go into the data's query parameters, the user ticks the records
    // under the selection title when one is given, the writer writes the
    // file, the protocol copy is made when the kind asks for one, and
    // OnExportFinished hears of the end, written or not (but not when the
    // target was refused). pszNoDataMessage, when given, replaces
    // GetNoDataMessage. pszPreselection, when given, stands in the search
    // of the selection list as it opens. TRUE when the file was written.
    BOOL RunExport(int nKind, WORD nExportId, WORD nCommandId, UINT nParams, CType** ppParams,
                   const char* pszSelectionTitle, BOOL bAlwaysOfferSelection, int nCheckboxOption, int nDialogOption,
                   BOOL bCorrectionMode, const char* pszNoDataMessage, const char* pszPreselection = nullptr);

    // ---- printing and preview (reports/DBViewRun.cpp) ---------------------------
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrintPreview(CDC* pDC, CPrintInfo* pInfo, POINT point, CPreviewFrame* pPreview) override;
    // The print command (the print dialog) and the direct print (the default
    // printer, no dialog).
    void OnFilePrint(BOOL bDirect = FALSE);
    // Lets the preview and the current report go (the view's end).
    void PostNcDestroy();

protected:
    std::shared_ptr<CDBReport> m_pReport;
    CDBExport* m_pExport = nullptr;
    BOOL m_bFirstPagePrinted = FALSE;
    BOOL m_bLastPagePrinted = FALSE;
    // Shared, so that the view need not know the preview to let it go.
    std::shared_ptr<CDBPreviewView> m_pPreview;

private:
    BOOL OpenPreview();
    void DeleteReport();
    // A print from the preview: the preview closes once the job has
    // started; a print that ends before (cancelled, refused) leaves the
    // preview and its report, anything else ends the report.
    BOOL IsPreviewOpen() const;
    void ClosePreviewForPrint();
    void EndPrint(CDC* pDC, CPrintInfo* pInfo);
};
