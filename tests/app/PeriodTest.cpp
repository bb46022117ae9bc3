// The current payroll period, the month-close boundary and the texts of the
// employee filter.
#include "calc/BerDaten.h"
#include "tests/support/AppDriver.h"

#include <gtest/gtest.h>

namespace {

// Only the beginning of the note; the test looks for its closing advice separately.
const char* const kAtsNoteStart = "Die Abrechnungen vor 2002 wurden von ATS auf EUR konvertiert.";

class PeriodTest : public ::testing::Test {
protected:
    // The order matters: the driver is built on ui, and the reference app is bound to the
    // application the driver owns.
    CHeadlessDriver ui;
    CAppDriver driver{ui};
    CQDLohnApp& app = driver.App();
};

TEST_F(PeriodTest, PeriodsAreClampedAndThoseBefore2002CarryTheNoteOnTheEuro)
{
    // Periods are held between 1 January 1997 and 1 December 2030; inside that range day and time
    // are kept. A false result does not mean refusal: the period is set all the same, but it lies
    // before 2002 and the note was shown. Thus March 1996 becomes January 1997 with the note,
    // while May 2031 becomes December 2030 silently.
    struct Case {
        CDateTime date;
        CDateTime period;
        bool result;
    } cases[] = {
        {CDateTime(1996, 3, 15), CDateTime(1997, 1, 1), false},
        {CDateTime(2001, 7, 1), CDateTime(2001, 7, 1), false},
        {CDateTime(2002, 1, 1), CDateTime(2002, 1, 1), true},
        {CDateTime(2024, 3, 17, 10, 30), CDateTime(2024, 3, 17, 10, 30), true},
        {CDateTime(2031, 5, 15), CDateTime(2030, 12, 1), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date.FormatDate());
        // Without this the message of an earlier case would spoil the count of the next.
        ui.ClearMessages();
        EXPECT_EQ(app.SetCurrentPeriod(c.date) != FALSE, c.result);
        EXPECT_EQ(app.GetPeriod(), c.period);
        if (c.result) {
            EXPECT_TRUE(ui.Messages().empty());
        } else {
            ASSERT_EQ(ui.Messages().size(), 1u);
            // rfind with position 0 finds the text only at the very start, so this means "begins
            // with".
            EXPECT_EQ(ui.Messages()[0].text.rfind(kAtsNoteStart, 0), 0u);
            EXPECT_NE(ui.Messages()[0].text.find("verwenden Sie bitte die ATS-Version von zirbo!"), std::string::npos);
            EXPECT_EQ(ui.Messages()[0].icon, static_cast<UINT>(MB_ICONINFORMATION));
        }
    }
}

TEST_F(PeriodTest, TheBoundaryClosesTheMonthsBeforeIt)
{
    // The boundary is the first open month: with March 2020 set, February is closed and March is
    // not.
    app.SetMonthCloseBoundary(CDateTime(2020, 3, 1));
    app.SetCurrentPeriod(CDateTime(2020, 2, 1));
    EXPECT_TRUE(app.IsPeriodClosed());
    app.SetCurrentPeriod(CDateTime(2020, 3, 1));
    EXPECT_FALSE(app.IsPeriodClosed());
    app.SetMonthCloseBoundary(CDateTime(1990, 5, 1));
    // The boundary is clamped to the same range as the period, so 1990 becomes January 1997 and
    // 2040 becomes December 2030.
    EXPECT_EQ(app.GetMonthCloseBoundary(), CDateTime(1997, 1, 1));
    app.SetMonthCloseBoundary(CDateTime(2040, 5, 1));
    EXPECT_EQ(app.GetMonthCloseBoundary(), CDateTime(2030, 12, 1));
}

TEST_F(PeriodTest, TheYearLimitsOfTheRules)
{
    // Each limit is tried on both sides: 1 January 2019 no longer counts as before 2019, the day
    // before does. December 2018 also counts as from 2017, December 2016 does not.
    app.SetCurrentPeriod(CDateTime(2019, 1, 1));
    EXPECT_FALSE(app.IsPeriodBefore2019());
    app.SetCurrentPeriod(CDateTime(2018, 12, 31));
    EXPECT_TRUE(app.IsPeriodBefore2019());
    EXPECT_TRUE(app.IsPayrollMonthFrom2017());
    app.SetCurrentPeriod(CDateTime(2016, 12, 1));
    EXPECT_FALSE(app.IsPayrollMonthFrom2017());
}

TEST_F(PeriodTest, TheFilterTexts)
{
    // The application and CBerDaten get the same month, so index 1 means the same kind of
    // employment on both sides, and the expected texts need no fixed wording.
    app.SetCurrentPeriod(CDateTime(2026, 1, 1));
    const TDienstverhaeltnisart& kind = CBerDaten(CDateTime(2026, 1, 1), FALSE).GetDienstverhaeltnisarten()[1];
    const std::string t1 = kind.LangText;
    const std::string t2 = kind.KurzText;
    // Group 0 stands for Arbeiter, 1 for Angestellte and 2 for no restriction; index 255 means no
    // kind is chosen. The caption carries the long text of the kind and the other texts the short
    // one, except that the status shows the long text when the kind is the only filter. So group 1
    // with index 1 gives "Angestellte / " and the short text, but the caption "Angestellten" with
    // the long text in parentheses.
    struct Case {
        BYTE group;
        int kurzarbeit;
        unsigned index;
        std::string status, text, paren, caption;
    } cases[] = {
        {2, 0, 255, "Dienstnehmer-Filter inaktiv", "", "", "Dienstnehmer"},
        {2, 0, 1, t1, ", " + t2, " (" + t2 + ")", "Dienstnehmer (" + t1 + ")"},
        {0, 0, 255, "Arbeiter", ", Arbeiter", " (Arbeiter)", "Arbeiter"},
        {1, 0, 1, "Angestellte / " + t2, ", Angestellte / " + t2, " (Angestellte / " + t2 + ")",
         "Angestellten (" + t1 + ")"},
        {2, 1, 255, "Dienstnehmer mit Kurzarbeit", ", Dienstnehmer mit Kurzarbeit", " (Dienstnehmer mit Kurzarbeit)",
         "Dienstnehmer mit Kurzarbeit"},
        {1, 1, 1, "Angestellte mit Kurzarbeit / " + t2, ", Angestellte mit Kurzarbeit / " + t2,
         " (Angestellte mit Kurzarbeit / " + t2 + ")", "Angestellten mit Kurzarbeit (" + t1 + ")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        // The filter lives in the application and keeps its values from case to case, so each pass
        // sets group, Kurzarbeit and index anew.
        app.GetEmployeeFilter().nGroup = c.group;
        app.GetEmployeeFilter().nKurzarbeit = c.kurzarbeit;
        app.SetEmployeeFilterGroup(c.index);
        EXPECT_EQ(app.GetEmployeeFilterStatusText(), c.status);
        EXPECT_EQ(app.GetEmployeeFilterText(), c.text);
        EXPECT_EQ(app.GetEmployeeFilterTextParen(), c.paren);
        EXPECT_EQ(app.GetEmployeeFilterCaption(), c.caption);
    }
}

TEST_F(PeriodTest, AnIndexBeyondThePeriodsListClearsTheSelection)
{
    app.SetCurrentPeriod(CDateTime(2026, 1, 1));
    // A valid choice comes first, so that the index 200 below has something to clear.
    app.SetEmployeeFilterGroup(0);
    EXPECT_EQ(app.GetEmployeeFilter().nIndex, 0);
    EXPECT_NE(app.GetEmployeeFilter().nCode, 255);
    app.SetEmployeeFilterGroup(200);
    // An index outside the list is not kept: index and code both fall back to 255 and the text is
    // emptied.
    EXPECT_EQ(app.GetEmployeeFilter().nIndex, 255);
    EXPECT_EQ(app.GetEmployeeFilter().nCode, 255);
    EXPECT_EQ(app.GetEmployeeFilter().strText1, "");
    // Group 0 and Kurzarbeit each make the filter active on their own, so the reset has to undo
    // both before IsInactive holds.
    app.GetEmployeeFilter().nGroup = 0;
    app.GetEmployeeFilter().nKurzarbeit = 1;
    app.ResetEmployeeFilter();
    EXPECT_TRUE(app.GetEmployeeFilter().IsInactive());
}

}  // namespace
