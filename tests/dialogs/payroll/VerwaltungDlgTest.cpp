// The employee administration as the main view opens it: the list of the
// month's employees, the record dialog with its vacation, sick-leave and
// heavy-labour pages, their figures and questions, the reference-date check
// on OK, and the one transaction that OK commits and Cancel rolls back.
#include "tests/dialogs/payroll/PayrollDialogFixture.h"

#include "app/QDLohnApp.h"
#include "db/DBData.h"
#include "db/DBDataList.h"
#include "db/TableIds.h"
#include "db/TypePtr.h"
#include "dialogs/payroll/PayrollDialogs.h"
#include "dialogs/payroll/administration/AdministrationIds.h"
#include "dialogs/payroll/administration/SchwerarbeitImport.h"
#include "dialogs/payroll/administration/SchwerarbeitStammDlg.h"
#include "dialogs/payroll/record/ZeitraumStammDlg.h"
#include "forms/DialogRegistry.h"
#include "forms/WndDBExt.h"
#include "platform/ui/ListCtrl.h"
#include "tests/support/DialogPages.h"
#include "tests/support/RecordSeed.h"

#include <algorithm>
#include <functional>

namespace {

// Opens the employee administration through its list and checks texts, questions and stored rows.
// SetUp seeds one employee; a test adds vacations, sick leaves or payroll records, and Open leads
// through the list to the record dialog, where the test's action works the pages and ends the
// dialog itself. Answers to message boxes are queued before the click that raises them. After Open
// returns, Scalar, Content and Periods read the database to show what was committed or rolled
// back. Days are typed with two decimals and stored in hundredths, so "5,00" is 500.
std::string TextOf(CWnd& dlg, UINT id)
{
    return dlg.GetDlgItem(static_cast<int>(id))->GetWindowText();
}

// Gives 0 when no window has the focus, a value that differs from the id of every control expected
// in these tests.
UINT FocusId()
{
    CWnd* pFocus = CWnd::GetFocus();
    return pFocus ? static_cast<UINT>(pFocus->GetDlgCtrlID()) : 0;
}

class VerwaltungDlgTest : public PayrollDialogTest {
protected:
    void SetUp() override
    {
        PayrollDialogTest::SetUp();
        Sql("INSERT INTO MultiUser (DataCounter) VALUES (0)");
        RegisterPayrollDialogs(registry);
        form = new CDBData(IDD_VERWALTUNG_LISTE, &db);
        // The order follows the keys: an insert returns the number that the records after it refer
        // to, first the Gemeinde, then the Betrieb, the employee and the Eintritt.
        const LONG gemeinde = InsertRecord(db, DBID_GEMEINDE, {{"Bezeichnung", "Wien"}, {"Bundesland", "8"}});
        const LONG betrieb =
            InsertRecord(db, DBID_BETRIEB, {{"Bezeichnung", "Zentrale"}, {"GemeindeNr", std::to_string(gemeinde)}});
        dienstnehmer = InsertRecord(db, DBID_DIENSTNEHMER,
                                    {{"Nr", "1"},
                                     {"Nachname", "Huber"},
                                     {"Vorname", "Anna"},
                                     {"Geburtsdatum", "01.02.1980"},
                                     {"BetriebNr", std::to_string(betrieb)},
                                     {"GemeindeArbeitsstaetteNr", std::to_string(gemeinde)}});
        einAustritt = InsertRecord(db, DBID_EINAUSTRITT,
                                   {{"DienstnehmerNr", std::to_string(dienstnehmer)}, {"Eintritt", "01.01.2020"}});
        arbeitsstaette = {{"BetriebNr", std::to_string(betrieb)},
                          {"GemeindeArbeitsstaetteNr", std::to_string(gemeinde)}};
        // A reference date well after the open month May 2024 is not due, so OK does not ask about
        // it in tests that set no date of their own.
        Employee("Stichtag = '2024-12-31'");
        Month(CDateTime(2024, 5, 1), CDateTime(2024, 5, 1));
    }
    // The payroll month and the first month that is not closed.
    void Month(const CDateTime& period, const CDateTime& firstOpen)
    {
        app.App().SetCurrentPeriod(period);
        app.App().SetMonthCloseBoundary(firstOpen);
    }
    // Takes the raw SET part of the statement, with dates as '2024-06-01' and days in hundredths,
    // and changes the one employee from SetUp.
    void Employee(const std::string& assignments)
    {
        Sql("UPDATE Dienstnehmer SET " + assignments + " WHERE DienstnehmerNr = " + std::to_string(dienstnehmer));
    }
    void Vacation(const char* von, const char* bis, const char* tage)
    {
        InsertRecord(
            db, 248,
            {{"DienstnehmerNr", std::to_string(dienstnehmer)}, {"Von", von}, {"Bis", bis}, {"Arbeitstage", tage}});
    }
    // An empty tage leaves the field out of the insert, so that a sick leave without days can be
    // seeded. The pointer is read at once and must not be null.
    void SickLeave(const char* von, const char* bis, const char* tage)
    {
        TRecordValues values = {{"DienstnehmerNr", std::to_string(dienstnehmer)}, {"Von", von}, {"Bis", bis}};
        if (*tage)
            values.push_back({"Arbeitstage", tage});
        InsertRecord(db, 223, values);
    }
    // As command 40304 does: the list query set to the month and the
    // employee filter, then the registered list dialog; the action runs on
    // the record dialog of the first employee, opened with "&Bearbeiten".
    void Open(const std::function<void(CDialog&)>& action)
    {
        // The query must have its three values before Requery, since the list dialog opened below
        // shows the employees it finds.
        CDBData* query = form->GetFirstFieldRelation();
        CTypePtr<CSDate>(query, 0) = app.App().GetPeriod();
        CTypePtr<CByte>(query, 1) = 2;
        CTypePtr<CKey>(query, 2) = 255;
        ASSERT_TRUE(query->Requery());
        // The handlers are nested because the record dialog opens while the list's Edit click
        // runs. The action must end the record dialog, as control then returns to the list, which
        // is closed with OK.
        ui.OnDialog(IDD_VERWALTUNG_LISTE, [&](CDialog& list) {
            ui.OnDialog(IDD_VERWALTUNG, [&](CDialog& record) { action(record); });
            ui.Select(list, IDC_DB_LIST, 0);
            ui.Click(list, IDC_DB_EDIT);
            ui.PressOK(list);
        });
        CDialogRequest request;
        request.pRecord = form;
        registry.Run(IDD_VERWALTUNG_LISTE, request);
    }
    // Switches to the vacation page first, so it can be called from any page, and gives the three
    // figures as one string such as "20,00 8,50 5,00".
    std::string Figures(CDialog& record)
    {
        CDialog& page = ShowPage(record, IDD_VERWALTUNG_URLAUB);
        return TextOf(page, IDC_URLAUB_VERBRAUCHT) + " " + TextOf(page, IDC_URLAUB_VERFUEGBAR) + " " +
               TextOf(page, IDC_URLAUB_MONAT);
    }

