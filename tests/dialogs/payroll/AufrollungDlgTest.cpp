// The retro-calculations of an employment from the manual payroll of April
// 2026: which months "Aufrollung erstellen ab" offers, the numbering of
// several rows of one month, that only the earliest month can be deleted,
// the start month the list hands back for the recalculation, and the
// show-only list of a rolled-up record with its maintenance mode.
#include "app/QDLohnApp.h"
#include "db/TableIds.h"
#include "dialogs/payroll/record/AbrechnungStammDlg.h"
#include "dialogs/payroll/record/RecordTemplates.h"
#include "dialogs/payroll/retro/AufrollungDlg.h"
#include "dialogs/payroll/retro/RetroTemplates.h"
#include "forms/DialogRegistry.h"
#include "forms/WndDBExt.h"
#include "reports/MainView.h"
#include "reports/MainViewCommands.h"
#include "tests/dialogs/payroll/NumberText.h"
#include "tests/dialogs/payroll/PayrollFlows.h"

namespace {

// Drives the retro-calculation list from the manual payroll command, as a clerk would, and
// compares the messages, the stored records and the month handed back. SetUp seeds one employee
// with paid records for January to April and wraps dialog 155 so that its month ends up in start.
// A retro-calculation leaves two traces: the original carries AufgerolltMonat, which RolledUp
// reads, and the new record points back through AufrollungAbrechnungNr, which RetroMonths reads.
// OnRetroList opens the payroll list, passes the retro list to the test's action and closes the
// payroll list again; it resets messages and start on each call.
const char* const kNurErstes = "Es kann nur das erste Monat gelöscht werden!";
// More or fewer retro-calculated months change what the mBGM reported.
const char* const kMBGMGeaendert = "Die mBGM-Daten des Dienstnehmers\n    1 Huber Anna 15.05.1985\nwurden geändert. "
                                   "Bitte senden Sie die mBGM mit Hilfe des Korrekturmodus erneut!\n";
const char* const kAlleAufgerollt = "Es sind bereits alle Monate aufgerollt!";
const char* const kSelberAufgerollt =
    "Die Abrechnung dieses Dienstnehmers für April 2026 wurde bereits selber aufgerollt!\n\nDie Aufrollungen für "
    "dieses Monat können daher nicht verändert werden ...";
const char* const kWartung =
    "Die Abrechnung dieses Dienstnehmers für April 2026 wurde bereits aufgerollt und sollte daher nicht verändert "
    "werden!\n\nSie sollten diese Funktion nur auf ausdrückliche Anweisung der zirbo-Hotline durchführen!\n\nBitte "
    "bestätigen Sie, dass über eine aktuelle Datenbank-Sicherung verfügen und dass Sie sicher sind, dass Sie den "
    "Wartungsmodus für die Aufrollungen aktivieren wollen?";

class AufrollungDlgTest : public ManualPayrollTest {
protected:
    void SetUp() override
    {
        ManualPayrollTest::SetUp();
        SetPeriod(CDateTime(2026, 4, 1), CDateTime(2026, 4, 1));
        CDialogRegistry& registry = View().GetDialogRegistry();
        // The request's month is an output: it is read after the dialog has returned. A missing or
        // empty month becomes "", which the tests take as nothing to recalculate.
        registry.Register(155, [this, &registry](const CDialogRequest& r) -> INT_PTR {
            const INT_PTR result = RunAufrollungDlg(r.pRecord, r.pParent, r.pMonth, &registry);
            start = r.pMonth && !r.pMonth->IsEmpty() ? r.pMonth->FormatMonthName(TRUE) : "";
            return result;
        });
        huber = SeedEmployee("1");
        // The order matters: January has to lie at index 0, because SeedRetro finds the original
        // by month number.
        for (const char* monat : {"01.01.2026", "01.02.2026", "01.03.2026"})
            monate.push_back(SeedPaidRecord(monat));
        // April is the payroll month itself and is kept apart from the months that can be
        // retro-calculated.
        april = SeedPaidRecord("01.04.2026");
    }

    // A record of the month with the salary as its line.
    LONG SeedPaidRecord(const std::string& monat, const TRecordValues& values = {})
    {
        // The line is stored under the key of the new record, so the record has to be seeded
        // first. The wage type is looked up too, since the line holds its key and not its number
        // 9100.
        const LONG nr = SeedRecord(huber, monat, values);
        InsertRecord(Db(), DBID_ABRLOHNART,
                     {{"AbrechnungNr", S(nr)},
                      {"LohnartNr", Value("SELECT LohnartNr FROM Lohnart WHERE Nr = '9100'")},
                      {"Betrag", "3000,00"}});
        return nr;
    }

