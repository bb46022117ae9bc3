// End to end on a new employer file, as a payroll clerk sets up the master
// data: "Datei" / "Neu..." creates the employer's database, and the commands
// of the menu "Stammdaten" open the dialogs through the main view, which
// enters the company, a bank account, a cost centre, the municipality of
// Vienna, a health-insurance fund with its contribution account, a union and
// an establishment in Vienna. An employee of that establishment is then paid
// by the automatic payroll from the menu "Abrechnung", and the stored payroll
// record carries the municipality, the municipal tax and the U-Bahn tax that
// the master data entered give.
//
// The employee is seeded through the record objects with the keys the
// dialogs created (the employee dialogs have their own end-to-end tests),
// and the payroll list, not part of this program yet, is a stand-in that
// takes the preselection of the automatic payroll.
#include "app/QDLohnApp.h"
#include "calc/LohnCalcAbgaben.h"
#include "db/TableIds.h"
#include "dialogs/master/accounts/AccountTemplates.h"
#include "dialogs/master/company/CompanyTemplates.h"
#include "dialogs/master/search/SearchTemplates.h"
#include "dialogs/master/wagetypes/WageTypeTemplates.h"
#include "document/MainDoc.h"
#include "document/MainDocTemplate.h"
#include "forms/NrSelection.h"
#include "forms/WndDBExt.h"
#include "payroll/FollowUpServices.h"
#include "platform/dao/DaoRecordset.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ToolBar.h"
#include "reports/MainView.h"
#include "reports/MainViewCommands.h"
#include "reports/all/ProgramView.h"
#include "tests/dialogs/master/MasterFixture.h"
#include "tests/support/AppDriver.h"
#include "tests/support/FollowUpServicesOff.h"
#include "tests/support/RecordSeed.h"
#include "util/Files.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

const std::string kStammdatenMenu = "&Stammdaten";

class EndToEndTest : public ::testing::Test {
protected:
    // The program started with its real document and main view, without a
    // database: the test creates it from the menu.
    void SetUp() override
    {
        RegisterFollowUpServices();
        auto docTemplate = std::make_unique<CMainDocTemplate>(nullptr, MakeMainView);
        m_pTemplate = docTemplate.get();
        app = std::make_unique<CAppDriver>(ui, std::move(docTemplate));
        CreateFolderPath(app->DataFolder());
        ASSERT_TRUE(app->Start());
        app->Pump();
    }
    void TearDown() override
    {
        EXPECT_EQ(app->Stop(), 0);
        app.reset();
        UnregisterFollowUpServices();
    }

    // "Datei" / "Neu...": the employer's database, its administrator logged in.
    void NewEmployerFile()
    {
        const std::string path = CombinePath(app->DataFolder(), "Tischlerei Berger.zirbo");
        ui.Host().AnswerFileDialog(path);
        ASSERT_TRUE(app->ChooseMenuItem({"&Datei", "&Neu..."}));
        ASSERT_TRUE(Doc().IsDatabaseOpen()) << ui.LastMessage();
        ASSERT_TRUE(app->App().HasAllRights());
        ui.ClearMessages();
    }

    CMainDoc& Doc() { return *m_pTemplate->GetDocument(); }
    CDBDatabase& Db() { return *Doc().GetDatabase(); }
    CMainView& View() { return *static_cast<CMainView*>(m_pTemplate->GetView()); }

