/*
 * Builds menus from registered templates, searches and edits them, refreshes their state from a
 * command target and maps keys to commands. A menu owns its popups, so lookups and deletions by
 * command descend into them, while those by position stay in the one menu. Popups and separators
 * are passed over whenever a command id is compared, since their id is 0.
 */
#include "platform/ui/Menu.h"

#include "platform/ui/Afx.h"
#include "platform/ui/ResourceTable.h"

#include <algorithm>

void RegisterMenuTemplate(const MenuTemplate& tmpl)
{
    RegisterResource(tmpl.id, tmpl);
}

const MenuTemplate* FindMenuTemplate(UINT id)
{
    return FindResource<MenuTemplate>(id);
}

BOOL CMenu::LoadMenu(UINT id)
{
    // When no template is found, the existing items stay, as they are cleared only after this
    // check.
    const MenuTemplate* tmpl = FindMenuTemplate(id);
    if (!tmpl)
        return FALSE;
    m_items.clear();
    // The open popup at each depth; items of depth n go into open[n].
    std::vector<CMenu*> open{this};
    for (const MenuTemplateItem& entry : tmpl->items) {
        // The depth must already have an open menu. After a popup at depth 0 and a command at
        // depth 1, an entry at depth 2 fails here, and the items added so far remain.
        if (entry.depth >= open.size())
            return FALSE;  // an item below something that is no popup
        // This only ever shrinks the list, closing deeper popups: going back to depth 0 leaves
        // just this menu open.
        open.resize(entry.depth + 1u);
        CMenu* menu = open.back();
        const std::string text = entry.text ? entry.text : "";
        if (entry.flags & MF_POPUP) {
            menu->AppendPopup(text, std::make_unique<CMenu>());
            // AppendPopup sets MF_POPUP alone, so the template's other bits, such as MF_GRAYED,
            // are added afterwards.
            menu->m_items.back().flags |= entry.flags & ~MF_POPUP;
            // The pointer stays valid while the item vector grows, because the popup lives on the
            // heap and only its unique_ptr moves.
            open.push_back(menu->m_items.back().popup.get());
        } else {
            menu->AppendMenu(entry.flags, entry.id, text);
        }
    }
    return TRUE;
}

BOOL CMenu::AppendMenu(UINT flags, UINT id, const std::string& text)
{
    // InsertMenu refuses a call without MF_BYPOSITION, so the flag is added here.
    return InsertMenu(static_cast<UINT>(m_items.size()), flags | MF_BYPOSITION, id, text);
}

BOOL CMenu::InsertMenu(UINT position, UINT flags, UINT id, const std::string& text)
{
    // Popups are turned away because they need a menu to own; AppendPopup is their way in.
    if ((flags & MF_POPUP) || !(flags & MF_BYPOSITION))
        return FALSE;
    Item item;
    // MF_BYPOSITION belongs to the call and not to the item, so it is kept out of the state that
    // GetMenuState returns.
    item.flags = flags & ~MF_BYPOSITION;
    item.id = (flags & MF_SEPARATOR) ? 0 : id;
    item.text = (flags & MF_SEPARATOR) ? std::string() : text;
    m_items.insert(m_items.begin() + std::min<size_t>(position, m_items.size()), std::move(item));
    return TRUE;
}

BOOL CMenu::AppendPopup(const std::string& text, std::unique_ptr<CMenu> popup)
{
    if (!popup)
        return FALSE;
    Item item;
    item.flags = MF_POPUP;
    item.text = text;
    item.popup = std::move(popup);
    m_items.push_back(std::move(item));
    return TRUE;
}

BOOL CMenu::DeleteMenu(UINT item, UINT flags)
{
    if (flags & MF_BYPOSITION) {
        if (item >= m_items.size())
            return FALSE;
        m_items.erase(m_items.begin() + item);
        return TRUE;
    }
    for (auto it = m_items.begin(); it != m_items.end(); ++it) {
        if (!(it->flags & (MF_POPUP | MF_SEPARATOR)) && it->id == item) {
            // The erase invalidates the iterator, so the loop must end here. One item is removed
            // per call, even if the command occurs again.
            m_items.erase(it);
            return TRUE;
        }
        if (it->popup && it->popup->DeleteMenu(item, flags))
            return TRUE;
    }
    return FALSE;
}

