/*
 * Describes a tabbed dialog and its two pages as constant tables that hold no behaviour of their
 * own. Apart from a width of 40 on the edits, each entry has zero coordinates, so the order of the
 * entries carries the layout, with LAYOUT_NEWCOLUMN opening the second column. The order also
 * binds controls together: UDS_AUTOBUDDY takes the control just before the arrows as their
 * partner, and a label's access key moves the focus to the control after it. Keep label, edit and
 * arrows together in that order.
 */
#include "dialogs/payroll/tools/data/PageSetupTemplates.h"

#include "dialogs/master/DialogStyles.h"

namespace {

using namespace dialog_styles;

// Arrow keys, automatic buddy, aligned right; the value lives in the edit.
constexpr DWORD kArrows = 0x0020 | UDS_AUTOBUDDY | 0x0004;

}  // namespace

// IDOK and IDCANCEL are the ids Windows sends for Enter and Escape, so renumbering these buttons
// would cut off both keys.
const DialogTemplate g_PageSetupTemplate{244, "Seite einrichten", kCenteredDialog, 0, 0, {
    {1028,     "SysTabControl32", "",           WS_TABSTOP,                    0, 0, 0, 0},
    {1334,     "Button",          "&Standard",  WS_TABSTOP,                    0, 0, 0, 0},
    {IDOK,     "Button",          "&Ok",        BS_DEFPUSHBUTTON | WS_TABSTOP, 0, 0, 0, 0},
    {IDCANCEL, "Button",          "&Abbrechen", WS_TABSTOP,                    0, 0, 0, 0},
}};

// Arrow ids 1389 to 1392 occur again on page 246 with other meanings: 1391 is the landscape
// horizontal shift here but the portrait right margin there. Look a control up through its own
// page. Labels and frames share 0xFFFF, so they cannot be told apart by id.
const DialogTemplate g_JustierungTemplate{245, "Justierung", kPage, 0, 0, {
    {0xFFFF, "Button",          "Hochformat - Verschiebung (in cm)", BS_GROUPBOX, 0, 0, 0, 0},
    {0xFFFF, "Static",          "&Horizontal:", SS_LEFT, 0, 0, 0, 0},
    {1505,   "Edit",            "",             kEdit,   0, 0, 40, 0},
    {1389,   "msctls_updown32", "",             kArrows, 0, 0, 0, 0},
    {0xFFFF, "Static",          "&Vertikal:",   SS_LEFT, 0, 0, 0, 0},
    {1506,   "Edit",            "",             kEdit,   0, 0, 40, 0},
    {1390,   "msctls_updown32", "",             kArrows, 0, 0, 0, 0},
    {0xFFFF, "Button",          "Querformat - Verschiebung (in cm)", BS_GROUPBOX, 0, 0, 0, 0, LAYOUT_NEWCOLUMN},
    {0xFFFF, "Static",          "H&orizontal:", SS_LEFT, 0, 0, 0, 0},
    {1507,   "Edit",            "",             kEdit,   0, 0, 40, 0},
    {1391,   "msctls_updown32", "",             kArrows, 0, 0, 0, 0},
    {0xFFFF, "Static",          "V&ertikal:",   SS_LEFT, 0, 0, 0, 0},
    {1508,   "Edit",            "",             kEdit,   0, 0, 40, 0},
    {1392,   "msctls_updown32", "",             kArrows, 0, 0, 0, 0},
}};

// The edit ids do not follow the order on the page, while the arrow ids do. Portrait uses 1381,
// 1382, 1383 and 1386, landscape 1384, 1387, 1385 and 1388, so counting on from the left margin,
// 1381 + 3, gives the landscape left margin instead of the portrait bottom one.
const DialogTemplate g_RaenderTemplate{246, "Seitenränder", kPage, 0, 0, {
    {0xFFFF, "Button",          "Hochformat - Ränder (in cm)", BS_GROUPBOX, 0, 0, 0, 0},
    {0xFFFF, "Static",          "&Links:",  SS_LEFT, 0, 0, 0, 0},
    {1381,   "Edit",            "",         kEdit,   0, 0, 40, 0},
    {1389,   "msctls_updown32", "",         kArrows, 0, 0, 0, 0},
    {0xFFFF, "Static",          "&Oben:",   SS_LEFT, 0, 0, 0, 0},
    {1382,   "Edit",            "",         kEdit,   0, 0, 40, 0},
    {1390,   "msctls_updown32", "",         kArrows, 0, 0, 0, 0},
    {0xFFFF, "Static",          "&Rechts:", SS_LEFT, 0, 0, 0, 0},
    {1383,   "Edit",            "",         kEdit,   0, 0, 40, 0},
    {1391,   "msctls_updown32", "",         kArrows, 0, 0, 0, 0},
    {0xFFFF, "Static",          "&Unten:",  SS_LEFT, 0, 0, 0, 0},
    {1386,   "Edit",            "",         kEdit,   0, 0, 40, 0},
    {1392,   "msctls_updown32", "",         kArrows, 0, 0, 0, 0},
    {0xFFFF, "Button",          "Querformat - Ränder (in cm)", BS_GROUPBOX, 0, 0, 0, 0, LAYOUT_NEWCOLUMN},
    {0xFFFF, "Static",          "L&inks:",  SS_LEFT, 0, 0, 0, 0},
    {1384,   "Edit",            "",         kEdit,   0, 0, 40, 0},
    {1393,   "msctls_updown32", "",         kArrows, 0, 0, 0, 0},
    {0xFFFF, "Static",          "O&ben:",   SS_LEFT, 0, 0, 0, 0},
    {1387,   "Edit",            "",         kEdit,   0, 0, 40, 0},
    {1394,   "msctls_updown32", "",         kArrows, 0, 0, 0, 0},
    {0xFFFF, "Static",          "R&echts:", SS_LEFT, 0, 0, 0, 0},
    {1385,   "Edit",            "",         kEdit,   0, 0, 40, 0},
    {1395,   "msctls_updown32", "",         kArrows, 0, 0, 0, 0},
    {0xFFFF, "Static",          "U&nten:",  SS_LEFT, 0, 0, 0, 0},
    {1388,   "Edit",            "",         kEdit,   0, 0, 40, 0},
    {1396,   "msctls_updown32", "",         kArrows, 0, 0, 0, 0},
    {1397,   "Button",          "phys. &Ränder", WS_TABSTOP, 0, 0, 0, 0},
}};
