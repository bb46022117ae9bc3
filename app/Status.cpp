/*
 * Routes window messages to virtual mouse, size and paint hooks and runs the press, drag and
 * release selection for the panes derived from it. A press over a cell sets m_bCapture; while it
 * is set, moves go through HitTest to SelectItem, and EndCapture clears it on release or refusal.
 * Painting prepares font and alignment first and then calls the pane's Draw, which uses the cell
 * helpers here.
 */
#include "app/Status.h"

#include "platform/ui/Afx.h"

namespace {

// A move is never handled while another is in progress (selecting a month
// repaints and may pump messages).
bool g_bInMouseMove = false;

constexpr COLORREF kCellTop = RGB(252, 252, 253);
constexpr COLORREF kCellBottom = RGB(231, 234, 239);
constexpr COLORREF kCellLine = RGB(196, 201, 208);
constexpr COLORREF kPressedTop = RGB(204, 228, 247);
constexpr COLORREF kPressedBottom = RGB(178, 212, 240);
constexpr COLORREF kPressedFrame = RGB(86, 157, 229);

// Keeps the sign of the coordinates: while the mouse is captured, a pointer left of the window
// arrives with a negative x, which a plain LOWORD would turn into a large positive one.
CPoint PointOf(LPARAM lParam)
{
    return CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
}

}  // namespace

BOOL CStatus::Create(CWnd* pStatusBar, const CRect& rect, UINT nId)
{
    if (!CreateEx(0, "AfxWnd", "", WS_CHILD | WS_VISIBLE, rect, pStatusBar, nId))
        return FALSE;
    // Runs only once the window exists, so an override can create child controls in it.
    OnCreate();
    return TRUE;
}

LRESULT CStatus::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_LBUTTONDOWN:
        OnLButtonDown(PointOf(lParam));
        return 0;
    case WM_MOUSEMOVE:
        OnMouseMove(PointOf(lParam));
        return 0;
    case WM_LBUTTONUP:
        OnLButtonUp(PointOf(lParam));
        return 0;
    case WM_LBUTTONDBLCLK:
        OnLButtonDblClk(PointOf(lParam));
        return 0;
    case WM_RBUTTONUP:
        OnRButtonUp(PointOf(lParam));
        return 0;
    case WM_SIZE:
        OnSize();
        return 0;
    default:
        return CWnd::WindowProc(message, wParam, lParam);
    }
}

void CStatus::OnPaint(CPaintDC& dc)
{
    CRect rect = GetDrawRect();
    dc.SelectFont(PaintFont{"Arial", rect.Height() - 3, FW_NORMAL});
    // DrawCellText relies on this: the x it passes is the middle of the text, not its left edge.
    dc.SetTextAlign(TA_CENTER);
    Draw(dc);
}

void CStatus::DrawCell(CPaintDC& dc, const CRect& cell)
{
    dc.FillGradient(cell, kCellTop, kCellBottom, true);
    // The right edge is exclusive, so a cell from 0 to 20 gets its line at x = 19.
    dc.Line(CPoint(cell.right - 1, cell.top), CPoint(cell.right - 1, cell.bottom), kCellLine);
}

void CStatus::DrawHighlight(CPaintDC& dc, const CRect& cell)
{
    CRect pressed(cell.left, cell.top - 1, cell.right, cell.bottom);
    dc.FillGradient(pressed, kPressedTop, kPressedBottom, true);
    dc.Draw3dRect(pressed, kPressedFrame, kPressedFrame);
}

void CStatus::DrawCellText(CPaintDC& dc, const CRect& cell, const std::string& text, COLORREF color)
{
    dc.SetTextColor(color);
    dc.TextOut((cell.left + cell.right) / 2 - 1, cell.top + 1, text);
}

void CStatus::OnLButtonDown(CPoint point)
{
    if (HitTest(point.x, point.y) == -1)
        return;
    SetCapture();
    m_bCapture = TRUE;
    // Selects the pressed cell at once. The flag must be set before, because OnMouseMove ignores
    // moves without it.
    OnMouseMove(point);
}

void CStatus::OnMouseMove(CPoint point)
{
    if (!m_bCapture || g_bInMouseMove)
        return;
    g_bInMouseMove = true;
    // Without the clamp a drag far to the left could select the last cell: with cells 20 wide, x =
    // -25 gives -25 / 20 = -1, which the next step turns into 11.
    int index = HitTest(point.x < 0 ? 0 : point.x, point.y);
    if (index == -1)
        index = 11;
    BOOL selected = SelectItem(index);
    g_bInMouseMove = false;
    if (!selected)
        EndCapture();
}

void CStatus::OnLButtonUp(CPoint point)
{
    if (!m_bCapture)
        return;
    OnMouseMove(point);
    EndCapture();
}

void CStatus::OnLButtonDblClk(CPoint point)
{
    // Posted, not sent, so the command runs only after this handler has returned.
    if (CWnd* pMain = AfxGetMainWnd())
        pMain->PostMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(ID_MANUELLE_ABRECHNUNG), 0), 0);
}

void CStatus::EndCapture()
{
    // Another window may hold the capture by now; it is left alone, but the flag is cleared either
    // way.
    if (GetCapture() == this)
        ReleaseCapture();
    m_bCapture = FALSE;
}
