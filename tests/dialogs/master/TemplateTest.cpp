// The templates of the master-table dialogs against what their description
// and their code need: captions, the controls every handler touches, every
// field the table registry binds to a control, the radio groups with their
// buttons in one run, the tab pages and the list columns.
#include "dialogs/master/MasterTemplates.h"

#include "db/TableRegistry.h"
#include "forms/WndDBExt.h"
#include "tests/support/SchemaFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

// Fixture for lookups by id: SetUp fills the table registry and the dialog templates, because
// FindDialogTemplate and CTableRegistry::Find only search what is already registered. The tests
// change neither of them.
class TemplateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FullSchemaTemplatePath();  // installs the built-in registry
        RegisterMasterTemplates();
    }

    // Every control id of the template and of the pages the registry lists
    // for it.
    static std::set<UINT> Controls(UINT id)
    {
        // Collects the ids recursively: first the template's own items, then the set of each page.
        // An id without a template returns an empty set before the registry is asked, so a caller
        // sees each expected control reported as missing instead of a crash.
        std::set<UINT> ids;
        const DialogTemplate* tmpl = FindDialogTemplate(id);
        if (!tmpl)
            return ids;
        for (const DialogItem& item : tmpl->items)
            ids.insert(item.id);
        // The table and its dialog share one number, so the template id also finds the registry
        // entry. For 229 the result unites the dialog with its pages 230 to 235 and 280. It no
        // longer tells which page a control came from. The recursion ends at templates whose
        // registry entry is absent or lists no pages.
        if (const CDBTableDesc* desc = CTableRegistry::Find(static_cast<WORD>(id)))
            for (LONG p = 0; p < desc->nPages; ++p)
                for (UINT page : Controls(static_cast<UINT>(desc->pPages[p].nTemplateId)))
                    ids.insert(page);
        return ids;
    }
};

// Both ends belong to the run: Range(1974, 1988) gives 15 ids. A first id above the last gives an
// empty vector.
std::vector<UINT> Range(UINT first, UINT last)
{
    std::vector<UINT> ids;
    for (UINT id = first; id <= last; ++id)
        ids.push_back(id);
    return ids;
}

TEST_F(TemplateTest, CaptionsOfTheDialogs)
{
    // EXPECT_STREQ compares bytes, so the umlauts here and in the templates must be stored in the
    // same encoding.
    const std::pair<UINT, const char*> captions[] = {
        {228, "Lohnart-Stamm bearbeiten"},
        {229, "Lohnart bearbeiten"},
        {152, "Lohnart auswählen"},
        {159, "Automatische Lohnart auswählen"},
        {192, "Firma bearbeiten"},
        {162, "Betriebe-Stamm bearbeiten"},
        {163, "Betrieb bearbeiten"},
        {208, "Krankenkassen-Stamm bearbeiten"},
        {209, "Krankenkasse bearbeiten"},
        {256, "Beitragskontonummer bearbeiten"},
        {196, "Gemeinde-Stamm bearbeiten"},
        {197, "Gemeinde bearbeiten"},
        {201, "Gewerkschaft-Stamm bearbeiten"},
        {202, "Gewerkschaft bearbeiten"},
        {160, "Bankkonten-Stamm bearbeiten"},
        {161, "Bankkonten bearbeiten"},
        {216, "Kostenstellen-Stamm bearbeiten"},
        {217, "Kostenstelle bearbeiten"},
        {190, "FIBU-Konten-Stamm bearbeiten"},
        {191, "FIBU-Konto bearbeiten"},
        {295, "Finanzamt suchen"},
        {281, "Gemeinde-Kennziffer suchen"},
    };
    for (const auto& [id, caption] : captions) {
        const DialogTemplate* tmpl = FindDialogTemplate(id);
        // ASSERT, since the caption is read through this pointer on the next line. A missing
        // template ends the whole test, while a wrong caption only fails its own entry.
        ASSERT_NE(tmpl, nullptr) << id;
        EXPECT_STREQ(tmpl->caption, caption) << id;
    }
}

