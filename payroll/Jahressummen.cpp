/*
 * Walks the employee's payroll records once and collects the year-to-date sums and averages for
 * the record being calculated. Each row is first tested for whether it counts in the retro month
 * and then for whether it lies before the record; rows that pass both feed the calendar-year sums
 * and up to four averaging windows, which may reach into earlier years. What needs the complete
 * walk, splitting the running J6Ueber totals and forming the averages, follows after the loop. The
 * sums are only added to, so the calculator must come in with them at 0.
 */
#include "payroll/Jahressummen.h"

#include "db/DBData.h"
#include "payroll/AbrechnungCalc.h"
#include "payroll/LiveRecordLookup.h"
#include "payroll/Spalten.h"

namespace {

// One averaging window: from its first month on, the BMGLSchnitt of every
// counted record and the number of such records.
struct TSchnittFenster {
    // Inclusive; there is no end of its own, since IstFrueher has already removed later records.
    CDateTime Beginn;
    LONGLONG Summe = 0;
    LONG Monate = 0;
};

// A year-to-date sum and the column it adds up.
struct TJahressumme {
    // A member of the base part of the calculator; SummiereImJahr applies it to the whole
    // CAbrechnungCalc.
    LONGLONG TLohnCalcJahressummen::*pSumme;
    const char* pszSpalte;
};

// clang-format off
constexpr TJahressumme g_Jahressummen[] = {
    {&TLohnCalcJahressummen::SummeBMGLJ6,             "BMGLJ6"},
    {&TLohnCalcJahressummen::SummeBMGLSVSZ,           "BMGLSVSZ"},
    {&TLohnCalcJahressummen::SummeBruttoLStSZ,        "BruttoLStSZ"},
    {&TLohnCalcJahressummen::SummeBruttoLStSZUnterJ6, "BruttoLStSZUnterJ6"},
    {&TLohnCalcJahressummen::SummeBMGLLStSZ,          "BMGLLStSZ"},
    {&TLohnCalcJahressummen::SummeBMGLLStSZAkt,       "BMGLLStSZAkt"},
    {&TLohnCalcJahressummen::SummeLStSZ,              "LStSZ"},
    {&TLohnCalcJahressummen::SummeFB67_1,             "FB67_1"},
    {&TLohnCalcJahressummen::SummeZS3_1_15,           "ZS3_1_15"},
    {&TLohnCalcJahressummen::SummeMARabatt3_1_21,     "MARabatt3_1_21"},
    {&TLohnCalcJahressummen::SummeBMGLLSt26_9,        "BMGLLSt26_9"},
    {&TLohnCalcJahressummen::SummeBMGLLSt124bZ408,    "BMGLLSt124bZ408"},
    {&TLohnCalcJahressummen::SummeBMGLLSt3_1_35,      "BMGLLSt3_1_35"},
    {&TLohnCalcJahressummen::SummeBMGLLSt3_1_13b,     "BMGLLSt3_1_13b"},
};
// clang-format on

// Keys compare as stored numbers; the empty-key marker of a record not yet
// stored lies above every real key, as a new record comes after every
// stored one.
BOOL IstFrueher(const CDateTime& monat, LONG nr, const CDateTime& bezugsmonat, LONG bezugsNr)
{
    // Within one month the key decides: in March, record 12 is earlier than record 15, and a
    // record is never earlier than itself.
    return monat < bezugsmonat || (monat == bezugsmonat && nr < bezugsNr);
}

// With a = June, a record made by a retro calculation in July does not count yet. A record rolled
// up in June no longer counts, while one rolled up in July still does.
BOOL GiltImAufrollungsmonat(CDBData* e, const CDateTime& a)
{
    const CDateTime aufrollung = ReadDate(e, "AufrollungMonat");
    const CDateTime aufgerollt = ReadDate(e, "AufgerolltMonat");
    return (aufrollung.IsEmpty() || !(aufrollung > a)) && (aufgerollt.IsEmpty() || aufgerollt > a);
}

// monatNr is the calendar month 1 to 12 and indexes the monthly arrays directly.
void SummiereImJahr(CAbrechnungCalc* c, CDBData* e, int monatNr)
{
    for (const TJahressumme& s : g_Jahressummen)
        c->*s.pSumme += ReadMoney(e, s.pszSpalte);
    c->SummeTageLSt26_9 += ReadLong(e, "TageLSt26_9");
    c->BruttoLStSZMonat[monatNr] += ReadMoney(e, "BruttoLStSZ");
    c->BruttoLStSZUnterJ6Monat[monatNr] += ReadMoney(e, "BruttoLStSZUnterJ6");
    // Assigned, not added, here and in the next line: with several records in a month, the one
    // walked last supplies the value.
    c->J6UeberMonat[monatNr] = ReadMoney(e, "J6Ueber");
    c->BMGLJ6Monat[monatNr] = ReadMoney(e, "BMGLJ6");
    const LONGLONG korrektur = ReadMoney(e, "J6Korrektur");
    c->J6KorrekturMonat[monatNr] += korrektur;
    // Looks at the single record, so corrections of +50 and -50 still set the mark although their
    // sum is 0.
    if (korrektur != 0)
        c->MitJ6Korrektur = 1;
}

// The stored J6Ueber are running totals of the year; each month keeps its
// own part.
void TeileJ6Ueber(CAbrechnungCalc* c)
{
    // Stored totals of 100, 0 and 250 for January to March become 100, 0 and 150. The negative
    // difference of a month without a record is cut to 0, and bisher stays at 100 for the next
    // month.
    LONGLONG bisher = 0;
    for (int m = 1; m <= 12; ++m) {
        const LONGLONG teil = c->J6UeberMonat[m] - bisher;
        c->J6UeberMonat[m] = teil > 0 ? teil : 0;
        bisher += c->J6UeberMonat[m];
    }
    c->SummeJ6Ueber = bisher;
}

}  // namespace

