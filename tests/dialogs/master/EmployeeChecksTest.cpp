// The checks of employee data before a save and the helpers the employee
// dialogs share: names and address, birth date, social-insurance number,
// tax-office and tax number, employment periods and cancellations, the
// retirement without exit, the partner behind a tax credit, the surcharge
// check boxes and the IBAN check digits.
#include "tests/dialogs/master/EmployeeFixture.h"

#include "db/TypePtr.h"
#include "dialogs/master/employee/EmployeeChecks.h"
#include "dialogs/master/employee/EmployeeIds.h"
#include "forms/IBAN.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DialogTemplate.h"

#include <string>
#include <vector>

namespace {

// The fault lines are compared as one text, so wording, line ends and order all count. In the
// combined cases the invalid-character line comes first, then kBefore, kAfter and kCapital.
constexpr const char* kInvalidSurname =
    "-) ungültige Zeichen (erlaubt sind: Buchstaben inkl. Umlaute, Leerzeichen, ß, -, ')\n";
// Differs from the surname line only by the missing apostrophe, which is why "O'Brien" passes as a
// surname while "D'Artagnan" is questioned as a first name.
constexpr const char* kInvalidFirstName =
    "-) ungültige Zeichen (erlaubt sind: Buchstaben inkl. Umlaute, Leerzeichen, ß, -)\n";
constexpr const char* kBefore = "-) jedem Sonderzeichen muss ein Buchstabe vorangestellt sein\n";
constexpr const char* kAfter = "-) nach jedem Sonderzeichen muss ein Buchstabe folgen\n";
constexpr const char* kCapital =
    "-) am Anfang und nach Sonderzeichen muss ein großer Buchstaben enthalten sein und ansonsten klein "
    "geschrieben werden\n";

// Builds the whole expected message box text. Each fault already ends with a line break, so the
// one in front of "Sind Sie sicher" produces the blank line between the list and the question.
std::string NameQuestion(const char* field, const std::string& faults)
{
    return std::string("Der ") + field + " enthält folgende(n) Fehler:\n\n" + faults +
           "\nSind Sie sicher, dass Sie den fehlerhaften Namen verwenden wollen (dies kann zu Problemen bei der "
           "Datenübertragung zur SV bzw. zum FA führen)?";
}

const char* const kSVNrQuestion = "Die SVNr oder das Geburtsdatum ist fehlerhaft!\n\nSind Sie sicher, dass Sie die "
                                  "fehlerhaften Daten verwenden wollen (dies kann zu Problemen bei der "
                                  "Datenübertragung zur SV führen)?";

// The day is chosen with care: a 1 January birth date has extra rules for the four-digit insurance
// number, and the period cases use the same date as the lower limit for a start.
const CDateTime kBirth(1980, 1, 1);

// The key matters only where a cancellation has to report the period it hits, so the other cases
// leave it at the default and several entries may share it.
CPeriodEntry Period(CDateTime start, CDateTime end, LONG key = 1)
{
    return {start, end, key, CPeriodEntry::PERIOD};
}

CPeriodEntry StornoPeriod(CDateTime start, CDateTime end, LONG key = 1)
{
    return {start, end, key, CPeriodEntry::STORNO};
}

// A default-constructed date is the empty date. As the end of a period it means that the
// employment is still running.
const CDateTime kOpen;

TEST_F(EmployeeTest, SurnamesAndFirstNamesFollowTheNameRule)
{
    // clang-format off
    const struct {
        const char* name;
        bool surname;
        // "Maier--Huber" collects three faults: the second hyphen has no letter before it, the
        // first has none after it, and what follows the first is no capital. In "Anna2" the digit
        // is an invalid character and also counts as a special character with no letter behind it;
        // the "a" before it satisfies kBefore.
        std::string faults;  // empty: no question
    } cases[] = {
        {"Müller-Lüdenscheidt", true,  ""},
        {"O'Brien",             true,  ""},
        {"müller",              true,  kCapital},
        {"Maier--Huber",        true,  std::string(kBefore) + kAfter + kCapital},
        {"McDonald",            true,  kCapital},
        {"Jean-Luc",            false, ""},
        {"D'Artagnan",          false, kInvalidFirstName},
        {"Anna2",               false, std::string(kInvalidFirstName) + kAfter},
        {"Anna#",               true,  std::string(kInvalidSurname) + kAfter},
    };
    // clang-format on
    for (const auto& c : cases) {
        // Clearing first makes an empty LastMessage mean that this case asked nothing, not that an
        // older text was overlooked.
        ui.ClearMessages();
        // An answer is queued only where a question is expected, so that none is left over for a
        // later case.
        if (!c.faults.empty())
            ui.AnswerNextMessageBox(IDNO);
        const BOOL accepted = c.surname ? CheckNachnameChars(c.name) : CheckVornameChars(c.name);
        EXPECT_EQ(accepted, c.faults.empty()) << c.name;
        EXPECT_EQ(ui.LastMessage(), c.faults.empty() ? "" : NameQuestion(c.surname ? "Nachname" : "Vorname", c.faults))
            << c.name;
    }
    // The rule is a warning only: Yes lets the same faulty name through that No refused in the
    // table.
    ui.AnswerNextMessageBox(IDYES);
    EXPECT_TRUE(CheckNachnameChars("McDonald"));
}

TEST_F(EmployeeTest, StreetAndTownStartWithACapitalAndGoOnInSmallLetters)
{
    // clang-format off
    const struct {
        const char* text;
        // Digits and punctuation raise no question here, as "1. Gasse" shows, unlike in the name
        // check. The capital inside "HofPlatz" does, and an empty text gets a fault of its own.
        const char* fault;  // null: no question
    } cases[] = {
        {"Hauptstraße 5", nullptr},
        {"1. Gasse",      nullptr},
        {"Graz",          nullptr},
        {"hauptstraße",   "Groß-/Kleinschreibung wurde nicht beachtet"},
        {"HAUPTSTRASSE",  "Groß-/Kleinschreibung wurde nicht beachtet"},
        {"Am HofPlatz",   "Groß-/Kleinschreibung wurde nicht beachtet"},
        {"",              "Das Feld ist leer."},
    };
    // clang-format on
    for (const auto& c : cases) {
        ui.ClearMessages();
        if (c.fault)
            ui.AnswerNextMessageBox(IDNO);
        // The second argument is only the label of the field; it is quoted in the question and the
        // same rule serves whatever field the caller names.
        EXPECT_EQ(CheckFieldTextChars(c.text, "Straße"), c.fault == nullptr) << c.text;
        // The single fault carries no line break of its own, so unlike in the name question no
        // blank line separates it from "Sind Sie sicher".
        const std::string expected =
            c.fault ? std::string("Das Feld \"Straße\" enthält folgende(n) Fehler:\n\n") + c.fault +
                          "\nSind Sie sicher, dass Sie den fehlerhaften Wert verwenden wollen (dies kann zu Problemen "
                          "bei der Datenübertragung zur SV bzw. zum FA führen)?"
                    : "";
        EXPECT_EQ(ui.LastMessage(), expected) << c.text;
    }
    ui.AnswerNextMessageBox(IDYES);
    EXPECT_TRUE(CheckFieldTextChars("hauptstraße", "Straße"));
}

TEST_F(EmployeeTest, ABirthDateAfterTodayIsKeptOnlyOnYes)
{
    // The comparison goes by calendar day. 15 March at 23:59 still passes, while 16 March at
    // midnight, one minute later, raises the question.
    EXPECT_TRUE(CheckBirthDateNotFuture(CDateTime(2024, 3, 15, 23, 59)));  // today, whatever the hour
    // An empty birth date is not a future one and passes without a question.
    EXPECT_TRUE(CheckBirthDateNotFuture(CDateTime()));
    EXPECT_TRUE(ui.Messages().empty());
    ui.AnswerNextMessageBox(IDNO);
    EXPECT_FALSE(CheckBirthDateNotFuture(CDateTime(2024, 3, 16)));
    EXPECT_EQ(ui.LastMessage(),
              "Das Geburtsdatum liegt in der Zukunft!\n\nSind Sie sicher, dass Sie trotzdem fortfahren wollen?");
    // No is the preselected button, so confirming the box without choosing does not accept the
    // future date.
    EXPECT_EQ(ui.Messages().back().defaultButton, IDNO);
    ui.AnswerNextMessageBox(IDYES);
    EXPECT_TRUE(CheckBirthDateNotFuture(CDateTime(2024, 3, 16)));
}

// Weights 3 7 9 5 8 4 2 1 6 over digits 1 to 3 and the six date digits; the
// fourth digit is the sum modulo 11. "123" weighs 44: with 010180 the sum is
// 62 (digit 7), with 011380 70 (digit 4), with 021380 78 (digit 1).
TEST_F(EmployeeTest, TheSocialInsuranceNumberAndItsCheckDigit)
{
    // clang-format off
    const struct {
        const char* number;
        // Used only with a four-digit number, where it supplies the six date digits as day, month
        // and two-digit year. A ten-digit number brings its own, so "1237010180" passes even with
        // a birth date in 1975.
        CDateTime birth;
        // These faults end the check at once, without a question. "12A4" has a permitted length
        // and "12 4010180" has ten characters, so both fail on the character that is no digit.
        const char* error;  // refused with this error
        // For "1237" with 2 January 1980 the digits 020180 give 44 + 26 = 70, remainder 4 instead
        // of 7, so the question comes. "1004010180" sums to 21, remainder 10, which no single
        // digit can match.
        bool question;      // the check digit does not fit
    } cases[] = {
        {"",           kBirth,                nullptr, false},
        {"1237010180", kBirth,                nullptr, false},
        {"1237010180", CDateTime(1975, 6, 6), nullptr, false},  // only the check digit decides
        {"1238010180", kBirth,                nullptr, true},
        {"1004010180", kBirth,                nullptr, true},   // remainder 10 never fits
        {"1237",       kBirth,                nullptr, false},
        {"1237",       CDateTime(1980, 1, 2), nullptr, true},
        {"1234",       kBirth,                nullptr, false},  // 1 January as day 1 of month 13
        {"1231",       kBirth,                nullptr, false},  // or day 2 of month 13
        {"1234",       CDateTime(1980, 2, 1), nullptr, true},   // only a 1 January is retried
        {"12345",      kBirth,                "Die SVNr muss entweder 4 oder 10 Stellen haben!", false},
        {"12A4",       kBirth,                "Die SVNr darf nur aus Zahlen bestehen!", false},
        {"12ä4",       kBirth,                "Die SVNr darf nur aus Zahlen bestehen!", false},
        {"12 4010180", kBirth,                "Die SVNr darf nur aus Zahlen bestehen!", false},
    };
    // clang-format on
    for (const auto& c : cases) {
        ui.ClearMessages();
        if (c.question)
            ui.AnswerNextMessageBox(IDNO);
        // Acceptance without an answer needs both: no format error and a fitting check digit. With
        // No queued, the question counts as a refusal too.
        EXPECT_EQ(CheckSVNr(c.number, c.birth), !c.error && !c.question) << c.number;
        const std::string expected = c.error ? c.error : c.question ? kSVNrQuestion : "";
        EXPECT_EQ(ui.LastMessage(), expected) << c.number;
        // A format error is shown with the error icon and has no answer queued, since the user
        // cannot overrule it. Only the check digit question can be answered with Yes, as the call
        // after the loop shows.
        if (c.error) {
            EXPECT_EQ(ui.Messages().back().icon, MB_ICONERROR);
        }
    }
    ui.AnswerNextMessageBox(IDYES);
    EXPECT_TRUE(CheckSVNr("1238010180", kBirth));
}

// "09" and "1234567": the digits 0 9 1 2 3 4 5 6 with every second doubled
// (18 counts 9, 12 counts 3) add up to 33; the seventh digit is 7.
TEST_F(EmployeeTest, TaxOfficeAndTaxNumberByTheirDigits)
{
    const char* const kTooManyFA = "Die FA-Nr. darf maximal 2 numerische Zeichen enthalten!\n\nSind Sie sicher, dass "
                                   "Sie die fehlerhafte FA-Nr. verwenden wollen (dies kann zu Problemen bei der "
                                   "Datenübertragung zum FA führen)?";
    const char* const kTooManySt = "Die Steuer-Nr. darf maximal 7 numerische Zeichen enthalten!\n\nSind Sie sicher, "
                                   "dass Sie die fehlerhafte Steuer-Nr. verwenden wollen (dies kann zu Problemen bei "
                                   "der Datenübertragung zum FA führen)?";
    const char* const kWrong = "Die FA-Nr. oder die Steuer-Nr. sind falsch!\n\nSind Sie sicher, dass Sie die "
                               "fehlerhaften Daten verwenden wollen (dies kann zu Problemen bei der Datenübertragung "
                               "zum FA führen)?";
    // clang-format off
    const struct {
        // Non-digits are dropped and a short office number is filled with a leading zero, so "9"
        // with "123/4567" is checked as 09 and 1234567.
        const char* fa;
        const char* steuer;
        // One answer per question, in the order asked. With "109", No ends the check after the
        // first question; Yes lets it go on to the check digit, which then asks again.
        std::vector<int> answers;
        std::vector<std::string> questions;
        BOOL accepted;
    } cases[] = {
        {"",    "",           {},             {},                       TRUE},  // all zeros
        {"09",  "1234567",    {},             {},                       TRUE},
        {"9",   "123/4567",   {},             {},                       TRUE},  // digits only, padded
        {"09",  "Nr. 123456-7", {},           {},                       TRUE},
        {"09",  "1234568",    {IDNO},         {kWrong},                 FALSE},
        {"09",  "1234568",    {IDYES},        {kWrong},                 TRUE},
        {"109", "1234567",    {IDNO},         {kTooManyFA},             FALSE},
        {"109", "1234567",    {IDYES, IDNO},  {kTooManyFA, kWrong},     FALSE},
        {"09",  "12345678",   {IDNO},         {kTooManySt},             FALSE},
    };
    // clang-format on
    for (const auto& c : cases) {
        ui.ClearMessages();
        // All answers must be queued before the call, because one call may open several boxes in a
        // row.
        for (int answer : c.answers)
            ui.AnswerNextMessageBox(answer);
        EXPECT_EQ(CheckFANrSteuerNr(c.fa, c.steuer), c.accepted) << c.fa << " " << c.steuer;
        std::vector<std::string> shown;
        for (const auto& m : ui.Messages())
            shown.push_back(m.text);
        // Comparing the complete list proves the order of the questions and also that no further
        // one appeared, which the last message alone would not show.
        EXPECT_EQ(shown, c.questions) << c.fa << " " << c.steuer;
    }
}

TEST_F(EmployeeTest, PeriodsAndCancellationsMayNotOverlap)
{
    // Both ends of a period belong to it. mid2020 and jul2020 are neighbouring days, so a period
    // ending on the one and another starting on the other do not overlap, whereas two periods
    // sharing 30 June do.
    const CDateTime y2019(2019, 1, 1), end2019(2019, 12, 31), y2020(2020, 1, 1), mid2020(2020, 6, 30),
        jul2020(2020, 7, 1), end2020(2020, 12, 31), mar2020(2020, 3, 1), apr2020(2020, 4, 30);
    const struct {
        const char* name;
        // The order in the list must not matter, so the enclosing period is tried both first and
        // last. An open end reaches beyond every later date: a period open since 2019 collides
        // with one in 2020.
        std::vector<CPeriodEntry> entries;
        // Relaxes the rule for cancellations: normally one that touches a period is refused, but
        // while a cancellation is being edited it may lie over exactly one stored period, the one
        // it cancels.
        BOOL editedStorno;
        // Without a place to report the cancelled period, the edited cancellation is refused even
        // over a single one.
        bool withTarget;
        // Where several faults apply, one verdict is given. Two open periods also overlap, yet
        // TwoOpenEnds is reported. A start on the birth date itself already counts as before
        // birth; it has to be later.
        EPeriodVerdict verdict;
        // Key of the period under the edited cancellation. With two hits the key of the first, 4,
        // remains although the verdict is a refusal. A period not yet saved has only EMPTY_LONG as
        // key and so cannot serve as target.
        LONG target;
    } cases[] = {
        {"one open period", {Period(y2020, kOpen)}, FALSE, false, EPeriodVerdict::Ok, EMPTY_LONG},
        {"start on the birth date",
         {Period(kBirth, kOpen)},
         FALSE,
         false,
         EPeriodVerdict::PeriodBeforeBirth,
         EMPTY_LONG},
        {"start before birth",
         {Period(y2020, kOpen), Period(CDateTime(1979, 5, 5), end2019)},
         FALSE,
         false,
         EPeriodVerdict::PeriodBeforeBirth,
         EMPTY_LONG},
        {"cancellation before birth",
         {StornoPeriod(CDateTime(1979, 5, 5), end2019)},
         FALSE,
         false,
         EPeriodVerdict::StornoBeforeBirth,
         EMPTY_LONG},
        {"two open ends",
         {Period(y2020, kOpen), Period(jul2020, kOpen)},
         FALSE,
         false,
         EPeriodVerdict::TwoOpenEnds,
         EMPTY_LONG},
        {"one shared day",
         {Period(y2020, mid2020), Period(mid2020, end2020)},
         FALSE,
         false,
         EPeriodVerdict::PeriodsOverlap,
         EMPTY_LONG},
        {"day after day",
         {Period(y2020, mid2020), Period(jul2020, kOpen)},
         FALSE,
         false,
         EPeriodVerdict::Ok,
         EMPTY_LONG},
        {"closed, then open",
         {Period(jul2020, kOpen), Period(y2019, end2019)},
         FALSE,
         false,
         EPeriodVerdict::Ok,
         EMPTY_LONG},
        {"open before a closed one",
         {Period(y2019, kOpen), Period(y2020, end2020)},
         FALSE,
         false,
         EPeriodVerdict::PeriodsOverlap,
         EMPTY_LONG},
        {"enclosing, listed first",
         {Period(y2019, end2020), Period(mar2020, apr2020)},
         FALSE,
         false,
         EPeriodVerdict::PeriodsOverlap,
         EMPTY_LONG},
        {"enclosing, listed last",
         {Period(mar2020, apr2020), Period(y2019, end2020)},
         FALSE,
         false,
         EPeriodVerdict::PeriodsOverlap,
         EMPTY_LONG},
        {"two cancellations",
         {StornoPeriod(mar2020, apr2020), StornoPeriod(apr2020, mid2020)},
         FALSE,
         false,
         EPeriodVerdict::StornosOverlap,
         EMPTY_LONG},
        {"a period and a cancellation",
         {Period(y2020, end2020), StornoPeriod(mar2020, apr2020)},
         FALSE,
         false,
         EPeriodVerdict::PeriodStornoOverlap,
         EMPTY_LONG},
        {"edited cancellation over one period",
         {StornoPeriod(mar2020, apr2020, 9), Period(y2020, end2020, 4)},
         TRUE,
         true,
         EPeriodVerdict::Ok,
         4},
        {"edited cancellation over two periods",
         {StornoPeriod(mar2020, jul2020, 9), Period(y2020, apr2020, 4), Period(CDateTime(2020, 5, 1), kOpen, 5)},
         TRUE,
         true,
         EPeriodVerdict::StornoOverlapsSeveral,
         4},
        {"edited cancellation over an unsaved period",
         {Period(y2020, end2020, EMPTY_LONG), StornoPeriod(mar2020, apr2020, 9)},
         TRUE,
         true,
         EPeriodVerdict::StornoOverlapsSeveral,
         EMPTY_LONG},
        {"edited cancellation without a target",
         {StornoPeriod(mar2020, apr2020, 9), Period(y2020, end2020, 4)},
         TRUE,
         false,
         EPeriodVerdict::StornoOverlapsSeveral,
         EMPTY_LONG},
    };
    for (const auto& c : cases) {
        // Starting from 0 shows that an expected key such as 4 was really written by the call.
        LONG target = 0;
        EXPECT_EQ(JudgePeriods(kBirth, c.entries, c.editedStorno, c.withTarget ? &target : nullptr), c.verdict)
            << c.name;
        if (c.withTarget) {
            EXPECT_EQ(target, c.target) << c.name;
        }
    }
}

TEST_F(EmployeeTest, TheStoredPeriodsOfTheEmployeeAreCheckedWithTheEditedOne)
{
    const LONG dn = AddEmployee({{"Nr", "1"}, {"Geburtsdatum", "01.01.1980"}});
    CDBData emp(170, &db);
    ASSERT_TRUE(emp.SeekKey(dn));

    // Without any period an employment that is not casual asks.
    ui.AnswerNextMessageBox(IDNO);
    // The null third argument means that no period is being edited, so only the stored ones count,
    // and there are none yet.
    EXPECT_FALSE(CheckEinAustrittPeriods(&emp, kBirth, nullptr, nullptr, nullptr));
    EXPECT_EQ(ui.LastMessage(), "Der Dienstnehmer kann nicht abgerechnet werden, wenn kein Eintrittsdatum eingegeben "
                                "wird!\n\nSind Sie sicher, dass Sie trotzdem fortfahren wollen?");
    ui.AnswerNextMessageBox(IDYES);
    EXPECT_TRUE(CheckEinAustrittPeriods(&emp, kBirth, nullptr, nullptr, nullptr));
    // The update goes past the record object, so the employee has to be sought again before the
    // check can see the new value. With it, the missing period raises no question.
    Sql("UPDATE Dienstnehmer SET Dienstverh = 33 WHERE DienstnehmerNr = " + std::to_string(dn));
    ASSERT_TRUE(emp.SeekKey(dn));
    ui.ClearMessages();
    EXPECT_TRUE(CheckEinAustrittPeriods(&emp, kBirth, nullptr, nullptr, nullptr));
    EXPECT_TRUE(ui.Messages().empty());

    const LONG first = AddPeriod(dn, "01.01.2020", "30.06.2020");
    AddPeriod(dn, "01.07.2020", "");
    // The two periods meet without a gap, 30 June and 1 July, and only the later one is open, so
    // they pass.
    EXPECT_TRUE(CheckEinAustrittPeriods(&emp, kBirth, nullptr, nullptr, nullptr));

    // The first period edited to run into the second: its stored dates do
    // not count, the edited ones do.
    CDBData period(184, &db);
    ASSERT_TRUE(period.SeekKey(first));
    // The new end exists only in the record object and is not saved. 1 July is also the first day
    // of the second period, so one shared day is enough for the error.
    CTypePtr<CSDate>(&period, "Austritt") = CDateTime(2020, 7, 1);
    EXPECT_FALSE(CheckEinAustrittPeriods(&emp, kBirth, &period, nullptr, nullptr));
    EXPECT_EQ(ui.LastMessage(), PeriodVerdictText(EPeriodVerdict::PeriodsOverlap));
    // An overlap is an error and not a question, so no answer is queued for it.
    EXPECT_EQ(ui.Messages().back().icon, MB_ICONERROR);
    // Ending a day early leaves a gap, which is allowed. It also proves that the edited dates
    // replace the stored ones: were both counted, January to 29 June would overlap January to 30
    // June.
    CTypePtr<CSDate>(&period, "Austritt") = CDateTime(2020, 6, 29);
    EXPECT_TRUE(CheckEinAustrittPeriods(&emp, kBirth, &period, nullptr, nullptr));
}

TEST_F(EmployeeTest, ARetiredEmployeeWithAnOpenPeriodIsKeptOnYesPerPeriod)
{
    const LONG dn = AddEmployee({{"Nr", "1"}});
    AddPeriod(dn, "01.01.2018", "");
    // Closed long ago and therefore without a question; one queued answer is enough for the two
    // periods.
    AddPeriod(dn, "01.01.2016", "31.12.2016");
    CDBData periods(184, &db);
    ASSERT_TRUE(periods.SeekFilter("DienstnehmerNr", dn));
    // The open period matters only for a retired employee; with FALSE nothing is asked.
    EXPECT_TRUE(CheckAusgereihtWithoutAustritt(FALSE, &periods));
    EXPECT_TRUE(ui.Messages().empty());
    ui.AnswerNextMessageBox(IDNO);
    EXPECT_FALSE(CheckAusgereihtWithoutAustritt(TRUE, &periods));
    EXPECT_EQ(ui.LastMessage(), "Der Dienstnehmer ist ausgereiht, obwohl er noch nicht ausgetreten ist!\n\nSind Sie "
                                "sicher, dass Sie trotzdem fortfahren wollen?");
    ui.AnswerNextMessageBox(IDYES);
    EXPECT_TRUE(CheckAusgereihtWithoutAustritt(TRUE, &periods));
}

// The partner is the highest dependant of degree 0, the youngest child the
// highest of the children born last.
TEST_F(EmployeeTest, TheTaxCreditNamesThePartnerOrTheYoungestChild)
{
    const LONG dn = AddEmployee({{"Nr", "1"}});
    const LONG other = AddEmployee({{"Nr", "2"}});
    // Returns the key of the new dependant, which the cases below expect in GatteNr. Name and
    // first name are the same throughout, so only employee, degree, birth date and key can decide.
    auto dependant = [&](LONG employeeKey, int grad, const char* born) {
        return InsertRecord(db, 154,
                            {{"DienstnehmerNr", std::to_string(employeeKey)},
                             {"Nachname", "Huber"},
                             {"Vorname", "Kim"},
                             {"Grad", std::to_string(grad)},
                             {"Geburtsdatum", born}});
    };
    // Has the same degree as the partner but an earlier key, so it must lose to the next record.
    dependant(dn, 0, "01.01.1979");
    const LONG partner = dependant(dn, 0, "02.02.1981");
    dependant(dn, 1, "05.05.2010");
    dependant(dn, 1, "03.03.2015");
    // Born on the same day as the child before it; the tie goes to the higher key.
    const LONG youngest = dependant(dn, 1, "03.03.2015");
    // Born later than both children but of degree 2, so it must not be taken for the youngest
    // child. The record after it is a child born later still, but belongs to another employee.
    dependant(dn, 2, "04.04.2020");
    dependant(other, 1, "01.01.2022");

    CDBData emp(170, &db);
    ASSERT_TRUE(emp.SeekKey(dn));
    // A payroll record reaches the employee through its employment.
    CDBData payroll(150, &db);
    // The payroll record is only filled in memory. It holds no employee key here, just the key of
    // the employment, from which the employee and then the dependants have to be found.
    CTypePtr<CKey>(&payroll, "EinAustrittNr") = AddPeriod(dn, "01.01.2020", "");
    CDBData lonely(170, &db);
    ASSERT_TRUE(lonely.SeekKey(AddEmployee({{"Nr", "3"}})));
    // clang-format off
    const struct {
        CDBData* record;
        // 1 asks for the partner, 2 for the youngest child, and 0 means no credit and therefore
        // nobody.
        int absetzbetrag;
        LONG expected;
    } cases[] = {
        {&emp,    1, partner},
        {&emp,    2, youngest},
        {&emp,    0, EMPTY_LONG},
        {&payroll, 1, partner},
        {&payroll, 2, youngest},
        {&lonely, 1, EMPTY_LONG},
    };
    // clang-format on
    for (const auto& c : cases) {
        CTypePtr<CByte>(c.record, "Absetzbetrag") = static_cast<BYTE>(c.absetzbetrag);
        // A key that belongs to none of the expected results. It must be overwritten in each case,
        // also by EMPTY_LONG when there is no credit or no dependant, so that no old partner stays
        // behind.
        CTypePtr<CKey>(c.record, "GatteNr") = 77;
        // Finding nobody is not a failure: the call returns true for the employee without
        // dependants as well.
        ASSERT_TRUE(AssignPartnerForAbsetzbetrag(c.record));
        EXPECT_EQ(CTypePtr<CKey>(c.record, "GatteNr").GetValue(), c.expected) << c.record->GetTableName();
    }
}

TEST_F(EmployeeTest, TheSurchargeCheckBoxesAndTheirField)
{
    constexpr UINT IDD_DZ_BOXES = 9601;  // the two check boxes alone
    // clang-format off
    const DialogTemplate kBoxes{IDD_DZ_BOXES, "DZ", WS_POPUP, 0, 0, {
        {IDC_DN_DZ,           "Button", "Zuschlag zum Dienstgeberbeitrag", BS_AUTOCHECKBOX, 0, 0, 0, 0},
        {IDC_DN_DZ_REDUZIERT, "Button", "Reduzierter DZ (20 % der BMGL)", BS_AUTOCHECKBOX, 0, 0, 0, 0},
    }};
    // clang-format on
    RegisterDialogTemplate(kBoxes);
    CDBData emp(DBID_DIENSTNEHMER, &db);
    // One field stands for two boxes: 0 ticks none, 1 the surcharge alone and 2 both, since the
    // reduced rate is a form of the surcharge.
    const struct {
        int dz;
        int zuschlag;
        int reduziert;
    } cases[] = {{0, BST_UNCHECKED, BST_UNCHECKED}, {1, BST_CHECKED, BST_UNCHECKED}, {2, BST_CHECKED, BST_CHECKED}};
    CDialog dlg(IDD_DZ_BOXES, nullptr);
    // The handler has to be registered before DoModal, as the boxes can only be set and read while
    // the dialog is open.
    ui.OnDialog(IDD_DZ_BOXES, [&](CDialog& d) {
        for (const auto& c : cases) {
            CTypePtr<CByte>(&emp, "DZ") = static_cast<BYTE>(c.dz);
            // FALSE carries the field into the boxes, TRUE further down carries the boxes back
            // into the field.
            TransferDZCheckBoxes(FALSE, &d, &emp);
            EXPECT_EQ(d.IsDlgButtonChecked(IDC_DN_DZ), static_cast<UINT>(c.zuschlag)) << c.dz;
            EXPECT_EQ(d.IsDlgButtonChecked(IDC_DN_DZ_REDUZIERT), static_cast<UINT>(c.reduziert)) << c.dz;
            // Overwrites the field with a value outside 0 to 2, so that the value read back can
            // only come from the boxes.
            CTypePtr<CByte>(&emp, "DZ") = 9;
            TransferDZCheckBoxes(TRUE, &d, &emp);
            EXPECT_EQ(CTypePtr<CByte>(&emp, "DZ").GetValue(), c.dz);
        }
        // The reduced box alone is no surcharge.
        d.CheckDlgButton(IDC_DN_DZ, BST_UNCHECKED);
        d.CheckDlgButton(IDC_DN_DZ_REDUZIERT, BST_CHECKED);
        TransferDZCheckBoxes(TRUE, &d, &emp);
        EXPECT_EQ(CTypePtr<CByte>(&emp, "DZ").GetValue(), 0);
        // Ends the modal loop; without it DoModal would not return.
        d.EndDialog(IDOK);
    });
    dlg.DoModal();
}

TEST_F(EmployeeTest, TheCheckDigitsOfAnIban)
{
    const struct {
        const char* iban;
        // Only the third and fourth characters are recalculated. For the first Austrian number the
        // account digits followed by 102900 (A = 10, T = 29, check digits 00) leave 37 modulo 97,
        // and 98 - 37 = 61. Small letters count like capitals but are kept as written.
        const char* corrected;
        // A number is valid when its own check digits equal the calculated ones. "AT61" and the
        // empty text have nothing to calculate from: they come back unchanged and are still
        // invalid.
        BOOL valid;
    } cases[] = {
        {"AT611904300234573201", "AT611904300234573201", TRUE},
        {"at611904300234573201", "at611904300234573201", TRUE},
        {"AT001904300234573201", "AT611904300234573201", FALSE},
        {"DE89370400440532013000", "DE89370400440532013000", TRUE},
        {"DE12370400440532013000", "DE89370400440532013000", FALSE},
        {"GB29NWBK60161331926819", "GB29NWBK60161331926819", TRUE},
        {"AT61", "AT61", FALSE},
        {"", "", FALSE},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CalcIBANCheckDigits(c.iban), c.corrected) << c.iban;
        EXPECT_EQ(IsValidIBAN(c.iban), c.valid) << c.iban;
    }
}

}  // namespace