    CDialogRegistry registry;
    LONG dienstnehmer = 0;
    LONG einAustritt = 0;
    TRecordValues arbeitsstaette;
};

TEST_F(VerwaltungDlgTest, TheListShowsTheMonthsEmployeesAndTheRecordItsTitle)
{
    std::string title;
    Open([&](CDialog& record) {
        title = record.GetWindowText();
        EXPECT_EQ(TextOf(ShowPage(record, IDD_VERWALTUNG_URLAUB), IDC_URLAUB_MONAT_LABEL), "Urlaub Mai 2024:");
        EXPECT_EQ(TextOf(ShowPage(record, IDD_VERWALTUNG_KS), IDC_KS_MONAT_LABEL), "Tage Mai 2024:");
        ui.PressCancel(record);
    });
    EXPECT_EQ(title, "Dienstnehmer-Verwaltung (Mai 2024) - [1 Huber Anna 01.02.1980]");
    EXPECT_TRUE(registry.IsRegistered(IDD_VERWALTUNG_LISTE));
}

// The vacation year runs from the day after the reference date minus 12
// months: 01.06.2023 lies before it, 02.06.2023 in it.
TEST_F(VerwaltungDlgTest, TheVacationFiguresFollowTheEdits)
{
    Vacation("01.06.2023", "07.06.2023", "5,00");
    Vacation("02.06.2023", "21.06.2023", "15,00");
    Vacation("06.05.2024", "10.05.2024", "5,00");
    // Available is entitlement plus rest minus used. With 01.06.2024 the first vacation drops out:
    // 15 + 5 = 20 used and 25 + 3,50 - 20 = 8,50 left. Without a reference date all three count:
    // 25 used, 3,50 left. An empty entitlement or rest counts as 0: 3,50 - 20 = -16,50 and 25 - 20
    // = 5.
    struct Case {
        const char* stichtag;
        const char* anspruch;
        const char* rest;
        const char* figures;  // used, available, this month
    };
    // clang-format off
    const Case cases[] = {
        {"01.06.2024", "25,00", "3,50", "20,00 8,50 5,00"},
        {"",           "25,00", "3,50", "25,00 3,50 5,00"},
        {"01.06.2024", "",      "3,50", "20,00 -16,50 5,00"},
        {"01.06.2024", "25,00", "",     "20,00 5,00 5,00"},
    };
    // clang-format on
    Open([&](CDialog& record) {
        CDialog& page = ShowPage(record, IDD_VERWALTUNG_URLAUB);
        for (const Case& c : cases) {
            ui.Type(page, IDC_URLAUB_STICHTAG, c.stichtag);
            ui.Type(page, IDC_URLAUB_ANSPRUCH, c.anspruch);
            ui.Type(page, IDC_URLAUB_RESTVJ, c.rest);
            EXPECT_EQ(Figures(record), c.figures) << c.stichtag << " " << c.anspruch << " " << c.rest;
        }
        ui.PressOK(record);
    });
    // OK saves the last case, 20,00 used and 5,00 left. Both fields are checked in one number:
    // 2000 * 10000 + 500.
    EXPECT_EQ(Scalar("SELECT UrlaubVerbraucht * 10000 + RestUrlaub FROM Dienstnehmer"), 2000 * 10000 + 500);
}

TEST_F(VerwaltungDlgTest, StichtagAktStartsTheNextVacationYear)
{
    // Anspruch 25,00 and RestVJ 3,50 in hundredths. With 20 days used in the current year, 25 +
    // 3,50 - 20 = 8,50 remain and become the new rest.
    Employee("Stichtag = '2024-06-01', Anspruch = 2500, RestVJ = 350");
    Vacation("01.06.2023", "07.06.2023", "5,00");
    Vacation("02.06.2023", "21.06.2023", "15,00");
    Vacation("06.05.2024", "10.05.2024", "5,00");
    Open([&](CDialog& record) {
        CDialog& page = ShowPage(record, IDD_VERWALTUNG_URLAUB);
        // The payroll month May 2024 has not passed 01.06.2024, so the first question asks whether
        // to go on at all; the second confirms the new date. The closing notice needs no queued
        // answer.
        ui.AnswerNextMessageBox(IDYES);  // not yet due
        ui.AnswerNextMessageBox(IDYES);
        ui.Click(page, IDC_URLAUB_STICHTAG_AKT);
        EXPECT_EQ(TextOf(page, IDC_URLAUB_STICHTAG), "01.06.2025");
        EXPECT_EQ(TextOf(page, IDC_URLAUB_RESTVJ), "8,50");
        // The new year begins on 02.06.2024, after all three vacations, so nothing is used and 25
        // + 8,50 = 33,50 is available. The days of May 2024 do not depend on the reference date
        // and stay 5.
        EXPECT_EQ(Figures(record), "0,00 33,50 5,00");
        ui.PressOK(record);
    });
    EXPECT_EQ(MessageTexts(),
              (std::vector<std::string>{
                  "Stichtag wurde noch nicht überschritten!\n\nSind Sie sicher, dass Sie trotzdem fortfahren wollen?",
                  "Sind Sie sicher, dass Sie den Stichtag auf den 01.06.2025 aktualisieren und die verbliebenen 8,50 "
                  "Arbeitstage als Vorjahres-Rest übernehmen wollen?",
                  "Stichtag wurde auf den 01.06.2025 aktualisiert ..."}));
    EXPECT_EQ(Scalar("SELECT RestVJ FROM Dienstnehmer"), 850);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Dienstnehmer WHERE Stichtag = '2025-06-01'"), 1);
}

// With May 2024 the first month not closed, a reference date before June
// 2024 is due: OK asks, and No keeps the dialog open on "&Stichtag akt.".
TEST_F(VerwaltungDlgTest, ADueReferenceDateIsKeptOnlyAfterYes)
{
    const std::string urlaub = "Der Urlaubsstichtag wurde bereits oder wird im aktuellen Monat überschritten und "
                               "sollte aktualisiert werden!\n\nSind Sie sicher, dass Sie trotzdem fortfahren wollen?";
    const std::string ks = "Der Krankenstandstichtag wurde bereits oder wird im aktuellen Monat überschritten und "
                           "sollte aktualisiert werden!\n\nSind Sie sicher, dass Sie trotzdem fortfahren wollen?";
    // The boundary is the end of the open month: 2024-05-31 still asks, 2024-06-01 does not. The
    // strings above must outlive the table, which holds pointers to them.
    struct Case {
        const char* field;
        const char* date;
        const std::string* question;  // null: saved without one
        WORD page;                    // shown with the focus on its button
        UINT focus;
    };
    // clang-format off
    const Case cases[] = {
        {"Stichtag",   "2024-05-20", &urlaub, IDD_VERWALTUNG_URLAUB, IDC_URLAUB_STICHTAG_AKT},
        {"Stichtag",   "2024-05-31", &urlaub, IDD_VERWALTUNG_URLAUB, IDC_URLAUB_STICHTAG_AKT},
        {"Stichtag",   "2024-06-01", nullptr, 0,                     0},
        {"KSStichtag", "2024-05-31", &ks,     IDD_VERWALTUNG_KS,     IDC_KS_STICHTAG_AKT},
        {"KSStichtag", "2024-06-01", nullptr, 0,                     0},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Puts both dates into a state that asks nothing, then sets the one under test. For a
        // Stichtag case the column stands twice in the statement, and the test counts on the later
        // value winning.
        Employee(std::string("Stichtag = '2024-06-01', KSStichtag = NULL, ") + c.field + " = '" + c.date + "'");
        ui.ClearMessages();
        bool stayed = false;
        UINT focus = 0;
        Open([&](CDialog& record) {
            if (c.question)
                ui.AnswerNextMessageBox(IDNO);
            ui.PressOK(record);
            stayed = !record.IsEnded();
            // No leaves the record dialog open, so its page and focus can be looked at here; it
            // must then be cancelled so that Open can return.
            if (stayed) {
                focus = FocusId();
                EXPECT_TRUE(record.GetDlgItem(IDC_DB_TAB)->GetDlgItem(c.page)->IsWindowVisible());
                ui.PressCancel(record);
            }
        });
        EXPECT_EQ(stayed, c.question != nullptr) << c.field << " " << c.date;
        EXPECT_EQ(MessageTexts(), c.question ? std::vector<std::string>{*c.question} : std::vector<std::string>{});
        EXPECT_EQ(focus, c.focus) << c.field << " " << c.date;
    }
}

// A vacation before the vacation year asks before it is edited, deleted or
// saved; without a reference date nothing asks.
TEST_F(VerwaltungDlgTest, VacationsBeforeTheVacationYearAskFirst)
{
    Vacation("01.06.2023", "07.06.2023", "5,00");
    const std::string edit = "Dieser Urlaub liegt vor dem aktuellen Urlaubsjahr!\nDas Bearbeiten des Urlaubs wird "
                             "daher bei der Berechnung des verbrauchten Urlaubs nicht mehr berücksichtigt ...\n\nSind "
                             "Sie sicher, dass Sie trotzdem fortfahren und den Datensatz bearbeiten wollen?";
    const std::string remove = "Dieser Urlaub liegt vor dem aktuellen Urlaubsjahr!\nDas Löschen des Urlaubs wird "
                               "daher bei der Berechnung des verbrauchten Urlaubs nicht mehr berücksichtigt ...\n\n"
                               "Sind Sie sicher, dass Sie trotzdem fortfahren und den Datensatz löschen wollen?";
    // The vacation year begins on 02.06.2023, one day after the vacation's first day, so both Edit
    // and Delete ask.
    Employee("Stichtag = '2024-06-01'");
    Open([&](CDialog& record) {
        CDialog& page = ShowPage(record, IDD_VERWALTUNG_URLAUB);
        ui.Select(page, IDC_DB_LIST, 0);
        ui.AnswerNextMessageBox(IDNO);
        ui.Click(page, IDC_DB_EDIT);
        ui.AnswerNextMessageBox(IDNO);
        ui.Click(page, IDC_DB_DELETE);
        ui.PressOK(record);
    });
    // The period dialog must not have opened at all once the question was declined.
    const std::vector<UINT>& run = ui.Host().DialogsRun();
    EXPECT_EQ(std::count(run.begin(), run.end(), 248u), 0);
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{edit, remove}));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Urlaub"), 1);

    // The edited vacation moved before the year: saving it asks as well.
    ui.ClearMessages();
    // This one starts on 03.06.2023, inside the year, so Edit opens without asking; the question
    // comes on OK, when the start has moved to 01.06.2023. No keeps the old row.
    Vacation("03.06.2023", "05.06.2023", "3,00");
    Open([&](CDialog& record) {
        CDialog& page = ShowPage(record, IDD_VERWALTUNG_URLAUB);
        ui.OnDialog(IDD_ZEITRAUM_URLAUB, [&](CDialog& d) {
            ui.Type(d, IDC_ZEITRAUM_VON, "01.06.2023");
            ui.Type(d, IDC_ZEITRAUM_BIS, "02.06.2023");
            ui.AnswerNextMessageBox(IDNO);
            ui.PressOK(d);
        });
        ui.Select(page, IDC_DB_LIST, "03.06.2023");
        ui.Click(page, IDC_DB_EDIT);
        ui.PressOK(record);
    });
    EXPECT_EQ(MessageTexts(),
              std::vector<std::string>{"Dieser Urlaub liegt vor dem aktuellen Urlaubsjahr!\nEr wird daher bei der "
                                       "Berechnung des verbrauchten Urlaubs nicht mehr berücksichtigt ...\n\nSind Sie "
                                       "sicher, dass Sie trotzdem fortfahren und die Änderung speichern wollen?"});
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Urlaub WHERE Von = '2023-06-03'"), 1);

    // Without a reference date there is no vacation year, and the plain delete question is the
    // only one. The deleted row leaves the list at once, but Cancel brings it back, so the table
    // still counts 2.
    Employee("Stichtag = NULL");
    ui.ClearMessages();
    Open([&](CDialog& record) {
        CDialog& page = ShowPage(record, IDD_VERWALTUNG_URLAUB);
        ui.Select(page, IDC_DB_LIST, "01.06.2023");
        ui.AnswerNextMessageBox(IDYES);
        ui.Click(page, IDC_DB_DELETE);
        EXPECT_EQ(List(page, IDC_DB_LIST).GetItemCount(), 1);
        ui.PressCancel(record);
    });
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Sind Sie sicher, dass Sie den Datensatz löschen wollen?"});
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Urlaub"), 2);
}

