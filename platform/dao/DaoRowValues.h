// The values of a cursor's current row, each converted from the form the
// cursor keeps it in when it is first read in that row: a move over a row
// of a hundred columns costs only the columns its reader asks for.
#pragma once

#include "platform/dao/DaoDefs.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

class CDaoLazyRow {
public:
    // The column's value (index within the row).
    const CDaoValue& operator[](size_t index) const
    {
        return m_pendingCount && m_pending[index] ? Convert(index) : m_values[index];
    }
    // The column's value handed to visit as the engine typed it (nullptr,
    // std::int64_t, double or a std::string_view of the text), without a
    // conversion when it is still packed; valid until the row changes.
    template <class F>
    decltype(auto) Visit(size_t index, F&& visit) const;
    // Every value, all converted.
    const std::vector<CDaoValue>& All() const
    {
        if (m_pendingCount) ConvertAll();
        return m_values;
    }

    // The values to write to, every one converted: a row read or changed.
    std::vector<CDaoValue>& Values()
    {
        if (m_pendingCount) ConvertAll();
        return m_values;
    }
    // Shows the row of count packed values (see below) that starts at p:
    // each is converted when first read. The bytes must stay where they are
    // until the next row is shown.
    void ShowPacked(const char* p, size_t count);

private:
    const CDaoValue& Convert(size_t index) const;
    void ConvertAll() const;

    mutable std::vector<CDaoValue> m_values;
    // The start of each column's packed value while it is not converted.
    mutable std::vector<const char*> m_pending;
    mutable size_t m_pendingCount = 0;
};

// Packed values: a tag byte each, then the 8 bytes of an integer or a
// floating value, or the length (4 bytes) and the bytes of a text.
enum : char { kDaoPackedNull, kDaoPackedInteger, kDaoPackedReal, kDaoPackedText };

template <class F>
decltype(auto) DaoVisitPacked(const char* p, F&& visit)
{
    switch (*p++) {
    case kDaoPackedInteger: {
        std::int64_t n;
        std::memcpy(&n, p, sizeof n);
        return visit(n);
    }
    case kDaoPackedReal: {
        double d;
        std::memcpy(&d, p, sizeof d);
        return visit(d);
    }
    case kDaoPackedText: {
        std::uint32_t n;
        std::memcpy(&n, p, sizeof n);
        return visit(std::string_view(p + sizeof n, n));
    }
    default: return visit(nullptr);
    }
}

template <class F>
decltype(auto) DaoVisitValue(const CDaoValue& value, F&& visit)
{
    if (value.IsInteger()) return visit(value.AsInt64());
    if (value.IsReal()) return visit(value.AsDouble());
    if (const std::string* text = value.TextPtr()) return visit(std::string_view(*text));
    return visit(nullptr);
}

template <class F>
decltype(auto) CDaoLazyRow::Visit(size_t index, F&& visit) const
{
    if (m_pendingCount && m_pending[index]) return DaoVisitPacked(m_pending[index], visit);
    return DaoVisitValue(m_values[index], visit);
}

// The current row of a recordset by column position, or the values of the
// row being edited or added: what CDaoRecordset::ColumnValue gives, each
// value converted when first read. Valid while the recordset stays on the
// row; empty (false) off a row.
class CDaoRowValues {
public:
    CDaoRowValues() = default;
    explicit CDaoRowValues(const CDaoValue* edit) : m_edit(edit) {}
    explicit CDaoRowValues(const CDaoLazyRow* row) : m_row(row) {}

    explicit operator bool() const { return m_edit || m_row; }
    const CDaoValue& operator[](size_t index) const { return m_edit ? m_edit[index] : (*m_row)[index]; }
    template <class F>
    decltype(auto) Visit(size_t index, F&& visit) const
    {
        return m_edit ? DaoVisitValue(m_edit[index], visit) : m_row->Visit(index, visit);
    }

private:
    const CDaoValue* m_edit = nullptr;
    const CDaoLazyRow* m_row = nullptr;
};
