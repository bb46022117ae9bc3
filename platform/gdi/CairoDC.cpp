/*
 * Draws lines, frames, fills and text given in device units through cairo, with one variant for a
 * PDF file and one for an image in memory. Attach makes a context current and scales it from
 * device units. Consecutive lines with the same pen gather in cairo's current path and are stroked
 * by FlushLines, so other drawing, a page change or a read of the pixels has to flush first. A PDF
 * document runs through StartDoc, StartPage, EndPage and EndDoc; its bytes stream into an atomic
 * writer that is committed only when cairo reports success.
 */
#include "platform/gdi/CairoDC.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <cmath>
#include <cstdio>

namespace {

void SetColor(cairo_t* cr, COLORREF color)
{
    cairo_set_source_rgb(cr, GetRValue(color) / 255.0, GetGValue(color) / 255.0, GetBValue(color) / 255.0);
}

}  // namespace

CCairoDC::CCairoDC(cairo_t* cr, const CDeviceCaps& caps, CFontLibrary& fonts, double scale)
    : CDC(caps, fonts), m_fonts(fonts), m_scale(scale)
{
    Attach(cr);
}

CCairoDC::CCairoDC(const CDeviceCaps& caps, CFontLibrary& fonts, double scale)
    : CDC(caps, fonts), m_fonts(fonts), m_scale(scale)
{
}

CCairoDC::~CCairoDC()
{
    FlushLines();
    if (m_cr) {
        cairo_restore(m_cr);
        cairo_destroy(m_cr);
    }
}

// Holds its own reference to the context, so the caller keeps and releases its own. The save here
// is matched by the restore on the next Attach or in the destructor, which hands the context back
// without the scale.
void CCairoDC::Attach(cairo_t* cr)
{
    // Pending lines belong to the old context and must reach it before it is released.
    FlushLines();
    if (m_cr) {
        cairo_restore(m_cr);
        cairo_destroy(m_cr);
    }
    m_cr = cr ? cairo_reference(cr) : nullptr;
    if (m_cr) {
        cairo_save(m_cr);
        cairo_scale(m_cr, m_scale, m_scale);
    }
}

void CCairoDC::Stroke(const CPenDesc& pen, double width)
{
    cairo_set_line_width(m_cr, width);
    cairo_set_line_cap(m_cr, CAIRO_LINE_CAP_BUTT);
    // Dots and gaps are twice the pen width: width 3 gives 6 on, 6 off. Other styles draw solid,
    // and the dash must be reset for them because it stays set on the context.
    if (pen.style == PS_DOT) {
        const double dash[] = {width * 2, width * 2};
        cairo_set_dash(m_cr, dash, 2, 0);
    } else {
        cairo_set_dash(m_cr, nullptr, 0, 0);
    }
    SetColor(m_cr, pen.color);
    cairo_stroke(m_cr);
}

void CCairoDC::FlushLines()
{
    if (!m_linesPending || !m_cr)
        return;
    m_linesPending = false;
    Stroke(m_linePen, m_lineWidth);
}

void CCairoDC::DeviceLine(double x1, double y1, double x2, double y2, const CPenDesc& pen, double width)
{
    if (!m_cr)
        return;
    const bool samePen = m_linesPending && pen.style == m_linePen.style && pen.color == m_linePen.color &&
                         width == m_lineWidth;
    if (!samePen) {
        // Flush before the pen is replaced, since the gathered lines are stroked with the
        // remembered pen and width.
        FlushLines();
        m_linePen = pen;
        m_lineWidth = width;
    }
    cairo_move_to(m_cr, x1, y1);
    cairo_line_to(m_cr, x2, y2);
    m_linesPending = true;
}

void CCairoDC::DeviceFrame(double left, double top, double right, double bottom, const CPenDesc& pen, double width)
{
    if (!m_cr)
        return;
    // Otherwise the rectangle would join the path of the pending lines, and they would be stroked
    // with this pen.
    FlushLines();
    cairo_rectangle(m_cr, left, top, right - left, bottom - top);
    Stroke(pen, width);
}

void CCairoDC::DeviceFill(double left, double top, double right, double bottom, COLORREF color)
{
    if (!m_cr)
        return;
    FlushLines();
    cairo_rectangle(m_cr, left, top, right - left, bottom - top);
    SetColor(m_cr, color);
    cairo_fill(m_cr);
}

void CCairoDC::DeviceText(double x, double y, const std::string& text, const CFontDesc& font, double emSize,
                          double ascent, COLORREF color)
{
    if (!m_cr)
        return;
    FlushLines();
    SetColor(m_cr, color);
    if (font.IsRotated()) {
        // Bottom to top: the cell's top faces left, the text starts at (x, y).
        cairo_save(m_cr);
        // After the quarter turn, local x runs up the page and local y to the right, so the
        // baseline stands ascent to the right of x: x 50 and ascent 12 put it at 62.
        cairo_translate(m_cr, x, y);
        cairo_rotate(m_cr, -M_PI / 2);
        cairo_move_to(m_cr, 0, ascent);
        m_fonts.DrawText(m_cr, font, emSize, text);
        cairo_restore(m_cr);
    } else {
        // y is the top of the cell, while cairo places text by its baseline: y 100 and ascent 12
        // give 112.
        cairo_move_to(m_cr, x, y + ascent);
        m_fonts.DrawText(m_cr, font, emSize, text);
        cairo_new_path(m_cr);
    }
}

// ---- PDF ----------------------------------------------------------------------------