    // A retro-calculation record of the month's record, made in April.
    LONG SeedRetro(int monat)
    {
        // Takes 1 to 3 only, the months held in monate. Month 2 reads monate[1] and gives the date
        // 01.02.2026.
        const LONG original = monate[monat - 1];
        // Marks the original as rolled up in April, and the new record then points back to it. A
        // second call for the same month adds another record to the same original.
        Sql("UPDATE Abrechnung SET AufgerolltMonat = '2026-04-01' WHERE AbrechnungNr = " + S(original));
        return SeedPaidRecord("01.0" + S(monat) + ".2026",
                              {{"AufrollungAbrechnungNr", S(original)}, {"AufrollungMonat", "01.04.2026"}});
    }

    // "&Aufrollung" on the April record of the manual payroll.
    void OnRetroList(const std::function<void(CDialog&)>& action)
    {
        // Messages of an earlier run are dropped, so Messages() afterwards holds those of this run
        // alone.
        ui.ClearMessages();
        // A value the wrapped dialog does not produce: if "-" is still there afterwards, the
        // dialog was not run at all, whereas "" means it ran without a month.
        start = "-";
        ui.OnDialog(IDD_ABRECHNUNG_LISTE, [&](CDialog& list) {
            ui.Select(list, IDC_DB_LIST, 0);
            // Has to be set before the click, which opens the retro list and comes back only when
            // that list is closed.
            ui.OnDialog(IDD_AUFROLLUNG, action);
            ui.Click(list, IDC_ABR_AUFROLLUNG);
            ui.PressOK(list);
        });
        Driver().SendCommand(ID_MANUELLE_ABRECHNUNG);
    }

    // Gives two digits and a blank for each record, in order of month: 2026-02-01 becomes "02 ".
    // Two records of February and one of March read "02 02 03 ".
    std::string RetroMonths()
    {
        std::string text;
        for (const std::string& m : Column("SELECT Monat FROM Abrechnung WHERE AufrollungAbrechnungNr IS NOT NULL "
                                           "ORDER BY Monat, AbrechnungNr"))
            text += m.substr(5, 2) + " ";
        return text;
    }
    // Uses the same form as RetroMonths, so both can be compared with one expected text. An
    // original counts once here, however many retro-calculations it has.
    std::string RolledUp()
    {
        std::string text;
        for (const std::string& m : Column("SELECT Monat FROM Abrechnung WHERE AufgerolltMonat IS NOT NULL ORDER BY "
                                           "Monat"))
            text += m.substr(5, 2) + " ";
        return text;
    }
    // Relies on the twelve radio buttons having consecutive ids, and gives January at index 0.
    static std::vector<bool> EnabledMonths(CDialog& dlg)
    {
        std::vector<bool> enabled;
        for (UINT id = IDC_AUFROLLUNG_JAENNER; id <= IDC_AUFROLLUNG_DEZEMBER; ++id)
            enabled.push_back(dlg.GetDlgItem(static_cast<int>(id))->IsWindowEnabled() != FALSE);
        return enabled;
    }

