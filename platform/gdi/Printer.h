// The printer as the drawing layer sees it: the device capabilities of its
// page in the orientation of a job, the unprintable border of the page in
// tenths of a millimetre (what the page-setup dialogs show), and the print
// preview of a view.
#pragma once

#include "platform/gdi/CairoDC.h"
#include "platform/gdi/FontLibrary.h"
#include "platform/ui/Host.h"
#include "platform/ui/PreviewFrame.h"

#include <memory>
#include <string>

class CView;

// The page of the host's printer, turned for landscape.
CDeviceCaps GetPrinterCaps(const PrinterMetrics& printer, bool bLandscape);

// The unprintable border of a page in 0.1 mm, each rounded up to the next
// whole tenth: left, top, right, bottom.
struct CPageBorder {
    int nLeft = 0;
    int nTop = 0;
    int nRight = 0;
    int nBottom = 0;
};

CPageBorder MeasurePageBorder(const CDeviceCaps& caps);
// Both orientations of the default printer; FALSE (both cleared) without
// a printer.
BOOL GetPrinterPageMetrics(CPageBorder& portrait, CPageBorder& landscape);

// The print preview of a view: the view prepares the job in preview mode
// (the default printer, no dialog), formats on the printer's page and
// draws each page shown through its print handlers into an image. Closing
// ends the printing (OnEndPrinting) and tells the view (OnEndPrintPreview).
class CPreviewView : public CPreviewFrame {
public:
    explicit CPreviewView(CView& view);
    ~CPreviewView() override;

    // Prepares and formats, then opens the preview window with the title
    // (empty: the document's title as the preparation left it); FALSE when
    // the view refused (nothing is shown).
    BOOL Start(const std::string& title);

    const CDeviceCaps& GetCaps() const { return m_caps; }

    int GetPageCount() override;
    SIZE GetPaperSize() override;
    bool RenderPage(int nPage, int nWidth, CPageImage& image) override;
    std::string GetPageDescription() override { return m_info.strPageDesc; }
    void OnClosed() override;

protected:
    CView& m_view;

private:
    CFontLibrary m_fonts;
    CPrintInfo m_info;
    CDeviceCaps m_caps;
    // The printer's page for measuring while the report is formatted.
    std::unique_ptr<CImageDC> m_pAttributes;
};
