// The payroll records of the year that belong to a wage slip already
// reported to the tax office or to social insurance.
#include "reports/sv/ReportedRuns.h"

#include "app/QDLohnApp.h"
#include "db/DBData.h"
#include "db/DBDatabase.h"
#include "db/TableIds.h"
#include "db/TypePtr.h"
#include "payroll/Spalten.h"
#include "reports/fields/ReportRow.h"
#include "values/TypeDate.h"

namespace {

constexpr WORD DBID_VMELDUNGPASSENDZEITRAUMKORREKTUR = 65284;

}  // namespace

LONG MatchReportedRuns(CDBDatabase* pDatabase, const CQDLohnApp* pApp)
{
    if (!pApp || !pDatabase)
        return -1;
    // Only a wage slip of the year reported to the tax office or to social
    // insurance takes late records: without one, no row of the query has a
    // match, and its payroll records of the year need not be read.
    const CDateTime period = pApp->GetPeriod();
    BOOL bReported = FALSE;
    if (!pDatabase->FindsRow("SELECT MeldungNr FROM Meldung WHERE YEAR(Jahr) = Param0 AND "
                             "(L16FAExportAm IS NOT NULL OR L16SVExportAm IS NOT NULL)",
                             {CDaoValue(static_cast<long>(period.m_nYear))}, bReported))
        return -1;
    if (!bReported)
        return 0;
    CDBData records(DBID_ABRECHNUNG, pDatabase);
    CDBData matches(DBID_VMELDUNGPASSENDZEITRAUMKORREKTUR, pDatabase);
    CTypePtr<CSDate>(&matches, 0) = period;
    if (!matches.Open() || !matches.MoveFirst())
        return -1;
    LONG nCount = 0;
    while (!matches.IsEOF()) {
        if (!IsColumnEmpty(&matches, "Passend")) {
            ++nCount;
            const LONG record = ReadKey(&matches, "AbrechnungNr");
            // The payroll records are opened for the first late record only:
            // a year without any reads none of them.
            if ((!records.IsOpen() && !records.Open()) || !records.SeekKey(record) || records.KeyValue() != record ||
                !records.Edit())
                return -1;
            SchreibeZahl(&records, "MeldungNr", ReadKey(&matches, "Passend"));
            if (!records.Update())
                return -1;
        }
        if (!matches.MoveNext())
            return -1;
    }
    return nCount;
}
