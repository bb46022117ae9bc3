// The rows this program has marked for a payroll record that has no number
// yet.
//
// Rows of other tables that belong to such a record (sickness slips, e-card
// fees, garnishment settlement rows) are written with Markiert set, follow-up
// records with AbrechnungUELMarkiert; once the record is saved, its number
// replaces the mark. A mark alone says only "some record not yet saved": a
// mark left behind by an interrupted run, or one another workstation is
// setting right now, looks the same. So the keys of the rows marked here are
// kept per table, and every statement and test that links, counts or
// deletes marked rows is restricted to them; a mark of another record is
// never linked to this one.
//
// The keys of a table are given up when its rows have been numbered
// (VergissMarkierungen(table)); a caller that abandons the new record
// (rolls back) gives up all of them. User-interface thread only.
#pragma once

#include "platform/base/WinTypes.h"

#include <string>

void MerkeMarkierung(WORD tableId, LONG key);
BOOL IstEigeneMarkierung(WORD tableId, LONG key);

// "<keyColumn> IN (k1, k2, ...)", or "FALSE" when this program has marked
// no row of the table.
std::string EigeneMarkierungen(WORD tableId, const char* keyColumn);
// Whether this program has marked any row of the table: without, a statement
// restricted to EigeneMarkierungen touches no row and need not run (an
// automatic payroll runs several per employee).
BOOL HatEigeneMarkierungen(WORD tableId);

void VergissMarkierungen(WORD tableId);
void VergissMarkierungen();
