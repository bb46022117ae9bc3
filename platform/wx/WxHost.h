// CWxHost: the host that shows the window model with real wxWidgets
// widgets. A top-level model window gets its widgets when it is shown or
// run modally; from then on every change of a model window is mirrored
// into its widget (only what differs is written, through calls that raise
// no widget events), and the user's input on a widget is fed back into the
// model as the model's own user actions (click, type, select), which send
// the notifications the dialogs expect. Writing into widgets never comes
// back as input, so nothing echoes.
//
// The wx application must be initialised (WxInitialize) before the host is
// installed. Message boxes, task dialogs and pickers are real wx dialogs;
// the model's posted messages and timers run from the wx event loop.
#pragma once

#include "platform/ui/Host.h"
#include "platform/ui/MonthCalCtrl.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CWnd;
class wxWindow;

// Starts wx for a program or a test (FALSE without a display).
BOOL WxInitialize(int& argc, char** argv);
void WxShutdown();
// Where the toolkit's failed assertions go, never onto the user's screen:
// the program hands them to its log, the tests on the toolkit fail on them.
// Without a receiver they go to the standard error.
void SetToolkitAssertionLog(std::function<void(const std::string& text)> log);

class CWxHost : public Host {
public:
    CWxHost();
    ~CWxHost() override;

    // The program's icon, an SVG picture, for the dialogs that show it (its
    // icon resource 128); without it they show the information icon.
    void SetProgramIcon(const unsigned char* svg, size_t size);

    // ---- Host ----
    INT_PTR RunModal(CDialog& dlg) override;
    void EndModal(CDialog& dlg, INT_PTR result) override;
    void Wake() override;
    void PumpWaiting() override;
    void UpdateWindow(CWnd& wnd) override;
    // The toolkit's event loop, until the model posts its quit.
    int RunMessageLoop() override;
    int MessageBox(CWnd* owner, const std::string& text, const std::string& caption, UINT type, UINT helpId) override;
    TaskDialogResult TaskDialog(CWnd* owner, const TaskDialogDesc& request) override;
    void ActivateTaskDialog() override;
    std::optional<std::string> PromptFileName(CWnd* owner, const FileDialogDesc& request) override;
    std::optional<std::string> BrowseForFolder(CWnd* owner, const FolderDialogDesc& request) override;
    UINT TrackPopupMenu(CWnd* owner, const CMenu& menu, int x, int y) override;
    void SetClipboard(const std::string& format, const std::string& data) override;
    std::optional<std::string> GetClipboard(const std::string& format) override;
    bool IsKeyDown(int vk) override;
    ULONGLONG GetTickCount() override;
    SYSTEMTIME GetLocalTime() override;
    void SetBusyCursor(bool busy) override;
    PrinterMetrics GetPrinterMetrics() override;
    bool PrintDialog(CWnd* owner, CPrintDialogData& data, bool bReturnDefault) override;
    bool PrintSetupDialog(CWnd* owner) override;
    int PrintOnPrinter(CWnd* owner, const CPrintDialogData& data, const std::string& documentName,
                       CPrinterPages& pages) override;
    void ShowPreview(CPreviewFrame& preview) override;
    void PreviewChanged(CPreviewFrame& preview) override;
    void ClosePreview(CPreviewFrame& preview) override;
    SIZE MeasureControl(const std::string& className, DWORD style, const std::string& text) override;
    int MeasureListColumn(const CListCtrl& list, int column) override;
    int GetAverageCharWidth() override;
    int GetEditChrome() override;
    RECT GetTabPageInsets() override;
    CRect GetScreenRect() override;
    CRect GetWorkArea() override;
    void WindowCreated(CWnd& wnd) override;
    void WindowDestroyed(CWnd& wnd) override;
    void WindowChanged(CWnd& wnd, WindowChange change) override;

private:
    // The tests' driver (tests/support) reads the widgets and gives them
    // the user's input.
    friend class CWxDriver;

    struct Impl;
    std::unique_ptr<Impl> m;
};
