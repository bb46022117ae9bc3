// CWnd: one window of the retained window model. A window has a handle, a
// control id, a class name ("Button", "Edit", "ComboBox", "ListBox",
// "SysListView32", "Static", "SysTabControl32", ...), style bits, a text,
// enabled and visible state, a parent, and its children in sibling order
// (the order of creation, which is the dialog's tab and group order).
//
// Messages are delivered through WindowProc; the common ones are split into
// the virtual handlers below. Control notifications reach the parent as
// WM_COMMAND or WM_NOTIFY, but not while the parent runs its own data
// exchange (UpdateData locks them out, as the framework always did).
//
// A parent owns its children: destroying a window sends it WM_DESTROY while
// it and its children still stand, then destroys the children, then the
// window. Handles of destroyed windows stay invalid for ever.
#pragma once

#include "platform/ui/CmdTarget.h"
#include "platform/ui/Host.h"
#include "platform/ui/WinUser.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CDataExchange;

class CWnd : public CCmdTarget {
public:
    CWnd();
    virtual ~CWnd();
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    // Creates the window as a child of `parent` (or top-level without one).
    // The parent takes ownership only of windows created by the model itself
    // (dialog templates); a window object the caller made stays the caller's.
    BOOL CreateEx(DWORD exStyle, const std::string& className, const std::string& text, DWORD style, const CRect& rect,
                  CWnd* parent, UINT id);
    virtual BOOL DestroyWindow();

    HWND GetSafeHwnd() const { return m_hWnd; }
    static CWnd* FromHandle(HWND hwnd);
    static CWnd* GetFocus();
    // Makes a control object of the model's kind for a class name ("Button"
    // gives a CButton, and so on; unknown classes a plain CWnd).
    static std::unique_ptr<CWnd> CreateControlObject(const std::string& className);

    const std::string& GetClassName() const { return m_className; }
    int GetDlgCtrlID() const { return static_cast<int>(m_id); }
    int SetDlgCtrlID(int id);

    DWORD GetStyle() const { return m_style; }
    DWORD GetExStyle() const { return m_exStyle; }
    BOOL ModifyStyle(DWORD remove, DWORD add);
    BOOL ModifyStyleEx(DWORD remove, DWORD add);

    virtual void SetWindowText(const std::string& text);
    virtual std::string GetWindowText() const;
    int GetWindowTextLength() const { return static_cast<int>(GetWindowText().size()); }

    // Returns TRUE when the window was disabled before. Disabling the window
    // that holds the focus (or contains it) moves the focus to the next
    // enabled tab stop of its dialog.
    BOOL EnableWindow(BOOL enable = TRUE);
    BOOL IsWindowEnabled() const { return (m_style & WS_DISABLED) == 0; }
    // Returns TRUE when the window was visible before.
    BOOL ShowWindow(int cmd);
    // Visible itself and every ancestor visible.
    BOOL IsWindowVisible() const;
    CWnd* SetFocus();

    CWnd* GetParent() const { return m_parent; }
    CWnd* GetTopLevelParent() const;
    CWnd* GetDlgItem(int id) const;
    CWnd* GetWindow(UINT cmd) const;
    const std::vector<CWnd*>& GetChildren() const { return m_children; }
    BOOL IsChild(const CWnd* wnd) const;

    void MoveWindow(const CRect& rect, BOOL repaint = TRUE);
    CRect GetWindowRect() const { return m_rect; }
    CRect GetClientRect() const { return CRect(0, 0, m_rect.Width(), m_rect.Height()); }
    // Client to screen coordinates as the model places its windows (a
    // top-level window's rectangle is its place on the screen, a child's is
    // relative to its parent's client area).
    void ClientToScreen(POINT& point) const;

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    UINT_PTR SetTimer(UINT_PTR id, UINT elapse);
    BOOL KillTimer(UINT_PTR id);

    // Per-window handlers, the message map as data: a handler for a message,
    // or for a command or notification from one control id. A message
    // handler stands before the window's own procedure (as a subclassing
    // does) and may pass the message on with CallPrevious.
    using MessageHandler = std::function<LRESULT(WPARAM, LPARAM)>;
    void HandleMessage(UINT message, MessageHandler handler);
    LRESULT CallPrevious(UINT message, WPARAM wParam, LPARAM lParam) { return WindowProc(message, wParam, lParam); }
    void HandleNotify(UINT id, UINT code, std::function<LRESULT(NMHDR*)> handler);

