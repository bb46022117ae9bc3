// Two employers' files in one run, on the real toolkit: file A with its
// employee, payroll and garnishment dialogs, then file B with the same, then
// A again, each on a database object of its own that goes when its file is
// closed, with the record objects the document keeps while a file is open.
// Each file's dialogs show its own employee, and once a file is closed no
// record object is left on it: the next file's dialogs would find such a
// record on the list of live records and read through a database that is
// gone.
#include "app/QDLohnApp.h"
#include "db/DBData.h"
#include "db/DBDatabase.h"
#include "db/TableIds.h"
#include "db/TypePtr.h"
#include "dialogs/master/MasterTemplates.h"
#include "dialogs/master/employee/DienstnehmerDlg.h"
#include "dialogs/master/employee/DienstnehmerStammDlg.h"
#include "dialogs/master/employee/EmployeeIds.h"
#include "dialogs/master/employee/EmployeeTemplates.h"
#include "dialogs/payroll/PayrollTemplates.h"
#include "dialogs/payroll/garnishment/PfaendungDatenStammDlg.h"
#include "dialogs/payroll/garnishment/PfaendungDlg.h"
#include "dialogs/payroll/garnishment/PfaendungStammDlg.h"
#include "dialogs/payroll/record/AbrechnungDlg.h"
#include "dialogs/payroll/record/AbrechnungStammDlg.h"
#include "document/MainDoc.h"
#include "forms/DBPageDlg.h"
#include "forms/WndDBExt.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/TabCtrl.h"
#include "tests/dialogs/payroll/NumberText.h"
#include "tests/support/LiveRecords.h"
#include "tests/support/ListFilters.h"
#include "tests/support/ModelControls.h"
#include "tests/support/RecordSeed.h"
#include "tests/support/SchemaFixture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WxTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The file of an employer with one employee (her period, fund account and
// a garnishment) and a user with all rights.
struct SeededFile {
    LONG dn;
    LONG user;
};
SeededFile SeedFile(const std::string& path, const std::string& nachname)
{
    CopyFullSchemaDatabase(path);
    CDBDatabase db;
    EXPECT_TRUE(db.OpenDatabase(path, kFixturePassword, FALSE));
    EXPECT_TRUE(db.ExecuteSQL("INSERT INTO MultiUser (DataCounter) VALUES (0)"));
    const LONG user = InsertRecord(db, 249, {{"Name", "Verwaltung"}, {"Rechte", "0"}});
    const LONG gemeinde = InsertRecord(db, DBID_GEMEINDE, {{"Bezeichnung", "Innsbruck"}, {"Bundesland", "7"}});
    const LONG betrieb = InsertRecord(db, DBID_BETRIEB, {{"Bezeichnung", "Werkstatt"}, {"GemeindeNr", S(gemeinde)}});
    const LONG kassa = InsertRecord(db, DBID_KASSA, {{"Bezeichnung", "ÖGK"}, {"KassaTyp", "1"}});
    const LONG konto = InsertRecord(db, DBID_KASSADGKONTO,
                                    {{"Bezeichnung", "ÖGK Tirol"}, {"DGKontoNr", "123456"}, {"KassaNr", S(kassa)}});
    const LONG dn = InsertRecord(db, DBID_DIENSTNEHMER,
                                 {{"Nr", "1"},
                                  {"Nachname", nachname},
                                  {"Vorname", "Anna"},
                                  {"BetriebNr", S(betrieb)},
                                  {"GemeindeArbeitsstaetteNr", S(gemeinde)},
                                  {"KassaDGKontoNr", S(konto)}});
    InsertRecord(db, DBID_EINAUSTRITT, {{"DienstnehmerNr", S(dn)}, {"Eintritt", "01.01.2024"}, {"Gesetz", "1"}});
    InsertRecord(db, 275,
                 {{"DienstnehmerNr", S(dn)},
                  {"Datum", "01.12.2025"},
                  {"Rang", "1"},
                  {"AZGericht", "12 E 345/25"},
                  {"Betrag", "1500,00"},
                  {"GlaeubigerName", "Inkasso GmbH"}});
    db.Close();
    return {dn, user};
}