    // A command of the menu "Stammdaten": the dialog it opens gets the
    // action, then OK.
    void Menu(const std::string& item, UINT dialogId, std::function<void(CDialog&)> action)
    {
        ui.OnDialog(dialogId, [&, action](CDialog& d) {
            action(d);
            ui.PressOK(d);
        });
        ASSERT_TRUE(app->ChooseMenuItem({kStammdatenMenu, item})) << item;
    }
    // "Neu" in the list the command opens; the record dialog gets the action,
    // then OK, and the list is closed.
    void New(const std::string& item, UINT listId, UINT recordId, std::function<void(CDialog&)> action)
    {
        ui.OnDialog(recordId, [&, action](CDialog& d) {
            action(d);
            ui.PressOK(d);
        });
        Menu(item, listId, [&](CDialog& d) { ui.Click(d, IDC_DB_NEW); });
    }
    CWnd& Page(CDialog& d, UINT page)
    {
        CWnd* tab = d.GetDlgItem(IDC_DB_TAB);
        int index = 0;
        for (CWnd* child : tab->GetChildren()) {
            if (static_cast<UINT>(child->GetDlgCtrlID()) == page) {
                ui.Select(d, IDC_DB_TAB, index);
                return *child;
            }
            ++index;
        }
        throw std::runtime_error("Seite fehlt");
    }
    void SelectStarting(CWnd& dlg, int id, const std::string& text)
    {
        auto* combo = dynamic_cast<CComboBox*>(dlg.GetDlgItem(id));
        ASSERT_NE(combo, nullptr);
        for (int i = 0; i < combo->GetCount(); ++i)
            if (combo->GetLBText(i).rfind(text, 0) == 0) {
                ui.Select(dlg, id, i);
                return;
            }
        ADD_FAILURE() << text << " fehlt in " << id;
    }
    long long Scalar(const std::string& sql) { return ScalarOf(Db(), sql); }
    // The dialogs run since the last ClearMessages, in their order.
    std::vector<UINT> DialogsRun() { return ui.Host().DialogsRun(); }

    CHeadlessDriver ui;
    std::unique_ptr<CAppDriver> app;
    CMainDocTemplate* m_pTemplate = nullptr;
};

