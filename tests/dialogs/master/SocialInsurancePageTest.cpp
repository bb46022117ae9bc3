// The social-insurance page (176) of the employee record dialog, driven like
// a user: the employment kinds and contribution groups that the statutory
// data of the reference date offer, the levies the group presets, the
// options that exclude each other and the reduced page without an insurer.
#include "tests/dialogs/master/EmployeeFixture.h"

#include "db/TypePtr.h"
#include "dialogs/master/employee/DienstnehmerSVDlg.h"
#include "dialogs/master/employee/DienstnehmerStammDlg.h"
#include "dialogs/master/employee/EmployeeIds.h"
#include "forms/DBPageDlg.h"
#include "platform/ui/ComboBox.h"
#include "values/TypeBool.h"
#include "values/TypeNum.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// The levy boxes in the order the group presets them.
const std::vector<int> kLevies = {IDC_DN_AK, IDC_DN_WF, IDC_DN_LK, IDC_DN_SW, IDC_DN_IE, IDC_DN_NB};

class SocialInsurancePage : public EmployeeTest {
protected:
    void SetUp() override
    {
        EmployeeTest::SetUp();
        const LONG kassa = InsertRecord(db, 209, {{"Bezeichnung", "ÖGK"}, {"KassaTyp", "0"}});
        konto = InsertRecord(
            db, 256, {{"Bezeichnung", "Beitragskonto Graz"}, {"DGKontoNr", "1"}, {"KassaNr", std::to_string(kassa)}});
    }

    LONG NewEmployee(const TRecordValues& more = {})
    {
        TRecordValues values = {
            {"Nr", std::to_string(++nr)}, {"Nachname", "Huber"}, {"Vorname", "Anna"}, {"Geburtsdatum", "01.01.1980"},
            {"Strasse", "Hauptstraße"},   {"Ort", "Graz"},       {"Staat", "1"}};
        values.insert(values.end(), more.begin(), more.end());
        const LONG key = AddEmployee(values);
        AddPeriod(key, "01.01.2015", "");
        return key;
    }

    static std::string Selected(CWnd& page, int id)
    {
        auto* combo = dynamic_cast<CComboBox*>(page.GetDlgItem(id));
        return combo && combo->GetCurSel() >= 0 ? combo->GetLBText(combo->GetCurSel()) : "";
    }
    // The levy boxes as 1 (ticked) and 0, AK to NB.
    static std::string Levies(CWnd& page)
    {
        std::string ticks;
        for (int id : kLevies)
            ticks += page.IsDlgButtonChecked(id) == BST_CHECKED ? '1' : '0';
        return ticks;
    }
    static bool Enabled(CWnd& page, int id) { return page.GetDlgItem(id)->IsWindowEnabled(); }

    LONG konto = 0;
    int nr = 0;
};

