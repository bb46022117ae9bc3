// The cancellation of a casual worker's minimum-data registration
// (template 322), driven like a user: the dates of the cancellation, and
// the correction of the casual employment period it lies in (deleted,
// entry moved, shortened, split), each after the clerk's Yes.
#include "tests/dialogs/master/EmployeeFixture.h"

#include "db/DBData.h"
#include "db/TableIds.h"
#include "db/TypePtr.h"
#include "dialogs/master/employment/EmploymentIds.h"
#include "dialogs/master/employment/StornoAvisoAnAbmeldungDlg.h"
#include "values/FormatSafe.h"
#include "values/TypeDate.h"
#include "values/TypeNum.h"

#include <string>
#include <vector>

namespace {

// The tests compare these texts with the shown message character by character, line breaks
// included.
const char* const kOrder = "Das Bis-Datum muss nach dem Von-Datum liegen!";
const char* const kSameMonth = "Sowohl das Von-Datum als auch das Bis-Datum müssen im gleichen Monat liegen!";
const char* const kNoPeriod = "Die neu angelegte Storno-Mindestangabemeldung überlappt sich mit keinem "
                              "Ein-/Austritt.\n\nSind Sie sicher, dass diese Storno-Mindestangabemeldung anlegen "
                              "wollen?";
const char* const kNotCasual = "Die neu angelegte Storno-Mindestangabemeldung überlappt sich mit einem Ein-/Austritt, "
                               "der nicht den Kriterien für eine fallweise Beschäftigung entspricht.\n\nBitte passen "
                               "Sie den oder die betroffenen Ein-/Austritt(e) manuell an, bevor Sie diese "
                               "Storno-Mindestangabemeldung anlegen!";
const char* const kPaid = "Die neu angelegte Storno-Mindestangabemeldung überlappt sich mit einem Ein-/Austritt für "
                          "den eine Abrechnung angelegt wurde.\n\nBitte löschen Sie die Abrechnung, bevor Sie eine "
                          "Storno-Mindestangabemeldung für diesen Ein-/Ausritt anlegen!";
const char* const kNotExported = "Die neu angelegte Storno-Mindestangabemeldung überlappt sich mit einem "
                                 "Ein-/Austritt, für den noch keine Mindestangabenmeldung exportiert wurde.\n\nSind "
                                 "Sie sicher, dass diese Storno-Mindestangabemeldung anlegen wollen?";

// Builds the question asked before a period is corrected. The frame is the same for all
// corrections; the case supplies the sentence that describes the correction and the object, "den
// Ein-/Austritt" or, for a split, "die Ein-/Austritte".
std::string Question(const char* von, const char* bis, const char* eintritt, const char* austritt,
                     const char* correction, const char* object)
{
    return FormatSafe("Die neu anzulegende Storno-Mindestangabemeldung (von %s bis %s) überlappt sich mit einem "
                      "Ein-/Austritt (Eintritt %s bis Austritt %s). %s\n\nSind Sie sicher, dass diese "
                      "Storno-Mindestangabemeldung anlegen wollen und %s automatisch korrigieren wollen?",
                      von, bis, eintritt, austritt, correction, object);
}

std::string DateText(CDBData* pRecord, const char* pszField)
{
    // An empty date becomes an empty string, so a period without exit reads "01.03.2024-" and an
    // export date can be tested with empty().
    const CDateTime date = CTypePtr<CSDate>(pRecord, pszField);
    return date.IsEmpty() ? std::string() : date.FormatDate();
}

// A test lays down a period with Period, runs the dialog with Cancel and compares the file through
// Periods and Cancellations. These helpers work on the one employee created in SetUp. Cancel
// leaves its messages and the focus behind for the checks that follow it.
class Cancellation : public EmployeeTest {
protected:
    void SetUp() override
    {
        EmployeeTest::SetUp();
        emp = AddEmployee({{"Nr", "7"},
                           {"Nachname", "Berger"},
                           {"Vorname", "Max"},
                           {"Geburtsdatum", "01.01.1980"},
                           {"Dienstverh", "32"}});
    }

    // A casual period of the employee, its minimum-data registration and
    // both registrations exported.
    LONG Period(const std::string& eintritt, const std::string& austritt, bool exported = true)
    {
        // The provisions dates copy entry and exit, so a correction that moves only one of the two
        // pairs shows up in the text of Periods. An empty exit makes a period that is still open.
        TRecordValues values = {{"DienstnehmerNr", std::to_string(emp)},
                                {"Eintritt", eintritt},
                                {"Austritt", austritt},
                                {"Entgeltanspruch", austritt},
                                {"MVVon", eintritt},
                                {"MVBis", austritt},
                                {"AnmeldungExportAm", "01.03.2024"},
                                {"AbmeldungExportAm", "01.03.2024"}};
        // Left out entirely when the registration counts as not exported; this missing date is
        // what leads to the question kNotExported.
        if (exported)
            values.push_back({"MindestangabenExportAm", "01.03.2024"});
        return InsertRecord(db, DBID_EINAUSTRITT, values);
    }

