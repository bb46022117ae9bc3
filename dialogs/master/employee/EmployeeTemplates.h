// The templates of the employee dialogs, one data file each in data/, in the
// order the controls are listed for them, laid out from that order: the
// list 169, the record dialog 170 with its pages (171 to 181, 257, 333),
// the cost-centre share 215 and the references of sent messages 401; the
// dependants' dialogs that page 173 opens have theirs in employment/.
#pragma once

#include "dialogs/master/DialogStyles.h"
#include "platform/ui/DialogTemplate.h"

// The styles the templates share.
namespace employee_tmpl {
using namespace dialog_styles;
}  // namespace employee_tmpl

extern const DialogTemplate g_DienstnehmerListeTemplate;        // 169
extern const DialogTemplate g_DienstnehmerTemplate;             // 170
extern const DialogTemplate g_DienstnehmerAllgTemplate;         // 171
extern const DialogTemplate g_DienstnehmerBemerkungTemplate;    // 172
extern const DialogTemplate g_DienstnehmerAngehoerigeTemplate;  // 173
extern const DialogTemplate g_DienstnehmerKORETemplate;         // 174
extern const DialogTemplate g_DienstnehmerLoehneTemplate;       // 175
extern const DialogTemplate g_DienstnehmerSVTemplate;           // 176
extern const DialogTemplate g_DienstnehmerAbgabenTemplate;      // 177
extern const DialogTemplate g_DienstnehmerBankTemplate;         // 178
extern const DialogTemplate g_DienstnehmerVorbezugTemplate;     // 181
extern const DialogTemplate g_KoStAnteilTemplate;               // 215
extern const DialogTemplate g_DienstnehmerAbfertigungTemplate;  // 257
extern const DialogTemplate g_DienstnehmerSonstigesTemplate;    // 333
extern const DialogTemplate g_MeldungReferenzTemplate;          // 401

// Registers every template above (again: a later registration replaces).
void RegisterEmployeeTemplates();
