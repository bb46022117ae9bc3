// Everything the window model asks of the outside world goes through one
// Host: running and ending modal loops, waking the message pump, message
// boxes and task dialogs, file and folder pickers, clipboard, key state,
// clock, wait cursor and printer metrics. The headless host answers by
// script and records what was shown; the wx host shows real windows.
// Exactly one host is installed at a time (SetHost); without one, a
// headless host with default answers stands in, so library code never
// finds the hook missing.
#pragma once

#include "platform/ui/PrintInfo.h"
#include "platform/ui/WinUser.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class CDialog;
class CListCtrl;
class CMenu;
class CPreviewFrame;

struct TaskDialogButton {
    int id = 0;
    std::string text;
};

// A task dialog as the program describes it. Icons use the MB_ICON* flags;
// common buttons are given as ids in `commonButtons` (IDOK, IDCANCEL, ...).
struct TaskDialogDesc {
    std::string windowTitle;
    std::string mainInstruction;
    std::string content;
    std::string footer;
    std::string expandedInformation;
    std::string expandedControlText;
    std::string collapsedControlText;
    std::string verificationText;
    UINT mainIcon = 0;
    UINT footerIcon = 0;
    std::vector<TaskDialogButton> buttons;
    std::vector<TaskDialogButton> radioButtons;
    std::vector<int> commonButtons;
    int defaultButton = 0;
    int defaultRadio = 0;
    bool verificationChecked = false;
    bool commandLinks = false;
    bool allowCancel = false;
    int width = 0;  // dialog units, 0 = automatic
    // The footer may hold one link, written <a href="address">text</a>; a
    // click on it calls onLink with the address while the dialog stays open
    // (the dialog itself opens nothing). Without onLink the text shows plain.
    std::function<void(const std::string&)> onLink;
    // A click on a radio button calls onRadioClick with the radio's id while
    // the dialog stays open; the hook may tick or untick the verification box
    // through `verified`, as the dialog's click-verification message does,
    // without moving the focus.
    std::function<void(int radio, bool& verified)> onRadioClick;
    // A progress bar that runs as a marquee (it shows activity, no position).
    bool marqueeProgressBar = false;
    // Called a few times a second while the dialog shows (its timer); a
    // non-zero result clicks the button of that id, which ends the dialog.
    // A headless host without a scripted answer runs the timer until then.
    std::function<int()> onTimer;

    // The hooks as a host calls them from the dialog's loop, each a handler
    // entered from that loop (AfxCallHandler). A failed one ends the dialog
    // as Cancel would: the timer answers IDCANCEL, the others FALSE. A
    // missing hook does nothing (the timer answers 0).
    int CallTimer() const;
    BOOL CallLink(const std::string& address) const;
    BOOL CallRadioClick(int radio, bool& verified) const;
};

struct TaskDialogResult {
    int button = IDCANCEL;
    int radio = 0;
    bool verified = false;
};

struct FileDialogDesc {
    bool open = true;  // FALSE: a save dialog
    std::string title;
    std::string initialFolder;
    std::string fileName;
    std::string defaultExt;
    std::string filter;  // "Text (*.txt)|*.txt|Alle Dateien (*.*)|*.*||"
};

struct FolderDialogDesc {
    std::string prompt;
    std::string initialFolder;
};

// What the report layer needs to know of the printer before it draws, for
// the portrait page (a landscape page is the same turned).
struct PrinterMetrics {
    bool available = true;
    std::string name = "PDF";
    int dpiX = 600;
    int dpiY = 600;
    int pageWidth = 4960;  // printable area in device units (A4 at 600 dpi)
    int pageHeight = 7015;
    int offsetX = 0;  // unprintable margin in device units
    int offsetY = 0;
    int physicalWidth = 4960;  // the whole sheet in device units
    int physicalHeight = 7015;
};

// The pages of a job on the toolkit's printer: the host starts each page
// of the chosen range and calls back with the page's drawing context (a
// cairo context, which the drawing layer wraps) and the printer's page.
class CPrinterPages {
public:
    virtual ~CPrinterPages() = default;
    // The document's page range, asked once the job has started.
    virtual void GetPageRange(UINT& nMinPage, UINT& nMaxPage) = 0;
    // Draws page nPage; FALSE aborts the job.
    virtual BOOL PrintPage(UINT nPage, void* nativeContext, const PrinterMetrics& page) = 0;
    // The user confirmed the printer's dialog: the job starts now.
    virtual void OnJobStarted() {}
};

// What changed on a window, so a presenter can mirror it.
enum class WindowChange {
    Text,
    State,
    Style,
    Items,
    Selection,
    Geometry,
    Visibility,
    Enabled,
    Focus,
    Id,
    Paint,
    Capture,
    Menu
};

class Host {
public:
    virtual ~Host() = default;

