// The establishment list and record dialog: the rounding accounts of a new
// establishment, the U-Bahn-tax accounts by the municipality's federal
// state, a new municipality from "*", the periods of the new-business
// relief, and the save check as a table of cases.
#include "tests/dialogs/master/MasterFixture.h"

#include "db/TableIds.h"
#include "dialogs/master/accounts/AccountTemplates.h"
#include "dialogs/master/company/BetriebDlg.h"
#include "dialogs/master/company/CompanyTemplates.h"
#include "forms/WndDBExt.h"

#include <functional>

namespace {

// Runs the establishment list and its record dialog against a test database and checks the stored
// rows, the messages, the focus and which fields are enabled. A handler registered with
// ui.OnDialog is run by the dialog it names, so each one is registered before the click that opens
// that dialog. NewBetrieb and EditFirst register the record dialog's handler and then open the
// list through RunList, so a test's action runs two dialogs deep. That action has to close the
// record dialog itself, with OK or Cancel; RunList closes only the list.
class BetriebDlgTest : public MasterTest {
protected:
    void SetUp() override
    {
        MasterTest::SetUp();
        // A fatal assertion in the base SetUp leaves only that function. Without this return the
        // seeding would go on with a fixture that is only half set up.
        if (HasFailure())
            return;
        // The second argument is the federal state. The U-Bahn-tax test needs the two to differ:
        // its accounts are open for Wien and closed for St. Pölten.
        wien = SeedGemeinde("Wien", 8);
        stPoelten = SeedGemeinde("St. Pölten", 2);
    }

    void RunList(std::function<void(CDialog&)> action)
    {
        // The list dialog gets only the raw pointer, so the form is declared first and is
        // destroyed after it.
        auto form = ListForm(IDD_BETRIEB_LISTE);
        CBetriebDlg dlg(form.get(), nullptr);
        // The action is captured by copy into the stored handler. OK follows it inside the
        // handler, because DoModalEx below returns only once the list has been closed.
        ui.OnDialog(IDD_BETRIEB_LISTE, [&, action](CDialog& d) {
            action(d);
            ui.PressOK(d);
        });
        EXPECT_EQ(dlg.DoModalEx(), IDOK);
    }
    // A new establishment named and placed in a municipality, then the action.
    void NewBetrieb(const std::string& gemeinde, std::function<void(CDialog&)> action)
    {
        // Name, postcode, town and municipality are filled in before the action, so that an action
        // which only presses OK already stores a row. Postcode and town stay the same whichever
        // municipality is passed.
        ui.OnDialog(IDD_BETRIEB, [&, gemeinde, action](CDialog& d) {
            ui.Type(d, IDC_BETRIEB_BEZEICHNUNG, "Zentrale");
            CWnd& allg = OpenPage(d, IDD_BETRIEB_ALLG);
            ui.Type(allg, IDC_BETRIEB_PLZ, "1010");
            ui.Type(allg, IDC_BETRIEB_ORT, "Wien");
            SelectStarting(allg, IDC_BETRIEB_GEMEINDE, gemeinde);
            action(d);
        });
        RunList([&](CDialog& d) { ui.Click(d, IDC_DB_NEW); });
    }
    // Opens row 0 of the list, so the test must have stored an establishment before. Unlike
    // NewBetrieb it types nothing: the action starts from the stored values.
    void EditFirst(std::function<void(CDialog&)> action)
    {
        ui.OnDialog(IDD_BETRIEB, action);
        RunList([&](CDialog& d) {
            ui.Select(d, IDC_DB_LIST, 0);
            ui.Click(d, IDC_DB_EDIT);
        });
    }

