/*
 * Lays a report out as one flat list of positioned elements and later draws that list page by
 * page. BeginPrinting prepares fonts and pens and runs FormatReport, which walks the layout's
 * sections and the source's records; what they print passes through AddElement. When an element
 * does not fit, AddElement appends a page marker instead, and DrawItems takes the unfinished list
 * back and repeats it on a new page. PrintPage then draws the elements between two markers. The
 * running rectangle m_rect and the maxima carry the position from item to item, so the order of
 * the items matters. SetPageMapping has to come before BeginPrinting, and the layout has to
 * outlive the elements, which point to its items.
 */
#include "reports/ReportEngine.h"

#include "platform/registry/Folders.h"
#include "util/MessageBox.h"
#include "util/ProgressGuard.h"
#include "values/TypeBool.h"
#include "values/TypeMoney.h"
#include "values/TypeNum.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <filesystem>

namespace {

constexpr const char* kNoFitError =
    "Ein Teil des Ausdrucks passt nicht auf die Seite!\nVersuchen Sie, die Seitenränder zu verringern!";

// There is at least one part, even for a null text, so callers may read parts[0] untested. A
// return at the end adds an empty part: "A", return, "B", return gives "A", "B" and "".
std::vector<std::string> SplitParts(const char* text)
{
    std::vector<std::string> parts;
    std::string part;
    for (const char* p = text ? text : ""; *p; ++p) {
        if (*p == '\r') {
            parts.push_back(part);
            part.clear();
        } else {
            part += *p;
        }
    }
    parts.push_back(part);
    return parts;
}

// Drops the last character (a whole UTF-8 sequence).
void PopCharacter(std::string& text)
{
    // In UTF-8 the bytes after the first of a character have the top bits 10. They are dropped
    // until the leading byte is gone too, so an "ü" loses both its bytes and no broken sequence
    // stays behind.
    while (!text.empty()) {
        const auto c = static_cast<unsigned char>(text.back());
        text.pop_back();
        if ((c & 0xC0) != 0x80)
            break;
    }
}

// The length in bytes of the first n characters.
size_t CharacterPrefix(const std::string& text, size_t n)
{
    // For "aü" and n = 2 the result is 3 bytes; an n beyond the end gives the whole length.
    size_t i = 0;
    for (size_t k = 0; k < n && i < text.size(); ++k) {
        ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
            ++i;
    }
    return i;
}

// Counts the leading bytes only, so "aü" has 2 characters in 3 bytes.
size_t CharacterCount(const std::string& text)
{
    size_t n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80)
            ++n;
    return n;
}

std::string TrimRight(const std::string& text)
{
    const size_t end = text.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

// The type ids whose value AccumulateField reads as a number; 10 and 18 are read as money there.
bool IsSummedNumberType(LONG typeId)
{
    return typeId == 2 || typeId == 6 || typeId == 8 || typeId == 16 || typeId == 17 || typeId == 27;
}

// The value of a running sum as the field type of its entry shows it.
std::unique_ptr<CType> MakeSumValue(LONG typeId, LONGLONG value)
{
    // The number types are built from a LONG, the two money types from the full 64-bit sum.
    const auto n = static_cast<LONG>(value);
    switch (typeId) {
    case 6:
        return std::make_unique<CDec>(n);
    case 8:
        return std::make_unique<CLong>(n);
    case 16:
        return std::make_unique<CUDec>(n);
    case 17:
        return std::make_unique<CULong>(n);
    case 18:
        return std::make_unique<CUMoney>(value);
    case 27:
        return std::make_unique<CSDec>(n);
    // Reached by type 10, the one AccumulateField also notes for kinds it cannot add up.
    default:
        return std::make_unique<CMoney>(value);
    }
}

// Maps the start of a field name to the sum it asks for. The level counts only for group sums.
struct SumPrefix {
    const char* prefix;
    int kind;
    int level;
};

// clang-format off
constexpr SumPrefix kSumPrefixes[] = {
    {"SumPage:",   REPORT_SUM_PAGE,  0},
    {"SumGroup1:", REPORT_SUM_GROUP, 1},
    {"SumGroup2:", REPORT_SUM_GROUP, 2},
    {"SumGroup3:", REPORT_SUM_GROUP, 3},
    {"SumGroup4:", REPORT_SUM_GROUP, 4},
    {"Sum:",       REPORT_SUM_TOTAL, 0},
};
// clang-format on

LONGLONG SumOf(const REPORTSUM& sum, int kind, int level)
{
    switch (kind) {
    case REPORT_SUM_PAGE:
        return sum.page;
    case REPORT_SUM_GROUP:
        // Levels count from 1, the array from 0; a level outside 1 to 4 gives 0 instead of reading
        // past the array.
        return level >= 1 && level <= 4 ? sum.group[level - 1] : 0;
    case REPORT_SUM_TOTAL:
        return sum.total;
    default:
        return 0;
    }
}

}  // namespace

CReportEngine::CReportEngine(const REPORTDEFINITION& definition, const REPORTLAYOUT& layout, CReportSource& source)
    : m_definition(definition), m_layout(layout), m_source(source)
{
}

CReportEngine::~CReportEngine() = default;

// ---- printing ----------------------------------------------------------------------------

void CReportEngine::SetPageMapping(const CPageMapping& mapping)
{
    // The design size is copied because item rectangles, the bottom limit and custom drawing all
    // work with it.
    m_mapping = mapping;
    m_nDesignWidth = mapping.designWidth;
    m_nDesignHeight = mapping.designHeight;
}

void CReportEngine::PrepareDC(CDC& dc) const
{
    // In GDI the extents take effect only in a mapping mode that lets them be set, so the mode
    // comes first. A window extent of 254 on a viewport extent of 600 makes 254 layout units cover
    // 600 device units, in x and y independently.
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(m_mapping.windowExt.cx, m_mapping.windowExt.cy);
    dc.SetViewportExt(m_mapping.viewportExt.cx, m_mapping.viewportExt.cy);
    dc.SetViewportOrg(m_mapping.viewportOrg.x, m_mapping.viewportOrg.y);
    dc.SetBkMode(TRANSPARENT);
}

