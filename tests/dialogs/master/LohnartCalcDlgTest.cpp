// The wage-type line dialog on an employee's automatic line (and on a
// payroll line where only those have a rule): the amount proposed from the
// wage type's default value, quantity × rate while typing, and the save
// check with its questions and notes.
#include "tests/dialogs/master/MasterFixture.h"

#include "db/TableIds.h"
#include "db/TypePtr.h"
#include "dialogs/master/wagetypes/AutoLohnartStammDlg.h"
#include "dialogs/master/wagetypes/WageTypeTemplates.h"
#include "document/DefaultLohnart.h"
#include "forms/SharedHandlers.h"

#include <functional>
#include <string>

namespace {

class LohnartCalcDlgTest : public MasterTest {
protected:
    void SetUp() override
    {
        MasterTest::SetUp();
        if (HasFailure())
            return;
        const LONG gemeinde = SeedGemeinde("Wien", 8);
        const LONG betrieb = SeedBetrieb(gemeinde);
        dienstnehmerNr = SeedDienstnehmer(betrieb, gemeinde, {{"Monatsentgelt", "3000,00"}, {"Angestellter", "1"}});
        dienstnehmer = std::make_unique<CDBData>(DBID_DIENSTNEHMER, &db);
        ASSERT_TRUE(dienstnehmer->Open());
        ASSERT_TRUE(dienstnehmer->SeekKey(dienstnehmerNr));
        line = std::make_unique<CDBData>(DBID_AUTOLOHNART, &db);
        ASSERT_TRUE(line->Open());
    }
    void TearDown() override
    {
        line.reset();
        abrechnung.reset();
        dienstnehmer.reset();
        MasterTest::TearDown();
    }

    LONG Lohnart(const std::string& name, const TRecordValues& values)
    {
        TRecordValues all = {{"Nr", "1" + std::to_string(++lohnarten)},
                             {"Bezeichnung", name},
                             {"Angestellter", "2"},
                             {"StandardSatz", "100,00"}};
        all.insert(all.end(), values.begin(), values.end());
        return Insert(DBID_LOHNART, all);
    }
    // A new automatic line in the dialog for a white-collar employee (1) or
    // a blue-collar one (0); the action acts on it. The dialog's result.
    INT_PTR NewLine(std::function<void(CDialog&)> action, BYTE angestellter = 1, BYTE verwendung = LINE_AUTOMATIK)
    {
        EXPECT_TRUE(line->AddNew());
        if (verwendung == LINE_AUTOMATIK)
            CTypePtr<CKey>(line.get(), "DienstnehmerNr") = dienstnehmerNr;
        ui.OnDialog(verwendung == LINE_AUTOMATIK ? IDD_AUTO_LOHNART : IDD_ABR_LOHNART, action);
        INT_PTR result = IDCANCEL;
        if (verwendung == LINE_AUTOMATIK) {
            CAutoLohnartStammDlg dlg(line.get(), nullptr, angestellter);
            result = dlg.DoModalEx();
        } else {
            CLohnartCalcDlg dlg(line.get(), nullptr, angestellter, verwendung);
            result = dlg.DoModalEx(IDD_ABR_LOHNART);
        }
        if (result == IDOK) {
            EXPECT_TRUE(line->Update());
        } else {
            line->CancelUpdate();
        }
        return result;
    }

