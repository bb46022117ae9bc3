/*
 * Builds a button row from a registered template and keeps the button states in step with the
 * command route. LoadToolBar copies the template's buttons, so the template must be registered
 * before. OnUpdateCmdUI then asks the target about each command and stores the answers, and
 * ClickButton goes by the stored state without asking again.
 */
#include "platform/ui/ToolBar.h"

#include "platform/ui/PaintDC.h"
#include "platform/ui/ResourceTable.h"


void RegisterToolBarTemplate(const ToolBarTemplate& tmpl)
{
    RegisterResource(tmpl.id, tmpl);
}

const ToolBarTemplate* FindToolBarTemplate(UINT id)
{
    return FindResource<ToolBarTemplate>(id);
}

BOOL CToolBar::Create(CWnd* parent, UINT id)
{
    return CreateEx(0, "ToolbarWindow32", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 800, 30), parent, id);
}

BOOL CToolBar::LoadToolBar(UINT resourceId)
{
    const ToolBarTemplate* tmpl = FindToolBarTemplate(resourceId);
    if (!tmpl)
        return FALSE;
    m_buttonSize = tmpl->buttonSize;
    m_buttons.clear();
    // Commands start enabled, so they can be clicked before the first update; separators have no
    // state bits.
    for (const ToolBarButton& b : tmpl->buttons)
        m_buttons.push_back({b.id, b.picture, static_cast<BYTE>(b.id ? TBSTATE_ENABLED : 0)});
    Changed(WindowChange::Items);
    return TRUE;
}

UINT CToolBar::GetItemID(int index) const
{
    return index >= 0 && index < GetCount() ? m_buttons[static_cast<size_t>(index)].id : 0;
}

int CToolBar::CommandToIndex(UINT id) const
{
    // Separators share id 0, so a search for 0 finds nothing instead of the first separator.
    for (int i = 0; i < GetCount(); ++i)
        if (id != 0 && m_buttons[static_cast<size_t>(i)].id == id)
            return i;
    return -1;
}

BYTE CToolBar::GetButtonState(int index) const
{
    return index >= 0 && index < GetCount() ? m_buttons[static_cast<size_t>(index)].state : 0;
}

void CToolBar::DrawButton(int index, CPaintDC& dc, const CRect& box) const
{
    if (index >= 0 && index < GetCount())
        if (ToolPicture picture = m_buttons[static_cast<size_t>(index)].picture)
            picture(dc, box);
}

void CToolBar::OnUpdateCmdUI(CCmdTarget* target)
{
    bool changed = false;
    for (Button& button : m_buttons) {
        if (button.id == 0)
            continue;
        CCmdUI ui(button.id);
        ui.DoUpdate(target, TRUE);
        BYTE state = button.state;
        // A missing answer leaves its bit as it was: a button in state 0x04 that is only told to
        // be checked becomes 0x05.
        if (ui.GetEnabled())
            state = *ui.GetEnabled() ? state | TBSTATE_ENABLED : state & ~TBSTATE_ENABLED;
        if (ui.GetCheck())
            state = *ui.GetCheck() ? state | TBSTATE_CHECKED : state & ~TBSTATE_CHECKED;
        // Updates run again and again while idle, so only a real difference is signalled.
        if (state != button.state) {
            button.state = state;
            changed = true;
        }
    }
    if (changed)
        Changed(WindowChange::State);
}

BOOL CToolBar::ClickButton(int index)
{
    UINT id = GetItemID(index);
    // Id 0 stands for a separator as well as for an index outside the row.
    if (id == 0 || !(GetButtonState(index) & TBSTATE_ENABLED) || !m_parent)
        return FALSE;
    m_parent->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), 0), 0);
    return TRUE;
}
