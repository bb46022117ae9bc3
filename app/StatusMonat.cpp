/*
 * Divides the pane's width into months, year and spinner and translates between positions, months
 * and the host's period. The period is not stored here: SelectItem and OnSpinDelta hand a new date
 * to the host and invalidate the pane, and Draw reads the result back. The rectangles are computed
 * from the client area at each call, so drawing, hit testing and tool tips agree after a resize.
 */
#include "app/StatusMonat.h"

#include "platform/ui/SpinButtonCtrl.h"
#include "values/FormatSafe.h"

namespace {

constexpr int kFirstYear = 1997;
constexpr int kLastYear = 2030;
constexpr size_t kMaxTipLength = 80;

// Gives the date the same form as MonthDate, so that Draw can find the current month with a plain
// comparison.
CDateTime MonthOf(CDateTime date)
{
    return CDateTime(date.m_nYear, date.m_nMonth, 1);
}

}  // namespace

CStatusMonat::CStatusMonat(CStatusPaneHost* pHost) : CStatus(pHost) {}

CStatusMonat::~CStatusMonat()
{
    // Done here and not left to the base class, so that the window goes while the spinner member
    // still exists.
    DestroyWindow();
}

void CStatusMonat::OnCreate()
{
    m_pSpin = std::make_unique<CSpinButtonCtrl>();
    m_pSpin->Create(WS_CHILD | WS_VISIBLE | UDS_HORZ, GetSpinRect(), this, IDC_STATUS_JAHR);
    // The spinner's position is not the year; OnSpinDelta looks only at the direction of a step.
    m_pSpin->SetRange32(0, 1);
    HandleNotify(IDC_STATUS_JAHR, UDN_DELTAPOS, [this](NMHDR* pHdr) { return OnSpinDelta(pHdr); });
}

void CStatusMonat::OnSize()
{
    // The spinner exists only from OnCreate on; a size message before that has nothing to move.
    if (m_pSpin)
        m_pSpin->MoveWindow(GetSpinRect());
}

// With a width of 330 a unit is 330 / 16 = 20: the months fill 0 to 240, the year 240 to 297 and
// the spinner 297 to 330. The year takes up what the division leaves over.
CRect CStatusMonat::GetMonthRect(int nMonth) const
{
    int u = Unit();
    return CRect(u * (nMonth - 1), 0, u * nMonth, GetClientRect().Height());
}

CRect CStatusMonat::GetYearRect() const
{
    int w = GetClientRect().Width();
    return CRect(12 * Unit(), 0, w - w / 10, GetClientRect().Height());
}

CRect CStatusMonat::GetSpinRect() const
{
    int w = GetClientRect().Width();
    return CRect(w - w / 10, 0, w, GetClientRect().Height());
}

CRect CStatusMonat::GetDrawRect() const
{
    CRect rect = GetClientRect();
    rect.right -= rect.Width() / 10;
    return rect;
}

int CStatusMonat::HitTest(int x, int y) const
{
    int u = Unit();
    // A pane narrower than 16 pixels has a unit of 0, which must not reach the division.
    if (u <= 0)
        return -1;
    // With a unit of 20, x = 239 gives 11 and x = 240 gives 12, thus no month. An x from -19 to -1
    // also gives 0, and y is not looked at, so callers check or clamp the point themselves.
    int index = x / u;
    return index > 11 ? -1 : index;
}

CDateTime CStatusMonat::MonthDate(int nMonth) const
{
    return CDateTime(m_pHost->GetPeriod().m_nYear, nMonth, 1);
}

BOOL CStatusMonat::IsMonthClosed(int nMonth) const
{
    // The boundary month itself is open: with a boundary of 1 April, March is closed and April is
    // not.
    return MonthDate(nMonth) < m_pHost->GetMonthCloseBoundary();
}

void CStatusMonat::Draw(CPaintDC& dc)
{
    const CDateTime current = MonthOf(m_pHost->GetPeriod());
    for (int m = 1; m <= 12; ++m) {
        CRect cell = GetMonthRect(m);
        DrawCell(dc, cell);
        // The highlight covers the cell's background, so it comes after DrawCell and before the
        // text.
        if (MonthDate(m) == current)
            DrawHighlight(dc, cell);
        DrawCellText(dc, cell, FormatSafe("%u", static_cast<unsigned>(m)),
                     IsMonthClosed(m) ? kStatusClosedText : kStatusText);
    }
    CRect year = GetYearRect();
    DrawCell(dc, year);
    DrawCellText(dc, year, FormatSafe("%u", static_cast<unsigned>(current.m_nYear)), kStatusText);
}

