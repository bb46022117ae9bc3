/*
 * Turns the controls of a template, in their order, into window rectangles. LayoutDialogControls
 * builds a CLayout, whose constructor sorts the controls into columns, sections, rows and cells
 * and sets the bottom push buttons apart. Measure then adds up natural sizes from the cells
 * outward, and Place hands the room of the client area back down to the rows and moves the
 * windows. Placing relies on the label widths and natural sizes that measuring leaves in the
 * model, so Place measures again itself before it moves anything. Tab pages come last, because
 * they are fitted to the final size of their tab control.
 */
#include "platform/ui/DialogLayout.h"

#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Host.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/TabCtrl.h"

#include <algorithm>

namespace {

// Spacing in pixels.
constexpr LONG kMargin = 12;      // around the client area
constexpr LONG kColumnGap = 18;   // between columns of rows
constexpr LONG kLabelGap = 10;    // between the label column and the field column
constexpr LONG kCellGap = 6;      // between the controls of one row
constexpr LONG kAttachGap = 2;    // before an up-down control
constexpr LONG kRowGap = 6;       // between rows
constexpr LONG kSectionGap = 10;  // between frames
constexpr LONG kFramePad = 10;    // inside a frame, left, right and bottom
constexpr LONG kFrameTop = 6;     // below a frame's caption
constexpr LONG kButtonGap = 6;    // between the buttons of the button row
constexpr LONG kBarGap = 14;      // above the button row
constexpr LONG kListChrome = 24;  // a list view's border and vertical scroll bar

}  // namespace

// Goes by the exact window class name first and by style bits where one class covers several
// kinds. A class that matches no test ends up as Field, which is how combo boxes and date pickers
// get there.
LayoutKind LayoutKindOf(const CWnd& wnd)
{
    const std::string& cls = wnd.GetClassName();
    const DWORD style = wnd.GetStyle();
    if (cls == "Static")
        return LayoutKind::Label;
    if (cls == "Button") {
        // The type is a value in the low style bits, not a set of flags, so it has to be masked
        // out before comparing. Radio buttons take the default branch and are laid out like check
        // boxes.
        switch (style & BS_TYPEMASK) {
        case BS_PUSHBUTTON:
        case BS_DEFPUSHBUTTON:
            return LayoutKind::Push;
        case BS_GROUPBOX:
            return LayoutKind::Group;
        default:
            return LayoutKind::Check;
        }
    }
    if (cls == "Edit")
        return (style & ES_MULTILINE) ? LayoutKind::Big : LayoutKind::Field;
    if (cls == "ListBox" || cls == "SysListView32" || cls == "SysTabControl32" || cls == "SysMonthCal32")
        return LayoutKind::Big;
    if (cls == "msctls_updown32")
        return LayoutKind::Attached;
    return LayoutKind::Field;
}

// A combo box's text counts in ComboWidth.
SIZE NaturalSize(const CWnd& wnd)
{
    // Measuring a combo box with its text would let one long choice widen it past the limits that
    // ComboWidth sets, so the text is left out here.
    const bool combo = dynamic_cast<const CComboBox*>(&wnd) != nullptr;
    return GetHost().MeasureControl(wnd.GetClassName(), wnd.GetStyle(), combo ? std::string() : wnd.GetWindowText());
}

