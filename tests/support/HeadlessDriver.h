// The headless driver: the user's hands on the window model for tests. It
// installs a CScriptedHost for its lifetime (with an empty message queue),
// acts on controls as the user would (type, click, select, press keys and
// buttons), scripts the answers of message boxes, task dialogs, pickers and
// modal dialogs, and reports at its end every script problem (a dialog left
// open, an answer that fit no button, an answer never used) as a test
// failure.
#pragma once

#include "platform/ui/Dialog.h"
#include "platform/ui/FrameWnd.h"
#include "tests/support/ScriptedHost.h"

#include <functional>
#include <string>
#include <vector>

class CHeadlessDriver {
public:
    CHeadlessDriver();
    ~CHeadlessDriver();
    CHeadlessDriver(const CHeadlessDriver&) = delete;
    CHeadlessDriver& operator=(const CHeadlessDriver&) = delete;

    CScriptedHost& Host() { return m_host; }

    // ---- acting on a dialog's controls (by id) ----
    // Types into an edit or a drop-down combo box (replacing its text).
    void Type(CWnd& dlg, int id, const std::string& text);
    void Click(CWnd& dlg, int id);
    // Sets a check box to the state by clicking it as often as needed.
    void SetCheck(CWnd& dlg, int id, int check);
    // Selects an item of a combo box, list box, list view or tab control by
    // index, or by its text (for a list view: the first cell).
    void Select(CWnd& dlg, int id, int index);
    void Select(CWnd& dlg, int id, const std::string& text);
    void PressOK(CWnd& dlg) { Click(dlg, IDOK); }
    void PressCancel(CWnd& dlg) { Click(dlg, IDCANCEL); }
    // A key on the focused control (Enter, Escape, Tab, Backspace ...).
    void Press(int vk);
    // Keystrokes into the focused control, one character at a time.
    void TypeKeys(const std::string& text);

    // ---- a frame's menu, by the texts of its popups and items ----
    // A path names the popups from the menu bar down and then the item, each
    // by its text up to the shortcut ({"&Datei", "&Beenden"}). Every popup on
    // the way is brought up to date as it opens for the user.
    // Null when the path leads nowhere.
    const CMenu::Item* OpenMenuItem(CFrameWnd& frame, const std::vector<std::string>& path);
    bool IsMenuItemEnabled(CFrameWnd& frame, const std::vector<std::string>& path);
    // Clicks the item: its command goes to the frame as a menu sends it.
    // FALSE, and nothing sent, when the item is missing or disabled.
    BOOL ChooseMenuItem(CFrameWnd& frame, const std::vector<std::string>& path);

    // ---- scripts ----
    void AnswerNextMessageBox(int button) { m_host.AnswerMessageBox(button); }
    void AnswerNextTaskDialog(TaskDialogResult answer) { m_host.AnswerTaskDialog(answer); }
    void OnDialog(UINT templateId, std::function<void(CDialog&)> action)
    {
        m_host.OnDialog(templateId, std::move(action));
    }
    void SetKeyDown(int vk, bool down) { m_host.SetKeyDown(vk, down); }

    // ---- what was shown ----
    const std::vector<MessageRecord>& Messages() const { return m_host.Messages(); }
    // The text of the last message box, empty when none was shown.
    std::string LastMessage() const;
    // Forgets the messages and dialogs seen so far.
    void ClearMessages() { m_host.ClearRecords(); }

    // ---- time and the message queue ----
    void Pump();
    void AdvanceClock(ULONGLONG ms);

private:
    CWnd& Control(CWnd& dlg, int id);
    CScriptedHost m_host;
};
