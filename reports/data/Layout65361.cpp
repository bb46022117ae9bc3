// Layout 65361 "Verständigung vom Bezugsende": per open garnishment (the
// data's first column) a page that tells the creditor and the
// representative, under the court's file number, that the employee's
// employment has ended and nothing more can be withheld; with the date and
// the signature line.
#include "reports/data/ReportTables.h"

using namespace rc;
using rctab::NP;

namespace {

// left, top, right, bottom, their modes, type, font, pen, reserved, style, colour, number, text
const REPORTITEM kDetail_65361[] = {
    {    0,    0,  1000,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     70, NP, 0, 0x0,     0,  1, "Exekutionssache"},
    {    0,   95,   880,  190, Au, Au, Au, Su, ITEM_RECT,          14, 0,  0, 0x0,     0,  2, ""},
    {   10,  100,   870,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     11, NP, 0, 0x0,     0,  3, "Betreibende Partei"},
    {   10,  140,   870,   10, Au, Au, Au, Sl, ITEM_FIELD,         14, NP, 0, 0x0,     0,  4, "GlaeubigerName"},
    {   10,  185,   870,   10, Au, Au, Au, Sl, ITEM_FIELD,         14, NP, 0, 0x0,     0,  5, "GlaeubigerStrasse"},
    {   10,  230,   870,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     14, NP, 0, 0x0,     0,  6, "&F &F\rGlaeubigerPLZ\rGlaeubigerOrt"},
    {  920,   95,  1800,  190, Au, Au, Au, Su, ITEM_RECT,          14, 0,  0, 0x0,     0,  7, ""},
    {  930,  100,  1790,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     11, NP, 0, 0x0,     0,  8, "Vertreten durch"},
    {  930,  140,  1790,   10, Au, Au, Au, Sl, ITEM_FIELD,         14, NP, 0, 0x0,     0,  9, "VertreterName"},
    {  930,  185,  1790,   10, Au, Au, Au, Sl, ITEM_FIELD,         14, NP, 0, 0x0,     0, 10, "VertreterStrasse"},
    {  930,  230,  1790,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     14, NP, 0, 0x0,     0, 11, "&F &F\rVertreterPLZ\rVertreterOrt"},
    {   10,  320,   870,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     11, NP, 0, 0x0,     0, 12, "AZ des Gerichts"},
    {   10,  355,   870,   10, Au, Au, Au, Sl, ITEM_FIELD,         70, NP, 0, 0x0,     0, 13, "AZGericht"},
    {  930,  320,  1790,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     11, NP, 0, 0x0,     0, 14, "Verpflichtete Partei (Vor- und Zuname)"},
    {  930,  355,  1790,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     70, NP, 0, 0x0,     0, 15, "&F &F\rVorname\rNachname"},
    {    0,  430,  1800,    0, Au, Au, Au, Su, ITEM_LINE,          14, 0,  0, 0x0,     0, 16, ""},
    {    0,  500,  1800,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     29, NP, 0, 0x1,     0, 17, "&N"},
    {    0,  620,  1800,  820, Au, Au, Au, Au, ITEM_CONSTTEXTBLOCK, 14, NP, 0, 0x0,     0, 18, "Wir teilen Ihnen mit, dass das Arbeitsverhältnis der verpflichteten Partei &F &F mit uns beendet ist. Wir zahlen ihr keine Bezüge mehr aus und können daher für die Exekutionssache keine weiteren Beträge einbehalten.\rVorname\rNachname"},
    {    0,  900,  1800,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     14, NP, 0, 0x0,     0, 19, "Mit freundlichen Grüßen"},
    {    0, 1150,   600,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     14, NP, 0, 0x1,     0, 20, "&d"},
    {    0, 1195,   600,    0, Au, Au, Au, Su, ITEM_LINE,          14, 5,  0, 0x0,     0, 21, ""},
    {    0, 1200,   600,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     11, NP, 0, 0x1,     0, 22, "Datum"},
    {  900, 1150,  1800,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     11, NP, 0, 0x1,     0, 23, "Der Drittschuldner (Dienstgeber)"},
    {  900, 1195,  1800,    0, Au, Au, Au, Su, ITEM_LINE,          14, 5,  0, 0x0,     0, 24, ""},
    {  900, 1200,  1800,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     11, NP, 0, 0x1,     0, 25, "Unterschrift / firmenmäßige Zeichnung"},
};

}  // namespace

// Holds a single detail section, so the letter's 25 items are laid out together as one block for a
// garnishment. The item table sits in the unnamed namespace and can be reached from outside this
// file only through this entry. Item coordinates are plain numbers that depend on each other: the
// two recipient boxes start at 95 with 190 in the bottom column, and the items inside them start
// at 100, 140, 185 and 230, above the next row of captions at 320. Another address line needs both
// the box and that later row moved.
const REPORTSECTION g_Sections65361[] = {
    {SECTION_DETAIL, kDetail_65361, ItemCount(kDetail_65361)},
};

// ItemCount takes its result from the array above, here 1, so an added section is counted without
// a second edit, but the definition has to stay below the array. A const at namespace scope has
// internal linkage in C++ unless an extern declaration is visible first, so renaming either object
// without its declaration would hide it from other translation units.
const WORD g_nSections65361 = ItemCount(g_Sections65361);