// A vacation added on the page is gone after "&Abbrechen" and kept after
// "&Ok"; one across the month end is saved after the notice.
TEST_F(VerwaltungDlgTest, CancelRollsBackWhatThePagesWrote)
{
    // The period typed below starts in February 2024, so that month must be the payroll month for
    // the monthly figure to count it.
    Month(CDateTime(2024, 2, 1), CDateTime(2024, 2, 1));
    Employee("Stichtag = '2024-12-31'");
    const std::string before = Content();
    // Shared by both runs, which differ just in how the record dialog ends: Cancel must leave the
    // database as in the snapshot, OK must keep the row.
    auto addVacation = [&](CDialog& record) {
        CDialog& page = ShowPage(record, IDD_VERWALTUNG_URLAUB);
        ui.OnDialog(IDD_ZEITRAUM_URLAUB, [&](CDialog& d) {
            ui.Type(d, IDC_ZEITRAUM_VON, "28.02.2024");
            ui.Type(d, IDC_ZEITRAUM_BIS, "04.03.2024");
            ui.PressOK(d);
        });
        ui.Click(page, IDC_DB_NEW);
        EXPECT_EQ(List(page, IDC_DB_LIST).GetItemCount(), 1);
        // The days are worked out from the two dates typed: 28.02.2024 is a Wednesday, so
        // Wednesday, Thursday, Friday and Monday make 4 without the weekend. With no entitlement
        // or rest, available is 0 - 4 = -4.
        EXPECT_EQ(Figures(record), "4,00 -4,00 4,00");  // all in the Von month
    };
    Open([&](CDialog& record) {
        addVacation(record);
        ui.PressCancel(record);
    });
    EXPECT_EQ(Content(), before);
    ui.ClearMessages();
    Open([&](CDialog& record) {
        addVacation(record);
        ui.PressOK(record);
    });
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Ein Urlaubszeitraum über die Monatsgrenze wird dem Von-Monat "
                                                       "zugerechnet!\n\nFür eine korrekte Zurechnung sollte er auf "
                                                       "zwei Einträge aufgeteilt werden ..."});
    EXPECT_EQ(Scalar("SELECT Arbeitstage FROM Urlaub"), 400);
    EXPECT_EQ(Scalar("SELECT UrlaubVerbraucht FROM Dienstnehmer"), 400);
}

