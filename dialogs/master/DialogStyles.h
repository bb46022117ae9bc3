// The styles of the controls of the dialog templates, and the layout flags
// they use, defined once for all the style sets of the dialog folders
// (master_styles, employee_tmpl, payroll_styles, ...): each set takes them
// with a using-directive, so that the template files of two sets can share a
// unity batch (a set's own style of the same name as one of these would make
// the name ambiguous there: such a style gets a name of its own).
#pragma once

#include "platform/ui/DialogTemplate.h"

namespace dialog_styles {
inline constexpr DWORD kDialog = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
// A dialog the toolkit places in the middle of the screen.
inline constexpr DWORD kCenteredDialog = kDialog | DS_CENTER;
inline constexpr DWORD kPage = WS_CHILD | DS_CONTROL;
inline constexpr DWORD kLabel = SS_LEFT;
inline constexpr DWORD kEdit = WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;
// A text the dialog writes for the user to read, on several lines.
inline constexpr DWORD kInfo = WS_BORDER | ES_MULTILINE | ES_READONLY;
inline constexpr DWORD kCombo = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
inline constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
// A radio group starts with a group-style button; the buttons after it
// belong to it up to the next control that is no radio button.
inline constexpr DWORD kRadioFirst = BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP;
inline constexpr DWORD kRadio = BS_AUTORADIOBUTTON;
inline constexpr DWORD kFrame = BS_GROUPBOX;
inline constexpr DWORD kList = LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP;
inline constexpr DWORD kTab = WS_TABSTOP;
inline constexpr DWORD kButton = WS_TABSTOP;
inline constexpr DWORD kDefButton = BS_DEFPUSHBUTTON | WS_TABSTOP;
// A control without an id of its own (labels and frames).
inline constexpr UINT kNoId = 0xFFFF;
inline constexpr DWORD kUpperEdit = kEdit | ES_UPPERCASE;
inline constexpr DWORD kReadOnly = kEdit | ES_READONLY;
inline constexpr DWORD kMemo = WS_TABSTOP | WS_BORDER | ES_MULTILINE | WS_VSCROLL;
inline constexpr DWORD kChoice = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
inline constexpr DWORD kTextChoice = CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP;
inline constexpr DWORD kGroup = BS_GROUPBOX;
inline constexpr DWORD kDefault = BS_DEFPUSHBUTTON | WS_TABSTOP;
inline constexpr DWORD kTabs = WS_TABSTOP;
inline constexpr WORD kSameRow = LAYOUT_SAMEROW;
inline constexpr WORD kNewColumn = LAYOUT_NEWCOLUMN;
inline constexpr WORD kInline = LAYOUT_INLINE;
inline constexpr WORD kFixed = LAYOUT_FIXED;
inline constexpr WORD kValue = LAYOUT_VALUE;
inline constexpr DWORD kValueText = SS_RIGHT;
// One month, a continuous range of days, each day drawn by the dialog's
// day look.
inline constexpr DWORD kCalendar = MCS_MULTISELECT | MCS_DAYSTATE | WS_BORDER | WS_TABSTOP;
inline constexpr DWORD kResizable = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
inline constexpr DWORD kPassword = kEdit | ES_PASSWORD;
inline constexpr DWORD kMultiList = LVS_REPORT | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP;
inline constexpr WORD kEndGroup = LAYOUT_ENDGROUP;
inline constexpr DWORD kAmount = SS_RIGHT;
}  // namespace dialog_styles
