// Template 257: page "Rückstellungen" of the employee record dialog.
#include "dialogs/master/employee/EmployeeIds.h"
#include "dialogs/master/employee/EmployeeTemplates.h"

using namespace employee_tmpl;

// Including EmployeeTemplates.h is needed for more than the styles: a const object at namespace
// scope is local to its file unless an extern declaration comes first, and the registration could
// not link to it. The entries run from the pay components, marked with "+", to the average they
// lead to. That average is a right-aligned Static with an id of its own, so code can fill it but
// the user cannot type in it. The labels and the group box share 0xFFFF, which is no usable id, so
// code cannot address them singly. Keep each label directly before its field, since the order
// determines the layout.
const DialogTemplate g_DienstnehmerAbfertigungTemplate{IDD_DN_ABFERTIGUNG, "Rückstellungen", kPage, 0, 0, {
    {0xFFFF,                    "Static", "letztes laufendes Monatsentgelt:",                                       kLabel, 0, 0, 0,  0},
    {IDC_DN_ABFMONATSENTGELT,   "Edit",   "",                                                                       kEdit,  0, 0, 55, 0},
    {0xFFFF,                    "Static", "+ aliquote regelmäßige Sonderzahlungen:",                                kLabel, 0, 0, 0,  0},
    {IDC_DN_ABFSONDERZAHLUNG,   "Edit",   "",                                                                       kEdit,  0, 0, 55, 0},
    {0xFFFF,                    "Static", "+ durchschnittliche regelmäßige Provisionen, Leistungsprämien, Zulagen:", kLabel, 0, 0, 0,  0},
    {IDC_DN_ABFPROVISION,       "Edit",   "",                                                                       kEdit,  0, 0, 55, 0},
    {0xFFFF,                    "Static", "+ regelmäßig geleistete Überstunden, Überstundenpauschale:",             kLabel, 0, 0, 0,  0},
    {IDC_DN_ABFUEBERSTUNDEN,    "Edit",   "",                                                                       kEdit,  0, 0, 55, 0},
    {0xFFFF,                    "Static", "+ regelmäßige Sachbezüge:",                                              kLabel, 0, 0, 0,  0},
    {IDC_DN_ABFSACHBEZUEGE,     "Edit",   "",                                                                       kEdit,  0, 0, 55, 0},
    {0xFFFF,                    "Static", "durchschnittliches Monatsentgelt:",                                      kLabel, 0, 0, 0,  0},
    {IDC_DN_ABFSCHNITT,         "Static", "",                                                                       kLabel | SS_RIGHT, 0, 0, 55, 0, kValue},
    {0xFFFF,                    "Button", "Abfertigungsrückstellung",                                               kGroup, 0, 0, 0,  0},
    {0xFFFF,                    "Static", "abfertigungsberechtigt ab:",                                             kLabel, 0, 0, 0,  0},
    {IDC_DN_ABFBERECHTIGTAB,    "Edit",   "",                                                                       kEdit,  0, 0, 60, 0},
    {IDC_DN_ABFWEITERBERECHNEN, "Button", "Abfertigung bei Austritt des Dienstnehmers weiterhin berechnen",         kCheck, 0, 0, 0,  0},
}};
