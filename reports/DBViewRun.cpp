// The report run of the view and its printing and preview: the run builds
// the report, lets the user tick the records and opens the preview or
// prints; the print handlers drive the current report through the
// printer's page, the preview's pages and a print to a file or on the
// toolkit's printer.
#include "reports/DBView.h"

#include "db/DBData.h"
#include "platform/gdi/CairoDC.h"
#include "platform/gdi/FontLibrary.h"
#include "platform/ui/Afx.h"
#include "platform/ui/Host.h"
#include "reports/DBPreviewView.h"
#include "reports/DBReport.h"
#include "reports/PrintingDialogEx.h"
#include "reports/ReportFieldRequest.h"
#include "util/MessageBox.h"
#include "util/ProgressGuard.h"

#include <algorithm>
#include <functional>

namespace {

constexpr const char* kPrintFailed = "Der Druckauftrag konnte nicht gestartet werden.";
constexpr const char* kCommandFailed = "Der Befehl konnte nicht ausgeführt werden.";

// The pages of a job on the toolkit's printer, drawn through the view's
// print handlers onto the printer's page.
class CReportPrinterPages : public CPrinterPages {
public:
    // View, print info, progress dialog and fonts are held by reference and must outlive the job;
    // only the capabilities are copied.
    CReportPrinterPages(CDBView& view, CPrintInfo& info, CPrintingDialogEx& progress, const CDeviceCaps& caps,
                        CFontLibrary& fonts, std::function<void()> started)
        : m_view(view), m_info(info), m_progress(progress), m_caps(caps), m_fonts(fonts), m_started(std::move(started))
    {
    }

    void OnJobStarted() override { m_started(); }

    void GetPageRange(UINT& nMinPage, UINT& nMaxPage) override
    {
        // Hands over the report's whole range; the from and to pages the user chose stay in the
        // print info.
        nMinPage = m_info.GetMinPage();
        nMaxPage = m_info.GetMaxPage();
    }

    BOOL PrintPage(UINT nPage, void* nativeContext, const PrinterMetrics& page) override
    {
        // The width check also keeps the division below from dividing by zero.
        if (!nativeContext || m_caps.physicalWidth <= 0)
            return FALSE;
        // The toolkit's page may count in other units than the page the
        // report was formatted on: its width decides.
        const double scale = page.physicalWidth > 0 ? static_cast<double>(page.physicalWidth) / m_caps.physicalWidth
                                                    : 1.0;
        // With a report formatted 4800 units wide and a toolkit page of 600, the scale is 600 /
        // 4800 = 0.125.
        CCairoDC dc(static_cast<cairo_t*>(nativeContext), m_caps, m_fonts, scale);
        // Must be set before the handlers run: OnPrint takes the page to draw from it and compares
        // it with the ends of the range.
        m_info.nCurPage = nPage;
        m_progress.SetPage(nPage);
        m_view.OnPrepareDC(&dc, &m_info);
        m_view.OnPrint(&dc, &m_info);
        // Asked after drawing, so a cancel takes effect from the next page on.
        return m_progress.ContinuePrinting();
    }

private:
    CDBView& m_view;
    CPrintInfo& m_info;
    CPrintingDialogEx& m_progress;
    CDeviceCaps m_caps;
    CFontLibrary& m_fonts;
    std::function<void()> m_started;
};

}  // namespace

// ---- the report run -------------------------------------------------------------------------

void CDBView::DeleteReport()
{
    CProgressGuard wait;
    // Drops only the view's reference; while OnFilePrint or a preview still holds the report, it
    // lives on until they let go.
    m_pReport.reset();
}

