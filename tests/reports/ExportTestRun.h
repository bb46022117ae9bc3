// A run for the export writer over rows of its own: named columns of field
// values, a "view" that may answer fields first, hooks that record their
// calls. "V_<name>" fields read the previous row, as the program's view
// answers them.
#pragma once

#include "reports/ExportRun.h"
#include "values/Type.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CExportTestRun : public CExportRun {
public:
    using Row = std::vector<std::shared_ptr<CType>>;

    explicit CExportTestRun(std::vector<std::string> columns, CDateTime runTime = CDateTime(2024, 2, 3, 9, 5, 7));

    void AddRow(Row row) { m_rows.push_back(std::move(row)); }
    size_t GetRowCount() const { return m_rows.size(); }

    // The view: answers a field (an owned value) or returns null.
    std::function<CType*(const std::string& name, CExportTestRun& run)> answer;
    std::function<BOOL(BOOL bPass)> computeFieldValue;
    std::function<BOOL(const EXPORTRECORD*)> fieldOverride;
    std::function<BOOL()> skipItem;
    BOOL takesPartInEveryRowGroup = TRUE;
    BOOL groupsRowsByKey = TRUE;
    // The moves after the first row (MoveNext, MovePrev, MoveLast): each
    // loads a row in the program's run.
    size_t nMoves = 0;
    // Every hook call, in order: "pass 1", "override", "skip", "start",
    // "end", "closed".
    std::vector<std::string> calls;

    size_t GetCurrentRow() const { return m_nRow; }
    CType* GetColumn(size_t nRow, const std::string& name) const;

    BOOL MoveFirst() override;
    BOOL MoveNext() override;
    BOOL MovePrev() override;
    BOOL MoveLast() override;
    BOOL IsEOF() override { return m_nRow >= m_rows.size(); }
    CType* GetKeyField() override { return m_rows[m_nRow][0].get(); }
    BOOL GroupsRowsByKey() override { return groupsRowsByKey; }
    CType* GetFieldValue(const char* pszName) override;
    CDateTime GetDateTimeField(const char* pszName) override;
    BOOL ComputeFieldValue(BOOL bPass) override;
    BOOL GetFieldOverride(const EXPORTRECORD* pSeparator) override;
    BOOL SkipItem() override;
    BOOL TakesPartInEveryRowGroup() override { return takesPartInEveryRowGroup; }
    BOOL OnRecordStart() override;
    BOOL OnRecordEnd() override;
    void OnFileClosed() override;

private:
    std::vector<std::string> m_columns;
    std::map<std::string, size_t> m_index;
    std::vector<Row> m_rows;
    size_t m_nRow = 0;
    CDateTime m_runTime;
    std::unique_ptr<CType> m_pAnswer;
};

// The file the export writer makes for the run, in a folder of its own: over
// a previous file that holds `before` (none when it is empty), appended to or
// written anew, with the option "ELDAHeader" or without.
std::string WriteExportFile(CExportRun& run, const EXPORTLAYOUT& layout, BOOL bAppend = FALSE,
                            const std::string& before = std::string(), BOOL bMarker = FALSE);
