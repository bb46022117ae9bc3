// Menus and accelerator tables as the program's resources describe them.
//
// A menu is a list of items: a command (id and text, the text with "&"
// before its mnemonic and "\t" before the shortcut shown, "Strg+D"), a
// separator, or a popup that holds a menu of its own. Items keep an enabled
// and a checked state (a check mark, or a round mark for a choice of one);
// the frame sets both through the command-update route right before a popup
// opens, so a menu always shows the state of the moment.
//
// Menu templates and accelerator tables are data, registered once per id
// like dialog templates. A template lists its items in order, each with its
// depth: depth 0 items are the top-level popups, and an item of depth n
// belongs to the last item of depth n - 1 before it, which must be a popup.
#pragma once

#include "platform/ui/CmdTarget.h"
#include "platform/ui/WinUser.h"

#include <memory>
#include <string>
#include <vector>

struct MenuTemplateItem {
    BYTE depth;
    UINT flags;  // MF_POPUP, MF_SEPARATOR, MF_GRAYED, MF_CHECKED ...
    UINT id;     // command id (0 for popups and separators)
    const char* text;
};

struct MenuTemplate {
    UINT id;
    std::vector<MenuTemplateItem> items;
};

void RegisterMenuTemplate(const MenuTemplate& tmpl);
const MenuTemplate* FindMenuTemplate(UINT id);

class CMenu {
public:
    struct Item {
        UINT id = 0;
        UINT flags = MF_STRING;
        std::string text;
        std::unique_ptr<CMenu> popup;
    };

    CMenu() = default;
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    // Replaces the items by those of the registered template; FALSE when no
    // template has the id.
    BOOL LoadMenu(UINT id);

    BOOL AppendMenu(UINT flags, UINT id = 0, const std::string& text = std::string());
    BOOL AppendPopup(const std::string& text, std::unique_ptr<CMenu> popup);
    // A command or separator before the item at the position (MF_BYPOSITION
    // must be given); past the end it is appended.
    BOOL InsertMenu(UINT position, UINT flags, UINT id = 0, const std::string& text = std::string());
    // Removes an item (MF_BYPOSITION: the position; else the first item of
    // that command, also inside popups); a popup goes with its menu.
    BOOL DeleteMenu(UINT item, UINT flags);

    int GetMenuItemCount() const { return static_cast<int>(m_items.size()); }
    // 0 for a separator, 0xFFFFFFFF for a popup.
    UINT GetMenuItemID(int position) const;
    CMenu* GetSubMenu(int position) const;
    std::string GetMenuString(UINT item, UINT flags) const;
    // MF_* state bits of the item, 0xFFFFFFFF when there is no such item.
    UINT GetMenuState(UINT item, UINT flags) const;

    const std::vector<Item>& GetItems() const { return m_items; }

    // Sets every command item of this menu (not of its popups) through the
    // target's update route; items nobody updates are enabled exactly when
    // the target would take their command.
    void UpdateItems(CCmdTarget* target);

private:
    Item* Find(UINT item, UINT flags);
    const Item* Find(UINT item, UINT flags) const;
    std::vector<Item> m_items;
};

// ---- accelerator tables ----
struct ACCEL {
    BYTE fVirt;  // FVIRTKEY with FCONTROL, FSHIFT, FALT
    WORD key;    // virtual key ('A' .. 'Z', VK_F1 ...)
    WORD cmd;
};

void RegisterAcceleratorTable(UINT id, const std::vector<ACCEL>& table);
const std::vector<ACCEL>* FindAcceleratorTable(UINT id);
// The command of the entry for this key with the modifier keys held right
// now (Ctrl, Shift and Alt must match exactly); 0 when none.
WORD FindAcceleratorCommand(const std::vector<ACCEL>& table, int vk);
