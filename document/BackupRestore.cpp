/*
 * Runs the backup of a document's database into an archive and the restore from one, together with
 * the dialogs around them. Both close the document's database first. A backup then fills a
 * CBackupHeader and passes it with the file to CBackupArchive; a restore reads that header back,
 * derives a proposed target from it and decodes the volumes while an existing target is held open.
 * CArchiveDialogs stands between the archive and the user in both directions. The document gets a
 * new path only after a restore has succeeded completely.
 */
#include "document/BackupRestore.h"

#include "app/QDLohnApp.h"
#include "db/DBData.h"
#include "db/DBDatabase.h"
#include "db/TableIds.h"
#include "values/DateTime.h"
#include "values/FormatSafe.h"
#include "db/TypePtr.h"
#include "document/BackupArchive.h"
#include "document/BackupHeader.h"
#include "document/CopyStatusDlg.h"
#include "document/DocumentFile.h"
#include "document/ExportTaskDialog.h"
#include "platform/os/RemovableMedia.h"
#include "platform/registry/Folders.h"
#include "platform/registry/Registry.h"
#include "platform/ui/Afx.h"
#include "util/Clipboard.h"
#include "util/Files.h"
#include "util/MessageBox.h"
#include "util/Process.h"
#include "util/ProgressGuard.h"

#include <algorithm>
#include <memory>

namespace {

constexpr UINT kBackupIcon = 130;
// A file held exclusively elsewhere.
constexpr long kFileInUse = 3045;

const char* const kBackupDatabaseFilter = "zirbo Datenbanken (*.zirbo, *.qdl)|*.zirbo;*.qdl|Alle Dateien (*.*)|*.*|";

// When set, replaces the detection in MediumOf for backup and restore alike; nullopt brings the
// detection back.
std::optional<CBackupMedium> s_testMedium;

CBackupMedium MediumOf(const std::string& path)
{
    if (s_testMedium)
        return *s_testMedium;
    CBackupMedium medium;
    medium.bRemovable = IsOnRemovableMedium(path) ? TRUE : FALSE;
    return medium;
}

// What the archive engine shows while it works: its messages, the copy
// status window over the main window and a progress bar in the status bar
// whose Escape key cancels.
class CArchiveDialogs : public CBackupArchiveHost {
public:
    // Takes the window and the progress bar down on every way out, including the early returns of
    // the callers.
    ~CArchiveDialogs() override { EndStatus(); }