// Sick leaves: all, those of the reference year (from 02.03.2023 with the
// reference date 01.03.2024) and those of the payroll month; a sick leave
// across the month end counts in its Von month; empty days count 0.
TEST_F(VerwaltungDlgTest, TheSickLeaveFigures)
{
    Month(CDateTime(2024, 4, 1), CDateTime(2024, 4, 1));
    SickLeave("01.03.2023", "03.03.2023", "3,00");
    SickLeave("02.03.2023", "03.03.2023", "2,00");
    SickLeave("30.04.2024", "02.05.2024", "3,00");
    SickLeave("08.04.2024", "", "");
    Open([&](CDialog& record) {
        CDialog& page = ShowPage(record, IDD_VERWALTUNG_KS);
        auto figures = [&] {
            return TextOf(page, IDC_KS_TAGE) + " " + TextOf(page, IDC_KS_TAGE_STICHTAG) + " " +
                   TextOf(page, IDC_KS_MONAT);
        };
        // Without a reference date the second figure counts all sick leaves like the first: 3 + 2
        // + 3 + 0 = 8. April has the 3 days from 30.04.2024 and the entry without days.
        EXPECT_EQ(figures(), "8,00 8,00 3,00");
        ui.Type(page, IDC_KS_STICHTAG, "01.03.2024");
        // The sick leave starting on 01.03.2023 drops out as a whole, though its last two days lie
        // in the reference year: 2 + 3 = 5.
        EXPECT_EQ(figures(), "8,00 5,00 3,00");
        ui.OnDialog(IDD_ZEITRAUM_KRANKENSTAND, [&](CDialog& d) {
            ui.Type(d, IDC_ZEITRAUM_VON, "15.04.2024");
            ui.Type(d, IDC_ZEITRAUM_BIS, "16.04.2024");
            ui.PressOK(d);
        });
        ui.Click(page, IDC_DB_NEW);
        // 15.04.2024 and 16.04.2024 are a Monday and a Tuesday, so each figure grows by 2.
        EXPECT_EQ(figures(), "10,00 7,00 5,00");
        ui.AnswerNextMessageBox(IDYES);  // the reference date is due
        ui.PressOK(record);
    });
    // Packs 10,00, 7,00 and 5,00 as hundredths into one number; the factors leave three digits for
    // each of the lower two.
    EXPECT_EQ(Scalar("SELECT KSTage * 1000000 + KSTageStichtag * 1000 + KSTageAkt FROM Dienstnehmer"),
              1000LL * 1000000 + 700 * 1000 + 500);
}

