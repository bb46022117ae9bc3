// The garnishment dialogs driven like a user from the menu command: an
// employee's garnishments are created, edited and deleted in one
// transaction that the employee's list commits with OK and rolls back with
// Cancel; the save checks of the record's pages; the enable rules of the
// page "Daten"; "Privatkonkurs"; the rank renumbering and the totals; the
// cost reimbursement on page "Drittschuldnererklärung II"; the settlement
// marks of page "Abrechnung".
#include "app/QDLohnApp.h"
#include "db/DBData.h"
#include "db/DBDataList.h"
#include "db/DBDatabase.h"
#include "db/TableIds.h"
#include "dialogs/payroll/garnishment/GarnishmentIds.h"
#include "document/MainDoc.h"
#include "document/MainDocTemplate.h"
#include "forms/WndDBExt.h"
#include "platform/dao/DaoRecordset.h"
#include "platform/registry/Folders.h"
#include "platform/ui/ListCtrl.h"
#include "reports/MainView.h"
#include "reports/all/ProgramView.h"
#include "tests/support/AppDriver.h"
#include "tests/support/DialogPages.h"
#include "tests/support/RecordSeed.h"
#include "tests/support/SchemaFixture.h"
#include "tests/support/TempFolder.h"
#include "util/Files.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Starts the complete application without a screen on a fresh employer file for each test and
// works through the garnishment dialogs from this menu path. Handlers are registered before the
// click that opens their dialog, because the modal call runs them nested: the employee list, then
// the employee's garnishments, then the record. `Pfaendung` writes rows straight into the table,
// while `NewGarnishment` enters one through the dialogs by way of `InList`. What was stored is
// read back by SQL once the list has closed; `focus` carries the place of a refused save out of
// the nested handlers.
const std::vector<std::string> kGarnishmentMenu = {"&Abrechnung", "&Dienstnehmer - Pfändung..."};

// A place in a dialog with tab pages; `page` is 0 for a control that is not on a page.
struct FocusAt {
    UINT page;
    UINT control;
    bool operator==(const FocusAt&) const = default;
};

// GoogleTest finds this by its name and argument type, so a failed comparison prints the two ids
// instead of raw bytes.
void PrintTo(const FocusAt& at, std::ostream* out)
{
    *out << "{" << at.page << ", " << at.control << "}";
}

// Reads the focus at the moment of the call, so it has to run while the dialog is still open.
FocusAt Focus()
{
    CWnd* focus = CWnd::GetFocus();
    if (!focus)
        return {0, 0};
    CWnd* parent = focus->GetParent();
    // A control on a page has the page dialog as parent and the tab control as grandparent. Both
    // pointers are tested first, since a control directly on a top-level dialog may have no
    // grandparent.
    const bool onPage = parent && parent->GetParent() && parent->GetParent()->GetClassName() == "SysTabControl32";
    return {onPage ? static_cast<UINT>(parent->GetDlgCtrlID()) : 0u, static_cast<UINT>(focus->GetDlgCtrlID())};
}

// Joins the cells of a row with tabs, so empty cells stay visible: a row whose last column is
// empty ends in a tab. An id that is missing or is not a list control gives no rows instead of a
// crash.
std::vector<std::string> ListRows(CWnd& dlg, UINT id)
{
    auto* list = dynamic_cast<CListCtrl*>(dlg.GetDlgItem(static_cast<int>(id)));
    std::vector<std::string> rows;
    for (int i = 0; list && i < list->GetItemCount(); ++i) {
        std::string row;
        for (int c = 0; c < list->GetColumnCount(); ++c)
            row += (c > 0 ? "\t" : "") + list->GetItemText(i, c);
        rows.push_back(row);
    }
    return rows;
}

using Action = std::function<void(CDialog&)>;

// Owns one running application per test. `SetUp` leaves an open database with one employee, Anna
// Huber, and her entry of 01.01.2020.
class GarnishmentDlgTest : public ::testing::Test {
protected:
    // The order is fixed: file, data folder, arguments and clock have to be in place before
    // `Start`, and the records can be inserted only after the database is open.
    void SetUp() override
    {
        const std::string path = files.File("Firma A.zirbo");
        CopyNewEmployerDatabase(path);
        auto docTemplate = std::make_unique<CMainDocTemplate>(nullptr, MakeMainView);
        // Taken before the move, which leaves `docTemplate` empty; the pointer is the tests' way
        // to the document.
        pTemplate = docTemplate.get();
        app = std::make_unique<CAppDriver>(ui, std::move(docTemplate));
        CreateFolderPath(app->DataFolder());
        // The file is opened through the program arguments, as if started with it; the database
        // check after `Start` relies on this.
        app->SetArguments({path});
        SYSTEMTIME st{};
        st.wYear = 2026;
        st.wMonth = 1;
        st.wDay = 15;
        // Makes 15.01.2026 today for the application, from which the default date of a new
        // garnishment follows.
        ui.Host().SetLocalTime(st);
        ASSERT_TRUE(app->Start());
        app->Pump();
        ASSERT_TRUE(pTemplate->GetDocument()->IsDatabaseOpen());
        // Boundary and period are both set to January 2026, the month the dialog title shows.
        app->App().SetMonthCloseBoundary(CDateTime(2026, 1, 1));
        app->App().SetCurrentPeriod(CDateTime(2026, 1, 1));
        const LONG gemeinde = InsertRecord(Db(), DBID_GEMEINDE,
                                           {{"Bezeichnung", "Wien"},
                                            {"Bundesland", "8"},
                                            {"PLZ", "1010"},
                                            {"Ort", "Wien"},
                                            {"GemeindeKennziffer", "90101"},
                                            {"GemeindeNummer", "1"}});
        const LONG betrieb = InsertRecord(
            Db(), DBID_BETRIEB,
            {{"Bezeichnung", "Zentrale"}, {"PLZ", "1010"}, {"Ort", "Wien"}, {"GemeindeNr", std::to_string(gemeinde)}});
        // Kept as a member because payroll records inserted by a test need the same two references
        // as the employee.
        arbeitsstaette = {{"BetriebNr", std::to_string(betrieb)},
                          {"GemeindeArbeitsstaetteNr", std::to_string(gemeinde)}};
        TRecordValues person = {{"Nr", "1"}, {"Nachname", "Huber"}, {"Vorname", "Anna"}, {"Angestellter", "0"}};
        person.insert(person.end(), arbeitsstaette.begin(), arbeitsstaette.end());
        dienstnehmer = InsertRecord(Db(), DBID_DIENSTNEHMER, person);
        einAustritt = InsertRecord(Db(), DBID_EINAUSTRITT,
                                   {{"DienstnehmerNr", std::to_string(dienstnehmer)}, {"Eintritt", "01.01.2020"}});
        // Drops whatever was shown while starting, so that `MessageTexts` holds only messages
        // caused by the test.
        ui.ClearMessages();
    }
    // The problems are read after the application is gone, so those that arise while it stops also
    // fail the test.
    void TearDown() override
    {
        EXPECT_EQ(app->Stop(), 0);
        app.reset();
        for (const std::string& problem : ui.Host().Problems())
            ADD_FAILURE() << problem;
    }
    // Usable only while the application runs with its document open.
    CDBDatabase& Db() { return *pTemplate->GetDocument()->GetDatabase(); }

