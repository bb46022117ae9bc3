/*
 * Maps logical units to device units and leaves the drawing itself to the Device... methods of a
 * derived class. Sizes go through DeviceWidth and DeviceHeight, positions add the viewport origin
 * on top, and the Logical pair undoes the scaling for the measuring calls. DeviceEm works out the
 * font's size anew at each use, so a mapping changed after SelectFont changes the text size too.
 * Measuring and TextOut round the ascent the same way, which keeps drawn text on the baseline the
 * metrics promised.
 */
#include "platform/gdi/DC.h"

#include <algorithm>
#include <cmath>

namespace {

LONG Round(double v)
{
    return static_cast<LONG>(std::lround(v));
}

// The system font of a context that has none selected (the replay selects
// it between pages): a plain 10-point sans serif, in device units.
constexpr int kSystemFontEm = -10;

}  // namespace

// Relies on metrics growing in proportion to the em: with an ascent of 0.9 and a descent of 0.2 at
// em 1, a cell of 110 gives an em of 100. An empty cell would divide by zero, so the height itself
// is returned.
double CTextMeasurer::EmForCellHeight(const CFontDesc& font, double cellHeight)
{
    const CDeviceFontMetrics unit = GetMetrics(font, 1.0);
    const double cell = unit.ascent + unit.descent;
    return cell > 0 ? cellHeight / cell : cellHeight;
}

CDeviceCaps CDeviceCaps::Turned() const
{
    CDeviceCaps caps = *this;
    std::swap(caps.dpiX, caps.dpiY);
    std::swap(caps.aspectX, caps.aspectY);
    std::swap(caps.physicalWidth, caps.physicalHeight);
    std::swap(caps.offsetX, caps.offsetY);
    std::swap(caps.horzRes, caps.vertRes);
    return caps;
}

int CDC::SetMapMode(int mode)
{
    const int old = m_mapMode;
    m_mapMode = mode;
    return old;
}

SIZE CDC::SetWindowExt(int cx, int cy)
{
    const SIZE old = m_windowExt;
    // A zero in either extent drops the whole call, since both extents serve as divisors: the
    // window's in DeviceWidth and DeviceHeight, the viewport's in LogicalWidth and LogicalHeight.
    if (cx != 0 && cy != 0)
        m_windowExt = SIZE{cx, cy};
    return old;
}

SIZE CDC::SetViewportExt(int cx, int cy)
{
    const SIZE old = m_viewportExt;
    if (cx != 0 && cy != 0)
        m_viewportExt = SIZE{cx, cy};
    return old;
}

POINT CDC::SetViewportOrg(int x, int y)
{
    const POINT old = m_viewportOrg;
    m_viewportOrg = POINT{x, y};
    return old;
}

double CDC::DeviceWidth(double cx) const
{
    if (m_mapMode != MM_ANISOTROPIC)
        return cx;
    // With a window of 1000 and a viewport of 600, 100 logical units become 60 device units.
    return cx * m_viewportExt.cx / m_windowExt.cx;
}

double CDC::DeviceHeight(double cy) const
{
    if (m_mapMode != MM_ANISOTROPIC)
        return cy;
    return cy * m_viewportExt.cy / m_windowExt.cy;
}

double CDC::LogicalWidth(double cx) const
{
    if (m_mapMode != MM_ANISOTROPIC)
        return cx;
    return cx * m_windowExt.cx / m_viewportExt.cx;
}

double CDC::LogicalHeight(double cy) const
{
    if (m_mapMode != MM_ANISOTROPIC)
        return cy;
    return cy * m_windowExt.cy / m_viewportExt.cy;
}

double CDC::DeviceX(double x) const
{
    return DeviceWidth(x) + m_viewportOrg.x;
}

double CDC::DeviceY(double y) const
{
    return DeviceHeight(y) + m_viewportOrg.y;
}

COLORREF CDC::SetTextColor(COLORREF color)
{
    const COLORREF old = m_textColor;
    m_textColor = color;
    return old;
}

UINT CDC::SetTextAlign(UINT align)
{
    const UINT old = m_textAlign;
    m_textAlign = align;
    return old;
}

int CDC::SetBkMode(int mode)
{
    const int old = m_bkMode;
    m_bkMode = mode;
    return old;
}

void CDC::SelectStockObjects()
{
    m_font = CFontDesc{};
    m_font.height = kSystemFontEm;
    m_pen = CPenDesc{};
    m_textColor = RGB(0, 0, 0);
    m_textAlign = TA_LEFT;
}

