// End to end on a new employer file: a payroll clerk creates an employee
// from "Stammdaten" / "Dienstnehmer...", enters the social-insurance and tax
// data, the commuter allowance and a child with its family bonus, and saves.
// The automatic payroll of the month from the menu "Abrechnung" then
// calculates with what was entered: the stored wage tax, family bonus and
// commuter amounts are those the calculation engine gives for the same
// employee-month.
//
// The employment period and the automatic salary line are seeded (the
// entry/exit dialog is not part of this program yet), and the payroll list
// is a stand-in that takes the preselection of the automatic payroll.
#include "app/QDLohnApp.h"
#include "db/TableIds.h"
#include "dialogs/master/employee/EmployeeIds.h"
#include "dialogs/master/employment/EmploymentIds.h"
#include "document/MainDoc.h"
#include "document/MainDocTemplate.h"
#include "forms/NrSelection.h"
#include "forms/WndDBExt.h"
#include "payroll/FollowUpServices.h"
#include "platform/dao/DaoRecordset.h"
#include "platform/ui/ComboBox.h"
#include "reports/MainView.h"
#include "reports/MainViewCommands.h"
#include "reports/all/ProgramView.h"
#include "tests/calc/LohnCalcFixture.h"
#include "tests/dialogs/master/MasterFixture.h"
#include "tests/support/AppDriver.h"
#include "tests/support/FollowUpServicesOff.h"
#include "tests/support/RecordSeed.h"
#include "util/Files.h"

#include <gtest/gtest.h>

namespace {

class FamilyBonusEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterFollowUpServices();
        auto docTemplate = std::make_unique<CMainDocTemplate>(nullptr, MakeMainView);
        m_pTemplate = docTemplate.get();
        app = std::make_unique<CAppDriver>(ui, std::move(docTemplate));
        CreateFolderPath(app->DataFolder());
        ASSERT_TRUE(app->Start());
        app->Pump();
        ui.Host().AnswerFileDialog(CombinePath(app->DataFolder(), "Bäckerei Lang.zirbo"));
        ASSERT_TRUE(app->ChooseMenuItem({"&Datei", "&Neu..."}));
        ASSERT_TRUE(m_pTemplate->GetDocument()->IsDatabaseOpen()) << ui.LastMessage();
        ui.ClearMessages();
    }
    void TearDown() override
    {
        EXPECT_EQ(app->Stop(), 0);
        app.reset();
        UnregisterFollowUpServices();
    }

    CDBDatabase& Db() { return *m_pTemplate->GetDocument()->GetDatabase(); }
    CMainView& View() { return *static_cast<CMainView*>(m_pTemplate->GetView()); }
    long long Scalar(const std::string& sql) { return ScalarOf(Db(), sql); }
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

    CHeadlessDriver ui;
    std::unique_ptr<CAppDriver> app;
    CMainDocTemplate* m_pTemplate = nullptr;
};