    void ShowError(const std::string& text) override { MessageBoxF(MB_ICONERROR, "%s", text.c_str()); }
    BOOL AskOkCancel(const std::string& text) override
    {
        return MessageBoxF(MB_OKCANCEL | MB_ICONWARNING, "%s", text.c_str()) == IDOK;
    }
    void ShowStatus(const std::string& caption, const std::string& from, const std::string& to) override
    {
        // Window and bar are created with the first status and kept, so later volumes only change
        // the texts. Until then the progress methods have no bar to work on.
        if (!m_pDialog) {
            m_pDialog = std::make_unique<CCopyStatusDlg>(AfxGetMainWnd());
            m_pDialog->CreateModeless();
            m_pProgress = std::make_unique<CProgressGuard>(nullptr, TRUE);
        }
        m_pDialog->SetWindowText(caption);
        m_pDialog->SetFiles(from, to);
    }
    void EndStatus() override
    {
        m_pProgress.reset();
        m_pDialog.reset();
    }
    void SetProgressRange(DWORD range) override
    {
        // The range is capped at 65535 steps, which at 4096 bytes a step is just under 256 MB; a
        // 100 MB file needs 25600.
        if (m_pProgress)
            m_pProgress->ShowProgressBar(static_cast<int>(std::min<DWORD>(range, 65535)));
    }
    // Without a bar the answer is TRUE, since FALSE would be taken as a cancel.
    BOOL StepProgress() override { return !m_pProgress || m_pProgress->Step(); }
    void PumpWaitingMessages() override { ::PumpWaitingMessages(); }
    BOOL IsCancelled() override { return m_pDialog && m_pDialog->IsCancelled(); }

private:
    std::unique_ptr<CCopyStatusDlg> m_pDialog;
    std::unique_ptr<CProgressGuard> m_pProgress;
};

std::string JoinPath(const std::string& folder, const std::string& name)
{
    return folder.empty() ? name : CombinePath(folder, name);
}

// The company's name and payroll month into the header, read from the file
// opened for this alone.
BOOL ReadCompany(const std::string& path, const std::string& password, CBackupHeader& header)
{
    CDBDatabase db;
    if (!db.OpenDatabase(path, password, TRUE))
        return FALSE;
    CDBData firma(DBID_FIRMA_NAME_AND_MONTH, &db);
    const BOOL bRead = firma.Open() && firma.MoveFirst();
    // An empty table is no failure: the header fields stay as they were and the backup goes on.
    // Only a failed open or move makes the function return FALSE, which ends the backup.
    if (bRead && !firma.IsEOF()) {
        header.SetCompanyName(CTypePtr<CBaseText>(&firma, "Bezeichnung").GetValue());
        header.SetPayrollMonth(CTypePtr<CSDate>(&firma, "Monat").GetValue());
    }
    firma.Close();
    db.Close();
    return bRead;
}

// The follow-up question after a backup from the menu, and what it asks for.
void OfferFollowUp(const std::string& databasePath, const std::string& target)
{
    // The backup is already complete here, so a failure below only shows a message and does not
    // change the result of BackupDatabase.
    CExportTaskDialog dialog(AfxGetMainWnd(), "Backup", IDC_EXPORT_ACTION_SHOW_FILE, "gesicherte", "Sicherungen",
                             target, FALSE);
    dialog.SetMainIcon(kBackupIcon);
    dialog.SetMainInstruction("Datenbank erfolgreich gesichert");
    dialog.SetContent(FormatSafe("Die Datenbank '%s' wurde erfolgreich nach '%s' gesichert!", databasePath.c_str(),
                                 target.c_str()));
    if (dialog.DoModal() != IDOK)
        return;
    if (dialog.GetSelectedRadioButton() == IDC_EXPORT_ACTION_COPY_PATH) {
        if (!CopyToClipboardFormat(kClipboardPlainText, target))
            MessageBoxF(MB_ICONERROR, "Beim Kopieren des Pfades der gesicherten Datei ist ein Fehler aufgetreten!");
    } else if (dialog.GetSelectedRadioButton() == IDC_EXPORT_ACTION_SHOW_FILE) {
        CProcess process;
        // Opens the folder that holds the archive, not the archive itself.
        if (!process.ShellExecute(AfxGetMainWnd(), "open", GetPathFolder(target), nullptr))
            MessageBoxF(MB_ICONERROR,
                        "Beim Anzeigen der gesicherten Datei im Dateimanager ist ein Fehler aufgetreten!");
    }
}

// The restored file's proposed place: the backed-up path, in the archive's
// folder when it came from another system's folders; ".qdl" files of the
// older product become ".zirbo" files.
void ProposeTarget(const std::string& backedUp, const std::string& archive, std::string& folder, std::string& name)
{
    std::string path = backedUp;
    // A path without a slash is taken for a Windows path, whose folders mean nothing here.
    // "C:\Daten\Firma.qdl" with an archive in /home/sicherung keeps only "Firma.qdl", is placed in
    // /home/sicherung and then becomes "Firma.zirbo".
    if (path.find('/') == std::string::npos) {
        const std::size_t backslash = path.rfind('\\');
        path = JoinPath(GetPathFolder(archive), backslash == std::string::npos ? path : path.substr(backslash + 1));
    }
    if (SameNameIgnoringCase(GetExtension(path), "qdl"))
        path = ReplaceExtension(path, "zirbo");
    folder = GetPathFolder(path);
    name = GetPathFileName(path);
    // A file backed up on another machine or from a folder that is gone:
    // the dialog starts in the data folder, where the databases live.
    if (!DirectoryExists(folder))
        folder = GetInstalledDataFolder();
}

// Holds an existing target exclusively until it has been replaced, so that
// no workstation goes on working in a file that is no longer there. A target
// that cannot be opened as a database (a damaged file) is replaced without.
class CTargetLock {
public:
    BOOL Acquire(const std::string& target, const std::string& password)
    {
        if (!FileExists(target))
            return TRUE;
        try {
            // Calls the base class directly so that its exception arrives here and the error
            // number can be told apart. The first TRUE asks for exclusive access, which lasts as
            // long as m_db stays open.
            m_db.CDaoDatabase::Open(target, TRUE, FALSE, password.empty() ? std::string() : ";PWD=" + password);
        } catch (const CDaoException& e) {
            // Only a file in use elsewhere stops the restore. With any other error, a password
            // that does not fit included, the restore goes on without the lock.
            if (e.GetJetError() != kFileInUse)
                return TRUE;
            CDBDatabase::ReportDaoException(e);
            return FALSE;
        }
        return TRUE;
    }

private:
    CDBDatabase m_db;
};

// The database file itself, under any name that leads to it, or a file the
// engine keeps beside it: an archive there would destroy the database.
BOOL IsFileOfDatabase(const std::string& target, const std::string& databasePath)
{
    if (IsSameFile(target, databasePath))
        return TRUE;
    const std::string resolved = ResolvePathLinks(target);
    const std::string database = ResolvePathLinks(databasePath);
    // Compares resolved names, so a companion is recognised by name alone: for /daten/Firma.zirbo
    // the target /daten/Firma.zirbo-wal is refused. The empty suffix covers the database's own
    // name.
    for (const char* pszCompanion : {"", "-journal", "-wal", "-shm"})
        if (resolved == database + pszCompanion)
            return TRUE;
    return FALSE;
}

// TRUE means refused, with the message already shown; callers must stop on it.
BOOL RefuseBackupOntoDatabase(const std::string& target, const std::string& databasePath)
{
    if (!IsFileOfDatabase(target, databasePath))
        return FALSE;
    MessageBoxF(MB_ICONERROR,
                "Die Sicherungsdatei '%s' ist die Datenbank '%s' selbst oder eine ihrer Dateien! Die Sicherung "
                "würde die Datenbank zerstören.\n\nBitte wählen Sie für die Sicherung eine andere Datei.",
                target.c_str(), databasePath.c_str());
    return TRUE;
}

}  // namespace

