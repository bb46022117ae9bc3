/*
 * Recomputes the carried differences of three amounts in the payroll records of a list.
 * UpdateAufrollungBVWerte has CLaufSchema put the needed queries and key in place, then lets
 * Durchlaufe walk the list and rewrite differing values in one transaction. The recordsets use
 * those queries, so the schema object has to outlive them.
 */
#include "payroll/AufrollungBVWerte.h"

#include "db/DBData.h"
#include "db/DBDatabase.h"
#include "db/SchemaDefs.h"
#include "db/TableIds.h"
#include "db/TableRegistry.h"
#include "db/TypePtr.h"
#include "payroll/Abfrage.h"
#include "payroll/Datensatz.h"
#include "payroll/Spalten.h"
#include "platform/dao/DaoTableDef.h"
#include "util/ProgressGuard.h"

#include <algorithm>
#include <string>

namespace {

// summe and eigene in Durchlaufe share this order; the same names with "Aufr" in front are the
// columns that take the carried sums.
const char* const kWerte[] = {"BMGLMVLfd", "BMGLMVSZ", "MV"};

// DAO throws for a name it does not know, so a CDaoException here is taken as the answer no.
BOOL HatAbfrage(CDBDatabase* db, const char* name)
{
    try {
        CDaoQueryDefInfo info;
        db->GetQueryDefInfo(name, info);
        return TRUE;
    } catch (const CDaoException&) {
        return FALSE;
    }
}

// Whether the table has a primary key; FALSE with the error shown when its
// definition cannot be read (a key made then could replace the file's own).
BOOL PruefePrimaerschluessel(CDBDatabase* db, const char* tabelle, BOOL& vorhanden)
{
    vorhanden = FALSE;
    try {
        CDaoTableDef def(db);
        def.Open(tabelle);
        for (int i = 0; i < def.GetIndexCount() && !vorhanden; ++i) {
            CDaoIndexInfo info;
            def.GetIndexInfo(i, info);
            vorhanden = info.m_bPrimary;
        }
    } catch (const CDaoException& e) {
        CDBDatabase::ReportDaoException(e, tabelle);
        return FALSE;
    }
    return TRUE;
}

// The saved queries and the primary key the run needs, made where the file
// lacks them (the extras are dropped during a schema upgrade) and dropped
// again at the end; what the file had stays.
class CLaufSchema {
public:
    explicit CLaufSchema(CDBDatabase* db) : m_pDb(db), m_pAbrechnung(CTableRegistry::Find(DBID_ABRECHNUNG)) {}

    // What is made is noted at once, so after a failure halfway the destructor can still drop it.
    BOOL Lege()
    {
        for (int i = 0; i < 2; ++i) {
            if (HatAbfrage(m_pDb, kAbfragen[i]))
                continue;
            if (!m_pDb->CreateQueryDefByName(kAbfragen[i]))
                return FALSE;
            m_bAbfrage[i] = TRUE;
        }
        BOOL vorhanden = FALSE;
        if (!PruefePrimaerschluessel(m_pDb, m_pAbrechnung->pszName, vorhanden))
            return FALSE;
        if (vorhanden)
            return TRUE;
        if (!CreateStoredPrimaryKey(*m_pDb, *m_pAbrechnung))
            return FALSE;
        m_bSchluessel = TRUE;
        return TRUE;
    }

    // The drop stands left of ok so that one failure does not keep the rest from being dropped.
    // Clearing the marks makes the destructor's later call do nothing.
    BOOL Entferne()
    {
        BOOL ok = TRUE;
        for (int i = 0; i < 2; ++i)
            if (m_bAbfrage[i])
                ok = m_pDb->DropQueryDef(kAbfragen[i]) && ok;
        if (m_bSchluessel)
            ok = DropStoredPrimaryKey(*m_pDb, *m_pAbrechnung) && ok;
        m_bAbfrage[0] = m_bAbfrage[1] = m_bSchluessel = FALSE;
        return ok;
    }

