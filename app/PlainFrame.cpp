/*
 * Builds the main window over a document that cannot open a database yet. The template registers
 * the document and connects it and the view to the frame; the view turns the open commands into
 * OpenDatabase calls once ReadInstallPaths has succeeded. CPlainDocument answers these with a
 * message and FALSE.
 */
#include "app/PlainFrame.h"

#include "app/QDLohnApp.h"
#include "app/data/MainWindowResources.h"
#include "platform/registry/Folders.h"
#include "util/MessageBox.h"

namespace {

constexpr UINT ID_FILE_MRU_FIRST = 57616;
constexpr UINT ID_FILE_MRU_LAST = 57630;
constexpr UINT ID_OPEN_RECENT_DATABASE = 57631;

void ReportNotYetPossible()
{
    MessageBoxF(MB_ICONINFORMATION, "Datenbanken können in diesem Stand des Programms noch nicht geöffnet, "
                                    "wiederhergestellt oder exportiert werden.");
}

}  // namespace

CPlainView::CPlainView(CAppDocument& document) : m_document(document)
{
    // The 15 recent-file ids and the id for the document's own database follow one another, so one
    // range covers them all.
    HandleCommandRange(ID_FILE_MRU_FIRST, ID_OPEN_RECENT_DATABASE, [this](UINT id) { OnOpenRecentDatabase(id); });
}

void CPlainView::OnOpenRecentDatabase(UINT id)
{
    if (id == ID_OPEN_RECENT_DATABASE) {
        if (CQDLohnApp* app = GetQDLohnApp())
            app->CloseSplashWindow();
        if (m_document.ReadInstallPaths())
            m_document.OpenDatabase(m_document.GetDatabasePath());
        return;
    }
    CDBWinApp* app = GetDBWinApp();
    CRecentFileList* list = app ? app->GetRecentFileList() : nullptr;
    // Id 57616 gives index 0 and 57630 gives 14; the size check below ignores ids beyond the end
    // of the list.
    const size_t index = id - ID_FILE_MRU_FIRST;
    if (list && index < list->GetSize() && m_document.ReadInstallPaths())
        m_document.OpenDatabase((*list)[index]);
}

BOOL CPlainDocument::ReadInstallPaths()
{
    // Read into locals first, so a missing value leaves the members as they were.
    std::string root;
    std::string data;
    std::string exportFolder;
    if (!RegQueryStringValue(HKEY_LOCAL_MACHINE, ZIRBO_REGISTRY_KEY, "RootDir", root) ||
        !RegQueryStringValue(HKEY_LOCAL_MACHINE, ZIRBO_REGISTRY_KEY, "DataDir", data) ||
        !RegQueryStringValue(HKEY_LOCAL_MACHINE, ZIRBO_REGISTRY_KEY, "ExportDir", exportFolder))
        return FALSE;
    m_strDefaultExportFolder = exportFolder;
    // A folder that is already set survives later calls.
    if (m_strExportFolder.empty())
        m_strExportFolder = exportFolder;
    return TRUE;
}

BOOL CPlainDocument::OpenDatabase(const std::string& path)
{
    ReportNotYetPossible();
    return FALSE;
}

BOOL CPlainDocument::RestoreDatabase(const std::string& backupFile)
{
    ReportNotYetPossible();
    return FALSE;
}

BOOL CPlainDocument::ExportToAccessFile(const std::string& target, const char* user, const char* password,
                                        int format)
{
    ReportNotYetPossible();
    return FALSE;
}

CPlainDocTemplate::CPlainDocTemplate(CAppDocument* document) : m_pDocument(document)
{
    if (!m_pDocument) {
        m_pOwnDocument = std::make_unique<CPlainDocument>();
        m_pDocument = m_pOwnDocument.get();
    }
}

CPlainDocTemplate::~CPlainDocTemplate()
{
    // Unregisters only its own document, so another one registered since then stays in place.
    if (GetAppDocument() == m_pDocument)
        RegisterMainDoc(nullptr, nullptr);
    // The frame holds pointers to the view and the document and must go first; the members'
    // reverse order of destruction would delete the view before it.
    m_pFrame.reset();
}

CFrameWnd* CPlainDocTemplate::OpenNewDocument()
{
    RegisterMainDoc(nullptr, m_pDocument);
    m_pView = std::make_unique<CPlainView>(*m_pDocument);
    m_pFrame = std::make_unique<CMainFrame>();
    // Gives null for a document that is not also a CDBFrameDocument.
    m_pFrame->SetDocument(dynamic_cast<CDBFrameDocument*>(m_pDocument));
    m_pFrame->SetActiveView(m_pView.get());
    if (!m_pFrame->LoadFrame(IDR_MAINFRAME))
        return nullptr;
    return m_pFrame.get();
}