BOOL CReportEngine::BeginPrinting(CDC& dc)
{
    // Kept for the whole formatting run, since text can only be measured on a device; ReleaseDC
    // drops it.
    m_pDC = &dc;
    const LONG wx = std::max<LONG>(1, m_mapping.windowExt.cx);
    const LONG wy = std::max<LONG>(1, m_mapping.windowExt.cy);
    // How much larger the greater window extent is than the vertical one, in percent. With wx 300
    // and wy 254 it is 118; it is 100 when wy is the larger. The lower bound of 1 above keeps the
    // division defined.
    const LONG ratio = 100 * std::max(wx, wy) / wy;
    m_fonts.clear();
    for (WORD i = 0; i < m_definition.fontCount; ++i) {
        const REPORTFONT& f = m_definition.fonts[i];
        CFontDesc font;
        font.face = f.face ? f.face : "";
        // A face like "x.ttf:Name" names a font file below the root folder and, after the colon,
        // the face inside it. If the file is missing, only its registration is left out; the face
        // name is used all the same.
        if (const size_t ttf = font.face.find(".ttf:"); ttf != std::string::npos) {
            const std::string file = GetDefaultRootFolder() + "/" + font.face.substr(0, ttf + 4);
            if (std::filesystem::exists(file))
                dc.AddPrivateFont(file);
            font.face = font.face.substr(ttf + 5);
        }
        // With 72 points to the inch, size 10 becomes 35 units of 0.1 mm; at a ratio of 118 that
        // shrinks to 29. The minus sign asks GDI for the character height rather than the cell
        // height.
        font.height = (-(f.size * 254 / 72)) * 100 / ratio;
        font.weight = f.weight;
        font.italic = f.italic != 0;
        font.underline = f.underline != 0;
        // Escapement counts in tenths of a degree, so 900 is a quarter turn and the text runs
        // upwards.
        font.escapement = f.rotated ? 900 : 0;
        font.symbol = f.symbol != 0;
        m_fonts.push_back(font);
    }
    m_pens.clear();
    for (WORD i = 0; i < m_definition.penCount; ++i) {
        CPenDesc pen;
        pen.width = m_definition.pens[i];
        // A pen width of 0 or less stands for a dotted line.
        pen.style = pen.width > 0 ? PS_SOLID : PS_DOT;
        m_pens.push_back(pen);
    }
    m_rect = CRect();
    m_nMaxRight = m_nMaxBottom = 0;
    m_nAveCharWidth = m_nLineHeight = m_nInsetX = m_nInsetY = 0;
    m_nFont = 255;
    PrepareDC(dc);
    // From device units to layout units, because AddElement shifts rectangles in the layout's
    // units: 2480 device units at 254 to 600 are 1049.
    m_secondOffset.x =
        m_mapping.secondCopyOffset.x * m_mapping.windowExt.cx / std::max<LONG>(1, m_mapping.viewportExt.cx);
    m_secondOffset.y =
        m_mapping.secondCopyOffset.y * m_mapping.windowExt.cy / std::max<LONG>(1, m_mapping.viewportExt.cy);
    const BOOL ok = FormatReport();
    // The count is known only after formatting; the page description and the page index are built
    // from the finished run.
    m_nPageCount = m_nPage;
    BuildPageIndex();
    return ok;
}

void CReportEngine::ReleaseDC()
{
    m_pDC = nullptr;
    // 255 stands for no font, so that the next SelectFont chooses and measures afresh instead of
    // relying on the released device.
    m_nFont = 255;
}

std::string CReportEngine::GetPageDescription() const
{
    char buf[128];
    // The doubled percent signs survive as %u for whoever fills in the page numbers; only the
    // total is set here. With 5 pages the first line reads "Seite %u von 5".
    std::snprintf(buf, sizeof buf, "Seite %%u von %u\nSeiten %%u/%%u von %u\n", m_nPageCount, m_nPageCount);
    return buf;
}

void CReportEngine::BuildPageIndex()
{
    // Page n starts at entry n - 1. Markers at the elements 3 and 7 give the starts 0, 4 and 8, so
    // a marker itself belongs to no page's content.
    m_pageStarts.assign(1, 0);
    for (size_t i = 0; i < m_elements.size(); ++i)
        if (m_elements[i].IsPageBreak())
            m_pageStarts.push_back(i + 1);
}

void CReportEngine::PrintPage(CDC& dc, int nPage)
{
    dc.SelectStockObjects();
    dc.SetTextAlign(TA_LEFT);
    // Pages count from 1; a number outside the index draws nothing.
    if (nPage < 1 || static_cast<size_t>(nPage) > m_pageStarts.size())
        return;
    // Remembers the chosen font so that a run of texts in the same font selects it once. No item
    // font equals -1.
    int selectedFont = -1;
    for (size_t i = m_pageStarts[static_cast<size_t>(nPage) - 1]; i < m_elements.size(); ++i) {
        const REPORTELEMENT& e = m_elements[i];
        // Tested before the item is used, because AppendMarker sets no item.
        if (e.IsPageBreak())
            break;
        const REPORTITEM& item = *e.item;
        const DWORD shade = (item.style & STYLE_SHADE_MASK) >> 8;
        // Shades 1 to 4 pick an entry of the table, other numbers fill nothing. With the alternate
        // style only elements of parity 0 are filled, which is every second record of a run. The
        // fill leaves out its right and bottom edge, hence the added 1.
        if (shade >= 1 && shade <= 4 && (!(item.style & STYLE_SHADE_ALTERNATE) || e.parity == 0) &&
            e.rect.bottom >= e.rect.top)
            dc.FillSolidRect(CRect(e.rect.left, e.rect.top, e.rect.right + 1, e.rect.bottom + 1),
                             kReportShades[shade - 1]);
        const bool hasPen = item.pen != REPORT_NO_PEN && item.pen < m_pens.size();
        switch (item.type) {
        case ITEM_CONSTTEXT:
        case ITEM_CONSTTEXTBLOCK:
        case ITEM_FIELD:
        case ITEM_CHOICEFIELD:
            // LayoutTextLine stores a cell's borders and its text as separate elements of the same
            // item, so one element draws either lines or text.
            if (e.frame) {
                if (!hasPen)
                    break;
                dc.SelectPen(m_pens[item.pen]);
                const CRect& r = e.rect;
                if (item.style & STYLE_BORDER_LEFT) {
                    dc.MoveTo(r.left, r.top);
                    dc.LineTo(r.left, r.bottom);
                }
                if (item.style & STYLE_BORDER_RIGHT) {
                    dc.MoveTo(r.right, r.top);
                    dc.LineTo(r.right, r.bottom);
                }
                if (item.style & STYLE_BORDER_TOP) {
                    dc.MoveTo(r.left, r.top);
                    dc.LineTo(r.right, r.top);
                }
                if (item.style & STYLE_BORDER_BOTTOM) {
                    dc.MoveTo(r.left, r.bottom);
                    dc.LineTo(r.right, r.bottom);
                }
            } else if (item.font < m_fonts.size()) {
                if (selectedFont != item.font) {
                    dc.SelectFont(m_fonts[item.font]);
                    selectedFont = item.font;
                }
                dc.SetTextColor(e.colour);
                // Rotated text runs upwards, so it starts at the bottom left corner and ignores
                // the item's alignment.
                if (m_fonts[item.font].IsRotated()) {
                    dc.SetTextAlign(TA_LEFT);
                    dc.TextOut(e.rect.left, e.rect.bottom, e.text);
                    break;
                }
                switch (item.style & STYLE_ALIGN_MASK) {
                case 1:
                    dc.SetTextAlign(TA_CENTER);
                    dc.TextOut((e.rect.left + e.rect.right) / 2, e.rect.top, e.text);
                    break;
                case 2:
                    dc.SetTextAlign(TA_RIGHT);
                    dc.TextOut(e.rect.right, e.rect.top, e.text);
                    break;
                default:
                    dc.SetTextAlign(TA_LEFT);
                    dc.TextOut(e.rect.left, e.rect.top, e.text);
                    break;
                }
            }
            break;
        case ITEM_LINE:
            if (hasPen) {
                dc.SelectPen(m_pens[item.pen]);
                dc.MoveTo(e.rect.left, e.rect.top);
                dc.LineTo(e.rect.right, e.rect.bottom);
            }
            break;
        case ITEM_RECT:
            if (hasPen) {
                dc.SelectPen(m_pens[item.pen]);
                dc.Rectangle(e.rect);
            }
            break;
        default:
            // Bitmaps: the program carries no picture resources for reports.
            break;
        }
    }
}

// ---- formatting ----------------------------------------------------------------------------

void CReportEngine::ShowError(const std::string& text)
{
    MessageBoxF(MB_OK | MB_ICONERROR, "%s", text.c_str());
}

