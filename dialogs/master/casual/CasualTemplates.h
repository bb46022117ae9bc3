// The templates of the casual workers' dialogs, laid out from the order of
// their controls: the list 301 and the worker's month 302 with its
// calendar, the list of runs and cancellations, the month's figures and the
// commands. The data is in data/CasualTemplates.cpp.
#pragma once

#include "dialogs/master/DialogStyles.h"
#include "platform/ui/DialogTemplate.h"

namespace casual_tmpl {
using namespace dialog_styles;
}  // namespace casual_tmpl

enum : UINT {
    IDD_FALLWEISE_LISTE = 301,  // the casual workers (form record)
    IDD_FALLWEISE_STAMM = 302,  // a worker's month; its controls are in FallweiseMonat.h
};

extern const DialogTemplate g_FallweiseListeTemplate;  // 301
extern const DialogTemplate g_FallweiseStammTemplate;  // 302

void RegisterCasualTemplates();
