/*
 * Spreads a payroll record whose SV days exceed 30 over follow-up records, one for each further
 * month in the calculation's carry. UpdateFolgeabrechnungen overwrites the source's stored
 * follow-up records in order, adds those still needed, deletes the surplus and writes their
 * wage-type lines, mBGM rows and cost-centre shares. It adds lines and shares without looking for
 * old ones, so DeleteFolgeabrechnungen with alleLoeschen FALSE has to clear them first. A source
 * without a number owns its follow-up records through marks until SetOrigAbrechnungNrUEL writes
 * the number. No transaction is opened here; a caller that gets FALSE has to roll back.
 */
#include "payroll/Folgeabrechnungen.h"

#include "db/DBData.h"
#include "db/DBDatabase.h"
#include "values/FormatSafe.h"
#include "db/TypePtr.h"
#include "payroll/Abfrage.h"
#include "payroll/AbrechnungCalc.h"
#include "payroll/AenderungText.h"
#include "payroll/Datensatz.h"
#include "payroll/MBGMZeilenBuilder.h"
#include "payroll/MarkierteZeilen.h"
#include "payroll/Rechenfehler.h"
#include "payroll/Spalten.h"
#include "payroll/StoreCalcResults.h"
#include "payroll/LiveRecordLookup.h"

#include <string>

namespace {

const char* const TEXT_LOHNART_LFD =
    "Die vordefinierte Lohnart Folgemonat (lfd.) konnte nicht gefunden werden! Eine korrekte Abrechnung der SV ist "
    "somit nicht möglich!";
const char* const TEXT_LOHNART_SZ =
    "Die vordefinierte Lohnart Folgemonat (SZ) konnte nicht gefunden werden! Eine korrekte Abrechnung der SV ist "
    "somit nicht möglich!";
const char* const TEXT_KOSTENSTELLEN = "Die Kostenstellen konnten nicht korrekt übernommen werden!";

// The follow-up records of one source: linked to its key, or, for a source
// without one, marked for it by this program.
class CFolgeauswahl {
public:
    explicit CFolgeauswahl(LONG quelle) : m_quelle(quelle) {}

    BOOL Waehle(CDBData* cursor) const
    {
        // A numbered source filters by its key. Without a number the index is sought for marked
        // rows (-1 is the stored TRUE) and may land on another run's row, so Ueberspringe moves on
        // to the first own one.
        if (m_quelle != EMPTY_LONG)
            return cursor->SeekFilter("OrigAbrechnungNrUEL", m_quelle);
        return cursor->SeekIndex("FILTER_Abrechnung_AbrechnungUELMarkiert", -1) && Ueberspringe(cursor);
    }

    BOOL IstFolge(CDBData* cursor) const
    {
        // The end is tested first because columns can be read only on a row. For a source without
        // a number the comparison also matches ordinary records, whose OrigAbrechnungNrUEL is
        // empty too; the flag and the own mark then tell them apart.
        if (cursor->IsEOF() || ReadKey(cursor, "OrigAbrechnungNrUEL") != m_quelle)
            return FALSE;
        return m_quelle != EMPTY_LONG || (ReadFlag(cursor, "AbrechnungUELMarkiert") && IstEigen(cursor));
    }

    BOOL Weiter(CDBData* cursor) const { return cursor->MoveNext() && Ueberspringe(cursor); }

private:
    static BOOL IstEigen(CDBData* cursor)
    {
        return IstEigeneMarkierung(DBID_ABRECHNUNG, ReadKey(cursor, "AbrechnungNr"));
    }

    // Marked follow-up records of other new sources (a stale mark, another
    // workstation's run) are passed over.
    BOOL Ueberspringe(CDBData* cursor) const
    {
        // Stops at the end, at an own row or at the first row that is not a marked one, and leaves
        // it to IstFolge to tell which. A numbered source passes straight through, as its filter
        // already yields its own rows.
        while (m_quelle == EMPTY_LONG && !cursor->IsEOF() && IsColumnEmpty(cursor, "OrigAbrechnungNrUEL") &&
               ReadFlag(cursor, "AbrechnungUELMarkiert") && !IstEigen(cursor)) {
            if (!cursor->MoveNext())
                return FALSE;
        }
        return TRUE;
    }

