// The templates the framework makes from the table registry: one for every
// stored table and list form, each laid out without overlapping or clipped
// controls; a template of the program's own takes precedence.
#include "forms/DataTemplates.h"

#include "db/TableRegistry.h"
#include "forms/WndDBExt.h"
#include "platform/ui/Dialog.h"
#include "tests/support/DialogLayoutCheck.h"
#include "tests/support/HeadlessDriver.h"

#include <gtest/gtest.h>

namespace {

// A list form is a table description held in memory with a field on the list control that refers
// to another table. Both conditions on the field are needed: without a referenced table there is
// nothing to list.
bool IsListForm(const CDBTableDesc& desc)
{
    if (desc.nKind != DBKIND_MEMORY)
        return false;
    for (WORD i = 0; i < desc.nFields; ++i)
        if (desc.pFields[i].nCtrlId == IDC_DB_LIST && desc.pFields[i].nRefTableId != DB_NO_ID)
            return true;
    return false;
}

// Makes one line "id class caption" of each control, in template order. An empty caption leaves
// the blank at the end, hence "1015 Edit " in the comparisons.
std::vector<std::string> Items(const DialogTemplate& tmpl)
{
    std::vector<std::string> items;
    for (const DialogItem& item : tmpl.items)
        items.push_back(std::to_string(item.id) + " " + item.className + " " + item.caption);
    return items;
}

TEST(DataTemplates, EveryStoredTableAndListFormGetsATidyTemplate)
{
    CHeadlessDriver ui;
    WORD count = 0;
    const CDBTableDesc* tables = CTableRegistry::GetBuiltIn(count);
    int made = 0;
    for (WORD i = 0; i < count; ++i) {
        const CDBTableDesc& desc = tables[i];
        // A stored table counts only if it has a name; everything else must be a list form or is
        // passed over.
        if (!(desc.nKind == DBKIND_TABLE && desc.pszName) && !IsListForm(desc))
            continue;
        SCOPED_TRACE(desc.nId);
        const DialogTemplate* tmpl = EnsureDataTemplate(desc.nId);
        ASSERT_NE(tmpl, nullptr);
        // Templates not laid out by order are not measured and not counted in made.
        if (!tmpl->IsLaidOutByOrder())
            continue;
        CDialog dlg;
        ASSERT_TRUE(dlg.Create(desc.nId));
        EXPECT_EQ(CheckDialogLayout(dlg), std::vector<std::string>{});
        dlg.DestroyWindow();
        ++made;
    }
    // Guards against a loop that passes because it skipped nearly everything.
    EXPECT_GT(made, 60);
}

TEST(DataTemplates, TheRecordDialogShowsEachFieldByItsType)
{
    const DialogTemplate* tmpl = EnsureDataTemplate(202);  // Gewerkschaft
    ASSERT_NE(tmpl, nullptr);
    const std::vector<std::string> items = Items(*tmpl);
    auto has = [&](const std::string& line) { return std::find(items.begin(), items.end(), line) != items.end(); };
    // 65535 is the id shared by labels, which no field is bound to.
    EXPECT_TRUE(has("65535 Static Bezeichnung:"));
    EXPECT_TRUE(has("1015 Edit "));
    EXPECT_TRUE(has("1404 ComboBox "));          // a key of FIBUKonto: a choice
    EXPECT_TRUE(has("1715 Button ausgereiht"));  // a flag: a check box
    EXPECT_EQ(items.back(), "2 Button &Abbrechen");
    EXPECT_EQ(std::string(tmpl->caption), "Gewerkschaft bearbeiten");
}

TEST(DataTemplates, TheListDialogOffersTheListCommands)
{
    const DialogTemplate* tmpl = EnsureDataTemplate(190);  // the bookkeeping accounts
    ASSERT_NE(tmpl, nullptr);
    // The whole list is compared, so order matters as well as content. Id 2 is IDCANCEL: the list
    // is closed by the cancel command under another caption.
    EXPECT_EQ(Items(*tmpl), (std::vector<std::string>{"65535 Static &Suchen:", "1721 Edit ", "1040 SysListView32 ",
                                                      "1027 Button &Neu", "1128 Button &Bearbeiten",
                                                      "1032 Button &Löschen", "2 Button &Schließen"}));
    EXPECT_EQ(EnsureDataTemplate(65527), nullptr);  // a query: neither table nor list form
}

TEST(DataTemplates, AProgramTemplateTakesPrecedence)
{
    // Static because the registry hands back the address of this very object, so it has to outlive
    // the test.
    static const DialogTemplate own{217,
                                    "Kostenstelle bearbeiten",
                                    WS_POPUP | WS_CAPTION,
                                    0,
                                    0,
                                    {
                                        {IDOK, "Button", "&Ok", BS_DEFPUSHBUTTON | WS_TABSTOP, 0, 0, 0, 0},
                                    }};
    RegisterDialogTemplate(own);
    // Compares addresses, not contents: a generated template with the same caption would fail.
    EXPECT_EQ(EnsureDataTemplate(217), &own);
}

}  // namespace
