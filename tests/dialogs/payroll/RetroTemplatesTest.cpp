// The templates of the retro-calculation list, the choice of its first month
// and the pay distribution against what their code touches and what the
// table registry binds; the list column of the retro-calculations.
#include "db/TableRegistry.h"
#include "dialogs/payroll/PayrollTemplates.h"
#include "forms/WndDBExt.h"
#include "tests/support/SchemaFixture.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

std::set<UINT> RetroControls(UINT id)
{
    std::set<UINT> ids;
    if (const DialogTemplate* tmpl = FindDialogTemplate(id))
        for (const DialogItem& item : tmpl->items)
            ids.insert(item.id);
    return ids;
}

// The pay distribution shows the lines of a payroll record only: every other
// bound control of table 150 is the record dialog's.
std::set<UINT> RecordControlsButTheLines()
{
    std::set<UINT> ids;
    const CDBTableDesc* desc = CTableRegistry::Find(150);
    for (WORD i = 0; desc && i < desc->nFields; ++i)
        if (desc->pFields[i].nCtrlId != 65535 && desc->pFields[i].nCtrlId != IDC_DB_LIST)
            ids.insert(desc->pFields[i].nCtrlId);
    return ids;
}

TEST(RetroTemplatesTest, EveryDialogHasItsCaptionTheControlsItsCodeTouchesAndItsFields)
{
    FullSchemaTemplatePath();
    RegisterPayrollTemplates();
    struct Dialog {
        UINT id;
        WORD record;
        const char* caption;
        std::vector<UINT> controls;
        std::set<UINT> notOnPage;
    };
    const Dialog dialogs[] = {
        {155, 155, "Aufrollung", {IDC_DB_LIST, IDC_DB_NEW, IDC_DB_EDIT, IDC_DB_DELETE, IDOK}, {}},
        {156,
         156,
         "Aufrollung erstellen ab",
         {1262, 1263, 1264, 1265, 1266, 1267, 1268, 1269, 1270, 1271, 1272, 1273, IDOK, IDCANCEL},
         {}},
        {310,
         150,
         "Entgelt verteilen",
         {IDC_DB_LIST, IDC_DB_NEW, IDC_DB_EDIT, IDC_DB_DELETE, IDOK, IDCANCEL},
         RecordControlsButTheLines()},
    };
    for (const Dialog& dialog : dialogs) {
        SCOPED_TRACE(dialog.id);
        const DialogTemplate* tmpl = FindDialogTemplate(dialog.id);
        ASSERT_NE(tmpl, nullptr);
        EXPECT_STREQ(tmpl->caption, dialog.caption);
        const std::set<UINT> controls = RetroControls(dialog.id);
        for (UINT id : dialog.controls)
            EXPECT_TRUE(controls.count(id)) << id;
        const CDBTableDesc* desc = CTableRegistry::Find(dialog.record);
        ASSERT_NE(desc, nullptr);
        for (WORD i = 0; i < desc->nFields; ++i) {
            const UINT ctrl = desc->pFields[i].nCtrlId;
            if (ctrl != 65535) {
                EXPECT_EQ(controls.count(ctrl), dialog.notOnPage.count(ctrl) ? 0u : 1u)
                    << "field " << i << " on " << ctrl;
            }
        }
    }
    // The months, January to December, as one radio group.
    const DialogTemplate* monat = FindDialogTemplate(156);
    ASSERT_NE(monat, nullptr);
    std::vector<std::string> months;
    for (const DialogItem& item : monat->items)
        if (item.id >= 1262 && item.id <= 1273)
            months.push_back(item.caption);
    EXPECT_EQ(months, (std::vector<std::string>{"Jänner", "Februar", "März", "April", "Mai", "Juni", "Juli", "August",
                                                "September", "Oktober", "November", "Dezember"}));
    const CDBTableDesc* query = CTableRegistry::Find(65521);
    ASSERT_NE(query, nullptr);
    ASSERT_EQ(query->nListColumns, 1);
    EXPECT_STREQ(query->pListColumns[0].pszCaption, "Aufrollung für Monat");
    EXPECT_EQ(query->pListColumns[0].nWidth, 426);
    EXPECT_EQ(query->pListColumns[0].nAlign, 0);
}

}  // namespace
