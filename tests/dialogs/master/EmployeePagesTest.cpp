// The pages of the employee record dialog as the user types: monthly and
// hourly pay and the provisions they feed, the annual sixth of earlier
// earnings, the bank connection's controls, disability and the employment
// periods' button, notifications, cost-centre shares and the lines of the
// automatic payroll, COVID-19 short-time work and the reference override.
#include "tests/dialogs/master/EmployeeFixture.h"

#include "db/TypePtr.h"
#include "forms/DBDlg.h"
#include "forms/DBPageDlg.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ListCtrl.h"

#include <string>
#include <vector>

namespace {

std::string TextOf(CDialog& page, int id) { return page.GetDlgItem(id)->GetWindowText(); }

CListCtrl& ListOf(CDialog& page) { return *dynamic_cast<CListCtrl*>(page.GetDlgItem(1040)); }

CDBData* RecordOf(CDialog& d) { return dynamic_cast<CDBDlg&>(d).GetRecord(); }

class EmployeePages : public EmployeeTest {
protected:
    LONG AddValidEmployee(const TRecordValues& more = {})
    {
        TRecordValues values = {{"Nr", std::to_string(++nextNr)}, {"Nachname", "Huber"}, {"Vorname", "Anna"},
                                {"Geburtsdatum", "01.01.1980"}, {"Strasse", "Hauptstraße"}, {"Ort", "Graz"}};
        values.insert(values.end(), more.begin(), more.end());
        return AddEmployee(values);
    }
    int nextNr = 0;
};

// Typed in this order; each step shows hourly and monthly pay and the
// provisions page's monthly pay, proportional special payments and average.
TEST_F(EmployeePages, MonthlyAndHourlyPayComputeEachOtherAndFeedTheProvisions)
{
    const struct {
        int id;
        const char* typed;
        const char* stunden;
        const char* monat;
        const char* abfMonat;
        const char* sonderzahlung;
        const char* schnitt;
    } steps[] = {
        {1136, "173,00",  "",      "",        "",        "",       ""},
        {1130, "2000",    "11,56", "2000",    "2000,00", "333,33", "2.333,33"},
        {1143, "",        "",      "0,00",    "0,00",    "0,00",   "0,00"},
        {1143, "11,56",   "11,56", "1999,88", "1999,88", "333,31", "2.333,19"},
        {1130, "",        "0,00",  "",        "0,00",    "0,00",   "0,00"},
        {1130, "2000",    "11,56", "2000",    "2000,00", "333,33", "2.333,33"},
        {1136, "",        "",      "2000",    "2000,00", "333,33", "2.333,33"},  // no divisor, no hourly pay
        {1130, "1000",    "",      "1000",    "1000,00", "166,67", "1.166,67"},
        {1143, "12",      "12",    "1000",    "1000,00", "166,67", "1.166,67"},  // nothing follows
        {1728, "400",     "12",    "1000",    "1000,00", "400",    "1.400,00"},  // typed over the sixth
        {1729, "50,5",    "12",    "1000",    "1000,00", "400",    "1.450,50"},
    };
    RunRecord(AddValidEmployee(), [&](CDialog& r) {
        for (const auto& step : steps) {
            SCOPED_TRACE(std::to_string(step.id) + " " + step.typed);
            const WORD page = step.id >= 1727 && step.id <= 1731 ? 257 : 175;
            ui.Type(Page(r, page), step.id, step.typed);
            CDialog& loehne = Page(r, 175);
            EXPECT_EQ(TextOf(loehne, 1143), step.stunden);
            EXPECT_EQ(TextOf(loehne, 1130), step.monat);
            CDialog& abfertigung = Page(r, 257);
            EXPECT_EQ(TextOf(abfertigung, 1727), step.abfMonat);
            EXPECT_EQ(TextOf(abfertigung, 1728), step.sonderzahlung);
            EXPECT_EQ(TextOf(abfertigung, 1732), step.schnitt);
        }
        ui.Type(Page(r, 175), 1136, "173,00");
        ui.Type(Page(r, 175), 1143, "11,55");
        ui.Type(Page(r, 175), 1143, "11,56");
        EXPECT_EQ(RecordOf(r)->FindField("Monatsentgelt")->GetDisplayText(), "1.999,88");
        ui.PressCancel(r);
    });
}

TEST_F(EmployeePages, TheAnnualSixthOfEarlierEarnings)
{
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
    RunRecord(AddValidEmployee(), [&](CDialog& r) {
        CDialog& page = Page(r, 181);
        EXPECT_FALSE(page.GetDlgItem(1305)->IsWindowEnabled());
        for (const auto& c : cases) {
            ui.Type(page, 1484, c.brutto);
            ui.Type(page, 1678, c.monate);
            EXPECT_EQ(TextOf(page, 1305), c.sechstel) << c.brutto << " / " << c.monate;
        }
        ui.PressCancel(r);
    });
}

// A new employee is paid by SEPA transfer; without a paying account (cash)
// nothing of the recipient's bank is open, with one only the kind chosen.
TEST_F(EmployeePages, TheBankPageOpensTheControlsOfTheTransferChosen)
{
    InsertRecord(db, 161, {{"Bezeichnung", "Hausbank"}});
    const std::vector<int> domestic = {1029, 1013}, sepa = {2216, 2219}, foreign = {2222, 2220, 2221};
    const std::vector<int> all = {1031, 1013, 1029, 2222, 2220, 2221, 2216, 2219, 4020, 4021, 4022};
    auto enabled = [](CDialog& page, const std::vector<int>& ids) {
        std::string states;
        for (int id : ids)
            states += page.GetDlgItem(id)->IsWindowEnabled() ? "1" : "0";
        return states;
    };
    RunNewRecord([&](CDialog& r) {
        CDialog& bank = Page(r, 178);
        EXPECT_EQ(bank.IsDlgButtonChecked(4021), static_cast<UINT>(BST_CHECKED));
        ui.Select(bank, 1102, "(Barauszahlung)");
        EXPECT_EQ(enabled(bank, all), "00000000000");
        ui.Select(bank, 1102, "Hausbank");
        EXPECT_EQ(enabled(bank, {1031, 4020, 4021, 4022}), "1111");
        EXPECT_EQ(enabled(bank, sepa) + enabled(bank, domestic) + enabled(bank, foreign), "11" "00" "000");
        EXPECT_EQ(CWnd::GetFocus(), bank.GetDlgItem(1031));
        ui.Click(bank, 4021);
        EXPECT_EQ(CWnd::GetFocus(), bank.GetDlgItem(2216));
        ui.Click(bank, 4022);
        EXPECT_EQ(enabled(bank, sepa) + enabled(bank, domestic) + enabled(bank, foreign), "00" "00" "111");
        EXPECT_EQ(CWnd::GetFocus(), bank.GetDlgItem(2222));
        ui.Click(bank, 4020);
        EXPECT_EQ(enabled(bank, sepa) + enabled(bank, domestic) + enabled(bank, foreign), "00" "11" "000");
        EXPECT_EQ(CWnd::GetFocus(), bank.GetDlgItem(1029));
        // IBAN and BIC are written in capitals.
        ui.Click(bank, 4022);
        ui.Type(bank, 2220, "cobadeffxxx");
        EXPECT_EQ(TextOf(bank, 2220), "COBADEFFXXX");
        ui.PressCancel(r);
    });
}

TEST_F(EmployeePages, ADegreeOfDisabilityIsOpenWhileDisabledIsTicked)
{
    RunRecord(AddValidEmployee(), [&](CDialog& r) {
        CDialog& page = Page(r, 171);
        EXPECT_FALSE(page.GetDlgItem(1689)->IsWindowEnabled());
        ui.SetCheck(page, 1688, BST_CHECKED);
        EXPECT_TRUE(page.GetDlgItem(1689)->IsWindowEnabled());
        EXPECT_EQ(CWnd::GetFocus(), page.GetDlgItem(1689));
        ui.Type(page, 1689, "50");
        ui.SetCheck(page, 1688, BST_UNCHECKED);
        EXPECT_FALSE(page.GetDlgItem(1689)->IsWindowEnabled());
        EXPECT_EQ(TextOf(page, 1689), "50");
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
    for (const auto& [key, caption] : {std::pair{none, "E&intritt"}, std::pair{open, "A&ustritt"},
                                       std::pair{closed, "E&intritt"}}) {
        RunRecord(key, [&](CDialog& r) {
            EXPECT_EQ(TextOf(Page(r, 171), 1027), caption);
            ui.PressCancel(r);
        });
    }
    // "Austritt" opens the open period on its exit, dated today; Cancel
    // keeps it open.
    RunRecord(open, [&](CDialog& r) {
        ui.OnDialog(184, [&](CDialog& period) {
            EXPECT_EQ(CWnd::GetFocus(), Page(period, 186).GetDlgItem(1141));
            EXPECT_EQ(TextOf(Page(period, 186), 1141), "15.03.2024");
            ui.PressCancel(period);
        });
        ui.Click(Page(r, 171), 1027);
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
            ui.OnDialog(184, [&](CDialog& period) {
                CDialog& abmeldung = Page(period, 186);
                for (int id : {1141, 1463, 1850})
                    EXPECT_EQ(TextOf(abmeldung, id), "15.03.2024") << id;
                if (c.anspruchTyped)
                    ui.Type(abmeldung, 1463, c.anspruchTyped);
                ui.Type(abmeldung, 1141, "29.02.2024");
                EXPECT_EQ(TextOf(abmeldung, 1850), "29.02.2024");
                ui.Select(abmeldung, 1157, "02 Kündigung durch den Dienstnehmer");
                ui.ClearMessages();
                if (c.answer)
                    ui.AnswerNextMessageBox(c.answer);
                ui.PressOK(period);
                EXPECT_EQ(ui.LastMessage(), c.answer ? kAnspruchDanach : "");
                if (!c.saved) {
                    EXPECT_EQ(CWnd::GetFocus(), abmeldung.GetDlgItem(1463));
                    ui.PressCancel(period);
                }
            });
            ui.Click(Page(r, 171), 1027);
            ui.PressCancel(r);
        });
        EXPECT_EQ(Text("SELECT FORMAT(Austritt, 'yyyy-mm-dd') & ' ' & FORMAT(Entgeltanspruch, 'yyyy-mm-dd') & ' ' & "
                       "FORMAT(MVBis, 'yyyy-mm-dd') FROM EinAustritt WHERE DienstnehmerNr = " + std::to_string(key)),
                  c.saved ? c.saved : "");
    }
    // The entry of a new period is today's date in a payroll month of January.
    SetPeriod(CDateTime(2024, 1, 1));
    const LONG key = AddValidEmployee();
    RunRecord(key, [&](CDialog& r) {
        ui.OnDialog(184, [&](CDialog& period) {
            EXPECT_EQ(TextOf(Page(period, 185), 1140), "15.03.2024");
            ui.PressCancel(period);
        });
        ui.Click(Page(r, 171), 1027);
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
        CDialog& page = Page(r, 172);
        ui.OnDialog(237, [&](CDialog& n) {
            EXPECT_EQ(TextOf(n, 1072), "30.04.2024");
            ui.Type(n, 1074, "Probezeit endet");
            ui.PressOK(n);
        });
        ui.Click(page, 1027);
        EXPECT_EQ(ListOf(page).GetRowText(0), "30.04.2024\tProbezeit endet");
        ui.Type(page, 1378, "Erste Zeile");
        page.GetDlgItem(1378)->SendMessage(EM_SETSEL, 11, 11);
        ui.Press(VK_RETURN);
        ui.TypeKeys("Zweite");
        EXPECT_FALSE(r.IsEnded());
        EXPECT_EQ(TextOf(page, 1378), "Erste Zeile\nZweite");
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
    InsertRecord(db, 159, {{"DienstnehmerNr", std::to_string(key)}, {"LohnartNr", std::to_string(praemie)},
                           {"Betrag", "150,00"}, {"Bemerkung", "Prämie"}});
    InsertRecord(db, 159, {{"DienstnehmerNr", std::to_string(key)}, {"LohnartNr", std::to_string(gehalt)},
                           {"Betrag", "2000,00"}});
    RunRecord(key, [&](CDialog& r) {
        CListCtrl& list = ListOf(Page(r, 175));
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
    InsertRecord(db, 215, {{"DienstnehmerNr", std::to_string(key)}, {"KostenstelleNr", std::to_string(alt)},
                           {"AnteilSatz", "60,00"}});
    AddPeriod(key, "01.01.2020", "");
    RunRecord(key, [&](CDialog& r) {
        CDialog& page = Page(r, 174);
        EXPECT_EQ(ListOf(page).GetRowText(0), "900 *\tLager alt\t60,00 %");
        ui.OnDialog(215, [&](CDialog& share) {
            ui.Select(share, 1602, "100 Verwaltung");
            ui.Type(share, 1603, "0");
            ui.PressOK(share);
            EXPECT_FALSE(share.IsEnded());
            EXPECT_EQ(ui.LastMessage(), "Kostenstellen können nicht mit 0 % angelegt werden!");
            EXPECT_EQ(CWnd::GetFocus(), share.GetDlgItem(1603));
            ui.Type(share, 1603, "30");
            ui.PressOK(share);
        });
        ui.Click(page, 1027);
        EXPECT_EQ(ListOf(page).GetItemCount(), 2);
        ui.SetCheck(page, 2208, BST_CHECKED);
        for (int id : {1040, 1027, 1128, 1032})
            EXPECT_FALSE(page.GetDlgItem(id)->IsWindowEnabled()) << id;
        ui.PressOK(r);
        EXPECT_FALSE(r.IsEnded());
        EXPECT_EQ(ui.LastMessage(), "Die Summe der Kostenstellen-Anteile ergibt nicht 100,00 % (sondern 90,00 %)!");
        ui.SetCheck(page, 2208, BST_UNCHECKED);
        ui.OnDialog(215, [&](CDialog& share) {
            ui.Type(share, 1603, "40");
            ui.PressOK(share);
        });
        ui.Select(page, 1040, "100");
        ui.Click(page, 1128);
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
        auto& vorne = *dynamic_cast<CComboBox*>(r.GetDlgItem(1841));
        auto& hinten = *dynamic_cast<CComboBox*>(r.GetDlgItem(1842));
        EXPECT_GT(vorne.GetCount(), 10);
        EXPECT_GT(hinten.GetCount(), 10);
        ui.Select(r, 1841, 0);
        chosen = vorne.GetWindowText();
        ui.Type(r, 1842, "MSc");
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
    InsertRecord(db, 163, {{"Bezeichnung", "Filiale Wien"}, {"GemeindeNr", std::to_string(wien)},
                           {"Neugruendung", "J"}});
    const LONG key = AddValidEmployee({{"NeugruendungZeitraum", "1"}});
    AddPeriod(key, "01.01.2020", "");
    RunRecord(key, [&](CDialog& r) {
        EXPECT_EQ(r.GetDlgItem(2209)->GetWindowText(), "Graz");
        ui.Select(r, 1101, "Filiale Wien");
        EXPECT_EQ(r.GetDlgItem(2209)->GetWindowText(), "Wien");
        ui.PressOK(r);
    });
    EXPECT_EQ(Scalar("SELECT GemeindeArbeitsstaetteNr FROM Dienstnehmer WHERE DienstnehmerNr = " +
                     std::to_string(key)),
              wien);
    EXPECT_EQ(Scalar("SELECT NeugruendungZeitraum FROM Dienstnehmer WHERE DienstnehmerNr = " + std::to_string(key)),
              2);
}

// "*" beside the establishment and the municipality opens their own record
// dialogs; the employee takes what was saved there.
TEST_F(EmployeePages, TheStarButtonsOpenTheEstablishmentAndMunicipalityDialogs)
{
    const LONG key = AddValidEmployee();
    AddPeriod(key, "01.01.2020", "");
    RunRecord(key, [&](CDialog& r) {
        ui.OnDialog(163, [&](CDialog& betrieb) {
            ui.Type(betrieb, 1015, "Werkstatt Innsbruck");
            ui.PressOK(betrieb);
        });
        ui.Click(r, 1717);
        ui.Pump();
        EXPECT_EQ(r.GetDlgItem(1101)->GetWindowText(), "Werkstatt Innsbruck");
        ui.OnDialog(197, [&](CDialog& gemeinde) {
            ui.Type(gemeinde, 1015, "Leoben");
            ui.Type(gemeinde, 1137, "8700");
            ui.Type(gemeinde, 1026, "Leoben");
            ui.Select(gemeinde, 1241, "Steiermark");
            ui.Type(gemeinde, 2053, "61108");
            ui.Type(Page(gemeinde, 198), 1336, "4711");
            ui.PressOK(gemeinde);
            if (!gemeinde.IsEnded())
                ADD_FAILURE() << ui.LastMessage();
        });
        ui.Click(r, 1716);
        ui.Pump();
        EXPECT_EQ(r.GetDlgItem(2209)->GetWindowText(), "Leoben 8700 Leoben");
        ui.PressOK(r);
    });
    EXPECT_EQ(Text("SELECT b.Bezeichnung || '|' || g.Bezeichnung FROM Dienstnehmer d JOIN Betrieb b ON "
                   "b.BetriebNr = d.BetriebNr JOIN Gemeinde g ON g.GemeindeNr = d.GemeindeArbeitsstaetteNr "
                   "WHERE d.DienstnehmerNr = " + std::to_string(key)),
              "Werkstatt Innsbruck|Leoben");
}

// "*" beside the paying account opens the bank-account dialog with its
// checks and its bank-code lookup: an account number without a bank code is
// refused there; the employee takes the account once it is whole.
TEST_F(EmployeePages, ANewPayingAccountFromTheStarButton)
{
    const LONG key = AddValidEmployee();
    RunRecord(key, [&](CDialog& r) {
        CDialog& bank = Page(r, 178);
        ui.OnDialog(161, [&](CDialog& account) {
            ui.Type(account, 1015, "Hausbank");
            ui.Type(account, 1026, "Graz");
            ui.Type(account, 1029, "12345");
            ui.PressOK(account);
            EXPECT_EQ(ui.LastMessage(),
                      "Bei Angabe einer Kontoverbindung müssen sowohl \"Nummer\" als auch \"BLZ\" befüllt werden!");
            ui.Type(account, 1013, "38000");
            ui.PressOK(account);
        });
        ui.Click(bank, 1720);
        ui.Pump();
        EXPECT_EQ(bank.GetDlgItem(1102)->GetWindowText(), "Hausbank Graz 12345");
        EXPECT_TRUE(bank.GetDlgItem(1031)->IsWindowEnabled());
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