bool CReportEngine::HasKeepPage(int nLevel) const
{
    // The levels' flags lie two bits apart: level 1 tests the flag itself, level 3 the flag
    // shifted by 4.
    return (m_layout.flags & (static_cast<DWORD>(REPORT_KEEP_PAGE1) << (2 * (nLevel - 1)))) != 0;
}

void CReportEngine::ResetSectionState()
{
    // Also run after a detail section, so that a later one in the same layout does not take over
    // its headers, footers and keys. The key -1 means "no record yet" and keeps the first record
    // from counting as a group change.
    for (ItemList& list : m_lists)
        list = ItemList();
    m_detail = ItemList();
    std::fill(std::begin(m_prevKeys), std::end(m_prevKeys), -1);
    std::fill(std::begin(m_changed), std::end(m_changed), FALSE);
    m_bHasFooters = FALSE;
}

BOOL CReportEngine::FormatReport()
{
    CProgressGuard progress;
    progress.ShowProgressBar(50, TRUE);
    progress.SetStatusText("Formatiere Daten für Bericht ...");
    m_pProgress = &progress;
    // The guard lives only in this call while DrawItems reaches it through the member. The
    // destructor clears the pointer on every way out, early returns included.
    struct Detach {
        CProgressGuard*& p;
        ~Detach() { p = nullptr; }
    } detach{m_pProgress};

    m_elements.clear();
    m_pageStarts.clear();
    ResetSectionState();
    const DWORD f = m_layout.flags;
    // The highest level set decides: level 3 alone already means three levels.
    m_nLevels = (f & REPORT_GROUP_LEVEL4)   ? 4
                : (f & REPORT_GROUP_LEVEL3) ? 3
                : (f & REPORT_GROUP_LEVEL2) ? 2
                : (f & REPORT_GROUP_LEVEL1) ? 1
                                            : 0;
    m_nDrawCount = 0;
    m_bPageBreakCheck = TRUE;
    m_nReserve = 0;
    m_nPageBreakPosition = 0;
    if (!m_source.IsMemoryData() && !m_source.MoveFirst())
        return FALSE;
    m_bSecondHalf = FALSE;
    m_nPageInGroup = 0;
    m_nPage = 0;
    if (!NewPage())
        return FALSE;
    // Sections run in table order. Headers and footers are only remembered here and take effect
    // when the detail section comes, so they have to stand before it; static and custom sections
    // draw at once.
    for (WORD i = 0; i < m_layout.sectionCount; ++i) {
        const REPORTSECTION& section = m_layout.sections[i];
        const ItemList list{section.items, section.count};
        if (section.kind == SECTION_STATIC) {
            if (!DrawList(list, FALSE, FALSE))
                return FALSE;
        } else if (section.kind >= SECTION_DETAILSTART && section.kind <= SECTION_REPORTFOOTER) {
            m_lists[section.kind] = list;
            // Noted so that RunDetail moves the record back for footers only when there are some
            // to draw.
            if (section.kind == SECTION_CONTINUEFOOTERA ||
                (section.kind >= SECTION_GROUPFOOTER1 && section.kind <= SECTION_GROUPFOOTER1 + 3) ||
                section.kind == SECTION_REPORTFOOTER)
                m_bHasFooters = TRUE;
        } else if (section.kind == SECTION_DETAIL) {
            m_detail = list;
            if (!RunDetail())
                return FALSE;
            ResetSectionState();
        } else if (section.kind == SECTION_CUSTOMDRAW) {
            // The view's drawing gets the current extent and limit as a snapshot to place its
            // output by.
            CReportDrawState state;
            state.nDesignWidth = m_nDesignWidth;
            state.nDesignHeight = m_nDesignHeight;
            state.nMaxRight = m_nMaxRight;
            state.nMaxBottom = m_nMaxBottom;
            state.nBottomLimit = m_nBottomLimit;
            if (!m_source.OnCustomDraw(state))
                return FALSE;
        }
    }
    return TRUE;
}

BOOL CReportEngine::NewPage()
{
    ++m_nPage;
    ++m_nPageInGroup;
    // The page footer is laid out first, without a limit and with the break check off, because its
    // position is what sets the limit for the rest of the page.
    m_nBottomLimit = INT_MAX;
    m_nParity = 1;
    m_bPageBreakCheck = FALSE;
    if (m_layout.footer && m_layout.footerCount) {
        if (!DrawItems(m_layout.footer, m_layout.footerCount, FALSE, FALSE, FALSE))
            return FALSE;
        // After the call m_rect belongs to the last footer item, so its top is where the records
        // have to end.
        m_nBottomLimit = m_rect.top;
    } else {
        m_nBottomLimit = m_nDesignHeight;
    }
    m_nPageLimit = m_nBottomLimit;
    // A break position can only move the limit up the page, not below the footer.
    if (m_nPageBreakPosition > 0)
        m_nBottomLimit = std::min(m_nPageLimit, m_nPageBreakPosition);
    m_rect = CRect();
    m_nMaxRight = m_nMaxBottom = 0;
    if (m_layout.header && m_layout.headerCount && !(m_nPage == 1 && (m_layout.flags & REPORT_NO_FIRST_HEADER)))
        if (!DrawItems(m_layout.header, m_layout.headerCount, FALSE, FALSE, FALSE))
            return FALSE;
    // Switched on only now: header and footer of the page must not start a page themselves.
    m_bPageBreakCheck = (m_layout.flags & REPORT_PAGE_BREAKS) != 0;
    // Cleared after the header, so a "SumPage:" field in the header still reads what was gathered
    // before the break.
    for (REPORTSUM& sum : m_sums)
        sum.page = 0;
    return m_source.OnPageStart();
}

void CReportEngine::SetPageBreakPosition(LONG nPosition)
{
    m_nPageBreakPosition = nPosition;
    // With a page limit of 2700, position 2000 gives 2000, while 2900 stays at 2700. Zero or less
    // lifts the position again.
    m_nBottomLimit = nPosition > 0 ? std::min(m_nPageLimit, nPosition) : m_nPageLimit;
}

void CReportEngine::ReadKeys(LONG* pKeys)
{
    // With the flag set, the first key column is passed over: two levels then read the columns 1
    // and 2 instead of 0 and 1.
    const int first = (m_layout.flags & REPORT_KEYS_FROM_SECOND) ? 1 : 0;
    for (int n = 0; n < m_nLevels; ++n)
        pKeys[n] = m_source.GetKeyColumn(first + n);
}

