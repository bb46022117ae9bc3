// Texts of stored keys that may no longer exist in the current period, the
// group filter of the contribution-group list and the employee category of
// the reports.
#include "calc/BerDaten.h"
#include "values/Type.h"

// Moves g_BerDaten from record to record for the backward searches; date and
// parameter month stay.
struct CBerDatenSuche {
    // Index and record pointer are changed together so that lookups and GetIndex agree. The index
    // is not checked, so it must lie within the period records.
    static void MoveTo(int index)
    {
        std::span<const TBerDatenZeitraum> z = GetBerDatenZeitraeume();
        g_BerDaten.m_Index = index;
        g_BerDaten.m_Zeitraum = &z[static_cast<std::size_t>(index)];
    }

    // Searches the records backwards from the current one until found returns
    // a text or the first record has been searched.
    template <class Found>
    static const char* Backwards(Found found)
    {
        // The loop has no condition of its own; the test for 0 comes after the search so that the
        // first record is searched too. Starting at index 2, it looks at 2, 1 and 0 and then
        // returns null.
        for (int i = g_BerDaten.GetIndex();; --i) {
            MoveTo(i);
            if (const char* text = found())
                return text;
            if (i == 0)
                return nullptr;
        }
    }

    // Starts at the last record, so a key that occurs in several periods yields its most recent
    // text. The state object is created before the cursor moves and lives until the search has
    // returned.
    template <class Found>
    static const char* Latest(Found found)
    {
        CBerDatenState state;
        g_BerDaten.SetLastPeriod();
        return Backwards(found);
    }
};

// The lambda runs once per record and sees the one MoveTo has just selected, because FindDVA takes
// no period. A null text counts as not found and the search goes on to older records.
const char* GetDVATextLatest(std::int32_t key)
{
    return CBerDatenSuche::Latest([key] {
        const TDienstverhaeltnisart* d = FindDVA(key);
        return d ? d->LangText : nullptr;
    });
}

const char* GetDVATextLatest2(std::int32_t key)
{
    return CBerDatenSuche::Latest([key] {
        const TDienstverhaeltnisart* d = FindDVA(key);
        return d ? d->KurzText : nullptr;
    });
}

const char* GetBeitragsgruppeTextLatest(std::int32_t key)
{
    return CBerDatenSuche::Latest([key] {
        const TBeitragsgruppe* g = FindBeitragsgruppe(key);
        return g ? g->Text : nullptr;
    });
}

const char* GetLStTypTextLatest(std::int32_t key)
{
    return CBerDatenSuche::Latest([key] {
        const TLStTyp* t = FindLStTyp(key);
        return t ? t->LangText : nullptr;
    });
}

const char* GetLStTypTextLatest2(std::int32_t key)
{
    return CBerDatenSuche::Latest([key] {
        const TLStTyp* t = FindLStTyp(key);
        return t ? t->KurzText : nullptr;
    });
}

// Searched by step index instead of a stored key, so an older record is reached only when newer
// ones give no text for that index.
const char* GetPendlerpauschaleTextLatest(int index)
{
    return CBerDatenSuche::Latest([index] {
        const TPendlerpauschale* p = GetPendlerpauschaleEntry(index);
        return p ? p->Text : nullptr;
    });
}

const char* GetPendlerpauschaleAnteilTextLatest(int index)
{
    return CBerDatenSuche::Latest([index] {
        const TPendlerAnteil* a = GetPendlerpauschaleAnteilEntry(index);
        return a ? a->Text : nullptr;
    });
}

