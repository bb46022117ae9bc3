#include "document/SchemaUpgrade.h"

#include "db/DBData.h"
#include "db/DBDatabase.h"
#include "db/TableIds.h"
#include "values/DateTime.h"
#include "values/FormatSafe.h"
#include "db/TypePtr.h"
#include "document/BackupRestore.h"
#include "document/DefaultWageTypes.h"
#include "document/DocumentFile.h"
#include "document/UpgradeCodeSteps.h"
#include "document/UpgradeStatements.h"
#include "platform/ui/Afx.h"
#include "platform/ui/Host.h"
#include "util/AppLog.h"
#include "util/Files.h"
#include "util/MessageBox.h"
#include "util/ProgressGuard.h"

#include <utility>

namespace {

// From this target version on every step refreshes the default wage types.
constexpr DWORD kFirstWageTypeRefresh = 126;
// Version 216 and later were written by a newer program.
constexpr DWORD kFirstNewerVersion = kCurrentSchemaVersion + 1;

// The program icon of the task dialogs.
constexpr UINT kUpgradeProgramIcon = 128;

// The backup question's answers.
constexpr int kBackupFirst = 6;
constexpr int kWithoutBackup = 7;

std::function<void(DWORD)> s_stepObserver;

const char* ProgramName()
{
    return AfxGetAppName().c_str();
}

// TRUE with the file's version when the file has this program's version
// row; an empty version reads as 0.
BOOL ReadVersion(CDBDatabase& db, DWORD& version)
{
    try {
        if (!db.HasTableDef("Version"))
            return FALSE;
    } catch (const CDaoException& e) {
        // The user is told that the file is none of ours; the log keeps the
        // engine's reason.
        GetAppLog().Error("CMainDoc::CheckDatabaseVersion: %s", CDBDatabase::BuildDaoErrorText(e, "").c_str());
        return FALSE;
    }
    CDBData row(DBID_VERSION, &db);
    if (!row.Open() || !row.MoveFirst() || row.IsEOF())
        return FALSE;
    const std::string kennung = CTypePtr<CBaseText>(&row, "Kennung").GetValue();
    if (kennung != "zirbo" && kennung != "QDLohn")
        return FALSE;
    version = CTypePtr<CULong>(&row, "Version").GetValue();
    return TRUE;
}

void RefuseUnconvertible(const std::string& path, DWORD version)
{
    MessageBoxF(MB_ICONERROR,
                "Die Datenbank '%s' wurde mit einer älteren Version (%lu) von '%s' erstellt. Datenbanken vor "
                "Version %lu können von diesem Programm nicht konvertiert werden!",
                path.c_str(), static_cast<unsigned long>(version), ProgramName(),
                static_cast<unsigned long>(kOldestUpgradableVersion));
}

// An upgrade or a repair writes the file, which its owner has protected or
// the engine cannot write.
void RefuseReadOnly(const std::string& path, DWORD version, BOOL force)
{
    if (force) {
        MessageBoxF(MB_ICONERROR,
                    "Die Datenbank '%s' ist schreibgeschützt und kann nicht repariert werden!\n\nHeben Sie den "
                    "Schreibschutz der Datei auf und versuchen Sie es erneut.",
                    path.c_str());
        return;
    }
    MessageBoxF(MB_ICONERROR,
                "Die Datenbank '%s' wurde mit einer früheren Version (%lu) von %s erstellt und muss auf die "
                "aktuelle Version (%lu) konvertiert werden, ist aber schreibgeschützt!\n\nHeben Sie den "
                "Schreibschutz der Datei auf und öffnen Sie sie erneut.",
                path.c_str(), static_cast<unsigned long>(version), ProgramName(),
                static_cast<unsigned long>(kCurrentSchemaVersion));
}

// The offer of a backup before an upgrade: kBackupFirst, kWithoutBackup or
// anything else for cancel.
int AskForBackup(const std::string& path, DWORD version)
{
    TaskDialogDesc dialog;
    dialog.windowTitle = FormatSafe("Datenbankaktualisierung für %s erforderlich", ProgramName());
    dialog.mainIcon = kUpgradeProgramIcon;
    dialog.mainInstruction = FormatSafe("Die Datenbank '%s' wurde mit einer früheren Version von %s erstellt.",
                                        GetLastPathPart(path).c_str(), ProgramName());
    dialog.content =
        FormatSafe("Die Datenbank '%s' wurde mit einer früheren Version (%lu) von %s erstellt. Sie sollten eine "
                   "Datensicherung erstellen, bevor Sie die Datenbank auf die aktuelle Version (%lu) konvertieren.",
                   path.c_str(), static_cast<unsigned long>(version), ProgramName(),
                   static_cast<unsigned long>(kCurrentSchemaVersion));
    dialog.buttons = {
        {kBackupFirst, "&Ja, jetzt eine Datenbanksicherung erstellen und anschließend die Datenbank aktualisieren"},
        {kWithoutBackup, "&Nein, ohne Datenbanksicherung mit der Aktualisierung fortfahren"},
        {IDCANCEL, "Datenbankaktualisierung &abbrechen"},
    };
    dialog.commandLinks = true;
    dialog.defaultButton = kBackupFirst;
    dialog.allowCancel = true;
    dialog.width = 300;
    return GetHost().TaskDialog(AfxGetMainWnd(), dialog).button;
}

// Keeps the pairing of the payroll table with its partner as it was before
// the run, whatever the steps switched meanwhile.
class CPairingGuard {
public:
    CPairingGuard() { CDBData::GetSyncTables(m_nTable, m_nPartner); }
    ~CPairingGuard() { CDBData::SetSyncTables(m_nTable, m_nPartner); }
    CPairingGuard(const CPairingGuard&) = delete;
    CPairingGuard& operator=(const CPairingGuard&) = delete;

private:
    WORD m_nTable = DB_NO_ID;
    WORD m_nPartner = DB_NO_ID;
};

// One piece of the upgrade: runs `change` in one transaction on the
// compacted copy of the file, opened exclusively through the document's
// connection; the copy replaces the file only when the transaction
// committed. The connection is closed afterwards.
BOOL ChangeInOneTransaction(CDBDatabase& db, const std::string& path, const std::string& password,
                            const std::function<BOOL()>& change)
{
    return CDBDatabase::CompactAndChange(path, password, [&](const std::string& copy) {
        if (!db.OpenDatabase(copy, password, TRUE))
            return FALSE;
        if (!db.BeginTrans()) {
            db.Close();
            return FALSE;
        }
        if (!change()) {
            db.Rollback();
            db.Close();
            return FALSE;
        }
        const BOOL bCommitted = db.CommitTrans();
        db.Close();
        return bCommitted;
    });
}

BOOL WriteVersion(CDBDatabase& db, DWORD version)
{
    CDBData row(DBID_VERSION, &db);
    if (!row.Open() || !row.MoveFirst() || row.IsEOF() || !row.Edit())
        return FALSE;
    CTypePtr<CULong>(&row, "Version") = version;
    const BOOL bSaved = row.Update();
    row.Close();
    return bSaved;
}

// The default wage types of the target version, through the variant
// without the COVID-19 columns before their version and through the live
// "Lohnart" record object from then on.
BOOL RefreshDefaultWageTypes(CDBDatabase& db, DWORD target)
{
    const BOOL bCurrent = target == kCurrentSchemaVersion;
    if (target < kCovid19ColumnsVersion) {
        CDBData lohnart(DBID_LOHNART_BEFORE185, &db);
        const BOOL bDone = lohnart.Open() && UpdateDefaultWageTypes(&lohnart, target, bCurrent);
        lohnart.Close();
        return bDone;
    }
    CDBData* pLohnart = CDBData::GetOrCreate(DBID_LOHNART, &db);
    if (pLohnart->IsOpen())
        pLohnart->Close();
    const BOOL bDone = pLohnart->Open() && UpdateDefaultWageTypes(pLohnart, target, bCurrent);
    pLohnart->Close();
    CDBData::Release(pLohnart);
    return bDone;
}

BOOL RunStatements(CDBDatabase& db, CProgressGuard& progress, DWORD target)
{
    UINT nCount = 0;
    const CUpgradeStatement* pFirst = FindUpgradeStatements(target, nCount);
    progress.SetRange(static_cast<int>(nCount) + 2);
    for (UINT i = 0; i < nCount; ++i) {
        if (!db.ExecuteSQL(pFirst[i].pszSql) || !progress.Step())
            return FALSE;
    }
    return TRUE;
}

// The step from target - 1 to target. The last step also re-creates the
// saved queries, relations and indexes in its transaction, so that the file
// says the current version only once it is complete.
BOOL UpgradeStep(CDBDatabase& db, const std::string& path, const std::string& password, CProgressGuard& progress,
                 DWORD target)
{
    progress.SetStatusText("Konvertiere Datenbank '%s' auf Version %lu ...", path.c_str(),
                           static_cast<unsigned long>(target));
    progress.Step(0);
    if (s_stepObserver)
        s_stepObserver(target);
    if (target < kFirstUpgradeStepVersion || target > kLastUpgradeStepVersion) {
        MessageBoxF(MB_ICONERROR,
                    "Die Datenbank '%s' wurde mit einer unbekannten Version erstellt und kann nicht konvertiert "
                    "werden!",
                    path.c_str());
        return FALSE;
    }
    return ChangeInOneTransaction(db, path, password, [&] {
        if (!RunStatements(db, progress, target) || !RunUpgradeCodeSteps(db, target))
            return FALSE;
        if (target == kAbrechnungExVersion)
            CDBData::SetSyncTables(DBID_ABRECHNUNG, DBID_ABRECHNUNGEX);
        if (target >= kFirstWageTypeRefresh && !RefreshDefaultWageTypes(db, target))
            return FALSE;
        if (!WriteVersion(db, target))
            return FALSE;
        return target == kCurrentSchemaVersion ? db.CreateIndexes() : TRUE;
    });
}

}  // namespace

