// The contribution list of the insurers' statements and transfers for the
// application's payroll month, built in memory for one run.
#include "reports/fields/ContributionList.h"

#include "app/QDLohnApp.h"
#include "calc/LohnCalcReport.h"
#include "db/DBData.h"
#include "db/TypePtr.h"
#include "reports/fields/Beitragsgruppen.h"
#include "reports/fields/ReportRow.h"
#include "reports/fields/ReportSumList.h"
#include "values/TypeDate.h"

namespace {

constexpr WORD DBID_VBEITRAGSNACHWEISTMP1MALUS_LIST = 65515;
constexpr WORD DBID_VBEITRAGSNACHWEISTMP2MVBERECHNUNG = 65420;
constexpr WORD DBID_VBEITRAGSNACHWEISTMP3GFUNTERJAEHRIG = 65371;

}  // namespace

// Three passes fill the same list, one query after the other, and the first failing pass ends the
// run. Amounts are added to whatever the nodes already hold, so a second call on the same list
// counts the month twice, and after FALSE the list may keep the rows added so far.
BOOL PrepareContributionList(CReportSumList& list, CDBDatabase* pDatabase, const CQDLohnApp* pApp)
{
    if (!pApp || !pDatabase)
        return FALSE;
    const CDateTime period = pApp->GetPeriod();
    // Rows of different queries with the same two keys meet in one node. GetPair takes no key, so
    // it has to follow the FindPair that found the pair.
    const auto NodeOf = [&list](CDBData& rows) {
        const LONG key1 = ReadKey(&rows, "TmpListeNr");
        const LONG key2 = ReadKey(&rows, "ListeNr");
        return list.FindPair(key1, key2) ? list.GetPair() : list.AddPair(key1, key2);
    };
    // Walks the rows of one of the three queries of the month.
    const auto EachRow = [&](WORD nQueryId, const auto& step) {
        CDBData rows(nQueryId, pDatabase);
        rows.SetSource(BeitragsnachweisQuelle(nQueryId));
        // The month is parameter 0 of each query and must be set before Open.
        CTypePtr<CSDate>(&rows, 0) = period;
        if (!rows.Open() || !rows.MoveFirst())
            return FALSE;
        while (!rows.IsEOF()) {
            // The node is made before the step runs, so a row with a zero amount still gets its
            // pair.
            step(rows, *NodeOf(rows));
            if (!rows.MoveNext())
                return FALSE;
        }
        return TRUE;
    };
    const BOOL bMalus = EachRow(DBID_VBEITRAGSNACHWEISTMP1MALUS_LIST, [](CDBData& rows, CReportPairNode& node) {
        const LONG sex = ReadLong(&rows, "Geschlecht");
        const LONGLONG amount = CalcAltersabhaengigerBetrag(ReadDate(&rows, "Eintritt"), ReadDate(&rows, "Austritt"),
                                                            ReadDate(&rows, "Geburtsdatum"), static_cast<BYTE>(sex),
                                                            ReadMoney(&rows, "BMGLMalus"));
        // The counts are of rows: two rows with 0 here and amounts 100 and 50 give nSum1 150 and
        // nCount1 2. Neither sum enters nTotal.
        if (ReadLong(&rows, "Angestellter") == 0) {
            node.nSum1 += amount;
            ++node.nCount1;
        } else {
            node.nSum2 += amount;
            ++node.nCount2;
        }
    });
    if (!bMalus)
        return FALSE;
    if (!EachRow(DBID_VBEITRAGSNACHWEISTMP2MVBERECHNUNG,
                 [](CDBData& rows, CReportPairNode& node) { node.nTotal += ReadMoney(&rows, "MV"); }))
        return FALSE;
    return EachRow(DBID_VBEITRAGSNACHWEISTMP3GFUNTERJAEHRIG, [](CDBData& rows, CReportPairNode& node) {
        const LONGLONG mv = ReadMoney(&rows, "MV");
        node.nTotal += mv;
        // nSum4 is a part of nTotal: 300 from the second query and 40 here give nTotal 340 and
        // nSum4 40.
        node.nSum4 += mv;
    });
}

// ---- services of the report families ------------------------------------------------------------------------
