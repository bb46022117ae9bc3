// The bank-account, cost-centre and bookkeeping-account dialogs: the bank
// code that names the bank, the bank account's save check, the retired cost
// centres, and the deletes that rows of other tables still refer to.
#include "tests/dialogs/master/MasterFixture.h"

#include "db/TableIds.h"
#include "db/TableRegistry.h"
#include "dialogs/master/accounts/AccountTemplates.h"
#include "dialogs/master/accounts/BankKontoDlg.h"
#include "dialogs/master/accounts/KostenstelleDlg.h"
#include "forms/WndDBExt.h"

#include <functional>
#include <utility>

namespace {

// Runs the list dialogs for bank accounts, cost centres and bookkeeping accounts against a test
// database and checks messages, focus and the rows left behind. RunList opens a list, lets the
// test act in it and closes it with OK; NewBankKonto and Delete build on it. Because the dialogs
// are modal, their handlers and the answers to message boxes have to be registered before the step
// that opens them. Messages collect in the shared ui object, so tests that compare several rounds
// clear them in between.
const char* const kVerwendet = "Datensatz kann nicht gelöscht werden, da Datensätze in der Datenbank existieren, "
                               "die sich auf diesen beziehen (%s)!";
const char* const kLoeschen = "Sind Sie sicher, dass Sie den Datensatz löschen wollen?";

std::string Verwendet(const std::string& table)
{
    // Works on a copy of the template and replaces the two characters "%s", so
    // Verwendet("Betrieb") ends in "(Betrieb)!".
    std::string text = kVerwendet;
    return text.replace(text.find("%s"), 2, table);
}

class AccountDlgTest : public MasterTest {
protected:
    // Registers the handler first, because DoModalEx() returns only after the dialog has closed.
    // The handler presses OK once the action is done, so an action must leave the list open and
    // finish any dialog it opened on top.
    template <class TList>
    void RunList(WORD formId, std::function<void(CDialog&)> action)
    {
        auto form = ListForm(formId);
        TList dlg(form.get(), nullptr);
        ui.OnDialog(formId, [&, action](CDialog& d) {
            action(d);
            ui.PressOK(d);
        });
        EXPECT_EQ(dlg.DoModalEx(), IDOK);
    }
    // Two dialogs are nested here: clicking New in the list opens the edit dialog, whose handler
    // fills in the name and then runs the action. The action has to close the edit dialog itself
    // with OK or Cancel, since nothing here does so.
    void NewBankKonto(std::function<void(CDialog&)> action)
    {
        ui.OnDialog(IDD_BANKKONTO, [&, action](CDialog& d) {
            ui.Type(d, IDC_ACC_BEZEICHNUNG, "Hausbank");
            action(d);
        });
        RunList<CBankKontoDlg>(IDD_BANKKONTO_LISTE, [&](CDialog& d) { ui.Click(d, IDC_DB_NEW); });
    }
    // Deletes the list's row of that first cell, answering the question Yes.
    template <class TList>
    void Delete(WORD formId, const std::string& row)
    {
        // The answer is queued before the list opens, as the question appears while the click on
        // Delete is still being handled.
        ui.AnswerNextMessageBox(IDYES);
        RunList<TList>(formId, [&](CDialog& d) {
            ui.Select(d, IDC_DB_LIST, row);
            ui.Click(d, IDC_DB_DELETE);
        });
    }
};

// A known bank code names its bank's EDI identification at once: the one
// the program knows for the code, else the bank's BIC; an unknown code
// leaves the field as it is, and "..." says so. An empty code is a code
// that is not in the list: "..." gives the same message.
TEST_F(AccountDlgTest, TheBankCodeNamesTheBank)
{
    const std::vector<std::string> notFound = {"Für diese BLZ kann keine EDI-Kennung gefunden werden!\n\n"
                                               "Sie stellt evtl. keine gültige BLZ dar ..."};
    NewBankKonto([&](CDialog& d) {
        for (const auto& [blz, edi] : {std::pair{"11000", "ATCABV"}, std::pair{"10000", "ATKONTROLLBANK"},
                                       std::pair{"12000", "BKAUATWW"}, std::pair{"20111", "GIBAATWW"}}) {
            // Typing alone has to trigger the lookup; the button is not clicked for these four
            // codes. The first two show an identification known to the program, the last two a
            // BIC.
            ui.Type(d, IDC_BANK_BLZ, blz);
            EXPECT_EQ(d.GetDlgItemText(IDC_BANK_EDI), edi) << blz;
        }
        ui.Type(d, IDC_BANK_EDI, "EIGEN");
        ui.Type(d, IDC_BANK_BLZ, "99999");
        EXPECT_EQ(d.GetDlgItemText(IDC_BANK_EDI), "EIGEN");
        ui.Click(d, IDC_BANK_EDI_SUCHEN);
        EXPECT_EQ(MessageTexts(), notFound);
        EXPECT_EQ(ui.Messages()[0].icon, MB_ICONERROR);
        EXPECT_EQ(Focus(), (FocusAt{0, IDC_BANK_EDI}));
        // Without this, the second comparison would see the message twice, once for the unknown
        // code and once for the empty one.
        ui.ClearMessages();
        ui.Type(d, IDC_BANK_BLZ, "");
        ui.Click(d, IDC_BANK_EDI_SUCHEN);
        EXPECT_EQ(MessageTexts(), notFound);
        EXPECT_EQ(d.GetDlgItemText(IDC_BANK_EDI), "EIGEN");
        ui.PressCancel(d);
    });
}

TEST_F(AccountDlgTest, TheSaveCheckOfABankAccount)
{
    // Its check digits 61 are correct. The case of the wrong IBAN changes them to 62 and leaves
    // the rest as it is.
    const std::string iban = "AT611904300234573201";
    const char* const kSEPA =
        "Bei Angabe einer SEPA-Kontoverbindung müssen sowohl \"IBAN\" als auch \"BIC\" befüllt werden!";
    struct Case {
        const char* name;
        std::vector<std::pair<int, std::string>> values;
        std::vector<int> answers;
        std::vector<std::string> messages;
        UINT focus;  // 0: saved
    };
    // The cases separate refusals from questions: a missing counterpart is refused outright, while
    // a wrong check digit or an unknown bank code can be confirmed with Yes. The two kinds of
    // stray entry are treated differently: a BIC without an IBAN is refused even beside a complete
    // account number and bank code, but a bank code without an account number is accepted beside a
    // complete IBAN and BIC.
    const Case cases[] = {
        {"weder IBAN noch Konto",
         {},
         {},
         {"Es müssen entweder IBAN/BIC oder Kontonummer/BLZ angegeben werden!"},
         IDC_BANK_BIC},
        {"IBAN ohne BIC", {{IDC_BANK_IBAN, iban}}, {}, {kSEPA}, IDC_BANK_BIC},
        {"BIC ohne IBAN",
         {{IDC_BANK_KONTONR, "1234"}, {IDC_BANK_BLZ, "11000"}, {IDC_BANK_BIC, "BKAUATWW"}},
         {},
         {kSEPA},
         IDC_BANK_IBAN},
        {"Konto ohne BLZ",
         {{IDC_BANK_KONTONR, "1234"}},
         {},
         {"Bei Angabe einer Kontoverbindung müssen sowohl \"Nummer\" als auch \"BLZ\" befüllt werden!"},
         IDC_BANK_BLZ},
        {"falsche IBAN",
         {{IDC_BANK_IBAN, "AT621904300234573201"}, {IDC_BANK_BIC, "X"}},
         {IDNO},
         {"Die Prüfziffer der angegebenen IBAN ist nicht korrekt!\n\nSind Sie sicher, dass Sie trotzdem fortfahren "
          "wollen?"},
         IDC_BANK_IBAN},
        {"unbekannte BLZ",
         {{IDC_BANK_KONTONR, "1234"}, {IDC_BANK_BLZ, "99999"}},
         {IDNO},
         {"Für diese BLZ kann keine EDI-Kennung gefunden werden! Sie stellt evtl. keine gültige BLZ dar.\n\nSind "
          "Sie sicher, dass Sie trotzdem fortfahren wollen?"},
         IDC_BANK_BLZ},
        {"unbekannte BLZ, Ja",
         {{IDC_BANK_KONTONR, "1234"}, {IDC_BANK_BLZ, "99999"}},
         {IDYES},
         {"Für diese BLZ kann keine EDI-Kennung gefunden werden! Sie stellt evtl. keine gültige BLZ dar.\n\nSind "
          "Sie sicher, dass Sie trotzdem fortfahren wollen?"},
         0},
        {"nur IBAN und BIC", {{IDC_BANK_IBAN, iban}, {IDC_BANK_BIC, "BKAUATWW"}}, {}, {}, 0},
        {"BLZ ohne Konto neben IBAN",
         {{IDC_BANK_IBAN, iban}, {IDC_BANK_BIC, "BKAUATWW"}, {IDC_BANK_BLZ, "11000"}},
         {},
         {},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the account saved by an earlier case, so that the count at the end of each round
        // is either 0 or 1.
        Sql("DELETE FROM BankKonto");
        ui.ClearMessages();
        NewBankKonto([&](CDialog& d) {
            for (const auto& [id, text] : c.values)
                ui.Type(d, id, text);
            for (int answer : c.answers)
                ui.AnswerNextMessageBox(answer);
            ui.PressOK(d);
            // A refused save leaves the edit dialog open with the focus on the field to correct,
            // so it must be cancelled here. After a successful save, OK has already closed it.
            if (c.focus) {
                EXPECT_EQ(Focus(), (FocusAt{0, c.focus}));
                ui.PressCancel(d);
            }
        });
        EXPECT_EQ(MessageTexts(), c.messages);
        EXPECT_EQ(Scalar("SELECT COUNT(*) FROM BankKonto"), c.focus ? 0 : 1);
    }
}

// IBAN and BIC go together even with the "SEPA Rulebook" option, unlike the
// payees' bank pages.
TEST_F(AccountDlgTest, TheRulebookOptionDoesNotFreeABankAccountFromItsBic)
{
    Insert(DBID_OPTIONEN, {{"ExportBankRulebook60", "J"}, {"KScheinStichtag", "1"}});
    // The option row is inserted behind the application's back, so the options have to be loaded
    // again before the dialog opens.
    app.App().LoadOptions();
    NewBankKonto([&](CDialog& d) {
        ui.Type(d, IDC_BANK_IBAN, "AT611904300234573201");
        ui.PressOK(d);
        EXPECT_EQ(Focus(), (FocusAt{0, IDC_BANK_BIC}));
        ui.PressCancel(d);
    });
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM BankKonto"), 0);
}

// An account that an establishment uses is not deleted: the question, then
// the refusal naming the table; an unused one is deleted after the question.
TEST_F(AccountDlgTest, ABankAccountAnEstablishmentUsesIsNotDeleted)
{
    const LONG gebraucht =
        Insert(DBID_BANKKONTO, {{"Bezeichnung", "Betriebsratskonto"}, {"KontoNr", "1"}, {"BLZ", "11000"}});
    Insert(DBID_BANKKONTO, {{"Bezeichnung", "Altes Konto"}, {"KontoNr", "2"}, {"BLZ", "11000"}});
    // The establishment refers to the account by the key that Insert() returned, which is what
    // makes the first account undeletable.
    SeedBetrieb(SeedGemeinde("Wien", 8), {{"BetriebsratBankKontoNr", std::to_string(gebraucht)}});
    Delete<CBankKontoDlg>(IDD_BANKKONTO_LISTE, "Betriebsratskonto");
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{kLoeschen, Verwendet("Betrieb")}));
    Delete<CBankKontoDlg>(IDD_BANKKONTO_LISTE, "Altes Konto");
    EXPECT_EQ(Rows("SELECT Bezeichnung FROM BankKonto"), "Betriebsratskonto\n");
    // One delete was refused and one carried out, so the counter stands at 1: a refused delete
    // does not raise it, and neither do the rows inserted by the test.
    EXPECT_EQ(Scalar("SELECT DataCounter FROM MultiUser"), 1);
}

