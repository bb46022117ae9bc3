// The pictures of the main window's toolbar buttons, drawn on a grid of
// 24 x 24 units scaled to the button's box.
#include "app/data/MainWindowResources.h"
#include "platform/ui/PaintDC.h"

namespace {

constexpr COLORREF kInk = RGB(40, 52, 70);
constexpr COLORREF kPaper = RGB(255, 255, 255);
constexpr COLORREF kBlue = RGB(3, 76, 121);
constexpr COLORREF kSkin = RGB(238, 196, 158);
constexpr COLORREF kGreen = RGB(46, 139, 87);
constexpr COLORREF kRed = RGB(190, 40, 40);
constexpr COLORREF kGold = RGB(214, 164, 40);
constexpr COLORREF kGrey = RGB(150, 160, 170);

// Grid units to pixels of the box.
struct Grid {
    // Only a reference is kept, so a Grid must not outlive the box it was made from.
    const CRect& box;
    // Multiplies before dividing so that small boxes keep their proportions: in a box 16 pixels
    // wide, x = 5 gives 5 * 16 / 24 = 3, while 16 / 24 taken first would put every point at the
    // left edge.
    LONG X(int x) const { return box.left + x * box.Width() / 24; }
    LONG Y(int y) const { return box.top + y * box.Height() / 24; }
    CPoint P(int x, int y) const { return CPoint(X(x), Y(y)); }
    CRect R(int l, int t, int r, int b) const { return CRect(X(l), Y(t), X(r), Y(b)); }
};

// The figure covers units 2 to 16 across and 3 to 22 down before dx and dy shift it; with dx = 5
// it reaches from 7 to 21 and still fits the grid.
void Person(CPaintDC& dc, const Grid& g, int dx, int dy, COLORREF coat)
{
    dc.Polygon({g.P(dx + 2, dy + 22), g.P(dx + 3, dy + 15), g.P(dx + 6, dy + 13), g.P(dx + 12, dy + 13),
                g.P(dx + 15, dy + 15), g.P(dx + 16, dy + 22)},
               coat, kInk);
    dc.Ellipse(g.R(dx + 5, dy + 3, dx + 13, dy + 12), kSkin, kInk);
}

// A sheet of paper with a folded corner and lines of text.
void Sheet(CPaintDC& dc, const Grid& g, int l, int t, int r, int b, int lines)
{
    dc.Polygon({g.P(l, t), g.P(r - 4, t), g.P(r, t + 4), g.P(r, b), g.P(l, b)}, kPaper, kInk);
    dc.Line(g.P(r - 4, t), g.P(r - 4, t + 4), kInk);
    dc.Line(g.P(r - 4, t + 4), g.P(r, t + 4), kInk);
    // The rows start 7 units below the top and lie 3 apart, and the count is not checked against
    // the height. Five rows from t = 2 end at 21, just above a bottom edge at 22.
    for (int i = 0; i < lines; ++i)
        dc.Line(g.P(l + 2, t + 7 + 3 * i), g.P(r - 3, t + 7 + 3 * i), kGrey, 1);
}

// A month sheet of a calendar: the binding, the head and the day grid.
void Calendar(CPaintDC& dc, const Grid& g)
{
    // The order matters because later fills cover earlier ones: paper, then the head over its top,
    // then the frame around both.
    dc.FillSolidRect(g.R(2, 4, 20, 21), kPaper);
    dc.FillSolidRect(g.R(2, 4, 20, 8), kBlue);
    dc.Draw3dRect(g.R(2, 4, 20, 21), kInk, kInk);
    // Each cell is 2 x 2 units; the last one spans 16 to 18 both ways and so stays inside the
    // frame.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col)
            dc.FillSolidRect(g.R(4 + 4 * col, 10 + 3 * row, 6 + 4 * col, 12 + 3 * row), kGrey);
    dc.Line(g.P(6, 2), g.P(6, 6), kInk, 2);
    dc.Line(g.P(16, 2), g.P(16, 6), kInk, 2);
}

// Both forms share the body and differ in the shackle. The open one stands 2 units higher, and its
// right leg stops at 12, leaving a gap of 4 units above the body at 16.
void Padlock(CPaintDC& dc, const Grid& g, bool closed)
{
    if (closed) {
        dc.Line(g.P(14, 16), g.P(14, 12), kInk, 2);
        dc.Line(g.P(14, 12), g.P(20, 12), kInk, 2);
        dc.Line(g.P(20, 12), g.P(20, 16), kInk, 2);
    } else {
        dc.Line(g.P(14, 16), g.P(14, 10), kInk, 2);
        dc.Line(g.P(14, 10), g.P(20, 10), kInk, 2);
        dc.Line(g.P(20, 10), g.P(20, 12), kInk, 2);
    }
    dc.FillSolidRect(g.R(12, 16, 23, 23), closed ? kGold : kGreen);
    dc.Draw3dRect(g.R(12, 16, 23, 23), kInk, kInk);
}

}  // namespace