std::string MakeSafetyCopyName(const std::string& databasePath, DWORD nVersion, const CDateTime& stamp)
{
    return ReplaceExtension(databasePath,
                            FormatSafe("~%u.%ld%02ld%02ld%02ld%02ld%02ld.bak", static_cast<unsigned>(nVersion),
                                       static_cast<long>(stamp.m_nYear), static_cast<long>(stamp.m_nMonth),
                                       static_cast<long>(stamp.m_nDay), static_cast<long>(stamp.m_nHour),
                                       static_cast<long>(stamp.m_nMinute), static_cast<long>(stamp.m_nSecond)));
}

void SetUpgradeStepObserver(std::function<void(DWORD nTargetVersion)> observer)
{
    s_stepObserver = std::move(observer);
}

BOOL CheckDatabaseVersion(CDocumentFile& doc, BOOL force, BOOL noQuestion)
{
    const std::string path = doc.GetDatabasePath();
    DWORD version = 0;
    if (!ReadVersion(doc.GetDBDatabase(), version)) {
        MessageBoxF(MB_ICONERROR, "Die Datei '%s' ist keine '%s' - Datenbank!", path.c_str(), ProgramName());
        return FALSE;
    }
    if (version >= kFirstNewerVersion) {
        MessageBoxF(MB_ICONERROR,
                    "Die Datenbank '%s' wurde mit einer neueren Version (%lu) von '%s' erstellt und kann nicht mit "
                    "dieser Version (%lu) des Programms verwendet werden!",
                    path.c_str(), static_cast<unsigned long>(version), ProgramName(),
                    static_cast<unsigned long>(kCurrentSchemaVersion));
        return FALSE;
    }
    if (version < kOldestConvertibleVersion) {
        MessageBoxF(MB_ICONERROR,
                    "Die Datenbank '%s' wurde mit einer Version (%lu) von '%s' erstellt, von der nicht auf die "
                    "aktuelle Version (%lu) konvertiert werden kann!",
                    path.c_str(), static_cast<unsigned long>(version), ProgramName(),
                    static_cast<unsigned long>(kCurrentSchemaVersion));
        return FALSE;
    }
    if (version < kOldestUpgradableVersion) {
        RefuseUnconvertible(path, version);
        return FALSE;
    }
    if (version == kCurrentSchemaVersion && !force)
        return TRUE;
    if (!IsFileWritable(path) || doc.GetDBDatabase().IsReadOnly()) {
        RefuseReadOnly(path, version, force);
        return FALSE;
    }
    if (!noQuestion && version < kCurrentSchemaVersion) {
        const int answer = AskForBackup(path, version);
        if (answer == kBackupFirst) {
            std::string backupFile;
            if (!SelectBackupFile(doc, backupFile) || !BackupDatabase(doc, backupFile, TRUE))
                return FALSE;
        } else if (answer != kWithoutBackup) {
            return FALSE;
        }
    }
    return UpgradeSchema(doc, version);
}

