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
#include "document/MainDoc.h"
#include "document/MainDocTemplate.h"
#include "forms/WndDBExt.h"
#include "platform/dao/DaoRecordset.h"
#include "platform/registry/Folders.h"
#include "platform/ui/ListCtrl.h"
#include "reports/MainView.h"
#include "tests/support/AppDriver.h"
#include "tests/support/DialogPages.h"
#include "tests/support/RecordSeed.h"
#include "tests/support/SchemaFixture.h"
#include "tests/support/TempFolder.h"
#include "util/Files.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

const std::vector<std::string> kGarnishmentMenu = {"&Abrechnung", "&Dienstnehmer - Pfändung..."};

struct FocusAt {
    UINT page;
    UINT control;
    bool operator==(const FocusAt&) const = default;
};

void PrintTo(const FocusAt& at, std::ostream* out) { *out << "{" << at.page << ", " << at.control << "}"; }

FocusAt Focus()
{
    CWnd* focus = CWnd::GetFocus();
    if (!focus)
        return {0, 0};
    CWnd* parent = focus->GetParent();
    const bool onPage = parent && parent->GetParent() && parent->GetParent()->GetClassName() == "SysTabControl32";
    return {onPage ? static_cast<UINT>(parent->GetDlgCtrlID()) : 0u, static_cast<UINT>(focus->GetDlgCtrlID())};
}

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

class GarnishmentDlgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::string path = files.File("Firma A.zirbo");
        CopyNewEmployerDatabase(path);
        auto docTemplate = std::make_unique<CMainDocTemplate>(nullptr, MakeMainView);
        pTemplate = docTemplate.get();
        app = std::make_unique<CAppDriver>(ui, std::move(docTemplate));
        CreateFolderPath(app->DataFolder());
        app->SetArguments({path});
        SYSTEMTIME st{};
        st.wYear = 2026;
        st.wMonth = 1;
        st.wDay = 15;
        ui.Host().SetLocalTime(st);
        ASSERT_TRUE(app->Start());
        app->Pump();
        ASSERT_TRUE(pTemplate->GetDocument()->IsDatabaseOpen());
        app->App().SetMonthCloseBoundary(CDateTime(2026, 1, 1));
        app->App().SetCurrentPeriod(CDateTime(2026, 1, 1));
        const LONG gemeinde = InsertRecord(Db(), DBID_GEMEINDE, {{"Bezeichnung", "Wien"}, {"Bundesland", "8"},
                                                                  {"PLZ", "1010"}, {"Ort", "Wien"},
                                                                  {"GemeindeKennziffer", "90101"}, {"GemeindeNummer", "1"}});
        const LONG betrieb = InsertRecord(Db(), DBID_BETRIEB, {{"Bezeichnung", "Zentrale"}, {"PLZ", "1010"},
                                                                {"Ort", "Wien"}, {"GemeindeNr", std::to_string(gemeinde)}});
        arbeitsstaette = {{"BetriebNr", std::to_string(betrieb)}, {"GemeindeArbeitsstaetteNr", std::to_string(gemeinde)}};
        TRecordValues person = {{"Nr", "1"}, {"Nachname", "Huber"}, {"Vorname", "Anna"}, {"Angestellter", "0"}};
        person.insert(person.end(), arbeitsstaette.begin(), arbeitsstaette.end());
        dienstnehmer = InsertRecord(Db(), DBID_DIENSTNEHMER, person);
        einAustritt = InsertRecord(Db(), DBID_EINAUSTRITT, {{"DienstnehmerNr", std::to_string(dienstnehmer)},
                                                             {"Eintritt", "01.01.2020"}});
        ui.ClearMessages();
    }
    void TearDown() override
    {
        EXPECT_EQ(app->Stop(), 0);
        app.reset();
        for (const std::string& problem : ui.Host().Problems())
            ADD_FAILURE() << problem;
    }
    CDBDatabase& Db() { return *pTemplate->GetDocument()->GetDatabase(); }

    long long Scalar(const std::string& sql)
    {
        CDaoRecordset rs(&Db());
        rs.Open(dbOpenSnapshot, sql);
        return rs.IsEOF() || rs.GetFieldValue(0).IsNull() ? -1 : rs.GetFieldValue(0).AsInt64();
    }
    std::string Text(const std::string& sql)
    {
        CDaoRecordset rs(&Db());
        rs.Open(dbOpenSnapshot, sql);
        return rs.IsEOF() || rs.GetFieldValue(0).IsNull() ? "NULL" : rs.GetFieldValue(0).AsText();
    }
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
        for (const auto& [name, text] : TRecordValues{{"Datum", "01.12.2025"}, {"GlaeubigerName", "Bank"},
                                                     {"GlaeubigerSEPAAktiv", "1"}, {"VertreterSEPAAktiv", "1"},
                                                     {"AZGericht", "1 E 1/25"}, {"TextZustaendiger", "BG"},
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
        ui.OnDialog(272, [&](CDialog& d) {
            ui.Select(d, IDC_DB_LIST, 0);
            ui.Click(d, IDC_DB_EDIT);
            ui.PressOK(d);
        });
        ui.OnDialog(273, [&, inList, end](CDialog& d) {
            inList(d);
            ui.Click(d, end);
        });
        ASSERT_TRUE(app->ChooseMenuItem(kGarnishmentMenu));
    }
    // A new garnishment with the required entries and `change` on top; OK
    // is pressed, and Cancel too when the record stays open.
    void NewGarnishment(Action change, int end = IDOK)
    {
        InList(
            [&, change](CDialog& list) {
                ui.OnDialog(275, [&, change](CDialog& d) {
                    FillRequired(d);
                    change(d);
                    ui.PressOK(d);
                    if (!d.IsEnded()) {
                        focus = Focus();
                        ui.PressCancel(d);
                    }
                });
                ui.Click(list, IDC_DB_NEW);
            },
            end);
    }
    void FillRequired(CDialog& d)
    {
        CDialog& daten = ShowPage(d, 277);
        ui.Type(daten, 2180, "Bezirksgericht Innere Stadt");
        ui.Type(daten, 2061, "12 E 345/25");
        ui.Type(daten, 2011, "1");
        ui.Type(daten, 2012, "1000,00");
        ui.Type(ShowPage(d, 288), 2018, "Inkasso GmbH");
        ui.Type(ShowPage(d, 282), 2067, "500,00");
        ShowPage(d, 277);
    }

    CHeadlessDriver ui;
    CTempFolder files;
    std::unique_ptr<CAppDriver> app;
    CMainDocTemplate* pTemplate = nullptr;
    TRecordValues arbeitsstaette;
    LONG dienstnehmer = 0;
    LONG einAustritt = 0;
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
    NewGarnishment([&](CDialog& d) { titel = d.GetWindowText(); });
    EXPECT_EQ(titel, "Dienstnehmer-Pfändung (Jänner 2026)");
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{});
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Pfaendung"), 1);
    EXPECT_EQ(Text("SELECT Datum FROM Pfaendung"), "2026-01-15");
    EXPECT_EQ(Text("SELECT EndeEinspruchsfrist FROM Pfaendung"), "2026-02-12");
    EXPECT_EQ(Scalar("SELECT Kostenersatz FROM Pfaendung"), 3500);
    EXPECT_EQ(Scalar("SELECT NZ(KostenersatzSteuerAnteil, 0) FROM Pfaendung"), 0);
    EXPECT_EQ(Scalar("SELECT GlaeubigerSEPAAktiv + VertreterSEPAAktiv + KostenersatzSEPAAktiv FROM Pfaendung"), 3);
    EXPECT_EQ(Scalar("SELECT Anerkennung + ArtForderung + LfdSpesenVerrechnen FROM Pfaendung"), -3);
    EXPECT_EQ(Scalar("SELECT DienstnehmerNr FROM Pfaendung"), dienstnehmer);
}

TEST_F(GarnishmentDlgTest, CancelInTheEmployeesListLeavesTheFileUnchanged)
{
    Pfaendung({{"Rang", "1"}, {"Betrag", "100,00"}});
    const std::string before = Content();
    InList(
        [&](CDialog& list) {
            ui.OnDialog(275, [&](CDialog& d) {
                FillRequired(d);
                ui.PressOK(d);
            });
            ui.Click(list, IDC_DB_NEW);
            ui.OnDialog(275, [&](CDialog& d) {
                ui.Type(ShowPage(d, 277), 2012, "200,00");
                ui.PressOK(d);
            });
            ui.Select(list, IDC_DB_LIST, 0);
            ui.Click(list, IDC_DB_EDIT);
            EXPECT_EQ(ListRows(list, IDC_DB_LIST).size(), 2u);
        },
        IDCANCEL);
    EXPECT_EQ(Content(), before);
}

