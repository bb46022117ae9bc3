// The search dialogs over the built-in tax offices and municipality codes:
// every typed word must occur, the first row found is selected, and OK
// takes the selected row or asks for one.
#include "tests/dialogs/master/MasterFixture.h"

#include "dialogs/master/search/SearchDlg.h"
#include "dialogs/master/search/SearchTemplates.h"
#include "forms/Finanzamt.h"
#include "forms/Gemeinde.h"
#include "forms/WndDBExt.h"
#include "platform/ui/ListCtrl.h"

#include <functional>

namespace {

// Opens either search dialog with a start text, lets a test act as the user and returns the row
// taken. Column reads the list as displayed, so the tests can compare hits by their text.
class SearchDlgTest : public MasterTest {
protected:
    // Runs the search; the action acts on it. The chosen row (-1: none).
    template <class TSearch>
    LONG Run(const std::string& start, std::function<void(CDialog&)> action)
    {
        TSearch dlg(nullptr, start);
        // Any type other than CSearchFinanzamtDlg gets the municipality template, so a third
        // search dialog would need a branch of its own.
        const UINT id = std::is_same_v<TSearch, CSearchFinanzamtDlg> ? IDD_SEARCH_FINANZAMT : IDD_SEARCH_GEMEINDE;
        // The action is registered before DoModal, which does not return until the dialog has
        // closed.
        ui.OnDialog(id, action);
        dlg.DoModal();
        return dlg.GetChosenRow();
    }
    static std::vector<std::string> Column(CWnd& d, int column)
    {
        // Cells come in display order; an empty list gives an empty vector.
        std::vector<std::string> cells;
        CListCtrl& list = List(d);
        for (int i = 0; i < list.GetItemCount(); ++i)
            cells.push_back(list.GetItemText(i, column));
        return cells;
    }
};

TEST_F(SearchDlgTest, TaxOfficesAreFoundByEveryWordTyped)
{
    const LONG chosen = Run<CSearchFinanzamtDlg>("", [&](CDialog& d) {
        EXPECT_TRUE(ListRows(d).empty());
        EXPECT_EQ(List(d).GetColumnCount(), 5);
        ui.Type(d, IDC_DB_SEARCH, "bregenz");
        // Comparing the whole column also proves that there is exactly one hit.
        EXPECT_EQ(Column(d, 0), std::vector<std::string>{"Finanzamt Bregenz"});
        EXPECT_EQ(Column(d, 4), std::vector<std::string>{"97"});
        // Both words must match, and "13" is found inside "12/13/14".
        ui.Type(d, IDC_DB_SEARCH, "wien 13");
        EXPECT_EQ(Column(d, 0), std::vector<std::string>{"Finanzamt Wien 12/13/14 Purkersdorf"});
        ui.Type(d, IDC_DB_SEARCH, "w");  // one character is enough
        EXPECT_GT(ListRows(d).size(), 5u);
        EXPECT_EQ(List(d).GetNextItem(-1, LVNI_SELECTED), 0);
        // Capitals and a part of the word are enough to find Feldkirch.
        ui.Type(d, IDC_DB_SEARCH, "FELDK");
        ui.PressOK(d);
    });
    // Stops the test before -1 could be used as a row index below.
    ASSERT_GE(chosen, 0);
    // The chosen row is an index into the whole table, not a position in the filtered list.
    EXPECT_STREQ(CFinanzamt().GetColumnText(static_cast<int>(chosen), 0), "Finanzamt Feldkirch");
}

TEST_F(SearchDlgTest, MunicipalityCodesNeedTwoCharacters)
{
    const LONG chosen = Run<CSearchGemeindeKennzifferDlg>("9", [&](CDialog& d) {
        // The dialog starts with "9", a single character, and lists nothing yet.
        EXPECT_TRUE(ListRows(d).empty());
        ui.Type(d, IDC_DB_SEARCH, "eisenstadt 7000");
        // Guards the [0] accesses below. A failure leaves the lambda only, not the test.
        ASSERT_FALSE(ListRows(d).empty());
        EXPECT_EQ(Column(d, 2)[0], "Eisenstadt");
        EXPECT_EQ(Column(d, 1)[0], "7000");
        ui.PressOK(d);
    });
    ASSERT_GE(chosen, 0);
    EXPECT_EQ(CGemeinde().FormatRow(static_cast<int>(chosen)), "10101");
}

TEST_F(SearchDlgTest, OkWithoutARowAsksForOneAndCancelChoosesNothing)
{
    EXPECT_EQ(Run<CSearchFinanzamtDlg>("xyz",
                                       [&](CDialog& d) {
                                           EXPECT_TRUE(ListRows(d).empty());
                                           ui.PressOK(d);
                                           EXPECT_EQ(ui.LastMessage(), "Bitte wählen Sie einen Eintrag aus!");
                                           // OK without a row must leave the dialog open, so
                                           // Cancel is needed to end it.
                                           EXPECT_FALSE(d.IsEnded());
                                           ui.PressCancel(d);
                                       }),
              -1);
}

// Enter takes the row found first, from the search edit as from the list.
TEST_F(SearchDlgTest, EnterTakesTheSelectedRow)
{
    for (int focus : {IDC_DB_SEARCH, IDC_DB_LIST}) {
        const LONG chosen = Run<CSearchFinanzamtDlg>("", [&](CDialog& d) {
            ui.Type(d, IDC_DB_SEARCH, "feldk");
            // Typing comes first and the focus moves afterwards, so both rounds search alike and
            // differ only in where Enter is pressed.
            d.GetDlgItem(focus)->SetFocus();
            ui.Press(VK_RETURN);
            // Lets the pending messages of the key press run before the dialog is asked whether it
            // has ended.
            ui.Pump();
            EXPECT_TRUE(d.IsEnded()) << ui.LastMessage();
        });
        ASSERT_GE(chosen, 0) << focus;
        EXPECT_STREQ(CFinanzamt().GetColumnText(static_cast<int>(chosen), 0), "Finanzamt Feldkirch");
    }
}

}  // namespace