BOOL UpgradeSchema(CDocumentFile& doc, DWORD fromVersion)
{
    CDBDatabase& db = doc.GetDBDatabase();
    const std::string path = doc.GetDatabasePath();
    const std::string password = doc.GetDatabasePassword();

    CProgressGuard progress(nullptr, TRUE);
    progress.SetStatusText("Bearbeite Datenbank '%s' ...", path.c_str());
    progress.ShowProgressBar(2);
    db.Close();
    if (fromVersion < kOldestUpgradableVersion) {
        RefuseUnconvertible(path, fromVersion);
        return FALSE;
    }

    CDateTime now;
    now.SetNow();
    // The copy lies beside the file itself, also when a link leads to it.
    if (!CopyFileConfirm(path, MakeSafetyCopyName(ResolvePathLinks(path), fromVersion, now)))
        return FALSE;
    progress.Step();

    // A current file gets its extras dropped and re-created in one piece; an
    // older one has them re-created by its last step.
    const BOOL bCurrent = fromVersion >= kCurrentSchemaVersion;
    if (!ChangeInOneTransaction(db, path, password, [&] {
            if (!db.DropIndexes() || !progress.Step())
                return FALSE;
            return bCurrent ? db.CreateIndexes() : TRUE;
        }))
        return FALSE;

    CPairingGuard pairing;
    if (fromVersion < kAbrechnungExVersion)
        CDBData::SetSyncTables(DB_NO_ID, DB_NO_ID);
    for (DWORD target = fromVersion + 1; target <= kCurrentSchemaVersion; ++target) {
        if (!UpgradeStep(db, path, password, progress, target))
            return FALSE;
    }
    return db.OpenDatabase(path, password, FALSE);
}
