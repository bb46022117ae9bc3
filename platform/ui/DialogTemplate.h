// Dialog templates as data, like a resource script: per dialog id its
// caption, style and size, and its controls in tab order with id, class,
// caption, style and rectangle, all in dialog units. Controls are created
// child and visible (hide one in OnInitDialog when it starts hidden); a
// control a template lacks simply does not exist in the dialog.
//
// Each folder keeps its templates in a data table and registers them once
// at start-up (RegisterDialogTemplates); a later registration of the same
// id replaces the earlier one.
#pragma once

#include "platform/ui/WinUser.h"

#include <vector>

struct DialogItem {
    UINT id;
    const char* className;
    const char* caption;
    DWORD style;
    short x, y, cx, cy;
};

struct DialogTemplate {
    UINT id;
    const char* caption;
    DWORD style;
    short cx, cy;
    std::vector<DialogItem> items;
};

void RegisterDialogTemplate(const DialogTemplate& tmpl);
void RegisterDialogTemplates(const std::vector<const DialogTemplate*>& templates);
const DialogTemplate* FindDialogTemplate(UINT id);

// Dialog units to pixels: horizontal units are quarters, vertical units
// eighths of the dialog font's average character cell.
constexpr int kDialogBaseX = 7;
constexpr int kDialogBaseY = 15;
CRect DialogUnitsToPixels(short x, short y, short cx, short cy);
