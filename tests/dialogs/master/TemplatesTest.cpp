// The templates of the employee dialogs and of the dependants' dialogs:
// every control the dialogs' code touches is there, every column of the
// employee, the dependant and the family-bonus period with a control is on
// its dialog or one of its pages, and the laid-out dialogs are tidy.
#include "tests/dialogs/master/EmployeeFixture.h"

#include "db/TableRegistry.h"
#include "forms/DBDlg.h"
#include "forms/DBPageDlg.h"
#include "forms/WndDBExt.h"
#include "platform/ui/ComboBox.h"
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

// The columns of a table whose registry entry names a control the dialog
// does not show: the dependant's duty of maintenance is kept with the
// family-bonus periods.
const std::set<std::string> kColumnsWithoutControl = {"Unterhaltspflicht"};

TEST_F(EmployeeTest, EveryControlTheCodeTouchesIsOnItsTemplate)
{
    const std::map<UINT, std::vector<UINT>> touched = {
        {169, {IDC_DB_SEARCH, IDC_DB_LIST, IDC_DB_NEW, IDC_DB_EDIT, IDC_DB_DELETE, 2098, 1715, IDOK}},
        {170, {1048, 1138, 1014, 1841, 1842, 1139, 1018, 1101, 1717, 2209, 1716, 1715, IDC_DB_TAB, IDOK, IDCANCEL}},
        {171, {1024, 4201, 4202, 1487, 1137, 1026, 1146, 1687, 1685, 1686, 1788, 1050, 1051, 1052, 1053, 1054, 1055,
               1688, 1689, 2402, IDC_DB_LIST, IDC_DB_NEW, IDC_DB_EDIT, IDC_DB_DELETE}},
        {172, {1378, 1030, IDC_DB_LIST, IDC_DB_NEW, IDC_DB_EDIT, IDC_DB_DELETE}},
        {174, {2208, IDC_DB_LIST, IDC_DB_NEW, IDC_DB_EDIT, IDC_DB_DELETE}},
        {175, {1021, 1132, 1136, 1134, 1858, 1130, 1143, 1335, 2265, 1158, 1159, 1160, 1692, 2191, 2192, IDC_DB_LIST, IDC_DB_NEW,
               IDC_DB_EDIT, IDC_DB_DELETE}},
        {173, {IDC_DB_LIST, IDC_DB_NEW, IDC_DB_EDIT, IDC_DB_DELETE}},
        {176, {1723, 1113, 1879, 2007, 1372, 1373, 2420, 2421, 2422, 2423, 2424, 2425, 2294, 4198, 1114, 2295, 1301,
               1337, 1851, 4181, 4225, 4277, 1076, 1095, 1080, 1097, 1099, 1100, 1734, 4186, 4187, 4188, 1738, 4189,
               4190, 4191, 2217, 2400}},
        {177, {1371, 1129, 2366, 1070, 1044, 1144, 2371, 1035, 1036, 1037, 1973, 1470, 2214, 1746, 1069, 2410, 1025,
               1150, 1702, 2258, 2372, 2373, 1469, 1719, 1680, 1682, 1309, 1679, 1683, 2264}},
        {178, {1102, 1720, 1031, 4020, 4021, 4022, 1029, 1013, 2216, 2219, 2222, 2220, 2221}},
        {154, {1138, 1014, 1841, 1842, 1139, 1114, 2000, 2001, 2002, 1256, 1242, 2008, IDC_DB_TAB, IDOK, IDCANCEL}},
        {405, {1599, 4203, 4210, 4211, 4212, 1146, 4217, 4218, 4281, IDOK, IDCANCEL}},
        {406, {IDC_DB_LIST, IDC_DB_NEW, IDC_DB_EDIT, IDC_DB_DELETE}},
        {181, {1484, 1678, 1620, 1621, 1306, 1305, IDC_DB_LIST, IDC_DB_NEW, IDC_DB_EDIT, IDC_DB_DELETE}},
        {215, {1602, 1603, IDOK, IDCANCEL}},
        {257, {1727, 1728, 1729, 1730, 1731, 1732, 1733, 1877}},
        {333, {4200, 4204, 4232, 4236, 4237, 4238, 4239}},
        {401, {IDC_DB_SEARCH, IDC_DB_LIST, 1987, 1988, IDOK, IDCANCEL}},
    };
    for (const auto& [templateId, ids] : touched) {
        const std::set<UINT> present = TemplateIds(templateId);
        for (UINT id : ids)
            EXPECT_TRUE(present.count(id)) << "template " << templateId << " lacks control " << id;
    }
    // The radio groups run over consecutive buttons, so that their index is
    // the value.
    for (const auto& [templateId, first, count] :
         {std::tuple{171u, 1050u, 6}, std::tuple{178u, 4020u, 3}, std::tuple{176u, 1372u, 2},
          std::tuple{176u, 2420u, 6}, std::tuple{177u, 1035u, 3}, std::tuple{154u, 2000u, 3},
          std::tuple{405u, 4210u, 3}}) {
        const DialogTemplate* tmpl = FindDialogTemplate(templateId);
        auto at = std::find_if(tmpl->items.begin(), tmpl->items.end(),
                               [first = first](const DialogItem& item) { return item.id == first; });
        ASSERT_NE(at, tmpl->items.end());
        EXPECT_TRUE(at->style & WS_GROUP);
        for (int i = 0; i < count; ++i, ++at)
            EXPECT_EQ(at->id, first + static_cast<UINT>(i));
    }
}