class SecondFileOnWx : public CWxTest {
protected:
    void SetUp() override
    {
        CWxTest::SetUp();
        if (IsSkipped())
            return;
        RegisterMasterTemplates();
        RegisterEmployeeTemplates();
        RegisterPayrollTemplates();
        app = std::make_unique<CQDLohnApp>();
        app->SetCurrentPeriod(CDateTime(2026, 3, 1));
        app->SetMonthCloseBoundary(CDateTime(2026, 3, 1));
    }
    void TearDown() override
    {
        app.reset();
        CWxTest::TearDown();
    }

    // Shows the dialog; `look` looks at it while it shows, then the button
    // closes it.
    void Show(CDBDlg& dlg, UINT close, const std::function<void(CDBDlg&)>& look = nullptr)
    {
        dlg.HandleMessage(WM_FIRSTSHOWN, [&, close](WPARAM, LPARAM) -> LRESULT {
            Wx().Pump();
            if (look)
                look(dlg);
            CWnd* button = dlg.GetDlgItem(static_cast<int>(close));
            EXPECT_NE(button, nullptr) << dlg.GetDlgID();
            if (button)
                Wx().UserClick(*button);
            else
                dlg.EndDialog(IDCANCEL);
            return 0;
        });
        EXPECT_NE(dlg.DoModalEx(), -1);
    }
    // The first row of the dialog's list 1040 as the toolkit shows it.
    static std::string FirstRow(CDBDlg& dlg)
    {
        auto* list = dynamic_cast<CListCtrl*>(dlg.GetDlgItem(IDC_DB_LIST));
        return list && list->GetItemCount() > 0 ? RowText(*list, 0) : std::string();
    }

    // The file opened as the document opens it, the dialogs used, the file
    // closed; what of its records stays alive, one a line.
    std::string UseFile(const std::string& path, const SeededFile& file, const std::string& nachname);
    void UseEmployeeDialogs(CDBDatabase& db, LONG dn, const std::string& nachname);
    void UsePayrollDialogs(CDBDatabase& db, const std::string& nachname);
    void UseGarnishmentDialogs(CDBDatabase& db, LONG dn, const std::string& nachname);

    CTempFolder home;
    std::unique_ptr<CQDLohnApp> app;
};

std::string SecondFileOnWx::UseFile(const std::string& path, const SeededFile& file, const std::string& nachname)
{
    auto db = std::make_unique<CDBDatabase>();
    EXPECT_TRUE(db->OpenDatabase(path, kFixturePassword, FALSE));
    // The document's records while the file is open, let go as it lets them go.
    std::vector<CDBData*> document;
    for (int i = 0; i < g_nMainDocRecordIds; ++i)
        document.push_back(new CDBData(g_MainDocRecordIds[i], db.get()));
    app->LoadUserRights(file.user);
    UseEmployeeDialogs(*db, file.dn, nachname);
    UsePayrollDialogs(*db, nachname);
    UseGarnishmentDialogs(*db, file.dn, nachname);
    for (auto it = document.rbegin(); it != document.rend(); ++it)
        CDBData::Release(*it);
    db->Close();
    return RecordsLeftOn(db.get());
}

void SecondFileOnWx::UseEmployeeDialogs(CDBDatabase& db, LONG dn, const std::string& nachname)
{
    CDBData& form = *FindDBData(DBID_DIENSTNEHMER_STAMM);
    ASSERT_TRUE(SetEmployeeListFilters(form));
    {
        CDienstnehmerDlg list(&form, nullptr);
        Show(list, IDOK, [&](CDBDlg& d) { EXPECT_NE(FirstRow(d).find(nachname), std::string::npos) << FirstRow(d); });
    }
    CDBData employee(DBID_DIENSTNEHMER, &db);
    ASSERT_TRUE(employee.SeekKey(dn) && employee.FilterChildren() && employee.Edit());
    {
        CDienstnehmerStammDlg record(&employee, nullptr, FALSE);
        Show(record, IDCANCEL, [&](CDBDlg& d) {
            EXPECT_EQ(Wx().WidgetText(*d.GetDlgItem(IDC_DN_NACHNAME)), nachname);
            auto& tab = *dynamic_cast<CTabCtrl*>(d.GetDlgItem(IDC_DB_TAB));
            for (int i = 0; i < d.GetPageCount(); ++i)
                Wx().UserSelect(tab, i);
        });
    }
    employee.CancelUpdate();
}

