// The employee transfer lists, printed from the menu "Druck" to a PDF after
// the automatic payroll of March 2026: employees of two establishments paid
// from one ordering account by domestic transfer, by SEPA transfer and
// abroad, and one paid in cash. Each list shows the transfers of its kind
// with the stored net pay to the cent and their number and sum per
// ordering account; the list by establishment starts a page for each.
#include "db/DBData.h"
#include "db/DBDataList.h"
#include "db/TableIds.h"
#include "db/TypePtr.h"
#include "forms/WndDBExt.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ListCtrl.h"
#include "reports/fields/ReportRow.h"
#include "tests/reports/PrintedReportFixture.h"
#include "tests/support/PdfTools.h"
#include "values/TypeDate.h"
#include "values/TypeNum.h"

#include <algorithm>

namespace {

class TransferListTest : public PrintedReportTest {
protected:
    // Raiffeisen pays them all: Anna Huber and Georg Wolf domestic, Bernd
    // Berger (Werkstatt) and Clara Maier (Büro) by SEPA, Dr. Dieter Egger
    // abroad; Eva Fink is paid in cash. The payroll month is March 2026.
    void PayMarch()
    {
        Sql("UPDATE Firma SET Bezeichnung = 'Holzbau Gruber GmbH', Strasse = 'Lindenweg 5', PLZ = '6020', "
            "Ort = 'Innsbruck'");
        // The company's record and the cache read again, as after its dialog.
        if (CDBData* firma = FindDBData(DBID_FIRMA)) {
            firma->Requery();
            firma->MoveFirst();
        }
        App().LoadCompanyCache();
        const std::string bank = N(InsertRecord(Db(), DBID_BANKKONTO,
                                                {{"Bezeichnung", "Raiffeisen-Landesbank Tirol"},
                                                 {"Strasse", "Adamgasse 3"},
                                                 {"PLZ", "6020"},
                                                 {"Ort", "Innsbruck"},
                                                 {"BLZ", "36000"},
                                                 {"KontoNr", "520000"},
                                                 {"SEPAIBAN", "AT803600000000520000"},
                                                 {"SEPABIC", "RZTIAT22"}}));
        const auto Paid = [&bank](const char* typ, const char* nachname, const char* vorname, TRecordValues account) {
            account.insert(account.end(), {{"Nachname", nachname},
                                           {"Vorname", vorname},
                                           {"BankKontoNr", bank},
                                           {"UeberweisungsTyp", typ}});
            return account;
        };
        m_employments = {
            SeedEmployee("1", Paid("0", "Huber", "Anna",
                                   {{"Bank", "Sparkasse Innsbruck"}, {"BLZ", "20503"}, {"KontoNr", "0000123456"}})),
            SeedEmployee("2", Paid("0", "Wolf", "Georg",
                                   {{"Bank", "Volksbank Tirol"}, {"BLZ", "42000"}, {"KontoNr", "0000654321"}})),
            SeedEmployee("3", Paid("1", "Berger", "Bernd",
                                   {{"Bank", "UniCredit Bank Austria AG"},
                                    {"SEPAIBAN", "AT611904300234573201"},
                                    {"SEPABIC", "BKAUATWWXXX"}})),
            SeedEmployee("4", Paid("1", "Maier", "Clara",
                                   {{"Bank", "Hypo Tirol Bank"},
                                    {"SEPAIBAN", "AT575700030000123456"},
                                    {"SEPABIC", "HYPTAT22"}})),
            SeedEmployee("5", Paid("2", "Egger", "Dieter",
                                   {{"TitelVorne", "Dr."},
                                    {"Bank", "Commerzbank"},
                                    {"IBAN", "DE89370400440532013000"},
                                    {"SwiftCode", "COBADEFFXXX"}})),
            SeedEmployee("6", {{"Nachname", "Fink"}, {"Vorname", "Eva"}}),
        };
        const std::string werkstatt = Value("SELECT BetriebNr FROM Betrieb WHERE Bezeichnung = 'Werkstatt'");
        const std::string buero =
            N(InsertRecord(Db(), DBID_BETRIEB,
                           {{"Bezeichnung", "Büro"},
                            {"GemeindeNr", Value("SELECT GemeindeNr FROM Betrieb WHERE BetriebNr = " + werkstatt)}}));
        Sql("UPDATE Dienstnehmer SET BetriebNr = " + buero + " WHERE Nachname = 'Maier'");
        // Other salaries, so that every net pay is another.
        const char* salaries[][2] = {
            {"Wolf", "245050"}, {"Berger", "198733"}, {"Maier", "312077"}, {"Egger", "287519"}};
        for (const auto& [name, salary] : salaries)
            Sql(std::string("UPDATE AutoLohnart SET Betrag = ") + salary +
                " WHERE DienstnehmerNr = (SELECT DienstnehmerNr FROM Dienstnehmer WHERE Nachname = '" + name + "')");
        PayMonths(m_employments, 3, 3);
        ASSERT_EQ(Value("SELECT COUNT(*) FROM Abrechnung WHERE Monat = '2026-03-01'"), "6");
    }

