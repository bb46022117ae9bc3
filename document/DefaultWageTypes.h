// Keeping table "Lohnart" in line with the built-in default wage types.
//
// The program's default wage types are write-protected in the database
// ("Schreibschutz"). A new database receives all of them; every schema step
// adds those introduced at its version; the step to the current schema
// version resets each write-protected wage type to its defaults and links the
// surcharge wage types to their base wage type ("Grundlohnart").
//
// These functions belong to the application's duties but live with the
// document, the layer that owns the schema: both the creation of a database
// and its upgrade call them inside their own transaction and roll back on
// FALSE. Database errors are shown by the database layer.
#pragma once

#include "document/DefaultLohnart.h"
#include "platform/base/WinTypes.h"

class CDBData;

// The schema version of this program.
inline constexpr DWORD kCurrentSchemaVersion = 215;
// From this version on "Lohnart" has the two COVID-19 columns.
inline constexpr DWORD kCovid19ColumnsVersion = 185;

// Starts a new row (bNewRow) or edits the current row of pLohnart, fills it
// from the record and saves it; the result is that of the save. An existing
// row gets only what the program owns: number, name, assessment bases,
// garnishment class and priority, and the COVID-19 columns of their own
// versions; what a user may tune (default value, input, staff group,
// preferential, tax, accounts, cost centres) keeps the user's values.
// "Grundlohnart" is never written here.
BOOL WriteDefaultWageType(CDBData* pLohnart, const DEFAULTLOHNART& record, BOOL bNewRow, DWORD nVersion);

// Brings the open record object over "Lohnart" (the full table, or the
// variant without the COVID-19 columns below their version) to schema
// version nVersion:
//  - bCurrentVersion without bFullSet: every write-protected row whose "Nr"
//    equals a default wage type's (exact comparison) is reset from the first
//    such row met; a default wage type resets at most one row;
//  - then the default wage types introduced at nVersion (all of them with
//    bFullSet) that no row took are added, write-protected;
//  - with bCurrentVersion or bFullSet, "Grundlohnart" of each write-protected
//    row whose default names a base wage type becomes the key of the
//    write-protected row of that base wage type, when there is one.
BOOL UpdateDefaultWageTypes(CDBData* pLohnart, DWORD nVersion, BOOL bCurrentVersion, BOOL bFullSet = FALSE);
