/*
 * Answers the questions of a payroll calculation by running saved queries whose parameters come
 * from a key copied at construction, so moving the live records later does not change what is
 * asked. Each answer first resets its outputs, and a query without a row counts as success with
 * those reset values. FALSE is returned when a database step fails. Inside an active run, two of
 * the answers ask the run context first and may skip their query.
 */
#include "payroll/AbrechnungLookup.h"

#include "db/DBDatabase.h"
#include "db/TypePtr.h"
#include "payroll/Abfrage.h"
#include "payroll/LaufKontext.h"
#include "payroll/LiveRecordLookup.h"
#include "payroll/Spalten.h"
#include "values/TypeDate.h"

namespace {

// The four parameters of the month queries of a record.
void SetzeMonatsParameter(CAbfrage& q, const TAbrechnungSchluessel& abr)
{
    // Parameters go in by position, so both month queries that use this helper must declare them
    // in this order.
    CTypePtr<CSDate>(q.Get(), 0) = abr.Monat;
    CTypePtr<CKey>(q.Get(), 1) = abr.EinAustrittNr;
    CTypePtr<CKey>(q.Get(), 2) = abr.AbrechnungNr;
    CTypePtr<CKey>(q.Get(), 3) = abr.AufrollungAbrechnungNr;
}

// A key and a date as the query's parameter fields pass them.
CDaoValue SchluesselWert(LONG key)
{
    return key == EMPTY_LONG ? CDaoValue() : CDaoValue(static_cast<long>(key));
}

CDaoValue DatumWert(const CDateTime& datum)
{
    return datum.IsEmpty() ? CDaoValue() : CDaoValue(DateToIsoText(datum));
}

}  // namespace

TAbrechnungSchluessel GetAktuelleAbrechnung()
{
    CDBData* r = FindLiveRecord(DBID_ABRECHNUNG);
    TAbrechnungSchluessel abr;
    abr.Monat = ReadDate(r, "Monat");
    abr.EinAustrittNr = ReadKey(r, "EinAustrittNr");
    abr.AbrechnungNr = ReadKey(r, "AbrechnungNr");
    abr.AufrollungAbrechnungNr = ReadKey(r, "AufrollungAbrechnungNr");
    // The employee key is read from the employee object, not from the payroll record, so that
    // object must already stand on the record's employee.
    abr.DienstnehmerNr = ReadKey(FindLiveRecord(DBID_DIENSTNEHMER), "DienstnehmerNr");
    return abr;
}

CAbrechnungLookup::CAbrechnungLookup(CDBDatabase* db, const TAbrechnungSchluessel& abrechnung)
    : m_pDatabase(db), m_abr(abrechnung)
{
}

BOOL CAbrechnungLookup::GetFreibetraege68Monat(TLohnCalcFreibetraege68& out)
{
    out = {};
    CAbfrage q(DBID_VFREIBETRAEGE68MONAT, m_pDatabase);
    SetzeMonatsParameter(q, m_abr);
    if (!q.Open())
        return FALSE;
    // Reading stops at the first column that fails, which can leave the result partly filled; it
    // may be used only after TRUE.
    return q.IsEOF() ||
           (q.Lese("SummeFB68_1", out.SummeFB68_1) && q.Lese("SummeFB68_1Ueber", out.SummeFB68_1Ueber) &&
            q.Lese("AnzahlUeberstunden68_2", out.AnzahlUeberstunden68_2) && q.Lese("SummeFB68_2", out.SummeFB68_2) &&
            q.Lese("SummeFB68_6", out.SummeFB68_6) && q.Lese("AnzahlAbrechnungen", out.AnzahlAbrechnungen));
}

BOOL CAbrechnungLookup::GetSVMonat(TLohnCalcMonatSV& out)
{
    out = {};
    CLaufKontext* lauf = CLaufKontext::Aktiv();
    if (lauf && lauf->SVMonat(m_pDatabase, m_abr, out))
        return TRUE;
    // Most employments have no other record in the month (the first record
    // of a month always): a seek in the index of employment and month tells
    // at a fraction of the query's cost, and its sums are all 0 then.
    BOOL andere = TRUE;
    // The seek does not exclude the record being calculated, so a stored record finds itself. A
    // hit therefore means only that the query must decide; a miss skips it.
    if (!m_pDatabase->FindsRow("SELECT AbrechnungNr FROM Abrechnung WHERE EinAustrittNr = Param0 AND Monat = Param1",
                               {SchluesselWert(m_abr.EinAustrittNr), DatumWert(m_abr.Monat)}, andere))
        return FALSE;
    if (andere) {
        CAbfrage q(DBID_VAVKUERZUNGMONAT, m_pDatabase);
        SetzeMonatsParameter(q, m_abr);
        if (!q.Open())
            return FALSE;
        if (!q.IsEOF() &&
            !(q.Lese("SummeBMGLSVLfd", out.SummeBMGLSVLfd) && q.Lese("SummeBMGLSVSZ", out.SummeBMGLSVSZ) &&
              q.Lese("AnzahlAbrechnungen", out.AnzahlAbrechnungen)))
            return FALSE;
    }
    // Reached only after success, so a failed query is never remembered, while the zero result of
    // a skipped query is.
    if (lauf)
        lauf->MerkeSVMonat(m_pDatabase, m_abr, out);
    return TRUE;
}

BOOL CAbrechnungLookup::GetPfaendungAnzahl(const CDateTime& monat, LONG& anzahl)
{
    anzahl = 0;
    CLaufKontext* lauf = CLaufKontext::Aktiv();
    // Without garnishment rows for the employee the count stays 0, and the query is spared for
    // each record of the run.
    if (lauf && !lauf->HatZeilen(DBID_PFAENDUNG, m_abr.DienstnehmerNr))
        return TRUE;
    CAbfrage q(DBID_VDNPFAENDUNGEXISTS, m_pDatabase);
    CTypePtr<CKey>(q.Get(), 0) = m_abr.DienstnehmerNr;
    CTypePtr<CSDate>(q.Get(), 1) = monat;
    return q.Open() && (q.IsEOF() || q.Lese("Anzahl", anzahl));
}

BOOL CAbrechnungLookup::GetUHFAnzahlAngehoerige(BOOL& mitZeile, LONG& anzahl)
{
    mitZeile = FALSE;
    anzahl = 0;
    CAbfrage q(DBID_VPFAENDUNGUHFANZAHLANGEHOERIGE, m_pDatabase);
    CTypePtr<CKey>(q.Get(), 0) = m_abr.DienstnehmerNr;
    if (!q.Open())
        return FALSE;
    if (q.IsEOF())
        return TRUE;
    // Tells a row whose count is 0 apart from no row at all.
    mitZeile = TRUE;
    return q.Lese("Anzahl", anzahl);
}
