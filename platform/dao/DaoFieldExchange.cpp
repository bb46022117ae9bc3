/*
 * Moves one row's values between a recordset and its bound values, a single operation per pass.
 * Column and LoadColumn share NextColumn, which turns a name into an index and advances the call
 * position. Param keeps its own count.
 */
#include "platform/dao/DaoFieldExchange.h"

#include "platform/dao/DaoRecordset.h"

namespace {

int ColumnOf(CDaoRecordset* prs, int place, const char* name)
{
    const int index = prs->FindColumnAt(place, name);
    if (index < 0)
        throw CDaoException(3265, std::string("Item not found in this collection. (") + name + ")");
    return index;
}

}  // namespace

int CDaoFieldExchange::NextColumn(const char* name)
{
    const int place = m_nColumn++;
    const int known = m_nKnownColumn;
    // Cleared at once, so a position supplied by the caller serves one column and never the next.
    m_nKnownColumn = -1;
    return known >= 0 ? known : ColumnOf(m_prs, place, name);
}

void CDaoFieldExchange::Column(const char* name, CDaoValue& value)
{
    if (m_nOperation == BindParam)
        return;
    if (IsLoading()) {
        value = LoadColumn(name);
        return;
    }
    const int index = NextColumn(name);
    if (IsMarking())
        m_prs->MarkColumn(index, value);
}

const CDaoValue& CDaoFieldExchange::LoadColumn(const char* name)
{
    static const CDaoValue kNull;
    const int index = NextColumn(name);
    return m_nOperation == Fixup ? m_prs->ColumnValue(index) : kNull;
}

void CDaoFieldExchange::Param(CDaoValue& value)
{
    if (m_nOperation == BindParam)
        m_prs->ExchangeParam(m_nParam, value);
    ++m_nParam;
}
