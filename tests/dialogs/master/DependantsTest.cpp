// The dependants of an employee and their family-bonus periods, driven like
// a user from the page "Angehörige" (173) of the employee record dialog: the
// dependant dialog 154 with its page "Familienbonus" (406), the period
// dialog 405, the checks of the periods, the one partner and the guards of
// a delete.
#include "tests/dialogs/master/EmployeeFixture.h"
#include "tests/dialogs/master/MasterFixture.h"

#include "db/DBData.h"
#include "db/TypePtr.h"
#include "dialogs/master/employee/EmployeeIds.h"
#include "dialogs/master/employment/AngehoerigerDlg.h"
#include "dialogs/master/employment/EmploymentIds.h"
#include "forms/DBDlg.h"
#include "forms/DBPageDlg.h"
#include "forms/WndDBExt.h"
#include "platform/dao/DaoRecordset.h"
#include "platform/ui/ListCtrl.h"

#include <string>
#include <vector>

namespace {

// The messages are compared as whole texts, so a change of wording or punctuation in the program
// has to be made here too.
const char* const kBeforeBirth = "Das Von-Datum des Familienbonus darf nicht vor dem Geburtsdatum liegen! Bitte "
                                 "kontrollieren Sie das Beginndatum und/oder das Geburtsdatum.";
const char* const kTwoOpen = "Es existieren zumindest zwei Familienbonus-Zeilen ohne Bis-Datum! Bitte passen Sie die "
                             "Von-Daten so an, dass es nur mehr einen Datensatz mit einem offenen Bis-Datum gibt.";
const char* const kOverlap = "Die Familienbonus-Zeilen überlagern sich! Bitte korrigieren Sie die Familienbonus-Daten, "
                             "damit es zu keinen Überschneidungen mit anderen Datensätzen mehr kommt.";

// Reads fixed positions of a date written dd.mm.yyyy: "20.05.2019" gives the year from position 6,
// the month 5 from position 3 and the day 20 from position 0. Day and month need two digits, and
// an empty text makes std::stoi or substr throw.
CDateTime Date(const std::string& text)
{
    return CDateTime(std::stoi(text.substr(6)), static_cast<WORD>(std::stoi(text.substr(3, 2))),
                     static_cast<WORD>(std::stoi(text.substr(0, 2))));
}

// Adds the records of a dependant to the employee fixture. The helpers write straight to the
// tables, so a test can store data that the dialogs would refuse, such as overlapping periods.
class Dependants : public EmployeeTest {
protected:
    // Returns the key of a new employee, which the other helpers and the SQL statements use as
    // DienstnehmerNr. The employment from 2015 has no end; the payroll record in the delete test
    // needs an entry in EinAustritt to refer to.
    LONG NewEmployee(const TRecordValues& more = {})
    {
        TRecordValues values = {
            {"Nr", std::to_string(++nr)}, {"Nachname", "Huber"}, {"Vorname", "Anna"}, {"Geburtsdatum", "01.01.1980"},
            {"Strasse", "Hauptstraße"},   {"Ort", "Graz"},       {"Staat", "1"},      {"LStTyp", "0"}};
        // Extra values are appended to the defaults, so a test passes just the fields that matter
        // to it, such as Absetzbetrag.
        values.insert(values.end(), more.begin(), more.end());
        const LONG key = AddEmployee(values);
        AddPeriod(key, "01.01.2015", "");
        return key;
    }
    // A partner is a Berger, the others are Hubers.
    LONG AddDependant(LONG key, int grad, const std::string& vorname, const std::string& birth)
    {
        // Degree 0 is the partner. The separate surname lets a test pick the partner's row in the
        // list by "Berger" and a child's by "Huber". The returned key is what AddBonus expects.
        return InsertRecord(db, 154,
                            {{"DienstnehmerNr", std::to_string(key)},
                             {"Nachname", grad == 0 ? "Berger" : "Huber"},
                             {"Vorname", vorname},
                             {"Grad", std::to_string(grad)},
                             {"Geburtsdatum", birth},
                             {"AngehoerigerECardGebuehr", "N"},
                             {"Unterhaltspflicht", "J"}});
    }
    // Stores one period of a dependant without going through the period dialog, so neither the
    // widening to whole months nor any check is applied to the dates.
    void AddBonus(LONG dependant, const std::string& ab, const std::string& bis)
    {
        TRecordValues values = {{"AngehoerigerNr", std::to_string(dependant)},
                                {"AenderungAb", ab},
                                {"Bonustyp", "1"},
                                {"Wohnsitzstaat", "1"},
                                {"Unterhaltspflicht", "J"},
                                {"FamilienbeihilfeBezieher", "J"},
                                {"ZuschussKB", "N"}};
        // An empty end is left out of the record instead of being written as text; that is how a
        // period without an end is stored.
        if (!bis.empty())
            values.push_back({"AenderungBis", bis});
        InsertRecord(db, 405, values);
    }
    // The rows of a list view, as the user reads them.
    static std::vector<std::string> Rows(CWnd& page)
    {
        // If the page has no list control under this id, the cast gives a null pointer and the
        // result is an empty list, which a comparison with expected rows then reports.
        auto* list = dynamic_cast<CListCtrl*>(page.GetDlgItem(IDC_DB_LIST));
        std::vector<std::string> rows;
        for (int i = 0; list && i < list->GetItemCount(); ++i) {
            std::string row;
            // Columns are joined with a bar and none at the front, for example
            // "Huber|Lena|12.04.2010". The columns' order is therefore part of what a test
            // compares.
            for (int c = 0; c < list->GetColumnCount(); ++c)
                row += (c ? "|" : "") + list->GetItemText(i, c);
            rows.push_back(row);
        }
        return rows;
    }