// Every control a handler or check of the dialog's code touches.
TEST_F(TemplateTest, EveryControlTheCodeTouchesIsThere)
{
    // Shared by the five list dialogs 162, 208, 196, 201 and 160. The lists 228, 216 and 190 are
    // spelled out below because they also have a search field, and 190 does without 1715.
    const std::vector<UINT> list = {IDC_DB_LIST, IDC_DB_NEW, IDC_DB_EDIT, IDC_DB_DELETE, 1715, IDOK};
    const std::vector<UINT> bank = {1102, 1031, 4050, 4051, 1029, 1013, 2361, 2362};
    std::vector<UINT> line = {1153, 1162, 1207, 1161, 1321, 1030, 2241, 2242, 4241, IDOK, IDCANCEL};
    // Copied before 1163 is added to line, so 1163 is demanded of dialog 152 only. Dialog 159 must
    // instead have the 15 controls 1974 to 1988. Moving this copy below the push_back would demand
    // 1163 of 159 as well.
    std::vector<UINT> autoLine = line;
    for (UINT id : Range(1974, 1988))
        autoLine.push_back(id);
    line.push_back(1163);
    // The single controls of dialog 229. The two runs added below bring 43 and 15 more ids; they
    // are the same runs that the radio group test walks on pages 231 and 233.
    std::vector<UINT> lohnart = {1048, 1015, 1118, 1715, IDC_DB_TAB, 2201, 1119, 1992, 1993, 1741, 1742, 1743,
                                 1211, 1212, 1701, 1690, 1125,       1126, 1127, 1156, 1600, 1601, 1626, 1627};
    for (UINT id : Range(2301, 2343))
        lohnart.push_back(id);
    for (UINT id : Range(1345, 1359))
        lohnart.push_back(id);
    struct Case {
        UINT id;
        std::vector<UINT> controls;
    };
    const Case cases[] = {
        {228, {IDC_DB_SEARCH, IDC_DB_LIST, IDC_DB_NEW, IDC_DB_EDIT, IDC_DB_DELETE, 1715, IDOK}},
        {229, lohnart},
        {152, line},
        {159, autoLine},
        {192, {1251, IDC_DB_TAB, 1041, 1047, 1042, 1049, 1070, 2211, 4269, 1038, 1033, 1117, 4065, 4066, 2364, 2365,
               1757, 1750,       1751, 1752, 1753, 1843, 1862, 1863, 1754, 1755, 1756, 2128, 1748, 1999, 2224}},
        {162, list},
        {163, {IDC_DB_TAB, 1324, 1716, 2266, 2267, 1693, 2268, 1411, 1416, 1102, 4151, 4152, 4154, 4155}},
        {208, list},
        {209,
         {IDC_DB_TAB, 1066, 1067, IDC_DB_LIST, IDC_DB_NEW, IDC_DB_EDIT, IDC_DB_DELETE, 1102, 1031, 4050, 4051, 1029,
          1013, 2361, 2362}},
        {196, list},
        {197,
         {IDC_DB_TAB, 1137, 1241, 2053, 2056, 2206, 2057, 2296, 1405, 1406, 1102, 1031, 4050, 4051, 1029, 1013, 2361,
          2362}},
        {201, list},
        {202, {IDC_DB_TAB, 1102, 1031, 4050, 4051, 1029, 1013, 2361, 2362}},
        {160, list},
        {161, {1013, 4015, 4016, 1029, 1774, 1837, 1715, IDOK, IDCANCEL}},
        {216, {IDC_DB_SEARCH, IDC_DB_LIST, IDC_DB_NEW, IDC_DB_EDIT, IDC_DB_DELETE, 1715, IDOK}},
        {190, {IDC_DB_SEARCH, IDC_DB_LIST, IDC_DB_NEW, IDC_DB_EDIT, IDC_DB_DELETE, IDOK}},
        {295, {IDC_DB_SEARCH, IDC_DB_LIST, IDOK, IDCANCEL}},
        {281, {IDC_DB_SEARCH, IDC_DB_LIST, IDOK, IDCANCEL}},
    };
    // A control counts as present when it is on the dialog or on one of its registered pages.
    // EXPECT keeps the loop going, so one run names all the missing controls of all the dialogs.
    for (const Case& c : cases) {
        const std::set<UINT> ids = Controls(c.id);
        for (UINT control : c.controls)
            EXPECT_TRUE(ids.count(control)) << "Dialog " << c.id << " ohne Steuerelement " << control;
    }
    // An empty set would pass this check too. It has weight because the loop above has already
    // demanded the other controls of 190.
    EXPECT_FALSE(Controls(190).count(1715)) << "bookkeeping accounts are never retired";
}

