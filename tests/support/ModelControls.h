// What the tests read of the window model's controls and do on them
// without the toolkit, beside what the program itself calls.
#pragma once

#include "platform/base/WinTypes.h"

#include <string>
#include <vector>

class CComboBox;
class CListBox;
class CListCtrl;
class CPaintDC;
struct PaintOp;

// A list view's row as its columns show it, the cells joined with tabs
// (missing cells empty, cells beyond the columns left out).
std::string RowText(const CListCtrl& list, int index);
// The user clicks the check box of a row of a list view with check boxes:
// the row's check flips; FALSE for a disabled or hidden list, a list without
// check boxes or a row that is not there.
BOOL ClickCheckBox(CListCtrl& list, int index);
// The text of a cell of a list view's row, changed behind the program's
// back (cells missing before it come in empty).
void SetCellText(CListCtrl& list, int index, int subItem, const std::string& text);
// The first text step of a painting with exactly this text, or null.
const PaintOp* FindPaintedText(const CPaintDC& dc, const std::string& text);
// The selected items of a list box with several selections, in their order.
std::vector<int> SelectedItems(const CListBox& list);
// The selection in the edit field of a combo box.
void ComboEditSel(const CComboBox& combo, int& start, int& end);
