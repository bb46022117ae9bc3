// The templates of the calculation basis of a payroll record, laid out from
// their controls' order: the dialog 141 with its pages "Allgemein" 142,
// "Sozialversicherung" 143, "Abgaben" 144, "Bank" 145,
// "Vorbezüge/Abfertigung" 147, "Kostenrechnung" 148, "Urlaub/Krankenstand"
// 146 and "Pfändung" 279, and the non-wage labour costs 149. The data is in
// data/GrundlagenTemplates.cpp and data/LohnnebenkostenTemplate.cpp.
#pragma once

#include "platform/ui/DialogTemplate.h"

namespace basis_tmpl {
inline constexpr DWORD kDialog = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
inline constexpr DWORD kPage = WS_CHILD | DS_CONTROL;
inline constexpr DWORD kLabel = SS_LEFT;
inline constexpr DWORD kAmount = SS_RIGHT;
inline constexpr DWORD kEdit = WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;
inline constexpr DWORD kUpperEdit = kEdit | ES_UPPERCASE;
inline constexpr DWORD kReadOnly = kEdit | ES_READONLY;
inline constexpr DWORD kMemo = WS_TABSTOP | WS_BORDER | ES_MULTILINE | WS_VSCROLL;
inline constexpr DWORD kChoice = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
inline constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
inline constexpr DWORD kRadioFirst = BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP;
inline constexpr DWORD kRadio = BS_AUTORADIOBUTTON;
inline constexpr DWORD kGroup = BS_GROUPBOX;
inline constexpr DWORD kButton = WS_TABSTOP;
inline constexpr DWORD kDefault = BS_DEFPUSHBUTTON | WS_TABSTOP;
inline constexpr DWORD kList = LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP;
inline constexpr DWORD kTabs = WS_TABSTOP;
inline constexpr UINT kNoId = 0xFFFF;
inline constexpr WORD kSameRow = LAYOUT_SAMEROW;
inline constexpr WORD kNewColumn = LAYOUT_NEWCOLUMN;
inline constexpr WORD kEndGroup = LAYOUT_ENDGROUP;
inline constexpr WORD kInline = LAYOUT_INLINE;
inline constexpr WORD kFixed = LAYOUT_FIXED;
inline constexpr WORD kValue = LAYOUT_VALUE;
}  // namespace basis_tmpl

extern const DialogTemplate g_GrundlagenTemplate;           // 141
extern const DialogTemplate g_GrundlagenAllgTemplate;       // 142
extern const DialogTemplate g_GrundlagenSVTemplate;         // 143
extern const DialogTemplate g_GrundlagenAbgabenTemplate;    // 144
extern const DialogTemplate g_GrundlagenBankTemplate;       // 145
extern const DialogTemplate g_GrundlagenUrlaubKSTemplate;   // 146
extern const DialogTemplate g_GrundlagenVorbezugTemplate;   // 147
extern const DialogTemplate g_GrundlagenKORETemplate;       // 148
extern const DialogTemplate g_GrundlagenPfaendungTemplate;  // 279
extern const DialogTemplate g_LohnnebenkostenTemplate;      // 149

void RegisterBasisTemplates();
