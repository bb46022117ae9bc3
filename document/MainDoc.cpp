// CMainDoc: construction, the record objects, the installation folders, the
// title, the menus, the status-bar panes and the filter popup, and the close
// of the database. The open is in MainDocOpen.cpp, the menu commands in
// MainDocCommands.cpp, version check, repair, follow-up checks, backup and
// export in MainDocMaintenance.cpp.
#include "document/MainDoc.h"

#include "app/QDLohnApp.h"
#include "app/Status.h"
#include "app/StatusFilter.h"
#include "app/StatusMonat.h"
#include "app/data/MainWindowResources.h"
#include "calc/BerDaten.h"
#include "db/DBData.h"
#include "db/DBDataList.h"
#include "db/DBDatabase.h"
#include "db/TableIds.h"
#include "platform/registry/Folders.h"
#include "platform/registry/Registry.h"
#include "platform/ui/Afx.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/Host.h"
#include "platform/ui/Menu.h"
#include "util/Files.h"
#include "util/MessageBox.h"
#include "util/ProgressGuard.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

// The database password while the installation sets none.
constexpr const char* kDefaultDatabasePassword = "?!4";
constexpr const char* kDatabasePasswordValue = "DatenbankKennwort";

// The older product word, which named the data folder before.
constexpr const char* kOlderDataFolderName = "qd-lohn";

// The longest installation value the program takes.
constexpr size_t kMaxInstallValue = 260;
// The registry's errors as the installation message reports them.
constexpr DWORD kRegistryNotFound = 2;
constexpr DWORD kRegistryMoreData = 234;

// The records the application shares live without a database.
bool IsApplicationRecord(WORD id)
{
    return id == DBID_INFO || id == DBID_SETTINGS || id == DBID_PRINTERSETTINGS;
}

// A recent-file entry as the menu shows it: short paths whole, longer ones
// with the folders between the first and the file name left out.
std::string MenuPathText(const std::string& path)
{
    constexpr size_t kMaxShown = 30;
    if (path.size() <= kMaxShown)
        return path;
    const std::string name = GetPathFileName(path);
    const size_t second = path.find('/', 1);
    if (second == std::string::npos || second + 5 + name.size() > kMaxShown)
        return name;
    return path.substr(0, second) + "/.../" + name;
}

// The file name with its last `folders` folders in front, the path whole
// when it has no more.
std::string PathTail(const std::string& path, size_t folders)
{
    size_t start = path.size();
    for (size_t i = 0; i <= folders; ++i) {
        if (start == 0 || (start = path.rfind('/', start - 1)) == std::string::npos)
            return path;
    }
    return start == 0 ? path : "..." + path.substr(start);
}

// The recent files as the menu shows them: entries that would read the same
// (two "Probe.zirbo" in different folders) show as many of their last
// folders as it takes to tell them apart.
std::vector<std::string> RecentMenuTexts(const CRecentFileList& list, size_t count)
{
    std::vector<std::string> texts;
    for (size_t i = 0; i < count; ++i)
        texts.push_back(MenuPathText(list[i]));
    for (size_t i = 0; i < count; ++i) {
        std::vector<size_t> same;
        for (size_t j = 0; j < count; ++j)
            if (texts[j] == texts[i])
                same.push_back(j);
        for (size_t folders = 1; same.size() > 1; ++folders) {
            std::set<std::string> distinct;
            bool whole = true;
            for (size_t j : same) {
                distinct.insert(PathTail(list[j], folders));
                whole = whole && PathTail(list[j], folders) == list[j];
            }
            if (distinct.size() == same.size() || whole) {
                for (size_t j : same)
                    texts[j] = PathTail(list[j], folders);
                break;
            }
        }
    }
    return texts;
}

}  // namespace

// What the month and filter panes read and change: the application's period
// and filter, and the document's filter popup.
class CMainDoc::CPaneHost : public CStatusPaneHost {
public:
    explicit CPaneHost(CMainDoc& doc) : m_doc(doc) {}