TEST_F(VerwaltungDlgTest, SickLeaveStichtagAkt)
{
    Open([&](CDialog& record) {
        CDialog& page = ShowPage(record, IDD_VERWALTUNG_KS);
        ui.Click(page, IDC_KS_STICHTAG_AKT);
        EXPECT_EQ(FocusId(), 1871u);
        ui.Type(page, IDC_KS_STICHTAG, "01.03.2024");
        // One question is enough here: 01.03.2024 has already passed in May 2024, so the one about
        // a date not yet reached does not come up.
        ui.AnswerNextMessageBox(IDYES);
        ui.Click(page, IDC_KS_STICHTAG_AKT);
        EXPECT_EQ(TextOf(page, IDC_KS_STICHTAG), "01.03.2025");
        ui.PressOK(record);
    });
    EXPECT_EQ(MessageTexts(),
              (std::vector<std::string>{"Es muss ein Wert für 'Stichtag' eingegeben sein!",
                                        "Sind Sie sicher, dass Sie den Stichtag auf den 01.03.2025 aktualisieren "
                                        "wollen?",
                                        "Stichtag wurde auf den 01.03.2025 aktualisiert ..."}));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Dienstnehmer WHERE KSStichtag = '2025-03-01'"), 1);
}

class SchwerarbeitImportTest : public VerwaltungDlgTest {
protected:
    // An ea of 0 stands for the entry seeded in SetUp; a test passes another one to write payroll
    // records for a second employee.
    void Payroll(const char* monat, int art, LONG ea = 0)
    {
        TRecordValues values = {{"EinAustrittNr", std::to_string(ea ? ea : einAustritt)},
                                {"Monat", monat},
                                {"SchwerarbeitTaetigkeit", std::to_string(art)}};
        values.insert(values.end(), arbeitsstaette.begin(), arbeitsstaette.end());
        InsertRecord(db, DBID_ABRECHNUNG, values);
    }
    std::vector<std::string> Periods()
    {
        // Reads the periods from the database, not from the page. A row such as "1 4 01.01.2023
        // 31.01.2023" begins with 1 for the employee of SetUp or 2 for anyone else, then come the
        // kind, the first and the last day. The tests compare rows in the order in which the
        // record set delivers them.
        std::vector<std::string> rows;
        CDBData periods(297, &db);
        EXPECT_TRUE(periods.Open() && periods.MoveFirst());
        for (; !periods.IsEOF(); periods.MoveNext())
            rows.push_back(std::to_string(CTypePtr<CKey>(&periods, "DienstnehmerNr") == dienstnehmer ? 1 : 2) + " " +
                           std::to_string(CTypePtr<CKey>(&periods, "TaetigkeitArt").GetValue()) + " " +
                           CTypePtr<CSDate>(&periods, "TaetigkeitVon")->FormatDisplay() + " " +
                           CTypePtr<CSDate>(&periods, "TaetigkeitBis")->FormatDisplay());
        return rows;
    }
};

