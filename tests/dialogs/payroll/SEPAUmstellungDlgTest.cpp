// The conversion of legacy bank details: the derivation of IBAN and BIC,
// the list of the accounts still to convert, the automatic conversion of the
// selected rows (rows with a failure text skipped) and the import of the
// bank's return file.
#include "tests/dialogs/payroll/PayrollDialogFixture.h"

#include "db/DBData.h"
#include "db/DBDataList.h"
#include "db/TableIds.h"
#include "dialogs/payroll/administration/AdministrationIds.h"
#include "dialogs/payroll/administration/SEPAUmstellungDlg.h"
#include "forms/NrSelection.h"
#include "forms/WndDBExt.h"
#include "tests/support/RecordSeed.h"

#include <fstream>
#include <functional>

// Checks the conversion at two levels: the derivation functions are called directly with bank code
// and account number, while the dialog tests run the real dialog on a seeded database. The fixture
// seeds three employees and one municipality, and Run() opens the dialog on them and hands it to
// the test's action. The actions press the buttons and copy the list rows out before they cancel,
// since the dialog is gone once Run() returns. Afterwards the tests compare the messages, the
// copied rows and the stored columns.
TEST(SEPADerivation, IBANAndBICFromTheLegacyBankDetails)
{
    struct Case {
        const char* blz;
        const char* konto;
        const char* iban;
        const char* bic;
    };
    // clang-format off
    const Case cases[] = {
        {"19043",  "00234573201", "AT611904300234573201",             nullptr},
        {"19043",  "234573201",   "AT611904300234573201",             nullptr},
        {"12000",  "1234567",     "AT771200000001234567",             "BKAUATWW"},
        {"123456", "1",           "Fehler! Bitte manuell umstellen!", nullptr},
        {"99999",  "1",           "AT049999900000000001",             "Unbekannt!"},
    };
    // clang-format on
    for (const Case& c : cases) {
        EXPECT_EQ(DeriveIBANFromKontoNr(c.blz, c.konto), c.iban) << c.blz << " " << c.konto;
        if (c.bic) {
            EXPECT_EQ(DeriveBICFromBLZ(c.blz), c.bic) << c.blz;
        }
    }
}

