// CAbrechnungCalc: the work object through which every caller calculates
// one payroll record (a row of Abrechnung with its wage-type lines).
//
// A caller constructs it with its caller code, positions the payroll,
// employment and employee records, lets Load collect the counts and
// year-to-date values of the record, calculates through DoBerechnung and
// then reads the texts the object holds:
// - FehlerText: empty after a successful calculation; a text beginning with
//   "\r" is a question (the caller asks it with Yes and No, No preselected,
//   and goes on only on Yes); any other text is an error that stops the
//   caller;
// - AenderungText: the change lines of the last calculation, joined by
//   "\n", each "label\told\tnew\tdifference" (flags, bytes and keys without
//   a difference, but with the closing tab);
// - PfaendungText: the protocol of the garnishment settlement.
//
// Dialogs keep one object for as long as a record is open and recalculate
// through it; every other caller makes one per record. MBGMTextAlt and
// MBGMTextBasis are fixed by the first calculation through the object and
// survive Reset, so that the mBGM check of every later calculation compares
// with the rows as they stood before the first one.
//
// User-interface thread only.
#pragma once

#include "calc/LohnCalcJahressummen.h"
#include "platform/base/WinTypes.h"

#include <string>
#include <vector>

// Caller codes (Modus).
enum : LONG {
    ABRMODUS_AUTOMATIK_DN = 10,        // one employee of the automatic payroll run
    ABRMODUS_AUTOMATIK = 20,           // automatic payroll of all employees
    ABRMODUS_ENTLASTUNG_2022 = 30,     // relief-package runs of 2022, provision-fund correction
    ABRMODUS_AUFROLLUNG = 40,          // retro-calculation records
    ABRMODUS_GERINGFUEGIG = 50,        // marginal-employment check
    ABRMODUS_FALLWEISE = 60,           // casual-worker pay distribution
    ABRMODUS_AUSZAHLUNG_DLG = 70,      // pay-distribution dialog
    ABRMODUS_ABRECHNUNG_DLG = 80,      // payroll record dialog
    ABRMODUS_GRUNDLAGEN = 90,          // copy of the calculation basis
    ABRMODUS_FOLGEABRECHNUNG = 100,    // follow-up records of split months
    ABRMODUS_STANDARDLOHNARTEN = 110,  // standard wage-type lines
    ABRMODUS_UPGRADE = 120,            // recalculation step of the schema upgrade
};

// Number of the calculation result's values kept in ErgebnisKennzeichen.
inline constexpr int ABR_ERGEBNISKENNZEICHEN = 5;

// The counts and year-to-date values of the record (the inherited
// TLohnCalcJahressummen) are written by Load and handed to the calculation
// as they are.
class CAbrechnungCalc : public TLohnCalcJahressummen {
public:
    explicit CAbrechnungCalc(LONG modus);

    // Back to the state of a new object under the caller code, keeping
    // PfaendungText, the two mBGM texts and the three COVID-19 line lists.
    void Reset(LONG modus);

    // Prepares a calculation of the record the first Abrechnung object stands
    // on (its employment, employee and the employee's records positioned by
    // the caller): resets the object, ties the sickness slips of the month to
    // the record and counts them, maintains the record's e-card fees and
    // collects the year-to-date values. FALSE at the first step that fails
    // (it has reported); FehlerText then keeps "Datenbank-Fehler bei
    // Abrechnung!".
    BOOL Load(BOOL interaktiv);

    // The mBGM row texts of the callers that show records one by one carry
    // the employee's names.
    BOOL MBGMMitNamen() const;

    // Further values of the record, written by Load.
    LONGLONG SchnittBMGL[4];  // three averages and one sum
    LONG COV19J6ErhoehungUm15Prozent;
    BYTE SchnittMonate;

    // Totals of the record's own lines, written by the line pass.
    LONGLONG SummeSchnittLohnarten;
    LONGLONG SummeSZAliquot1;
    LONGLONG SummeSZAliquot2;
    LONGLONG SummeCOV19Garantie;
    LONGLONG SummeSV1oder4;
    LONG AnzahlCOV19Garantie;
    LONG AnzahlCOV19Basis;
    LONG AnzahlEigeneLohnarten;
    LONG SVTage;
    BYTE LStTage;

    LONG Modus;
    std::string FehlerText;
    BYTE Status;
    std::string AenderungText;
    std::string PfaendungText;
    LONG VergleichGespeichert;
    LONG ErgebnisKennzeichen[ABR_ERGEBNISKENNZEICHEN];
    BYTE EigeneKostenstellen;
    BYTE Interaktiv;
    std::string MBGMTextAlt;
    std::string MBGMTextBasis;
    std::vector<LONG> COV19LohnartenGruppe1;
    std::vector<LONG> COV19LohnartenGruppe2;
    std::vector<LONG> COV19LohnartenGruppe3;
};