    // Returns -1 for no row and for NULL, which is also how a true Yes/No column reads. Queries on
    // such columns therefore wrap them in NZ(..., 0) where NULL has to count as false. Amounts
    // come back in hundredths: 35,00 reads as 3500.
    long long Scalar(const std::string& sql)
    {
        CDaoRecordset rs(&Db());
        rs.Open(dbOpenSnapshot, sql);
        return rs.IsEOF() || rs.GetFieldValue(0).IsNull() ? -1 : rs.GetFieldValue(0).AsInt64();
    }
    // "NULL" stands for a missing row as well as for an empty field.
    std::string Text(const std::string& sql)
    {
        CDaoRecordset rs(&Db());
        rs.Open(dbOpenSnapshot, sql);
        return rs.IsEOF() || rs.GetFieldValue(0).IsNull() ? "NULL" : rs.GetFieldValue(0).AsText();
    }
    // Dumps every user table into one string, so two calls can be compared to show that nothing at
    // all was changed. NULL is written out to keep it apart from an empty text.
    std::string Content()
    {
        std::string text;
        for (const std::string& table : UserTableNames(Db())) {
            CDaoRecordset rs(&Db());
            rs.Open(dbOpenSnapshot, "SELECT * FROM [" + table + "]");
            for (; !rs.IsEOF(); rs.MoveNext())
                for (int i = 0; i < rs.GetFieldCount(); ++i)
                    text += (rs.GetFieldValue(i).IsNull() ? std::string("NULL") : rs.GetFieldValue(i).AsText()) + "\t";
            text += "\n";
        }
        return text;
    }
    // The texts in the order shown, for comparing the whole sequence at once.
    std::vector<std::string> MessageTexts() const
    {
        std::vector<std::string> texts;
        for (const MessageRecord& m : ui.Messages())
            texts.push_back(m.text);
        return texts;
    }
    // A stored garnishment of the employee.
    LONG Pfaendung(TRecordValues values)
    {
        values.push_back({"DienstnehmerNr", std::to_string(dienstnehmer)});
        // A default is added only when the caller has not named the field: {"GlaeubigerName",
        // "Alt"} stays "Alt" and does not become "Bank". The defaults also supply authority,
        // reference and amount of the claim, which the save checks ask for when a test edits the
        // row and presses OK.
        for (const auto& [name, text] : TRecordValues{{"Datum", "01.12.2025"},
                                                      {"GlaeubigerName", "Bank"},
                                                      {"GlaeubigerSEPAAktiv", "1"},
                                                      {"VertreterSEPAAktiv", "1"},
                                                      {"AZGericht", "1 E 1/25"},
                                                      {"TextZustaendiger", "BG"},
                                                      {"HoeheForderung", "1,00"},
                                                      {"KostenersatzSEPAAktiv", "1"}})
            if (std::none_of(values.begin(), values.end(), [&](const auto& v) { return v.first == name; }))
                values.push_back({name, text});
        return InsertRecord(Db(), 275, values);
    }
    // Opens the employee's garnishments from the menu, runs `inList` in
    // them and ends them with `end` (IDOK commits, IDCANCEL rolls back).
    void InList(Action inList, int end = IDOK)
    {
        // Outer dialog: its Edit button opens the employee's garnishments and returns only when
        // they are closed, after which this list is closed too.
        ui.OnDialog(IDD_PFAENDUNG_LISTE, [&](CDialog& d) {
            ui.Select(d, IDC_DB_LIST, 0);
            ui.Click(d, IDC_DB_EDIT);
            ui.PressOK(d);
        });
        // `inList` and `end` are captured by value, so the handler does not depend on the
        // parameters of this call.
        ui.OnDialog(IDD_PFAENDUNG_DN, [&, inList, end](CDialog& d) {
            inList(d);
            ui.Click(d, end);
        });
        // Runs everything registered above before it returns. A failure here ends only this
        // helper, not the calling test.
        ASSERT_TRUE(app->ChooseMenuItem(kGarnishmentMenu));
    }
    // A new garnishment with the required entries and `change` on top; OK
    // is pressed, and Cancel too when the record stays open.
    void NewGarnishment(Action change, int end = IDOK)
    {
        InList(
            [&, change](CDialog& list) {
                // Registered inside the list's handler, right before the New button that needs it.
                ui.OnDialog(IDD_PFAENDUNG, [&, change](CDialog& d) {
                    FillRequired(d);
                    // Runs after the required entries, so a case can empty or overwrite one of
                    // them.
                    change(d);
                    ui.PressOK(d);
                    // A refused OK leaves the record open. The focus is noted before Cancel, since
                    // closing the dialog would lose it; without Cancel the modal call would not
                    // return.
                    if (!d.IsEnded()) {
                        focus = Focus();
                        ui.PressCancel(d);
                    }
                });
                ui.Click(list, IDC_DB_NEW);
            },
            end);
    }
    // Enters just enough for the save checks to pass. The amounts matter to other tests: the claim
    // of 1000,00 is part of the limit for the fixed amount.
    void FillRequired(CDialog& d)
    {
        CDialog& daten = ShowPage(d, IDD_PFAENDUNG_DATEN);
        ui.Type(daten, IDC_PF_ZUSTAENDIGER, "Bezirksgericht Innere Stadt");
        ui.Type(daten, IDC_PF_AZ, "12 E 345/25");
        ui.Type(daten, IDC_PF_RANG, "1");
        ui.Type(daten, IDC_PF_BETRAG, "1000,00");
        ui.Type(ShowPage(d, IDD_PFAENDUNG_GLAEUBIGER), IDC_PF_GL_NAME, "Inkasso GmbH");
        // Needed because question 1 is answered as justified by default, and such a claim is
        // refused without its amount.
        ui.Type(ShowPage(d, IDD_PFAENDUNG_DSE1), IDC_PF_HOEHE, "500,00");
        ShowPage(d, IDD_PFAENDUNG_DATEN);
    }

