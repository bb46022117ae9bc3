// The dispatch tables of the report fields, in the order of their source.
// A null member: the family's provider is not part of the program yet.
#include "reports/data/FieldProviders.h"

#include <algorithm>

namespace {

using V = CMainView;

}  // namespace

// clang-format off
const std::vector<CPassProviderRow> g_PassProviders = {
    {{65274, 65277, 65435, 65436, 65516, 65517, 65518},        &V::GetKassaUeberweisungFieldValue,           nullptr,                            "GetKassaUeberweisungFieldValue"},
};

const std::vector<CFieldProviderRow> g_FieldProviders = {
    {{65197},                                                  &V::GetMBGMUmstellungFieldValue,          nullptr,                                     "GetMBGMUmstellungFieldValue"},
    {{65200, 65202},                                           &V::GetMBGMFieldValue,                    nullptr,                                     "GetMBGMFieldValue"},
    {{65274, 65277, 65345, 65426, 65435, 65436, 65516, 65517, 65518},
                                                               nullptr,                                  &V::GetKassaUeberweisungFieldValue,          "GetKassaUeberweisungFieldValue"},
    {{65283},                                                  &V::GetSEPAUmstellungFieldValue,          nullptr,                                     "GetSEPAUmstellungFieldValue"},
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
