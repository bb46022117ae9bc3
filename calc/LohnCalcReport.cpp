/*
 * Works out two amounts from dates, pay and the period tables of g_BerDaten: the charge for the
 * exit of an older employee and the severance provision at a closing date. Each calculation first
 * moves the shared period cursor, which stays where it was put, then reduces its dates to whole
 * years and months and applies table values and fixed bounds with rounded 64-bit arithmetic. The
 * accumulation factor reads no table and enters the provision as a ratio of two calls.
 */
#include "calc/LohnCalcReport.h"

#include "calc/BerDaten.h"
#include "values/MulDiv.h"

#include <algorithm>

namespace {

int Datum(const CDateTime& d)
{
    return d.m_nYear * 10000 + d.m_nMonth * 100 + d.m_nDay;
}

// Whole years and months from `von` to `bis`.
struct TSpanne {
    int Jahre;
    int Monate;
};

TSpanne Spanne(const CDateTime& bis, const CDateTime& von)
{
    const CDateTime d = bis.GetDifference(von);
    return {d.m_nYear, d.m_nMonth};
}

// Takes the first tier whose years are reached, so the table must run from the most years down,
// and the period must be set before. Below the lowest tier the result is 0.
LONGLONG Monatsentgelte(int jahre, LONGLONG monatsentgelt)
{
    for (const TAbfertigungsstufe& s : g_BerDaten.GetAbfertigungsstufen())
        if (jahre >= s.Jahre)
            return monatsentgelt * s.Monatsentgelte;
    return 0;
}

}  // namespace

LONGLONG CalcAltersabhaengigerBetrag(CDateTime eintritt, CDateTime austritt, CDateTime geburt, BYTE geschlecht,
                                     LONGLONG basis)
{
    g_BerDaten.SetPeriod(austritt);
    const auto& g = g_BerDaten.GetAltersgrenzen().Bytes;
    const int aus = Datum(austritt);

    if (aus < 20040101) {
        // The month of the exit counts when the employee leaves on the day of
        // the month of the birthday.
        const int f = aus < 19980401 || austritt.m_nDay == geburt.m_nDay ? 1 : 0;
        const TSpanne alter = Spanne(austritt, geburt);
        if (alter.Jahre < 50 || alter.Jahre > 99)
            return 0;
        const int m = (alter.Jahre - 50) * 12 + alter.Monate;
        int grenzeJahre = 0, d = 0;
        if (geschlecht == 0) {
            grenzeJahre = g[1];
            d = g[4];
        } else if (geschlecht == 1) {
            grenzeJahre = g[2];
            d = g[5];
        } else {
            return 0;
        }
        if (alter.Jahre > grenzeJahre || (alter.Jahre == grenzeJahre && alter.Monate >= g[3]))
            return 0;
        // Each full quarter past the 50th birthday adds a tenth of a percent per month: at 52
        // years 7 months m is 31, so the rate is (10 + g[0]) * 10, capped at 300 (3 percent).
        const LONGLONG satz = std::min((m / 3 + g[0]) * 10, 300);
        const LONGLONG monate = d - m + f - 1;
        return MulDivRound64(basis, monate * satz, 10000);
    }

    if (aus < 20090901) {
        // The added day lets an exit on the eve of a birthday count as the completed year; service
        // is measured without it.
        const TSpanne alter = Spanne(austritt.PlusDays(1), geburt);
        const TSpanne dienst = Spanne(austritt, eintritt);
        if (alter.Jahre < 50 || dienst.Jahre < 10)
            return 0;
        const int quartale = alter.Monate / 3 + 4 * alter.Jahre;
        // h is a percentage of the basis. It climbs 15 per quarter from age 50 (quarter 200) to at
        // most 260 and falls from 56 on: 224 quarters give 260, 236 the floor of 80.
        const LONGLONG h = alter.Jahre < 56 ? std::min((quartale - 200) * 15 + g[0] * 10, 260)
                                            : std::max(3620 - quartale * 15, 80);
        // Two percent for each year of service beyond ten, in hundredths of a percent: 18 years
        // give 1600, and from 25 years on it stays at 3000.
        const LONGLONG y = std::min(2 * dienst.Jahre - 20, 30) * 100;
        const LONGLONG p = MulDivRound64(basis, h * 100, 10000);
        return y == 0 ? p : p + MulDivRound64(p, y, 10000);
    }
    return 0;
}