BOOL CDBView::RunReport(WORD nReportId, WORD nCommandId, UINT nParams, CType** ppParams, const char* pszSelectionTitle,
                        BOOL bAlwaysOfferSelection, int nCheckboxOption, int nDialogOption, int, BOOL bCorrectionMode)
{
    CProgressGuard progress;
    // A preview still open belongs to the report this run replaces.
    m_pPreview.reset();
    // Released before the new report is built: make_shared runs before the assignment, so without
    // this line the old and the new run would exist side by side for a moment.
    m_pReport.reset();
    m_pReport = std::make_shared<CDBReport>(this, nReportId, nCommandId, GetReportDatabase(nReportId));
    const char* pszNoData = GetNoDataMessage(nReportId);
    const WORD nSelectionId = GetReportSelectionId(nReportId);
    if (!m_pReport->SelectData(nParams, ppParams, pszNoData, nSelectionId, pszSelectionTitle, AfxGetMainWnd(), TRUE,
                               nCheckboxOption, FALSE, bAlwaysOfferSelection, nDialogOption, bCorrectionMode)) {
        // Leaves the view without a report, which also disables the print command.
        m_pReport.reset();
        return FALSE;
    }
    if (UsePrintPreview(nReportId)) {
        m_pReport->EnableMainWindow();
        if (!OpenPreview())
            MessageBoxF(MB_OK | MB_ICONERROR, "%s", kCommandFailed);
        return TRUE;
    }
    // OnPrint only ever sets these flags, so without clearing them an earlier job's result would
    // count for this one.
    m_bFirstPagePrinted = FALSE;
    m_bLastPagePrinted = FALSE;
    progress.End();
    OnFilePrint(FALSE);
    // OnFilePrint returns nothing, so the result comes from the flags OnPrint set. A job cancelled
    // before the last page of its range gives FALSE.
    return m_bFirstPagePrinted && m_bLastPagePrinted;
}

BOOL CDBView::OpenPreview()
{
    m_pPreview = std::make_shared<CDBPreviewView>(*this);
    // The preview is already in m_pPreview here, so view code reached during the start finds it.
    // If the start fails, both preview and report are dropped.
    if (m_pPreview->Start(std::string()))
        return TRUE;
    m_pPreview.reset();
    DeleteReport();
    return FALSE;
}

BOOL CDBView::IsReportRunning() const
{
    // A closed preview stays in m_pPreview until the next run, so the pointer alone does not show
    // that it is open.
    return m_pReport && m_pReport->GetLayout() && m_pPreview && m_pPreview->IsOpen();
}

void CDBView::PostNcDestroy()
{
    // The preview goes first because it shows the report. Both must go while the derived view
    // still exists: during the base destructor, ReleaseReportData would resolve to the empty
    // default and the run context would not be freed.
    m_pPreview.reset();
    m_pReport.reset();
}

LONGLONG CDBView::GetReportSum(const char* pszName, int nKind, int nLevel) const
{
    return m_pReport ? m_pReport->GetSumValue(pszName, nKind, nLevel) : 0;
}

// ---- printing --------------------------------------------------------------------------------

BOOL CDBView::OnPreparePrinting(CPrintInfo* pInfo)
{
    if (!m_pReport)
        return FALSE;
    const char* pszWarning = GetPrintWarning(m_pReport->GetMainData()->GetTableId());
    if (pszWarning && *pszWarning) {
        if (MessageBoxF(MB_OKCANCEL | MB_ICONEXCLAMATION, "%s", pszWarning) != IDOK)
            return FALSE;
        // Reached only after OK; without a warning, bDirect keeps the caller's value.
        pInfo->bDirect = TRUE;
    }
    // The printer driver makes the copies and collates them.
    pInfo->dialog.bDriverCopies = true;
    // On FALSE, OnFilePrint ends the job and drops the report unless an open preview still shows
    // it.
    return m_pReport->PrepareForPrinting(pInfo);
}

void CDBView::OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo)
{
    if (m_pReport)
        m_pReport->BeginPrinting(pDC, pInfo);
}

void CDBView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo)
{
    if (m_pReport && pInfo)
        m_pReport->PrepareDC(pDC);
}

