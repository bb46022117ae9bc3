// The templates of the payroll lists, the payroll record, the notifications
// and the change list against what their code needs and what the table
// registry binds: captions, the controls every handler touches, every field
// with a control, the list columns with their widths and alignment.
#include "db/TableRegistry.h"
#include "dialogs/payroll/PayrollTemplates.h"
#include "forms/WndDBExt.h"
#include "tests/support/SchemaFixture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// Compares dialog templates and table descriptions with expected values written out here, without
// opening a dialog. The fixture installs the registry and the templates, and both tests then look
// entries up by number. One test holds a template against the controls the code uses and against
// the controls the registry binds to fields; the other checks the list columns. Any lookup, the
// one in BasisControls included, has to come after SetUp.
class RecordTemplatesTest : public ::testing::Test {
protected:
    // Runs before each test, so both registrations are repeated within one process. The path
    // returned by the first call is not needed, only its effect.
    void SetUp() override
    {
        FullSchemaTemplatePath();  // installs the built-in registry
        RegisterPayrollTemplates();
    }
    // An unknown template gives an empty set, so the caller checks that the template exists first.
    // Ids shared by several items count once.
    static std::set<UINT> Controls(UINT id)
    {
        std::set<UINT> ids;
        if (const DialogTemplate* tmpl = FindDialogTemplate(id))
            for (const DialogItem& item : tmpl->items)
                ids.insert(item.id);
        return ids;
    }
};

// Template and record number can differ: dialog 157 binds the fields of record 140.
struct Dialog {
    UINT id;
    WORD record;  // the record whose fields it binds
    const char* caption;
    std::vector<UINT> controls;  // every control the dialog's code touches
    std::set<UINT> notOnPage;    // controls of fields that another dialog shows
};

// The fields of a payroll record that the calculation-basis pages show, not
// the record dialog: every bound control of table 150 but the results.
const std::set<UINT> kResults = {1119, 1165, 1168, 1183, 1329, 1328, 1528, 1517, 1518, 1526, 1527,
                                 1210, 1185, 1188, 1190, 1192, 1187, 1189, 1191, 1519, 1520, 1521,
                                 1522, 1523, 1524, 1525, 1177, 1180, 1322, 1163, 1193, 1194, 1197,
                                 1195, 1196, 1707, 1698, 1198, 1199, 1200, 1201, 1574, 1575};

// Worked out from the registry at run time, so a field newly bound in table 150 counts as
// belonging to the basis pages. If the record dialog shows it, its control has to be added to
// kResults or the test fails.
std::set<UINT> BasisControls()
{
    std::set<UINT> basis;
    const CDBTableDesc* desc = CTableRegistry::Find(150);
    // The table pointer is tested in the loop condition, so a missing table gives an empty set and
    // no crash. 65535 marks a field without a control.
    for (WORD i = 0; desc && i < desc->nFields; ++i)
        if (desc->pFields[i].nCtrlId != 65535 && !kResults.count(desc->pFields[i].nCtrlId))
            basis.insert(desc->pFields[i].nCtrlId);
    return basis;
}

