// A plain frame window with its status bar for tests that need a main
// window without the program's own frame.
#pragma once

#include "platform/ui/FrameWnd.h"

#include <string>
#include <vector>

class CTestFrame : public CFrameWnd {
public:
    BOOL Create(const std::string& title, const CRect& rect = CRect(0, 0, 1024, 768))
    {
        if (!CreateEx(0, "Frame", title, WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME, rect, nullptr, 0))
            return FALSE;
        if (!m_statusBar.Create(this))
            return FALSE;
        RecalcLayout();
        return TRUE;
    }
};

// One pane of the status bar per width (pixels; -1 stretches).
inline void SetPaneWidths(CStatusBar& bar, const std::vector<int>& widths)
{
    bar.SetIndicators(nullptr, static_cast<int>(widths.size()));
    for (size_t i = 0; i < widths.size(); ++i)
        bar.SetPaneInfo(static_cast<int>(i), 0, widths[i] < 0 ? SBPS_STRETCH : SBPS_NORMAL, widths[i]);
}
