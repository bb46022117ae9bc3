// CDialog: a dialog built from its template. DoModal runs it modally: the
// owner is disabled for the time of the run, WM_INITDIALOG is sent, the
// dialog is shown and WM_FIRSTSHOWN posted, and the host runs the modal
// loop until EndDialog; any end code may be used. Create makes it modeless
// (tab pages are modeless child dialogs).
//
// The dialog manager's keys: Enter clicks the focused push button, else the
// default button, else OK, and does nothing in a dialog without an enabled
// OK button; Escape and the close box send IDCANCEL when a Cancel button
// exists (nothing while it is disabled) and take the OK path when there is
// none. The ids and captions of the buttons are read at the moment of the
// key, so buttons renamed or re-identified at run time act by their new id.
#pragma once

#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogLayout.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Wnd.h"

class CDialog : public CWnd {
public:
    explicit CDialog(UINT templateId = 0, CWnd* parent = nullptr);
    ~CDialog() override;

    UINT GetTemplateId() const { return m_templateId; }
    virtual INT_PTR DoModal();
    BOOL Create(UINT templateId, CWnd* parent = nullptr);
    virtual void EndDialog(INT_PTR result);
    BOOL IsModal() const { return m_modal; }
    BOOL IsEnded() const { return m_ended; }
    INT_PTR GetResult() const { return m_result; }
    CWnd* GetOwner() const { return CWnd::FromHandle(m_owner); }

    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    virtual void OnFirstShown() {}

    UINT GetDefID() const;
    void GotoDlgCtrl(CWnd* control);
    void NextDlgCtrl(BOOL previous = FALSE);

    BOOL PreTranslateMessage(MSG* msg) override;
    // The dialog manager's handling of Enter, Escape and Tab.
    BOOL IsDialogMessage(MSG* msg);

    BOOL OnCmdMsg(UINT id, UINT code) override;

    // A template laid out from its controls' order: the controls are placed
    // again for the dialog's present size (never below the natural one), as
    // when it is resized or a control's content changed its natural size.
    // The dialog runs it itself before it first shows, after its
    // initialisation, and whenever its size changes.
    void RelayoutControls();
    BOOL IsLaidOutByOrder() const { return m_laidOutByOrder; }
    // The smallest client size that shows every control whole (for a
    // template with positions: its size).
    SIZE GetNaturalSize() const;

    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Escape and the close box.
    void CancelPath();

    UINT m_templateId;
    CWnd* m_pParentWnd;

private:
    BOOL BuildFromTemplate(const DialogTemplate& tmpl, CWnd* parent);
    std::vector<LayoutControl> m_layout;
    BOOL m_laidOutByOrder = FALSE;
    BOOL m_inLayout = FALSE;
    SIZE m_natural{0, 0};
    void NextDlgCtrlFromStart();
    void SendCommand(int id);
    HWND m_owner = nullptr;
    BOOL m_modal = FALSE;
    BOOL m_ended = FALSE;
    INT_PTR m_result = -1;
};

// Offers an input message (a key, a mouse button) addressed to target to
// target and its ancestors in PreTranslateMessage; TRUE when one took it or
// target went away meanwhile. A handler may re-address msg.hwnd.
BOOL PreTranslateInput(CWnd& target, MSG& msg);

// Presses a key as the user would: the focused window's ancestors may take
// it in PreTranslateMessage (dialogs do, for Enter, Escape and Tab), else it
// goes to the focused window as WM_KEYDOWN (or to the window a handler
// re-addressed the message to). FALSE when there is no focus
// and no modal dialog to receive it.
BOOL PressKey(int vk);
// Lets a key go again: WM_KEYUP along the same way as PressKey.
BOOL ReleaseKey(int vk);
