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
using namespace dialog_styles;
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
