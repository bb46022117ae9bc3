// The dialog layout: where the controls of a template stand when the
// template gives no positions (a template of size 0 × 0). The rules live
// here and nowhere else; templates steer them with LAYOUT_* hints and with
// widths or heights they ask for.
//
// From the controls' order:
// - A static text followed by a field (edit, combo box, date picker ...) is
//   a row: the label in the label column, the field in the field column.
//   Fields, labels and buttons hinted LAYOUT_SAMEROW join the row to the
//   right; an up-down control and a "..." button always do.
// - Check boxes and radio buttons stand one a row in the field column.
// - A static text followed by anything else is a text row of its own; a
//   static text hinted LAYOUT_VALUE (a value the dialog shows) counts as a
//   field. A control hinted LAYOUT_WIDE starts its row at the column's
//   left edge: a field so hinted stands below its label, across the column;
//   a label, check box or radio button so hinted leaves the label column
//   free for the controls joining its row.
// - Lists, list boxes, multi-line edits, tab controls and calendars take the
//   whole width on a row of their own and share the height the dialog gains
//   when it grows (LAYOUT_GROW gives any other row that share too). One
//   asking for a height has at least that height; hinted LAYOUT_GROW, it
//   starts at that height.
// - A group box frames the rows after it up to the next group box, a control
//   hinted LAYOUT_ENDGROUP or the end. LAYOUT_NEWCOLUMN starts a column of
//   rows (or of frames) beside the ones before it.
// - Push buttons stand in one row at the bottom right, in their order, all
//   as wide as the widest; LAYOUT_INLINE keeps one in the form.
// - The last field of a row fills the row unless it is hinted LAYOUT_FIXED
//   or asks for a width; a tab control is as large as its largest page and
//   its pages fill it.
//
// Sizes come from the host (GetHost().MeasureControl): real widget sizes on
// the screen, fixed estimates without one. A resizable dialog gives the room
// it gains to the field column and the growing rows, never less than its
// natural size.
#pragma once

#include "platform/ui/DialogTemplate.h"

#include <string>
#include <vector>

class CWnd;

// One control of a template and the template line it came from.
struct LayoutControl {
    CWnd* pWnd;
    const DialogItem* pItem;
};

// Places the controls in the client area of `wnd` (a dialog or a tab page).
// With a client size the layout is stretched to it (never below the natural
// size); without one it takes the natural size. Returns the natural client
// size.
SIZE LayoutDialogControls(CWnd& wnd, const std::vector<LayoutControl>& controls, const SIZE* pClientSize);

// How the layout places a control: a label, a field, a control attached to
// the field before it, a check box or radio button, a push button, a group
// box, or a big control on a row of its own.
enum class LayoutKind { Label, Field, Attached, Check, Push, Group, Big };
LayoutKind LayoutKindOf(const CWnd& wnd);
// The size a control needs for its text, as the host measures it (a combo
// box's choices count in its width apart).
SIZE NaturalSize(const CWnd& wnd);
