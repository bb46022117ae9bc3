#include "platform/wx/WxPaint.h"

#include <wx/dcclient.h>
#include <wx/dcgraph.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/font.h>
#include <wx/graphics.h>

#include <memory>
#include <optional>

namespace {

wxString W(const std::string& text)
{
    return wxString::FromUTF8(text.c_str());
}

// The largest whole point size whose character cell is at most the height
// on the screen: what the toolkit's own search (wxFont::SetPixelSize)
// finds, but started from the size the screen's resolution suggests for a
// cell of 1.15 em. Each size tried has the toolkit load the font at that
// size, and its search from the desktop's size tries up to ten for the
// large texts of the splash and the tool bar's pictures.
void FitCellHeight(wxFont& font, int pixels)
{
    wxScreenDC dc;
    auto cell = [&dc, &font](int points) {
        font.SetPointSize(points);
        dc.SetFont(font);
        return dc.GetCharHeight();
    };
    const int first = font.GetPointSize();
    const int ppi = std::max(1, dc.GetPPI().y);
    int points = std::max(1, static_cast<int>(static_cast<long long>(pixels) * 72 * 100 / (ppi * 115LL)));
    if (cell(points) <= pixels) {
        while (cell(points + 1) <= pixels)
            ++points;
    } else {
        do
            --points;
        while (points >= 1 && cell(points) > pixels);
    }
    if (points >= 1) {
        font.SetPointSize(points);
    } else {
        // Not even the smallest size fits: the toolkit's own answer.
        font.SetPointSize(first);
        font.SetPixelSize(wxSize(0, pixels));
    }
}

bool operator==(const PaintFont& a, const PaintFont& b)
{
    return a.face == b.face && a.height == b.height && a.weight == b.weight && a.italic == b.italic;
}

// The font and colour a picture's texts were last drawn with: the toolkit
// makes a font of its own for each change of either (asking the screen for
// its resolution each time), so unchanged ones are not set again.
struct CTextState {
    const PaintFont* font = nullptr;
    std::optional<COLORREF> color;
};

void DrawText(wxDC& dc, const PaintOp& op, CTextState& state)
{
    if (!state.font || !(*state.font == op.font)) {
        dc.SetFont(ToWxFont(op.font));
        state.font = &op.font;
    }
    if (state.color != op.color) {
        dc.SetTextForeground(ToWxColour(op.color));
        state.color = op.color;
    }
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    wxString text = W(op.text);
    wxSize extent = dc.GetTextExtent(text);
    wxCoord x = op.rect.left;
    wxCoord y = op.rect.top;
    if (op.format & DT_CENTER)
        x = (op.rect.left + op.rect.right - extent.x) / 2;
    else if (op.format & DT_RIGHT)
        x = op.rect.right - extent.x;
    if (op.format & DT_VCENTER)
        y = (op.rect.top + op.rect.bottom - extent.y) / 2;
    dc.DrawText(text, x, y);
}

std::vector<wxPoint> Points(const PaintOp& op)
{
    std::vector<wxPoint> points;
    for (const CPoint& p : op.points)
        points.emplace_back(p.x, p.y);
    return points;
}

wxPen Outline(COLORREF color)
{
    return color == CLR_NONE ? *wxTRANSPARENT_PEN : wxPen(ToWxColour(color));
}

}  // namespace

wxFont ToWxFont(const PaintFont& font)
{
    wxFontInfo info;
    info.FaceName(W(font.face)).Bold(font.weight >= FW_BOLD).Italic(font.italic);
    wxFont result(info);
    // The model gives the cell height in pixels; Liberation Sans (for Arial)
    // has a cell about 1.15 times its em size.
    FitCellHeight(result, std::max(1, font.height * 100 / 115));
    return result;
}

wxColour ToWxColour(COLORREF color)
{
    return wxColour(static_cast<unsigned char>(GetRValue(color)), static_cast<unsigned char>(GetGValue(color)),
                    static_cast<unsigned char>(GetBValue(color)));
}

void ReplayPaint(const CPaintDC& picture, wxDC& target)
{
    std::unique_ptr<wxGCDC> smooth;
    wxDC* dc = &target;
    if (auto* window = dynamic_cast<wxWindowDC*>(&target)) {
        smooth = std::make_unique<wxGCDC>(*window);
        dc = smooth.get();
    } else if (auto* memory = dynamic_cast<wxMemoryDC*>(&target)) {
        smooth = std::make_unique<wxGCDC>(*memory);
        dc = smooth.get();
    }
    CTextState text;
    for (const PaintOp& op : picture.GetOps()) {
        wxRect rect(op.rect.left, op.rect.top, op.rect.Width(), op.rect.Height());
        switch (op.kind) {
        case PaintOp::FillRect:
            dc->SetPen(*wxTRANSPARENT_PEN);
            dc->SetBrush(wxBrush(ToWxColour(op.color)));
            dc->DrawRectangle(rect);
            break;
        case PaintOp::Frame3d:
            dc->SetPen(wxPen(ToWxColour(op.color)));
            dc->DrawLine(rect.GetLeft(), rect.GetTop(), rect.GetRight(), rect.GetTop());
            dc->DrawLine(rect.GetLeft(), rect.GetTop(), rect.GetLeft(), rect.GetBottom());
            dc->SetPen(wxPen(ToWxColour(op.color2)));
            dc->DrawLine(rect.GetLeft(), rect.GetBottom(), rect.GetRight() + 1, rect.GetBottom());
            dc->DrawLine(rect.GetRight(), rect.GetTop(), rect.GetRight(), rect.GetBottom());
            break;
        case PaintOp::Gradient:
            dc->GradientFillLinear(rect, ToWxColour(op.color), ToWxColour(op.color2), op.vertical ? wxSOUTH : wxEAST);
            break;
        case PaintOp::Line:
            if (op.points.size() == 2) {
                dc->SetPen(wxPen(ToWxColour(op.color), op.width));
                dc->DrawLine(op.points[0].x, op.points[0].y, op.points[1].x, op.points[1].y);
            }
            break;
        case PaintOp::Polygon: {
            std::vector<wxPoint> points = Points(op);
            dc->SetPen(Outline(op.color2));
            dc->SetBrush(wxBrush(ToWxColour(op.color)));
            dc->DrawPolygon(static_cast<int>(points.size()), points.data());
            break;
        }
        case PaintOp::Ellipse:
            dc->SetPen(Outline(op.color2));
            dc->SetBrush(wxBrush(ToWxColour(op.color)));
            dc->DrawEllipse(rect);
            break;
        case PaintOp::Text:
            DrawText(*dc, op, text);
            break;
        }
    }
}
