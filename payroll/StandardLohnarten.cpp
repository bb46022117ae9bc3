/*
 * Turns the employee's automatic pay entries for the period's month into lines of the live payroll
 * record. Entries with a fixed amount come first, then the computed ones, and computed special
 * payments last. Each computed amount rests on a fresh calculation that follows the lines written
 * before it, so these entries are taken one at a time, with m_offen carrying the next one from
 * sweep to sweep. A failing step ends the work with FALSE.
 */
#include "payroll/StandardLohnarten.h"

#include "app/QDLohnApp.h"
#include "calc/LohnCalcStandard.h"
#include "db/DBData.h"
#include "payroll/AbrechnungCalc.h"
#include "payroll/Berechnung.h"
#include "payroll/Datensatz.h"
#include "payroll/Dienstverhaeltnis.h"
#include "payroll/LaufKontext.h"
#include "payroll/LiveRecordLookup.h"
#include "payroll/LohnartBetragDB.h"
#include "payroll/Spalten.h"
#include "payroll/StoreCalcResults.h"

#include <functional>

namespace {

// "Lohnart in diesen Monaten verwenden": one flag per month number 1..12.
const char* const g_MonatsSpalten[12] = {"Jaenner", "Februar", "Maerz",     "April",   "Mai",      "Juni",
                                         "Juli",    "August",  "September", "Oktober", "November", "Dezember"};

// Computed entries whose pay type has one of these two Standard values wait for the third pass.
constexpr LONG STANDARD_SONDERZAHLUNG = 13;
constexpr LONG STANDARD_ALIQUOTE_SONDERZAHLUNG = 14;
constexpr LONG EINGABE_BETRAG = 0;

// The loop in Erstelle counts through these values, so their numeric order is the order of the
// passes.
enum EDurchgang { FIXE = 1, LAUFENDE = 2, SONDERZAHLUNGEN = 3 };

// Holds the state of one run: the calculation results, the records involved and the entry waiting
// to be taken. Record, lines and pay type are live objects looked up in the constructor, so they
// must exist before it runs.
class CStandardLohnarten {
public:
    CStandardLohnarten(BOOL takeAutoaliquot, BOOL excludeHistory)
        : m_calc(ABRMODUS_STANDARDLOHNARTEN),
          m_bAutoaliquot(takeAutoaliquot),
          m_bOhneVorgeschichte(excludeHistory),
          m_monat(LohnApp().GetPeriod().m_nMonth),
          m_pEintraege(DBID_AUTOLOHNART),
          m_pRecord(FindLiveRecord(DBID_ABRECHNUNG)),
          m_pZeilen(FindLiveRecord(DBID_ABRLOHNART)),
          m_pLohnart(FindLiveRecord(DBID_LOHNART))
    {
    }

    // The employee's entries are read once, into memory rows, and walked
    // there by every pass: nothing writes them while the lines are made. A
    // live object (unless it is in memory mode already) then ends where the
    // walks in the file would have left it, except in an automatic run,
    // where no step but this one uses the object and the next turn filters
    // it anew.
    BOOL Erstelle()
    {
        const BOOL liesEinmal = m_pEintraege->GetMemoryState() == DBMEM_NONE;
        BOOL ok = Erstelle(liesEinmal);
        if (liesEinmal) {
            m_pEintraege->DiscardMemoryRows();
            // Both flags must be cleared before the next Filtere, which would otherwise only
            // rewind instead of filtering the file again.
            m_bEinmal = m_bGelesen = FALSE;
            if (ok && !m_pEintraege.Eigenes() && !CLaufKontext::Aktiv())
                ok = Filtere() && Durchlaufe(nullptr);
        }
        return ok;
    }

private:
    BOOL Erstelle(BOOL liesEinmal)
    {
        m_bEinmal = liesEinmal;
        // The first calculation is needed even for fixed entries, because Nimm passes LStTage to
        // AliquotLohnart.
        if (!Filtere() || !Berechne() || !Filtere())
            return FALSE;
        for (int durchgang = FIXE; durchgang <= SONDERZAHLUNGEN; ++durchgang) {
            // Example with computed entries A and B: sweep 1 marks A; after a calculation sweep 2
            // takes A and marks B; after another, sweep 3 takes B and leaves nothing marked. The
            // fixed pass marks nothing and ends after one sweep.
            for (;;) {
                if (!m_pEintraege->MoveFirst() ||
                    !Durchlaufe([&] { return Bearbeite(static_cast<EDurchgang>(durchgang)); }))
                    return FALSE;
                if (m_offen == EMPTY_LONG)
                    break;
                if (!Berechne() || !Filtere())
                    return FALSE;
            }
        }
        ClearAufrollungSummen();
        return TRUE;
    }

    // Once the rows are in memory this only goes back to the first one; before that it filters by
    // the live employee and, if asked, loads the rows.
    BOOL Filtere()
    {
        CDBData* e = m_pEintraege;
        if (m_bGelesen)
            return e->MoveFirst();
        if (!e->SeekFilter("DienstnehmerNr", ReadKey(FindLiveRecord(DBID_DIENSTNEHMER), "DienstnehmerNr")))
            return FALSE;
        if (!m_bEinmal)
            return TRUE;
        m_bGelesen = e->LoadToMemory();
        return m_bGelesen && e->MoveFirst();
    }

    BOOL Berechne() { return m_calc.Load(FALSE) && DoBerechnung(&m_calc, -1, -1, FALSE); }