    CDateTime GetPeriod() override { return App() ? App()->GetPeriod() : CDateTime(); }
    BOOL SetCurrentPeriod(const CDateTime& period) override { return App() && App()->SetCurrentPeriod(period); }
    CDateTime GetMonthCloseBoundary() override { return App() ? App()->GetMonthCloseBoundary() : CDateTime(); }
    BOOL IsPeriodClosed() override { return App() && App()->IsPeriodClosed(); }
    BOOL IsEmployeeFilterActive() override { return App() && !App()->GetEmployeeFilter().IsInactive(); }
    std::string GetEmployeeFilterStatusText() override
    {
        return App() ? App()->GetEmployeeFilterStatusText() : std::string();
    }
    void ShowFilterMenu(int x, int y) override { m_doc.ShowFilterMenu(x, y); }

private:
    static CQDLohnApp* App() { return GetQDLohnApp(); }
    CMainDoc& m_doc;
};

// ---- construction -----------------------------------------------------------------------

CMainDoc::CMainDoc()
    : m_pPaneHost(std::make_unique<CPaneHost>(*this)),
      m_pMenuWithoutDatabase(std::make_unique<CMenu>()),
      m_pMenuWithDatabase(std::make_unique<CMenu>()),
      m_pDatabase(std::make_unique<CDBDatabase>())
{
    RegisterMainWindowResources();
    // The document's menus are the second "&Datei" popup of each resource.
    if (m_pMenuWithoutDatabase->LoadMenu(IDR_MENU_OHNE_DATENBANK))
        m_pMenuWithoutDatabase->DeleteMenu(0, MF_BYPOSITION);
    if (m_pMenuWithDatabase->LoadMenu(IDR_MENU_MIT_DATENBANK))
        m_pMenuWithDatabase->DeleteMenu(0, MF_BYPOSITION);
    CDBData::SetSyncTables(DBID_ABRECHNUNG, DBID_ABRECHNUNGEX);
    CreateRecords();
    RegisterCommands();
}

CMainDoc::~CMainDoc()
{
    if (IsDatabaseOpen())
        CloseConnection();
    m_pMonthPane.reset();
    m_pFilterPane.reset();
    ReleaseRecords();
    m_pDatabase.reset();
    if (GetAppDocument() == this)
        RegisterMainDoc(nullptr, nullptr);
}

void CMainDoc::CreateRecords()
{
    m_records.reserve(static_cast<size_t>(g_nMainDocRecordIds));
    for (int i = 0; i < g_nMainDocRecordIds; ++i) {
        const WORD id = g_MainDocRecordIds[i];
        m_records.push_back(IsApplicationRecord(id) ? CDBData::GetOrCreate(id, nullptr)
                                                    : new CDBData(id, m_pDatabase.get()));
    }
}

void CMainDoc::ReleaseRecords()
{
    // Last made, first let go: a record then goes before the records it
    // refers to.
    for (auto it = m_records.rbegin(); it != m_records.rend(); ++it)
        CDBData::Release(*it);
    m_records.clear();
}

// ---- state and title ---------------------------------------------------------------------

BOOL CMainDoc::IsDatabaseOpen()
{
    return m_pDatabase && m_pDatabase->IsOpen();
}

std::string CMainDoc::FormatTitle(const std::string& text)
{
    const CQDLohnApp* app = GetQDLohnApp();
    return (app ? app->GetCompanyName() : std::string()) + " - [" + text + "]";
}

// ---- installation ----------------------------------------------------------------------------

