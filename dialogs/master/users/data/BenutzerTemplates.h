// The templates of the user list (250 "Benutzer-Stamm bearbeiten") and of the
// user's record dialog (249 "Benutzer bearbeiten"). Positions in dialog units.
#pragma once

#include "platform/ui/DialogTemplate.h"

extern const DialogTemplate g_BenutzerListTemplate;
extern const DialogTemplate g_BenutzerStammTemplate;
