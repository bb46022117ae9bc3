// The payee dialogs of health-insurance funds, municipalities and unions:
// their bank pages, the save checks side by side, the municipal-tax target,
// the directory of municipality codes, the individual municipal-tax rate,
// the contribution accounts of a fund and its payment reference.
#include "tests/dialogs/master/MasterFixture.h"

#include "db/TableIds.h"
#include "calc/BerDaten.h"
#include "dialogs/master/accounts/AccountTemplates.h"
#include "dialogs/master/accounts/GemeindeDlg.h"
#include "dialogs/master/accounts/GewerkschaftDlg.h"
#include "dialogs/master/accounts/KassaDlg.h"
#include "dialogs/master/search/SearchTemplates.h"
#include "forms/WndDBExt.h"

#include <algorithm>
#include <functional>

namespace {

class PayeeDlgTest : public MasterTest {
protected:
    void SetUp() override
    {
        MasterTest::SetUp();
        // A fatal failure in the base SetUp only leaves that function, so without this check the
        // insert would run on a half-built fixture.
        if (HasFailure())
            return;
        // The sender account that the bank cases pick by the start of its text, "Hausbank".
        Insert(DBID_BANKKONTO, {{"Bezeichnung", "Hausbank"}, {"KontoNr", "1234"}, {"BLZ", "20111"}});
    }
    void TearDown() override
    {
        // g_BerDaten is global and outlives the fixture; a rate added by one test would otherwise
        // still apply in the next.
        g_BerDaten.ClearParams();
        MasterTest::TearDown();
    }

