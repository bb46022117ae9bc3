// CMainView: the pre-aggregations of the reports whose figures no single
// query row holds. The lines of earlier contribution-basis messages are
// written into a work table inside the transaction of the command that
// calls them.
//
// A work table is emptied by its table id: the statement takes the name
// from the program's own table registry, never from outside, and every
// value goes in through the record object or as a bound parameter.
#include "reports/MainView.h"

#include "app/AppChecks.h"
#include "app/QDLohnApp.h"
#include "calc/BerDaten.h"
#include "calc/LohnCalcAbgaben.h"
#include "db/DBData.h"
#include "db/DBDatabase.h"
#include "db/TypePtr.h"
#include "document/MainDoc.h"
#include "payroll/BetriebsAbgaben.h"
#include "payroll/Spalten.h"
#include "platform/dao/DaoDefs.h"
#include "reports/QueryParam.h"
#include "reports/fields/ReportRow.h"
#include "reports/fields/WorkTable.h"
#include "util/ProgressGuard.h"
#include "values/FormatSafe.h"
#include "values/MulDiv.h"
#include "values/TypeDate.h"

#include <cstring>

namespace {

constexpr WORD DBID_MBGMEXPANDTMP = 359;
constexpr WORD DBID_VMBGMEXPANDTMP = 65195;

}  // namespace

// ---- the lines of earlier contribution-basis messages ------------------------------------------------------

namespace {

// The storno form of a record kind or group: the kinds of the original
// message become their cancellation kinds.
struct CStornoKind {
    const char* pszKind;
    const char* pszStorno;
    BOOL bGroupInfo;  // also a group information
};
// clang-format off
constexpr CStornoKind kStornoKinds[] = {
    {"TA", "XA", TRUE},
    {"TF", "XF", TRUE},
    {"TK", "XK", TRUE},
    {"VB", "XB", FALSE},
    {"VP", "XP", FALSE},
};
// clang-format on

std::string StornoKind(const std::string& kind, BOOL bGroupInfo)
{
    for (const CStornoKind& row : kStornoKinds)
        if (kind == row.pszKind && (row.bGroupInfo || !bGroupInfo))
            return row.pszStorno;
    return kind;
}

}  // namespace

std::string MBGMStornoKind(const std::string& kind, BOOL bGroupInfo)
{
    return StornoKind(kind, bGroupInfo);
}

BOOL CMainView::CollectPreviousMBGMData(UINT nParams, CType** ppParams, CProgressGuard& guard, BOOL bCorrection,
                                        BOOL bStorno)
{
    CDBDatabase* pDatabase = m_pMainDoc ? m_pMainDoc->GetDatabase() : nullptr;
    if (!pDatabase)
        return FALSE;
    CDBData lines(DBID_VMBGMEXPANDTMP, pDatabase);
    for (UINT i = 0; i < nParams; ++i)
        SetQueryParam(&lines, ppParams[i], static_cast<int>(i));
    guard.SetStatusText("Daten der bisherigen mBGM ermitteln ...");
    CDBData expand(DBID_MBGMEXPANDTMP, pDatabase);
    const auto Fail = [pDatabase] {
        pDatabase->Rollback();
        return FALSE;
    };
    if (!EmptyWorkTable(pDatabase, DBID_MBGMEXPANDTMP) || !expand.Open() || !lines.Open() || !lines.MoveFirst())
        return Fail();
    const BOOL bAsStorno = bCorrection || bStorno;
    while (!lines.IsEOF()) {
        if (!expand.AddNew())
            return Fail();
        SchreibeZahl(&expand, "AbrechnungNr", ReadKey(&lines, "AbrechnungNr"));
        SchreibeZahl(&expand, "AbrmBGMZeileNr", ReadKey(&lines, "AbrmBGMZeileNr"));
        SchreibeZahl(&expand, "DienstnehmerNr", ReadKey(&lines, "DienstnehmerNr"));
        SchreibeDatum(&expand, "Monat", ReadDate(&lines, "Monat"));
        const std::string group = ReadText(&lines, "GroupInfo");
        const std::string kind = ReadText(&lines, "Satzart");
        SchreibeText(&expand, "GroupInfoOrig", group);
        SchreibeText(&expand, "GroupInfo", bAsStorno ? StornoKind(group, TRUE) : group);
        SchreibeText(&expand, "Satzart", bAsStorno ? StornoKind(kind, FALSE) : kind);
        SchreibeFlag(&expand, "Storno", bAsStorno);
        if (!expand.Update() || !lines.MoveNext())
            return Fail();
    }
    return TRUE;
}
