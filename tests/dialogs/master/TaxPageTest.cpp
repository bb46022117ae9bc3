// The tax and levies page (177) of the employee record dialog, driven like a
// user: what the wage-tax kind and the commuter allowance open, the partner
// or youngest child of the tax credit, the U-Bahn tax and the reason of an
// exemption, the union fee and the works-council levy.
#include "tests/dialogs/master/EmployeeFixture.h"

#include "db/TypePtr.h"
#include "dialogs/master/employee/EmployeeIds.h"
#include "forms/DBDlg.h"
#include "platform/ui/ComboBox.h"
#include "values/TypeNum.h"

#include <string>
#include <vector>

namespace {

class TaxPage : public EmployeeTest {
protected:
    void SetUp() override
    {
        EmployeeTest::SetUp();
        wien = InsertRecord(db, 197, {{"Bezeichnung", "Wien"}, {"Bundesland", "8"}});
        const LONG kassa = InsertRecord(db, 209, {{"Bezeichnung", "ÖGK"}, {"KassaTyp", "0"}});
        konto =
            InsertRecord(db, 256,
                         {{"Bezeichnung", "Beitragskonto"}, {"DGKontoNr", "1"}, {"KassaNr", std::to_string(kassa)}});
    }

    LONG NewEmployee(const TRecordValues& more = {})
    {
        TRecordValues values = {
            {"Nr", std::to_string(++nr)}, {"Nachname", "Huber"}, {"Vorname", "Anna"}, {"Geburtsdatum", "01.01.1980"},
            {"Strasse", "Hauptstraße"},   {"Ort", "Graz"},       {"Staat", "1"},      {"LStTyp", "0"}};
        values.insert(values.end(), more.begin(), more.end());
        const LONG key = AddEmployee(values);
        AddPeriod(key, "01.01.2015", "");
        return key;
    }
    LONG AddDependant(LONG key, int grad, const std::string& vorname, const std::string& birth)
    {
        return InsertRecord(db, 154,
                            {{"DienstnehmerNr", std::to_string(key)},
                             {"Nachname", "Huber"},
                             {"Vorname", vorname},
                             {"Grad", std::to_string(grad)},
                             {"Geburtsdatum", birth}});
    }
    static bool Enabled(CWnd& page, int id) { return page.GetDlgItem(id)->IsWindowEnabled(); }
    static bool Ticked(CWnd& page, int id) { return page.IsDlgButtonChecked(id) == BST_CHECKED; }

    LONG wien = 0;
    LONG konto = 0;
    int nr = 0;
};

// Without a wage-tax kind there is no credit, no tax-free amount and no
// commuter allowance; the extent and the commuter euro open from 2013 on
// when an allowance is chosen.
TEST_F(TaxPage, TheWageTaxKindAndTheCommuterAllowanceOpenTheirFields)
{
    struct Case {
        CDateTime period;
        bool taxKind;
        int pendler;  // row of the commuter-allowance list (0: none)
        bool credit;  // allowance, commuter list and tax credits enabled
        bool extent;  // the commuter allowance's extent and km enabled
    };
    const std::vector<Case> cases = {
        {CDateTime(2024, 3, 1), false, 1, false, false}, {CDateTime(2024, 3, 1), true, 0, true, false},
        {CDateTime(2024, 3, 1), true, 1, true, true},    {CDateTime(2012, 12, 1), true, 1, true, false},
        {CDateTime(2013, 1, 1), true, 1, true, true},    {CDateTime(2013, 1, 1), true, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.period.m_nYear) + "/" + std::to_string(c.period.m_nMonth) + " pendler " +
                     std::to_string(c.pendler) + (c.taxKind ? " LSt" : " ohne LSt"));
        SetPeriod(c.period);
        const LONG key = NewEmployee({{"Absetzbetrag", "2"}});
        AddDependant(key, 1, "Kim", "01.01.2015");
        RunRecord(key, [&](CDialog& r) {
            CWnd& tax = Page(r, IDD_DN_ABGABEN);
            ui.Select(tax, IDC_DN_PENDLERPAUSCHALE, c.pendler);
            ui.Select(tax, IDC_DN_LSTTYP, c.taxKind ? 1 : 0);  // "(Kein)" first
            for (int id : {IDC_DN_FREIBETRAG, IDC_DN_PENDLERPAUSCHALE, IDC_DN_ABSETZ_KEIN, IDC_DN_ALLEINVERDIENER,
                           IDC_DN_ABSETZ_ALLEINERZIEHER})
                EXPECT_EQ(Enabled(tax, id), c.credit) << id;
            for (int id : {IDC_DN_PENDLER_AUSMASS, IDC_DN_PENDLEREUROKM})
                EXPECT_EQ(Enabled(tax, id), c.extent) << id;
            EXPECT_EQ(Ticked(tax, IDC_DN_ABSETZ_KEIN), !c.taxKind);
            ui.PressCancel(r);
        });
    }
}

