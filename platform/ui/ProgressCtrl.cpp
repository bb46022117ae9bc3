/*
 * Keeps a position inside a range and signals a state change after each set.
 */
#include "platform/ui/ProgressCtrl.h"

#include <algorithm>

void CProgressCtrl::SetRange(int lower, int upper)
{
    m_lower = lower;
    m_upper = upper;
    // An upper end below the lower collapses the range to lower, since std::clamp needs ordered
    // bounds.
    m_pos = std::clamp(m_pos, m_lower, std::max(m_lower, m_upper));
    Changed(WindowChange::State);
}

void CProgressCtrl::GetRange(int& lower, int& upper) const
{
    lower = m_lower;
    upper = m_upper;
}

int CProgressCtrl::SetPos(int pos)
{
    int old = m_pos;
    m_pos = std::clamp(pos, m_lower, std::max(m_lower, m_upper));
    Changed(WindowChange::State);
    return old;
}
