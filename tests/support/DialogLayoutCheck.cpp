// The layout check of the window model (no toolkit): the tests run it over
// every laid-out dialog.
#include "tests/support/DialogLayoutCheck.h"

#include "platform/ui/Dialog.h"
#include "platform/ui/DialogLayout.h"
#include "platform/ui/Wnd.h"

namespace {

bool IsFrame(const CWnd& wnd)
{
    return wnd.GetClassName() == "Button" && (wnd.GetStyle() & BS_TYPEMASK) == BS_GROUPBOX;
}

bool Intersects(const CRect& a, const CRect& b)
{
    // Strict comparisons: controls that merely touch, one ending at x = 50 and the next starting
    // there, do not overlap.
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool Inside(const CRect& inner, const CRect& outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

std::string Name(const CWnd& wnd)
{
    std::string text = wnd.GetWindowText();
    return std::to_string(wnd.GetDlgCtrlID()) + (text.empty() ? "" : " \"" + text + "\"");
}

// Walks the window tree depth first and appends to one shared list, so a control's own faults come
// before those of its children.
void CheckChildren(const CWnd& parent, std::vector<std::string>& faults)
{
    // Child rectangles are compared with this one unconverted, so the check relies on
    // GetWindowRect giving coordinates within the parent's client area.
    const CRect client = parent.GetClientRect();
    std::vector<const CWnd*> shown;
    // A hidden child is left out together with everything below it.
    for (const CWnd* child : parent.GetChildren())
        if (child->GetStyle() & WS_VISIBLE)
            shown.push_back(child);
    for (size_t i = 0; i < shown.size(); ++i) {
        const CWnd& a = *shown[i];
        const CRect ra = a.GetWindowRect();
        if (!Inside(ra, client))
            faults.push_back(Name(a) + " ragt aus " + Name(parent) + " hinaus");
        const LayoutKind kind = LayoutKindOf(a);
        if (!dynamic_cast<const CDialog*>(&a) && kind != LayoutKind::Big) {
            const SIZE natural = NaturalSize(a);
            // Width counts only for kinds whose text would be cut off; the other kinds checked
            // here need just their natural height.
            const bool textual = kind == LayoutKind::Label || kind == LayoutKind::Check || kind == LayoutKind::Push;
            if ((textual && ra.Width() < natural.cx) || ra.Height() < natural.cy)
                faults.push_back(Name(a) + " ist kleiner als sein Inhalt");
        }
        // Starting at i + 1 reports each overlapping pair once.
        for (size_t j = i + 1; j < shown.size(); ++j) {
            const CWnd& b = *shown[j];
            const CRect rb = b.GetWindowRect();
            if (!Intersects(ra, rb))
                continue;
            const bool frameA = IsFrame(a);
            const bool frameB = IsFrame(b);
            // Accepted only when exactly one of the two is a group box and the other lies wholly
            // inside it. Two overlapping group boxes are a fault, even when nested.
            if (frameA != frameB && Inside(frameA ? rb : ra, frameA ? ra : rb))
                continue;
            faults.push_back(Name(a) + " überlappt " + Name(b));
        }
        CheckChildren(a, faults);
    }
}

}  // namespace

std::vector<std::string> CheckDialogLayout(const CWnd& wnd)
{
    std::vector<std::string> faults;
    CheckChildren(wnd, faults);
    return faults;
}
