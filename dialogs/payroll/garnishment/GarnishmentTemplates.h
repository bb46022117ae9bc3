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
using dialog_styles::kDialog;
using dialog_styles::kPage;
using dialog_styles::kLabel;
using dialog_styles::kValueText;
using dialog_styles::kEdit;
using dialog_styles::kUpperEdit;
using dialog_styles::kChoice;
using dialog_styles::kCheck;
using dialog_styles::kRadioFirst;
using dialog_styles::kRadio;
using dialog_styles::kGroup;
using dialog_styles::kButton;
using dialog_styles::kDefault;
using dialog_styles::kList;
using dialog_styles::kTabs;
using dialog_styles::kNoId;
using dialog_styles::kSameRow;
using dialog_styles::kNewColumn;
using dialog_styles::kEndGroup;
using dialog_styles::kInline;
using dialog_styles::kFixed;
using dialog_styles::kValue;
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
