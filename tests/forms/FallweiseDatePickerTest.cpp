// The casual-worker calendar never leaves its months: keys that would take
// the focused day out of them bring it back, and its month grid has no
// scroll buttons; the plain calendar scrolls where this one stays.
#include "forms/FallweiseDatePickerControl.h"
#include "tests/support/HeadlessDriver.h"

#include <gtest/gtest.h>

namespace {

constexpr UINT IDC_TAGE = 4100;

SYSTEMTIME Date(WORD y, WORD m, WORD d)
{
    SYSTEMTIME st{};
    st.wYear = y;
    st.wMonth = m;
    st.wDay = d;
    return st;
}

std::string Text(const SYSTEMTIME& st)
{
    char text[40];
    std::snprintf(text, sizeof text, "%02d.%02d.%04d", st.wDay, st.wMonth, st.wYear);
    return text;
}

class FallweiseDatePicker : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(parent.CreateEx(0, "#32770", "Fallweise", WS_POPUP | WS_VISIBLE, CRect(0, 0, 600, 400), nullptr,
                                    0));
        parent.HandleNotify(IDC_TAGE, MCN_SELCHANGE, [this](NMHDR* hdr) -> LRESULT {
            changes.push_back(Text(reinterpret_cast<NMSELCHANGE*>(hdr)->stSelStart));
            return 0;
        });
    }
    // Two rows of three months, January to June 2027.
    void Open(CMonthCalCtrl& cal)
    {
        ASSERT_TRUE(cal.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(8, 8, 580, 380), &parent, IDC_TAGE));
        ASSERT_TRUE(cal.SetMonthGrid(2, 3));
        ASSERT_TRUE(cal.SetFirstVisibleMonth(2027, 1));
    }
    static std::string Selected(const CMonthCalCtrl& cal)
    {
        SYSTEMTIME first, last;
        cal.GetSelRange(first, last);
        return Text(first) + (DaysFromDate(first) == DaysFromDate(last) ? "" : "-" + Text(last));
    }
    static std::string Focused(const CMonthCalCtrl& cal)
    {
        SYSTEMTIME st;
        return cal.GetFocusedDay(st) ? Text(st) : "keiner";
    }
    // The first day of the first and the last day of the last month shown.
    static std::string Visible(const CMonthCalCtrl& cal)
    {
        const std::vector<MonthCalItem>& months = cal.GetMonthItems();
        const SYSTEMTIME first{static_cast<WORD>(months.front().year), static_cast<WORD>(months.front().month), 0, 1};
        const int after = months.back().year * 12 + months.back().month;  // the next month, 0-based
        const SYSTEMTIME next{static_cast<WORD>(after / 12), static_cast<WORD>(after % 12 + 1), 0, 1};
        return Text(first) + "-" + Text(DateFromDays(DaysFromDate(next) - 1));
    }

    CHeadlessDriver ui;
    CWnd parent;
    std::vector<std::string> changes;
};

TEST_F(FallweiseDatePicker, KeysKeepTheFocusedDayInTheVisibleMonths)
{
    struct Case {
        SYSTEMTIME start;
        int vk;
        const char* day;  // selected and focused afterwards
        bool notified;    // one MCN_SELCHANGE for it
    };
    const Case cases[] = {
        {Date(2027, 6, 30), VK_RIGHT, "30.06.2027", false},  // answered by Left
        {Date(2027, 6, 28), VK_DOWN, "28.06.2027", false},   // answered by Up
        {Date(2027, 1, 1), VK_LEFT, "01.01.2027", false},
        {Date(2027, 1, 3), VK_UP, "03.01.2027", false},
        {Date(2027, 6, 15), VK_NEXT, "30.06.2027", true},   // last visible day
        {Date(2027, 1, 15), VK_PRIOR, "01.01.2027", true},  // first visible day
        {Date(2027, 3, 15), VK_NEXT, "15.04.2027", true},   // inside: the calendar's own move
        {Date(2027, 3, 31), VK_NEXT, "30.04.2027", true},   // cut to April's length
        {Date(2027, 6, 15), VK_END, "30.06.2027", true},
        {Date(2027, 3, 10), VK_HOME, "01.03.2027", true},
        {Date(2027, 6, 14), VK_RIGHT, "15.06.2027", true},
        {Date(2027, 2, 26), VK_DOWN, "05.03.2027", true},  // across months inside the grid
        {Date(2027, 4, 9), VK_SPACE, "09.04.2027", true},  // selects the focused day
    };
    for (const Case& c : cases) {
        CFallweiseDatePickerControl cal;
        Open(cal);
        ASSERT_TRUE(cal.ClickDay(c.start));
        changes.clear();
        cal.SetFocus();
        ui.Press(c.vk);
        SCOPED_TRACE(Text(c.start) + " key " + std::to_string(c.vk));
        EXPECT_EQ(Selected(cal), c.day);
        EXPECT_EQ(Focused(cal), c.day);
        EXPECT_EQ(Visible(cal), "01.01.2027-30.06.2027");
        EXPECT_EQ(changes, c.notified ? std::vector<std::string>{c.day} : std::vector<std::string>{});
    }
}

TEST_F(FallweiseDatePicker, ThePlainCalendarScrollsWhereThisOneStays)
{
    CMonthCalCtrl plain;
    Open(plain);
    ASSERT_TRUE(plain.ClickDay(Date(2027, 6, 15)));
    plain.SetFocus();
    ui.Press(VK_NEXT);
    EXPECT_EQ(Selected(plain), "15.07.2027");
    EXPECT_EQ(Visible(plain), "01.02.2027-31.07.2027");
    ui.Press(VK_HOME);
    ui.Press(VK_LEFT);
    EXPECT_EQ(Selected(plain), "30.06.2027");
    EXPECT_EQ(Visible(plain), "01.02.2027-31.07.2027");
}

TEST_F(FallweiseDatePicker, TheGridHasNoScrollButtonsAndShowsNeighbourDaysAsSet)
{
    for (BOOL show : {TRUE, FALSE}) {
        CMonthCalCtrl plain;
        CFallweiseDatePickerControl cal;
        Open(plain);
        Open(cal);
        plain.SetShowNonMonthDays(show);
        cal.SetShowNonMonthDays(show);
        const auto& items = cal.GetMonthItems();
        ASSERT_EQ(items.size(), 6u);
        EXPECT_EQ(items[0].month, 1);
        EXPECT_EQ(items[5].month, 6);
        for (size_t i = 0; i < items.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_FALSE(items[i].scrollLeft || items[i].scrollRight);
            EXPECT_EQ(items[i].showDaysBefore, i == 0 && show);
            EXPECT_EQ(items[i].showDaysAfter, i == 5 && show);
        }
        // The plain calendar scrolls from the first row's outer months.
        EXPECT_TRUE(plain.GetMonthItems()[0].scrollLeft);
        EXPECT_TRUE(plain.GetMonthItems()[2].scrollRight);
        EXPECT_FALSE(plain.GetMonthItems()[5].scrollRight);
    }
}

}  // namespace
