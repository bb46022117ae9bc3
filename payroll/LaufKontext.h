// What one automatic payroll run learns once and uses for all the employments
// it settles.
//
// A run (AbrechnenAlle) settles thousands of employments in one transaction,
// and each of them looks up the same master rows again and again: the wage
// types of the lines, the establishment and its municipality, the cost
// centres, the fund. A run never writes those tables, so within it a record
// object that a look-up has already put on a row of one of them still holds
// that row as it is in the file, and the federal state of an establishment
// stays what it was. Likewise the run never adds rows to the tables kept per
// employee that it only reads or links (sickness slips, holidays, sick
// leave, garnishments, dependants) and never moves such a row to another
// employee: an employee without rows in one of them at the start of the run
// has none during it, and the steps can skip the object, the filter and the
// walk that would find nothing.
//
// The context exists only while the run's employments are settled, inside
// its transaction; it is gone before the run commits or rolls back. The
// recalculation of the stored records after an open (the housing
// correction) keeps one likewise while it recalculates: it writes the
// records it recalculates and none of the tables it only reads. Outside a
// run (a single record calculated from the dialog, a retro-calculation)
// there is no context and every step reads the database as before.
// User-interface thread only.
#pragma once

#include "calc/LohnCalcLookup.h"
#include "db/DBDatabase.h"
#include "payroll/AbrechnungLookup.h"
#include "platform/base/WinTypes.h"

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <tuple>
#include <unordered_map>
#include <vector>

class CBaseMoney;
class CDBData;
class CDBDatabase;
class CMBGMVormerkung;
class CType;

class CDBRowList;

// Stores the memory rows a run kept for a child table of the record it is
// adding (rows, filtered on the record or not yet), as the steps that made
// them would have left the file: first the AutoNumbers of the rows written
// and deleted on the way (verbraucht rows made in all, fewer kept), then the
// rows, each with the record's key (EMPTY_LONG: without one), in place of
// the record's rows in the file, which has none. FALSE after a database
// failure (shown by the record layer), the rows then still in memory mode.
BOOL SchreibeGehalteneZeilen(CDBData* rows, std::unique_ptr<CDBRowList> zeilen, long verbraucht, LONG recordKey);

class CLaufKontext {
public:
    // Becomes the active context until it is destroyed; the run settles
    // that many employments.
    CLaufKontext(CDBDatabase* db, size_t dienstverhaeltnisse);
    ~CLaufKontext();
    CLaufKontext(const CLaufKontext&) = delete;
    CLaufKontext& operator=(const CLaufKontext&) = delete;

    // The context of the run in progress, or null.
    static CLaufKontext* Aktiv();

    // Whether the record object stands on the row with the key, put there by
    // a look-up of this run (Gefunden) in a table the run only reads, with
    // nothing pending: a seek would load the same row again.
    BOOL StehtAuf(CDBData* record, LONG key);
    // A look-up of this run put the record on the key (or, with FALSE, left
    // it anywhere).
    void Gefunden(CDBData* record, LONG key, BOOL ok);

    // The federal state of an establishment, once it was determined in this
    // run.
    BOOL Bundesland(LONG betriebNr, LONG& bundesland) const;
    void MerkeBundesland(LONG betriebNr, LONG bundesland);

    // Whether the employee has rows in the table (one with a DienstnehmerNr
    // column). The table is read once per run when it holds at most 16 rows
    // per employment of the run (at least 1,000): reading a row costs far
    // less than the look-ups the answer saves an employee, but a table many
    // times larger than the run (years of holidays in a large file, a run of
    // a few employees) would cost more than it saves. TRUE for every
    // employee of a larger table, and when the table cannot be read: the
    // caller then goes its usual way.
    BOOL HatZeilen(WORD tableId, LONG dienstnehmerNr);
    // Whether a step that would walk the employee's rows with an object of
    // its own can leave the walk out: no live object of the table (a live
    // one is left where the walk would have put it) and no rows.
    BOOL OhneZeilen(WORD tableId, LONG dienstnehmerNr);

    // The record object of a saved query for one use (CAbfrage): one the run
    // keeps when it has one free for the query and database, else a new
    // one. GibAbfrage takes it back closed, with empty fields, for the next
    // use, unless a filter or sort was put on it (then it goes).
    std::unique_ptr<CDBData> NimmAbfrage(WORD queryId, CDBDatabase* db);
    void GibAbfrage(std::unique_ptr<CDBData> query);

