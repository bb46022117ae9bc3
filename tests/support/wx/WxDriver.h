// CWxDriver: the tests' hands and eyes on the widgets of a wx host (the
// host's friend). It reads what a widget shows and gives it the user's
// input as the toolkit delivers it (typing, clicks, keys, menus, the mouse),
// answers the file and task dialogs on screen, drives the print preview,
// saves screenshots and checks the layout of a shown window. A driver is a
// view of its host for the moment: make one where it is needed.
#pragma once

#include "platform/ui/MonthCalCtrl.h"
#include "platform/ui/Host.h"
#include "platform/wx/WxHost.h"

#include <optional>
#include <string>
#include <vector>

class CPreviewFrame;
class CWnd;
class wxWindow;

class CWxDriver {
public:
    explicit CWxDriver(CWxHost& host);

    // Processes pending wx events and the model's waiting messages, as the
    // toolkit's loop would between two inputs of the user.
    void Pump();

    // Whether the model window has a widget.
    bool HasWidget(const CWnd& wnd) const;
    // What the widget shows: its text or value, its check state (0, 1, 2),
    // its selected index (-1 none); for a list view the selected row.
    std::string WidgetText(const CWnd& wnd) const;
    int WidgetCheck(const CWnd& wnd) const;
    int WidgetSelection(const CWnd& wnd) const;
    bool WidgetEnabled(const CWnd& wnd) const;
    bool WidgetShown(const CWnd& wnd) const;
    // Whether keyboard input goes to the widget (or a part of it).
    bool WidgetFocused(const CWnd& wnd) const;
    // Whether the widget's top-level window has the keyboard of the X
    // server (the window a user sees as the active one).
    bool WidgetActive(const CWnd& wnd) const;
    // The grey hint an empty edit shows.
    std::string WidgetHint(const CWnd& wnd) const;
    // Input on the widget as the toolkit delivers it (value set, then the
    // widget's own event raised).
    bool UserType(CWnd& wnd, const std::string& text);
    // The user puts the keyboard on the widget and types the text key by
    // key, through the X server as from the keyboard; false when the widget
    // did not get the keyboard.
    bool UserTypeKeys(CWnd& wnd, const std::string& text);
    // The user clicks into the widget with the mouse and types at once, key
    // by key, without waiting for the toolkit to settle in between.
    bool UserClickAndTypeKeys(CWnd& wnd, const std::string& text);
    // The user types on, key by key, wherever the keyboard is.
    void UserTypeKeysOn(const std::string& text);
    bool UserClick(CWnd& wnd);
    // A key pressed on the widget (a virtual key); true when it went on to
    // the widget's own handling, false when a model window took it.
    bool UserKeyDown(CWnd& wnd, int vk);
    // The window manager's close of a top-level window.
    bool UserClose(CWnd& wnd);
    // The user drags the border of a resizable top-level window to a client
    // size (not below the least size the toolkit was given).
    bool UserResize(CWnd& wnd, int width, int height);
    // The user clicks a day on a month calendar: on the calendar that shows
    // its month, else on the first one that may page there (the grid then
    // moves to that month). False when no calendar can show the day.
    bool UserPickDay(CWnd& wnd, const SYSTEMTIME& day);
    // How a calendar with day looks (MCS_DAYSTATE) drew a day, and whether
    // the day is framed as selected; the plain look for any other widget.
    MonthCalDayLook WidgetDayLook(const CWnd& wnd, const SYSTEMTIME& day) const;
    bool WidgetDayFramed(const CWnd& wnd, const SYSTEMTIME& day) const;
    // Where the widget stands in its parent; the least client size of a
    // top-level window (0 x 0 without one).
    CRect WidgetRect(const CWnd& wnd) const;
    SIZE WidgetMinSize(const CWnd& wnd) const;
    // The months a month calendar's widget shows, one text each, row by
    // row: "m.yyyy", then " blättert" where the user may page it to another
    // month and " Nachbartage" where it shows days of neighbouring months.
    std::vector<std::string> WidgetMonths(const CWnd& wnd) const;
    bool UserSelect(CWnd& wnd, int index);
    // Whether a file dialog is on screen.
    bool HasFileDialog() const;
    // The user types a name into the save dialog on screen and confirms it
    // with Enter, as on the keyboard. The name is read back from the
    // dialog's name field before Enter; typed again when it did not arrive,
    // and set into the field when typing twice did not reach it. False at
    // once when no save dialog is shown, and when the dialog did not close
    // with the name (it may then still be shown). With msPerKey the name is
    // typed key by key, that many milliseconds apart, as a person types.
    bool UserAnswerFileDialog(const std::string& typed, int msPerKey = 0);
    // The user closes the file dialog on screen with its Cancel button;
    // false when none is shown.
    bool UserCancelFileDialog();
    // The task dialog on screen: the user's click on one of its radio
    // buttons (by the program's id) and on one of its buttons, the radio
    // selected and the verification box's tick (nullopt while no task
    // dialog is shown), and a picture of it as a PNG file.
    bool UserClickTaskDialogRadio(int id);
    bool UserPressTaskDialogButton(int id);
    std::optional<TaskDialogResult> TaskDialogState() const;
    bool SaveTaskDialogScreenshot(const std::string& path);
    // The icons the task dialog (or message box) on screen shows, main icon
    // first, each by the toolkit's name of its kind ("wxART_ERROR",
    // "wxART_QUESTION", "wxART_WARNING", "wxART_INFORMATION") or "zirbo" for
    // the program's own; empty while none is shown.
    std::vector<std::string> TaskDialogIcons() const;
    // The preview's window: whether it is shown, the user's click on a
    // tool-bar button (false when it is disabled), its status text, and a
    // picture of the whole window as a PNG file.
    bool HasPreviewWindow(const CPreviewFrame& preview) const;
    bool UserPreviewCommand(CPreviewFrame& preview, UINT id);
    std::string PreviewStatusText(CPreviewFrame& preview) const;
    bool SavePreviewScreenshot(CPreviewFrame& preview, const std::string& path);
    // Saves what the window shows on screen as a PNG file.
    bool SaveScreenshot(const CWnd& wnd, const std::string& path);
    // The faults of the widgets of a shown window as the toolkit placed
    // them, one text each: visible sibling widgets that overlap (a group box
    // may only frame whole controls), a widget reaching outside its parent's
    // client area, a label, button or field smaller than the toolkit needs
    // to show it whole, an edit that cuts its value, a list column that cuts
    // its heading or its texts, a top-level window that does not fit a
    // 1280 × 800 screen below its title bar. Empty when the layout is tidy.
    std::vector<std::string> CheckWidgetLayout(const CWnd& wnd);
    // The labels of a frame's menu bar and of the items of one of its
    // popups (the toolkit's texts, shortcuts after a tab), and the states of
    // the items after the popup opened as the user opens it.
    std::vector<std::string> MenuBarLabels(const CWnd& frame) const;
    bool OpenMenu(const CWnd& frame, int position);
    std::vector<std::string> MenuItemLabels(const CWnd& frame, int position) const;
    bool MenuItemEnabled(const CWnd& frame, int position, int item) const;
    // The user opens a popup of the menu bar and clicks one of its items;
    // false, and nothing clicked, when the item is not there or disabled.
    bool UserChooseMenuItem(CWnd& frame, int position, int item);
    // The tool tip a window that draws itself shows at a point, after the
    // pointer moved there.
    std::string ToolTipAt(CWnd& wnd, int x, int y);
    // The pointer's button pressed or released over a window that draws
    // itself, at a point of its client area.
    bool UserMouse(CWnd& wnd, UINT message, int x, int y);

private:
    // The window's widget, built now when it lies on a page that waits (a
    // test asks for controls the user has not looked at yet).
    wxWindow* Materialised(const CWnd& wnd) const;
    // What the widget shows on screen as a PNG file.
    bool SaveWidgetScreenshot(wxWindow* widget, const std::string& path);

    CWxHost& m_host;
    CWxHost::Impl* m;
};
