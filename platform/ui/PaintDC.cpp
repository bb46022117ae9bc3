#include "platform/ui/PaintDC.h"

void CPaintDC::FillSolidRect(const CRect& rect, COLORREF color)
{
    PaintOp op;
    op.kind = PaintOp::FillRect;
    op.rect = rect;
    op.color = color;
    m_ops.push_back(std::move(op));
}

void CPaintDC::Draw3dRect(const CRect& rect, COLORREF topLeft, COLORREF bottomRight)
{
    PaintOp op;
    op.kind = PaintOp::Frame3d;
    op.rect = rect;
    op.color = topLeft;
    op.color2 = bottomRight;
    m_ops.push_back(std::move(op));
}

void CPaintDC::FillGradient(const CRect& rect, COLORREF from, COLORREF to, bool vertical)
{
    PaintOp op;
    op.kind = PaintOp::Gradient;
    op.rect = rect;
    op.color = from;
    op.color2 = to;
    op.vertical = vertical;
    m_ops.push_back(std::move(op));
}

void CPaintDC::Line(CPoint from, CPoint to, COLORREF color, int width)
{
    PaintOp op;
    op.kind = PaintOp::Line;
    op.points = {from, to};
    op.color = color;
    op.width = width;
    m_ops.push_back(std::move(op));
}

void CPaintDC::Polygon(const std::vector<CPoint>& points, COLORREF fill, COLORREF outline)
{
    PaintOp op;
    op.kind = PaintOp::Polygon;
    op.points = points;
    op.color = fill;
    op.color2 = outline;
    m_ops.push_back(std::move(op));
}

void CPaintDC::Ellipse(const CRect& rect, COLORREF fill, COLORREF outline)
{
    PaintOp op;
    op.kind = PaintOp::Ellipse;
    op.rect = rect;
    op.color = fill;
    op.color2 = outline;
    m_ops.push_back(std::move(op));
}

COLORREF CPaintDC::SetTextColor(COLORREF color)
{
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
    CRect box(x, y, x, y + m_font.height);
    DrawText(text, box, (m_textAlign == TA_CENTER ? DT_CENTER : DT_LEFT) | DT_SINGLELINE);
}

void CPaintDC::DrawText(const std::string& text, const CRect& rect, UINT format)
{
    PaintOp op;
    op.kind = PaintOp::Text;
    op.rect = rect;
    op.color = m_textColor;
    op.text = text;
    op.font = m_font;
    op.format = format;
    m_ops.push_back(std::move(op));
}

const PaintOp* CPaintDC::FindText(const std::string& text) const
{
    for (const PaintOp& op : m_ops)
        if (op.kind == PaintOp::Text && op.text == text)
            return &op;
    return nullptr;
}
