// The defaults of a new employment period and the guards of its entry and
// exit dates against payroll records and reported wage statements.
#include "tests/dialogs/master/EmployeeFixture.h"

#include "db/DBData.h"
#include "db/DBRecordset.h"
#include "db/TableIds.h"
#include "db/TypePtr.h"
#include "dialogs/master/employment/EinAustrittDefaults.h"
#include "values/TypeBool.h"
#include "values/TypeNum.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// Takes dates as dd.mm.yyyy with fixed positions: "28.02.2024" gives year 2024 from offset 6,
// month 2 from offset 3 and day 28 from offset 0. Days and months therefore need their leading
// zero.
CDateTime DateOrEmpty(const std::string& text)
{
    // An empty text stands for "no date" in the case tables, such as an open period without an
    // exit. It has to return here, because substr(6) on an empty string throws.
    if (text.empty())
        return CDateTime();
    return CDateTime(std::stoi(text.substr(6)), static_cast<WORD>(std::stoi(text.substr(3, 2))),
                     static_cast<WORD>(std::stoi(text.substr(0, 2))));
}

class EmploymentDefaults : public EmployeeTest {
protected:
    // Each call counts nr up, so one test can create several employees with different numbers. The
    // returned key is what the periods and wage statements store as DienstnehmerNr, not the number
    // in "Nr".
    LONG NewEmployee(const TRecordValues& more = {})
    {
        TRecordValues values = {
            {"Nr", std::to_string(++nr)}, {"Nachname", "Huber"}, {"Vorname", "Anna"}, {"Geburtsdatum", "01.01.1980"}};
        values.insert(values.end(), more.begin(), more.end());
        return AddEmployee(values);
    }
    // A new period of the employee with the defaults of the entry date; the
    // action reads it, then it is dropped.
    void NewPeriod(LONG key, const std::string& entry, const std::function<void(CDBData&)>& read)
    {
        CDBData person(DBID_DIENSTNEHMER, &db);
        // ASSERT_TRUE leaves only this helper, not the calling test. If the employee is not found,
        // the read action never runs and the test continues, already marked as failed.
        ASSERT_TRUE(person.SeekKey(key));
        CDBData period(DBID_EINAUSTRITT, &db);
        ASSERT_TRUE(period.AddNew());
        // The period is still an unsaved new record when the defaults are requested. Only the
        // employee key is set by hand, so every other value the read action sees comes from
        // InitNewEinAustritt or from AddNew.
        CTypePtr<CKey>(&period, "DienstnehmerNr") = key;
        InitNewEinAustritt(&period, &person, DateOrEmpty(entry));
        read(period);
        // Dropping the record only after the read action keeps its values readable during the
        // checks, and leaves no extra period behind that a later call could take for an earlier
        // employment.
        period.CancelUpdate();
    }
    // Compares fields as displayed text, so expectations are written like "25,00" or "01.04.2024".
    // The column has to exist in the table, since the result of FindField is used unchecked.
    static std::string Shown(CDBData& record, const char* column) { return record.FindField(column)->GetPlainText(); }

    // GoogleTest builds a new fixture object for each test, so the count starts again at 0 and the
    // first employee of a test gets number 1.
    int nr = 0;
};

