// The templates of the garnishment dialogs, laid out from their controls'
// order: the employee list 272, the employee's garnishments 273, the
// garnishment record 275 with its pages "Daten" 277, "Gläubiger" 288,
// "Drittschuldnererklärung I" 282 and II 283, "Spesen" 290, "Abrechnung" 278
// and "FIBU" 292, the expense item 289 and the overview of a payroll
// record's garnishments 293. The data is in data/GarnishmentTemplates.cpp.
#pragma once

#include "dialogs/master/DialogStyles.h"
#include "platform/ui/DialogTemplate.h"

namespace garnishment_tmpl {
using namespace dialog_styles;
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
