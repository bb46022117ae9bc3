// The selection of the automatic payroll, the notifications shown before the
// run and from the menu, a stored notification's date, and the change list
// of a payroll record in its three forms.
#include "app/QDLohnApp.h"
#include "db/DBData.h"
#include "db/DBDataList.h"
#include "db/TableIds.h"
#include "dialogs/payroll/record/AbrechnungBaseDlg.h"
#include "dialogs/payroll/record/AenderungDlg.h"
#include "dialogs/payroll/record/NachrichtDlg.h"
#include "dialogs/payroll/record/RecordTemplates.h"
#include "forms/NrSelection.h"
#include "forms/WndDBExt.h"
#include "platform/ui/ListCtrl.h"
#include "reports/MainViewCommands.h"
#include "tests/dialogs/payroll/PayrollFlows.h"

namespace {

const char* const kManuell =
    "Dienstnehmer wurde bereits manuell abgerechnet und kann daher nicht automatisch abgerechnet werden!";

// The texts come back in the order in which the messages were shown, so one comparison checks
// wording, count and order together. An empty vector means that nothing was shown.
std::vector<std::string> Texts(const CHeadlessDriver& ui)
{
    std::vector<std::string> texts;
    for (const MessageRecord& m : ui.Messages())
        texts.push_back(m.text);
    return texts;
}

// A row with a record refuses "&Erstellen" and gets the focus; "&Keine"
// leaves nothing to create; "&Standard" brings back the preselection.
TEST_F(ManualPayrollTest, TheSelectionRefusesRowsWithARecord)
{
    const LONG huber = SeedEmployee("1");
    SeedEmployee("2", {{"Nachname", "Berger"}});
    // Moser has no record but is marked "N" for the automatic payroll. That separates the two
    // reasons for a row to be left out of the preselection.
    SeedEmployee("3", {{"Nachname", "Moser"}, {"AutoAbrechnung", "N"}});
    SeedRecord(huber);
    // The script has to be registered before the command at the end of the test, because the
    // dialog opens and is answered while that command runs.
    ui.OnDialog(IDD_AUTO_ABRECHNUNG, [&](CDialog& sel) {
        auto& list = *dynamic_cast<CListCtrl*>(sel.GetDlgItem(IDC_DB_LIST));
        // Of the three rows only Berger is preselected: row 0 already has a record and row 2 has
        // AutoAbrechnung "N".
        EXPECT_EQ(SelectedRows(sel, IDC_DB_LIST), (std::vector<int>{1}));
        EXPECT_TRUE(sel.GetDlgItem(IDOK)->IsWindowEnabled());
        ui.Click(sel, IDC_DB_MARK_NONE);
        EXPECT_EQ(SelectedRows(sel, IDC_DB_LIST), (std::vector<int>{}));
        EXPECT_FALSE(sel.GetDlgItem(IDOK)->IsWindowEnabled());
        ui.Click(sel, IDC_DB_MARK_ALL);
        // Marking all ignores both exclusions, which puts the row with the record into the
        // selection for OK to refuse.
        EXPECT_EQ(SelectedRows(sel, IDC_DB_LIST), (std::vector<int>{0, 1, 2}));
        ui.PressOK(sel);
        EXPECT_FALSE(sel.IsEnded());
        EXPECT_EQ(Texts(ui), (std::vector<std::string>{kManuell}));
        EXPECT_EQ(SelectedRows(sel, IDC_DB_LIST), (std::vector<int>{0}));  // the row with the record
        EXPECT_TRUE(list.GetItemState(0, LVIS_FOCUSED) & LVIS_FOCUSED);
        ui.Click(sel, IDC_DB_STANDARD);
        // The refusal had reduced the selection to row 0, so getting row 1 back shows that the
        // preselection is restored and not the last choice.
        EXPECT_EQ(SelectedRows(sel, IDC_DB_LIST), (std::vector<int>{1}));
        ui.PressCancel(sel);
    });
    Driver().SendCommand(ID_AUTOMATISCHE_ABRECHNUNG);
    // The one record is the seeded one; neither the refused OK nor the cancel added another.
    EXPECT_EQ(Value("SELECT COUNT(*) FROM Abrechnung"), "1");
}

// The notifications of the chosen employees come before the run; "&Abbrechen"
// there returns to the selection. The filter takes the selection's numbers.
TEST_F(ManualPayrollTest, TheNotificationsOfTheChosenEmployeesComeFirst)
{
    SeedEmployee("1");
    SeedEmployee("2", {{"Nachname", "Berger"}});
    // A notification refers to the DienstnehmerNr, whereas SeedEmployee returns the number of the
    // employment, so the employee's number is looked up by name.
    const LONG berger = std::stol(Value("SELECT DienstnehmerNr FROM Dienstnehmer WHERE Nachname = 'Berger'"));
    InsertRecord(Db(), DBID_NACHRICHT,
                 {{"DienstnehmerNr", std::to_string(berger)},
                  {"Datum", "20.03.2026"},
                  {"Nachricht", "Prämie nicht vergessen"}});
    ui.OnDialog(IDD_AUTO_ABRECHNUNG, [&](CDialog& sel) {
        // The inner script is set up before OK is pressed, since OK opens the notifications. It
        // answers one showing only, and the second OK below is expected to show none.
        ui.OnDialog(IDD_NACHRICHTEN_MARKIERT, [&](CDialog& notes) {
            EXPECT_EQ(notes.GetWindowText(), "Benachrichtigungen der markierten Dienstnehmer anzeigen (März 2026)");
            EXPECT_EQ(Rows(notes, IDC_DB_LIST),
                      (std::vector<std::string>{"2|Berger|Anna|20.03.2026|Prämie nicht vergessen"}));
            ui.PressCancel(notes);
        });
        ui.PressOK(sel);
        EXPECT_FALSE(sel.IsEnded());
        // Huber alone has nothing to be reminded of: the run starts at once.
        ui.Click(sel, IDC_DB_MARK_NONE);
        // "&Keine" has cleared the rows and with them disabled OK, so Huber is selected and the
        // queue pumped before OK is pressed again.
        ui.Select(sel, IDC_DB_LIST, 0);
        ui.Pump();
        ui.PressOK(sel);
    });
    // The answer is queued before the command because the question comes up inside it. Answering
    // No leads to the second message, that nobody was processed.
    ui.AnswerNextMessageBox(IDNO);  // do not keep the records
    Driver().SendCommand(ID_AUTOMATISCHE_ABRECHNUNG);
    EXPECT_EQ(Texts(ui), (std::vector<std::string>{"1 Dienstnehmer werden abgerechnet!\n\nWollen Sie die Abrechnungen "
                                                   "speichern?",
                                                   "Keine Dienstnehmer automatisch abgerechnet!"}));

    // The clause keeps the order and the signs of the numbers. It starts with a blank so that it
    // can follow a column name directly, and an empty selection still yields the brackets.
    CNrSelection selection;
    selection.m_numbers = {-3, -12, 7};
    EXPECT_EQ(FormatInClause(selection), " IN (-3,-12,7)");
    EXPECT_EQ(FormatInClause(CNrSelection{}), " IN ()");
}

// From the menu: a month without notifications says so and shows no list.
TEST_F(ManualPayrollTest, TheNotificationsOfTheMonth)
{
    SeedEmployee("1");
    Driver().SendCommand(ID_BENACHRICHTIGUNGEN);
    EXPECT_EQ(Messages(), "Es sind keine Benachrichtigungen für das Monat März 2026 vorhanden!\n");
    // Without clearing, the text from the empty month would still be there and the last check
    // could not show that the second command stays silent.
    ui.ClearMessages();
    const LONG dn = std::stol(Value("SELECT DienstnehmerNr FROM Dienstnehmer"));
    InsertRecord(Db(), DBID_NACHRICHT,
                 {{"DienstnehmerNr", std::to_string(dn)}, {"Datum", "05.03.2026"}, {"Nachricht", "Urlaub prüfen"}});
    ui.OnDialog(IDD_NACHRICHTEN, [&](CDialog& notes) {
        EXPECT_EQ(notes.GetWindowText(), "Benachrichtigungen anzeigen (März 2026)");
        EXPECT_EQ(Rows(notes, IDC_DB_LIST), (std::vector<std::string>{"1|Huber|Anna|05.03.2026|Urlaub prüfen"}));
        // This form is left with OK alone, unlike the one reached from the selection, where
        // cancelling leads back.
        EXPECT_FALSE(notes.GetDlgItem(IDCANCEL));
        ui.PressOK(notes);
    });
    Driver().SendCommand(ID_BENACHRICHTIGUNGEN);
    EXPECT_EQ(Messages(), "");
}

// A stored notification dated where nobody is reminded any more (before
// April, the month after the first open month March) asks first.
TEST_F(ManualPayrollTest, ANotificationInThePastAsks)
{
    const char* const question = "Das Datum liegt bereits in der Vergangenheit oder im aktuellen Monat, und Sie "
                                 "werden daher nicht mehr benachrichtigt!\n\nSind Sie sicher, dass Sie trotzdem "
                                 "fortfahren wollen?";
    struct Case {
        const char* datum;
        int answer;  // 0: not asked
        // The value -2 is a marker of this table for a refused OK: the dialog stays open with the
        // focus on the date until the script cancels it, so DoModalEx then returns IDCANCEL.
        INT_PTR result;
    };
    // The limit lies between 31.03.2026, the last date that asks, and 01.04.2026, the first that
    // is accepted silently.
    const Case cases[] = {
        {"31.03.2026", IDNO, -2}, {"31.03.2026", IDYES, IDOK}, {"15.01.2026", IDYES, IDOK}, {"01.04.2026", 0, IDOK}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.datum);
        ui.ClearMessages();
        // Each case edits a new record of its own, and CancelUpdate drops it after the dialog, so
        // no case leaves a notification behind for the next.
        CDBData record(DBID_NACHRICHT, &Db());
        ASSERT_TRUE(record.Open() && record.AddNew());
        CNachrichtStammDlg dlg(&record, nullptr);
        INT_PTR focusOnDate = 0;
        ui.OnDialog(IDD_NACHRICHT, [&](CDialog& d) {
            ui.Type(d, IDC_NACHRICHT_DATUM, c.datum);
            ui.Type(d, IDC_NACHRICHT_TEXT, "Erinnerung");
            if (c.answer)
                ui.AnswerNextMessageBox(c.answer);
            ui.PressOK(d);
            // The focus has to be read here, while the dialog is still open and before the cancel
            // ends it.
            if (!d.IsEnded()) {
                CWnd* focus = CWnd::GetFocus();
                focusOnDate = focus && focus->GetDlgCtrlID() == IDC_NACHRICHT_DATUM;
                ui.PressCancel(d);
            }
        });
        const INT_PTR result = dlg.DoModalEx();
        record.CancelUpdate();
        EXPECT_EQ(result, c.result == -2 ? IDCANCEL : c.result);
        EXPECT_EQ(focusOnDate, c.result == -2 ? 1 : 0);
        EXPECT_EQ(Texts(ui), c.answer ? std::vector<std::string>{question} : std::vector<std::string>{});
        // The first message exists only if the case asks, so the index is guarded. No is the
        // default button, which keeps a hasty Enter from accepting the past date.
        if (c.answer) {
            EXPECT_EQ(ui.Messages()[0].defaultButton, IDNO);
        }
    }
}