    LONG dienstnehmerNr = 0;
    int lohnarten = 0;
    std::unique_ptr<CDBData> dienstnehmer;
    std::unique_ptr<CDBData> abrechnung;
    std::unique_ptr<CDBData> line;
};

TEST_F(LohnartCalcDlgTest, QuantityTimesRateIsRoundedHalfAwayFromZeroWhileTyping)
{
    Lohnart("Zulage", {{"Eingabe", "1"}});
    struct Case {
        const char* menge;
        const char* satz;
        const char* betrag;
    };
    const Case cases[] = {
        {"2,50", "12,345", "30,86"},  // 30,8625
        {"3,00", "0,005", "0,02"},    // 0,015
        {"-1,00", "0,005", "-0,01"},  // -0,005
    };
    NewLine([&](CDialog& d) {
        EXPECT_EQ(d.GetDlgItemText(IDC_LINE_MENGE), "1,00");
        EXPECT_EQ(d.GetDlgItemText(IDC_LINE_SATZ), "");  // no default value
        EXPECT_FALSE(d.GetDlgItem(IDC_LINE_BETRAG)->IsWindowEnabled());
        for (const Case& c : cases) {
            ui.Type(d, IDC_LINE_MENGE, c.menge);
            ui.Type(d, IDC_LINE_SATZ, c.satz);
            EXPECT_EQ(d.GetDlgItemText(IDC_LINE_BETRAG), c.betrag) << c.menge << " × " << c.satz;
        }
        // A letter keeps the last valid quantity, silently.
        ui.Type(d, IDC_LINE_MENGE, "2,50");
        ui.Type(d, IDC_LINE_MENGE, "2,5x");
        EXPECT_EQ(d.GetDlgItemText(IDC_LINE_BETRAG), "0,01");
        EXPECT_TRUE(ui.Messages().empty());
        ui.Type(d, IDC_LINE_MENGE, "2,50");
        ui.PressOK(d);
    });
    EXPECT_EQ(Rows("SELECT Menge, Satz, Betrag FROM AutoLohnart"), "250\t5\t1\n");
}

// The proposal of the wage type's default value: the employee's monthly
// wage; an amount-entered wage type leaves quantity and rate empty and
// closed, a quantity-and-rate one starts with 1,00 × the default.
TEST_F(LohnartCalcDlgTest, TheProposalOfTheDefaultValueFillsTheLineByItsInputKind)
{
    Lohnart("Gehalt", {{"Standard", "1"}, {"Eingabe", "0"}});
    Lohnart("Gehalt anteilig", {{"Standard", "1"}, {"StandardSatz", "50,00"}, {"Eingabe", "1"}});
    NewLine([&](CDialog& d) {
        ui.Click(d, IDC_LINE_STANDARDWERT);  // enter the values instead of the wage type's default
        EXPECT_EQ(d.GetDlgItemText(IDC_LINE_BETRAG), "3000,00");
        EXPECT_EQ(d.GetDlgItemText(IDC_LINE_MENGE), "");
        EXPECT_FALSE(d.GetDlgItem(IDC_LINE_MENGE)->IsWindowEnabled());
        EXPECT_FALSE(d.GetDlgItem(IDC_LINE_SATZ)->IsWindowEnabled());
        EXPECT_TRUE(d.GetDlgItem(IDC_LINE_BETRAG)->IsWindowEnabled());
        ui.Select(d, IDC_LINE_LOHNART, 1);
        ui.Click(d, IDC_LINE_STANDARDWERT);
        EXPECT_EQ(d.GetDlgItemText(IDC_LINE_MENGE), "1,00");
        EXPECT_EQ(d.GetDlgItemText(IDC_LINE_SATZ), "1500,00");
        EXPECT_EQ(d.GetDlgItemText(IDC_LINE_BETRAG), "1500,00");
        EXPECT_TRUE(d.GetDlgItem(IDC_LINE_SATZ)->IsWindowEnabled());
        EXPECT_FALSE(d.GetDlgItem(IDC_LINE_BETRAG)->IsWindowEnabled());
        // Every month is ticked on a new line.
        for (UINT id = IDC_MONTH_FIRST; id <= IDC_MONTH_LAST; ++id)
            EXPECT_EQ(d.IsDlgButtonChecked(static_cast<int>(id)), BST_CHECKED) << id;
        ui.PressOK(d);
    });
    EXPECT_EQ(Rows("SELECT Menge, Satz, Betrag, LohnartStandardwert, Dezember FROM AutoLohnart"),
              "100\t1500000\t150000\t0\t-1\n");
}

// The built-in "Stundenlohn" (102) proposes the hourly rate of the monthly
// pay ("Monatsentgelt : ÜSt.-Teiler * 1"), not the employee's hourly pay:
// an hourly worker without monthly pay gets 1,00 × nothing.
TEST_F(LohnartCalcDlgTest, TheHourlyWageProposesTheHourlyRateOfTheMonthlyPay)
{
    const DEFAULTLOHNART* stundenlohn = nullptr;
    for (int i = 0; i < g_nDefaultLohnart; ++i)
        if (std::string(g_DefaultLohnart[i].pszNr) == "102")
            stundenlohn = &g_DefaultLohnart[i];
    ASSERT_NE(stundenlohn, nullptr);
    EXPECT_EQ(stundenlohn->nStandard, 5);
    Lohnart("Stundenlohn", {{"Standard", std::to_string(stundenlohn->nStandard)},
                            {"Eingabe", std::to_string(stundenlohn->nEingabe)},
                            {"Angestellter", std::to_string(stundenlohn->nAngestellter)}});
    const struct {
        const char* pay;
        const char* rate;
        const char* amount;
    } cases[] = {
        {"Monatsentgelt = NULL, UeStTeiler = NULL, Stundenentgelt = 1600", "", "0,00"},
        {"Monatsentgelt = 276800, UeStTeiler = 17300, Stundenentgelt = 1600", "16,00", "16,00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pay);
        Sql(std::string("UPDATE Dienstnehmer SET Angestellter = 0, ") + c.pay);
        ASSERT_TRUE(dienstnehmer->Requery());
        ASSERT_TRUE(dienstnehmer->SeekKey(dienstnehmerNr));
        NewLine(
            [&](CDialog& d) {
                EXPECT_EQ(d.IsDlgButtonChecked(IDC_LINE_STANDARDWERT), BST_CHECKED);
                EXPECT_EQ(d.GetDlgItemText(IDC_LINE_MENGE), "1,00");
                EXPECT_EQ(d.GetDlgItemText(IDC_LINE_SATZ), c.rate);
                EXPECT_EQ(d.GetDlgItemText(IDC_LINE_BETRAG), c.amount);
                ui.PressCancel(d);
            },
            0);
    }
}

TEST_F(LohnartCalcDlgTest, ALineOnTheWageTypesDefaultValueSavesEmpty)
{
    Lohnart("Gehalt", {{"Standard", "1"}});
    NewLine([&](CDialog& d) {
        EXPECT_EQ(d.IsDlgButtonChecked(IDC_LINE_STANDARDWERT), BST_CHECKED);
        for (UINT id : {IDC_LINE_BETRAG, IDC_LINE_MENGE, IDC_LINE_SATZ})
            EXPECT_FALSE(d.GetDlgItem(static_cast<int>(id))->IsWindowEnabled()) << id;
        ui.PressOK(d);
    });
    EXPECT_EQ(Rows("SELECT Menge, Satz, Betrag, LohnartStandardwert FROM AutoLohnart"), "NULL\tNULL\tNULL\t-1\n");
}

TEST_F(LohnartCalcDlgTest, ADefaultAmountOfZeroLeavesTheAmountToTheUser)
{
    Lohnart("Prämie", {{"Standard", "0"}});
    NewLine([&](CDialog& d) {
        EXPECT_EQ(d.GetDlgItemText(IDC_LINE_BETRAG), "");
        ui.PressOK(d);
        EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Es muss ein Wert für 'Betrag' eingegeben werden!"});
        EXPECT_EQ(Focus(), (FocusAt{0, IDC_LINE_BETRAG}));
        ui.Type(d, IDC_LINE_BETRAG, "150,00");
        ui.PressOK(d);
    });
    EXPECT_EQ(Rows("SELECT Betrag FROM AutoLohnart"), "15000\n");
}

// A wage type for blue-collar workers on a white-collar employee asks at
// every attempt to save; No keeps the dialog open on the wage type.
TEST_F(LohnartCalcDlgTest, AWageTypeOfTheOtherEmployeeKindAsksAtEverySave)
{
    Lohnart("Schmutzzulage", {{"Angestellter", "0"}});
    EXPECT_EQ(NewLine([&](CDialog& d) {
                  ui.Type(d, IDC_LINE_BETRAG, "20,00");
                  ui.AnswerNextMessageBox(IDNO);
                  ui.PressOK(d);
                  EXPECT_EQ(Focus(), (FocusAt{0, IDC_LINE_LOHNART}));
                  ui.AnswerNextMessageBox(IDYES);
                  ui.PressOK(d);
              }),
              IDOK);
    const std::string question =
        "Der Dienstnehmer ist Angestellter und Sie haben eine Lohnart gewählt, deren Eingabe "
        "nur bei Arbeitern möglich ist!\n\nSind Sie sicher, dass Sie trotzdem fortfahren wollen?";
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{question, question}));
    EXPECT_EQ(ui.Messages()[0].defaultButton, IDNO);
}