TEST_F(GarnishmentDlgTest, TheSaveChecksRefuseWithTheirMessageAndFocus)
{
    const LONG konto = InsertRecord(Db(), DBID_BANKKONTO, {{"Bezeichnung", "Hausbank"}, {"SEPAIBAN", "AT611904300234573201"},
                                                            {"SEPABIC", "BKAUATWW"}});
    (void)konto;
    // Without a rulebook option an IBAN needs its BIC.
    ASSERT_TRUE(Db().ExecuteSQL("UPDATE Optionen SET ExportBankRulebook60 = FALSE, ExportBankRulebook90 = FALSE"));
    app->App().LoadOptions();
    const std::string kIbanBic =
        "Bei Auswahl eines Bankkontos und Angabe einer SEPA-Kontoverbindung müssen sowohl \"IBAN\" als auch \"BIC\" "
        "befüllt werden. \r\n\r\nAlternativ können Sie unter Extras > Optionen (mandantenspezifisch) > Export die "
        "Option \"SEPA Rulebook 6.0\" aktivieren, um die BIC nicht mehr erfassen zu müssen. Dies erfordert eine "
        "aktuelle Version Ihrer ";
    struct Case {
        const char* name;
        Action change;
        std::vector<int> answers;
        std::string message;  // a prefix of the only message
        FocusAt at;
    };
    auto page = [&](CDialog& d, WORD id) -> CDialog& { return ShowPage(d, id); };
    const Case cases[] = {
        {"ohne zuständige Stelle", [&](CDialog& d) { ui.Type(page(d, 277), 2180, ""); }, {},
         "Die zuständige Behörde oder das zuständige Gericht muss angegeben werden!", {277, 2180}},
        {"ohne Aktenzahl", [&](CDialog& d) { ui.Type(page(d, 277), 2061, ""); }, {},
         "Die Aktenzahl der Behörde oder des Gerichtes muss angegeben werden!", {277, 2061}},
        {"Unterhalt ohne Angehörigen", [&](CDialog& d) { ui.Click(page(d, 277), 2154); }, {},
         "Bei einer Unterhaltsforderung ist es erforderlich, dass ein Angehöriger ausgewählt wird!", {277, 2038}},
        {"Fixbetrag fehlt", [&](CDialog& d) { ui.SetCheck(page(d, 277), 2166, BST_CHECKED); }, {},
         "Bitte geben Sie den Fixbetrag an, der bei dieser Pfändung berücksichtigt werden soll!", {277, 2185}},
        {"Fixbetrag zu groß",
         [&](CDialog& d) {
             ui.SetCheck(page(d, 277), 2166, BST_CHECKED);
             ui.Type(page(d, 277), 2185, "1035,01");
         },
         {}, "Der Fixbetrag kann nicht größer sein als die Summe aus Pfändungsbetrag, Spesen und Kostenersatz!",
         {277, 2185}},
        {"Überweisung ohne Bank des Gläubigers", [&](CDialog& d) { ui.Select(page(d, 277), 2025, 1); }, {},
         "Bitte geben Sie die Daten der Bankverbindung des Gläubigers vollständig an!", {288, 2022}},
        {"Überweisung an Vertreter ohne Bank",
         [&](CDialog& d) {
             ui.Select(page(d, 277), 2025, 1);
             ui.SetCheck(page(d, 288), 2152, BST_CHECKED);
         },
         {}, "Bitte geben Sie die Daten der Bankverbindung des Vertreters vollständig an!", {288, 2147}},
        {"IBAN ohne BIC", [&](CDialog& d) { ui.Type(page(d, 288), 4001, "AT611904300234573201"); }, {}, kIbanBic,
         {288, 4002}},
        {"falsche IBAN, Nein",
         [&](CDialog& d) {
             ui.Type(page(d, 288), 4001, "AT621904300234573201");
             ui.Type(page(d, 288), 4002, "BKAUATWW");
         },
         {IDNO},
         "Die Prüfziffer der angegebenen Gläubiger-IBAN ist nicht korrekt!\n\nSind Sie sicher, dass Sie trotzdem "
         "fortfahren wollen?",
         {288, 4001}},
        {"Kostenersatz-IBAN ohne BIC",
         [&](CDialog& d) {
             ui.SetCheck(page(d, 283), 2171, BST_CHECKED);
             ui.Type(page(d, 283), 2362, "BKAUATWW");
         },
         {}, kIbanBic, {283, 2361}},
        {"begründet ohne Höhe", [&](CDialog& d) { ui.Type(page(d, 282), 2067, ""); }, {},
         "Bitte erfassen Sie für begründete Forderungen die Höhe der durchschnittlichen Nettoforderung!", {282, 2067}},
        {"anderer Bezieher unvollständig",
         [&](CDialog& d) {
             ui.Click(page(d, 283), 2085);
             ui.SetCheck(page(d, 283), 2171, BST_CHECKED);
             ui.Type(page(d, 283), 2167, "Anwalt");
         },
         {}, "Es ist erforderlich, dass alle Daten für den Empfänger des Kostenersatzes für die Drittschuldnererklärung "
             "angegeben werden!",
         {283, 2167}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui.ClearMessages();
        focus = {0, 0};
        for (int answer : c.answers)
            ui.AnswerNextMessageBox(answer);
        NewGarnishment(c.change);
        const std::vector<std::string> texts = MessageTexts();
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].substr(0, c.message.size()), c.message);
        EXPECT_EQ(ui.Messages()[0].icon, c.answers.empty() ? MB_ICONERROR : MB_ICONQUESTION);
        EXPECT_EQ(focus, c.at);
        EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Pfaendung"), 0);
    }
    // Yes keeps an IBAN with wrong check digits; the representative's data
    // completes a transfer to him.
    ui.ClearMessages();
    ui.AnswerNextMessageBox(IDYES);
    NewGarnishment([&](CDialog& d) {
        ui.Select(page(d, 277), 2025, 1);
        CDialog& glaeubiger = page(d, 288);
        ui.SetCheck(glaeubiger, 2152, BST_CHECKED);
        ui.Type(glaeubiger, 2147, "Anwaltsbank");
        ui.Type(glaeubiger, 4006, "AT611904300234573201");
        ui.Type(glaeubiger, 4007, "BKAUATWW");
        ui.Type(glaeubiger, 4001, "AT621904300234573201");
        ui.Type(glaeubiger, 4002, "BKAUATWW");
    });
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Pfaendung"), 1);
    // With the rulebook option an IBAN without BIC passes for all three
    // parties.
    ASSERT_TRUE(Db().ExecuteSQL("UPDATE Optionen SET ExportBankRulebook60 = TRUE"));
    app->App().LoadOptions();
    ui.ClearMessages();
    NewGarnishment([&](CDialog& d) {
        ui.Type(page(d, 288), 4001, "AT611904300234573201");
        ui.SetCheck(page(d, 288), 2152, BST_CHECKED);
        ui.Type(page(d, 288), 4006, "AT611904300234573201");
        ui.SetCheck(page(d, 283), 2171, BST_CHECKED);
        ui.Type(page(d, 283), 2361, "AT611904300234573201");
    });
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{});
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Pfaendung"), 2);
}