    // Declared before `app`, which uses it, so it is destroyed after it; `TearDown` also still
    // reads its problems once `app` is gone.
    CHeadlessDriver ui;
    CTempFolder files;
    std::unique_ptr<CAppDriver> app;
    // Does not own the template; ownership went to the driver in `SetUp`.
    CMainDocTemplate* pTemplate = nullptr;
    TRecordValues arbeitsstaette;
    LONG dienstnehmer = 0;
    LONG einAustritt = 0;
    // Written only when a save was refused; {0, 0} means that OK closed the record.
    FocusAt focus{0, 0};
};

// The command is enabled; a new garnishment starts today with the deadline
// 28 days later, IBAN mode for every party, question 1 answered and the
// cost reimbursement of 2026; the list's OK commits it.
TEST_F(GarnishmentDlgTest, ANewGarnishmentIsSavedWithItsDefaultsWhenTheListClosesWithOk)
{
    ASSERT_TRUE(app->IsMenuItemEnabled(kGarnishmentMenu));
    std::vector<std::string> rows;
    std::string titel;
    // `change` enters nothing and only reads the title, so what is stored beyond the required
    // entries comes from the dialog's defaults.
    NewGarnishment([&](CDialog& d) { titel = d.GetWindowText(); });
    EXPECT_EQ(titel, "Dienstnehmer-Pfändung (Jänner 2026)");
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{});
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Pfaendung"), 1);
    EXPECT_EQ(Text("SELECT Datum FROM Pfaendung"), "2026-01-15");
    // 28 days from 15 January: 16 reach the end of the month, 12 more lead to 12 February.
    EXPECT_EQ(Text("SELECT EndeEinspruchsfrist FROM Pfaendung"), "2026-02-12");
    // 35,00 Euro in hundredths, without any tax share.
    EXPECT_EQ(Scalar("SELECT Kostenersatz FROM Pfaendung"), 3500);
    EXPECT_EQ(Scalar("SELECT NZ(KostenersatzSteuerAnteil, 0) FROM Pfaendung"), 0);
    // One for each of the three parties: 1 + 1 + 1.
    EXPECT_EQ(Scalar("SELECT GlaeubigerSEPAAktiv + VertreterSEPAAktiv + KostenersatzSEPAAktiv FROM Pfaendung"), 3);
    // Three Yes/No columns, each stored as -1 when true.
    EXPECT_EQ(Scalar("SELECT Anerkennung + ArtForderung + LfdSpesenVerrechnen FROM Pfaendung"), -3);
    EXPECT_EQ(Scalar("SELECT DienstnehmerNr FROM Pfaendung"), dienstnehmer);
}

// Both records are confirmed with OK, so only the Cancel of the surrounding list can undo them.
TEST_F(GarnishmentDlgTest, CancelInTheEmployeesListLeavesTheFileUnchanged)
{
    Pfaendung({{"Rang", "1"}, {"Betrag", "100,00"}});
    // Taken after the row was seeded, so that row belongs to the state expected at the end.
    const std::string before = Content();
    InList(
        [&](CDialog& list) {
            ui.OnDialog(IDD_PFAENDUNG, [&](CDialog& d) {
                FillRequired(d);
                ui.PressOK(d);
            });
            ui.Click(list, IDC_DB_NEW);
            // The second handler edits instead of creating; it is registered only after the first
            // dialog has closed.
            ui.OnDialog(IDD_PFAENDUNG, [&](CDialog& d) {
                ui.Type(ShowPage(d, IDD_PFAENDUNG_DATEN), IDC_PF_BETRAG, "200,00");
                ui.PressOK(d);
            });
            ui.Select(list, IDC_DB_LIST, 0);
            ui.Click(list, IDC_DB_EDIT);
            // Shows that the new row had really reached the list before Cancel, so the comparison
            // below is not passed by an edit that never happened.
            EXPECT_EQ(ListRows(list, IDC_DB_LIST).size(), 2u);
        },
        IDCANCEL);
    // Compares all tables, so a change left behind outside the garnishments would fail as well.
    EXPECT_EQ(Content(), before);
}

