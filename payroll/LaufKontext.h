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
// leave, garnishments) and never moves such a row to another employee: an
// employee without rows in one of them at the start of the run has none
// during it, and the steps can skip the object, the filter and the walk that
// would find nothing.
//
// The context exists only while the run's employments are settled, inside
// its transaction; it is gone before the run commits or rolls back. Outside
// a run (a single record calculated from the dialog, a retro-calculation)
// there is no context and every step reads the database as before.
// User-interface thread only.
#pragma once

#include "platform/base/WinTypes.h"

#include <map>
#include <set>
#include <unordered_map>

class CDBData;
class CDBDatabase;

class CLaufKontext {
public:
    // Becomes the active context until it is destroyed.
    explicit CLaufKontext(CDBDatabase* db);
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
    // column, read once per run and table). TRUE also when the table cannot
    // be read: the caller then goes its usual way and meets the error there.
    BOOL HatZeilen(WORD tableId, LONG dienstnehmerNr);

private:
    struct TDienstnehmerZeilen {
        BOOL gelesen = FALSE;
        std::set<LONG> dienstnehmer;
    };

    CDBDatabase* m_pDatabase;
    CLaufKontext* m_pVorher;
    std::unordered_map<const CDBData*, LONG> m_positionen;
    std::map<LONG, LONG> m_bundesland;
    std::map<WORD, TDienstnehmerZeilen> m_zeilen;
};
