// The casual workers' dialogs driven like a user from the menu command, in
// February 2026: the list with its counts and filters, the worker's month
// with the calendar, runs made from a selected range (the one-page layout
// for a short run, the full one for a longer run), the day map's colours,
// the commands' enabling, and the pay distribution over three runs.
#include "db/DBData.h"
#include "db/DBRowList.h"
#include "db/TableIds.h"
#include "db/TypePtr.h"
#include "dialogs/master/casual/CasualTemplates.h"
#include "dialogs/master/casual/FallweiseMonat.h"
#include "dialogs/master/casual/FallweiseStammDlg.h"
#include "dialogs/master/employment/EmploymentIds.h"
#include "dialogs/master/wagetypes/WageTypeTemplates.h"
#include "dialogs/payroll/retro/RetroTemplates.h"
#include "forms/DialogRegistry.h"
#include "forms/WndDBExt.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/MonthCalCtrl.h"
#include "values/FormatSafe.h"
#include "tests/reports/MainViewFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

const std::vector<std::string> kCasualMenu = {"&Abrechnung", "&Fallweise (tageweise) Beschäftigte - Verwaltung..."};

std::vector<std::string> ListRows(CWnd& dlg, UINT id)
{
    auto* list = dynamic_cast<CListCtrl*>(dlg.GetDlgItem(static_cast<int>(id)));
    std::vector<std::string> rows;
    for (int i = 0; list && i < list->GetItemCount(); ++i) {
        std::string row;
        for (int c = 0; c < list->GetColumnCount(); ++c)
            row += (c > 0 ? "\t" : "") + list->GetItemText(i, c);
        rows.push_back(row);
    }
    return rows;
}

SYSTEMTIME Feb(int day)
{
    SYSTEMTIME st{};
    st.wYear = 2026;
    st.wMonth = 2;
    st.wDay = static_cast<WORD>(day);
    return st;
}

using Action = std::function<void(CDialog&)>;

class CasualDlgTest : public MainViewTest {
protected:
    void SetUp() override
    {
        MainViewTest::SetUp();
        const LONG einAustritt = SeedEmployee("1", {{"Dienstverh", "32"}, {"Angestellter", "0"}});
        worker = std::stol(Value("SELECT DienstnehmerNr FROM EinAustritt WHERE EinAustrittNr = " +
                                 std::to_string(einAustritt)));
        Sql("DELETE FROM EinAustritt");
        Sql("DELETE FROM AutoLohnart");
        SetPeriod(CDateTime(2026, 2, 1), CDateTime(2026, 2, 1));
        ui.ClearMessages();
    }
    // The worker's month from the list, `inMonth` run in it, closed.
    void InMonth(Action inMonth)
    {
        ui.OnDialog(IDD_FALLWEISE_LISTE, [&, inMonth](CDialog& list) {
            listRows = ListRows(list, IDC_DB_LIST);
            listTitle = list.GetWindowText();
            ui.OnDialog(IDD_FALLWEISE_STAMM, [&, inMonth](CDialog& d) {
                inMonth(d);
                ui.PressOK(d);
            });
            ui.Select(list, IDC_DB_LIST, 0);
            ui.Click(list, IDC_DB_EDIT);
            ui.PressOK(list);
        });
        ASSERT_TRUE(ui.ChooseMenuItem(Frame(), kCasualMenu)) << Messages();
    }
    static CMonthCalCtrl& Calendar(CDialog& d) { return *dynamic_cast<CMonthCalCtrl*>(d.GetDlgItem(IDC_FW_KALENDER)); }
    // A range clicked in the calendar: the first day, then the last with Shift.
    void Pick(CDialog& d, int von, int bis)
    {
        Calendar(d).ClickDay(Feb(von));
        if (bis != von)
            Calendar(d).ClickDay(Feb(bis), TRUE);
        ui.Pump();
    }
    // A run over the days with "Ein- &und Austritt anlegen"; the layout of
    // its record dialog is kept.
    void NewRun(CDialog& d, int von, int bis, UINT layout, bool ok = true)
    {
        Pick(d, von, bis);
        ui.OnDialog(layout, [this, layout, ok](CDialog& run) {
            layouts.push_back(layout);
            CDBData* period = dynamic_cast<CWndDBExt&>(run).GetRecord();
            entries.push_back(CTypePtr<CSDate>(period, "Eintritt").GetText() + "-" +
                              CTypePtr<CSDate>(period, "Austritt").GetText());
            if (ok)
                ui.PressOK(run);
            if (!run.IsEnded())
                ui.PressCancel(run);
        });
        ui.Click(d, IDC_FW_EINAUSTRITT);
    }
    static std::string Enabled(CDialog& d)
    {
        std::string text;
        for (UINT id : {1027u, 2237u, 2238u, 1128u, 1032u, 2249u, 2247u, 2250u, 2252u, 41637u})
            text += d.GetDlgItem(static_cast<int>(id))->IsWindowEnabled() ? "1" : "0";
        return text;
    }

