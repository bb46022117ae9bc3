// The templates of the page-setup dialog (244 "Seite einrichten") and its
// pages 245 "Justierung" and 246 "Seitenränder": framed amounts with
// arrows, the frames of a page side by side.
#pragma once

#include "platform/ui/DialogTemplate.h"

extern const DialogTemplate g_PageSetupTemplate;
extern const DialogTemplate g_JustierungTemplate;
extern const DialogTemplate g_RaenderTemplate;
