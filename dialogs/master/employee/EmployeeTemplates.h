// The templates of the employee dialogs, one data file each in data/, in the
// order the controls are listed for them, laid out from that order: the
// list 169, the record dialog 170 with its pages (171 to 181, 257, 333),
// the cost-centre share 215 and the references of sent messages 401; the
// dependants' dialogs that page 173 opens have theirs in employment/.
#pragma once

#include "platform/ui/DialogTemplate.h"

// The styles the templates share.
namespace employee_tmpl {
inline constexpr DWORD kDialog = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
inline constexpr DWORD kPage = WS_CHILD | DS_CONTROL;
inline constexpr DWORD kLabel = SS_LEFT;
inline constexpr DWORD kEdit = WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;
inline constexpr DWORD kUpperEdit = kEdit | ES_UPPERCASE;
inline constexpr DWORD kReadOnly = kEdit | ES_READONLY;
inline constexpr DWORD kMemo = WS_TABSTOP | WS_BORDER | ES_MULTILINE | WS_VSCROLL;
inline constexpr DWORD kChoice = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
inline constexpr DWORD kTextChoice = CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP;
inline constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
inline constexpr DWORD kRadioFirst = BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP;
inline constexpr DWORD kRadio = BS_AUTORADIOBUTTON;
inline constexpr DWORD kGroup = BS_GROUPBOX;
inline constexpr DWORD kButton = WS_TABSTOP;
inline constexpr DWORD kDefault = BS_DEFPUSHBUTTON | WS_TABSTOP;
inline constexpr DWORD kList = LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP;
inline constexpr DWORD kTabs = WS_TABSTOP;
inline constexpr WORD kSameRow = LAYOUT_SAMEROW;
inline constexpr WORD kNewColumn = LAYOUT_NEWCOLUMN;
inline constexpr WORD kInline = LAYOUT_INLINE;
inline constexpr WORD kFixed = LAYOUT_FIXED;
inline constexpr WORD kValue = LAYOUT_VALUE;
}  // namespace employee_tmpl

extern const DialogTemplate g_DienstnehmerListeTemplate;     // 169
extern const DialogTemplate g_DienstnehmerTemplate;          // 170
extern const DialogTemplate g_DienstnehmerAllgTemplate;      // 171
extern const DialogTemplate g_DienstnehmerBemerkungTemplate; // 172
extern const DialogTemplate g_DienstnehmerAngehoerigeTemplate;  // 173
extern const DialogTemplate g_DienstnehmerKORETemplate;      // 174
extern const DialogTemplate g_DienstnehmerLoehneTemplate;    // 175
extern const DialogTemplate g_DienstnehmerSVTemplate;        // 176
extern const DialogTemplate g_DienstnehmerAbgabenTemplate;   // 177
extern const DialogTemplate g_DienstnehmerBankTemplate;      // 178
extern const DialogTemplate g_DienstnehmerVorbezugTemplate;  // 181
extern const DialogTemplate g_KoStAnteilTemplate;            // 215
extern const DialogTemplate g_DienstnehmerAbfertigungTemplate;  // 257
extern const DialogTemplate g_DienstnehmerSonstigesTemplate; // 333
extern const DialogTemplate g_MeldungReferenzTemplate;       // 401

// Registers every template above (again: a later registration replaces).
void RegisterEmployeeTemplates();