    // Raised before use, so the first employee gets number 1. GoogleTest creates a new fixture
    // object for each test, so the count starts again there.
    int nr = 0;
};

// The checks of the periods on the stored rows of a dependant, in the order
// of the rows: the start against the birth month, two open ends, overlaps.
TEST_F(Dependants, TheFamilyBonusPeriodsOfADependant)
{
    struct Case {
        const char* name;
        std::string birth;
        std::vector<std::pair<std::string, std::string>> rows;
        std::string message;  // "" when they pass
    };
    // Periods are compared by month: an end on 31.05. and a start on 01.05. share May and overlap,
    // an end in March and a start in April do not. The birth date counts by month too: born on
    // 20.05.2019, a start on 01.05. passes and one on 01.04. is refused. In the case with two open
    // rows and an early second start, the expected message is the one about the open ends.
    const std::vector<Case> cases = {
        {"a year, then open", "01.01.2010", {{"01.01.2019", "31.12.2019"}, {"01.01.2020", ""}}, ""},
        {"adjoining months", "01.01.2010", {{"01.01.2019", "31.03.2019"}, {"01.04.2019", "30.06.2019"}}, ""},
        {"open, then inside", "01.01.2010", {{"01.01.2019", ""}, {"01.06.2019", "31.08.2019"}}, kOverlap},
        {"inside, then open", "01.01.2010", {{"01.06.2019", "31.08.2019"}, {"01.01.2019", ""}}, kOverlap},
        {"one shared month", "01.01.2010", {{"01.01.2019", "31.05.2019"}, {"01.05.2019", "31.12.2019"}}, kOverlap},
        {"two open", "01.01.2010", {{"01.01.2019", ""}, {"01.01.2021", ""}}, kTwoOpen},
        {"from the birth month", "20.05.2019", {{"01.05.2019", ""}}, ""},
        {"before the birth month", "20.05.2019", {{"01.04.2019", ""}}, kBeforeBirth},
        {"birth checked before the overlap", "20.05.2019", {{"01.06.2019", ""}, {"01.04.2019", ""}}, kTwoOpen},
        {"no rows", "01.01.2010", {}, ""},
    };
    // The employee is shared by the cases, but each case adds its own dependant, and the filter
    // keeps the periods of earlier cases out.
    const LONG key = NewEmployee();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LONG dependant = AddDependant(key, 1, "Kim", c.birth);
        for (const auto& [ab, bis] : c.rows)
            AddBonus(dependant, ab, bis);
        CDBData rows(405, &db);
        // The rows are sorted by their key, which fixes the order in which the check meets them
        // and so which message comes first when several would apply.
        ASSERT_TRUE(rows.SetFilter("AngehoerigerNr = " + std::to_string(dependant), TRUE, "FamilienbonusNr"));
        // Without this a case that passes would still see the message of the case before it,
        // instead of the empty text it expects.
        ui.ClearMessages();
        EXPECT_EQ(CheckFamilienbonusPeriods(&rows, Date(c.birth)), c.message.empty());
        EXPECT_EQ(ui.LastMessage(), c.message);
    }
}

