// Template 257: page "Rückstellungen" of the employee record dialog.
#include "dialogs/master/employee/EmployeeTemplates.h"

using namespace employee_tmpl;

const DialogTemplate g_DienstnehmerAbfertigungTemplate{257, "Rückstellungen", kPage, 0, 0, {
    {0xFFFF, "Static", "letztes laufendes Monatsentgelt:",                                       kLabel, 0, 0, 0,  0},
    {1727,   "Edit",   "",                                                                       kEdit,  0, 0, 55, 0},
    {0xFFFF, "Static", "+ aliquote regelmäßige Sonderzahlungen:",                                kLabel, 0, 0, 0,  0},
    {1728,   "Edit",   "",                                                                       kEdit,  0, 0, 55, 0},
    {0xFFFF, "Static", "+ durchschnittliche regelmäßige Provisionen, Leistungsprämien, Zulagen:", kLabel, 0, 0, 0,  0},
    {1729,   "Edit",   "",                                                                       kEdit,  0, 0, 55, 0},
    {0xFFFF, "Static", "+ regelmäßig geleistete Überstunden, Überstundenpauschale:",             kLabel, 0, 0, 0,  0},
    {1730,   "Edit",   "",                                                                       kEdit,  0, 0, 55, 0},
    {0xFFFF, "Static", "+ regelmäßige Sachbezüge:",                                              kLabel, 0, 0, 0,  0},
    {1731,   "Edit",   "",                                                                       kEdit,  0, 0, 55, 0},
    {0xFFFF, "Static", "durchschnittliches Monatsentgelt:",                                      kLabel, 0, 0, 0,  0},
    {1732,   "Static", "",                                                                       kLabel | SS_RIGHT, 0, 0, 55, 0, kValue},
    {0xFFFF, "Button", "Abfertigungsrückstellung",                                               kGroup, 0, 0, 0,  0},
    {0xFFFF, "Static", "abfertigungsberechtigt ab:",                                             kLabel, 0, 0, 0,  0},
    {1733,   "Edit",   "",                                                                       kEdit,  0, 0, 60, 0},
    {1877,   "Button", "Abfertigung bei Austritt des Dienstnehmers weiterhin berechnen",         kCheck, 0, 0, 0,  0},
}};
