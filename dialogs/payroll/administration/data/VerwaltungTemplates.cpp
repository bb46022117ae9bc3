// Templates 218 and 219 and the pages 179, 180 and 298 of the employee
// administration.
#include "dialogs/master/DialogStyles.h"
#include "dialogs/payroll/administration/AdministrationTemplates.h"

#include "dialogs/payroll/PayrollTemplates.h"

namespace {

using namespace payroll_styles;

constexpr DWORD kShown = kEdit | WS_DISABLED;
constexpr WORD kVerwaltungSameRow = LAYOUT_SAMEROW;
constexpr WORD kVerwaltungInline = LAYOUT_INLINE;

}  // namespace

const DialogTemplate g_VerwaltungListeTemplate{218, "Dienstnehmer-Verwaltung", kDialog, 0, 0, {
    {kNoId,    "Static",        "&Suchen:",     kLabel,     0, 0, 0, 0},
    {1721,     "Edit",          "",             kEdit,      0, 0, 0, 0},
    {1040,     "SysListView32", "",             kList,      0, 0, 0, 180},
    {1128,     "Button",        "&Bearbeiten",  kDefButton, 0, 0, 0, 0},
    {IDOK,     "Button",        "&Schließen",   kButton,    0, 0, 0, 0},
}};

const DialogTemplate g_VerwaltungTemplate{219, "Dienstnehmer-Verwaltung", kDialog, 0, 0, {
    {1028,     "SysTabControl32", "",           kTabs,      0, 0, 0, 0},
    {IDOK,     "Button",          "&Ok",        kDefButton, 0, 0, 0, 0},
    {IDCANCEL, "Button",          "&Abbrechen", kButton,    0, 0, 0, 0},
}};

const DialogTemplate g_VerwaltungUrlaubTemplate{179, "Urlaub", kPage, 0, 0, {
    {kNoId, "Static",        "Stichtag:",              kLabel,  0, 0, 0,  0},
    {1079,  "Edit",          "",                       kEdit,   0, 0, 60, 0},
    {kNoId, "Static",        "Anspruch:",              kLabel,  0, 0, 0,  0},
    {1151,  "Edit",          "",                       kEdit,   0, 0, 40, 0},
    {kNoId, "Static",        "Rest Vorjahr:",          kLabel,  0, 0, 0,  0},
    {1145,  "Edit",          "",                       kEdit,   0, 0, 40, 0},
    {kNoId, "Static",        "Verbraucht:",            kLabel,  0, 0, 0,  0},
    {1142,  "Edit",          "",                       kShown,  0, 0, 40, 0},
    {kNoId, "Static",        "Verfügbar:",             kLabel,  0, 0, 0,  0},
    {1016,  "Edit",          "",                       kShown,  0, 0, 40, 0},
    {1708,  "Static",        "Urlaub September 2000:", kLabel,  0, 0, 0,  0},
    {1707,  "Edit",          "",                       kShown,  0, 0, 40, 0},
    {1697,  "Button",        "&Stichtag akt.",         kButton, 0, 0, 0,  0, kVerwaltungInline},
    {1040,  "SysListView32", "",                       kList,   0, 0, 0,  130, kNewColumn},
    {1027,  "Button",        "&Neu",                   kButton, 0, 0, 0,  0, kVerwaltungInline},
    {1128,  "Button",        "&Bearbeiten",            kButton, 0, 0, 0,  0, kVerwaltungSameRow | kVerwaltungInline},
    {1032,  "Button",        "&Löschen",               kButton, 0, 0, 0,  0, kVerwaltungSameRow | kVerwaltungInline},
}};

const DialogTemplate g_VerwaltungKSTemplate{180, "Krankenstand", kPage, 0, 0, {
    {kNoId, "Static",        "Dienstbeginn:",          kLabel,  0, 0, 0,  0},
    {1872,  "Edit",          "",                       kEdit,   0, 0, 60, 0},
    {kNoId, "Static",        "Stichtag:",              kLabel,  0, 0, 0,  0},
    {1871,  "Edit",          "",                       kEdit,   0, 0, 60, 0},
    {kNoId, "Static",        "Tage gesamt:",           kLabel,  0, 0, 0,  0},
    {1303,  "Edit",          "",                       kShown,  0, 0, 40, 0},
    {kNoId, "Static",        "Tage seit Stichtag:",    kLabel,  0, 0, 0,  0},
    {1873,  "Edit",          "",                       kShown,  0, 0, 40, 0},
    {1699,  "Static",        "Tage September 2000:",   kLabel,  0, 0, 0,  0},
    {1698,  "Edit",          "",                       kShown,  0, 0, 40, 0},
    {1874,  "Button",        "&Stichtag akt.",         kButton, 0, 0, 0,  0, kVerwaltungInline},
    {1040,  "SysListView32", "",                       kList,   0, 0, 0,  130, kNewColumn},
    {1027,  "Button",        "&Neu",                   kButton, 0, 0, 0,  0, kVerwaltungInline},
    {1128,  "Button",        "&Bearbeiten",            kButton, 0, 0, 0,  0, kVerwaltungSameRow | kVerwaltungInline},
    {1032,  "Button",        "&Löschen",               kButton, 0, 0, 0,  0, kVerwaltungSameRow | kVerwaltungInline},
}};

const DialogTemplate g_VerwaltungSchwerarbeitTemplate{298, "Schwerarbeitszeiten", kPage, 0, 0, {
    {1040,  "SysListView32", "",             kList,   0, 0, 0, 130},
    {1027,  "Button",        "&Neu",         kButton, 0, 0, 0, 0, kVerwaltungInline},
    {1128,  "Button",        "&Bearbeiten",  kButton, 0, 0, 0, 0, kVerwaltungSameRow | kVerwaltungInline},
    {1032,  "Button",        "&Löschen",     kButton, 0, 0, 0, 0, kVerwaltungSameRow | kVerwaltungInline},
    {2218,  "Button",        "Übernehmen",   kButton, 0, 0, 0, 0, kVerwaltungSameRow | kVerwaltungInline},
}};

void RegisterAdministrationTemplates()
{
    RegisterDialogTemplates({&g_VerwaltungListeTemplate, &g_VerwaltungTemplate, &g_VerwaltungUrlaubTemplate,
                             &g_VerwaltungKSTemplate, &g_VerwaltungSchwerarbeitTemplate, &g_MBGMUmstellungTemplate,
                             &g_SEPAUmstellungTemplate, &g_SEPABankTemplate, &g_BVKorrekturTemplate});
}
