// Templates for data dialogs the program has no template of its own for:
// any stored table gets a record dialog, any list form (a form record whose
// field for control 1040 refers to a table or query) a list dialog. They
// are made from the table registry when first asked for and laid out from
// their controls' order like every template without positions.
//
// The record dialog: one row per field that has a control id, the column
// name as its label ("Bezeichnung:"), the control by the field's type (a
// check box for a flag, a choice list for a key that refers to a table, a
// multi-line edit for a memo, an edit otherwise), then "&Ok" and
// "&Abbrechen". The list dialog: the search edit 1721, the record list 1040
// with the list columns of its table, "&Neu", "&Bearbeiten", "&Löschen" and
// "&Schließen".
#pragma once

#include "platform/base/WinTypes.h"

struct DialogTemplate;

// The registered template of that id, or the one made from the table
// registry (registered now); null when neither exists.
const DialogTemplate* EnsureDataTemplate(WORD nTemplateId);