// The credit's partner or youngest child and the number of children follow
// the dependants and the credit chosen.
TEST_F(TaxPage, TheCreditShowsThePartnerOrTheYoungestChild)
{
    SetPeriod(CDateTime(2024, 3, 1));
    const LONG key = NewEmployee();
    const LONG partner = AddDependant(key, 0, "Max", "01.01.1979");
    AddDependant(key, 1, "Lena", "12.04.2010");
    const LONG youngest = AddDependant(key, 1, "Tom", "03.09.2015");
    AddDependant(key, 2, "Oma", "01.01.1950");
    std::vector<std::string> seen;
    const INT_PTR result = RunRecord(key, [&](CDialog& r) {
        CWnd& tax = Page(r, IDD_DN_ABGABEN);
        auto show = [&] {
            seen.push_back(tax.GetDlgItem(IDC_DN_GATTE_LABEL)->GetWindowText() + " " +
                           tax.GetDlgItem(IDC_DN_GATTE)->GetWindowText() + " " +
                           tax.GetDlgItem(IDC_DN_ANZAHLKINDER)->GetWindowText());
        };
        ui.Click(tax, IDC_DN_ABSETZ_ALLEINERZIEHER);
        show();
        ui.Click(tax, IDC_DN_ALLEINVERDIENER);
        show();
        ui.Click(tax, IDC_DN_ABSETZ_KEIN);
        show();
        ui.Click(tax, IDC_DN_ABSETZ_ALLEINERZIEHER);
        ui.PressOK(r);
    });
    EXPECT_EQ(result, IDOK) << ui.LastMessage();
    EXPECT_EQ(seen, (std::vector<std::string>{"jüngstes Kind: Huber Tom 03.09.2015 2", "Gatte: Huber Max 01.01.1979 2",
                                              "  0"}));
    EXPECT_EQ(CTypePtr<CKey>(employee.get(), "GatteNr").GetValue(), youngest);
    EXPECT_EQ(CTypePtr<CByte>(employee.get(), "AnzahlKinder").GetValue(), 2);
    (void)partner;
}

