/*
 * Paints a single cell from the host's filter state and passes button releases on to the host's
 * menu.
 */
#include "app/StatusFilter.h"

void CStatusFilter::Draw(CPaintDC& dc)
{
    CRect rect = GetClientRect();
    DrawCell(dc, rect);
    if (m_pHost->IsEmployeeFilterActive())
        DrawHighlight(dc, rect);
    DrawCellText(dc, rect, m_pHost->GetEmployeeFilterStatusText(), kStatusText);
}

void CStatusFilter::ShowMenuAt(CPoint point)
{
    // Mouse points are relative to the pane, the menu wants screen coordinates.
    ClientToScreen(point);
    m_pHost->ShowFilterMenu(point.x, point.y);
}