namespace {

// The width a combo box needs: its choice shown whole (up to
// kShownChoiceWidth at the base font) and room for its other choices (the
// first ones of a long list, up to kOtherChoiceWidth); a longer choice is
// cut, as on any desktop, and its drop-down list shows it whole.
LONG ComboWidth(const CComboBox& combo)
{
    constexpr int kMeasuredItems = 200;
    constexpr int kShownChoiceWidth = 500;
    constexpr int kOtherChoiceWidth = 300;
    // The limit is scaled to the screen font, so the cut falls at about the same amount of text at
    // any font size. Empty text needs no width and is not measured.
    auto need = [&](const std::string& text, int most) -> LONG {
        const LONG limit = ScaleToScreenFont(most);
        return text.empty()
                   ? 0
                   : std::min(limit, GetHost().MeasureControl(combo.GetClassName(), combo.GetStyle(), text).cx);
    };
    LONG width = need(combo.GetWindowText(), kShownChoiceWidth);
    // The count is capped so that a very long list does not make each layout pass measure every
    // entry.
    for (int i = 0; i < std::min(combo.GetCount(), kMeasuredItems); ++i)
        width = std::max(width, need(combo.GetLBText(i), kOtherChoiceWidth));
    return width;
}

// The size a tab control needs: its chrome around the largest page, and
// room for its tab captions.
SIZE TabNatural(const CWnd& wnd)
{
    const RECT insets = GetHost().GetTabPageInsets();
    SIZE page{0, 0};
    // A page that is a dialog reports its natural size, which does not depend on how large it is
    // at the moment. Any other child counts with its present size.
    for (const CWnd* child : wnd.GetChildren()) {
        const auto* dlg = dynamic_cast<const CDialog*>(child);
        const SIZE natural = dlg ? dlg->GetNaturalSize()
                                 : SIZE{child->GetWindowRect().Width(), child->GetWindowRect().Height()};
        page.cx = std::max(page.cx, natural.cx);
        page.cy = std::max(page.cy, natural.cy);
    }
    CRect last;
    const auto* tab = dynamic_cast<const CTabCtrl*>(&wnd);
    // The right edge of the last tab is the width of all captions together; without such a tab it
    // counts as 0. With a 300 wide page, side insets of 4 each and a last tab ending at 340, the
    // control needs max(308, 340) = 340.
    const LONG tabs = tab && tab->GetItemRect(tab->GetItemCount() - 1, last) ? last.right : 0;
    return {std::max(page.cx + insets.left + insets.right, tabs), page.cy + insets.top + insets.bottom};
}

struct Cell {
    CWnd* wnd = nullptr;
    LayoutKind kind = LayoutKind::Field;
    WORD hints = 0;
    SIZE natural{0, 0};
    bool fixedWidth = false;  // keeps its natural width
};

// The label is kept apart from the cells because its width is shared by the whole column, while
// the cells are measured and stretched row by row.
struct Row {
    Cell label;  // wnd null: no label
    std::vector<Cell> cells;
    bool inFieldColumn = true;  // cells start at the field column
    bool grow = false;
    LONG height = 0;
    // Set anew on each Place; Measure leaves it out, so natural sizes never contain gained height.
    LONG extra = 0;  // share of the gained height
};

struct Section {
    Cell frame;  // wnd null: rows without a frame
    std::vector<Row> rows;
    SIZE natural{0, 0};
};

struct Column {
    std::vector<Section> sections;
    LONG labelWidth = 0;
    SIZE natural{0, 0};
};

// Serves one layout pass. Natural sizes are read from the windows at construction, so a changed
// caption or list content needs a new object. The cells hold plain window pointers, and the
// windows must outlive it.
class CLayout {
public:
    explicit CLayout(const std::vector<LayoutControl>& controls) { Parse(controls); }

    SIZE Measure();
    void Place(const SIZE& client);

private:
    void Parse(const std::vector<LayoutControl>& controls);
    Cell MakeCell(const LayoutControl& control) const;
    Section& CurrentSection();
    Row& NewRow(bool inFieldColumn);
    // Valid only after Measure has set labelWidth. A column without labels has no field indent at
    // all; a widest label of 80 puts the fields at 90.
    LONG FieldOffset(const Column& column) const { return column.labelWidth > 0 ? column.labelWidth + kLabelGap : 0; }
    LONG RowWidth(const Column& column, const Row& row) const;
    void PlaceRow(const Column& column, Row& row, LONG x, LONG y, LONG width);

