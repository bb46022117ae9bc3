// The templates of the garnishment dialogs, laid out from their controls'
// order: the employee list 272, the employee's garnishments 273, the
// garnishment record 275 with its pages "Daten" 277, "Gläubiger" 288,
// "Drittschuldnererklärung I" 282 and II 283, "Spesen" 290, "Abrechnung" 278
// and "FIBU" 292, the expense item 289 and the overview of a payroll
// record's garnishments 293. The data is in data/GarnishmentTemplates.cpp.
#pragma once

#include "platform/ui/DialogTemplate.h"

namespace garnishment_tmpl {
inline constexpr DWORD kDialog = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
inline constexpr DWORD kPage = WS_CHILD | DS_CONTROL;
inline constexpr DWORD kLabel = SS_LEFT;
inline constexpr DWORD kValueText = SS_RIGHT;
inline constexpr DWORD kEdit = WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;
inline constexpr DWORD kUpperEdit = kEdit | ES_UPPERCASE;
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
}  // namespace garnishment_tmpl

extern const DialogTemplate g_PfaendungListeTemplate;        // 272
extern const DialogTemplate g_PfaendungStammTemplate;        // 273
extern const DialogTemplate g_PfaendungDatenStammTemplate;   // 275
extern const DialogTemplate g_PfaendungDatenTemplate;        // 277
extern const DialogTemplate g_PfaendungAbrechnungTemplate;   // 278
extern const DialogTemplate g_PfaendungDSE1Template;         // 282
extern const DialogTemplate g_PfaendungDSE2Template;         // 283
extern const DialogTemplate g_PfaendungGlaeubigerTemplate;   // 288
extern const DialogTemplate g_PfaendungSpesenStammTemplate;  // 289
extern const DialogTemplate g_PfaendungSpesenTemplate;       // 290
extern const DialogTemplate g_PfaendungFIBUTemplate;         // 292
extern const DialogTemplate g_PfaendungUebersichtTemplate;   // 293

void RegisterGarnishmentTemplates();
