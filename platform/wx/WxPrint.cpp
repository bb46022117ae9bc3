// The print preview and the printer of the wx host.
#include "platform/wx/WxHostImpl.h"
#include "platform/wx/WxPreview.h"

#include "platform/ui/Dialog.h"
#include "platform/ui/WinApp.h"

#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/cmndata.h>
#include <wx/dc.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/print.h>
#include <wx/printdlg.h>
#include <wx/statusbr.h>
#include <wx/utils.h>

namespace {

// A call of the program's pages from the toolkit's print loop: a handler
// entered from that loop (AfxCallHandler); FALSE when it failed.
template <class F>
BOOL CallPages(F&& call)
{
    return AfxCallHandler(
        [&] {
            call();
            return TRUE;
        },
        FALSE);
}

// A job's pages as the toolkit's print loop asks for them.
class CWxPrintout : public wxPrintout {
public:
    CWxPrintout(const std::string& name, CPrinterPages& pages, const CPrintDialogData& data)
        : wxPrintout(W(name)), m_pages(pages), m_data(data)
    {
    }

    void GetPageInfo(int* minPage, int* maxPage, int* fromPage, int* toPage) override
    {
        UINT nMin = 1, nMax = 1;
        CallPages([&] { m_pages.GetPageRange(nMin, nMax); });
        *minPage = static_cast<int>(nMin);
        *maxPage = static_cast<int>(nMax);
        *fromPage = static_cast<int>(m_data.bPageRange ? m_data.nFromPage : nMin);
        *toPage = static_cast<int>(m_data.bPageRange ? m_data.nToPage : nMax);
    }

    bool OnBeginDocument(int startPage, int endPage) override
    {
        return CallPages([this] { m_pages.OnJobStarted(); }) && wxPrintout::OnBeginDocument(startPage, endPage);
    }

    bool HasPage(int page) override
    {
        UINT nMin = 1, nMax = 1;
        CallPages([&] { m_pages.GetPageRange(nMin, nMax); });
        return page >= static_cast<int>(nMin) && page <= static_cast<int>(nMax);
    }

    bool OnPrintPage(int page) override
    {
        wxDC* dc = GetDC();
        if (!dc)
            return false;
        void* cairo = dc->GetImpl() ? dc->GetImpl()->GetCairoContext() : nullptr;
        if (!cairo)
            cairo = dc->GetHandle();
        if (!cairo)
            return false;
        int ppiX = 0, ppiY = 0;
        GetPPIPrinter(&ppiX, &ppiY);
        int width = 0, height = 0;
        GetPageSizePixels(&width, &height);
        const wxRect paper = GetPaperRectPixels();
        PrinterMetrics metrics;
        metrics.dpiX = ppiX > 0 ? ppiX : 600;
        metrics.dpiY = ppiY > 0 ? ppiY : 600;
        metrics.pageWidth = width;
        metrics.pageHeight = height;
        metrics.offsetX = -paper.x;
        metrics.offsetY = -paper.y;
        metrics.physicalWidth = paper.width;
        metrics.physicalHeight = paper.height;
        return AfxCallHandler([&] { return m_pages.PrintPage(static_cast<UINT>(page), cairo, metrics); }, FALSE) !=
               FALSE;
    }

private:
    CPrinterPages& m_pages;
    CPrintDialogData m_data;
};

}  // namespace

bool CWxHost::PrintDialog(CWnd* owner, CPrintDialogData& data, bool bReturnDefault)
{
    if (bReturnDefault)
        return Host::PrintDialog(owner, data, true);
    // The toolkit's print dialog chooses and prints in one go: shown on its
    // own, before the job, it runs an empty job of its own and answers as if
    // cancelled, so that printing into a file wrote nothing. It shows when
    // the job starts instead (PrintOnPrinter), with the document's pages.
    data.bChooseAtPrint = true;
    return true;
}

bool CWxHost::PrintSetupDialog(CWnd* owner)
{
    wxPageSetupDialogData setup(m->printData ? *m->printData : wxPrintData());
    wxWindow* parent = owner ? m->Widget(*owner) : nullptr;
    wxPageSetupDialog dialog(parent, &setup);
    if (AfxWaitIn([&] { return dialog.ShowModal(); }) != wxID_OK)
        return false;
    m->printData = std::make_unique<wxPrintData>(dialog.GetPageSetupDialogData().GetPrintData());
    return true;
}

int CWxHost::PrintOnPrinter(CWnd* owner, const CPrintDialogData& data, const std::string& documentName,
                            CPrinterPages& pages)
{
    wxPrintDialogData dialogData;
    if (m->printData)
        dialogData.SetPrintData(*m->printData);
    dialogData.GetPrintData().SetOrientation(data.bLandscape ? wxLANDSCAPE : wxPORTRAIT);
    dialogData.SetAllPages(!data.bPageRange);
    dialogData.SetFromPage(static_cast<int>(data.nFromPage));
    dialogData.SetToPage(static_cast<int>(data.nToPage));
    dialogData.SetNoCopies(static_cast<int>(data.nCopies));
    dialogData.SetCollate(data.bCollate);
    dialogData.EnablePageNumbers(true);
    dialogData.EnablePrintToFile(true);
    wxPrinter printer(&dialogData);
    CWxPrintout printout(documentName, pages, data);
    wxWindow* parent = owner ? m->Widget(*owner) : nullptr;
    if (AfxWaitIn([&] { return printer.Print(parent, &printout, data.bChooseAtPrint); })) {
        // The printer (or file) chosen is the next job's starting choice.
        m->printData = std::make_unique<wxPrintData>(printer.GetPrintDialogData().GetPrintData());
        return 1;
    }
    return wxPrinter::GetLastError() == wxPRINTER_CANCELLED ? 0 : -1;
}

void CWxHost::ShowPreview(CPreviewFrame& preview)
{
    ClosePreview(preview);
    CDialog* owner = CMessageQueue::Get().GetTopModal();
    wxWindow* parent = owner ? m->Widget(*owner) : nullptr;
    auto* window = new CWxPreviewWindow(parent, preview);
    m->previews[&preview] = window;
    window->Show();
    window->Raise();
}

void CWxHost::PreviewChanged(CPreviewFrame& preview)
{
    const auto it = m->previews.find(&preview);
    if (it != m->previews.end())
        it->second->Sync();
}

void CWxHost::ClosePreview(CPreviewFrame& preview)
{
    const auto it = m->previews.find(&preview);
    if (it == m->previews.end())
        return;
    it->second->Destroy();
    m->previews.erase(it);
}