// The garnishment notes appear only when the employee has a garnishment in
// the payroll month, and never keep the line from being saved.
TEST_F(LohnartCalcDlgTest, AnAdvanceOfAnEmployeeWithAGarnishmentGetsANote)
{
    Lohnart("Vorschuss", {{"Pfaendung", "4"}});
    NewLine([&](CDialog& d) {
        ui.Type(d, IDC_LINE_BETRAG, "200,00");
        ui.PressOK(d);
    });
    EXPECT_TRUE(ui.Messages().empty());

    Insert(DBID_PFAENDUNG, {{"DienstnehmerNr", std::to_string(dienstnehmerNr)},
                            {"Datum", "01.01.2026"},
                            {"Rang", "1"},
                            {"Betrag", "1000,00"},
                            {"GlaeubigerName", "Bank"}});
    abrechnung = std::make_unique<CDBData>(DBID_ABRECHNUNG, &db);
    CTypePtr<CSDate>(abrechnung.get(), "Monat") = CDateTime(2026, 3, 1);
    EXPECT_EQ(NewLine([&](CDialog& d) {
                  ui.Type(d, IDC_LINE_BETRAG, "200,00");
                  ui.PressOK(d);
              }),
              IDOK);
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].icon, MB_ICONINFORMATION);
    EXPECT_EQ(ui.Messages()[0].text.find("Der Vorschuss wird lohnpfändungsrechtlich im ersten Rang berücksichtigt.\n"),
              0u);
}

// A payroll line of a wage type meant for the end of the employment asks
// while the employment has no exit.
TEST_F(LohnartCalcDlgTest, APayrollLineForTheEndOfEmploymentAsksWithoutAnExit)
{
    Lohnart("Abfertigung", {{"Pfaendung", "6"}});
    line = std::make_unique<CDBData>(DBID_ABRLOHNART, &db);
    ASSERT_TRUE(line->Open());
    ui.AnswerNextMessageBox(IDNO);
    EXPECT_EQ(NewLine(
                  [&](CDialog& d) {
                      EXPECT_EQ(d.GetDlgItem(IDC_LINE_NETTO)->IsWindowEnabled(), TRUE);
                      ui.Type(d, IDC_LINE_BETRAG, "500,00");
                      ui.PressOK(d);
                      ui.PressCancel(d);
                  },
                  1, LINE_ABRECHNUNG),
              IDCANCEL);
    EXPECT_EQ(ui.LastMessage(), "Die Lohnart '11 Abfertigung' sollte nur verwendet werden, wenn bereits der Austritt "
                                "vom Dienstnehmer erfasst wurde. Wollen Sie die Lohnart trotzdem speichern?");
}

}  // namespace