UINT CMenu::GetMenuItemID(int position) const
{
    if (position < 0 || position >= GetMenuItemCount())
        return 0xFFFFFFFF;
    const Item& item = m_items[static_cast<size_t>(position)];
    return (item.flags & MF_POPUP) ? 0xFFFFFFFF : item.id;
}

CMenu* CMenu::GetSubMenu(int position) const
{
    if (position < 0 || position >= GetMenuItemCount())
        return nullptr;
    return m_items[static_cast<size_t>(position)].popup.get();
}

CMenu::Item* CMenu::Find(UINT item, UINT flags)
{
    return const_cast<Item*>(static_cast<const CMenu*>(this)->Find(item, flags));
}

const CMenu::Item* CMenu::Find(UINT item, UINT flags) const
{
    // A position can name any item, popups included. A command is searched in menu order, going
    // into each popup before the items after it.
    if (flags & MF_BYPOSITION)
        return item < m_items.size() ? &m_items[item] : nullptr;
    for (const Item& entry : m_items) {
        if (!(entry.flags & (MF_POPUP | MF_SEPARATOR)) && entry.id == item)
            return &entry;
        if (entry.popup)
            if (const Item* inner = entry.popup->Find(item, flags))
                return inner;
    }
    return nullptr;
}

std::string CMenu::GetMenuString(UINT item, UINT flags) const
{
    const Item* entry = Find(item, flags);
    return entry ? entry->text : std::string();
}

UINT CMenu::GetMenuState(UINT item, UINT flags) const
{
    const Item* entry = Find(item, flags);
    // The value for a missing item has every bit set, so callers must check for it before testing
    // single flags.
    return entry ? entry->flags : 0xFFFFFFFF;
}

void CMenu::UpdateItems(CCmdTarget* target)
{
    for (Item& item : m_items) {
        if (item.flags & (MF_POPUP | MF_SEPARATOR))
            continue;
        CCmdUI ui(item.id);
        ui.DoUpdate(target, TRUE);
        // What the handler left unset keeps its old value. Enabling clears both MF_GRAYED and
        // MF_DISABLED, since either may come from the template.
        if (ui.GetEnabled())
            item.flags = *ui.GetEnabled() ? item.flags & ~(MF_GRAYED | MF_DISABLED) : item.flags | MF_GRAYED;
        // Both mark bits are cleared first, so an item can change between a check mark and a round
        // mark.
        if (ui.GetCheck())
            item.flags = (item.flags & ~(MF_CHECKED | MFT_RADIOCHECK)) | (*ui.GetCheck() ? MF_CHECKED : 0u) |
                         (ui.IsRadio() ? MFT_RADIOCHECK : 0u);
        if (ui.GetText())
            item.text = *ui.GetText();
    }
}

void RegisterAcceleratorTable(UINT id, const std::vector<ACCEL>& table)
{
    RegisterResource(id, table);
}

const std::vector<ACCEL>* FindAcceleratorTable(UINT id)
{
    return FindResource<std::vector<ACCEL>>(id);
}

WORD FindAcceleratorCommand(const std::vector<ACCEL>& table, int vk)
{
    // The held keys are put into the same bits as fVirt so that one comparison covers all three.
    // With Ctrl and Shift held, an entry for Ctrl alone does not match.
    BYTE held = static_cast<BYTE>((AfxIsKeyDown(VK_CONTROL) ? FCONTROL : 0) | (AfxIsKeyDown(VK_SHIFT) ? FSHIFT : 0) |
                                  (AfxIsKeyDown(VK_MENU) ? FALT : 0));
    // FVIRTKEY is masked out before comparing, and the first matching entry wins.
    for (const ACCEL& accel : table)
        if (accel.key == vk && (accel.fVirt & (FCONTROL | FSHIFT | FALT)) == held)
            return accel.cmd;
    return 0;
}
