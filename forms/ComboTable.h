// The bases of the lookup lists over a constant table: the rows of one layout
// and their count, owned by the table. Row(i) is the row at an index, null
// outside the table, so every list answers a bad index with its "no row"
// value (a null text, key -1) instead of reading past the table.
#pragma once

#include "values/ComboData.h"

template <class ROW>
class TComboTable : public CComboData {
public:
    int GetCount() override { return m_nCount; }

protected:
    TComboTable(const ROW* pRows, int nCount) : m_pRows(pRows), m_nCount(nCount) {}
    const ROW* Row(int row) const { return row >= 0 && row < m_nCount ? &m_pRows[row] : nullptr; }

private:
    const ROW* m_pRows;
    int m_nCount;
};

// A list whose rows carry their text and their key in two columns.
template <class ROW, const char* ROW::*TEXT, LONG ROW::*KEY>
class TKeyedComboTable : public TComboTable<ROW> {
public:
    const char* GetText(int row) override
    {
        const ROW* r = this->Row(row);
        return r ? r->*TEXT : nullptr;
    }
    LONG GetKey(int row) override
    {
        const ROW* r = this->Row(row);
        return r ? r->*KEY : -1;
    }

protected:
    using TComboTable<ROW>::TComboTable;
};
