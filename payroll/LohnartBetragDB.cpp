/*
 * Supplies the calculation of a wage-type amount with values from the first live record objects
 * and from a saved query. The caller must have positioned those objects beforehand, since nothing
 * here seeks. GetSZAliquotZeilen takes its months from GetAbrechnung, so the rows it reads fit the
 * record that object stands on at that moment.
 */
#include "payroll/LohnartBetragDB.h"

#include "db/TypePtr.h"
#include "payroll/Abfrage.h"
#include "payroll/LiveRecordLookup.h"
#include "payroll/Spalten.h"

CLohnartBetragDB::CLohnartBetragDB(CDBDatabase* db) : m_pDatabase(db) {}

BOOL CLohnartBetragDB::GetLohnartStandard(TLohnartStandard& out)
{
    CDBData* lohnart = FindLiveRecord(DBID_LOHNART);
    out.Standard = static_cast<BYTE>(ReadLong(lohnart, "Standard"));
    out.StandardSatz = ReadLong(lohnart, "StandardSatz");
    return TRUE;
}

BOOL CLohnartBetragDB::GetAbrechnung(TSZAliquotAbrechnung& out)
{
    CDBData* r = FindLiveRecord(DBID_ABRECHNUNG);
    CDBData* ea = FindLiveRecord(DBID_EINAUSTRITT);
    out.Monat = ReadDate(r, "Monat");
    // A record without AufrollungMonat stands for its own month: a March record then hands out
    // March twice, and the query below gets the same date for both of its month parameters.
    out.AufrollungMonat = IsColumnEmpty(r, "AufrollungMonat") ? out.Monat : ReadDate(r, "AufrollungMonat");
    out.Eintritt = ReadDate(ea, "Eintritt");
    out.Austritt = ReadDate(ea, "Austritt");
    return TRUE;
}

BOOL CLohnartBetragDB::GetSZAliquotZeilen(BOOL ohneVorgeschichte, std::vector<TSZAliquotZeile>& zeilen)
{
    // Emptied before anything can fail. After FALSE the list may hold the rows read up to the
    // failure, so callers must not use it then.
    zeilen.clear();
    CDBData* r = FindLiveRecord(DBID_ABRECHNUNG);
    TSZAliquotAbrechnung abr;
    GetAbrechnung(abr);
    CAbfrage q(DBID_VSZALIQUOT, m_pDatabase);
    CTypePtr<CSDate>(q.Get(), 0) = abr.Monat;
    CTypePtr<CSDate>(q.Get(), 1) = abr.AufrollungMonat;
    CTypePtr<CKey>(q.Get(), 2) = ohneVorgeschichte ? EMPTY_LONG : ReadKey(r, "EinAustrittNr");
    CTypePtr<CKey>(q.Get(), 3) = ReadKey(r, "AbrechnungNr");
    CTypePtr<CByte>(q.Get(), 4) = 1;
    CTypePtr<CByte>(q.Get(), 5) = 2;
    if (!q.Open())
        return FALSE;
    while (!q.IsEOF()) {
        TSZAliquotZeile z{};
        if (!q.Lese("SummeBMGL", z.SummeBMGL) || !q.Lese("SummeSZ", z.SummeSZ) ||
            !q.Lese("SummeSVTage", z.SummeSVTage) || !q.Lese("Monat", z.Monat) || !q.Lese("Tageweise", z.Tageweise) ||
            !q.Lese("Wochenstunden", z.Wochenstunden) || !q.Lese("AbrechnungNr", z.AbrechnungNr))
            return FALSE;
        zeilen.push_back(z);
        if (!q.MoveNext())
            return FALSE;
    }
    return TRUE;
}
