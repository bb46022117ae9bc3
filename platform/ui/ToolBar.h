// CToolBar: the frame's row of command buttons. A toolbar resource lists
// its buttons in order, each a command id (0: a separator) with the picture
// it shows, drawn by the program itself into a square of the button size.
// The buttons' enabled and checked states follow the command-update route of
// the frame on every idle pass; a click sends the button's command to the
// frame like a menu item, and only while the button is enabled. The tool tip
// of a button is the part after "\n" of its command's string.
#pragma once

#include "platform/ui/Wnd.h"

#include <vector>

class CPaintDC;

using ToolPicture = void (*)(CPaintDC& dc, const CRect& box);

struct ToolBarButton {
    UINT id;              // 0: a separator
    ToolPicture picture;  // null for separators
};

struct ToolBarTemplate {
    UINT id;
    int buttonSize;  // pixels of the square picture
    std::vector<ToolBarButton> buttons;
};

void RegisterToolBarTemplate(const ToolBarTemplate& tmpl);
const ToolBarTemplate* FindToolBarTemplate(UINT id);

constexpr BYTE TBSTATE_CHECKED = 0x01;
constexpr BYTE TBSTATE_ENABLED = 0x04;

class CToolBar : public CWnd {
public:
    BOOL Create(CWnd* parent, UINT id = 0xE800);
    BOOL LoadToolBar(UINT resourceId);

    int GetCount() const { return static_cast<int>(m_buttons.size()); }
    UINT GetItemID(int index) const;
    int CommandToIndex(UINT id) const;
    BYTE GetButtonState(int index) const;
    int GetButtonSize() const { return m_buttonSize; }
    // Draws the picture of a button into the box.
    void DrawButton(int index, CPaintDC& dc, const CRect& box) const;

    // Sets every button through the target's update route.
    void OnUpdateCmdUI(CCmdTarget* target);
    // The user clicks the button; FALSE when it is disabled or a separator.
    BOOL ClickButton(int index);

private:
    struct Button {
        UINT id;
        ToolPicture picture;
        BYTE state;
    };
    std::vector<Button> m_buttons;
    int m_buttonSize = 24;
};
