// The page "Sonstiges" of the employee record dialog: the start of COVID-19
// short-time work and the bases before it, proposed from the regular payroll
// of the month before the start, the reminder of the gross basis, and the
// reference override chosen from the references sent.
#include "tests/dialogs/master/EmployeeFixture.h"

#include "db/TypePtr.h"
#include "dialogs/master/employee/EmployeeIds.h"
#include "forms/DBDlg.h"
#include "forms/DBPageDlg.h"
#include "forms/WndDBExt.h"
#include "platform/ui/ListCtrl.h"

#include <string>

namespace {

std::string PageTextOf(CDialog& page, int id)
{
    return page.GetDlgItem(id)->GetWindowText();
}

class OtherData : public EmployeeTest {
protected:
    void SetUp() override
    {
        EmployeeTest::SetUp();
        key = AddEmployee({{"Nr", "1"},
                           {"Nachname", "Huber"},
                           {"Vorname", "Anna"},
                           {"Geburtsdatum", "01.01.1980"},
                           {"Strasse", "Hauptstraße"},
                           {"Ort", "Graz"}});
        period = AddPeriod(key, "01.01.2019", "");
    }
    // A payroll record of the month; a retro-calculation names the record it
    // recalculates.
    LONG AddPayroll(const char* monat, const char* sv, const char* bv, LONG recalculated = 0, LONG employment = 0)
    {
        TRecordValues values = {{"EinAustrittNr", std::to_string(employment ? employment : period)},
                                {"Monat", monat},
                                {"BMGLSVLfd", sv},
                                {"BMGLMVLfd", bv},
                                {"BetriebNr", std::to_string(betrieb)},
                                {"GemeindeArbeitsstaetteNr", std::to_string(gemeinde)}};
        if (recalculated) {
            values.push_back({"AufrollungAbrechnungNr", std::to_string(recalculated)});
            values.push_back({"AufrollungMonat", "01.06.2020"});
        }
        return InsertRecord(db, 150, values);
    }
    // The user ticks short-time work; the page's start and bases.
    void TickShortTimeWork(CDialog& r, std::string& start, std::string& sv, std::string& bv)
    {
        CDialog& page = Page(r, IDD_DN_SONSTIGES);
        ui.SetCheck(page, IDC_DN_COV19KURZARBEIT, BST_CHECKED);
        start = PageTextOf(page, IDC_DN_COV19BEGINN);
        sv = PageTextOf(page, IDC_DN_COV19BMGLSV);
        bv = PageTextOf(page, IDC_DN_COV19BMGLBV);
    }
    LONG key = 0;
    LONG period = 0;
};

// From the box the start is the first day of the payroll month, or today
// when today is earlier, and never before 1 March 2020.
TEST_F(OtherData, TickingShortTimeWorkProposesItsStart)
{
    const struct {
        CDateTime month;
        CDateTime today;
        const char* start;
    } cases[] = {
        {CDateTime(2020, 5, 1), CDateTime(2020, 4, 14), "14.04.2020"},
        {CDateTime(2020, 4, 1), CDateTime(2020, 5, 20), "01.04.2020"},
        {CDateTime(2020, 1, 1), CDateTime(2020, 1, 15), "01.03.2020"},
    };
    for (const auto& c : cases) {
        SetPeriod(c.month);
        SetToday(c.today);
        std::string start, sv, bv;
        RunRecord(key, [&](CDialog& r) {
            TickShortTimeWork(r, start, sv, bv);
            ui.PressCancel(r);
        });
        EXPECT_EQ(start, c.start) << c.month.FormatDateLocale();
    }
}

TEST_F(OtherData, AStartTypedBeforeMarchTwentyTwentyBecomesTheFirstOfMarch)
{
    SetPeriod(CDateTime(2020, 4, 1));
    SetToday(CDateTime(2020, 4, 10));
    RunRecord(key, [&](CDialog& r) {
        CDialog& page = Page(r, IDD_DN_SONSTIGES);
        ui.SetCheck(page, IDC_DN_COV19KURZARBEIT, BST_CHECKED);
        ui.Type(page, IDC_DN_COV19BEGINN, "15.2.2020");
        page.GetDlgItem(IDC_DN_COV19BMGLSV)->SetFocus();
        EXPECT_EQ(PageTextOf(page, IDC_DN_COV19BEGINN), "01.03.2020");
        ui.Type(page, IDC_DN_COV19BEGINN, "2.4.2020");
        page.GetDlgItem(IDC_DN_COV19BMGLSV)->SetFocus();
        EXPECT_EQ(PageTextOf(page, IDC_DN_COV19BEGINN), "02.04.2020");  // shown again as a date
        ui.PressCancel(r);
    });
}

// The bases come from the one regular record of the month before the start;
// a retro-calculation of that month wins where its bases are above 0.
TEST_F(OtherData, TheBasesComeFromThePayrollOfTheMonthBeforeTheStart)
{
    SetPeriod(CDateTime(2020, 4, 1));
    SetToday(CDateTime(2020, 4, 20));
    const LONG march = AddPayroll("01.03.2020", "2500,00", "2400,00");
    AddPayroll("01.02.2020", "1000,00", "1000,00");
    std::string start, sv, bv;
    RunRecord(key, [&](CDialog& r) {
        TickShortTimeWork(r, start, sv, bv);
        ui.PressCancel(r);
    });
    EXPECT_EQ(start, "01.04.2020");
    EXPECT_EQ(sv + " / " + bv, "2500,00 / 2400,00");

    AddPayroll("01.03.2020", "2600,00", "0,00", march);  // the later retro-calculation counts
    RunRecord(key, [&](CDialog& r) {
        TickShortTimeWork(r, start, sv, bv);
        ui.PressCancel(r);
    });
    EXPECT_EQ(sv + " / " + bv, "2600,00 / 2400,00");
}

TEST_F(OtherData, TwoRegularRecordsInTheMonthBeforeProposeNothing)
{
    SetPeriod(CDateTime(2020, 4, 1));
    SetToday(CDateTime(2020, 4, 20));
    AddPayroll("01.03.2020", "2500,00", "2400,00");
    AddPayroll("01.03.2020", "900,00", "900,00", 0, AddPeriod(key, "01.01.2018", "31.12.2018"));
    std::string start, sv, bv;
    RunRecord(key, [&](CDialog& r) {
        TickShortTimeWork(r, start, sv, bv);
        ui.PressCancel(r);
    });
    EXPECT_EQ(sv + " / " + bv, " / ");
}

// Bases the user typed stay while the start stays; a new start replaces
// them by the bases of its month.
TEST_F(OtherData, TypedBasesStayUntilTheStartChanges)
{
    SetPeriod(CDateTime(2020, 5, 1));
    SetToday(CDateTime(2020, 5, 20));
    AddPayroll("01.03.2020", "2500,00", "2400,00");
    AddPayroll("01.04.2020", "1800,00", "1700,00");
    RunRecord(key, [&](CDialog& r) {
        CDialog& page = Page(r, IDD_DN_SONSTIGES);
        ui.SetCheck(page, IDC_DN_COV19KURZARBEIT, BST_CHECKED);
        EXPECT_EQ(PageTextOf(page, IDC_DN_COV19BMGLSV), "1800,00");
        ui.Type(page, IDC_DN_COV19BMGLSV, "1850,00");
        page.GetDlgItem(IDC_DN_COV19BEGINN)->SetFocus();
        page.GetDlgItem(IDC_DN_COV19BMGLSV)->SetFocus();  // leaving the start unchanged
        EXPECT_EQ(PageTextOf(page, IDC_DN_COV19BMGLSV), "1850,00");
        ui.Type(page, IDC_DN_COV19BEGINN, "15.04.2020");
        page.GetDlgItem(IDC_DN_COV19BMGLSV)->SetFocus();
        EXPECT_EQ(PageTextOf(page, IDC_DN_COV19BMGLSV), "2500,00");
        EXPECT_EQ(PageTextOf(page, IDC_DN_COV19BMGLBV), "2400,00");
        ui.PressCancel(r);
    });
}

// Saving short-time work without a gross basis reminds of it: Yes leads to
// the field, No saves.
TEST_F(OtherData, AMissingGrossBasisIsRemindedOf)
{
    SetPeriod(CDateTime(2020, 5, 1));
    SetToday(CDateTime(2020, 5, 20));
    const std::string kReminder =
        "Um korrekte Covid-KUA-Abrechnungen erstellen zu können, sollten Sie im Feld 'Bruttobasis vor Kurzarbeit' das "
        "Brutto plus den Durchschnitt der schwankenden Bezüge der letzten 3 Monate eingeben.\n\nWollen Sie das jetzt "
        "nachholen?";
    const INT_PTR result = RunRecord(key, [&](CDialog& r) {
        CDialog& page = Page(r, IDD_DN_SONSTIGES);
        ui.SetCheck(page, IDC_DN_COV19KURZARBEIT, BST_CHECKED);
        ui.Type(page, IDC_DN_COV19BRUTTOBASIS, "0,00");
        Page(r, IDD_DN_ALLG);
        ui.AnswerNextMessageBox(IDYES);
        ui.PressOK(r);
        EXPECT_FALSE(r.IsEnded());
        EXPECT_EQ(ui.LastMessage(), kReminder);
        EXPECT_EQ(ui.Messages().back().defaultButton, IDNO);
        auto& dlg = dynamic_cast<CDBDlg&>(r);
        EXPECT_EQ(dlg.GetPage(dlg.GetActivePage())->GetDlgID(), IDD_DN_SONSTIGES);
        EXPECT_EQ(CWnd::GetFocus(), page.GetDlgItem(IDC_DN_COV19BRUTTOBASIS));
        ui.AnswerNextMessageBox(IDNO);
        ui.PressOK(r);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(Scalar("SELECT COV19Kurzarbeit FROM Dienstnehmer"), -1);
}

// One reference chosen is copied; two chosen empty the field; closing the
// choice otherwise keeps it.
TEST_F(OtherData, TheReferenceOverrideIsChosenFromTheReferencesSent)
{
    const LONG other = AddEmployee({{"Nr", "2"}});
    auto reference = [&](LONG employeeKey, const char* typ, const char* text) {
        InsertRecord(db, 334,
                     {{"DienstnehmerNr", std::to_string(employeeKey)},
                      {"Typ", typ},
                      {"Zeitpunkt", "01.03.2024"},
                      {"Referenz", text}});
    };
    reference(key, "VS", "REF-1");
    reference(key, "VS", "REF-2");
    reference(key, "M3", "ANM-1");
    reference(other, "VS", "FREMD");
    const struct {
        std::vector<int> rows;
        int button;
        const char* expected;
    } cases[] = {
        {{0}, IDOK, "REF-1"},
        {{0, 1}, IDOK, ""},
        {{1}, IDCANCEL, "vorher"},
    };
    for (const auto& c : cases) {
        int shown = 0;
        std::string field;
        RunRecord(key, [&](CDialog& r) {
            CDialog& page = Page(r, IDD_DN_SONSTIGES);
            ui.Type(page, IDC_DN_REFERENZVSNRANF, "vorher");
            ui.OnDialog(IDD_MELDUNG_REFERENZ, [&](CDialog& choice) {
                auto& list = *dynamic_cast<CListCtrl*>(choice.GetDlgItem(IDC_DB_LIST));
                shown = list.GetItemCount();
                for (size_t i = 0; i < c.rows.size(); ++i)
                    list.ClickItem(c.rows[i], i > 0);  // more rows with Ctrl held
                ui.Pump();
                ui.Click(choice, c.button);
            });
            ui.Click(page, IDC_DN_REFERENZ_WAEHLEN);
            field = PageTextOf(page, IDC_DN_REFERENZVSNRANF);
            ui.PressCancel(r);
        });
        EXPECT_EQ(shown, 2);
        EXPECT_EQ(field, c.expected);
    }
}

}  // namespace
