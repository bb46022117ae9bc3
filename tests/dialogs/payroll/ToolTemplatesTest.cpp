// The templates of the options, settings and page-setup dialogs: every
// field of the record with a control stands on the dialog or one of its
// pages (except the option columns no page shows), and every control the
// dialogs' handlers touch exists.
#include "db/TableRegistry.h"
#include "db/TableIds.h"
#include "dialogs/payroll/PayrollDialogs.h"
#include "dialogs/payroll/tools/EinstellungenDlg.h"
#include "dialogs/payroll/tools/OptionenDlg.h"
#include "dialogs/payroll/tools/PageSetupDlg.h"
#include "forms/DialogRegistry.h"
#include "forms/WndDBExt.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

// Compares, for the options, settings and printer settings records, the control ids in the table
// with those on the templates. ControlIds merges a dialog and its pages into one set, FindTable
// fetches the field descriptions, and the test checks them against each TemplateCase in three
// passes: fields, exceptions, handled controls. A missing template is reported and skipped, so the
// rest of the set is still checked.
std::set<UINT> ControlIds(const std::vector<UINT>& templateIds)
{
    std::set<UINT> ids;
    for (UINT id : templateIds) {
        const DialogTemplate* tmpl = FindDialogTemplate(id);
        EXPECT_NE(tmpl, nullptr) << id;
        if (tmpl)
            for (const DialogItem& item : tmpl->items)
                ids.insert(item.id);
    }
    return ids;
}

// Searches the built-in tables in order and returns a pointer into them, or null for an unknown
// id, which the caller must check.
const CDBTableDesc* FindTable(WORD id)
{
    WORD count = 0;
    const CDBTableDesc* tables = CTableRegistry::GetBuiltIn(count);
    for (WORD i = 0; i < count; ++i)
        if (tables[i].nId == id)
            return &tables[i];
    return nullptr;
}

struct TemplateCase {
    WORD table;
    std::vector<UINT> templates;  // the dialog and its pages
    std::set<UINT> notOnAPage;    // controls of fields no page shows
    std::vector<UINT> handled;    // controls the handlers touch
};

TEST(ToolTemplates, FieldsAndHandledControlsAreOnTheTemplates)
{
    // Registration comes before the lookups below; the local registry itself is not read again.
    CDialogRegistry registry;
    RegisterPayrollDialogs(registry);
    const TemplateCase cases[] = {
        {DBID_OPTIONEN,
         {238, 252, 240, 241, 287, 291},
         {1380, 1684, 1749, 1714, 1492, 1570, 1493, 1494, 2054, 1495, 4096, 4143, 4144, 4145, 4267},
         {IDC_DB_TAB, IDC_DB_STANDARD, IDOK, IDCANCEL, IDC_OPTIONEN_AUSZAHLUNGSNACHWEIS, IDC_OPTIONEN_FIBU_TYP,
          IDC_OPTIONEN_BELEGART, IDC_OPTIONEN_BETRIEBSNUMMER, IDC_OPTIONEN_GESCHAEFTSJAHR, IDC_OPTIONEN_SV_PROG_DIR,
          IDC_OPTIONEN_SV_PROG_DIR_SUCHEN, IDC_OPTIONEN_RULEBOOK60, IDC_OPTIONEN_RULEBOOK_ISO, IDC_OPTIONEN_RULEBOOK90,
          IDC_OPTIONEN_RSBMGL, IDC_OPTIONEN_BILANZSTICHTAG, 1676}},
        {DBID_SETTINGS,
         {239},
         {},
         {IDC_EINST_FIXE_SICHERUNG, IDC_EINST_SICHERUNGSDATEI, IDC_EINST_SICHERUNGSDATEI_SUCHEN, IDC_EINST_EXPORTDIR,
          IDC_EINST_EXPORTDIR_SUCHEN, IDC_EINST_LAYOUTS_RUECKSETZEN, IDC_DB_STANDARD, IDOK, IDCANCEL}},
        {DBID_PRINTERSETTINGS,
         {244, 245, 246},
         {},
         {IDC_DB_TAB, IDC_DB_STANDARD, IDOK, IDCANCEL, 1389, 1390, 1391, 1392, 1393, 1394, 1395, 1396,
          IDC_PAGESETUP_PHYS_RAENDER}},
    };
    for (const TemplateCase& c : cases) {
        SCOPED_TRACE(c.table);
        const std::set<UINT> onTemplates = ControlIds(c.templates);
        const CDBTableDesc* table = FindTable(c.table);
        ASSERT_NE(table, nullptr);
        for (WORD i = 0; i < table->nFields; ++i) {
            const UINT ctrl = table->pFields[i].nCtrlId;
            // A field without a control (65535) has nothing to check, and one named as an
            // exception, such as 1380 of the options, gets its check in the next loop.
            if (ctrl == 65535 || c.notOnAPage.count(ctrl))
                continue;
            EXPECT_EQ(onTemplates.count(ctrl), 1u) << table->pFields[i].pszName;
        }
        // The reverse check keeps the exceptions current: once a page shows such a control, its
        // entry here fails and has to go, and the loop above then covers the field.
        for (UINT ctrl : c.notOnAPage)
            EXPECT_EQ(onTemplates.count(ctrl), 0u) << ctrl;
        for (UINT ctrl : c.handled)
            EXPECT_EQ(onTemplates.count(ctrl), 1u) << ctrl;
    }
}

}  // namespace
