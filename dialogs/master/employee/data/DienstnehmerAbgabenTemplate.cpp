// Template 177: page "Abgaben" of the employee record dialog. Its data are
// entered in a later version; until then the page says so.
#include "dialogs/master/employee/EmployeeTemplates.h"

using namespace employee_tmpl;

const DialogTemplate g_DienstnehmerAbgabenTemplate{177, "Abgaben", kPage, 0, 0, {
    {0xFFFF, "Static", "Die Angaben dieser Seite können in dieser Version noch nicht bearbeitet werden.", kLabel, 0, 0, 0, 0},
}};