// A count that fails refuses the delete: the establishment's table cannot
// be read here (its name is unknown to the file), and the account it uses
// stays, with the database error shown instead of a delete attempt.
TEST_F(AccountDlgTest, ACountThatFailsRefusesTheDelete)
{
    const LONG gebraucht =
        Insert(DBID_BANKKONTO, {{"Bezeichnung", "Betriebsratskonto"}, {"KontoNr", "1"}, {"BLZ", "11000"}});
    SeedBetrieb(SeedGemeinde("Wien", 8), {{"BetriebsratBankKontoNr", std::to_string(gebraucht)}});
    WORD count = 0;
    const CDBTableDesc* builtIn = CTableRegistry::GetBuiltIn(count);
    // A copy is changed so that the built-in descriptions stay intact and can be installed again
    // afterwards.
    std::vector<CDBTableDesc> tables(builtIn, builtIn + count);
    for (CDBTableDesc& desc : tables)
        if (desc.nId == 163 && !desc.bVariant)
            desc.pszName = "BetriebUnlesbar";
    // The registry is given a pointer into the vector, so the vector has to stay alive and
    // unresized until the built-in table is back in place.
    CTableRegistry::Install(tables.data(), count);
    Delete<CBankKontoDlg>(IDD_BANKKONTO_LISTE, "Betriebsratskonto");
    // Restored before the first ASSERT, which could leave the test early and let the renamed table
    // reach later tests.
    CTableRegistry::Install(builtIn, count);
    ASSERT_EQ(ui.Messages().size(), 2u);
    EXPECT_NE(ui.Messages()[1].text.find("BetriebUnlesbar"), std::string::npos) << ui.Messages()[1].text;
    // A foreign key error would mean that the DELETE was sent and stopped only by the database;
    // its absence shows that the failed count already ended the attempt.
    EXPECT_EQ(ui.Messages()[1].text.find("FOREIGN KEY"), std::string::npos) << ui.Messages()[1].text;
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM BankKonto"), 1);
    EXPECT_EQ(Scalar("SELECT DataCounter FROM MultiUser"), 0);
}

