// The search dialogs: a hint, the search edit 1721, the list 1040 of the
// rows found (its columns are set by the dialog), OK and Cancel.
#include "dialogs/master/search/SearchTemplates.h"

#include "dialogs/master/MasterTemplates.h"

namespace {

using namespace master_styles;

// clang-format off
const DialogTemplate kSearchFinanzamt{IDD_SEARCH_FINANZAMT, "Finanzamt suchen", kDialog, 0, 0, {
    {kNoId,    "Static",        "Bitte geben Sie mind. 1 Zeichen ein um die Suche zu starten!", kLabel, 0, 0, 0, 0},
    {kNoId,    "Static",        "&Suchbegriff:",  kLabel,     0, 0, 0, 0},
    {1721,     "Edit",          "",               kEdit,      0, 0, 0, 0},
    {1040,     "SysListView32", "",               kList,      0, 0, 0, 150},
    {IDOK,     "Button",        "&Ok",            kDefButton, 0, 0, 0, 0},
    {IDCANCEL, "Button",        "&Abbrechen",     kButton,    0, 0, 0, 0},
}};

const DialogTemplate kSearchGemeinde{IDD_SEARCH_GEMEINDE, "Gemeinde-Kennziffer suchen", kDialog, 0, 0, {
    {kNoId,    "Static",        "Bitte geben Sie mind. 2 Zeichen ein um die Suche zu starten!", kLabel, 0, 0, 0, 0},
    {kNoId,    "Static",        "&Suchbegriff:",  kLabel,     0, 0, 0, 0},
    {1721,     "Edit",          "",               kEdit,      0, 0, 0, 0},
    {1040,     "SysListView32", "",               kList,      0, 0, 0, 150},
    {IDOK,     "Button",        "&Ok",            kDefButton, 0, 0, 0, 0},
    {IDCANCEL, "Button",        "&Abbrechen",     kButton,    0, 0, 0, 0},
}};
// clang-format on

}  // namespace

void RegisterSearchTemplates()
{
    RegisterDialogTemplates({&kSearchFinanzamt, &kSearchGemeinde});
}
