// CCmdTarget: anything a command can be routed to (windows, the document,
// the view, the application). Its message map is data: a handler per command
// id (or range of ids) and notification code, and update handlers that set
// the state of a command's menu item or toolbar button before it shows.
//
// - OnCmdMsg runs the handler of a command and answers TRUE when one took it.
// - OnUpdateCmdUI lets the update handler of the command set its state and
//   answers TRUE when there was one.
// - HasCommandHandler answers, without running anything, whether OnCmdMsg
//   would take the command: a menu item or button whose command nobody
//   updates is enabled exactly when somebody would take it.
// Targets that route further (the frame to its view and the application)
// override all three the same way.
#pragma once

#include "platform/base/WinTypes.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class CCmdTarget;

// The state an update handler gives a command's user-interface item. Only
// what the handler set is applied; the rest of the item stays as it was.
class CCmdUI {
public:
    explicit CCmdUI(UINT id = 0) : m_nID(id) {}

    UINT m_nID;

    void Enable(BOOL on = TRUE) { m_enabled = on != FALSE; }
    // 0 clear, 1 checked, 2 indeterminate.
    void SetCheck(int check = 1)
    {
        m_check = check;
        m_radio = false;
    }
    // A round mark instead of a check mark.
    void SetRadio(BOOL on = TRUE)
    {
        m_check = on ? 1 : 0;
        m_radio = true;
    }
    void SetText(const std::string& text) { m_text = text; }

    // Asks the target's update route; when nobody updates the command and
    // disableIfNoHandler is set, the item is enabled exactly when the target
    // would take the command. TRUE when an update handler answered.
    BOOL DoUpdate(CCmdTarget* target, BOOL disableIfNoHandler);

    const std::optional<bool>& GetEnabled() const { return m_enabled; }
    const std::optional<int>& GetCheck() const { return m_check; }
    bool IsRadio() const { return m_radio; }
    const std::optional<std::string>& GetText() const { return m_text; }

private:
    std::optional<bool> m_enabled;
    std::optional<int> m_check;
    bool m_radio = false;
    std::optional<std::string> m_text;
};

class CCmdTarget {
public:
    virtual ~CCmdTarget() = default;

    // Command code 0 serves menus, accelerators and button clicks alike.
    void HandleCommand(UINT id, UINT code, std::function<void()> handler);
    // Every id from first to last (inclusive); the handler gets the id.
    void HandleCommandRange(UINT first, UINT last, std::function<void(UINT)> handler);
    void HandleUpdateCommand(UINT id, std::function<void(CCmdUI*)> handler);
    void HandleUpdateCommandRange(UINT first, UINT last, std::function<void(CCmdUI*)> handler);

    virtual BOOL OnCmdMsg(UINT id, UINT code);
    virtual BOOL OnUpdateCmdUI(CCmdUI* ui);
    virtual BOOL HasCommandHandler(UINT id, UINT code = 0);

private:
    struct Range {
        UINT first;
        UINT last;
    };
    std::map<std::pair<UINT, UINT>, std::function<void()>> m_commands;
    std::vector<std::pair<Range, std::function<void(UINT)>>> m_commandRanges;
    std::map<UINT, std::function<void(CCmdUI*)>> m_updates;
    std::vector<std::pair<Range, std::function<void(CCmdUI*)>>> m_updateRanges;
};
