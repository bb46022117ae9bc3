#include "document/NewDatabase.h"

#include "db/DBData.h"
#include "db/DBDatabase.h"
#include "db/TableIds.h"
#include "values/DateTime.h"
#include "db/TypePtr.h"
#include "document/DefaultWageTypes.h"
#include "platform/os/AtomicWriter.h"
#include "util/Files.h"
#include "util/MessageBox.h"
#include "util/ProgressGuard.h"


namespace {

// The follow-up questions after opening concern data converted by upgrades;
// a new database has none, so they are settled from the start.
constexpr BYTE kTaxOfficeAccountsNeverAsk = 5;
constexpr BYTE kAddressSplitNeverAsk = 3;

BOOL WriteOptionenRow(CDBDatabase& db)
{
    std::string columns;
    std::string values;
    for (int i = 0; i < g_nNewOptionenRow; ++i) {
        columns += std::string(i ? ", " : "") + g_NewOptionenRow[i].pszColumn;
        values += std::string(i ? ", " : "") + g_NewOptionenRow[i].pszValue;
    }
    return db.ExecuteSQL("INSERT INTO Optionen (" + columns + ") VALUES (" + values + ")");
}

// The company takes the name of its file until the user enters it. Its
// first open month is January of the year of creation: every month of the
// year can be paid, also those before the file was made (a business that
// moves its payroll here in the course of the year), and no month has to be
// reopened past the warnings of an undone month close.
BOOL WriteFirmaRow(CDBDatabase& db, const std::string& path)
{
    CDBData firma(DBID_FIRMA, &db);
    if (!firma.AddNew())
        return FALSE;
    std::string name = GetPathTitle(path);
    if (name.empty())
        name = GetPathFileName(path);
    CTypePtr<CBaseText> bezeichnung(&firma, "Bezeichnung");
    bezeichnung.SetValue(name);
    bezeichnung->CutToWidth();
    CDateTime today;
    today.SetNow();
    CTypePtr<CSDate>(&firma, "Monat").SetValue(CDateTime(today.m_nYear, 1, 1));
    CTypePtr<CByte>(&firma, "Centausgleich").SetValue(0);
    CTypePtr<CByte>(&firma, "FASEPAAktiv").SetValue(1);
    CTypePtr<CByte>(&firma, "FAKontoUmstellungErfolgt").SetValue(kTaxOfficeAccountsNeverAsk);
    CTypePtr<CByte>(&firma, "DNAdressumstellungErfolgt").SetValue(kAddressSplitNeverAsk);
    CTypePtr<CBool>(&firma, "WFKorrekturErledigt").SetValue(TRUE);
    return firma.Update();
}

BOOL WriteDefaultWageTypes(CDBDatabase& db)
{
    CDBData lohnart(DBID_LOHNART, &db);
    return lohnart.Open() && UpdateDefaultWageTypes(&lohnart, kCurrentSchemaVersion, TRUE, TRUE);
}

// Everything in one transaction: the schema steps take a fraction of a
// second inside one and a minute outside.
BOOL BuildContents(CDBDatabase& db, const std::string& path)
{
    if (!db.BeginTrans())
        return FALSE;
    const BOOL bBuilt = db.CreateTables(TRUE) && db.CreateIndexes() &&
                        db.ExecuteSQL("INSERT INTO Version (Kennung, Version) VALUES ('zirbo', " +
                                      std::to_string(kCurrentSchemaVersion) + ")") &&
                        db.ExecuteSQL("INSERT INTO MultiUser (DataCounter) VALUES (0)") && WriteOptionenRow(db) &&
                        WriteFirmaRow(db, path) && WriteDefaultWageTypes(db);
    if (!bBuilt) {
        db.Rollback();
        return FALSE;
    }
    return db.CommitTrans();
}

BOOL BuildFile(const std::string& temporary, const std::string& path, const std::string& password)
{
    CDBDatabase db;
    if (!db.CreateDatabase(temporary, password))
        return FALSE;
    const BOOL bBuilt = BuildContents(db, path);
    db.Close();
    return bBuilt;
}

}  // namespace

BOOL WriteNewDatabase(const std::string& path, const std::string& password)
{
    const std::string folder = GetPathFolder(path);
    BOOL bWritten = folder.empty() || CreateFolderPath(folder);
    if (bWritten) {
        // Built under a name of its own beside the file, which it takes in
        // one step once complete (platform/os/AtomicWriter.h): a failed build
        // leaves neither a half file nor a changed old one behind.
        COsAtomicWriter file;
        bWritten = file.Reserve(path, "neu") && BuildFile(file.GetTemporaryPath(), path, password) && file.Commit();
    }
    if (!bWritten)
        MessageBoxF(MB_ICONERROR, "Die Datenbank '%s' konnte nicht erstellt werden!", path.c_str());
    return bWritten;
}

BOOL CreateNewDatabase(const std::string& path, const std::string& password, const std::function<BOOL()>& openDatabase)
{
    {
        CProgressGuard progress;
        progress.SetStatusText("Erstelle Datenbank '%s' ...", path.c_str());
        if (!WriteNewDatabase(path, password))
            return FALSE;
    }
    if (!openDatabase())
        return FALSE;
    MessageBoxF(MB_ICONINFORMATION, "Um die Datenbank vor unberechtigtem Zugriff zu schützen, sollte ein Kennwort "
                                    "vergeben werden (-> Stammdaten - Benutzer)!");
    return TRUE;
}
