// Template 402: page "Sonstiges" of the entry/exit record: the message
// references that override the newest one in the exports.
#include "dialogs/master/employment/EmploymentIds.h"
#include "dialogs/master/employment/EmploymentTemplates.h"

using namespace employee_tmpl;

// Both references follow one pattern: a label, an edit, and a "..." button that kSameRow puts on
// the edit's line. The labels and the two hint texts carry 0xFFFF, so code has no id of their own
// to address them by, while edits and buttons have named ids. The template is styled kPage and has
// no OK or Cancel entry; those belong to the dialog around the page.
const DialogTemplate g_EinAustrittSonstigesTemplate{IDD_EA_SONSTIGES, "Sonstiges", kPage, 0, 0, {
    {0xFFFF,                           "Static", "Diese Felder dienen zur Übersteuerung der Referenznummer für ELDA-Exporte. Standardmäßig (bei leerem Feld) wird für eine Meldung immer die neueste Referenznummer verwendet.", kLabel, 0, 0, 0, 0},
    {0xFFFF,                           "Static", "Bei Fehlern, abgebrochenen Exporten oder direkten Meldungen via ELDA kann es aber erforderlich sein, eine andere Referenznummer zu verwenden.", kLabel, 0, 0, 0, 0},
    {0xFFFF,                           "Static", "Referenz Anmeldung:",  kLabel,  0, 0, 0, 0},
    {IDC_EA_REFERENZANMELDUNG,         "Edit",   "",                     kEdit,   0, 0, 0, 0},
    {IDC_EA_REFERENZANMELDUNG_WAEHLEN, "Button", "...",                  kButton, 0, 0, 0, 0, kSameRow},
    {0xFFFF,                           "Static", "Referenz Abmeldung:",  kLabel,  0, 0, 0, 0},
    {IDC_EA_REFERENZABMELDUNG,         "Edit",   "",                     kEdit,   0, 0, 0, 0},
    {IDC_EA_REFERENZABMELDUNG_WAEHLEN, "Button", "...",                  kButton, 0, 0, 0, 0, kSameRow},
}};