double CDC::DeviceEm()
{
    // Extents of opposite sign turn the axis over, but a size must stay positive, hence the
    // absolute value.
    if (m_font.height < 0)
        return std::fabs(DeviceHeight(m_font.height));
    if (m_font.height > 0)
        return m_measurer.EmForCellHeight(m_font, std::fabs(DeviceHeight(m_font.height)));
    // Height 0: the device's default size, 12 points.
    return 12.0 * m_caps.dpiY / 72.0;
}

double CDC::DevicePenWidth(const CPenDesc& pen) const
{
    // Dots keep one device unit at whatever scale; other pens scale by the horizontal mapping
    // alone.
    if (pen.style == PS_DOT || pen.width <= 0)
        return 1.0;
    return std::max(1.0, std::fabs(DeviceWidth(pen.width)));
}

TEXTMETRIC CDC::GetTextMetrics()
{
    const CDeviceFontMetrics dev = m_measurer.GetMetrics(m_font, DeviceEm());
    // The device rounds its metrics to whole units; the logical ones follow
    // from them.
    const double ascent = std::round(dev.ascent);
    const double descent = std::round(dev.descent);
    const bool rotated = m_font.IsRotated();
    // The height of a rotated text lies along the x axis, so its vertical metrics go back through
    // the horizontal mapping and its widths through the vertical one.
    auto logicalV = [&](double v) { return Round(rotated ? LogicalWidth(v) : LogicalHeight(v)); };
    auto logicalH = [&](double v) { return Round(rotated ? LogicalHeight(v) : LogicalWidth(v)); };
    TEXTMETRIC tm;
    tm.tmAscent = logicalV(ascent);
    tm.tmDescent = logicalV(descent);
    // Rounded from the sum, so it can differ from tmAscent + tmDescent: 3 and 3 device units at
    // half scale give 2 and 2, but a height of 3.
    tm.tmHeight = logicalV(ascent + descent);
    tm.tmInternalLeading = logicalV(ascent + descent - DeviceEm());
    tm.tmExternalLeading = logicalV(std::round(dev.externalLeading));
    tm.tmAveCharWidth = logicalH(std::round(dev.aveCharWidth));
    return tm;
}

SIZE CDC::GetTextExtent(const std::string& text)
{
    const double em = DeviceEm();
    const CDeviceFontMetrics dev = m_measurer.GetMetrics(m_font, em);
    const double width = text.empty() ? 0.0 : m_measurer.GetTextWidth(m_font, em, text);
    const double height = std::round(dev.ascent) + std::round(dev.descent);
    // A rotated text runs along the y axis: its extent is given along the
    // text, as the device measures it.
    if (m_font.IsRotated())
        return SIZE{Round(LogicalHeight(width)), Round(LogicalWidth(height))};
    return SIZE{Round(LogicalWidth(width)), Round(LogicalHeight(height))};
}

void CDC::MoveTo(int x, int y)
{
    m_current = POINT{x, y};
}

void CDC::LineTo(int x, int y)
{
    // A null pen draws nothing but still moves the current position.
    if (m_pen.style != PS_NULL)
        DeviceLine(DeviceX(m_current.x), DeviceY(m_current.y), DeviceX(x), DeviceY(y), m_pen, DevicePenWidth(m_pen));
    m_current = POINT{x, y};
}

void CDC::Rectangle(const CRect& rect)
{
    if (m_pen.style == PS_NULL)
        return;
    DeviceFrame(DeviceX(rect.left), DeviceY(rect.top), DeviceX(rect.right), DeviceY(rect.bottom), m_pen,
                DevicePenWidth(m_pen));
}

void CDC::FillSolidRect(const CRect& rect, COLORREF color)
{
    DeviceFill(DeviceX(rect.left), DeviceY(rect.top), DeviceX(rect.right), DeviceY(rect.bottom), color);
}

void CDC::TextOut(int x, int y, const std::string& text)
{
    if (text.empty())
        return;
    const double em = DeviceEm();
    const CDeviceFontMetrics dev = m_measurer.GetMetrics(m_font, em);
    double dx = DeviceX(x);
    double dy = DeviceY(y);
    // In the Windows values TA_CENTER (6) contains the bit of TA_RIGHT (2), so centring is tested
    // by its whole mask. The width is already in device units and comes off after the mapping;
    // rotated text ignores the alignment.
    if (!m_font.IsRotated() && (m_textAlign & (TA_RIGHT | TA_CENTER)) != 0) {
        const double width = m_measurer.GetTextWidth(m_font, em, text);
        dx -= (m_textAlign & TA_CENTER) == TA_CENTER ? width / 2 : width;
    }
    DeviceText(dx, dy, text, m_font, em, std::round(dev.ascent), m_textColor);
}