    // EMPTY_LONG for a source that has no number yet.
    LONG m_quelle;
};

// Finds a wage type's key by its number text. A failed query, no row, an unreadable key and an
// empty key all end in Verweigere with the caller's message.
LONG VordefinierteLohnart(const char* nr, const char* fehlt)
{
    CAbfrage q(DBID_VLOHNARTKEY, GetAbrechnungDatabase());
    CTypePtr<CBaseText>(q.Get(), 0) = std::string(nr);
    LONG lohnartNr = EMPTY_LONG;
    if (!q.Open() || q.IsEOF() || !q.LeseSchluessel("LohnartNr", lohnartNr) || lohnartNr == EMPTY_LONG)
        Verweigere(fehlt);
    return lohnartNr;
}

BOOL NeueZeile(LONG abrechnungNr, const char* nr, const char* fehlt, LONGLONG betrag)
{
    // Returning before the look-up means a missing predefined wage type matters only when there is
    // an amount to book on it.
    if (betrag == 0)
        return TRUE;
    const LONG lohnartNr = VordefinierteLohnart(nr, fehlt);
    CDatensatzObjekt zeilen(DBID_ABRLOHNART, 1);
    if (!zeilen->AddNew())
        return FALSE;
    SchreibeZahl(zeilen, "AbrechnungNr", abrechnungNr);
    SchreibeZahl(zeilen, "LohnartNr", lohnartNr);
    SchreibeGeld(zeilen, "Betrag", betrag);
    return zeilen->Update();
}

// Reads the source's shares from the live object and writes through object 1, so adding a row does
// not move the one being read. Shares without a KostenstelleNr are left out.
BOOL KopiereKostenstellen(LONG abrechnungNr)
{
    CDBData* quelle = FindLiveRecord(DBID_ABRKOSTANTEIL);
    CDatensatzObjekt ziel(DBID_ABRKOSTANTEIL, 1);
    if (!quelle->MoveFirst())
        Verweigere(TEXT_KOSTENSTELLEN);
    while (!quelle->IsEOF()) {
        if (!IsColumnEmpty(quelle, "KostenstelleNr")) {
            if (!ziel->AddNew())
                Verweigere(TEXT_KOSTENSTELLEN);
            SchreibeZahl(ziel, "AbrechnungNr", abrechnungNr);
            KopiereSpalte(ziel, quelle, "KostenstelleNr");
            KopiereSpalte(ziel, quelle, "AnteilSatz");
            if (!ziel->Update() || !quelle->MoveNext())
                Verweigere(TEXT_KOSTENSTELLEN);
        } else if (!quelle->MoveNext()) {
            return FALSE;
        }
    }
    return TRUE;
}

// The columns a follow-up record has of its own besides the results.
void SchreibeFolgemonat(CDBData* row, CDBData* record, LONG quelle, const CDateTime& monat, int quellJahr, int i)
{
    // Applies when the follow-up month lies in another year than the source. December 2018
    // followed by January 2019 clears the copied MeldungNr and takes both group columns from the
    // employee; December 2019 followed by January 2020 clears MeldungNr alone.
    if (monat.m_nYear != quellJahr) {
        SetzeLeer(row, "MeldungNr");
        if (monat.m_nYear >= 2019 && quellJahr < 2019) {
            CDBData* dn = FindLiveRecord(DBID_DIENSTNEHMER);
            KopiereSpalte(row, "DienstnehmerSVGruppe", dn, "Beschaeftigungsgruppe");
            KopiereSpalte(row, "SVGruppe", dn, "Beschaeftigungsgruppe");
        }
    }
    CDateTime heute;
    heute.SetNow();
    heute.ClearTime();
    SchreibeZahl(row, "OrigAbrechnungNrUEL", quelle);
    KopiereSpalte(row, "EinAustrittNr", FindLiveRecord(DBID_EINAUSTRITT), "EinAustrittNr");
    KopiereSpalte(row, record, "BetriebNr");
    SchreibeDatum(row, "Monat", monat);
    SchreibeZahl(row, "TETage", 0);
    SchreibeDatum(row, "Datum", heute);
    SchreibeZahl(row, "UrlaubAkt", 0);
    SchreibeGeld(row, "KSG", 0);
    SchreibeGeld(row, "KSGBar", 0);
    SchreibeZahl(row, "KSTageAkt", 0);

    // Days left after the source's own 30 and those of the earlier follow-up months, at most 30
    // per record. With SVTage 75, i = 0 leaves 45 and takes 30, i = 1 leaves 15 and takes 15. This
    // relies on folge.Anzahl fitting SVTage.
    const LONG rest = ReadLong(record, "SVTage") - 30 * (i + 1);
    const LONG svTage = rest >= 30 ? 30 : rest;
    SchreibeZahl(row, "SVTage", svTage);
    SchreibeZahl(row, "LStTage", 0);
    SchreibeZahl(row, "MVTage", svTage);
    SchreibeZahl(row, "EntgeltanspruchTage", 0);
    SchreibeZahl(row, "WochenUBahnSt", 0);

    // Stands in for the missing source number. The caller remembers the row's key as well, since
    // the flag alone does not tell whose mark it is.
    if (quelle == EMPTY_LONG)
        SchreibeFlag(row, "AbrechnungUELMarkiert", TRUE);
    SetzeLeer(row, "AenderungVon");
    SetzeLeer(row, "AenderungBis");
    ClearAufrollungFields(row);
}

BOOL ExecuteFolge(const std::string& sql)
{
    return GetAbrechnungDatabase()->ExecuteSQL(sql);
}

}  // namespace