    LONG worker = 0;
    std::vector<std::string> listRows;
    std::string listTitle;
    std::vector<UINT> layouts;
    std::vector<std::string> entries;
};

// The command is enabled; a short run over the 12th to the 14th opens the
// one-page layout 306 with those dates and is stored; a run over the 16th
// to the 20th opens the full layout 184.
TEST_F(CasualDlgTest, ARangeOfTheCalendarBecomesARunInTheLayoutOfItsLength)
{
    ASSERT_TRUE(ui.IsMenuItemEnabled(Frame(), kCasualMenu));
    std::string title, daysAfter;
    std::vector<std::string> rows;
    InMonth([&](CDialog& d) {
        title = d.GetWindowText();
        EXPECT_FALSE(Calendar(d).HasSel());
        NewRun(d, 12, 14, IDD_EINAUSTRITT_FALLWEISE);
        NewRun(d, 16, 20, IDD_EINAUSTRITT, false);
        rows = ListRows(d, IDC_DB_LIST);
    });
    EXPECT_EQ(listTitle, "Fallweise (tageweise) Beschäftigte - Verwaltung (Februar 2026)");
    EXPECT_EQ(listRows, std::vector<std::string>{"1\tHuber\tAnna\t15.05.1985\t\t"});
    EXPECT_EQ(title.rfind("Fallweise (tageweise) Beschäftigte - Verwaltung (Februar 2026) - [", 0), 0u) << title;
    EXPECT_EQ(layouts, (std::vector<UINT>{IDD_EINAUSTRITT_FALLWEISE, IDD_EINAUSTRITT}));
    EXPECT_EQ(entries, (std::vector<std::string>{"12.02.2026-14.02.2026", "16.02.2026-20.02.2026"}));
    EXPECT_EQ(Value("SELECT COUNT(*) FROM EinAustritt"), "1") << Messages();
    EXPECT_EQ(Value("SELECT Eintritt || ' ' || Austritt || ' ' || Entgeltanspruch FROM EinAustritt"),
              "2026-02-12 2026-02-14 2026-02-14");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0], "12.02.2026\t14.02.2026\tvollversichert\t\t\t");
}

