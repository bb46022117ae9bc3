// CScriptedHost: the headless host as the tests script it. Beside the
// answers the headless host takes, it runs a modal dialog by the actions
// scripted for its template id and holds keys down; it tells how many
// scripted answers were never used, and forgets what it recorded or
// everything at once.
#pragma once

#include "platform/ui/HeadlessHost.h"

#include <deque>
#include <functional>
#include <map>
#include <set>

class CScriptedHost : public CHeadlessHost {
public:
    // The next run of the dialog with this template id gets `action`, which
    // acts as the user would (and usually ends it). Several actions for one
    // id serve its successive runs; the action may open further dialogs. A
    // dialog with no action left, or left open by its last one, is ended
    // with IDCANCEL and named as a problem.
    void OnDialog(UINT templateId, std::function<void(CDialog&)> action);
    void SetKeyDown(int vk, bool down);

    // The scripted answers and actions not used yet.
    size_t PendingAnswers() const;
    // Forgets the messages, dialogs and problems recorded so far.
    void ClearRecords();
    // Forgets the records, the scripts, the hooks, the keys held, the
    // clipboard and the time set.
    void Reset();

    INT_PTR RunModal(CDialog& dlg) override;
    bool IsKeyDown(int vk) override { return m_keysDown.count(vk) != 0; }

private:
    std::map<UINT, std::deque<std::function<void(CDialog&)>>> m_dialogActions;
    std::set<int> m_keysDown;
};