BOOL UpdateFolgeabrechnungen(CDBData* record, TLohnCalcInput input, TLohnCalcSplitCarry& folge, CAbrechnungCalc& calc)
{
    // Collects the change text of the follow-up records apart from the source's; it is appended to
    // calc after the loop.
    CAbrechnungCalc lokal(ABRMODUS_FOLGEABRECHNUNG);
    const LONG quelle = ReadKey(record, "AbrechnungNr");
    const CFolgeauswahl auswahl(quelle);
    // Two objects over the same selection: cursor is overwritten, while vorher stays on the same
    // record and still gives its stored values.
    CDatensatzObjekt cursor(DBID_ABRECHNUNG, 2);
    CDatensatzObjekt vorher(DBID_ABRECHNUNG, 3);
    if (!auswahl.Waehle(cursor) || !auswahl.Waehle(vorher))
        return FALSE;

    CDateTime monat = ReadDate(record, "Monat");
    const int quellJahr = monat.m_nYear;
    BOOL neu = FALSE;
    for (int i = 0; i < folge.Anzahl; ++i) {
        // Stored records are reused before new ones are added and so keep their keys. With 1
        // stored and 3 needed, i = 0 edits, i = 1 and 2 add. neu is not reset, because from the
        // first addition on vorher has no earlier state to offer.
        if (auswahl.IstFolge(cursor)) {
            if (!cursor->Edit())
                return FALSE;
        } else {
            if (!cursor->AddNew())
                return FALSE;
            neu = TRUE;
        }
        // The copy must come before SchreibeFolgemonat, or it would put the source's month, days
        // and links back over the follow-up record's own.
        cursor->CopyFieldValues(record);
        monat.AddMonths(1);
        SchreibeFolgemonat(cursor, record, quelle, monat, quellJahr, i);

        // The result of follow-up month i is at index i + 1; entry 0 is not read here. at() throws
        // when the carry holds fewer results than Anzahl needs.
        TLohnCalcResult& block = folge.Folgemonate.at(static_cast<size_t>(i) + 1);
        block.ZeitraumMonat = 1;
        StoreCalcResults(cursor, block, lokal, neu ? cursor.Get() : vorher.Get());
        if (!cursor->Update())
            return FALSE;
        const LONG nr = ReadKey(cursor, "AbrechnungNr");
        if (quelle == EMPTY_LONG)
            MerkeMarkierung(DBID_ABRECHNUNG, nr);

        // Rows this object still holds in memory are saved before the builder uses the same object
        // for the follow-up record's rows.
        CDBData* mbgm = FindLiveRecord(DBID_ABRMBGMZEILE);
        if (mbgm->GetMemoryState() != DBMEM_NONE && !mbgm->SaveMemoryRows())
            return FALSE;
        CMBGMZeilenBuilder writer(mbgm, CTypePtr<CKey>(cursor, "AbrechnungNr"));
        if (!BuildMBGMZeilen(cursor, writer, monat, input, block, 1))
            return FALSE;
        if (!NeueZeile(nr, "538", TEXT_LOHNART_LFD, block.BMGLSVLfd) ||
            !NeueZeile(nr, "539", TEXT_LOHNART_SZ, block.BMGLSVSZ) || !KopiereKostenstellen(nr))
            return FALSE;

        if (!auswahl.Weiter(cursor))
            return FALSE;
        // Keeps vorher on the same record as cursor for the next round; once records are being
        // added it is no longer needed.
        if (!neu && !vorher->IsEOF() && !auswahl.Weiter(vorher))
            return FALSE;
    }
    if (!lokal.AenderungText.empty())
        AppendLine(calc.AenderungText, lokal.AenderungText);

    // Fewer months than before: with 3 stored and 1 needed, the other 2 are deleted here. Weiter
    // has to leave the deleted row before IstFolge reads again.
    while (auswahl.IstFolge(cursor)) {
        if (!cursor->Delete() || !auswahl.Weiter(cursor))
            return FALSE;
    }
    return TRUE;
}

