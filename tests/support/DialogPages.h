// The pages of a data dialog with tab pages as a user reaches them.
#pragma once

#include "platform/base/WinTypes.h"

class CDialog;

// The page of the record dialog with the page id, shown as the user clicks
// its tab first; throws when the dialog has no such page.
CDialog& ShowPage(CDialog& record, WORD nPageId);
