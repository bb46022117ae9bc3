#include "platform/dao/DaoFieldExchange.h"

#include "platform/dao/DaoRecordset.h"

void CDaoFieldExchange::Column(const char* name, CDaoValue& value) {
    if (m_nOperation == BindParam) return;
    const int index = m_prs->FindColumnAt(m_nColumn++, name);
    if (index < 0) {
        throw CDaoException(3265, std::string("Item not found in this collection. (") + name + ")");
    }
    switch (m_nOperation) {
    case Fixup: value = m_prs->ColumnValue(index); break;
    case SetFieldNull: value = CDaoValue(); break;
    case MarkForAddNew:
    case MarkForEdit: m_prs->MarkColumn(index, value); break;
    default: break;
    }
}

void CDaoFieldExchange::Param(CDaoValue& value) {
    if (m_nOperation == BindParam) m_prs->ExchangeParam(m_nParam, value);
    ++m_nParam;
}
