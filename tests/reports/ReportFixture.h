// Fixtures of the report tests: a run whose rows live in memory (the
// columns of each row in order, so the first ones are the group keys), the
// hooks it saw, and the display list of a formatted report as text lines.
#pragma once

#include "tests/support/RecordingDC.h"
#include "reports/ReportEngine.h"
#include "tests/support/PaperCaps.h"
#include "values/Type.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// A value of a fixture row.
std::unique_ptr<CType> Text(const std::string& text);
std::unique_ptr<CType> Long(LONG value);
std::unique_ptr<CType> Key(LONG value);
std::unique_ptr<CType> Money(LONGLONG raw);  // hundredths of a euro
std::unique_ptr<CType> Flag(bool value);
std::unique_ptr<CType> Empty(LONG typeCode);

using FixtureRow = std::vector<std::pair<std::string, std::unique_ptr<CType>>>;

class CMemoryReportSource : public CReportSource {
public:
    std::vector<FixtureRow> rows;
    size_t current = 0;
    // Every hook call as a word ("group 1", "page", "record", "end"), in order.
    std::vector<std::string> calls;
    // Fields the view answers (by name); everything else comes from the row.
    std::function<std::unique_ptr<CType>(const std::string& name)> viewField;
    // The group level the view leaves after a record (0: none).
    std::function<BYTE(size_t row)> groupBreak;
    CDateTime runTime{2024, 3, 5, 14, 7, 9};

    void AddRow(FixtureRow row) { rows.push_back(std::move(row)); }

    BOOL IsMemoryData() override { return FALSE; }
    BOOL MoveFirst() override;
    BOOL MoveNext() override;
    BOOL MovePrev() override;
    BOOL MoveLast() override;
    BOOL IsEOF() override { return current >= rows.size(); }
    LONG GetKeyColumn(int nColumn) override;
    CType* FindDataField(const char* pszName) override;
    CType* GetFieldValue(const char* pszName, COLORREF* pColour) override;
    BOOL OnGroupStart(BOOL bPass) override;
    BOOL OnPageStart() override;
    BOOL OnRecordStart() override;
    BOOL OnRecordEnd(BYTE& nGroupBreak) override;
    BOOL OnCustomDraw(const CReportDrawState& state) override { return FALSE; }
    CDateTime GetRunTime() override { return runTime; }
    std::string GetAppName() override { return "zirbo"; }

private:
    std::unique_ptr<CType> m_answer;
};

// A report definition with the program's fonts and pens and the given layout.
REPORTDEFINITION FixtureDefinition(REPORTLAYOUT& layout);

// The page mapping of a layout on a page where one layout unit is one
// device unit (0.1 mm at 254 dpi).
CPageMapping IdentityMapping(const REPORTLAYOUT& layout);

// Formats the layout over the rows with fixed metrics on the identity
// mapping; the engine stays for inspection.
struct CFormattedReport {
    CFixedMetrics metrics;
    CRecordingDC dc{PaperCaps(2970, 2970, 254), metrics};
    REPORTDEFINITION definition;
    std::unique_ptr<CReportEngine> engine;
    BOOL ok = FALSE;

    // Formats at once unless told not to (Run formats).
    CFormattedReport(REPORTLAYOUT& layout, CMemoryReportSource& source, bool run = true);
    BOOL Run();
    // The display list, one line per element: "<page> text|frame l,t,r,b
    // #<item>[ p0] | text", a marker as "---- page break".
    // With textsOnly the frames are left out.
    std::vector<std::string> Dump(bool textsOnly = false) const;
};
