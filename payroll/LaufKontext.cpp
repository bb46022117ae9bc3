/*
 * Remembers for the length of a payroll run what would otherwise be read from the database again,
 * and holds a new record's lines in memory until they are written together. The constructor makes
 * a context the active one and the destructor brings back the one before, so contexts have to end
 * in reverse order. For lines, HalteZeilen starts the holding and either SchreibeZeilen or
 * VerwirfZeilen ends it. Remembered values are tied to conditions such as a key, a cursor position
 * or the database's change stamp, and a lookup that cannot confirm them reports nothing found.
 */
#include "payroll/LaufKontext.h"

#include "db/DBData.h"
#include "db/DBDataList.h"
#include "db/DBDatabase.h"
#include "db/DBRecordset.h"
#include "db/DBRowList.h"
#include "db/TypePtr.h"
#include "payroll/LiveRecordLookup.h"
#include "payroll/MBGMCheck.h"
#include "payroll/Spalten.h"
#include "values/TypeFamily.h"

#include <algorithm>

namespace {

// The innermost context, or null outside a run; not owned.
CLaufKontext* g_pAktiv = nullptr;

// The master tables a run reads and never writes.
constexpr WORD g_NurGelesen[] = {DBID_LOHNART, DBID_BETRIEB,      DBID_GEMEINDE,    DBID_KOSTENSTELLE,
                                 DBID_KASSA,   DBID_KASSADGKONTO, DBID_GEWERKSCHAFT};

BOOL NurGelesen(const CDBData* record)
{
    return std::find(std::begin(g_NurGelesen), std::end(g_NurGelesen), record->GetTableId()) != std::end(g_NurGelesen);
}

}  // namespace

// Takes over the held rows and appends them to the table. verbraucht is the number of temporary
// keys given out; where it exceeds the rows left, that many AutoNumbers are skipped, so 5 keys and
// 3 rows skip 2 and numbering goes on as if each line had been stored at once.
BOOL SchreibeGehalteneZeilen(CDBData* rows, std::unique_ptr<CDBRowList> zeilen, long verbraucht, LONG recordKey)
{
    // Read before the list is moved into the record object, after which zeilen is null.
    const long anzahl = static_cast<long>(zeilen->GetCount());
    const long uebersprungen = verbraucht > anzahl ? verbraucht - anzahl : 0;
    // Without rows there is nothing to append, but numbers used by lines that were removed again
    // still have to be skipped.
    if (anzahl == 0)
        return uebersprungen == 0 || rows->GetDatabase()->SkipAutoNumbers(rows->GetTableName(), uebersprungen);
    if (!rows->IsFilteredByValue("AbrechnungNr", EMPTY_LONG) && !rows->SeekFilter("AbrechnungNr", EMPTY_LONG))
        return FALSE;
    rows->UseMemoryRows(std::move(zeilen));
    // The lines were built before the record had its key, so it is put into each row while they
    // are still in memory. An empty recordKey leaves the rows as they are.
    if (recordKey != EMPTY_LONG) {
        for (rows->MoveFirst(); !rows->IsEOF(); rows->MoveNext()) {
            rows->Edit();
            SchreibeZahl(rows, "AbrechnungNr", recordKey);
            rows->Update();
        }
    }
    // The file holds no rows of the new record to replace.
    return rows->AddMemoryRows(uebersprungen);
}

// The row limit for HatZeilen grows with the run: 50 employments give 1000, 100 give 1600.
// m_pVorher takes the old active context in the initialiser list, before the body replaces it.
CLaufKontext::CLaufKontext(CDBDatabase* db, size_t dienstverhaeltnisse)
    : m_pDatabase(db),
      m_nZeilenGrenze(static_cast<long>(std::max<size_t>(1000, 16 * dienstverhaeltnisse))),
      m_pVorher(g_pAktiv),
      m_pMBGMZeilen(std::make_unique<CMBGMVormerkung>())
{
    g_pAktiv = this;
}

CLaufKontext::~CLaufKontext()
{
    g_pAktiv = m_pVorher;
}

// Hands out a pooled query and removes it from the pool, so two users never share one. A query
// bound to another database is passed over; without a match a new one is made.
std::unique_ptr<CDBData> CLaufKontext::NimmAbfrage(WORD queryId, CDBDatabase* db)
{
    for (auto [it, ende] = m_abfragen.equal_range(queryId); it != ende; ++it) {
        if (it->second->GetDatabase() == db) {
            std::unique_ptr<CDBData> query = std::move(it->second);
            m_abfragen.erase(it);
            return query;
        }
    }
    return std::make_unique<CDBData>(queryId, db);
}

