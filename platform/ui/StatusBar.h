// CStatusBar: the status bar of the main frame, a row of panes. Each pane
// has an id (0 for a plain separator pane), a style and a width in pixels;
// a pane of style SBPS_STRETCH (or width -1) takes the width the others
// leave. Other code borrows panes for a while (texts, a progress bar or a
// small window laid over a pane) and puts them back; the bar itself only
// keeps texts and widths. Pane rectangles are in the bar's client
// coordinates.
#pragma once

#include "platform/ui/Wnd.h"

#include <vector>

constexpr UINT SBPS_NORMAL = 0x0000;
constexpr UINT SBPS_STRETCH = 0x0800;

class CStatusBar : public CWnd {
public:
    BOOL Create(CWnd* parent, UINT id = 0xE801);
    // One pane per indicator id; the first pane stretches.
    BOOL SetIndicators(const UINT* ids, int count);
    int GetPaneCount() const { return static_cast<int>(m_panes.size()); }
    void GetPaneInfo(int index, UINT& id, UINT& style, int& width) const;
    void SetPaneInfo(int index, UINT id, UINT style, int width);
    BOOL SetPaneText(int index, const std::string& text, BOOL update = TRUE);
    std::string GetPaneText(int index) const;
    // The width the pane gets: its own, or for a stretching pane the rest.
    int GetPaneWidth(int index) const;
    // -1 for a stretching pane, else its fixed width.
    int GetPaneSetWidth(int index) const;
    CRect GetItemRect(int index) const;

private:
    struct Pane {
        UINT id;
        UINT style;
        int width;
        std::string text;
    };
    bool Stretches(const Pane& pane) const { return pane.width < 0 || (pane.style & SBPS_STRETCH); }
    std::vector<Pane> m_panes;
};
