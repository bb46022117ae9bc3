// The templates of the casual workers' dialogs, laid out from the order of
// their controls: the list 301 and the worker's month 302 with its
// calendar, the list of runs and cancellations, the month's figures and the
// commands. The data is in data/CasualTemplates.cpp.
#pragma once

#include "platform/ui/DialogTemplate.h"

namespace casual_tmpl {
inline constexpr DWORD kDialog = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
inline constexpr DWORD kLabel = SS_LEFT;
inline constexpr DWORD kValueText = SS_RIGHT;
inline constexpr DWORD kEdit = WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;
inline constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
inline constexpr DWORD kButton = WS_TABSTOP;
inline constexpr DWORD kDefault = BS_DEFPUSHBUTTON | WS_TABSTOP;
inline constexpr DWORD kList = LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP;
// One month, a continuous range of days, each day drawn by the dialog's
// day look.
inline constexpr DWORD kCalendar = MCS_MULTISELECT | MCS_DAYSTATE | WS_BORDER | WS_TABSTOP;
inline constexpr UINT kNoId = 0xFFFF;
inline constexpr WORD kSameRow = LAYOUT_SAMEROW;
inline constexpr WORD kNewColumn = LAYOUT_NEWCOLUMN;
inline constexpr WORD kInline = LAYOUT_INLINE;
inline constexpr WORD kValue = LAYOUT_VALUE;
}  // namespace casual_tmpl

extern const DialogTemplate g_FallweiseListeTemplate;  // 301
extern const DialogTemplate g_FallweiseStammTemplate;  // 302

void RegisterCasualTemplates();
