// The wage-slip preparation run: cleans up the stored wage slips, attaches
// late payroll records to reported ones, groups the year's payroll records
// not yet reported into wage-slip periods (LohnzettelGruppenTmp), prepares
// the family-bonus rows of the year (FamilienbonusJahrTmp), adds the
// records of the reported wage slips under their stored periods and runs
// the report or export inside the same transaction, so that the marking
// after it reads the prepared tables.
#include "reports/sv/Lohnzettel.h"

#include "app/QDLohnApp.h"
#include "db/ColumnReaders.h"
#include "db/DBData.h"
#include "db/DBDatabase.h"
#include "db/SchemaDefs.h"
#include "db/TypePtr.h"
#include "document/MainDoc.h"
#include "reports/MainView.h"
#include "reports/QueryParam.h"
#include "reports/fields/ReportRow.h"
#include "reports/sv/ReportedRuns.h"
#include "util/MessageBox.h"
#include "util/ProgressGuard.h"
#include "values/FormatSafe.h"
#include "values/TypeDate.h"
#include "values/TypeNum.h"

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

// The social-insurance data file (GKKDFU.txt).
constexpr int kLohnzettelRunKindSV = 4;

constexpr WORD kVLohnzettelGruppenTmp = 65312;
constexpr WORD kVLohnzettelGruppenTmpStoredMeldung = 65304;
constexpr WORD kVFamilienbonusJahr = 65170;

// The wage-slip queries join the work table on the payroll record. The
// index is the run's own, not one of the schema's: a file gets it on its
// first run (and again after an upgrade has rebuilt the indexes).
const CDBIndexDef kGruppenAbrechnungIndex{"IDX_LohnzettelGruppenTmp_AbrechnungNr", "LohnzettelGruppenTmp",
                                          "AbrechnungNr", 0};

const char* const kL16Error =
    "Bei der Aufbereitung der Lohnzetteldaten ist ein Fehler aufgetreten. Wenden Sie sich bitte an den Hersteller!";

void ReportL16Error(CDBDatabase& db)
{
    db.Rollback();
    MessageBoxF(MB_ICONERROR, "%s", kL16Error);
}

CDaoValue Key(LONG n)
{
    return n == EMPTY_LONG ? CDaoValue() : CDaoValue(static_cast<long>(n));
}

// A date as the engine stores it, "YYYY-MM-DD". The work table takes one to
// three dates a row: the digits are placed directly, without a format.
CDaoValue DateLohnzettelRun(const CDateTime& date)
{
    if (date.IsEmpty())
        return CDaoValue();
    const auto year = static_cast<unsigned>(date.m_nYear);
    const auto month = static_cast<unsigned>(date.m_nMonth);
    const auto day = static_cast<unsigned>(date.m_nDay);
    if (year > 9999 || month > 99 || day > 99)
        return CDaoValue(FormatSafe("%04u-%02u-%02u", year, month, day));
    std::string text = "0000-00-00";
    const auto put = [&text](size_t end, unsigned value) {
        for (size_t i = end; value != 0; --i, value /= 10)
            text[i] = static_cast<char>('0' + value % 10);
    };
    put(3, year);
    put(6, month);
    put(9, day);
    return CDaoValue(std::move(text));
}

CDaoValue FlagLohnzettelRun(BOOL b)
{
    return CDaoValue(b ? -1 : 0);
}

// The run's data: the database, the payroll year and its checks.
struct CRun {
    CMainView& view;
    CDBDatabase& db;
    const CQDLohnApp& app;
    int nYear;
    BOOL bFrom2017;
};

// ---- step 3: the reported wage slips cleaned up and late records attached ---------------------

BOOL CleanUpReportedSlips(CRun& run)
{
    if (!run.db.BeginTrans())
        return FALSE;
    long nDeleted = 0;
    if (!run.db.ExecuteSQLCount("DELETE FROM Meldung WHERE MeldungNr IN (SELECT MeldungNr FROM VMeldungVerwaiste)",
                                nDeleted)) {
        ReportL16Error(run.db);
        return FALSE;
    }
    if (MatchReportedRuns(&run.db, &run.app) == -1 || !run.db.CommitTrans()) {
        ReportL16Error(run.db);
        return FALSE;
    }
    return TRUE;
}

// ---- steps 5 and 6: the payroll records not yet reported, grouped --------------------------------

// The rows of the work table, written a batch at a time. The table numbers
// its rows itself and keeps its counter at the end of every statement, so
// each statement writes a group of rows, in their order; the rows left over
// go one statement each.
class CGruppenRows {
public:
    explicit CGruppenRows(CDBDatabase& db) : m_db(db) {}

