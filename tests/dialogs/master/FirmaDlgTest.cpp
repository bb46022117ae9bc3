// The company dialog on the single row of Firma: the DVR-number rule, the
// nine steps of its save check as a table of cases, the dependent controls
// of its pages and the tax-office search, also as command 40213 opens it.
#include "tests/dialogs/master/MasterFixture.h"

#include "db/TableIds.h"
#include "dialogs/master/company/CompanyTemplates.h"
#include "dialogs/master/company/FirmaDlg.h"
#include "dialogs/master/search/SearchTemplates.h"
#include "forms/WndDBExt.h"
#include "platform/ui/ListCtrl.h"

#include <functional>

namespace {

// Compared in full with the shown message, so a change of wording in the dialog fails the test.
// The company's tax number and the adviser's both expect this same text.
const char* const kFalscheFA = "Die FA-Nr. oder die Steuer-Nr. sind falsch!\n\nSind Sie sicher, dass Sie die "
                               "fehlerhaften Daten verwenden wollen (dies kann zu Problemen bei der "
                               "Datenübertragung zum FA führen)?";
// Expected from CheckDVRNr itself and from both places where the dialog asks it: the company's DVR
// number and the adviser's.
const char* const kDVRNichtNumerisch =
    "Die DVR-Nr. darf nur numerische Zeichen enthalten!\n\nSind Sie sicher, dass Sie die fehlerhafte DVR-Nr. "
    "verwenden wollen (dies kann zu Problemen bei der Datenübertragung zur SV bzw. zum FA führen)?";

// Gives each test one fresh Firma row and one bank account, and drives the dialog modally through
// Run. What a test types reaches the table only if the dialog ends with OK.
class FirmaDlgTest : public MasterTest {
protected:
    void SetUp() override
    {
        MasterTest::SetUp();
        // A fatal assertion in the base SetUp leaves only that function, so without this test the
        // inserts below would run on a half-built fixture.
        if (HasFailure())
            return;
        NeueFirma();
        bankKonto = Insert(DBID_BANKKONTO, {{"Bezeichnung", "Hausbank"}, {"KontoNr", "1234"}, {"BLZ", "20111"}});
    }

    // Deletes before it inserts, so the table holds exactly one row. The table of save cases calls
    // it again for each case, because a saved DVR number such as "12a" would otherwise raise its
    // question in the cases after it.
    void NeueFirma()
    {
        Sql("DELETE FROM Firma");
        Insert(DBID_FIRMA, {{"Bezeichnung", "Muster GmbH"}, {"Monat", "01.01.2026"}});
    }
    // The dialog over the row as the command opens it; the action acts on
    // it. The result; after OK the row is written.
    INT_PTR Run(std::function<void(CDialog&)> action, BOOL search = FALSE)
    {
        CDBData firma(IDD_FIRMA, &db);
        // The row must be in edit mode before the dialog gets it. EXPECT is used because a fatal
        // ASSERT cannot stand in a function that returns a value.
        EXPECT_TRUE(firma.MoveFirst() && firma.Edit());
        // Registered before DoModalEx, which returns only when the dialog has closed. The action
        // therefore has to close it itself, with OK, or with Cancel where OK was refused.
        ui.OnDialog(IDD_FIRMA, action);
        CFirmaDlg dlg(&firma, nullptr, search);
        const INT_PTR result = dlg.DoModalEx();
        // After OK the caller still has to write the row. Any other result drops the pending edit,
        // which leaves the stored row as it was.
        if (result == IDOK) {
            EXPECT_TRUE(firma.Update());
        } else {
            firma.CancelUpdate();
        }
        return result;
    }
    void SenderAccount(CDialog& d)
    {
        // Picks the account that SetUp inserted by the start of its list entry. Choosing a sender
        // account is what brings the bank check into play; without one, the SEPA case below saves
        // with an empty IBAN.
        SelectStarting(OpenPage(d, IDD_FIRMA_FABANK), IDC_FIRMA_FA_BANKKONTO, "Hausbank");
    }

