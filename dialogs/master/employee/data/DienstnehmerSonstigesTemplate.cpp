// Template 333: page "Sonstiges" of the employee record dialog. The long
// note is broken into lines at blanks, as the page shows it.
#include "dialogs/master/employee/EmployeeIds.h"
#include "dialogs/master/employee/EmployeeTemplates.h"

using namespace employee_tmpl;

// The note is a single text: the compiler joins the three adjacent literals, and each \n starts a
// new line on the page. A comma between them would turn the pieces into separate fields of the
// entry and break the initializer. When rewording the note, set the breaks by hand again. The
// fields above it hold the reference number that overrides the newest one, with the "..." button
// after the edit field. In the short-time work box the check box comes first, then the start date
// and the three amounts from before short-time work, whose fields share the width 55.
const DialogTemplate g_DienstnehmerSonstigesTemplate{IDD_DN_SONSTIGES, "Sonstiges", kPage, 0, 0, {
    {0xFFFF,                  "Button", "Referenzwerte für ELDA-Export",         kGroup,  0, 0, 0,  0},
    {0xFFFF,                  "Static", "VSNr-Anforderung:",                     kLabel,  0, 0, 0,  0},
    {IDC_DN_REFERENZVSNRANF,  "Edit",   "",                                      kEdit,   0, 0, 0,  0},
    {IDC_DN_REFERENZ_WAEHLEN, "Button", "...",                                   kButton, 0, 0, 0,  0},
    {0xFFFF,                  "Static", "Diese Felder dienen zur Übersteuerung der Auswahl der Referenznummer für ELDA-Exporte.\n"
                       "Standardmäßig wird für eine Meldung immer die neueste Referenznummer verwendet,\n"
                       "aber manchmal kann es erforderlich sein, eine andere Referenznummer zu verwenden.",
                                                                kLabel,  0, 0, 0,  0},
    {0xFFFF,                  "Button", "COVID-19-Kurzarbeit",                   kGroup,  0, 0, 0,  0},
    {IDC_DN_COV19KURZARBEIT,  "Button", "Kurzarbeit aktiv",                      kCheck,  0, 0, 0,  0},
    {0xFFFF,                  "Static", "Beginn Kurzarbeit:",                    kLabel,  0, 0, 0,  0},
    {IDC_DN_COV19BEGINN,      "Edit",   "",                                      kEdit,   0, 0, 60, 0},
    {0xFFFF,                  "Static", "SV-Beitragsgrundlage vor Kurzarbeit:",  kLabel,  0, 0, 0,  0},
    {IDC_DN_COV19BMGLSV,      "Edit",   "",                                      kEdit,   0, 0, 55, 0},
    {0xFFFF,                  "Static", "BV-Beitragsgrundlage vor Kurzarbeit:",  kLabel,  0, 0, 0,  0},
    {IDC_DN_COV19BMGLBV,      "Edit",   "",                                      kEdit,   0, 0, 55, 0},
    {0xFFFF,                  "Static", "Bruttobasis vor Kurzarbeit:",           kLabel,  0, 0, 0,  0},
    {IDC_DN_COV19BRUTTOBASIS, "Edit",   "",                                      kEdit,   0, 0, 55, 0},
}};