    BOOL Add(const CLohnzettelGruppenRow& row)
    {
        m_values.insert(m_values.end(),
                        {Key(row.nDienstnehmerNr), Key(row.nFirstEinAustrittNr), DateLohnzettelRun(row.firstEintritt),
                         DateLohnzettelRun(row.bisSV), DateLohnzettelRun(row.lastAustritt), Key(row.nEinAustrittNr),
                         Key(row.nAbrechnungNr), Key(row.nMeldungNr), Key(row.nGroupKeySV), Key(row.nMaxAbrechnungNr),
                         FlagLohnzettelRun(row.bUEL), Key(row.nBVMaxMonat), FlagLohnzettelRun(row.bFallweise),
                         FlagLohnzettelRun(row.bGeringfuegig), FlagLohnzettelRun(row.bGeringfuegigKuerzer)});
        return m_values.size() < kBatch * kColumns || Flush();
    }

    BOOL Flush()
    {
        const size_t nRows = m_values.size() / kColumns;
        const size_t nGrouped = nRows - nRows % kGroup;
        const BOOL bOk = Write(kGroup, 0, nGrouped) && Write(1, nGrouped, nRows);
        m_values.clear();
        return bOk;
    }

private:
    static constexpr size_t kColumns = 15;
    static constexpr size_t kGroup = 16;
    static constexpr size_t kBatch = 1024;

    // The statement for a group of rows: the values of row r are Param(15 r)
    // to Param(15 r + 14).
    static std::string InsertStatement(size_t nRows)
    {
        std::string sql = "INSERT INTO LohnzettelGruppenTmp (DienstnehmerNr, FirstEinAustrittNr, FirstEintritt, BisSV, "
                          "LastAustritt, EinAustrittNr, AbrechnungNr, MeldungNr, GroupKeySV, MaxAbrechnungNr, "
                          "IstUELImNaechstenJahr, BVMaxMonat, Fallweise, Geringfuegig, GeringfuegigKuerzer) VALUES ";
        for (size_t r = 0; r < nRows; ++r) {
            sql += r == 0 ? "(" : ", (";
            for (size_t c = 0; c < kColumns; ++c)
                sql += (c == 0 ? "Param" : ", Param") + std::to_string(r * kColumns + c);
            sql += ")";
        }
        return sql;
    }

    // Rows [first, last) of the batch, nGroup rows a statement.
    BOOL Write(size_t nGroup, size_t first, size_t last)
    {
        if (first == last)
            return TRUE;
        std::vector<std::vector<CDaoValue>> statements;
        statements.reserve((last - first) / nGroup);
        for (size_t r = first; r < last; r += nGroup)
            statements.emplace_back(
                std::make_move_iterator(m_values.begin() + static_cast<std::ptrdiff_t>(r * kColumns)),
                std::make_move_iterator(m_values.begin() + static_cast<std::ptrdiff_t>((r + nGroup) * kColumns)));
        return m_db.ExecuteSQLRows(nGroup == kGroup ? m_groupInsert : m_rowInsert, statements);
    }

    CDBDatabase& m_db;
    const std::string m_groupInsert = InsertStatement(kGroup);
    const std::string m_rowInsert = InsertStatement(1);
    std::vector<CDaoValue> m_values;
};

// The columns of a payroll record that both selections of the year give.
enum ERecordColumn : size_t {
    kColDienstnehmerNr,
    kColEinAustrittNr,
    kColAbrechnungNr,
    kColEintritt,
    kColAustritt,
    kColMonat,
    kColKassaDGKontoNr,
    kColGeringfuegig,
    kColFallweise,
    kColSVGruppe,
    kColFurther
};
const char* const kRecordColumns[] = {
    "DienstnehmerNr", "EinAustrittNr",  "AbrechnungNr", "Eintritt",  "Austritt",
    "Monat",          "KassaDGKontoNr", "Geringfuegig", "Fallweise", "SVGruppe",
};

// Those columns, then the further ones of a selection from kColFurther on.
std::vector<const char*> RecordColumns(std::initializer_list<const char*> further)
{
    std::vector<const char*> names(std::begin(kRecordColumns), std::end(kRecordColumns));
    names.insert(names.end(), further);
    return names;
}

CLohnzettelRecord ReadRecord(const CColumnRow& columns)
{
    CLohnzettelRecord r;
    r.nDienstnehmerNr = columns.Key(kColDienstnehmerNr);
    r.nEinAustrittNr = columns.Key(kColEinAustrittNr);
    r.nAbrechnungNr = columns.Key(kColAbrechnungNr);
    r.eintritt = columns.Date(kColEintritt);
    r.austritt = columns.Date(kColAustritt);
    r.monat = columns.Date(kColMonat);
    r.nKassaDGKontoNr = columns.Key(kColKassaDGKontoNr);
    r.bGeringfuegig = columns.Flag(kColGeringfuegig);
    r.bFallweise = columns.Flag(kColFallweise);
    r.nSVGruppe = columns.Key(kColSVGruppe);
    return r;
}