    std::vector<Column> m_columns;
    std::vector<Cell> m_buttons;
    // Used only while parsing: true from a group box until a control ends the frame or starts a
    // new column.
    bool m_inFrame = false;
    // The columns with the gaps between them, without margins or the button row.
    SIZE m_body{0, 0};
    SIZE m_bar{0, 0};
    LONG m_buttonWidth = 0;
};

// The order of the steps matters: the asked width is applied first, and lists and combo boxes are
// widened to their content afterwards, so their content wins over a smaller asked width.
Cell CLayout::MakeCell(const LayoutControl& control) const
{
    Cell cell;
    cell.wnd = control.pWnd;
    cell.kind = LayoutKindOf(*control.pWnd);
    cell.hints = control.pItem->layout;
    cell.natural = cell.wnd->GetClassName() == "SysTabControl32" ? TabNatural(*cell.wnd) : NaturalSize(*cell.wnd);
    // A width or height the template asks for, in dialog units.
    const CRect asked = DialogUnitsToPixels(0, 0, control.pItem->cx, control.pItem->cy);
    // A field's natural width is only a default and gives way to the asked
    // one; a label or button keeps room for its text.
    if (control.pItem->cx > 0) {
        // A check box whose text needs 120 stays at 120 when 90 is asked for, while an edit asking
        // for 90 gets 90.
        const bool textual = cell.kind == LayoutKind::Label || cell.kind == LayoutKind::Check ||
                             cell.kind == LayoutKind::Push;
        cell.natural.cx = textual ? std::max(cell.natural.cx, asked.Width()) : asked.Width();
        // Corrects the asked width by the difference between the host's edit border and the base
        // one, so the room for text stays the same. A border 4 pixels wider turns an asked 100
        // into 104.
        if (cell.wnd->GetClassName() == "Edit" && !(cell.wnd->GetStyle() & ES_MULTILINE))
            cell.natural.cx += GetHost().GetEditChrome() - kBaseEditChrome;
        cell.fixedWidth = true;
    }
    // A list has room for every column with its heading and rows, and for
    // the vertical scroll bar, whatever width it asks for.
    if (const auto* list = dynamic_cast<const CListCtrl*>(cell.wnd)) {
        // Each column counts with the larger of its set width and its measured content. Set widths
        // of 100 and 60 with measured 80 and 75 give 24 + 100 + 75 = 199.
        LONG columns = kListChrome;
        for (int i = 0; i < list->GetColumnCount(); ++i)
            columns += std::max(list->GetColumnWidth(i), GetHost().MeasureListColumn(*list, i));
        cell.natural.cx = std::max(cell.natural.cx, columns);
    }
    // A combo box shows its choices whole, up to a sensible width.
    if (const auto* combo = dynamic_cast<const CComboBox*>(cell.wnd))
        cell.natural.cx = std::max(cell.natural.cx, ComboWidth(*combo));
    // A list or edit asking for a height has at least that height; one that
    // grows with the dialog starts at it.
    if (control.pItem->cy > 0 && cell.kind == LayoutKind::Big)
        cell.natural.cy = (cell.hints & LAYOUT_GROW) ? asked.Height() : std::max(cell.natural.cy, asked.Height());
    if (cell.hints & LAYOUT_FIXED)
        cell.fixedWidth = true;
    // These kinds never stretch, even when no width was asked for, so spare width goes to a real
    // field in the row or stays empty.
    if (cell.kind == LayoutKind::Label || cell.kind == LayoutKind::Check || cell.kind == LayoutKind::Push ||
        cell.kind == LayoutKind::Attached)
        cell.fixedWidth = true;
    return cell;
}

// Creates the column and section on demand, so a template need not begin with a hint or a group
// box. The reference holds only until another section or column is added.
Section& CLayout::CurrentSection()
{
    if (m_columns.empty())
        m_columns.emplace_back();
    std::vector<Section>& sections = m_columns.back().sections;
    // A framed section whose frame has ended takes no more rows; the next control opens an
    // unframed section below it in the same column.
    if (sections.empty() || (sections.back().frame.wnd && !m_inFrame))
        sections.emplace_back();
    return sections.back();
}

// The reference is good only until the next row is added to the section, since the vector may move
// its rows.
Row& CLayout::NewRow(bool inFieldColumn)
{
    Row& row = CurrentSection().rows.emplace_back();
    row.inFieldColumn = inFieldColumn;
    return row;
}

// Walks the controls once, looking one ahead at labels. A label "Name:", an edit and a "..."
// button become one row: the label in its column, then two cells.
void CLayout::Parse(const std::vector<LayoutControl>& controls)
{
    for (size_t i = 0; i < controls.size(); ++i) {
        Cell cell = MakeCell(controls[i]);
        const bool ellipsis = cell.wnd->GetWindowText() == "...";
        // Tested before the column and group hints, so a button bound for the bottom row neither
        // starts a column nor ends a frame.
        if (cell.kind == LayoutKind::Push && !(cell.hints & LAYOUT_INLINE) && !ellipsis) {
            m_buttons.push_back(cell);
            continue;
        }
        if (cell.hints & LAYOUT_NEWCOLUMN)
            m_columns.emplace_back();
        // A frame cannot reach across columns, so a new column closes it as well.
        if (cell.hints & (LAYOUT_NEWCOLUMN | LAYOUT_ENDGROUP))
            m_inFrame = false;
        if (cell.kind == LayoutKind::Group) {
            if (m_columns.empty())
                m_columns.emplace_back();
            // Added directly instead of through CurrentSection, so two group boxes in a row give
            // two frames even while the first is still open.
            m_columns.back().sections.emplace_back().frame = cell;
            m_inFrame = true;
            continue;
        }
        std::vector<Row>& rows = CurrentSection().rows;
        const bool joins = (cell.hints & LAYOUT_SAMEROW) || cell.kind == LayoutKind::Attached ||
                           (cell.kind == LayoutKind::Push && ellipsis);
        // With no row in the section to join, the control falls through and starts its own. A
        // label that joins becomes an ordinary cell, does not count in the label column and does
        // not pull in the field after it.
        if (joins && !rows.empty() && !rows.back().cells.empty()) {
            rows.back().cells.push_back(cell);
            continue;
        }
        if (cell.kind == LayoutKind::Label && (cell.hints & LAYOUT_WIDE)) {
            // As a cell instead of a row label, the text does not widen the label column, and
            // controls joining the row follow right behind it.
            NewRow(false).cells.push_back(cell);
            continue;
        }
        if (cell.kind == LayoutKind::Label) {
            // A next control that changes column, leaves the frame or is hinted wide cannot share
            // the row, so the label then stands alone above it.
            const bool labelsField =
                i + 1 < controls.size() &&
                (LayoutKindOf(*controls[i + 1].pWnd) == LayoutKind::Field ||
                 (controls[i + 1].pItem->layout & LAYOUT_VALUE)) &&
                !(controls[i + 1].pItem->layout & (LAYOUT_NEWCOLUMN | LAYOUT_ENDGROUP | LAYOUT_WIDE));
            if (labelsField) {
                Row& row = NewRow(true);
                row.label = cell;
                // Advancing the index here consumes the field; otherwise the loop would place it a
                // second time in a row of its own.
                row.cells.push_back(MakeCell(controls[++i]));
            } else {
                NewRow(false).cells.push_back(cell);
            }
            continue;
        }
        const bool big = cell.kind == LayoutKind::Big;
        // Check boxes and unlabelled fields are indented to line up with the labelled fields; big
        // and wide controls use the full column.
        Row& row = NewRow(!big && !(cell.hints & LAYOUT_WIDE));
        row.grow = big || (cell.hints & LAYOUT_GROW);
        row.cells.push_back(cell);
    }
}

// Counts the column's widest label, not the row's own. With a field offset of 90, an edit of 100
// and an up-down control of 16, the row needs 90 + 100 + 2 + 16 = 208.
LONG CLayout::RowWidth(const Column& column, const Row& row) const
{
    LONG width = row.inFieldColumn ? FieldOffset(column) : 0;
    for (size_t i = 0; i < row.cells.size(); ++i) {
        if (i > 0)
            width += row.cells[i].kind == LayoutKind::Attached ? kAttachGap : kCellGap;
        width += row.cells[i].natural.cx;
    }
    return width;
}

// Starts every total from zero, so it can run repeatedly with the same result.
SIZE CLayout::Measure()
{
    m_body = {0, 0};
    for (Column& column : m_columns) {
        // The label width must be final for the whole column, across all its frames, before any
        // row is measured, since RowWidth builds on it.
        column.labelWidth = 0;
        for (const Section& section : column.sections)
            for (const Row& row : section.rows)
                if (row.label.wnd)
                    column.labelWidth = std::max(column.labelWidth, row.label.natural.cx);
        column.natural = {0, 0};
        for (Section& section : column.sections) {
            LONG width = 0;
            LONG height = 0;
            for (Row& row : section.rows) {
                row.height = row.label.wnd ? row.label.natural.cy : 0;
                for (const Cell& cell : row.cells)
                    row.height = std::max(row.height, cell.natural.cy);
                width = std::max(width, RowWidth(column, row));
                // The gap is added only once there is height above, so none stands before the
                // first row.
                height += (height > 0 ? kRowGap : 0) + row.height;
            }
            if (section.frame.wnd) {
                // The frame must hold both its rows and its caption, each with padding at both
                // sides: rows 200 wide and a caption of 90 give 220.
                width = std::max(width + 2 * kFramePad, section.frame.natural.cx + 2 * kFramePad);
                height += section.frame.natural.cy + kFrameTop + kFramePad;
            }
            section.natural = {width, height};
            column.natural.cx = std::max(column.natural.cx, width);
            column.natural.cy += (column.natural.cy > 0 ? kSectionGap : 0) + height;
        }
        m_body.cx += (m_body.cx > 0 ? kColumnGap : 0) + column.natural.cx;
        m_body.cy = std::max(m_body.cy, column.natural.cy);
    }
    m_buttonWidth = 0;
    m_bar = {0, 0};
    for (const Cell& button : m_buttons) {
        m_buttonWidth = std::max(m_buttonWidth, button.natural.cx);
        m_bar.cy = std::max(m_bar.cy, button.natural.cy);
    }
    const LONG count = static_cast<LONG>(m_buttons.size());
    // All buttons take the widest one's width: three of at most 80 need 3 * 80 + 2 * 6 = 252.
    m_bar.cx = count > 0 ? count * m_buttonWidth + (count - 1) * kButtonGap : 0;
    const LONG gap = m_body.cy > 0 && m_bar.cy > 0 ? kBarGap : 0;
    // A body of 300 by 200 over a button row of 252 by 26 gives 324 by 264: margins of 24 each
    // way, and 14 between body and buttons.
    return {2 * kMargin + std::max(m_body.cx, m_bar.cx), 2 * kMargin + m_body.cy + gap + m_bar.cy};
}

void CLayout::PlaceRow(const Column& column, Row& row, LONG x, LONG y, LONG width)
{
    const LONG height = row.height + row.extra;
    if (row.label.wnd) {
        const LONG labelHeight = row.label.natural.cy;
        row.label.wnd->MoveWindow(CRect(x, y + (height - labelHeight) / 2, x + column.labelWidth,
                                        y + (height - labelHeight) / 2 + labelHeight));
    }
    LONG left = x + (row.inFieldColumn ? FieldOffset(column) : 0);
    LONG natural = 0;
    // The loop overwrites this, so the last cell without a fixed width wins. When it stays -1, the
    // spare width is left blank at the right.
    int stretch = -1;
    for (size_t i = 0; i < row.cells.size(); ++i) {
        natural +=
            (i > 0 ? (row.cells[i].kind == LayoutKind::Attached ? kAttachGap : kCellGap) : 0) + row.cells[i].natural.cx;
        if (!row.cells[i].fixedWidth)
            stretch = static_cast<int>(i);
    }
    // With a width of 400, a field offset of 90 and cells needing 210, the stretching cell gains
    // 100.
    const LONG spare = std::max<LONG>(0, x + width - left - natural);
    for (size_t i = 0; i < row.cells.size(); ++i) {
        const Cell& cell = row.cells[i];
        if (i > 0)
            left += cell.kind == LayoutKind::Attached ? kAttachGap : kCellGap;
        const LONG cellWidth = cell.natural.cx + (static_cast<int>(i) == stretch ? spare : 0);
        // Only big controls take up the row's gained height; the others keep their own height and
        // are centred in it.
        const LONG cellHeight = cell.kind == LayoutKind::Big ? height : cell.natural.cy;
        const LONG top = y + (height - cellHeight) / 2;
        cell.wnd->MoveWindow(CRect(left, top, left + cellWidth, top + cellHeight));
        left += cellWidth;
    }
}

void CLayout::Place(const SIZE& client)
{
    const SIZE natural = Measure();
    // The rows take the whole width and height the client leaves them.
    const LONG barHeight = m_bar.cy > 0 ? m_bar.cy + (m_body.cy > 0 ? kBarGap : 0) : 0;
    // Measured against the body and not the natural width, so the columns also widen when the
    // button row is the wider part.
    const LONG extraWidth = std::max<LONG>(0, std::max(client.cx, natural.cx) - 2 * kMargin - m_body.cx);
    const LONG extraHeight = std::max<LONG>(0, std::max(client.cy, natural.cy) - 2 * kMargin - barHeight - m_body.cy);
    const LONG bodyHeight = m_body.cy + extraHeight;
    const LONG columns = static_cast<LONG>(m_columns.size());
    LONG x = kMargin;
    for (size_t c = 0; c < m_columns.size(); ++c) {
        Column& column = m_columns[c];
        // The extra width is split evenly and the last column takes the remainder, so no pixel is
        // lost: 101 over two columns gives 50 and 51.
        LONG width = column.natural.cx + (columns > 0 ? extraWidth / columns : 0);
        if (c + 1 == m_columns.size())
            width += columns > 0 ? extraWidth % columns : 0;
        // The height this column gains goes to its growing rows.
        std::vector<Row*> growing;
        for (Section& section : column.sections)
            for (Row& row : section.rows) {
                row.extra = 0;
                if (row.grow)
                    growing.push_back(&row);
            }
        // Includes what the column lacks against the tallest one, so growing rows also fill a
        // short column at natural size. A body of 200 gaining 50 gives a column of 180 a gain of
        // 70, split over three growing rows as 23, 23 and 24. Without growing rows the space stays
        // empty below.
        const LONG gained = bodyHeight - column.natural.cy;
        for (size_t i = 0; i < growing.size(); ++i)
            growing[i]->extra = gained / static_cast<LONG>(growing.size()) +
                                (i + 1 == growing.size() ? gained % static_cast<LONG>(growing.size()) : 0);
        LONG y = kMargin;
        for (size_t s = 0; s < column.sections.size(); ++s) {
            Section& section = column.sections[s];
            LONG height = section.natural.cy;
            for (const Row& row : section.rows)
                height += row.extra;
            LONG innerX = x;
            LONG innerY = y;
            LONG innerWidth = width;
            if (section.frame.wnd) {
                // The frame covers its rows with their gained height; the rows then start below
                // the caption and inside the padding.
                section.frame.wnd->MoveWindow(CRect(x, y, x + width, y + height));
                innerX += kFramePad;
                innerY += section.frame.natural.cy + kFrameTop;
                innerWidth -= 2 * kFramePad;
            }
            for (Row& row : section.rows) {
                PlaceRow(column, row, innerX, innerY, innerWidth);
                innerY += row.height + row.extra + kRowGap;
            }
            // Advances by the section's own height, not from innerY, which has already run one row
            // gap past the last row.
            y += height + kSectionGap;
        }
        x += width + kColumnGap;
    }
    // Anchors the button row to the right and bottom margins: a client width of 324 and a row of
    // 252 start it at 60.
    LONG left = std::max(natural.cx, client.cx) - kMargin - m_bar.cx;
    const LONG top = std::max(natural.cy, client.cy) - kMargin - m_bar.cy;
    for (const Cell& button : m_buttons) {
        button.wnd->MoveWindow(CRect(left, top, left + m_buttonWidth, top + m_bar.cy));
        left += m_buttonWidth + kButtonGap;
    }
}

// Pages of a tab control fill its page area.
void PlaceTabPages(CWnd& tab)
{
    const RECT insets = GetHost().GetTabPageInsets();
    const CRect rect = tab.GetWindowRect();
    const CRect page(insets.left, insets.top, rect.Width() - insets.right, rect.Height() - insets.bottom);
    // Every child is fitted, whichever page is showing, and one already in place is left alone.
    for (CWnd* child : tab.GetChildren())
        if (child->GetWindowRect() != page)
            child->MoveWindow(page);
}

}  // namespace

// Both pointers of each control are used without a check and must be set. The result is the
// natural size even when the controls were stretched further, so a caller can use it as the lower
// limit for resizing.
SIZE LayoutDialogControls(CWnd& wnd, const std::vector<LayoutControl>& controls, const SIZE* pClientSize)
{
    CLayout layout(controls);
    const SIZE natural = layout.Measure();
    SIZE client = pClientSize ? *pClientSize : natural;
    // Each direction is raised on its own: a client of 500 by 100 with a natural size of 324 by
    // 264 is laid out as 500 by 264.
    client.cx = std::max(client.cx, natural.cx);
    client.cy = std::max(client.cy, natural.cy);
    layout.Place(client);
    for (const LayoutControl& control : controls)
        if (control.pWnd->GetClassName() == "SysTabControl32")
            PlaceTabPages(*control.pWnd);
    return natural;
}