    // The stored net pay of the employee's record of March, in cents.
    long long Net(const std::string& nachname)
    {
        const std::string v = Value("SELECT A.Netto FROM (Abrechnung AS A INNER JOIN EinAustritt AS E ON "
                                    "A.EinAustrittNr = E.EinAustrittNr) INNER JOIN Dienstnehmer AS D ON "
                                    "E.DienstnehmerNr = D.DienstnehmerNr WHERE A.Monat = '2026-03-01' AND "
                                    "D.Nachname = '" +
                                    nachname + "'");
        return v.empty() ? 0 : std::stoll(v);
    }

    // Prints the list of the menu item and returns its pages' texts; each
    // page is kept as a screenshot. Where the list has more than one
    // ordering account it offers them in the selection list `selection`,
    // whose row count is kept in `offered`, and takes all.
    std::vector<std::string> Print(const std::vector<std::string>& item, const std::string& name, UINT selection,
                                   int& offered)
    {
        offered = 0;
        if (selection)
            ui.OnDialog(selection, [this, &offered](CDialog& d) {
                offered = dynamic_cast<CListCtrl*>(d.GetDlgItem(IDC_DB_LIST))->GetItemCount();
                ui.Click(d, IDC_DB_MARK_ALL);  // "&Alle"
                ui.Pump();
                ui.PressOK(d);
            });
        const std::string file = PrintFromMenu(item, name + ".pdf", false);
        if (file.empty())
            return {};
        const std::vector<std::string> pages = PdfPages(file);
        Screenshot(file, name, 80, static_cast<int>(pages.size()));
        return pages;
    }