// Each row of a query with its parameters set, taken by `columns` and
// handed to `read`.
template <class Read>
BOOL ReadRows(CDBData& query, CColumnRow& columns, Read read)
{
    if (!query.Open() || !query.MoveFirst())
        return FALSE;
    while (!query.IsEOF()) {
        columns.Fetch();
        read(columns);
        if (!query.MoveNext())
            return FALSE;
    }
    query.Close();
    return TRUE;
}

BOOL GroupOpenRecords(CRun& run, CType** ppParams)
{
    if (!run.db.ExecuteSQL("DELETE FROM LohnzettelGruppenTmp"))
        return FALSE;
    std::vector<CLohnzettelRecord> records;
    {
        CDBData query(kVLohnzettelGruppenTmp, &run.db);
        for (int i = 0; i < 3; ++i)
            SetQueryParam(&query, ppParams[i], i);
        CColumnRow columns(query, RecordColumns({"EntgeltAnspruch"}));
        if (!ReadRows(query, columns, [&records](const CColumnRow& row) {
                records.emplace_back(ReadRecord(row)).entgeltAnspruch = row.Date(kColFurther);
            }))
            return FALSE;
    }
    CGruppenRows rows(run.db);
    CLohnzettelGrouping grouping(run.nYear, run.bFrom2017,
                                 [&rows](const CLohnzettelGruppenRow& row) { return rows.Add(row); });
    for (const CLohnzettelRecord& record : records)
        if (!grouping.Add(record))
            return FALSE;
    return grouping.Finish() && rows.Flush();
}

// ---- step 7: the family-bonus rows of the year ---------------------------------------------------

BOOL PrepareFamilienbonusJahr(CRun& run, CProgressGuard& guard, CType* pPeriod)
{
    guard.SetStatusText("Daten zum Familienbonus ermitteln ...");
    if (!run.db.ExecuteSQL("DELETE FROM FamilienbonusJahrTmp"))
        return FALSE;
    std::vector<CFamilienbonusPeriod> periods;
    CDBData query(kVFamilienbonusJahr, &run.db);
    SetQueryParam(&query, pPeriod, 0);
    CColumnRow columns(query, {"DienstnehmerNr", "AngehoerigerNr", "Bonustyp", "Wohnsitzstaat", "AenderungAb",
                               "AenderungBis", "FamilienbeihilfeBezieher", "Unterhaltspflicht", "ZuschussKB"});
    if (!ReadRows(query, columns, [&periods](const CColumnRow& row) {
            CFamilienbonusPeriod p;
            p.nDienstnehmerNr = row.Key(0);
            p.nAngehoerigerNr = row.Key(1);
            p.nBonustyp = row.Long(2);
            p.nWohnsitzstaat = row.Key(3);
            p.aenderungAb = row.Date(4);
            p.aenderungBis = row.Date(5);
            p.bFamilienbeihilfeBezieher = row.Flag(6);
            p.bUnterhaltspflicht = row.Flag(7);
            p.bZuschussKB = row.Flag(8);
            periods.push_back(p);
        }))
        return FALSE;
    for (const CFamilienbonusJahrRow& row : NumberFamilienbonusRows(periods, run.nYear)) {
        if (row.nBonustyp != 1 && row.nBonustyp != 2)
            continue;
        const BOOL bGanz = row.nBonustyp == 1;
        if (!run.db.ExecuteSQL(
                "INSERT INTO FamilienbonusJahrTmp (FamBonKindNummer, FamBonKindAnzahl, DienstnehmerNr, "
                "AngehoerigerNr, Wohnsitzstaat, WohnsitzstaatWechsel, ZuschussKB, ZuschussKBAnzahl, FamBeih, "
                "FamBeihPartner, FamUnterhaltszahler, FamBonHalbAb, FamBonHalbBis, FamBonGanzAb, FamBonGanzBis) "
                "VALUES (Param0, Param1, Param2, Param3, Param4, Param5, Param6, Param7, Param8, Param9, Param10, "
                "Param11, Param12, Param13, Param14)",
                {Key(row.nFamBonKindNummer), Key(row.nFamBonKindAnzahl), Key(row.nDienstnehmerNr),
                 Key(row.nAngehoerigerNr), Key(row.nWohnsitzstaat), FlagLohnzettelRun(row.bWohnsitzstaatWechsel),
                 FlagLohnzettelRun(row.bZuschussKB), Key(row.nZuschussKBAnzahl), FlagLohnzettelRun(row.bFamBeih),
                 FlagLohnzettelRun(row.bFamBeihPartner), FlagLohnzettelRun(row.bFamUnterhaltszahler),
                 bGanz ? CDaoValue() : DateLohnzettelRun(row.ab), bGanz ? CDaoValue() : DateLohnzettelRun(row.bis),
                 bGanz ? DateLohnzettelRun(row.ab) : CDaoValue(), bGanz ? DateLohnzettelRun(row.bis) : CDaoValue()}))
            return FALSE;
    }
    return TRUE;
}

