/*
 * Carries out the parts of a schema upgrade that change stored data row by row or need a decision
 * in C++. RunUpgradeCodeSteps walks kCodeSteps and calls the conversions entered for the target
 * version, in table order, on the database it is given. The conversions share no state in memory;
 * what one leaves for the next is in the tables, so their order within a version matters. Several
 * create a helper for their own duration, such as a temporary table, a stored primary key or a
 * saved query, and drop it again before they report success.
 */
#include "document/UpgradeCodeSteps.h"

#include "app/Login.h"
#include "db/ColumnReaders.h"
#include "db/DBData.h"
#include "db/DBDatabase.h"
#include "db/TableIds.h"
#include "values/DateTime.h"
#include "values/FormatSafe.h"
#include "db/SchemaDefs.h"
#include "db/TableRegistry.h"
#include "db/TypePtr.h"
#include "platform/dao/DaoTableDef.h"
#include "util/AppLog.h"
#include "util/Files.h"
#include "util/ProgressGuard.h"

#include <algorithm>
#include <vector>

namespace {

// PK numbers the rows as they are inserted, so it keeps the sort order of kFillL16UpdateTemp in
// the table.
const char* const kCreateL16UpdateTemp =
    "CREATE TABLE MeldungL16UpdateTemp(PK COUNTER,DienstnehmerNr\tLONG, Jahr DATE, Eintritt\tDATE, Austritt\tDATE, EinAustrittNr\tLONG, AbrechnungNr\tLONG, L16ExportAm\tDATE, L16ExportMonatBis\tDATE)";
// Gives one row per payroll record of 2011 and 2012 whose AufgerolltMonat is null, with Jahr set
// to 1 January of the payroll year. BuildL16Groups compares a row only with the group that is
// open, so the sort has to bring the rows of one year and employee together, in the order of their
// entry dates.
const char* const kFillL16UpdateTemp =
    "INSERT INTO MeldungL16UpdateTemp   (DienstnehmerNr, EinAustrittNr, Jahr, Eintritt, Austritt, AbrechnungNr, L16ExportAm, L16ExportMonatBis) SELECT EinAustritt.DienstnehmerNr, EinAustritt.EinAustrittNr, DATESERIAL(YEAR(Abrechnung.Monat), 1, 1) AS Jahr,        EinAustritt.Eintritt, EinAustritt.Austritt AS Austritt, Abrechnung.AbrechnungNr, L16ExportAm, L16ExportMonatBis FROM Dienstnehmer     INNER JOIN (Abrechnung INNER JOIN EinAustritt ON Abrechnung.EinAustrittNr = EinAustritt.EinAustrittNr)             ON Dienstnehmer.DienstnehmerNr = EinAustritt.DienstnehmerNr WHERE(Abrechnung.AufgerolltMonat) IS NULL   AND YEAR(Abrechnung.Monat) IN (2011, 2012) ORDER BY YEAR(Abrechnung.Monat),   EinAustritt.DienstnehmerNr,   EinAustritt.Eintritt,   EinAustritt.EinAustrittNr,   Abrechnung.AbrechnungNr ";

// The name of the table's column that equals name without regard to case,
// empty when there is none.
std::string FindColumn(CDBDatabase& db, const char* pszTable, const char* pszName)
{
    CDaoTableDef table(&db);
    table.Open(pszTable);
    const short nFields = table.GetFieldCount();
    for (short i = 0; i < nFields; ++i) {
        CDaoFieldInfo info;
        table.GetFieldInfo(i, info);
        // The spelling returned is the table's own, which CheckEmployeeTables then puts into its
        // ALTER TABLE statement.
        if (SameNameIgnoringCase(info.m_strName, pszName))
            return info.m_strName;
    }
    return std::string();
}

CDateTime FirstOfMonth(CDateTime date)
{
    date.SetFirstDayOfMonth();
    date.ClearTime();
    return date;
}

CDateTime LastOfMonth(CDateTime date)
{
    // The length of the month comes from the date itself, so 10 February 2012 becomes 29 February
    // 2012.
    date.m_nDay = static_cast<WORD>(date.GetDaysInMonth());
    date.ClearTime();
    return date;
}

CDateTime FirstOfYear(short nYear)
{
    return CDateTime(nYear, 1, 1);
}

CDateTime LastOfYear(short nYear)
{
    return CDateTime(nYear, 12, 31);
}

// The primary key of a stored table that a conversion seeks in, for the
// time of the conversion.
class CConversionKey {
public:
    // An id that the registry does not know leaves m_pDesc null, and Create and Drop then return
    // FALSE. No destructor drops the key: a conversion that succeeds has to call Drop itself.
    CConversionKey(CDBDatabase& db, WORD nTableId) : m_db(db), m_pDesc(CTableRegistry::Find(nTableId)) {}
    BOOL Create() { return m_pDesc && CreateStoredPrimaryKey(m_db, *m_pDesc); }
    BOOL Drop() { return m_pDesc && DropStoredPrimaryKey(m_db, *m_pDesc); }

private:
    CDBDatabase& m_db;
    const CDBTableDesc* m_pDesc;
};

// The links of the overtime wage types to their base, as the older versions
// knew them.
BOOL LinkOvertimeBase(CDBDatabase& db, const char* pszBase, const char* pszSurcharges)
{
    // The base number is a parameter of the query and has to be set before Open. pszSurcharges
    // goes into the statement as it stands, so it must be a finished SQL list with its quotes,
    // such as '301', '302'.
    CDBData query(DBID_LOHNART_BY_NR, &db);
    CTypePtr<CBaseText>(&query, 0) = std::string(pszBase);
    if (!query.Open())
        return FALSE;
    // A missing base wage type is no failure: nothing is linked and the result stays TRUE. If
    // "300" is found with LohnartNr 12, the write-protected types 301 and 302 get Grundlohnart 12.
    if (query.MoveFirst() && !query.IsEOF())
        db.ExecuteSQL("UPDATE Lohnart SET Grundlohnart = " + std::to_string(ReadKey(&query, "LohnartNr")) +
                      " WHERE Nr IN (" + pszSurcharges + ") AND Schreibschutz = TRUE");
    query.Close();
    return TRUE;
}

// One L16 registration being built from consecutive payroll rows.
struct CL16Group {
    CDateTime start;
    // Follows the row joined last, while start, nFirstEinAustritt and the export dates stay those
    // of the row that opened the group.
    CDateTime end;
    // The entry date of the row joined last, against which BelongsToL16Group measures the next
    // row.
    CDateTime previousStart;
    CDateTime year;
    LONG nDienstnehmer = 0;
    LONG nFirstEinAustritt = 0;
    CDateTime exportDate;
    CDateTime exportMonth;
    // The AbrechnungNr of each joined row; CloseL16Group writes the new registration number into
    // these records.
    std::vector<LONG> payroll;
};

// One row of the temporary table.
struct CL16Row {
    CDateTime year;
    LONG nDienstnehmer;
    CDateTime entry;
    CDateTime exit;
    LONG nEinAustritt;
    LONG nAbrechnung;
    CDateTime exportDate;
    CDateTime exportMonth;
};

CL16Row ReadL16Row(CDBData* pTemp)
{
    // The braces fill CL16Row by position, so this list and the order of the fields there must be
    // changed together.
    return {ReadDate(pTemp, "Jahr"),        ReadKey(pTemp, "DienstnehmerNr"),    ReadDate(pTemp, "Eintritt"),
            ReadDate(pTemp, "Austritt"),    ReadKey(pTemp, "EinAustrittNr"),     ReadKey(pTemp, "AbrechnungNr"),
            ReadDate(pTemp, "L16ExportAm"), ReadDate(pTemp, "L16ExportMonatBis")};
}

void OpenL16Group(CL16Group& group, const CL16Row& row)
{
    // Starting from a fresh group also empties the payroll list of the one before. The opening
    // row's own payroll record is not added here; BuildL16Groups passes the same row to
    // JoinL16Group right afterwards.
    group = CL16Group();
    group.start = group.previousStart = row.entry;
    group.end = row.exit;
    group.year = row.year;
    group.nDienstnehmer = row.nDienstnehmer;
    group.nFirstEinAustritt = row.nEinAustritt;
    group.exportDate = row.exportDate;
    group.exportMonth = row.exportMonth;
}

// Same year and employee, and the employment starts no later than the month
// after the previous one of the group.
BOOL BelongsToL16Group(const CL16Group& group, const CL16Row& row)
{
    if (!(row.year == group.year) || row.nDienstnehmer != group.nDienstnehmer)
        return FALSE;
    // Both sides are reduced to the first of their month, so the day does not count. With a
    // previous entry of 15 March 2011 the limit is 1 April: an entry on 20 April still belongs,
    // one on 2 May starts a new group. Further payroll rows of the same employment have the same
    // entry and stay in. If the previous entry is empty, the row is measured against itself and
    // passes.
    CDateTime limit = FirstOfMonth(group.previousStart.IsEmpty() ? row.entry : group.previousStart);
    limit.AddMonths(1);
    return FirstOfMonth(row.entry) <= limit;
}

void JoinL16Group(CL16Group& group, const CL16Row& row)
{
    // The exit is taken over even when it is empty, so a group whose last employment is still open
    // has no end; CloseL16Group then derives one.
    group.end = row.exit;
    group.previousStart = row.entry;
    group.payroll.push_back(row.nAbrechnung);
}

// Writes the group's registration and links its payroll records to it; a
// group without an export of its year gets none.
BOOL CloseL16Group(const CL16Group& group, CDBData& meldung, CDBData& payroll)
{
    // Returning TRUE lets the walk go on, and the payroll records of such a group stay unlinked. A
    // group of 2011 whose first row has the export month January 2012 is skipped this way.
    if (group.exportDate.IsEmpty() || group.exportMonth.IsEmpty() ||
        !(FirstOfYear(group.exportMonth.m_nYear) == group.year))
        return TRUE;
    if (!meldung.AddNew())
        return FALSE;
    CTypePtr<CKey>(&meldung, "DienstnehmerNr") = group.nDienstnehmer;
    CTypePtr<CSDate>(&meldung, "Jahr") = group.year;
    CTypePtr<CKey>(&meldung, "FirstEinAustrittNr") = group.nFirstEinAustritt;
    // The period is cut to the year of the registration: an entry on 15 June 2009 in a group of
    // 2011 gives 1 January 2011.
    CTypePtr<CSDate>(&meldung, "Von") = group.start.m_nYear == group.year.m_nYear ? group.start
                                                                                  : FirstOfYear(group.year.m_nYear);
    // An open employment ends with the exported month, so December 2011 gives 31 December 2011.
    CTypePtr<CSDate>(&meldung, "Bis") = group.end.IsEmpty() ? LastOfMonth(group.exportMonth) : group.end;
    CTypePtr<CSDate>(&meldung, "L16FAExportAm") = group.exportDate;
    CTypePtr<CSDate>(&meldung, "L16SVExportAm") = group.exportDate;
    if (!meldung.Update())
        return FALSE;
    // The number is read after Update, once the registration is written, and then goes into each
    // payroll record of the group.
    const LONG nMeldung = ReadKey(&meldung, "MeldungNr");
    for (LONG nAbrechnung : group.payroll) {
        // SeekKey works on the stored primary key that RebuildL16Groups creates beforehand. A
        // payroll record that is not found fails the whole conversion.
        if (!payroll.SeekKey(nAbrechnung) || !payroll.Edit())
            return FALSE;
        CTypePtr<CKey>(&payroll, "MeldungNr") = nMeldung;
        if (!payroll.Update())
            return FALSE;
    }
    return TRUE;
}

BOOL BuildL16Groups(CDBDatabase& db, CProgressGuard& progress)
{
    CDBData temp(DBID_MELDUNGL16UPDATETEMP, &db);
    CDBData meldung(DBID_MELDUNG_WITHOUT_EXTRAS, &db);
    CDBData payroll(DBID_ABRECHNUNG_MELDUNG, &db);
    if (!temp.Open() || !meldung.Open() || !payroll.Open())
        return FALSE;
    const long nRows = temp.GetRecordCount();
    if (nRows < 0 || !temp.MoveFirst())
        return FALSE;
    // The lower bound of 1 keeps the range of the progress bar above zero when the temporary table
    // has no rows.
    progress.ShowProgressBar(static_cast<int>(std::max(nRows, 1L)));
    CL16Group group;
    BOOL bOpen = FALSE;
    while (!temp.IsEOF()) {
        const CL16Row row = ReadL16Row(&temp);
        // The finished group has to be written before OpenL16Group overwrites it with the current
        // row.
        if (bOpen && !BelongsToL16Group(group, row)) {
            if (!CloseL16Group(group, meldung, payroll))
                return FALSE;
            bOpen = FALSE;
        }
        if (!bOpen) {
            OpenL16Group(group, row);
            bOpen = TRUE;
        }
        JoinL16Group(group, row);
        // A FALSE from Step ends the conversion as a failure, just as a failed move does.
        if (!progress.Step() || !temp.MoveNext())
            return FALSE;
    }
    // The loop closes a group only when a row of the next one arrives, so the last group is
    // written here. Without any row no group is open and the result is TRUE.
    return !bOpen || CloseL16Group(group, meldung, payroll);
}

// Walks a saved query of the schema extras, created for the walk and dropped
// again; visit returns FALSE to stop with failure.
template <class Visit>
BOOL WalkConversionQuery(CDBDatabase& db, WORD nQuery, Visit visit)
{
    const CDBTableDesc* pDesc = CTableRegistry::Find(nQuery);
    if (pDesc == nullptr || !db.CreateQueryDefByName(pDesc->pszName))
        return FALSE;
    BOOL bDone;
    {
        // The inner block ends the life of the query object before DropQueryDef removes the
        // definition it was opened on.
        CDBData query(nQuery, &db);
        bDone = query.Open() && query.MoveFirst();
        while (bDone && !query.IsEOF())
            bDone = visit(query) && query.MoveNext();
        query.Close();
    }
    // The drop stands first in the condition so that it also runs after a failed walk or a visit
    // that returned FALSE.
    return db.DropQueryDef(pDesc->pszName) && bDone;
}

std::string Trim(const std::string& text)
{
    // Only blanks are cut; tabs and other white space stay.
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string ReplaceAll(std::string text, const std::string& what, const std::string& with)
{
    // The search goes on behind the inserted text, so a replacement is not examined again: with
    // two blanks replaced by one, three blanks in a row become two. The text to be replaced must
    // not be empty, or the loop would not end.
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

// The conversions by target version, in their order within the version.
struct CCodeStep {
    DWORD nVersion;
    BOOL (*pfnConvert)(CDBDatabase&);
    // FALSE lets the upgrade continue when the conversion reports a failure.
    BOOL bResultUsed;
};

// clang-format off
const CCodeStep kCodeSteps[] = {
    {91,  &SetOvertimeBaseWageTypes, FALSE},
    {92,  &SetOvertimeBaseWageTypes, FALSE},
    {109, &SetOvertimeBaseWageTypes, FALSE},
    {124, &RebuildL16Groups,         TRUE},
    {126, &UpgradeUserPasswords,     TRUE},
    {129, &PrepareMeldungUpdate,     TRUE},
    {129, &FillL16EntitlementEnd,    TRUE},
    {157, &SplitEmployeeAddresses,   TRUE},
    {200, &CheckEmployeeTables,      FALSE},
};
// clang-format on

}  // namespace

BOOL RunUpgradeCodeSteps(CDBDatabase& db, DWORD nTargetVersion)
{
    for (const CCodeStep& step : kCodeSteps) {
        // A version may have several entries: for 129, PrepareMeldungUpdate removes duplicate
        // registrations before FillL16EntitlementEnd fills the remaining ones. The first failure
        // that counts ends the loop, so later entries do not run. A version without an entry gives
        // TRUE.
        if (step.nVersion == nTargetVersion && !step.pfnConvert(db) && step.bResultUsed)
            return FALSE;
    }
    return TRUE;
}

BOOL SetOvertimeBaseWageTypes(CDBDatabase& db)
{
    // Running this for more than one version does no more than set the same links again. The
    // second group is skipped when the query for the first cannot be opened.
    return LinkOvertimeBase(db, "105", "'106', '107', '109'") && LinkOvertimeBase(db, "300", "'301', '302'");
}

BOOL RebuildL16Groups(CDBDatabase& db)
{
    CProgressGuard progress(nullptr, TRUE);
    progress.SetStatusText("Erzeuge L16-Update-Tabelle ...");
    if (!db.ExecuteSQL(kCreateL16UpdateTemp))
        return FALSE;
    progress.SetStatusText("Bereite Altdaten auf ...");
    if (!db.ExecuteSQL(kFillL16UpdateTemp))
        return FALSE;
    progress.SetStatusText("Aktualisiere L16-Gruppen ...");
    CConversionKey key(db, DBID_ABRECHNUNG_MELDUNG);
    // CloseL16Group seeks the payroll records by this key, so it must exist before the groups are
    // built. The record sets are locals of BuildL16Groups and are gone when the temporary table
    // and the key are dropped below.
    if (!key.Create() || !BuildL16Groups(db, progress))
        return FALSE;
    progress.SetStatusText("Lösche L16-Update-Tabelle ...");
    return db.ExecuteSQL("DROP TABLE MeldungL16UpdateTemp") && key.Drop();
}

BOOL UpgradeUserPasswords(CDBDatabase& db)
{
    CProgressGuard progress;
    progress.SetStatusText("Aktualisiere Benutzer-Tabelle ...");
    CDBData users(DBID_BENUTZER_PASSWORDS, &db);
    if (!users.Open() || !users.MoveFirst())
        return FALSE;
    while (!users.IsEOF()) {
        const std::string password = CTypePtr<CBaseText>(&users, "Kennwort").GetValue();
        // Users without a password are left as they are. Nothing marks a converted row, so this
        // must run once per file: a second run would hash the hashes.
        if (!password.empty()) {
            if (!users.Edit())
                return FALSE;
            CTypePtr<CBaseText>(&users, "Salz") = std::string();
            CTypePtr<CBaseText>(&users, "Kennwort") = HashPassword(password);
            if (!users.Update())
                return FALSE;
        }
        if (!users.MoveNext())
            return FALSE;
    }
    return TRUE;
}

BOOL PrepareMeldungUpdate(CDBDatabase& db)
{
    CProgressGuard progress;
    progress.SetStatusText("Bereite Aktualisierung der Meldungs-Tabelle vor ...");
    struct CRegistration {
        LONG nMeldung, nDienstnehmer, nFirstEinAustritt;
        CDateTime year, from, to;
        LONG nPayroll;
        // Leaves out MeldungNr and the number of payroll records, because duplicates differ in
        // just these.
        BOOL SameAs(const CRegistration& o) const
        {
            return nDienstnehmer == o.nDienstnehmer && year == o.year && nFirstEinAustritt == o.nFirstEinAustritt &&
                   from == o.from && to == o.to;
        }
    };
    std::vector<LONG> duplicates;
    BOOL bHavePrevious = FALSE;
    CRegistration previous{};
    const BOOL bWalked = WalkConversionQuery(db, DBID_VMELDUNGLISTEDOPPELTESUCHE, [&](CDBData& query) {
        const CRegistration current{ReadKey(&query, "MeldungNr"),
                                    ReadKey(&query, "DienstnehmerNr"),
                                    ReadKey(&query, "FirstEinAustrittNr"),
                                    ReadDate(&query, "Jahr"),
                                    ReadDate(&query, "Von"),
                                    ReadDate(&query, "Bis"),
                                    CTypePtr<CLong>(&query, "AnzahlAbrechnungen").GetValue()};
        // Each row is compared with the one directly before it, so the query has to deliver equal
        // registrations one after the other. The earlier row of a pair goes if it has no payroll
        // records, and the last of a run stays. Equal rows with 0, 0 and 2 payroll records lose
        // the first two; with 2 and then 0 both stay.
        if (bHavePrevious && current.SameAs(previous) && previous.nPayroll == 0)
            duplicates.push_back(previous.nMeldung);
        previous = current;
        bHavePrevious = TRUE;
        return TRUE;
    });
    if (!bWalked)
        return FALSE;
    // The deletions wait until the walk is over, so that the query does not read a table that is
    // changing under it.
    for (LONG nMeldung : duplicates) {
        if (!db.ExecuteSQL(FormatSafe("DELETE FROM Meldung WHERE MeldungNr = %ld", static_cast<long>(nMeldung))))
            return FALSE;
    }
    return TRUE;
}

BOOL FillL16EntitlementEnd(CDBDatabase& db)
{
    CProgressGuard progress;
    progress.SetStatusText("Fülle Feld \"Ende des Entgeltanspruchs\" in der L16-Meldungstabelle ...");
    // The visit below finds each registration with SeekKey, which needs this key on the stored
    // table.
    CConversionKey key(db, DBID_MELDUNG);
    if (!key.Create())
        return FALSE;
    BOOL bDone;
    {
        CDBData meldung(DBID_MELDUNG, &db);
        bDone = meldung.Open() && WalkConversionQuery(db, DBID_VMELDUNGUPDATEENDEENTGELTANSPRUCH, [&](CDBData& query) {
                    if (!meldung.SeekKey(ReadKey(&query, "MeldungNr")) || !meldung.Edit())
                        return FALSE;
                    const short nYear = ReadDate(&query, "Jahr").m_nYear;
                    const CDateTime bisSV = ReadDate(&query, "BisSV");
                    CTypePtr<CBool>(&meldung, "IstUELImNaechstenJahr") = FALSE;
                    // The date from the query counts only if it lies in the year of the
                    // registration; otherwise, or when it is empty, BisSV becomes 31 December of
                    // that year.
                    if (!bisSV.IsEmpty() && bisSV.m_nYear == nYear) {
                        CTypePtr<CSDate>(&meldung, "BisSV") = bisSV;
                        const CDateTime bis = ReadDate(&query, "Bis");
                        const CDateTime maxExit = ReadDate(&query, "MaxAustritt");
                        const CDateTime von = ReadDate(&query, "Von");
                        // Recognises a registration that covers a full year although the last exit
                        // was in the year before. With MaxAustritt 30 November 2011, Von 1 January
                        // 2012 and Bis 31 December 2012, the condition holds: Bis is set back to
                        // Von, 1 January 2012, and the flag becomes TRUE.
                        if (!maxExit.IsEmpty() && maxExit < bis && bis == LastOfYear(maxExit.m_nYear + 1) &&
                            von.m_nMonth == 1 && von.m_nDay == 1) {
                            CTypePtr<CSDate>(&meldung, "Bis") = ReadDate(&meldung, "Von");
                            CTypePtr<CBool>(&meldung, "IstUELImNaechstenJahr") = TRUE;
                        }
                    } else {
                        CTypePtr<CSDate>(&meldung, "BisSV") = LastOfYear(nYear);
                    }
                    return meldung.Update();
                });
        // The table is closed before its key is dropped. Drop stands first in the return so that
        // it also runs when the walk failed.
        meldung.Close();
    }
    return key.Drop() && bDone;
}

CSplitAddress SplitStreetText(const std::string& text)
{
    // The part only moves forward, from street to number to rest, so digits after the number stay
    // in the rest. "Hauptstr. 12/3/4" gives "Hauptstr.", "12" and "3/4"; the '/' that ends the
    // number goes into no part. A text without digits is all street, and one that begins with a
    // digit has an empty street.
    enum class Part { Street, Number, Rest } part = Part::Street;
    CSplitAddress address;
    for (const char c : text) {
        const bool digit = c >= '0' && c <= '9';
        if (part == Part::Street && digit)
            part = Part::Number;
        if (part == Part::Number && !digit) {
            part = Part::Rest;
            continue;
        }
        (part == Part::Street ? address.strStreet : part == Part::Number ? address.strNumber : address.strRest) += c;
    }
    address.strStreet = ReplaceAll(ReplaceAll(Trim(address.strStreet), "  ", " "), "Nr.", "");
    address.strNumber = Trim(address.strNumber);
    address.strRest = Trim(address.strRest);
    // Removes further leading slashes, so "12//3" leaves "3". If the rest is nothing but slashes
    // or is empty, find_first_not_of returns npos and erase clears whatever there is.
    address.strRest.erase(0, address.strRest.find_first_not_of('/'));
    return address;
}

BOOL SplitEmployeeAddresses(CDBDatabase& db)
{
    CProgressGuard progress;
    progress.SetStatusText("Aktualisiere Abrechnungs-Tabelle");
    CDBData employees(DBID_DIENSTNEHMER_ADDRESS, &db);
    if (!employees.Open() || !employees.MoveFirst())
        return FALSE;
    while (!employees.IsEOF()) {
        const CSplitAddress address = SplitStreetText(CTypePtr<CBaseText>(&employees, "Strasse").GetValue());
        // Each row is rewritten, also one whose street has no digit; its Hausnummer and StockTuer
        // become empty.
        if (!employees.Edit())
            return FALSE;
        CTypePtr<CBaseText>(&employees, "Strasse") = address.strStreet;
        CTypePtr<CBaseText>(&employees, "Hausnummer") = address.strNumber;
        CTypePtr<CBaseText>(&employees, "StockTuer") = address.strRest;
        if (!employees.Update() || !employees.MoveNext())
            return FALSE;
    }
    return TRUE;
}

BOOL CheckEmployeeTables(CDBDatabase& db)
{
    CProgressGuard progress;
    progress.SetStatusText("Prüfe Tabellen für Dienstnehmer und Informationsabrechnung ...");
    // clang-format off
    static const char* const kObsolete[][2] = {
        {"Dienstnehmer",   "Turnus"},
        {"Dienstnehmer",   "AKUAngSalzburg"},
        {"InfoAbrechnung", "Turnus"},
    };
    // clang-format on
    for (const auto& column : kObsolete) {
        // The try block is inside the loop, so a DAO error on one column does not keep the
        // remaining ones from being tried.
        try {
            const std::string name = FindColumn(db, column[0], column[1]);
            // An empty name means that the table does not have the column, and there is nothing to
            // drop.
            if (!name.empty())
                db.Execute(std::string("ALTER TABLE ") + column[0] + " DROP COLUMN " + name);
        } catch (const CDaoException& e) {
            // A column that cannot be dropped does no harm: the upgrade goes
            // on, and the log keeps why.
            GetAppLog().Warning("CMainDoc::CheckEmployeeTables: Spalte %s.%s: %s", column[0], column[1],
                                CDBDatabase::BuildDaoErrorText(e, "").c_str());
        }
    }
    return TRUE;
}