// The U-Bahn tax applies at a workplace in Vienna; whether the employee is
// exempt, and why, follows the employment and the personal data (the age
// counted to the first of the payroll month) when the birth date changes.
TEST_F(TaxPage, TheReasonOfAnExemptionFromTheUBahnTax)
{
    struct Case {
        const char* name;
        TRecordValues stored;
        bool vienna;
        std::string birth;  // typed into the birth date
        bool ticked;
        bool enabled;
        std::string reason;
    };
    const std::string account = std::to_string(konto);
    const std::vector<Case> cases = {
        {"outside Vienna", {}, false, "01.01.1980", false, false, ""},
        {"Vienna, 44 years", {}, true, "01.01.1980", true, true, ""},
        {"Vienna, 55 the day after the month's first", {}, true, "02.03.1969", true, true, ""},
        {"Vienna, 55 on the month's first", {}, true, "01.03.1969", false, true, "über 55 Jahre"},
        {"marginal",
         {{"KassaDGKontoNr", account}, {"Dienstverh", "128"}},
         true,
         "01.01.1980",
         false,
         true,
         "geringfügiges DV"},
        {"marginal without insurer", {{"Dienstverh", "128"}}, true, "01.01.1980", true, true, ""},
        {"free", {{"KassaDGKontoNr", account}, {"Dienstverh", "64"}}, true, "01.01.1980", false, true, "freies DV"},
        {"apprentice", {{"KassaDGKontoNr", account}, {"Lehrling", "5"}}, true, "01.01.2005", false, true, "Lehrling"},
        {"disabled 50 %",
         {{"Behindert", "J"}, {"BehindertSatz", "50,00"}},
         true,
         "01.01.1980",
         false,
         true,
         "behindert >= 50%"},
        {"disabled 49,99 %", {{"Behindert", "J"}, {"BehindertSatz", "49,99"}}, true, "01.01.1980", true, true, ""},
        {"degree without disability", {{"BehindertSatz", "80,00"}}, true, "01.01.1980", true, true, ""},
    };
    SetPeriod(CDateTime(2024, 3, 1));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TRecordValues stored = c.stored;
        stored.push_back({"UBahnSt", "J"});
        stored.push_back({"UBahnStGrund", "alt"});
        stored.push_back({"Geburtsdatum", "31.12.1999"});  // the birth date typed is a change
        if (c.vienna)
            stored.push_back({"GemeindeArbeitsstaetteNr", std::to_string(wien)});
        const LONG key = NewEmployee(stored);
        RunRecord(key, [&](CDialog& r) {
            ui.Type(r, IDC_DN_GEBURTSDATUM, c.birth);
            CWnd& tax = Page(r, IDD_DN_ABGABEN);
            EXPECT_EQ(Ticked(tax, IDC_DN_UBAHNST), c.ticked);
            EXPECT_EQ(Enabled(tax, IDC_DN_UBAHNST), c.enabled);
            EXPECT_EQ(tax.GetDlgItem(IDC_DN_UBAHNST_GRUND)->GetWindowText(), c.vienna ? c.reason : "alt");
            EXPECT_EQ(Enabled(tax, IDC_DN_UBAHNST_GRUND), !c.ticked);
            ui.PressCancel(r);
        });
    }
}

// A workplace moved to Vienna opens the U-Bahn box and ticks it; unticked
// by the user, the reason field opens and takes the focus.
TEST_F(TaxPage, TheUBahnBoxFollowsTheWorkplaceAndTheUser)
{
    SetPeriod(CDateTime(2024, 3, 1));
    const LONG key = NewEmployee({{"UBahnSt", "N"}});
    RunRecord(key, [&](CDialog& r) {
        CWnd& tax = Page(r, IDD_DN_ABGABEN);
        EXPECT_FALSE(Enabled(tax, IDC_DN_UBAHNST));
        ui.Select(r, IDC_DN_GEMEINDE, "Wien");
        EXPECT_TRUE(Enabled(tax, IDC_DN_UBAHNST));
        EXPECT_TRUE(Ticked(tax, IDC_DN_UBAHNST));
        EXPECT_FALSE(Enabled(tax, IDC_DN_UBAHNST_GRUND));
        ui.Click(tax, IDC_DN_UBAHNST);
        EXPECT_TRUE(Enabled(tax, IDC_DN_UBAHNST_GRUND));
        EXPECT_EQ(CWnd::GetFocus(), tax.GetDlgItem(IDC_DN_UBAHNST_GRUND));
        ui.Type(tax, IDC_DN_UBAHNST_GRUND, "Dienstort wechselt");
        ui.PressOK(r);
    });
    EXPECT_FALSE(CTypePtr<CBool>(employee.get(), "UBahnSt").GetValue());
    EXPECT_EQ(CTypePtr<CBaseText>(employee.get(), "UBahnStGrund").GetValue(), "Dienstort wechselt");
}