// The first insurer account of an employee: the kinds of the insurer
// appear, the contribution group follows kind and worker or salaried in the
// groups of the reference date, and the group presets the levies; saved,
// the record holds what the page showed.
TEST_F(SocialInsurancePage, TheGroupOfTheEmploymentAndItsLeviesAtEachReferenceDate)
{
    struct Case {
        CDateTime period;
        const char* kind;
        int salaried;        // the radio clicked: 1372 + salaried
        const char* group;   // the group shown
        const char* levies;  // AK WF LK SW IE NB
        LONG column;         // the key stored in the active group column
    };
    const std::vector<Case> cases = {
        {CDateTime(2018, 6, 1), "vollversichert", 0, "A1", "110010", 1},
        {CDateTime(2018, 6, 1), "vollversichert", 1, "D1", "110010", 0},
        {CDateTime(2018, 6, 1), "geringfügig beschäftigt", 1, "N24", "000000", 0},
        {CDateTime(2018, 6, 1), "frei beschäftigt", 0, "L1r", "100010", 0},
        {CDateTime(2019, 1, 1), "vollversichert", 0, "B001 - Arb.", "110010", 20000006},
        {CDateTime(2019, 1, 1), "vollversichert", 1, "B002 - Ang.", "110010", 20000007},
        {CDateTime(2024, 3, 1), "vollversichert", 1, "B002 - Ang.", "110010", 20000007},
        {CDateTime(2024, 3, 1), "geringfügig beschäftigt", 0, "B010 - Gfg. Arb.", "000000", 0},
        {CDateTime(2024, 3, 1), "frei beschäftigt", 1, "B053 - Fr. DN Ang.", "100010", 0},
        {CDateTime(2026, 1, 1), "vollversichert", 0, "B001 - Arb.", "110010", 20000006},
        {CDateTime(2026, 1, 1), "geringfügig frei beschäftigt", 1, "B061 - Gfg. Fr. DN Ang.", "000000", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.period.m_nYear) + " " + c.kind + " " + std::to_string(c.salaried));
        SetPeriod(c.period);
        const bool mbgm = c.period.m_nYear >= 2019;
        const LONG key = NewEmployee();
        std::string shownKind;
        const INT_PTR result = RunRecord(key, [&](CDialog& r) {
            CWnd& sv = Page(r, IDD_DN_SV);
            EXPECT_FALSE(Enabled(sv, IDC_DN_DIENSTVERH));
            ui.Select(sv, IDC_DN_KASSADGKONTO, 1);
            EXPECT_EQ(sv.IsDlgButtonChecked(IDC_DN_MVPFLICHTIG), static_cast<UINT>(BST_CHECKED));  // "BV-pflichtig"
            ui.Select(sv, IDC_DN_DIENSTVERH, c.kind);
            ui.Click(sv, IDC_DN_ARBEITER + c.salaried);
            const int active = mbgm ? IDC_DN_BESCHAEFTIGUNGSGRUPPE : IDC_DN_SVGRUPPE;
            EXPECT_TRUE(sv.GetDlgItem(active)->IsWindowVisible());
            EXPECT_FALSE(sv.GetDlgItem(mbgm ? IDC_DN_SVGRUPPE : IDC_DN_BESCHAEFTIGUNGSGRUPPE)->IsWindowVisible());
            EXPECT_EQ(Selected(sv, active), c.group);
            EXPECT_EQ(Levies(sv), c.levies);
            shownKind = Selected(sv, IDC_DN_DIENSTVERH);
            ui.PressOK(r);
        });
        EXPECT_EQ(result, IDOK) << ui.LastMessage();
        EXPECT_EQ(shownKind, c.kind);
        EXPECT_EQ(CTypePtr<CKey>(employee.get(), "KassaDGKontoNr").GetValue(), konto);
        EXPECT_EQ(CTypePtr<CByte>(employee.get(), "Angestellter").GetValue(), c.salaried);
        if (c.column != 0) {
            EXPECT_EQ(CTypePtr<CKey>(employee.get(), mbgm ? "Beschaeftigungsgruppe" : "SVGruppe").GetValue(), c.column);
        }
        EXPECT_EQ(CTypePtr<CBool>(employee.get(), "KU").GetValue() != 0, c.levies[0] == '1');
        EXPECT_EQ(CTypePtr<CBool>(employee.get(), "IE").GetValue() != 0, c.levies[4] == '1');
        EXPECT_EQ(CTypePtr<CBool>(employee.get(), "MVPflichtig").GetValue() != 0, true);
    }
}

// What the employment kind allows: marginal employment offers the flat-rate
// employer levy but no bonus, managing director, levies or apprenticeship;
// from 2021 the apprentice years are closed and only the start from 2016
// stays; "(Kein)" as insurer leaves the reduced page.
TEST_F(SocialInsurancePage, TheKindDecidesWhatCanBeChosen)
{
    struct Case {
        CDateTime period;
        const char* kind;  // nullptr: the insurer "(Kein)" chosen after one
        std::vector<int> enabled;
        std::vector<int> disabled;
    };
    const std::vector<int> years = {IDC_DN_LEHRLING_1, IDC_DN_LEHRLING_2, IDC_DN_LEHRLING_3, IDC_DN_LEHRLING_LETZTES};
    const std::vector<Case> cases = {
        {CDateTime(2020, 12, 1),
         "vollversichert",
         {IDC_DN_BONUS, IDC_DN_GESCHAEFTSFUEHRER, IDC_DN_AK, IDC_DN_LEHRLING_KEIN, IDC_DN_LEHRLING_1,
          IDC_DN_LEHRLING_LETZTES, IDC_DN_LEHRLING_AB2016, IDC_DN_SZANSPRUCH},
         {IDC_DN_PAUSCHALIERTE_DGA}},
        {CDateTime(2021, 1, 1),
         "vollversichert",
         {IDC_DN_LEHRLING_KEIN, IDC_DN_LEHRLING_AB2016},
         {IDC_DN_LEHRLING_1, IDC_DN_LEHRLING_2, IDC_DN_LEHRLING_3, IDC_DN_LEHRLING_LETZTES}},
        {CDateTime(2024, 3, 1),
         "geringfügig beschäftigt",
         {IDC_DN_PAUSCHALIERTE_DGA, IDC_DN_ARBEITER, IDC_DN_ANGESTELLTER},
         {IDC_DN_BONUS, IDC_DN_GESCHAEFTSFUEHRER, IDC_DN_AK, IDC_DN_WF, IDC_DN_LK, IDC_DN_SW, IDC_DN_IE, IDC_DN_NB,
          IDC_DN_AKU, IDC_DN_LEHRLING_KEIN, IDC_DN_LEHRLING_AB2016}},
        {CDateTime(2024, 3, 1),
         nullptr,
         {},
         {IDC_DN_DIENSTVERH, IDC_DN_SVGRUPPE, IDC_DN_BESCHAEFTIGUNGSGRUPPE, IDC_DN_SZANSPRUCH, IDC_DN_BONUS,
          IDC_DN_PAUSCHALIERTE_DGA, IDC_DN_GESCHAEFTSFUEHRER, IDC_DN_AK, IDC_DN_LEHRLING_KEIN}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind ? c.kind : "(Kein)");
        SetPeriod(c.period);
        const LONG key = NewEmployee();
        RunRecord(key, [&](CDialog& r) {
            CWnd& sv = Page(r, IDD_DN_SV);
            ui.Select(sv, IDC_DN_KASSADGKONTO, 1);
            if (c.kind) {
                ui.Select(sv, IDC_DN_DIENSTVERH, c.kind);
            } else {
                ui.Select(sv, IDC_DN_KASSADGKONTO, 0);
                EXPECT_NE(sv.IsDlgButtonChecked(IDC_DN_MVPFLICHTIG), static_cast<UINT>(BST_CHECKED));
                EXPECT_EQ(Levies(sv), "000000");
            }
            for (int id : c.enabled)
                EXPECT_TRUE(Enabled(sv, id)) << id;
            for (int id : c.disabled)
                EXPECT_FALSE(Enabled(sv, id)) << id;
            ui.PressCancel(r);
        });
    }
}

