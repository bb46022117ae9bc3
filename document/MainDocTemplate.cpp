/*
 * Builds the document, view and frame in that order, since the view is made over the document and
 * the frame is given both, and hands out the frame once its resources have loaded.
 */
#include "document/MainDocTemplate.h"

#include "app/MainFrame.h"
#include "app/data/MainWindowResources.h"
#include "document/MainDoc.h"
#include "platform/ui/View.h"

CMainDocTemplate::CMainDocTemplate(DocumentMaker makeDocument, ViewMaker makeView)
    : m_makeDocument(std::move(makeDocument)), m_makeView(std::move(makeView))
{
}

CMainDocTemplate::~CMainDocTemplate()
{
    // The frame holds plain pointers to the view and the document, so it goes first.
    m_pFrame.reset();
    m_pView.reset();
    m_pDocument.reset();
}

CFrameWnd* CMainDocTemplate::OpenNewDocument()
{
    m_pDocument = m_makeDocument ? m_makeDocument() : std::make_unique<CMainDoc>();
    RegisterMainDoc(m_pDocument.get(), m_pDocument.get());
    m_pView = m_makeView ? m_makeView(m_pDocument.get()) : std::make_unique<CView>(m_pDocument.get());
    m_pFrame = std::make_unique<CMainFrame>();
    m_pFrame->SetDocument(m_pDocument.get());
    m_pFrame->SetActiveView(m_pView.get());
    if (!m_pFrame->LoadFrame(IDR_MAINFRAME))
        return nullptr;
    return m_pFrame.get();
}