BOOL CStatusMonat::SelectItem(int nIndex)
{
    const CDateTime period = m_pHost->GetPeriod();
    int month = nIndex + 1;
    // A drag within the current month's cell ends here without a call to the host, and TRUE keeps
    // the capture.
    if (month == period.m_nMonth)
        return TRUE;
    BOOL result = m_pHost->SetCurrentPeriod(CDateTime(period.m_nYear, month, 1));
    Invalidate();
    return result;
}

LRESULT CStatusMonat::OnSpinDelta(NMHDR* pHdr)
{
    const auto* pUpDown = reinterpret_cast<const NMUPDOWN*>(pHdr);
    CDateTime target = m_pHost->GetPeriod();
    // Only the sign of the step counts: from May 2024 a negative one leads to December 2023, a
    // positive one to January 2025.
    if (pUpDown->iDelta < 0) {
        target.m_nYear = static_cast<short>(target.m_nYear - 1);
        target.m_nMonth = 12;
    } else if (pUpDown->iDelta > 0) {
        target.m_nYear = static_cast<short>(target.m_nYear + 1);
        target.m_nMonth = 1;
    } else {
        return 0;
    }
    // A year outside the range leaves the period as it is.
    if (target.m_nYear >= kFirstYear && target.m_nYear <= kLastYear)
        m_pHost->SetCurrentPeriod(target);
    Invalidate();
    return 0;
}

INT_PTR CStatusMonat::OnToolHitTest(CPoint point, TOOLINFO* ti) const
{
    UINT_PTR tool;
    CRect rect;
    CRect spin = GetSpinRect();
    int index = HitTest(point.x, point.y);
    // Must come first, because HitTest would report a month for points above, below or just left
    // of the pane.
    if (point.x < 0 || !GetClientRect().PtInRect(point)) {
        return -1;
    } else if (index >= 0) {
        tool = static_cast<UINT_PTR>(index);
        rect = GetMonthRect(index + 1);
    } else if (GetYearRect().PtInRect(point)) {
        tool = 12;
        rect = GetYearRect();
    } else if (spin.PtInRect(point)) {
        // The middle of the spinner: with a width of 330, (660 - 33) / 2 = 313, so x = 312 is
        // still the left half.
        LONG middle = (2 * GetClientRect().Width() - GetClientRect().Width() / 10) / 2;
        tool = point.x < middle ? 13 : 14;
        rect = tool == 13 ? CRect(spin.left, spin.top, middle, spin.bottom)
                          : CRect(middle, spin.top, spin.right, spin.bottom);
    } else {
        return -1;
    }
    if (ti) {
        ti->uId = tool;
        ti->rect = rect;
        ti->text = GetToolTipText(tool);
    }
    return static_cast<INT_PTR>(tool);
}

std::string CStatusMonat::GetToolTipText(UINT_PTR nToolId) const
{
    std::string text;
    if (nToolId == 13) {
        text = "Vorheriges Jahr";
    } else if (nToolId == 14) {
        text = "Nächstes Jahr";
    } else if (nToolId == 12) {
        text = FormatSafe("Aktuelles Monat: %s%s", m_pHost->GetPeriod().FormatMonthName(TRUE).c_str(),
                          m_pHost->IsPeriodClosed() ? " (abgeschlossen)" : "");
    } else if (nToolId < 12) {
        // Tool ids count from 0, months from 1. A closed current month gets the suffix "
        // (aktuelles Monat, abgeschlossen)", any other open month none.
        int month = static_cast<int>(nToolId) + 1;
        bool current = month == m_pHost->GetPeriod().m_nMonth;
        bool closed = IsMonthClosed(month) != FALSE;
        text = FormatSafe("%s%s%s%s%s%s", MonthDate(month).FormatMonthName(TRUE).c_str(), current || closed ? " (" : "",
                          current ? "aktuelles Monat" : "", current && closed ? ", " : "",
                          closed ? "abgeschlossen" : "", current || closed ? ")" : "");
    }
    if (text.size() > kMaxTipLength)
        text.resize(kMaxTipLength);
    return text;
}
