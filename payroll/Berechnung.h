// DoBerechnung: the calculation of one payroll record.
//
// It fills the engine's input from the record, its lines, the employment,
// the employee, the establishment and the dependants, runs the engine,
// settles garnishments, writes the results with their change lines into the
// record, rebuilds and checks the record's mBGM rows, rebuilds the follow-up
// records of a split month and queues the automatic retro-calculation of
// one-sixth corrections. It works on a CAbrechnungCalc on which Load has run,
// on the live record objects its caller has positioned (the record in add or
// edit mode), and never opens, commits or rolls back a transaction nor saves
// the record; rows of other tables are written at once.
//
// Results:
// - FALSE: a database step failed or a record was not there; it has been
//   reported and the caller rolls back.
// - TRUE with an empty FehlerText: calculated.
// - TRUE with a FehlerText: the calculation stopped with a message (the
//   new-business-founding check, an engine refusal, a refusal of the
//   follow-up records) or ended with a question ("\r" first); Status holds
//   the engine's reason code (1 when it gave none), 14 or 8 from the
//   founding check.
//
// nurLohnartNr (not -1): only the amount of that line, entered as a net
// amount, is computed and stored (net to gross); nothing else is written
// when the line takes part. ohneLohnartNr (not -1): that line is left out
// (it is about to be deleted). covidBasis: the short-time work basis. A
// calculation with ohneLohnartNr or covidBasis leaves the mBGM rows alone.
#pragma once

#include "platform/base/WinTypes.h"

class CAbrechnungCalc;

BOOL DoBerechnung(CAbrechnungCalc* calc, LONG nurLohnartNr, LONG ohneLohnartNr, BOOL covidBasis);