// The change list: one row per line with its columns; form 254 asks with
// its own question unless given one, and answers 6, 7 or IDCANCEL; form 266
// confirms with OK.
TEST_F(ManualPayrollTest, TheChangeListAnswers)
{
    // A tab separates the columns and a line feed the rows. The fourth column is new minus old,
    // for example 3.650,00 - 3.000,00 = 650,00.
    const std::string text = "Brutto\t3.000,00\t3.650,00\t650,00\nAuszahlungsbetrag\t2.487,90\t2.900,00\t412,10";
    struct Case {
        WORD form;
        std::string question;
        UINT press;
        int result;
    };
    const Case cases[] = {
        {254, "", 6, 6},
        {254,
         "Die Aufrollungsergebnisse haben sich seit der letzten Bearbeitung geändert! Wollen Sie folgende "
         "Änderungen durchführen?",
         7, 7},
        {254, "", IDCANCEL, IDCANCEL},
        {266, "", IDOK, IDOK},
        {253, "", IDOK, IDOK},
    };
    SeedEmployee("1");
    // The titles of forms 253 and 254 name the employee, so the employee table is placed on the
    // seeded one before the dialogs open.
    FindDBData(DBID_DIENSTNEHMER)->MoveFirst();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        ui.OnDialog(c.form, [&](CDialog& d) {
            // Form 266 has no column "Differenz".
            const std::vector<std::string> rows =
                c.form == 266
                    ? std::vector<std::string>{"Brutto|3.000,00|3.650,00", "Auszahlungsbetrag|2.487,90|2.900,00"}
                    : std::vector<std::string>{"Brutto|3.000,00|3.650,00|650,00",
                                               "Auszahlungsbetrag|2.487,90|2.900,00|412,10"};
            EXPECT_EQ(Rows(d, IDC_AENDERUNG_LISTE), rows);
            EXPECT_EQ(SelectedRows(d, IDC_AENDERUNG_LISTE), (std::vector<int>{0}));
            if (c.form == 254) {
                EXPECT_EQ(d.GetDlgItemText(IDC_AENDERUNG_FRAGE),
                          c.question.empty() ? "Die Abrechnung hat sich seit der letzten Bearbeitung geändert! Wollen "
                                               "Sie folgende Änderungen durchführen ?"
                                             : c.question);
            }
            EXPECT_EQ(d.GetWindowText(), c.form == 266 ? "Änderungen der Abrechnung"
                                                       : "Änderungen der Abrechnung - [1 Huber Anna 15.05.1985]");
            // Cancelling goes through the Escape key, the other answers through the button whose
            // control number is in the table.
            if (c.press == IDCANCEL)
                ui.Press(VK_ESCAPE);
            else
                ui.Click(d, static_cast<int>(c.press));
        });
        // The last argument is false only for form 266, the one whose title is expected without
        // the employee.
        EXPECT_EQ(ZeigeAenderungen(c.form, text, c.question, c.form != 266), c.result);
    }
}

}  // namespace
