// Dialog templates as data, like a resource script: per dialog id its
// caption, style and size, and its controls in tab order with id, class,
// caption, style and rectangle, all in dialog units. Controls are created
// child and visible (hide one in OnInitDialog when it starts hidden); a
// control a template lacks simply does not exist in the dialog.
//
// Each folder keeps its templates in a data table and registers them once
// at start-up (RegisterDialogTemplates); a later registration of the same
// id replaces the earlier one.
#pragma once

#include "platform/ui/WinUser.h"

#include <vector>

// Hints for the dialog layout (platform/ui/DialogLayout.h) of a template
// laid out from its controls' order.
enum : WORD {
    LAYOUT_SAMEROW = 0x0001,    // on the row of the control before it, to its right
    LAYOUT_NEWCOLUMN = 0x0002,  // starts a new column of rows beside the ones before it
    LAYOUT_ENDGROUP = 0x0004,   // stands after the group box before it, outside its frame
    LAYOUT_GROW = 0x0008,       // takes a share of the height the dialog gains
    LAYOUT_FIXED = 0x0010,      // keeps its natural (or given) width instead of filling its row
    LAYOUT_INLINE = 0x0020,     // a push button that stays in the form, not in the button row
    LAYOUT_VALUE = 0x0040,      // a static text showing a value: in the field column, as a field
    LAYOUT_WIDE = 0x0080,       // starts a row at the column's left edge, not in the field column
};

struct DialogItem {
    UINT id;
    const char* className;
    const char* caption;
    DWORD style;
    // Rectangle in dialog units. In a template laid out from its order
    // x and y are 0 and cx, cy, when not 0, ask for that width or height.
    short x, y, cx, cy;
    WORD layout = 0;  // LAYOUT_* hints
    // A combo box's list when dropped down: at least this many pixels wide
    // (0: as wide as the combo box).
    short droppedWidth = 0;
};

// A template of size 0 × 0 gives no positions: its controls are laid out
// from their order (LayoutDialogControls), its size follows from them.
struct DialogTemplate {
    UINT id;
    const char* caption;
    DWORD style;
    short cx, cy;
    std::vector<DialogItem> items;

    bool IsLaidOutByOrder() const { return cx == 0 && cy == 0; }
};

void RegisterDialogTemplate(const DialogTemplate& tmpl);
void RegisterDialogTemplates(const std::vector<const DialogTemplate*>& templates);
const DialogTemplate* FindDialogTemplate(UINT id);

// Dialog units to pixels: horizontal units are quarters, vertical units
// eighths of the dialog font's average character cell. The cell is
// kDialogBaseX × kDialogBaseY for the font the widths were made for; the
// horizontal units follow the average character width of the font on the
// screen (Host::GetAverageCharWidth), so that what fits in that font fits
// on the screen.
constexpr int kDialogBaseX = 7;
constexpr int kDialogBaseY = 15;
// The pixels a single-line edit of that base takes beside its text.
constexpr int kBaseEditChrome = 6;
CRect DialogUnitsToPixels(short x, short y, short cx, short cy);
// A width in pixels made for the base font, for the font on the screen.
int ScaleToScreenFont(int width);