const char* const g_pszBackupFileFilter =
    "zirbo Sicherungen (*.zirbobackup, *.qdb)|*.zirbobackup;*.qdb|Alle Dateien (*.*)|*.*|";

void SetBackupMediumForTest(std::optional<CBackupMedium> medium)
{
    s_testMedium = medium;
}

std::string GetBackupStartFolder()
{
    const CQDLohnApp* pApp = GetQDLohnApp();
    const std::string configured = pApp ? pApp->GetBackupPath() : std::string();
    // Only the folder of the configured file has to exist, not the file, so a first backup already
    // starts there.
    if (!configured.empty() && DirectoryExists(GetPathFolder(configured)))
        return EnsureTrailingBackslash(GetPathFolder(configured));
    return GetInstalledDataFolder();
}

std::string GetInstalledDataFolder()
{
    std::string data;
    // A missing value and an empty one both lead to the default folder.
    if (!CRegistry::GetString(HKEY_LOCAL_MACHINE, ZIRBO_REGISTRY_KEY, "DataDir", data) || data.empty())
        data = GetDefaultDataFolder();
    return EnsureTrailingBackslash(data);
}

BOOL SelectBackupFile(CDocumentFile& doc, std::string& path)
{
    CQDLohnApp* pApp = GetQDLohnApp();
    path = pApp ? pApp->GetBackupPath() : std::string();
    // A configured file skips the file dialog, so overwriting is confirmed here instead. A null
    // pApp leaves the path empty, and the first test then keeps pApp from being used.
    if (!path.empty() && pApp->IsUseConfiguredBackupFile())
        return !RefuseBackupOntoDatabase(path, doc.GetDatabasePath()) && ConfirmOverwrite(path);
    std::string folder = GetBackupStartFolder();
    std::string name = GetPathTitle(doc.GetDatabasePath()) + ".zirbobackup";
    if (!PromptFileName(AfxGetMainWnd(), FALSE, "Sicherungsdatei auswählen", "zirbobackup", g_pszBackupFileFilter,
                        folder, name, TRUE))
        return FALSE;
    path = JoinPath(folder, name);
    return !RefuseBackupOntoDatabase(path, doc.GetDatabasePath());
}

