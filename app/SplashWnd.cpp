/*
 * Paints the program's picture in a dialog and manages its life, modal or modeless.
 * ShowSplashWindow creates the object and records it in g_pSplash; a modal one is deleted when
 * that call returns, a modeless one passes to g_pModeless. Clicks and keys end a modal window
 * directly, while WM_CLOSE goes through Close, which also frees a modeless object. GetSplashWindow
 * decides whether a splash window exists, and showing and closing both rely on it.
 */
#include "app/SplashWnd.h"

#include "app/RecordControls.h"
#include "platform/ui/Afx.h"
#include "platform/ui/Button.h"
#include "platform/ui/Host.h"
#include "platform/ui/PaintDC.h"

#include <memory>

namespace {

// Refers to the current window of either kind without owning it; the destructor clears it.
CSplashWnd* g_pSplash = nullptr;
// A modeless splash window is owned here until it closes.
std::unique_ptr<CSplashWnd> g_pModeless;

bool IsKeyMessage(UINT message)
{
    return message == WM_KEYDOWN || message == WM_KEYUP || message == WM_SYSKEYDOWN || message == WM_CHAR;
}

// The picture: an evening sky over the mountains, a stone pine, the
// program's name and a light band at the foot for the texts.
void DrawPicture(CPaintDC& dc, int w, int h)
{
    // The lower 80 pixels hold the texts: at a height of 400 the band starts at y = 320. Most
    // other coordinates are fixed for a 640 by 400 picture and do not scale.
    const int band = h - 80;
    dc.FillGradient(CRect(0, 0, w, band), RGB(12, 54, 96), RGB(140, 186, 216), true);
    // The shapes are painted from back to front, each covering what lies behind it, so their order
    // matters.
    dc.Polygon({CPoint(0, band), CPoint(0, 250), CPoint(90, 185), CPoint(160, 220), CPoint(260, 150), CPoint(350, 205),
                CPoint(420, 165), CPoint(520, 230), CPoint(w, 195), CPoint(w, band)},
               RGB(92, 120, 150));
    dc.Polygon({CPoint(232, 170), CPoint(260, 150), CPoint(288, 170), CPoint(274, 165), CPoint(262, 173),
                CPoint(248, 164)},
               RGB(245, 248, 252));
    dc.Polygon({CPoint(400, 178), CPoint(420, 160), CPoint(440, 176), CPoint(428, 172), CPoint(414, 180)},
               RGB(245, 248, 252));
    dc.Polygon({CPoint(0, band), CPoint(0, 285), CPoint(140, 245), CPoint(300, 270), CPoint(470, 235), CPoint(w, 265),
                CPoint(w, band)},
               RGB(48, 84, 70));
    // The stone pine: a short trunk under round, layered crowns.
    dc.FillSolidRect(CRect(528, 230, 544, band), RGB(96, 64, 40));
    // The crowns go from the lowest and widest to the top one; the first reaches down to y = 250
    // and hides the top of the trunk, which starts at 230.
    dc.Ellipse(CRect(488, 190, 584, 250), RGB(30, 84, 52));
    dc.Ellipse(CRect(500, 150, 572, 205), RGB(38, 98, 60));
    dc.Ellipse(CRect(512, 118, 560, 160), RGB(46, 112, 68));
    dc.FillSolidRect(CRect(0, band, w, h), RGB(240, 244, 248));
    dc.Line(CPoint(0, band), CPoint(w, band), RGB(3, 76, 121), 2);

    dc.SetTextColor(RGB(255, 255, 255));
    dc.SelectFont(PaintFont{"Arial", 84, FW_BOLD, true});
    dc.TextOut(36, 20, "zirbo");
    dc.SelectFont(PaintFont{"Arial", 22, FW_NORMAL});
    dc.TextOut(42, 112, "Lohn- und Gehaltsverrechnung für Österreich");
}

}  // namespace

CSplashWnd::CSplashWnd(CDBData* pInfo, BOOL bAutoClose) : CDialog(IDD_SPLASH), m_pInfo(pInfo), m_bAutoClose(bAutoClose)
{
}

CSplashWnd::~CSplashWnd()
{
    DestroyWindow();
    // The pointer is cleared only if it still refers to this object.
    if (g_pSplash == this)
        g_pSplash = nullptr;
}

void CSplashWnd::DoDataExchange(CDataExchange* pDX)
{
    // The record may be null; then the picture appears without its data.
    if (m_pInfo)
        ExchangeRecordControls(pDX, *m_pInfo);
}

