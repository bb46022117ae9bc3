// CPaintDC: the picture a window draws of itself, kept as a list of drawing
// steps in client coordinates. A window that draws itself answers WM_PAINT
// (the presenter passes a CPaintDC in wParam) by drawing into it; the
// presenter replays the steps on the screen, tests read them back.
//
// Fonts are named by face, cell height in pixels and weight; the presenter
// takes the nearest font it has. Text is drawn on a transparent background.
#pragma once

#include "platform/ui/WinUser.h"

#include <string>
#include <vector>

// Text placement (DrawText) and alignment (TextOut).
constexpr UINT DT_LEFT = 0x0000;
constexpr UINT DT_CENTER = 0x0001;
constexpr UINT DT_RIGHT = 0x0002;
constexpr UINT DT_VCENTER = 0x0004;
constexpr UINT DT_SINGLELINE = 0x0020;
constexpr UINT TA_LEFT = 0;
constexpr UINT TA_CENTER = 6;

constexpr int FW_NORMAL = 400;
constexpr int FW_BOLD = 700;

struct PaintFont {
    std::string face = "Arial";
    int height = 13;
    int weight = FW_NORMAL;
    bool italic = false;
};

struct PaintOp {
    enum Kind { FillRect, Frame3d, Gradient, Line, Polygon, Ellipse, Text };
    Kind kind = FillRect;
    CRect rect{};                  // fill, frame, gradient, ellipse, the text's box
    COLORREF color = 0;            // fill, line or text colour; a frame's top-left
    COLORREF color2 = CLR_NONE;    // a frame's bottom-right, a gradient's end, an outline
    bool vertical = false;         // gradient from top to bottom
    int width = 1;                 // line width
    std::vector<CPoint> points{};  // line ends, polygon corners
    std::string text{};
    PaintFont font{};
    UINT format = DT_LEFT;  // DT_* of a text
};

class CPaintDC {
public:
    explicit CPaintDC(const CRect& client = CRect()) : m_client(client) {}

    const CRect& GetClientRect() const { return m_client; }

    void FillSolidRect(const CRect& rect, COLORREF color);
    // A raised or sunken frame one pixel wide.
    void Draw3dRect(const CRect& rect, COLORREF topLeft, COLORREF bottomRight);
    void FillGradient(const CRect& rect, COLORREF from, COLORREF to, bool vertical);
    void Line(CPoint from, CPoint to, COLORREF color, int width = 1);
    void Polygon(const std::vector<CPoint>& points, COLORREF fill, COLORREF outline = CLR_NONE);
    void Ellipse(const CRect& rect, COLORREF fill, COLORREF outline = CLR_NONE);

    void SelectFont(const PaintFont& font) { m_font = font; }
    const PaintFont& GetFont() const { return m_font; }
    COLORREF SetTextColor(COLORREF color);
    UINT SetTextAlign(UINT align);
    // The text at (x, y): its top edge at y, starting at x (TA_LEFT) or
    // centred on x (TA_CENTER).
    void TextOut(int x, int y, const std::string& text);
    // The text in a box, placed by the DT_* format.
    void DrawText(const std::string& text, const CRect& rect, UINT format);

    const std::vector<PaintOp>& GetOps() const { return m_ops; }

private:
    CRect m_client;
    PaintFont m_font;
    COLORREF m_textColor = RGB(0, 0, 0);
    UINT m_textAlign = TA_LEFT;
    std::vector<PaintOp> m_ops;
};
