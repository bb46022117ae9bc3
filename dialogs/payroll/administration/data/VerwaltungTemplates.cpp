// Templates 218 and 219 and the pages 179, 180 and 298 of the employee
// administration.
#include "dialogs/master/DialogStyles.h"
#include "dialogs/payroll/administration/AdministrationIds.h"
#include "dialogs/payroll/administration/AdministrationTemplates.h"

#include "dialogs/payroll/PayrollTemplates.h"
#include "forms/WndDBExt.h"

namespace {

using namespace payroll_styles;

// A disabled edit takes neither focus nor typing, so figures the page computes itself cannot be
// overtyped.
constexpr DWORD kShown = kEdit | WS_DISABLED;
// Two separate flags, because a button row needs both cases: its first button is only inline and
// starts the row, the following ones also stay in the row of their predecessor.
constexpr WORD kVerwaltungSameRow = LAYOUT_SAMEROW;
constexpr WORD kVerwaltungInline = LAYOUT_INLINE;

}  // namespace

// "Bearbeiten" is the default button, so Enter opens the selected employee instead of closing the
// list. "Schließen" carries IDOK although it confirms nothing.
const DialogTemplate g_VerwaltungListeTemplate{IDD_VERWALTUNG_LISTE, "Dienstnehmer-Verwaltung", kDialog, 0, 0, {
    {kNoId,         "Static",        "&Suchen:",     kLabel,     0, 0, 0, 0},
    {IDC_DB_SEARCH, "Edit",          "",             kEdit,      0, 0, 0, 0},
    {IDC_DB_LIST,   "SysListView32", "",             kList,      0, 0, 0, 180},
    {IDC_DB_EDIT,   "Button",        "&Bearbeiten",  kDefButton, 0, 0, 0, 0},
    {IDOK,          "Button",        "&Schließen",   kButton,    0, 0, 0, 0},
}};

// Only the frame: the tab control takes the pages, which have templates of their own below. The
// caption is a start value that CVerwaltungStammDlg::InitDialog replaces by one with month and
// employee. "Ok" can be refused by CanClose while a reference date is due.
const DialogTemplate g_VerwaltungTemplate{IDD_VERWALTUNG, "Dienstnehmer-Verwaltung", kDialog, 0, 0, {
    {IDC_DB_TAB, "SysTabControl32", "",           kTabs,      0, 0, 0, 0},
    {IDOK,       "Button",          "&Ok",        kDefButton, 0, 0, 0, 0},
    {IDCANCEL,   "Button",          "&Abbrechen", kButton,    0, 0, 0, 0},
}};

// The three kEdit fields are the inputs whose changes start the recalculation, and the three
// kShown fields receive its results. The month in the label is a placeholder that the page
// overwrites when it opens. The list opens a second column with kNewColumn, so its buttons must
// follow it to stand below it. CVerwaltungStammDlg::CanClose moves the focus to
// IDC_URLAUB_STICHTAG_AKT, so this id has to stay on the page.
const DialogTemplate g_VerwaltungUrlaubTemplate{IDD_VERWALTUNG_URLAUB, "Urlaub", kPage, 0, 0, {
    {kNoId,                   "Static",        "Stichtag:",              kLabel,  0, 0, 0,  0},
    {IDC_URLAUB_STICHTAG,     "Edit",          "",                       kEdit,   0, 0, 60, 0},
    {kNoId,                   "Static",        "Anspruch:",              kLabel,  0, 0, 0,  0},
    {IDC_URLAUB_ANSPRUCH,     "Edit",          "",                       kEdit,   0, 0, 40, 0},
    {kNoId,                   "Static",        "Rest Vorjahr:",          kLabel,  0, 0, 0,  0},
    {IDC_URLAUB_RESTVJ,       "Edit",          "",                       kEdit,   0, 0, 40, 0},
    {kNoId,                   "Static",        "Verbraucht:",            kLabel,  0, 0, 0,  0},
    {IDC_URLAUB_VERBRAUCHT,   "Edit",          "",                       kShown,  0, 0, 40, 0},
    {kNoId,                   "Static",        "Verfügbar:",             kLabel,  0, 0, 0,  0},
    {IDC_URLAUB_VERFUEGBAR,   "Edit",          "",                       kShown,  0, 0, 40, 0},
    {IDC_URLAUB_MONAT_LABEL,  "Static",        "Urlaub September 2000:", kLabel,  0, 0, 0,  0},
    {IDC_URLAUB_MONAT,        "Edit",          "",                       kShown,  0, 0, 40, 0},
    {IDC_URLAUB_STICHTAG_AKT, "Button",        "&Stichtag akt.",         kButton, 0, 0, 0,  0, kVerwaltungInline},
    {IDC_DB_LIST,             "SysListView32", "",                       kList,   0, 0, 0,  130, kNewColumn},
    {IDC_DB_NEW,              "Button",        "&Neu",                   kButton, 0, 0, 0,  0, kVerwaltungInline},
    {IDC_DB_EDIT,             "Button",        "&Bearbeiten",            kButton, 0, 0, 0,  0, kVerwaltungSameRow | kVerwaltungInline},
    {IDC_DB_DELETE,           "Button",        "&Löschen",               kButton, 0, 0, 0,  0, kVerwaltungSameRow | kVerwaltungInline},
}};

