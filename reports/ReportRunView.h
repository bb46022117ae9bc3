// CReportRunView: the view of the report and export runs, as far as the
// runs themselves need it: the 25 hooks through which the framework asks
// for everything that depends on payroll (in their order, each with its
// neutral default), the report run (RunReport) and the print and preview
// handlers that drive the current report.
//
// The program's view (CDBView, with CMainView above it) takes these runs
// over; until it has them this class carries them, with the hooks as the
// program's view declares them.
//
// A report run keeps its report as the current report until the next run
// or the end of its preview or printing; the preview shows after RunReport
// has returned. User-interface thread only; one run at a time.
#pragma once

#include "platform/ui/View.h"
#include "reports/ReportRunRequest.h"

#include <memory>
#include <string>

class CDBDatabase;
class CDBExport;
class CDBPreviewView;
class CDBReport;
class CType;
struct EXPORTLAYOUT;
struct EXPORTRECORD;
struct REPORTLAYOUT;

// The print commands.
enum : UINT {
    ID_FILE_PRINT = 57607,
    ID_FILE_PRINT_DIRECT = 57608,
};

class CReportRunView : public CView {
public:
    explicit CReportRunView(CDocument* document = nullptr);
    ~CReportRunView() override;
    CReportRunView(const CReportRunView&) = delete;
    CReportRunView& operator=(const CReportRunView&) = delete;

    // ---- the hooks of the framework, in their order --------------------------------
    virtual BOOL GetExportTarget(int nKind, std::string& strPath, std::string& strProtocolFolder, BOOL& bAppend,
                                 BOOL& bConfirmOverwrite, BOOL& bProtocolCopy, BOOL& bAllowEmpty);
    virtual void OnExportFinished(int nKind, BOOL bSuccess, const std::string& strPath,
                                  const std::string& strProtocolFolder, BOOL bProtocolResult,
                                  const std::string& strCopyName, const std::string& strMessage, WORD nExportId,
                                  REPORTFIELDREQUEST* pRequest);
    virtual BOOL UsePrintPreview(WORD nId);
    virtual CDBDatabase* GetReportDatabase(WORD nId);
    virtual WORD GetDataId(WORD nId);
    virtual WORD GetExportLayoutId(WORD nExportId);
    virtual WORD GetReportLayoutId(WORD nReportId);
    virtual WORD GetSecondaryDataId(WORD nId, WORD nDefaultId);
    virtual WORD GetReportSelectionId(WORD nReportId);
    virtual WORD GetExportSelectionId(WORD nExportId);
    virtual const char* GetNoDataMessage(WORD nId);
    virtual const char* GetPrintWarning(WORD nTableId);
    virtual BOOL CustomizeLayout(WORD nId, REPORTLAYOUT* pReportLayout, EXPORTLAYOUT* pExportLayout);
    virtual BOOL PrepareReportData(REPORTFIELDREQUEST* pRequest);
    virtual BOOL GetReportFieldValue(REPORTFIELDREQUEST* pRequest);
    virtual BOOL GetFieldOverride(REPORTFIELDREQUEST* pRequest, const EXPORTRECORD* pSeparator);
    virtual BOOL SkipItem(REPORTFIELDREQUEST* pRequest);
    virtual BOOL OnReportPageStart(REPORTFIELDREQUEST* pRequest);
    virtual BOOL OnReportRecordStart(REPORTFIELDREQUEST* pRequest);
    virtual BOOL OnReportRecordEnd(REPORTFIELDREQUEST* pRequest);
    virtual void ReleaseReportData(REPORTFIELDREQUEST* pRequest);
    virtual void OnReportPrinted(WORD nId, WORD nCommandId, REPORTFIELDREQUEST* pRequest, int nArgument,
                                 BOOL bAgain);
    virtual void OnReportFinished(WORD nId, WORD nCommandId, REPORTFIELDREQUEST* pRequest, int nArgument,
                                  BOOL bAgain);
    virtual BOOL GetCommonFieldValue(REPORTFIELDREQUEST* pRequest);
    virtual BOOL CustomDrawItem(REPORTDRAWITEM* pItem);

    // ---- the report run ------------------------------------------------------------------
    // Runs report nReportId for the command nCommandId with the filter values
    // (in the order of the data's query parameters); with a selection title
    // the user ticks the records first. TRUE when the preview opened or the
    // print printed the first and the last page of its range.
    BOOL RunReport(WORD nReportId, WORD nCommandId, UINT nParams, CType** ppParams, const char* pszSelectionTitle,
                   BOOL bAlwaysOfferSelection, int nCheckboxOption, int nDialogOption, int nUnused,
                   BOOL bCorrectionMode);

    const std::shared_ptr<CDBReport>& GetCurrentReport() const { return m_pReport; }
    CDBExport* GetCurrentExport() const { return m_pExport; }
    BOOL IsFirstPagePrinted() const { return m_bFirstPagePrinted; }
    BOOL IsLastPagePrinted() const { return m_bLastPagePrinted; }
    // The preview of the last report shown in preview (closed or not).
    CDBPreviewView* GetPreview() const { return m_pPreview.get(); }

    // ---- printing and preview --------------------------------------------------------------
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrintPreview(CDC* pDC, CPrintInfo* pInfo, POINT point, CPreviewFrame* pPreview) override;
    // The print command (the print dialog) and the direct print (the
    // default printer, no dialog).
    void OnFilePrint(BOOL bDirect = FALSE);
    // Deletes the current report (the view's end).
    void PostNcDestroy();

protected:
    std::shared_ptr<CDBReport> m_pReport;
    CDBExport* m_pExport = nullptr;
    BOOL m_bFirstPagePrinted = FALSE;
    BOOL m_bLastPagePrinted = FALSE;
    std::unique_ptr<CDBPreviewView> m_pPreview;

private:
    BOOL OpenPreview();
    void DeleteReport();
};
