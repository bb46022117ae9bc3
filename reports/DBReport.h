// CDBReport: a report run. It finds its layout by the view's layout id,
// builds the secondary data the layout (or the view) names, and turns the
// run's records into pages with the page builder (ReportEngine.h): when
// printing or a preview begins it formats the whole report on the
// printer's page, and each page printed or shown replays its part of the
// display list. The view owns the report from the run until the end of
// its printing or preview.
//
// The page builder reaches the run through this class: the main data's
// rows and columns, the field values through the view's hooks and the run
// context, and the page and record hooks. User-interface thread only.
#pragma once

#include "platform/gdi/DC.h"
#include "reports/DBReportExport.h"
#include "reports/ReportEngine.h"
#include "reports/ReportSource.h"

#include <memory>

struct CPrintInfo;
class CWnd;

class CDBReport : public CDBReportExport, public CReportSource {
public:
    CDBReport(CDBView* pView, WORD nReportId, WORD nSubId, CDBDatabase* pDatabase);
    ~CDBReport() override;

    BOOL CheckLayout() override;
    // The field lookup of the run (CDBReportExport::GetFieldValue).
    CType* GetFieldValue(const char* pszName, COLORREF* pColour) override;
    // Gives the saved window back its place, then tells the view.
    void OnRunFinished(int nPrinted) override;

    // The print job's name, the printer's orientation, the print dialog
    // (unless direct) and the page mapping on the printer's page.
    BOOL PrepareForPrinting(CPrintInfo* pInfo);
    // The page mapping on a printer's page, with its errors and notices.
    BOOL CheckMargins(const CDeviceCaps& caps, BOOL bPreview);
    // Fonts, pens and the formatting of the whole report on the context.
    void BeginPrinting(CDC* pDC, CPrintInfo* pInfo);
    void PrepareDC(CDC* pDC);
    // Replays the page set by SetPage.
    void PrintPage(CDC* pDC);
    void SetPage(int nPage) { m_nPage = nPage; }
    void ReleaseGdiObjects();
    // Before a preview from a modal dialog: the main window may be used.
    void EnableMainWindow();
    // The running sum of a field (REPORT_SUM_PAGE, _GROUP with the level,
    // _TOTAL); 0 when there is none.
    LONGLONG GetSumValue(const char* pszName, int nKind, int nLevel, LONG* pTypeId = nullptr) const;

    // While the report is formatted: the current rectangle and the
    // page-break position (ReportEngine.h), which a form's field provider
    // moves to fit its records to the sheet. Nothing without a page builder.
    CRect GetCurrentRect() const { return m_pEngine ? m_pEngine->GetCurrentRect() : CRect(); }
    void SetCurrentRect(const CRect& rect);
    void SetPageBreakPosition(LONG nPosition);

    REPORTLAYOUT* GetLayout() const { return m_pLayout; }
    CReportEngine* GetEngine() const { return m_pEngine.get(); }
    int GetPageCount() const { return m_pEngine ? m_pEngine->GetPageCount() : 0; }
    // The printer's page of the last page mapping.
    const CDeviceCaps& GetPrinterCaps() const { return m_caps; }

private:
    // ---- CReportSource ----
    BOOL IsMemoryData() override;
    BOOL MoveFirst() override;
    BOOL MoveNext() override;
    BOOL MovePrev() override;
    BOOL MoveLast() override;
    BOOL IsEOF() override;
    LONG GetKeyColumn(int nColumn) override;
    CType* FindDataField(const char* pszName) override;
    BOOL OnGroupStart(BOOL bPass) override;
    BOOL OnPageStart() override;
    BOOL OnRecordStart() override;
    BOOL OnRecordEnd(BYTE& nGroupBreak) override;
    BOOL OnCustomDraw(const CReportDrawState& state) override;
    CDateTime GetRunTime() override;
    std::string GetAppName() override;

    // The run's copy of its layout, which CustomizeLayout may change; null
    // when the report has no layout.
    REPORTLAYOUT m_layout{};
    REPORTLAYOUT* m_pLayout = nullptr;
    std::unique_ptr<CReportEngine> m_pEngine;
    CDeviceCaps m_caps;
    int m_nPage = 1;
    CWnd* m_pSavedWindow = nullptr;
    BOOL m_bMemoryRowDone = FALSE;
    // The document's title before the run named the print job after the
    // report, and the title the run gave it: the run's end gives the
    // document its title back, unless something else renamed it meanwhile.
    std::string m_strTitleBefore;
    std::string m_strRunTitle;
    BOOL m_bTitleSet = FALSE;
};