    LONG wien = 0;
    LONG stPoelten = 0;
};

// The account is found by its whole name without regard to case: "CENTAUSGLEICH" is taken, while
// "Centausgleich Bank" only begins with the name and leaves both columns NULL.
TEST_F(BetriebDlgTest, ANewEstablishmentTakesTheCentausgleichAccountInAnyCase)
{
    struct Case {
        const char* bezeichnung;
        bool taken;
    };
    const Case cases[] = {
        {"Centausgleich", true}, {"CENTAUSGLEICH", true}, {"centAusgleich", true}, {"Centausgleich Bank", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bezeichnung);
        // The establishment of the previous round may hold the number of its account, so it goes
        // before the accounts. Emptying both tables also leaves one candidate account and one
        // result row per round.
        Sql("DELETE FROM Betrieb");
        Sql("DELETE FROM FIBUKonto");
        const LONG konto = Insert(DBID_FIBUKONTO, {{"Nr", "9990"}, {"Bezeichnung", c.bezeichnung}});
        NewBetrieb("Wien", [&](CDialog& d) { ui.PressOK(d); });
        // One account fills both columns. With the key 17 the expected row is "17", a tab, "17"
        // and a line end; without a match NULL stands in both places.
        const std::string k = c.taken ? std::to_string(konto) : "NULL";
        EXPECT_EQ(Rows("SELECT PCentausgleichKontoNr, CentausgleichKontoNr FROM Betrieb"), k + "\t" + k + "\n");
    }
}

TEST_F(BetriebDlgTest, TheUBahnTaxAccountsAreOpenForAnEstablishmentInVienna)
{
    NewBetrieb("Wien", [&](CDialog& d) {
        EXPECT_TRUE(Enabled(d, IDD_BETRIEB_AUFWAND, IDC_BETRIEB_ARB_UBAHN));
        EXPECT_TRUE(Enabled(d, IDD_BETRIEB_AUFWAND, IDC_BETRIEB_ANG_UBAHN));
        SelectStarting(OpenPage(d, IDD_BETRIEB_ALLG), IDC_BETRIEB_GEMEINDE, "St. Pölten");
        EXPECT_FALSE(Enabled(d, IDD_BETRIEB_AUFWAND, IDC_BETRIEB_ARB_UBAHN));
        EXPECT_FALSE(Enabled(d, IDD_BETRIEB_AUFWAND, IDC_BETRIEB_ANG_UBAHN));
        // The municipal tax account stays open, which shows that the change of municipality closes
        // the U-Bahn fields and not the whole page.
        EXPECT_TRUE(Enabled(d, IDD_BETRIEB_AUFWAND, IDC_BETRIEB_KOMMST_KONTO));
        ui.PressOK(d);  // a new establishment never asks about its municipality
    });
    EXPECT_TRUE(ui.Messages().empty());
    const std::string question = "Eine Änderung der Gemeinde eines Betriebs kann zu Problemen mit bereits bestehenden "
                                 "Abrechnungen führen!\n\nSind Sie sicher, dass Sie trotzdem fortfahren wollen?";
    // The answer is queued before the dialog opens, because the question appears during the first
    // OK. No keeps the dialog open with the focus on the municipality; the Yes queued after it
    // lets the second OK save.
    ui.AnswerNextMessageBox(IDNO);
    EditFirst([&](CDialog& d) {
        SelectStarting(OpenPage(d, IDD_BETRIEB_ALLG), IDC_BETRIEB_GEMEINDE, "Wien");
        ui.PressOK(d);
        EXPECT_EQ(MessageTexts(), std::vector<std::string>{question});
        EXPECT_EQ(Focus(), (FocusAt{IDD_BETRIEB_ALLG, IDC_BETRIEB_GEMEINDE}));
        ui.AnswerNextMessageBox(IDYES);
        ui.PressOK(d);
    });
    // The first part stored St. Pölten, so finding Wien here proves that the confirmed change was
    // written.
    EXPECT_EQ(Scalar("SELECT GemeindeNr FROM Betrieb"), wien);
}

// "*" creates a municipality in its own dialog and takes it.
TEST_F(BetriebDlgTest, TheStarButtonCreatesAMunicipalityAndChoosesIt)
{
    ui.OnDialog(IDD_GEMEINDE, [&](CDialog& g) {
        ui.Type(g, IDC_ACC_BEZEICHNUNG, "Graz");
        ui.Type(g, IDC_GEMEINDE_PLZ, "8010");
        ui.Type(g, IDC_ACC_ORT, "Graz");
        ui.Select(g, IDC_GEMEINDE_BUNDESLAND, "Steiermark");
        ui.Type(g, IDC_GEMEINDE_KENNZIFFER, "60101");
        ui.Type(OpenPage(g, IDD_GEMEINDE_ALLG), IDC_GEMEINDE_KONTONR, "4711");
        ui.PressOK(g);
    });
    NewBetrieb("Wien", [&](CDialog& d) {
        ui.Click(OpenPage(d, IDD_BETRIEB_ALLG), IDC_BETRIEB_NEUE_GEMEINDE);
        ui.Pump();
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test: the entry may show more text after the name.
        EXPECT_EQ(PageItem(d, IDD_BETRIEB_ALLG, IDC_BETRIEB_GEMEINDE).GetWindowText().rfind("Graz", 0), 0u);
        // NewBetrieb had chosen Wien, where this field is open. That it is closed now shows that
        // choosing the new municipality by "*" also updates the accounts page.
        EXPECT_FALSE(Enabled(d, IDD_BETRIEB_AUFWAND, IDC_BETRIEB_ARB_UBAHN));
        ui.PressOK(d);
    });
    // The join follows the establishment's own key, so it would show Wien if the new municipality
    // had been created but not taken. The 5 is how the chosen "Steiermark" is stored.
    EXPECT_EQ(Rows("SELECT Gemeinde.Bezeichnung, Gemeinde.Bundesland FROM Betrieb INNER JOIN Gemeinde ON "
                   "Betrieb.GemeindeNr = Gemeinde.GemeindeNr"),
              "Graz\t5\n");
}

// A new file has no municipality: the first establishment opens without a
// message, refuses a save without one, and takes the one "*" creates.
TEST_F(BetriebDlgTest, OnAFileWithoutMunicipalitiesTheFirstEstablishmentOpensQuietly)
{
    // This also removes the two municipalities from SetUp, so their keys must not be used in this
    // test. NewBetrieb does not fit either, as it selects an existing municipality.
    Sql("DELETE FROM Gemeinde");
    ui.OnDialog(IDD_GEMEINDE, [&](CDialog& g) {
        ui.Type(g, IDC_ACC_BEZEICHNUNG, "Wien");
        ui.Type(g, IDC_GEMEINDE_PLZ, "1010");
        ui.Type(g, IDC_ACC_ORT, "Wien");
        ui.Select(g, IDC_GEMEINDE_BUNDESLAND, "Wien");
        ui.Type(g, IDC_GEMEINDE_KENNZIFFER, "90001");
        ui.Type(OpenPage(g, IDD_GEMEINDE_ALLG), IDC_GEMEINDE_KONTONR, "4711");
        ui.PressOK(g);
    });
    ui.OnDialog(IDD_BETRIEB, [&](CDialog& d) {
        EXPECT_EQ(MessageTexts(), std::vector<std::string>{});
        ui.Type(d, IDC_BETRIEB_BEZEICHNUNG, "Zentrale");
        // The refused save leaves the dialog open with the name still typed, so the same record
        // can be completed and saved below. Postcode and town are not typed here, and the save
        // does not ask for them.
        ui.PressOK(d);
        EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Es muss ein Eintrag für 'Gemeinde' ausgewählt werden!"});
        ui.Click(OpenPage(d, IDD_BETRIEB_ALLG), IDC_BETRIEB_NEUE_GEMEINDE);
        ui.Pump();
        // This municipality was typed in by hand and not seeded; its federal state "Wien" is
        // enough to open the field.
        EXPECT_TRUE(Enabled(d, IDD_BETRIEB_AUFWAND, IDC_BETRIEB_ARB_UBAHN));
        ui.PressOK(d);
    });
    RunList([&](CDialog& d) { ui.Click(d, IDC_DB_NEW); });
    EXPECT_EQ(Rows("SELECT Betrieb.Bezeichnung, Gemeinde.Bezeichnung FROM Betrieb INNER JOIN Gemeinde ON "
                   "Betrieb.GemeindeNr = Gemeinde.GemeindeNr"),
              "Zentrale\tWien\n");
}

// Periods count whole months including the month of founding. Founded on 15.03.2020, the frame of
// 36 months ends on 28.02.2023 and the unrestricted period of 12 months on 28.02.2021. The
// restricted period takes 12 months from the first employee, 01.06.2020 to 31.05.2021. A first
// employee on 01.05.2023 lies after the frame. A founding in 2011 gets only the unrestricted
// period, up to the leap day 29.02.2012.
TEST_F(BetriebDlgTest, TheReliefPeriodsOfANewBusiness)
{
    struct Case {
        // When this is FALSE the dates do not matter: the first case has two valid ones and still
        // gets the "nicht aktiviert" text.
        BOOL neugruendung;
        // A default-constructed date stands for an empty field.
        CDateTime gegruendet;
        CDateTime ersterDN;
        const char* text;
    };
    const Case cases[] = {
        {FALSE, CDateTime(2020, 3, 15), CDateTime(2020, 6, 1), "Neugründung nicht aktiviert."},
        {TRUE, CDateTime(), CDateTime(2020, 6, 1), "Daten nicht gesetzt oder ungültig."},
        {TRUE, CDateTime(2020, 3, 15), CDateTime(2020, 6, 1),
         "Rahmenzeitraum:\t\t\t\t15.03.2020 bis 28.02.2023\nZeitraum mit keiner Beschränkung der DN-Anzahl:\t"
         "15.03.2020 bis 28.02.2021\nZeitraum mit Beschränkung der DN-Anzahl:\t01.06.2020 bis 31.05.2021"},
        {TRUE, CDateTime(2020, 3, 15), CDateTime(2023, 5, 1),
         "Rahmenzeitraum:\t\t\t\t15.03.2020 bis 28.02.2023\nZeitraum mit keiner Beschränkung der DN-Anzahl:\t"
         "15.03.2020 bis 28.02.2021\nZeitraum mit Beschränkung der DN-Anzahl:\taußerhalb des Rahmenzeitraums"},
        {TRUE, CDateTime(2011, 3, 15), CDateTime(2011, 6, 1),
         "Rahmenzeitraum:\t\t\t\tnur bei Gründung nach dem 31.12.2011 zutreffend\nZeitraum mit keiner Beschränkung "
         "der DN-Anzahl:\t15.03.2011 bis 29.02.2012\nZeitraum mit Beschränkung der DN-Anzahl:\tnur bei Gründung "
         "nach dem 31.12.2011 zutreffend"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatNeugruendungInfo(c.neugruendung, c.gegruendet, c.ersterDN), c.text);

    // The page shows them as the dates are typed.
    NewBetrieb("Wien", [&](CDialog& d) {
        CWnd& allg = OpenPage(d, IDD_BETRIEB_ALLG);
        EXPECT_EQ(allg.GetDlgItemText(IDC_BETRIEB_NEUFOEG_INFO), "Neugründung nicht aktiviert.");
        ui.Click(allg, IDC_BETRIEB_NEUGRUENDUNG);
        ui.Type(allg, IDC_BETRIEB_GEGRUENDET, "15.03.2020");
        ui.Type(allg, IDC_BETRIEB_ERSTER_DN, "01.06.2020");
        // Refers to the third case by its index, and the dates typed above are that case's dates.
        // A case inserted before it would shift the comparison to another text.
        EXPECT_EQ(allg.GetDlgItemText(IDC_BETRIEB_NEUFOEG_INFO), cases[2].text);
        ui.PressCancel(d);
    });
}

// The save check's refusals in their order, each with its message and focus.
TEST_F(BetriebDlgTest, TheSaveCheckOfTheReliefAndTheWorksCouncilAccounts)
{
    // The works council cases choose this account by its name "Hausbank"; its key is not needed.
    const LONG konto = Insert(DBID_BANKKONTO, {{"Bezeichnung", "Hausbank"}, {"KontoNr", "1234"}, {"BLZ", "20111"}});
    (void)konto;
    // The wrong IBANs in the cases are this one with the check digits 62 instead of 61, so nothing
    // but the check digits can cause their refusal.
    const std::string iban = "AT611904300234573201";
    // Only the beginning of this long message is pinned; the shown text is cut to it before the
    // comparison.
    const std::string bankErrorStart = "Bei Auswahl eines Bankkontos und Angabe einer SEPA-Kontoverbindung";
    struct Case {
        const char* name;
        std::function<void(CDialog&)> input;
        // Answers for the message boxes in the order in which they appear; empty when the case
        // expects no question.
        std::vector<int> answers;
        std::vector<std::string> messages;
        FocusAt focus;  // {0, 0}: saved
    };
    // Builds the input for the general page. The returned function runs long after this call, so
    // it holds its own copies of the values.
    auto allg = [this](std::vector<std::pair<int, std::string>> values, bool neugruendung) {
        return [this, values, neugruendung](CDialog& d) {
            CWnd& page = OpenPage(d, IDD_BETRIEB_ALLG);
            if (neugruendung)
                ui.Click(page, IDC_BETRIEB_NEUGRUENDUNG);
            for (const auto& [id, text] : values)
                ui.Type(page, id, text);
        };
    };
    // Selects the ordering account first, because without one the bank details are not checked:
    // the case "kein Auftraggeber" saves even the IBAN "AT00".
    auto rat = [this](std::vector<std::pair<int, std::string>> values) {
        return [this, values](CDialog& d) {
            CWnd& page = OpenPage(d, IDD_BETRIEB_BR);
            SelectStarting(page, IDC_BETRIEB_AUFTRAGGEBER, "Hausbank");
            for (const auto& [id, text] : values)
                ui.Type(page, id, text);
        };
    };
    const Case cases[] = {
        {"Neugründung nur mit Gründungsdatum",
         allg({{IDC_BETRIEB_GEGRUENDET, "15.03.2020"}}, true),
         {},
         {"Für die Berücksichtigung der Regelungen vom Neugründungsförderungsgesetz müssen Sie Werte für "
          "'Gründungsdatum' und für 'Einstellung erster Dienstnehmer am' eingeben!"},
         {IDD_BETRIEB_ALLG, IDC_BETRIEB_ERSTER_DN}},
        {"Neugründung ohne Daten",
         allg({}, true),
         {},
         {"Für die Berücksichtigung der Regelungen vom Neugründungsförderungsgesetz müssen Sie Werte für "
          "'Gründungsdatum' und für 'Einstellung erster Dienstnehmer am' eingeben!"},
         {IDD_BETRIEB_ALLG, IDC_BETRIEB_GEGRUENDET}},
        {"erster Dienstnehmer vor der Gründung",
         allg({{IDC_BETRIEB_GEGRUENDET, "15.03.2020"}, {IDC_BETRIEB_ERSTER_DN, "01.03.2020"}}, true),
         {},
         {"Die Einstellung von Dienstnehmern ist erst nach der Gründung des Betriebes zulässig!"},
         {IDD_BETRIEB_ALLG, IDC_BETRIEB_ERSTER_DN}},
        {"kein Auftraggeber: keine Prüfung",
         [this](CDialog& d) { ui.Type(OpenPage(d, IDD_BETRIEB_BR), IDC_BETRIEB_BR_IBAN_ARB, "AT00"); },
         {},
         {},
         {0, 0}},
        {"Arbeiter-IBAN ohne BIC",
         rat({{IDC_BETRIEB_BR_IBAN_ARB, iban}}),
         {},
         {bankErrorStart},
         {IDD_BETRIEB_BR, IDC_BETRIEB_BR_BIC_ARB}},
        {"Arbeiter-IBAN falsch",
         rat({{IDC_BETRIEB_BR_IBAN_ARB, "AT621904300234573201"}, {IDC_BETRIEB_BR_BIC_ARB, "X"}}),
         {IDNO},
         {"Die Prüfziffer der angegebenen Arbeiter-IBAN ist nicht korrekt!\n\nSind Sie sicher, dass Sie trotzdem "
          "fortfahren wollen?"},
         {IDD_BETRIEB_BR, IDC_BETRIEB_BR_IBAN_ARB}},
        {"Angestellten-BIC ohne IBAN",
         rat({{IDC_BETRIEB_BR_BIC_ANG, "BKAUATWW"}}),
         {},
         {bankErrorStart},
         {IDD_BETRIEB_BR, IDC_BETRIEB_BR_BIC_ANG}},
        {"Angestellten-IBAN falsch",
         rat({{IDC_BETRIEB_BR_IBAN_ANG, "AT621904300234573201"}, {IDC_BETRIEB_BR_BIC_ANG, "X"}}),
         {IDNO},
         {"Die Prüfziffer der angegebenen Angestellten-IBAN ist nicht korrekt!\n\nSind Sie sicher, dass Sie "
          "trotzdem fortfahren wollen?"},
         {IDD_BETRIEB_BR, IDC_BETRIEB_BR_IBAN_ANG}},
        {"beide Gruppen richtig",
         rat({{IDC_BETRIEB_BR_IBAN_ARB, iban},
              {IDC_BETRIEB_BR_BIC_ARB, "X"},
              {IDC_BETRIEB_BR_IBAN_ANG, iban},
              {IDC_BETRIEB_BR_BIC_ANG, "Y"}}),
         {},
         {},
         {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The count at the end of the round is 0 or 1 only if no establishment is left from an
        // earlier case.
        Sql("DELETE FROM Betrieb");
        // Messages add up over the rounds, so those of the previous case would otherwise appear in
        // this one's list.
        ui.ClearMessages();
        NewBetrieb("Wien", [&](CDialog& d) {
            c.input(d);
            for (int answer : c.answers)
                ui.AnswerNextMessageBox(answer);
            ui.PressOK(d);
            // A refused save leaves the dialog open, and it must be cancelled for the list to go
            // on and close. After a successful save it is already closed and there is no focus to
            // check.
            if (c.focus.control) {
                EXPECT_EQ(Focus(), c.focus);
                ui.PressCancel(d);
            }
        });
        // Works on a copy in which only the bank message is shortened; the other messages are
        // compared in full, and their number and order count too.
        std::vector<std::string> shown = MessageTexts();
        for (std::string& text : shown)
            if (text.rfind(bankErrorStart, 0) == 0)
                text = bankErrorStart;
        EXPECT_EQ(shown, c.messages);
        EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Betrieb"), c.focus.control ? 0 : 1);
    }
}

}  // namespace
