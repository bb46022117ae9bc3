// The check of a laid-out window of the model, as the layout placed it
// (platform/ui/DialogLayout.h), without the toolkit.
#pragma once

#include <string>
#include <vector>

class CWnd;

// The faults of a laid-out window and its children, one text each: two
// visible controls that overlap (a group box may only frame whole controls),
// a control that reaches outside its parent's client area, a label, button
// or field smaller than its natural size. Empty when the layout is tidy.
std::vector<std::string> CheckDialogLayout(const CWnd& wnd);
