// The templates of the information payroll, laid out from their controls'
// order: the tab dialog 207 "Informationsabrechnung bearbeiten" and its
// pages "Abrechnung" 286, "Sozialversicherung" 284 and "Lohnsteuer" 285.
// The data is in data/InfoAbrechnungTemplates.cpp.
#pragma once

#include "platform/ui/DialogTemplate.h"

extern const DialogTemplate g_InfoAbrechnungTemplate;         // 207
extern const DialogTemplate g_InfoAbrechnungSVTemplate;       // 284
extern const DialogTemplate g_InfoAbrechnungLStTemplate;      // 285
extern const DialogTemplate g_InfoAbrechnungAnzeigeTemplate;  // 286

void RegisterInfoAbrechnungTemplates();
