// The manual payroll list: the numbering of further records, New on a row
// that has a record, the decision whether a record opens read-only, and the
// refusals of Delete.
#include "app/QDLohnApp.h"
#include "db/DBData.h"
#include "db/DBDataList.h"
#include "db/TableIds.h"
#include "dialogs/payroll/record/AbrechnungStammDlg.h"
#include "dialogs/payroll/record/RecordTemplates.h"
#include "forms/WndDBExt.h"
#include "platform/ui/ListCtrl.h"
#include "reports/MainViewCommands.h"
#include "tests/dialogs/payroll/NumberText.h"
#include "tests/dialogs/payroll/PayrollFlows.h"

namespace {

// Drives the payroll list dialog the way a user does. Each test seeds employees and records,
// registers a handler for the list dialog and then sends the main view's command, during which the
// handler runs. Nested dialog handlers and message box answers have to be in place before the
// click that raises them, and each handler closes its own dialog. What the program said is
// compared afterwards from the recorded messages, and what it did from the database. The
// table-driven tests share one database across their cases, so each case first removes the records
// and messages of the one before.
const char* const kWeitereAbrechnung =
    "Es existiert bereits eine Abrechnung für diesen Dienstnehmer für dieses Monat!\n\nWollen Sie eine weitere "
    "Abrechnung erstellen?";
// The question that comes before an actual deletion. A refused Delete shows its reason instead and
// never gets this far.
const char* const kLoeschen = "Sind Sie sicher, dass Sie den Datensatz löschen wollen?";

// Covers the list's row texts and which buttons a selected row enables. Nothing is edited, so one
// pass through the list is enough.
TEST_F(ManualPayrollTest, FurtherRecordsOfAnEmploymentAreNumbered)
{
    // The returned number goes to SeedRecord as einAustrittNr: the records hang on the employment,
    // and all three below share it.
    const LONG huber = SeedEmployee("1");
    SeedEmployee("2", {{"Nachname", "Berger"}});
    // Only this record carries the mark, so "Ja" may appear in the last column of the first row
    // and nowhere else.
    SeedRecord(huber, "01.03.2026", {{"Aufrollungen", "J"}});
    SeedRecord(huber);
    SeedRecord(huber);
    ui.OnDialog(IDD_ABRECHNUNG_LISTE, [&](CDialog& list) {
        // The suffix starts with the second record of the same employment and month: no suffix,
        // then (2), then (3). An employee without a record still gets a row, with the last two
        // columns empty, because New needs something to stand on.
        EXPECT_EQ(Rows(list, IDC_DB_LIST), (std::vector<std::string>{"1|Huber|Anna|01.03.2015||10.03.2026|Ja",
                                                                     "1|Huber|Anna|01.03.2015||10.03.2026 (2)|",
                                                                     "1|Huber|Anna|01.03.2015||10.03.2026 (3)|",
                                                                     "2|Berger|Anna|01.03.2015|||"}));
        // Edit and Delete count on a record row only.
        for (int row : {1, 3}) {
            // Row 1 is Huber's second record, row 3 is Berger without one. The button states are
            // read after the pump, once the selection has been dealt with.
            ui.Select(list, IDC_DB_LIST, row);
            ui.Pump();
            // Comparing with FALSE first turns the BOOL into a bool, so it can be held against row
            // == 1 directly.
            EXPECT_EQ(list.GetDlgItem(IDC_DB_EDIT)->IsWindowEnabled() != FALSE, row == 1) << row;
            EXPECT_EQ(list.GetDlgItem(IDC_DB_DELETE)->IsWindowEnabled() != FALSE, row == 1) << row;
            EXPECT_EQ(list.GetDlgItem(IDC_ABR_AUFROLLUNG)->IsWindowEnabled() != FALSE, row == 1) << row;
            // New is enabled on both kinds of row: it creates the first record on row 3 and a
            // further one on row 1.
            EXPECT_TRUE(list.GetDlgItem(IDC_DB_NEW)->IsWindowEnabled());
        }
        ui.PressOK(list);
    });
    Driver().SendCommand(ID_MANUELLE_ABRECHNUNG);
}

// New on a row with a record asks first; a further record of an employment
// whose record was rolled up is refused.
TEST_F(ManualPayrollTest, NewOnARowWithARecordAsks)
{
    // An empty aufgerollt seeds a record that was not rolled up; opens says whether the record
    // dialog has to appear.
    struct Case {
        const char* name;
        const char* aufgerollt;
        int answer;
        bool opens;
        std::vector<std::string> messages;
    };
    // The text names the month stored in AufgerolltMonat: "01.02.2026" becomes "Februar 2026".
    const std::string refused = "Die bestehende Abrechnung dieses Dienstnehmers wurde bereits im Februar 2026 "
                                "aufgerollt!\nEs kann daher keine zusätzliche Abrechnung für dieses Monat erstellt "
                                "werden ...";
    // The third case answers Yes like the second, yet the refusal follows the question and no
    // dialog opens. The rolled-up check therefore shows only after the user has agreed.
    const Case cases[] = {
        {"No", "", IDNO, false, {kWeitereAbrechnung}},
        {"Yes", "", IDYES, true, {kWeitereAbrechnung}},
        {"rolled up", "01.02.2026", IDYES, false, {kWeitereAbrechnung, refused}},
    };
    const LONG huber = SeedEmployee("1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With the default condition this removes all payroll records, which the count of 1 at the
        // end of each case relies on.
        DeleteRecords();
        // For an empty string the first character is the terminator, so the field is left out
        // altogether instead of being stored empty.
        SeedRecord(huber, "01.03.2026",
                   c.aufgerollt[0] ? TRecordValues{{"AufgerolltMonat", c.aufgerollt}} : TRecordValues{});
        // Without this the texts of earlier cases would still be in the list compared below.
        ui.ClearMessages();
        bool opened = false;
        ui.OnDialog(IDD_ABRECHNUNG_LISTE, [&](CDialog& list) {
            ui.Select(list, IDC_DB_LIST, 0);
            // Registered only for the case that expects the dialog. It cancels, so the new record
            // must not add to the count.
            if (c.opens)
                ui.OnDialog(IDD_ABRECHNUNG_STAMM, [&](CDialog& rec) {
                    opened = true;
                    ui.PressCancel(rec);
                });
            // Queued before the click because the question is raised while Click is still running.
            ui.AnswerNextMessageBox(c.answer);
            ui.Click(list, IDC_DB_NEW);
            ui.PressOK(list);
        });
        Driver().SendCommand(ID_MANUELLE_ABRECHNUNG);
        EXPECT_EQ(opened, c.opens);
        std::vector<std::string> texts;
        for (const MessageRecord& m : ui.Messages())
            texts.push_back(m.text);
        EXPECT_EQ(texts, c.messages);
        // The first message is the question in all three cases, and its default is No, so a hasty
        // Enter creates nothing.
        EXPECT_EQ(ui.Messages()[0].defaultButton, IDNO);
        EXPECT_EQ(Value("SELECT COUNT(*) FROM Abrechnung"), "1");  // a cancelled record is not kept
    }
}

// Whether Edit opens a record to change it or only to show it.
TEST_F(ManualPayrollTest, TheReadOnlyDecision)
{
    const char* const rolledUp = "Die Abrechnung wurde bereits im April 2026 aufgerollt und kann daher nicht mehr "
                                 "verändert werden!";
    const char* const followUp = "Die Abrechnung ist eine Folgeabrechnung und kann daher nicht verändert werden!";
    const char* const noGroup = "Bevor Sie diese Abrechnung bearbeiten können, müssen Sie zuerst die "
                                "Beschäftigungsgruppe für diesen Dienstnehmer setzen (z.B. mit Extras - "
                                "mBGM-Umstellung)!";
    const char* const copyBasis = "Damit Sie diese Abrechnung bearbeiten können, müssen die Berechnungsgrundlagen "
                                  "neu kopiert werden.\n\nWollen Sie dies jetzt durchführen?";
    // The cancellation run refuses without the company's DVR number: the
    // lock stays (the run with a written file is in tests/reports).
    const char* const noDVR = "Die Export-Datei kann nicht erstellt werden, da keine DVR-Nr in den Firma-Stammdaten "
                              "eingegeben wurde!";
    // closedMonth moves record and period to February, noEmploymentGroup clears the employee's
    // group, and record holds extra field values for the seeded record.
    struct Case {
        const char* name;
        bool closedMonth;
        TRecordValues record;
        bool noEmploymentGroup;
        int mBGM;    // 0 no message, 1 cancelled message, 2 reported
        int answer;  // the answer to the question or the task dialog, 0 none
        bool readOnly;
        std::vector<std::string> messages;
    };
    // Without a group only that message comes, not the copy question, so the missing group is
    // decided first. For the mBGM cases answer is a button of the task dialog: 2 opens read-only,
    // 6 cancels the message first. IDCANCEL is also 2 in Windows, so Escape ends like the
    // read-only button.
    const Case cases[] = {
        {"plain", false, {}, false, 0, 0, false, {}},
        {"closed month", true, {}, false, 0, 0, true, {}},
        {"rolled up", false, {{"AufgerolltMonat", "01.04.2026"}}, false, 0, 0, true, {rolledUp}},
        {"follow-up", false, {{"OrigAbrechnungNrUEL", "FIRST"}}, false, 0, 0, true, {followUp}},
        {"old version, no group", false, {{"Version", "30000"}}, true, 0, 0, true, {noGroup}},
        {"old version, No", false, {{"Version", "30000"}}, false, 0, IDNO, true, {copyBasis}},
        {"old version, Yes", false, {{"Version", "30000"}}, false, 0, IDYES, false, {copyBasis}},
        {"mBGM cancelled", false, {}, false, 1, 0, false, {}},
        {"mBGM, open read-only", false, {}, false, 2, 2, true, {}},
        {"mBGM, cancel it first", false, {}, false, 2, 6, true, {noDVR}},
        {"mBGM, Escape", false, {}, false, 2, IDCANCEL, true, {}},
    };
    const LONG huber = SeedEmployee("1");
    // Survives every case, so that the follow-up case has an existing record to refer to.
    const LONG first = SeedRecord(huber, "01.02.2026");
    // Read before the loop, since one case sets the column to NULL and the next has to get the old
    // value back.
    const std::string group = Value("SELECT Beschaeftigungsgruppe FROM Dienstnehmer");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeleteRecords("AbrechnungNr <> " + S(first));
        // A message inserted by an earlier mBGM case is removed too, so that each case starts
        // without one.
        Sql("DELETE FROM mBGMMeldung");
        Sql("UPDATE Dienstnehmer SET Beschaeftigungsgruppe = " + (c.noEmploymentGroup ? "NULL" : group));
        // The cases are const and the number of the first record is known only at run time, so
        // "FIRST" is replaced in a copy.
        TRecordValues values = c.record;
        for (auto& [name, value] : values)
            if (value == "FIRST")
                value = S(first);
        const LONG nr = SeedRecord(huber, c.closedMonth ? "01.02.2026" : "01.03.2026", values);
        if (c.closedMonth)
            DeleteRecords("AbrechnungNr <> " + S(nr) + " AND AbrechnungNr <> " + S(first));
        if (c.mBGM) {
            // A cancellation date makes the message a cancelled one, which no longer locks the
            // record. With the date empty it still does, and the task dialog appears.
            const LONG meldung =
                InsertRecord(Db(), DBID_MBGMMELDUNG, {{"StorniertAm", c.mBGM == 1 ? "20.03.2026" : ""}});
            // This row ties the record to the message; the lock is found through such a link.
            InsertRecord(Db(), DBID_ABRMBGMZEILE, {{"AbrechnungNr", S(nr)}, {"mBGMMeldungNr", S(meldung)}});
        }
        // The first date is the month shown, the second the current one. February shown against
        // March makes the month closed; March against March leaves it open.
        SetPeriod(c.closedMonth ? CDateTime(2026, 2, 1) : CDateTime(2026, 3, 1), CDateTime(2026, 3, 1));
        ui.ClearMessages();
        std::string title;
        bool hasOk = false;
        ui.OnDialog(IDD_ABRECHNUNG_LISTE, [&](CDialog& list) {
            // The caption depends on the month alone. A rolled-up record in an open month still
            // offers "&Bearbeiten", and the decision falls on the click.
            EXPECT_EQ(list.GetDlgItemText(IDC_DB_EDIT), c.closedMonth ? "A&nzeigen" : "&Bearbeiten");
            ui.Select(list, IDC_DB_LIST, 0);
            EXPECT_EQ(list.GetDlgItem(IDC_DB_NEW)->IsWindowEnabled() == FALSE, c.closedMonth);
            EXPECT_EQ(list.GetDlgItem(IDC_DB_DELETE)->IsWindowEnabled() == FALSE, c.closedMonth);
            // Registered for every case, because the record opens even after a refusal or a No;
            // only the mode differs.
            ui.OnDialog(IDD_ABRECHNUNG_STAMM, [&](CDialog& rec) {
                title = rec.GetWindowText();
                hasOk = rec.GetDlgItem(IDOK) != nullptr;
                // A read-only record has no OK button at all, and its Cancel button is captioned
                // as Close.
                if (!hasOk) {
                    EXPECT_EQ(rec.GetDlgItemText(IDCANCEL), "&Schließen");
                }
                // The same control id as in the list, but here it is the button that adds a line
                // to the record.
                EXPECT_EQ(rec.GetDlgItem(IDC_DB_NEW)->IsWindowEnabled() == FALSE, c.readOnly);
                ui.PressCancel(rec);
            });
            // Task dialogs and message boxes take their answers separately. An answer of 0 queues
            // nothing, as in the cases that show no message or only a notice.
            if (c.mBGM == 2)
                ui.AnswerNextTaskDialog(TaskDialogResult{c.answer, 0, false});
            else if (c.answer)
                ui.AnswerNextMessageBox(c.answer);
            ui.Click(list, IDC_DB_EDIT);
            ui.PressOK(list);
        });
        Driver().SendCommand(ID_MANUELLE_ABRECHNUNG);
        // The closed month, for example, gives "Abrechnung anzeigen (Februar 2026) - [1 Huber Anna
        // 15.05.1985]".
        EXPECT_EQ(title, std::string("Abrechnung ") + (c.readOnly ? "anzeigen" : "bearbeiten") +
                             (c.closedMonth ? " (Februar 2026)" : " (März 2026)") + " - [1 Huber Anna 15.05.1985]");
        EXPECT_EQ(hasOk, !c.readOnly);
        std::vector<std::string> texts;
        for (const MessageRecord& m : ui.Messages())
            texts.push_back(m.text);
        EXPECT_EQ(texts, c.messages);
        // An assertion that stops the test, since the first entry is read below. The count is that
        // of this case alone.
        ASSERT_EQ(ui.Host().TaskDialogs().size(), c.mBGM == 2 ? 1u : 0u);
        if (c.mBGM == 2) {
            const TaskDialogDesc& asked = ui.Host().TaskDialogs()[0].request;
            EXPECT_EQ(asked.windowTitle, "Abrechnung durch mBGM gesperrt");
            // The default is the read-only button, so Enter does not cancel a reported message.
            EXPECT_EQ(asked.defaultButton, 2);
            ASSERT_EQ(asked.buttons.size(), 2u);
            EXPECT_EQ(asked.buttons[0].text, "Die &Abrechnung schreibgeschützt öffnen");
            EXPECT_EQ(asked.buttons[1].text, "Die &mBGM zuvor stornieren");
        }
    }
}

