// The program's single-document template: the document (CMainDoc), the main
// frame (CMainFrame, with the menus, toolbar, accelerators and status panes
// of the main window's resources) and the view over the document: the one
// the program's entry point makes (the main view of the report layer, which
// sits above the document), or a plain view that passes the menu commands on
// to the document. The template registers the document with the application
// (RegisterMainDoc) and keeps all three until it is destroyed.
#pragma once

#include "app/DBWinApp.h"

#include <functional>
#include <memory>

class CMainDoc;
class CMainFrame;
class CView;

class CMainDocTemplate : public CSingleDocTemplate {
public:
    using DocumentMaker = std::function<std::unique_ptr<CMainDoc>()>;
    using ViewMaker = std::function<std::unique_ptr<CView>(CMainDoc*)>;

    // makeDocument: the document to use (a CMainDoc when not given);
    // makeView: the view over it (a plain CView when not given).
    explicit CMainDocTemplate(DocumentMaker makeDocument = {}, ViewMaker makeView = {});
    ~CMainDocTemplate() override;

    CFrameWnd* OpenNewDocument() override;

    CMainDoc* GetDocument() const { return m_pDocument.get(); }
    CMainFrame* GetFrame() const { return m_pFrame.get(); }
    CView* GetView() const { return m_pView.get(); }

private:
    DocumentMaker m_makeDocument;
    ViewMaker m_makeView;
    std::unique_ptr<CMainDoc> m_pDocument;
    std::unique_ptr<CMainFrame> m_pFrame;
    std::unique_ptr<CView> m_pView;
};