BOOL CSplashWnd::OnInitDialog()
{
    CDialog::OnInitDialog();
    // A modal window keeps its top left corner and only takes the fixed size. A modeless one is
    // centred in the work area: with 1920 by 1040 at the origin, left is (1920 - 640) / 2 = 640
    // and top is (1040 - 400) / 2 = 320.
    if (m_bModal) {
        CRect rect = GetWindowRect();
        MoveWindow(CRect(rect.left, rect.top, rect.left + kSplashWidth, rect.top + kSplashHeight));
    } else {
        CRect area = GetHost().GetWorkArea();
        LONG left = area.left + (area.Width() - kSplashWidth) / 2;
        LONG top = area.top + (area.Height() - kSplashHeight) / 2;
        MoveWindow(CRect(left, top, left + kSplashWidth, top + kSplashHeight));
    }
    if (m_bAutoClose)
        m_nTimer = SetTimer(kSplashTimer, kSplashTimeout);
    return TRUE;
}

LRESULT CSplashWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
        if (m_bModal)
            EndDialog(IDOK);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_MOUSEMOVE:
        return 0;
    case WM_CTLCOLORSTATIC:
        // wParam carries a pointer to the colour settings here; the transparent background lets
        // the picture show behind the texts.
        if (auto* pColor = reinterpret_cast<CTLCOLOR*>(wParam)) {
            pColor->text = kSplashText;
            pColor->transparent = TRUE;
        }
        return 1;
    case WM_CLOSE:
        // Close can delete this object, so nothing may touch a member after it.
        Close();
        return 0;
    default:
        return CDialog::WindowProc(message, wParam, lParam);
    }
}

BOOL CSplashWnd::PreTranslateMessage(MSG* pMsg)
{
    // Other messages take their normal way; key messages are consumed below, whether or not they
    // close the window.
    if (!IsKeyMessage(pMsg->message))
        return FALSE;
    if (m_bModal) {
        int vk = static_cast<int>(pMsg->wParam);
        bool pressOrRelease = pMsg->message == WM_KEYDOWN || pMsg->message == WM_KEYUP;
        if ((pressOrRelease && (vk == VK_ESCAPE || vk == VK_RETURN)) || (pMsg->message == WM_KEYUP && vk == VK_SPACE))
            EndDialog(IDOK);
    }
    return TRUE;  // no key reaches the window
}

void CSplashWnd::OnPaint(CPaintDC& dc)
{
    CRect client = GetClientRect();
    DrawPicture(dc, client.Width(), client.Height());
}

void CSplashWnd::OnTimer(UINT_PTR id)
{
    if (id != kSplashTimer)
        return;
    if (m_bModal)
        EndDialog(IDOK);
    else
        Close();
}

void CSplashWnd::Close()
{
    // The timer is stopped first and its id cleared, so a second call does not stop it again.
    if (m_nTimer) {
        KillTimer(m_nTimer);
        m_nTimer = 0;
    }
    if (m_bModal) {
        EndDialog(IDOK);
        return;
    }
    // The window goes first, then the main window repaints the area it covered, and the object is
    // freed last. After that reset no member may be used.
    DestroyWindow();
    if (CWnd* pMain = AfxGetMainWnd())
        pMain->Invalidate();
    // The modeless window owns nothing beyond this call: it goes now.
    if (g_pModeless.get() == this)
        g_pModeless.reset();
}

void ShowSplashWindow(BOOL bModal, CDBData* pInfo, CWnd* pParent, BOOL bAutoClose)
{
    if (GetSplashWindow())
        return;
    g_pModeless.reset();  // one whose window went with its parent
    auto pSplash = std::make_unique<CSplashWnd>(pInfo, bAutoClose);
    // Set before the window is created, so that GetSplashWindow finds this object while DoModal or
    // Create is still running.
    g_pSplash = pSplash.get();
    // Must be set before DoModal or Create, because OnInitDialog chooses the placement by it.
    pSplash->m_bModal = bModal;
    if (bModal) {
        pSplash->DoModal();
        return;  // deleted here, which clears the pointer
    }
    // On failure the local pointer deletes the object, and its destructor clears g_pSplash.
    if (!pSplash->Create(IDD_SPLASH, pParent))
        return;
    // The OK button has no use in a modeless window, which ignores mouse and keys.
    if (CWnd* pOk = pSplash->GetDlgItem(IDOK))
        pOk->ShowWindow(SW_HIDE);
    pSplash->ShowWindow(SW_SHOW);
    pSplash->UpdateWindow();
    g_pModeless = std::move(pSplash);
}

void CloseSplashWindow()
{
    // SendMessage returns only after Close has run, so a modeless window is gone by then. Without
    // a live window, the reset frees an object that outlived its window.
    if (CSplashWnd* pSplash = GetSplashWindow())
        pSplash->SendMessage(WM_CLOSE);
    else
        g_pModeless.reset();
}

CSplashWnd* GetSplashWindow()
{
    // A modeless splash window also goes when its parent is destroyed.
    return g_pSplash && (g_pSplash->GetSafeHwnd() || g_pSplash->m_bModal) ? g_pSplash : nullptr;
}
