// CReportRegistry: the report families' field providers.
#include "reports/ReportRegistry.h"

#include <stdexcept>
#include <string>

namespace {

// Enters a row's address under each id it lists, so a row with ids {5, 7} gives two entries to the
// same row. Nothing is copied: the table must outlive the registry and must not grow or move after
// the call.
template <class Row>
void AddRows(const std::vector<Row>& table, std::unordered_map<WORD, const Row*>& byId, const char* pszKind)
{
    // emplace leaves an existing entry untouched, so an id repeated within one row throws as well;
    // entries made before the throw stay.
    for (const Row& row : table)
        for (WORD id : row.ids)
            if (!byId.emplace(id, &row).second)
                throw std::logic_error(std::string("Die Daten ") + std::to_string(id) + " haben schon einen " +
                                       pszKind + " (" + row.pszProvider + ").");
}

// An unknown id yields null, so the caller must test the result before using the row.
template <class Row>
const Row* FindRow(const std::unordered_map<WORD, const Row*>& byId, WORD nId)
{
    const auto it = byId.find(nId);
    return it == byId.end() ? nullptr : it->second;
}

}  // namespace

void CReportRegistry::AddPassProviders(const std::vector<CFamilyPassProvider>& table)
{
    AddRows(table, m_passById, "Durchgangs-Lieferanten");
}

void CReportRegistry::AddFieldProviders(const std::vector<CFamilyFieldProvider>& table)
{
    AddRows(table, m_fieldById, "Feld-Lieferanten");
}

void CReportRegistry::AddRunChecks(const std::vector<CFamilyRunCheck>& table)
{
    AddRows(table, m_checkById, "Lauf-Prüfer");
}

// Duplicates are checked per map: an id that already has a pass or field provider can still get
// one here.
void CReportRegistry::AddRecordEndProviders(const std::vector<CFamilyRecordEndProvider>& table)
{
    AddRows(table, m_recordEndById, "Satzende-Lieferanten");
}

const CFamilyPassProvider* CReportRegistry::FindPassProvider(WORD nDataId) const
{
    return FindRow(m_passById, nDataId);
}

const CFamilyFieldProvider* CReportRegistry::FindFieldProvider(WORD nDataId) const
{
    return FindRow(m_fieldById, nDataId);
}

const CFamilyRunCheck* CReportRegistry::FindRunCheck(WORD nDataId) const
{
    return FindRow(m_checkById, nDataId);
}

const CFamilyRecordEndProvider* CReportRegistry::FindRecordEndProvider(WORD nDataId) const
{
    return FindRow(m_recordEndById, nDataId);
}
