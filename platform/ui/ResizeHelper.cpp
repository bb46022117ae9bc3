/*
 * Moves anchored controls by a share of the window's growth since Init. Init stores the base size,
 * SetAnchor records a control's rectangle, and Layout computes each place from those records
 * rather than from the last layout, so rounding errors don't add up. Init has to come first, and
 * anchors belong to the window at its base size.
 */
#include "platform/ui/ResizeHelper.h"

#include "platform/ui/Wnd.h"

#include <algorithm>
#include <cmath>

namespace {

LONG Follow(LONG base, double fraction, LONG growth)
{
    return base + static_cast<LONG>(std::lround(fraction * static_cast<double>(growth)));
}

}  // namespace

void CResizeHelper::Init(CWnd& wnd)
{
    m_wnd = &wnd;
    const CRect rect = wnd.GetWindowRect();
    m_base = {rect.Width(), rect.Height()};
    // Earlier anchors were measured against the old base, so they go with it.
    m_items.clear();
}

BOOL CResizeHelper::SetAnchor(UINT id, ResizeAnchor topLeft, ResizeAnchor bottomRight)
{
    if (!m_wnd)
        return FALSE;
    CWnd* control = m_wnd->GetDlgItem(static_cast<int>(id));
    if (!control)
        return FALSE;
    Item item{control->GetSafeHwnd(), control->GetWindowRect(), topLeft, bottomRight};
    auto same = std::find_if(m_items.begin(), m_items.end(), [&](const Item& i) { return i.control == item.control; });
    if (same != m_items.end())
        *same = item;
    else
        m_items.push_back(item);
    return TRUE;
}

void CResizeHelper::Layout()
{
    if (!m_wnd || !m_wnd->GetSafeHwnd())
        return;
    const CRect rect = m_wnd->GetWindowRect();
    const LONG dx = rect.Width() - m_base.cx;
    const LONG dy = rect.Height() - m_base.cy;
    for (const Item& item : m_items) {
        // Items hold handles, not pointers, so a control whose handle no longer finds a window is
        // skipped.
        CWnd* control = CWnd::FromHandle(item.control);
        if (!control)
            continue;
        // A left edge at 100 with fraction 0.5 and 31 pixels of growth lands at 100 + 16 = 116.
        const CRect place(Follow(item.base.left, item.topLeft.x, dx), Follow(item.base.top, item.topLeft.y, dy),
                          Follow(item.base.right, item.bottomRight.x, dx),
                          Follow(item.base.bottom, item.bottomRight.y, dy));
        const CRect now = control->GetWindowRect();
        if (place.left != now.left || place.top != now.top || place.right != now.right || place.bottom != now.bottom)
            control->MoveWindow(place);
    }
}

void CResizeHelper::GetMinMaxInfo(MINMAXINFO& info) const
{
    info.ptMinTrackSize.x = std::max(info.ptMinTrackSize.x, m_base.cx);
    info.ptMinTrackSize.y = std::max(info.ptMinTrackSize.y, m_base.cy);
}
