// The statutory values the engine reads, in the form the engine asks for
// them. Everything here reads the period cursor g_BerDaten; Setzen positions
// it on the payroll month (refusing years before 2002) and every other
// function reads the current period.
#pragma once

#include "calc/BerDatenZeitraum.h"
#include "platform/base/WinTypes.h"
#include "values/DateTime.h"

#include <string>

namespace LohnCalcPeriode {

void Setzen(const CDateTime& monat);
int Jahr(const CDateTime& d);
int MonatNr(const CDateTime& d);
int Tag(const CDateTime& d);
BOOL IstLeer(const CDateTime& d);
// Year and month as one comparable number (2026 * 100 + 1).
int JahrMonat(const CDateTime& d);
// The first day of another month of the same year.
CDateTime MonatImJahr(const CDateTime& d, int monat);

// Money arithmetic: a x b / c rounded half away from zero to the cent.
LONGLONG MulDiv(LONGLONG a, LONGLONG b, LONGLONG c);
LONGLONG MulDivNoThrow(LONGLONG a, LONGLONG b, LONGLONG c);
std::string Anzeige(LONGLONG betrag);  // "1.234,56"

// Social-insurance limits (fields of the period's limits record).
LONGLONG Hoechstbeitragsgrundlage(LONG tage, LONG dienstverh, BOOL sonderzahlung);
LONGLONG HoechstbeitragsgrundlageSZJahr();
LONGLONG HoechstbeitragsgrundlageMonat();
LONGLONG GeringfuegigkeitsgrenzeTage(LONG tage);
LONGLONG KSGGebuehr();
LONGLONG ECardGebuehr();
LONG BVSatz();
LONG SatzBB();
LONGLONG AufloesungsabgabeBetrag();

// The wage-tax parameters of the period, by their names.
const TLStParameter& LStParameter();
int TarifstufenAnzahl();
struct TStufe {
    LONGLONG Untergrenze;
    LONG Satz;
    LONGLONG Zaehler;
    LONGLONG Nenner;
    LONGLONG Steuer;
};
TStufe Tarifstufe(int i);
// Pairs (yearly income limit, amount) of the credit lists of the old tariff.
int AbsetzListeAnzahl(BOOL zweite);
void AbsetzListe(BOOL zweite, int i, LONGLONG& grenze, LONGLONG& betrag);

// Contribution groups and employment kinds.
BOOL DienstverhaeltnisGueltig(LONG dienstverh);
std::string DienstverhaeltnisText(LONG dienstverh);
BOOL BeitragsgruppeErlaubt(LONG gruppe, LONG dienstverh);
BOOL BeitragsgruppeGueltig(LONG gruppe);
LONG RateDN(LONG gruppe, LONG lehrling, LONG volljaehrig, LONG flags);
LONG RateGesamt(LONG gruppe, LONG flags);
LONG UVRate(LONG gruppe, LONG flags);
LONG PVGesamt(LONG gruppe);
LONG AVPart(LONG gruppe, LONG flags);
BOOL IstGeringfuegigGruppe(LONG gruppe, LONG pauschal, LONG dienstverh);
LONG AVMinderungGruppe(LONGLONG betrag);
LONG AVMinderungGruppeLehrling(LONGLONG betrag);
LONG AUEGruppe(LONG angestellter);
LONG AufloesungsabgabeGruppe();
LONG GeringfuegigPauschalGruppe(LONG angestellter);
LONG PVKuerzungGruppe();
LONG C14Gruppe();
LONG NeugruendungUVGruppe(const CDateTime& d);
LONG NeugruendungGruppe();
LONG NeugruendungWFGruppe();
LONG GruppeSatzSumme(LONG gruppe);  // sum of all rates of a group known at the month, -1 unknown

// Add-on contributions: KU, WF, LK, SW, IE, NB and the seventh entry.
enum EZusatz { KU, WF, LK, SW, IE, NB, W7 };
LONG ZusatzRate(EZusatz z, LONG flags = 0);
LONG ZusatzRateDN(EZusatz z, LONG flags = 0);

// Credits and allowances.
LONGLONG AVABBetrag(LONG kinder, LONG anzahl, const LONG* faktoren);
LONG FamilienbonusFaktor(LONG staat);
LONGLONG PendlerpauschaleAliquot(LONG stufe, LONG anteil, const CDateTime& monat, LONG tage);
LONGLONG PendlereuroAliquot(LONG stufe, LONG anteil, LONG km, const CDateTime& monat, LONG tage);

// Employer levies of the current period.
LONG DBSatz();
LONG DZSatz(int index);
LONG KommStSatz(LONG key);
LONGLONG UBahnWoche();
LONGLONG DBFreibetragGrenze();
LONGLONG DBFreibetrag();

}  // namespace LohnCalcPeriode
