// The user's road through the menus on a real file, from an empty program:
// "Neu..." creates the employer's database and logs its administrator in,
// the month is chosen in the status bar, the automatic payroll runs over an
// employee from "Abrechnung", and "Extras" closes the month and undoes the
// close. The payroll list dialog is a stand-in that takes the preselection.
#include "app/QDLohnApp.h"
#include "app/StatusMonat.h"
#include "tests/reports/MainViewFixture.h"

#include <cstdio>
#include <filesystem>

namespace {

class MainViewEndToEndTest : public MainViewTest {
protected:
    void SetUp() override { StartProgram({}); }

    // A click on a month of the current year in the status bar.
    void ChooseMonth(int month)
    {
        CStatusMonat* pane = Doc().GetMonthPane();
        ASSERT_NE(pane, nullptr);
        const CRect cell = pane->GetMonthRect(month);
        const LPARAM at = MAKELPARAM((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2);
        pane->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
        pane->SendMessage(WM_LBUTTONUP, 0, at);
    }
};

std::string IsoMonth(const CDateTime& month)
{
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-01", month.m_nYear, month.m_nMonth);
    return text;
}

CDateTime NextMonth(const CDateTime& month)
{
    return month.m_nMonth == 12 ? CDateTime(month.m_nYear + 1, 1, 1) : CDateTime(month.m_nYear, month.m_nMonth + 1, 1);
}

TEST_F(MainViewEndToEndTest, NewDatabaseAutomaticPayrollMonthCloseAndUndoFromTheMenus)
{
    // A new employer database, with its administrator logged in.
    const std::string path = Driver().DataFolder() + "/Tischlerei Berger.zirbo";
    ui.Host().AnswerFileDialog(path);
    ASSERT_TRUE(Driver().ChooseMenuItem({"&Datei", "&Neu..."}));
    ASSERT_TRUE(Doc().IsDatabaseOpen()) << Messages();
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(App().GetUserName(), "Administrator");
    EXPECT_TRUE(App().HasAllRights());
    const CDateTime first = App().GetMonthCloseBoundary();  // the month of the creation
    ASSERT_EQ(Value("SELECT Monat FROM Firma"), IsoMonth(first));
    const LONG employment = SeedEmployee("1");
    RecordDialog(140);
    ui.ClearMessages();

    // January is closed unless it is the first open month: the automatic
    // payroll refuses it.
    if (first.m_nMonth != 1) {
        ChooseMonth(1);
        ASSERT_EQ(App().GetPeriod(), CDateTime(first.m_nYear, 1, 1));
        ASSERT_TRUE(Driver().ChooseMenuItem({"&Abrechnung", "&Automatische Abrechnung..."}));
        EXPECT_EQ(Messages(), "Das aktuelle Monat ist schreibgeschützt!\n\nEs kann daher keine automatische "
                              "Abrechnung durchgeführt werden ...\n");
        EXPECT_TRUE(m_calls.empty());
    }
    ChooseMonth(first.m_nMonth);
    ASSERT_EQ(App().GetPeriod(), first);

    // The automatic payroll of the month over the employee marked for it.
    ui.ClearMessages();
    if (first.m_nYear > 2026)
        ui.AnswerNextMessageBox(IDYES);  // past the law year of this version
    ui.AnswerNextMessageBox(IDYES);      // "1 Dienstnehmer werden abgerechnet! ... speichern?"
    ASSERT_TRUE(Driver().ChooseMenuItem({"&Abrechnung", "&Automatische Abrechnung..."}));
    ASSERT_EQ(m_calls.size(), 1u) << Messages();
    EXPECT_EQ(m_calls[0].selection, (std::vector<LONG>{-(employment + 1)}));
    EXPECT_EQ(ui.LastMessage(), "1 Dienstnehmer automatisch abgerechnet!") << Messages();
    const std::string month = IsoMonth(first);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM Abrechnung WHERE EinAustrittNr = " + std::to_string(employment) +
                    " AND Monat = '" + month + "'"),
              "1");
    EXPECT_EQ(Value("SELECT SUM(l.Betrag) FROM AbrLohnart l, Abrechnung a WHERE l.AbrechnungNr = a.AbrechnungNr "
                    "AND a.Monat = '" +
                    month + "'"),
              "300000");
    // Calculated: the gross pay of the salary, less deductions.
    EXPECT_EQ(Value("SELECT Brutto FROM Abrechnung"), "300000");
    const long netto = std::stol(Value("SELECT Netto FROM Abrechnung"));
    EXPECT_GT(netto, 150000);
    EXPECT_LT(netto, 300000);

    // The month closes, and the close is undone.
    ui.ClearMessages();
    ui.AnswerNextMessageBox(IDYES);
    ASSERT_TRUE(Driver().ChooseMenuItem({"E&xtras", "&Monatsabschluss..."}));
    ASSERT_TRUE(Doc().IsDatabaseOpen()) << Messages();
    EXPECT_EQ(Value("SELECT Monat FROM Firma"), IsoMonth(NextMonth(first))) << Messages();
    EXPECT_EQ(App().GetMonthCloseBoundary(), NextMonth(first));
    EXPECT_TRUE(App().IsPeriodClosed());

    ui.AnswerNextMessageBox(IDYES);
    ASSERT_TRUE(Driver().ChooseMenuItem({"E&xtras", "Monatsabschluss &rückgängig..."}));
    ASSERT_TRUE(Doc().IsDatabaseOpen()) << Messages();
    EXPECT_EQ(Value("SELECT Monat FROM Firma"), month);
    EXPECT_EQ(App().GetMonthCloseBoundary(), first);
    EXPECT_FALSE(App().IsPeriodClosed());
    EXPECT_EQ(Value("SELECT COUNT(*) FROM Abrechnung"), "1");
}

}  // namespace