// ---- step 8: the records of the reported wage slips ----------------------------------------------

BOOL AddReportedSlips(CRun& run, CType* pPeriod)
{
    // Without a stored wage slip of the year there is nothing to add; the
    // look at the few stored slips spares reading the year's records.
    BOOL bStored = FALSE;
    if (!run.db.FindsRow("SELECT MeldungNr FROM Meldung WHERE YEAR(Von) = Param0",
                         {CDaoValue(static_cast<long>(run.nYear))}, bStored))
        return FALSE;
    if (!bStored)
        return TRUE;
    std::vector<CLohnzettelRecord> records;
    {
        CDBData query(kVLohnzettelGruppenTmpStoredMeldung, &run.db);
        SetQueryParam(&query, pPeriod, 0);
        CColumnRow columns(query, RecordColumns({"FirstEinAustrittNr", "Von", "Bis", "BisSV", "IstUELImNaechstenJahr",
                                                 "MeldungNr", "MaxAbrechnungNr"}));
        if (!ReadRows(query, columns, [&records](const CColumnRow& row) {
                CLohnzettelRecord& r = records.emplace_back(ReadRecord(row));
                size_t i = kColFurther;
                r.nFirstEinAustrittNr = row.Key(i++);
                r.von = row.Date(i++);
                r.bis = row.Date(i++);
                r.bisSV = row.Date(i++);
                r.bUEL = row.Flag(i++);
                r.nMeldungNr = row.Key(i++);
                r.nMaxAbrechnungNr = row.Key(i);
            }))
            return FALSE;
    }
    CGruppenRows rows(run.db);
    std::vector<CSVKey> keys;
    LONG nEmployee = EMPTY_LONG;
    for (const CLohnzettelRecord& record : records) {
        if (record.nDienstnehmerNr != nEmployee) {
            keys.clear();
            nEmployee = record.nDienstnehmerNr;
        }
        if (!rows.Add(MakeStoredLohnzettelRow(record, keys, run.bFrom2017)))
            return FALSE;
    }
    return rows.Flush();
}

}  // namespace

void RunLohnzettel(CMainView& view, BOOL bExport, WORD nId, UINT nCommandId, const char* pszSelectionTitle)
{
    const CQDLohnApp* pApp = GetQDLohnApp();
    CDBDatabase* pDatabase = view.GetMainDocument() ? view.GetMainDocument()->GetDatabase() : nullptr;
    if (!pApp || !pDatabase)
        return;
    // 1. The export's pre-checks say their own messages.
    if (bExport && (!view.CheckDVRNrForExport() || !view.ConfirmTestDataExport()))
        return;
    CRun run{view, *pDatabase, *pApp, pApp->GetPeriod().m_nYear, pApp->IsPayrollMonthFrom2017()};
    // 2. and 3.
    CProgressGuard guard(nullptr, TRUE);
    guard.SetStatusText("Daten der Lohnzettel überprüfen ...");
    if (!run.db.CreateIndexIfMissing(kGruppenAbrechnungIndex) || !CleanUpReportedSlips(run))
        return;

    // 4. The second transaction and the filter values: the payroll period,
    // the employee group and the employment kind of the status bar.
    if (!run.db.BeginTrans())
        return;
    CSDate period(pApp->GetPeriod());
    CByte group(static_cast<BYTE>(pApp->MapEmployeeFilterMode()));
    CKey kind(static_cast<LONG>(pApp->GetEmployeeFilter().nCode));
    CType* params[] = {&period, &group, &kind};
    guard.SetStatusText("Daten der Lohnzettel ermitteln ...");
    // 5. to 8. A step that fails has shown its database error; the run
    // stops there, also when the family-bonus rows fail (the run would
    // otherwise go on outside its transaction).
    if (!GroupOpenRecords(run, params) || !PrepareFamilienbonusJahr(run, guard, &period) ||
        !AddReportedSlips(run, &period)) {
        run.db.Rollback();
        return;
    }
    guard.End();

    // 9. The run itself, then the commit; the selection list is always offered.
    CType* filter[] = {&period};
    const WORD nCommand = static_cast<WORD>(nCommandId);
    if (bExport)
        view.RunExport(kLohnzettelRunKindSV, nId, nCommand, 1, filter, pszSelectionTitle, TRUE, 0, 0, FALSE, nullptr);
    else
        view.RunReport(nId, nCommand, 1, filter, pszSelectionTitle, TRUE, 0, 0, 0, FALSE);
    run.db.CommitTrans();
}