// Every field of the record that the registry binds to a control stands on
// the dialog or one of its pages; only the fund's cash-sickness-benefit
// account (1467) has no control in the dialog.
TEST_F(TemplateTest, EveryBoundFieldOfTheRecordHasItsControl)
{
    // Each dialog is paired with the bound controls it is expected not to show. An empty set means
    // that each bound field needs its control.
    const std::pair<UINT, std::set<UINT>> dialogs[] = {
        {229, {}}, {152, {}}, {159, {}}, {192, {}}, {163, {}}, {209, {1467}}, {256, {}},
        {197, {}}, {202, {}}, {161, {}}, {217, {}}, {191, {}}, {228, {}},     {162, {}},
        {208, {}}, {196, {}}, {201, {}}, {160, {}}, {216, {}}, {190, {}},     {255, {}},
    };
    for (const auto& [id, without] : dialogs) {
        const CDBTableDesc* desc = CTableRegistry::Find(static_cast<WORD>(id));
        ASSERT_NE(desc, nullptr) << id;
        const std::set<UINT> ids = Controls(id);
        for (WORD f = 0; f < desc->nFields; ++f) {
            const UINT control = desc->pFields[f].nCtrlId;
            // DB_NO_ID marks a field that is bound to no control. The exceptions are passed over
            // here and checked on their own after the loop.
            if (control == DB_NO_ID || without.count(control))
                continue;
            // The name may be null in the registry, and streaming a null char pointer is
            // undefined, hence the substitute text.
            EXPECT_TRUE(ids.count(control))
                << "Dialog " << id << ": Feld " << (desc->pFields[f].pszName ? desc->pFields[f].pszName : "(Liste)")
                << " ohne Steuerelement " << control;
        }
        // The exceptions are checked in the other direction as well: once 1467 is put on the
        // dialog of 209 or on one of its pages, this fails and the entry has to go from the list
        // above.
        for (UINT control : without)
            EXPECT_FALSE(ids.count(control)) << "Dialog " << id << ": " << control;
    }
}

// A field shown by a radio group runs from its group-style first button
// through the buttons of its kinds, one after the other.
TEST_F(TemplateTest, TheRadioGroupsHaveTheirButtonsInOneRun)
{
    // The page is the template that holds the buttons themselves, not the dialog around it: only
    // that template's own items are searched, without the recursion of Controls.
    struct Group {
        UINT page;
        UINT first;
        int buttons;
    };
    const Group groups[] = {
        {230, 1103, 10}, {230, 1853, 3},  {231, 2301, 43}, {232, 1741, 3}, {233, 1211, 2},
        {233, 1372, 3},  {233, 1345, 15}, {234, 1125, 2},  {280, 2039, 8}, {258, 1474, 5},
        {262, 4065, 2},  {210, 1066, 2},  {211, 4050, 2},  {199, 4050, 2}, {204, 4050, 2},
    };
    for (const Group& g : groups) {
        const DialogTemplate* tmpl = FindDialogTemplate(g.page);
        ASSERT_NE(tmpl, nullptr) << g.page;
        // The position in the item list matters, not just the presence of the id, because the walk
        // below goes on from this item in template order.
        auto at = std::find_if(tmpl->items.begin(), tmpl->items.end(),
                               [&](const DialogItem& item) { return item.id == g.first; });
        ASSERT_NE(at, tmpl->items.end()) << g.page << "/" << g.first;
        EXPECT_TRUE(at->style & WS_GROUP) << g.page << "/" << g.first;
        int buttons = 0;
        // Counts the buttons of one group. The walk stops at the first item that is no auto radio
        // button or that opens a new group; the first button carries WS_GROUP itself and is
        // therefore exempt. BS_TYPEMASK is needed because the button type is a number in the low
        // style bits, not a flag. For {233, 1211, 2} the items must be 1211 and 1212, and the item
        // after them must end the run, or the count becomes 3.
        for (auto it = at; it != tmpl->items.end() && (it->style & BS_TYPEMASK) == BS_AUTORADIOBUTTON &&
                           (it == at || !(it->style & WS_GROUP));
             ++it, ++buttons)
            EXPECT_EQ(it->id, g.first + static_cast<UINT>(buttons)) << g.page;
        EXPECT_EQ(buttons, g.buttons) << g.page << "/" << g.first;
    }
}