BOOL CMainDoc::ReadInstallPaths()
{
    if (!m_strRootFolder.empty())
        return TRUE;
    UINT stage = 1;
    DWORD registryError = 0;
    auto fail = [&] {
        MessageBoxF(MB_ICONERROR, "%s wurde nicht richtig installiert (%u/%X)!\nFühren Sie SETUP aus ...",
                    AfxGetAppName().c_str(), stage, static_cast<unsigned>(registryError));
        m_strRootFolder.clear();
        return FALSE;
    };

    if (!CRegistry::KeyExists(HKEY_LOCAL_MACHINE, ZIRBO_REGISTRY_KEY)) {
        registryError = kRegistryNotFound;
        return fail();
    }
    stage = 2;
    struct Value {
        const char* name;
        std::string* folder;
        bool required;
    };
    // Until an installer records the installation folder, it is the running
    // program's own.
    const Value values[] = {
        {"RootDir", &m_strRootFolder, false},
        {"DataDir", &m_strDataFolder, true},
        {"ExportDir", &m_strInstallExportFolder, true},
    };
    for (const Value& v : values) {
        RegValue value;
        if (!CRegistry::GetValue(HKEY_LOCAL_MACHINE, ZIRBO_REGISTRY_KEY, v.name, value)) {
            if (!v.required)
                continue;
            registryError = kRegistryNotFound;
            return fail();
        }
        if (value.data.size() > kMaxInstallValue) {
            registryError = kRegistryMoreData;
            return fail();
        }
        registryError = 0;
        std::string text;
        if (!CRegistry::GetString(HKEY_LOCAL_MACHINE, ZIRBO_REGISTRY_KEY, v.name, text))
            return fail();
        *v.folder = text;
    }

    stage = 3;
    // Folders of the installation are absolute (a share is mounted into the
    // tree like any other folder).
    if (!m_strRootFolder.empty() && m_strRootFolder.front() != '/')
        return fail();
    // A recorded folder that does not hold this very program (the program
    // was moved, or another copy runs) is not trusted.
    m_strRootFolder = EnsureTrailingBackslash(GetInstallationFolder(m_strRootFolder));
    m_strDataFolder = EnsureTrailingBackslash(m_strDataFolder);
    m_strInstallExportFolder = EnsureTrailingBackslash(m_strInstallExportFolder);
    if (m_strExportFolder.empty())
        m_strExportFolder = m_strInstallExportFolder;
    const std::string programFile = m_strRootFolder + GetModuleFileNamePart();
    const std::string manualFile = m_strRootFolder + kManualFile;

    stage = 4;
    if (!FileExists(programFile))
        return fail();
    // The manual is not installed with the program here; the help reports
    // its absence when it is asked for.
    stage = 5;
    if (CDBWinApp* app = GetDBWinApp())
        app->SetHelpFile(TRUE, manualFile.c_str());
    return TRUE;
}

std::string CMainDoc::GetOlderDataFolder() const
{
    const std::string current = RemoveTrailingBackslashes(m_strDataFolder);
    return CombinePath(GetParentFolder(current), kOlderDataFolderName);
}

std::string CMainDoc::GetDatabasePassword()
{
    std::string password;
    if (CRegistry::GetString(HKEY_LOCAL_MACHINE, ZIRBO_REGISTRY_KEY, kDatabasePasswordValue, password))
        return password;
    return kDefaultDatabasePassword;
}

// ---- menus -------------------------------------------------------------------------------------

void CMainDoc::SetFrameMenu(CMenu* menu)
{
    UpdateRecentFileMenu(menu);
    if (auto* frame = dynamic_cast<CDBFrameWnd*>(AfxGetMainWnd())) {
        frame->SetFrameMenu(menu);
        frame->RecalcLayout();
    } else if (auto* plain = dynamic_cast<CFrameWnd*>(AfxGetMainWnd())) {
        plain->SetMenu(menu);
        plain->RecalcLayout();
    }
}

void CMainDoc::UpdateMainMenu()
{
    SetFrameMenu(m_pMenuWithoutDatabase.get());
}

void CMainDoc::SetOpenMenu()
{
    SetFrameMenu(m_pMenuWithDatabase.get());
}

