// End to end on a new employer file, as a payroll clerk sets up the master
// data: the company, a bank account, a cost centre, the municipality of
// Vienna, a health-insurance fund with its contribution account, a union and
// an establishment in Vienna, each entered in its dialog as the main view
// opens it (form record, list query prepared, the dialog registry). An
// employee of that establishment is then paid by the automatic payroll, and
// the stored payroll record carries the municipality, the municipal-tax base
// and the U-Bahn weeks that the master data entered give.
//
// The employee dialogs are not part of this program yet: the employee is
// seeded through the record objects with the keys the dialogs created.
#include "app/QDLohnApp.h"
#include "calc/LohnCalcAbgaben.h"
#include "db/DBDataList.h"
#include "db/TableIds.h"
#include "db/TypePtr.h"
#include "dialogs/master/MasterDialogs.h"
#include "dialogs/master/accounts/AccountTemplates.h"
#include "dialogs/master/company/CompanyTemplates.h"
#include "document/MainDoc.h"
#include "document/MainDocTemplate.h"
#include "forms/DialogRegistry.h"
#include "forms/WndDBExt.h"
#include "payroll/AutoAbrechnung.h"
#include "payroll/FollowUpServices.h"
#include "platform/dao/DaoRecordset.h"
#include "platform/ui/ComboBox.h"
#include "tests/support/AppDriver.h"
#include "tests/support/RecordSeed.h"
#include "tests/support/SchemaFixture.h"
#include "util/Files.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class EndToEndTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterFollowUpServices();
        auto docTemplate = std::make_unique<CMainDocTemplate>();
        m_pTemplate = docTemplate.get();
        app = std::make_unique<CAppDriver>(ui, std::move(docTemplate));
        ASSERT_TRUE(app->Start());
        app->Pump();
        const std::string path = CombinePath(app->DataFolder(), "Tischlerei Berger.zirbo");
        CreateFolderPath(GetParentFolder(path));
        CopyNewEmployerDatabase(path);
        ASSERT_TRUE(Doc().OpenDatabase(path)) << ui.LastMessage();
        RegisterMasterDialogs(registry);
    }
    void TearDown() override
    {
        EXPECT_EQ(app->Stop(), 0);
        app.reset();
        UnregisterFollowUpServices();
    }

    CMainDoc& Doc() { return *m_pTemplate->GetDocument(); }
    CDBDatabase& Db() { return *Doc().GetDatabase(); }

    // A master-data command as the main view runs it: the list query shows
    // the active rows, the list dialog opens on its form record; the action
    // works on the list, which is closed afterwards.
    void Command(WORD formId, std::function<void(CDialog&)> action)
    {
        CDBData* form = FindDBData(formId);
        ASSERT_NE(form, nullptr) << formId;
        CDBData* query = form->GetFirstFieldRelation();
        if (query && query->GetUnnamedFieldCount() > 0) {
            CTypePtr<CBool>(query, 0) = FALSE;
            ASSERT_TRUE(query->Requery());
        }
        ui.OnDialog(formId, [&, action](CDialog& d) {
            action(d);
            ui.PressOK(d);
        });
        ASSERT_TRUE(registry.IsRegistered(formId));
        EXPECT_EQ(registry.Run(formId, {form, app->MainWindow()}), IDOK);
    }
    // New in the list; the record dialog of that id gets the action, then OK.
    void New(WORD formId, WORD recordId, std::function<void(CDialog&)> action)
    {
        ui.OnDialog(recordId, [&, action](CDialog& d) {
            action(d);
            ui.PressOK(d);
        });
        Command(formId, [&](CDialog& d) { ui.Click(d, IDC_DB_NEW); });
    }
    CWnd& Page(CDialog& d, UINT page)
    {
        CWnd* tab = d.GetDlgItem(1028);
        int index = 0;
        for (CWnd* child : tab->GetChildren()) {
            if (static_cast<UINT>(child->GetDlgCtrlID()) == page) {
                ui.Select(d, 1028, index);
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
    long long Scalar(const std::string& sql)
    {
        CDaoRecordset rs(&Db());
        rs.Open(dbOpenSnapshot, sql);
        return rs.IsEOF() ? -1 : rs.GetFieldValue(0).AsInt64();
    }

    CHeadlessDriver ui;
    std::unique_ptr<CAppDriver> app;
    CMainDocTemplate* m_pTemplate = nullptr;
    CDialogRegistry registry;
};

}  // namespace

TEST_F(EndToEndTest, MasterDataEnteredInTheDialogsCarryThePayrollOfAnEmployeeInVienna)
{
    // The company, opened as command 40207 does: its row in edit mode.
    CDBData* firma = FindDBData(DBID_FIRMA);
    ASSERT_TRUE(firma && firma->MoveFirst() && firma->Edit());
    ui.OnDialog(IDD_FIRMA, [&](CDialog& d) {
        ui.Type(d, 1015, "Tischlerei Berger GmbH");
        ui.Type(d, 1024, "Favoritenstraße 12");
        ui.Type(d, 1137, "1100");
        ui.Type(d, 1026, "Wien");
        ui.Type(d, 1251, "1234567");
        CWnd& fa = Page(d, IDD_FIRMA_FA);
        ui.Type(fa, 1070, "04");
        ui.Type(fa, 1044, "123/4568");
        ui.PressOK(d);
    });
    ASSERT_EQ(registry.Run(IDD_FIRMA, {firma, app->MainWindow()}), IDOK) << ui.LastMessage();
    ASSERT_TRUE(firma->Update());
    app->App().LoadCompanyCache();
    EXPECT_EQ(app->App().GetCompanyName(), "Tischlerei Berger GmbH");

    New(IDD_BANKKONTO_LISTE, IDD_BANKKONTO, [&](CDialog& d) {
        ui.Type(d, 1015, "Bank Austria");
        ui.Type(d, 1013, "11000");
        ui.Type(d, 4016, "AT611904300234573201");
        ui.Type(d, 4015, "BKAUATWW");
    });
    New(IDD_KOSTENSTELLE_LISTE, IDD_KOSTENSTELLE, [&](CDialog& d) {
        ui.Type(d, 1048, "10");
        ui.Type(d, 1015, "Werkstatt");
    });
    New(IDD_GEMEINDE_LISTE, IDD_GEMEINDE, [&](CDialog& d) {
        ui.Type(d, 1015, "Wien");
        ui.Type(d, 1137, "1010");
        ui.Type(d, 1026, "Wien");
        ui.Select(d, 1241, "Wien");
        ui.Type(d, 2053, "90001");
        ui.Click(d, 2057);
        ui.Type(Page(d, IDD_GEMEINDE_ALLG), 1336, "112233");
        CWnd& bank = Page(d, IDD_GEMEINDE_BANK);
        SelectStarting(bank, 1102, "Bank Austria");
        ui.Type(bank, 2361, "AT611904300234573201");
        ui.Type(bank, 2362, "BKAUATWW");
    });
    ui.OnDialog(IDD_KASSA_DGKONTO, [&](CDialog& k) {
        ui.Type(k, 1015, "Dienstgeberkonto");
        ui.Type(k, 1063, "1234567");
        ui.PressOK(k);
    });
    New(IDD_KASSA_LISTE, IDD_KASSA, [&](CDialog& d) {
        ui.Type(d, 1015, "ÖGK Wien Favoriten");
        ui.Type(d, 1026, "Wien");
        ui.Type(Page(d, IDD_KASSA_PARAMETER), 1473, "11");
        ui.Click(Page(d, IDD_KASSA_DGKONTEN), 1027);
    });
    New(IDD_GEWERKSCHAFT_LISTE, IDD_GEWERKSCHAFT, [&](CDialog& d) {
        ui.Type(d, 1015, "GPA");
        ui.Type(d, 1137, "1030");
        ui.Type(d, 1026, "Wien");
        ui.Type(Page(d, IDD_GEWERKSCHAFT_PARAMETER), 1308, "1,00");
    });
    New(IDD_BETRIEB_LISTE, IDD_BETRIEB, [&](CDialog& d) {
        ui.Type(d, 1015, "Werkstatt Favoriten");
        CWnd& allg = Page(d, IDD_BETRIEB_ALLG);
        ui.Type(allg, 1024, "Favoritenstraße 12");
        ui.Type(allg, 1137, "1100");
        ui.Type(allg, 1026, "Wien");
        SelectStarting(allg, 1324, "Wien");
        EXPECT_TRUE(Page(d, IDD_BETRIEB_AUFWAND).GetDlgItem(1411)->IsWindowEnabled());
    });
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Firma WHERE Bezeichnung = 'Tischlerei Berger GmbH'"), 1);
    const LONG gemeinde = static_cast<LONG>(Scalar("SELECT GemeindeNr FROM Gemeinde WHERE Bezeichnung = 'Wien'"));
    const LONG betrieb = static_cast<LONG>(Scalar("SELECT BetriebNr FROM Betrieb"));
    const LONG konto = static_cast<LONG>(Scalar(
        "SELECT KassaDGKontoNr FROM KassaDGKonto INNER JOIN Kassa ON KassaDGKonto.KassaNr = Kassa.KassaNr WHERE "
        "Kassa.Bezeichnung = 'ÖGK Wien Favoriten'"));
    const LONG gewerkschaft = static_cast<LONG>(Scalar("SELECT GewerkschaftNr FROM Gewerkschaft"));
    const LONG bankKonto = static_cast<LONG>(Scalar("SELECT BankKontoNr FROM BankKonto"));
    const LONG gehalt = static_cast<LONG>(Scalar("SELECT LohnartNr FROM Lohnart WHERE Nr = '100'"));
    ASSERT_GT(gemeinde, 0);
    ASSERT_GT(betrieb, 0);
    ASSERT_GT(konto, 0);
    EXPECT_EQ(Scalar("SELECT GemeindeNr FROM Betrieb"), gemeinde);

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
    TRecordValues zeile = {{"DienstnehmerNr", std::to_string(dn)}, {"LohnartNr", std::to_string(gehalt)},
                           {"Betrag", "3000,00"}};
    for (const char* monat : {"Jaenner", "Februar", "Maerz", "April", "Mai", "Juni", "Juli", "August", "September",
                              "Oktober", "November", "Dezember"})
        zeile.push_back({monat, "J"});
    InsertRecord(Db(), DBID_AUTOLOHNART, zeile);
    const LONG einAustritt =
        InsertRecord(Db(), DBID_EINAUSTRITT, {{"DienstnehmerNr", std::to_string(dn)}, {"Eintritt", "01.03.2015"}});

    // The automatic payroll of the month over him.
    ui.ClearMessages();
    ui.AnswerNextMessageBox(IDYES);
    ASSERT_TRUE(AbrechnenAlle({-(einAustritt + 1)})) << ui.LastMessage();
    CDaoRecordset rs(&Db());
    rs.Open(dbOpenSnapshot, "SELECT GemeindeArbeitsstaetteNr, BetriebNr, KommSt, BMGLKommSt, UBahnSt, WochenUBahnSt, "
                            "Monat FROM Abrechnung");
    ASSERT_FALSE(rs.IsEOF());
    EXPECT_EQ(rs.GetFieldValue("GemeindeArbeitsstaetteNr").AsInt64(), gemeinde);
    EXPECT_EQ(rs.GetFieldValue("BetriebNr").AsInt64(), betrieb);
    EXPECT_NE(rs.GetFieldValue("KommSt").AsInt64(), 0);
    EXPECT_EQ(rs.GetFieldValue("BMGLKommSt").AsInt64(), 300000);
    EXPECT_NE(rs.GetFieldValue("UBahnSt").AsInt64(), 0);
    const LONG wochen = static_cast<LONG>(rs.GetFieldValue("WochenUBahnSt").AsInt64());
    EXPECT_GE(wochen, 4);
    EXPECT_LE(wochen, 5);
    // The levies the record gives: 3 % municipal tax of Vienna, 2,00 € a
    // week of U-Bahn tax.
    const CDateTime monat = app->App().GetPeriod();
    EXPECT_EQ(CalcKommSt(300000, gemeinde, monat, FALSE), 9000);
    EXPECT_EQ(CalcUBahnSt(wochen, monat, FALSE), wochen * 200);
}
