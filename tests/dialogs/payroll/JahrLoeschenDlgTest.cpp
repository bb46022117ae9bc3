// The year of "Abrechnungen löschen": the years offered, the last one
// preselected, and the year that OK leaves in the record.
#include "tests/dialogs/payroll/PayrollDialogFixture.h"

#include "db/DBData.h"
#include "db/TypePtr.h"
#include "dialogs/payroll/tools/JahrLoeschenDlg.h"
#include "dialogs/payroll/tools/ToolTemplates.h"
#include "platform/ui/ComboBox.h"

#include <functional>

namespace {

class JahrLoeschenDlgTest : public PayrollDialogTest {
protected:
    // Runs the dialog over the years; the result and the year in the record
    // (-1 for an empty one).
    std::pair<INT_PTR, LONG> Run(WORD first, WORD last, const std::function<void(CDialog&)>& action)
    {
        CDBData record(264, &db);
        CJahrLoeschenDlg dlg(&record, nullptr, first, last);
        ui.OnDialog(IDD_JAHR_LOESCHEN, action);
        const INT_PTR result = dlg.DoModalEx();
        CTypePtr<CKey> jahr(&record, "Jahr");
        return {result, jahr.IsEmpty() ? -1 : static_cast<LONG>(jahr)};
    }
    static int Selected(CDialog& d)
    {
        return dynamic_cast<CComboBox&>(*d.GetDlgItem(IDC_JAHR_LOESCHEN_JAHR)).GetCurSel();
    }
};

TEST_F(JahrLoeschenDlgTest, OffersTheClosedYearsWithTheLastPreselected)
{
    const auto [result, jahr] = Run(2015, 2024, [&](CDialog& d) {
        const std::vector<std::string> expected = {"2015", "2016", "2017", "2018", "2019",
                                                   "2020", "2021", "2022", "2023", "2024"};
        EXPECT_EQ(ComboTexts(d, IDC_JAHR_LOESCHEN_JAHR), expected);  // no "(Kein)": the year may not be empty
        EXPECT_EQ(Selected(d), 9);
        ui.Select(d, IDC_JAHR_LOESCHEN_JAHR, "2019");
        ui.PressOK(d);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(jahr, 2019);
}

TEST_F(JahrLoeschenDlgTest, ASingleYearIsTheOnlyEntryAndPreselected)
{
    const auto [result, jahr] = Run(2024, 2024, [&](CDialog& d) {
        EXPECT_EQ(ComboTexts(d, IDC_JAHR_LOESCHEN_JAHR), std::vector<std::string>{"2024"});
        EXPECT_EQ(Selected(d), 0);
        ui.PressOK(d);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(jahr, 2024);
}

TEST_F(JahrLoeschenDlgTest, CancelEndsWithoutAYearToDelete)
{
    EXPECT_EQ(Run(2015, 2024, [&](CDialog& d) { ui.PressCancel(d); }).first, IDCANCEL);
}

// The year OK may not leave empty or later than the last closed year.
TEST_F(JahrLoeschenDlgTest, OkTurnsAMissingOrTooLateYearIntoTheLastYear)
{
    CDBData record(264, &db);
    CJahrLoeschenDlg dlg(&record, nullptr, 2015, 2020);
    CTypePtr<CKey> jahr(&record, "Jahr");
    const std::pair<bool, LONG> cases[] = {{true, 0}, {false, 2030}, {false, 2021}, {false, 2020}, {false, 2016}};
    for (const auto& [empty, value] : cases) {
        if (empty)
            jahr.SetEmpty();
        else
            jahr = value;
        EXPECT_TRUE(dlg.CanClose());
        EXPECT_EQ(static_cast<LONG>(jahr), empty || value > 2020 ? 2020 : value) << value;
    }
}

}  // namespace
