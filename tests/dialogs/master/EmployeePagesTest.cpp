// The pages of the employee record dialog as the user types: monthly and
// hourly pay and the provisions they feed, the annual sixth of earlier
// earnings, the bank connection's controls, disability and the employment
// periods' button, notifications, cost-centre shares and the lines of the
// automatic payroll, COVID-19 short-time work and the reference override.
#include "tests/dialogs/master/EmployeeFixture.h"

#include "db/TypePtr.h"
#include "dialogs/master/accounts/AccountTemplates.h"
#include "dialogs/master/company/CompanyTemplates.h"
#include "dialogs/master/employee/EmployeeIds.h"
#include "dialogs/master/employment/EmploymentIds.h"
#include "dialogs/payroll/record/RecordTemplates.h"
#include "forms/DBDlg.h"
#include "forms/DBPageDlg.h"
#include "forms/WndDBExt.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ListCtrl.h"
#include "tests/support/ModelControls.h"

#include <string>
#include <vector>

namespace {

std::string TextOf(CDialog& page, int id)
{
    return page.GetDlgItem(id)->GetWindowText();
}

CListCtrl& ListOf(CDialog& page)
{
    return *dynamic_cast<CListCtrl*>(page.GetDlgItem(IDC_DB_LIST));
}

CDBData* RecordOf(CDialog& d)
{
    return dynamic_cast<CDBDlg&>(d).GetRecord();
}

class EmployeePages : public EmployeeTest {
protected:
    LONG AddValidEmployee(const TRecordValues& more = {})
    {
        TRecordValues values = {{"Nr", std::to_string(++nextNr)}, {"Nachname", "Huber"},      {"Vorname", "Anna"},
                                {"Geburtsdatum", "01.01.1980"},   {"Strasse", "Hauptstraße"}, {"Ort", "Graz"}};
        values.insert(values.end(), more.begin(), more.end());
        return AddEmployee(values);
    }
    int nextNr = 0;
};

// Typed in this order; each step shows hourly and monthly pay and the
// provisions page's monthly pay, proportional special payments and average.
TEST_F(EmployeePages, MonthlyAndHourlyPayComputeEachOtherAndFeedTheProvisions)
{
    // clang-format off
    const struct {
        UINT id;
        const char* typed;
        const char* stunden;
        const char* monat;
        const char* abfMonat;
        const char* sonderzahlung;
        const char* schnitt;
    } steps[] = {
        {IDC_DN_MONATSTEILER,     "173,00",  "",      "",        "",        "",       ""},
        {IDC_DN_MONATSENTGELT,    "2000",    "11,56", "2000",    "2000,00", "333,33", "2.333,33"},
        {IDC_DN_STUNDENENTGELT,   "",        "",      "0,00",    "0,00",    "0,00",   "0,00"},
        {IDC_DN_STUNDENENTGELT,   "11,56",   "11,56", "1999,88", "1999,88", "333,31", "2.333,19"},
        {IDC_DN_MONATSENTGELT,    "",        "0,00",  "",        "0,00",    "0,00",   "0,00"},
        {IDC_DN_MONATSENTGELT,    "2000",    "11,56", "2000",    "2000,00", "333,33", "2.333,33"},
        {IDC_DN_MONATSTEILER,     "",        "",      "2000",    "2000,00", "333,33", "2.333,33"},  // no divisor, no hourly pay
        {IDC_DN_MONATSENTGELT,    "1000",    "",      "1000",    "1000,00", "166,67", "1.166,67"},
        {IDC_DN_STUNDENENTGELT,   "12",      "12",    "1000",    "1000,00", "166,67", "1.166,67"},  // nothing follows
        {IDC_DN_ABFSONDERZAHLUNG, "400",     "12",    "1000",    "1000,00", "400",    "1.400,00"},  // typed over the sixth
        {IDC_DN_ABFPROVISION,     "50,5",    "12",    "1000",    "1000,00", "400",    "1.450,50"},
    };
    // clang-format on
    RunRecord(AddValidEmployee(), [&](CDialog& r) {
        for (const auto& step : steps) {
            SCOPED_TRACE(std::to_string(step.id) + " " + step.typed);
            const WORD page = step.id >= IDC_DN_ABFMONATSENTGELT && step.id <= IDC_DN_ABFSACHBEZUEGE
                                  ? IDD_DN_ABFERTIGUNG
                                  : IDD_DN_LOEHNE;
            ui.Type(Page(r, page), step.id, step.typed);
            CDialog& loehne = Page(r, IDD_DN_LOEHNE);
            EXPECT_EQ(TextOf(loehne, IDC_DN_STUNDENENTGELT), step.stunden);
            EXPECT_EQ(TextOf(loehne, IDC_DN_MONATSENTGELT), step.monat);
            CDialog& abfertigung = Page(r, IDD_DN_ABFERTIGUNG);
            EXPECT_EQ(TextOf(abfertigung, IDC_DN_ABFMONATSENTGELT), step.abfMonat);
            EXPECT_EQ(TextOf(abfertigung, IDC_DN_ABFSONDERZAHLUNG), step.sonderzahlung);
            EXPECT_EQ(TextOf(abfertigung, IDC_DN_ABFSCHNITT), step.schnitt);
        }
        ui.Type(Page(r, IDD_DN_LOEHNE), IDC_DN_MONATSTEILER, "173,00");
        ui.Type(Page(r, IDD_DN_LOEHNE), IDC_DN_STUNDENENTGELT, "11,55");
        ui.Type(Page(r, IDD_DN_LOEHNE), IDC_DN_STUNDENENTGELT, "11,56");
        EXPECT_EQ(RecordOf(r)->FindField("Monatsentgelt")->GetDisplayText(), "1.999,88");
        ui.PressCancel(r);
    });
}

TEST_F(EmployeePages, TheAnnualSixthOfEarlierEarnings)
{
    // clang-format off
    const struct {
        const char* brutto;
        const char* monate;
        const char* sechstel;
    } cases[] = {
        {"12345,67", "5",  "4938,27"},
        {"12345,67", "12", "2057,61"},
        {"12345,67", "0",  ""},
        {"",         "5",  ""},
        {"12345,67", "",   ""},
    };
    // clang-format on
    RunRecord(AddValidEmployee(), [&](CDialog& r) {
        CDialog& page = Page(r, IDD_DN_VORBEZUG);
        EXPECT_FALSE(page.GetDlgItem(IDC_DN_VDJ6)->IsWindowEnabled());
        for (const auto& c : cases) {
            ui.Type(page, IDC_DN_VDBMGLJ6, c.brutto);
            ui.Type(page, IDC_DN_VDLSTMONATE, c.monate);
            EXPECT_EQ(TextOf(page, IDC_DN_VDJ6), c.sechstel) << c.brutto << " / " << c.monate;
        }
        ui.PressCancel(r);
    });
}

// A new employee is paid by SEPA transfer; without a paying account (cash)
// nothing of the recipient's bank is open, with one only the kind chosen.
TEST_F(EmployeePages, TheBankPageOpensTheControlsOfTheTransferChosen)
{
    InsertRecord(db, 161, {{"Bezeichnung", "Hausbank"}});
    const std::vector<int> domestic = {IDC_DN_KONTONR, IDC_DN_BLZ}, sepa = {IDC_DN_SEPAIBAN, IDC_DN_SEPABIC},
                           foreign = {IDC_DN_IBAN, IDC_DN_SWIFTCODE, IDC_DN_ISOCODE};
    const std::vector<int> all = {IDC_DN_BANK,
                                  IDC_DN_BLZ,
                                  IDC_DN_KONTONR,
                                  IDC_DN_IBAN,
                                  IDC_DN_SWIFTCODE,
                                  IDC_DN_ISOCODE,
                                  IDC_DN_SEPAIBAN,
                                  IDC_DN_SEPABIC,
                                  IDC_DN_UEBERWEISUNG_INLAND,
                                  IDC_DN_UEBERWEISUNG_SEPA,
                                  IDC_DN_UEBERWEISUNG_AUSLAND};
    auto enabled = [](CDialog& page, const std::vector<int>& ids) {
        std::string states;
        for (int id : ids)
            states += page.GetDlgItem(id)->IsWindowEnabled() ? "1" : "0";
        return states;
    };
    RunNewRecord([&](CDialog& r) {
        CDialog& bank = Page(r, IDD_DN_BANK);
        EXPECT_EQ(bank.IsDlgButtonChecked(IDC_DN_UEBERWEISUNG_SEPA), static_cast<UINT>(BST_CHECKED));
        ui.Select(bank, IDC_DN_BANKKONTO, "(Barauszahlung)");
        EXPECT_EQ(enabled(bank, all), "00000000000");
        ui.Select(bank, IDC_DN_BANKKONTO, "Hausbank");
        EXPECT_EQ(enabled(bank, {IDC_DN_BANK, IDC_DN_UEBERWEISUNG_INLAND, IDC_DN_UEBERWEISUNG_SEPA,
                                 IDC_DN_UEBERWEISUNG_AUSLAND}),
                  "1111");
        EXPECT_EQ(enabled(bank, sepa) + enabled(bank, domestic) + enabled(bank, foreign), "11"
                                                                                          "00"
                                                                                          "000");
        EXPECT_EQ(CWnd::GetFocus(), bank.GetDlgItem(IDC_DN_BANK));
        ui.Click(bank, IDC_DN_UEBERWEISUNG_SEPA);
        EXPECT_EQ(CWnd::GetFocus(), bank.GetDlgItem(IDC_DN_SEPAIBAN));
        ui.Click(bank, IDC_DN_UEBERWEISUNG_AUSLAND);
        EXPECT_EQ(enabled(bank, sepa) + enabled(bank, domestic) + enabled(bank, foreign), "00"
                                                                                          "00"
                                                                                          "111");
        EXPECT_EQ(CWnd::GetFocus(), bank.GetDlgItem(IDC_DN_IBAN));
        ui.Click(bank, IDC_DN_UEBERWEISUNG_INLAND);
        EXPECT_EQ(enabled(bank, sepa) + enabled(bank, domestic) + enabled(bank, foreign), "00"
                                                                                          "11"
                                                                                          "000");
        EXPECT_EQ(CWnd::GetFocus(), bank.GetDlgItem(IDC_DN_KONTONR));
        // IBAN and BIC are written in capitals.
        ui.Click(bank, IDC_DN_UEBERWEISUNG_AUSLAND);
        ui.Type(bank, IDC_DN_SWIFTCODE, "cobadeffxxx");
        EXPECT_EQ(TextOf(bank, IDC_DN_SWIFTCODE), "COBADEFFXXX");
        ui.PressCancel(r);
    });
}

TEST_F(EmployeePages, ADegreeOfDisabilityIsOpenWhileDisabledIsTicked)
{
    RunRecord(AddValidEmployee(), [&](CDialog& r) {
        CDialog& page = Page(r, IDD_DN_ALLG);
        EXPECT_FALSE(page.GetDlgItem(IDC_DN_BEHINDERT_SATZ)->IsWindowEnabled());
        ui.SetCheck(page, IDC_DN_BEHINDERT, BST_CHECKED);
        EXPECT_TRUE(page.GetDlgItem(IDC_DN_BEHINDERT_SATZ)->IsWindowEnabled());
        EXPECT_EQ(CWnd::GetFocus(), page.GetDlgItem(IDC_DN_BEHINDERT_SATZ));
        ui.Type(page, IDC_DN_BEHINDERT_SATZ, "50");
        ui.SetCheck(page, IDC_DN_BEHINDERT, BST_UNCHECKED);
        EXPECT_FALSE(page.GetDlgItem(IDC_DN_BEHINDERT_SATZ)->IsWindowEnabled());
        EXPECT_EQ(TextOf(page, IDC_DN_BEHINDERT_SATZ), "50");
        EXPECT_EQ(RecordOf(r)->FindField("BehindertSatz")->GetPlainText(), "50,00");
        ui.PressCancel(r);
    });
}

// The periods' first button enters a new period while every one has an
// exit, and leads to the exit of the open one otherwise.
TEST_F(EmployeePages, ThePeriodButtonReadsEntryOrExit)
{
    const LONG none = AddValidEmployee();
    const LONG open = AddValidEmployee();
    AddPeriod(open, "01.01.2015", "31.12.2016");
    AddPeriod(open, "01.01.2020", "");
    const LONG closed = AddValidEmployee();
    AddPeriod(closed, "01.01.2015", "31.12.2016");
    for (const auto& [key, caption] :
         {std::pair{none, "E&intritt"}, std::pair{open, "A&ustritt"}, std::pair{closed, "E&intritt"}}) {
        RunRecord(key, [&](CDialog& r) {
            EXPECT_EQ(TextOf(Page(r, IDD_DN_ALLG), IDC_DB_NEW), caption);
            ui.PressCancel(r);
        });
    }
    // "Austritt" opens the open period on its exit, dated today; Cancel
    // keeps it open.
    RunRecord(open, [&](CDialog& r) {
        ui.OnDialog(IDD_EINAUSTRITT, [&](CDialog& period) {
            EXPECT_EQ(CWnd::GetFocus(), Page(period, IDD_EA_ABMELDUNG).GetDlgItem(IDC_EA_AUSTRITT));
            EXPECT_EQ(TextOf(Page(period, IDD_EA_ABMELDUNG), IDC_EA_AUSTRITT), "15.03.2024");
            ui.PressCancel(period);
        });
        ui.Click(Page(r, IDD_DN_ALLG), IDC_DB_NEW);
        ui.PressCancel(r);
    });
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM EinAustritt WHERE Austritt IS NULL"), 1);
}

// "Austritt" dates the exit, the end of pay and the end of the provisions
// contributions today; the two ends follow the exit the clerk types while
// they still hold that date, a date typed there stays, and an end after the
// exit is saved only when the clerk confirms it. "Eintritt" dates a new
// period's entry today, not in the payroll month.
TEST_F(EmployeePages, TheEndsOfAnExitFollowTheTypedExit)
{
    const char* const kAnspruchDanach =
        "Das Ende des Entgeltanspruches (31.03.2024) liegt nach dem arbeitsrechtlichen Ende des "
        "Beschäftigungsverhältnisses (29.02.2024)!\n\nSind Sie sicher, dass Sie trotzdem fortfahren wollen?";
    struct Case {
        const char* name;
        const char* anspruchTyped;  // typed before the exit, or nullptr
        int answer;                 // to the question about an end after the exit, 0 for none asked
        const char* saved;          // Austritt, Entgeltanspruch, MVBis as stored; nullptr: not saved
    };
    const Case cases[] = {
        {"the exit alone", nullptr, 0, "2024-02-29 2024-02-29 2024-02-29"},
        {"the end of pay typed first and kept", "31.03.2024", IDYES, "2024-02-29 2024-03-31 2024-02-29"},
        {"the end of pay typed first, not confirmed", "31.03.2024", IDNO, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LONG key = AddValidEmployee();
        AddPeriod(key, "01.01.2020", "");
        Sql("UPDATE EinAustritt SET MVVon = #2/1/2020#, Gesetz = 1 WHERE DienstnehmerNr = " + std::to_string(key));
        RunRecord(key, [&](CDialog& r) {
            ui.OnDialog(IDD_EINAUSTRITT, [&](CDialog& period) {
                CDialog& abmeldung = Page(period, IDD_EA_ABMELDUNG);
                for (int id : {IDC_EA_AUSTRITT, IDC_EA_ENTGELTANSPRUCH, IDC_EA_MVBIS})
                    EXPECT_EQ(TextOf(abmeldung, id), "15.03.2024") << id;
                if (c.anspruchTyped)
                    ui.Type(abmeldung, IDC_EA_ENTGELTANSPRUCH, c.anspruchTyped);
                ui.Type(abmeldung, IDC_EA_AUSTRITT, "29.02.2024");
                EXPECT_EQ(TextOf(abmeldung, IDC_EA_MVBIS), "29.02.2024");
                ui.Select(abmeldung, IDC_EA_GRUND, "02 Kündigung durch den Dienstnehmer");
                ui.ClearMessages();
                if (c.answer)
                    ui.AnswerNextMessageBox(c.answer);
                ui.PressOK(period);
                EXPECT_EQ(ui.LastMessage(), c.answer ? kAnspruchDanach : "");
                if (!c.saved) {
                    EXPECT_EQ(CWnd::GetFocus(), abmeldung.GetDlgItem(IDC_EA_ENTGELTANSPRUCH));
                    ui.PressCancel(period);
                }
            });
            ui.Click(Page(r, IDD_DN_ALLG), IDC_DB_NEW);
            ui.PressCancel(r);
        });
        EXPECT_EQ(Text("SELECT FORMAT(Austritt, 'yyyy-mm-dd') & ' ' & FORMAT(Entgeltanspruch, 'yyyy-mm-dd') & ' ' & "
                       "FORMAT(MVBis, 'yyyy-mm-dd') FROM EinAustritt WHERE DienstnehmerNr = " +
                       std::to_string(key)),
                  c.saved ? c.saved : "");
    }
    // The entry of a new period is today's date in a payroll month of January.
    SetPeriod(CDateTime(2024, 1, 1));
    const LONG key = AddValidEmployee();
    RunRecord(key, [&](CDialog& r) {
        ui.OnDialog(IDD_EINAUSTRITT, [&](CDialog& period) {
            EXPECT_EQ(TextOf(Page(period, IDD_EA_ANMELDUNG), IDC_EA_EINTRITT), "15.03.2024");
            ui.PressCancel(period);
        });
        ui.Click(Page(r, IDD_DN_ALLG), IDC_DB_NEW);
        ui.PressCancel(r);
    });
}

// A new notification is dated the last day of the month after the first
// open month; Enter in the general remark starts a new line.
TEST_F(EmployeePages, RemarksAndNotifications)
{
    app.App().SetMonthCloseBoundary(CDateTime(2024, 3, 1));
    const LONG key = AddValidEmployee();
    AddPeriod(key, "01.01.2020", "");
    RunRecord(key, [&](CDialog& r) {
        CDialog& page = Page(r, IDD_DN_BEMERKUNG);
        ui.OnDialog(IDD_NACHRICHT, [&](CDialog& n) {
            EXPECT_EQ(TextOf(n, IDC_NACHRICHT_DATUM), "30.04.2024");
            ui.Type(n, IDC_NACHRICHT_TEXT, "Probezeit endet");
            ui.PressOK(n);
        });
        ui.Click(page, IDC_DB_NEW);
        EXPECT_EQ(RowText(ListOf(page), 0), "30.04.2024\tProbezeit endet");
        ui.Type(page, IDC_DN_BEMERKUNG_ALLG, "Erste Zeile");
        page.GetDlgItem(IDC_DN_BEMERKUNG_ALLG)->SendMessage(EM_SETSEL, 11, 11);
        ui.Press(VK_RETURN);
        ui.TypeKeys("Zweite");
        EXPECT_FALSE(r.IsEnded());
        EXPECT_EQ(TextOf(page, IDC_DN_BEMERKUNG_ALLG), "Erste Zeile\nZweite");
        ui.PressOK(r);
    });
    EXPECT_EQ(Text("SELECT BemerkungAllg FROM Dienstnehmer WHERE DienstnehmerNr = " + std::to_string(key)),
              "Erste Zeile\nZweite");
}

TEST_F(EmployeePages, TheLinesOfTheAutomaticPayrollShowTheirRemark)
{
    const LONG key = AddValidEmployee({{"AutoAbrechnung", "J"}});
    AddPeriod(key, "01.01.2020", "");
    const LONG gehalt = InsertRecord(db, 229, {{"Nr", "100"}, {"Bezeichnung", "Gehalt"}});
    const LONG praemie = InsertRecord(db, 229, {{"Nr", "200"}, {"Bezeichnung", "Zulage"}});
    InsertRecord(db, 159,
                 {{"DienstnehmerNr", std::to_string(key)},
                  {"LohnartNr", std::to_string(praemie)},
                  {"Betrag", "150,00"},
                  {"Bemerkung", "Prämie"}});
    InsertRecord(db, 159,
                 {{"DienstnehmerNr", std::to_string(key)},
                  {"LohnartNr", std::to_string(gehalt)},
                  {"Betrag", "2000,00"}});
    RunRecord(key, [&](CDialog& r) {
        CListCtrl& list = ListOf(Page(r, IDD_DN_LOEHNE));
        ASSERT_EQ(list.GetItemCount(), 2);
        EXPECT_EQ(list.GetItemText(0, 1), "Gehalt");
        EXPECT_EQ(list.GetItemText(1, 1), "Zulage Prämie");
        ui.PressOK(r);  // lines exist: no question about the automatic payroll
    });
    EXPECT_EQ(ui.LastMessage(), "");
}

// Shares of a retired cost centre are marked; every share ends with its
// percent sign; a share of 0 % is refused; the shares of a saved employee
// add up to 100,00 %, whether or not they are taken from the lines.
TEST_F(EmployeePages, CostCentreShares)
{
    const LONG verwaltung = InsertRecord(db, 217, {{"Nr", "100"}, {"Bezeichnung", "Verwaltung"}});
    const LONG alt = InsertRecord(db, 217, {{"Nr", "900"}, {"Bezeichnung", "Lager alt"}, {"ausgereiht", "J"}});
    const LONG key = AddValidEmployee();
    InsertRecord(db, 215,
                 {{"DienstnehmerNr", std::to_string(key)},
                  {"KostenstelleNr", std::to_string(alt)},
                  {"AnteilSatz", "60,00"}});
    AddPeriod(key, "01.01.2020", "");
    RunRecord(key, [&](CDialog& r) {
        CDialog& page = Page(r, IDD_DN_KORE);
        EXPECT_EQ(RowText(ListOf(page), 0), "900 *\tLager alt\t60,00 %");
        ui.OnDialog(IDD_KOSTANTEIL, [&](CDialog& share) {
            ui.Select(share, IDC_KOSTANTEIL_KOSTENSTELLE, "100 Verwaltung");
            ui.Type(share, IDC_KOSTANTEIL_SATZ, "0");
            ui.PressOK(share);
            EXPECT_FALSE(share.IsEnded());
            EXPECT_EQ(ui.LastMessage(), "Kostenstellen können nicht mit 0 % angelegt werden!");
            EXPECT_EQ(CWnd::GetFocus(), share.GetDlgItem(IDC_KOSTANTEIL_SATZ));
            ui.Type(share, IDC_KOSTANTEIL_SATZ, "30");
            ui.PressOK(share);
        });
        ui.Click(page, IDC_DB_NEW);
        EXPECT_EQ(ListOf(page).GetItemCount(), 2);
        ui.SetCheck(page, IDC_DN_AUTOMKOSTENSTELLEN, BST_CHECKED);
        for (int id : {IDC_DB_LIST, IDC_DB_NEW, IDC_DB_EDIT, IDC_DB_DELETE})
            EXPECT_FALSE(page.GetDlgItem(id)->IsWindowEnabled()) << id;
        ui.PressOK(r);
        EXPECT_FALSE(r.IsEnded());
        EXPECT_EQ(ui.LastMessage(), "Die Summe der Kostenstellen-Anteile ergibt nicht 100,00 % (sondern 90,00 %)!");
        ui.SetCheck(page, IDC_DN_AUTOMKOSTENSTELLEN, BST_UNCHECKED);
        ui.OnDialog(IDD_KOSTANTEIL, [&](CDialog& share) {
            ui.Type(share, IDC_KOSTANTEIL_SATZ, "40");
            ui.PressOK(share);
        });
        ui.Select(page, IDC_DB_LIST, "100");
        ui.Click(page, IDC_DB_EDIT);
        ui.PressOK(r);
    });
    EXPECT_EQ(Scalar("SELECT SUM(AnteilSatz) FROM KoStAnteil WHERE DienstnehmerNr = " + std::to_string(key)), 10000);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM KoStAnteil WHERE KostenstelleNr = " + std::to_string(verwaltung)), 1);
}

// The titles come from the lists of academic titles; the employee keeps
// the text, chosen or typed.
TEST_F(EmployeePages, TitlesAreChosenFromTheListsOrTyped)
{
    const LONG key = AddValidEmployee();
    AddPeriod(key, "01.01.2020", "");
    std::string chosen;
    RunRecord(key, [&](CDialog& r) {
        auto& vorne = *dynamic_cast<CComboBox*>(r.GetDlgItem(IDC_DN_TITEL_VORNE));
        auto& hinten = *dynamic_cast<CComboBox*>(r.GetDlgItem(IDC_DN_TITEL_HINTEN));
        EXPECT_GT(vorne.GetCount(), 10);
        EXPECT_GT(hinten.GetCount(), 10);
        ui.Select(r, IDC_DN_TITEL_VORNE, 0);
        chosen = vorne.GetWindowText();
        ui.Type(r, IDC_DN_TITEL_HINTEN, "MSc");
        ui.PressOK(r);
    });
    EXPECT_FALSE(chosen.empty());
    EXPECT_EQ(Text("SELECT TitelVorne || '|' || TitelHinten FROM Dienstnehmer WHERE DienstnehmerNr = " +
                   std::to_string(key)),
              chosen + "|MSc");
}

// Another establishment brings its municipality as the place of work and
// the new-business period of its founding.
TEST_F(EmployeePages, AnotherEstablishmentBringsItsMunicipality)
{
    const LONG wien = InsertRecord(db, 197, {{"Bezeichnung", "Wien"}, {"Bundesland", "8"}});
    InsertRecord(db, 163,
                 {{"Bezeichnung", "Filiale Wien"}, {"GemeindeNr", std::to_string(wien)}, {"Neugruendung", "J"}});
    const LONG key = AddValidEmployee({{"NeugruendungZeitraum", "1"}});
    AddPeriod(key, "01.01.2020", "");
    RunRecord(key, [&](CDialog& r) {
        EXPECT_EQ(r.GetDlgItem(IDC_DN_GEMEINDE)->GetWindowText(), "Graz");
        ui.Select(r, IDC_DN_BETRIEB, "Filiale Wien");
        EXPECT_EQ(r.GetDlgItem(IDC_DN_GEMEINDE)->GetWindowText(), "Wien");
        ui.PressOK(r);
    });
    EXPECT_EQ(Scalar("SELECT GemeindeArbeitsstaetteNr FROM Dienstnehmer WHERE DienstnehmerNr = " + std::to_string(key)),
              wien);
    EXPECT_EQ(Scalar("SELECT NeugruendungZeitraum FROM Dienstnehmer WHERE DienstnehmerNr = " + std::to_string(key)), 2);
}

// "*" beside the establishment and the municipality opens their own record
// dialogs; the employee takes what was saved there.
TEST_F(EmployeePages, TheStarButtonsOpenTheEstablishmentAndMunicipalityDialogs)
{
    const LONG key = AddValidEmployee();
    AddPeriod(key, "01.01.2020", "");
    RunRecord(key, [&](CDialog& r) {
        ui.OnDialog(IDD_BETRIEB, [&](CDialog& betrieb) {
            ui.Type(betrieb, IDC_BETRIEB_BEZEICHNUNG, "Werkstatt Innsbruck");
            ui.PressOK(betrieb);
        });
        ui.Click(r, IDC_DN_BETRIEB_EDIT);
        ui.Pump();
        EXPECT_EQ(r.GetDlgItem(IDC_DN_BETRIEB)->GetWindowText(), "Werkstatt Innsbruck");
        ui.OnDialog(IDD_GEMEINDE, [&](CDialog& gemeinde) {
            ui.Type(gemeinde, IDC_ACC_BEZEICHNUNG, "Leoben");
            ui.Type(gemeinde, IDC_GEMEINDE_PLZ, "8700");
            ui.Type(gemeinde, IDC_ACC_ORT, "Leoben");
            ui.Select(gemeinde, IDC_GEMEINDE_BUNDESLAND, "Steiermark");
            ui.Type(gemeinde, IDC_GEMEINDE_KENNZIFFER, "61108");
            ui.Type(Page(gemeinde, IDD_GEMEINDE_ALLG), IDC_GEMEINDE_KONTONR, "4711");
            ui.PressOK(gemeinde);
            if (!gemeinde.IsEnded())
                ADD_FAILURE() << ui.LastMessage();
        });
        ui.Click(r, IDC_DN_GEMEINDE_EDIT);
        ui.Pump();
        EXPECT_EQ(r.GetDlgItem(IDC_DN_GEMEINDE)->GetWindowText(), "Leoben 8700 Leoben");
        ui.PressOK(r);
    });
    EXPECT_EQ(Text("SELECT b.Bezeichnung || '|' || g.Bezeichnung FROM Dienstnehmer d JOIN Betrieb b ON "
                   "b.BetriebNr = d.BetriebNr JOIN Gemeinde g ON g.GemeindeNr = d.GemeindeArbeitsstaetteNr "
                   "WHERE d.DienstnehmerNr = " +
                   std::to_string(key)),
              "Werkstatt Innsbruck|Leoben");
}

// "*" beside the paying account opens the bank-account dialog with its
// checks and its bank-code lookup: an account number without a bank code is
// refused there; the employee takes the account once it is whole.
TEST_F(EmployeePages, ANewPayingAccountFromTheStarButton)
{
    const LONG key = AddValidEmployee();
    RunRecord(key, [&](CDialog& r) {
        CDialog& bank = Page(r, IDD_DN_BANK);
        ui.OnDialog(IDD_BANKKONTO, [&](CDialog& account) {
            ui.Type(account, IDC_ACC_BEZEICHNUNG, "Hausbank");
            ui.Type(account, IDC_ACC_ORT, "Graz");
            ui.Type(account, IDC_BANK_KONTONR, "12345");
            ui.PressOK(account);
            EXPECT_EQ(ui.LastMessage(),
                      "Bei Angabe einer Kontoverbindung müssen sowohl \"Nummer\" als auch \"BLZ\" befüllt werden!");
            ui.Type(account, IDC_BANK_BLZ, "38000");
            ui.PressOK(account);
        });
        ui.Click(bank, IDC_DN_BANKKONTO_EDIT);
        ui.Pump();
        EXPECT_EQ(bank.GetDlgItem(IDC_DN_BANKKONTO)->GetWindowText(), "Hausbank Graz 12345");
        EXPECT_TRUE(bank.GetDlgItem(IDC_DN_BANK)->IsWindowEnabled());
        ui.PressCancel(r);
    });
    // The bank's identification comes from the bank directory, not its name.
    EXPECT_EQ(Text("SELECT Bezeichnung || '|' || BLZ || '|' || EDIBank FROM BankKonto"), "Hausbank|38000|RZSTAT2G");
}

// An employee of the apprentice group valid from 2016 is not opened in an
// earlier payroll month.
TEST_F(EmployeePages, TheApprenticeGroupOfTwoThousandSixteenNeedsAMonthFromThen)
{
    const LONG key = AddValidEmployee({{"Lehrling", "5"}});
    SetPeriod(CDateTime(2015, 12, 1));
    bool shown = false;
    EXPECT_EQ(RunRecord(key, [&](CDialog&) { shown = true; }), IDCANCEL);
    EXPECT_FALSE(shown);
    EXPECT_EQ(ui.LastMessage(), "Dieser Dienstnehmer kann erst ab dem Abrechnungsmonat Jänner 2016 bearbeitet werden, "
                                "da eine SV-Gruppe für Lehrlinge konfiguriert ist, welche erst ab 1.1.2016 gültig "
                                "ist.\nBitte wechseln Sie daher zuerst in einen entsprechenden Monat!");
    SetPeriod(CDateTime(2016, 1, 1));
    EXPECT_EQ(RunRecord(key, [&](CDialog& r) { ui.PressCancel(r); }), IDCANCEL);
}

}  // namespace
