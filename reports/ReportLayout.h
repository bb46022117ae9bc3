// The report layouts: every printed report is described by static data that
// the page builder (ReportEngine.h) interprets. A layout has a page header,
// a page footer and a list of sections, each with a list of items; items
// are texts, fields, lines, rectangles and the rectangle operations that
// place them, with coordinates whose four modes say from where and in what
// unit each is counted. The layouts name fonts and pens by their index in
// the report definition's tables.
//
// Layout units: a layout is designed on a page of its design width and
// height and stretched onto the printable area between the page-setup
// margins; with REPORT_FIXED_MARGINS one unit is 0.1 mm and the margins are
// the layout's own.
//
// The layouts are constant: the view may change a layout's orientation and
// flags before a run (CDBView::CustomizeLayout), on the run's own copy of
// the layout, so that one run's change never reaches another run.
#pragma once

#include "platform/base/WinTypes.h"

// A coordinate mode: the anchor in bits 0-2 and the unit in bits 3-4.
enum ReportAnchor : BYTE {
    ANCHOR_ABSOLUTE = 0,  // from the page origin
    ANCHOR_NEAR = 1,      // the current rectangle's left / top
    ANCHOR_FAR = 2,       // the current rectangle's right / bottom
    ANCHOR_MAX = 3,       // the largest right / bottom so far on the page
    ANCHOR_START = 4,     // right / bottom only: the item's own new left / top
    ANCHOR_PAGE = 5,      // right / bottom only: design width / height - 1
};

enum ReportUnit : BYTE {
    UNIT_LAYOUT = 0x00,  // layout units
    UNIT_CHAR = 0x08,    // x: tenths of the average character width; y: tenths of the line height
    UNIT_INSET = 0x10,   // y: tenths of the vertical inset step (x: layout units)
};

// The modes as the layout tables write them: anchor letter and unit
// (u layout units, c tenths of a character, l tenths of a line, g tenths of
// the vertical inset step).
namespace rc {
constexpr BYTE Au = ANCHOR_ABSOLUTE, Nu = ANCHOR_NEAR, Fu = ANCHOR_FAR, Mu = ANCHOR_MAX, Su = ANCHOR_START,
               Pu = ANCHOR_PAGE;
constexpr BYTE Ac = Au | UNIT_CHAR, Nc = Nu | UNIT_CHAR, Fc = Fu | UNIT_CHAR, Mc = Mu | UNIT_CHAR, Sc = Su | UNIT_CHAR,
               Pc = Pu | UNIT_CHAR;
constexpr BYTE Al = Ac, Nl = Nc, Fl = Fc, Ml = Mc, Sl = Sc, Pl = Pc;
constexpr BYTE Ag = Au | UNIT_INSET, Ng = Nu | UNIT_INSET, Fg = Fu | UNIT_INSET, Mg = Mu | UNIT_INSET,
               Sg = Su | UNIT_INSET, Pg = Pu | UNIT_INSET;
}  // namespace rc

enum ReportItemType : LONG {
    ITEM_CONSTTEXT = 0,       // one line of constant text with text codes
    ITEM_CONSTTEXTBLOCK = 1,  // word-wrapped, fully justified constant text
    ITEM_FIELD = 2,           // a field's value: "name[\rtrue-text\rfalse-text]"
    ITEM_CHOICEFIELD = 3,     // "name\rtext 0\rtext 1..."; the value picks the text
    ITEM_LINE = 4,
    ITEM_RECT = 5,     // an outline with the item's pen
    ITEM_SETRECT = 6,  // sets (and may shade) the current rectangle
    ITEM_PUSHRECT = 7,
    ITEM_POPRECT = 8,
    ITEM_POPPUSHRECT = 9,  // the top of the stack without popping it
    ITEM_SETMAX = 10,      // the maxima become the current rectangle's right and bottom
    ITEM_BITMAP = 11,
    ITEM_PAGEBREAK = 12,
    ITEM_FAMBONCONDITION = 13,  // draws a detail record only when "FamBonGanzAb" or "FamBonHalbAb" has a value
};

enum ReportSectionKind : LONG {
    SECTION_STATIC = 0,
    SECTION_DETAILSTART = 1,
    SECTION_COLUMNHEADER = 2,
    SECTION_GROUPHEADER1 = 3,  // .. SECTION_GROUPHEADER1 + 3 for level 4
    SECTION_DETAILTOP = 7,
    SECTION_CONTINUEFOOTERA = 8,
    SECTION_GROUPFOOTER1 = 9,  // .. SECTION_GROUPFOOTER1 + 3 for level 4
    SECTION_CONTINUEFOOTERB = 13,
    SECTION_REPORTFOOTER = 14,
    SECTION_DETAIL = 15,
    SECTION_CUSTOMDRAW = 16,
};

