// The save check of the employee record dialog, driven like a user: values
// typed into the pages, OK pressed, the questions answered. Each refusal
// shows its message word for word and leaves the focus on its page and
// control.
#include "tests/dialogs/master/EmployeeFixture.h"

#include "db/TypePtr.h"
#include "dialogs/master/employee/EmployeeChecks.h"
#include "dialogs/master/employee/EmployeeIds.h"
#include "forms/DBDlg.h"
#include "forms/DBPageDlg.h"
#include "forms/WndDBExt.h"
#include "platform/ui/DialogTemplate.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// Expected by the domestic case 9.1 and by both SEPA cases that lack the IBAN or the BIC. The
// tests compare the whole string, so the blank before the first \r\n and the \r\n pairs count as
// much as the words.
const char* const kIbanBicRequired =
    "Bei Auswahl eines Bankkontos und Angabe einer SEPA-Kontoverbindung müssen sowohl \"IBAN\" als auch \"BIC\" "
    "befüllt werden. \r\n\r\nAlternativ können Sie unter Extras > Optionen (mandantenspezifisch) > Export die Option "
    "\"SEPA Rulebook 6.0\" aktivieren, um die BIC nicht mehr erfassen zu müssen. Dies erfordert eine aktuelle Version "
    "Ihrer Telebanking-Software.";
// One text stands for three different gaps. The foreign cases leave out the IBAN, the ISO code or
// the SWIFT code in turn, and the expected focus is what tells them apart.
const char* const kForeign = "Bei Auswahl eines Bankkontos und Angabe einer Auslands-Kontoverbindung müssen IBAN, "
                             "Swift-Code und ISO-Code angegeben werden!";
// Expected for the union fee and for the works council surcharge alike. The message does not say
// which amount is missing, so those two cases depend on the focus to show that the right step
// refused.
const char* const kFixbetrag = "Es muss ein Wert für 'Fixbetrag' eingegeben werden!";

// Where the focus is: the page (0 for the dialog itself) and the control.
struct CFocus {
    // Takes the value 0xFFFF as well, when FocusOf finds the focus on a page that is not the
    // active one.
    WORD page;
    UINT ctrl;
    // Compares page and control together, so the right control id on the wrong page still fails a
    // case.
    bool operator==(const CFocus&) const = default;
};

// Lets GoogleTest print a failed focus comparison as page/control; without it the struct would be
// shown as raw bytes.
std::ostream& operator<<(std::ostream& out, const CFocus& focus)
{
    return out << focus.page << "/" << focus.ctrl;
}

// Works from the window that has the focus up to its parent, which decides between the dialog and
// a page. Without any focused window the result is {0, 0}. Call it while the dialog is still open,
// because it reads the live focus and the active page.
CFocus FocusOf(CDialog& record)
{
    CWnd* focus = CWnd::GetFocus();
    if (!focus)
        return {0, 0};
    CWnd* parent = focus->GetParent();
    // A parent counts as a page only if it is a CDBPageDlg and not the record dialog itself. Any
    // other parent is reported as page 0, together with the control id.
    const bool onPage = parent && parent != &record && dynamic_cast<CDBPageDlg*>(parent);
    if (onPage) {
        // The cast to a reference throws std::bad_cast if the record is not a CDBDlg. It is
        // reached only when the focus is on a page, so a focus in the dialog's own controls does
        // not depend on it.
        auto& dlg = dynamic_cast<CDBDlg&>(record);
        const int active = dlg.GetActivePage();
        // Comparing the control id alone would accept a refusal that sets the focus but forgets to
        // switch the page, leaving the user with nothing to see. An active index below 0, meaning
        // no page, is treated the same way and is tested first so that it never reaches GetPage.
        if (active < 0 || dlg.GetPage(active) != parent)
            return {0xFFFF, static_cast<UINT>(focus->GetDlgCtrlID())};  // focus on a hidden page
    }
    // The page is identified by the control id of its window, which the cases compare with the
    // IDD_DN_ constants.
    return {static_cast<WORD>(onPage ? parent->GetDlgCtrlID() : 0), static_cast<UINT>(focus->GetDlgCtrlID())};
}