    // Every entry of the month, to the end of the employee's entries.
    BOOL Durchlaufe(const std::function<BOOL()>& bearbeite)
    {
        // The month number must be 1 to 12; March, 3, reads index 2, "Maerz". An empty function
        // skips the work and just moves to the end.
        CDBData* e = m_pEintraege;
        while (!e->IsEOF()) {
            if (bearbeite && ReadFlag(e, g_MonatsSpalten[m_monat - 1]) && !bearbeite())
                return FALSE;
            if (!e->MoveNext())
                return FALSE;
        }
        return TRUE;
    }

    BOOL Bearbeite(EDurchgang durchgang)
    {
        CDBData* e = m_pEintraege;
        const LONG lohnartNr = ReadKey(e, "LohnartNr");
        // Positions m_pLohnart on the entry's pay type, which the test of Standard below and later
        // Nimm read from.
        if (!FindeOderMelde(m_pLohnart, lohnartNr, "Die Lohnart (", ") einer automatischen Lohnart"))
            return FALSE;
        const LONG nr = ReadKey(e, "AutoLohnartNr");
        // A filled Betrag makes the entry fixed, even if it is 0, and a fixed special payment
        // therefore belongs to the first pass.
        const BOOL fix = !IsColumnEmpty(e, "Betrag");
        const LONG standard = ReadLong(m_pLohnart, "Standard");
        const BOOL spaet = !fix && (standard == STANDARD_SONDERZAHLUNG || standard == STANDARD_ALIQUOTE_SONDERZAHLUNG);
        const BOOL nehmen = (durchgang == FIXE && fix) || (durchgang == LAUFENDE && !fix && !spaet && m_offen == nr) ||
                            (durchgang == SONDERZAHLUNGEN && !fix && spaet && m_offen == nr);
        if (!nehmen) {
            // Only the first suitable entry is marked, since m_offen is then no longer empty. It
            // is not taken in this sweep, as its amount needs a calculation first.
            if (m_offen == EMPTY_LONG && !fix &&
                ((durchgang == LAUFENDE && !spaet) || (durchgang == SONDERZAHLUNGEN && spaet)))
                m_offen = nr;
            return TRUE;
        }
        return Nimm(fix);
    }

    // Expects the entry and its pay type to be current. The new line reaches the table only with
    // the final Update.
    BOOL Nimm(BOOL fix)
    {
        CDBData* e = m_pEintraege;
        CDBData* z = m_pZeilen;
        if (!z->AddNew())
            return FALSE;
        KopiereSpalte(z, m_pRecord, "AbrechnungNr");
        KopiereSpalte(z, e, "LohnartNr");
        for (const char* spalte : {"Menge", "Satz"}) {
            if (!IsColumnEmpty(e, spalte))
                KopiereSpalte(z, e, spalte);
        }
        // The flag needs both the caller's consent and the entry's own flag.
        SchreibeFlag(z, "autoaliquot", m_bAutoaliquot && ReadFlag(e, "autoaliquot"));
        KopiereSpalte(z, e, "Bemerkung");
        const LONG koSt = ReadKey(e, "AbrKoStNr");
        if (koSt != EMPTY_LONG) {
            SchreibeZahl(z, "AbrKoStNr", koSt);
            if (ReadFlag(m_pLohnart, "KostenstelleUebernehmen")) {
                CDatensatzObjekt kostenstelle(DBID_KOSTENSTELLE);
                if (!FindeOderMelde(kostenstelle, koSt, "Die Kostenstelle (", ") einer automatischen Lohnart"))
                    return FALSE;
                // Has to come after the entry's Bemerkung was copied, because the cost centre's
                // name replaces it.
                KopiereSpalte(z, "Bemerkung", kostenstelle, "Bezeichnung");
            }
        }
        SchreibeFlag(z, "Summiert", ReadFlag(e, "Summiert"));
        if (fix) {
            KopiereSpalte(z, e, "Betrag");
        } else {
            // The divisors are filled anew for each pay type and must be ready before
            // CalcLohnartBetrag uses them.
            GetTeiler(&m_calc, m_pLohnart, m_teiler);
            CLohnartBetragDB db(GetAbrechnungDatabase());
            const LONGLONG betrag = CalcLohnartBetrag(db, m_calc.SummeSZAliquot1, m_calc.SVTage, m_calc.SummeSZAliquot2,
                                                      m_teiler, m_bOhneVorgeschichte);
            SchreibeGeld(z, "Betrag", betrag);
            // Replaces any Satz and Menge copied from the entry: a computed 5000 is stored as raw
            // Satz 50000 and raw Menge 100.
            if (ReadLong(m_pLohnart, "Eingabe") != EINGABE_BETRAG) {
                SchreibeGeld(z, "Satz", betrag * 10);
                SchreibeZahl(z, "Menge", 100);
            }
            // Clearing the mark here lets the rest of the same sweep mark the next entry, which
            // saves a sweep per entry.
            m_offen = EMPTY_LONG;
        }
        // Runs before Update so that its changes to the line are stored with it; if it fails, the
        // line is not written.
        return AliquotLohnart(z, m_calc.LStTage, 30) && z->Update();
    }

    CAbrechnungCalc m_calc;
    BOOL m_bAutoaliquot;
    BOOL m_bOhneVorgeschichte;
    int m_monat;
    CDatensatzObjekt m_pEintraege;
    CDBData* m_pRecord;
    CDBData* m_pZeilen;
    CDBData* m_pLohnart;
    LONGLONG m_teiler[LOHNART_TEILER] = {};
    LONG m_offen = EMPTY_LONG;  // the computed entry to take after the next calculation
    BOOL m_bEinmal = FALSE;     // the entries are read into memory rows once
    BOOL m_bGelesen = FALSE;    // and have been
};

}  // namespace

BOOL CreateStandardLohnarten(BOOL takeAutoaliquot, BOOL excludeHistory)
{
    CStandardLohnarten standard(takeAutoaliquot, excludeHistory);
    return standard.Erstelle();
}
