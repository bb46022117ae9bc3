// What the templates of the master-data dialogs share: the styles of their
// controls. The templates themselves are data beside their dialogs, one
// aggregate initialiser per template, laid out from their controls' order
// (see platform/ui/DialogLayout.h); RegisterMasterTemplates registers all of
// them with the window model.
#pragma once

#include "dialogs/master/DialogStyles.h"
#include "platform/ui/DialogTemplate.h"

namespace master_styles {

using dialog_styles::kDialog;
using dialog_styles::kPage;
using dialog_styles::kLabel;
using dialog_styles::kEdit;
// A text the dialog writes for the user to read, on several lines.
using dialog_styles::kInfo;
using dialog_styles::kCombo;
using dialog_styles::kCheck;
// A radio group starts with a group-style button; the buttons after it
// belong to it up to the next control that is no radio button.
using dialog_styles::kRadioFirst;
using dialog_styles::kRadio;
using dialog_styles::kFrame;
using dialog_styles::kList;
using dialog_styles::kTab;
using dialog_styles::kButton;
using dialog_styles::kDefButton;

// A control without an id of its own (labels and frames).
using dialog_styles::kNoId;

}  // namespace master_styles

// The list of a master table: the search edit 1721 when asked for, the
// list 1040, the check box 1715 "ausgereiht", the list commands and
// "&Schließen".
DialogTemplate MasterListTemplate(UINT id, const char* caption, bool search);

// Registers every template of the master-data dialogs of this folder.
void RegisterMasterTemplates();