// Supplies the stored rows that the cases refer to and an employee that saves without a question.
// A test adds one departure to that employee, runs the dialog through RunRecord and checks what
// the save makes of it. GoogleTest builds a new fixture object for each test, so the keys and the
// counter below are not carried from one test to the next.
class SaveCheck : public EmployeeTest {
protected:
    void SetUp() override
    {
        // This override replaces the base version, so the base has to be called by hand, and
        // before the first insert into db.
        EmployeeTest::SetUp();
        // The keys returned by the inserts are kept, since the employee's fields refer to these
        // rows by key, as in BankKontoNr and GewerkschaftNr.
        bankKonto = InsertRecord(db, 161, {{"Bezeichnung", "Hausbank"}});
        kostenstelle = InsertRecord(db, 217, {{"Nr", "100"}, {"Bezeichnung", "Verwaltung"}});
        gewerkschaft = InsertRecord(db, 202, {{"Bezeichnung", "GPA"}});
        // The insurer has to exist before its account: the row in table 256 points to it through
        // KassaNr, which takes the key as text.
        const LONG kassa = InsertRecord(db, 209, {{"Bezeichnung", "ÖGK"}, {"KassaTyp", "0"}});
        beitragskonto = std::to_string(InsertRecord(
            db, 256, {{"Bezeichnung", "ÖGK Steiermark"}, {"DGKontoNr", "1"}, {"KassaNr", std::to_string(kassa)}}));
    }

    // The user chooses the insurer account on page 176 (the first entry is
    // "(Kein)").
    void ChooseAccount(CDialog& r) { ui.Select(Page(r, IDD_DN_SV), IDC_DN_KASSADGKONTO, 1); }
    // A partner and children of the employee, stored.
    void AddDependants(LONG key, const std::vector<std::pair<int, std::string>>& gradAndBirth)
    {
        // Degree 0 is the partner, is named Max and leaves its key in the member; other degrees
        // become Kim and do not touch it. An empty list, the default in the case tables, stores
        // nothing.
        for (const auto& [grad, birth] : gradAndBirth) {
            // DienstnehmerNr ties the row to the employee, so the employee must be stored first
            // and its key passed in.
            const LONG dependant = InsertRecord(db, 154,
                                                {{"DienstnehmerNr", std::to_string(key)},
                                                 {"Nachname", "Huber"},
                                                 {"Vorname", grad == 0 ? "Max" : "Kim"},
                                                 {"Grad", std::to_string(grad)},
                                                 {"Geburtsdatum", birth}});
            if (grad == 0)
                partner = dependant;
        }
    }

    // An employee every step accepts, with an open employment period.
    LONG AddValidEmployee(const TRecordValues& more = {})
    {
        // The number is raised before use, so the employees of a test get 1, 2, 3 and so on and
        // never share one. A field removed here could make unrelated cases stop at an earlier step
        // with another message.
        TRecordValues values = {{"Nr", std::to_string(++nextNr)},
                                {"Nachname", "Huber"},
                                {"Vorname", "Anna"},
                                {"Geburtsdatum", "01.01.1980"},
                                {"Strasse", "Hauptstraße"},
                                {"Ort", "Graz"},
                                {"Staat", "1"},
                                {"Pendlerpauschale", "0"}};
        // The extra values go behind the defaults, so a field can occur twice. Case 7 passes a
        // birth date of 01.01.2021 after the default 01.01.1980 and relies on the later entry
        // taking effect.
        values.insert(values.end(), more.begin(), more.end());
        const LONG key = AddEmployee(values);
        // The empty end date leaves the period open. Two cases build on this row: a birth in 2021
        // falls after its start in 2020, and the retired employee has not left yet.
        AddPeriod(key, "01.01.2020", "");
        return key;
    }

    LONG bankKonto = 0;
    LONG kostenstelle = 0;
    LONG gewerkschaft = 0;
    // Stays 0 until AddDependants stores a dependant of degree 0.
    LONG partner = 0;
    std::string beitragskonto;
    int nextNr = 0;
};

