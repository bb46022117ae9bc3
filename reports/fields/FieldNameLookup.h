// What the name tables of the field road found for a field's name. Every
// field of every record of a file passes the road, and the tables a name
// is compared against (the common fields, then those of the run's family)
// answer the same for the same name: so each name is looked up in them
// once, the first time the view is asked for it, and every later record
// and run takes the rows found then. The road still calls the rows'
// functions in the same order for every request; only the search is kept.
#pragma once

#include <cstddef>
#include <cstring>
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

// The lookups of the names met so far, by name. A file's records ask for
// their fields in the same order record after record: the name that
// followed the last one asked the time before is compared first, and only
// another name is hashed.
class CFieldNameLookups {
public:
    CFieldNameLookups() = default;
    // A copy keeps the lookups and learns the order anew.
    CFieldNameLookups(const CFieldNameLookups& other) : m_byName(other.m_byName) { Relink(); }
    CFieldNameLookups& operator=(const CFieldNameLookups& other)
    {
        m_byName = other.m_byName;
        Relink();
        return *this;
    }

    CFieldNameLookup& Find(const char* pszName)
    {
        Entry* pAfter = m_pLast ? m_pLast->pAfter : nullptr;
        if (!pAfter || std::strcmp(pAfter->pName->c_str(), pszName) != 0) {
            const std::string_view name(pszName);
            auto it = m_byName.find(name);
            if (it == m_byName.end()) {
                it = m_byName.emplace(std::string(name), Entry{}).first;
                it->second.pName = &it->first;
            }
            pAfter = &it->second;
            if (m_pLast)
                m_pLast->pAfter = pAfter;
        }
        m_pLast = pAfter;
        return pAfter->lookup;
    }

private:
    void Relink()
    {
        for (auto& [name, entry] : m_byName) {
            entry.pName = &name;
            entry.pAfter = nullptr;
        }
        m_pLast = nullptr;
    }

    struct Entry {
        CFieldNameLookup lookup;
        const std::string* pName = nullptr;  // the map's key
        Entry* pAfter = nullptr;             // the entry asked for after this one the last time
    };
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    // The map's keys and values stay where they are while names are added.
    std::unordered_map<std::string, Entry, Hash, std::equal_to<>> m_byName;
    Entry* m_pLast = nullptr;
};