// Consecutive months of one kind form a period; a gap or another kind
// starts the next. The year's periods are replaced, other years kept.
TEST_F(SchwerarbeitImportTest, ThePageTakesThePeriodsOverFromThePayroll)
{
    // This period lies in 2024, the year of the payroll month, and must go although no payroll
    // record of January replaces it; the one of 2023 below must stay.
    InsertRecord(db, 297,
                 {{"DienstnehmerNr", std::to_string(dienstnehmer)},
                  {"TaetigkeitArt", "4"},
                  {"TaetigkeitVon", "01.01.2024"},
                  {"TaetigkeitBis", "31.01.2024"}});
    InsertRecord(db, 297,
                 {{"DienstnehmerNr", std::to_string(dienstnehmer)},
                  {"TaetigkeitArt", "4"},
                  {"TaetigkeitVon", "01.01.2023"},
                  {"TaetigkeitBis", "31.01.2023"}});
    // March to May join to one period from 01.03.2024 to 31.05.2024. June follows directly but has
    // another kind, and August and October each come after a missing month, so these three stay
    // single. The record of September 2023 belongs to another year and gives no period.
    for (const char* monat : {"01.03.2024", "01.04.2024", "01.05.2024"})
        Payroll(monat, 1);
    Payroll("01.06.2024", 2);
    Payroll("01.08.2024", 2);
    Payroll("01.10.2024", 2);
    Payroll("01.09.2023", 1);
    std::vector<std::string> rows;
    Open([&](CDialog& record) {
        CDialog& page = ShowPage(record, IDD_VERWALTUNG_SCHWERARBEIT);
        ui.AnswerNextMessageBox(IDYES);
        ui.Click(page, IDC_SCHWERARBEIT_UEBERNEHMEN);
        rows = ListRows(page, IDC_DB_LIST);
        ui.PressOK(record);
    });
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0], "schwere körperliche Arbeit\t01.01.2023\t31.01.2023");
    EXPECT_EQ(rows[1], "Schicht- oder Wechseldienst\t01.03.2024\t31.05.2024");
    EXPECT_EQ(Periods(), (std::vector<std::string>{"1 4 01.01.2023 31.01.2023", "1 1 01.03.2024 31.05.2024",
                                                   "1 2 01.06.2024 30.06.2024", "1 2 01.08.2024 31.08.2024",
                                                   "1 2 01.10.2024 31.10.2024"}));
    EXPECT_EQ(ui.Messages().back().text, "Die Daten wurden erfolgreich aus den Abrechnungen übernommen!");
}