// Draws the opening headers, then one detail list per record with a comparison of the group keys
// before each, then the closing footers. A FALSE from any drawing step or from a callback of the
// source ends the whole run.
BOOL CReportEngine::RunDetail()
{
    m_sums.clear();
    if (!m_source.OnGroupStart(TRUE))
        return FALSE;
    // Has to come before the first list, so that every break check already leaves room for the
    // continuation footers.
    MeasureContinuationReserve();
    if (!DrawList(m_lists[SECTION_DETAILSTART], FALSE, FALSE))
        return FALSE;
    // Without groups the column header comes here. With groups it is drawn in front of the first
    // level that has a keep-page flag, and not in this place when no level has one.
    if (m_nLevels == 0 && !DrawList(m_lists[SECTION_COLUMNHEADER], FALSE, FALSE))
        return FALSE;
    bool columnHeaderDone = false;
    for (int level = 1; level <= m_nLevels; ++level) {
        if (!columnHeaderDone && HasKeepPage(level)) {
            if (!DrawList(m_lists[SECTION_COLUMNHEADER], FALSE, FALSE))
                return FALSE;
            columnHeaderDone = true;
        }
        if (!DrawList(m_lists[SECTION_GROUPHEADER1 + level - 1], TRUE, FALSE))
            return FALSE;
    }
    if (!DrawList(m_lists[SECTION_DETAILTOP], FALSE, FALSE))
        return FALSE;

    // Two-up puts two different groups on one sheet; with the two-copies flag AddElement repeats
    // the same content instead.
    const bool twoUp = (m_layout.flags & (REPORT_TWO_COPIES | REPORT_TWO_UP)) == REPORT_TWO_UP;
    m_bSecondHalf = FALSE;
    m_nParity = 1;
    while (!m_source.IsEOF()) {
        LONG keys[4] = {0, 0, 0, 0};
        ReadKeys(keys);
        if (m_nLevels > 0) {
            bool anyChanged = false;
            bool lacksKeepPage = false;
            for (int n = 0; n < m_nLevels; ++n) {
                // A change passes down to the inner levels: from the keys (5, 7) to (6, 7) both
                // levels count as changed although the second key is equal, because it now belongs
                // to another outer group.
                m_changed[n] = anyChanged || (m_prevKeys[n] != -1 && m_prevKeys[n] != keys[n]);
                if (m_changed[n]) {
                    anyChanged = true;
                    lacksKeepPage = lacksKeepPage || !HasKeepPage(n + 1);
                }
            }
            if (anyChanged) {
                if (m_bHasFooters) {
                    // The source already stands on the new group's first record, but the footers
                    // have to show the finished group. So it steps back for them and forward
                    // again.
                    if (!m_source.MovePrev() || !DrawGroupFooters(TRUE) || !m_source.MoveNext())
                        return FALSE;
                }
                // Cleared between the old group's footers, which still print these sums, and the
                // new group's records.
                for (int n = 0; n < m_nLevels; ++n)
                    if (m_changed[n])
                        for (REPORTSUM& sum : m_sums)
                            sum.group[n] = 0;
                if (!m_source.OnGroupStart(FALSE))
                    return FALSE;
                // The sheet's second half starts from an empty rectangle on the same page; from
                // here on AddElement shifts everything by the half's offset.
                if (twoUp && !m_bSecondHalf) {
                    m_rect = CRect();
                    m_nMaxRight = m_nMaxBottom = 0;
                    m_bSecondHalf = TRUE;
                } else {
                    // A changed level without a keep-page flag forces a new page. The group's page
                    // count is set to 0 first because NewPage raises it to 1.
                    if (lacksKeepPage) {
                        AppendMarker();
                        m_nPageInGroup = 0;
                        if (!NewPage())
                            return FALSE;
                    }
                    if (!DrawGroupHeaders(lacksKeepPage))
                        return FALSE;
                    m_bSecondHalf = FALSE;
                }
                m_nParity = 1;
            }
        }
        std::copy(keys, keys + 4, m_prevKeys);
        if (!m_source.OnRecordStart())
            return FALSE;
        if (!DrawItems(m_detail.items, m_detail.count, TRUE, FALSE, TRUE))
            return FALSE;
        BYTE groupBreak = 0;
        if (!m_source.OnRecordEnd(groupBreak))
            return FALSE;
        if (!m_source.MoveNext())
            return FALSE;
        // The source can ask for a group change after a record: with the remembered key at 0, any
        // other key of the next record counts as changed at this level and those inside it.
        if (groupBreak >= 1 && groupBreak <= 4)
            m_prevKeys[groupBreak - 1] = 0;
        // Flips between 1 and 0 from record to record, for the alternating shade in PrintPage.
        m_nParity ^= 1;
    }
    if (m_bHasFooters) {
        // The loop ended behind the data; the closing footers need the fields of the last record.
        m_source.MoveLast();
        if (!DrawGroupFooters(FALSE))
            return FALSE;
    }
    // Sections after the detail have no continuation footers and may use the page down to its
    // limit.
    m_nReserve = 0;
    return TRUE;
}

// Lays both continuation footers out as a trial, notes how far the lower maximum moved, and takes
// everything back. If it goes from 500 to 620, the reserve is 120 and AddElement breaks that much
// earlier.
void CReportEngine::MeasureContinuationReserve()
{
    const ItemList& a = m_lists[SECTION_CONTINUEFOOTERA];
    const ItemList& b = m_lists[SECTION_CONTINUEFOOTERB];
    if (!a.IsSet() && !b.IsSet())
        return;
    const CRect savedRect = m_rect;
    const LONG savedRight = m_nMaxRight;
    const LONG savedBottom = m_nMaxBottom;
    const size_t mark = m_elements.size();
    DrawUnchecked(a);
    DrawUnchecked(b);
    m_nReserve = m_nMaxBottom - savedBottom;
    m_elements.resize(mark);
    m_rect = savedRect;
    m_nMaxRight = savedRight;
    m_nMaxBottom = savedBottom;
}

// Draws the headers of the changed levels from the outermost inwards. The column header is
// repeated only on a new page, since otherwise it still stands above the records.
BOOL CReportEngine::DrawGroupHeaders(BOOL bNewPage)
{
    if (m_nLevels == 0 && bNewPage && !DrawList(m_lists[SECTION_COLUMNHEADER], FALSE, FALSE))
        return FALSE;
    bool columnHeaderDone = false;
    for (int level = 1; level <= m_nLevels; ++level) {
        if (bNewPage && !columnHeaderDone && HasKeepPage(level)) {
            if (!DrawList(m_lists[SECTION_COLUMNHEADER], FALSE, FALSE))
                return FALSE;
            columnHeaderDone = true;
        }
        if (m_changed[level - 1] && !DrawList(m_lists[SECTION_GROUPHEADER1 + level - 1], TRUE, FALSE))
            return FALSE;
    }
    return DrawList(m_lists[SECTION_DETAILTOP], FALSE, FALSE);
}

BOOL CReportEngine::DrawGroupFooters(BOOL bInLoop)
{
    if (!DrawUnchecked(m_lists[SECTION_CONTINUEFOOTERA]))
        return FALSE;
    // Footers close from the innermost level outwards. Within the loop only changed levels are
    // closed, at the end all of them, followed by the report footer. The last argument keeps a
    // page break among the footers from printing the continuation footers a second time.
    for (int level = m_nLevels; level >= 1; --level)
        if ((!bInLoop || m_changed[level - 1]) && !DrawList(m_lists[SECTION_GROUPFOOTER1 + level - 1], TRUE, TRUE))
            return FALSE;
    if (!DrawUnchecked(m_lists[SECTION_CONTINUEFOOTERB]))
        return FALSE;
    if (!bInLoop && !DrawList(m_lists[SECTION_REPORTFOOTER], TRUE, TRUE))
        return FALSE;
    return TRUE;
}

BOOL CReportEngine::DrawList(const ItemList& list, BOOL bRepeatHeaders, BOOL bNoContinuation, BOOL bCheckCondition)
{
    // A section the layout does not have counts as drawn.
    if (!list.IsSet())
        return TRUE;
    return DrawItems(list.items, list.count, bRepeatHeaders, bNoContinuation, bCheckCondition);
}

BOOL CReportEngine::DrawUnchecked(const ItemList& list)
{
    // The continuation footers are meant for the reserved strip below the normal limit, so the
    // check would break the page again. The old setting is put back instead of TRUE, as the caller
    // may have switched it off itself.
    const BOOL saved = m_bPageBreakCheck;
    m_bPageBreakCheck = FALSE;
    const BOOL ok = DrawList(list, FALSE, FALSE);
    m_bPageBreakCheck = saved;
    return ok;
}