    LONG huber = 0;
    LONG april = 0;
    std::vector<LONG> monate;
    // The month name handed back by the last run, "" for none, or "-" before the dialog has run.
    std::string start;
};

// New offers the months before the earliest retro-calculation (in April
// without one: January to March) and creates the chosen month up to it.
TEST_F(AufrollungDlgTest, NewOffersTheMonthsBeforeTheEarliestRetroCalculation)
{
    struct Case {
        const char* name;
        int existing;               // month of an existing retro-calculation, 0 none
        int choose;                 // radio index clicked, -1 none
        std::vector<bool> enabled;  // January .. December
        std::string months;         // the retro-calculations afterwards
        std::string start;
    };
    const std::vector<bool> bisMaerz = {true,  true,  true,  false, false, false,
                                        false, false, false, false, false, false};
    const std::vector<bool> bisFeber = {true,  true,  false, false, false, false,
                                        false, false, false, false, false, false};
    // The month handed back is the last one created, not the one chosen. With March existing and
    // January chosen, January and February are created and "Februar 2026" comes back; with none
    // existing, the months run up to March and "März 2026" comes back.
    const Case cases[] = {
        {"none yet, from February", 0, 1, bisMaerz, "02 03 ", "März 2026"},
        {"none yet, from January", 0, 0, bisMaerz, "01 02 03 ", "März 2026"},
        {"from March on exist", 3, 0, bisFeber, "01 02 03 ", "Februar 2026"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both traces are removed between the cases. A mark left on an original would still count
        // it as rolled up although its retro-calculation is gone.
        DeleteRecords("AufrollungAbrechnungNr IS NOT NULL");
        Sql("UPDATE Abrechnung SET AufgerolltMonat = NULL");
        if (c.existing)
            SeedRetro(c.existing);
        OnRetroList([&](CDialog& dlg) {
            EXPECT_EQ(dlg.GetWindowText(), "Aufrollung (April 2026) - [1 Huber Anna 15.05.1985]");
            ui.OnDialog(IDD_AUFROLLUNG_MONAT, [&](CDialog& monat) {
                EXPECT_EQ(monat.GetWindowText(), "Aufrollung erstellen ab");
                EXPECT_EQ(EnabledMonths(monat), c.enabled);
                // The radio id is the January id plus the index, so 1 clicks February.
                if (c.choose >= 0)
                    ui.Click(monat, IDC_AUFROLLUNG_JAENNER + c.choose);
                ui.PressOK(monat);
            });
            ui.Click(dlg, IDC_DB_NEW);
            ui.PressOK(dlg);
        });
        // The notice comes once per run, even when three months are created.
        EXPECT_EQ(Messages(), kMBGMGeaendert);
        EXPECT_EQ(RetroMonths(), c.months);
        // Each month with a retro-calculation has a marked original, so the same text fits both
        // queries.
        EXPECT_EQ(RolledUp(), c.months);
        EXPECT_EQ(start, c.start);
    }
}

TEST_F(AufrollungDlgTest, NewRefusesWhenEveryMonthIsRolledUpAndCancelCreatesNothing)
{
    // With January done there is no earlier month left to offer, so no handler for the month
    // dialog is set: New has to stop at the message.
    SeedRetro(1);
    OnRetroList([&](CDialog& dlg) {
        ui.Click(dlg, IDC_DB_NEW);
        ui.PressOK(dlg);
    });
    EXPECT_EQ(Messages(), std::string(kAlleAufgerollt) + "\n");
    EXPECT_EQ(start, "");

    // Back to no retro-calculation, so that New now reaches the month dialog and Cancel can be
    // tried there.
    DeleteRecords("AufrollungAbrechnungNr IS NOT NULL");
    Sql("UPDATE Abrechnung SET AufgerolltMonat = NULL");
    // Taken after the reset, so the comparison covers nothing but the cancelled run.
    const std::string before = Content();
    OnRetroList([&](CDialog& dlg) {
        ui.OnDialog(IDD_AUFROLLUNG_MONAT, [&](CDialog& monat) { ui.PressCancel(monat); });
        ui.Click(dlg, IDC_DB_NEW);
        ui.PressOK(dlg);
    });
    EXPECT_EQ(start, "");
    EXPECT_EQ(Content(), before);
}

// Rows of one month are numbered; Delete takes every row of the earliest
// month after a question naming it, and refuses a later month.
TEST_F(AufrollungDlgTest, OnlyTheEarliestMonthCanBeDeleted)
{
    SeedRetro(2);
    SeedRetro(2);
    SeedRetro(3);
    struct Case {
        const char* name;
        int row;
        int answer;  // to the question, 0 none asked
        std::string messages;
        std::string months;
        std::string start;
    };
    const std::string frage = "Sind Sie sicher, dass Sie alle Datensätze des Monats Februar 2026 löschen wollen?\n";
    // The cases share one set of records, so the one that really deletes has to come last. Row 2
    // is March; row 1 is the second February record, and still both February records go: "02 02 03
    // " becomes "03 ".
    const Case cases[] = {
        {"a later month", 2, 0, std::string(kNurErstes) + "\n", "02 02 03 ", ""},
        {"the earliest, No", 1, IDNO, frage, "02 02 03 ", ""},
        {"the earliest, Yes", 1, IDYES, frage + kMBGMGeaendert, "03 ", "Februar 2026"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OnRetroList([&](CDialog& dlg) {
            if (c.row == 1) {
                EXPECT_EQ(Rows(dlg, IDC_DB_LIST),
                          (std::vector<std::string>{"01.02.2026", "01.02.2026 (2)", "01.03.2026"}));
            }
            ui.Select(dlg, IDC_DB_LIST, c.row);
            // An answer is queued only where a question is expected; the refusal of a later month
            // asks none.
            if (c.answer)
                ui.AnswerNextMessageBox(c.answer);
            ui.Click(dlg, IDC_DB_DELETE);
            // A month takes three characters in the text: "02 02 03 " has nine and stands for
            // three rows, "03 " for one.
            EXPECT_EQ(Rows(dlg, IDC_DB_LIST).size(), c.months.size() / 3);
            ui.PressOK(dlg);
        });
        EXPECT_EQ(Messages(), c.messages);
        EXPECT_EQ(RetroMonths(), c.months);
        EXPECT_EQ(start, c.start);
    }
    // The rolled-up February record may be rolled up again.
    EXPECT_EQ(RolledUp(), "03 ");
}

// "&Alle löschen" deletes every row and reports the payroll month itself.
TEST_F(AufrollungDlgTest, DeleteAllDeletesEveryMonth)
{
    SeedRetro(2);
    SeedRetro(3);
    OnRetroList([&](CDialog& dlg) {
        // The answer has to be waiting before the command is sent, because the question comes up
        // while the command is being handled.
        ui.AnswerNextMessageBox(IDYES);
        dlg.SendMessage(WM_COMMAND, IDC_DB_DELETE_ALL, 0);
        EXPECT_TRUE(Rows(dlg, IDC_DB_LIST).empty());
        ui.PressOK(dlg);
    });
    EXPECT_EQ(Messages(), std::string("Sind Sie sicher, dass Sie alle Datensätze löschen wollen?\n") + kMBGMGeaendert);
    EXPECT_EQ(RetroMonths(), "");
    EXPECT_EQ(RolledUp(), "");
    EXPECT_EQ(start, "April 2026");
}

// A record rolled up itself shows its retro-calculations only; Shift+Ctrl
// while the list opens offers the maintenance mode, which then lasts.
TEST_F(AufrollungDlgTest, ARolledUpRecordIsShownOnlyUnlessTheMaintenanceModeIsOn)
{
    SeedRetro(3);
    // Marks the April record itself as rolled up in May, on top of the March retro-calculation
    // made in April.
    Sql("UPDATE Abrechnung SET AufgerolltMonat = '2026-05-01' WHERE AbrechnungNr = " + S(april));
    struct Case {
        const char* name;
        bool closed;
        bool keys;
        int answer;
        std::string messages;
        bool editable;
    };
    // The order counts: the maintenance mode confirmed in the fourth case is still on in the
    // fifth, which therefore expects no message and no keys. The cases that expect a show-only
    // list have to run before it.
    const Case cases[] = {
        {"a closed month", true, true, 0, "", false},
        {"without keys", false, false, 0, std::string(kSelberAufgerollt) + "\n", false},
        {"Shift+Ctrl, No", false, true, IDNO, std::string(kWartung) + "\n", false},
        {"Shift+Ctrl, Yes", false, true, IDYES, std::string(kWartung) + "\n", true},
        {"the mode lasts", false, false, 0, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A closed month is one where the second date has moved on: the first stays at April while
        // the second becomes May. The list is then show-only without a message, even with both
        // keys held.
        SetPeriod(CDateTime(2026, 4, 1), CDateTime(2026, c.closed ? 5 : 4, 1));
        ui.SetKeyDown(VK_SHIFT, c.keys);
        ui.SetKeyDown(VK_CONTROL, c.keys);
        if (c.answer)
            ui.AnswerNextMessageBox(c.answer);
        OnRetroList([&](CDialog& dlg) {
            // The keys count while the list opens; they are released here so that the later steps
            // run without them.
            ui.SetKeyDown(VK_SHIFT, false);
            ui.SetKeyDown(VK_CONTROL, false);
            EXPECT_EQ(dlg.GetDlgItemText(IDC_DB_EDIT), c.editable ? "&Bearbeiten" : "A&nzeigen");
            for (int id : {IDC_DB_NEW, IDC_DB_DELETE})
                EXPECT_EQ(dlg.GetDlgItem(id)->IsWindowEnabled() != FALSE, c.editable) << id;
            // Edit stays enabled in both modes; when the list is show-only it merely changes its
            // caption to display the row.
            EXPECT_TRUE(dlg.GetDlgItem(IDC_DB_EDIT)->IsWindowEnabled());
            ui.PressOK(dlg);
        });
        EXPECT_EQ(Messages(), c.messages);
        // Two cases expect no message at all, so the first entry may be read only after this
        // check. The offer of the maintenance mode is a question, the plain refusal an
        // information.
        if (!ui.Messages().empty()) {
            EXPECT_EQ(ui.Messages()[0].icon, c.keys ? MB_ICONQUESTION : MB_ICONINFORMATION);
        }
    }
}

// A follow-up record's retro-calculations cannot be changed.
TEST_F(AufrollungDlgTest, AFollowUpRecordRefusesNewAndDelete)
{
    SeedRetro(3);
    // Pointing the April record at the March record through this field is what makes it a
    // follow-up record.
    Sql("UPDATE Abrechnung SET OrigAbrechnungNrUEL = " + S(monate[2]) + " WHERE AbrechnungNr = " + S(april));
    const std::string folge = "Die Abrechnung dieses Dienstnehmers für April 2026 ist eine Folgeabrechnung!\n\n"
                              "Folgeabrechnungen dürfen nicht mit einer Aufrollung verändert werden ...\n";
    OnRetroList([&](CDialog& dlg) {
        ui.Click(dlg, IDC_DB_NEW);
        ui.Select(dlg, IDC_DB_LIST, 0);
        ui.Click(dlg, IDC_DB_DELETE);
        ui.PressOK(dlg);
    });
    // The text comes twice, once for New and once for Delete, and the March retro-calculation is
    // still there afterwards.
    EXPECT_EQ(Messages(), folge + folge);
    EXPECT_EQ(RetroMonths(), "03 ");
}

// A retro-calculation row opens in the payroll record dialog; after it was
// saved the caller recalculates from its month on.
TEST_F(AufrollungDlgTest, EditingARowReportsItsMonth)
{
    SeedRetro(2);
    SeedRetro(3);
    // The expectations on the record dialog sit in a handler; without this flag the test would
    // also pass if that dialog never opened.
    bool opened = false;
    OnRetroList([&](CDialog& dlg) {
        ui.OnDialog(IDD_ABRECHNUNG_STAMM, [&](CDialog& rec) {
            opened = true;
            EXPECT_EQ(rec.GetWindowText(),
                      "Aufrollung für Februar 2026 bearbeiten (April 2026) - [1 Huber Anna 15.05.1985]");
            ui.PressOK(rec);
        });
        // Confirms the display of changes that can follow the saving. Like the handler above, it
        // has to be set before Edit is clicked.
        ui.OnDialog(IDD_AENDERUNG_ANZEIGE, [&](CDialog& changes) { ui.PressOK(changes); });
        ui.Select(dlg, IDC_DB_LIST, 0);
        ui.Click(dlg, IDC_DB_EDIT);
        ui.PressOK(dlg);
    });
    EXPECT_TRUE(opened);
    // Row 0 is the February record, so its month comes back although a March one exists as well.
    EXPECT_EQ(start, "Februar 2026");
    EXPECT_EQ(RetroMonths(), "02 03 ");
}

// The command works on the first record of the employment in the month,
// also when the clerk stands on a further one.
TEST_F(AufrollungDlgTest, TheSecondRecordOfAnEmploymentUsesTheFirst)
{
    // A second April record, which is left unmarked; the update below marks the first one only.
    SeedPaidRecord("01.04.2026");
    Sql("UPDATE Abrechnung SET AufgerolltMonat = '2026-05-01' WHERE AbrechnungNr = " + S(april));
    ui.ClearMessages();
    // OnRetroList selects row 0, so the steps are written out here to stand on row 1.
    ui.OnDialog(IDD_ABRECHNUNG_LISTE, [&](CDialog& list) {
        ui.Select(list, IDC_DB_LIST, 1);
        ui.OnDialog(IDD_AUFROLLUNG, [&](CDialog& dlg) {
            EXPECT_EQ(dlg.GetDlgItemText(IDC_DB_EDIT), "A&nzeigen");
            ui.PressOK(dlg);
        });
        ui.Click(list, IDC_ABR_AUFROLLUNG);
        ui.PressOK(list);
    });
    Driver().SendCommand(ID_MANUELLE_ABRECHNUNG);
    // The refusal can only come from the mark on the first record, as the selected one carries
    // none.
    EXPECT_EQ(Messages(), std::string(kSelberAufgerollt) + "\n");
}

}  // namespace
