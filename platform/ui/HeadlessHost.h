// CHeadlessHost: the host without a display. It answers message boxes, task
// dialogs, file and folder pickers and print dialogs by script and records
// everything shown. Unscripted message boxes get their default button,
// unscripted task dialogs their default button and radio button (one with
// a timer runs it until the timer clicks a button), pickers
// are cancelled; a modal dialog that does not end itself is ended with
// IDCANCEL, and no key is held down. Script mismatches (an answer that is
// not one of the box's buttons, a dialog left open) are collected as
// problems for the test to report. The clock stands still until the test
// advances it.
#pragma once

#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Host.h"

#include <atomic>
#include <deque>
#include <functional>
#include <map>

struct MessageRecord {
    std::string text;
    std::string caption;
    UINT type = 0;
    UINT icon = 0;             // MB_ICON* part of the type
    std::vector<int> buttons;  // ids in the order shown
    int defaultButton = 0;     // id
    UINT helpId = 0;
    int answer = 0;
};

// A popup menu as it was shown: its items (command, text, MF_* state) and
// the position.
struct PopupMenuRecord {
    struct Item {
        UINT id;
        std::string text;
        UINT flags;
    };
    std::vector<Item> items;
    int x = 0;
    int y = 0;
    UINT answer = 0;
};

struct TaskDialogRecord {
    TaskDialogDesc request;
    TaskDialogResult answer;
};

class CHeadlessHost : public Host {
public:
    CHeadlessHost();

    // ---- scripts ----
    void AnswerMessageBox(int button) { m_boxAnswers.push_back(button); }
    void AnswerTaskDialog(TaskDialogResult answer) { m_taskAnswers.push_back({answer, {}, false, false}); }
    // In place of an answer: the user of that task dialog clicks these radio
    // buttons in order (each selects its radio and runs the dialog's radio
    // hook, which may tick or untick the verification box), then clicks the
    // verification box when `thenClickVerification`, and ends the dialog with
    // `button`. The answer is the dialog as the clicks left it.
    void ClickTaskDialogRadios(std::vector<int> radios, int button, bool thenClickVerification = false)
    {
        m_taskAnswers.push_back({TaskDialogResult{button, 0, false}, std::move(radios), thenClickVerification, true});
    }
    // The next task dialog with a link gets a click on it with this address
    // before it is answered.
    void ClickTaskDialogLink(const std::string& address) { m_linkClicks.push_back(address); }
    void AnswerFileDialog(std::optional<std::string> path) { m_fileAnswers.push_back(std::move(path)); }
    void AnswerFolderDialog(std::optional<std::string> path) { m_folderAnswers.push_back(std::move(path)); }
    // The command chosen from the next popup menu (0: dismissed). A popup
    // without an answer is dismissed.
    void AnswerPopupMenu(UINT id) { m_popupAnswers.push_back(id); }
    // What the user does in the preview shown last when the program waits
    // for it (WaitForUser), one action per wait, usually a command of its
    // tool bar that ends it. A preview waited for without an action left is
    // closed, and named as a problem.
    void OnPreview(std::function<void(CPreviewFrame&)> action) { m_previewActions.push_back(std::move(action)); }
    // The choices the next print dialog returns (nullopt: cancelled). An
    // unscripted print dialog is cancelled; one in return-default mode
    // answers with the default printer.
    void AnswerPrintDialog(std::optional<CPrintDialogData> data) { m_printAnswers.push_back(std::move(data)); }
    // Called on every change of a window the model reports (a test that
    // acts in the middle of a long run, as a user watching the status bar
    // would); an empty function removes it.
    void OnWindowChanged(std::function<void(CWnd&, WindowChange)> hook) { m_windowHook = std::move(hook); }
    // Called as each task dialog comes up, before it is answered (the user
    // who sees it may act elsewhere meanwhile); empty removes it.
    void OnTaskDialog(std::function<void(const TaskDialogDesc&)> hook) { m_taskDialogHook = std::move(hook); }
    void AdvanceClock(ULONGLONG ms) { m_tick += ms; }
    void SetLocalTime(const SYSTEMTIME& st) { m_localTime = st; }

    // ---- records ----
    const std::vector<MessageRecord>& Messages() const { return m_messages; }
    const std::vector<TaskDialogRecord>& TaskDialogs() const { return m_taskDialogs; }
    // How often a task dialog was asked to come to the front.
    int TaskDialogActivations() const { return m_taskActivations; }
    const std::vector<UINT>& DialogsRun() const { return m_dialogsRun; }
    const std::vector<FileDialogDesc>& FileDialogs() const { return m_fileDialogs; }
    const std::vector<PopupMenuRecord>& PopupMenus() const { return m_popupMenus; }
    // The print dialogs shown (not those of return-default mode).
    const std::vector<CPrintDialogData>& PrintDialogs() const { return m_printDialogs; }
    // How often the printer set-up was asked for (it answers cancelled).
    int PrintSetupDialogs() const { return m_printSetups; }
    // The previews shown and not yet closed, the last one last.
    const std::vector<CPreviewFrame*>& OpenPreviews() const { return m_previews; }
    const std::vector<std::string>& Problems() const { return m_problems; }
    bool IsBusyCursor() const { return m_busy; }