// An employment kind for salaried employees only forces "Angestellter".
TEST_F(SocialInsurancePage, AKindForSalariedEmployeesOnlyForcesSalaried)
{
    SetPeriod(CDateTime(2018, 6, 1));
    const LONG key = NewEmployee();
    RunRecord(key, [&](CDialog& r) {
        CWnd& sv = Page(r, IDD_DN_SV);
        ui.Select(sv, IDC_DN_KASSADGKONTO, 1);
        ui.Select(sv, IDC_DN_DIENSTVERH, "Rechtsanwaltsanwärter");
        EXPECT_EQ(sv.IsDlgButtonChecked(IDC_DN_ANGESTELLTER), static_cast<UINT>(BST_CHECKED));
        EXPECT_FALSE(Enabled(sv, IDC_DN_ARBEITER));
        ui.PressOK(r);
    });
    EXPECT_EQ(CTypePtr<CByte>(employee.get(), "Angestellter").GetValue(), 1);
}

// The options that exclude each other, as the user clicks them.
TEST_F(SocialInsurancePage, OptionsThatExcludeEachOther)
{
    struct Case {
        const char* name;
        std::vector<int> clicks;
        std::vector<int> ticked;
        std::vector<int> unticked;
        std::vector<int> enabled;
        std::vector<int> disabled;
    };
    const std::vector<Case> cases = {
        {"PV halving, then PV drop",
         {IDC_DN_PVHALB, IDC_DN_PVENTFALLDNA},
         {IDC_DN_PVENTFALLDNA},
         {IDC_DN_PVHALB},
         {},
         {}},
        {"PV drop, then PV halving",
         {IDC_DN_PVENTFALLDNA, IDC_DN_PVHALB},
         {IDC_DN_PVHALB},
         {IDC_DN_PVENTFALLDNA},
         {},
         {}},
        {"AK ticked: no doctors' levy",
         {},
         {IDC_DN_AK},
         {IDC_DN_AKU},
         {IDC_DN_AK},
         {IDC_DN_AKU, IDC_DN_AKU_MIN, IDC_DN_WFF}},
        {"AK off: the doctors' levy offered",
         {IDC_DN_AK},
         {},
         {IDC_DN_AK, IDC_DN_AKU},
         {IDC_DN_AKU},
         {IDC_DN_AKU_MIN, IDC_DN_AKU_MAX, IDC_DN_AKU_PROZENT, IDC_DN_WFF}},
        {"doctors' levy: no AK, its amounts and the fund",
         {IDC_DN_AK, IDC_DN_AKU},
         {IDC_DN_AKU},
         {IDC_DN_AK},
         {IDC_DN_AKU_MIN, IDC_DN_AKU_MAX, IDC_DN_AKU_PROZENT, IDC_DN_WFF},
         {IDC_DN_AK, IDC_DN_WFF_MIN}},
        {"doctors' fund with its amounts",
         {IDC_DN_AK, IDC_DN_AKU, IDC_DN_WFF},
         {IDC_DN_AKU, IDC_DN_WFF},
         {IDC_DN_AK},
         {IDC_DN_WFF_MIN, IDC_DN_WFF_MAX, IDC_DN_WFF_PROZENT},
         {IDC_DN_AK}},
        {"doctors' levy off again: AK back, the fund closed",
         {IDC_DN_AK, IDC_DN_AKU, IDC_DN_WFF, IDC_DN_AKU},
         {},
         {IDC_DN_AKU, IDC_DN_WFF},
         {IDC_DN_AK},
         {IDC_DN_AKU_MIN, IDC_DN_WFF, IDC_DN_WFF_MIN}},
    };
    SetPeriod(CDateTime(2024, 3, 1));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LONG key = NewEmployee();
        RunRecord(key, [&](CDialog& r) {
            CWnd& sv = Page(r, IDD_DN_SV);
            ui.Select(sv, IDC_DN_KASSADGKONTO, 1);  // vollversichert, AK preset
            for (int id : c.clicks)
                ui.Click(sv, id);
            for (int id : c.ticked)
                EXPECT_EQ(sv.IsDlgButtonChecked(id), static_cast<UINT>(BST_CHECKED)) << id;
            for (int id : c.unticked)
                EXPECT_NE(sv.IsDlgButtonChecked(id), static_cast<UINT>(BST_CHECKED)) << id;
            for (int id : c.enabled)
                EXPECT_TRUE(Enabled(sv, id)) << id;
            for (int id : c.disabled)
                EXPECT_FALSE(Enabled(sv, id)) << id;
            ui.PressOK(r);
        });
        EXPECT_FALSE(CTypePtr<CBool>(employee.get(), "PVRueckverrechnung").GetValue() &&
                     CTypePtr<CBool>(employee.get(), "PVEntfallDNA").GetValue());
        EXPECT_FALSE(CTypePtr<CBool>(employee.get(), "KU").GetValue() &&
                     CTypePtr<CBool>(employee.get(), "AKU").GetValue());
    }
}