LONGLONG CalcBarwertFaktor(BYTE jahre, LONG zinssatz)
{
    constexpr LONGLONG EINS = 100000000;
    // Fixed point with eight decimals: a rate of 600 (6 percent) gives q = 106000000. Two years
    // sum 1.06 and 1.1236, returned as 21836.
    const LONGLONG q = EINS + static_cast<LONGLONG>(zinssatz) * 10000;
    LONGLONG v = q, summe = 0;
    for (int k = 0; k < jahre; ++k) {
        summe += v;
        v = MulDivRound64(v, q, EINS);
    }
    return MulDivRound64(summe, 1, 10000);
}

LONGLONG CalcAbfertigungRueckstellung(LONGLONG monatsentgelt, CDateTime geburt, BYTE geschlecht, CDateTime berechtigtAb,
                                      CDateTime pensionsStichtag, CDateTime stichtag, LONG zinssatz,
                                      BOOL altersunterscheidung, LONG wertpapierdeckung, BYTE* alter, BYTE* dienstjahre,
                                      BYTE* moeglicheDienstjahre, LONGLONG* anspruch, LONGLONG* anspruchPension,
                                      LONGLONG* rueckstellungHR, LONGLONG* rueckstellungSR,
                                      [[maybe_unused]] BOOL periode)
{
    CDateTime monat = stichtag;
    monat.SetFirstDayOfMonth();
    g_BerDaten.SetPeriod(monat);

    CDateTime pension = pensionsStichtag;
    if (pension.IsEmpty()) {
        pension = geburt;
        if (geschlecht == 1) {
            pension.AddYears(static_cast<WORD>(g_BerDaten.GetPensionsalterFrau(geburt)));
            pension.AddMonths(static_cast<WORD>(g_BerDaten.GetPensionsalterMonateFrau(geburt)));
        } else {
            pension.AddYears(static_cast<WORD>(g_BerDaten.GetPensionsalterMann()));
        }
    }
    const BYTE moeglich = static_cast<BYTE>(Spanne(pension, berechtigtAb).Jahre);
    const BYTE jahre = static_cast<BYTE>(Spanne(stichtag, berechtigtAb).Jahre);
    const BYTE lebensalter = static_cast<BYTE>(Spanne(stichtag, geburt).Jahre);

    // The commercial-law provision is the entitlement at retirement times the ratio of both
    // factors, so it grows towards the full amount: at 6 percent, one of two years gives 10600 /
    // 21836, about 48.5 percent.
    const LONGLONG beiPension = Monatsentgelte(moeglich, monatsentgelt);
    const LONGLONG jetzt = Monatsentgelte(jahre, monatsentgelt);
    // Without an entitlement at retirement there is nothing to provide for;
    // this also covers a retirement before the entitlement began (no
    // possible years, a factor of 0).
    const LONGLONG hr = beiPension == 0 ? 0
                                        : MulDivRound64(beiPension, CalcBarwertFaktor(jahre, zinssatz),
                                                        CalcBarwertFaktor(moeglich, zinssatz));
    const LONGLONG sr = altersunterscheidung && lebensalter > 50 ? MulDivRound64(jetzt, 60, 100)
                                                                 : MulDivRound64(jetzt, wertpapierdeckung, 10000);
    if (alter)
        *alter = lebensalter;
    if (dienstjahre)
        *dienstjahre = jahre;
    if (moeglicheDienstjahre)
        *moeglicheDienstjahre = moeglich;
    if (anspruch)
        *anspruch = jetzt;
    if (anspruchPension)
        *anspruchPension = beiPension;
    if (rueckstellungHR)
        *rueckstellungHR = hr;
    if (rueckstellungSR)
        *rueckstellungSR = sr;
    return sr;
}
