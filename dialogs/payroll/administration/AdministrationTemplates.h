// The templates of the employee administration, one data file each in
// data/, in the order the controls are listed for them, laid out from that
// order: the list 218, the record dialog 219 and its pages 179 "Urlaub",
// 180 "Krankenstand" and 298 "Schwerarbeitszeiten"; the conversions of the
// employment groups 332 and of the bank accounts 323, with the choice of
// the bank that converts them 324; the payroll records of the BV correction
// 330.
#pragma once

#include "platform/ui/DialogTemplate.h"

extern const DialogTemplate g_VerwaltungListeTemplate;         // 218
extern const DialogTemplate g_VerwaltungTemplate;              // 219
extern const DialogTemplate g_VerwaltungUrlaubTemplate;        // 179
extern const DialogTemplate g_VerwaltungKSTemplate;            // 180
extern const DialogTemplate g_VerwaltungSchwerarbeitTemplate;  // 298
extern const DialogTemplate g_MBGMUmstellungTemplate;          // 332
extern const DialogTemplate g_SEPAUmstellungTemplate;          // 323
extern const DialogTemplate g_SEPABankTemplate;                // 324
extern const DialogTemplate g_BVKorrekturTemplate;             // 330

void RegisterAdministrationTemplates();