// In conversion mode the employment groups of January 2019 are listed while
// the payroll month is still in 2018; a stored group the reference date
// does not know gives way to the first valid one, which is saved.
TEST_F(SocialInsurancePage, ConversionModeAndAStoredGroupNoLongerValid)
{
    SetPeriod(CDateTime(2018, 6, 1));
    const LONG key = NewEmployee({{"KassaDGKontoNr", std::to_string(konto)},
                                  {"Angestellter", "1"},
                                  {"Beschaeftigungsgruppe", "99999999"}});
    const INT_PTR result = RunRecord(
        key,
        [&](CDialog& r) {
            CWnd& sv = Page(r, IDD_DN_SV);
            EXPECT_TRUE(sv.GetDlgItem(IDC_DN_BESCHAEFTIGUNGSGRUPPE)->IsWindowVisible());
            EXPECT_FALSE(sv.GetDlgItem(IDC_DN_SVGRUPPE)->IsWindowVisible());
            EXPECT_EQ(Selected(sv, IDC_DN_BESCHAEFTIGUNGSGRUPPE), "B002 - Ang.");
            ui.PressOK(r);
        },
        TRUE);
    EXPECT_EQ(result, IDOK) << ui.LastMessage();
    EXPECT_EQ(CTypePtr<CKey>(employee.get(), "Beschaeftigungsgruppe").GetValue(), 20000007);
}

// The E-Card fee is not offered for marginal employment (bit 0x80 of the
// kind), and a change of kind ticks the special-payment entitlement.
TEST_F(SocialInsurancePage, TheKindSetsECardFeeAndSpecialPayments)
{
    SetPeriod(CDateTime(2024, 3, 1));
    const LONG key = NewEmployee({{"KassaDGKontoNr", std::to_string(konto)}, {"Beschaeftigungsgruppe", "20000006"}});
    RunRecord(key, [&](CDialog& r) {
        CWnd& sv = Page(r, IDD_DN_SV);
        ui.SetCheck(sv, IDC_DN_SZANSPRUCH, BST_UNCHECKED);
        ui.Select(sv, IDC_DN_DIENSTVERH, "geringfügig beschäftigt");
        EXPECT_FALSE(Enabled(sv, IDC_DN_ECARD));
        EXPECT_EQ(sv.IsDlgButtonChecked(IDC_DN_SZANSPRUCH), static_cast<UINT>(BST_CHECKED));
        ui.Select(sv, IDC_DN_DIENSTVERH, "vollversichert");
        EXPECT_TRUE(Enabled(sv, IDC_DN_ECARD));
        ui.PressCancel(r);
    });
}

