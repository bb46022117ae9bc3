// What the name tables of the field road found for a field's name. Every
// field of every record of a file passes the road, and the tables a name
// is compared against (the common fields, then those of the run's family)
// answer the same for the same name: so each name is looked up in them
// once, the first time the view is asked for it, and every later record
// and run takes the rows found then. The road still calls the rows'
// functions in the same order for every request; only the search is kept.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

// A slot of a table not yet searched for the name.
inline constexpr int kNameNotLookedUp = -2;

struct CFieldNameLookup {
    // The row of the common fields and of the sender block; -1 none.
    int nCommon = kNameNotLookedUp;
    int nMaker = kNameNotLookedUp;
    // What the tables of the wage slips found: their kind of field and its
    // number (the table row, block or amount).
    int nSlipKind = kNameNotLookedUp;
    int nSlip = 0;
    // The row of the registrations' fields (MeldungExportFields.cpp).
    int nMeldung = kNameNotLookedUp;
};

// The lookups of the names met so far, by name.
class CFieldNameLookups {
public:
    CFieldNameLookup& Find(const char* pszName)
    {
        const std::string_view name(pszName);
        auto it = m_byName.find(name);
        if (it == m_byName.end())
            it = m_byName.emplace(std::string(name), CFieldNameLookup{}).first;
        return it->second;
    }

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    // The map's values stay where they are while names are added.
    std::unordered_map<std::string, CFieldNameLookup, Hash, std::equal_to<>> m_byName;
};
