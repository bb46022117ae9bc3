// The templates of the user list and the user's record dialog: every field
// of table "Benutzer" with a control stands on the record dialog, and every
// control the dialogs' handlers touch exists.
#include "db/TableIds.h"
#include "db/TableRegistry.h"
#include "dialogs/master/MasterDialogs.h"
#include "dialogs/master/users/BenutzerStammDlg.h"
#include "forms/DialogRegistry.h"
#include "forms/WndDBExt.h"
#include "platform/ui/DialogTemplate.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// An unknown template gives an empty set, so each count asked of it is 0 and the comparison with 1
// fails.
std::set<UINT> ControlIds(UINT templateId)
{
    std::set<UINT> ids;
    if (const DialogTemplate* tmpl = FindDialogTemplate(templateId))
        for (const DialogItem& item : tmpl->items)
            ids.insert(item.id);
    return ids;
}

TEST(UserTemplates, FieldsAndHandledControlsAreOnTheTemplates)
{
    CDialogRegistry registry;
    // Must run before the templates are looked up. The local registry is only handed over here;
    // the test reads nothing back from it.
    RegisterMasterDialogs(registry);
    const std::set<UINT> record = ControlIds(DBID_BENUTZER);
    WORD count = 0;
    // GetBuiltIn sets count to the length of the array, so the loop must come after it.
    const CDBTableDesc* tables = CTableRegistry::GetBuiltIn(count);
    int checked = 0;
    for (WORD i = 0; i < count; ++i) {
        if (tables[i].nId != DBID_BENUTZER)
            continue;
        // 65535 marks a field without a control; the others must be on the record template.
        for (WORD f = 0; f < tables[i].nFields; ++f)
            if (tables[i].pFields[f].nCtrlId != 65535) {
                EXPECT_EQ(record.count(tables[i].pFields[f].nCtrlId), 1u) << tables[i].pFields[f].pszName;
                ++checked;
            }
    }
    // Guards the loop against passing without work: if the table were absent, nothing would be
    // compared and checked would stay 0. Binding a further field to a control means raising this
    // number.
    EXPECT_EQ(checked, 4);  // Name, Rechte, the two rights
    for (UINT id :
         std::initializer_list<UINT>{IDC_BENUTZER_NAME, IDC_BENUTZER_ALLE, IDC_BENUTZER_BESCHRAENKT,
                                     IDC_BENUTZER_NUR_EXPORT, IDC_BENUTZER_EINAUSTRITT, IDC_BENUTZER_VERWALTUNG,
                                     IDC_BENUTZER_KENNWORT_AENDERN, IDC_BENUTZER_KENNWORT_ALT,
                                     IDC_BENUTZER_KENNWORT_NEU, IDC_BENUTZER_BESTAETIGUNG, UINT(IDOK), UINT(IDCANCEL)})
        EXPECT_EQ(record.count(id), 1u) << id;
    // The list dialog is a template of its own, with the buttons whose permissions the handlers
    // decide.
    const std::set<UINT> list = ControlIds(DBID_BENUTZER_STAMM);
    for (UINT id : {UINT(IDC_DB_LIST), UINT(IDC_DB_NEW), UINT(IDC_DB_EDIT), UINT(IDC_DB_DELETE), UINT(IDOK)})
        EXPECT_EQ(list.count(id), 1u) << id;
}

}  // namespace