// The provisions start one month after the entry unless an earlier period
// ended at most 365 days before it; the month is cut to its last day.
TEST_F(EmploymentDefaults, TheProvisionsStartAfterAMonthUnlessTheEmployeeReturns)
{
    struct Case {
        const char* name;
        // An empty exit stores an open period.
        std::vector<std::pair<std::string, std::string>> periods;  // stored: entry, exit
        std::string entry;
        std::string mvVon;
    };
    // The limit is tested on both sides: from 02.03.2023 to 01.03.2024 is 365 days, because 29
    // February 2024 lies between, and the provisions start at once; from 01.03.2023 it is 366 days
    // and the month applies again. An exit on 31.03.2024, after the new entry, counts as a return
    // too.
    const std::vector<Case> cases = {
        {"first period", {}, "01.03.2024", "01.04.2024"},
        {"31 January", {}, "31.01.2024", "29.02.2024"},
        {"31 January of a common year", {}, "31.01.2023", "28.02.2023"},
        {"back after 365 days", {{"01.01.2020", "02.03.2023"}}, "01.03.2024", "01.03.2024"},
        {"back after 366 days", {{"01.01.2020", "01.03.2023"}}, "01.03.2024", "01.04.2024"},
        {"an open period does not count", {{"01.01.2020", ""}}, "01.03.2024", "01.04.2024"},
        {"the exit after the new entry", {{"01.01.2020", "31.03.2024"}}, "01.03.2024", "01.03.2024"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new employee for each case keeps the periods stored by the earlier cases out of the
        // calculation.
        const LONG key = NewEmployee();
        for (const auto& [eintritt, austritt] : c.periods)
            AddPeriod(key, eintritt, austritt);
        NewPeriod(key, c.entry, [&](CDBData& period) {
            EXPECT_EQ(Shown(period, "MVVon"), c.mvVon);
            // NewPeriod never writes Eintritt itself, so this shows that the entry date passed in
            // is stored by the defaults as well.
            EXPECT_EQ(Shown(period, "Eintritt"), c.entry);
        });
    }
}

// The first period's law follows worker or salaried; a later one copies
// the law and the relations of the period with the latest entry.
TEST_F(EmploymentDefaults, TheLawAndTheRelationsOfTheLatestPeriod)
{
    for (const auto& [angestellter, gesetz] : {std::pair{"1", "2"}, std::pair{"0", "1"}}) {
        const LONG key = NewEmployee({{"Angestellter", angestellter}});
        NewPeriod(key, "01.03.2024", [&](CDBData& period) { EXPECT_EQ(Shown(period, "Gesetz"), gesetz); });
    }
    // As a first period, this salaried employee would get law 2. Finding 99 below therefore proves
    // that the law was copied.
    const LONG key = NewEmployee({{"Angestellter", "1"}, {"SZAnspruch", "J"}});
    // The older period carries a different law, 7, so that picking the wrong one shows. Both
    // periods ended more than 365 days before 01.03.2024, so the copy does not depend on the limit
    // that governs the provisions.
    InsertRecord(db, DBID_EINAUSTRITT,
                 {{"DienstnehmerNr", std::to_string(key)},
                  {"Eintritt", "01.01.2015"},
                  {"Austritt", "31.12.2016"},
                  {"Gesetz", "7"}});
    InsertRecord(db, DBID_EINAUSTRITT,
                 {{"DienstnehmerNr", std::to_string(key)},
                  {"Eintritt", "01.01.2018"},
                  {"Austritt", "30.06.2019"},
                  {"Gesetz", "99"},
                  {"GesetzText", "BDG"},
                  {"Verwandt", "J"},
                  {"VerwandtGrund", "Sohn"},
                  {"BeteiligtHoehe", "25,00"},
                  {"GrundAEBestaetigung", "3"}});
    NewPeriod(key, "01.03.2024", [&](CDBData& period) {
        EXPECT_EQ(Shown(period, "Gesetz"), "99");
        EXPECT_EQ(Shown(period, "GesetzText"), "BDG");
        EXPECT_TRUE(CTypePtr<CBool>(&period, "Verwandt").GetValue());
        EXPECT_EQ(Shown(period, "VerwandtGrund"), "Sohn");
        // Neither flag is named in the stored periods. Checking IsEmpty first distinguishes a
        // field that holds No from one that holds nothing.
        for (const char* flag : {"Verheiratet", "Beteiligt"}) {
            EXPECT_FALSE(period.FindField(flag)->IsEmpty()) << flag;
            EXPECT_FALSE(CTypePtr<CBool>(&period, flag).GetValue()) << flag;
        }
        EXPECT_EQ(Shown(period, "BeteiligtHoehe"), "25,00");
        EXPECT_EQ(Shown(period, "GrundAEBestaetigung"), "3");
        // Neither stored period names this column; the employee was created with SZAnspruch set.
        EXPECT_TRUE(CTypePtr<CBool>(&period, "WochGSZAnspruch").GetValue());
    });
}

// A stored period gets no defaults.
TEST_F(EmploymentDefaults, AStoredPeriodIsLeftAsItIs)
{
    const LONG key = NewEmployee();
    const LONG stored = AddPeriod(key, "01.01.2020", "");
    CDBData person(DBID_DIENSTNEHMER, &db);
    ASSERT_TRUE(person.SeekKey(key));
    CDBData period(DBID_EINAUSTRITT, &db);
    ASSERT_TRUE(period.SeekKey(stored));
    // The entry passed in differs from the stored one, so an overwrite would show. The checks read
    // the record in memory, without saving it first.
    InitNewEinAustritt(&period, &person, DateOrEmpty("01.03.2024"));
    EXPECT_EQ(Shown(period, "Eintritt"), "01.01.2020");
    EXPECT_TRUE(period.FindField("MVVon")->IsEmpty());
}

// A payroll record of the period before the entry month or after the exit
// month makes the user confirm the date.
TEST_F(EmploymentDefaults, PayrollRecordsOutsideTheNewDates)
{
    const LONG key = NewEmployee();
    const LONG period = AddPeriod(key, "01.01.2024", "");
    // March has no payroll record, so a date in March leaves February before the entry and April
    // after the exit.
    for (const char* monat : {"01.02.2024", "01.04.2024"})
        InsertRecord(db, DBID_ABRECHNUNG,
                     {{"EinAustrittNr", std::to_string(period)},
                      {"Monat", monat},
                      {"BetriebNr", std::to_string(betrieb)},
                      {"GemeindeArbeitsstaetteNr", std::to_string(gemeinde)}});
    const std::string kEntry =
        "Es existiert eine Abrechnung für Februar 2024 für diesen Dienstnehmer. Das "
        "Eintrittsdatum sollte daher spätestens in diesem Monat liegen!\n\nSind Sie sicher, dass "
        "Sie trotzdem fortfahren wollen?";
    const std::string kExit = "Es existiert eine Abrechnung für April 2024 für diesen Dienstnehmer. Das "
                              "Austrittsdatum sollte daher frühestens in diesem Monat liegen!\n\nSind Sie sicher, dass "
                              "Sie trotzdem fortfahren wollen?";
    // Not positioned on an employee: the period key passed along decides which payroll records
    // count.
    CDBData any(DBID_DIENSTNEHMER, &db);
    struct Case {
        const char* name;
        bool entry;
        std::string date;
        int answer;  // 0: no question
        std::string message;
        bool result;
    };
    // Months are compared, not days: an entry on 28.02. or an exit on 01.04. falls in the month of
    // a payroll record and raises no question. The message names the month of that record, not the
    // month entered.
    const std::vector<Case> cases = {
        {"entry in February", true, "28.02.2024", 0, "", true},
        {"entry in March, Yes", true, "01.03.2024", IDYES, kEntry, true},
        {"entry in March, No", true, "15.03.2024", IDNO, kEntry, false},
        {"no exit", false, "", 0, "", true},
        {"exit in April", false, "01.04.2024", 0, "", true},
        {"exit in March, No", false, "31.03.2024", IDNO, kExit, false},
        {"exit in March, Yes", false, "31.03.2024", IDYES, kExit, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, the text of the previous case would remain and a case expecting no message
        // would fail.
        ui.ClearMessages();
        // The answer has to be queued before the call, because the box opens during it. IDYES and
        // IDNO are both nonzero, which leaves 0 free for "no question".
        if (c.answer)
            ui.AnswerNextMessageBox(c.answer);
        const BOOL result = c.entry ? CheckEintrittPayroll(&any, period, DateOrEmpty(c.date))
                                    : CheckAustrittPayroll(&any, period, DateOrEmpty(c.date));
        EXPECT_EQ(result != FALSE, c.result);
        EXPECT_EQ(ui.LastMessage(), c.message);
    }
}

// A wage statement reported up to 10.03.2024: what a change of the dates may
// no longer touch, and the question for a new entry in a reported month.
TEST_F(EmploymentDefaults, TheWageStatementsAlreadyReported)
{
    const LONG key = NewEmployee();
    const LONG period = AddPeriod(key, "01.01.2024", "");
    InsertRecord(db, DBID_MELDUNG,
                 {{"DienstnehmerNr", std::to_string(key)},
                  {"Jahr", "01.01.2024"},
                  {"Von", "01.01.2024"},
                  {"Bis", "10.03.2024"},
                  {"BisSV", "10.03.2024"},
                  {"FirstEinAustrittNr", std::to_string(period)}});
    const std::string kCreate =
        "Für diesen Dienstnehmer wurde bereits ein Lohnzettel bis zum 10.03.2024 gemeldet!\n\n"
        "Da sich die Daten der Lohnzettel durch das Anlegen eines neuen Dienstverhältnisses "
        "verändern könnten, müssen Sie den oder die bisherigen Lohnzettel stornieren, bevor Sie "
        "dieses Dienstverhältnis anlegen können.";
    const std::string kChange = "Für diesen Dienstnehmer wurde bereits ein Lohnzettel bis zum 10.03.2024 gemeldet!\n\n"
                                "Da sich die Daten der Lohnzettel durch das Ändern des Dienstverhältnisses verändern "
                                "könnten, müssen Sie den oder die bisherigen Lohnzettel stornieren, bevor Sie dieses "
                                "Dienstverhältnis ändern können.";
    const std::string kSameMonth = "Für diesen Dienstnehmer wurde bereits ein Lohnzettel bis zum 10.03.2024 "
                                   "gemeldet!\n\nIm Normalfall sollten die Daten eines Monats nur mit einem Lohnzettel "
                                   "gemeldet werden. Wir empfehlen daher den oder die gemeldeten Lohnzettel zu "
                                   "stornieren.\n\nMöchten Sie das Dienstverhältnis trotzdem anlegen?";
    struct Case {
        const char* name;
        // An empty storedEntry makes the case a new period. The old dates come from these
        // arguments: the period in the database stays open even where a case gives it a stored
        // exit.
        std::string storedEntry, entry, storedExit, exit;
        int answer;
        bool result;
        // Tells which date is at fault: 0 for the entry, 1 for the exit. It is also 0 when the
        // dates are accepted, so it means something only together with a refusal.
        int which;
        std::string message;
    };
    // With 10.03.2024 as the limit, a new entry on 05.03. is refused outright, one on 20.03. asks
    // because March is partly reported, and one in April passes. A stored exit of 28.02. lies in
    // the reported span, so even moving it to 31.03. is refused, while a first exit on 31.03. is
    // accepted.
    const std::vector<Case> cases = {
        {"new from 05.03.", "", "05.03.2024", "", "", 0, false, 0, kCreate},
        {"new from 20.03., No", "", "20.03.2024", "", "", IDNO, false, 0, kSameMonth},
        {"new from 20.03., Yes", "", "20.03.2024", "", "", IDYES, true, 0, kSameMonth},
        {"new from April", "", "01.04.2024", "", "", 0, true, 0, ""},
        {"entry moved", "01.01.2024", "15.01.2024", "", "", 0, false, 0, kChange},
        {"entry kept, exit within", "01.01.2024", "01.01.2024", "", "05.03.2024", 0, false, 1, kChange},
        {"entry kept, exit after", "01.01.2024", "01.01.2024", "", "31.03.2024", 0, true, 0, ""},
        {"reported exit removed", "01.01.2024", "01.01.2024", "28.02.2024", "", 0, false, 1, kChange},
        {"reported exit moved later", "01.01.2024", "01.01.2024", "28.02.2024", "31.03.2024", 0, false, 1, kChange},
    };
    CDBData any(DBID_DIENSTNEHMER, &db);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui.ClearMessages();
        if (c.answer)
            ui.AnswerNextMessageBox(c.answer);
        // No case expects -1, so the comparison below also proves that the call sets the value
        // when it accepts the dates.
        int which = -1;
        const BOOL result = CheckLohnzettelAlreadyReported(&any, key, period, DateOrEmpty(c.storedEntry),
                                                           DateOrEmpty(c.entry), DateOrEmpty(c.storedExit),
                                                           DateOrEmpty(c.exit), which);
        EXPECT_EQ(result != FALSE, c.result);
        EXPECT_EQ(which, c.which);
        EXPECT_EQ(ui.LastMessage(), c.message);
    }
    // Nothing reported for another employee: nothing is refused.
    const LONG other = NewEmployee();
    int which = -1;
    ui.ClearMessages();
    // Period key 0 and empty stored dates describe a new period. Its span covers the days reported
    // for the first employee, so acceptance shows that statements are looked up by employee.
    EXPECT_TRUE(CheckLohnzettelAlreadyReported(&any, other, 0, CDateTime(), DateOrEmpty("01.01.2020"), CDateTime(),
                                               DateOrEmpty("05.03.2024"), which));
    EXPECT_EQ(ui.LastMessage(), "");
}

}  // namespace
