// The templates of the employee dialogs: every control the dialogs' code
// touches is there, every column of the employee with a control is on one
// of the pages built here (the social-insurance and tax pages are still to
// come), and the laid-out dialogs are tidy.
#include "tests/dialogs/master/EmployeeFixture.h"

#include "db/TableRegistry.h"
#include "forms/DBDlg.h"
#include "forms/DBPageDlg.h"
#include "platform/ui/DialogLayout.h"
#include "platform/ui/DialogTemplate.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

std::set<UINT> TemplateIds(UINT templateId)
{
    std::set<UINT> ids;
    if (const DialogTemplate* tmpl = FindDialogTemplate(templateId))
        for (const DialogItem& item : tmpl->items)
            ids.insert(item.id);
    return ids;
}

// The columns of the employee on the social-insurance page (176) and on the
// tax page (177).
const std::set<std::string> kColumnsOfPagesToCome = {
    "KassaDGKontoNr", "Dienstverh", "SZAnspruch", "ECardGebuehr", "Angestellter", "Lehrling", "SVGruppe", "SVNr",
    "Geschaeftsfuehrer", "SVBonus", "PauschalierteDGA", "MVPflichtig", "KU", "WF", "LK", "SW", "IE", "NB", "AKU",
    "WFF", "SchwerarbeitTaetigkeit", "ArbeitsUeberlassung", "PVRueckverrechnung", "AKUMinimum", "AKUMaximum",
    "AKUProzent", "WFFMinimum", "WFFMaximum", "WFFProzent", "Beschaeftigungsgruppe", "AVEntfall", "PVEntfallDNA",
    "LStTyp", "Pendlerpauschale", "PendlerpauschaleAnteil", "FANr", "FASteuerNr", "Freibetrag", "PendlerEuroKm",
    "Absetzbetrag", "AnzahlKinder", "DB", "KommSt", "UBahnSt", "UBahnStGrund", "LandarbeiterFreibetrag",
    "NutzungWerkverkehr", "NutzungFirmenKFZ", "GewerkschaftNr", "GWBFix", "GWBFixBetrag", "BRU", "BRUFix",
    "BRUFixBetrag", "NeugruendungZeitraum",
};

}  // namespace

TEST_F(EmployeeTest, EveryControlTheCodeTouchesIsOnItsTemplate)
{
    const std::map<UINT, std::vector<UINT>> touched = {
        {169, {1721, 1040, 1027, 1128, 1032, 2098, 1715, IDOK}},
        {170, {1048, 1138, 1014, 1841, 1842, 1139, 1018, 1101, 1717, 2209, 1716, 1715, 1028, IDOK, IDCANCEL}},
        {171, {1024, 4201, 4202, 1487, 1137, 1026, 1146, 1687, 1685, 1686, 1788, 1050, 1051, 1052, 1053, 1054, 1055,
               1688, 1689, 2402, 1040, 1027, 1128, 1032}},
        {172, {1378, 1030, 1040, 1027, 1128, 1032}},
        {174, {2208, 1040, 1027, 1128, 1032}},
        {175, {1021, 1132, 1136, 1134, 1858, 1130, 1143, 1335, 2265, 1158, 1159, 1160, 1692, 2191, 2192, 1040, 1027,
               1128, 1032}},
        {178, {1102, 1720, 1031, 4020, 4021, 4022, 1029, 1013, 2216, 2219, 2222, 2220, 2221}},
        {181, {1484, 1678, 1620, 1621, 1306, 1305, 1040, 1027, 1128, 1032}},
        {215, {1602, 1603, IDOK, IDCANCEL}},
        {257, {1727, 1728, 1729, 1730, 1731, 1732, 1733, 1877}},
        {333, {4200, 4204, 4232, 4236, 4237, 4238, 4239}},
        {401, {1721, 1040, 1987, 1988, IDOK, IDCANCEL}},
    };
    for (const auto& [templateId, ids] : touched) {
        const std::set<UINT> present = TemplateIds(templateId);
        for (UINT id : ids)
            EXPECT_TRUE(present.count(id)) << "template " << templateId << " lacks control " << id;
    }
    // The radio groups run over consecutive buttons, so that their index is
    // the value.
    for (const auto& [templateId, first, count] :
         {std::tuple{171u, 1050u, 6}, std::tuple{178u, 4020u, 3}}) {
        const DialogTemplate* tmpl = FindDialogTemplate(templateId);
        auto at = std::find_if(tmpl->items.begin(), tmpl->items.end(),
                               [first = first](const DialogItem& item) { return item.id == first; });
        ASSERT_NE(at, tmpl->items.end());
        EXPECT_TRUE(at->style & WS_GROUP);
        for (int i = 0; i < count; ++i, ++at)
            EXPECT_EQ(at->id, first + static_cast<UINT>(i));
    }
}

TEST_F(EmployeeTest, EveryColumnWithAControlIsOnAPageBuiltHere)
{
    std::set<UINT> onPages;
    for (UINT id : {170u, 171u, 172u, 174u, 175u, 178u, 181u, 257u, 333u})
        for (UINT control : TemplateIds(id))
            onPages.insert(control);
    const CDBTableDesc* dienstnehmer = CTableRegistry::Find(170);
    ASSERT_NE(dienstnehmer, nullptr);
    std::vector<std::string> missing;
    std::vector<std::string> unexpected;
    for (WORD i = 0; i < dienstnehmer->nFields; ++i) {
        const CDBFieldDesc& field = dienstnehmer->pFields[i];
        if (field.nCtrlId == 0xFFFF)
            continue;
        const bool toCome = kColumnsOfPagesToCome.count(field.pszName) != 0;
        if (!toCome && !onPages.count(field.nCtrlId))
            missing.push_back(field.pszName);
        if (toCome && onPages.count(field.nCtrlId))
            unexpected.push_back(field.pszName);
    }
    EXPECT_EQ(missing, std::vector<std::string>{});
    EXPECT_EQ(unexpected, std::vector<std::string>{});
    const std::set<UINT> share = TemplateIds(215);
    EXPECT_TRUE(share.count(1602) && share.count(1603));
}

// Laid out by the model's estimates, no two controls of a dialog or page
// overlap and none is cut off.
TEST_F(EmployeeTest, TheDialogsAreTidy)
{
    auto faults = [](CWnd& wnd) {
        std::string text;
        for (const std::string& fault : CheckDialogLayout(wnd))
            text += fault + "\n";
        return text;
    };
    RunList([&](CDialog& d) { EXPECT_EQ(faults(d), ""); });
    RunNewRecord([&](CDialog& r) {
        auto& dlg = dynamic_cast<CDBDlg&>(r);
        for (int i = 0; i < dlg.GetPageCount(); ++i) {
            Page(r, dlg.GetPage(i)->GetDlgID());
            EXPECT_EQ(faults(r), "") << "page " << dlg.GetPage(i)->GetDlgID();
        }
        ui.OnDialog(215, [&](CDialog& share) {
            EXPECT_EQ(faults(share), "");
            ui.PressCancel(share);
        });
        ui.Click(Page(r, 174), 1027);
        ui.PressCancel(r);
    });
}