    ~CLaufSchema() { Entferne(); }

private:
    static constexpr const char* kAbfragen[2] = {"VAbrechnungListe", "VAbrechnungMVKorrekturUpdate"};
    CDBDatabase* m_pDb;
    const CDBTableDesc* m_pAbrechnung;
    BOOL m_bAbfrage[2] = {FALSE, FALSE};
    BOOL m_bSchluessel = FALSE;
};

// Walks the list in its order: the retro-calculation records of a carrying
// month come right before the records of that month, so their differences
// are summed and written into the next ordinary record.
BOOL Durchlaufe(CDBData& liste, CDBData& werte, CProgressGuard& guard)
{
    LONGLONG summe[3] = {};
    while (!liste.IsEOF()) {
        if (!werte.FindFirstOrError("AbrechnungNr = " + std::to_string(ReadKey(&liste, "AbrechnungNr"))))
            return FALSE;
        // Read now, together with the record's own values, because werte later moves to the
        // rolled-up record.
        const LONG aufgerollt = ReadKey(&werte, "AufrollungAbrechnungNr");
        LONGLONG eigene[3];
        for (int i = 0; i < 3; ++i)
            eigene[i] = ReadMoney(&werte, kWerte[i]);
        // An ordinary record takes the sum and resets it. A retro record with 500 rolling up one
        // with 420 leaves 80 in summe, which the next ordinary record gets; one with no retro
        // records before it gets 0.
        if (aufgerollt == EMPTY_LONG) {
            BOOL anders = FALSE;
            for (int i = 0; i < 3; ++i)
                anders = anders || ReadMoney(&werte, ("Aufr" + std::string(kWerte[i])).c_str()) != summe[i];
            if (anders && !Aendere(&werte, [&] {
                    for (int i = 0; i < 3; ++i)
                        SchreibeGeld(&werte, ("Aufr" + std::string(kWerte[i])).c_str(), summe[i]);
                }))
                return FALSE;
            summe[0] = summe[1] = summe[2] = 0;
        }
        if (!guard.Step() || !liste.MoveNext())
            return FALSE;
        if (aufgerollt != EMPTY_LONG) {
            if (!werte.FindFirstOrError("AbrechnungNr = " + std::to_string(aufgerollt)))
                return FALSE;
            for (int i = 0; i < 3; ++i)
                summe[i] += eigene[i] - ReadMoney(&werte, kWerte[i]);
        }
    }
    return TRUE;
}

}  // namespace

BOOL UpdateAufrollungBVWerte(CDBDatabase* db)
{
    CProgressGuard guard(nullptr, TRUE);
    guard.SetStatusText("Aktualisiere BV-Werte von Aufrollungen ...");
    CLaufSchema schema(db);
    if (!schema.Lege())
        return FALSE;
    BOOL ok;
    {
        CAbfrage liste(DBID_VABRECHNUNGLISTE, db);
        CTypePtr<CSDate>(liste.Get(), 0) = CDateTime(1997, 1, 1);
        CDBData werte(DBID_VABRECHNUNGMVKORREKTURUPDATE, db);
        long anzahl = 0;
        if (!liste.Zaehle(anzahl))
            return FALSE;
        // The bar gets a length from 1 to 65535: an empty list gives 1, and 70000 records give
        // 65535 with the second argument true.
        guard.ShowProgressBar(static_cast<int>(std::min(std::max(anzahl, 1L), 65535L)), anzahl > 65535);
        // From here to the commit a failure, a FALSE from guard.Step included, rolls the changes
        // back.
        if (!db->BeginTrans())
            return FALSE;
        if (!werte.Open() || !Durchlaufe(*liste.Get(), werte, guard)) {
            db->Rollback();
            return FALSE;
        }
        ok = db->CommitTrans();
        liste.Get()->Close();
        werte.Close();
    }
    // Runs after a failed commit too. liste and werte were closed and destroyed with the block
    // above, so they no longer hold the queries being dropped.
    ok = schema.Entferne() && ok;
    guard.End();
    return ok;
}