BOOL LoadJahressummen(CAbrechnungCalc* calc)
{
    CDBData* r = FindLiveRecord(DBID_ABRECHNUNG);
    CDBData* e = FindLiveRecord(DBID_ABRECHNUNG, 1);
    CDBData* dn = FindLiveRecord(DBID_DIENSTNEHMER);

    const LONG k = ReadKey(r, "AbrechnungNr");
    const CDateTime m = ReadDate(r, "Monat");
    const CDateTime aufrollung = ReadDate(r, "AufrollungMonat");
    const CDateTime a = aufrollung.IsEmpty() ? m : aufrollung;
    // True only when the record neither comes from a retro calculation nor has been rolled up by
    // one.
    calc->KeineAufrollung = aufrollung.IsEmpty() && IsColumnEmpty(r, "AufgerolltMonat");
    const BOOL lehrling = ReadLong(dn, "Lehrling") != 0;

    TSchnittFenster fenster[4];
    static const char* const s_schnitt[4] = {"Schnitt1", "Schnitt2", "Schnitt3", "Schnitt4"};
    for (int i = 0; i < 4; ++i) {
        // For June and a value of 3 the window starts in March and covers March to May, plus
        // earlier records of June itself.
        fenster[i].Beginn = m;
        fenster[i].Beginn.SubtractMonths(static_cast<WORD>(ReadLong(dn, s_schnitt[i])));
    }
    // The fourth window starts one month later: in the same example it covers April to June.
    fenster[3].Beginn.AddMonths(1);

    if (!e->MoveFirst())
        return FALSE;
    while (!e->IsEOF()) {
        const CDateTime monat = ReadDate(e, "Monat");
        const LONG nr = ReadKey(e, "AbrechnungNr");
        // Tested before the filters below, so a record that is later or does not count in the
        // retro month can set this mark too.
        if (monat.m_nYear >= 2020 && monat.m_nYear <= 2022 && !lehrling && IsColumnEmpty(e, "AufrollungMonat") &&
            ReadFlag(e, "COV19J6ErhoehungUm15Prozent"))
            calc->COV19J6ErhoehungUm15Prozent = 1;

        const BOOL gilt = GiltImAufrollungsmonat(e, a);
        if (gilt && IstFrueher(monat, nr, m, k)) {
            // Only the sums are bound to the calendar year; the windows below also take records of
            // earlier years.
            if (monat.m_nYear == m.m_nYear)
                SummiereImJahr(calc, e, monat.m_nMonth);
            for (TSchnittFenster& f : fenster) {
                if (!(f.Beginn > monat)) {
                    f.Summe += ReadMoney(e, "BMGLSchnitt");
                    // Counts records, not calendar months: two records in March add 2.
                    ++f.Monate;
                }
            }
        }
        // Only a levy group entered above 0 counts; an empty group is none.
        if (gilt && nr != k && ReadLong(e, "AufloesungsAbgabeGruppe") > 0)
            ++calc->AnzahlAufloesungsAbgabe;
        if (!e->MoveNext())
            return FALSE;
    }

    TeileJ6Ueber(calc);
    // Whole-number division drops the remainder, 1000 over 3 records giving 333. A window without
    // records leaves its average untouched, which also avoids dividing by 0.
    for (int i = 0; i < 3; ++i) {
        if (fenster[i].Monate > 0)
            calc->SchnittBMGL[i] = fenster[i].Summe / fenster[i].Monate;
    }
    // Handed on as a sum, with its count beside it, unlike the three averages.
    calc->SchnittBMGL[3] = fenster[3].Summe;
    calc->SchnittMonate = static_cast<BYTE>(fenster[3].Monate);
    return TRUE;
}
