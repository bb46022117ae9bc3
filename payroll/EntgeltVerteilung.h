// The pay distribution of a casual worker: the month's pay, entered once as
// wage-type lines, is spread over one new payroll record per employment of
// the month, in proportion to each employment's wage-tax days, so that the
// records together carry exactly the entered totals.
//
// The employment list is the casual-worker dialog's record over the query
// "VFallweiseEinAustrittStamm" (parameters: the payroll period, the
// employee), open and requeried by the dialog. The distribution lines are
// AbrLohnart rows in a CDBRowList, in entry order: the distribution dialog
// appends one row per line it was confirmed with (CDBRowList::Append on its
// line record). A line without Menge is distributed by its Betrag; a line
// with Menge by its quantity, each record's amount being its quantity times
// the line's Satz.
//
// Everything happens in one transaction on the database of the first live
// Abrechnung object: the employments' existing casual and regular records of
// the month are deleted, the new ones made, calculated (caller code 60) and
// saved, the marginal-employment check of the month run and the change
// counter incremented. When the records do not add up to the entered lines
// to the cent (and quantity), or any step fails, everything is rolled back.
// User-interface thread only; the live Abrechnung, AbrLohnart, EinAustritt
// and Dienstnehmer objects are positioned by the run.
#pragma once

#include "platform/base/WinTypes.h"

#include <vector>

class CDBData;
class CDBRowList;

// What the records of a distribution took so far, one entry per line
// (index = the line's position). Betrag and Menge are the remainders that
// the first record fills with the lines' totals (an amount line: its Betrag
// and quantity 0; a quantity line: amount 0 and its Menge) and every record
// reduces by its share. Verteilt holds per line what the records received
// so far: the amount of an amount line, the quantity of a quantity line.
struct TVerteilungsRest {
    std::vector<LONGLONG> Betrag;
    std::vector<LONGLONG> Menge;
    std::vector<LONGLONG> Verteilt;
};

// TRUE when all records were made and the transaction was committed. FALSE
// after a rollback; the failing step has reported.
BOOL VerteileEntgelt(CDBData* einAustritte, CDBRowList& zeilen);

// Adds the lines to the first live Abrechnung object (being added, its
// LStTage set) as AbrLohnart rows: whole when the record covers all
// gesamtTage, else its share of restTage, which is reduced by the record's
// days; the record that brings restTage to 0 takes the remainders. Then the
// record's carried retro-calculation sums are set to 0. FALSE after an
// arithmetic error (shown) or a failed save.
BOOL VerteileLohnarten(CDBRowList& zeilen, WORD gesamtTage, TVerteilungsRest& rest, int& restTage);
