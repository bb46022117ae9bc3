// CMainDoc: what a database file must pass before it is used (the version
// check and the upgrade), and the maintenance of the file around the open:
// repair, the follow-up checks of converted data, backup, restore and the
// Access export, with the file commands that start them. The work itself is
// done by the document layer's file operations over the document.
#include "document/MainDoc.h"

#include "app/QDLohnApp.h"
#include "db/DBDatabase.h"
#include "document/AccessExport.h"
#include "document/BackupRestore.h"
#include "document/DatabaseRepair.h"
#include "document/DocumentFile.h"
#include "document/FollowUpChecks.h"
#include "document/SchemaUpgrade.h"
#include "platform/ui/Afx.h"
#include "util/Files.h"

namespace {

// The document as the file operations see it.
class CMainDocFile : public CDocumentFile {
public:
    explicit CMainDocFile(CMainDoc& doc) : m_doc(doc) {}

    CDBDatabase& GetDBDatabase() override { return *m_doc.GetDatabase(); }
    std::string GetDatabasePath() const override { return m_doc.GetDatabasePath(); }
    void SetDatabasePath(const std::string& path) override { m_doc.SetDatabasePath(path); }
    std::string GetDatabasePassword() const override { return CMainDoc::GetDatabasePassword(); }
    BOOL IsDatabaseOpen() override { return m_doc.IsDatabaseOpen(); }
    void CloseDatabase() override { m_doc.CloseDatabase(); }
    void RememberPath() override { m_doc.RememberPath(); }
    BOOL OpenDatabase(BOOL exclusive, long userNr, const char* user, const char* password, BOOL noQuestion) override
    {
        return m_doc.OpenDatabase(exclusive, userNr, user, password, noQuestion);
    }

private:
    CMainDoc& m_doc;
};

// The archive the user chooses in an open dialog over the main window,
// starting at the given file; empty when cancelled.
std::string ChooseArchive(const std::string& start)
{
    std::string folder = start;
    std::string name;
    if (!PromptFileName(AfxGetMainWnd(), TRUE, "Sicherungsdatei auswählen", "zirbobackup", g_pszBackupFileFilter,
                        folder, name, TRUE))
        return {};
    return folder.empty() ? name : CombinePath(folder, name);
}

}  // namespace

BOOL CMainDoc::CheckDatabaseVersion(BOOL force, BOOL noQuestion)
{
    CMainDocFile file(*this);
    return ::CheckDatabaseVersion(file, force, noQuestion);
}

BOOL CMainDoc::UpgradeSchema(DWORD fromVersion)
{
    CMainDocFile file(*this);
    return ::UpgradeSchema(file, fromVersion);
}

BOOL CMainDoc::RepairDatabase()
{
    CMainDocFile file(*this);
    return ::RepairDatabase(file);
}

BOOL CMainDoc::CheckTaxOfficeAccounts()
{
    return ::CheckTaxOfficeAccounts();
}

BOOL CMainDoc::CheckAddressSplit()
{
    return ::CheckAddressSplit();
}

BOOL CMainDoc::CorrectHousingContributions()
{
    return ::CorrectHousingContributions();
}

BOOL CMainDoc::SelectBackupFile(std::string& path)
{
    CMainDocFile file(*this);
    return ::SelectBackupFile(file, path);
}

BOOL CMainDoc::BackupDatabase(const std::string& target, BOOL quiet)
{
    CMainDocFile file(*this);
    return ::BackupDatabase(file, target, quiet);
}

BOOL CMainDoc::RestoreDatabase(const std::string& backupFile)
{
    CMainDocFile file(*this);
    return ::RestoreDatabase(file, backupFile);
}

BOOL CMainDoc::ExportToAccessFile(const std::string& target, const char* user, const char* password, int format)
{
    CMainDocFile file(*this);
    return ::ExportToAccessFile(file, target, user, password, format);
}

void CMainDoc::RegisterMaintenanceCommands()
{
    HandleCommand(ID_REPAIR_DATABASE, 0, [this] { OnRepairDatabase(); });
    HandleCommand(ID_BACKUP_DATABASE, 0, [this] { OnBackupDatabase(); });
    HandleCommand(ID_RESTORE_DATABASE, 0, [this] { OnRestoreDatabase(); });
}

void CMainDoc::OnRepairDatabase()
{
    if (!ReadInstallPaths())
        return;
    if (!IsDatabaseOpen() && !ChooseDatabasePath(TRUE, "Datenbank reparieren"))
        return;
    if (RepairDatabase())
        OpenDatabase(FALSE, -1, nullptr, nullptr, FALSE);
}

void CMainDoc::OnBackupDatabase()
{
    if (!ReadInstallPaths())
        return;
    const BOOL wasOpen = IsDatabaseOpen();
    const long user = m_nLoggedInUser;
    const std::string previous = GetDatabasePath();
    if (!wasOpen && !ChooseDatabasePath(TRUE, "Datenbank sichern"))
        return;
    std::string target;
    if (!SelectBackupFile(target)) {
        SetDatabasePath(previous);
        return;
    }
    // The database just closed for the backup opens again for its user.
    if (BackupDatabase(target, FALSE) && wasOpen)
        OpenDatabase(FALSE, user, nullptr, nullptr, FALSE);
}

void CMainDoc::OnRestoreDatabase()
{
    if (!ReadInstallPaths())
        return;
    const BOOL wasOpen = IsDatabaseOpen();
    const CQDLohnApp* app = GetQDLohnApp();
    std::string archive = app && app->IsUseConfiguredBackupFile() ? app->GetBackupPath() : std::string();
    if (archive.empty()) {
        const std::string configured = app ? app->GetBackupPath() : std::string();
        const BOOL useConfigured = !configured.empty() && DirectoryExists(GetPathFolder(configured));
        archive = ChooseArchive(useConfigured ? configured : GetBackupStartFolder());
        if (archive.empty())
            return;
    }
    if (RestoreDatabase(archive) || wasOpen)
        OpenDatabase(FALSE, -1, nullptr, nullptr, FALSE);
}