// Each case starts from a valid record and spoils one thing. Exactly one message, the focus on the
// field to correct and an empty table are expected.
TEST_F(GarnishmentDlgTest, TheSaveChecksRefuseWithTheirMessageAndFocus)
{
    // Gives the account selection on the page "Daten" an entry for the cases that pick index 1.
    const LONG konto =
        InsertRecord(Db(), DBID_BANKKONTO,
                     {{"Bezeichnung", "Hausbank"}, {"SEPAIBAN", "AT611904300234573201"}, {"SEPABIC", "BKAUATWW"}});
    (void)konto;
    // Without a rulebook option an IBAN needs its BIC.
    ASSERT_TRUE(Db().ExecuteSQL("UPDATE Optionen SET ExportBankRulebook60 = FALSE, ExportBankRulebook90 = FALSE"));
    // The options were changed directly in the table; reloading makes the running application use
    // them.
    app->App().LoadOptions();
    const std::string kIbanBic =
        "Bei Auswahl eines Bankkontos und Angabe einer SEPA-Kontoverbindung müssen sowohl \"IBAN\" als auch \"BIC\" "
        "befüllt werden. \r\n\r\nAlternativ können Sie unter Extras > Optionen (mandantenspezifisch) > Export die "
        "Option \"SEPA Rulebook 6.0\" aktivieren, um die BIC nicht mehr erfassen zu müssen. Dies erfordert eine "
        "aktuelle Version Ihrer ";
    struct Case {
        const char* name;
        Action change;
        // Answers to questions, queued before the record is opened. A case without any expects an
        // error message instead.
        std::vector<int> answers;
        std::string message;  // a prefix of the only message
        FocusAt at;
    };
    auto page = [&](CDialog& d, WORD id) -> CDialog& { return ShowPage(d, id); };
    const Case cases[] = {
        {"ohne zuständige Stelle",
         [&](CDialog& d) { ui.Type(page(d, IDD_PFAENDUNG_DATEN), IDC_PF_ZUSTAENDIGER, ""); },
         {},
         "Die zuständige Behörde oder das zuständige Gericht muss angegeben werden!",
         {IDD_PFAENDUNG_DATEN, IDC_PF_ZUSTAENDIGER}},
        {"ohne Aktenzahl",
         [&](CDialog& d) { ui.Type(page(d, IDD_PFAENDUNG_DATEN), IDC_PF_AZ, ""); },
         {},
         "Die Aktenzahl der Behörde oder des Gerichtes muss angegeben werden!",
         {IDD_PFAENDUNG_DATEN, IDC_PF_AZ}},
        {"Unterhalt ohne Angehörigen",
         [&](CDialog& d) { ui.Click(page(d, IDD_PFAENDUNG_DATEN), IDC_PF_ART_UNTERHALT); },
         {},
         "Bei einer Unterhaltsforderung ist es erforderlich, dass ein Angehöriger ausgewählt wird!",
         {IDD_PFAENDUNG_DATEN, IDC_PF_ANGEHOERIGER}},
        {"Fixbetrag fehlt",
         [&](CDialog& d) { ui.SetCheck(page(d, IDD_PFAENDUNG_DATEN), IDC_PF_FIX, BST_CHECKED); },
         {},
         "Bitte geben Sie den Fixbetrag an, der bei dieser Pfändung berücksichtigt werden soll!",
         {IDD_PFAENDUNG_DATEN, IDC_PF_FIXBETRAG}},
        {"Fixbetrag zu groß",
         [&](CDialog& d) {
             // The box comes first because it opens the field for the amount.
             ui.SetCheck(page(d, IDD_PFAENDUNG_DATEN), IDC_PF_FIX, BST_CHECKED);
             // One cent above the limit: 1000,00 claim plus 35,00 cost reimbursement and no
             // expenses make 1035,00.
             ui.Type(page(d, IDD_PFAENDUNG_DATEN), IDC_PF_FIXBETRAG, "1035,01");
         },
         {},
         "Der Fixbetrag kann nicht größer sein als die Summe aus Pfändungsbetrag, Spesen und Kostenersatz!",
         {IDD_PFAENDUNG_DATEN, IDC_PF_FIXBETRAG}},
        {"Überweisung ohne Bank des Gläubigers",
         [&](CDialog& d) { ui.Select(page(d, IDD_PFAENDUNG_DATEN), IDC_PF_BANKKONTO, 1); },
         {},
         "Bitte geben Sie die Daten der Bankverbindung des Gläubigers vollständig an!",
         {IDD_PFAENDUNG_GLAEUBIGER, IDC_PF_GL_BANK}},
        {"Überweisung an Vertreter ohne Bank",
         [&](CDialog& d) {
             ui.Select(page(d, IDD_PFAENDUNG_DATEN), IDC_PF_BANKKONTO, 1);
             // With the transfer going to the representative, the check asks for his bank details
             // and no longer for the creditor's.
             ui.SetCheck(page(d, IDD_PFAENDUNG_GLAEUBIGER), IDC_PF_VT_UEBERWEISUNG, BST_CHECKED);
         },
         {},
         "Bitte geben Sie die Daten der Bankverbindung des Vertreters vollständig an!",
         {IDD_PFAENDUNG_GLAEUBIGER, IDC_PF_VT_BANK}},
        {"IBAN ohne BIC",
         [&](CDialog& d) { ui.Type(page(d, IDD_PFAENDUNG_GLAEUBIGER), IDC_PF_GL_IBAN, "AT611904300234573201"); },
         {},
         kIbanBic,
         {IDD_PFAENDUNG_GLAEUBIGER, IDC_PF_GL_BIC}},
        {"falsche IBAN, Nein",
         [&](CDialog& d) {
             // Differs from the valid IBAN only in its check digits, 62 instead of 61. The BIC is
             // entered as well, otherwise the message about a missing BIC would be expected.
             ui.Type(page(d, IDD_PFAENDUNG_GLAEUBIGER), IDC_PF_GL_IBAN, "AT621904300234573201");
             ui.Type(page(d, IDD_PFAENDUNG_GLAEUBIGER), IDC_PF_GL_BIC, "BKAUATWW");
         },
         {IDNO},
         "Die Prüfziffer der angegebenen Gläubiger-IBAN ist nicht korrekt!\n\nSind Sie sicher, dass Sie trotzdem "
         "fortfahren wollen?",
         {IDD_PFAENDUNG_GLAEUBIGER, IDC_PF_GL_IBAN}},
        {"Kostenersatz-IBAN ohne BIC",
         [&](CDialog& d) {
             // The reverse of the creditor's case: here the BIC is given and the IBAN missing. The
             // message is the same, but the focus goes to the IBAN.
             ui.SetCheck(page(d, IDD_PFAENDUNG_DSE2), IDC_PF_KE_ANDERER, BST_CHECKED);
             ui.Type(page(d, IDD_PFAENDUNG_DSE2), IDC_PF_KE_BIC, "BKAUATWW");
         },
         {},
         kIbanBic,
         {IDD_PFAENDUNG_DSE2, IDC_PF_KE_IBAN}},
        {"begründet ohne Höhe",
         [&](CDialog& d) { ui.Type(page(d, IDD_PFAENDUNG_DSE1), IDC_PF_HOEHE, ""); },
         {},
         "Bitte erfassen Sie für begründete Forderungen die Höhe der durchschnittlichen Nettoforderung!",
         {IDD_PFAENDUNG_DSE1, IDC_PF_HOEHE}},
        {"anderer Bezieher unvollständig",
         [&](CDialog& d) {
             // The reimbursement is charged and goes to another recipient of whom only the name is
             // known, so the data is incomplete.
             ui.Click(page(d, IDD_PFAENDUNG_DSE2), IDC_PF_KOSTEN_35_VERRECHNEN);
             ui.SetCheck(page(d, IDD_PFAENDUNG_DSE2), IDC_PF_KE_ANDERER, BST_CHECKED);
             ui.Type(page(d, IDD_PFAENDUNG_DSE2), IDC_PF_KE_BEZIEHER, "Anwalt");
         },
         {},
         "Es ist erforderlich, dass alle Daten für den Empfänger des Kostenersatzes für die Drittschuldnererklärung "
         "angegeben werden!",
         {IDD_PFAENDUNG_DSE2, IDC_PF_KE_BEZIEHER}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui.ClearMessages();
        // Without the reset, a case whose save was not refused could pass with the focus of the
        // previous one.
        focus = {0, 0};
        for (int answer : c.answers)
            ui.AnswerNextMessageBox(answer);
        NewGarnishment(c.change);
        const std::vector<std::string> texts = MessageTexts();
        // One message also means that no further check ran after the refusal. The assertion
        // protects the access to element 0 below.
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].substr(0, c.message.size()), c.message);
        // Cases with a queued answer show a question, the others an error.
        EXPECT_EQ(ui.Messages()[0].icon, c.answers.empty() ? MB_ICONERROR : MB_ICONQUESTION);
        EXPECT_EQ(focus, c.at);
        // The list was closed with OK, so an empty table proves that the refused record never got
        // into the transaction.
        EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Pfaendung"), 0);
    }
    // Yes keeps an IBAN with wrong check digits; the representative's data
    // completes a transfer to him.
    ui.ClearMessages();
    // Only one question is expected, for the creditor's IBAN; the one entered for the
    // representative is correct.
    ui.AnswerNextMessageBox(IDYES);
    NewGarnishment([&](CDialog& d) {
        ui.Select(page(d, IDD_PFAENDUNG_DATEN), IDC_PF_BANKKONTO, 1);
        CDialog& glaeubiger = page(d, IDD_PFAENDUNG_GLAEUBIGER);
        ui.SetCheck(glaeubiger, IDC_PF_VT_UEBERWEISUNG, BST_CHECKED);
        ui.Type(glaeubiger, IDC_PF_VT_BANK, "Anwaltsbank");
        ui.Type(glaeubiger, IDC_PF_VT_IBAN, "AT611904300234573201");
        ui.Type(glaeubiger, IDC_PF_VT_BIC, "BKAUATWW");
        ui.Type(glaeubiger, IDC_PF_GL_IBAN, "AT621904300234573201");
        ui.Type(glaeubiger, IDC_PF_GL_BIC, "BKAUATWW");
    });
    // The creditor's bank name was left empty, which is accepted because the transfer goes to the
    // representative.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Pfaendung"), 1);
    // With the rulebook option an IBAN without BIC passes for all three
    // parties.
    ASSERT_TRUE(Db().ExecuteSQL("UPDATE Optionen SET ExportBankRulebook60 = TRUE"));
    app->App().LoadOptions();
    ui.ClearMessages();
    NewGarnishment([&](CDialog& d) {
        ui.Type(page(d, IDD_PFAENDUNG_GLAEUBIGER), IDC_PF_GL_IBAN, "AT611904300234573201");
        ui.SetCheck(page(d, IDD_PFAENDUNG_GLAEUBIGER), IDC_PF_VT_UEBERWEISUNG, BST_CHECKED);
        ui.Type(page(d, IDD_PFAENDUNG_GLAEUBIGER), IDC_PF_VT_IBAN, "AT611904300234573201");
        // The option for charging 35 Euro is not clicked here, and the record passes although the
        // recipient's name is empty.
        ui.SetCheck(page(d, IDD_PFAENDUNG_DSE2), IDC_PF_KE_ANDERER, BST_CHECKED);
        ui.Type(page(d, IDD_PFAENDUNG_DSE2), IDC_PF_KE_IBAN, "AT611904300234573201");
    });
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{});
    // The record saved above plus this one.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Pfaendung"), 2);
}