BOOL DeleteFolgeabrechnungen(CDBData* record, BOOL alleLoeschen)
{
    const LONG quelle = ReadKey(record, "AbrechnungNr");
    std::string folgen;
    if (quelle != EMPTY_LONG) {
        // A stored record has follow-up records only in split months: the
        // other records ask one look-up on the index instead of preparing
        // the deletes, whose triggers make them costly to prepare.
        BOOL hatFolgen = TRUE;
        if (!GetAbrechnungDatabase()->FindsRow("SELECT AbrechnungNr FROM Abrechnung WHERE OrigAbrechnungNrUEL = Param0",
                                               {CDaoValue(static_cast<long long>(quelle))}, hatFolgen))
            return FALSE;
        if (!hatFolgen)
            return TRUE;
        folgen = FormatSafe("SELECT AbrechnungNr FROM Abrechnung WHERE OrigAbrechnungNrUEL = %ld",
                            static_cast<long>(quelle));
    } else {
        // A new source owns only the follow-up records marked for it here.
        if (!HatEigeneMarkierungen(DBID_ABRECHNUNG))
            return TRUE;
        folgen = "SELECT AbrechnungNr FROM Abrechnung WHERE OrigAbrechnungNrUEL IS NULL AND  AbrechnungUELMarkiert = "
                 "TRUE AND " +
                 EigeneMarkierungen(DBID_ABRECHNUNG, "AbrechnungNr");
    }
    // The child rows go first, because the subselect finds them through the Abrechnung rows and
    // would come back empty once those were gone.
    for (const char* tabelle : {"AbrKoStAnteil", "AbrmBGMZeile", "AbrLohnart"}) {
        if (!ExecuteFolge(std::string("DELETE FROM ") + tabelle + " WHERE AbrechnungNr IN (" + folgen + ")"))
            return FALSE;
    }
    // The records and their AbrechnungEx rows stay, so that UpdateFolgeabrechnungen can overwrite
    // them.
    if (!alleLoeschen)
        return TRUE;
    if (!ExecuteFolge("DELETE FROM AbrechnungEx WHERE AbrechnungNr IN (" + folgen + ")"))
        return FALSE;
    if (quelle != EMPTY_LONG)
        return ExecuteFolge(FormatSafe("DELETE FROM Abrechnung WHERE OrigAbrechnungNrUEL = %ld",
                                       static_cast<long>(quelle)));
    return ExecuteFolge(
        "DELETE FROM Abrechnung WHERE OrigAbrechnungNrUEL IS NULL AND AbrechnungUELMarkiert = TRUE AND " +
        EigeneMarkierungen(DBID_ABRECHNUNG, "AbrechnungNr"));
}

// Must run once the source has its number and before other marks on Abrechnung rows are made, as
// it ties every remembered one to this source. A failed update keeps the marks.
BOOL SetOrigAbrechnungNrUEL(LONG abrechnungNr)
{
    if (HatEigeneMarkierungen(DBID_ABRECHNUNG) &&
        !ExecuteFolge(FormatSafe("UPDATE Abrechnung SET OrigAbrechnungNrUEL = %ld, AbrechnungUELMarkiert = FALSE WHERE "
                                 "AbrechnungUELMarkiert = TRUE AND %s",
                                 static_cast<long>(abrechnungNr),
                                 EigeneMarkierungen(DBID_ABRECHNUNG, "AbrechnungNr").c_str())))
        return FALSE;
    VergissMarkierungen(DBID_ABRECHNUNG);
    return TRUE;
}