TEST_F(FamilyBonusEndToEnd, ThePayrollCalculatesWithTheFamilyBonusAndTheCommuterAllowanceEntered)
{
    // The master data the employee needs: Graz with an establishment, a fund
    // with its contributions account.
    const LONG graz = InsertRecord(Db(), DBID_GEMEINDE, {{"Bezeichnung", "Graz"}, {"Bundesland", "5"}});
    InsertRecord(Db(), DBID_BETRIEB, {{"Bezeichnung", "Backstube"}, {"GemeindeNr", std::to_string(graz)}});
    const LONG kassa = InsertRecord(Db(), DBID_KASSA, {{"Bezeichnung", "ÖGK Steiermark"}, {"KassaTyp", "0"}});
    InsertRecord(Db(), DBID_KASSADGKONTO,
                 {{"Bezeichnung", "Dienstgeberkonto"}, {"DGKontoNr", "7654321"}, {"KassaNr", std::to_string(kassa)}});
    const CDateTime monat = app->App().GetPeriod();

    // "Stammdaten" / "Dienstnehmer...", "Neu": the employee with the pages of
    // social insurance, taxes and dependants.
    ui.OnDialog(IDD_DIENSTNEHMER_LISTE, [&](CDialog& list) {
        ui.OnDialog(IDD_DIENSTNEHMER, [&](CDialog& r) {
            ui.Type(r, IDC_DN_NACHNAME, "Lang");
            ui.Type(r, IDC_DN_VORNAME, "Eva");
            ui.Type(r, IDC_DN_GEBURTSDATUM, "15.05.1985");
            CWnd& allg = Page(r, IDD_DN_ALLG);
            ui.Type(allg, IDC_DN_STRASSE, "Annenstraße");
            ui.Type(allg, IDC_DN_ORT, "Graz");
            CWnd& sv = Page(r, IDD_DN_SV);
            ui.Click(sv, IDC_DN_ANGESTELLTER);
            EXPECT_EQ(
                dynamic_cast<CComboBox*>(sv.GetDlgItem(IDC_DN_BESCHAEFTIGUNGSGRUPPE))
                    ->GetLBText(dynamic_cast<CComboBox*>(sv.GetDlgItem(IDC_DN_BESCHAEFTIGUNGSGRUPPE))->GetCurSel()),
                "B002 - Ang.");
            ui.OnDialog(IDD_ANGEHOERIGER, [&](CDialog& d) {
                ui.Type(d, IDC_ANG_NACHNAME, "Lang");
                ui.Type(d, IDC_ANG_VORNAME, "Mia");
                ui.Type(d, IDC_ANG_GEBURTSDATUM, "03.09.2015");
                ui.Click(d, IDC_ANG_KIND);
                ui.OnDialog(IDD_FAMILIENBONUS, [&](CDialog& b) {
                    ui.Type(b, IDC_FB_AB, "01.01.2019");
                    ui.Click(b, IDC_FB_GANZ);
                    ui.Select(b, IDC_FB_WOHNSITZSTAAT, "(A) Österreich");
                    ui.SetCheck(b, IDC_FB_BEIHILFEBEZIEHER, BST_CHECKED);
                    ui.PressOK(b);
                });
                ui.Click(Page(d, IDD_ANG_FAMILIENBONUS), IDC_DB_NEW);
                ui.PressOK(d);
            });
            ui.Click(Page(r, IDD_DN_ANGEHOERIGE), IDC_DB_NEW);
            CWnd& tax = Page(r, IDD_DN_ABGABEN);
            ui.Select(tax, IDC_DN_PENDLERPAUSCHALE, 1);  // the small allowance from 20 km
            ui.Type(tax, IDC_DN_PENDLEREUROKM, "25");
            ui.Click(tax, IDC_DN_ABSETZ_ALLEINERZIEHER);
            EXPECT_EQ(tax.GetDlgItem(IDC_DN_GATTE)->GetWindowText(), "Lang Mia 03.09.2015");
            ui.AnswerNextMessageBox(IDYES);  // no entry date yet
            ui.AnswerNextMessageBox(IDYES);  // automatic payroll without lines yet
            ui.PressOK(r);
        });
        ui.Click(list, IDC_DB_NEW);
        ui.PressOK(list);
    });
    ASSERT_TRUE(app->ChooseMenuItem({"&Stammdaten", "&Dienstnehmer..."}));
    ASSERT_EQ(Scalar("SELECT COUNT(*) FROM Dienstnehmer"), 1) << ui.LastMessage();
    const LONG dn = static_cast<LONG>(Scalar("SELECT DienstnehmerNr FROM Dienstnehmer"));
    const LONG kind = static_cast<LONG>(Scalar("SELECT AngehoerigerNr FROM Angehoeriger"));
    EXPECT_EQ(Scalar("SELECT DienstnehmerNr FROM Angehoeriger"), dn);
    EXPECT_EQ(Scalar("SELECT GatteNr FROM Dienstnehmer"), kind);
    EXPECT_EQ(Scalar("SELECT Absetzbetrag FROM Dienstnehmer"), 2);
    EXPECT_EQ(Scalar("SELECT Pendlerpauschale FROM Dienstnehmer"), 1);
    EXPECT_EQ(Scalar("SELECT Beschaeftigungsgruppe FROM Dienstnehmer"), LohnCalcTest::GRUPPE_ANGESTELLTER);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Familienbonus WHERE AngehoerigerNr = " + std::to_string(kind)), 1);

    // The employment and the salary of 3000,00 every month.
    const LONG einAustritt =
        InsertRecord(Db(), DBID_EINAUSTRITT, {{"DienstnehmerNr", std::to_string(dn)}, {"Eintritt", "01.03.2015"}});
    const LONG gehalt = static_cast<LONG>(Scalar("SELECT LohnartNr FROM Lohnart WHERE Nr = '100'"));
    TRecordValues zeile = {
        {"DienstnehmerNr", std::to_string(dn)}, {"LohnartNr", std::to_string(gehalt)}, {"Betrag", "3000,00"}};
    for (const char* m : {"Jaenner", "Februar", "Maerz", "April", "Mai", "Juni", "Juli", "August", "September",
                          "Oktober", "November", "Dezember"})
        zeile.push_back({m, "J"});
    InsertRecord(Db(), DBID_AUTOLOHNART, zeile);

    // The automatic payroll of the month from the menu.
    View().GetDialogRegistry().Register(140, [&](const CDialogRequest&) { return INT_PTR(IDOK); });
    if (monat.m_nYear > 2026)
        ui.AnswerNextMessageBox(IDYES);  // past the law year of this version
    ui.AnswerNextMessageBox(IDYES);      // "1 Dienstnehmer werden abgerechnet! ... speichern?"
    ASSERT_TRUE(app->ChooseMenuItem({"&Abrechnung", "&Automatische Abrechnung..."}));
    ASSERT_EQ(ui.LastMessage(), "1 Dienstnehmer automatisch abgerechnet!");

    // The engine on the same employee-month.
    LohnCalcTest::TMonat m = LohnCalcTest::Angestellter(monat.m_nMonth, LohnCalcTest::Euro(3000), FALSE, monat.m_nYear);
    m.In.Bundesland = 5;
    m.In.Pendlerpauschale = 1;
    m.In.PendlerpauschaleAnteil = 2;
    m.In.PendlerEuroKm = 25;
    m.In.Absetzbetrag = 2;
    m.In.AnzahlKinder = 1;
    // "E-Card Gebühr verrechnen", ticked for a new employee: due with the
    // records of November and December.
    m.In.AnzahlECardGebuehr = monat.m_nMonth >= 11 ? 1 : 0;
    TLohnCalcFamilienbonus child;
    child.FamilienbonusNr = 1;
    child.AngehoerigerNr = kind;
    child.Geburtsdatum = CDateTime(2015, 9, 3);
    child.AenderungAb = CDateTime(2019, 1, 1);
    child.Bonustyp = 1;
    child.Wohnsitzstaat = 1;
    child.FamilienbeihilfeBezieher = 1;
    m.Kinder.push_back(child);
    auto e = LohnCalcTest::Rechne(m);
    ASSERT_EQ(e->Abbruch, "");
    // The whole bonus for a child under 18 (2000,16 a year), the small
    // commuter allowance from 20 km and the commuter euro of 25 km.
    EXPECT_EQ(e->Res.FamilienbonusPlus, 16668);
    EXPECT_EQ(e->Res.PendlerpauschaleAliquot, 5800);
    EXPECT_EQ(e->Res.PendlerEuro, monat.m_nYear >= 2026 ? 1250 : 417);

    CDaoRecordset rs(&Db());
    rs.Open(dbOpenSnapshot, "SELECT EinAustrittNr, LStLfd, FamilienbonusPlus, PendlerpauschaleAliquot, PendlerEuro, "
                            "BMGLLStLfd FROM Abrechnung");
    ASSERT_FALSE(rs.IsEOF());
    EXPECT_EQ(rs.GetFieldValue("EinAustrittNr").AsInt64(), einAustritt);
    EXPECT_EQ(rs.GetFieldValue("FamilienbonusPlus").AsInt64(), e->Res.FamilienbonusPlus);
    EXPECT_EQ(rs.GetFieldValue("PendlerpauschaleAliquot").AsInt64(), e->Res.PendlerpauschaleAliquot);
    EXPECT_EQ(rs.GetFieldValue("PendlerEuro").AsInt64(), e->Res.PendlerEuro);
    EXPECT_EQ(rs.GetFieldValue("BMGLLStLfd").AsInt64(), e->Res.BMGLLStLfd);
    EXPECT_EQ(rs.GetFieldValue("LStLfd").AsInt64(), e->Res.LStLfd);
}

}  // namespace