// The kind decides about the dependant and ticks "Inaktiv" for a pledge;
// another competence frees the court's fields; the fixed amount is open
// only with its box and never for current maintenance.
TEST_F(GarnishmentDlgTest, TheEnableRulesOfThePageDaten)
{
    // The checks run in the order of a user's clicks, and each builds on the state left by the one
    // before; moving a line changes what the later ones test.
    NewGarnishment([&](CDialog& d) {
        CDialog& p = ShowPage(d, IDD_PFAENDUNG_DATEN);
        auto enabled = [&](int id) { return p.GetDlgItem(id)->IsWindowEnabled() != FALSE; };
        EXPECT_FALSE(enabled(IDC_PF_ANGEHOERIGER));
        ui.Click(p, IDC_PF_ART_VERPFAENDUNG);
        EXPECT_EQ(p.IsDlgButtonChecked(IDC_PF_INAKTIV), static_cast<UINT>(BST_CHECKED));
        ui.Click(p, IDC_PF_ART_ERST);
        // Going back from the pledge to the first kind takes the automatic tick away again.
        EXPECT_EQ(p.IsDlgButtonChecked(IDC_PF_INAKTIV), static_cast<UINT>(BST_UNCHECKED));
        // A tick set by hand, in contrast, survives the change to current maintenance.
        ui.SetCheck(p, IDC_PF_INAKTIV, BST_CHECKED);
        ui.Click(p, IDC_PF_ART_UNTERHALT_LFD);
        EXPECT_EQ(p.IsDlgButtonChecked(IDC_PF_INAKTIV), static_cast<UINT>(BST_CHECKED));
        EXPECT_TRUE(enabled(IDC_PF_ANGEHOERIGER));
        ui.Click(p, IDC_PF_ZUST_ANDERE);
        EXPECT_FALSE(enabled(IDC_PF_ZUSTAENDIGER));
        EXPECT_FALSE(enabled(IDC_PF_AZ));
        ui.Click(p, IDC_PF_ZUST_GERICHT);
        EXPECT_TRUE(enabled(IDC_PF_ZUSTAENDIGER));
        // Closed here because the box for the fixed amount has not been ticked yet.
        EXPECT_FALSE(enabled(IDC_PF_FIXBETRAG));
        ui.SetCheck(p, IDC_PF_FIX, BST_CHECKED);
        EXPECT_FALSE(enabled(IDC_PF_FIXBETRAG));  // current maintenance
        ui.Click(p, IDC_PF_ART_ERST);
        // Unticked and ticked again, so that the tick is made with the new kind in place.
        ui.SetCheck(p, IDC_PF_FIX, BST_UNCHECKED);
        ui.SetCheck(p, IDC_PF_FIX, BST_CHECKED);
        EXPECT_TRUE(enabled(IDC_PF_FIXBETRAG));
        // Has to be cleared before OK, since a ticked box without an amount is refused.
        ui.SetCheck(p, IDC_PF_FIX, BST_UNCHECKED);
        // Both fields are emptied while the court is still selected; the last click disables them.
        ui.Type(p, IDC_PF_ZUSTAENDIGER, "");
        ui.Type(p, IDC_PF_AZ, "");
        ui.Click(p, IDC_PF_ZUST_ANDERE);
    });
    // "Andere Zuständigkeit" needs neither authority nor reference.
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{});
    // The stored value of the other competence, which also proves that the record was saved with
    // both fields empty.
    EXPECT_EQ(Scalar("SELECT Zustaendigkeit FROM Pfaendung"), 2);
}