TEST_F(TemplateTest, TabPagesAndListColumnsOfTheRegistry)
{
    // Writes the pages as one text in registry order, such as "230 Sozialversicherung; ", so that
    // a changed order, id or caption shows in a single comparison. An unregistered table gives an
    // empty text, which fails the comparison without a null access.
    auto pages = [](WORD id) {
        std::string text;
        const CDBTableDesc* desc = CTableRegistry::Find(id);
        for (LONG p = 0; desc && p < desc->nPages; ++p)
            text += std::to_string(desc->pPages[p].nTemplateId) + " " + desc->pPages[p].pszCaption + "; ";
        return text;
    };
    EXPECT_EQ(pages(229), "230 Sozialversicherung; 231 Lohnsteuer; 232 Bemessungsgrundlagen; 233 Eingabe; 234 FIBU; "
                          "235 Kostenrechnung; 280 Pfändung; ");
    EXPECT_EQ(pages(192), "258 Centausgleich; 270 BV-Kasse; 259 Finanzamt; 262 Bank Finanzamt; 260 Steuerberater; "
                          "261 FIBU; 299 Auslandsüberweisung; 313 Sozialversicherung; ");
    EXPECT_EQ(pages(163), "164 Allgemein; 328 Betriebsrat; 165 FIBU (Aufwandskonten); 166 FIBU "
                          "(Verrechnungskonten); 294 Adresse der Arbeitsstätte; ");
    EXPECT_EQ(pages(209), "210 Abrechnungsparameter; 255 Beitragskontonummer; 211 Bank; 212 FIBU; ");
    EXPECT_EQ(pages(197), "198 Allgemein; 199 Bankverbindung; 200 FIBU; ");
    EXPECT_EQ(pages(202), "203 Abrechnungsparameter; 204 Bankverbindung; 205 FIBU; ");

    // The same for the list columns: caption, width and alignment, so "Nr 50 0; " is the column
    // "Nr", 50 wide, with alignment 0.
    auto columns = [](WORD id) {
        std::string text;
        const CDBTableDesc* desc = CTableRegistry::Find(id);
        for (short c = 0; desc && c < desc->nListColumns; ++c)
            text += std::string(desc->pListColumns[c].pszCaption) + " " + std::to_string(desc->pListColumns[c].nWidth) +
                    " " + std::to_string(desc->pListColumns[c].nAlign) + "; ";
        return text;
    };
    EXPECT_EQ(columns(65448), "Nr 50 0; Bezeichnung 307 0; ");
    EXPECT_EQ(columns(65237), "Bezeichnung 208 0; PLZ 50 0; Ort 99 0; ");
    EXPECT_EQ(columns(65235), "Bezeichnung 258 0; Ort 99 0; ");
    EXPECT_EQ(columns(65236), "Bezeichnung 208 0; PLZ 50 0; Ort 99 0; ");
    EXPECT_EQ(columns(65234), "Bezeichnung 208 0; PLZ 50 0; Ort 99 0; ");
    EXPECT_EQ(columns(65232), "Bankbezeichnung 168 0; Ort 100 0; KontoNr 100 0; IBAN 150 0; ");
    EXPECT_EQ(columns(65238), "Nr 72 0; Bezeichnung 285 0; ");
    EXPECT_EQ(columns(191), "Nr 72 0; Bezeichnung 285 0; ");
    EXPECT_EQ(columns(256), "Bezeichnung 104 0; Beitragskonto-Nr 94 0; ");
}

}  // namespace
