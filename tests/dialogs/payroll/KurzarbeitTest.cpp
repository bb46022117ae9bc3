// The short-time work assistant of a payroll record ("&Covid-KUA"): the
// short-time SV days and the guaranteed gross it proposes, the amounts it
// computes, its save check, and the lines of the three COVID-19 groups the
// payroll record takes from it.
#include "db/DBData.h"
#include "db/DBDataList.h"
#include "db/TableIds.h"
#include "db/TypePtr.h"
#include "dialogs/payroll/kurzarbeit/COV19KurzarbeitDlg.h"
#include "dialogs/payroll/record/AbrechnungStammDlg.h"
#include "forms/WndDBExt.h"
#include "payroll/AbrechnungCalc.h"
#include "payroll/Berechnung.h"
#include "payroll/Dienstverhaeltnis.h"
#include "reports/MainViewCommands.h"
#include "tests/dialogs/payroll/NumberText.h"
#include "tests/dialogs/payroll/PayrollFlows.h"

#include <gtest/gtest.h>

namespace {

const char* const kKeineGarantie =
    "Die automatischen errechneten Covid-KUA-Lohnarten können nur übernommen werden, wenn ein positiver Wert für "
    "'Bruttogarantie aliquotiert' errechnet oder eingegeben wird.\nBitte passen Sie die Werte entsprechend an!";

const char* const kKeineMarkierten =
    "Es können keine Covid-KUA-Lohnarten automatisch in die Abrechnung eingefügt werden, da es keine Lohnarten mit "
    "der Option 'Innerhalb Covid-KUA Bruttogarantie' gibt. Bitte bearbeiten Sie mind. eine der Lohnarten und setzen "
    "Sie die Option.";

class KurzarbeitTest : public ManualPayrollTest {
protected:
    // An employee in short-time work from the start with the bases before
    // it; the salary wage type counts for the COVID-19 basis.
    LONG SeedShortTimeEmployee(const std::string& beginn, const std::string& svBasis, const std::string& bvBasis,
                               const std::string& bruttoBasis)
    {
        const LONG einAustritt = SeedEmployee("1", {{"COV19Kurzarbeit", "J"},
                                                    {"COV19BeginnKurzarbeit", beginn},
                                                    {"COV19BMGLSVVorKurzarbeit", svBasis},
                                                    {"COV19BMGLBVVorKurzarbeit", bvBasis},
                                                    {"COV19BruttoBasisVorKurzarbeit", bruttoBasis}});
        Sql("UPDATE Lohnart SET MV = 1 WHERE Nr = '9100'");
        return einAustritt;
    }
    // The wage types 671, 672 and 673 of the three COVID-19 groups.
    void SeedGroupWageTypes()
    {
        struct Art {
            const char* nr;
            const char* name;
            const char* sv;
            const char* lst;
        };
        const Art arten[] = {
            {"671", "Covid-KUA Unterstützung", "1", "1"},
            {"672", "Covid-KUA Erhöhung SV", "9", "0"},
            {"673", "Covid-KUA Erhöhung BV", "0", "0"},
        };
        for (const Art& art : arten)
            InsertRecord(Db(), DBID_LOHNART,
                         {{"Nr", art.nr},
                          {"Bezeichnung", art.name},
                          {"SV", art.sv},
                          {"LSt", art.lst},
                          {"MV", "1"},
                          {"COV19KeineBasis", "J"},
                          {"Brutto", art.sv[0] == '0' ? "N" : "J"},
                          {"Angestellter", "2"}});
    }
    // A stored record of March 2026 with its salary line of 3000,00.
    LONG SeedShortTimeRecord(LONG einAustritt, const TRecordValues& values, bool marked)
    {
        const LONG nr = SeedRecord(einAustritt, "01.03.2026", values);
        InsertRecord(Db(), DBID_ABRLOHNART,
                     {{"AbrechnungNr", S(nr)},
                      {"LohnartNr", Value("SELECT LohnartNr FROM Lohnart WHERE Nr = '9100'")},
                      {"Betrag", "3000,00"},
                      {"COV19InnerhalbBruttoGarantie", marked ? "J" : "N"}});
        Settle(nr);
        return nr;
    }
    // Stores the engine's results in the record, as a saved record has
    // them: opening it shows no changes.
    void Settle(LONG nr)
    {
        CDBData* abr = FindDBData(DBID_ABRECHNUNG);
        ASSERT_TRUE(abr->SeekKey(nr) &&
                    SeekEinAustritt(CTypePtr<CKey>(abr, "EinAustrittNr"), FALSE, CTypePtr<CSDate>(abr, "Monat")) &&
                    abr->SeekKey(nr) && abr->FilterChildren() && abr->Edit());
        CAbrechnungCalc calc(ABRMODUS_ABRECHNUNG_DLG);
        ASSERT_TRUE(calc.Load(FALSE) && DoBerechnung(&calc, -1, -1, FALSE));
        EXPECT_EQ(calc.FehlerText, "");
        ASSERT_TRUE(abr->Update());
    }
    // Opens the stored record of the month, clicks "&Covid-KUA" in it and
    // works in the assistant; then saves the record or cancels it.
    void OnAssistant(const std::function<void(CDialog& assistant)>& inAssistant,
                     const std::function<void(CDialog& record)>& afterAssistant = {}, bool save = true)
    {
        SetPeriod(CDateTime(2026, 3, 1), CDateTime(2026, 3, 1));
        ui.OnDialog(IDD_ABRECHNUNG_LISTE, [&](CDialog& list) {
            ui.Select(list, IDC_DB_LIST, 0);
            ui.OnDialog(IDD_ABRECHNUNG_STAMM, [&](CDialog& rec) {
                ui.OnDialog(IDD_COV19_KURZARBEIT, inAssistant);
                ui.Click(rec, IDC_ABR_COVID);
                if (afterAssistant)
                    afterAssistant(rec);
                if (save)
                    ui.PressOK(rec);
                else
                    ui.PressCancel(rec);
            });
            ui.Click(list, IDC_DB_EDIT);
            ui.PressOK(list);
        });
        Driver().SendCommand(ID_MANUELLE_ABRECHNUNG);
    }
    std::vector<std::string> GroupLines()
    {
        return Column("SELECT Lohnart.Nr || ' ' || AbrLohnart.Betrag FROM AbrLohnart INNER JOIN Lohnart ON "
                      "AbrLohnart.LohnartNr = Lohnart.LohnartNr WHERE Lohnart.Nr IN ('671', '672', '673') ORDER BY "
                      "Lohnart.Nr, AbrLohnart.AbrLohnartNr");
    }
};

TEST(COV19SVTageTest, AStartWithinTheMonthCountsFromItsDay)
{
    const CDateTime maerz(2026, 3, 1);
    struct Case {
        LONG svTage;
        CDateTime beginn;
        LONG expected;
    };
    const Case cases[] = {
        {30, CDateTime(2026, 3, 16), 15}, {30, CDateTime(2026, 3, 31), 1},  // at least one day
        {30, CDateTime(2026, 3, 1), 30},  {30, CDateTime(2026, 2, 1), 30},  // begun before the month: all its SV days
        {10, CDateTime(2026, 3, 16), 10},                                   // never more than the month has
        {0, CDateTime(2026, 3, 20), 1},   {30, CDateTime(), 30},
    };
    for (const Case& c : cases)
        EXPECT_EQ(COV19SVTageVorschlag(c.svTage, c.beginn, maerz), c.expected)
            << c.beginn.FormatMonthName(TRUE) << " " << c.beginn.m_nDay;
}

TEST(COV19ErgebnisTest, TheThreeAmounts)
{
    struct Case {
        const char* name;
        LONGLONG aliquot, inGarantie, gesamt, svVor, bvVor;
        TCOV19Ergebnis expected;
    };
    const Case cases[] = {
        {"support tops up", 418444, 300000, 300000, 600000, 650000, {118444, 181556, 50000}},
        {"guarantee exceeded", 200000, 300000, 350000, 600000, 650000, {0, 250000, 50000}},
        {"BV basis as SV basis", 418444, 300000, 300000, 600000, 600000, {118444, 181556, 0}},
        {"SV basis reached", 418444, 300000, 500000, 600000, 650000, {118444, 0, 50000}},
        {"no guarantee", 0, 0, 300000, 600000, 650000, {0, 0, 0}},
        {"negative guarantee", -100, 0, 300000, 600000, 650000, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        const TCOV19Ergebnis e = BerechneCOV19Ergebnis(c.aliquot, c.inGarantie, c.gesamt, c.svVor, c.bvVor);
        EXPECT_EQ(e.Unterstuetzung, c.expected.Unterstuetzung) << c.name;
        EXPECT_EQ(e.ErhoehungSV, c.expected.ErhoehungSV) << c.name;
        EXPECT_EQ(e.ErhoehungBV, c.expected.ErhoehungBV) << c.name;
    }
}

// What the assistant proposes on opening: the short-time SV days from the
// start, the guaranteed gross of the band (the basis itself, 100 %, for an
// apprentice), and a basis whose band amount the program does not carry,
// where the clerk types the aliquot guarantee; a count above the month's
// SV days is lowered at once.
TEST_F(KurzarbeitTest, TheAssistantProposesDaysAndGuarantee)
{
    struct Case {
        const char* beginn;
        const char* lehrling;
        const char* basis;
        const char* svTage;
        const char* garantie;
        const char* rate;
        const char* aliquot;
        bool bandMissing;
    };
    const Case cases[] = {
        {"16.03.2026", "0", "10740,00", "15", "8368,88", "77,92", "4184,44", false},
        {"31.03.2026", "1", "2000,00", "1", "2000,00", "100,00", "66,67", false},
        {"01.02.2026", "1", "2000,00", "30", "2000,00", "100,00", "2000,00", false},
        {"16.03.2026", "0", "2000,00", "15", "", "0,00", "0,00", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.beginn + std::string(" ") + c.basis);
        DeleteRecords();
        for (const char* table : {"AutoLohnart", "EinAustritt", "Dienstnehmer"})
            Sql(std::string("DELETE FROM ") + table);
        const LONG einAustritt = SeedShortTimeEmployee(c.beginn, "6000,00", "6500,00", c.basis);
        SeedShortTimeRecord(einAustritt, {{"Lehrling", c.lehrling}}, true);
        ui.ClearMessages();
        bool opened = false;
        OnAssistant(
            [&](CDialog& dlg) {
                opened = true;
                EXPECT_EQ(dlg.GetDlgItemText(IDC_KUA_MONAT), "März 2026");
                EXPECT_EQ(dlg.GetDlgItemText(IDC_KUA_SVTAGE), c.svTage);
                EXPECT_EQ(dlg.GetDlgItemText(IDC_KUA_SVTAGE_MONAT), "30");
                EXPECT_EQ(dlg.GetDlgItemText(IDC_KUA_GARANTIE_MONAT), c.garantie);
                EXPECT_EQ(dlg.GetDlgItemText(IDC_KUA_ERSATZRATE), c.rate);
                EXPECT_EQ(dlg.GetDlgItemText(IDC_KUA_GARANTIE_ALIQUOT), c.aliquot);
                EXPECT_EQ(dlg.GetDlgItemText(IDC_KUA_BRUTTO_IN_GARANTIE), "3000,00");
                ui.Type(dlg, IDC_KUA_SVTAGE, "40");
                EXPECT_EQ(dlg.GetDlgItemText(IDC_KUA_SVTAGE), "30");
                // Emptied, the days are proposed again when the clerk leaves the field.
                ui.Type(dlg, IDC_KUA_SVTAGE, "");
                EXPECT_EQ(dlg.GetDlgItemText(IDC_KUA_SVTAGE), "");
                ui.Type(dlg, IDC_KUA_STUNDEN_URLAUB, "");
                EXPECT_EQ(dlg.GetDlgItemText(IDC_KUA_SVTAGE), c.svTage);
                if (c.bandMissing) {
                    EXPECT_NE(Messages().find("für dieses Entgelt nicht hinterlegt"), std::string::npos) << Messages();
                    ui.PressOK(dlg);
                    EXPECT_NE(Messages().find(kKeineGarantie), std::string::npos);
                    // A typed guarantee stays until the days, hours or basis change.
                    ui.Type(dlg, IDC_KUA_GARANTIE_ALIQUOT, "1500");
                    ui.Type(dlg, IDC_KUA_BMGL_SV, "5000,00");
                    EXPECT_EQ(dlg.GetDlgItemText(IDC_KUA_GARANTIE_ALIQUOT), "1500,00");
                    EXPECT_EQ(dlg.GetDlgItemText(IDC_KUA_UNTERSTUETZUNG), "");  // 1500 less 3000 inside the guarantee
                    EXPECT_EQ(dlg.GetDlgItemText(IDC_KUA_ERHOEHUNG_SV), "2000,00");
                    ui.Type(dlg, IDC_KUA_SVTAGE, "20");
                    EXPECT_EQ(dlg.GetDlgItemText(IDC_KUA_GARANTIE_ALIQUOT), "0,00");
                }
                ui.PressCancel(dlg);
            },
            {}, false);
        EXPECT_TRUE(opened);
    }
}

// The clerk's short-time month: the assistant's amounts become one line
// each of 671, 672 and 673; a second run with other bases changes the
// first line of a group, deletes its duplicates and deletes the lines of
// a group whose amount is 0.
TEST_F(KurzarbeitTest, TheAmountsBecomeTheGroupLines)
{
    const LONG einAustritt = SeedShortTimeEmployee("16.03.2026", "6000,00", "6500,00", "10740,00");
    SeedGroupWageTypes();
    const LONG nr = SeedShortTimeRecord(einAustritt, {}, true);
    OnAssistant([&](CDialog& dlg) {
        EXPECT_EQ(dlg.GetDlgItemText(IDC_KUA_UNTERSTUETZUNG), "1184,44");
        EXPECT_EQ(dlg.GetDlgItemText(IDC_KUA_ERHOEHUNG_SV), "1815,56");
        EXPECT_EQ(dlg.GetDlgItemText(IDC_KUA_ERHOEHUNG_BV), "500,00");
        ui.PressOK(dlg);
    });
    EXPECT_EQ(GroupLines(), (std::vector<std::string>{"671 118444", "672 181556", "673 50000"}));

    // A duplicate of the support line, then other bases.
    InsertRecord(Db(), DBID_ABRLOHNART,
                 {{"AbrechnungNr", S(nr)},
                  {"LohnartNr", Value("SELECT LohnartNr FROM Lohnart WHERE Nr = '671'")},
                  {"Betrag", "10,00"}});
    Settle(nr);
    OnAssistant([&](CDialog& dlg) {
        ui.Type(dlg, IDC_KUA_BMGL_BV, "6000,00");
        ui.Type(dlg, IDC_KUA_GARANTIE_ALIQUOT, "3500,00");
        EXPECT_EQ(dlg.GetDlgItemText(IDC_KUA_UNTERSTUETZUNG), "500,00");
        EXPECT_EQ(dlg.GetDlgItemText(IDC_KUA_ERHOEHUNG_BV), "");
        ui.PressOK(dlg);
    });
    EXPECT_EQ(GroupLines(), (std::vector<std::string>{"671 50000", "672 250000"}));
    EXPECT_EQ(Value("SELECT COUNT(*) FROM AbrLohnart WHERE AbrechnungNr = " + S(nr)), "3");
}

// Lines of the COVID-19 basis but none marked: "&Covid-KUA" offers to mark
// the first; declined, the assistant still computes, but its amounts are
// not booked, with the warning that names the missing marked lines.
TEST_F(KurzarbeitTest, WithoutMarkedLinesNothingIsBooked)
{
    const LONG einAustritt = SeedShortTimeEmployee("16.03.2026", "6000,00", "6500,00", "10740,00");
    SeedGroupWageTypes();
    SeedShortTimeRecord(einAustritt, {}, false);
    ui.AnswerNextMessageBox(IDNO);
    OnAssistant([&](CDialog& dlg) {
        EXPECT_EQ(dlg.GetDlgItemText(IDC_KUA_BRUTTO_IN_GARANTIE), "0,00");
        EXPECT_EQ(dlg.GetDlgItemText(IDC_KUA_UNTERSTUETZUNG), "4184,44");
        ui.PressOK(dlg);
    });
    EXPECT_NE(Messages().find("Soll die Option für die erste laufende Lohnart '9100 Gehalt' automatisch gesetzt "
                              "werden?"),
              std::string::npos)
        << Messages();
    EXPECT_NE(Messages().find(kKeineMarkierten), std::string::npos) << Messages();
    EXPECT_TRUE(GroupLines().empty());

    // Yes marks the line, and the amounts are booked.
    ui.ClearMessages();
    ui.AnswerNextMessageBox(IDYES);
    OnAssistant([&](CDialog& dlg) {
        EXPECT_EQ(dlg.GetDlgItemText(IDC_KUA_BRUTTO_IN_GARANTIE), "3000,00");
        ui.PressOK(dlg);
    });
    EXPECT_EQ(Value("SELECT COV19InnerhalbBruttoGarantie FROM AbrLohnart WHERE Betrag = 300000"), "-1");
    EXPECT_EQ(Messages().find(kKeineMarkierten), std::string::npos) << Messages();
    EXPECT_EQ(GroupLines().size(), 3u);
}

}  // namespace
