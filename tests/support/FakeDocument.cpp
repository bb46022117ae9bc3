/*
 * Stands in for the document side of the application in tests. The template registers the fake
 * document and builds a real main frame whose active view turns the opening commands into calls on
 * that document. The document records those calls and answers from its scripted flags.
 */
#include "tests/support/FakeDocument.h"

#include "app/MainFrame.h"
#include "app/QDLohnApp.h"
#include "app/data/MainWindowResources.h"
#include "util/Files.h"

namespace {

constexpr UINT ID_FILE_MRU_FIRST = 57616;
constexpr UINT ID_FILE_MRU_LAST = 57630;
constexpr UINT ID_OPEN_RECENT_DATABASE = 57631;

class CFakeView : public CCmdTarget {
public:
    explicit CFakeView(CAppDocument& document) : m_document(document)
    {
        // One handler covers both ranges because the single id 57631 directly follows the list
        // ids.
        HandleCommandRange(ID_FILE_MRU_FIRST, ID_OPEN_RECENT_DATABASE, [this](UINT id) { OnOpen(id); });
    }

private:
    void OnOpen(UINT id)
    {
        std::string path;
        if (id == ID_OPEN_RECENT_DATABASE) {
            if (CQDLohnApp* app = GetQDLohnApp())
                app->CloseSplashWindow();
            path = m_document.GetDatabasePath();
        } else {
            CDBWinApp* app = GetDBWinApp();
            CRecentFileList* list = app ? app->GetRecentFileList() : nullptr;
            // The id's offset is the list position: 57618 gives entry 2. An entry beyond the list
            // opens nothing.
            const size_t index = id - ID_FILE_MRU_FIRST;
            if (!list || index >= list->GetSize())
                return;
            path = (*list)[index];
        }
        if (m_document.ReadInstallPaths())
            m_document.OpenDatabase(path);
    }

    CAppDocument& m_document;
};

}  // namespace

BOOL CFakeDocument::RestoreDatabase(const std::string& backupFile)
{
    // Recorded before the outcome is decided, so refused restores are listed too; those leave the
    // database path unchanged.
    m_restored.push_back(backupFile);
    if (!m_bRestoreOk)
        return FALSE;
    m_strDatabasePath = m_strRestoredPath.empty() ? ReplaceExtension(backupFile, "zirbo") : m_strRestoredPath;
    return TRUE;
}

CFakeDocTemplate::CFakeDocTemplate(CFakeDocument& document) : m_document(document) {}

CFakeDocTemplate::~CFakeDocTemplate()
{
    // Unregisters only its own document, so one registered since then stays in place.
    if (GetAppDocument() == &m_document)
        RegisterMainDoc(nullptr, nullptr);
    // The frame holds a plain pointer to the view, so it must go first; default member destruction
    // would delete the view before it.
    m_pFrame.reset();
}

CFrameWnd* CFakeDocTemplate::OpenNewDocument()
{
    RegisterMainDoc(nullptr, &m_document);
    m_pView = std::make_unique<CFakeView>(m_document);
    m_pFrame = std::make_unique<CMainFrame>();
    m_pFrame->SetActiveView(m_pView.get());
    if (!m_pFrame->LoadFrame(IDR_MAINFRAME))
        return nullptr;
    return m_pFrame.get();
}