TEST_F(GarnishmentDlgTest, ANewPrivatkonkursSetsTheOtherOpenGarnishmentsInactiveButMaintenance)
{
    // Four open garnishments of different kinds; those with Art 1 and 2 are maintenance and have
    // to stay active.
    const LONG standard = Pfaendung({{"Rang", "1"}, {"Betrag", "100,00"}, {"Art", "0"}});
    const LONG unterhalt = Pfaendung({{"Rang", "2"}, {"Betrag", "100,00"}, {"Art", "1"}});
    const LONG laufend = Pfaendung({{"Rang", "3"}, {"Betrag", "100,00"}, {"Art", "2"}});
    const LONG zession = Pfaendung({{"Rang", "4"}, {"Betrag", "100,00"}, {"Art", "5"}});
    // Answers the question about the other garnishments; the message reporting success follows it.
    ui.AnswerNextMessageBox(IDYES);
    NewGarnishment([&](CDialog& d) { ui.Click(ShowPage(d, IDD_PFAENDUNG_DATEN), IDC_PF_ART_KONKURS); });
    EXPECT_EQ(MessageTexts(),
              (std::vector<std::string>{
                  "Wollen Sie alle anderen Pfändungen (bis auf Unterhaltsforderungen) auf inaktiv setzen?",
                  "Alle anderen Pfändungen wurden erfolgreich auf inaktiv gesetzt!"}));
    // No is the default button, so pressing Enter by mistake would change nothing.
    EXPECT_EQ(ui.Messages()[0].defaultButton, IDNO);
    auto inaktiv = [&](LONG nr) {
        // NZ turns an unset flag into 0, which `Scalar` would otherwise report as -1, the value of
        // a set one.
        return Scalar("SELECT NZ(Inaktiv, 0) FROM Pfaendung WHERE PfaendungNr = " + std::to_string(nr));
    };
    EXPECT_EQ(inaktiv(standard), -1);
    EXPECT_EQ(inaktiv(zession), -1);
    EXPECT_EQ(inaktiv(unterhalt), 0);
    EXPECT_EQ(inaktiv(laufend), 0);
    // The new record, stored with Art 4, is not affected by its own question.
    EXPECT_EQ(Scalar("SELECT NZ(Inaktiv, 0) FROM Pfaendung WHERE Art = 4"), 0);
}