void DrawDienstnehmerPicture(CPaintDC& dc, const CRect& box)
{
    Grid g{box};
    Person(dc, g, 5, 0, kBlue);
}

void DrawLohnartenPicture(CPaintDC& dc, const CRect& box)
{
    Grid g{box};
    Sheet(dc, g, 4, 2, 20, 22, 5);
    // The font follows the box height, so the sign grows with the button: a box 24 high gives size
    // 12.
    dc.SelectFont(PaintFont{"Arial", box.Height() / 2, FW_BOLD});
    dc.SetTextColor(kGreen);
    dc.DrawText("€", g.R(9, 12, 19, 22), DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void DrawManuelleAbrechnungPicture(CPaintDC& dc, const CRect& box)
{
    Grid g{box};
    Sheet(dc, g, 2, 2, 17, 22, 5);
    // A pencil across the sheet.
    dc.Polygon({g.P(10, 20), g.P(20, 6), g.P(23, 8), g.P(13, 22), g.P(9, 23)}, kGold, kInk);
    dc.Line(g.P(10, 20), g.P(13, 22), kInk);
}

void DrawAutomatischeAbrechnungPicture(CPaintDC& dc, const CRect& box)
{
    Grid g{box};
    // Painted from back to front: the second sheet lies 3 units further left and down, hiding most
    // of the first.
    Sheet(dc, g, 6, 1, 20, 17, 3);
    Sheet(dc, g, 3, 4, 17, 20, 3);
    // The run mark: a green play triangle.
    dc.Polygon({g.P(13, 13), g.P(23, 18), g.P(13, 23)}, kGreen, kInk);
}

void DrawVerwaltungPicture(CPaintDC& dc, const CRect& box)
{
    Grid g{box};
    dc.FillSolidRect(g.R(11, 8, 23, 21), kGold);
    dc.Draw3dRect(g.R(11, 8, 23, 21), kInk, kInk);
    dc.FillSolidRect(g.R(11, 6, 16, 8), kGold);
    // Comes last so that the person stands in front of the gold shape, which it overlaps between
    // units 11 and 16.
    Person(dc, g, 0, 1, kBlue);
}

void DrawBenachrichtigungenPicture(CPaintDC& dc, const CRect& box)
{
    Grid g{box};
    dc.FillSolidRect(g.R(2, 6, 22, 20), kPaper);
    dc.Draw3dRect(g.R(2, 6, 22, 20), kInk, kInk);
    dc.Line(g.P(2, 6), g.P(12, 14), kInk);
    dc.Line(g.P(12, 14), g.P(22, 6), kInk);
    // The disc and the exclamation mark use the same rectangle, which keeps the mark centred; the
    // mark must be drawn second or the disc would cover it.
    dc.Ellipse(g.R(15, 1, 23, 9), kRed, kRed);
    dc.SelectFont(PaintFont{"Arial", box.Height() / 3, FW_BOLD});
    dc.SetTextColor(kPaper);
    dc.DrawText("!", g.R(15, 1, 23, 9), DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void DrawMonatsabschlussPicture(CPaintDC& dc, const CRect& box)
{
    Grid g{box};
    // The padlock must follow the calendar, as it paints over the sheet's lower right corner.
    Calendar(dc, g);
    Padlock(dc, g, true);
}

void DrawMonatsabschlussZurueckPicture(CPaintDC& dc, const CRect& box)
{
    Grid g{box};
    Calendar(dc, g);
    Padlock(dc, g, false);
}