namespace {

class SEPAUmstellungDlgTest : public PayrollDialogTest {
protected:
    void SetUp() override
    {
        PayrollDialogTest::SetUp();
        Sql("INSERT INTO MultiUser (DataCounter) VALUES (0)");
        form = new CDBData(IDD_SEPA_UMSTELLUNG, &db);
        gemeinde = InsertRecord(db, DBID_GEMEINDE, {{"Bezeichnung", "Wien"}, {"Bundesland", "8"}});
        // Account number 82345678901 already has eleven digits, so this row covers the derivation
        // without padding.
        Sql("UPDATE Gemeinde SET BLZ = '20111', KontoNr = '82345678901'");
        const LONG betrieb =
            InsertRecord(db, DBID_BETRIEB, {{"Bezeichnung", "Zentrale"}, {"GemeindeNr", std::to_string(gemeinde)}});
        arbeitsstaette = {{"BetriebNr", std::to_string(betrieb)},
                          {"GemeindeArbeitsstaetteNr", std::to_string(gemeinde)}};
        auer = Employee("Auer", "BLZ = '12000', KontoNr = '1234567'");
        // An IBAN can be computed for this account, but no BIC is known for bank code 99999, which
        // makes it the row that the automatic conversion has to skip.
        brandl = Employee("Brandl", "BLZ = '99999', KontoNr = '1'");
        // These bank details could be converted like Auer's, so only the transfer kind 1 can keep
        // the row off the list. The tests rely on the three remaining rows in the order Auer,
        // Brandl, Wien.
        Employee("Csar", "BLZ = '12000', KontoNr = '7654321', UeberweisungsTyp = 1");
    }
    // Inserts an employee and then sets the bank columns by SQL. The bank argument is pasted in as
    // the assignments of an UPDATE, so it must be valid SQL with its text values quoted. The name
    // also serves as Nr, and the fixed first name and birth date reappear in the expected list
    // rows.
    LONG Employee(const char* name, const std::string& bank)
    {
        TRecordValues values = {{"Nr", name}, {"Nachname", name}, {"Vorname", "Anna"}, {"Geburtsdatum", "01.02.1980"}};
        values.insert(values.end(), arbeitsstaette.begin(), arbeitsstaette.end());
        const LONG key = InsertRecord(db, DBID_DIENSTNEHMER, values);
        Sql("UPDATE Dienstnehmer SET " + bank + " WHERE DienstnehmerNr = " + std::to_string(key));
        return key;
    }
    // Opens the dialog once and lets the action drive it. The handler has to be registered before
    // DoModalEx(), which returns only when the dialog has ended, so each action must close the
    // dialog itself. A test may call this several times: the relation is queried again and the
    // selection is new each time, while umstellung is the same object throughout the test.
    INT_PTR Run(const std::function<void(CDialog&)>& action)
    {
        EXPECT_TRUE(form->GetFirstFieldRelation()->Requery());
        CNrSelection selection;
        CSEPAUmstellungDlg dlg(form, &selection, nullptr, &umstellung);
        ui.OnDialog(IDD_SEPA_UMSTELLUNG, [&](CDialog& d) { action(d); });
        return dlg.DoModalEx();
    }
    TRecordValues arbeitsstaette;
    LONG gemeinde = 0;
    LONG auer = 0;
    LONG brandl = 0;
    CSEPAUmstellung umstellung;
};

const char* const kFrage = "Die automatische SEPA-Umstellung ist ein Mittel zur Arbeitserleichterung für Betriebe "
                           "mit wenigen Dienstnehmern und sollte nicht ohne vorherige Überprüfung mittels "
                           "Kontrollliste durchgeführt werden.\r\nWir empfehlen Ihnen das IBAN-Umrechnungsservice "
                           "Ihrer Hausbank in Anspruch zu nehmen, da bei einigen Instituten Ausnahmen bei der "
                           "Umrechnung möglich sind. Bitte beachten Sie, dass je nach Institut Kosten in "
                           "unterschiedlicher Höhe dafür anfallen können. Die benötigte Export-Datei können Sie "
                           "mittels Klick auf \"Export\" erstellen.\r\n\r\nFür die Richtigkeit der automatisch "
                           "umgerechneten Daten wird keine Haftung übernommen! Möchten Sie mit der automatischen "
                           "Umrechnung dennoch fortfahren?";

// Every selected row is written but the one whose bank code is unknown;
// written accounts leave the list, the employee who is paid otherwise
// (transfer kind 1) is never listed.
TEST_F(SEPAUmstellungDlgTest, TheAutomaticConversionWritesTheSelectedRows)
{
    std::vector<std::string> before;
    std::vector<std::string> after;
    Run([&](CDialog& d) {
        before = ListRows(d, IDC_DB_LIST);
        ui.AnswerNextMessageBox(IDYES);
        // Nothing has been selected here by the test: the rows are selected when the dialog opens,
        // so this click covers all three.
        ui.Click(d, IDC_SEPA_AUTOMATISCH);
        after = ListRows(d, IDC_DB_LIST);
        ui.PressCancel(d);
    });
    // Brandl's row shows the failure text although DeriveIBANFromKontoNr() returns an IBAN for the
    // same account: without a known BIC the list does not offer it. That text is what excludes the
    // row from the conversion.
    EXPECT_EQ(before, (std::vector<std::string>{
                          std::to_string(auer) + "\tDN\tAuer, Anna (01.02.1980)\t12000\t1234567\tBKAUATWW\t"
                                                 "AT771200000001234567",
                          std::to_string(brandl) + "\tDN\tBrandl, Anna (01.02.1980)\t99999\t1\tUnbekannt!\t"
                                                   "Fehler! Bitte manuell umstellen!",
                          std::to_string(gemeinde) + "\tGM\tWien\t20111\t82345678901\tGIBAATWW\tAT322011182345678901",
                      }));
    // Three rows are selected and Brandl is skipped, which leaves a count of 2.
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{kFrage, "IBAN/BIC für 2 Einträge erfolgreich übernommen!"}));
    // The two kinds of record are marked as converted in different columns: an employee gets
    // UeberweisungsTyp 1, a municipality gets SEPAAktiv 1. Csar has kind 1 as well but no IBAN, so
    // the count stays at 1.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Dienstnehmer WHERE SEPAIBAN = 'AT771200000001234567' AND "
                     "SEPABIC = 'BKAUATWW' AND UeberweisungsTyp = 1"),
              1);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Gemeinde WHERE SEPAIBAN = 'AT322011182345678901' AND SEPAAktiv = 1"), 1);
    ASSERT_EQ(after.size(), 1u);
    // The first column of a list row is the record's key, and the text up to the first tab is
    // enough to identify Brandl.
    EXPECT_EQ(after[0].substr(0, after[0].find('\t')), std::to_string(brandl));
}

