// CMainView: the commands of the menus "Datei" and "Extras" that work on the
// database file or start tools, and the employee filters of the status bar.
// The work itself is the document's; every database command first makes
// sure the installation's folders are known.
#include "reports/MainView.h"

#include "app/QDLohnApp.h"
#include "db/DBData.h"
#include "db/DBDataList.h"
#include "db/TableIds.h"
#include "document/MainDoc.h"
#include "platform/ui/Afx.h"
#include "reports/MainViewCommands.h"
#include "util/MessageBox.h"
#include "util/OutsideProgram.h"
#include "util/Files.h"

void CMainView::RegisterDatabaseCommands()
{
    Command(ID_NEW_DATABASE, &CMainView::OnNewDatabase);
    Command(ID_OPEN_DATABASE, &CMainView::OnOpenDatabase);
    Command(ID_CLOSE_DATABASE, &CMainView::OnCloseDatabase);
    Command(ID_REPAIR_DATABASE, &CMainView::OnRepairDatabase);
    Command(ID_BACKUP_DATABASE, &CMainView::OnBackupDatabase);
    Command(ID_RESTORE_DATABASE, &CMainView::OnRestoreDatabase);
    Command(ID_LOCK_AND_LOGIN, &CMainView::OnLockAndLogin);
    Command(ID_OPEN_DATABASE_FOLDER, &CMainView::OnOpenDatabaseFolder);
    Command(ID_COPY_DATABASE_PATH, &CMainView::OnCopyDatabasePath);
    CommandRange(ID_FILE_MRU_FIRST, ID_OPEN_RECENT_DATABASE, &CMainView::OnOpenRecentDatabase);
    Command(ID_CALCULATOR, &CMainView::OnCalculator);
    Command(ID_CHECK_FOR_UPDATES, &CMainView::OnCheckForUpdates);
    Command(ID_AUTO_UPDATE_CHECK_CMD, &CMainView::OnAutoUpdateCheck);
    Command(ID_REMOTE_SUPPORT, &CMainView::OnStartRemoteSupport);
    // The filters of the status bar's popup; its two labels take no command
    // and so show grey.
    CommandRange(ID_FILTER_WORKERS, ID_FILTER_ALL_EMPLOYEES, &CMainView::OnEmployeeFilter);
    CommandRange(ID_FILTER_ALL_KINDS, ID_FILTER_SHORT_TIME, &CMainView::OnEmployeeFilter);
}

// ---- the database file ----------------------------------------------------------------------

void CMainView::RunDocumentCommand(const std::function<void()>& command)
{
    if (m_pMainDoc->ReadInstallPaths())
        command();
}

void CMainView::OnNewDatabase()
{
    RunDocumentCommand([this] { m_pMainDoc->OnNewDatabase(); });
}

void CMainView::OnOpenDatabase()
{
    RunDocumentCommand([this] { m_pMainDoc->OnOpenDatabase(); });
}

void CMainView::OnCloseDatabase()
{
    RunDocumentCommand([this] { m_pMainDoc->OnCloseDatabase(); });
}

void CMainView::OnRepairDatabase()
{
    RunDocumentCommand([this] { m_pMainDoc->OnRepairDatabase(); });
}

void CMainView::OnBackupDatabase()
{
    RunDocumentCommand([this] { m_pMainDoc->OnBackupDatabase(); });
}

void CMainView::OnRestoreDatabase()
{
    RunDocumentCommand([this] { m_pMainDoc->OnRestoreDatabase(); });
}

void CMainView::OnOpenRecentDatabase(UINT nId)
{
    RunDocumentCommand([this, nId] { m_pMainDoc->OnOpenRecentDatabase(nId); });
}

// A database can be locked only when a user with a password can open it
// again: the first user, or the next when the first has none.
void CMainView::OnLockAndLogin()
{
    if (!m_pMainDoc->ReadInstallPaths())
        return;
    CDBData* users = FindDBData(DBID_BENUTZER);
    if (!users || !users->MoveFirst())
        return;
    if (!users->IsEOF()) {
        const CType* password = users->FindField("Kennwort");
        if ((!password || password->IsEmpty()) && (!users->MoveNext() || users->IsEOF())) {
            MessageBoxF(MB_ICONINFORMATION,
                        "Es muss ein Kennwort vergeben werden, um die Datenbank sperren zu können!");
            return;
        }
    }
    if (m_pMainDoc->LoginUser(0L))
        m_pMainDoc->UpdateStatusBarPanes();
    else
        m_pMainDoc->CloseDatabase();
}

void CMainView::OnOpenDatabaseFolder()
{
    if (!m_pMainDoc->ReadInstallPaths())
        return;
    // The folder of the open database (the file manager cannot be asked to
    // mark the file itself), or the data folder.
    const std::string folder = m_pMainDoc->IsDatabaseOpen() ? GetPathFolder(m_pMainDoc->GetDatabasePath())
                                                            : m_pMainDoc->GetDataFolder();
    std::string reason;
    if (!OpenFolderInFileManager(folder, reason))
        MessageBoxF(MB_ICONERROR, "%s\n\n%s",
                    "Beim Öffnen des Datenbank-Verzeichnisses im Dateimanager ist ein Fehler aufgetreten!",
                    reason.c_str());
}

void CMainView::OnCopyDatabasePath()
{
    if (m_pMainDoc->ReadInstallPaths() && m_pMainDoc->IsDatabaseOpen())
        CopyTextToClipboard(AfxGetMainWnd(), m_pMainDoc->GetDatabasePath());
}

// ---- employee filters -----------------------------------------------------------------------

void CMainView::OnEmployeeFilter(UINT nId)
{
    m_pMainDoc->OnEmployeeFilter(nId);
}
