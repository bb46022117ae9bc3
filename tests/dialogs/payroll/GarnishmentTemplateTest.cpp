// The templates of the garnishment dialogs against what their code needs:
// captions, the controls every handler touches, and every field of the
// garnishment and its expense item that has a control on its page.
#include "db/TableRegistry.h"
#include "dialogs/payroll/garnishment/GarnishmentIds.h"
#include "dialogs/payroll/garnishment/GarnishmentTemplates.h"
#include "forms/WndDBExt.h"
#include "tests/support/SchemaFixture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

std::set<UINT> GarnishmentControls(UINT id)
{
    std::set<UINT> ids;
    if (const DialogTemplate* tmpl = FindDialogTemplate(id))
        for (const DialogItem& item : tmpl->items)
            ids.insert(item.id);
    return ids;
}

class GarnishmentTemplateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FullSchemaTemplatePath();
        RegisterGarnishmentTemplates();
    }
};

TEST_F(GarnishmentTemplateTest, EveryDialogHasItsCaptionAndTheControlsItsCodeTouches)
{
    struct Dialog {
        UINT id;
        const char* caption;
        std::vector<UINT> controls;
    };
    const Dialog dialogs[] = {
        {272, "Dienstnehmer-Pfändung", {IDC_DB_SEARCH, IDC_DB_LIST, IDC_DB_EDIT, IDOK}},
        {273,
         "Pfändung",
         {IDC_DB_LIST, IDC_DB_NEW, IDC_DB_EDIT, IDC_DB_DELETE, 2029, 2027, 2028, 2194, IDOK, IDCANCEL}},
        {275, "Dienstnehmer-Pfändung", {IDC_DB_TAB, IDOK, IDCANCEL}},
        {277, "Daten", {2010, 2181, 2011, 2012, 2172, 2173, 2174, 2180, 2061, 2025, 2026, 2153,
                        2154, 2155, 2156, 2157, 2158, 2159, 2038, 2166, 2185, 2165, 2030}},
        {288, "Gläubiger", {2022, 2023, 2024, 4060, 4061, 4001, 4002, 2152, 2147, 2148, 2149, 4055, 4056, 4006, 4007}},
        {282,
         "Drittschuldnererklärung I",
         {2062, 2063, 2067, 2074, 2075, 2076, 2077, 2078, 2079, 2080, 2081, 2082, 2068, 2069, 2070, 2071, 2072}},
        {283,
         "Drittschuldnererklärung II",
         {2083, 2084, 2085, 2086, 2087, 2088, 2171, 2167, 2168, 2169, 2170, 4050, 4051, 2361, 2362}},
        {290, "Spesen", {IDC_DB_LIST, IDC_DB_NEW, IDC_DB_EDIT, IDC_DB_DELETE, 2197}},
        {278, "Abrechnung", {IDC_DB_LIST, 2031, 2097, 2013, 2014}},
        {292, "FIBU", {2060, 2187, 2188, 2196}},
        {289, "Pfändung Spesen", {2182, 2183, 2184, IDOK, IDCANCEL}},
        {293, "Pfändung", {2193, IDOK}},
    };
    for (const Dialog& dialog : dialogs) {
        const DialogTemplate* tmpl = FindDialogTemplate(dialog.id);
        ASSERT_NE(tmpl, nullptr) << dialog.id;
        EXPECT_STREQ(tmpl->caption, dialog.caption);
        const std::set<UINT> controls = GarnishmentControls(dialog.id);
        for (UINT id : dialog.controls)
            EXPECT_TRUE(controls.count(id)) << dialog.id << ": " << id;
    }
}

// Every field of a garnishment with a control is on one of the record's
// pages, except those the pages do not show (the cost reimbursement is
// computed, the advance flag and the authority of the claim are not on
// these pages).
TEST_F(GarnishmentTemplateTest, EveryFieldWithAControlIsOnAPage)
{
    const std::set<UINT> notShown = {2059, 2050, 2089, 2090, 2091};
    std::set<UINT> onPages;
    for (UINT page : {277, 278, 282, 283, 288, 290, 292})
        for (UINT id : GarnishmentControls(page))
            onPages.insert(id);
    const std::pair<WORD, std::set<UINT>> tables[] = {{IDD_PFAENDUNG, onPages}, {289, GarnishmentControls(289)}};
    for (const auto& [table, controls] : tables) {
        const CDBTableDesc* desc = CTableRegistry::Find(table);
        ASSERT_NE(desc, nullptr);
        for (WORD i = 0; i < desc->nFields; ++i) {
            const WORD ctrl = desc->pFields[i].nCtrlId;
            if (ctrl != 65535 && !notShown.count(ctrl)) {
                EXPECT_TRUE(controls.count(ctrl)) << desc->pFields[i].pszName << " on " << ctrl;
            }
        }
    }
}

TEST_F(GarnishmentTemplateTest, ThePagesOfTheRecordAreInTheirOrder)
{
    const CDBTableDesc* desc = CTableRegistry::Find(IDD_PFAENDUNG);
    ASSERT_NE(desc, nullptr);
    std::vector<LONG> pages;
    for (LONG i = 0; i < desc->nPages; ++i)
        pages.push_back(desc->pPages[i].nTemplateId);
    EXPECT_EQ(pages, (std::vector<LONG>{277, 288, 282, 283, 290, 278, 292}));
}

}  // namespace