// For dialog 150, control 1119 is among the results and must be on the template, while a bound
// control outside kResults must not be.
TEST_F(RecordTemplatesTest, EveryDialogHasItsCaptionTheControlsItsCodeTouchesAndItsFields)
{
    // Built inside the test body because BasisControls reads the registry, which is filled only
    // once SetUp has run.
    const Dialog dialogs[] = {
        {140,
         140,
         "Manuelle Abrechnung",
         {IDC_DB_SEARCH, IDC_DB_LIST, IDC_DB_NEW, IDC_DB_EDIT, IDC_DB_DELETE, 1515, 2251, IDOK},
         {}},
        {157,
         140,
         "Automatische Abrechnung",
         {IDC_DB_SEARCH, IDC_DB_LIST, IDC_DB_MARK_ALL, IDC_DB_MARK_NONE, IDC_DB_STANDARD, 2251, IDOK, IDCANCEL},
         {}},
        {150,
         150,
         "Abrechnung bearbeiten",
         {IDC_DB_LIST, 9000, IDC_DB_NEW, IDC_DB_EDIT, IDC_DB_DELETE, 4232, 1298, 1403, 1074, 1599, 2193,
          2198,        1994, 1995,       4223,        4224,          4233, 4234, 4253, 4254, IDOK, IDCANCEL},
         BasisControls()},
        {236, 236, "Benachrichtigungen anzeigen", {IDC_DB_LIST, IDOK}, {}},
        {158,
         158,
         "Aktuelle Benachrichtigungen der markierten Dienstnehmer anzeigen",
         {IDC_DB_LIST, IDOK, IDCANCEL},
         {}},
        {153, 153, "Benachrichtigungen des Dienstnehmers", {IDC_DB_LIST, IDOK}, {}},
        {237, 237, "Benachrichtigung bearbeiten", {1072, 1074, IDOK, IDCANCEL}, {}},
        // The change list fills list 1599 itself; the form's list field is bound to nothing.
        {253, 253, "Änderungen der Abrechnung", {1599, IDOK}, {IDC_DB_LIST}},
        {254, 254, "Änderungen der Abrechnung", {1599, 1604, 6, 7, IDCANCEL}, {IDC_DB_LIST}},
        {266, 266, "Änderungen der Abrechnung", {1599, IDOK, IDCANCEL}, {IDC_DB_LIST}},
        {409,
         409,
         "Lohnarten-Assistent Covid-19-Kurzarbeit",
         {4251, 4236, 4237, 4238, 4239, 4242, 1574, 1136, 4250, 4243, 4244, 4245, 4249, 4252, 4246, 4247, 4248, IDOK,
          IDCANCEL},
         {}},
    };
    for (const Dialog& dialog : dialogs) {
        SCOPED_TRACE(dialog.id);
        const DialogTemplate* tmpl = FindDialogTemplate(dialog.id);
        // The pointer is used right below. A failure here ends the whole test, so the dialogs
        // after it go unchecked, whereas the EXPECT checks carry on.
        ASSERT_NE(tmpl, nullptr);
        EXPECT_STREQ(tmpl->caption, dialog.caption);
        const std::set<UINT> controls = Controls(dialog.id);
        // Checks one direction only: the template may hold further controls, such as labels,
        // without failing.
        for (UINT id : dialog.controls)
            EXPECT_TRUE(controls.count(id)) << id;
        const CDBTableDesc* desc = CTableRegistry::Find(dialog.record);
        ASSERT_NE(desc, nullptr);
        for (WORD i = 0; i < desc->nFields; ++i) {
            const UINT ctrl = desc->pFields[i].nCtrlId;
            if (ctrl != 65535) {
                // count on a set is 0 or 1, so this checks both ways: a field's control has to be
                // present, or, if listed in notOnPage, has to be absent.
                EXPECT_EQ(controls.count(ctrl), dialog.notOnPage.count(ctrl) ? 0u : 1u)
                    << "field " << i << " on " << ctrl;
            }
        }
    }
}

// Captions, widths and alignment are compared position by position, so reordering the columns
// fails as well.
TEST_F(RecordTemplatesTest, TheListsHaveTheirColumns)
{
    // The caption is a std::string so that the comparison with the registry's pointer is one of
    // text, not of addresses.
    struct Column {
        std::string caption;
        int width;
        int align;  // 0 left, 1 centred, 2 right
    };
    // The id is looked up in the registry alone; no dialog template is needed for it.
    struct Columns {
        WORD id;
        std::vector<Column> columns;
    };
    // In list 152 number and name stand left and the four numeric columns right. Lists 253 and 254
    // have to keep identical columns.
    const Columns cases[] = {
        {65527,
         {{"Nr", 36, 0},
          {"Nachname", 84, 0},
          {"Vorname", 80, 0},
          {"Eintrittsdatum", 75, 1},
          {"Austrittsdatum", 80, 1},
          {"abgerechnet am", 89, 1},
          {"Aufrollung", 59, 1}}},
        {152,
         {{"Nr", 26, 0},
          {"Bezeichnung", 152, 0},
          {"Menge", 48, 2},
          {"Satz", 60, 2},
          {"Abzug", 60, 2},
          {"Betrag", 65, 2}}},
        {65471, {{"Nr", 40, 0}, {"Nachname", 100, 0}, {"Vorname", 100, 0}, {"Datum", 66, 0}, {"Nachricht", 275, 0}}},
        {65526, {{"Datum", 66, 0}, {"Nachricht", 514, 0}}},
        {253, {{"Bezeichnung", 221, 0}, {"Wert alt", 74, 2}, {"Wert neu", 74, 2}, {"Differenz", 74, 2}}},
        {254, {{"Bezeichnung", 221, 0}, {"Wert alt", 74, 2}, {"Wert neu", 74, 2}, {"Differenz", 74, 2}}},
        {266, {{"Bezeichnung", 195, 0}, {"SV-Gruppe alt", 85, 2}, {"SV-Gruppe neu", 85, 2}}},
    };
    for (const Columns& c : cases) {
        SCOPED_TRACE(c.id);
        const CDBTableDesc* desc = CTableRegistry::Find(c.id);
        ASSERT_NE(desc, nullptr);
        // Has to hold before the loop, which indexes the registry's column array by the expected
        // count. The cast matches the registry's signed short.
        ASSERT_EQ(desc->nListColumns, static_cast<short>(c.columns.size()));
        for (size_t i = 0; i < c.columns.size(); ++i) {
            EXPECT_EQ(desc->pListColumns[i].pszCaption, c.columns[i].caption);
            EXPECT_EQ(desc->pListColumns[i].nWidth, c.columns[i].width);
            EXPECT_EQ(desc->pListColumns[i].nAlign, c.columns[i].align);
        }
    }
}

}  // namespace
