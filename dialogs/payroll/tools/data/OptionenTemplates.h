// The templates of the options dialog (238 "Optionen") and its pages, in
// the order of the table registry: 252 "Allgemein", 240 "Druck", 241
// "Export", 287 "Rückstellungen", 291 "Pfändung". Laid out from their order,
// the frames of a page in two columns.
#pragma once

#include "platform/ui/DialogTemplate.h"

extern const DialogTemplate g_OptionenTemplate;
extern const DialogTemplate g_OptionenAllgemeinTemplate;
extern const DialogTemplate g_OptionenDruckTemplate;
extern const DialogTemplate g_OptionenExportTemplate;
extern const DialogTemplate g_OptionenRueckstellungenTemplate;
extern const DialogTemplate g_OptionenPfaendungTemplate;