void CMainDoc::UpdateRecentFileMenu(CMenu* menu)
{
    // The recent files stand in the first popup where the resource has the
    // placeholder "Zuletzt geöffnete Datenbank" (the first entry's command).
    CMenu* file = menu ? menu->GetSubMenu(0) : nullptr;
    if (!file)
        return;
    int position = -1;
    for (int i = file->GetMenuItemCount() - 1; i >= 0; --i) {
        const UINT id = file->GetMenuItemID(i);
        if (id >= ID_FILE_MRU_FIRST && id <= ID_FILE_MRU_LAST) {
            position = i;
            file->DeleteMenu(static_cast<UINT>(i), MF_BYPOSITION);
        }
    }
    if (position < 0)
        return;
    CDBWinApp* app = GetDBWinApp();
    CRecentFileList* list = app ? app->GetRecentFileList() : nullptr;
    const size_t count = list ? std::min<size_t>(list->GetSize(), ID_FILE_MRU_LAST - ID_FILE_MRU_FIRST + 1) : 0;
    if (count == 0)
        file->InsertMenu(static_cast<UINT>(position), MF_BYPOSITION | MF_STRING | MF_GRAYED, ID_FILE_MRU_FIRST,
                         "Zuletzt geöffnete Datenbank");
    const std::vector<std::string> texts = count ? RecentMenuTexts(*list, count) : std::vector<std::string>();
    for (size_t i = 0; i < count; ++i)
        file->InsertMenu(static_cast<UINT>(position) + static_cast<UINT>(i), MF_BYPOSITION | MF_STRING,
                         ID_FILE_MRU_FIRST + static_cast<UINT>(i), "&" + std::to_string(i + 1) + " " + texts[i]);
}

// ---- status bar ------------------------------------------------------------------------------------

// Creates the pane over a status-bar pane when it does not exist yet (TRUE
// once its window is made), otherwise repaints it. A pane whose window
// cannot be made is reported and kept without one.
template <class Pane>
BOOL CMainDoc::ShowPane(std::unique_ptr<Pane>& pane, CStatusBar& bar, int index, UINT id, const char* failure)
{
    if (pane) {
        pane->Invalidate();
        return FALSE;
    }
    pane = std::make_unique<Pane>(m_pPaneHost.get());
    CRect rect = bar.GetItemRect(index);
    rect.DeflateRect(1, 1);
    if (pane->Create(&bar, rect, id))
        return TRUE;
    MessageBoxF(MB_ICONERROR, "%s", failure);
    return FALSE;
}

void CMainDoc::UpdateStatusBarPanes()
{
    CStatusBar* bar = GetMainStatusBar();
    if (!IsDatabaseOpen()) {
        m_pMonthPane.reset();
        m_pFilterPane.reset();
        if (bar && bar->GetPaneCount() > 3)
            bar->SetPaneText(3, std::string());
        return;
    }
    if (!bar || bar->GetPaneCount() < 4)
        return;
    ShowPane(m_pMonthPane, *bar, 1, IDW_STATUS_MONAT, "Fehler StatusMonat");
    if (ShowPane(m_pFilterPane, *bar, 2, IDW_STATUS_FILTER, "Fehler StatusAngestellter"))
        m_pFilterPane->EnableWindow(TRUE);
    const CQDLohnApp* app = GetQDLohnApp();
    bar->SetPaneText(3, app ? app->GetUserName() : std::string());
}

void CMainDoc::RepositionStatusPanes()
{
    CStatusBar* bar = GetMainStatusBar();
    if (!bar || bar->GetPaneCount() < 3)
        return;
    auto move = [bar](CWnd* pane, int index) {
        if (!pane || !pane->GetSafeHwnd())
            return;
        CRect rect = bar->GetItemRect(index);
        rect.DeflateRect(1, 1);
        pane->MoveWindow(rect);
    };
    move(m_pMonthPane.get(), 1);
    move(m_pFilterPane.get(), 2);
}