// The group combos of the social-insurance page drop their lists down
// 270 pixels wide.
TEST_F(EmployeeTest, TheGroupListsDropDownWide)
{
    CDialog page(176);
    ASSERT_TRUE(page.Create(176));
    for (UINT combo : {2294u, 4198u}) {
        auto* box = dynamic_cast<CComboBox*>(page.GetDlgItem(static_cast<int>(combo)));
        ASSERT_NE(box, nullptr) << combo;
        EXPECT_EQ(box->GetDroppedWidth(), 270) << combo;
    }
}

TEST_F(EmployeeTest, EveryColumnWithAControlIsOnItsDialog)
{
    struct Case {
        WORD table;
        std::vector<UINT> templates;  // the dialog and its pages
    };
    const std::vector<Case> cases = {
        {170, {170, 171, 172, 173, 174, 175, 176, 177, 178, 181, 257, 333}},
        {154, {154, 406}},
        {405, {405}},
    };
    for (const Case& c : cases) {
        std::set<UINT> shown;
        for (UINT id : c.templates)
            for (UINT control : TemplateIds(id))
                shown.insert(control);
        const CDBTableDesc* table = CTableRegistry::Find(c.table);
        ASSERT_NE(table, nullptr);
        std::vector<std::string> missing;
        for (WORD i = 0; i < table->nFields; ++i) {
            const CDBFieldDesc& field = table->pFields[i];
            if (field.nCtrlId != 0xFFFF && !shown.count(field.nCtrlId) && !kColumnsWithoutControl.count(field.pszName))
                missing.push_back(field.pszName);
        }
        EXPECT_EQ(missing, std::vector<std::string>{}) << "table " << c.table;
    }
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
        ui.Click(Page(r, 174), IDC_DB_NEW);
        ui.OnDialog(154, [&](CDialog& dependant) {
            EXPECT_EQ(faults(dependant), "");
            ui.OnDialog(405, [&](CDialog& bonus) {
                EXPECT_EQ(faults(bonus), "");
                ui.PressCancel(bonus);
            });
            ui.Click(Page(dependant, 406), IDC_DB_NEW);
            ui.PressCancel(dependant);
        });
        ui.Click(Page(r, 173), IDC_DB_NEW);
        ui.PressCancel(r);
    });
}

}  // namespace
