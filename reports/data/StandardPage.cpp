// The page header and footer most lists share (font 42, Arial 8): the date
// at the top right, the company at the left and the title centred on one
// line, a rule a fifth of a line below it, the body half a line lower; at
// the foot "Seite: " and the page number at the right with a rule a fifth
// of a line above it.
#include "reports/data/ReportTables.h"

using namespace rc;
using rctab::NP;

namespace {
}

// left, top, right, bottom, their modes, type, font, pen, reserved, style, colour, number, text
const REPORTITEM g_StandardPageHeader[] = {
    {0,   0, 0, 0, Fu, Au, Pu, Pu, ITEM_CONSTTEXT, 42, NP, 0, 0x2, 0, 1, "&D"},
    {0,   0, 0, 0, Au, Au, Pu, Pu, ITEM_CONSTTEXT, 42, NP, 0, 0x0, 0, 2, "&F\rFirma"},
    {0,   0, 0, 0, Au, Nu, Pu, Pu, ITEM_CONSTTEXT, 42, NP, 0, 0x1, 0, 3, "&N"},
    {0,  10, 0, 0, Au, Mg, Pu, Su, ITEM_LINE,      42, 0,  0, 0x0, 0, 4, ""},
    {0,   5, 0, 0, Au, Fl, Au, Su, ITEM_SETRECT,   42, NP, 0, 0x0, 0, 5, ""},
};

const WORD g_nStandardPageHeader = ItemCount(g_StandardPageHeader);

const REPORTITEM g_StandardPageFooter[] = {
    {0,   0, 0, 0, Au, Au, Pu, Pu, ITEM_SETRECT,   42, NP, 0, 0x0, 0, 1, ""},
    {0, -10, 0, 0, Au, Fl, Pu, Pu, ITEM_CONSTTEXT, 42, NP, 0, 0x2, 0, 2, "Seite: &P"},
    {0, -10, 0, 0, Au, Ng, Pu, Su, ITEM_LINE,      42, 0,  0, 0x0, 0, 3, ""},
};

const WORD g_nStandardPageFooter = ItemCount(g_StandardPageFooter);
