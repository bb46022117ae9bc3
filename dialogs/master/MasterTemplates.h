// What the templates of the master-data dialogs share: the styles of their
// controls. The templates themselves are data beside their dialogs, one
// aggregate initialiser per template, laid out from their controls' order
// (see platform/ui/DialogLayout.h); RegisterMasterTemplates registers all of
// them with the window model.
#pragma once

#include "dialogs/master/DialogStyles.h"
#include "platform/ui/DialogTemplate.h"

namespace master_styles {

using namespace dialog_styles;

}  // namespace master_styles

// The list of a master table: the search edit 1721 when asked for, the
// list 1040, the check box 1715 "ausgereiht", the list commands and
// "&Schließen".
DialogTemplate MasterListTemplate(UINT id, const char* caption, bool search);

// Registers every template of the master-data dialogs of this folder.
void RegisterMasterTemplates();