    // A new cancellation typed in and confirmed with OK, the message boxes
    // answered in turn; saved as its opener saves it. Whether it was saved.
    bool Cancel(const std::string& von, const std::string& bis, const std::vector<int>& answers = {})
    {
        CDBData storno(DBID_STORNOAVISOANABMELDUNG, &db);
        // The dialog edits a record that is already in add mode. Nothing is in the file until
        // Update at the end.
        EXPECT_TRUE(storno.AddNew());
        // The employee has to be set from outside: the handler types only the two dates, and the
        // overlap is looked up among this employee's periods.
        CTypePtr<CKey>(&storno, "DienstnehmerNr") = emp;
        CStornoAvisoAnAbmeldungDlg dlg(&storno, nullptr, CDateTime(1980, 1, 1), CDateTime(), CDateTime());
        ui.OnDialog(IDD_STORNO_AVISO, [&](CDialog& d) {
            ui.Type(d, IDC_STORNO_VON, von);
            ui.Type(d, IDC_STORNO_BIS, bis);
            // Cleared after the typing, so the messages left at the end are those of this one OK.
            // The tests rely on that when they expect exactly one.
            ui.ClearMessages();
            // Queued before OK, because the boxes appear while OK is being handled, and used in
            // the order of the list.
            for (int answer : answers)
                ui.AnswerNextMessageBox(answer);
            ui.PressOK(d);
            // Read straight after OK, while a refused dialog is still open and shows where it put
            // the user. Cancelling it would lose that.
            focus = CWnd::GetFocus() ? CWnd::GetFocus()->GetDlgCtrlID() : 0;
            // A refusal or a No keeps the dialog open; without Cancel its modal loop would not
            // end.
            if (!d.IsEnded())
                ui.PressCancel(d);
        });
        if (dlg.DoModalEx() != IDOK) {
            // Drops the record begun with AddNew, so that a cancelled dialog leaves no half-made
            // row.
            storno.CancelUpdate();
            return false;
        }
        // The result of the save counts, not just the OK: false also stands for a record that
        // could not be written.
        return storno.Update();
    }

    // The employee's periods by entry: "entry-exit", each with its
    // provisions end and whether its registrations are to be reported again.
    std::vector<std::string> Periods()
    {
        std::vector<std::string> rows;
        CDBData periods(DBID_EINAUSTRITT, &db);
        // Sorted by entry, so the two parts of a split period come in a fixed order.
        EXPECT_TRUE(periods.SetFilter(FormatSafe("DienstnehmerNr = %ld", static_cast<long>(emp)), TRUE, "Eintritt"));
        for (; !periods.IsEOF(); periods.MoveNext()) {
            std::string row = DateText(&periods, "Eintritt") + "-" + DateText(&periods, "Austritt");
            row += " MV " + DateText(&periods, "MVVon") + "-" + DateText(&periods, "MVBis");
            // Both export dates must have been cleared for "neu". If a correction cleared only one
            // of them, the word is missing and the comparison fails.
            if (DateText(&periods, "AnmeldungExportAm").empty() && DateText(&periods, "AbmeldungExportAm").empty())
                row += " neu";
            // Added only for a reason other than 0. The second part of a split reads
            // "13.03.2024-13.03.2024 MV 13.03.2024-13.03.2024 neu Grund 4".
            if (CTypePtr<CKey>(&periods, "Grund").GetValue() != 0)
                row += " Grund " + std::to_string(CTypePtr<CKey>(&periods, "Grund").GetValue());
            rows.push_back(row);
        }
        return rows;
    }

    long long Cancellations() { return Scalar("SELECT COUNT(*) FROM StornoAvisoAnAbmeldung"); }

