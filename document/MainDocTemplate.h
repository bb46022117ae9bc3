// The program's single-document template: the document (CMainDoc), the main
// frame (CMainFrame, with the menus, toolbar, accelerators and status panes
// of the main window's resources) and the view, which passes the menu
// commands on to the document. The template registers the document with the
// application (RegisterMainDoc) and keeps all three until it is destroyed.
#pragma once

#include "app/DBWinApp.h"

#include <functional>
#include <memory>

class CMainDoc;
class CMainFrame;
class CView;

class CMainDocTemplate : public CSingleDocTemplate {
public:
    // makeDocument: the document to use (a CMainDoc when not given).
    explicit CMainDocTemplate(std::function<std::unique_ptr<CMainDoc>()> makeDocument = {});
    ~CMainDocTemplate() override;

    CFrameWnd* OpenNewDocument() override;

    CMainDoc* GetDocument() const { return m_pDocument.get(); }
    CMainFrame* GetFrame() const { return m_pFrame.get(); }

private:
    std::function<std::unique_ptr<CMainDoc>()> m_makeDocument;
    std::unique_ptr<CMainDoc> m_pDocument;
    std::unique_ptr<CMainFrame> m_pFrame;
    std::unique_ptr<CView> m_pView;
};