// Only the rows in the selected state are converted: none selected writes
// none, one selected writes that one; No to the question writes nothing.
TEST_F(SEPAUmstellungDlgTest, OnlyTheSelectedRowsAreConverted)
{
    const std::string unchanged = Content();
    Run([&](CDialog& d) {
        // After No the dialog stays open, so the same run can go on to try Yes with an empty
        // selection. That still asks the question and reports a count of 0.
        ui.AnswerNextMessageBox(IDNO);
        ui.Click(d, IDC_SEPA_AUTOMATISCH);
        ui.Click(d, IDC_UMSTELLUNG_KEINE);
        ui.AnswerNextMessageBox(IDYES);
        ui.Click(d, IDC_SEPA_AUTOMATISCH);
        ui.PressCancel(d);
    });
    EXPECT_EQ(ui.LastMessage(), "IBAN/BIC für 0 Einträge erfolgreich übernommen!");
    EXPECT_EQ(Content(), unchanged);
    Run([&](CDialog& d) {
        // The selection has to be cleared first, because the rows start out selected and selecting
        // one more would convert the others too. Index 2 is the municipality.
        ui.Click(d, IDC_UMSTELLUNG_KEINE);
        ui.Select(d, IDC_DB_LIST, 2);
        ui.AnswerNextMessageBox(IDYES);
        ui.Click(d, IDC_SEPA_AUTOMATISCH);
        ui.PressCancel(d);
    });
    EXPECT_EQ(ui.LastMessage(), "IBAN/BIC für 1 Einträge erfolgreich übernommen!");
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Gemeinde WHERE SEPABIC = 'GIBAATWW'"), 1);
    // Auer could have been converted, so a count of 0 shows that the selection was respected and
    // not just that the row was unusable.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Dienstnehmer WHERE SEPABIC IS NOT NULL"), 0);
}

// The bank's return file: a confirmed account (CMPT) takes the bank's IBAN
// and BIC, one the bank refused keeps its status and is not written. A file
// that is no return file is refused and changes nothing.
TEST_F(SEPAUmstellungDlgTest, TheBanksReturnFile)
{
    const std::string path = app.Home().File("rueckgabe.csv");
    // The fields of a row are bank code, account number, BIC, IBAN, an empty field and the status.
    // The first row gives the account as 00000000001 while the database holds 1, so the match must
    // not depend on leading zeros. The temporary stream closes at the end of the statement, so the
    // file is complete before the dialog reads it.
    std::ofstream(path) << "RTRN;1200000012345678;USRT;2024-05-02;10:00:00;1-1\r\n"
                           "99999;00000000001;TESTATWW;AT049999900000000001;;CMPT\r\n"
                           "12000;1234567;;;;ACNX\r\n";
    std::vector<std::string> after;
    Run([&](CDialog& d) {
        ui.Host().AnswerFileDialog(path);
        ui.Click(d, IDC_SEPA_IMPORT);
        after = ListRows(d, IDC_DB_LIST);
        ui.PressCancel(d);
    });
    EXPECT_EQ(ui.LastMessage(), "IBAN/BIC für 1 Einträge erfolgreich übernommen!");
    // Brandl is the row the automatic conversion skips; here the BIC and IBAN come from the bank,
    // so no derived BIC is needed.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Dienstnehmer WHERE SEPABIC = 'TESTATWW' AND "
                     "SEPAIBAN = 'AT049999900000000001' AND DienstnehmerNr = " +
                     std::to_string(brandl)),
              1);
    // Brandl has left the list. Auer remains because the bank refused the account, and the
    // municipality because the file does not mention it.
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[0], std::to_string(auer) + "\tDN\tAuer, Anna (01.02.1980)\t12000\t1234567\tImport von Bank\t"
                                               "Konto existiert nicht!");

    // The import above has changed the database, so the comparison needs a new snapshot. Opening
    // the stream again replaces the file, whose first field is now REQS instead of RTRN.
    const std::string unchanged = Content();
    std::ofstream(path) << "REQS;1;USRT;2024-05-02;10:00:00;1-1\r\n";
    ui.ClearMessages();
    Run([&](CDialog& d) {
        ui.Host().AnswerFileDialog(path);
        ui.Click(d, IDC_SEPA_IMPORT);
        ui.PressCancel(d);
    });
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Die Datei '" + path +
                                                       "' ist keine korrekte SEPA-Import-"
                                                       "Datei! Der Import der Datei wird abgebrochen."});
    EXPECT_EQ(Content(), unchanged);
}