// A child entered with a family-bonus period: the period is widened to
// whole months, a start before 2019 is refused, the list shows the period's
// values in words, and the tax page counts the child.
TEST_F(Dependants, AChildWithAFamilyBonusPeriodIsEnteredFromThePage)
{
    SetPeriod(CDateTime(2024, 3, 1));
    // With this tax credit the child entered below ends up in the field IDC_DN_GATTE and in
    // GatteNr, which the test checks on the page and in the stored record.
    const LONG key = NewEmployee({{"Absetzbetrag", "2"}});
    // What the dialogs show is collected here, because their controls can be read only while the
    // callbacks run.
    std::vector<std::string> periods;
    std::vector<std::string> messages;
    // The callbacks are nested like the dialogs: employee, dependant, period. Each is registered
    // before the click that opens its dialog, since the click returns only after that dialog has
    // closed.
    const INT_PTR result = RunRecord(key, [&](CDialog& r) {
        ui.OnDialog(IDD_ANGEHOERIGER, [&](CDialog& d) {
            ui.Type(d, IDC_ANG_NACHNAME, "Huber");
            ui.Type(d, IDC_ANG_VORNAME, "Lena");
            ui.Type(d, IDC_ANG_GEBURTSDATUM, "12.04.2010");
            ui.Click(d, IDC_ANG_KIND);
            CWnd& bonus = Page(d, IDD_ANG_FAMILIENBONUS);
            ui.OnDialog(IDD_FAMILIENBONUS, [&](CDialog& b) {
                // The first attempt starts in December 2018 and has to be refused: the dialog
                // stays open with the focus on the start date, so the same dialog can be corrected
                // and confirmed again.
                ui.Type(b, IDC_FB_AB, "20.12.2018");
                ui.Click(b, IDC_FB_GANZ);
                ui.Select(b, IDC_FB_WOHNSITZSTAAT, "(A) Österreich");
                ui.SetCheck(b, IDC_FB_BEIHILFEBEZIEHER, BST_CHECKED);
                ui.PressOK(b);
                // Taken at once, before the second OK or a later dialog can bring another message.
                messages.push_back(ui.LastMessage());
                EXPECT_FALSE(b.IsEnded());
                EXPECT_EQ(CWnd::GetFocus(), b.GetDlgItem(IDC_FB_AB));
                // Dates in the middle of a month, to show the widening: 15.03. to 10.06.2019
                // becomes 01.03. to 30.06.2019, both in the list and in the stored row.
                ui.Type(b, IDC_FB_AB, "15.03.2019");
                ui.Type(b, IDC_FB_BIS, "10.06.2019");
                ui.PressOK(b);
            });
            ui.Click(bonus, IDC_DB_NEW);
            // Read before OK closes the dependant dialog and its page with it.
            periods = Rows(bonus);
            ui.PressOK(d);
        });
        CWnd& page = Page(r, IDD_DN_ANGEHOERIGE);
        ui.Click(page, IDC_DB_NEW);
        EXPECT_EQ(Rows(page), (std::vector<std::string>{"Huber|Lena|12.04.2010"}));
        // The tax page names the child as soon as the dependant dialog is closed, while the
        // employee's record is still open and not yet confirmed.
        EXPECT_EQ(Page(r, IDD_DN_ABGABEN).GetDlgItem(IDC_DN_GATTE)->GetWindowText(), "Huber Lena 12.04.2010");
        ui.PressOK(r);
    });
    EXPECT_EQ(result, IDOK) << ui.LastMessage();
    EXPECT_EQ(messages,
              (std::vector<std::string>{"Die Erfassung von Familienbonus-Daten ist erst ab 1.1.2019 möglich."}));
    EXPECT_EQ(periods, (std::vector<std::string>{"01.03.2019|30.06.2019|ganz|(A) Österreich|Nein|Ja|N"}));
    CDBData stored(405, &db);
    // The test enters a single period, so the first row of the table is the one to check.
    ASSERT_TRUE(stored.MoveFirst());
    ASSERT_FALSE(stored.IsEOF());
    EXPECT_EQ(CTypePtr<CSDate>(&stored, "AenderungAb").GetText() + "-" +
                  CTypePtr<CSDate>(&stored, "AenderungBis").GetText(),
              "01.03.2019-30.06.2019");
    // The employee's own record has to follow the new dependant: one child counted, and GatteNr
    // pointing to the key that Lena received.
    EXPECT_EQ(CTypePtr<CByte>(employee.get(), "AnzahlKinder").GetValue(), 1);
    EXPECT_EQ(CTypePtr<CKey>(employee.get(), "GatteNr").GetValue(),
              Scalar("SELECT AngehoerigerNr FROM Angehoeriger WHERE Vorname = 'Lena'"));
}

