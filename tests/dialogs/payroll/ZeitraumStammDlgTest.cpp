// The period dialog of vacations, sick leaves and rest periods: the
// working days counted from Von to Bis without weekends and public
// holidays, and the save check with its questions about free days.
#include "tests/dialogs/payroll/PayrollDialogFixture.h"

#include "db/DBData.h"
#include "db/TableIds.h"
#include "db/TypePtr.h"
#include "dialogs/payroll/record/ZeitraumStammDlg.h"

#include <functional>

namespace {

class ZeitraumStammDlgTest : public PayrollDialogTest {
protected:
    // Runs the dialog on a new row of the table; the result.
    INT_PTR RunNew(WORD table, const std::function<void(CDialog&)>& action)
    {
        record = std::make_unique<CDBData>(table, &db);
        EXPECT_TRUE(record->Open() && record->AddNew());
        CZeitraumStammDlg dlg(record.get(), nullptr);
        ui.OnDialog(table, action);
        return dlg.DoModalEx();
    }
    static std::string Text(CDialog& d, UINT id) { return d.GetDlgItemText(static_cast<int>(id)); }
    static UINT FocusId()
    {
        CWnd* focus = CWnd::GetFocus();
        return focus ? static_cast<UINT>(focus->GetDlgCtrlID()) : 0;
    }
    std::unique_ptr<CDBData> record;
};

TEST_F(ZeitraumStammDlgTest, TheWorkingDaysLeaveOutWeekendsAndPublicHolidays)
{
    struct Case {
        const char* von;
        const char* bis;
        const char* tage;
    };
    const Case cases[] = {
        {"23.12.2024", "03.01.2025", "7,00"},  // 25.12., 26.12. and 01.01. are holidays
        {"15.01.2025", "15.01.2025", "1,00"},  // a Wednesday
        {"01.04.2024", "05.04.2024", "4,00"},  // Easter Monday
        {"29.05.2025", "30.05.2025", "1,00"},  // Ascension Day
        {"26.10.2025", "27.10.2025", "1,00"},  // National Day on a Sunday
        {"01.01.2024", "31.12.2024", "252,00"},
    };
    for (const Case& c : cases) {
        RunNew(DBID_URLAUB, [&](CDialog& d) {
            EXPECT_EQ(Text(d, IDC_ZEITRAUM_ARBEITSTAGE), "");
            ui.Type(d, IDC_ZEITRAUM_VON, c.von);
            ui.Type(d, IDC_ZEITRAUM_BIS, c.bis);
            EXPECT_EQ(Text(d, IDC_ZEITRAUM_ARBEITSTAGE), c.tage) << c.von << " - " << c.bis;
            ui.PressCancel(d);
        });
        record->CancelUpdate();
    }
}

// A Bis that is empty, unreadable or before Von leaves the count as it was;
// the rest period has no count at all.
TEST_F(ZeitraumStammDlgTest, AnIncompletePeriodKeepsItsCount)
{
    RunNew(DBID_KRANKENSTAND, [&](CDialog& d) {
        ui.Type(d, IDC_ZEITRAUM_VON, "13.01.2025");
        ui.Type(d, IDC_ZEITRAUM_BIS, "17.01.2025");
        EXPECT_EQ(Text(d, IDC_ZEITRAUM_ARBEITSTAGE), "5,00");
        for (const char* bis : {"", "3x.01.2025", "10.01.2025"}) {
            ui.Type(d, IDC_ZEITRAUM_BIS, bis);
            EXPECT_EQ(Text(d, IDC_ZEITRAUM_ARBEITSTAGE), "5,00") << bis;
        }
        ui.Type(d, IDC_ZEITRAUM_BIS, "");
        ui.PressOK(d);  // a sick leave without end asks nothing about it
    });
    EXPECT_TRUE(MessageTexts().empty());
    EXPECT_EQ(CTypePtr<CSDate>(record.get(), "Bis").IsEmpty(), TRUE);
    EXPECT_EQ(CTypePtr<CUSDec>(record.get(), "Arbeitstage"), 500);
    record->CancelUpdate();

    EXPECT_EQ(RunNew(DBID_RUHEZEIT,
                     [&](CDialog& d) {
                         EXPECT_EQ(d.GetDlgItem(IDC_ZEITRAUM_ARBEITSTAGE), nullptr);
                         ui.Type(d, IDC_ZEITRAUM_VON, "13.01.2025");
                         ui.Type(d, IDC_ZEITRAUM_BIS, "17.01.2025");
                         ui.Type(d, IDC_ZEITRAUM_GRUND, "Ruhezeit");
                         ui.PressOK(d);
                     }),
              IDOK);
    record->CancelUpdate();
}

// On a sick leave, whose working days may stay empty when the dates are
// out of order.
TEST_F(ZeitraumStammDlgTest, TheSaveCheckRefusesOrAsksAboutFreeDays)
{
    const std::string von =
        "Von-Datum ist Samstag, Sonntag oder Feiertag!\n\nSind Sie sicher, dass Sie trotzdem fortfahren wollen?";
    const std::string bis =
        "Bis-Datum ist Samstag, Sonntag oder Feiertag!\n\nSind Sie sicher, dass Sie trotzdem fortfahren wollen?";
    const std::string order = "Das Bis-Datum muss nach dem Von-Datum liegen!";
    struct Case {
        const char* von;
        const char* bis;
        std::vector<int> answers;
        std::vector<std::string> messages;
        UINT focus;  // 0: saved
    };
    // clang-format off
    const Case cases[] = {
        {"17.01.2025", "13.01.2025", {},             {order},    IDC_ZEITRAUM_BIS},
        {"18.01.2025", "19.01.2025", {IDNO},         {von},      IDC_ZEITRAUM_VON},
        {"18.01.2025", "19.01.2025", {IDYES, IDNO},  {von, bis}, IDC_ZEITRAUM_BIS},
        {"18.01.2025", "19.01.2025", {IDYES, IDYES}, {von, bis}, 0},
        {"13.01.2025", "06.01.2025", {},             {order},    IDC_ZEITRAUM_BIS},
        {"13.01.2025", "06.01.2026", {IDYES},        {bis},      0},    // Epiphany
        {"13.01.2025", "13.01.2025", {},             {},         0},
    };
    // clang-format on
    for (const Case& c : cases) {
        ui.ClearMessages();
        const INT_PTR result = RunNew(DBID_KRANKENSTAND, [&](CDialog& d) {
            ui.Type(d, IDC_ZEITRAUM_VON, c.von);
            ui.Type(d, IDC_ZEITRAUM_BIS, c.bis);
            for (int answer : c.answers)
                ui.AnswerNextMessageBox(answer);
            ui.PressOK(d);
            if (c.focus != 0) {
                EXPECT_FALSE(d.IsEnded());
                EXPECT_EQ(FocusId(), c.focus) << c.von << " - " << c.bis;
                ui.PressCancel(d);
            }
        });
        EXPECT_EQ(MessageTexts(), c.messages) << c.von << " - " << c.bis;
        EXPECT_EQ(result, c.focus == 0 ? IDOK : IDCANCEL);
        if (c.focus == 0 && std::string(c.von) == "18.01.2025") {
            EXPECT_EQ(CTypePtr<CUSDec>(record.get(), "Arbeitstage"), 0);
            for (const MessageRecord& m : ui.Messages())
                EXPECT_EQ(m.defaultButton, IDNO);
        }
        record->CancelUpdate();
    }
}

}  // namespace
