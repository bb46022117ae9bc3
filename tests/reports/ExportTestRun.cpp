/*
 * Feeds the export writer from rows held in memory and hands back the bytes it produced. The move
 * methods shift one row index, field lookups read at that index, and the hooks log their call
 * before running an optional callback, so a test can compare both output and call order.
 */
#include "tests/reports/ExportTestRun.h"

#include "reports/ExportWriter.h"
#include "tests/support/TempFolder.h"
#include "values/TypeDate.h"
#include "values/TypeText.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>

CExportTestRun::CExportTestRun(std::vector<std::string> columns, CDateTime runTime)
    : m_columns(std::move(columns)), m_runTime(runTime)
{
    for (size_t i = 0; i < m_columns.size(); ++i)
        m_index[m_columns[i]] = i;
}

CType* CExportTestRun::GetColumn(size_t nRow, const std::string& name) const
{
    // Null for an unknown column or a row past the end, which lets GetFieldValue fall through to
    // its empty text.
    const auto it = m_index.find(name);
    return it == m_index.end() || nRow >= m_rows.size() ? nullptr : m_rows[nRow][it->second].get();
}

BOOL CExportTestRun::MoveFirst()
{
    m_nRow = 0;
    return TRUE;
}

BOOL CExportTestRun::MoveNext()
{
    ++nMoves;
    // Stops at the row count, the position IsEOF reports as the end; further calls still count as
    // moves.
    if (m_nRow < m_rows.size())
        ++m_nRow;
    return TRUE;
}

BOOL CExportTestRun::MovePrev()
{
    ++nMoves;
    if (m_nRow > 0)
        --m_nRow;
    return TRUE;
}

BOOL CExportTestRun::MoveLast()
{
    ++nMoves;
    m_nRow = m_rows.empty() ? 0 : m_rows.size() - 1;
    return TRUE;
}

CType* CExportTestRun::GetFieldValue(const char* pszName)
{
    std::string name = pszName;
    size_t nRow = m_nRow;
    if (name.size() > 3 && name.rfind("V_", 0) == 0) {
        name = name.substr(2);
        // The first row has no predecessor and reads itself; at index 2, "V_Nr" reads "Nr" from
        // row 1.
        nRow = nRow > 0 ? nRow - 1 : nRow;
    }
    // The run owns the answer, so a pointer returned from here lasts only until the next call.
    m_pAnswer.reset(answer ? answer(name, *this) : nullptr);
    if (m_pAnswer)
        return m_pAnswer.get();
    if (CType* pColumn = GetColumn(nRow, name))
        return pColumn;
    m_pAnswer = std::make_unique<CText>(std::string());
    return m_pAnswer.get();
}

CDateTime CExportTestRun::GetDateTimeField(const char* pszName)
{
    // No name means the run's own time; a value that is not a date gives a default CDateTime.
    if (!pszName || !*pszName)
        return m_runTime;
    const auto* pDate = dynamic_cast<const CBaseDate*>(GetFieldValue(pszName));
    return pDate ? pDate->GetValue() : CDateTime();
}

BOOL CExportTestRun::ComputeFieldValue(BOOL bPass)
{
    calls.push_back(bPass ? "pass 1" : "pass 0");
    return computeFieldValue ? computeFieldValue(bPass) : TRUE;
}

BOOL CExportTestRun::GetFieldOverride(const EXPORTRECORD* pSeparator)
{
    calls.push_back("override");
    return fieldOverride ? fieldOverride(pSeparator) : FALSE;
}

BOOL CExportTestRun::SkipItem()
{
    calls.push_back("skip");
    return skipItem ? skipItem() : FALSE;
}

BOOL CExportTestRun::OnRecordStart()
{
    calls.push_back("start");
    return TRUE;
}

BOOL CExportTestRun::OnRecordEnd()
{
    calls.push_back("end");
    return TRUE;
}

void CExportTestRun::OnFileClosed()
{
    calls.push_back("closed");
}

std::string WriteExportFile(CExportRun& run, const EXPORTLAYOUT& layout, BOOL bAppend, const std::string& before,
                            BOOL bMarker)
{
    const CTempFolder folder;
    const std::string path = folder.File("Export.txt");
    if (!before.empty())
        std::ofstream(path, std::ios::binary) << before;
    {
        CExportWriter writer(run, layout, path);
        writer.SetCodePageMarker(bMarker);
        EXPECT_TRUE(writer.WriteFile(bAppend, FALSE));
    }
    std::ostringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}