// Unlike the Latest functions, the search starts at the record for the given date, so later
// periods are not considered. outRate may be null; otherwise it is 0 whenever null is returned.
const char* GetBeitragsgruppeText(std::int32_t key, const CDateTime& date, std::int32_t* outRate)
{
    if (outRate)
        *outRate = 0;
    if (key == 0)
        return nullptr;
    CBerDatenState state;
    g_BerDaten.SetPeriod(date, FALSE);
    const TBeitragsgruppe* found = nullptr;
    // Backwards returns only the text, so the row is captured by reference for the rate
    // calculation below.
    CBerDatenSuche::Backwards([key, &found]() -> const char* {
        found = FindBeitragsgruppe(key);
        return found ? found->Text : nullptr;
    });
    if (!found)
        return nullptr;
    // Adds the four total rates in hundredths of a percent; the DN fields are left out. For
    // instance 700 + 100 + 2000 + 600 gives 3400, which is 34.00 %.
    if (outRate)
        *outRate = found->KVGesamt + found->UV + found->PVGesamt + found->AVGesamt;
    return found->Text;
}

// Looks the key up in the current period and returns the row only if it passes each test in turn.
// With noFilter set, every group found is returned unchecked.
const TBeitragsgruppe* FindBeitragsgruppeFiltered(std::int32_t key, BOOL requireUsable, BOOL allowDerived,
                                                  std::int32_t salaried, std::int32_t category,
                                                  std::int32_t attribute17, BOOL noFilter)
{
    const TBeitragsgruppe* g = FindBeitragsgruppe(key);
    if (!g || noFilter)
        return g;
    // The flag becomes 0 or 1 here, so a salaried value other than these matches no group.
    if (static_cast<std::int32_t>(g->IsAngestellter()) != salaried)
        return nullptr;
    if (g->Typ == 0) {
        bool accepted = true;
        switch (category) {
        case 0:
            accepted = !g->IsLehrling();
            break;
        case 1:
        case 2:
        case 3:
        case 4:
            accepted = g->IsKategorie(category);
            break;
        case 5:
            // Category 5 takes the apprentice groups that carry none of the four category flags.
            accepted = g->IsLehrling() && !g->IsKategorie(1) && !g->IsKategorie(2) && !g->IsKategorie(3) &&
                       !g->IsKategorie(4);
            break;
        // Any other category value places no restriction on groups of type 0.
        default:
            break;
        }
        if (!accepted)
            return nullptr;
    } else if (g->IsLehrling() != (category != 0)) {
        // Groups of the other types are only split into apprentice or not: categories 1 to 5 all
        // accept any apprentice group, and 0 accepts the rest.
        return nullptr;
    }
    if (g->Typ == 0 && static_cast<std::int32_t>(g->IsBonus()) != attribute17)
        return nullptr;
    if (g->IsAbgeleitet() && !allowDerived)
        return nullptr;
    if (requireUsable == 1 && !g->IsVerwendbar())
        return nullptr;
    return g;
}

// The first matching test wins, in the order employment kind, apprentice, disability, age; null
// means no category applies.
const char* GetDNKategorieText(const CDateTime& date, std::int32_t kindKey, std::int32_t apprentice,
                               const CDateTime& birthDate, std::int32_t disabilityDegree)
{
    // -1 has every bit set and would pass the bit test below, so it is excluded along with the
    // empty value.
    if (kindKey != -1 && kindKey != EMPTY_LONG) {
        if (kindKey & kDVAGeringfuegig)
            return "geringfügiges DV";
        if (kindKey & kDVAFreierDienstvertrag)
            return "freies DV";
    }
    if (apprentice != 0 && apprentice != 255)
        return "Lehrling";
    // The degree is in hundredths of a percent: 5000 is 50 % and qualifies, 4999 does not.
    if (disabilityDegree > 4999)
        return "behindert >= 50%";
    if (birthDate.IsEmpty())
        return nullptr;
    // The year difference is one too high until the birthday is reached. Born 1970-06-15, a person
    // is 54 on 2025-06-14 and gets null, but 55 a day later and gets the text.
    int age = BerDatenJahr(date) - BerDatenJahr(birthDate);
    if (BerDatenMonat(date) < BerDatenMonat(birthDate) ||
        (BerDatenMonat(date) == BerDatenMonat(birthDate) && BerDatenTag(date) < BerDatenTag(birthDate)))
        --age;
    return age >= 55 ? "über 55 Jahre" : nullptr;
}
