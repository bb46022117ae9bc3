/*
 * Turns a wage type's standard kind into an amount in cents. Kinds below 13 are a percentage of
 * one table value; 13 and 14 add up shares of special payments over the stored rows, the current
 * month and, where the employment lasts to the year end, the months after it. CalcLohnartBetrag
 * drives this: each row goes through CalcSZAliquotTeil or CalcSZAliquotRest, and both take the
 * full-month base and the fraction of the year from CalcAliquotBasis. The order of the rows
 * matters, since days and changes of hours are carried from one row to the next.
 */
#include "calc/LohnCalcStandard.h"

#include "values/MulDiv.h"

namespace {

// STANDARD_SONDERZAHLUNG equals LOHNART_TEILER, which keeps every smaller kind within the teiler
// table; a longer table has to push these values up with it.
enum : BYTE { STANDARD_SONDERZAHLUNG = 13, STANDARD_ALIQUOTE_SZ = 14, STANDARD_ANZAHL = 15 };

// An empty date or one of another year sets no limit within this year: an entry in 2015 counts as
// 1 January when 2020 is computed.
BOOL ImJahr(const CDateTime& d, int jahr)
{
    return !d.IsEmpty() && d.m_nYear == jahr;
}

LONGLONG AliquoterAnteil(LONGLONG voll, LONGLONG zaehler, LONGLONG nenner)
{
    return MulDivRound64NoThrow(voll, zaehler, nenner);
}

}  // namespace

LONGLONG CalcAliquotBasis(LONGLONG basis, CDateTime monat, CDateTime eintritt, CDateTime austritt, LONGLONG& zaehler,
                          LONGLONG& nenner, LONG svTage, CDateTime zeilenMonat, LONG tageTeilmonat, LONG teilmonat,
                          LONG wochenstundenVorher, LONG wochenstundenNachher)
{
    const int jahr = monat.m_nYear;
    if (!ImJahr(eintritt, jahr))
        eintritt = CDateTime(jahr, 1, 1);
    if (!ImJahr(austritt, jahr))
        austritt = CDateTime(jahr, 12, 31);
    // A change of weekly hours scales the base to the hours after it.
    const LONGLONG stunden =
        wochenstundenVorher != 0 ? MulDivRound64NoThrow(basis, wochenstundenVorher, wochenstundenNachher) : 0;

    // Whole months count in twelfths. Entry and exit decide this for the whole year: an entry on
    // 15 March puts every row on calendar days, one on 1 March keeps twelfths unless teilmonat is
    // set.
    if (eintritt.m_nDay == 1 && austritt.m_nDay == austritt.GetDaysInMonth() && teilmonat == 0) {
        zaehler = svTage != 0 ? 1 : 0;
        nenner = 12;
        return wochenstundenVorher != 0 ? stunden : basis;
    }
    LONGLONG voll = stunden;
    // The base of a part month is raised to 30 days and rounded down: 100000 for 7 days gives
    // 428571. Without SV days there is nothing to raise.
    if (wochenstundenVorher == 0)
        voll = svTage != 0 ? MulDivRound64NoThrow(basis, 30, svTage, 0, ROUND_DOWN) : 0;
    const LONG tageZeilenmonat = zeilenMonat.GetDaysInMonth();
    // Full months count their calendar days, so twelve of them make 365 or 366. In a split month
    // the row that completes 30 days takes the difference: 10 and 20 days count as 10 and 21 in
    // January, as 10 and 18 in a February of 28 days.
    if (svTage == 30)
        zaehler = tageZeilenmonat;
    else
        zaehler = svTage + (tageTeilmonat == 30 ? tageZeilenmonat - 30 : 0);
    nenner = CDateTime(jahr, 2, 1).GetDaysInMonth() == 29 ? 366 : 365;
    return voll;
}

LONGLONG CalcSZAliquotTeil(LONGLONG basis, CDateTime monat, CDateTime eintritt, CDateTime austritt, LONG svTage,
                           CDateTime zeilenMonat, LONG tageTeilmonat, LONG teilmonat, LONG wochenstundenVorher,
                           LONG wochenstundenNachher, LONGLONG* vollBasis)
{
    LONGLONG zaehler = 0, nenner = 0;
    const LONGLONG voll = CalcAliquotBasis(basis, monat, eintritt, austritt, zaehler, nenner, svTage, zeilenMonat,
                                           tageTeilmonat, teilmonat, wochenstundenVorher, wochenstundenNachher);
    if (vollBasis)
        *vollBasis = voll;
    return AliquoterAnteil(voll, zaehler, nenner);
}

LONGLONG CalcSZAliquotRest(LONGLONG basis, LONGLONG bezahlt, CDateTime monat, CDateTime eintritt, CDateTime austritt,
                           LONG svTage, CDateTime zeilenMonat, LONG tageTeilmonat, LONG teilmonat,
                           LONG wochenstundenVorher, LONG wochenstundenNachher, LONGLONG* vollBasis)
{
    LONGLONG zaehler = 0, nenner = 0;
    const LONGLONG voll = CalcAliquotBasis(basis, monat, eintritt, austritt, zaehler, nenner, svTage, zeilenMonat,
                                           tageTeilmonat, teilmonat, wochenstundenVorher, wochenstundenNachher);
    if (vollBasis)
        *vollBasis = voll;
    // Doubling the numerator rounds once: 100000 x 30 / 365 gives 8219, twice the rounded single
    // share would be 8220. The result is negative where more was paid than is due.
    return AliquoterAnteil(voll, 2 * zaehler, nenner) - bezahlt;
}