TEST_F(EndToEndTest, MasterDataEnteredFromTheMenuCarryThePayrollOfAnEmployeeInVienna)
{
    NewEmployerFile();
    Menu("&Firma...", IDD_FIRMA, [&](CDialog& d) {
        ui.Type(d, IDC_FIRMA_BEZEICHNUNG, "Tischlerei Berger GmbH");
        ui.Type(d, IDC_FIRMA_STRASSE, "Favoritenstraße 12");
        ui.Type(d, IDC_FIRMA_PLZ, "1100");
        ui.Type(d, IDC_FIRMA_ORT, "Wien");
        ui.Type(d, IDC_FIRMA_DVRNR, "1234567");
        CWnd& fa = Page(d, IDD_FIRMA_FA);
        ui.Type(fa, IDC_FIRMA_FANR, "04");
        ui.Type(fa, IDC_FIRMA_FA_STEUERNR, "123/4568");
    });
    EXPECT_EQ(app->App().GetCompanyName(), "Tischlerei Berger GmbH") << ui.LastMessage();

    New("B&ankkonten...", IDD_BANKKONTO_LISTE, IDD_BANKKONTO, [&](CDialog& d) {
        ui.Type(d, IDC_ACC_BEZEICHNUNG, "Bank Austria");
        ui.Type(d, IDC_BANK_BLZ, "11000");
        ui.Type(d, IDC_BANK_IBAN, "AT611904300234573201");
        ui.Type(d, IDC_BANK_BIC, "BKAUATWW");
    });
    New("K&ostenstellen...", IDD_KOSTENSTELLE_LISTE, IDD_KOSTENSTELLE, [&](CDialog& d) {
        ui.Type(d, IDC_ACC_NR, "10");
        ui.Type(d, IDC_ACC_BEZEICHNUNG, "Werkstatt");
    });
    New("&Gemeinden...", IDD_GEMEINDE_LISTE, IDD_GEMEINDE, [&](CDialog& d) {
        ui.Type(d, IDC_ACC_BEZEICHNUNG, "Wien");
        ui.Type(d, IDC_GEMEINDE_PLZ, "1010");
        ui.Type(d, IDC_ACC_ORT, "Wien");
        ui.Select(d, IDC_GEMEINDE_BUNDESLAND, "Wien");
        ui.Type(d, IDC_GEMEINDE_KENNZIFFER, "90001");
        ui.Click(d, IDC_GEMEINDE_KOMMST);
        ui.Type(Page(d, IDD_GEMEINDE_ALLG), IDC_GEMEINDE_KONTONR, "112233");
        CWnd& bank = Page(d, IDD_GEMEINDE_BANK);
        SelectStarting(bank, IDC_PAYEE_ABSENDER, "Bank Austria");
        ui.Type(bank, IDC_PAYEE_IBAN, "AT611904300234573201");
        ui.Type(bank, IDC_PAYEE_BIC, "BKAUATWW");
    });
    ui.OnDialog(IDD_KASSA_DGKONTO, [&](CDialog& k) {
        ui.Type(k, IDC_ACC_BEZEICHNUNG, "Dienstgeberkonto");
        ui.Type(k, IDC_KASSA_DGKONTONR, "1234567");
        ui.PressOK(k);
    });
    New("&Krankenkassen...", IDD_KASSA_LISTE, IDD_KASSA, [&](CDialog& d) {
        ui.Type(d, IDC_ACC_BEZEICHNUNG, "ÖGK Wien Favoriten");
        ui.Type(d, IDC_ACC_ORT, "Wien");
        ui.Type(Page(d, IDD_KASSA_PARAMETER), IDC_KASSA_EXPORTNR, "11");
        ui.Click(Page(d, IDD_KASSA_DGKONTEN), IDC_DB_NEW);
    });
    New("G&ewerkschaften...", IDD_GEWERKSCHAFT_LISTE, IDD_GEWERKSCHAFT, [&](CDialog& d) {
        ui.Type(d, IDC_ACC_BEZEICHNUNG, "GPA");
        ui.Type(d, IDC_ACC_PLZ, "1030");
        ui.Type(d, IDC_ACC_ORT, "Wien");
        ui.Type(Page(d, IDD_GEWERKSCHAFT_PARAMETER), IDC_GEWERKSCHAFT_BEITRAG, "1,00");
    });
    New("&Betriebe...", IDD_BETRIEB_LISTE, IDD_BETRIEB, [&](CDialog& d) {
        ui.Type(d, IDC_BETRIEB_BEZEICHNUNG, "Werkstatt Favoriten");
        CWnd& allg = Page(d, IDD_BETRIEB_ALLG);
        ui.Type(allg, IDC_BETRIEB_STRASSE, "Favoritenstraße 12");
        ui.Type(allg, IDC_BETRIEB_PLZ, "1100");
        ui.Type(allg, IDC_BETRIEB_ORT, "Wien");
        SelectStarting(allg, IDC_BETRIEB_GEMEINDE, "Wien");
        EXPECT_TRUE(Page(d, IDD_BETRIEB_AUFWAND).GetDlgItem(IDC_BETRIEB_ARB_UBAHN)->IsWindowEnabled());
    });
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Firma WHERE Bezeichnung = 'Tischlerei Berger GmbH'"), 1);
    const LONG gemeinde = static_cast<LONG>(Scalar("SELECT GemeindeNr FROM Gemeinde WHERE Bezeichnung = 'Wien'"));
    const LONG betrieb = static_cast<LONG>(Scalar("SELECT BetriebNr FROM Betrieb"));
    const LONG konto = static_cast<LONG>(
        Scalar("SELECT KassaDGKontoNr FROM KassaDGKonto INNER JOIN Kassa ON KassaDGKonto.KassaNr = Kassa.KassaNr WHERE "
               "Kassa.Bezeichnung = 'ÖGK Wien Favoriten'"));
    const LONG gewerkschaft = static_cast<LONG>(Scalar("SELECT GewerkschaftNr FROM Gewerkschaft"));
    const LONG bankKonto = static_cast<LONG>(Scalar("SELECT BankKontoNr FROM BankKonto"));
    const LONG gehalt = static_cast<LONG>(Scalar("SELECT LohnartNr FROM Lohnart WHERE Nr = '100'"));
    ASSERT_GT(gemeinde, 0);
    ASSERT_GT(betrieb, 0);
    ASSERT_GT(konto, 0);
    ASSERT_GT(gewerkschaft, 0);
    ASSERT_GT(bankKonto, 0);
    ASSERT_GT(gehalt, 0);
    EXPECT_EQ(Scalar("SELECT GemeindeNr FROM Betrieb"), gemeinde);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Kostenstelle WHERE Bezeichnung = 'Werkstatt'"), 1);

    // The employee, seeded with the keys the dialogs created: a salaried
    // employee of the Vienna establishment, insured at the new fund, member
    // of the union, paid his salary of 3000,00 every month.
    const LONG dn = InsertRecord(Db(), DBID_DIENSTNEHMER,
                                 {{"Nr", "1"},
                                  {"Nachname", "Berger"},
                                  {"Vorname", "Max"},
                                  {"Geburtsdatum", "15.05.1985"},
                                  {"Angestellter", "1"},
                                  {"BetriebNr", std::to_string(betrieb)},
                                  {"GemeindeArbeitsstaetteNr", std::to_string(gemeinde)},
                                  {"KassaDGKontoNr", std::to_string(konto)},
                                  {"GewerkschaftNr", std::to_string(gewerkschaft)},
                                  {"BankKontoNr", std::to_string(bankKonto)},
                                  {"Beschaeftigungsgruppe", "20000007"},
                                  {"SVGruppe", "20000007"},
                                  {"DB", "J"},
                                  {"KommSt", "J"},
                                  {"UBahnSt", "J"},
                                  {"AutoAbrechnung", "J"}});
    TRecordValues zeile = {
        {"DienstnehmerNr", std::to_string(dn)}, {"LohnartNr", std::to_string(gehalt)}, {"Betrag", "3000,00"}};
    for (const char* monat : {"Jaenner", "Februar", "Maerz", "April", "Mai", "Juni", "Juli", "August", "September",
                              "Oktober", "November", "Dezember"})
        zeile.push_back({monat, "J"});
    InsertRecord(Db(), DBID_AUTOLOHNART, zeile);
    const LONG einAustritt =
        InsertRecord(Db(), DBID_EINAUSTRITT, {{"DienstnehmerNr", std::to_string(dn)}, {"Eintritt", "01.03.2015"}});

    // The automatic payroll of the month from the menu; the stand-in of the
    // payroll list takes the employee the command preselects.
    std::vector<LONG> preselected;
    View().GetDialogRegistry().Register(140, [&](const CDialogRequest& r) {
        if (r.pSelection)
            preselected = r.pSelection->m_numbers;
        return INT_PTR(IDOK);
    });
    const CDateTime monat = app->App().GetPeriod();
    if (monat.m_nYear > 2026)
        ui.AnswerNextMessageBox(IDYES);  // past the law year of this version
    ui.AnswerNextMessageBox(IDYES);      // "1 Dienstnehmer werden abgerechnet! ... speichern?"
    ASSERT_TRUE(app->ChooseMenuItem({"&Abrechnung", "&Automatische Abrechnung..."}));
    EXPECT_EQ(preselected, (std::vector<LONG>{-(einAustritt + 1)}));
    EXPECT_EQ(ui.LastMessage(), "1 Dienstnehmer automatisch abgerechnet!");

    CDaoRecordset rs(&Db());
    rs.Open(dbOpenSnapshot, "SELECT GemeindeArbeitsstaetteNr, BetriebNr, KommSt, BMGLKommSt, UBahnSt, WochenUBahnSt "
                            "FROM Abrechnung");
    ASSERT_FALSE(rs.IsEOF());
    EXPECT_EQ(rs.GetFieldValue("GemeindeArbeitsstaetteNr").AsInt64(), gemeinde);
    EXPECT_EQ(rs.GetFieldValue("BetriebNr").AsInt64(), betrieb);
    EXPECT_EQ(rs.GetFieldValue("BMGLKommSt").AsInt64(), 300000);
    const LONG wochen = static_cast<LONG>(rs.GetFieldValue("WochenUBahnSt").AsInt64());
    EXPECT_GE(wochen, 4);
    EXPECT_LE(wochen, 5);
    // Both levies are due, and their amounts follow the municipality
    // entered: 3 % municipal tax of the salary, and Vienna's 2,00 € a week
    // of U-Bahn tax.
    EXPECT_EQ(rs.GetFieldValue("KommSt").AsInt64(), -1);
    EXPECT_EQ(rs.GetFieldValue("UBahnSt").AsInt64(), -1);
    EXPECT_EQ(CalcKommSt(rs.GetFieldValue("BMGLKommSt").AsInt64(),
                         static_cast<LONG>(rs.GetFieldValue("GemeindeArbeitsstaetteNr").AsInt64()), monat, FALSE),
              9000);
    EXPECT_EQ(CalcUBahnSt(wochen, monat, FALSE), wochen * 200);
}

