#include "platform/dao/DaoFieldExchange.h"

#include "platform/dao/DaoRecordset.h"

namespace {

int ColumnOf(CDaoRecordset* prs, int place, const char* name) {
    const int index = prs->FindColumnAt(place, name);
    if (index < 0) throw CDaoException(3265, std::string("Item not found in this collection. (") + name + ")");
    return index;
}

}  // namespace

void CDaoFieldExchange::Column(const char* name, CDaoValue& value) {
    if (m_nOperation == BindParam) return;
    if (IsLoading()) {
        value = LoadColumn(name);
        return;
    }
    const int index = ColumnOf(m_prs, m_nColumn++, name);
    if (IsMarking()) m_prs->MarkColumn(index, value);
}

const CDaoValue& CDaoFieldExchange::LoadColumn(const char* name) {
    static const CDaoValue kNull;
    const int index = ColumnOf(m_prs, m_nColumn++, name);
    return m_nOperation == Fixup ? m_prs->ColumnValue(index) : kNull;
}

void CDaoFieldExchange::Param(CDaoValue& value) {
    if (m_nOperation == BindParam) m_prs->ExchangeParam(m_nParam, value);
    ++m_nParam;
}
