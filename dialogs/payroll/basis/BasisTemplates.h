// The templates of the calculation basis of a payroll record, laid out from
// their controls' order: the dialog 141 with its pages "Allgemein" 142,
// "Sozialversicherung" 143, "Abgaben" 144, "Bank" 145,
// "Vorbezüge/Abfertigung" 147, "Kostenrechnung" 148, "Urlaub/Krankenstand"
// 146 and "Pfändung" 279, and the non-wage labour costs 149. The data is in
// data/GrundlagenTemplates.cpp and data/LohnnebenkostenTemplate.cpp.
#pragma once

#include "dialogs/master/DialogStyles.h"
#include "platform/ui/DialogTemplate.h"

namespace basis_tmpl {
using dialog_styles::kDialog;
using dialog_styles::kPage;
using dialog_styles::kLabel;
using dialog_styles::kAmount;
using dialog_styles::kEdit;
using dialog_styles::kUpperEdit;
using dialog_styles::kReadOnly;
using dialog_styles::kMemo;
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