TEST_F(GarnishmentDlgTest, TheRanksAreRenumberedAndTheTotalsShown)
{
    // Counts as 135,00: the claim of 100,00 plus 35,00 reimbursement, of which 40,00 is already
    // garnished.
    Pfaendung({{"Rang", "1"}, {"Betrag", "100,00"}, {"Kostenersatz", "35,00"}, {"GepfaendeterBetrag", "40,00"}});
    // Counts as 205,00: 200,00 plus 10,00 expenses less 5,00 deduction. It shares rank 3 with the
    // next row, and rank 2 is missing.
    Pfaendung({{"Rang", "3"}, {"Betrag", "200,00"}, {"SummeSpesen", "10,00"}, {"SummeAbzug", "-5,00"}});
    Pfaendung({{"Rang", "3"}, {"Betrag", "300,00"}, {"Art", "2"}});
    Pfaendung({{"Rang", "6"}, {"Betrag", "50,00"}, {"Inaktiv", "J"}});
    Pfaendung({{"Rang", "9"}, {"Betrag", "10,00"}, {"Abgeschlossen", "J"}, {"GlaeubigerName", "Alt"}});
    std::vector<std::string> rows;
    InList([&](CDialog& list) {
        // 135,00 + 205,00 + 50,00 + 10,00: inactive and closed garnishments are included, current
        // maintenance is not.
        EXPECT_EQ(list.GetDlgItemText(IDC_PF_SUMME_GESAMT), "400,00");
        // The total less the 40,00 already garnished.
        EXPECT_EQ(list.GetDlgItemText(IDC_PF_SUMME_OFFEN), "360,00");
        // Current maintenance has its own sum, here the single row of 300,00.
        EXPECT_EQ(list.GetDlgItemText(IDC_PF_SUMME_LAUFEND), "300,00");
        ui.Click(list, IDC_PF_RANG_AKT);
        // Read inside the handler, while the list still exists.
        rows = ListRows(list, IDC_DB_LIST);
    });
    // Renumbering closes the gaps and keeps equal ranks equal: 1, 3, 3, 6 become 1, 2, 2, 3. The
    // closed garnishment is left out and keeps its 9.
    EXPECT_EQ(rows, (std::vector<std::string>{
                        "01.12.2025\t1\t1 E 1/25\t135,00\t40,00\tBank\t",
                        "01.12.2025\t2\t1 E 1/25\t205,00\t\tBank\t",
                        "01.12.2025\t2\t1 E 1/25\t300,00\t\tBank\t",
                        "01.12.2025\t3\t1 E 1/25\t50,00\t\tBank\tInaktiv",
                        "01.12.2025\t9\t1 E 1/25\t10,00\t\tAlt\tAbgeschlossen",
                    }));
    CDaoRecordset rs(&Db());
    // Ordered by key and thus in the order of insertion, so the stored ranks can be compared with
    // the rows seeded above.
    rs.Open(dbOpenSnapshot, "SELECT Rang FROM Pfaendung ORDER BY PfaendungNr");
    std::vector<long long> raenge;
    for (; !rs.IsEOF(); rs.MoveNext())
        raenge.push_back(rs.GetFieldValue(0).AsInt64());
    EXPECT_EQ(raenge, (std::vector<long long>{1, 2, 2, 3, 9}));
}

// The options name their amounts by the garnishment date, and the amount
// follows date, option and VAT box at once.
TEST_F(GarnishmentDlgTest, TheCostReimbursementFollowsTheDateOnThePage)
{
    NewGarnishment([&](CDialog& d) {
        CDialog& daten = ShowPage(d, IDD_PFAENDUNG_DATEN);
        // A date before 2017, for which the lower amounts and the VAT box apply.
        ui.Type(daten, IDC_PF_DATUM, "15.12.2016");
        CDialog& p = ShowPage(d, IDD_PFAENDUNG_DSE2);
        EXPECT_EQ(p.GetDlgItemText(IDC_PF_KOSTEN_ERST), "25 Euro einbehalten");
        EXPECT_EQ(p.GetDlgItemText(IDC_PF_KOSTEN_25_VERRECHNEN), "15 Euro verrechnen");
        EXPECT_TRUE(p.GetDlgItem(IDC_PF_KOSTEN_INKL_UST)->IsWindowEnabled());
        ui.Type(ShowPage(d, IDD_PFAENDUNG_DATEN), IDC_PF_DATUM, "02.01.2017");
        // Shows the page again after the date was changed on the other one; `p` still refers to
        // the same page dialog.
        ShowPage(d, IDD_PFAENDUNG_DSE2);
        EXPECT_EQ(p.GetDlgItemText(IDC_PF_KOSTEN_25_EINBEHALTEN), "25 Euro einbehalten");
        EXPECT_EQ(p.GetDlgItemText(IDC_PF_KOSTEN_35_VERRECHNEN), "35 Euro verrechnen");
        // From 2017 on the VAT box no longer applies and is closed.
        EXPECT_FALSE(p.GetDlgItem(IDC_PF_KOSTEN_INKL_UST)->IsWindowEnabled());
        // Back to the old date, because the box can be changed only there.
        ui.Type(ShowPage(d, IDD_PFAENDUNG_DATEN), IDC_PF_DATUM, "15.12.2016");
        ui.SetCheck(ShowPage(d, IDD_PFAENDUNG_DSE2), IDC_PF_KOSTEN_INKL_UST, BST_UNCHECKED);
    });
    // With the box unticked the tax is added to the amount: 25,00 plus 20 percent, 5,00, gives
    // 30,00.
    EXPECT_EQ(Scalar("SELECT Kostenersatz FROM Pfaendung"), 3000);
    EXPECT_EQ(Scalar("SELECT KostenersatzSteuerAnteil FROM Pfaendung"), 500);
}

