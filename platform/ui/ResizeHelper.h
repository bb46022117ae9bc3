// CResizeHelper: moves and sizes the controls of a resizable window with it.
// Each anchored control has two anchor points, one for its left-top and one
// for its right-bottom corner; an anchor is the fraction of the window's
// growth (horizontal, vertical) that the corner follows. A control anchored
// top-left/top-left stays put, top-left/bottom-right grows with the window,
// bottom-right/bottom-right keeps its distance to the bottom-right corner.
//
// The window's size at Init is the base of every anchor and the least size
// the user may give the window. Controls keep the rectangle they had when
// they were anchored, taken at the base size. Controls without an anchor
// are left to the window (a dialog laid out by order places them itself).
#pragma once

#include "platform/ui/WinUser.h"

#include <vector>

class CWnd;

struct ResizeAnchor {
    double x = 0;
    double y = 0;
};

constexpr ResizeAnchor kAnchorTopLeft{0, 0};
constexpr ResizeAnchor kAnchorTopCenter{0.5, 0};
constexpr ResizeAnchor kAnchorTopRight{1, 0};
constexpr ResizeAnchor kAnchorMiddleLeft{0, 0.5};
constexpr ResizeAnchor kAnchorCenter{0.5, 0.5};
constexpr ResizeAnchor kAnchorMiddleRight{1, 0.5};
constexpr ResizeAnchor kAnchorBottomLeft{0, 1};
constexpr ResizeAnchor kAnchorBottomCenter{0.5, 1};
constexpr ResizeAnchor kAnchorBottomRight{1, 1};

class CResizeHelper {
public:
    // Takes the window's present size as the base and the least size.
    void Init(CWnd& wnd);
    BOOL IsInitialised() const { return m_wnd != nullptr; }

    // Anchors a child control of the window by id. FALSE before Init or
    // without such a control; anchoring a control again replaces its anchors.
    BOOL SetAnchor(UINT id, ResizeAnchor topLeft, ResizeAnchor bottomRight);

    // Places every anchored control for the window's present size. Fractions
    // of a pixel round to the nearest pixel.
    void Layout();

    // Answers WM_GETMINMAXINFO: the least size (never smaller than what the
    // window already asks for).
    void GetMinMaxInfo(MINMAXINFO& info) const;

private:
    struct Item {
        HWND control;
        CRect base;
        ResizeAnchor topLeft;
        ResizeAnchor bottomRight;
    };
    CWnd* m_wnd = nullptr;
    SIZE m_base{};
    std::vector<Item> m_items;
};
