// The work tables of the monthly contribution-basis report (mBGM), filled by
// the mBGM run (CMainView::PrepareMBGMData) in four steps inside the
// caller's transaction, in this order; each empties and refills its work
// table from its query with the period as parameter 0. A failing step rolls
// the transaction back and returns FALSE; an empty query is no failure, and
// a missing database is a failure.
#pragma once

#include "platform/base/WinTypes.h"
#include "values/DateTime.h"
#include "values/Type.h"

#include <string>
#include <vector>

class CDBDatabase;
class CProgressGuard;

// One payroll record of the year and its line counts.
struct CMBGMRetroEntry {
    LONG nDienstnehmerNr = EMPTY_LONG;
    LONG nEinAustrittNr = EMPTY_LONG;
    LONG nAbrechnungNr = EMPTY_LONG;
    CDateTime monat;
    CDateTime aufgerolltMonat;
    CDateTime aufrollungMonat;
    LONG nAufrollungAbrechnungNr = EMPTY_LONG;
    LONG nAnz = 0;
    LONG nAnzNachfolger = 0;
};

// The grouping keys of the unreported lines: a package per account, month
// and annual-settlement flag, a message per employee and group.
struct CMBGMPackageKey {
    CDateTime monat;
    BOOL bGFAndJaehrlich = FALSE;
    BOOL bJAGB = FALSE;
    LONG nKassaDGKontoNr = -1;
};
struct CMBGMMessageKey {
    LONG nDienstnehmerNr = -1;
    std::string groupInfo;
};

// Step 1: the payroll records of the year with the line counts of their
// retro-calculations (mBGMRollungTmp).
BOOL CollectMBGMRetroData(CDBDatabase* pDatabase, CType* pPeriod);
// Every record replaced by retro-calculations gets the largest line count
// among them; the head of a chain keeps its own.
void CountMBGMSuccessorLines(std::vector<CMBGMRetroEntry>& entries);
// Step 2: the unreported lines of the period cut into packages and messages
// with their references (mBGMZeilenTmp), as cancellations with bStorno.
BOOL CollectUnreportedMBGMLines(CDBDatabase* pDatabase, CType* pPeriod, CProgressGuard& guard, BOOL bStorno);
// The merged "Verrechnungsgrundlage" of a message's employee rows; empty
// when none of the known codes was collected.
std::string MergeVerrechnungsgrundlage(const std::vector<std::string>& collected);
// Step 3: the number of unreported lines per employee and month.
BOOL CollectUnreportedMBGMCounts(CDBDatabase* pDatabase, CType* pPeriod);
// Step 4: the lines of earlier messages (mBGMExpandTmp), as cancellations
// in the correction mode or with bStorno; the query takes the nParams
// parameters.
BOOL CollectPreviousMBGMData(CDBDatabase* pDatabase, UINT nParams, CType** ppParams, CProgressGuard& guard,
                             BOOL bCorrection, BOOL bStorno);
