// The entry to the manual and the automatic payroll: the questions before a
// payroll of the month, the read-only closed month, and the one-time
// question on the reduced employer contribution of 2023 and 2024.
#include "app/QDLohnApp.h"
#include "db/DBData.h"
#include "db/TableIds.h"
#include "db/DBDataList.h"
#include "reports/MainViewCommands.h"
#include "tests/reports/MainViewFixture.h"

namespace {

using MainViewPayrollTest = MainViewTest;

const char* const kLawYearQuestion =
    "Es wird empfohlen, mit dieser Programmversion keine Abrechnungen für 'März 2027' zu erstellen, da sie auf dem "
    "Gesetzesstand des Jahres 2026 basiert und daher nicht die Änderungen enthält, die sich inzwischen ergeben "
    "haben!\n\nSind Sie sicher, dass Sie trotzdem fortfahren wollen?";

std::string OpenMonthsQuestion(const std::string& month)
{
    return "Es wird empfohlen, keine Abrechnungen zu erstellen, solange die vorhergehenden Monate nicht "
           "abgeschlossen sind. Bei nachträglichen Änderungen der Vormonate würde die Abrechnung '" +
           month + "' nicht automatisch aktualisiert werden!\n\nSind Sie sicher, dass Sie trotzdem fortfahren wollen?";
}

TEST_F(MainViewPayrollTest, PayrollPreconditionsAskAboutTheLawYearAndOpenMonths)
{
    struct Case {
        const char* name;
        CDateTime period;
        CDateTime boundary;  // the first month not closed
        std::vector<int> answers;
        bool result;
        std::vector<std::string> questions;
    };
    const Case cases[] = {
        {"the first open month", {2026, 3, 1}, {2026, 3, 1}, {}, true, {}},
        {"a closed month", {2026, 2, 1}, {2026, 3, 1}, {}, true, {}},
        {"April still open, no", {2026, 5, 1}, {2026, 4, 1}, {IDNO}, false, {OpenMonthsQuestion("Mai 2026")}},
        {"April still open, yes", {2026, 5, 1}, {2026, 4, 1}, {IDYES}, true, {OpenMonthsQuestion("Mai 2026")}},
        {"after the law year, no", {2027, 3, 1}, {2027, 1, 1}, {IDNO}, false, {kLawYearQuestion}},
        {"after the law year, yes, open months, no",
         {2027, 3, 1},
         {2027, 1, 1},
         {IDYES, IDNO},
         false,
         {kLawYearQuestion, OpenMonthsQuestion("März 2027")}},
        {"after the law year, yes, yes", {2027, 3, 1}, {2027, 3, 1}, {IDYES}, true, {kLawYearQuestion}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui.ClearMessages();
        SetPeriod(c.period, c.boundary);
        for (int answer : c.answers)
            ui.AnswerNextMessageBox(answer);
        EXPECT_EQ(View().CheckPayrollPreconditions() != FALSE, c.result);
        std::vector<std::string> asked;
        for (const MessageRecord& m : ui.Messages()) {
            asked.push_back(m.text);
            EXPECT_EQ(m.defaultButton, IDNO);
        }
        EXPECT_EQ(asked, c.questions);
    }
}

// The automatic payroll refuses a closed month before any question; the
// manual payroll shows its list there all the same.
TEST_F(MainViewPayrollTest, AClosedMonthIsReadOnlyForTheAutomaticPayrollOnly)
{
    SeedEmployee("1");
    RecordDialog(140);
    SetPeriod(CDateTime(2026, 2, 1), CDateTime(2026, 3, 1));
    Driver().SendCommand(ID_AUTOMATISCHE_ABRECHNUNG);
    EXPECT_TRUE(m_calls.empty());
    EXPECT_EQ(Messages(), "Das aktuelle Monat ist schreibgeschützt!\n\nEs kann daher keine automatische "
                          "Abrechnung durchgeführt werden ...\n");
    ui.ClearMessages();
    Driver().SendCommand(ID_MANUELLE_ABRECHNUNG);
    ASSERT_EQ(m_calls.size(), 1u);
    EXPECT_FALSE(m_calls[0].bSelection);
    EXPECT_EQ(Messages(), "");
}

// The question is asked in 2023 and 2024 until it has an answer that is
// kept: the reduced rate, or the normal one with the tick "Diese Abfrage
// nicht mehr anzeigen". Without the company row the answer cannot be kept
// and the payroll does not open.
TEST_F(MainViewPayrollTest, TheReducedContributionQuestionIsAskedUntilItsAnswerIsKept)
{
    SeedEmployee("1");
    RecordDialog(140);
    struct Case {
        const char* name;
        int year;
        int button;  // the answer, 0 when the question must not come
        bool verified;
        const char* flags;  // DBVerringert2023_2024, ..._Bestaetigt afterwards
        bool askedAgain;
    };
    const Case cases[] = {
        {"2024, normal rate", 2024, 2, false, "0|0", true},
        {"2024, normal rate, not again", 2024, 2, true, "0|-1", false},
        {"2023, reduced rate", 2023, 6, false, "-1|-1", false},
        {"2022", 2022, 0, false, "0|0", false},
        {"2025", 2025, 0, false, "0|0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sql("UPDATE Firma SET DBVerringert2023_2024 = 0, DBVerringert2023_2024_Bestaetigt = 0");
        ASSERT_TRUE(FindDBData(DBID_FIRMA)->Requery());
        App().LoadCompanyCache();
        SetPeriod(CDateTime(c.year, 3, 1), CDateTime(c.year, 3, 1));
        m_calls.clear();
        ui.ClearMessages();
        if (c.button)
            ui.AnswerNextTaskDialog(TaskDialogResult{c.button, 0, c.verified});
        Driver().SendCommand(ID_MANUELLE_ABRECHNUNG);
        ASSERT_EQ(ui.Host().TaskDialogs().size(), c.button ? 1u : 0u);
        if (c.button) {
            const TaskDialogDesc& asked = ui.Host().TaskDialogs()[0].request;
            EXPECT_EQ(asked.windowTitle, "Verringerter DB für 2023 und 2024");
            EXPECT_EQ(asked.defaultButton, 2);
            EXPECT_TRUE(asked.allowCancel);
            EXPECT_EQ(asked.verificationText, "Diese Abfrage nicht mehr anzeigen");
        }
        EXPECT_EQ(Value("SELECT DBVerringert2023_2024 & '|' & DBVerringert2023_2024_Bestaetigt FROM Firma"), c.flags);
        EXPECT_EQ(m_calls.size(), 1u);
        Driver().SendCommand(ID_MANUELLE_ABRECHNUNG);
        EXPECT_EQ(ui.Host().TaskDialogs().size(), (c.button ? 1u : 0u) + (c.askedAgain ? 1u : 0u));
        EXPECT_EQ(m_calls.size(), 2u);
    }

    Sql("UPDATE Firma SET DBVerringert2023_2024 = 0, DBVerringert2023_2024_Bestaetigt = 0");
    ASSERT_TRUE(FindDBData(DBID_FIRMA)->Requery());
    App().LoadCompanyCache();
    Sql("DELETE FROM Firma");
    ASSERT_TRUE(FindDBData(DBID_FIRMA)->Requery());
    SetPeriod(CDateTime(2024, 3, 1), CDateTime(2024, 3, 1));
    m_calls.clear();
    ui.AnswerNextTaskDialog(TaskDialogResult{6, 0, false});
    Driver().SendCommand(ID_MANUELLE_ABRECHNUNG);
    EXPECT_TRUE(m_calls.empty());
}

}  // namespace
