/*
 * Turns the host's printer measurements into device capabilities and unprintable borders, and runs
 * the print preview of a view on them. Starting the preview prepares the job, takes the page in
 * the job's orientation and lets the view format on a measuring context; pages are then drawn on
 * demand into images. The job's print info, the capabilities and the fonts are shared by these
 * steps, so Start must succeed before pages are asked for.
 */
#include "platform/gdi/Printer.h"

#include "platform/ui/View.h"

#include <algorithm>

CDeviceCaps GetPrinterCaps(const PrinterMetrics& printer, bool bLandscape)
{
    CDeviceCaps caps;
    caps.dpiX = printer.dpiX;
    caps.dpiY = printer.dpiY;
    caps.aspectX = caps.aspectY = 1;
    caps.physicalWidth = printer.physicalWidth;
    caps.physicalHeight = printer.physicalHeight;
    caps.offsetX = printer.offsetX;
    caps.offsetY = printer.offsetY;
    caps.horzRes = printer.pageWidth;
    caps.vertRes = printer.pageHeight;
    return bLandscape ? caps.Turned() : caps;
}

namespace {

// Device units to 0.1 mm, rounded up: a value whose conversion back falls
// short of the device units grows by one.
int ToTenthMm(int device, int dpi)
{
    // An unknown resolution gives no border and avoids the division by zero.
    if (dpi <= 0)
        return 0;
    // An inch is 254 tenths of a millimetre. 10 units at 600 dpi give 4, which converts back to 9,
    // so the result becomes 5.
    int value = device * 254 / dpi;
    if (value * dpi / 254 < device)
        ++value;
    return value;
}

}  // namespace

CPageBorder MeasurePageBorder(const CDeviceCaps& caps)
{
    const int dpiX = caps.dpiX;
    // An aspect of 0 counts as 1, which keeps the division valid.
    const int dpiY = caps.dpiY * caps.aspectY / (caps.aspectX != 0 ? caps.aspectX : 1);
    CPageBorder border;
    border.nLeft = ToTenthMm(caps.offsetX, dpiX);
    border.nTop = ToTenthMm(caps.offsetY, dpiY);
    border.nRight = ToTenthMm(caps.physicalWidth - caps.horzRes - caps.offsetX, dpiX);
    border.nBottom = ToTenthMm(caps.physicalHeight - caps.vertRes - caps.offsetY, dpiY);
    return border;
}

BOOL GetPrinterPageMetrics(CPageBorder& portrait, CPageBorder& landscape)
{
    // Cleared before the printer is asked, so that FALSE leaves zeros and no old borders.
    portrait = CPageBorder();
    landscape = CPageBorder();
    CPrintDialogData data;
    if (!GetHost().PrintDialog(nullptr, data, true))
        return FALSE;
    const PrinterMetrics printer = GetHost().GetPrinterMetrics();
    portrait = MeasurePageBorder(GetPrinterCaps(printer, false));
    landscape = MeasurePageBorder(GetPrinterCaps(printer, true));
    return TRUE;
}

// ---- preview ---------------------------------------------------------------------------

CPreviewView::CPreviewView(CView& view) : m_view(view) {}

CPreviewView::~CPreviewView() = default;

BOOL CPreviewView::Start(const std::string& title)
{
    m_info = CPrintInfo();
    m_info.bPreview = TRUE;
    if (!m_view.OnPreparePrinting(&m_info))
        return FALSE;
    // The orientation is known only after the view has prepared the job.
    m_caps = GetPrinterCaps(GetHost().GetPrinterMetrics(), m_info.dialog.bLandscape);
    // Eight pixels are enough, since this context serves for measuring and no page is drawn on it.
    m_pAttributes = std::make_unique<CImageDC>(m_caps, m_fonts, 8);
    m_view.OnBeginPrinting(m_pAttributes.get(), &m_info);
    const CDocument* pDocument = m_view.GetDocument();
    Open(!title.empty() || !pDocument ? title : pDocument->GetTitle());
    return TRUE;
}

int CPreviewView::GetPageCount()
{
    return static_cast<int>(std::min<UINT>(m_info.GetMaxPage(), 0xFFFF));
}

SIZE CPreviewView::GetPaperSize()
{
    // The height is converted to the horizontal resolution, so that both sides share one unit:
    // 3300 units at 300 dpi become 6600 beside a width at 600 dpi.
    return SIZE{m_caps.physicalWidth, m_caps.physicalHeight * m_caps.dpiX / std::max(1, m_caps.dpiY)};
}

bool CPreviewView::RenderPage(int nPage, int nWidth, CPageImage& image)
{
    if (nPage < 1 || nPage > GetPageCount() || nWidth <= 0)
        return false;
    CImageDC dc(m_caps, m_fonts, nWidth);
    // The view's handlers learn the page from the shared print info, so it is set before either of
    // them runs.
    m_info.nCurPage = static_cast<UINT>(nPage);
    m_view.OnPrepareDC(&dc, &m_info);
    m_view.OnPrint(&dc, &m_info);
    image.width = dc.GetWidth();
    image.height = dc.GetHeight();
    image.pixels.resize(static_cast<size_t>(image.width) * static_cast<size_t>(image.height));
    const unsigned char* pixels = dc.GetPixels();
    for (int y = 0; y < image.height; ++y) {
        // Rows are copied one by one because the stride may be longer than the visible pixels.
        const auto* row = reinterpret_cast<const std::uint32_t*>(pixels + static_cast<size_t>(y) * dc.GetStride());
        std::copy(row, row + image.width, image.pixels.begin() + static_cast<std::ptrdiff_t>(y) * image.width);
    }
    return true;
}

void CPreviewView::OnClosed()
{
    m_view.OnEndPrinting(m_pAttributes.get(), &m_info);
    m_view.OnEndPrintPreview(m_pAttributes.get(), &m_info, POINT{}, this);
}
