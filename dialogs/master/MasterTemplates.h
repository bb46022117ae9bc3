// What the templates of the master-data dialogs share: the styles of their
// controls. The templates themselves are data beside their dialogs, one
// aggregate initialiser per template, laid out from their controls' order
// (see platform/ui/DialogLayout.h); RegisterMasterTemplates registers all of
// them with the window model.
#pragma once

#include "platform/ui/DialogTemplate.h"

namespace master_styles {

constexpr DWORD kDialog = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr DWORD kPage = WS_CHILD | DS_CONTROL;
constexpr DWORD kLabel = SS_LEFT;
constexpr DWORD kEdit = WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;
// A text the dialog writes for the user to read, on several lines.
constexpr DWORD kInfo = WS_BORDER | ES_MULTILINE | ES_READONLY;
constexpr DWORD kCombo = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
// A radio group starts with a group-style button; the buttons after it
// belong to it up to the next control that is no radio button.
constexpr DWORD kRadioFirst = BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP;
constexpr DWORD kRadio = BS_AUTORADIOBUTTON;
constexpr DWORD kFrame = BS_GROUPBOX;
constexpr DWORD kList = LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP;
constexpr DWORD kTab = WS_TABSTOP;
constexpr DWORD kButton = WS_TABSTOP;
constexpr DWORD kDefButton = BS_DEFPUSHBUTTON | WS_TABSTOP;

// A control without an id of its own (labels and frames).
constexpr UINT kNoId = 0xFFFF;

}  // namespace master_styles

// The list of a master table: the search edit 1721 when asked for, the
// list 1040, the check box 1715 "ausgereiht", the list commands and
// "&Schließen".
DialogTemplate MasterListTemplate(UINT id, const char* caption, bool search);

// Registers every template of the master-data dialogs of this folder.
void RegisterMasterTemplates();