// The day map drawn: consecutive runs blue and green, the selected row
// bold; a click on a run's day selects its row and enables its commands;
// a range over a run shrinks to the free days.
TEST_F(CasualDlgTest, TheCalendarShowsTheDayMapAndSelectsTheRowsOfItsDays)
{
    InsertRecord(Db(), DBID_EINAUSTRITT,
                 {{"DienstnehmerNr", std::to_string(worker)},
                  {"Eintritt", "28.01.2026"},
                  {"Austritt", "03.02.2026"},
                  {"Entgeltanspruch", "03.02.2026"}});
    InsertRecord(Db(), DBID_EINAUSTRITT,
                 {{"DienstnehmerNr", std::to_string(worker)},
                  {"Eintritt", "05.02.2026"},
                  {"Austritt", "06.02.2026"},
                  {"Entgeltanspruch", "06.02.2026"}});
    InMonth([&](CDialog& d) {
        auto& month = dynamic_cast<CFallweiseStammDlg&>(d);
        auto& cal = month.GetCalendar();
        MonthCalDayLook look;
        ASSERT_TRUE(cal.GetDayLook(Feb(1), look));
        EXPECT_EQ(look.background, RGB(214, 230, 247));
        ASSERT_TRUE(cal.GetDayLook(Feb(5), look));
        EXPECT_EQ(look.background, RGB(215, 247, 222));
        ASSERT_TRUE(cal.GetDayLook(Feb(4), look));
        EXPECT_EQ(look.background, CLR_NONE);
        // The first row is selected as the list opens; "Entgelt &verteilen"
        // (2252) is open, as the pay distribution dialog is registered, and
        // from 2019 "Anmeldung exportieren" (41637) always is.
        EXPECT_EQ(Enabled(d), "1001110011");

        Pick(d, 6, 6);  // a day of the second run
        EXPECT_EQ(dynamic_cast<CListCtrl*>(d.GetDlgItem(IDC_DB_LIST))->GetNextItem(-1, LVNI_SELECTED), 1);
        ASSERT_TRUE(cal.GetDayLook(Feb(5), look));
        EXPECT_TRUE(look.bold);
        SYSTEMTIME a, b;
        ASSERT_TRUE(cal.GetSelRange(a, b));
        EXPECT_EQ(a.wDay, 6);
        EXPECT_EQ(b.wDay, 6);
        EXPECT_EQ(Enabled(d), "1101110011");

        Pick(d, 4, 8);  // over the run of the 5th and 6th: the 7th and 8th stay
        ASSERT_TRUE(cal.GetSelRange(a, b));
        EXPECT_EQ(a.wDay, 7);
        EXPECT_EQ(b.wDay, 8);
        EXPECT_EQ(dynamic_cast<CListCtrl*>(d.GetDlgItem(IDC_DB_LIST))->GetNextItem(-1, LVNI_SELECTED), -1);
    });
}