// A confirmed account is taken only with an IBAN and a BIC of their forms:
// a wrong character (a blank, a NUL), an IBAN too long for its country or
// with wrong check digits, a BIC not of ISO 9362. Such a row is not written
// and the list names which value is wrong and why; nothing is stored cut.
TEST_F(SEPAUmstellungDlgTest, ConfirmedAccountsWithoutAValidIBANOrBICAreNotTaken)
{
    const std::string path = app.Home().File("rueckgabe.csv");
    // Sixty characters instead of the twenty of an Austrian IBAN. The check digits 51 are correct
    // for this long number, so only the length check can refuse it.
    const std::string overlong = "AT5119043002345732010000000000000000000000000000000000000000";
    struct Case {
        std::string line;
        std::string shown;  // BIC and IBAN of the row in the list
    };
    // Each case pairs one bad value with a good one, so the text must name the right one. AT78
    // differs from Auer's valid IBAN only in its check digits. The NUL is added as a separate
    // string because inside the literal it would end the text or merge with the 7 that follows.
    const Case cases[] = {
        {"12000;1234567;BKAUATWW;HALLO WELT;;CMPT", "Import von Bank\tIBAN der Bank ungültig (unzulässige Zeichen)!"},
        {"12000;1234567;BKAUATWW;AT77120000000123456" + std::string(1, '\0') + "7;;CMPT",
         "Import von Bank\tIBAN der Bank ungültig (unzulässige Zeichen)!"},
        {"12000;1234567;BKAUATWW;" + overlong + ";;CMPT", "Import von Bank\tIBAN der Bank ungültig (falsche Länge)!"},
        {"12000;1234567;BKAUATWW;XX771200000001234567;;CMPT",
         "Import von Bank\tIBAN der Bank ungültig (unbekanntes Land)!"},
        {"12000;1234567;BKAUATWW;AT781200000001234567;;CMPT",
         "Import von Bank\tIBAN der Bank ungültig (falsche Prüfziffer)!"},
        {"12000;1234567;X;AT771200000001234567;;CMPT", "Import von Bank\tBIC der Bank ungültig (unzulässige Form)!"},
        {"12000;1234567;;AT771200000001234567;;CMPT", "Import von Bank\tBIC der Bank ungültig (unzulässige Form)!"},
        {"12000;1234567;BKAU ATWW;AT771200000001234567;;CMPT",
         "Import von Bank\tBIC der Bank ungültig (unzulässige Form)!"},
    };
    const std::string unchanged = Content();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Binary mode writes the line ends and the NUL exactly as given, and truncation removes
        // the row of the previous case.
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            << "RTRN;1200000012345678;USRT;2024-05-02;10:00:00;1-1\r\n"
            << c.line << "\r\n";
        std::vector<std::string> after;
        ui.ClearMessages();
        Run([&](CDialog& d) {
            ui.Click(d, IDC_UMSTELLUNG_KEINE);
            // Row 0 is Auer, the account named in every case, so a count of 0 can only come from
            // the refused value.
            ui.Select(d, IDC_DB_LIST, 0);
            ui.Host().AnswerFileDialog(path);
            ui.Click(d, IDC_SEPA_IMPORT);
            after = ListRows(d, IDC_DB_LIST);
            ui.PressCancel(d);
        });
        EXPECT_EQ(ui.LastMessage(), "IBAN/BIC für 0 Einträge erfolgreich übernommen!");
        // A refused row stays in the list, so all three are still there.
        ASSERT_EQ(after.size(), 3u);
        EXPECT_EQ(after[0], std::to_string(auer) + "\tDN\tAuer, Anna (01.02.1980)\t12000\t1234567\t" + c.shown);
        EXPECT_EQ(Content(), unchanged);
    }
}

}  // namespace