// The question declined, or no heavy labour in the year: nothing changes.
TEST_F(SchwerarbeitImportTest, DeclinedOrNothingFoundChangesNothing)
{
    InsertRecord(db, 297,
                 {{"DienstnehmerNr", std::to_string(dienstnehmer)},
                  {"TaetigkeitArt", "3"},
                  {"TaetigkeitVon", "01.01.2024"},
                  {"TaetigkeitBis", "31.01.2024"}});
    const std::string before = Content();
    // No stops at the question; Yes goes on, finds no payroll record with heavy labour and must
    // leave the stored period of 2024 alone. Yes runs second, so the last message checked below is
    // its notice.
    for (int answer : {IDNO, IDYES}) {
        ui.ClearMessages();
        Open([&](CDialog& record) {
            ui.AnswerNextMessageBox(answer);
            ui.Click(ShowPage(record, IDD_VERWALTUNG_SCHWERARBEIT), IDC_SCHWERARBEIT_UEBERNEHMEN);
            ui.PressCancel(record);
        });
        EXPECT_EQ(Content(), before);
    }
    EXPECT_EQ(ui.Messages().back().text,
              "Im aktuellen Jahr sind keine Abrechnungen mit Schwerarbeitszeiten vorhanden!");
}

// Two records of one month with different kinds: a period each and the
// notice naming the employee and the month. The command for all employees
// takes every employee's periods over.
TEST_F(SchwerarbeitImportTest, TwoKindsInOneMonthAndEveryEmployee)
{
    TRecordValues berger = {{"Nr", "2"}, {"Nachname", "Berger"}, {"Vorname", "Karl"}};
    berger.insert(berger.end(), arbeitsstaette.begin(), arbeitsstaette.end());
    const LONG zweiter = InsertRecord(db, DBID_DIENSTNEHMER, berger);
    const LONG ea2 =
        InsertRecord(db, DBID_EINAUSTRITT, {{"DienstnehmerNr", std::to_string(zweiter)}, {"Eintritt", "01.01.2020"}});
    // The first employee has kinds 1 and 2 in March, and the April record continues kind 2. That
    // makes one period for each kind, and with the single one of the second employee the three
    // rows expected.
    Payroll("01.03.2024", 1);
    Payroll("01.03.2024", 2);
    Payroll("01.04.2024", 2);
    Payroll("01.03.2024", 1, ea2);
    // No dialog is open here to hold the transaction, so the test begins and commits it itself.
    ASSERT_TRUE(db.BeginTrans());
    ui.AnswerNextMessageBox(IDYES);
    ASSERT_TRUE(ImportSchwerarbeitFromAbrechnungen(&db, 0, TRUE));
    ASSERT_TRUE(db.CommitTrans());
    const std::vector<std::string> periods = Periods();
    EXPECT_EQ(periods.size(), 3u);
    EXPECT_EQ(periods.back(), "2 1 01.03.2024 31.03.2024");
    EXPECT_EQ(ui.Messages()[1].text, "Beim Dienstnehmer Huber Anna sind im Monat März 2024 mehrere Abrechnung mit "
                                     "unterschiedlichen Tätigkeiten vorhanden.\nBitte überarbeiten Sie die Einträge "
                                     "für diesen Dienstnehmer manuell!");
}