LONGLONG CalcLohnartBetrag(CLohnartBetragLookup& db, LONGLONG basisSumme, int svTage, LONGLONG szSumme,
                           const LONGLONG (&teiler)[LOHNART_TEILER], BOOL ohneVorgeschichte)
{
    TLohnartStandard la{};
    // Unknown kinds must end here, because further down whatever is not 13 is treated as 14.
    if (!db.GetLohnartStandard(la) || la.Standard >= STANDARD_ANZAHL)
        return 0;
    if (la.Standard < STANDARD_SONDERZAHLUNG)
        return Percent64NoThrow(teiler[la.Standard], la.StandardSatz);

    const BOOL einfach = la.Standard == STANDARD_SONDERZAHLUNG;
    TSZAliquotAbrechnung abr{};
    std::vector<TSZAliquotZeile> zeilen;
    if (!db.GetAbrechnung(abr) || !db.GetSZAliquotZeilen(ohneVorgeschichte, zeilen))
        return 0;
    const CDateTime& monat = abr.Monat;
    // The current and the projected months have no row of their own and follow the first one in
    // the choice between twelfths and days.
    const LONG tageweise = zeilen.empty() ? 0 : zeilen.front().Tageweise;

    // The last record before the first change of weekly hours; the rows up
    // to it are scaled to the hours after the change.
    LONG stunden = 0, stundenVorher = 0, wechsel = 0, vorigeNr = 0;
    LONGLONG letzteBasis = 0;
    for (const TSZAliquotZeile& z : zeilen) {
        if (z.Wochenstunden != stunden) {
            stundenVorher = stunden;
            stunden = z.Wochenstunden;
            // The first row with hours differs from the starting 0; the test on stundenVorher
            // keeps it from counting as a change.
            if (stundenVorher != 0 && wechsel == 0)
                wechsel = vorigeNr;
        }
        vorigeNr = z.AbrechnungNr;
        letzteBasis = z.SummeBMGL;
    }

    LONGLONG summe = 0;
    LONG tageTeilmonat = 0;
    const CDateTime marke(0, 1, 1);
    CDateTime letzterMonat;
    BOOL nachWechsel = FALSE;
    for (const TSZAliquotZeile& z : zeilen) {
        // Rows of one split month add up their days.
        if (z.SummeSVTage == 30 || (z.Monat != letzterMonat && letzterMonat != marke)) {
            letzterMonat = marke;
            tageTeilmonat = 0;
        } else {
            tageTeilmonat += z.SummeSVTage;
            letzterMonat = z.Monat;
        }
        LONGLONG betrag = 0;
        const BOOL skaliert = wechsel != 0 && !nachWechsel;
        if (!einfach)
            betrag = CalcSZAliquotRest(z.SummeBMGL * 100, z.SummeSZ * 100, monat, abr.Eintritt, abr.Austritt,
                                       z.SummeSVTage, z.Monat, tageTeilmonat, z.Tageweise, 0, 0);
        else if (skaliert)
            betrag = CalcSZAliquotTeil(letzteBasis * 100, monat, abr.Eintritt, abr.Austritt, z.SummeSVTage, z.Monat,
                                       tageTeilmonat, z.Tageweise, stundenVorher, stunden);
        else
            betrag = CalcSZAliquotTeil(z.SummeBMGL * 100, monat, abr.Eintritt, abr.Austritt, z.SummeSVTage, z.Monat,
                                       tageTeilmonat, z.Tageweise, 0, 0);
        // Switched only after the row is computed, so that the last record before the change still
        // gets the scaled base.
        if (skaliert && z.AbrechnungNr == wechsel)
            nachWechsel = TRUE;
        summe += Percent64NoThrow(betrag, la.StandardSatz);
    }

    // The current month, then the months to the year end when the
    // employment runs that far, each with the full-month base.
    LONGLONG basis = basisSumme * 100;
    LONGLONG bezahlt = szSumme * 100;
    LONG tage = svTage;
    CDateTime m = monat;
    const BOOL bisJahresende = abr.Austritt.IsEmpty() || (abr.Austritt.m_nMonth == 12 && abr.Austritt.m_nDay == 31);
    // Each call writes the full-month base back to basis. Where days are counted, a current month
    // of 15 days with 100000 is thus carried on as 200000.
    do {
        const LONGLONG betrag =
            einfach
                ? CalcSZAliquotTeil(basis, m, abr.Eintritt, abr.Austritt, tage, m, 0, tageweise, 0, 0, &basis)
                : CalcSZAliquotRest(basis, bezahlt, m, abr.Eintritt, abr.Austritt, tage, m, 0, tageweise, 0, 0, &basis);
        summe += Percent64NoThrow(betrag, la.StandardSatz);
        ++m.m_nMonth;
        // What was paid is deducted once, in the current month.
        bezahlt = 0;
        tage = 30;
    } while (bisJahresende && m.m_nMonth <= 12);
    return MulDivRound64NoThrow(summe, 1, 100);
}