    LONG bankKonto = 0;
};

TEST_F(FirmaDlgTest, CheckDVRNrAcceptsDigitsAndAsksAboutAnythingElse)
{
    struct Case {
        const char* text;
        int answer;  // 0: no question
        BOOL accepted;
    };
    // The same text "123-4567" comes once with Yes and once with No, so the result is shown to
    // follow the answer and not the text. The empty number passes without a question.
    const Case cases[] = {
        {"", 0, TRUE},           {"1234567", 0, TRUE}, {"123-4567", IDYES, TRUE}, {"123-4567", IDNO, FALSE},
        {"DVR 12", IDNO, FALSE},
    };
    for (const Case& c : cases) {
        ui.ClearMessages();
        // Queued before the call, since the question is asked and answered inside CheckDVRNr.
        if (c.answer)
            ui.AnswerNextMessageBox(c.answer);
        EXPECT_EQ(CheckDVRNr(c.text), c.accepted) << c.text;
        // The return value alone cannot tell silent acceptance from a question answered Yes, so
        // the messages are compared as well.
        EXPECT_EQ(MessageTexts(), c.answer ? std::vector<std::string>{kDVRNichtNumerisch} : std::vector<std::string>{})
            << c.text;
    }
}

// Each step of the save check in its order: the message, where the focus
// lands, and whether the row was written; the questions answered No unless
// the case says Yes.
TEST_F(FirmaDlgTest, TheNineStepsOfTheSaveCheck)
{
    // Its check digits 61 are right by the modulo 97 rule for IBANs. The wrong one used further
    // down differs only in having 62 there.
    const std::string iban = "AT611904300234573201";
    struct Case {
        const char* name;
        std::function<void(CDialog&)> input;
        std::vector<int> answers;
        std::vector<std::string> messages;
        // The page and the control on it; page 0 is the dialog itself. Control 0 marks a case that
        // saves, and the loop below branches on it.
        FocusAt focus;  // {0, 0}: saved
    };
    // Builds an input step for one page, or for the dialog itself when page is 0. The inner lambda
    // copies page and values because it runs long after typeOn has returned.
    auto typeOn = [this](UINT page, std::vector<std::pair<UINT, std::string>> values) {
        return [this, page, values](CDialog& d) {
            CWnd& p = page ? OpenPage(d, page) : d;
            // Typed in the order given, which matters for the adviser: his other fields stay
            // closed until his name is entered, so the name comes first in each list.
            for (const auto& [id, text] : values)
                ui.Type(p, static_cast<int>(id), text);
        };
    };
    // Runs a before b. The SEPA cases rely on this, as the IBAN and BIC fields open only after the
    // SEPA box is clicked.
    auto both = [](std::function<void(CDialog&)> a, std::function<void(CDialog&)> b) {
        return [a, b](CDialog& d) {
            a(d);
            b(d);
        };
    };
    auto sender = [this](CDialog& d) { SenderAccount(d); };
    auto sepa = [this](CDialog& d) { ui.Click(OpenPage(d, IDD_FIRMA_FABANK), IDC_FIRMA_FA_SEPA); };
    // Only the start of this message is fixed here; the loop cuts the shown text down to it before
    // comparing.
    const std::string bankErrorStart = "Bei Auswahl eines Bankkontos und Angabe einer SEPA-Kontoverbindung";
    // The tax numbers differ in their last digit: with office 03, the digits 031234560 give a Luhn
    // sum of 30 and pass, while 031234567 gives 37 and raises the question. The last case saves
    // with the BIC "X", so a filled field is enough there.
    const Case cases[] = {
        {"DVR-Nr. mit Buchstaben",
         typeOn(0, {{IDC_FIRMA_DVRNR, "12a"}}),
         {IDNO},
         {kDVRNichtNumerisch},
         {0, IDC_FIRMA_DVRNR}},
        {"DVR-Nr. mit Buchstaben, Ja", typeOn(0, {{IDC_FIRMA_DVRNR, "12a"}}), {IDYES}, {kDVRNichtNumerisch}, {0, 0}},
        {"falsche Steuer-Nr.",
         typeOn(IDD_FIRMA_FA, {{IDC_FIRMA_FANR, "03"}, {IDC_FIRMA_FA_STEUERNR, "1234567"}}),
         {IDNO},
         {kFalscheFA},
         {IDD_FIRMA_FA, IDC_FIRMA_FANR}},
        {"richtige Steuer-Nr.",
         typeOn(IDD_FIRMA_FA, {{IDC_FIRMA_FANR, "03"}, {IDC_FIRMA_FA_STEUERNR, "123/4560"}}),
         {},
         {},
         {0, 0}},
        {"zu lange FA-Nr.",
         typeOn(IDD_FIRMA_FA, {{IDC_FIRMA_FANR, "123"}}),
         {IDNO},
         {"Die FA-Nr. darf maximal 2 numerische Zeichen enthalten!\n\nSind Sie sicher, dass Sie die fehlerhafte "
          "FA-Nr. verwenden wollen (dies kann zu Problemen bei der Datenübertragung zum FA führen)?"},
         {IDD_FIRMA_FA, IDC_FIRMA_FANR}},
        {"falsche Steuer-Nr. des Beraters",
         typeOn(IDD_FIRMA_BERATER, {{IDC_FIRMA_BERATER, "Kanzlei"},
                                    {IDC_FIRMA_BERATER_DVRNR, "1234567"},
                                    {IDC_FIRMA_BERATER_FANR, "03"},
                                    {IDC_FIRMA_BERATER_STEUERNR, "1234567"}}),
         {IDNO},
         {kFalscheFA},
         {IDD_FIRMA_BERATER, IDC_FIRMA_BERATER_FANR}},
        {"DVR-Nr. des Beraters mit Buchstaben",
         typeOn(IDD_FIRMA_BERATER, {{IDC_FIRMA_BERATER, "Kanzlei"}, {IDC_FIRMA_BERATER_DVRNR, "x1"}}),
         {IDNO},
         {kDVRNichtNumerisch},
         {IDD_FIRMA_BERATER, IDC_FIRMA_BERATER_DVRNR}},
        {"Berater ohne DVR-Nr.",
         typeOn(IDD_FIRMA_BERATER, {{IDC_FIRMA_BERATER, "Kanzlei"}}),
         {IDNO},
         {"Wenn Sie keine DVR-Nr. für den Steuerberater eingeben, kann es zu Problemen bei der Übertragung mit ELDA "
          "kommen!\n\nSind Sie sicher, dass Sie trotzdem fortfahren wollen?"},
         {IDD_FIRMA_BERATER, IDC_FIRMA_BERATER_DVRNR}},
        {"kein Absenderkonto: keine Bankprüfung", sepa, {}, {}, {0, 0}},
        {"Absenderkonto ohne BLZ",
         both(sender, typeOn(IDD_FIRMA_FABANK, {{IDC_FIRMA_FA_KONTONR, "12345"}})),
         {},
         {"Bei Auswahl eines Absenderkontos für die Finanzamtskontoverbindung müssen sowohl \"BLZ\" als auch "
          "\"Konto-Nr.\" des Finanzamts befüllt werden!"},
         {IDD_FIRMA_FABANK, IDC_FIRMA_FA_BLZ}},
        {"Absenderkonto ohne Konto-Nr.",
         both(sender, typeOn(IDD_FIRMA_FABANK, {{IDC_FIRMA_FA_BLZ, "01000"}})),
         {},
         {"Bei Auswahl eines Absenderkontos für die Finanzamtskontoverbindung müssen sowohl \"BLZ\" als auch "
          "\"Konto-Nr.\" des Finanzamts befüllt werden!"},
         {IDD_FIRMA_FABANK, IDC_FIRMA_FA_KONTONR}},
        {"Absenderkonto, IBAN ohne BIC",
         both(both(sender, sepa), typeOn(IDD_FIRMA_FABANK, {{IDC_FIRMA_FA_IBAN, iban}})),
         {},
         {bankErrorStart},
         {IDD_FIRMA_FABANK, IDC_FIRMA_FA_BIC}},
        {"Absenderkonto, IBAN mit falscher Prüfziffer",
         both(both(sender, sepa),
              typeOn(IDD_FIRMA_FABANK, {{IDC_FIRMA_FA_IBAN, "AT621904300234573201"}, {IDC_FIRMA_FA_BIC, "BKAUATWW"}})),
         {IDNO},
         {"Die Prüfziffer der angegebenen IBAN ist nicht korrekt!\n\nSind Sie sicher, dass Sie trotzdem "
          "fortfahren wollen?"},
         {IDD_FIRMA_FABANK, IDC_FIRMA_FA_IBAN}},
        {"Absenderkonto, IBAN und BIC",
         both(both(sender, sepa), typeOn(IDD_FIRMA_FABANK, {{IDC_FIRMA_FA_IBAN, iban}, {IDC_FIRMA_FA_BIC, "X"}})),
         {},
         {},
         {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui.ClearMessages();
        NeueFirma();
        // Taken after the reset and before the dialog, so that a refused save can be shown to have
        // written nothing.
        const std::string before = Content();
        const INT_PTR result = Run([&](CDialog& d) {
            c.input(d);
            for (int answer : c.answers)
                ui.AnswerNextMessageBox(answer);
            ui.PressOK(d);
            // A refused save leaves the dialog open. The focus has to be read now, and Cancel is
            // needed to let Run return.
            if (c.focus.control) {
                EXPECT_EQ(Focus(), c.focus);
                ui.PressCancel(d);
            }
        });
        std::vector<std::string> shown = MessageTexts();
        // Reduces the long bank message to its known start; other messages stay whole and are
        // compared in full.
        for (std::string& text : shown)
            if (text.rfind(bankErrorStart, 0) == 0)
                text = bankErrorStart;
        EXPECT_EQ(shown, c.messages);
        EXPECT_EQ(result, c.focus.control ? IDCANCEL : IDOK);
        if (c.focus.control) {
            EXPECT_EQ(Content(), before);
        }
    }
}

TEST_F(FirmaDlgTest, TheRulebookOptionLetsTheBicStayEmpty)
{
    Insert(DBID_OPTIONEN, {{"ExportBankRulebook60", "J"}, {"KScheinStichtag", "1"}});
    // The options are loaded again after the insert so that the running application works with the
    // new row.
    app.App().LoadOptions();
    // The same input without this option is refused in the table above, with the focus on the BIC.
    EXPECT_EQ(Run([&](CDialog& d) {
                  SenderAccount(d);
                  CWnd& bank = OpenPage(d, IDD_FIRMA_FABANK);
                  ui.Click(bank, IDC_FIRMA_FA_SEPA);
                  ui.Type(bank, IDC_FIRMA_FA_IBAN, "AT611904300234573201");
                  ui.PressOK(d);
              }),
              IDOK);
    // The empty BIC is stored as NULL, not as an empty string.
    EXPECT_EQ(Rows("SELECT FASEPAAktiv, FASEPAIBAN, FASEPABIC FROM Firma"), "1\tAT611904300234573201\tNULL\n");
}

// No with Shift held leaves the IBAN with correct check digits on the
// clipboard.
TEST_F(FirmaDlgTest, AWrongIbanAnsweredNoWithShiftGoesCorrectedToTheClipboard)
{
    Run([&](CDialog& d) {
        SenderAccount(d);
        CWnd& bank = OpenPage(d, IDD_FIRMA_FABANK);
        ui.Click(bank, IDC_FIRMA_FA_SEPA);
        ui.Type(bank, IDC_FIRMA_FA_IBAN, "AT621904300234573201");
        ui.Type(bank, IDC_FIRMA_FA_BIC, "BKAUATWW");
        // Shift must be down before OK is pressed, because the question is answered during that
        // call. It is released afterwards so that Cancel runs without it.
        ui.SetKeyDown(VK_SHIFT, true);
        ui.AnswerNextMessageBox(IDNO);
        ui.PressOK(d);
        ui.SetKeyDown(VK_SHIFT, false);
        EXPECT_EQ(Focus(), (FocusAt{IDD_FIRMA_FABANK, IDC_FIRMA_FA_IBAN}));
        ui.PressCancel(d);
    });
    // Only the check digits change, from 62 to 61; the rest is the number as typed.
    EXPECT_EQ(ui.Host().GetClipboard("text"), std::optional<std::string>("AT611904300234573201"));
}

TEST_F(FirmaDlgTest, TheDependentControlsOfThePages)
{
    Run([&](CDialog& d) {
        // Without an adviser's name his other particulars are closed.
        for (UINT id : {1751u, 1752u, 1753u, 1843u, 1862u, 1863u, 1754u, 1755u, 1756u})
            EXPECT_FALSE(Enabled(d, IDD_FIRMA_BERATER, id)) << id;
        EXPECT_TRUE(Enabled(d, IDD_FIRMA_BERATER, IDC_FIRMA_BERATER_UEBERMITTELT));
        ui.Type(OpenPage(d, IDD_FIRMA_BERATER), IDC_FIRMA_BERATER, "Kanzlei Berger");
        for (UINT id : {1751u, 1754u, 1756u})
            EXPECT_TRUE(Enabled(d, IDD_FIRMA_BERATER, id)) << id;

        // Account number and bank code, or IBAN and BIC.
        EXPECT_TRUE(Enabled(d, IDD_FIRMA_FABANK, IDC_FIRMA_FA_KONTONR));
        EXPECT_FALSE(Enabled(d, IDD_FIRMA_FABANK, IDC_FIRMA_FA_IBAN));
        // One click swaps the two pairs: bank code and account number close, IBAN and BIC open.
        ui.Click(OpenPage(d, IDD_FIRMA_FABANK), IDC_FIRMA_FA_SEPA);
        EXPECT_FALSE(Enabled(d, IDD_FIRMA_FABANK, IDC_FIRMA_FA_BLZ));
        EXPECT_TRUE(Enabled(d, IDD_FIRMA_FABANK, IDC_FIRMA_FA_BIC));

        // The marginal employees' provision fund follows their payroll.
        CWnd& sv = OpenPage(d, IDD_FIRMA_SV);
        ui.Click(sv, IDC_FIRMA_GERINGF);
        EXPECT_TRUE(Checked(d, IDD_FIRMA_SV, IDC_FIRMA_GERINGF_MV));
        ui.Click(sv, IDC_FIRMA_GERINGF);
        EXPECT_FALSE(Checked(d, IDD_FIRMA_SV, IDC_FIRMA_GERINGF_MV));
        // The link runs one way. This click ticks both boxes, the next unticks only the provision
        // fund, and the payroll box stays ticked.
        ui.Click(sv, IDC_FIRMA_GERINGF);
        ui.Click(sv, IDC_FIRMA_GERINGF_MV);
        EXPECT_TRUE(Checked(d, IDD_FIRMA_SV, IDC_FIRMA_GERINGF));

        EXPECT_TRUE(Enabled(d, IDD_FIRMA_FA, IDC_FIRMA_DB_VERRINGERT));
        ui.PressCancel(d);
    });
    Sql("UPDATE Firma SET DBVerringert2023_2024_Bestaetigt = TRUE");
    // The new flag reaches the dialog through the company cache, so the cache is reloaded before
    // the dialog opens again.
    app.App().LoadCompanyCache();
    Run([&](CDialog& d) {
        EXPECT_FALSE(Enabled(d, IDD_FIRMA_FA, IDC_FIRMA_DB_VERRINGERT));
        ui.PressCancel(d);
    });
}

// The search fills what the built-in table knows of the office (its name
// and number; "bregenz" finds the office in Vorarlberg) and keeps what the
// user typed where the table knows nothing: address and bank connection.
TEST_F(FirmaDlgTest, TheTaxOfficeSearchFillsOnlyWhatTheDirectoryKnows)
{
    // Registered before Run, because the search opens from a click inside the outer dialog's
    // action.
    ui.OnDialog(IDD_SEARCH_FINANZAMT, [&](CDialog& s) {
        // The office name is still empty here, so the search starts from the town typed on the
        // page. In the next test a stored name is used.
        EXPECT_EQ(s.GetDlgItemText(IDC_DB_SEARCH), "Bregenz");
        EXPECT_EQ(ListRows(s), std::vector<std::string>{"Finanzamt Bregenz\t\t\t\t97"});
        ui.PressOK(s);
    });
    Run([&](CDialog& d) {
        CWnd& fa = OpenPage(d, IDD_FIRMA_FA);
        ui.Type(fa, IDC_FIRMA_FA_STRASSE, "Brielgasse 19");
        ui.Type(fa, IDC_FIRMA_FA_PLZ, "6900");
        ui.Type(fa, IDC_FIRMA_FA_ORT, "Bregenz");
        CWnd& bank = OpenPage(d, IDD_FIRMA_FABANK);
        ui.Type(bank, IDC_FIRMA_FA_BANK, "Hypo Vorarlberg");
        ui.Click(bank, IDC_FIRMA_FA_SEPA);
        ui.Type(bank, IDC_FIRMA_FA_IBAN, "AT611904300234573201");
        ui.Type(bank, IDC_FIRMA_FA_BIC, "HYPVAT2B");
        OpenPage(d, IDD_FIRMA_FA);
        ui.Click(fa, IDC_FIRMA_FA_SUCHEN);
        EXPECT_EQ(Text(d, IDD_FIRMA_FA, IDC_FIRMA_FA_BEZEICHNUNG), "Finanzamt Bregenz");
        EXPECT_EQ(Text(d, IDD_FIRMA_FA, IDC_FIRMA_FANR), "97");
        EXPECT_EQ(Text(d, IDD_FIRMA_FA, IDC_FIRMA_FA_STRASSE), "Brielgasse 19");
        EXPECT_EQ(Text(d, IDD_FIRMA_FA, IDC_FIRMA_FA_PLZ), "6900");
        EXPECT_EQ(Text(d, IDD_FIRMA_FA, IDC_FIRMA_FA_ORT), "Bregenz");
        EXPECT_EQ(Text(d, IDD_FIRMA_FABANK, IDC_FIRMA_FA_BANK), "Hypo Vorarlberg");
        EXPECT_EQ(Text(d, IDD_FIRMA_FABANK, IDC_FIRMA_FA_IBAN), "AT611904300234573201");
        EXPECT_EQ(Text(d, IDD_FIRMA_FABANK, IDC_FIRMA_FA_BIC), "HYPVAT2B");
        EXPECT_TRUE(Checked(d, IDD_FIRMA_FABANK, IDC_FIRMA_FA_SEPA));
        // The check digit depends on the office too: 123/4560 fits office 03, but with 97 the last
        // digit has to be 2. No answer is queued, as no question is expected.
        ui.Type(fa, IDC_FIRMA_FA_STEUERNR, "123/4562");
        ui.PressOK(d);
    });
    EXPECT_EQ(Rows("SELECT FABezeichnung, FANr, FASteuerNr, FAStrasse, FAPLZ, FAOrt, FABank, FASEPAIBAN, FASEPABIC, "
                   "FASEPAAktiv FROM Firma"),
              "Finanzamt Bregenz\t97\t123/4562\tBrielgasse 19\t6900\tBregenz\tHypo Vorarlberg\t"
              "AT611904300234573201\tHYPVAT2B\t1\n");
}

// Command 40213 opens the dialog and, once it shows, the search over it.
TEST_F(FirmaDlgTest, OpenedToChooseATaxOfficeTheSearchStartsAtOnce)
{
    Sql("UPDATE Firma SET FABezeichnung = 'Finanzamt Linz'");
    int searches = 0;
    ui.OnDialog(IDD_SEARCH_FINANZAMT, [&](CDialog& s) {
        ++searches;
        EXPECT_EQ(s.GetDlgItemText(IDC_DB_SEARCH), "Finanzamt Linz");
        ui.PressCancel(s);
    });
    Run(
        [&](CDialog& d) {
            // When the action first gets the dialog, the search has already been opened and
            // cancelled over it.
            EXPECT_EQ(searches, 1);
            ui.PressCancel(d);
        },
        TRUE);
    // Counted again after closing, so a second search on the way out would show.
    EXPECT_EQ(searches, 1);
}

}  // namespace