// The kind decides about the dependant and ticks "Inaktiv" for a pledge;
// another competence frees the court's fields; the fixed amount is open
// only with its box and never for current maintenance.
TEST_F(GarnishmentDlgTest, TheEnableRulesOfThePageDaten)
{
    NewGarnishment(
        [&](CDialog& d) {
            CDialog& p = ShowPage(d, 277);
            auto enabled = [&](int id) { return p.GetDlgItem(id)->IsWindowEnabled() != FALSE; };
            EXPECT_FALSE(enabled(2038));
            ui.Click(p, 2156);
            EXPECT_EQ(p.IsDlgButtonChecked(2165), static_cast<UINT>(BST_CHECKED));
            ui.Click(p, 2153);
            EXPECT_EQ(p.IsDlgButtonChecked(2165), static_cast<UINT>(BST_UNCHECKED));
            ui.SetCheck(p, 2165, BST_CHECKED);
            ui.Click(p, 2155);
            EXPECT_EQ(p.IsDlgButtonChecked(2165), static_cast<UINT>(BST_CHECKED));
            EXPECT_TRUE(enabled(2038));
            ui.Click(p, 2174);
            EXPECT_FALSE(enabled(2180));
            EXPECT_FALSE(enabled(2061));
            ui.Click(p, 2172);
            EXPECT_TRUE(enabled(2180));
            EXPECT_FALSE(enabled(2185));
            ui.SetCheck(p, 2166, BST_CHECKED);
            EXPECT_FALSE(enabled(2185));  // current maintenance
            ui.Click(p, 2153);
            ui.SetCheck(p, 2166, BST_UNCHECKED);
            ui.SetCheck(p, 2166, BST_CHECKED);
            EXPECT_TRUE(enabled(2185));
            ui.SetCheck(p, 2166, BST_UNCHECKED);
            ui.Type(p, 2180, "");
            ui.Type(p, 2061, "");
            ui.Click(p, 2174);
        });
    // "Andere Zuständigkeit" needs neither authority nor reference.
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{});
    EXPECT_EQ(Scalar("SELECT Zustaendigkeit FROM Pfaendung"), 2);
}