// The fixed union fee needs a union; the fixed works-council levy needs the
// levy; each amount opens with its box and takes the focus.
TEST_F(TaxPage, UnionFeeAndWorksCouncilLevy)
{
    SetPeriod(CDateTime(2024, 3, 1));
    const LONG gewerkschaft = InsertRecord(db, 202, {{"Bezeichnung", "GPA"}});
    const LONG key = NewEmployee({{"GWBFix", "J"}, {"BRUFix", "J"}});
    RunRecord(key, [&](CDialog& r) {
        CWnd& tax = Page(r, IDD_DN_ABGABEN);
        // Stored fixed flags without union or levy are dropped at the start.
        for (int id : {IDC_DN_GWBFIX, IDC_DN_GWBFIXBETRAG, IDC_DN_BRUFIX, IDC_DN_BRUFIXBETRAG})
            EXPECT_FALSE(Enabled(tax, id)) << id;
        EXPECT_FALSE(Ticked(tax, IDC_DN_GWBFIX));
        EXPECT_FALSE(Ticked(tax, IDC_DN_BRUFIX));
        ui.Select(tax, IDC_DN_GEWERKSCHAFT, "GPA");
        EXPECT_TRUE(Enabled(tax, IDC_DN_GWBFIX));
        ui.Click(tax, IDC_DN_GWBFIX);
        EXPECT_TRUE(Enabled(tax, IDC_DN_GWBFIXBETRAG));
        EXPECT_EQ(CWnd::GetFocus(), tax.GetDlgItem(IDC_DN_GWBFIXBETRAG));
        ui.Type(tax, IDC_DN_GWBFIXBETRAG, "12,50");
        ui.Click(tax, IDC_DN_BRU);
        ui.Click(tax, IDC_DN_BRUFIX);
        EXPECT_TRUE(Enabled(tax, IDC_DN_BRUFIXBETRAG));
        EXPECT_EQ(CWnd::GetFocus(), tax.GetDlgItem(IDC_DN_BRUFIXBETRAG));
        ui.Type(tax, IDC_DN_BRUFIXBETRAG, "3,00");
        ui.Click(tax, IDC_DN_BRU);  // the levy off: its fixed amount goes
        EXPECT_FALSE(Ticked(tax, IDC_DN_BRUFIX));
        EXPECT_FALSE(Enabled(tax, IDC_DN_BRUFIXBETRAG));
        ui.Select(tax, IDC_DN_GEWERKSCHAFT, 0);  // no union
        EXPECT_FALSE(Ticked(tax, IDC_DN_GWBFIX));
        EXPECT_FALSE(Enabled(tax, IDC_DN_GWBFIXBETRAG));
        ui.Select(tax, IDC_DN_GEWERKSCHAFT, "GPA");
        ui.Click(tax, IDC_DN_GWBFIX);
        ui.PressOK(r);
    });
    EXPECT_EQ(CTypePtr<CKey>(employee.get(), "GewerkschaftNr").GetValue(), gewerkschaft);
    EXPECT_TRUE(CTypePtr<CBool>(employee.get(), "GWBFix").GetValue());
    EXPECT_EQ(CTypePtr<CMoney>(employee.get(), "GWBFixBetrag").GetValue(), 1250);
    EXPECT_FALSE(CTypePtr<CBool>(employee.get(), "BRU").GetValue());
    EXPECT_FALSE(CTypePtr<CBool>(employee.get(), "BRUFix").GetValue());
}

// A new employee starts with the first wage-tax kind, the extent with key 2
// and the insurer's first account; the surcharge boxes show DZ and the
// reduced one opens with the surcharge.
TEST_F(TaxPage, ANewEmployeeStartsWithTheFirstChoicesAndTheSurcharge)
{
    SetPeriod(CDateTime(2024, 3, 1));
    RunNewRecord([&](CDialog& r) {
        CWnd& tax = Page(r, IDD_DN_ABGABEN);
        auto text = [&](int id) {
            auto* combo = dynamic_cast<CComboBox*>(tax.GetDlgItem(id));
            return combo->GetLBText(combo->GetCurSel());
        };
        EXPECT_EQ(text(IDC_DN_LSTTYP), "unbeschränkt steuerpflichtig");
        auto* ausmass = dynamic_cast<CComboBox*>(tax.GetDlgItem(IDC_DN_PENDLER_AUSMASS));
        EXPECT_EQ(static_cast<LONG>(ausmass->GetItemData(ausmass->GetCurSel())), 2);
        EXPECT_FALSE(Enabled(tax, IDC_DN_DZ_REDUZIERT));
        ui.Click(tax, IDC_DN_DZ);
        EXPECT_TRUE(Enabled(tax, IDC_DN_DZ_REDUZIERT));
        auto* konten = dynamic_cast<CComboBox*>(Page(r, IDD_DN_SV).GetDlgItem(IDC_DN_KASSADGKONTO));
        EXPECT_EQ(konten->GetCurSel(), 1);
        ui.PressCancel(r);
    });
}

}  // namespace
