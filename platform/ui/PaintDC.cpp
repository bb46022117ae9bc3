/*
 * Records each drawing call as a PaintOp at the end of m_ops and draws nothing itself. The order
 * of calls matters, since a replay puts later steps over earlier ones. Text steps copy the font
 * and colour set at that moment, so changing either affects only text added afterwards.
 */
#include "platform/ui/PaintDC.h"

void CPaintDC::FillSolidRect(const CRect& rect, COLORREF color)
{
    m_ops.push_back(PaintOp{.kind = PaintOp::FillRect, .rect = rect, .color = color});
}

void CPaintDC::Draw3dRect(const CRect& rect, COLORREF topLeft, COLORREF bottomRight)
{
    m_ops.push_back(PaintOp{.kind = PaintOp::Frame3d, .rect = rect, .color = topLeft, .color2 = bottomRight});
}

void CPaintDC::FillGradient(const CRect& rect, COLORREF from, COLORREF to, bool vertical)
{
    m_ops.push_back(PaintOp{
        .kind = PaintOp::Gradient, .rect = rect, .color = from, .color2 = to, .vertical = vertical});
}

void CPaintDC::Line(CPoint from, CPoint to, COLORREF color, int width)
{
    m_ops.push_back(PaintOp{.kind = PaintOp::Line, .color = color, .width = width, .points = {from, to}});
}

void CPaintDC::Polygon(const std::vector<CPoint>& points, COLORREF fill, COLORREF outline)
{
    m_ops.push_back(PaintOp{.kind = PaintOp::Polygon, .color = fill, .color2 = outline, .points = points});
}

void CPaintDC::Ellipse(const CRect& rect, COLORREF fill, COLORREF outline)
{
    m_ops.push_back(PaintOp{.kind = PaintOp::Ellipse, .rect = rect, .color = fill, .color2 = outline});
}

COLORREF CPaintDC::SetTextColor(COLORREF color)
{
    // The old colour is returned so that a caller can put it back when done.
    COLORREF old = m_textColor;
    m_textColor = color;
    return old;
}

UINT CPaintDC::SetTextAlign(UINT align)
{
    UINT old = m_textAlign;
    m_textAlign = align;
    return old;
}

void CPaintDC::TextOut(int x, int y, const std::string& text)
{
    // The box has no width: x is both its left edge and its centre, and the format decides which
    // counts. At (50, 10) with height 13 it spans 10 to 23.
    CRect box(x, y, x, y + m_font.height);
    DrawText(text, box, (m_textAlign == TA_CENTER ? DT_CENTER : DT_LEFT) | DT_SINGLELINE);
}

void CPaintDC::DrawText(const std::string& text, const CRect& rect, UINT format)
{
    m_ops.push_back(PaintOp{
        .kind = PaintOp::Text, .rect = rect, .color = m_textColor, .text = text, .font = m_font, .format = format});
}
