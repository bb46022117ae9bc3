/*
 * Puts the work object of a payroll calculation into its starting state and, in Load, fills it by
 * three steps chained so that a failing one keeps the later ones from running.
 */
#include "payroll/AbrechnungCalc.h"

#include "payroll/Dienstverhaeltnis.h"
#include "payroll/ECardGebuehr.h"
#include "payroll/Jahressummen.h"

#include <algorithm>
#include <iterator>

CAbrechnungCalc::CAbrechnungCalc(LONG modus)
{
    Reset(modus);
}

void CAbrechnungCalc::Reset(LONG modus)
{
    Modus = modus;
    static_cast<TLohnCalcJahressummen&>(*this) = TLohnCalcJahressummen{};
    std::fill(std::begin(SchnittBMGL), std::end(SchnittBMGL), 0);
    COV19J6ErhoehungUm15Prozent = 0;
    SchnittMonate = 0;
    SummeSchnittLohnarten = SummeSZAliquot1 = SummeSZAliquot2 = SummeCOV19Garantie = SummeSV1oder4 = 0;
    AnzahlCOV19Garantie = AnzahlCOV19Basis = AnzahlEigeneLohnarten = SVTage = 0;
    LStTage = 0;
    FehlerText.clear();
    AenderungText.clear();
    Status = 0;
    VergleichGespeichert = 0;
    std::fill(std::begin(ErgebnisKennzeichen), std::end(ErgebnisKennzeichen), 0);
    EigeneKostenstellen = 0;
    Interaktiv = 0;
}

BOOL CAbrechnungCalc::Load(BOOL interaktiv)
{
    Reset(Modus);
    // Set after Reset, which clears it, and before the steps, so that a failing step needs no text
    // of its own; success does not clear it here.
    FehlerText = "Datenbank-Fehler bei Abrechnung!";
    Interaktiv = interaktiv ? 1 : 0;
    return AssignKScheine(this) && UpdateECardGebuehr(this) && LoadJahressummen(this);
}

BOOL CAbrechnungCalc::MBGMMitNamen() const
{
    return Modus == ABRMODUS_ABRECHNUNG_DLG || Modus == ABRMODUS_GRUNDLAGEN || Modus == ABRMODUS_FOLGEABRECHNUNG ||
           Modus == ABRMODUS_STANDARDLOHNARTEN;
}