    // ---- Host ----
    INT_PTR RunModal(CDialog& dlg) override;
    void EndModal(CDialog& dlg, INT_PTR result) override {}
    int MessageBox(CWnd* owner, const std::string& text, const std::string& caption, UINT type, UINT helpId) override;
    TaskDialogResult TaskDialog(CWnd* owner, const TaskDialogDesc& request) override;
    void ActivateTaskDialog() override { ++m_taskActivations; }
    std::optional<std::string> PromptFileName(CWnd* owner, const FileDialogDesc& request) override;
    std::optional<std::string> BrowseForFolder(CWnd* owner, const FolderDialogDesc& request) override;
    UINT TrackPopupMenu(CWnd* owner, const CMenu& menu, int x, int y) override;
    void SetClipboard(const std::string& format, const std::string& data) override
    {
        if (!m_clipboardRefuses)
            m_clipboard[format] = data;
    }
    std::optional<std::string> GetClipboard(const std::string& format) override;
    bool IsKeyDown(int) override { return false; }
    ULONGLONG GetTickCount() override { return m_tick; }
    SYSTEMTIME GetLocalTime() override;
    void SetBusyCursor(bool busy) override { m_busy = busy; }
    PrinterMetrics GetPrinterMetrics() override { return m_printer; }
    bool PrintDialog(CWnd* owner, CPrintDialogData& data, bool bReturnDefault) override;
    bool PrintSetupDialog(CWnd*) override
    {
        ++m_printSetups;
        return false;
    }
    void ShowPreview(CPreviewFrame& preview) override;
    void ClosePreview(CPreviewFrame& preview) override;
    void WaitForUser(DWORD ms) override;
    void WindowChanged(CWnd& wnd, WindowChange change) override
    {
        if (m_windowHook)
            m_windowHook(wnd, change);
    }
    int GetAverageCharWidth() override { return m_averageCharWidth; }
    CRect GetScreenRect() override { return m_screen; }

    PrinterMetrics m_printer;
    int m_averageCharWidth = kDialogBaseX;
    bool m_clipboardRefuses = false;  // another program holds the clipboard
    CRect m_screen{0, 0, 1024, 768};

private:
    // The tests' host adds the scripts of modal dialogs and keys, and reads
    // and resets the scripts kept here.
    friend class CScriptedHost;

    // Runs the timer of an unscripted task dialog until it clicks a button.
    int RunTaskDialogTimer(const TaskDialogDesc& request);
    TaskDialogResult RunTaskDialog(const TaskDialogDesc& request);
    // The next scripted action on the preview shown last.
    void ActOnPreview();

    std::deque<int> m_boxAnswers;
    struct TaskScript {
        TaskDialogResult answer;
        std::vector<int> radioClicks;
        bool verificationClick = false;
        bool byClicks = false;
    };
    std::deque<TaskScript> m_taskAnswers;
    std::deque<std::string> m_linkClicks;
    std::deque<std::optional<std::string>> m_fileAnswers;
    std::deque<std::optional<std::string>> m_folderAnswers;
    std::deque<UINT> m_popupAnswers;
    std::deque<std::optional<CPrintDialogData>> m_printAnswers;
    std::vector<CPrintDialogData> m_printDialogs;
    int m_printSetups = 0;
    std::vector<CPreviewFrame*> m_previews;
    std::deque<std::function<void(CPreviewFrame&)>> m_previewActions;
    std::function<void(CWnd&, WindowChange)> m_windowHook;
    std::function<void(const TaskDialogDesc&)> m_taskDialogHook;
    std::map<std::string, std::string> m_clipboard;
    ULONGLONG m_tick = 1000000;
    std::optional<SYSTEMTIME> m_localTime;
    bool m_busy = false;
    std::vector<MessageRecord> m_messages;
    std::vector<TaskDialogRecord> m_taskDialogs;
    std::atomic<int> m_taskActivations{0};
    std::vector<UINT> m_dialogsRun;
    std::vector<FileDialogDesc> m_fileDialogs;
    std::vector<PopupMenuRecord> m_popupMenus;
    std::vector<std::string> m_problems;
};

// The buttons of a message-box type, in the order shown, and its default.
std::vector<int> MessageBoxButtons(UINT type);
int MessageBoxDefaultButton(UINT type);