void CDBView::OnPrint(CDC* pDC, CPrintInfo* pInfo)
{
    if (!m_pReport || !pInfo)
        return;
    m_pReport->SetPage(static_cast<int>(pInfo->nCurPage));
    m_pReport->PrintPage(pDC);
    // The chosen range is cut to the report's pages: with pages 1 to 5 and a choice of 2 to 9,
    // nFrom is 2 and nTo is 5. A range of one page sets both flags in one call.
    const UINT nFrom = std::max(pInfo->GetFromPage(), pInfo->GetMinPage());
    const UINT nTo = std::min(pInfo->GetToPage(), pInfo->GetMaxPage());
    if (pInfo->nCurPage == nFrom)
        m_bFirstPagePrinted = TRUE;
    if (pInfo->nCurPage == nTo)
        m_bLastPagePrinted = TRUE;
}

void CDBView::OnEndPrinting(CDC*, CPrintInfo* pInfo)
{
    if (m_pReport)
        m_pReport->ReleaseGdiObjects();
    // The end of a preview is handled in OnEndPrintPreview, which decides whether the report is
    // still needed.
    if (pInfo && pInfo->bPreview)
        return;
    DeleteReport();
}

void CDBView::OnEndPrintPreview(CDC*, CPrintInfo*, POINT, CPreviewFrame*)
{
    // When print was pressed, the report must survive the preview for the job that follows. The
    // run is told of its end first, while the report is still held.
    const BOOL bPrintPressed = m_pPreview && m_pPreview->IsPrintPressed();
    if (m_pReport)
        m_pReport->OnRunFinished(bPrintPressed);
    if (!bPrintPressed)
        DeleteReport();
}

