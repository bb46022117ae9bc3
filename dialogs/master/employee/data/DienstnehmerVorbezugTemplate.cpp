// Template 181: page "Vorbezüge/Ruhezeiten" of the employee record dialog.
#include "dialogs/master/employee/EmployeeIds.h"
#include "dialogs/master/employee/EmployeeTemplates.h"
#include "forms/WndDBExt.h"

using namespace employee_tmpl;

// Lays out the page in two group boxes, the figures of earlier pay on the left and the rest-period
// list in a second column. A group entry precedes the controls meant for it, so a new field must
// be inserted after the right group; kNewColumn on the second group starts the other column. The
// field for "Jahressechstel:" carries WS_DISABLED, so the user can read it but not type into it,
// unlike the other five edit fields. The list is the one control with a height of its own, 110,
// and the three buttons after it share one row because the second and third add kSameRow.
const DialogTemplate g_DienstnehmerVorbezugTemplate{IDD_DN_VORBEZUG, "Vorbezüge/Ruhezeiten", kPage, 0, 0, {
    {0xFFFF,               "Button",        "Vorbezüge",                          kGroup,   0, 0, 0,  0},
    {0xFFFF,               "Static",        "Brutto ohne SZ (BMGL J6):",          kLabel,   0, 0, 0,  0},
    {IDC_DN_VDBMGLJ6,      "Edit",          "",                                   kEdit,    0, 0, 50, 0},
    {0xFFFF,               "Static",        "LSt-Monate:",                        kLabel,   0, 0, 0,  0},
    {IDC_DN_VDLSTMONATE,   "Edit",          "",                                   kEdit,    0, 0, 24, 0},
    {0xFFFF,               "Static",        "Brutto SZ SV-pflichtig:",            kLabel,   0, 0, 0,  0},
    {IDC_DN_VDBRUTTOSVSZ,  "Edit",          "",                                   kEdit,    0, 0, 50, 0},
    {0xFFFF,               "Static",        "Brutto SZ LSt-pflichtig (§ 67/1):",  kLabel,   0, 0, 0,  0},
    {IDC_DN_VDBRUTTOLSTSZ, "Edit",          "",                                   kEdit,    0, 0, 50, 0},
    {0xFFFF,               "Static",        "verbrauchter Freibetrag § 67/1:",    kLabel,   0, 0, 0,  0},
    {IDC_DN_VD67_1FREI,    "Edit",          "",                                   kEdit,    0, 0, 50, 0},
    {0xFFFF,               "Static",        "Jahressechstel:",                    kLabel,   0, 0, 0,  0},
    {IDC_DN_VDJ6,          "Edit",          "",                                   kEdit | WS_DISABLED, 0, 0, 50, 0},
    {0xFFFF,               "Button",        "Ruhezeiten",                         kGroup,   0, 0, 0,  0, kNewColumn},
    {IDC_DB_LIST,          "SysListView32", "",                                   kList,    0, 0, 0,  110},
    {IDC_DB_NEW,           "Button",        "&Neu",                               kButton,  0, 0, 0,  0, kInline},
    {IDC_DB_EDIT,          "Button",        "&Bearbeiten",                        kButton,  0, 0, 0,  0, kSameRow | kInline},
    {IDC_DB_DELETE,        "Button",        "&Löschen",                           kButton,  0, 0, 0,  0, kSameRow | kInline},
}};
