// The templates of the casual workers' dialogs against what their code
// touches, and the list columns of their two queries.
#include "db/TableRegistry.h"
#include "dialogs/master/casual/CasualTemplates.h"
#include "dialogs/master/casual/FallweiseMonat.h"
#include "forms/WndDBExt.h"
#include "tests/support/SchemaFixture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

std::set<UINT> Controls(UINT id)
{
    std::set<UINT> ids;
    if (const DialogTemplate* tmpl = FindDialogTemplate(id))
        for (const DialogItem& item : tmpl->items)
            ids.insert(item.id);
    return ids;
}

TEST(CasualTemplates, EveryDialogHasItsCaptionAndTheControlsItsCodeTouches)
{
    FullSchemaTemplatePath();
    RegisterCasualTemplates();
    struct Dialog {
        UINT id;
        std::vector<UINT> controls;
    };
    const Dialog dialogs[] = {
        {301, {IDC_DB_SEARCH, IDC_DB_LIST, IDC_DB_EDIT, 2245, 2246, 2248, IDOK}},
        {302, {2232, IDC_DB_LIST, 2237, IDC_DB_NEW, 2238,  2261,  IDC_DB_EDIT, IDC_DB_DELETE, 2262, 2263, 2249, 2247,
               2250, 2252,        2245, 41637,      41638, 41550, 2253,        2254,          2255, 2256, 2257, IDOK}},
    };
    for (const Dialog& dialog : dialogs) {
        const DialogTemplate* tmpl = FindDialogTemplate(dialog.id);
        ASSERT_NE(tmpl, nullptr) << dialog.id;
        EXPECT_STREQ(tmpl->caption, "Fallweise (tageweise) Beschäftigte - Verwaltung");
        const std::set<UINT> controls = Controls(dialog.id);
        for (UINT id : dialog.controls)
            EXPECT_TRUE(controls.count(id)) << dialog.id << ": " << id;
    }
    // The calendar selects a continuous range and draws each day by the
    // day map.
    for (const DialogItem& item : FindDialogTemplate(302)->items)
        if (item.id == IDC_FW_KALENDER) {
            EXPECT_EQ(item.style & MCS_MULTISELECT, MCS_MULTISELECT);
            EXPECT_EQ(item.style & MCS_DAYSTATE, MCS_DAYSTATE);
        }
}

// Every field of the two queries with a control is on the dialog that shows
// the query: the worker list of 301 and the month list of 302 (both 1040).
TEST(CasualTemplates, TheQueriesShowTheirColumnsInTheLists)
{
    FullSchemaTemplatePath();
    RegisterCasualTemplates();
    const std::pair<WORD, UINT> tables[] = {{301, 301}, {302, 302}};
    for (const auto& [table, dialog] : tables) {
        const CDBTableDesc* desc = CTableRegistry::Find(table);
        ASSERT_NE(desc, nullptr);
        const std::set<UINT> controls = Controls(dialog);
        for (WORD i = 0; i < desc->nFields; ++i) {
            const WORD ctrl = desc->pFields[i].nCtrlId;
            if (ctrl != 65535) {
                EXPECT_TRUE(controls.count(ctrl)) << table << " field " << i << " on " << ctrl;
            }
        }
    }
    struct Columns {
        WORD table;
        std::vector<std::string> captions;
        int displayFields;
    };
    const Columns lists[] = {
        {302, {"Nr", "Nachname", "Vorname", "Geburtsdatum", "Ein-/Austritte", "Abrechnungen"}, 6},
        // "Fallw. Beschäft." is filled by the dialog, not by a field.
        {65199, {"Von", "Bis", "Fallw. Beschäft.", "Mindestang. am", "Abgerechnet am", "Anmeldung am"}, 5},
    };
    for (const Columns& list : lists) {
        const CDBTableDesc* desc = CTableRegistry::Find(list.table);
        ASSERT_NE(desc, nullptr);
        std::vector<std::string> captions;
        for (short c = 0; c < desc->nListColumns; ++c)
            captions.push_back(desc->pListColumns[c].pszCaption);
        EXPECT_EQ(captions, list.captions) << list.table;
        int shown = 0;
        for (WORD i = 0; i < desc->nFields; ++i)
            shown += desc->pFields[i].bDisplay != 0;
        EXPECT_EQ(shown, list.displayFields) << list.table;
    }
}

}  // namespace