BOOL CReportEngine::DrawContinueFooters()
{
    return DrawUnchecked(m_lists[SECTION_CONTINUEFOOTERA]) && DrawUnchecked(m_lists[SECTION_CONTINUEFOOTERB]);
}

bool CReportEngine::LastIsMarkerSince(size_t nMark) const
{
    return m_elements.size() > nMark && m_elements.back().IsPageBreak();
}

void CReportEngine::AppendMarker()
{
    // An element without an item. It separates the pages for PrintPage and BuildPageIndex, and as
    // the last element it tells DrawItems that something did not fit.
    REPORTELEMENT marker;
    marker.rect = CRect(-1, -1, -1, -1);
    m_elements.push_back(marker);
}

// Draws a list of items as a unit that is not torn over two pages. The first pass tries the
// current position; if a marker shows that an item did not fit, everything is taken back and the
// second pass starts on a new page. A list that does not fit there either is reported as an error.
BOOL CReportEngine::DrawItems(const REPORTITEM* pItems, WORD nCount, BOOL bRepeatHeaders, BOOL bNoContinuation,
                              BOOL bCheckCondition)
{
    // A list holding the condition item is left out whole when both fields are missing or empty.
    // That is a success, so the run goes on with the next list.
    if (bCheckCondition) {
        const bool hasCondition =
            std::any_of(pItems, pItems + nCount, [](const REPORTITEM& i) { return i.type == ITEM_FAMBONCONDITION; });
        if (hasCondition) {
            const CType* whole = m_source.FindDataField("FamBonGanzAb");
            const CType* half = m_source.FindDataField("FamBonHalbAb");
            if ((!whole || whole->IsEmpty()) && (!half || half->IsEmpty()))
                return TRUE;
        }
    }
    // The progress moves on the 1st, 11th, 21st list and so on; a FALSE from it ends the
    // formatting.
    if (m_nDrawCount++ % 10 == 0 && m_pProgress && !m_pProgress->Step())
        return FALSE;

    const size_t mark = m_elements.size();
    for (int pass = 0; pass < 2; ++pass) {
        const CRect savedRect = m_rect;
        const LONG savedRight = m_nMaxRight;
        const LONG savedBottom = m_nMaxBottom;
        const int savedPage = m_nPage;
        const int savedPageInGroup = m_nPageInGroup;
        for (WORD i = 0; i < nCount; ++i) {
            const REPORTITEM& item = pItems[i];
            SelectFont(item.font);
            ComputeItemRect(item);
            switch (item.type) {
            case ITEM_CONSTTEXT:
            case ITEM_CONSTTEXTBLOCK:
                DrawConstText(item);
                break;
            case ITEM_FIELD:
                DrawField(item);
                break;
            case ITEM_CHOICEFIELD:
                DrawChoiceField(item);
                break;
            case ITEM_PUSHRECT:
                // Saves the rectangle just computed for this item, so that later items can be
                // placed relative to it again.
                m_rectStack.push_back(m_rect);
                break;
            case ITEM_POPRECT:
                // An empty stack keeps the item's own rectangle.
                if (!m_rectStack.empty()) {
                    m_rect = m_rectStack.back();
                    m_rectStack.pop_back();
                    ComputeItemRect(item);
                }
                break;
            case ITEM_POPPUSHRECT:
                if (!m_rectStack.empty()) {
                    // The entry stays on the stack, so several items can go back to the same
                    // rectangle.
                    m_rect = m_rectStack.back();
                    ComputeItemRect(item);
                }
                break;
            case ITEM_SETMAX:
                // Sets the maxima outright, also to smaller values, whereas AddElement can only
                // raise them.
                m_nMaxRight = m_rect.right;
                m_nMaxBottom = m_rect.bottom;
                break;
            case ITEM_PAGEBREAK:
                ++m_nPage;
                ++m_nPageInGroup;
                AppendMarker();
                break;
            default:
                // Lines, rectangles and the other kinds go in as frames, because AddElement drops
                // an element that has neither a frame nor a text.
                AddElement(&item, m_rect, TRUE, std::string(), item.colour);
                break;
            }
            const bool drawn = item.type <= ITEM_SETRECT || item.type == ITEM_BITMAP ||
                               item.type == ITEM_FAMBONCONDITION || item.type > ITEM_FAMBONCONDITION;
            if (drawn && LastIsMarkerSince(mark))
                break;
        }
        if (!LastIsMarkerSince(mark))
            return TRUE;
        if (pass == 1)
            break;
        // The list did not fit: it starts again on a new page.
        m_elements.resize(mark);
        // Back to the state before the list. The page counters belong to it because a page-break
        // item in the list may have raised them.
        m_rect = savedRect;
        m_nMaxRight = savedRight;
        m_nMaxBottom = savedBottom;
        m_nPage = savedPage;
        m_nPageInGroup = savedPageInGroup;
        // Printed before the marker, so they close the old page. Only lists that repeat their
        // headers, the details and group lists, get them.
        if (bRepeatHeaders && !bNoContinuation && !DrawContinueFooters())
            return FALSE;
        AppendMarker();
        if (!NewPage())
            return FALSE;
        // The new page gets its column header and detail top before the list is tried again
        // beneath them.
        if (bRepeatHeaders && (!DrawList(m_lists[SECTION_COLUMNHEADER], FALSE, FALSE) ||
                               !DrawList(m_lists[SECTION_DETAILTOP], FALSE, FALSE)))
            return FALSE;
    }
    ShowError(kNoFitError);
    return FALSE;
}

void CReportEngine::SelectFont(BYTE nFont)
{
    // An unchanged or unknown font number keeps the metrics of the last valid one, and the items
    // go on being measured with those.
    if (nFont == m_nFont || !m_pDC || nFont >= m_fonts.size())
        return;
    m_nFont = nFont;
    m_pDC->SelectFont(m_fonts[nFont]);
    m_bRotated = m_fonts[nFont].IsRotated();
    const TEXTMETRIC tm = m_pDC->GetTextMetrics();
    m_nAveCharWidth = tm.tmAveCharWidth;
    m_nLineHeight = tm.tmHeight + tm.tmExternalLeading;
    // The side inset is a fixed 10 units, the vertical one a fifth of the line height: 8 for a
    // line of 40.
    m_nInsetX = 10;
    m_nInsetY = 2 * m_nLineHeight / 10;
}