// A page of another record's month, as the calculation basis of a payroll
// record derives it: its own reference date, its own insurer type, and
// every hook it replaces is called where the page's rules call it. The
// calls are counted where the test keeps them: the page goes with its
// dialog's window.
class CMonthPage : public CDienstnehmerSVDlg {
public:
    CMonthPage(CDBData* pRecord, CWndDBExt* pOwner, std::vector<std::string>& calls, int& nKU)
        : CDienstnehmerSVDlg(pRecord, pOwner, CDateTime(2018, 7, 1), FALSE), m_calls(calls), m_nKU(nKU)
    {
    }
    BOOL LoadKassaTyp() override
    {
        m_calls.push_back("LoadKassaTyp");
        return CDienstnehmerSVDlg::LoadKassaTyp();
    }
    void EnableInsurerControls(BOOL bEnable) override
    {
        m_calls.push_back(bEnable ? "EnableInsurerControls(1)" : "EnableInsurerControls(0)");
        CDienstnehmerSVDlg::EnableInsurerControls(bEnable);
    }
    void AfterLevyDefaults() override { m_calls.push_back("AfterLevyDefaults"); }
    CDateTime GetRuleMonth() override { return CDateTime(2018, 7, 1); }
    void UpdateUBahnSt() override { m_calls.push_back("UpdateUBahnSt"); }
    BOOL GetKU() override
    {
        ++m_nKU;
        return CDienstnehmerSVDlg::GetKU();
    }
    void OnPVHalb() override
    {
        m_calls.push_back("OnPVHalb");
        CDienstnehmerSVDlg::OnPVHalb();
    }

private:
    std::vector<std::string>& m_calls;
    int& m_nKU;
};

class CMonthRecordDlg : public CDienstnehmerStammDlg {
public:
    CMonthRecordDlg(CDBData* pRecord, std::vector<std::string>& calls, int& nKU)
        : CDienstnehmerStammDlg(pRecord, nullptr, FALSE), m_calls(calls), m_nKU(nKU)
    {
    }
    CDBPageDlg* CreatePage(WORD nPageId) override
    {
        if (nPageId == IDD_DN_SV) {
            ++m_nPages;
            return new CMonthPage(GetRecord(), this, m_calls, m_nKU);
        }
        return CDienstnehmerStammDlg::CreatePage(nPageId);
    }
    int m_nPages = 0;

private:
    std::vector<std::string>& m_calls;
    int& m_nKU;
};

// The page's rules run through its hooks, and its lists come from its own
// reference date, not from the payroll month.
TEST_F(SocialInsurancePage, ADerivedPageOfAnotherMonthRunsThroughItsHooks)
{
    SetPeriod(CDateTime(2024, 3, 1));
    const LONG key = NewEmployee();
    std::vector<std::string> calls;
    int nKU = 0;
    employee = std::make_unique<CDBData>(170, &db);
    ASSERT_TRUE(employee->SeekKey(key));
    ASSERT_TRUE(employee->FilterChildren());
    ASSERT_TRUE(employee->Edit());
    CMonthRecordDlg dlg(employee.get(), calls, nKU);
    std::string group;
    ui.OnDialog(IDD_DIENSTNEHMER, [&](CDialog& r) {
        calls.clear();
        CWnd& sv = Page(r, IDD_DN_SV);
        ui.Select(sv, IDC_DN_KASSADGKONTO, 1);
        ui.Click(sv, IDC_DN_ANGESTELLTER);
        group = Selected(sv, IDC_DN_BESCHAEFTIGUNGSGRUPPE);  // the active column of 2024, filled ...
        ui.Click(sv, IDC_DN_LEHRLING_1);                     // an apprentice year: allowed in 2018
        ui.Click(sv, IDC_DN_PVHALB);
        ui.PressCancel(r);
    });
    EXPECT_EQ(dlg.DoModalEx(), IDCANCEL);
    employee->CancelUpdate();
    // ... with the groups of the page's own time.
    EXPECT_EQ(group, "D1");
    ASSERT_EQ(dlg.m_nPages, 1);
    EXPECT_GT(nKU, 0);
    for (const char* hook :
         {"LoadKassaTyp", "EnableInsurerControls(1)", "AfterLevyDefaults", "UpdateUBahnSt", "OnPVHalb"})
        EXPECT_NE(std::find(calls.begin(), calls.end(), hook), calls.end()) << hook;
}

}  // namespace