    // Runs DoDataExchange with control notifications to this window locked
    // out; FALSE when the exchange failed (CDataExchange::Fail).
    BOOL UpdateData(BOOL saveAndValidate = TRUE);
    virtual void DoDataExchange(CDataExchange* dx) {}

    void SetDlgItemText(int id, const std::string& text);
    std::string GetDlgItemText(int id) const;
    void CheckDlgButton(int id, int check);
    UINT IsDlgButtonChecked(int id) const;

    // Painting: the presenter asks a window that draws itself for its
    // picture (WM_PAINT with a CPaintDC in wParam) whenever it shows it;
    // Invalidate asks the presenter to do so again soon, UpdateWindow to
    // bring a shown window onto the screen and draw it now (a window shown
    // during the start-up is seen before the message loop runs). While
    // redraw is off the presenter hears nothing of new items, selections
    // and paints; turning it on tells it once what changed meanwhile, so a
    // list filled row by row is shown once, not once per row.
    void SetRedraw(BOOL redraw = TRUE);
    BOOL GetRedraw() const { return m_redraw; }
    void Invalidate(BOOL erase = TRUE);
    void UpdateWindow();

    // The mouse capture: while a window holds it, every mouse message goes
    // to it, also with the pointer outside (coordinates may then be negative
    // or beyond its size).
    CWnd* SetCapture();
    static CWnd* GetCapture();
    static BOOL ReleaseCapture();

    // The tool under a point of the client area, for tool tips: its id and
    // text in `ti`, or -1 where the window has no tool.
    virtual INT_PTR OnToolHitTest(CPoint point, TOOLINFO* ti) const { return -1; }
    // OnToolHitTest as the host asks it while the pointer moves: a handler
    // entered from the loop (see AfxCallHandler); a failed one found no tool.
    INT_PTR ToolHitTest(CPoint point, TOOLINFO* ti) const;

    virtual BOOL PreTranslateMessage(MSG* msg) { return FALSE; }
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);

    // Notifications from controls of this window are ignored while locked.
    BOOL IsNotifyLocked() const;

protected:
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);
    virtual void OnTimer(UINT_PTR id) {}
    virtual void OnShowWindow(BOOL show) {}
    virtual void OnPaint(class CPaintDC& dc) {}
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) { return 0; }

    // Sends a control notification to the parent (WM_COMMAND).
    void NotifyParent(UINT code);
    // Sends a WM_NOTIFY notification to the parent; `hdr` is filled in.
    LRESULT NotifyParent(NMHDR& hdr, UINT code);
    void Changed(WindowChange change);

    friend class CDialog;
    friend class CWndNotifyLock;
    void AdoptChild(std::unique_ptr<CWnd> child);

    HWND m_hWnd = nullptr;
    std::string m_className;
    std::string m_text;
    UINT m_id = 0;
    DWORD m_style = 0;
    DWORD m_exStyle = 0;
    CRect m_rect;
    CWnd* m_parent = nullptr;
    std::vector<CWnd*> m_children;
    std::vector<std::unique_ptr<CWnd>> m_owned;
    int m_notifyLock = 0;
    BOOL m_redraw = TRUE;

private:
    unsigned m_heldChanges = 0;  // bits of WindowChange held while redraw is off
    void Detach();
    std::map<UINT, MessageHandler> m_messageHandlers;
    std::map<std::pair<UINT, UINT>, std::function<LRESULT(NMHDR*)>> m_notifyHandlers;
};

// Locks out control notifications to a window for its lifetime (the
// framework's data exchange runs under it).
class CWndNotifyLock {
public:
    explicit CWndNotifyLock(CWnd& wnd) : m_wnd(wnd) { ++m_wnd.m_notifyLock; }
    ~CWndNotifyLock() { --m_wnd.m_notifyLock; }
    CWndNotifyLock(const CWndNotifyLock&) = delete;
    CWndNotifyLock& operator=(const CWndNotifyLock&) = delete;

private:
    CWnd& m_wnd;
};