    LONG emp = 0;
    // The control that had the focus after the last OK in Cancel, 0 if none had it.
    int focus = 0;
};

// Inside the period, after the question: all of it deletes the period, its
// first days move the entry, its last days shorten it, days in the middle
// split it in two (the second part a new period with reason 4, its
// provisions ending with it). Each changed period is to be reported again.
TEST_F(Cancellation, ACancellationInsideThePeriodCorrectsIt)
{
    // clang-format off
    const struct {
        const char* name;
        const char* eintritt;
        const char* austritt;
        const char* von;
        const char* bis;
        // This sentence and the object below go into Question, so a wrong choice of correction
        // already fails on the text.
        const char* correction;
        const char* object;
        // The periods expected after Yes. For 10 to 13 March with 11 and 12 cancelled, the 10th
        // and the 13th remain as two periods of one day each; an empty list means that the period
        // was deleted.
        std::vector<std::string> periods;
    } cases[] = {
        {"the whole period", "10.03.2024", "10.03.2024", "10.03.2024", "10.03.2024",
         "Der komplette Ein-/Austritt muss dazu gelöscht werden.", "den Ein-/Austritt", {}},
        {"its first days", "10.03.2024", "13.03.2024", "10.03.2024", "11.03.2024",
         "Der Entritt des Ein-/Austritts muss dazu verschoben werden.", "den Ein-/Austritt",
         {"12.03.2024-13.03.2024 MV 12.03.2024-13.03.2024 neu"}},
        {"its last days", "10.03.2024", "13.03.2024", "12.03.2024", "13.03.2024",
         "Der Ein-/Austritt muss dazu gekürzt werden.", "den Ein-/Austritt",
         {"10.03.2024-11.03.2024 MV 10.03.2024-11.03.2024 neu"}},
        {"days in the middle", "10.03.2024", "13.03.2024", "11.03.2024", "12.03.2024",
         "Der Ein-/Austritt muss dazu in zwei Ein-/Austritte aufgeteilt werden.", "die Ein-/Austritte",
         {"10.03.2024-10.03.2024 MV 10.03.2024-10.03.2024 neu", "13.03.2024-13.03.2024 MV 13.03.2024-13.03.2024 neu Grund 4"}},
        {"the last of six days", "01.03.2024", "06.03.2024", "06.03.2024", "06.03.2024",
         "Der Ein-/Austritt muss dazu gekürzt werden.", "den Ein-/Austritt",
         {"01.03.2024-05.03.2024 MV 01.03.2024-05.03.2024 neu"}},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both tables are emptied because the cases use overlapping days. A period left over would
        // be corrected too, and a cancellation left over would make the next one overlap and be
        // refused.
        Sql("DELETE FROM EinAustritt");
        Sql("DELETE FROM StornoAvisoAnAbmeldung");
        Period(c.eintritt, c.austritt);
        // First answered with No on the same period: the question must come, but the period has to
        // survive, as the Yes run below starts from it.
        EXPECT_FALSE(Cancel(c.von, c.bis, {IDNO}));
        EXPECT_EQ(ui.LastMessage(), Question(c.von, c.bis, c.eintritt, c.austritt, c.correction, c.object));
        EXPECT_EQ(Periods().size(), 1u);
        EXPECT_EQ(Cancel(c.von, c.bis, {IDYES}), true);
        // Cancel cleared the messages of the No run, so this counts only the question of the
        // second run.
        EXPECT_EQ(ui.Messages().size(), 1u);
        EXPECT_EQ(Periods(), c.periods);
        // Two attempts were made, and only the one answered with Yes may have left a cancellation.
        EXPECT_EQ(Cancellations(), 1);
    }
}

// The refusals: each shows its one message, keeps the dialog open and
// changes no period.
TEST_F(Cancellation, ACancellationThatCannotBeMadeIsRefused)
{
    // clang-format off
    const struct {
        const char* name;
        const char* eintritt;  // nullptr: no period
        // An empty string gives a period without an exit, which is refused as not casual just like
        // the one from 1 to 8 March. The period of six days in the test above is accepted.
        const char* austritt;
        bool exported;
        bool paid;
        const char* von;
        const char* bis;
        // Empty where the dialog refuses outright; the two questions among the cases are answered
        // with No.
        std::vector<int> answers;
        std::string message;
        int focus;  // 0: not looked at
    } cases[] = {
        // Both dates are required: the record refuses an empty one first.
        {"no end", "10.03.2024", "13.03.2024", true, false, "10.03.2024", "", {},
         "Es muss ein Wert für 'Storno bis' eingegeben werden!", IDC_STORNO_BIS},
        {"no start", "10.03.2024", "13.03.2024", true, false, "", "10.03.2024", {},
         "Es muss ein Wert für 'Storno ab' eingegeben werden!", IDC_STORNO_VON},
        {"end before start", "10.03.2024", "13.03.2024", true, false, "12.03.2024", "11.03.2024", {}, kOrder,
         IDC_STORNO_BIS},
        {"across two months", "10.03.2024", "13.03.2024", true, false, "30.03.2024", "02.04.2024", {}, kSameMonth,
         IDC_STORNO_BIS},
        {"eight days are not casual", "01.03.2024", "08.03.2024", true, false, "02.03.2024", "02.03.2024", {},
         kNotCasual, 0},
        {"a period without exit", "01.03.2024", "", true, false, "02.03.2024", "02.03.2024", {}, kNotCasual, 0},
        {"a period with a payroll", "10.03.2024", "13.03.2024", true, true, "10.03.2024", "10.03.2024", {}, kPaid, 0},
        {"a registration not exported, No", "10.03.2024", "13.03.2024", false, false, "10.03.2024", "10.03.2024",
         {IDNO}, kNotExported, 0},
        {"nothing overlapped, No", nullptr, nullptr, true, false, "10.03.2024", "10.03.2024", {IDNO}, kNoPeriod, 0},
        // Days outside the period cannot be taken out of it: the correction
        // would leave an exit before the entry.
        {"beyond the entry", "10.03.2024", "11.03.2024", true, false, "09.03.2024", "10.03.2024", {},
         "Die Storno-Mindestangabemeldung (von 09.03.2024 bis 10.03.2024) reicht über den Ein-/Austritt (Eintritt "
         "10.03.2024 bis Austritt 11.03.2024) hinaus.\n\nBitte geben Sie nur Tage dieses Ein-/Austritts an!",
         IDC_STORNO_VON},
        {"beyond the exit", "10.03.2024", "11.03.2024", true, false, "11.03.2024", "13.03.2024", {},
         "Die Storno-Mindestangabemeldung (von 11.03.2024 bis 13.03.2024) reicht über den Ein-/Austritt (Eintritt "
         "10.03.2024 bis Austritt 11.03.2024) hinaus.\n\nBitte geben Sie nur Tage dieses Ein-/Austritts an!",
         IDC_STORNO_BIS},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Payrolls are deleted before the periods they refer to through EinAustrittNr.
        Sql("DELETE FROM AbrechnungEx");
        Sql("DELETE FROM Abrechnung");
        Sql("DELETE FROM EinAustritt");
        if (c.eintritt) {
            const LONG period = Period(c.eintritt, c.austritt, c.exported);
            // A payroll row pointing to the period is all it takes for the refusal kPaid; the
            // period itself is the same as in other cases.
            if (c.paid)
                InsertRecord(db, DBID_ABRECHNUNG,
                             {{"EinAustrittNr", std::to_string(period)},
                              {"Monat", "01.03.2024"},
                              {"BetriebNr", std::to_string(betrieb)},
                              {"GemeindeArbeitsstaetteNr", std::to_string(gemeinde)}});
        }
        // Taken after the set-up of the case, so it also fits the case without a period, where the
        // list is empty before and after.
        const std::vector<std::string> before = Periods();
        EXPECT_FALSE(Cancel(c.von, c.bis, c.answers));
        EXPECT_EQ(ui.LastMessage(), c.message);
        EXPECT_EQ(ui.Messages().size(), 1u);
        // The cases with 0 end in a message about the period as a whole and name no field to
        // return to.
        if (c.focus) {
            EXPECT_EQ(focus, c.focus);
        }
        EXPECT_EQ(Periods(), before);
        // The loop never empties this table, so one cancellation saved by mistake would also fail
        // the cases after it.
        EXPECT_EQ(Cancellations(), 0);
    }
}

// A cancellation of days without a period asks once and is saved on Yes;
// one overlapping another cancellation is refused by the period check.
TEST_F(Cancellation, ACancellationWithoutPeriodIsSavedOnYes)
{
    // No period has been inserted for the employee, so there is nothing to overlap and nothing to
    // correct; only kNoPeriod is asked.
    EXPECT_TRUE(Cancel("10.03.2024", "10.03.2024", {IDYES}));
    EXPECT_EQ(ui.LastMessage(), kNoPeriod);
    EXPECT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(Cancellations(), 1);
    // Builds on the cancellation just saved: 9 to 10 March shares the 10th with it. No answer is
    // queued, because the overlap is refused without a question and before kNoPeriod could come
    // up.
    EXPECT_FALSE(Cancel("09.03.2024", "10.03.2024"));
    EXPECT_EQ(ui.LastMessage(), "Die Storno-Mindestangabenmeldungsdaten überlagern sich! Bitte korrigieren Sie die "
                                "Storno-Mindestangabenmeldungsdaten, damit es zu keinen Überschneidungen mit anderen "
                                "Datensätzen mehr kommt.");
    EXPECT_EQ(ui.Messages().size(), 1u);
    // Still the first one alone; the refused cancellation was not added.
    EXPECT_EQ(Cancellations(), 1);
}

}  // namespace