namespace {

// Where cairo puts the bytes of the PDF file.
cairo_status_t WriteToFile(void* closure, const unsigned char* data, unsigned int length)
{
    return static_cast<COsAtomicWriter*>(closure)->Write(data, length) ? CAIRO_STATUS_SUCCESS
                                                                       : CAIRO_STATUS_WRITE_ERROR;
}

}  // namespace

// A PDF unit is 1/72 inch: at 600 dpi the scale is 0.12, so 600 device units become 72 points.
CPdfDC::CPdfDC(const std::string& path, const CDeviceCaps& caps, CFontLibrary& fonts)
    : CCairoDC(caps, fonts, 72.0 / caps.dpiX), m_path(path)
{
}

CPdfDC::~CPdfDC()
{
    // Finishing the surface still writes through m_file, so it has to happen here, while that
    // member exists.
    Close();
}

void CPdfDC::Close()
{
    // Detach first: this strokes pending lines while the context and surface are still usable.
    Attach(nullptr);
    if (m_own) {
        cairo_destroy(m_own);
        m_own = nullptr;
    }
    if (m_surface) {
        cairo_surface_finish(m_surface);
        cairo_surface_destroy(m_surface);
        m_surface = nullptr;
    }
}

int CPdfDC::StartDoc(const std::string& documentName)
{
    Close();
    const CDeviceCaps& caps = GetCaps();
    const double width = caps.physicalWidth * 72.0 / caps.dpiX;
    const double height = caps.physicalHeight * 72.0 / caps.dpiY;
    if (!m_file.Create(m_path, "pdf"))
        return -1;
    m_surface = cairo_pdf_surface_create_for_stream(&WriteToFile, &m_file, width, height);
    if (cairo_surface_status(m_surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(m_surface);
        m_surface = nullptr;
        m_file.Discard();
        return -1;
    }
    cairo_pdf_surface_set_metadata(m_surface, CAIRO_PDF_METADATA_TITLE, documentName.c_str());
    cairo_pdf_surface_set_metadata(m_surface, CAIRO_PDF_METADATA_CREATOR, "zirbo");
    m_own = cairo_create(m_surface);
    Attach(m_own);
    return 1;
}

int CPdfDC::StartPage()
{
    if (!m_surface)
        return -1;
    m_pageOpen = true;
    return 1;
}

int CPdfDC::EndPage()
{
    if (!m_surface || !m_pageOpen)
        return -1;
    // The last lines must be stroked before cairo_show_page, or they would land on the next page.
    FlushLines();
    cairo_show_page(m_own);
    m_pageOpen = false;
    return cairo_status(m_own) == CAIRO_STATUS_SUCCESS ? 1 : -1;
}

int CPdfDC::EndDoc()
{
    if (!m_surface)
        return -1;
    cairo_surface_flush(m_surface);
    // Finishing writes the rest of the PDF, so the status is read only afterwards, and before
    // Close destroys the surface. A failed write in WriteToFile shows up in it.
    cairo_surface_finish(m_surface);
    const bool ok = cairo_surface_status(m_surface) == CAIRO_STATUS_SUCCESS;
    Close();
    if (ok && m_file.Commit())
        return 1;
    m_file.Discard();
    return -1;
}

int CPdfDC::AbortDoc()
{
    // Close may still write to the file, so the discard comes after it.
    Close();
    m_file.Discard();
    return 1;
}

// ---- image ----------------------------------------------------------------------------

CImageDC::CImageDC(const CDeviceCaps& caps, CFontLibrary& fonts, int widthPixels)
    : CCairoDC(caps, fonts, static_cast<double>(widthPixels) / caps.physicalWidth)
{
    m_width = widthPixels;
    // Height follows the paper's proportions, not the device pixel counts: 4800 x 3300 units at
    // 600 x 300 dpi are 8 x 11 inches, so a width of 800 gives 550 * 2 = 1100.
    m_height = static_cast<int>(std::lround(static_cast<double>(widthPixels) * caps.physicalHeight /
                                            caps.physicalWidth * caps.dpiX / caps.dpiY));
    m_surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, m_width, m_height);
    m_own = cairo_create(m_surface);
    // Device units may differ in x and y (a printer's aspect): the image
    // keeps the page's proportions.
    cairo_scale(m_own, 1.0, static_cast<double>(caps.dpiX) / caps.dpiY);
    Attach(m_own);
    // A new image surface is all zero, which is black in this format; this paints it white.
    StartPage();
}

CImageDC::~CImageDC()
{
    Attach(nullptr);
    cairo_destroy(m_own);
    cairo_surface_destroy(m_surface);
}

int CImageDC::StartPage()
{
    // Leftover lines go onto the old page, where the white paint covers them, instead of appearing
    // on the new one.
    FlushLines();
    cairo_save(m_own);
    cairo_identity_matrix(m_own);
    cairo_set_source_rgb(m_own, 1, 1, 1);
    cairo_paint(m_own);
    cairo_restore(m_own);
    return 1;
}

// The pointer belongs to the surface and ends with this object. Rows are GetStride() bytes apart.
// Call again after further drawing, so that pending lines are included.
const unsigned char* CImageDC::GetPixels()
{
    FlushLines();
    cairo_surface_flush(m_surface);
    return cairo_image_surface_get_data(m_surface);
}

int CImageDC::GetStride() const
{
    return cairo_image_surface_get_stride(m_surface);
}

bool CImageDC::WritePng(const std::string& path)
{
    FlushLines();
    cairo_surface_flush(m_surface);
    return cairo_surface_write_to_png(m_surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
}
