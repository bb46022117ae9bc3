// Template 173: page "Angehörige" of the employee record dialog. Its data are
// entered in a later version; until then the page says so.
#include "dialogs/master/employee/EmployeeTemplates.h"

using namespace employee_tmpl;

const DialogTemplate g_DienstnehmerAngehoerigeTemplate{173, "Angehörige", kPage, 0, 0, {
    {0xFFFF, "Static", "Die Angaben dieser Seite können in dieser Version noch nicht bearbeitet werden.", kLabel, 0, 0, 0, 0},
}};