// Three runs of February are paid with one monthly pay through the pay
// distribution (310) as the clerk uses it: its new record counts the
// month's seven days, the lines are typed in its line dialog, a mistyped
// amount corrected, and OK confirms them. The distribution makes one casual
// payroll record per run, and per wage type they carry the entered amount
// to the cent, shared by the runs' days.
TEST_F(CasualDlgTest, ThePayDistributionOverThreeRunsAddsUpToTheCent)
{
    for (const auto& [von, bis] : std::vector<std::pair<std::string, std::string>>{
             {"02.02.2026", "03.02.2026"}, {"09.02.2026", "11.02.2026"}, {"23.02.2026", "24.02.2026"}})
        InsertRecord(Db(), DBID_EINAUSTRITT,
                     {{"DienstnehmerNr", std::to_string(worker)},
                      {"Eintritt", von},
                      {"Austritt", bis},
                      {"Entgeltanspruch", bis}});
    const auto line = [this](CDialog& dlg, UINT button, const std::string& lohnart, const std::string& betrag) {
        ui.OnDialog(IDD_ABR_LOHNART, [&](CDialog& zeile) {
            if (!lohnart.empty())
                ui.Select(zeile, IDC_LINE_LOHNART, lohnart);
            ui.Type(zeile, IDC_LINE_BETRAG, betrag);
            ui.PressOK(zeile);
        });
        ui.Click(dlg, button);
    };
    std::string brutto, tage, titel;
    std::vector<std::string> zeilen;
    InMonth([&](CDialog& d) {
        ASSERT_TRUE(d.GetDlgItem(IDC_FW_VERTEILEN)->IsWindowEnabled());
        ui.OnDialog(IDD_ENTGELT_VERTEILEN, [&](CDialog& verteilen) {
            titel = verteilen.GetWindowText();
            tage = dynamic_cast<CWndDBExt&>(verteilen).GetRecord()->FindField("SVTage")->GetDisplayText();
            line(verteilen, IDC_DB_NEW, "9100 Gehalt", "1000,00");
            line(verteilen, IDC_DB_NEW, "125 Prämie", "20,00");
            const std::vector<std::string> vorher = ListRows(verteilen, IDC_DB_LIST);
            for (size_t i = 0; i < vorher.size(); ++i)
                if (vorher[i].rfind("125\t", 0) == 0)
                    ui.Select(verteilen, IDC_DB_LIST, static_cast<int>(i));
            line(verteilen, IDC_DB_EDIT, "", "200,00");
            zeilen = ListRows(verteilen, IDC_DB_LIST);
            ui.PressOK(verteilen);
            if (!verteilen.IsEnded())
                ui.PressCancel(verteilen);
        });
        ui.Click(d, IDC_FW_VERTEILEN);
        brutto = d.GetDlgItem(IDC_FW_BRUTTO)->GetWindowText();
    });
    EXPECT_EQ(titel.rfind("Entgelt verteilen (Februar 2026) - [", 0), 0u) << titel;
    EXPECT_EQ(tage, "7");
    EXPECT_EQ(zeilen.size(), 2u) << ::testing::PrintToString(zeilen);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM Abrechnung WHERE Monat = '2026-02-01'"), "3") << Messages();
    EXPECT_EQ(Value("SELECT COUNT(*) FROM Abrechnung WHERE (Dienstverh % 64) >= 32"), "3");
    const std::string perRun =
        "SELECT GROUP_CONCAT(Betrag, ' ') FROM (SELECT a.Betrag FROM AbrLohnart a JOIN Lohnart l "
        "ON l.LohnartNr = a.LohnartNr WHERE l.Nr = '%s' ORDER BY a.AbrechnungNr)";
    EXPECT_EQ(Value(FormatSafe(perRun.c_str(), "9100")), "28571 42857 28572");
    EXPECT_EQ(Value(FormatSafe(perRun.c_str(), "125")), "5714 8571 5715");
    EXPECT_EQ(Value("SELECT SUM(Betrag) FROM AbrLohnart"), "120000");
    EXPECT_EQ(brutto, "1.200,00");
}

