// The statements of the schema steps: for each target version the Jet SQL
// statements, in execution order, that turn a file of the version before it
// into one of that version. A step without statements (201, 204, 213) only
// writes its version number and refreshes the default wage types.
//
// The table (g_UpgradeStatements) is constant program data in document/data,
// ordered by target version and position. It holds the steps from version
// 196 on; files older than version 195 cannot be converted by this program.
#pragma once

#include "platform/base/WinTypes.h"

struct CUpgradeStatement {
    DWORD nVersion;      // the target version of the step
    UINT nPosition;      // 1-based position within the step
    const char* pszSql;  // Jet SQL, run through the database layer's translation
};

extern const CUpgradeStatement g_UpgradeStatements[];
extern const int g_nUpgradeStatements;

// The first and the last target version the table has statements for.
inline constexpr DWORD kFirstUpgradeStepVersion = 196;
inline constexpr DWORD kLastUpgradeStepVersion = 215;

// The statements of one target version: the first row and their count (null
// and 0 when the version has none).
const CUpgradeStatement* FindUpgradeStatements(DWORD nVersion, UINT& nCount);