// Each command of the menu "Stammdaten" that this program's master-table
// dialogs serve: greyed without a database and without the full rights,
// and with them it opens its dialog through the main view's registry;
// Cancel leaves the file as it was.
TEST_F(EndToEndTest, EachMasterTableCommandOpensItsDialogUnderItsEnablingRule)
{
    struct Case {
        const char* item;
        UINT command;
        UINT dialog;
    };
    // clang-format off
    const Case cases[] = {
        {"&Lohnarten...",      ID_LOHNARTEN,      IDD_LOHNART_LISTE},
        {"&Firma...",          ID_FIRMA,          IDD_FIRMA},
        {"&Betriebe...",       ID_BETRIEBE,       IDD_BETRIEB_LISTE},
        {"&Krankenkassen...",  ID_KRANKENKASSEN,  IDD_KASSA_LISTE},
        {"&Gemeinden...",      ID_GEMEINDEN,      IDD_GEMEINDE_LISTE},
        {"G&ewerkschaften...", ID_GEWERKSCHAFTEN, IDD_GEWERKSCHAFT_LISTE},
        {"B&ankkonten...",     ID_BANKKONTEN,     IDD_BANKKONTO_LISTE},
        {"F&IBU-Konten...",    ID_FIBUKONTEN,     IDD_FIBUKONTO_LISTE},
        {"K&ostenstellen...",  ID_KOSTENSTELLEN,  IDD_KOSTENSTELLE_LISTE},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_FALSE(app->IsMenuItemEnabled({kStammdatenMenu, c.item})) << c.item << " without a database";

    NewEmployerFile();
    const std::string before = ContentOf(Db());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        EXPECT_TRUE(View().IsCommandAvailable(c.command));
        EXPECT_TRUE(app->IsMenuItemEnabled({kStammdatenMenu, c.item}));
        ui.ClearMessages();
        // A list closes with its only button, the company with Cancel.
        ui.OnDialog(c.dialog, [&](CDialog& d) { ui.Click(d, d.GetDlgItem(IDCANCEL) ? IDCANCEL : IDOK); });
        EXPECT_TRUE(app->ChooseMenuItem({kStammdatenMenu, c.item}));
        EXPECT_EQ(DialogsRun(), std::vector<UINT>{c.dialog});
        EXPECT_EQ(ui.LastMessage(), "");
        EXPECT_EQ(ContentOf(Db()), before);
    }

    // The company's command of the document: the dialog, and at once the
    // tax-office search over it.
    ui.ClearMessages();
    ui.OnDialog(IDD_SEARCH_FINANZAMT, [&](CDialog& s) { ui.PressCancel(s); });
    ui.OnDialog(IDD_FIRMA, [&](CDialog& d) { ui.PressCancel(d); });
    app->PostCommand(ID_FIRMA_FINANZAMT);
    app->Pump();
    EXPECT_EQ(DialogsRun(), (std::vector<UINT>{IDD_FIRMA, IDD_SEARCH_FINANZAMT}));

    // The wage types also from the toolbar and with Ctrl+L.
    ui.ClearMessages();
    ui.OnDialog(IDD_LOHNART_LISTE, [&](CDialog& d) { ui.PressOK(d); });
    ui.OnDialog(IDD_LOHNART_LISTE, [&](CDialog& d) { ui.PressOK(d); });
    CToolBar* toolbar = app->MainFrame()->GetToolBars().front();
    EXPECT_TRUE(toolbar->ClickButton(toolbar->CommandToIndex(ID_LOHNARTEN)));
    app->MainFrame()->SetFocus();
    ui.SetKeyDown(VK_CONTROL, true);
    ui.Press('L');
    ui.SetKeyDown(VK_CONTROL, false);
    EXPECT_EQ(DialogsRun(), (std::vector<UINT>{IDD_LOHNART_LISTE, IDD_LOHNART_LISTE}));

    // A user without the full rights finds them greyed.
    ASSERT_TRUE(Db().ExecuteSQL("UPDATE Benutzer SET Rechte = 1, RechteEinAustritt = 0, RechteVerwaltung = 0 "
                                "WHERE BenutzerNr = " +
                                std::to_string(app->App().GetUserNr())));
    app->App().LoadUserRights(app->App().GetUserNr());
    for (const Case& c : cases)
        EXPECT_FALSE(app->IsMenuItemEnabled({kStammdatenMenu, c.item})) << c.item << " without the rights";
}

}  // namespace
