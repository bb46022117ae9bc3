/*
 * Steps through sub-tables of the global g_BerDaten and hands out one row per call as a key and a
 * text, with null at the end. Constructors only set the period; rows are looked up again on every
 * fetch, so moving g_BerDaten between calls changes what the next call reads. The position is kept
 * in m_Cursor, which each GetNext advances past the rows it has consumed.
 */
#include "calc/BerDatenListen.h"

namespace {

// Row i of one of the current period's sub-tables, null past its end.
template <class T>
const T* Row(std::span<const T> rows, int i)
{
    // The sign is tested first because a negative i cast to size_t would become a huge number.
    return i >= 0 && static_cast<std::size_t>(i) < rows.size() ? &rows[static_cast<std::size_t>(i)] : nullptr;
}

}  // namespace

CDVA::CDVA(const CDateTime& date, int filter) : m_Filter(filter)
{
    g_BerDaten.SetPeriod(date, FALSE);
}

const char* CDVA::GetNext(LONG& key)
{
    while (const TDienstverhaeltnisart* d = Row(g_BerDaten.GetDienstverhaeltnisarten(), m_Cursor)) {
        // Advancing before the filter test keeps a hidden row from being read again forever after
        // continue.
        ++m_Cursor;
        if (m_Filter == 1 && d->Anzeigen == 0)
            continue;
        key = d->Key;
        return d->LangText;
    }
    return nullptr;
}

CSVGruppe::CSVGruppe(const CDateTime& date, BOOL requireUsable, BOOL allowDerived, LONG kindKey, LONG salaried,
                     LONG category, LONG attribute17, BOOL noFilter)
    : m_RequireUsable(requireUsable),
      m_AllowDerived(allowDerived),
      m_KindKey(kindKey),
      m_Salaried(salaried),
      m_Category(category),
      m_Attribute17(attribute17),
      m_NoFilter(noFilter)
{
    g_BerDaten.SetPeriod(date, FALSE);
}

const char* CSVGruppe::GetFirst(LONG& key)
{
    m_Cursor = 0;
    return GetNext(key);
}

const char* CSVGruppe::GetNext(LONG& key)
{
    const TDienstverhaeltnisart* kind = FindDVA(m_KindKey);
    if (!kind)
        return nullptr;
    while (const std::int32_t* groupKey = Row(kind->Gruppen, m_Cursor)) {
        ++m_Cursor;
        // A key of 0 ends the kind's group list even if the span is longer.
        if (*groupKey == 0)
            break;
        // Null here means unknown in this period or rejected by the filter; either way the loop
        // tries the next key.
        const TBeitragsgruppe* g = FindBeitragsgruppeFiltered(*groupKey, m_RequireUsable, m_AllowDerived, m_Salaried,
                                                              m_Category, m_Attribute17, m_NoFilter);
        if (g) {
            key = g->Key;
            return g->Text;
        }
    }
    return nullptr;
}

CLStTyp::CLStTyp(const CDateTime& date)
{
    g_BerDaten.SetPeriod(date, FALSE);
}

const char* CLStTyp::GetNext(LONG& key)
{
    const TLStTyp* t = Row(g_BerDaten.GetLStTypen(), m_Cursor);
    if (!t)
        return nullptr;
    ++m_Cursor;
    key = t->Key;
    return t->LangText;
}

CPendlerpauschale::CPendlerpauschale(const CDateTime& date)
{
    g_BerDaten.SetPeriod(date, FALSE);
}

const char* CPendlerpauschale::GetNext(LONG& key)
{
    const TPendlerpauschale* p = Row(g_BerDaten.GetPendlerpauschalen(), m_Cursor);
    if (!p)
        return nullptr;
    // The key is the position before the increment: at cursor 2 the caller gets key 2 and the
    // cursor moves to 3.
    key = m_Cursor++;
    return p->Text;
}

CPendlerpauschaleAnteil::CPendlerpauschaleAnteil(const CDateTime& date)
{
    g_BerDaten.SetPeriod(date, FALSE);
}

const char* CPendlerpauschaleAnteil::GetNext(LONG& key)
{
    const TPendlerAnteil* a = Row(g_BerDaten.GetPendlerAnteile(), m_Cursor);
    if (!a)
        return nullptr;
    key = m_Cursor++;
    return a->Text;
}