void CDBView::OnFilePrint(BOOL bDirect)
{
    CPrintInfo info;
    info.bDirect = bDirect;
    if (bDirect) {
        // Only the success of this call counts; the printer data is local and is not carried over
        // into the print info.
        CPrintDialogData printer;
        if (!GetHost().PrintDialog(nullptr, printer, true)) {
            MessageBoxF(MB_OK | MB_ICONERROR, "%s", kPrintFailed);
            return;
        }
    }
    if (!OnPreparePrinting(&info)) {
        // A refused or cancelled print must not take the report away from a preview that still
        // shows it; the cancelled file prompt below follows the same rule.
        if (!IsPreviewOpen())
            DeleteReport();
        return;
    }
    CWnd* pMain = AfxGetMainWnd();
    std::string file;
    if (info.dialog.bPrintToFile) {
        FileDialogDesc desc;
        desc.open = false;
        desc.title = "In Datei drucken";
        desc.fileName = "Ausgabe.prn";
        desc.defaultExt = "prn";
        desc.filter = "Druckerdateien (*.prn)|*.prn|Alle Dateien (*.*)|*.*||";
        const std::optional<std::string> path = GetHost().PromptFileName(pMain, desc);
        if (!path) {
            if (!IsPreviewOpen())
                DeleteReport();
            return;
        }
        file = *path;
    }
    // The report stays alive for the whole job, even when the end of the
    // printing lets the view go of it.
    const std::shared_ptr<CDBReport> report = m_pReport;
    std::string document = GetDocument() ? GetDocument()->GetTitle() : std::string();
    if (document.size() > 128)
        document.resize(128);
    CFontLibrary fonts;
    const CDeviceCaps caps = report->GetPrinterCaps();
    CPrintingDialogEx progress(pMain);

    if (file.empty()) {
        // The toolkit's printer draws the pages as it asks for them.
        CImageDC attributes(caps, fonts, 8);
        // The real page contexts exist only inside PrintPage, so an image context with the same
        // capabilities serves for the start and the end of printing.
        OnBeginPrinting(&attributes, &info);
        if (pMain)
            pMain->EnableWindow(FALSE);
        progress.Open(document, info.dialog.printerName, "auf " + info.dialog.port);
        // The callback closes the preview only once the job has started, so a cancel before that
        // leaves it open.
        CReportPrinterPages pages(*this, info, progress, caps, fonts, [this] { ClosePreviewForPrint(); });
        // A positive result counts as printed unless the user aborted, a negative one brings the
        // error message, and zero ends quietly without NotifyPrinted.
        const int result = GetHost().PrintOnPrinter(pMain, info.dialog, document, pages);
        if (pMain)
            pMain->EnableWindow(TRUE);
        if (result > 0 && !progress.IsAborted())
            report->NotifyPrinted(0);
        EndPrint(&attributes, &info);
        progress.Close();
        if (result < 0)
            MessageBoxF(MB_OK | MB_ICONERROR, "%s", kPrintFailed);
        return;
    }

    CPdfDC pdf(file, caps, fonts);
    OnBeginPrinting(&pdf, &info);
    if (pMain)
        pMain->EnableWindow(FALSE);
    progress.Open(document, info.dialog.printerName, "in " + file);
    if (pdf.StartDoc(document) <= 0) {
        if (pMain)
            pMain->EnableWindow(TRUE);
        // The preview has not been closed yet at this point, so EndPrint can leave it and its
        // report in place.
        EndPrint(&pdf, &info);
        progress.Close();
        MessageBoxF(MB_OK | MB_ICONERROR, "%s", kPrintFailed);
        return;
    }
    ClosePreviewForPrint();
    const UINT nMin = info.GetMinPage();
    const UINT nMax = info.GetMaxPage();
    // std::clamp needs a lower bound not above the upper one, hence the inner max: with nMin 1 and
    // nMax 0 both ends become 1. With pages 1 to 5, a choice of 0 to 9 becomes 1 to 5.
    const UINT nFrom = std::clamp(info.GetFromPage(), nMin, std::max(nMin, nMax));
    const UINT nTo = std::clamp(info.GetToPage(), nMin, std::max(nMin, nMax));
    // A reversed choice prints backwards: 4 to 2 gives pages 4, 3, 2.
    const int step = nFrom <= nTo ? 1 : -1;
    // A file holds each page once; the copies are the printer's.
    BOOL bFailed = FALSE;
    // The end is tested after the page is printed, so nTo itself is included and a range of one
    // page runs once.
    for (UINT nPage = nFrom;; nPage = static_cast<UINT>(static_cast<int>(nPage) + step)) {
        info.nCurPage = nPage;
        OnPrepareDC(&pdf, &info);
        // Tested before StartPage, so an OnPrepareDC override that ends the job leaves no empty
        // page. This is no failure: the document is still completed below.
        if (!info.bContinuePrinting)
            break;
        progress.SetPage(nPage);
        if (pdf.StartPage() <= 0) {
            bFailed = TRUE;
            break;
        }
        // Prepares the context again for the page that has just been started.
        OnPrepareDC(&pdf, &info);
        OnPrint(&pdf, &info);
        if (pdf.EndPage() <= 0) {
            bFailed = TRUE;
            break;
        }
        if (!progress.ContinuePrinting())
            break;
        if (nPage == nTo)
            break;
    }
    // An aborted or failed file is given up, and NotifyPrinted is not called for it.
    if (bFailed || progress.IsAborted()) {
        pdf.AbortDoc();
    } else {
        pdf.EndDoc();
        report->NotifyPrinted(0);
    }
    if (pMain)
        pMain->EnableWindow(TRUE);
    // The preview was closed when the document started, so the view's report can go without the
    // check in EndPrint; the local reference keeps it alive until the return.
    OnEndPrinting(&pdf, &info);
    progress.Close();
}

BOOL CDBView::IsPreviewOpen() const
{
    return m_pPreview && m_pPreview->IsOpen();
}

void CDBView::ClosePreviewForPrint()
{
    // Closes the preview but keeps the object, which the caller may still be running in.
    if (IsPreviewOpen())
        m_pPreview->Close();
}

void CDBView::EndPrint(CDC* pDC, CPrintInfo* pInfo)
{
    // A preview still open here means that the job never started, because its start closes the
    // preview.
    if (!IsPreviewOpen()) {
        OnEndPrinting(pDC, pInfo);
        return;
    }
    // The preview still shows the report: only the printer's objects go.
    if (m_pReport)
        m_pReport->ReleaseGdiObjects();
}
