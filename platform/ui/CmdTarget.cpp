/*
 * Stores handlers by command id and looks them up on request. An entry for a single id is tried
 * before the ranges, and ranges in the order they were added. HasCommandHandler repeats the lookup
 * of OnCmdMsg without running anything; the two must stay in step, because DoUpdate enables items
 * by its answer.
 */
#include "platform/ui/CmdTarget.h"

BOOL CCmdUI::DoUpdate(CCmdTarget* target, BOOL disableIfNoHandler)
{
    if (!target)
        return FALSE;
    if (target->OnUpdateCmdUI(this))
        return TRUE;
    // Only a fallback: the result stays FALSE to tell the caller that no update handler ran.
    if (disableIfNoHandler)
        Enable(target->HasCommandHandler(m_nID));
    return FALSE;
}

void CCmdTarget::HandleCommand(UINT id, UINT code, std::function<void()> handler)
{
    // A second registration for the same id and code replaces the first, whereas ranges
    // accumulate.
    m_commands[{id, code}] = std::move(handler);
}

void CCmdTarget::HandleCommandRange(UINT first, UINT last, std::function<void(UINT)> handler)
{
    m_commandRanges.push_back({{first, last}, std::move(handler)});
}

void CCmdTarget::HandleUpdateCommand(UINT id, std::function<void(CCmdUI*)> handler)
{
    m_updates[id] = std::move(handler);
}

void CCmdTarget::HandleUpdateCommandRange(UINT first, UINT last, std::function<void(CCmdUI*)> handler)
{
    m_updateRanges.push_back({{first, last}, std::move(handler)});
}

BOOL CCmdTarget::OnCmdMsg(UINT id, UINT code)
{
    if (auto it = m_commands.find({id, code}); it != m_commands.end()) {
        auto handler = it->second;  // the handler may replace itself
        handler();
        return TRUE;
    }
    // Ranges hold no notification code, so they serve code 0 only.
    if (code != 0)
        return FALSE;
    for (const auto& [range, fn] : m_commandRanges)
        if (id >= range.first && id <= range.last) {
            // Copied because the handler may add ranges, which can reallocate the vector and
            // destroy the function while it runs.
            auto handler = fn;
            handler(id);
            return TRUE;
        }
    return FALSE;
}

BOOL CCmdTarget::OnUpdateCmdUI(CCmdUI* ui)
{
    if (auto it = m_updates.find(ui->m_nID); it != m_updates.end()) {
        auto handler = it->second;
        handler(ui);
        return TRUE;
    }
    for (const auto& [range, fn] : m_updateRanges)
        if (ui->m_nID >= range.first && ui->m_nID <= range.last) {
            auto handler = fn;
            handler(ui);
            return TRUE;
        }
    return FALSE;
}

BOOL CCmdTarget::HasCommandHandler(UINT id, UINT code)
{
    if (m_commands.count({id, code}))
        return TRUE;
    if (code != 0)
        return FALSE;
    for (const auto& [range, fn] : m_commandRanges)
        if (id >= range.first && id <= range.last)
            return TRUE;
    return FALSE;
}
