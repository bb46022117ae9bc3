/*
 * Runs the report engine over rows held in memory and turns the elements it lays out into text
 * lines that a test can compare. Small factories make the typed values of the rows, and the source
 * moves an index through them, answers fields by name and logs the group, page and record events
 * in the order they arrive. The formatted report ties a layout and a source to an engine under a
 * fixed page mapping; the dump has elements to show only after a run.
 */
#include "tests/reports/ReportFixture.h"

#include "reports/data/ReportTables.h"
#include "values/TypeBool.h"
#include "values/TypeMoney.h"
#include "values/TypeNum.h"
#include "values/TypeText.h"

#include <cstdio>

std::unique_ptr<CType> Text(const std::string& text)
{
    return std::make_unique<CText>(text);
}

std::unique_ptr<CType> Long(LONG value)
{
    return std::make_unique<CLong>(value);
}

std::unique_ptr<CType> Key(LONG value)
{
    return std::make_unique<CKey>(value);
}

std::unique_ptr<CType> Money(LONGLONG raw)
{
    return std::make_unique<CMoney>(raw);
}

std::unique_ptr<CType> Flag(bool value)
{
    return std::make_unique<CBool>(value ? 1 : 0);
}

// The value is built with its type first and emptied last, so an empty amount stays distinct from
// 0 and still has its kind. A type code without a case gives an empty text.
std::unique_ptr<CType> Empty(LONG typeCode)
{
    std::unique_ptr<CType> value;
    switch (typeCode) {
    case TYPE_MONEY:
        value = std::make_unique<CMoney>(0);
        break;
    case TYPE_LONG:
        value = std::make_unique<CLong>(0);
        break;
    case TYPE_KEY:
        value = std::make_unique<CKey>(0);
        break;
    case TYPE_BOOL:
        value = std::make_unique<CBool>(0);
        break;
    default:
        value = std::make_unique<CText>(std::string());
        break;
    }
    value->SetEmpty();
    return value;
}

// Succeeds without rows too; the index then equals the row count, which the lookups treat as no
// row.
BOOL CMemoryReportSource::MoveFirst()
{
    current = 0;
    return TRUE;
}

// May step one past the last row and no further: with two rows the index stops at 2.
BOOL CMemoryReportSource::MoveNext()
{
    if (current < rows.size())
        ++current;
    return TRUE;
}

BOOL CMemoryReportSource::MovePrev()
{
    if (current == 0)
        return FALSE;
    --current;
    return TRUE;
}

BOOL CMemoryReportSource::MoveLast()
{
    if (rows.empty())
        return FALSE;
    current = rows.size() - 1;
    return TRUE;
}

// A row past the end, a column out of range or a value that is not numeric gives 0. A negative
// column turns into a huge index in the cast and fails the same check.
LONG CMemoryReportSource::GetKeyColumn(int nColumn)
{
    if (current >= rows.size() || static_cast<size_t>(nColumn) >= rows[current].size())
        return 0;
    const auto* num = dynamic_cast<const CBaseNum*>(rows[current][static_cast<size_t>(nColumn)].second.get());
    return num ? num->GetValue() : 0;
}

CType* CMemoryReportSource::FindDataField(const char* pszName)
{
    if (current >= rows.size())
        return nullptr;
    for (auto& [name, value] : rows[current])
        if (name == pszName)
            return value.get();
    return nullptr;
}

// The view's answer goes before the row's own column, and an unknown name gives an empty text, not
// null. An answer held in m_answer lives only until the next call that sets it again.
CType* CMemoryReportSource::GetFieldValue(const char* pszName, COLORREF*)
{
    if (viewField) {
        m_answer = viewField(pszName);
        if (m_answer)
            return m_answer.get();
    }
    if (CType* field = FindDataField(pszName))
        return field;
    m_answer = Text("");
    return m_answer.get();
}

BOOL CMemoryReportSource::OnGroupStart(BOOL bPass)
{
    calls.push_back(bPass ? "start" : "group");
    return TRUE;
}

BOOL CMemoryReportSource::OnPageStart()
{
    calls.push_back("page");
    return TRUE;
}

BOOL CMemoryReportSource::OnRecordStart()
{
    calls.push_back("record");
    return TRUE;
}

BOOL CMemoryReportSource::OnRecordEnd(BYTE& nGroupBreak)
{
    calls.push_back("end");
    // Without a callback the caller's break level stays as it came in.
    if (groupBreak)
        nGroupBreak = groupBreak(current);
    return TRUE;
}

REPORTDEFINITION FixtureDefinition(REPORTLAYOUT& layout)
{
    return REPORTDEFINITION{g_ReportFonts, g_nReportFonts, g_ReportPens, g_nReportPens, &layout, 1};
}

CPageMapping IdentityMapping(const REPORTLAYOUT& layout)
{
    CPageMapping mapping;
    mapping.ok = TRUE;
    // Equal extents map one layout unit to one device unit, so dumped positions can be read
    // against the layout.
    mapping.windowExt = SIZE{254, 254};
    mapping.viewportExt = SIZE{254, 254};
    mapping.designWidth = layout.right;
    mapping.designHeight = layout.bottom;
    // The second copy lies 100 units beyond the first: a layout with right edge 2000 puts it at
    // 2100,0, a vertical split below the bottom edge instead.
    if (layout.flags & (REPORT_TWO_COPIES | REPORT_TWO_UP))
        mapping.secondCopyOffset = (layout.flags & REPORT_SPLIT_VERTICAL) ? POINT{0, layout.bottom + 100}
                                                                          : POINT{layout.right + 100, 0};
    return mapping;
}

// The definition keeps the layout's address, so the layout must outlive this object.
CFormattedReport::CFormattedReport(REPORTLAYOUT& layout, CMemoryReportSource& source, bool run)
    : definition(FixtureDefinition(layout))
{
    engine = std::make_unique<CReportEngine>(definition, layout, source);
    engine->SetPageMapping(IdentityMapping(layout));
    if (run)
        Run();
}

BOOL CFormattedReport::Run()
{
    ok = engine->BeginPrinting(dc);
    return ok;
}

// A text reads like "1 text 10,20,300,40 #5 | Lohn". Page breaks stay in the list even when frames
// are left out.
std::vector<std::string> CFormattedReport::Dump(bool textsOnly) const
{
    std::vector<std::string> lines;
    int page = 1;
    for (const REPORTELEMENT& e : engine->GetElements()) {
        if (e.IsPageBreak()) {
            lines.push_back("---- page break");
            ++page;
            continue;
        }
        if (textsOnly && e.frame)
            continue;
        char buf[96];
        std::snprintf(buf, sizeof buf, "%d %s %ld,%ld,%ld,%ld #%ld%s", page, e.frame ? "frame" : "text",
                      static_cast<long>(e.rect.left), static_cast<long>(e.rect.top), static_cast<long>(e.rect.right),
                      static_cast<long>(e.rect.bottom), static_cast<long>(e.item ? e.item->number : 0),
                      e.parity ? "" : " p0");
        std::string line = buf;
        if (!e.frame)
            line += " | " + e.text;
        lines.push_back(line);
    }
    return lines;
}