// Places an item: each edge is an offset in the edge's own unit added to the base its anchor
// names. The result replaces m_rect and so becomes the reference of the next item.
void CReportEngine::ComputeItemRect(const REPORTITEM& item)
{
    LONG v[4] = {item.left, item.top, item.right, item.bottom};
    const BYTE modes[4] = {item.leftMode, item.topMode, item.rightMode, item.bottomMode};
    // A width given in characters means the text alone, so each side inset adds 10, which the
    // conversion below turns into one average character.
    if ((modes[2] & 0x18) == UNIT_CHAR)
        v[2] += 10 * (((item.style & STYLE_INSET_LEFT) ? 1 : 0) + ((item.style & STYLE_INSET_RIGHT) ? 1 : 0));
    // 2 tenths of a line per inset, the same share as m_nInsetY.
    if ((modes[3] & 0x18) == UNIT_CHAR)
        v[3] += 2 * (((item.style & STYLE_INSET_TOP) ? 1 : 0) + ((item.style & STYLE_INSET_BOTTOM) ? 1 : 0));
    for (int k = 0; k < 4; ++k) {
        const bool vertical = (k % 2) == 1;
        const BYTE unit = modes[k] & 0x18;
        // Character units are tenths: 25 at an average width of 18 gives 45, and 10 vertically
        // gives one full line height.
        if (unit == UNIT_CHAR)
            v[k] = v[k] * (vertical ? m_nLineHeight : m_nAveCharWidth) / 10;
        else if (unit == UNIT_INSET && vertical)
            v[k] = v[k] * m_nInsetY / 10;
    }
    const CRect old = m_rect;
    CRect r;
    LONG* out[4] = {&r.left, &r.top, &r.right, &r.bottom};
    // Left and top come before right and bottom, because ANCHOR_START measures the far edges from
    // the new near ones.
    for (int k = 0; k < 4; ++k) {
        const bool vertical = (k % 2) == 1;
        const bool far = k >= 2;
        LONG base = 0;
        switch (modes[k] & 0x7) {
        case ANCHOR_NEAR:
            base = vertical ? old.top : old.left;
            break;
        case ANCHOR_FAR:
            base = vertical ? old.bottom : old.right;
            break;
        case ANCHOR_MAX:
            base = vertical ? m_nMaxBottom : m_nMaxRight;
            break;
        case ANCHOR_START:
            // Here the value is a width or height. A near edge with this anchor counts from 0.
            if (far)
                base = vertical ? r.top : r.left;
            break;
        case ANCHOR_PAGE:
            // The far edges count from the last unit of the page: offset 0 on a design width of
            // 2000 is 1999.
            if (far)
                base = vertical ? m_nDesignHeight - 1 : m_nDesignWidth - 1;
            break;
        default:
            break;
        }
        *out[k] = base + v[k];
    }
    m_rect = r;
}

// Stores one element if it fits, or a page marker if not. FALSE means that the marker was set and
// the caller should stop laying out.
BOOL CReportEngine::AddElement(const REPORTITEM* pItem, CRect rect, BOOL bFrame, const std::string& text,
                               COLORREF colour)
{
    if (m_bSecondHalf)
        rect.OffsetRect(m_secondOffset.x, m_secondOffset.y);
    // Raised before the break check and also for elements not stored, so invisible items still
    // take up space. DrawItems restores the old values when it repeats a list.
    m_nMaxRight = std::max(m_nMaxRight, rect.right);
    m_nMaxBottom = std::max(m_nMaxBottom, rect.bottom);
    // With a limit of 2700 and a reserve of 120, a bottom of 2579 fits and 2580 breaks. The limit
    // can be INT_MAX, hence the 64-bit arithmetic.
    if (m_bPageBreakCheck && static_cast<LONGLONG>(rect.bottom) >= static_cast<LONGLONG>(m_nBottomLimit) - m_nReserve) {
        AppendMarker();
        return FALSE;
    }
    if (!bFrame && text.empty())
        return TRUE;
    REPORTELEMENT element;
    element.rect = rect;
    element.text = text;
    element.frame = bFrame;
    element.parity = m_nParity;
    element.colour = colour;
    element.item = pItem;
    m_elements.push_back(element);
    // The second copy is the same element once more, moved to the other half of the sheet. It gets
    // no break check of its own.
    if ((m_layout.flags & (REPORT_TWO_COPIES | REPORT_TWO_UP)) == REPORT_TWO_COPIES) {
        element.rect.OffsetRect(m_secondOffset.x, m_secondOffset.y);
        m_elements.push_back(std::move(element));
    }
    return TRUE;
}

// "&&" prints a single ampersand. An unknown code gives an empty text, so it disappears together
// with its ampersand.
std::string CReportEngine::ExpandCode(char code)
{
    char buf[64];
    const CDateTime now = m_source.GetRunTime();
    switch (code) {
    case '&':
        return "&";
    case 'A':
        return m_source.GetAppName();
    case 'C':
        return "??";
    case 'D':
        std::snprintf(buf, sizeof buf, "%02u. ", static_cast<unsigned>(now.m_nDay));
        return buf + now.FormatMonthName(TRUE);
    case 'd':
        std::snprintf(buf, sizeof buf, "%02u.%02u.%04d", static_cast<unsigned>(now.m_nDay),
                      static_cast<unsigned>(now.m_nMonth), static_cast<int>(now.m_nYear));
        return buf;
    case 'T':
        std::snprintf(buf, sizeof buf, "%02u:%02u", static_cast<unsigned>(now.m_nHour),
                      static_cast<unsigned>(now.m_nMinute));
        return buf;
    case 'G':
        return std::to_string(m_nPageInGroup);
    case 'P':
        return std::to_string(m_nPage);
    case 'N':
        return m_layout.title ? m_layout.title : "";
    default:
        return std::string();
    }
}

// Part 0 is the pattern, the following parts name the fields that fill each "&F" in turn. For the
// pattern "&F, &F" two filled fields give "A, B", and when one of them is empty only the other is
// printed, without the comma.
BOOL CReportEngine::DrawConstText(const REPORTITEM& item)
{
    const std::vector<std::string> parts = SplitParts(item.text);
    const std::string& pattern = parts[0];
    const BOOL accumulate = (item.style & STYLE_ACCUMULATE) != 0;
    COLORREF colour = item.colour;
    size_t nextField = 1;
    std::string out;
    std::string separator;
    size_t pos = 0;
    for (;;) {
        const size_t amp = pattern.find('&', pos);
        if (amp == std::string::npos)
            break;
        out += pattern.substr(pos, amp - pos);
        pos = amp;
        if (amp + 1 >= pattern.size())
            break;  // a lone "&" at the end ends the scan
        const char code = pattern[amp + 1];
        pos = amp + 2;
        if (code != 'F') {
            out += ExpandCode(code);
            continue;
        }
        // An "&F" for which no name is left prints nothing.
        const std::string name = nextField < parts.size() ? parts[nextField++] : std::string();
        if (!name.empty()) {
            const std::string text = GetFieldText(name, accumulate, &colour);
            if (!text.empty()) {
                // The separator needs something in front of it, and literal text at the start of
                // the pattern counts as such.
                if (!out.empty())
                    out += separator;
                out += text;
            }
        }
        // The literal text up to a following field separates it from this one.
        const size_t next = pattern.find('&', pos);
        if (next != std::string::npos && next + 1 < pattern.size() && pattern[next + 1] == 'F') {
            separator = pattern.substr(pos, next - pos);
            pos = next;
        } else {
            separator.clear();
        }
    }
    // Adds the rest after the last code, including a lone "&" at the end, where the scan stopped
    // in front of it.
    out += pattern.substr(pos);
    if (item.type == ITEM_CONSTTEXTBLOCK)
        return LayoutTextBlock(item, out, colour);
    return LayoutTextLine(item, out, colour);
}

// "&Name" is replaced by that field's text, "&&x" becomes the literal "&x", and other texts stay
// as they are.
std::string CReportEngine::SubstituteAlternative(const std::string& text, COLORREF* pColour)
{
    if (text.starts_with("&&"))
        return text.substr(1);
    if (text.starts_with("&"))
        return GetFieldText(text.substr(1), FALSE, pColour);
    return text;
}