// Built like the vacation page, but with two inputs, the start of service and the reference date.
// The three day counts are kShown. IDC_KS_STICHTAG_AKT is the control on which CanClose leaves the
// user when the sick-leave date is due.
const DialogTemplate g_VerwaltungKSTemplate{IDD_VERWALTUNG_KS, "Krankenstand", kPage, 0, 0, {
    {kNoId,                "Static",        "Dienstbeginn:",          kLabel,  0, 0, 0,  0},
    {IDC_KS_DIENSTBEGINN,  "Edit",          "",                       kEdit,   0, 0, 60, 0},
    {kNoId,                "Static",        "Stichtag:",              kLabel,  0, 0, 0,  0},
    {IDC_KS_STICHTAG,      "Edit",          "",                       kEdit,   0, 0, 60, 0},
    {kNoId,                "Static",        "Tage gesamt:",           kLabel,  0, 0, 0,  0},
    {IDC_KS_TAGE,          "Edit",          "",                       kShown,  0, 0, 40, 0},
    {kNoId,                "Static",        "Tage seit Stichtag:",    kLabel,  0, 0, 0,  0},
    {IDC_KS_TAGE_STICHTAG, "Edit",          "",                       kShown,  0, 0, 40, 0},
    {IDC_KS_MONAT_LABEL,   "Static",        "Tage September 2000:",   kLabel,  0, 0, 0,  0},
    {IDC_KS_MONAT,         "Edit",          "",                       kShown,  0, 0, 40, 0},
    {IDC_KS_STICHTAG_AKT,  "Button",        "&Stichtag akt.",         kButton, 0, 0, 0,  0, kVerwaltungInline},
    {IDC_DB_LIST,          "SysListView32", "",                       kList,   0, 0, 0,  130, kNewColumn},
    {IDC_DB_NEW,           "Button",        "&Neu",                   kButton, 0, 0, 0,  0, kVerwaltungInline},
    {IDC_DB_EDIT,          "Button",        "&Bearbeiten",            kButton, 0, 0, 0,  0, kVerwaltungSameRow | kVerwaltungInline},
    {IDC_DB_DELETE,        "Button",        "&Löschen",               kButton, 0, 0, 0,  0, kVerwaltungSameRow | kVerwaltungInline},
}};

// Without figures there is no left column, so the list comes first and needs no kNewColumn. The
// button "Übernehmen" stands in the row of the list buttons; the page's constructor binds its
// click to the import.
const DialogTemplate g_VerwaltungSchwerarbeitTemplate{IDD_VERWALTUNG_SCHWERARBEIT, "Schwerarbeitszeiten", kPage, 0, 0, {
    {IDC_DB_LIST,                  "SysListView32", "",             kList,   0, 0, 0, 130},
    {IDC_DB_NEW,                   "Button",        "&Neu",         kButton, 0, 0, 0, 0, kVerwaltungInline},
    {IDC_DB_EDIT,                  "Button",        "&Bearbeiten",  kButton, 0, 0, 0, 0, kVerwaltungSameRow | kVerwaltungInline},
    {IDC_DB_DELETE,                "Button",        "&Löschen",     kButton, 0, 0, 0, 0, kVerwaltungSameRow | kVerwaltungInline},
    {IDC_SCHWERARBEIT_UEBERNEHMEN, "Button",        "Übernehmen",   kButton, 0, 0, 0, 0, kVerwaltungSameRow | kVerwaltungInline},
}};

void RegisterAdministrationTemplates()
{
    // Covers the conversion templates of UmstellungTemplates.cpp too. Only addresses are handed
    // over, which stay valid because the templates have static storage. This has to run before the
    // first of these dialogs is opened by its id; a template left out here is not registered by
    // this function.
    RegisterDialogTemplates({&g_VerwaltungListeTemplate, &g_VerwaltungTemplate, &g_VerwaltungUrlaubTemplate,
                             &g_VerwaltungKSTemplate, &g_VerwaltungSchwerarbeitTemplate, &g_MBGMUmstellungTemplate,
                             &g_SEPAUmstellungTemplate, &g_SEPABankTemplate, &g_BVKorrekturTemplate});
}