TEST_F(AccountDlgTest, CostCentresAndBookkeepingAccountsInUseAreNotDeleted)
{
    const LONG kostenstelle = Insert(DBID_KOSTENSTELLE, {{"Nr", "10"}, {"Bezeichnung", "Verwaltung"}});
    Insert(DBID_LOHNART, {{"Nr", "100"}, {"Bezeichnung", "Gehalt"}, {"ArbKoStNr", std::to_string(kostenstelle)}});
    Delete<CKostenstelleDlg>(IDD_KOSTENSTELLE_LISTE, "10");
    // The confirmation question comes first, so the refusal is the last message.
    EXPECT_EQ(ui.LastMessage(), Verwendet("Lohnart"));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Kostenstelle"), 1);

    // Empties the table so that the closing list of numbers depends on nothing but the two
    // accounts inserted here.
    Sql("DELETE FROM FIBUKonto");
    const LONG steuer = Insert(DBID_FIBUKONTO, {{"Nr", "3540"}, {"Bezeichnung", "Verb. Finanzamt"}});
    Insert(DBID_FIBUKONTO, {{"Nr", "9999"}, {"Bezeichnung", "Unbenutzt"}});
    SeedBetrieb(SeedGemeinde("Wien", 8), {{"DBKontoNr", std::to_string(steuer)}});
    ui.ClearMessages();
    Delete<CFIBUKontoDlg>(IDD_FIBUKONTO_LISTE, "3540");
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{kLoeschen, Verwendet("Betrieb")}));
    ui.ClearMessages();
    Delete<CFIBUKontoDlg>(IDD_FIBUKONTO_LISTE, "9999");
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{kLoeschen});
    EXPECT_EQ(Rows("SELECT Nr FROM FIBUKonto"), "3540\n");
}

TEST_F(AccountDlgTest, ARetiredCostCentreIsListedWithAStarOnlyOnRequest)
{
    Insert(DBID_KOSTENSTELLE, {{"Nr", "10"}, {"Bezeichnung", "Verwaltung"}});
    Insert(DBID_KOSTENSTELLE, {{"Nr", "20"}, {"Bezeichnung", "Lager"}, {"ausgereiht", "J"}});
    RunList<CKostenstelleDlg>(IDD_KOSTENSTELLE_LISTE, [&](CDialog& d) {
        EXPECT_EQ(ListRows(d), std::vector<std::string>{"10\tVerwaltung"});
        // The click has to refill the open list at once, since the rows are read again without
        // reopening the dialog.
        ui.Click(d, IDC_AUSGEREIHT);
        EXPECT_EQ(ListRows(d), (std::vector<std::string>{"20 *\tLager", "10\tVerwaltung"}));  // by name
    });
}

}  // namespace