BOOL BackupDatabase(CDocumentFile& doc, const std::string& target, BOOL quiet)
{
    doc.CloseDatabase();
    const std::string path = doc.GetDatabasePath();
    CProgressGuard progress(nullptr, TRUE);
    progress.SetStatusText("Sichere Datenbank '%s' nach '%s' ...", path.c_str(), target.c_str());
    if (!FileExists(path)) {
        MessageBoxF(MB_ICONERROR, "Die Datei '%s' existiert nicht!", path.c_str());
        return FALSE;
    }
    // Checked again although SelectBackupFile does so too, because the target comes in as a
    // parameter and need not stem from there.
    if (RefuseBackupOntoDatabase(target, path))
        return FALSE;

    CBackupHeader header;
    // Zeroes the empty stamps set by the constructor; the fields below must all be filled before
    // OpenSource is given the header.
    header.Clear();
    header.SetSignature();
    CDateTime now;
    now.SetNow();
    header.SetBackupTime(now);
    header.SetDatabasePath(path);
    if (!ReadCompany(path, doc.GetDatabasePassword(), header))
        return FALSE;

    // Declared before the archive, which keeps a reference to it and must therefore be destroyed
    // first.
    CArchiveDialogs dialogs;
    CBackupArchive archive(dialogs);
    if (!archive.OpenSource(path, header.GetData(), CBackupHeader::kSize))
        return FALSE;
    const CBackupMedium medium = MediumOf(target);
    archive.SetVolumeLimit(medium.nVolumeLimit);
    // Success needs Close as well: a failure there counts as a failed backup, and no follow-up is
    // offered.
    if (!archive.WriteVolumes(target, medium.bRemovable) || !archive.Close())
        return FALSE;
    progress.End();

    if (!quiet)
        OfferFollowUp(path, target);
    return TRUE;
}

BOOL RestoreDatabase(CDocumentFile& doc, const std::string& archivePath)
{
    // Also needed when restoring over the document's own file, whose open database would stand in
    // the way of the exclusive open in CTargetLock.
    doc.CloseDatabase();
    const CBackupMedium medium = MediumOf(archivePath);
    // RestoreVolumes asks only from the second volume on, so the first is requested here, before
    // the existence check that needs it inserted.
    if (medium.bRemovable && MessageBoxF(MB_OKCANCEL | MB_ICONWARNING, "Bitte Diskette 1 einlegen ...") != IDOK)
        return FALSE;
    if (!FileExists(archivePath)) {
        MessageBoxF(MB_ICONERROR, "Die Datei '%s' existiert nicht!", archivePath.c_str());
        return FALSE;
    }

    CProgressGuard progress(nullptr, TRUE);
    CArchiveDialogs dialogs;
    CBackupArchive archive(dialogs);
    CBackupHeader header;
    if (!archive.OpenArchive(archivePath, header.GetData(), CBackupHeader::kSize))
        return FALSE;
    // The path in the header is used only after this check, since any file can be picked as an
    // archive.
    if (!header.IsValid()) {
        MessageBoxF(MB_ICONERROR, "Die Datei '%s' ist keine %s Sicherung!", archivePath.c_str(), "zirbo");
        return FALSE;
    }

    std::string folder, name;
    ProposeTarget(header.GetDatabasePath(), archivePath, folder, name);
    if (!PromptFileName(AfxGetMainWnd(), FALSE, "Datenbank wiederherstellen", "zirbo", kBackupDatabaseFilter, folder,
                        name, TRUE))
        return FALSE;
    const std::string target = JoinPath(folder, name);
    progress.SetStatusText("Stelle Datenbank '%s' aus '%s' wieder her...", target.c_str(), archivePath.c_str());

    {
        // The block holds the lock from before the first volume is decoded until Close has
        // succeeded, and releases it before the document takes over the new path.
        CTargetLock lock;
        if (!lock.Acquire(target, doc.GetDatabasePassword()) ||
            !archive.RestoreVolumes(archivePath, target, medium.bRemovable) || !archive.Close())
            return FALSE;
    }
    doc.SetDatabasePath(target);
    doc.RememberPath();
    progress.End();
    MessageBoxF(MB_ICONINFORMATION, "Datenbank '%s' erfolgreich aus '%s' wiederhergestellt ...",
                doc.GetDatabasePath().c_str(), archivePath.c_str());
    return TRUE;
}
