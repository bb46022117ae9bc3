// CMainFrame: the program's main frame. Its status bar has four panes: pane 0
// takes the remaining width and shows the menu prompts and status texts;
// with q a quarter of the screen width, panes 1, 2 and 3 are q * 130 / 100,
// q * 53 / 100 and q * 37 / 100 pixels wide (the payroll month, the employee
// filter and the logged-in user). Closing the frame while a print preview is
// open closes the preview only.
#pragma once

#include "app/DBFrameWnd.h"

#include <vector>

class CMainFrame : public CDBFrameWnd {
public:
    // The widths of status panes 1 to 3 for a screen width.
    static std::vector<int> StatusPaneWidths(int nScreenWidth);

protected:
    int OnCreate() override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};