// Delete refuses what other records or paid garnishments depend on, asks
// before it deletes, and tells about the further records of the employee.
TEST_F(ManualPayrollTest, DeleteRefusesWhatOthersDependOn)
{
    // deleted stands for two things: the question is asked and answered Yes, and the record is
    // gone afterwards.
    struct Case {
        const char* name;
        TRecordValues record;
        bool paidGarnishment;
        bool secondRecord;
        bool deleted;
        std::vector<std::string> messages;
    };
    // clang-format off
    const Case cases[] = {
        {"rolled up", {{"AufgerolltMonat", "01.04.2026"}}, false, false, false,
         {"Die Abrechnung wurde bereits im April 2026 aufgerollt!\n\nEs muss zuerst die Aufrollung gelöscht werden, "
          "um die Abrechnung löschen zu können ..."}},
        {"with retro-calculations", {{"Aufrollungen", "J"}}, false, false, false,
         {"Die Abrechnung enthält eine Aufrollung!\n\nEs muss zuerst die Aufrollung gelöscht werden, um die "
          "Abrechnung löschen zu können ..."}},
        {"follow-up", {{"OrigAbrechnungNrUEL", "FIRST"}}, false, false, false,
         {"Die Abrechnung ist eine Folgeabrechnung!\n\nDiese Abrechnung kann nur durch Löschen der ursprünglichen "
          "Abrechnung entfernt werden ..."}},
        {"paid garnishment", {}, true, false, false,
         {"Die Abrechnung enthält gepfändete Beträge, die bereits bezahlt wurden!\n\nDiese Abrechnung kann nur durch "
          "Ändern der Pfändungsabrechnungen in der Pfändungsverwaltung gelöscht werden ..."}},
        {"the only record", {}, false, false, true, {kLoeschen}},
        {"one of two", {}, false, true, true,
         {kLoeschen, "Bitte überprüfen Sie die weiteren Abrechnungen dieses Dienstnehmers im aktuellen Monat, damit "
                     "AV-Beiträge und diverse Freibeträge richtig berechnet werden!"}},
    };
    // clang-format on
    const LONG huber = SeedEmployee("1");
    // It lies in February, so it can serve as the original of the follow-up without counting as a
    // further record of March: "the only record" gets no closing note.
    const LONG first = SeedRecord(huber, "01.02.2026");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeleteRecords("AbrechnungNr <> " + S(first));
        TRecordValues values = c.record;
        for (auto& [name, value] : values)
            if (value == "FIRST")
                value = S(first);
        const LONG nr = SeedRecord(huber, "01.03.2026", values);
        // Same employment and month, but seeded after nr, so nr stays on row 0 and is the one
        // deleted.
        if (c.secondRecord)
            SeedRecord(huber);
        // The garnishment belongs to the employee, whose number is read from the only employment
        // there is. The second row ties 100,00 of it to this record and marks the amount as paid,
        // which is what blocks the deletion.
        if (c.paidGarnishment) {
            const LONG pfaendung = InsertRecord(Db(), DBID_PFAENDUNG,
                                                {{"DienstnehmerNr", Value("SELECT DienstnehmerNr FROM EinAustritt")}});
            InsertRecord(
                Db(), DBID_PFAENDUNGABRECHNUNG,
                {{"PfaendungNr", S(pfaendung)}, {"AbrechnungNr", S(nr)}, {"Betrag", "100,00"}, {"Bezahlt", "J"}});
        }
        ui.ClearMessages();
        ui.OnDialog(IDD_ABRECHNUNG_LISTE, [&](CDialog& list) {
            ui.Select(list, IDC_DB_LIST, 0);
            // An answer is queued only where the question comes; the refusals appear without one.
            if (c.deleted)
                ui.AnswerNextMessageBox(IDYES);
            ui.Click(list, IDC_DB_DELETE);
            ui.PressOK(list);
        });
        Driver().SendCommand(ID_MANUELLE_ABRECHNUNG);
        std::vector<std::string> texts;
        for (const MessageRecord& m : ui.Messages())
            texts.push_back(m.text);
        EXPECT_EQ(texts, c.messages);
        // Counts by number and not over the whole table, where the February record and perhaps a
        // second March record remain.
        EXPECT_EQ(Value("SELECT COUNT(*) FROM Abrechnung WHERE AbrechnungNr = " + S(nr)), c.deleted ? "0" : "1");
    }
}

}  // namespace
