#include "document/MainDocTemplate.h"

#include "app/MainFrame.h"
#include "app/data/MainWindowResources.h"
#include "document/MainDoc.h"
#include "platform/ui/View.h"

// What the frame asks of the application while it is created.
class CMainDocTemplate::CFrameApp : public CDBFrameApp {
public:
    void ShowSplashWindow(BOOL bModal, CWnd* pParent) override
    {
        if (CDBWinApp* app = GetDBWinApp())
            app->ShowSplashWindow(bModal, pParent);
    }
    std::vector<UINT> GetStatusIndicators() override
    {
        CDBWinApp* app = GetDBWinApp();
        const CDBStatusIndicators indicators = app ? app->GetStatusIndicators() : CDBStatusIndicators{nullptr, 0};
        if (!indicators.pIds || indicators.nCount <= 0)
            return std::vector<UINT>(4, 0);
        return std::vector<UINT>(indicators.pIds, indicators.pIds + indicators.nCount);
    }
};

CMainDocTemplate::CMainDocTemplate(std::function<std::unique_ptr<CMainDoc>()> makeDocument)
    : m_makeDocument(std::move(makeDocument)), m_pFrameApp(std::make_unique<CFrameApp>())
{
}

CMainDocTemplate::~CMainDocTemplate()
{
    m_pFrame.reset();
    m_pView.reset();
    m_pDocument.reset();
}

CFrameWnd* CMainDocTemplate::OpenNewDocument()
{
    RegisterMainWindowResources();
    m_pDocument = m_makeDocument ? m_makeDocument() : std::make_unique<CMainDoc>();
    RegisterMainDoc(m_pDocument.get(), m_pDocument.get());
    m_pView = std::make_unique<CView>(m_pDocument.get());
    m_pFrame = std::make_unique<CMainFrame>();
    m_pFrame->SetDocument(m_pDocument.get());
    m_pFrame->SetActiveView(m_pView.get());
    if (!m_pFrame->LoadFrame(IDR_MAINFRAME, m_pFrameApp.get()))
        return nullptr;
    return m_pFrame.get();
}