TEST_F(GarnishmentDlgTest, ANewPrivatkonkursSetsTheOtherOpenGarnishmentsInactiveButMaintenance)
{
    const LONG standard = Pfaendung({{"Rang", "1"}, {"Betrag", "100,00"}, {"Art", "0"}});
    const LONG unterhalt = Pfaendung({{"Rang", "2"}, {"Betrag", "100,00"}, {"Art", "1"}});
    const LONG laufend = Pfaendung({{"Rang", "3"}, {"Betrag", "100,00"}, {"Art", "2"}});
    const LONG zession = Pfaendung({{"Rang", "4"}, {"Betrag", "100,00"}, {"Art", "5"}});
    ui.AnswerNextMessageBox(IDYES);
    NewGarnishment([&](CDialog& d) { ui.Click(ShowPage(d, 277), 2157); });
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{
                                  "Wollen Sie alle anderen Pfändungen (bis auf Unterhaltsforderungen) auf inaktiv setzen?",
                                  "Alle anderen Pfändungen wurden erfolgreich auf inaktiv gesetzt!"}));
    EXPECT_EQ(ui.Messages()[0].defaultButton, IDNO);
    auto inaktiv = [&](LONG nr) {
        return Scalar("SELECT NZ(Inaktiv, 0) FROM Pfaendung WHERE PfaendungNr = " + std::to_string(nr));
    };
    EXPECT_EQ(inaktiv(standard), -1);
    EXPECT_EQ(inaktiv(zession), -1);
    EXPECT_EQ(inaktiv(unterhalt), 0);
    EXPECT_EQ(inaktiv(laufend), 0);
    EXPECT_EQ(Scalar("SELECT NZ(Inaktiv, 0) FROM Pfaendung WHERE Art = 4"), 0);
}

