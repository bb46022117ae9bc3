// Template 187: page "Arbeitsbesch." of the entry/exit record (the
// employer's work certificate on leaving).
#include "dialogs/master/employment/EmploymentIds.h"
#include "dialogs/master/employment/EmploymentTemplates.h"

using namespace employee_tmpl;

// Three radio groups, each opened by kRadioFirst: eight reasons for the end, six answers on
// holiday compensation, four on notice compensation. WS_GROUP on the first edit field after the
// first and second group closes it for the keyboard; the third runs to the end of the page and
// needs none. Fields that complete an option stand after the whole group so as not to break it up:
// the two § fields belong to "fristlose Entlassung" and "vorzeitigen Austritt", the number of
// Werktage to "wurde gezahlt für". A new option must therefore go before the closing field.
// kNewColumn starts the second column at the compensation groups.
const DialogTemplate g_EinAustrittABTemplate{IDD_EA_ARBEITSBESCH, "Arbeitsbesch.", kPage, 0, 0, {
    {0xFFFF,                      "Button", "Das Dienstverhältnis endete durch",        kGroup,      0, 0, 0,  0},
    {IDC_EA_GRUNDAB_ZEITABLAUF,   "Button", "Zeitablauf",                               kRadioFirst, 0, 0, 0,  0},
    {1584,                        "Button", "Kündigung durch den Dienstgeber",          kRadio,      0, 0, 0,  0},
    {1585,                        "Button", "Lösung im beiderseitigen Einverständnis",  kRadio,      0, 0, 0,  0},
    {1586,                        "Button", "Kündigung durch den Dienstnehmer",         kRadio,      0, 0, 0,  0},
    {IDC_EA_GRUNDAB_ENTLASSUNG,   "Button", "fristlose Entlassung gemäß §",             kRadio,      0, 0, 0,  0},
    {IDC_EA_GRUNDAB_AUSTRITT,     "Button", "vorzeitigen Austritt gemäß §",             kRadio,      0, 0, 0,  0},
    {1589,                        "Button", "Lösung in der Probezeit",                  kRadio,      0, 0, 0,  0},
    {IDC_EA_GRUNDAB_KARENZ,       "Button", "Karenzurlaub aus Anlass der Mutterschaft", kRadio,      0, 0, 0,  0},
    {0xFFFF,                      "Static", "Entlassung gemäß §",                       kLabel,      0, 0, 0,  0},
    {IDC_EA_ENTLASSUNGPAR,        "Edit",   "",                                         kEdit | WS_GROUP, 0, 0, 50, 0},
    {0xFFFF,                      "Static", "Austritt gemäß §",                         kLabel,      0, 0, 0,  0},
    {IDC_EA_AUSTRITTPAR,          "Edit",   "",                                         kEdit,       0, 0, 50, 0},
    {0xFFFF,                      "Static", "Eintritt:",                                kLabel,      0, 0, 0,  0},
    {IDC_EA_EINTRITTAB,           "Edit",   "",                                         kEdit,       0, 0, 44, 0},
    {0xFFFF,                      "Static", "Beruf:",                                   kLabel,      0, 0, 0,  0},
    {IDC_EA_BERUFAB,              "Edit",   "",                                         kEdit,       0, 0, 0,  0},
    {0xFFFF,                      "Static", "Karenzurlaub von",                         kLabel,      0, 0, 0,  0},
    {IDC_EA_URLAUBABVON,          "Edit",   "",                                         kEdit,       0, 0, 44, 0},
    {0xFFFF,                      "Static", "bis",                                      kLabel,      0, 0, 0,  0, kSameRow},
    {IDC_EA_URLAUBABBIS,          "Edit",   "",                                         kEdit,       0, 0, 44, 0, kSameRow},
    {0xFFFF,                      "Static", "Bezüge wurden ausbezahlt bis:",            kLabel,      0, 0, 0,  0},
    {1576,                        "Edit",   "",                                         kEdit,       0, 0, 44, 0},
    {0xFFFF,                      "Button", "Urlaubsersatzleistung",                    kGroup,      0, 0, 0,  0, kNewColumn},
    {IDC_EA_URLAUB_GEZAHLT,       "Button", "wurde gezahlt für",                        kRadioFirst, 0, 0, 0,  0},
    {IDC_EA_URLAUB_NICHT_GEZAHLT, "Button", "wurde nicht gezahlt",                      kRadio,      0, 0, 0,  0},
    {1612,                        "Button", "wurde nicht gez., weil kein Anspruch besteht", kRadio,  0, 0, 0,  0},
    {1613,                        "Button", "wurde nicht gez., weil der Anspruch strittig ist", kRadio, 0, 0, 0, 0},
    {1614,                        "Button", "wurde nicht gez., weil in Zeit konsumiert", kRadio,     0, 0, 0,  0},
    {IDC_EA_URLAUB_INSOLVENT,     "Button", "wurde nicht gez., weil der DG insolvent ist", kRadio,   0, 0, 0,  0},
    {IDC_EA_URLAUBTAGE,           "Edit",   "",                                         kEdit | WS_GROUP, 0, 0, 40, 0},
    {0xFFFF,                      "Static", "Werktage",                                 kLabel,      0, 0, 0,  0, kSameRow},
    {0xFFFF,                      "Button", "Kündigungsentschädigung",                  kGroup,      0, 0, 0,  0},
    {IDC_EA_KUENDIGUNG_GEZAHLT,   "Button", "wurde gezahlt von/bis (s. Abmeldung)",     kRadioFirst, 0, 0, 0,  0},
    {1617,                        "Button", "wurde nicht gezahlt",                      kRadio,      0, 0, 0,  0},
    {1618,                        "Button", "wurde nicht gezahlt, weil der Anspruch strittig ist", kRadio, 0, 0, 0, 0},
    {1619,                        "Button", "wurde nicht gezahlt, weil der DG insolvent ist", kRadio, 0, 0, 0, 0},
}};