// Layout flags.
enum : DWORD {
    REPORT_FIXED_MARGINS = 0x1,
    REPORT_PAGE_BREAKS = 0x2,
    REPORT_TWO_COPIES = 0x4,       // with 0x8 clear: every element twice, the second half a sheet away
    REPORT_TWO_UP = 0x8,           // with 0x4 clear: the next group in the second half of the sheet
    REPORT_SPLIT_VERTICAL = 0x10,  // with 0x4 or 0x8: halves top and bottom instead of left and right
    REPORT_GROUP_LEVEL1 = 0x20,
    REPORT_KEEP_PAGE1 = 0x40,
    REPORT_GROUP_LEVEL2 = 0x80,
    REPORT_KEEP_PAGE2 = 0x100,
    REPORT_GROUP_LEVEL3 = 0x200,
    REPORT_KEEP_PAGE3 = 0x400,
    REPORT_GROUP_LEVEL4 = 0x800,
    REPORT_KEEP_PAGE4 = 0x1000,
    REPORT_NO_FIRST_HEADER = 0x2000,
    REPORT_ZERO_SUM_EMPTY = 0x4000,
    REPORT_KEYS_FROM_SECOND = 0x8000,
};

// Item style bits.
enum : DWORD {
    STYLE_ALIGN_MASK = 0x3,   // 0 left, 1 centre, 2 right
    STYLE_VALIGN_MASK = 0xC,  // 0 top, 4 middle, 8 bottom
    STYLE_BORDER_LEFT = 0x10,
    STYLE_BORDER_RIGHT = 0x20,
    STYLE_BORDER_TOP = 0x40,
    STYLE_BORDER_BOTTOM = 0x80,
    STYLE_BORDERS = 0xF0,
    STYLE_SHADE_MASK = 0x700,  // 0x100 .. 0x400: grey level 1 to 4
    STYLE_SHADE_ALTERNATE = 0x800,
    STYLE_INSET_LEFT = 0x1000,
    STYLE_INSET_RIGHT = 0x2000,
    STYLE_INSET_TOP = 0x4000,
    STYLE_INSET_BOTTOM = 0x8000,
    STYLE_INSETS = 0xF000,
    STYLE_ACCUMULATE = 0x10000,
    STYLE_FRAME_CELL = 0x20000,
    STYLE_BLOCK_UNJUSTIFIED = 0x40000,
};

constexpr BYTE REPORT_NO_PEN = 255;
constexpr WORD REPORT_NO_DATA = 0xFFFF;

struct REPORTFONT {
    const char* face;  // "file.ttf:Face" names a font file of the program folder and its face
    LONG size;         // points
    LONG weight;       // 400 normal, 700 bold
    LONG italic;
    LONG underline;
    LONG rotated;  // 1: bottom to top
    LONG symbol;   // 1: symbol character set
    LONG reserved;
};

struct REPORTITEM {
    LONG left, top, right, bottom;
    BYTE leftMode, topMode, rightMode, bottomMode;
    LONG type;  // ReportItemType
    BYTE font;
    BYTE pen;  // REPORT_NO_PEN: none
    WORD reserved;
    DWORD style;
    DWORD colour;  // RGB
    LONG number;   // unique per item, not interpreted
    const char* text;
};

struct REPORTSECTION {
    LONG kind;  // ReportSectionKind
    const REPORTITEM* items;
    WORD count;
};

struct REPORTLAYOUT {
    const char* title;
    WORD id;
    WORD secondaryId;  // REPORT_NO_DATA: none
    LONG orientation;  // 0 portrait, 1 landscape
    LONG left;         // with REPORT_FIXED_MARGINS the margins in 0.1 mm, else left and top 0
    LONG top;
    LONG right;   // otherwise the design width
    LONG bottom;  // and the design height
    const REPORTITEM* header;
    WORD headerCount;
    const REPORTITEM* footer;
    WORD footerCount;
    const REPORTSECTION* sections;
    WORD sectionCount;
    DWORD flags;
};

struct REPORTDEFINITION {
    const REPORTFONT* fonts;
    WORD fontCount;
    const LONG* pens;
    WORD penCount;
    const REPORTLAYOUT* layouts;
    WORD layoutCount;
};

// The shading greys of levels 1 to 4.
constexpr DWORD kReportShades[4] = {0xF3F3F3, 0xE6E6E6, 0xDADADA, 0xCDCDCD};

// The program's report definition: the fonts, pens and layouts. The record
// lives as long as the program.
REPORTDEFINITION& GetReportDefinition();
// The first layout with the id, null when there is none.
const REPORTLAYOUT* FindReportLayout(const REPORTDEFINITION& definition, WORD nLayoutId);
