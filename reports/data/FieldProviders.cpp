// The dispatch tables of the report fields, in the order of their source.
// A null member: the family's provider is not part of the program yet.
#include "reports/data/FieldProviders.h"

#include <algorithm>

namespace {

using V = CMainView;

}  // namespace

// clang-format off
const std::vector<CPassProviderRow> g_PassProviders = {
};

const std::vector<CFieldProviderRow> g_FieldProviders = {
};
// clang-format on

namespace {

template <class Row>
const Row* FindRow(const std::vector<Row>& table, WORD nDataId)
{
    for (const Row& row : table)
        if (std::find(row.ids.begin(), row.ids.end(), nDataId) != row.ids.end())
            return &row;
    return nullptr;
}

}  // namespace

const CPassProviderRow* FindPassProvider(WORD nDataId)
{
    return FindRow(g_PassProviders, nDataId);
}

const CFieldProviderRow* FindFieldProvider(WORD nDataId)
{
    return FindRow(g_FieldProviders, nDataId);
}