// Returns TRUE whether or not the lines are now held; m_bZeilenGehalten tells the difference. Rows
// already in memory are left to whoever put them there.
BOOL CLaufKontext::HalteZeilen(CDBData* zeilen)
{
    m_bZeilenGehalten = FALSE;
    if (zeilen->GetMemoryState() != DBMEM_NONE)
        return TRUE;
    // Lines are held only when the table has none with an empty record key. If such rows exist or
    // a step fails, the object goes on working directly on the table.
    const BOOL leer =
        (zeilen->IsFilteredByValue("AbrechnungNr", EMPTY_LONG) || zeilen->SeekFilter("AbrechnungNr", EMPTY_LONG)) &&
        zeilen->MoveFirst() && zeilen->IsEOF();
    if (leer) {
        zeilen->UseMemoryRows(std::make_unique<CDBRowList>());
        m_bZeilenGehalten = TRUE;
    }
    return TRUE;
}

// Does nothing and succeeds when HalteZeilen did not start the holding, since the lines are then
// not this context's to write.
BOOL CLaufKontext::SchreibeZeilen(CDBData* zeilen, LONG recordKey)
{
    if (!m_bZeilenGehalten)
        return TRUE;
    // Cleared before the work, so a failure below cannot lead to a second attempt with the same
    // lines.
    m_bZeilenGehalten = FALSE;
    std::unique_ptr<CDBRowList> rows = zeilen->TakeMemoryRows();
    if (!rows)
        return FALSE;
    // Every line added got a temporary key; one no longer there would have
    // used up its AutoNumber.
    const long verbraucht = static_cast<long>(rows->GetKeyCounter());
    if (!SchreibeGehalteneZeilen(zeilen, std::move(rows), verbraucht, recordKey)) {
        // Takes the object out of its memory state after a failure, as the rows may already have
        // been handed to it.
        zeilen->DiscardMemoryRows();
        return FALSE;
    }
    return TRUE;
}

namespace {

BOOL GleicherMonat(const TAbrechnungSchluessel& a, const TAbrechnungSchluessel& b)
{
    return a.Monat == b.Monat && a.EinAustrittNr == b.EinAustrittNr && a.AbrechnungNr == b.AbrechnungNr &&
           a.AufrollungAbrechnungNr == b.AufrollungAbrechnungNr;
}

}  // namespace

// Gives back the remembered values only for the same database and record, and only while the
// change stamp is still the one noted with them; any change to the stamp makes the caller
// calculate again.
BOOL CLaufKontext::SVMonat(CDBDatabase* db, const TAbrechnungSchluessel& abr, TLohnCalcMonatSV& sv) const
{
    if (!db || db != m_svMonat.db || !GleicherMonat(abr, m_svMonat.abr) || !m_svMonat.stand.IsValid() ||
        !(db->GetChangeStamp() == m_svMonat.stand))
        return FALSE;
    sv = m_svMonat.sv;
    return TRUE;
}

// Holds a single entry, so each call replaces the one before. A null database is stored without a
// real stamp and is never matched.
void CLaufKontext::MerkeSVMonat(CDBDatabase* db, const TAbrechnungSchluessel& abr, const TLohnCalcMonatSV& sv)
{
    m_svMonat = {db, abr, sv, db ? db->GetChangeStamp() : CDaoChangeStamp()};
}

void CLaufKontext::VerwirfZeilen(CDBData* zeilen)
{
    if (!m_bZeilenGehalten)
        return;
    m_bZeilenGehalten = FALSE;
    zeilen->DiscardMemoryRows();
}

// Looks up the fields of a list by name once and then returns the same pointers. The entry is
// known by the addresses of record and list, so both must stay in place, and the record must keep
// its field objects, while the context is used.
const std::vector<CType*>& CLaufKontext::Felder(CDBData* record, const void* liste, size_t anzahl,
                                                const std::function<const char*(size_t)>& spalte)
{
    std::vector<CType*>& felder = m_felder[{record, liste, anzahl}];
    // A new entry is empty and gets filled here; a filled one has the right size and is returned
    // as it is.
    if (felder.size() != anzahl) {
        felder.clear();
        for (size_t i = 0; i < anzahl; ++i)
            felder.push_back(record->FindField(spalte(i)));
    }
    return felder;
}