// ---- filter popup ---------------------------------------------------------------------------------

void CMainDoc::BuildFilterPopup()
{
    m_pFilterPopup = std::make_unique<CMenu>();
    CMenu& popup = *m_pFilterPopup;
    // The labels take no command: nobody handles them, so they show grey.
    popup.AppendMenu(MF_STRING, ID_FILTER_LABEL_GROUP, "Filter für Dienstnehmer");
    popup.AppendMenu(MF_STRING, ID_FILTER_ALL_EMPLOYEES, "alle Dienstnehmer");
    popup.AppendMenu(MF_STRING, ID_FILTER_WORKERS, "nur Arbeiter");
    popup.AppendMenu(MF_STRING, ID_FILTER_SALARIED, "nur Angestellte");
    popup.AppendMenu(MF_SEPARATOR);
    popup.AppendMenu(MF_STRING, ID_FILTER_SHORT_TIME, "nur mit COVID-19-Kurzarbeit");
    popup.AppendMenu(MF_SEPARATOR);
    popup.AppendMenu(MF_STRING, ID_FILTER_LABEL_KIND, "Filter nach Dienstverhältnis");
    popup.AppendMenu(MF_STRING, ID_FILTER_ALL_KINDS, "alle Dienstverhältnisse");
    CBerDaten cursor;
    const CQDLohnApp* app = GetQDLohnApp();
    cursor.SetPeriod(app ? app->GetPeriod() : CDateTime(1997, 1, 1));
    const auto kinds = cursor.GetDienstverhaeltnisarten();
    for (size_t i = 0; i < kinds.size() && i <= ID_FILTER_KIND_LAST - ID_FILTER_KIND_FIRST; ++i)
        popup.AppendMenu(MF_STRING, ID_FILTER_KIND_FIRST + static_cast<UINT>(i),
                         kinds[i].LangText ? kinds[i].LangText : "");
    popup.AppendMenu(MF_SEPARATOR);
    popup.AppendMenu(MF_STRING, ID_FILTER_RESET, "Filter zurücksetzen");
}

void CMainDoc::ShowFilterMenu(int x, int y)
{
    if (!m_pFilterPopup)
        BuildFilterPopup();
    auto* frame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
    if (frame)
        m_pFilterPopup->UpdateItems(frame);
    const UINT id = GetHost().TrackPopupMenu(frame, *m_pFilterPopup, x, y);
    if (id != 0 && frame)
        frame->SendMessage(WM_COMMAND, id, 0);
}

// ---- path and close ---------------------------------------------------------------------------------

void CMainDoc::RememberPath()
{
    SetPathName(m_strDatabasePath);
    if (CDBWinApp* app = GetDBWinApp()) {
        app->AddToRecentFileList(m_strDatabasePath);
        if (CRecentFileList* list = app->GetRecentFileList())
            list->WriteList(*app);
    }
    UpdateRecentFileMenu(m_pMenuWithoutDatabase.get());
    UpdateRecentFileMenu(m_pMenuWithDatabase.get());
}

void CMainDoc::CloseConnection()
{
    CDBDataList& list = GetDBDataList();
    for (CDBData* record = list.GetFirst(); record; record = list.GetNext())
        if (record->GetDatabase() == m_pDatabase.get())
            record->Close();
    m_pDatabase->Close();
}

void CMainDoc::CloseDatabase()
{
    CProgressGuard waitCursor;
    if (!IsDatabaseOpen())
        return;
    // The file the connection has open, whatever path a caller has set meanwhile.
    if (m_nLoggedInUser != 0)
        m_reopen = {m_pDatabase->GetName(), m_nLoggedInUser};
    m_nLoggedInUser = 0;
    CloseConnection();
    RememberPath();
    UpdateStatusBarPanes();
    UpdateMainMenu();
}