    // The field objects of the given columns of a record object, by the
    // columns' position in the list, looked up by name once per run: for the
    // live objects of the run's records, which keep their fields as long as
    // the run. A list is known by its address and length.
    const std::vector<CType*>& Felder(CDBData* record, const void* liste, size_t anzahl,
                                      const std::function<const char*(size_t)>& spalte);
    // The same fields as amounts: the field where it is of the CBaseMoney
    // family (TypeFamily), null where it is not, also once per run.
    const std::vector<CBaseMoney*>& Geldfelder(CDBData* record, const void* liste, size_t anzahl,
                                               const std::function<const char*(size_t)>& spalte);

    // What a step builds over the live objects of the run's records and
    // uses again in every calculation (handles on their fields, which the
    // objects keep as long as the run), under the address of the step's own
    // tag; empty until the step keeps something there.
    std::shared_ptr<void>& Gehalten(const void* tag) { return m_gehalten[tag]; }

    // The wage-type lines of the record the run is adding, kept in memory
    // rows of the live lines object from the start of its turn until the
    // record is saved, so that they go into the file once, with the
    // record's key, instead of being written without it and given the key
    // by an update after the record's insert. HalteZeilen starts keeping
    // them when the file holds no lines without a key (the lines object is
    // filtered on the new record); SchreibeZeilen writes the kept lines with
    // the key given (EMPTY_LONG: without one, as before the record is
    // saved) and ends keeping them for the turn; VerwirfZeilen drops them.
    // The lines keep the AutoNumbers the file would have given them: no step
    // of a turn deletes one of its own lines, and the follow-up records,
    // which write lines of their own, are built only after what is kept has
    // been written (SchreibeZeilen without key). FALSE after a database
    // failure (shown by the record layer).
    BOOL HalteZeilen(CDBData* zeilen);
    BOOL SchreibeZeilen(CDBData* zeilen, LONG recordKey);
    void VerwirfZeilen(CDBData* zeilen);

    // The mBGM rows of the record the run is adding (CMBGMVormerkung).
    CMBGMVormerkung& MBGMZeilen() { return *m_pMBGMZeilen; }

    // The social-insurance bases of the other records of a record's month
    // and employment (CAbrechnungLookup::GetSVMonat) as this run last read
    // them from the database, while nothing in the file has changed since:
    // both calculations of a new record ask for them, and nothing is
    // written in between. FALSE when the run has no such answer.
    BOOL SVMonat(CDBDatabase* db, const TAbrechnungSchluessel& abr, TLohnCalcMonatSV& sv) const;
    void MerkeSVMonat(CDBDatabase* db, const TAbrechnungSchluessel& abr, const TLohnCalcMonatSV& sv);

private:
    struct TDienstnehmerZeilen {
        BOOL gelesen = FALSE;
        BOOL unbekannt = FALSE;  // not read: every employee may have rows
        std::set<LONG> dienstnehmer;
    };

    CDBDatabase* m_pDatabase;
    long m_nZeilenGrenze;
    CLaufKontext* m_pVorher;
    std::unordered_map<const CDBData*, LONG> m_positionen;
    std::map<LONG, LONG> m_bundesland;
    std::map<WORD, TDienstnehmerZeilen> m_zeilen;
    std::unique_ptr<CMBGMVormerkung> m_pMBGMZeilen;
    BOOL m_bZeilenGehalten = FALSE;
    std::multimap<WORD, std::unique_ptr<CDBData>> m_abfragen;  // free query objects
    std::map<std::tuple<const CDBData*, const void*, size_t>, std::vector<CType*>> m_felder;
    std::map<std::tuple<const CDBData*, const void*, size_t>, std::vector<CBaseMoney*>> m_geldfelder;
    struct TSVMonat {
        CDBDatabase* db = nullptr;
        TAbrechnungSchluessel abr;
        TLohnCalcMonatSV sv;
        CDaoChangeStamp stand;
    };
    TSVMonat m_svMonat;
    std::map<const void*, std::shared_ptr<void>> m_gehalten;
};