const std::vector<CBaseMoney*>& CLaufKontext::Geldfelder(CDBData* record, const void* liste, size_t anzahl,
                                                         const std::function<const char*(size_t)>& spalte)
{
    std::vector<CBaseMoney*>& geld = m_geldfelder[{record, liste, anzahl}];
    if (geld.size() != anzahl) {
        const std::vector<CType*>& felder = Felder(record, liste, anzahl, spalte);
        geld.clear();
        // Keeps the positions of the list, so index i here matches index i in Felder.
        for (CType* feld : felder)
            geld.push_back(TypeFamily<CBaseMoney>(feld));
    }
    return geld;
}

// Takes back a query for later use. One that still carries a filter or sort order is destroyed
// instead, so the next user does not inherit it.
void CLaufKontext::GibAbfrage(std::unique_ptr<CDBData> query)
{
    const CDBRecordset* rs = query->GetRecordset();
    if (rs && (!rs->m_strFilter.empty() || !rs->m_strSort.empty()))
        return;
    query->Close();
    query->ClearFields();
    const WORD id = query->GetTableId();
    m_abfragen.emplace(id, std::move(query));
}

CLaufKontext* CLaufKontext::Aktiv()
{
    return g_pAktiv;
}

// Tells whether a search for key can be spared. The noted position alone is not enough, as other
// code may have moved the cursor or begun an edit, so the object's present key and state are
// checked as well.
BOOL CLaufKontext::StehtAuf(CDBData* record, LONG key)
{
    const auto it = m_positionen.find(record);
    if (it == m_positionen.end() || it->second != key || !NurGelesen(record) ||
        record->GetMemoryState() != DBMEM_NONE || record->KeyValue() != key)
        return FALSE;
    const CDBRecordset* rs = record->GetRecordset();
    return rs && !rs->IsAddingNew() && !rs->IsEditing() && record->IsOnRecord();
}

// To be called after each search: a failed one removes the note, since the cursor no longer stands
// where it says.
void CLaufKontext::Gefunden(CDBData* record, LONG key, BOOL ok)
{
    if (ok && NurGelesen(record))
        m_positionen[record] = key;
    else
        m_positionen.erase(record);
}

BOOL CLaufKontext::Bundesland(LONG betriebNr, LONG& bundesland) const
{
    const auto it = m_bundesland.find(betriebNr);
    if (it == m_bundesland.end())
        return FALSE;
    bundesland = it->second;
    return TRUE;
}

void CLaufKontext::MerkeBundesland(LONG betriebNr, LONG bundesland)
{
    m_bundesland[betriebNr] = bundesland;
}

// A live object of the table makes the answer FALSE without looking at the rows.
BOOL CLaufKontext::OhneZeilen(WORD tableId, LONG dienstnehmerNr)
{
    return !FindDBData(tableId) && !HatZeilen(tableId, dienstnehmerNr);
}

// TRUE means that the employee has rows or that it is not known; only FALSE is a firm answer. The
// table is read once per context, so later calls use the set from the first reading.
BOOL CLaufKontext::HatZeilen(WORD tableId, LONG dienstnehmerNr)
{
    TDienstnehmerZeilen& z = m_zeilen[tableId];
    if (!z.gelesen) {
        // A cursor of its own: the live objects of the table stay where the
        // run has put them.
        CDBData tabelle(tableId, m_pDatabase);
        const long zeilen = tabelle.GetRecordCount();
        // A failed count is not noted as read, so the next call tries again.
        if (zeilen < 0)
            return TRUE;
        // Too large to read through: the result is noted as unknown, and each later call for this
        // table returns TRUE at once.
        if (zeilen > m_nZeilenGrenze) {
            z.gelesen = z.unbekannt = TRUE;
            return TRUE;
        }
        const CTypePtr<CKey> dn(&tabelle, "DienstnehmerNr");
        // Collected in a local set first, so a walk that breaks off leaves no partial set behind
        // that would wrongly report employees as having no rows.
        std::set<LONG> alle;
        BOOL ok = tabelle.MoveFirst();
        while (ok && !tabelle.IsEOF()) {
            alle.insert(dn.IsEmpty() ? EMPTY_LONG : dn.GetValue());
            ok = tabelle.MoveNext();
        }
        if (!ok)
            return TRUE;
        z.dienstnehmer = std::move(alle);
        z.gelesen = TRUE;
    }
    return z.unbekannt || z.dienstnehmer.count(dienstnehmerNr) != 0;
}
