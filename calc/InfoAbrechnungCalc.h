// The information payroll: what an employee would earn and cost, computed
// without an employee record from one row of table "InfoAbrechnung". The
// calculator expands the row's particulars into a full calculation input
// with two wage-type lines (current pay and a special payment), runs the
// engine for the month and, for the yearly values, for each month of its
// year, and computes the employer levies itself. For a given net it searches
// the gross by repeated calculation.
//
// Money in cents. Failures are thrown as CCalcError with the text: the
// engine's refusals, an engine message that is not a
// question (the run it comes from is not used), the levies' arithmetic
// errors, and "Notwendiger Brutto-Betrag übersteigt Wertebereich!". Questions
// of the engine (text beginning with "\r") are passed over: nothing of an
// information payroll is saved.
//
// Every run uses the row's contribution group. The period cursor ends on the
// last month calculated.
#pragma once

#include "calc/LohnCalcTypes.h"
#include "platform/base/WinTypes.h"
#include "values/CalcError.h"
#include "values/DateTime.h"

#include <string>

inline constexpr const char* TEXT_INFO_BRUTTO_BEREICH = "Notwendiger Brutto-Betrag übersteigt Wertebereich!";

// The particulars of one row; numeric flags and counts of empty columns read
// 0, keys the empty key.
struct TInfoAbrechnungInput {
    LONG Jaehrlich;  // gross and net are yearly amounts
    LONG KeineSV;
    LONG KeineLSt;
    LONGLONG Brutto;  // yearly or monthly gross, as Jaehrlich says
    WORD SVTage;
    BYTE LStTage;
    BYTE MVTage;
    BYTE AnzahlSZ;  // special payments per year
    LONG Dienstverh;
    LONG SVGruppe;
    LONG DienstnehmerSVGruppe;
    LONG DienstnehmerPauschalierteDGA;
    LONG GfgKurzVereinbart;
    BYTE Lehrling;
    LONG SZAnspruch;
    BYTE Angestellter;
    LONG Geschaeftsfuehrer;
    LONG SVBonus;
    LONG MVPflichtig;
    LONG PVRueckverrechnung;
    LONG PVEntfallDNA;
    LONG AVEntfall;
    LONG KU, WF, LK, SW, IE, NB, AKU, WFF;
    LONG LStTyp;
    LONG Pendlerpauschale;
    LONG PendlerpauschaleAnteil;
    WORD PendlerEuroKm;
    BYTE Absetzbetrag;
    BYTE AnzahlKinder;
    LONG DB;
    BYTE DZ;
    LONG KommSt;
    LONG UBahnSt;
    LONG Bundesland;  // 0..8 of the establishment's municipality, 8 Vienna
    CDateTime Monat;
    CDateTime Geburtsdatum;  // empty: the employee counts as 30 years old

    // Every byte zero, both dates empty.
    TInfoAbrechnungInput();
};

// The result columns of the row, written under the same names.
struct TInfoAbrechnungResult {
    LONGLONG LfdMonat, LfdJahr, SZJahr;
    LONGLONG BruttoMonat, BruttoJahr;
    LONGLONG SVDNAMonat, SVDNAJahr;
    LONGLONG LStMonat, LStJahr;
    LONGLONG NettoMonat, NettoJahr;
    LONGLONG FB67_1Jahr, J6Jahr, NettoSchnittMonat;
    LONGLONG SVDGAMonat, SVDGAJahr;
    LONGLONG DBMonat, DBJahr;
    LONGLONG DZMonat, DZJahr;
    LONGLONG KommStMonat, KommStJahr;
    LONGLONG UBahnStMonat, UBahnStJahr;
    LONGLONG LNKMonat, LNKJahr;
    LONGLONG KostenMonat, KostenJahr;
};

class CInfoAbrechnungCalc {
public:
    // The message string is kept for the callers' interface; the calculator
    // reports by throwing.
    CInfoAbrechnungCalc(const TInfoAbrechnungInput& input, TInfoAbrechnungResult* result, std::string* message);

    void SetInput(const TInfoAbrechnungInput& input);
    const TInfoAbrechnungInput& GetInput() const { return m_In; }

    // Fills the result from the input's gross: the month always, the year
    // with `mitJahr`.
    void Calc(BOOL mitJahr);
    // Finds the smallest gross (to the cent, as far as 50 correction and 50
    // descent rounds reach) whose net (yearly when Jaehrlich) equals `netto`,
    // keeps it as the input's gross and calculates month and year with it.
    void CalcBruttoFromNetto(LONGLONG netto);

private:
    // One engine run on a copy of the input.
    void Rechne(const TLohnCalcInput& in, TLohnCalcResult& res);
    [[noreturn]] void Fehler(const std::string& text);

    TInfoAbrechnungInput m_In;
    TInfoAbrechnungResult* m_pRes;
    std::string* m_pMessage;
};