// A period entered on the page shows its kind and dates; "&Abbrechen" of the
// administration takes it back.
TEST_F(VerwaltungDlgTest, AHeavyLabourPeriodIsEnteredOnThePage)
{
    const std::string before = Content();
    Open([&](CDialog& record) {
        CDialog& page = ShowPage(record, IDD_VERWALTUNG_SCHWERARBEIT);
        ui.OnDialog(IDD_SCHWERARBEIT, [&](CDialog& d) {
            ui.Type(d, IDC_SCHWERARBEIT_VON, "01.03.2024");
            ui.Type(d, IDC_SCHWERARBEIT_BIS, "31.03.2024");
            ui.Select(d, IDC_SCHWERARBEIT_TAETIGKEIT, "Schicht- oder Wechseldienst");
            ui.PressOK(d);
        });
        ui.Click(page, IDC_DB_NEW);
        EXPECT_EQ(ListRows(page, IDC_DB_LIST),
                  std::vector<std::string>{"Schicht- oder Wechseldienst\t01.03.2024\t31.03.2024"});
        // Counted before Cancel: the row is already written inside the open transaction, so the
        // unchanged content at the end shows a rollback and not a period that was never saved.
        EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Schwerarbeit"), 1);
        ui.PressCancel(record);
    });
    EXPECT_EQ(Content(), before);
}

}  // namespace
