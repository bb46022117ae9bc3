// The templates of the dialogs of an employee's dependants and employment
// periods, one data file each in data/, laid out from the order of their
// controls: the dependant 154 with its family-bonus page 406 and the
// family-bonus period 405; the entry/exit record 184 with its seven pages
// and its one-page form 306 for casual workers; the cancellation of a
// minimum-data registration 322. They share the styles of
// the employee dialogs' templates.
#pragma once

#include "dialogs/master/employee/EmployeeTemplates.h"

extern const DialogTemplate g_AngehoerigerTemplate;                    // 154
extern const DialogTemplate g_FamilienbonusTemplate;                   // 405
extern const DialogTemplate g_AngehoerigerFamilienbonusTemplate;       // 406
extern const DialogTemplate g_EinAustrittTemplate;                     // 184
extern const DialogTemplate g_EinAustrittFallweiseTemplate;            // 306
extern const DialogTemplate g_EinAustrittAnmeldungTemplate;            // 185
extern const DialogTemplate g_EinAustrittAendmeldungTemplate;          // 263
extern const DialogTemplate g_EinAustrittAbmeldungTemplate;            // 186
extern const DialogTemplate g_EinAustrittABTemplate;                   // 187
extern const DialogTemplate g_EinAustrittArbeitEntgeltBTemplate;       // 188
extern const DialogTemplate g_EinAustrittArbeitEntgeltBWochGTemplate;  // 326
extern const DialogTemplate g_EinAustrittSonstigesTemplate;            // 402
extern const DialogTemplate g_StornoAvisoAnAbmeldungTemplate;          // 322

// Registers every template above (again: a later registration replaces).
void RegisterEmploymentTemplates();
