// The templates of the payroll and administration dialogs against what the
// dialogs' code needs: captions, the controls every handler touches, every
// field the table registry binds to a control, and the list columns.
#include "dialogs/payroll/PayrollTemplates.h"

#include "db/TableRegistry.h"
#include "forms/WndDBExt.h"
#include "tests/support/SchemaFixture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// Holds the registered dialog templates against the captions and control ids written down in
// kDialogs, the control ids in the table registry, and a written list of column captions and
// widths. SetUp fills both registries before each test. Controls turns a template into a set of
// ids, which the tests then search for what they expect. A dialog's template and its table
// description share one id, which is why the same number is looked up in both places. The record
// dialog 219 is checked apart, because its fields are spread over pages.
class TemplateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FullSchemaTemplatePath();  // installs the built-in registry
        RegisterPayrollTemplates();
    }
    static std::set<UINT> Controls(UINT id)
    {
        // An unknown id gives an empty set instead of a failure, so a test that uses the set needs
        // another check, or a control it looks for, to notice a missing template.
        std::set<UINT> ids;
        if (const DialogTemplate* tmpl = FindDialogTemplate(id))
            for (const DialogItem& item : tmpl->items)
                ids.insert(item.id);
        return ids;
    }
};

struct TemplateDialog {
    UINT id;
    const char* caption;
    std::vector<UINT> controls;  // every control the dialog's code touches
};

// clang-format off
const TemplateDialog kDialogs[] = {
    {264, "Abrechnungen löschen", {2270, IDOK, IDCANCEL}},
    {400, "Schnelldruck",         {IDC_DB_SEARCH, IDC_DB_LIST2, 1987, 1988, 1034, IDCANCEL}},
    {167, "Fehlerbehebung",       {1696, 2229, IDOK}},
    {411, "Datenbank-Abfrage",    {4266, 1327, IDOK, IDCANCEL}},
    {248, "Urlaub bearbeiten",       {1081, 1184, 1096, IDOK, IDCANCEL}},
    {223, "Krankenstand bearbeiten", {1081, 1184, 1096, IDOK, IDCANCEL}},
    {243, "Ruhezeit bearbeiten",     {1081, 1184, IDOK, IDCANCEL}},
    {297, "Schwerarbeitszeit bearbeiten", {1081, 1184, 2217, IDOK, IDCANCEL}},
    {218, "Dienstnehmer-Verwaltung", {IDC_DB_SEARCH, IDC_DB_LIST, IDC_DB_EDIT, IDOK}},
    {179, "Urlaub",                  {IDC_DB_LIST, IDC_DB_NEW, IDC_DB_EDIT, IDC_DB_DELETE, 1697, 1079, 1151, 1145, 1142, 1016, 1707, 1708}},
    {180, "Krankenstand",            {IDC_DB_LIST, IDC_DB_NEW, IDC_DB_EDIT, IDC_DB_DELETE, 1874, 1872, 1871, 1303, 1873, 1698, 1699}},
    {298, "Schwerarbeitszeiten",     {IDC_DB_LIST, IDC_DB_NEW, IDC_DB_EDIT, IDC_DB_DELETE, 2218}},
    {332, "mBGM-Umstellung",         {IDC_DB_SEARCH, IDC_DB_LIST, 1987, 1988, 4221, IDC_DB_EDIT, 2358, 4199, 1715, IDCANCEL}},
    {323, "SEPA-Umstellung",         {IDC_DB_SEARCH, IDC_DB_LIST, 1987, 1988, 1492, 4067, 2358, 4068, IDCANCEL}},
    {330, "Betroffene Abrechnungen für eine erforderliche BV-Korrektur aufgrund des OGH-Urteils vom 10.06.2016 anzeigen",
     {IDC_DB_SEARCH, IDC_DB_LIST, IDC_DB_MARK_ALL, IDC_DB_MARK_NONE, 4182, 4183, IDC_DB_COUNT_TEXT, IDC_DB_EDIT, IDOK}},
};
// clang-format on

TEST_F(TemplateTest, EveryDialogHasItsCaptionAndTheControlsItsCodeTouches)
{
    for (const TemplateDialog& dialog : kDialogs) {
        const DialogTemplate* tmpl = FindDialogTemplate(dialog.id);
        // Ends the test at the first missing template, because the next line reads through the
        // pointer.
        ASSERT_NE(tmpl, nullptr) << dialog.id;
        EXPECT_STREQ(tmpl->caption, dialog.caption);
        const std::set<UINT> controls = Controls(dialog.id);
        for (UINT id : dialog.controls)
            EXPECT_TRUE(controls.count(id)) << dialog.id << ": " << id;
    }
}

