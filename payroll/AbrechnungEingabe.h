// CAbrechnungEingabe: the calculation input of one payroll record
// (TLohnCalcInput with its wage-type lines and family-bonus records) from the
// record, its employment, employee and establishment, the employee's
// children, the record's lines with their wage types, and the counts and
// year-to-date values the calc object collected.
//
// The steps run in the order of the calculation driver; between them the
// driver checks the new-business-founding relief, clears the cost-centre
// shares and prepares the mBGM check:
//   FuelleStammdaten   record, employment, employee, establishment
//   FuelleWeitere      severance, year-to-date values, retro sums, markers
//   ZaehleLohnarten    first line pass: count, cost-centre total, short-time
//                      line groups
//   FuelleFamilienbonus  children's family-bonus records (from 2019)
//   FuelleLohnarten    second line pass: line records and the calc object's
//                      line totals, cost-centre shares
//   FuellePfaendung    garnishment part (full calculation only)
//
// Record objects: the first live ones of Abrechnung (the record, in add or
// edit mode), EinAustritt, Dienstnehmer, Betrieb, Angehoeriger (restricted to
// the employee), Familienbonus, AbrLohnart (restricted to the record) and
// Lohnart, each positioned by the caller except Betrieb, Lohnart and
// Familienbonus, which the steps position.
//
// Empty values: a flag, bit or count read from an empty column is 0; keys
// the input carries as keys keep the empty-key marker; the two amount
// limits of AKU and WFF keep the empty money marker and the caps of the
// union and works-council fees read -1 when empty (no cap).
//
// A step returns FALSE when a database step failed (the record layer has
// shown it) or, for the lines, when the two passes disagree (shown here);
// the caller stops and rolls back. The arrays the input points to live as
// long as the object.
#pragma once

#include "calc/LohnCalcTypes.h"
#include "platform/base/WinTypes.h"

#include <functional>
#include <memory>
#include <vector>

class CAbrechnungCalc;
class CDBData;

// The cost-centre share of one line: cost centre, the line's amount when
// above 0 (else 0), the record's total of amounts carrying a cost centre.
// FALSE when the share could not be written (reported); the line pass then
// stops.
using TKoStAnteilFn = std::function<BOOL(LONG kostenstelleNr, LONGLONG betrag, LONGLONG summe)>;

class CAbrechnungEingabe {
public:
    explicit CAbrechnungEingabe(CAbrechnungCalc& calc);
    ~CAbrechnungEingabe();
    CAbrechnungEingabe(const CAbrechnungEingabe&) = delete;
    CAbrechnungEingabe& operator=(const CAbrechnungEingabe&) = delete;

    TLohnCalcInput& GetInput() { return m_in; }
    const TLohnCalcInput& GetInput() const { return m_in; }

    // ohneLohnartNr: the line left out of the calculation, -1 for none.
    BOOL FuelleStammdaten(LONG ohneLohnartNr);
    void FuelleWeitere();
    BOOL ZaehleLohnarten(LONG ohneLohnartNr, BOOL covidBasis);
    BOOL FuelleFamilienbonus();
    // nurLohnartNr: the line of the one-line mode (-1: none). koSt: the
    // cost-centre share step in cost-centre mode, empty otherwise.
    BOOL FuelleLohnarten(LONG nurLohnartNr, LONG ohneLohnartNr, BOOL covidBasis, const TKoStAnteilFn& koSt);
    void FuellePfaendung();

    // The line record of the one-line mode, null when that line takes no
    // part.
    TLohnCalcLohnart* GetNurLohnart() { return m_nurLohnart < 0 ? nullptr : &m_lohnarten[m_nurLohnart]; }
    // The cost-centre total of the first line pass.
    LONGLONG GetKoStSumme() const { return m_koStSumme; }

private:
    struct TZeile;

    BOOL FuelleBundesland(CDBData* record);
    // The handles on the columns of the lines and their wage types, made
    // for the first line pass and kept for the second; an automatic run
    // keeps them for all its calculations.
    const TZeile& Zeile();

    CAbrechnungCalc& m_calc;
    TLohnCalcInput m_in;
    std::vector<TLohnCalcLohnart> m_lohnarten;
    std::vector<TLohnCalcFamilienbonus> m_familienbonus;
    std::vector<LONG> m_familienbonusBetrag;
    LONGLONG m_koStSumme = 0;
    int m_nurLohnart = -1;
    std::shared_ptr<TZeile> m_pZeile;
};