// Every case stores its own employee, lets the user act, queues the answers and presses OK. The
// save must then be refused: the dialog is still open, the last message is the expected one and
// the focus is on the expected control. Cancel closes the dialog afterwards.
TEST_F(SaveCheck, EachRefusalNamesItsFaultAndLeadsToItsControl)
{
    const std::string bank = std::to_string(bankKonto);
    struct Case {
        const char* name;
        // Extra fields laid over the valid employee. The cost-centre case uses this list for a
        // marker instead, which the loop takes out before storing.
        TRecordValues stored;               // the employee as stored
        // Empty when the stored data already contains the fault and the user only presses OK.
        std::function<void(CDialog&)> act;  // what the user does
        // Empty for messages that merely inform. Mostly No is the answer that refuses the save,
        // but the commuter questions offer to correct the entry, so there Yes is the one that
        // keeps the dialog open.
        std::vector<int> answers;           // to the questions asked
        std::string message;                // the last message
        CFocus focus;
        // The default value lets cases without dependants leave this last member out.
        std::vector<std::pair<int, std::string>> dependants = {};  // stored: degree and birth date
    };
    // Page 0 means the dialog itself, as in CFocus. The inner lambda copies page, id and text
    // because it runs long after this call has returned; references to the parameters would dangle
    // by then.
    auto type = [this](WORD page, int id, const std::string& text) {
        return [this, page, id, text](CDialog& r) { ui.Type(page ? Page(r, page) : r, id, text); };
    };
    // Goes through Page without a case for 0, so it serves controls on pages only. The retired box
    // sits in the dialog itself, which is why case 23 has a lambda of its own.
    auto check = [this](WORD page, int id) {
        return [this, page, id](CDialog& r) { ui.SetCheck(Page(r, page), id, BST_CHECKED); };
    };
    // Runs a before b. The works council case uses it to tick the surcharge first and its fixed
    // amount second.
    auto both = [](std::function<void(CDialog&)> a, std::function<void(CDialog&)> b) {
        return [a, b](CDialog& r) {
            a(r);
            b(r);
        };
    };
    // A row should break one step and satisfy those before it, or an earlier refusal would supply
    // the message. The wrong IBAN, for instance, is AT001904300234573201, which differs from the
    // valid AT611904300234573201 in its two check digits alone. Case 5 holds only while the
    // program's current date is before 16.03.2024.
    const std::vector<Case> cases = {
        {"1 surname",
         {},
         type(0, IDC_DN_NACHNAME, "müller"),
         {IDNO},
         "Der Nachname enthält folgende(n) Fehler:\n\n-) am Anfang und nach Sonderzeichen muss ein großer Buchstaben "
         "enthalten sein und ansonsten klein geschrieben werden\n\nSind Sie sicher, dass Sie den fehlerhaften Namen "
         "verwenden wollen (dies kann zu Problemen bei der Datenübertragung zur SV bzw. zum FA führen)?",
         {0, IDC_DN_NACHNAME}},
        {"2 first name",
         {},
         type(0, IDC_DN_VORNAME, "Anna#"),
         {IDNO},
         "Der Vorname enthält folgende(n) Fehler:\n\n-) ungültige Zeichen (erlaubt sind: Buchstaben inkl. Umlaute, "
         "Leerzeichen, ß, -)\n-) nach jedem Sonderzeichen muss ein Buchstabe folgen\n\nSind Sie sicher, dass Sie den "
         "fehlerhaften Namen verwenden wollen (dies kann zu Problemen bei der Datenübertragung zur SV bzw. zum FA "
         "führen)?",
         {0, IDC_DN_VORNAME}},
        {"3 street",
         {},
         type(IDD_DN_ALLG, IDC_DN_STRASSE, ""),
         {IDNO},
         "Das Feld \"Straße\" enthält folgende(n) Fehler:\n\nDas Feld ist leer.\nSind Sie sicher, dass Sie den "
         "fehlerhaften Wert verwenden wollen (dies kann zu Problemen bei der Datenübertragung zur SV bzw. zum FA "
         "führen)?",
         {IDD_DN_ALLG, IDC_DN_STRASSE}},
        {"4 town",
         {},
         type(IDD_DN_ALLG, IDC_DN_ORT, "GRAZ"),
         {IDNO},
         "Das Feld \"Ort\" enthält folgende(n) Fehler:\n\nGroß-/Kleinschreibung wurde nicht beachtet\nSind Sie sicher, "
         "dass Sie den fehlerhaften Wert verwenden wollen (dies kann zu Problemen bei der Datenübertragung zur SV bzw. "
         "zum FA führen)?",
         {IDD_DN_ALLG, IDC_DN_ORT}},
        {"5 birth date",
         {},
         type(0, IDC_DN_GEBURTSDATUM, "16.03.2024"),
         {IDNO},
         "Das Geburtsdatum liegt in der Zukunft!\n\nSind Sie sicher, dass Sie trotzdem fortfahren wollen?",
         {0, IDC_DN_GEBURTSDATUM}},
        {"6 insurance number",
         {},
         type(IDD_DN_SV, IDC_DN_SVNR, "12345"),
         {},
         "Die SVNr muss entweder 4 oder 10 Stellen haben!",
         {IDD_DN_SV, IDC_DN_SVNR}},
        {"7 periods",
         {{"Geburtsdatum", "01.01.2021"}},
         nullptr,
         {},
         PeriodVerdictText(EPeriodVerdict::PeriodBeforeBirth),
         {IDD_DN_ALLG, IDC_DB_NEW}},
        {"8 employment group",
         {},
         [this](CDialog& r) {
             // The valid employee has no insurer account and is accepted without an employment
             // group. Choosing an account is what makes the group required, so it has to come
             // first.
             ChooseAccount(r);
             // Selecting the empty entry outright keeps the case independent of what the list
             // shows once an account has been chosen.
             ui.Select(Page(r, IDD_DN_SV), IDC_DN_BESCHAEFTIGUNGSGRUPPE, 0);  // the empty entry
         },
         {},
         "Es muss ein Wert für 'Beschäftigungsgruppe' eingegeben werden!",
         {IDD_DN_SV, IDC_DN_BESCHAEFTIGUNGSGRUPPE}},
        {"9.1 domestic account",
         {{"BankKontoNr", bank}, {"UeberweisungsTyp", "0"}, {"BLZ", "12000"}},
         nullptr,
         {},
         kIbanBicRequired,
         {IDD_DN_BANK, IDC_DN_KONTONR}},
        {"9.2 foreign IBAN",
         {{"BankKontoNr", bank}, {"UeberweisungsTyp", "2"}, {"ISOCode", "5"}, {"SwiftCode", "X"}},
         nullptr,
         {},
         kForeign,
         {IDD_DN_BANK, IDC_DN_IBAN}},
        {"9.2 foreign ISO code",
         {{"BankKontoNr", bank},
          {"UeberweisungsTyp", "2"},
          {"IBAN", "DE89370400440532013000"},
          {"SwiftCode", "COBADEFF"}},
         nullptr,
         {},
         kForeign,
         {IDD_DN_BANK, IDC_DN_ISOCODE}},
        {"9.2 foreign SWIFT",
         {{"BankKontoNr", bank}, {"UeberweisungsTyp", "2"}, {"IBAN", "DE89370400440532013000"}, {"ISOCode", "5"}},
         nullptr,
         {},
         kForeign,
         {IDD_DN_BANK, IDC_DN_SWIFTCODE}},
        {"9.3 SEPA IBAN",
         {{"BankKontoNr", bank}, {"UeberweisungsTyp", "1"}, {"SEPABIC", "BKAUATWW"}},
         nullptr,
         {},
         kIbanBicRequired,
         {IDD_DN_BANK, IDC_DN_SEPAIBAN}},
        {"9.3 SEPA BIC",
         {{"BankKontoNr", bank}, {"UeberweisungsTyp", "1"}, {"SEPAIBAN", "AT611904300234573201"}},
         nullptr,
         {},
         kIbanBicRequired,
         {IDD_DN_BANK, IDC_DN_SEPABIC}},
        {"9.3 check digits",
         {{"BankKontoNr", bank},
          {"UeberweisungsTyp", "1"},
          {"SEPABIC", "BKAUATWW"},
          {"SEPAIBAN", "AT001904300234573201"}},
         nullptr,
         {IDNO},
         "Die Prüfziffer der angegebenen IBAN ist nicht korrekt!\n\nSind Sie sicher, dass Sie trotzdem fortfahren "
         "wollen?",
         {IDD_DN_BANK, IDC_DN_SEPAIBAN}},
        {"10 tax office",
         {},
         type(IDD_DN_ABGABEN, IDC_DN_FANR, "109"),
         {IDNO},
         "Die FA-Nr. darf maximal 2 numerische Zeichen enthalten!\n\nSind Sie sicher, dass Sie die fehlerhafte FA-Nr. "
         "verwenden wollen (dies kann zu Problemen bei der Datenübertragung zum FA führen)?",
         {IDD_DN_ABGABEN, IDC_DN_FANR}},
        {"11 automatic payroll",
         {{"AutoAbrechnung", "J"}},
         nullptr,
         {IDNO},
         "Der Dienstnehmer kann nicht automatisch abgerechnet werden, wenn keine automatischen Lohnarten eingegeben "
         "werden!\n\nSind Sie sicher, dass Sie trotzdem fortfahren wollen?",
         {IDD_DN_LOEHNE, IDC_DB_NEW}},
        {"12 pay day",
         {},
         type(IDD_DN_LOEHNE, IDC_DN_AUSZAHLUNGSTAG, "32"),
         {},
         "Der Auszahlungstag muss im Bereich vom 1. bis zum 31. des Monats liegen!",
         {IDD_DN_LOEHNE, IDC_DN_AUSZAHLUNGSTAG}},
        {"14.1 commuter km",
         {{"Pendlerpauschale", "1"}},
         nullptr,
         {IDYES},
         "Es wurde eine Pendlerpauschale ausgewählt, jedoch keine KM-Anzahl für den Pendlereuro erfasst (einfache "
         "Wegstrecke). Wollen Sie das jetzt nachholen?",
         {IDD_DN_ABGABEN, IDC_DN_PENDLEREUROKM}},
        {"14.2 commuter range",
         {{"Pendlerpauschale", "1"}, {"PendlerEuroKm", "15"}},
         nullptr,
         {IDYES},
         "Die Pendlerpauschale '58,00 (kl. Pendlerp., mind. 20 km)' gilt nur für eine einfache Wegstrecke von 20 bis "
         "40 km. Wollen Sie die Pendlerpauschale oder die KM-Anzahl für den Pendlereuro korrigieren?",
         {IDD_DN_ABGABEN, IDC_DN_PENDLEREUROKM}},
        {"15 partner",
         {{"LStTyp", "0"}, {"Absetzbetrag", "1"}},
         nullptr,
         {},
         "Es müssen die erforderlichen Angehörigen angelegt werden, damit ein Eintrag für 'Gatte' eingestellt "
         "werden kann!",
         {IDD_DN_ABGABEN, IDC_DN_GATTE},
         {{1, "01.01.2015"}}},
        {"15 youngest child",
         {{"LStTyp", "0"}, {"Absetzbetrag", "2"}},
         nullptr,
         {},
         "Es müssen die erforderlichen Angehörigen angelegt werden, damit ein Eintrag für 'jüngstes Kind' "
         "eingestellt werden kann!",
         {IDD_DN_ABGABEN, IDC_DN_GATTE},
         {{0, "01.01.1981"}}},
        {"16 sole earner",
         {{"LStTyp", "0"}, {"Absetzbetrag", "1"}},
         nullptr,
         {},
         "Der Alleinverdienerabsetzbetrag darf nur bei mindestens einem Kind berücksichtigt werden "
         "(Budgetbegleitgesetz 2011).",
         {IDD_DN_ABGABEN, IDC_DN_ALLEINVERDIENER},
         {{0, "01.01.1981"}}},
        {"18 union fee",
         {{"GewerkschaftNr", std::to_string(gewerkschaft)}},
         check(IDD_DN_ABGABEN, IDC_DN_GWBFIX),
         {},
         kFixbetrag,
         {IDD_DN_ABGABEN, IDC_DN_GWBFIXBETRAG}},
        {"19 works council",
         {},
         both(check(IDD_DN_ABGABEN, IDC_DN_BRU), check(IDD_DN_ABGABEN, IDC_DN_BRUFIX)),
         {},
         kFixbetrag,
         {IDD_DN_ABGABEN, IDC_DN_BRUFIXBETRAG}},
        {"20 pension options",
         {{"PVRueckverrechnung", "J"}, {"PVEntfallDNA", "J"}},
         nullptr,
         {},
         "Die Optionen 'PV Halb. § 51 Abs. 7' und 'PV Entfall DNA § 54b Abs. 1' dürfen nicht gleichzeitig aktiv sein!",
         {IDD_DN_SV, IDC_DN_PVENTFALLDNA}},
        {"22 cost-centre shares",
         {{"Nr", "shares"}},
         nullptr,
         {},
         "Die Summe der Kostenstellen-Anteile ergibt nicht 100,00 % (sondern 90,00 %)!",
         {IDD_DN_KORE, IDC_DB_LIST}},
        {"23 retired",
         {},
         [this](CDialog& r) { ui.SetCheck(r, IDC_DN_AUSGEREIHT, BST_CHECKED); },
         {IDNO},
         "Der Dienstnehmer ist ausgereiht, obwohl er noch nicht ausgetreten ist!\n\nSind Sie sicher, dass Sie trotzdem "
         "fortfahren wollen?",
         {0, IDC_DN_AUSGEREIHT}},
    };
    for (const Case& c : cases) {
        // Adds the case name to any failure below. The checks are EXPECT, so one failed case does
        // not keep the following ones from running.
        SCOPED_TRACE(c.name);
        TRecordValues stored = c.stored;
        // The value "shares" marks the cost-centre case and is no employee number. The list is
        // checked for being empty first, because stored[0] must not be read without an entry.
        const bool shares = !stored.empty() && stored[0].second == "shares";
        if (shares)
            stored.clear();
        // Stored after the marker has been cleared, so the cost-centre case gets an ordinary
        // running number too.
        const LONG key = AddValidEmployee(stored);
        AddDependants(key, c.dependants);
        // The shares are rows of their own that need the employee's key. 60,00 and 30,00 add up to
        // 90,00, the figure the expected message quotes.
        if (shares)
            for (const char* satz : {"60,00", "30,00"})
                InsertRecord(db, 215,
                             {{"DienstnehmerNr", std::to_string(key)},
                              {"KostenstelleNr", std::to_string(kostenstelle)},
                              {"AnteilSatz", satz}});
        // Without this, a case that shows no message could pass on the text left by the case
        // before it.
        ui.ClearMessages();
        CFocus focus{};
        // Starts as false so that the test fails if the action is never run.
        bool open = false;
        const INT_PTR result = RunRecord(key, [&](CDialog& r) {
            if (c.act)
                c.act(r);
            // The answers are queued before OK because the message boxes come up while PressOK is
            // still running.
            for (int answer : c.answers)
                ui.AnswerNextMessageBox(answer);
            ui.PressOK(r);
            // State and focus are read between OK and Cancel; after Cancel the dialog has ended
            // and neither would say anything about the refusal.
            open = !r.IsEnded();
            focus = FocusOf(r);
            // A refused save leaves the modal dialog running, and Cancel is what lets RunRecord
            // return. If the save went through by mistake, the dialog has already ended and must
            // not be cancelled.
            if (open)
                ui.PressCancel(r);
        });
        EXPECT_EQ(result, IDCANCEL);
        EXPECT_TRUE(open);
        EXPECT_EQ(ui.LastMessage(), c.message);
        EXPECT_EQ(focus, c.focus);
    }
}