void SecondFileOnWx::UsePayrollDialogs(CDBDatabase& db, const std::string& nachname)
{
    CDBData form(DBID_ABRECHNUNG_LISTE, &db);
    CDBData* list = FindDBData(DBID_VABRECHNUNG);
    ASSERT_NE(list, nullptr);
    SetPayrollListFilters(*list, CDateTime(2026, 3, 1));
    {
        CAbrechnungDlg dlg(&form, nullptr, nullptr);
        Show(dlg, IDOK, [&](CDBDlg& d) { EXPECT_NE(FirstRow(d).find(nachname), std::string::npos) << FirstRow(d); });
    }
    CDBData record(DBID_ABRECHNUNG, &db);
    ASSERT_TRUE(record.Open() && record.AddNew() && record.FilterChildren());
    CTypePtr<CSDate>(&record, "Monat") = CDateTime(2026, 3, 1);
    {
        CAbrechnungStammDlg dlg(&record, nullptr, TRUE, nullptr);
        Show(dlg, IDCANCEL);
    }
    record.CancelUpdate();
}

void SecondFileOnWx::UseGarnishmentDialogs(CDBDatabase& db, LONG dn, const std::string& nachname)
{
    {
        CDBData form(272, &db);
        ASSERT_TRUE(SetGarnishmentListFilters(form, CDateTime(2026, 1, 1)));
        CPfaendungDlg dlg(&form, nullptr);
        Show(dlg, IDOK, [&](CDBDlg& d) { EXPECT_NE(FirstRow(d).find(nachname), std::string::npos) << FirstRow(d); });
    }
    {
        CDBData employee(273, &db);
        ASSERT_TRUE(employee.Open() && employee.SeekKey(dn) && employee.FilterChildren());
        CPfaendungStammDlg dlg(&employee, nullptr);
        Show(dlg, IDCANCEL, [&](CDBDlg& d) { EXPECT_NE(FirstRow(d).find("12 E 345/25"), std::string::npos); });
    }
    CDBData pfaendung(275, &db);
    ASSERT_TRUE(pfaendung.Open() && pfaendung.AddNew() && pfaendung.FilterChildren());
    CTypePtr<CKey>(&pfaendung, "DienstnehmerNr") = dn;
    {
        CPfaendungDatenStammDlg dlg(&pfaendung, nullptr);
        Show(dlg, IDCANCEL, [&](CDBDlg& d) {
            auto& tab = *dynamic_cast<CTabCtrl*>(d.GetDlgItem(IDC_DB_TAB));
            for (int i = 0; i < d.GetPageCount(); ++i)
                Wx().UserSelect(tab, i);
        });
    }
    pfaendung.CancelUpdate();
}

TEST_F(SecondFileOnWx, FileAThenFileBThenFileAAgain)
{
    const std::string a = home.File("Tischlerei Berger.zirbo");
    const std::string b = home.File("Bäckerei Moser.zirbo");
    const SeededFile inA = SeedFile(a, "Huber");
    const SeededFile inB = SeedFile(b, "Moser");
    ASSERT_EQ(GetDBDataList().GetCount(), 0);
    EXPECT_EQ(UseFile(a, inA, "Huber"), "") << "Datei A";
    EXPECT_EQ(UseFile(b, inB, "Moser"), "") << "Datei B";
    EXPECT_EQ(UseFile(a, inA, "Huber"), "") << "Datei A wieder";
}

}  // namespace