TEST_F(GarnishmentDlgTest, TheRanksAreRenumberedAndTheTotalsShown)
{
    Pfaendung({{"Rang", "1"}, {"Betrag", "100,00"}, {"Kostenersatz", "35,00"}, {"GepfaendeterBetrag", "40,00"}});
    Pfaendung({{"Rang", "3"}, {"Betrag", "200,00"}, {"SummeSpesen", "10,00"}, {"SummeAbzug", "-5,00"}});
    Pfaendung({{"Rang", "3"}, {"Betrag", "300,00"}, {"Art", "2"}});
    Pfaendung({{"Rang", "6"}, {"Betrag", "50,00"}, {"Inaktiv", "J"}});
    Pfaendung({{"Rang", "9"}, {"Betrag", "10,00"}, {"Abgeschlossen", "J"}, {"GlaeubigerName", "Alt"}});
    std::vector<std::string> rows;
    InList([&](CDialog& list) {
        EXPECT_EQ(list.GetDlgItemText(2027), "400,00");
        EXPECT_EQ(list.GetDlgItemText(2028), "360,00");
        EXPECT_EQ(list.GetDlgItemText(2194), "300,00");
        ui.Click(list, 2029);
        rows = ListRows(list, IDC_DB_LIST);
    });
    EXPECT_EQ(rows, (std::vector<std::string>{
                        "01.12.2025\t1\t1 E 1/25\t135,00\t40,00\tBank\t",
                        "01.12.2025\t2\t1 E 1/25\t205,00\t\tBank\t",
                        "01.12.2025\t2\t1 E 1/25\t300,00\t\tBank\t",
                        "01.12.2025\t3\t1 E 1/25\t50,00\t\tBank\tInaktiv",
                        "01.12.2025\t9\t1 E 1/25\t10,00\t\tAlt\tAbgeschlossen",
                    }));
    CDaoRecordset rs(&Db());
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
        CDialog& daten = ShowPage(d, 277);
        ui.Type(daten, 2010, "15.12.2016");
        CDialog& p = ShowPage(d, 283);
        EXPECT_EQ(p.GetDlgItemText(2083), "25 Euro einbehalten");
        EXPECT_EQ(p.GetDlgItemText(2086), "15 Euro verrechnen");
        EXPECT_TRUE(p.GetDlgItem(2088)->IsWindowEnabled());
        ui.Type(ShowPage(d, 277), 2010, "02.01.2017");
        ShowPage(d, 283);
        EXPECT_EQ(p.GetDlgItemText(2084), "25 Euro einbehalten");
        EXPECT_EQ(p.GetDlgItemText(2085), "35 Euro verrechnen");
        EXPECT_FALSE(p.GetDlgItem(2088)->IsWindowEnabled());
        ui.Type(ShowPage(d, 277), 2010, "15.12.2016");
        ui.SetCheck(ShowPage(d, 283), 2088, BST_UNCHECKED);
    });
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
        long long abgeschlossen;
    };
    for (const Case& c : {Case{"0", -1}, Case{"2", 0}}) {
        SCOPED_TRACE(c.art);
        Db().ExecuteSQL("DELETE FROM PfaendungAbrechnung");
        Db().ExecuteSQL("DELETE FROM Pfaendung");
        Db().ExecuteSQL("DELETE FROM Angehoeriger");
        const LONG kind = InsertRecord(Db(), DBID_ANGEHOERIGER, {{"DienstnehmerNr", std::to_string(dienstnehmer)},
                                                                  {"Nachname", "Huber"}, {"Vorname", "Max"}});
        const LONG pf = Pfaendung({{"Rang", "1"}, {"Betrag", "100,00"}, {"Art", c.art},
                                   {"AngehoerigerNr", std::to_string(kind)}});
        TRecordValues abrechnung = {{"EinAustrittNr", std::to_string(einAustritt)}, {"Monat", "01.01.2026"}};
        abrechnung.insert(abrechnung.end(), arbeitsstaette.begin(), arbeitsstaette.end());
        const LONG abr = InsertRecord(Db(), DBID_ABRECHNUNG, abrechnung);
        auto row = [&](const char* betrag, const char* abrechnung) {
            return InsertRecord(Db(), 276, {{"PfaendungNr", std::to_string(pf)}, {"AbrechnungNr", abrechnung},
                                            {"Betrag", betrag}});
        };
        row("60,00", std::to_string(abr).c_str());
        row("40,00", std::to_string(abr).c_str());
        std::vector<std::string> before;
        std::vector<std::string> after;
        InList([&](CDialog& list) {
            ui.OnDialog(275, [&](CDialog& d) {
                CDialog& p = ShowPage(d, 278);
                before = ListRows(p, IDC_DB_LIST);
                ui.Select(p, IDC_DB_LIST, 0);
                ui.Click(p, 2097);
                ui.Click(p, 2031);
                ui.Click(p, 2097);  // paid: no mark
                ui.Select(p, IDC_DB_LIST, 1);
                ui.Click(p, 2031);
                after = ListRows(p, IDC_DB_LIST);
                EXPECT_EQ(p.GetDlgItemText(2014), "100,00");
                EXPECT_EQ(ShowPage(d, 277).IsDlgButtonChecked(2030),
                          static_cast<UINT>(c.abgeschlossen ? BST_CHECKED : BST_UNCHECKED));
                ui.PressOK(d);
            });
            ui.Select(list, IDC_DB_LIST, 0);
            ui.Click(list, IDC_DB_EDIT);
        });
        EXPECT_EQ(before, (std::vector<std::string>{"Jän/2026\t\t60,00\t\t\t", "Jän/2026\t\t40,00\t\t\t"}));
        EXPECT_EQ(after, (std::vector<std::string>{"Jän/2026\t\t60,00\t\t\tJa", "Jän/2026\t\t40,00\t\t\tJa"}));
        EXPECT_EQ(Scalar("SELECT BezahlterBetrag FROM Pfaendung"), 10000);
        EXPECT_EQ(Scalar("SELECT NZ(Abgeschlossen, 0) FROM Pfaendung"), c.abgeschlossen);
        EXPECT_EQ(Scalar("SELECT COUNT(*) FROM PfaendungAbrechnung WHERE Bezahlt <> 0 AND NZ(Vormerken, 0) = 0"), 2);
    }
}

}  // namespace
