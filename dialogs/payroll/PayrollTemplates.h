// What the templates of the payroll and administration dialogs share: the
// styles of their controls. The templates themselves are data beside their
// dialogs, one aggregate initialiser per template, laid out from their
// controls' order (platform/ui/DialogLayout.h).
#pragma once

#include "platform/ui/DialogTemplate.h"

namespace payroll_styles {

constexpr DWORD kDialog = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr DWORD kResizable = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
constexpr DWORD kLabel = SS_LEFT;
constexpr DWORD kEdit = WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;
constexpr DWORD kPassword = kEdit | ES_PASSWORD;
constexpr DWORD kCombo = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
constexpr DWORD kList = LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP;
constexpr DWORD kMultiList = LVS_REPORT | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP;
constexpr DWORD kButton = WS_TABSTOP;
constexpr DWORD kDefButton = BS_DEFPUSHBUTTON | WS_TABSTOP;

// A control without an id of its own (labels and frames).
constexpr UINT kNoId = 0xFFFF;

}  // namespace payroll_styles

// Registers every template of the payroll and administration dialogs.
void RegisterPayrollTemplates();