    // The list dialog of the form, New or Edit of its first row, and the
    // action on the record dialog of that id.
    template <class TList>
    void Run(WORD formId, WORD recordId, UINT command, std::function<void(CDialog&)> action)
    {
        // Declared before dlg, which works on the raw pointer, so that the form is destroyed after
        // the dialog.
        auto form = ListForm(formId);
        TList dlg(form.get(), nullptr);
        // Both handlers are in place before DoModalEx, which returns only when the list is closed.
        // The record handler runs nested inside the click made by the list handler.
        ui.OnDialog(recordId, action);
        ui.OnDialog(formId, [&](CDialog& d) {
            // Edit works on the selected row, New needs none. Row 0 is whatever the list shows
            // first, so a test that needs a certain record selects it by name instead of using
            // Run.
            if (command == IDC_DB_EDIT)
                ui.Select(d, IDC_DB_LIST, 0);
            ui.Click(d, static_cast<int>(command));
            ui.PressOK(d);
        });
        // This is the result of the list, not of the record: a callback that cancels its record
        // still ends here with IDOK.
        EXPECT_EQ(dlg.DoModalEx(), IDOK);
    }
    // Fills in a municipality that saves without a message as it stands, so that a test changes
    // only what it is about. Code and postcode belong together in the directory: 10101 is listed
    // with 7000.
    void NewGemeinde(std::function<void(CDialog&)> action)
    {
        Run<CGemeindeDlg>(IDD_GEMEINDE_LISTE, IDD_GEMEINDE, IDC_DB_NEW, [&, action](CDialog& d) {
            ui.Type(d, IDC_ACC_BEZEICHNUNG, "Eisenstadt");
            ui.Type(d, IDC_GEMEINDE_PLZ, "7000");
            ui.Type(d, IDC_ACC_ORT, "Eisenstadt");
            ui.Select(d, IDC_GEMEINDE_BUNDESLAND, "Burgenland");
            ui.Type(d, IDC_GEMEINDE_KENNZIFFER, "10101");
            // The account number sits on a page, not on the dialog itself, so the page has to be
            // opened first.
            ui.Type(OpenPage(d, IDD_GEMEINDE_ALLG), IDC_GEMEINDE_KONTONR, "4711");
            action(d);
        });
    }
    // The fund gets no contribution account, so saving it raises a question. A callback that saves
    // must queue an answer, enter an account or retire the fund.
    void NewKassa(std::function<void(CDialog&)> action)
    {
        Run<CKassaDlg>(IDD_KASSA_LISTE, IDD_KASSA, IDC_DB_NEW, [&, action](CDialog& d) {
            ui.Type(d, IDC_ACC_BEZEICHNUNG, "BKK Muster");
            ui.Type(d, IDC_ACC_ORT, "Wien");
            ui.Type(OpenPage(d, IDD_KASSA_PARAMETER), IDC_KASSA_EXPORTNR, "19");
            action(d);
        });
    }
    // Saves without a message as long as the bank fields stay empty; no further question follows
    // as it does for a fund.
    void NewGewerkschaft(std::function<void(CDialog&)> action)
    {
        Run<CGewerkschaftDlg>(IDD_GEWERKSCHAFT_LISTE, IDD_GEWERKSCHAFT, IDC_DB_NEW, [&, action](CDialog& d) {
            ui.Type(d, IDC_ACC_BEZEICHNUNG, "GPA");
            ui.Type(d, IDC_ACC_PLZ, "1030");
            ui.Type(d, IDC_ACC_ORT, "Wien");
            ui.Type(OpenPage(d, IDD_GEWERKSCHAFT_PARAMETER), IDC_GEWERKSCHAFT_BEITRAG, "1,00");
            action(d);
        });
    }
};

TEST(KassaZahlungsreferenz, PrefixOfTheExportNumberAndTheLastTwelveCharacters)
{
    struct Case {
        const char* kassaNrExp;
        const char* dgKontoNr;
        const char* referenz;
    };
    // Export number 15 shows the steps: "99-1" loses its hyphen, 991 is padded to ten digits,
    // 0000000991, and the prefix 11 makes it twelve. With 11 the prefix is 01, with 12 only zeros
    // stand in front.
    const Case cases[] = {
        {"11", "1234567", "010001234567"},
        {"12", "1234567", "000001234567"},
        {"15", "99-1", "110000000991"},
        {"11", "123456789012", "123456789012"},  // "01" + 12 digits: the last twelve
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatKassaZahlungsreferenz(c.kassaNrExp, c.dgKontoNr), c.referenz) << c.dgKontoNr;
}

// A new municipality or union starts its bank page on "IBAN:", a new fund
// on account number and bank code.
TEST_F(PayeeDlgTest, TheBankPagesOfNewPayees)
{
    struct Expected {
        UINT page;
        bool iban;
    };
    auto check = [&](UINT page, bool iban) {
        // page and iban are captured by copy because the returned lambda runs after check has
        // returned, when its parameters are gone.
        return [this, page, iban](CDialog& d) {
            EXPECT_EQ(Enabled(d, page, IDC_PAYEE_IBAN), iban) << page;
            EXPECT_EQ(Enabled(d, page, IDC_PAYEE_BIC), iban) << page;
            EXPECT_EQ(Enabled(d, page, IDC_PAYEE_KONTONR), !iban) << page;
            EXPECT_EQ(Enabled(d, page, IDC_PAYEE_BLZ), !iban) << page;
            EXPECT_EQ(Checked(d, page, IDC_PAYEE_SEPA), iban) << page;
            // Choosing the other kind of account must flip the IBAN field at once; this shows that
            // the fields follow the choice and not just the kind of payee.
            ui.Click(OpenPage(d, page), iban ? IDC_PAYEE_KONTO : IDC_PAYEE_SEPA);
            EXPECT_EQ(Enabled(d, page, IDC_PAYEE_IBAN), !iban) << page;
            ui.PressCancel(d);
        };
    };
    NewGemeinde(check(IDD_GEMEINDE_BANK, true));
    NewGewerkschaft(check(IDD_GEWERKSCHAFT_BANK, true));
    NewKassa(check(IDD_KASSA_BANK, false));
}

TEST_F(PayeeDlgTest, AViennaMunicipalityOpensItsUBahnTaxAccount)
{
    // NewGemeinde has chosen Burgenland, so the account starts closed; choosing Wien opens it
    // without saving first.
    NewGemeinde([&](CDialog& d) {
        EXPECT_FALSE(Enabled(d, IDD_GEMEINDE_FIBU, IDC_GEMEINDE_UBAHN_KONTO));
        ui.Select(d, IDC_GEMEINDE_BUNDESLAND, "Wien");
        EXPECT_TRUE(Enabled(d, IDD_GEMEINDE_FIBU, IDC_GEMEINDE_UBAHN_KONTO));
        EXPECT_TRUE(Enabled(d, IDD_GEMEINDE_FIBU, IDC_GEMEINDE_VERR_KOMMST));
        ui.PressCancel(d);
    });
}

TEST_F(PayeeDlgTest, OnlyOneMunicipalityReceivesTheMunicipalTaxReturn)
{
    SeedGemeinde("Wien", 8);
    // Without a WHERE the flag is set on each municipality in the table, so the first row that Run
    // edits has it.
    Sql("UPDATE Gemeinde SET GemeindeKommSt = TRUE");
    // The municipality that has it saves again without a word.
    Run<CGemeindeDlg>(IDD_GEMEINDE_LISTE, IDD_GEMEINDE, IDC_DB_EDIT, [&](CDialog& d) {
        EXPECT_TRUE(Checked(d, 0, IDC_GEMEINDE_KOMMST));
        // 90001 is in the directory; an unlisted code would raise its own question and spoil the
        // check for no messages.
        ui.Type(d, IDC_GEMEINDE_KENNZIFFER, "90001");
        ui.PressOK(d);
    });
    EXPECT_TRUE(ui.Messages().empty());
    NewGemeinde([&](CDialog& d) {
        EXPECT_FALSE(Checked(d, 0, IDC_GEMEINDE_KOMMST));
        ui.Click(d, IDC_GEMEINDE_KOMMST);
        ui.PressOK(d);
        EXPECT_EQ(MessageTexts(),
                  std::vector<std::string>{"Es ist bereits eine Gemeinde als Zielgemeinde der Kommunalsteuer-Erklärung "
                                           "angegeben.\nÜberprüfen Sie die Einstellungen der anderen Gemeinden!"});
        // Page 0 means the record dialog itself. The extra parentheses keep the macro from
        // splitting the braces at the comma.
        EXPECT_EQ(Focus(), (FocusAt{0, IDC_GEMEINDE_KOMMST}));
        // The refused save leaves the dialog open, so the test has to close it.
        ui.PressCancel(d);
    });
}

// The code is compared as typed: a leading zero is not in the directory.
TEST_F(PayeeDlgTest, AMunicipalityCodeWithALeadingZeroAsks)
{
    const std::string question = "Die Gemeinde-Kennziffer konnte nicht im Gemeindeverzeichnis gefunden werden!\n\nSind "
                                 "Sie sicher, dass Sie trotzdem fortfahren wollen?";
    NewGemeinde([&](CDialog& d) {
        ui.Type(d, IDC_GEMEINDE_KENNZIFFER, "010101");
        ui.AnswerNextMessageBox(IDNO);
        ui.PressOK(d);
        EXPECT_EQ(MessageTexts(), std::vector<std::string>{question});
        EXPECT_EQ(Focus(), (FocusAt{0, IDC_GEMEINDE_KENNZIFFER}));
        ui.Type(d, IDC_GEMEINDE_KENNZIFFER, "10101");
        ui.PressOK(d);
    });
    // Still one message: the second OK, with the listed code, asked nothing.
    EXPECT_EQ(MessageTexts().size(), 1u);
    // A single row shows that the save answered with No stored nothing.
    EXPECT_EQ(Rows("SELECT GemeindeKennziffer FROM Gemeinde"), "10101\n");
}

TEST_F(PayeeDlgTest, TheCodeSearchTakesCodeAndNameFromTheDirectory)
{
    ui.OnDialog(IDD_SEARCH_GEMEINDE, [&](CDialog& s) {
        // The search starts with the postcode that NewGemeinde typed into the record.
        EXPECT_EQ(s.GetDlgItemText(IDC_DB_SEARCH), "7000");
        ASSERT_FALSE(ListRows(s).empty());
        EXPECT_EQ(ListRows(s)[0].substr(0, 10), "10101\t7000");
        ui.PressOK(s);
    });
    NewGemeinde([&](CDialog& d) {
        // Emptied so that the code read back below can only come from the search.
        ui.Type(d, IDC_GEMEINDE_KENNZIFFER, "");
        ui.Click(d, IDC_GEMEINDE_SUCHEN);
        EXPECT_EQ(d.GetDlgItemText(IDC_GEMEINDE_KENNZIFFER), "10101");
        EXPECT_EQ(d.GetDlgItemText(IDC_GEMEINDE_POLITISCH), "Eisenstadt");
        ui.PressCancel(d);
    });
}

// Vienna is found by its name (after the municipalities named like it, in
// the order of the codes) and by a district's postcode; the choice takes the
// code and the name only, and the federal state stays as the clerk set it.
TEST_F(PayeeDlgTest, ViennaIsFoundByNameAndByPostcodeAndTheStateStaysTheClerks)
{
    const std::string vienna1100 = "90001\t1100\tWien\t\tWien";
    ui.OnDialog(IDD_SEARCH_GEMEINDE, [&](CDialog& s) {
        ui.Type(s, IDC_DB_SEARCH, "wien");
        const std::vector<std::string> byName = ListRows(s);
        // Code 90001 appears once for each of Vienna's 23 districts. The tab in the compared text
        // keeps longer codes with the same start out of the count.
        EXPECT_EQ(std::count_if(byName.begin(), byName.end(),
                                [](const std::string& row) { return row.rfind("90001\t", 0) == 0; }),
                  23);
        EXPECT_NE(std::find(byName.begin(), byName.end(), vienna1100), byName.end());
        ui.Type(s, IDC_DB_SEARCH, "1100");
        const std::vector<std::string> byPostcode = ListRows(s);
        EXPECT_NE(std::find(byPostcode.begin(), byPostcode.end(), vienna1100), byPostcode.end());
        // Both words must match, which narrows the list to one row, so OK can take no other.
        ui.Type(s, IDC_DB_SEARCH, "wien 1100");
        EXPECT_EQ(ListRows(s), std::vector<std::string>{vienna1100});
        ui.PressOK(s);
    });
    NewGemeinde([&](CDialog& d) {
        ui.Click(d, IDC_GEMEINDE_SUCHEN);
        EXPECT_EQ(d.GetDlgItemText(IDC_GEMEINDE_KENNZIFFER), "90001");
        EXPECT_EQ(d.GetDlgItemText(IDC_GEMEINDE_POLITISCH), "Wien");
        // Burgenland comes from NewGemeinde; taking over Wien must not change it.
        EXPECT_EQ(d.GetDlgItemText(IDC_GEMEINDE_BUNDESLAND), "Burgenland");
        ui.PressCancel(d);
    });
}

// A municipality with a rate of its own for the payroll month names it.
TEST_F(PayeeDlgTest, AnIndividualMunicipalTaxRateIsNamed)
{
    const LONG eigen = SeedGemeinde("Wien", 8);
    SeedGemeinde("Graz", 5);
    CDateTime monat = app.App().GetPeriod();
    monat.SetFirstDayOfMonth();
    // Rates count in hundredths of a percent: 250 is shown as 2,5%, and 300 as 3 without decimals.
    g_BerDaten.AddBerDatenParam(1, monat, CDateTime(), eigen, 250);
    auto form = ListForm(IDD_GEMEINDE_LISTE);
    CGemeindeDlg dlg(form.get(), nullptr);
    std::vector<std::string> texts;
    // One handler for each of the two openings below, Graz first and then Wien, so the texts
    // arrive in that order. Run is no help here, as it opens one record only.
    ui.OnDialog(IDD_GEMEINDE, [&](CDialog& d) {
        texts.push_back(Text(d, IDD_GEMEINDE_ALLG, IDC_GEMEINDE_SATZ_INFO));
        ui.PressCancel(d);
    });
    ui.OnDialog(IDD_GEMEINDE, [&](CDialog& d) {
        texts.push_back(Text(d, IDD_GEMEINDE_ALLG, IDC_GEMEINDE_SATZ_INFO));
        ui.PressCancel(d);
    });
    ui.OnDialog(IDD_GEMEINDE_LISTE, [&](CDialog& d) {
        for (const char* name : {"Graz", "Wien"}) {
            ui.Select(d, IDC_DB_LIST, name);
            ui.Click(d, IDC_DB_EDIT);
        }
        ui.PressOK(d);
    });
    dlg.DoModalEx();
    EXPECT_EQ(texts, (std::vector<std::string>{"", "Berechnung der KommSt erfolgt mittels dem individuellen Satz idHv "
                                                   "2,5%."}));
    EXPECT_EQ(FormatKommStSatz(300), "3");
    EXPECT_EQ(FormatKommStSatz(275), "2,75");
}

// The bank checks of the three payees side by side: a fund and a
// municipality only with a sender account, a union always.
TEST_F(PayeeDlgTest, TheBankChecksOfFundsMunicipalitiesAndUnions)
{
    const char* const kKonto =
        "Bei Angabe einer Kontoverbindung müssen sowohl \"Konto-Nr.\" als auch \"BLZ\" befüllt werden!";
    const char* const kGemeindeKonto = "Bei Angabe einer Absender-Kontoverbindung und Auswahl einer "
                                       "Inlandsüberweisung müssen sowohl \"Konto-Nr.\" als auch \"BLZ\" befüllt "
                                       "werden!";
    // Only the start of this message is compared; the loop below cuts the shown text down to it.
    const std::string bankErrorStart = "Bei Auswahl eines Bankkontos und Angabe einer SEPA-Kontoverbindung";
    const char* const kIban =
        "Die Prüfziffer der angegebenen IBAN ist nicht korrekt!\n\nSind Sie sicher, dass Sie trotzdem fortfahren wollen?";
    enum Payee { KASSA, GEMEINDE, GEWERKSCHAFT };
    struct Case {
        const char* name;
        Payee payee;
        bool sender;
        bool sepa;
        std::vector<std::pair<int, std::string>> values;
        std::vector<int> answers;
        std::vector<std::string> messages;
        UINT focus;  // 0: saved
    };
    // A refused save puts the focus on the field still empty, or on the account number when both
    // are. For a union, both fields empty is accepted and only a half-filled pair is refused. The
    // BIC "X" is enough to count as filled, so that case gets as far as the check digits of the
    // IBAN.
    const Case cases[] = {
        {"Kasse mit Absender ohne Konto", KASSA, true, false, {}, {}, {kKonto}, IDC_PAYEE_KONTONR},
        {"Kasse ohne Absender ohne Konto", KASSA, false, false, {}, {IDYES}, {}, 0},
        {"Kasse mit Absender, nur BLZ",
         KASSA,
         true,
         false,
         {{IDC_PAYEE_BLZ, "20111"}},
         {},
         {kKonto},
         IDC_PAYEE_KONTONR},
        {"Gemeinde mit Absender, nur Konto",
         GEMEINDE,
         true,
         false,
         {{IDC_PAYEE_KONTONR, "123"}},
         {},
         {kGemeindeKonto},
         IDC_PAYEE_BLZ},
        {"Gemeinde mit Absender, IBAN ohne BIC",
         GEMEINDE,
         true,
         true,
         {{IDC_PAYEE_IBAN, "AT611904300234573201"}},
         {},
         {bankErrorStart},
         IDC_PAYEE_BIC},
        {"Gemeinde mit Absender, falsche IBAN",
         GEMEINDE,
         true,
         true,
         {{IDC_PAYEE_IBAN, "AT621904300234573201"}, {IDC_PAYEE_BIC, "X"}},
         {IDNO},
         {kIban},
         IDC_PAYEE_IBAN},
        {"Gewerkschaft nur BLZ",
         GEWERKSCHAFT,
         false,
         false,
         {{IDC_PAYEE_BLZ, "20111"}},
         {},
         {kKonto},
         IDC_PAYEE_KONTONR},
        {"Gewerkschaft ohne Konto und BLZ", GEWERKSCHAFT, false, false, {}, {}, {}, 0},
        {"Gewerkschaft ohne IBAN und BIC", GEWERKSCHAFT, false, true, {}, {}, {}, 0},
        {"Gewerkschaft nur BIC",
         GEWERKSCHAFT,
         false,
         true,
         {{IDC_PAYEE_BIC, "X"}},
         {},
         {bankErrorStart},
         IDC_PAYEE_IBAN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Messages add up over the loop; each case must see only its own.
        ui.ClearMessages();
        const UINT page = c.payee == KASSA      ? IDD_KASSA_BANK
                          : c.payee == GEMEINDE ? IDD_GEMEINDE_BANK
                                                : IDD_GEWERKSCHAFT_BANK;
        // Earlier cases have saved records, so a refused save is measured against the content just
        // before it, not against an empty database.
        const std::string before = Content();
        auto input = [&](CDialog& d) {
            CWnd& bank = OpenPage(d, page);
            if (c.sender)
                SelectStarting(bank, IDC_PAYEE_ABSENDER, "Hausbank");
            // Chosen explicitly because the defaults differ: a new fund starts on account number,
            // the other two on IBAN.
            ui.Click(bank, c.sepa ? IDC_PAYEE_SEPA : IDC_PAYEE_KONTO);
            for (const auto& [id, text] : c.values)
                ui.Type(bank, id, text);
            for (int answer : c.answers)
                ui.AnswerNextMessageBox(answer);
            ui.PressOK(d);
            // Only a refused save leaves the dialog open. The focus has to be read before Cancel
            // closes it.
            if (c.focus) {
                EXPECT_EQ(Focus(), (FocusAt{page, c.focus}));
                ui.PressCancel(d);
            }
        };
        if (c.payee == KASSA)
            NewKassa(input);
        else if (c.payee == GEMEINDE)
            NewGemeinde(input);
        else
            NewGewerkschaft(input);
        std::vector<std::string> shown = MessageTexts();
        for (std::string& text : shown)
            if (text.rfind(bankErrorStart, 0) == 0)
                text = bankErrorStart;
        // The bank check comes before this question, so a refused fund never reaches it. A saved
        // fund shows it last, and it is dropped to keep the table to bank messages.
        if (c.payee == KASSA && !c.focus)
            shown.pop_back();  // the question about the missing contribution account
        EXPECT_EQ(shown, c.messages);
        if (c.focus) {
            EXPECT_EQ(Content(), before);
        }
    }
}

// Without a contribution account a fund asks and, on No, shows the list of
// accounts with the focus on "&Neu"; a retired fund does not ask.
TEST_F(PayeeDlgTest, AFundWithoutContributionAccountAsks)
{
    const std::string question = "Die Krankenkasse kann nicht verwendet werden, wenn keine Beitragskontonummer "
                                 "eingegeben wird!\n\nSind Sie sicher, dass Sie trotzdem fortfahren wollen?";
    NewKassa([&](CDialog& d) {
        ui.AnswerNextMessageBox(IDNO);
        ui.PressOK(d);
        EXPECT_EQ(MessageTexts(), std::vector<std::string>{question});
        EXPECT_EQ(Focus(), (FocusAt{IDD_KASSA_DGKONTEN, IDC_DB_NEW}));
        // No queued answer follows: once the fund is retired, OK must save without asking.
        ui.Click(d, IDC_AUSGEREIHT);
        ui.PressOK(d);
    });
    EXPECT_EQ(MessageTexts().size(), 1u);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Kassa WHERE ausgereiht <> FALSE"), 1);
}

// A contribution account entered while the fund is new belongs to it once
// the fund is saved, and the fund saves without the question.
TEST_F(PayeeDlgTest, AContributionAccountOfANewFundBelongsToIt)
{
    // Registered first, because the click on New inside the fund's page opens this dialog at once.
    ui.OnDialog(IDD_KASSA_DGKONTO, [&](CDialog& k) {
        ui.Type(k, IDC_ACC_BEZEICHNUNG, "Arbeiter");
        ui.Type(k, IDC_KASSA_DGKONTONR, "123456789");
        ui.PressOK(k);
    });
    NewKassa([&](CDialog& d) {
        ui.Click(OpenPage(d, IDD_KASSA_DGKONTEN), IDC_DB_NEW);
        EXPECT_EQ(ListRows(OpenPage(d, IDD_KASSA_DGKONTEN)), std::vector<std::string>{"Arbeiter\t123456789"});
        ui.PressOK(d);
    });
    EXPECT_TRUE(ui.Messages().empty());
    // The inner join yields the account only if it carries the key of a stored fund, so this row
    // proves the link and not just the insert.
    EXPECT_EQ(Rows("SELECT Kassa.Bezeichnung, KassaDGKonto.DGKontoNr FROM KassaDGKonto INNER JOIN Kassa ON "
                   "KassaDGKonto.KassaNr = Kassa.KassaNr"),
              "BKK Muster\t123456789\n");

    // Opened again, the fund lists its own accounts only.
    const LONG andere = Scalar("SELECT MIN(KassaNr) FROM Kassa");
    Insert(DBID_KASSADGKONTO, {{"KassaNr", std::to_string(andere)}, {"Bezeichnung", "Fremd"}, {"DGKontoNr", "9"}});
    auto form = ListForm(IDD_KASSA_LISTE);
    CKassaDlg dlg(form.get(), nullptr);
    ui.OnDialog(IDD_KASSA, [&](CDialog& d) {
        EXPECT_EQ(d.GetDlgItemText(IDC_ACC_BEZEICHNUNG), "BKK Muster");
        EXPECT_EQ(ListRows(OpenPage(d, IDD_KASSA_DGKONTEN)), std::vector<std::string>{"Arbeiter\t123456789"});
        ui.PressCancel(d);
    });
    ui.OnDialog(IDD_KASSA_LISTE, [&](CDialog& d) {
        // Selected by name, since other funds are in the list and the new one need not be its
        // first row.
        ui.Select(d, IDC_DB_LIST, "BKK Muster");
        ui.Click(d, IDC_DB_EDIT);
        ui.PressOK(d);
    });
    dlg.DoModalEx();
}

}  // namespace