// A casual worker's minimum-data registration cancelled from the month
// (March 2018, when the cancellations still exist): the range of the last
// two days of a run opens the cancellation with those days; the clerk's Yes
// shortens the run and the cancellation is stored with it in one command.
// "Storno-Mindestang. bearb." opens the stored cancellation with its days;
// a No to the correction keeps both the run and the cancellations as they
// were.
TEST_F(CasualDlgTest, ACancellationFromTheMonthCorrectsItsRun)
{
    SetPeriod(CDateTime(2018, 3, 1), CDateTime(2018, 3, 1));
    InsertRecord(Db(), DBID_EINAUSTRITT,
                 {{"DienstnehmerNr", std::to_string(worker)},
                  {"Eintritt", "05.03.2018"},
                  {"Austritt", "08.03.2018"},
                  {"Entgeltanspruch", "08.03.2018"},
                  {"MVVon", "05.03.2018"},
                  {"MVBis", "08.03.2018"},
                  {"MindestangabenExportAm", "01.03.2018"},
                  {"AnmeldungExportAm", "01.03.2018"}});
    const auto march = [](int day) {
        SYSTEMTIME st{};
        st.wYear = 2018;
        st.wMonth = 3;
        st.wDay = static_cast<WORD>(day);
        return st;
    };
    std::vector<std::string> opened, rows;
    const auto inCancellation = [&](std::vector<int> answers) {
        ui.OnDialog(IDD_STORNO_AVISO, [&, answers](CDialog& storno) {
            opened.push_back(storno.GetDlgItem(IDC_STORNO_VON)->GetWindowText() + "-" +
                             storno.GetDlgItem(IDC_STORNO_BIS)->GetWindowText());
            for (int answer : answers)
                ui.AnswerNextMessageBox(answer);
            ui.PressOK(storno);
            if (!storno.IsEnded())
                ui.PressCancel(storno);
        });
    };
    InMonth([&](CDialog& d) {
        EXPECT_FALSE(d.GetDlgItem(IDC_FW_STORNO_NEU)->IsWindowEnabled());
        Calendar(d).ClickDay(march(7));
        Calendar(d).ClickDay(march(8), TRUE);
        ui.Pump();
        ASSERT_TRUE(d.GetDlgItem(IDC_FW_STORNO_NEU)->IsWindowEnabled());
        inCancellation({IDYES});
        ui.Click(d, IDC_FW_STORNO_NEU);
        rows = ListRows(d, IDC_DB_LIST);
    });
    EXPECT_EQ(opened, std::vector<std::string>{"07.03.2018-08.03.2018"});
    EXPECT_EQ(ui.LastMessage(),
              "Die neu anzulegende Storno-Mindestangabemeldung (von 07.03.2018 bis 08.03.2018) überlappt sich mit "
              "einem Ein-/Austritt (Eintritt 05.03.2018 bis Austritt 08.03.2018). Der Ein-/Austritt muss dazu gekürzt "
              "werden.\n\nSind Sie sicher, dass diese Storno-Mindestangabemeldung anlegen wollen und den "
              "Ein-/Austritt automatisch korrigieren wollen?");
    EXPECT_EQ(Value("SELECT Eintritt || ' ' || Austritt || ' ' || MVBis FROM EinAustritt"),
              "2018-03-05 2018-03-06 2018-03-06");
    EXPECT_EQ(Value("SELECT DienstnehmerNr || ' ' || StornoVon || ' ' || StornoBis FROM StornoAvisoAnAbmeldung"),
              std::to_string(worker) + " 2018-03-07 2018-03-08");
    EXPECT_EQ(rows.size(), 2u) << ::testing::PrintToString(rows);

    // The stored cancellation opened from its row; a second one over the
    // run's first day, refused with No, changes nothing.
    opened.clear();
    const std::string before = Value("SELECT GROUP_CONCAT(Eintritt || Austritt) FROM EinAustritt") + "|" +
                               Value("SELECT COUNT(*) FROM StornoAvisoAnAbmeldung");
    InMonth([&](CDialog& d) {
        ui.Select(d, IDC_DB_LIST, "07.03.2018");
        ui.Pump();
        ASSERT_TRUE(d.GetDlgItem(IDC_FW_STORNO_BEARB)->IsWindowEnabled())
            << ::testing::PrintToString(ListRows(d, IDC_DB_LIST));
        ui.OnDialog(IDD_STORNO_AVISO, [&](CDialog& storno) {
            opened.push_back(storno.GetDlgItem(IDC_STORNO_VON)->GetWindowText() + "-" +
                             storno.GetDlgItem(IDC_STORNO_BIS)->GetWindowText());
            ui.PressCancel(storno);
        });
        ui.Click(d, IDC_FW_STORNO_BEARB);
        Calendar(d).ClickDay(march(5));
        ui.Pump();
        ASSERT_TRUE(d.GetDlgItem(IDC_FW_STORNO_NEU)->IsWindowEnabled());
        inCancellation({IDNO});
        ui.Click(d, IDC_FW_STORNO_NEU);
    });
    EXPECT_EQ(opened, (std::vector<std::string>{"07.03.2018-08.03.2018", "05.03.2018-05.03.2018"}));
    EXPECT_EQ(Value("SELECT GROUP_CONCAT(Eintritt || Austritt) FROM EinAustritt") + "|" +
                  Value("SELECT COUNT(*) FROM StornoAvisoAnAbmeldung"),
              before);
}

}  // namespace
