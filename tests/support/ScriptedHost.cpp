/*
 * Plays the user for tests: answers are queued beforehand, used up as the program asks, and what
 * happened is recorded. For dialogs, RunModal takes the actions queued under the template number
 * in turn, pumping messages between them, until the dialog ends or the script runs out.
 * PendingAnswers lets a test check that its script was used up.
 */
#include "tests/support/ScriptedHost.h"

#include "platform/ui/Dialog.h"
#include "platform/ui/MessageQueue.h"

void CScriptedHost::OnDialog(UINT templateId, std::function<void(CDialog&)> action)
{
    m_dialogActions[templateId].push_back(std::move(action));
}

void CScriptedHost::SetKeyDown(int vk, bool down)
{
    if (down)
        m_keysDown.insert(vk);
    else
        m_keysDown.erase(vk);
}

size_t CScriptedHost::PendingAnswers() const
{
    size_t pending = m_boxAnswers.size() + m_taskAnswers.size() + m_fileAnswers.size() + m_folderAnswers.size() +
                     m_popupAnswers.size() + m_printAnswers.size() + m_linkClicks.size() + m_previewActions.size();
    for (const auto& [id, actions] : m_dialogActions)
        pending += actions.size();
    return pending;
}

// Queued answers and hooks stay, so a test can drop earlier records in the middle of a script;
// Reset clears those too.
void CScriptedHost::ClearRecords()
{
    m_messages.clear();
    m_taskDialogs.clear();
    m_taskActivations = 0;
    m_dialogsRun.clear();
    m_fileDialogs.clear();
    m_popupMenus.clear();
    m_printDialogs.clear();
    m_problems.clear();
}

void CScriptedHost::Reset()
{
    ClearRecords();
    m_windowHook = nullptr;
    m_taskDialogHook = nullptr;
    m_boxAnswers.clear();
    m_taskAnswers.clear();
    m_fileAnswers.clear();
    m_folderAnswers.clear();
    m_popupAnswers.clear();
    m_printAnswers.clear();
    m_previewActions.clear();
    m_linkClicks.clear();
    m_dialogActions.clear();
    m_keysDown.clear();
    m_clipboard.clear();
    m_localTime.reset();
    m_busy = false;
}

INT_PTR CScriptedHost::RunModal(CDialog& dlg)
{
    const UINT id = dlg.GetTemplateId();
    // Looking up an unscripted number leaves an empty queue behind, which adds nothing to
    // PendingAnswers.
    auto& actions = m_dialogActions[id];
    if (actions.empty())
        return CHeadlessHost::RunModal(dlg);
    m_dialogsRun.push_back(id);
    CMessageQueue& queue = CMessageQueue::Get();
    // Messages already waiting are handled before the first action sees the dialog.
    queue.Pump();
    while (!dlg.IsEnded()) {
        // Met when that first pump used up the queue, for instance through a nested dialog of the
        // same template.
        if (actions.empty()) {
            m_problems.push_back("Dialog " + std::to_string(id) + " blieb ohne Antwort offen");
            dlg.EndDialog(IDCANCEL);
            break;
        }
        // Taken off the queue before it runs, so a nested dialog of the same template gets the
        // next action, not this one again.
        auto action = std::move(actions.front());
        actions.pop_front();
        action(dlg);
        queue.Pump();
        // The dialog is cancelled rather than left waiting for input nobody gives. If it ended
        // early instead, remaining actions stay queued for the next dialog of this template.
        if (!dlg.IsEnded() && actions.empty()) {
            m_problems.push_back("Dialog " + std::to_string(id) + " blieb nach dem Skript offen");
            dlg.EndDialog(IDCANCEL);
        }
    }
    return dlg.GetResult();
}