BOOL CReportEngine::DrawField(const REPORTITEM& item)
{
    const std::vector<std::string> parts = SplitParts(item.text);
    const BOOL accumulate = (item.style & STYLE_ACCUMULATE) != 0;
    COLORREF colour = item.colour;
    std::string text;
    // The parts after the field's name are the texts for true and false. With fewer than three
    // parts the field shows its own text.
    if (parts.size() >= 3) {
        const std::string trueText = SubstituteAlternative(parts[1], &colour);
        const std::string falseText = SubstituteAlternative(parts[2], &colour);
        text = GetFieldText(parts[0], accumulate, &colour, &trueText, &falseText);
    } else {
        text = GetFieldText(parts[0], accumulate, &colour);
    }
    return LayoutTextLine(item, text, colour);
}

BOOL CReportEngine::DrawChoiceField(const REPORTITEM& item)
{
    const std::vector<std::string> parts = SplitParts(item.text);
    COLORREF colour = item.colour;
    std::string text;
    const CType* field = m_source.FindDataField(parts[0].c_str());
    if (field && !field->IsEmpty()) {
        LONG value = -1;
        if (const auto* num = dynamic_cast<const CBaseNum*>(field))
            value = num->GetValue();
        else if (const auto* flag = dynamic_cast<const CBool*>(field))
            value = flag->GetValue() != 0 ? 1 : 0;
        // The value n chooses part n + 1, since part 0 is the field's name: with the texts "none",
        // "one", "two" a 1 prints "one". An empty field or a value without a text prints nothing,
        // yet the item is still laid out and keeps its place.
        if (value >= 0 && static_cast<size_t>(value) + 1 < parts.size())
            text = SubstituteAlternative(parts[static_cast<size_t>(value) + 1], &colour);
    }
    return LayoutTextLine(item, text, colour);
}

std::string CReportEngine::GetFieldText(const std::string& name, BOOL bAccumulate, COLORREF* pColour,
                                        const std::string* pTrueText, const std::string* pFalseText)
{
    std::string text;
    // Sums come first. A name with a sum prefix whose field has not been accumulated yet goes on
    // to the source like an ordinary name.
    if (GetSumFieldText(name, text))
        return text;
    const CType* value = m_source.GetFieldValue(name.c_str(), pColour);
    // The value is used from here on without a test for null, so the source has to return one for
    // every name.
    if (bAccumulate)
        AccumulateField(name, value);
    if (value->GetTypeId() == TYPE_BOOL && pTrueText && pFalseText) {
        const auto* flag = dynamic_cast<const CBool*>(value);
        // An empty flag prints the text for false.
        return flag && !flag->IsEmpty() && flag->GetValue() != 0 ? *pTrueText : *pFalseText;
    }
    return value->GetLookupText(TRUE, FALSE);
}

REPORTSUM* CReportEngine::FindSum(const std::string& name)
{
    for (REPORTSUM& sum : m_sums)
        if (sum.name == name)
            return &sum;
    return nullptr;
}

const REPORTSUM* CReportEngine::FindSum(const std::string& name) const
{
    for (const REPORTSUM& sum : m_sums)
        if (sum.name == name)
            return &sum;
    return nullptr;
}

void CReportEngine::AccumulateField(const std::string& name, const CType* pValue)
{
    const LONG typeId = pValue->GetTypeId();
    REPORTSUM* sum = FindSum(name);
    if (!sum) {
        REPORTSUM entry;
        entry.name = name;
        // The type is fixed by the first value seen and decides how the sum is shown. Type 2 is
        // shown as 17, and kinds that cannot be added up are noted as 10 and add 0.
        entry.typeId = typeId == 2 ? 17 : (IsSummedNumberType(typeId) || typeId == 10 || typeId == 18) ? typeId : 10;
        m_sums.push_back(entry);
        sum = &m_sums.back();
    }
    LONGLONG add = 0;
    if (!pValue->IsEmpty()) {
        if (typeId == 10 || typeId == 18) {
            if (const auto* money = dynamic_cast<const CBaseMoney*>(pValue))
                add = money->GetValue();
        } else if (IsSummedNumberType(typeId)) {
            if (const auto* num = dynamic_cast<const CBaseNum*>(pValue))
                add = num->GetValue();
        }
    }
    // All sums grow together and differ only in when they are cleared: the page sum in NewPage,
    // the group sums at a key change, and the whole list at the start of a detail section.
    sum->page += add;
    for (LONGLONG& g : sum->group)
        g += add;
    sum->total += add;
}

BOOL CReportEngine::GetSumFieldText(const std::string& name, std::string& text)
{
    for (const SumPrefix& p : kSumPrefixes) {
        // "SumGroup2:Betrag" asks for the level 2 sum of the field "Betrag". That field must have
        // been printed with the accumulate style before.
        if (!name.starts_with(p.prefix))
            continue;
        const REPORTSUM* sum = FindSum(name.substr(std::char_traits<char>::length(p.prefix)));
        if (!sum)
            return FALSE;
        const LONGLONG value = SumOf(*sum, p.kind, p.level);
        std::unique_ptr<CType> shown = MakeSumValue(sum->typeId, value);
        if (value == 0 && (m_layout.flags & REPORT_ZERO_SUM_EMPTY))
            shown->SetEmpty();
        text = shown->GetDisplayText();
        return TRUE;
    }
    return FALSE;
}

LONGLONG CReportEngine::GetSumValue(const std::string& name, int nKind, int nLevel, LONG* pTypeId) const
{
    const REPORTSUM* sum = FindSum(name);
    if (!sum)
        return 0;
    // Left untouched when there is no such sum.
    if (pTypeId)
        *pTypeId = sum->typeId;
    return SumOf(*sum, nKind, nLevel);
}

