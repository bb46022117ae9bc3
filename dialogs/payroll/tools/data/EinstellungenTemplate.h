// The template of the settings dialog (239 "Einstellungen"), in dialog units.
#pragma once

#include "platform/ui/DialogTemplate.h"

extern const DialogTemplate g_EinstellungenTemplate;