    // Runs the modal loop of `dlg` until it ended; returns the end code.
    virtual INT_PTR RunModal(CDialog& dlg) = 0;
    // The dialog called EndDialog; the loop of RunModal is to return.
    virtual void EndModal(CDialog& dlg, INT_PTR result) = 0;
    // A message was posted or a timer set; may be called from any thread.
    virtual void Wake() {}
    // Lets waiting input and messages through once, without blocking (a
    // long operation calls it so that its Cancel button works).
    virtual void PumpWaiting();
    // Pauses for ms milliseconds in a loop that waits, with PumpWaiting, for
    // the user to finish with a window that is not modal (a print preview).
    // The headless host has no user and does not pause: the next scripted
    // preview action acts on the preview shown last, and a preview left
    // without one is closed.
    virtual void WaitForUser(DWORD ms);
    // Brings a shown window onto the screen and draws it before returning
    // (nothing to do without a display).
    virtual void UpdateWindow(CWnd& wnd) {}
    // The program's message loop: runs posted messages, timers, input and
    // idle processing until a quit is posted; returns the quit's exit code.
    // Without a display there is no input, so the headless loop also ends
    // once nothing is left to run (with 0 when no quit was posted).
    virtual int RunMessageLoop();

    // A message box with the caller's flags; returns the pressed button.
    virtual int MessageBox(CWnd* owner, const std::string& text, const std::string& caption, UINT type,
                           UINT helpId) = 0;
    virtual TaskDialogResult TaskDialog(CWnd* owner, const TaskDialogDesc& request) = 0;
    // Brings the task dialog on screen to the front, restored when it was
    // minimised (what a second start of a program asks of its first
    // instance). May be called from any thread; the dialog comes up in the
    // user-interface thread's next turn.
    virtual void ActivateTaskDialog() {}
    virtual std::optional<std::string> PromptFileName(CWnd* owner, const FileDialogDesc& request) = 0;
    virtual std::optional<std::string> BrowseForFolder(CWnd* owner, const FolderDialogDesc& request) = 0;
    // Shows a popup menu at a screen position until the user chose one of
    // its commands or dismissed it; returns the chosen command, 0 for none.
    virtual UINT TrackPopupMenu(CWnd* owner, const CMenu& menu, int x, int y) { return 0; }

    virtual void SetClipboard(const std::string& format, const std::string& data) = 0;
    virtual std::optional<std::string> GetClipboard(const std::string& format) = 0;

    // Physical key state at this moment (no messages are pumped).
    virtual bool IsKeyDown(int vk) = 0;
    // Milliseconds of a monotonic clock; timers run on it.
    virtual ULONGLONG GetTickCount() = 0;
    virtual SYSTEMTIME GetLocalTime() = 0;
    virtual void SetBusyCursor(bool busy) = 0;
    virtual PrinterMetrics GetPrinterMetrics() = 0;
    // The print dialog: printer, page range, copies, collation, print to
    // file. With bReturnDefault no dialog shows and the default printer's
    // data come back. False when the user cancelled or no printer exists.
    virtual bool PrintDialog(CWnd* owner, CPrintDialogData& data, bool bReturnDefault);
    // The printer set-up: the toolkit's dialog of paper and orientation
    // for the next print jobs. False when it was cancelled or there is
    // none (no display).
    virtual bool PrintSetupDialog(CWnd* owner) { return false; }
    // Prints the pages on the toolkit's printer with the dialog's choices;
    // 1 when the job was printed, 0 when it was aborted, -1 when it could
    // not be started (no printer here).
    virtual int PrintOnPrinter(CWnd* owner, const CPrintDialogData& data, const std::string& documentName,
                               CPrinterPages& pages);
    // The print preview: shown, changed (page, zoom, pages shown), gone.
    virtual void ShowPreview(CPreviewFrame& preview) {}
    virtual void PreviewChanged(CPreviewFrame& preview) {}
    virtual void ClosePreview(CPreviewFrame& preview) {}
    // The average character width in pixels of the dialog font on the
    // screen. Widths made for the dialog units' base (kDialogBaseX, a
    // 96 dpi font) scale by its ratio to that base: the template's widths,
    // the list columns' widths.
    virtual int GetAverageCharWidth();
    // The pixels a single-line edit takes beside its text (borders and
    // inner margins); kBaseEditChrome for the base the widths were made
    // for. An edit of a width the template asks for gets the difference on
    // top, so that its text has the room the template meant.
    virtual int GetEditChrome();
    // The natural size in pixels of a control of the window class and style
    // showing the text (a group box: its caption; a combo box: an empty one
    // without a text, else just the room for the text; a list or tab
    // control: an empty one). The dialog layout places controls by it. Without a display
    // the sizes are fixed estimates of a 7 × 15 pixel character cell.
    virtual SIZE MeasureControl(const std::string& className, DWORD style, const std::string& text);
    // The width in pixels a list view's column needs to show its heading
    // and the texts of its rows whole (a hidden column: 0). Without a
    // display the column's own width.
    virtual int MeasureListColumn(const CListCtrl& list, int column);
    // Where a page stands inside a tab control: the distances of the page
    // area from the control's left, top (below the tabs), right and bottom.
    virtual RECT GetTabPageInsets();
    // The size of the screen and its work area (the screen without the
    // desktop's panels), in pixels.
    virtual CRect GetScreenRect() { return CRect(0, 0, 1024, 768); }
    virtual CRect GetWorkArea() { return GetScreenRect(); }

    // Presenter hooks: the model reports its windows' life and changes.
    virtual void WindowCreated(CWnd& wnd) {}
    virtual void WindowDestroyed(CWnd& wnd) {}
    virtual void WindowChanged(CWnd& wnd, WindowChange change) {}
};

// The installed host (never null). SetHost(nullptr) returns to the default.
Host& GetHost();
void SetHost(Host* host);
