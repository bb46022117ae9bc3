/*
 * Builds dialog templates from table descriptions at run time. EnsureDataTemplate prefers a
 * registered template; failing that, it looks up the description and chooses MakeRecordTemplate
 * for a stored table or MakeListTemplate for a memory record with a list field. The result is kept
 * in Made() and registered under its id, so a later call finds it at the first step. Items carry
 * no positions, just their order and a column-break flag.
 */
#include "forms/DataTemplates.h"

#include "db/TableRegistry.h"
#include "values/Type.h"
#include "forms/WndDBExt.h"
#include "platform/ui/DialogTemplate.h"

#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace {

constexpr DWORD kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr DWORD kLabel = SS_LEFT;
constexpr DWORD kEdit = WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;

// The made templates and the texts their lines point to live as long as
// the program.
struct CMadeTemplates {
    std::map<WORD, std::unique_ptr<DialogTemplate>> templates;
    // A deque does not move its elements when it grows at the end, so the pointers Keep has handed
    // out stay valid. In a vector, growth would move the strings and leave the templates with
    // dangling captions.
    std::deque<std::string> texts;

    const char* Keep(std::string text) { return texts.emplace_back(std::move(text)).c_str(); }
};

CMadeTemplates& Made()
{
    static CMadeTemplates made;
    return made;
}

DialogItem Item(UINT id, const char* className, const char* caption, DWORD style)
{
    return DialogItem{id, className, caption, style, 0, 0, 0, 0};
}

// A long record spreads over columns of this many rows.
constexpr int kRowsPerColumn = 14;

// Adds one row: a flag becomes a single check box that carries the name itself, any other type a
// label followed by its control. The layout flag goes on the row's first item, so a column break
// never separates a label from its control.
void AddFieldControl(DialogTemplate& tmpl, const CDBFieldDesc& field, WORD nLayout)
{
    CMadeTemplates& made = Made();
    const std::string name = field.pszName;
    switch (field.nType) {
    case TYPE_BOOL:
    case TYPE_BOOLEX: {
        DialogItem check = Item(field.nCtrlId, "Button", made.Keep(name), BS_AUTOCHECKBOX | WS_TABSTOP);
        check.layout = nLayout;
        tmpl.items.push_back(check);
        return;
    }
    default:
        break;
    }
    DialogItem label = Item(0xFFFF, "Static", made.Keep(name + ":"), kLabel);
    label.layout = nLayout;
    tmpl.items.push_back(label);
    // A key without a referenced table has nothing to choose from and falls through to the plain
    // edit.
    if (field.nType == TYPE_KEY && field.nRefTableId != DB_NO_ID)
        tmpl.items.push_back(Item(field.nCtrlId, "ComboBox", "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP));
    else if (field.nType == TYPE_MEMO)
        tmpl.items.push_back(Item(field.nCtrlId, "Edit", "", kEdit | ES_MULTILINE | WS_VSCROLL));
    else if (field.nType == TYPE_PASSWORD)
        tmpl.items.push_back(Item(field.nCtrlId, "Edit", "", kEdit | ES_PASSWORD));
    else
        tmpl.items.push_back(Item(field.nCtrlId, "Edit", "", kEdit));
}

std::unique_ptr<DialogTemplate> MakeRecordTemplate(const CDBTableDesc& desc)
{
    auto tmpl = std::make_unique<DialogTemplate>(DialogTemplate{
        desc.nId, Made().Keep(std::string(desc.pszName) + " bearbeiten"), kDialogStyle, 0, 0, {}});
    std::set<WORD> taken;
    for (WORD i = 0; i < desc.nFields; ++i) {
        const CDBFieldDesc& field = desc.pFields[i];
        // The insert stands last, so skipped fields do not enter the set and its size stays the
        // number of rows. It fails on a control id already taken: of two fields sharing an id, the
        // first gets the row.
        if (!field.pszName || field.nCtrlId == DB_NO_ID || field.nCtrlId == IDC_DB_LIST ||
            !taken.insert(field.nCtrlId).second)
            continue;
        // The set already contains the current field. At the 15th row (15 - 1) % 14 is 0 and a new
        // column starts, likewise at the 29th; the size test keeps the first row from starting
        // one.
        const bool newColumn = taken.size() > 1 && (taken.size() - 1) % kRowsPerColumn == 0;
        AddFieldControl(*tmpl, field, newColumn ? LAYOUT_NEWCOLUMN : 0);
    }
    tmpl->items.push_back(Item(IDOK, "Button", "&Ok", BS_DEFPUSHBUTTON | WS_TABSTOP));
    tmpl->items.push_back(Item(IDCANCEL, "Button", "&Abbrechen", WS_TABSTOP));
    return tmpl;
}

std::unique_ptr<DialogTemplate> MakeListTemplate(const CDBTableDesc& form, const CDBTableDesc& listed)
{
    // The id comes from the form, the caption from the listed table. Edit is the default button,
    // so Enter leads to OnEditRecord, and closing goes through IDCANCEL since there is no OK
    // button.
    auto tmpl = std::make_unique<DialogTemplate>(DialogTemplate{
        form.nId, Made().Keep(std::string(listed.pszName) + " bearbeiten"), kDialogStyle, 0, 0, {}});
    // clang-format off
    tmpl->items = {
        Item(0xFFFF,        "Static",        "&Suchen:",      kLabel),
        Item(IDC_DB_SEARCH, "Edit",          "",              kEdit),
        Item(IDC_DB_LIST,   "SysListView32", "",              LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP),
        Item(IDC_DB_NEW,    "Button",        "&Neu",          WS_TABSTOP),
        Item(IDC_DB_EDIT,   "Button",        "&Bearbeiten",   BS_DEFPUSHBUTTON | WS_TABSTOP),
        Item(IDC_DB_DELETE, "Button",        "&Löschen",      WS_TABSTOP),
        Item(IDCANCEL,      "Button",        "&Schließen",    WS_TABSTOP),
    };
    // clang-format on
    return tmpl;
}

// The table or query the list field of a form record refers to.
const CDBTableDesc* ListedTable(const CDBTableDesc& form)
{
    // The first list field with a reference decides. The lookup itself can also give null, which
    // the caller treats like a form without a list.
    for (WORD i = 0; i < form.nFields; ++i)
        if (form.pFields[i].nCtrlId == IDC_DB_LIST && form.pFields[i].nRefTableId != DB_NO_ID)
            return CTableRegistry::Find(form.pFields[i].nRefTableId);
    return nullptr;
}

}  // namespace

const DialogTemplate* EnsureDataTemplate(WORD nTemplateId)
{
    if (const DialogTemplate* pTemplate = FindDialogTemplate(nTemplateId))
        return pTemplate;
    const CDBTableDesc* pDesc = CTableRegistry::Find(nTemplateId);
    if (!pDesc)
        return nullptr;
    std::unique_ptr<DialogTemplate> made;
    if (pDesc->nKind == DBKIND_TABLE && pDesc->pszName) {
        made = MakeRecordTemplate(*pDesc);
    } else if (pDesc->nKind == DBKIND_MEMORY) {
        if (const CDBTableDesc* pListed = ListedTable(*pDesc); pListed && pListed->pszName)
            made = MakeListTemplate(*pDesc, *pListed);
    }
    if (!made)
        return nullptr;
    // Taken before the move, which empties the unique_ptr but leaves the template at its address.
    const DialogTemplate* pTemplate = made.get();
    Made().templates[nTemplateId] = std::move(made);
    RegisterDialogTemplate(*pTemplate);
    return pTemplate;
}