// Only one dependant is the partner: a second is refused, the partner's own
// record keeps the degree.
TEST_F(Dependants, OnlyOnePartner)
{
    // One employee with a partner and a child serves all cases, so there is a partner in the file
    // before the first dialog opens.
    const LONG key = NewEmployee();
    AddDependant(key, 0, "Max", "01.01.1979");
    AddDependant(key, 1, "Lena", "12.04.2010");
    struct Case {
        const char* name;
        const char* row;  // the dependant edited (nullptr: a new one)
        int radio;        // clicked
        bool accepted;
    };
    // The partner's own record must not count as a second partner, which is why clicking the same
    // button again there is accepted. For the child and for a new dependant the same click is
    // refused.
    const std::vector<Case> cases = {
        {"a new partner", nullptr, IDC_ANG_PARTNER, false},
        {"the child made partner", "Huber", IDC_ANG_PARTNER, false},
        {"the partner edited", "Berger", IDC_ANG_PARTNER, true},
        {"a new child", nullptr, IDC_ANG_KIND, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui.ClearMessages();
        bool refused = false;
        RunRecord(key, [&](CDialog& r) {
            ui.OnDialog(IDD_ANGEHOERIGER, [&](CDialog& d) {
                // An existing dependant brings its names and birth date along; a new one has to be
                // filled in before OK.
                if (!c.row) {
                    ui.Type(d, IDC_ANG_NACHNAME, "Huber");
                    ui.Type(d, IDC_ANG_VORNAME, "Eva");
                    ui.Type(d, IDC_ANG_GEBURTSDATUM, "01.01.1990");
                }
                ui.Click(d, c.radio);
                ui.PressOK(d);
                // Refusal is read from the dialog itself: after OK it is still open.
                refused = !d.IsEnded();
                // A refused dialog has to be cancelled here, or the click that opened it would not
                // come to an end. The focus must be on the partner button, whichever record was
                // edited.
                if (refused) {
                    EXPECT_EQ(CWnd::GetFocus(), d.GetDlgItem(IDC_ANG_PARTNER));
                    ui.PressCancel(d);
                }
            });
            CWnd& page = Page(r, IDD_DN_ANGEHOERIGE);
            if (!c.row) {
                ui.Click(page, IDC_DB_NEW);
            } else {
                // The surname is enough to find the row, as the partner is the one Berger in the
                // list.
                ui.Select(page, IDC_DB_LIST, c.row);
                ui.Click(page, IDC_DB_EDIT);
            }
            ui.PressCancel(r);
        });
        EXPECT_EQ(refused, !c.accepted);
        // An accepted case expects no message at all, thanks to the clearing at its start.
        EXPECT_EQ(ui.LastMessage(), c.accepted ? ""
                                               : "Es ist bereits ein Angehöriger als (Ehe-) Partner definiert. "
                                                 "Überprüfen Sie die Einstellungen der anderen Angehörigen!");
    }
}

// A dependant on which the tax credit rests, or rested when the employee
// was opened, or that a payroll record names, stays.
TEST_F(Dependants, TheGuardsOfADelete)
{
    SetPeriod(CDateTime(2024, 3, 1));
    const char* const kChosen = "Angehöriger kann nicht gelöscht werden, weil er als Gatte bzw. jüngstes Kind beim "
                                "Absetzbetrag gewählt ist!";
    const char* const kWasChosen = "Angehöriger kann nicht gelöscht werden, weil er als Gatte bzw. jüngstes Kind beim "
                                   "Absetzbetrag gewählt war!\n\nSpeichern Sie den Dienstnehmer und versuchen Sie "
                                   "nochmals, den Angehörigen zu löschen ...";
    const char* const kInPayroll = "Angehöriger kann nicht gelöscht werden, weil er in Abrechnungen verwendet wird!";
    const char* const kQuestion = "Sind Sie sicher, dass Sie den Datensatz löschen wollen?";
    struct Case {
        const char* name;
        bool chosen;    // the credit rests on the partner when the dialog opens
        bool unchoose;  // the user sets the credit to "Kein" first
        bool inPayroll;
        std::string message;
        bool deleted;
    };
    // The cases lead through the guards: the credit rests on the partner now, it did when the
    // dialog opened, a payroll record names the partner, or nothing holds him. Only the last
    // reaches the question and removes the row.
    const std::vector<Case> cases = {
        {"chosen", true, false, false, kChosen, false},
        {"chosen at opening", true, true, false, kWasChosen, false},
        {"in a payroll record", false, false, true, kInPayroll, false},
        {"free", false, false, false, kQuestion, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new employee and partner for each case, so a deleted partner or a payroll record does
        // not reach into the next one.
        const LONG key = NewEmployee({{"Absetzbetrag", c.chosen ? "1" : "0"}});
        const LONG partner = AddDependant(key, 0, "Max", "01.01.1979");
        AddDependant(key, 1, "Lena", "12.04.2010");
        // The partner's key is known only after the dependant has been stored, so the reference is
        // set afterwards, and before the dialog reads the employee.
        if (c.chosen)
            Sql("UPDATE Dienstnehmer SET GatteNr = " + std::to_string(partner) +
                " WHERE DienstnehmerNr = " + std::to_string(key));
        // The payroll record hangs on the employee's entry in EinAustritt and names the partner in
        // GatteNr. The employee's own GatteNr is not set in this case, so the refusal can come
        // from the payroll alone.
        if (c.inPayroll)
            InsertRecord(db, 150,
                         {{"EinAustrittNr", std::to_string(Scalar("SELECT EinAustrittNr FROM EinAustritt WHERE "
                                                                  "DienstnehmerNr = " +
                                                                  std::to_string(key)))},
                          {"Monat", "01.02.2024"},
                          {"BetriebNr", std::to_string(betrieb)},
                          {"GemeindeArbeitsstaetteNr", std::to_string(gemeinde)},
                          {"GatteNr", std::to_string(partner)}});
        ui.ClearMessages();
        RunRecord(key, [&](CDialog& r) {
            // Removing the credit on the tax page does not free the partner while the record is
            // unsaved; the second message tells the user to save first.
            if (c.unchoose)
                ui.Click(Page(r, IDD_DN_ABGABEN), IDC_DN_ABSETZ_KEIN);
            CWnd& page = Page(r, IDD_DN_ANGEHOERIGE);
            ui.Select(page, IDC_DB_LIST, "Berger");
            // The answer has to be ready before the click, because the question appears during it.
            // The other cases end in a refusal and ask nothing.
            if (c.deleted)
                ui.AnswerNextMessageBox(IDYES);
            ui.Click(page, IDC_DB_DELETE);
            ui.PressCancel(r);
        });
        EXPECT_EQ(ui.LastMessage(), c.message);
        // The employee dialog was left with Cancel, yet the free partner's row is expected to be
        // gone: run this way, the dialog does not take the deletion back. Opened from the list it
        // does, as the next test shows.
        EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Angehoeriger WHERE AngehoerigerNr = " + std::to_string(partner)),
                  c.deleted ? 0 : 1);
    }
}

// Cancel in the employee dialog opened from the list takes back everything
// entered in it: the social-insurance and tax data, and the dependants and
// family-bonus periods written by their page's commands. The file's content
// is as before.
TEST_F(Dependants, CancelLeavesTheFileAsItWas)
{
    SetPeriod(CDateTime(2024, 3, 1));
    // The insurance page needs a contribution account to choose from, and the account needs its
    // insurer, so both are stored before the dialog opens.
    const LONG kassa = InsertRecord(db, 209, {{"Bezeichnung", "ÖGK"}, {"KassaTyp", "0"}});
    InsertRecord(db, 256, {{"Bezeichnung", "Beitragskonto"}, {"DGKontoNr", "1"}, {"KassaNr", std::to_string(kassa)}});
    const LONG key = NewEmployee();
    const LONG child = AddDependant(key, 1, "Lena", "12.04.2010");
    AddBonus(child, "01.01.2019", "");
    // Taken after the whole setup, so that any difference at the end comes from the dialogs.
    const std::string before = ContentOf(db);
    // The employee is opened through the list and its edit button, not by RunRecord, since taking
    // everything back on Cancel is tested for this way in.
    RunList([&](CDialog& d) {
        ui.OnDialog(IDD_DIENSTNEHMER, [&](CDialog& r) {
            CWnd& sv = Page(r, IDD_DN_SV);
            ui.Select(sv, IDC_DN_KASSADGKONTO, 1);
            ui.Click(sv, IDC_DN_ANGESTELLTER);
            CWnd& tax = Page(r, IDD_DN_ABGABEN);
            ui.Select(tax, IDC_DN_PENDLERPAUSCHALE, 1);
            ui.Type(tax, IDC_DN_PENDLEREUROKM, "25");
            ui.Click(tax, IDC_DN_ABSETZ_ALLEINERZIEHER);
            // The new dependant and the period are both confirmed with OK. They are thus entered
            // by their own dialogs before the employee dialog is cancelled, and Cancel has to undo
            // them all the same.
            ui.OnDialog(IDD_ANGEHOERIGER, [&](CDialog& dep) {
                ui.Type(dep, IDC_ANG_NACHNAME, "Huber");
                ui.Type(dep, IDC_ANG_VORNAME, "Tom");
                ui.Type(dep, IDC_ANG_GEBURTSDATUM, "03.09.2015");
                ui.Click(dep, IDC_ANG_KIND);
                ui.OnDialog(IDD_FAMILIENBONUS, [&](CDialog& b) {
                    ui.Type(b, IDC_FB_AB, "01.09.2019");
                    ui.Click(b, IDC_FB_HALB);
                    ui.Select(b, IDC_FB_WOHNSITZSTAAT, "(A) Österreich");
                    ui.PressOK(b);
                });
                ui.Click(Page(dep, IDD_ANG_FAMILIENBONUS), IDC_DB_NEW);
                ui.PressOK(dep);
            });
            ui.Click(Page(r, IDD_DN_ANGEHOERIGE), IDC_DB_NEW);
            // After the addition a dependant is deleted as well, with the question answered by
            // Yes, so the Cancel below has both kinds of change to undo.
            ui.Select(Page(r, IDD_DN_ANGEHOERIGE), IDC_DB_LIST, "Huber");
            ui.AnswerNextMessageBox(IDYES);
            ui.Click(Page(r, IDD_DN_ANGEHOERIGE), IDC_DB_DELETE);
            ui.PressCancel(r);
        });
        ui.Select(d, IDC_DB_LIST, 0);
        ui.Click(d, IDC_DB_EDIT);
    });
    // Compares the content as text, which also covers tables that the test does not name.
    EXPECT_EQ(ContentOf(db), before);
}

// A dependant whose family-bonus periods overlap stays open, with the focus
// on "Neu" of its family-bonus page, and its data refused.
TEST_F(Dependants, OverlappingPeriodsKeepTheDependantOpenAtItsPeriods)
{
    const LONG key = NewEmployee();
    // The two periods are written directly to the table: one open from January 2019, the other
    // from June to August within it.
    const LONG child = AddDependant(key, 1, "Lena", "12.04.2010");
    AddBonus(child, "01.01.2019", "");
    AddBonus(child, "01.06.2019", "31.08.2019");
    bool open = false;
    bool focusOnNew = false;
    RunRecord(key, [&](CDialog& r) {
        ui.OnDialog(IDD_ANGEHOERIGER, [&](CDialog& d) {
            // Nothing is changed before OK, so the refusal comes from the periods already stored.
            ui.PressOK(d);
            open = !d.IsEnded();
            // A cast to a reference throws std::bad_cast if the dialog is of another class, so the
            // test fails there instead of going on with a null pointer.
            auto& dlg = dynamic_cast<CDBDlg&>(d);
            CDBPageDlg* bonus = dlg.FindPage(IDD_ANG_FAMILIENBONUS);
            // All three must hold: the page exists, its "Neu" button has the focus, and it is the
            // active page. The focus alone would not show that the dialog has switched to that
            // page.
            focusOnNew = bonus && CWnd::GetFocus() == bonus->GetDlgItem(IDC_DB_NEW) &&
                         dlg.GetPage(dlg.GetActivePage()) == bonus;
            ui.PressCancel(d);
        });
        ui.Select(Page(r, IDD_DN_ANGEHOERIGE), IDC_DB_LIST, "Huber");
        ui.Click(Page(r, IDD_DN_ANGEHOERIGE), IDC_DB_EDIT);
        ui.PressCancel(r);
    });
    // Checked outside the callback, so the test also fails if the dependant dialog never opened:
    // both flags start as false.
    EXPECT_TRUE(open);
    EXPECT_TRUE(focusOnNew);
    EXPECT_EQ(ui.LastMessage(), kOverlap);
}

}  // namespace
