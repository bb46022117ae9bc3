// CMainDoc: the commands of the file menu ("Neu...", "Öffnen...",
// "Schließen", the recent files and the open at start-up) and of the
// employee-filter popup, as the main view passes them on to its document.
#include "document/MainDoc.h"

#include "app/QDLohnApp.h"
#include "platform/ui/Afx.h"
#include "util/Files.h"

namespace {

constexpr const char* kDatabaseFilter = "zirbo Datenbanken (*.zirbo, *.qdl)|*.zirbo;*.qdl|Alle Dateien (*.*)|*.*|";

}  // namespace

void CMainDoc::RegisterCommands()
{
    HandleCommand(ID_NEW_DATABASE, 0, [this] { OnNewDatabase(); });
    HandleCommand(ID_OPEN_DATABASE, 0, [this] { OnOpenDatabase(); });
    HandleCommand(ID_CLOSE_DATABASE, 0, [this] { OnCloseDatabase(); });
    RegisterMaintenanceCommands();
    // The command range ends at ID_OPEN_RECENT_DATABASE, which OnOpenRecentDatabase treats apart
    // from the list entries; the update range stops at ID_FILE_MRU_LAST.
    HandleCommandRange(ID_FILE_MRU_FIRST, ID_OPEN_RECENT_DATABASE, [this](UINT id) { OnOpenRecentDatabase(id); });
    HandleUpdateCommandRange(ID_FILE_MRU_FIRST, ID_FILE_MRU_LAST, [](CCmdUI* ui) {
        CDBWinApp* app = GetDBWinApp();
        CRecentFileList* list = app ? app->GetRecentFileList() : nullptr;
        // The offset from ID_FILE_MRU_FIRST is the list index: with GetSize() at 4, offsets 0 to 3
        // are enabled and 4 is greyed.
        ui->Enable(list && ui->m_nID - ID_FILE_MRU_FIRST < list->GetSize());
    });

    const auto filter = [this](UINT id) { OnEmployeeFilter(id); };
    HandleCommandRange(ID_FILTER_WORKERS, ID_FILTER_ALL_EMPLOYEES, filter);
    HandleCommandRange(ID_FILTER_ALL_KINDS, ID_FILTER_SHORT_TIME, filter);
    HandleUpdateCommandRange(ID_FILTER_WORKERS, ID_FILTER_ALL_EMPLOYEES, UpdateEmployeeFilterItem);
    HandleUpdateCommandRange(ID_FILTER_ALL_KINDS, ID_FILTER_SHORT_TIME, UpdateEmployeeFilterItem);
}

// Marks the popup from the application's filter, the same object OnEmployeeFilter changes. The
// group and the kind are two independent radio sets, and short time is a check mark of its own. An
// nIndex of 255 stands for all kinds; an nIndex of 2 marks ID_FILTER_KIND_FIRST + 2.
void CMainDoc::UpdateEmployeeFilterItem(CCmdUI* ui)
{
    const CQDLohnApp* app = GetQDLohnApp();
    if (!app)
        return;
    const CEmployeeFilter& f = app->GetEmployeeFilter();
    const UINT id = ui->m_nID;
    if (id >= ID_FILTER_WORKERS && id <= ID_FILTER_ALL_EMPLOYEES)
        ui->SetRadio(f.nGroup == id - ID_FILTER_WORKERS);
    else if (id == ID_FILTER_ALL_KINDS)
        ui->SetRadio(f.nIndex == 255);
    else if (id >= ID_FILTER_KIND_FIRST && id <= ID_FILTER_KIND_LAST)
        ui->SetRadio(f.nIndex == static_cast<int>(id - ID_FILTER_KIND_FIRST));
    else if (id == ID_FILTER_SHORT_TIME)
        ui->SetCheck(f.nKurzarbeit ? 1 : 0);
}

// Sets the document's path only once a file is chosen; a cancelled dialog leaves both the path and
// an open database as they were.
BOOL CMainDoc::ChooseDatabasePath(BOOL open, const char* title)
{
    if (!ReadInstallPaths())
        return FALSE;
    std::string folder = m_strDataFolder;
    std::string name;
    if (!PromptFileName(AfxGetMainWnd(), open, title, kDatabaseExtension, kDatabaseFilter, folder, name, FALSE))
        return FALSE;
    // The two parts are joined as they stand, with no separator added between them.
    SetDatabasePath(folder + name);
    return TRUE;
}

void CMainDoc::OnNewDatabase()
{
    if (ChooseDatabasePath(FALSE, "Datenbank erstellen"))
        CreateDatabase();
}

void CMainDoc::OnOpenDatabase()
{
    if (ChooseDatabasePath(TRUE, "Datenbank öffnen"))
        OpenDatabase(FALSE, -1, nullptr, nullptr, FALSE);
}

void CMainDoc::OnCloseDatabase()
{
    CloseDatabase();
    // The user ended the session: the next open asks for the login again.
    m_reopen = {};
}

void CMainDoc::OnOpenRecentDatabase(UINT id)
{
    if (!ReadInstallPaths())
        return;
    // ID_OPEN_RECENT_DATABASE skips the list and opens the path the document already holds.
    if (id != ID_OPEN_RECENT_DATABASE) {
        CDBWinApp* app = GetDBWinApp();
        CRecentFileList* list = app ? app->GetRecentFileList() : nullptr;
        const size_t index = id - ID_FILE_MRU_FIRST;
        if (!list || index >= list->GetSize())
            return;
        SetDatabasePath((*list)[index]);
    }
    OpenDatabase(FALSE, -1, nullptr, nullptr, FALSE);
    // Runs whether or not the open succeeded, so a failed open does not leave the splash window
    // standing.
    if (CQDLohnApp* app = GetQDLohnApp())
        app->CloseSplashWindow();
}

void CMainDoc::OnEmployeeFilter(UINT id)
{
    CQDLohnApp* app = GetQDLohnApp();
    if (!app)
        return;
    CEmployeeFilter& filter = app->GetEmployeeFilter();
    if (id >= ID_FILTER_WORKERS && id <= ID_FILTER_ALL_EMPLOYEES) {
        filter.nGroup = static_cast<BYTE>(id - ID_FILTER_WORKERS);
    } else if (id == ID_FILTER_ALL_KINDS) {
        // Despite its name, this call takes the kind, which UpdateEmployeeFilterItem compares with
        // nIndex, and not the group in nGroup. The value 255 selects all kinds.
        app->SetEmployeeFilterGroup(255);
    } else if (id >= ID_FILTER_KIND_FIRST && id <= ID_FILTER_KIND_LAST) {
        app->SetEmployeeFilterGroup(id - ID_FILTER_KIND_FIRST);
    } else if (id == ID_FILTER_RESET) {
        app->ResetEmployeeFilter();
        app->SetEmployeeFilterGroup(255);
    } else if (id == ID_FILTER_SHORT_TIME) {
        filter.nKurzarbeit = filter.nKurzarbeit ? 0 : 1;
    } else {
        // An id in the ranges without a meaning here changes nothing, so the status bar is not
        // refreshed either.
        return;
    }
    UpdateStatusBarPanes();
}