    std::vector<LONG> m_employments;
};

// Every list page: the month, the ordering bank and the employer, each
// transfer of its kind with the stored net pay, and the group's count and
// sum, which is the sum of those net pays; the cash-paid employee and the
// transfers of the other kinds are on none of them.
TEST_F(TransferListTest, EachListPrintsTheTransfersOfItsKindWithTheStoredNetPay)
{
    PayMarch();
    const std::string huber = Euro(Net("Huber")), wolf = Euro(Net("Wolf")), berger = Euro(Net("Berger")),
                      maier = Euro(Net("Maier")), egger = Euro(Net("Egger"));
    EXPECT_GT(Net("Fink"), 0);
    const std::vector<std::string> bank = {"Holzbau Gruber GmbH Überweisungsliste",
                                           "Raiffeisen-Landesbank Tirol",
                                           "Adamgasse 3",
                                           "6020 Innsbruck",
                                           "Auftraggeber: Holzbau Gruber GmbH",
                                           "Lindenweg 5"};
    struct Page {
        std::vector<std::string> present;
        std::vector<std::string> absent;
    };
    struct ListCase {
        std::vector<std::string> item;
        const char* name;
        const char* title;
        UINT selection;  // the list that offers the ordering accounts, 0 for none
        std::vector<Page> pages;
    };
    const std::vector<std::string> others = {"Fink", "Huber", "Wolf", "Berger", "Maier", "Egger"};
    const auto Without = [&others](std::initializer_list<const char*> shown) {
        std::vector<std::string> absent;
        for (const std::string& name : others)
            if (std::none_of(shown.begin(), shown.end(), [&name](const char* s) { return name == s; }))
                absent.push_back(name);
        return absent;
    };
    const ListCase lists[] = {
        {{"D&ruck", "&Monatsauswertungen", "Frühere Ausdrucke", "Überweisungsliste Dienstnehmer..."},
         "print-transfer-list",
         "Überweisungsliste für März 2026",
         0,
         {{{"Konto-Nr.: 520000", "Name BLZ Bank Konto-Nr. Betrag",
            "Huber Anna 20503 Sparkasse Innsbruck 0000123456 " + huber,
            "Wolf Georg 42000 Volksbank Tirol 0000654321 " + wolf,
            "Summe der Überweisungen (Anzahl: 2): " + Euro(Net("Huber") + Net("Wolf"))},
           Without({"Huber", "Wolf"})}}},
        {{"D&ruck", "&Monatsauswertungen", "Überweisungsliste Dienstnehmer (SEPA)..."},
         "print-transfer-list-sepa",
         "Überweisungsliste SEPA für März 2026",
         0,
         {{{"IBAN: AT803600000000520000", "Name Bank BIC IBAN Betrag",
            "Berger Bernd UniCredit Bank Austria AG BKAUATWWXXX AT611904300234573201 " + berger,
            "Maier Clara Hypo Tirol Bank HYPTAT22 AT575700030000123456 " + maier,
            "Summe der Überweisungen (Anzahl: 2): " + Euro(Net("Berger") + Net("Maier"))},
           Without({"Berger", "Maier"})}}},
        {{"D&ruck", "&Monatsauswertungen", "Überweisungsliste Dienstnehmer (nach Betrieb, SEPA)..."},
         "print-transfer-list-sepa-establishments",
         "Überweisungsliste (nach Betrieb, SEPA) für März 2026",
         314,
         {{{"IBAN: AT803600000000520000",
            "Berger Bernd UniCredit Bank Austria AG BKAUATWWXXX AT611904300234573201 " + berger,
            "Summe der Überweisungen (Anzahl: 1): " + berger},
           Without({"Berger"})},
          {{"IBAN: AT803600000000520000", "Maier Clara Hypo Tirol Bank HYPTAT22 AT575700030000123456 " + maier,
            "Summe der Überweisungen (Anzahl: 1): " + maier},
           Without({"Maier"})}}},
        {{"D&ruck", "&Monatsauswertungen", "Überweisungsliste Ausland..."},
         "print-transfer-list-abroad",
         "Überweisungsliste Ausland für März 2026",
         0,
         {{{"Konto-Nr.: 520000", "Name Bank BIC IBAN Betrag",
            "Egger Dieter Dr. Commerzbank COBADEFFXXX DE89370400440532013000 " + egger,
            "Summe der Überweisungen (Anzahl: 1): " + egger},
           Without({"Egger"})}}},
    };
    for (const ListCase& list : lists) {
        SCOPED_TRACE(list.name);
        int offered = 0;
        const std::vector<std::string> pages = Print(list.item, list.name, list.selection, offered);
        ASSERT_EQ(pages.size(), list.pages.size()) << Messages();
        // The list by establishment offers its two establishments' accounts.
        EXPECT_EQ(offered, list.selection ? 2 : 0);
        for (size_t p = 0; p < pages.size(); ++p) {
            SCOPED_TRACE(p + 1);
            std::vector<std::string> present = list.pages[p].present;
            present.insert(present.end(), bank.begin(), bank.end());
            present.insert(present.end(), {list.title, "Seite: " + N(p + 1)});
            for (const std::string& text : present)
                EXPECT_NE(pages[p].find(text), std::string::npos) << text << "\n" << pages[p];
            for (const std::string& text : list.pages[p].absent)
                EXPECT_EQ(pages[p].find(text), std::string::npos) << text << "\n" << pages[p];
        }
    }
}

// The query of the domestic list: a record without net pay is no transfer,
// an ordering account keeps its count and sum over the records left, and
// the employment-kind filter keeps only the records of its kind.
TEST_F(TransferListTest, TheQueryLeavesOutRecordsWithoutNetPayAndOtherKinds)
{
    PayMarch();
    const auto Rows = [this](LONG kind) {
        CDBData query(65464, &Db());
        CTypePtr<CSDate>(&query, 0) = CDateTime(2026, 3, 1);
        CTypePtr<CByte>(&query, 1) = 2;
        CTypePtr<CByte>(&query, 2) = 0;
        CTypePtr<CKey>(&query, 3) = kind;
        std::string rows;
        EXPECT_TRUE(query.Open());
        for (BOOL ok = query.MoveFirst(); ok && !query.IsEOF(); ok = query.MoveNext())
            rows += ReadText(&query, "Nachname") + " " + N(ReadLong(&query, "Anzahl")) + ";";
        query.Close();
        return rows;
    };
    EXPECT_EQ(Rows(255), "Huber 2;Wolf 2;");
    Sql("UPDATE Abrechnung SET Netto = 0 WHERE EinAustrittNr = " + N(m_employments[1]));
    EXPECT_EQ(Rows(255), "Huber 1;");
    const std::string kind = Value("SELECT Dienstverh FROM Abrechnung WHERE EinAustrittNr = " + N(m_employments[0]));
    EXPECT_EQ(Rows(std::stol(kind)), "Huber 1;");
    EXPECT_EQ(Rows(std::stol(kind) + 1), "");
}

}  // namespace
