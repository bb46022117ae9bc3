// The work tables of the monthly contribution-basis report (mBGM), filled by
// the mBGM run (CMainView::PrepareMBGMData) in four steps inside the
// caller's transaction, in this order; each empties and refills its work
// table, steps 1, 2 and 4 from their queries with the period as parameter
// 0, step 3 from what step 2 counted. A failing step rolls the transaction
// back and returns FALSE; an empty query is no failure, and a missing
// database is a failure.
#pragma once

#include "db/DBData.h"
#include "platform/base/WinTypes.h"
#include "platform/dao/DaoDefs.h"
#include "values/DateTime.h"
#include "values/Type.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

class CDBDatabase;
class CProgressGuard;

// New rows of a stored table, set in the fields of a record of the table and
// added together with one prepared INSERT of the columns named: each value
// goes in as the field stores it, and an empty flag takes the column's
// default (0), as a record's own insert leaves it to. The keys of the new
// rows are not read back.
class CMbgmRowBatch {
public:
    CMbgmRowBatch(WORD nTableId, CDBDatabase* pDatabase, std::vector<const char*> columns);

    // The record whose fields the next row takes, emptied after each Add.
    CDBData& Fields() { return m_fields; }
    // Takes the fields' values as a new row; its index in the batch.
    size_t Add();
    // The stored value of a column of a row taken.
    CDaoValue& Value(size_t nRow, size_t nColumn) { return m_rows[nRow][nColumn]; }
    // Adds the rows taken and empties the batch; FALSE after a database error
    // that the database layer has shown.
    BOOL Write();

private:
    WORD m_nTableId;
    CDBDatabase* m_pDatabase;
    CDBData m_fields;
    std::vector<const char*> m_columns;
    std::vector<CStoredSlot> m_slots;
    std::vector<std::vector<CDaoValue>> m_rows;
};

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
// The lines of step 2's selection per employee and record month, counted
// as step 2 reads them, for step 3. The month is keyed as the selection
// gives it (empty for none), so that an employee's months come in the order
// of their stored value, an empty month first.
struct CMBGMMonthLines {
    CDateTime monat;
    LONG nAnzahl = 0;
};
using CMBGMLineCounts = std::map<std::pair<LONG, std::string>, CMBGMMonthLines>;

// Step 2: the unreported lines of the period cut into packages and messages
// with their references (mBGMZeilenTmp), as cancellations with bStorno; the
// lines per employee and month into counts.
BOOL CollectUnreportedMBGMLines(CDBDatabase* pDatabase, CType* pPeriod, CProgressGuard& guard, BOOL bStorno,
                                CMBGMLineCounts& counts);
// The merged "Verrechnungsgrundlage" of a message's employee rows; empty
// when none of the known codes was collected.
std::string MergeVerrechnungsgrundlage(const std::vector<std::string>& collected);
// Step 3: the number of unreported lines per employee and month, from the
// counts of step 2: a row per employee and month with lines, and one for the
// period for every employee (0 without lines in it), as the employees joined
// with the selection (VMBGMUngemeldeteTmp) give them, without running the
// selection again.
BOOL CollectUnreportedMBGMCounts(CDBDatabase* pDatabase, CType* pPeriod, const CMBGMLineCounts& counts);
// Step 4: the lines of earlier messages (mBGMExpandTmp), as cancellations
// in the correction mode or with bStorno; the query takes the nParams
// parameters.
BOOL CollectPreviousMBGMData(CDBDatabase* pDatabase, UINT nParams, CType** ppParams, CProgressGuard& guard,
                             BOOL bCorrection, BOOL bStorno);