// Cuts the text to its cell, aligns it there and stores borders and text. Afterwards m_rect is the
// box really taken up, so an item anchored to this one follows the text rather than the cell.
BOOL CReportEngine::LayoutTextLine(const REPORTITEM& item, std::string text, COLORREF colour)
{
    const DWORD style = item.style;
    const CRect cell = m_rect;
    CRect r = cell;
    if (style & STYLE_INSET_LEFT)
        r.left += m_nInsetX;
    if (style & STYLE_INSET_RIGHT)
        r.right -= m_nInsetX;
    if (style & STYLE_INSET_TOP)
        r.top += m_nInsetY;
    if (style & STYLE_INSET_BOTTOM)
        r.bottom -= m_nInsetY;

    // The text's extent is measured once, and again only when the text is
    // cut to fit or dropped.
    SIZE extent{0, 0};
    if (m_pDC) {
        // Rotated text runs along the cell's height, so length and height change roles here and
        // below.
        const LONG length = m_bRotated ? r.Height() : r.Width();
        extent = m_pDC->GetTextExtent(text);
        if (extent.cx > length) {
            // The dots need room too. If even they are wider than the cell, all characters go and
            // "..." stands alone.
            const LONG room = length - m_pDC->GetTextExtent("...").cx;
            while (!text.empty() && m_pDC->GetTextExtent(text).cx > room)
                PopCharacter(text);
            text += "...";
            extent = m_pDC->GetTextExtent(text);
        }
    }
    const LONG height = m_bRotated ? r.Width() : r.Height();
    // A cell up to 2 units lower than the line is tolerated: with a line height of 40, a height of
    // 38 shows the text and 37 leaves it empty.
    if (m_nLineHeight > height + 2) {
        text.clear();
        if (m_pDC)
            extent = m_pDC->GetTextExtent(text);
    }
    const LONG w = m_bRotated ? extent.cy : extent.cx;
    const LONG h = m_bRotated ? extent.cx : extent.cy;
    CRect t = r;
    if (w < t.Width()) {
        switch (style & STYLE_ALIGN_MASK) {
        case 1: {
            // In a cell from 0 to 100 a text of width 40 gets 30 off each side and stands from 30
            // to 70.
            const LONG d = (t.Width() - w) / 2;
            t.left += d;
            t.right -= d;
            break;
        }
        case 2:
            t.left = t.right - w;
            break;
        default:
            t.right = t.left + w;
            break;
        }
    }
    if (h < t.Height()) {
        switch (style & STYLE_VALIGN_MASK) {
        case 4: {
            const LONG d = (t.Height() - h) / 2;
            t.top += d;
            t.bottom -= d;
            break;
        }
        case 8:
            t.top = t.bottom - h;
            break;
        default:
            t.bottom = t.top + h;
            break;
        }
    }

    CRect current = t;
    // The insets were taken off before aligning and are added again around the placed text, so a
    // box drawn there keeps its distance.
    if (style & STYLE_INSET_LEFT)
        current.left -= m_nInsetX;
    if (style & STYLE_INSET_RIGHT)
        current.right += m_nInsetX;
    if (style & STYLE_INSET_TOP)
        current.top -= m_nInsetY;
    if (style & STYLE_INSET_BOTTOM)
        current.bottom += m_nInsetY;
    if (style & (STYLE_BORDER_LEFT | STYLE_BORDER_RIGHT)) {
        // Side borders run over the cell's full height, just as the top and bottom ones below take
        // its full width; otherwise neighbouring cells' lines would not meet.
        current.top = cell.top;
        current.bottom = cell.bottom;
        if (style & STYLE_BORDER_LEFT)
            current.left = cell.left;
        if (style & STYLE_BORDER_RIGHT)
            current.right = cell.right;
    }
    if (style & (STYLE_BORDER_TOP | STYLE_BORDER_BOTTOM)) {
        current.left = cell.left;
        current.right = cell.right;
        if (style & STYLE_BORDER_TOP)
            current.top = cell.top;
        if (style & STYLE_BORDER_BOTTOM)
            current.bottom = cell.bottom;
    }
    if ((style & STYLE_INSETS) && (style & STYLE_FRAME_CELL))
        current = cell;
    m_rect = current;

    // The box comes before the text so that it is drawn beneath it. With insets but no borders
    // nothing is stored, but the box still counts for the maxima and the page break.
    if ((style & (STYLE_BORDERS | STYLE_INSETS)) &&
        !AddElement(&item, current, (style & STYLE_BORDERS) != 0, std::string(), colour))
        return FALSE;
    return AddElement(&item, t, FALSE, text, colour);
}

// Breaks a text into lines, filling each with as many words as fit and storing every line or word
// as its own element. m_rect stays the block's cell; how far the lines really went shows only in
// the maxima.
BOOL CReportEngine::LayoutTextBlock(const REPORTITEM& item, const std::string& text, COLORREF colour)
{
    const CRect rect = m_rect;
    if (text.empty() || !m_pDC)
        return AddElement(&item, CRect(rect.left, rect.top, rect.right, rect.top), FALSE, std::string(), colour);

    // Words with their blank or hyphen; a line break ends a paragraph.
    struct Word {
        std::string text;
        bool endsParagraph;
    };
    std::vector<Word> words;
    std::string current;
    for (char c : text) {
        if (c == '\r')
            continue;
        if (c == '\n') {
            // Two line breaks in a row give an empty word, which later becomes a blank line.
            words.push_back({current, true});
            current.clear();
            continue;
        }
        current += c;
        // The blank or hyphen stays with the word before it, so a line can end after a hyphen and
        // joining the words restores the text.
        if (c == ' ' || c == '-') {
            words.push_back({current, false});
            current.clear();
        }
    }
    if (!current.empty())
        words.push_back({current, false});

    const LONG width = rect.Width();
    // A block anchored to the page may run on below its own rectangle; then only the break check
    // in AddElement stops it.
    const bool pageAnchored = (item.bottomMode & 0x7) == ANCHOR_PAGE;
    LONG y = rect.top;
    bool ended = false;
    // Blanks at the line's end do not count, or a word that just fits would be moved to the next
    // line.
    auto fits = [&](const std::string& line) { return m_pDC->GetTextExtent(TrimRight(line)).cx <= width; };
    auto flush = [&](std::vector<std::string>& line, bool paragraphEnd) -> BOOL {
        std::string joined;
        for (const std::string& w : line)
            joined += w;
        const std::string trimmed = TrimRight(joined);
        // An empty line has no height of its own and borrows that of a blank.
        const LONG height = m_pDC->GetTextExtent(trimmed.empty() ? std::string(" ") : trimmed).cy;
        BOOL ok = TRUE;
        if (paragraphEnd || line.size() <= 1 || (item.style & STYLE_BLOCK_UNJUSTIFIED)) {
            ok = AddElement(&item, CRect(rect.left, y, rect.right, y + height), FALSE, trimmed, colour);
        } else {
            // Spreads the free width over the gaps: 4 words of 170 together in a width of 200 get
            // 10 more at each of 3 gaps. The last line of a paragraph and a single word stay at
            // the left.
            const double gap =
                static_cast<double>(width - m_pDC->GetTextExtent(trimmed).cx) / static_cast<double>(line.size() - 1);
            double x = 0;
            for (size_t i = 0; i < line.size() && ok; ++i) {
                const std::string word = i + 1 == line.size() ? TrimRight(line[i]) : line[i];
                // Only the drawn position is rounded; x keeps its fraction, so errors do not add
                // up along the line.
                const LONG left = rect.left + static_cast<LONG>(std::floor(x + 0.5));
                ok = AddElement(&item, CRect(left, y, rect.right, y + height), FALSE, word, colour);
                x += m_pDC->GetTextExtent(word).cx + gap;
            }
        }
        line.clear();
        y += height;
        // The line that crosses the bottom edge is still stored, and the words after it are left
        // out.
        if (y > rect.bottom && !pageAnchored)
            ended = true;
        return ok;
    };

    std::vector<std::string> line;
    for (const Word& w : words) {
        std::string word = w.text;
        // Repeats for the same word until it has a place: a full line is written first, then the
        // word is tried on the empty one.
        while (!ended) {
            std::string candidate;
            for (const std::string& part : line)
                candidate += part;
            candidate += word;
            if (fits(candidate)) {
                line.push_back(word);
                break;
            }
            if (!line.empty()) {
                if (!flush(line, false))
                    return FALSE;
                continue;
            }
            // One word wider than the line: its longest prefix that fits.
            size_t n = CharacterCount(word);
            while (n > 0 && !fits(word.substr(0, CharacterPrefix(word, n))))
                --n;
            // Not even one character fits the width, so the block ends here instead of looping for
            // ever.
            if (n == 0) {
                ended = true;
                break;
            }
            const size_t cut = CharacterPrefix(word, n);
            line.push_back(word.substr(0, cut));
            // The rest of the split word is tried again like a word of its own.
            word = word.substr(cut);
            if (!flush(line, false))
                return FALSE;
            if (word.empty())
                break;
        }
        if (ended)
            break;
        if (w.endsParagraph && !flush(line, true))
            return FALSE;
    }
    // Text without a closing line break ends here as a paragraph, so its last line is not spread
    // out.
    if (!ended && !line.empty() && !flush(line, true))
        return FALSE;
    return TRUE;
}
