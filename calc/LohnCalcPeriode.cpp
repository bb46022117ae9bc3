// The engine's reading of the period data, over the cursor g_BerDaten.
#include "calc/LohnCalcPeriode.h"

#include "calc/BerDaten.h"
#include "values/MulDiv.h"

#include <cstdio>

namespace LohnCalcPeriode {

// The cursor is one shared global, so a call changes what every later read through g_BerDaten
// returns until the next call. It has to run before the rates and limits are read. Helpers such as
// JahrMonat look only at their argument and do not depend on it.
void Setzen(const CDateTime& monat)
{
    g_BerDaten.SetPeriod(monat, TRUE);
}

int Jahr(const CDateTime& d)
{
    return d.m_nYear;
}
int MonatNr(const CDateTime& d)
{
    return d.m_nMonth;
}
int Tag(const CDateTime& d)
{
    return d.m_nDay;
}
BOOL IstLeer(const CDateTime& d)
{
    return d.IsEmpty();
}
// Comparing two results orders months correctly across a year's end, 202512 < 202601. Their
// difference is not a count of months, though: here it is 89.
int JahrMonat(const CDateTime& d)
{
    return d.m_nYear * 100 + d.m_nMonth;
}

// The day is set to 1 instead of being taken over from d, because the 31st does not exist in each
// month. The month number is passed on unchecked.
CDateTime MonatImJahr(const CDateTime& d, int monat)
{
    return CDateTime(d.m_nYear, monat, 1);
}

// Works on whole cents: 50 x 75 / 100 = 37.5 becomes 38, and -50 gives -38.
LONGLONG MulDiv(LONGLONG a, LONGLONG b, LONGLONG c)
{
    return MulDivRound64(a, b, c, 0, ROUND_COMMERCIAL);
}

LONGLONG MulDivNoThrow(LONGLONG a, LONGLONG b, LONGLONG c)
{
    return MulDivRound64NoThrow(a, b, c, 0, ROUND_COMMERCIAL);
}

// Takes cents and builds the text from three parts: sign, grouped whole units and two decimals.
// 1234567 becomes "12.345,67".
std::string Anzeige(LONGLONG betrag)
{
    const bool negativ = betrag < 0;
    // The magnitude is formed in unsigned arithmetic, because negating the smallest LONGLONG as a
    // signed value would overflow.
    unsigned long long v = negativ ? 0ULL - static_cast<unsigned long long>(betrag)
                                   : static_cast<unsigned long long>(betrag);
    char cents[4];
    // The padding to two digits matters for small remainders: 5 cents must read "05", not "5".
    std::snprintf(cents, sizeof cents, "%02llu", v % 100);
    const std::string ziffern = std::to_string(v / 100);
    std::string ganz;
    for (std::size_t i = 0; i < ziffern.size(); ++i) {
        // A dot goes before a digit when the digits still to come, this one included, are a
        // multiple of three. For "12345" that holds at i = 2, giving "12.345"; the test i > 0
        // keeps "123" from starting with a dot.
        if (i > 0 && (ziffern.size() - i) % 3 == 0)
            ganz += '.';
        ganz += ziffern[i];
    }
    // The sign comes from the flag, not from the whole part, so -5 still shows as "-0,05".
    return (negativ ? "-" : "") + ganz + "," + cents;
}

// Depends on days, employment kind and type of payment, so the cursor works it out; the next two
// functions read plain fields of the limits record.
LONGLONG Hoechstbeitragsgrundlage(LONG tage, LONG dienstverh, BOOL sonderzahlung)
{
    return g_BerDaten.GetHoechstbeitragsgrundlage(tage, dienstverh, sonderzahlung);
}
LONGLONG HoechstbeitragsgrundlageSZJahr()
{
    return g_BerDaten.GetSVGrenzen().HBGLSZJahr;
}
LONGLONG HoechstbeitragsgrundlageMonat()
{
    return g_BerDaten.GetSVGrenzen().HBGLMonat;
}
LONGLONG GeringfuegigkeitsgrenzeTage(LONG tage)
{
    return g_BerDaten.GetGeringfuegigkeitsgrenzeTage(tage);
}
LONGLONG KSGGebuehr()
{
    return g_BerDaten.GetSVGrenzen().Krankenscheingebuehr;
}
LONGLONG ECardGebuehr()
{
    return g_BerDaten.GetSVGrenzen().ServiceEntgelt;
}
LONG BVSatz()
{
    return g_BerDaten.GetSVGrenzen().BVRate;
}
LONG SatzBB()
{
    return g_BerDaten.GetSVGrenzen().Rate8;
}
LONGLONG AufloesungsabgabeBetrag()
{
    return g_BerDaten.GetSVGrenzen().Aufloesungsabgabe;
}

// Passes on a reference, not a copy; copy values that must outlast a later Setzen.
const TLStParameter& LStParameter()
{
    return g_BerDaten.GetLStParameter();
}

int TarifstufenAnzahl()
{
    return static_cast<int>(g_BerDaten.GetLStTarifstufen().size());
}

// The index counts from 0 to TarifstufenAnzahl() - 1 and is not checked here. The bracket is
// returned as a copy.
TStufe Tarifstufe(int i)
{
    const TLStTarifstufe& s = g_BerDaten.GetLStTarifstufen()[static_cast<std::size_t>(i)];
    return {s.Von, s.Satz, s.Zaehler, s.Nenner, s.Steuer};
}

int AbsetzListeAnzahl(BOOL zweite)
{
    const TLStParameter& p = g_BerDaten.GetLStParameter();
    return static_cast<int>((zweite ? p.Liste2 : p.Liste1).size());
}

// Use the same zweite as in AbsetzListeAnzahl, since the two lists may differ in length and i is
// not checked.
void AbsetzListe(BOOL zweite, int i, LONGLONG& grenze, LONGLONG& betrag)
{
    const TLStParameter& p = g_BerDaten.GetLStParameter();
    const TLStGrenzeBetrag& e = (zweite ? p.Liste2 : p.Liste1)[static_cast<std::size_t>(i)];
    grenze = e.Grenze;
    betrag = e.Betrag;
}

BOOL DienstverhaeltnisGueltig(LONG dienstverh)
{
    return FindDVA(dienstverh) != nullptr;
}

std::string DienstverhaeltnisText(LONG dienstverh)
{
    const TDienstverhaeltnisart* dva = FindDVA(dienstverh);
    // Both an unknown kind and an entry without a long text give an empty string; building a
    // std::string from a null pointer would be undefined.
    return dva && dva->LangText ? dva->LangText : "";
}

BOOL BeitragsgruppeErlaubt(LONG gruppe, LONG dienstverh)
{
    return IsBeitragsgruppeErlaubt(gruppe, dienstverh);
}
BOOL BeitragsgruppeGueltig(LONG gruppe)
{
    return FindBeitragsgruppe(gruppe) != nullptr;
}

LONG RateDN(LONG gruppe, LONG lehrling, LONG volljaehrig, LONG flags)
{
    return GetBeitragsgruppeRateDN(gruppe, lehrling, volljaehrig, flags);
}
LONG RateGesamt(LONG gruppe, LONG flags)
{
    return GetBeitragsgruppeRateGesamt(gruppe, flags);
}
LONG UVRate(LONG gruppe, LONG flags)
{
    return GetBeitragsgruppeUVRate(gruppe, flags);
}
LONG PVGesamt(LONG gruppe)
{
    return GetBeitragsgruppeValue20(gruppe);
}
LONG AVPart(LONG gruppe, LONG flags)
{
    return GetBeitragsgruppeAVPart(gruppe, flags);
}
BOOL IstGeringfuegigGruppe(LONG gruppe, LONG pauschal, LONG dienstverh)
{
    return IsGeringfuegigGruppe(gruppe, pauschal, dienstverh);
}
LONG AVMinderungGruppe(LONGLONG betrag)
{
    return g_BerDaten.GetAVMinderungGruppe(betrag);
}
LONG AVMinderungGruppeLehrling(LONGLONG betrag)
{
    return g_BerDaten.GetAVMinderungGruppeLehrling(betrag);
}
LONG AUEGruppe(LONG angestellter)
{
    return g_BerDaten.GetAUEGruppe(angestellter, TRUE);
}
LONG AufloesungsabgabeGruppe()
{
    return g_BerDaten.GetAufloesungsabgabeGruppe(TRUE);
}
LONG GeringfuegigPauschalGruppe(LONG angestellter)
{
    return g_BerDaten.GetGeringfuegigPauschalGruppe(angestellter, TRUE);
}
LONG PVKuerzungGruppe()
{
    return g_BerDaten.GetPVKuerzungGruppe(TRUE);
}
LONG C14Gruppe()
{
    return g_BerDaten.GetC14Gruppe(TRUE);
}
LONG NeugruendungUVGruppe(const CDateTime& d)
{
    return GetNeugruendungUVGruppe(d);
}
LONG NeugruendungGruppe()
{
    return GetNeugruendungGruppe();
}
LONG NeugruendungWFGruppe()
{
    return GetNeugruendungWFGruppe();
}

// The sum comes back through the text lookup for the cursor's month. A sum of 0 is a valid answer,
// so callers must test for -1.
LONG GruppeSatzSumme(LONG gruppe)
{
    const CDateTime monat = g_BerDaten.GetDate();
    LONG summe = 0;
    if (!GetBeitragsgruppeText(gruppe, monat, &summe) || !FindBeitragsgruppe(gruppe))
        return -1;
    return summe;
}

// flags reaches only the IE rate; the other entries ignore it.
LONG ZusatzRate(EZusatz z, LONG flags)
{
    switch (z) {
    case KU:
        return GetRateKU();
    case WF:
        return GetRateWF();
    case LK:
        return GetRateLK();
    case SW:
        return GetRateSW();
    case IE:
        return GetRateIE(flags);
    case NB:
        return GetRateNB();
    case W7:
        return GetRate7();
    }
    // Reached only by a value without a case, which then counts as a rate of zero without any
    // error.
    return 0;
}

// Mirrors ZusatzRate, so a new EZusatz entry needs a case in both functions.
LONG ZusatzRateDN(EZusatz z, LONG flags)
{
    switch (z) {
    case KU:
        return GetRateKUDN();
    case WF:
        return GetRateWFDN();
    case LK:
        return GetRateLKDN();
    case SW:
        return GetRateSWDN();
    case IE:
        return GetRateIEDN(flags);
    case NB:
        return GetRateNBDN();
    case W7:
        return GetRate7DN();
    }
    return 0;
}

LONGLONG AVABBetrag(LONG kinder, LONG anzahl, const LONG* faktoren)
{
    return g_BerDaten.GetAVABBetrag(kinder, anzahl, faktoren);
}
LONG FamilienbonusFaktor(LONG staat)
{
    return GetFamilienbonusFaktor(staat);
}

LONGLONG PendlerpauschaleAliquot(LONG stufe, LONG anteil, const CDateTime& monat, LONG tage)
{
    return GetPendlerpauschaleAliquot(stufe, anteil, monat, tage);
}

LONGLONG PendlereuroAliquot(LONG stufe, LONG anteil, LONG km, const CDateTime& monat, LONG tage)
{
    return GetPendlereuroAliquot(stufe, anteil, km, monat, tage);
}

LONG DBSatz()
{
    return g_BerDaten.GetDBRate();
}
// The index is not checked, and a negative one turns into a huge position through the cast.
LONG DZSatz(int index)
{
    return g_BerDaten.GetAbgabensaetze().DZ[static_cast<std::size_t>(index)];
}
LONG KommStSatz(LONG key)
{
    return g_BerDaten.GetKommStRate(key);
}
LONGLONG UBahnWoche()
{
    return g_BerDaten.GetAbgabensaetze().UBahnWoche;
}
LONGLONG DBFreibetragGrenze()
{
    return g_BerDaten.GetAbgabensaetze().DBFreibetragGrenze;
}
// Comes from the same record as DBFreibetragGrenze, so the two match as long as no Setzen falls
// between the reads.
LONGLONG DBFreibetrag()
{
    return g_BerDaten.GetAbgabensaetze().DBFreibetrag;
}

}  // namespace LohnCalcPeriode
