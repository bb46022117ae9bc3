// CDBFrameWnd: the framework's main frame. It carries the menu bar, the
// toolbar "Standard", the accelerators and the status bar with four panes,
// and shows the start-up splash window while it is created.
//
// Caption: while its document reports an open database with a title, the
// caption reads that title, " - " and the frame title ("zirbo"); otherwise
// the frame title alone. The caption follows the document on every idle
// pass. The window manager draws the caption itself.
#pragma once

#include "platform/ui/FrameWnd.h"

#include <memory>
#include <string>

// What the frame asks of its document.
class CDBFrameDocument {
public:
    virtual ~CDBFrameDocument() = default;
    virtual BOOL IsDatabaseOpen() = 0;
    // The document's title as shown (empty while no database is open).
    virtual std::string GetTitle() = 0;
    // Moves the panes laid over the status bar to their panes.
    virtual void RepositionStatusPanes() = 0;
};

inline constexpr UINT IDW_TOOLBAR = 0xE800;
inline constexpr UINT IDW_STATUSBAR = 0xE801;

class CDBFrameWnd : public CFrameWnd {
public:
    CDBFrameWnd();
    ~CDBFrameWnd() override;

    // Creates the frame from resource id (menu, toolbar and accelerators of
    // that id); FALSE when any part fails. The application (CDBWinApp) shows
    // its start-up splash over the frame and names the status bar's panes;
    // without one there is no splash and the bar has four plain panes.
    BOOL LoadFrame(UINT nResourceId);

    void SetDocument(CDBFrameDocument* pDocument) { m_pDocument = pDocument; }
    CDBFrameDocument* GetDocument() const { return m_pDocument; }

    // The menu bar shows this menu (the document switches between its menu
    // without and with a database).
    void SetFrameMenu(CMenu* pMenu);
    // Sets the caption from the document (addToTitle: the document's part
    // may be shown).
    void OnUpdateFrameTitle(BOOL bAddToTitle);
    CToolBar* GetToolBar() { return m_toolBar.GetSafeHwnd() ? &m_toolBar : nullptr; }

protected:
    // The frame's own creation; -1 ends it.
    virtual int OnCreate();
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    CDBFrameDocument* m_pDocument = nullptr;
    CToolBar m_toolBar;
    CMenu m_menuDefault;
    std::string m_strTitle;
    UINT m_nResourceId = 0;
};