// "&Bezahlt" toggles a settlement row and closes the garnishment once the
// claim is paid (not current maintenance); "&Vormerken" marks unpaid rows
// only.
TEST_F(GarnishmentDlgTest, TheSettlementRowsAreMarkedPaid)
{
    struct Case {
        const char* art;
        // The flag as stored: -1 for closed, 0 for open.
        long long abgeschlossen;
    };
    // The same payments for two kinds: the ordinary garnishment is closed by them, current
    // maintenance stays open.
    for (const Case& c : {Case{"0", -1}, Case{"2", 0}}) {
        SCOPED_TRACE(c.art);
        // Settlement rows go first and the dependant last, so no row is deleted while another
        // still refers to it.
        Db().ExecuteSQL("DELETE FROM PfaendungAbrechnung");
        Db().ExecuteSQL("DELETE FROM Pfaendung");
        Db().ExecuteSQL("DELETE FROM Angehoeriger");
        const LONG kind =
            InsertRecord(Db(), DBID_ANGEHOERIGER,
                         {{"DienstnehmerNr", std::to_string(dienstnehmer)}, {"Nachname", "Huber"}, {"Vorname", "Max"}});
        // The dependant is needed for Art 2, which cannot be saved without one; the ordinary kind
        // gets it too, so both cases use the same data.
        const LONG pf =
            Pfaendung({{"Rang", "1"}, {"Betrag", "100,00"}, {"Art", c.art}, {"AngehoerigerNr", std::to_string(kind)}});
        TRecordValues abrechnung = {{"EinAustrittNr", std::to_string(einAustritt)}, {"Monat", "01.01.2026"}};
        // The workplace references stored by `SetUp`.
        abrechnung.insert(abrechnung.end(), arbeitsstaette.begin(), arbeitsstaette.end());
        const LONG abr = InsertRecord(Db(), DBID_ABRECHNUNG, abrechnung);
        // The parameter `abrechnung` hides the record values of the same name and carries the
        // payroll record's number as text.
        auto row = [&](const char* betrag, const char* abrechnung) {
            return InsertRecord(
                Db(), 276, {{"PfaendungNr", std::to_string(pf)}, {"AbrechnungNr", abrechnung}, {"Betrag", betrag}});
        };
        // The two rows add up to the claim, 60,00 + 40,00 = 100,00, so only the second payment
        // completes it.
        row("60,00", std::to_string(abr).c_str());
        row("40,00", std::to_string(abr).c_str());
        std::vector<std::string> before;
        std::vector<std::string> after;
        InList([&](CDialog& list) {
            ui.OnDialog(IDD_PFAENDUNG, [&](CDialog& d) {
                CDialog& p = ShowPage(d, IDD_PFAENDUNG_ABRECHNUNG);
                before = ListRows(p, IDC_DB_LIST);
                ui.Select(p, IDC_DB_LIST, 0);
                // Marks the row while it is still unpaid. The final count expects no mark, so
                // paying has to remove it.
                ui.Click(p, IDC_PF_VORMERKEN);
                ui.Click(p, IDC_PF_BEZAHLT);
                ui.Click(p, IDC_PF_VORMERKEN);  // paid: no mark
                ui.Select(p, IDC_DB_LIST, 1);
                ui.Click(p, IDC_PF_BEZAHLT);
                after = ListRows(p, IDC_DB_LIST);
                // The sum of both paid rows, shown before anything is saved.
                EXPECT_EQ(p.GetDlgItemText(IDC_PF_BEZAHLT_BETRAG), "100,00");
                // The page "Daten" shows the closed state at once, without the record being saved
                // and opened again.
                EXPECT_EQ(ShowPage(d, IDD_PFAENDUNG_DATEN).IsDlgButtonChecked(IDC_PF_ABGESCHLOSSEN),
                          static_cast<UINT>(c.abgeschlossen ? BST_CHECKED : BST_UNCHECKED));
                ui.PressOK(d);
            });
            ui.Select(list, IDC_DB_LIST, 0);
            ui.Click(list, IDC_DB_EDIT);
        });
        EXPECT_EQ(before, (std::vector<std::string>{"Jän/2026\t\t60,00\t\t\t", "Jän/2026\t\t40,00\t\t\t"}));
        // Only the last column has changed; the mark column is empty although the first row was
        // marked in between.
        EXPECT_EQ(after, (std::vector<std::string>{"Jän/2026\t\t60,00\t\t\tJa", "Jän/2026\t\t40,00\t\t\tJa"}));
        // 100,00 in hundredths, read after the list's OK has committed.
        EXPECT_EQ(Scalar("SELECT BezahlterBetrag FROM Pfaendung"), 10000);
        EXPECT_EQ(Scalar("SELECT NZ(Abgeschlossen, 0) FROM Pfaendung"), c.abgeschlossen);
        // Both rows are paid and carry no mark, neither the one marked before payment nor the one
        // never marked.
        EXPECT_EQ(Scalar("SELECT COUNT(*) FROM PfaendungAbrechnung WHERE Bezahlt <> 0 AND NZ(Vormerken, 0) = 0"), 2);
    }
}

}  // namespace
