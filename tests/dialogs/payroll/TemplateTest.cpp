// The templates of the payroll and administration dialogs against what the
// dialogs' code needs: captions, the controls every handler touches, every
// field the table registry binds to a control, and the list columns.
#include "dialogs/payroll/PayrollTemplates.h"

#include "db/TableRegistry.h"
#include "tests/support/SchemaFixture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

class TemplateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FullSchemaTemplatePath();  // installs the built-in registry
        RegisterPayrollTemplates();
    }
    static std::set<UINT> Controls(UINT id)
    {
        std::set<UINT> ids;
        if (const DialogTemplate* tmpl = FindDialogTemplate(id))
            for (const DialogItem& item : tmpl->items)
                ids.insert(item.id);
        return ids;
    }
};

struct Dialog {
    UINT id;
    const char* caption;
    std::vector<UINT> controls;  // every control the dialog's code touches
};

const Dialog kDialogs[] = {
    {264, "Abrechnungen löschen", {2270, IDOK, IDCANCEL}},
    {400, "Schnelldruck",         {1721, 4156, 1987, 1988, 1034, IDCANCEL}},
    {167, "Fehlerbehebung",       {1696, 2229, IDOK}},
    {411, "Datenbank-Abfrage",    {4266, 1327, IDOK, IDCANCEL}},
    {248, "Urlaub bearbeiten",       {1081, 1184, 1096, IDOK, IDCANCEL}},
    {223, "Krankenstand bearbeiten", {1081, 1184, 1096, IDOK, IDCANCEL}},
    {243, "Ruhezeit bearbeiten",     {1081, 1184, IDOK, IDCANCEL}},
    {297, "Schwerarbeitszeit bearbeiten", {1081, 1184, 2217, IDOK, IDCANCEL}},
};

}  // namespace

TEST_F(TemplateTest, EveryDialogHasItsCaptionAndTheControlsItsCodeTouches)
{
    for (const Dialog& dialog : kDialogs) {
        const DialogTemplate* tmpl = FindDialogTemplate(dialog.id);
        ASSERT_NE(tmpl, nullptr) << dialog.id;
        EXPECT_STREQ(tmpl->caption, dialog.caption);
        const std::set<UINT> controls = Controls(dialog.id);
        for (UINT id : dialog.controls)
            EXPECT_TRUE(controls.count(id)) << dialog.id << ": " << id;
    }
}

TEST_F(TemplateTest, EveryFieldWithAControlFindsItOnTheTemplate)
{
    for (const Dialog& dialog : kDialogs) {
        const CDBTableDesc* desc = CTableRegistry::Find(static_cast<WORD>(dialog.id));
        ASSERT_NE(desc, nullptr) << dialog.id;
        const std::set<UINT> controls = Controls(dialog.id);
        for (WORD i = 0; i < desc->nFields; ++i) {
            const WORD ctrl = desc->pFields[i].nCtrlId;
            if (ctrl != 65535) {
                EXPECT_TRUE(controls.count(ctrl)) << dialog.id << ": field " << i << " on " << ctrl;
            }
        }
    }
}

TEST_F(TemplateTest, TheListsHaveTheirColumns)
{
    struct Columns {
        WORD id;
        std::vector<std::pair<std::string, int>> columns;
    };
    const Columns cases[] = {
        {167, {{"Element", 125}, {"Wert vorhanden", 140}, {"Wert empfohlen", 140}, {"Status", 57}, {"Pfad", 400}}},
        {400, {{"Nr", 50}, {"Bezeichnung", 350}}},
    };
    for (const Columns& c : cases) {
        const CDBTableDesc* desc = CTableRegistry::Find(c.id);
        ASSERT_NE(desc, nullptr);
        ASSERT_EQ(desc->nListColumns, static_cast<short>(c.columns.size())) << c.id;
        for (size_t i = 0; i < c.columns.size(); ++i) {
            EXPECT_EQ(desc->pListColumns[i].pszCaption, c.columns[i].first);
            EXPECT_EQ(desc->pListColumns[i].nWidth, c.columns[i].second);
        }
    }
}