// Where a step draws its line: the cases on both sides of it.
TEST_F(SaveCheck, TheLimitsOfTheStepsInThePayrollMonthAndTheValues)
{
    // Unlike the table of refusals, this one also has cases that must save, and each sets its own
    // payroll month. The focus is not compared here.
    struct Case {
        const char* name;
        CDateTime period;
        TRecordValues stored;
        std::vector<int> answers;
        bool accepted;
        // A message does not imply a refusal: "commuter km later" answers No to the question and
        // is still accepted.
        std::string message;                                       // the last message, "" for none
        std::vector<std::pair<int, std::string>> dependants = {};  // stored: degree and birth date
    };
    const char* const kPayDay = "Der Auszahlungstag muss im Bereich vom 1. bis zum 31. des Monats liegen!";
    const char* const kSoleEarner = "Der Alleinverdienerabsetzbetrag darf nur bei mindestens einem Kind "
                                    "berücksichtigt werden (Budgetbegleitgesetz 2011).";
    const char* const kNoKm = "Es wurde eine Pendlerpauschale ausgewählt, jedoch keine KM-Anzahl für den Pendlereuro "
                              "erfasst (einfache Wegstrecke). Wollen Sie das jetzt nachholen?";
    const CDateTime march2024(2024, 3, 1);
    // A partner without a child, the family for which the sole earner rule changes between
    // December 2010 and January 2011.
    const std::vector<std::pair<int, std::string>> partnerOnly = {{0, "01.01.1981"}};
    // Most limits are held from both sides: pay day 31 passes while 0 and 32 fail, and 32 passes
    // once MonatsLetzter is set. The question about missing commuter km is absent in January 2013
    // and present in February 2013. For the distances, 25 km fits the allowance for 20 to 40 km,
    // while 50 km falls short of the one that starts at 60.
    const std::vector<Case> cases = {
        {"pay day 0", march2024, {{"Auszahlungstag", "0"}}, {}, false, kPayDay},
        {"pay day 32", march2024, {{"Auszahlungstag", "32"}}, {}, false, kPayDay},
        {"pay day 31", march2024, {{"Auszahlungstag", "31"}}, {}, true, ""},
        {"no pay day", march2024, {}, {}, true, ""},
        {"last day of the month", march2024, {{"Auszahlungstag", "32"}, {"MonatsLetzter", "J"}}, {}, true, ""},
        {"sole earner in December 2010",
         CDateTime(2010, 12, 1),
         {{"LStTyp", "0"}, {"Absetzbetrag", "1"}},
         {},
         true,
         "",
         partnerOnly},
        {"sole earner in January 2011",
         CDateTime(2011, 1, 1),
         {{"LStTyp", "0"}, {"Absetzbetrag", "1"}},
         {},
         false,
         kSoleEarner,
         partnerOnly},
        {"sole earner with a child",
         march2024,
         {{"LStTyp", "0"}, {"Absetzbetrag", "1"}},
         {},
         true,
         "",
         {{0, "01.01.1981"}, {1, "01.01.2015"}}},
        {"commuter in January 2013", CDateTime(2013, 1, 1), {{"Pendlerpauschale", "1"}}, {}, true, ""},
        {"commuter in February 2013", CDateTime(2013, 2, 1), {{"Pendlerpauschale", "1"}}, {IDYES}, false, kNoKm},
        {"commuter km later", CDateTime(2013, 2, 1), {{"Pendlerpauschale", "1"}}, {IDNO}, true, kNoKm},
        {"commuter over 60 km at 50",
         march2024,
         {{"Pendlerpauschale", "3"}, {"PendlerEuroKm", "50"}},
         {IDYES},
         false,
         "Die Pendlerpauschale '168,00 (kl. Pendlerp., über 60 km)' gilt nur für eine einfache Wegstrecke ab 60 km. "
         "Wollen Sie die Pendlerpauschale oder die KM-Anzahl für den Pendlereuro korrigieren?"},
        {"commuter within its range", march2024, {{"Pendlerpauschale", "1"}, {"PendlerEuroKm", "25"}}, {}, true, ""},
        {"no commuter allowance", march2024, {{"Pendlerpauschale", "0"}}, {}, true, ""},
        {"one pension option", march2024, {{"PVRueckverrechnung", "J"}}, {}, true, ""},
        {"surcharge fix amount given",
         march2024,
         {{"BRU", "J"}, {"BRUFix", "J"}, {"BRUFixBetrag", "12,00"}},
         {},
         true,
         ""},
        {"employment group before 2019", CDateTime(2018, 12, 1), {{"KassaDGKontoNr", "1"}}, {}, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the dialog is opened, and for every case, so no month is left over from the
        // previous one.
        SetPeriod(c.period);
        TRecordValues stored = c.stored;
        // KassaDGKontoNr serves as a marker here. The entry is dropped before storing, and the
        // account is chosen in the dialog as a user would do it.
        const bool insurer = !stored.empty() && stored[0].first == "KassaDGKontoNr";
        if (insurer)
            stored.clear();
        const LONG key = AddValidEmployee(stored);
        AddDependants(key, c.dependants);
        // Cases that expect "" rely on this; otherwise the last message of an earlier case would
        // still be found.
        ui.ClearMessages();
        const INT_PTR result = RunRecord(key, [&](CDialog& r) {
            if (insurer)
                ChooseAccount(r);
            for (int answer : c.answers)
                ui.AnswerNextMessageBox(answer);
            ui.PressOK(r);
            // An accepted save has closed the dialog by itself, so Cancel is pressed for the
            // refused ones only.
            if (!r.IsEnded())
                ui.PressCancel(r);
        });
        EXPECT_EQ(result, c.accepted ? IDOK : IDCANCEL);
        EXPECT_EQ(ui.LastMessage(), c.message);
    }
}

// The counterpart of the case "employment group before 2019", where an account without a group is
// accepted in December 2018. Here the month is earlier still, and the TRUE passed to RunRecord
// turns the same omission into a refusal.
TEST_F(SaveCheck, InConversionModeTheEmploymentGroupIsRequiredInEveryMonth)
{
    SetPeriod(CDateTime(2018, 6, 1));
    const LONG key = AddValidEmployee();
    const INT_PTR result = RunRecord(
        key,
        [&](CDialog& r) {
            ChooseAccount(r);
            ui.Select(Page(r, IDD_DN_SV), IDC_DN_BESCHAEFTIGUNGSGRUPPE, 0);
            ui.PressOK(r);
            EXPECT_FALSE(r.IsEnded());
            // The parentheses around CFocus are needed: the preprocessor does not see braces as
            // grouping and would split the macro argument at the comma.
            EXPECT_EQ(FocusOf(r), (CFocus{IDD_DN_SV, IDC_DN_BESCHAEFTIGUNGSGRUPPE}));
            ui.PressCancel(r);
        },
        TRUE);
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(ui.LastMessage(), "Es muss ein Wert für 'Beschäftigungsgruppe' eingegeben werden!");
}

// Shift held while the user says No: the corrected IBAN is on the
// clipboard to paste, and the save is refused all the same.
TEST_F(SaveCheck, AWrongIbanRefusedWithShiftPutsTheCorrectedOneOnTheClipboard)
{
    // Stored without an IBAN, which is typed in each run. The same employee can serve all three
    // runs because the first two end in Cancel.
    const LONG key = AddValidEmployee({{"BankKontoNr", std::to_string(bankKonto)},
                                       {"UeberweisungsTyp", "1"},
                                       {"SEPABIC", "BKAUATWW"}});
    for (bool shift : {false, true}) {
        // A known text is put there before each run, so the run without Shift can show that the
        // clipboard was left alone.
        ui.Host().SetClipboard("text", "vorher");
        const INT_PTR result = RunRecord(key, [&](CDialog& r) {
            // Typed in lower case on purpose. The clipboard is expected to hold capitals as well
            // as the check digits 61 in place of 00.
            ui.Type(Page(r, IDD_DN_BANK), IDC_DN_SEPAIBAN, "at001904300234573201");
            // Shift has to be down before OK is pressed, since the question is asked and answered
            // inside PressOK.
            ui.SetKeyDown(VK_SHIFT, shift);
            ui.AnswerNextMessageBox(IDNO);
            ui.PressOK(r);
            // Released at once so that the key does not stay down for Cancel and the runs that
            // follow.
            ui.SetKeyDown(VK_SHIFT, false);
            EXPECT_EQ(FocusOf(r), (CFocus{IDD_DN_BANK, IDC_DN_SEPAIBAN}));
            ui.PressCancel(r);
        });
        EXPECT_EQ(result, IDCANCEL);
        EXPECT_EQ(ui.Host().GetClipboard("text"), shift ? "AT611904300234573201" : "vorher");
    }
    // Yes keeps the IBAN as typed.
    const INT_PTR result = RunRecord(key, [&](CDialog& r) {
        ui.Type(Page(r, IDD_DN_BANK), IDC_DN_SEPAIBAN, "AT001904300234573201");
        ui.AnswerNextMessageBox(IDYES);
        ui.PressOK(r);
    });
    EXPECT_EQ(result, IDOK);
}

// Before 2019 the save counts the dependants with a duty of maintenance
// into the employee; from 2019 the family bonus rows do, and the record
// keeps its count.
TEST_F(SaveCheck, BeforeTwoThousandNineteenTheDependantsWithMaintenanceAreCounted)
{
    // The two months lie directly on either side of the change. Of the duties J, J and N two
    // count, so December 2018 replaces the stored 5 by 2, while January 2019 leaves the 5 as it
    // is.
    for (const auto& [month, expected] : {std::pair{CDateTime(2018, 12, 1), 2}, std::pair{CDateTime(2019, 1, 1), 5}}) {
        SetPeriod(month);
        // The stored 5 differs from the number of dependants with a duty, so a count that was kept
        // cannot be mistaken for one that was worked out.
        const LONG key = AddValidEmployee({{"AnzahlUnterhaltspflichtige", "5"}});
        // Inserted directly because AddDependants does not set Unterhaltspflicht.
        for (const char* duty : {"J", "J", "N"})
            InsertRecord(db, 154,
                         {{"DienstnehmerNr", std::to_string(key)},
                          {"Nachname", "Huber"},
                          {"Vorname", "Kim"},
                          {"Grad", "1"},
                          {"Unterhaltspflicht", duty}});
        EXPECT_EQ(RunRecord(key, [&](CDialog& r) { ui.PressOK(r); }), IDOK);
        // Read after RunRecord has returned, when the save has already written its count.
        EXPECT_EQ(CTypePtr<CLong>(employee.get(), "AnzahlUnterhaltspflichtige").GetValue(), expected);
    }
}

}  // namespace
