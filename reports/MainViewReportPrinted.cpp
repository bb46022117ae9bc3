// CMainView::OnReportPrinted: what the program records once a report was
// printed or an export file was closed. Table and column names come from
// the tables below only; every value goes into its statement as a bound
// parameter.
#include "reports/MainView.h"

#include "db/DBData.h"
#include "db/DBDatabase.h"
#include "reports/ReportFieldRequest.h"
#include "reports/fields/ReportRow.h"
#include "values/FormatSafe.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace {

// The health-insurance vouchers (data of the voucher print), by their
// column "Typ": general practitioner, dentist, specialist.
constexpr WORD kVoucherData = 65487;
constexpr WORD kVoucherPrint = 65452;
constexpr const char* kVoucherTables[] = {"KScheinPrakt", "KScheinZahn", "KScheinFach"};

// The registrations and cancellation advices whose export file stamps the
// time of the export into their rows (the row's key is its column "Real"
// followed by the key's name).
struct EXPORTSTAMP {
    WORD nDataId;
    const char* pszTable;
    const char* pszKey;
    const char* pszColumn;
    const char* pszSecondColumn;  // or null
};
// clang-format off
constexpr EXPORTSTAMP kExportStamps[] = {
    {65414, "EinAustritt",            "EinAustrittNr",            "AnmeldungExportAm",       "AbmeldungExportAm"},
    {65173, "EinAustritt",            "EinAustrittNr",            "AnmeldungExportAm",       "AbmeldungExportAm"},
    {65213, "EinAustritt",            "EinAustrittNr",            "MindestangabenExportAm",  nullptr},
    {65217, "EinAustritt",            "EinAustrittNr",            "MindestangabenExportAm",  nullptr},
    {65214, "StornoAvisoAnAbmeldung", "StornoAvisoAnAbmeldungNr", "StornoAvisoAnAbExportAm", nullptr},
    {65218, "StornoAvisoAnAbmeldung", "StornoAvisoAnAbmeldungNr", "StornoAvisoAnAbExportAm", nullptr},
};
// clang-format on
// The exports of the cancellation of casual-worker registrations (from 2019
// and before) clear the stamps instead.
constexpr WORD kCasualStornoExports[] = {65172, 65413};

// Runs the statements of every row of the data in one transaction; FALSE
// (everything rolled back) when a statement or a move fails.
template <class RowStatements>
BOOL ForEachRowInOneTransaction(CDBData& data, RowStatements statements)
{
    CDBDatabase* pDatabase = data.GetDatabase();
    if (!pDatabase || !pDatabase->BeginTrans())
        return FALSE;
    BOOL bDone = data.MoveFirst();
    while (bDone && !data.IsEOF())
        bDone = statements(*pDatabase) && data.MoveNext();
    if (!bDone) {
        pDatabase->Rollback();
        return FALSE;
    }
    return pDatabase->CommitTrans();
}

BOOL MarkVouchersPrinted(CDBData& data)
{
    return ForEachRowInOneTransaction(data, [&data](CDBDatabase& db) {
        const LONG nType = ReadKey(&data, "Typ");
        const LONG nIndex = nType == EMPTY_LONG ? 0 : nType;
        // A type that names no table fails the statement, so the marks of
        // the whole print are rolled back.
        const std::string table = nIndex >= 0 && nIndex < 3 ? kVoucherTables[nIndex] : "KScheinUnbekannt";
        return db.ExecuteSQL("UPDATE " + table + " SET gedruckt = TRUE WHERE " + table + "Nr = Param0",
                             {CDaoValue(static_cast<long>(ReadKey(&data, "KScheinNr")))});
    });
}

void StampExportDates(WORD nId, CDBData& data)
{
    const EXPORTSTAMP* pStamp = nullptr;
    for (const EXPORTSTAMP& row : kExportStamps)
        if (row.nDataId == data.GetTableId())
            pStamp = &row;
    if (!pStamp)
        return;
    CDateTime now;
    now.SetNow();
    // Date-times are kept as ISO text.
    const bool bCancellation = std::find(std::begin(kCasualStornoExports), std::end(kCasualStornoExports), nId) !=
                               std::end(kCasualStornoExports);
    const CDaoValue when = bCancellation
                               ? CDaoValue()
                               : CDaoValue(FormatSafe("%04d-%02u-%02u %02u:%02u:%02u", now.m_nYear, now.m_nMonth,
                                                      now.m_nDay, now.m_nHour, now.m_nMinute, now.m_nSecond));
    const std::string realKey = std::string("Real") + pStamp->pszKey;
    ForEachRowInOneTransaction(data, [&](CDBDatabase& db) {
        const CDaoValue key(static_cast<long>(ReadKey(&data, realKey.c_str())));
        const std::string where = std::string(" = Param0 WHERE ") + pStamp->pszKey + " = Param1";
        return db.ExecuteSQL(std::string("UPDATE ") + pStamp->pszTable + " SET " + pStamp->pszColumn + where,
                             {when, key}) &&
               (!pStamp->pszSecondColumn ||
                db.ExecuteSQL(std::string("UPDATE ") + pStamp->pszTable + " SET " + pStamp->pszSecondColumn + where,
                              {when, key}));
    });
}

}  // namespace

void CMainView::OnReportPrinted(WORD nId, WORD nCommandId, REPORTFIELDREQUEST* pRequest, int nArgument, BOOL bAgain)
{
    // A database that can only be read records nothing and asks for no
    // mark it could not save.
    if (IsDatabaseReadOnly()) {
        if (nArgument == 0)
            FollowUpReport(nId, nCommandId, bAgain);
        return;
    }
    CDBData* pData = pRequest ? pRequest->pData : nullptr;
    if (pData && (pData->GetTableId() == kVoucherData || pData->GetTableId() == kVoucherPrint) &&
        !MarkVouchersPrinted(*pData))
        return;
    if (nArgument == 0) {
        MarkLohnzettelReported(nId, FALSE, pData);
        AskMarkRegistrationsReported(nId, FALSE, pRequest);
        MarkPfaendungTransfers(nId, FALSE);
        FollowUpReport(nId, nCommandId, bAgain);
        return;
    }
    if (pData)
        StampExportDates(nId, *pData);
}
