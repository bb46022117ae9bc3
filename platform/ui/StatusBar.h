// CStatusBar: the status bar of the main frame, a row of text panes. Other
// code borrows panes for a while (texts, a progress bar laid over a pane)
// and puts them back; the bar only keeps texts and widths.
#pragma once

#include "platform/ui/Wnd.h"

#include <vector>

class CStatusBar : public CWnd {
public:
    BOOL Create(CWnd* parent, UINT id = 0xE801);
    // One pane per width (pixels; -1 stretches).
    BOOL SetPanes(const std::vector<int>& widths);
    int GetPaneCount() const { return static_cast<int>(m_panes.size()); }
    BOOL SetPaneText(int index, const std::string& text, BOOL update = TRUE);
    std::string GetPaneText(int index) const;
    int GetPaneWidth(int index) const;
    CRect GetItemRect(int index) const;

private:
    struct Pane {
        int width;
        std::string text;
    };
    std::vector<Pane> m_panes;
};