TEST_F(TemplateTest, EveryFieldWithAControlFindsItOnTheTemplate)
{
    for (const TemplateDialog& dialog : kDialogs) {
        // The registry looks up by WORD while the templates use UINT; the ids in kDialogs pass
        // through the cast unchanged, the largest being 411.
        const CDBTableDesc* desc = CTableRegistry::Find(static_cast<WORD>(dialog.id));
        ASSERT_NE(desc, nullptr) << dialog.id;
        const std::set<UINT> controls = Controls(dialog.id);
        for (WORD i = 0; i < desc->nFields; ++i) {
            const WORD ctrl = desc->pFields[i].nCtrlId;
            // 65535 in nCtrlId marks a field that has no control on the dialog, so there is
            // nothing to look for.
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
    // The columns stand in the order in which the registry has them, since they are compared by
    // index: for 400, column 0 is "Nr" with 50 and column 1 "Bezeichnung" with 350.
    const Columns cases[] = {
        {167, {{"Element", 125}, {"Wert vorhanden", 140}, {"Wert empfohlen", 140}, {"Status", 57}, {"Pfad", 400}}},
        {400, {{"Nr", 50}, {"Bezeichnung", 350}}},
        {65211,
         {{"DN-Nr", 50},
          {"Betrieb", 92},
          {"Nachname", 95},
          {"Vorname", 95},
          {"Eintritt", 72},
          {"Austritt", 72},
          {"Abr.-Monat", 66},
          {"SV-Tage", 56},
          {"BV-Tage", 57},
          {"BV-Pfl.", 48},
          {"Status", 56}}},
        {65457, {{"Nr", 40}, {"Nachname", 120}, {"Vorname", 120}, {"Geburtsdatum", 77}}},
        {65197,
         {{"Nr", 30},
          {"Vorname", 80},
          {"Nachname", 80},
          {"SV-Gruppe", 75},
          {"Umlagen", 110},
          {"Besch.-Gruppe", 95},
          {"Besch.-Gruppe Vorschlag", 140},
          {"Hinweis", 95}}},
        {65283, {{"Nr", 40}, {"Typ", 35}, {"Name", 225}, {"BLZ", 60}, {"KontoNr", 100}, {"BIC", 100}, {"IBAN", 160}}},
    };
    for (const Columns& c : cases) {
        const CDBTableDesc* desc = CTableRegistry::Find(c.id);
        ASSERT_NE(desc, nullptr);
        // Must be an ASSERT: with fewer columns in the registry than expected, the loop below
        // would read past the end of pListColumns.
        ASSERT_EQ(desc->nListColumns, static_cast<short>(c.columns.size())) << c.id;
        for (size_t i = 0; i < c.columns.size(); ++i) {
            EXPECT_EQ(desc->pListColumns[i].pszCaption, c.columns[i].first);
            EXPECT_EQ(desc->pListColumns[i].nWidth, c.columns[i].second);
        }
    }
}

// The administration record dialog 219 shows its fields on its pages; the
// employee's number, names and birth date stand in its title only.
TEST_F(TemplateTest, TheAdministrationShowsEveryFieldOnItsPages)
{
    const DialogTemplate* tmpl = FindDialogTemplate(219);
    ASSERT_NE(tmpl, nullptr);
    EXPECT_STREQ(tmpl->caption, "Dienstnehmer-Verwaltung");
    std::set<UINT> controls = Controls(219);
    EXPECT_TRUE(controls.count(IDC_DB_TAB) && controls.count(IDOK) && controls.count(IDCANCEL));
    // Adds the controls of the three pages to those of the dialog, as a field may stand on any of
    // them.
    for (UINT page : {179u, 180u, 298u})
        for (UINT id : Controls(page))
            controls.insert(id);
    const std::set<std::string> titleOnly = {"Nr", "Nachname", "Vorname", "Geburtsdatum"};
    const CDBTableDesc* desc = CTableRegistry::Find(219);
    ASSERT_NE(desc, nullptr);
    for (WORD i = 0; i < desc->nFields; ++i) {
        const CDBFieldDesc& field = desc->pFields[i];
        // Fields bound to a control but named in titleOnly are let through, because no page has to
        // carry them. A new field with a control must be put on a page or named in that set.
        if (field.nCtrlId != 65535 && !titleOnly.count(field.pszName)) {
            EXPECT_TRUE(controls.count(field.nCtrlId)) << field.pszName;
        }
    }
}

}  // namespace
