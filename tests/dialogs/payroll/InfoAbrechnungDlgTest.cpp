// The information payroll from "&Abrechnung" > "&Informationsabrechnung...":
// its templates, the defaults of a new row, the calculation from gross and
// from net with the last amount changed deciding which, the write-back of
// the computed amounts that starts no further calculation, the rules of the
// social-insurance and wage-tax pages, and the file: Cancel leaves it as it
// was, OK stores the one row and never a payroll record.
#include "db/TableIds.h"
#include "db/TableRegistry.h"
#include "dialogs/payroll/info/InfoAbrechnungAnzeigeDlg.h"
#include "dialogs/payroll/info/InfoIds.h"
#include "dialogs/payroll/info/InfoTemplates.h"
#include "forms/WndDBExt.h"
#include "platform/dao/DaoRecordset.h"
#include "platform/ui/ComboBox.h"
#include "tests/reports/MainViewFixture.h"
#include "tests/support/BmfCases.h"
#include "tests/support/SchemaFixture.h"
#include "util/VersionInfo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

const std::vector<std::string> kInfoMenu = {"&Abrechnung", "&Informationsabrechnung..."};
enum { PAGE_ABRECHNUNG, PAGE_SV, PAGE_LST };
const UINT kPageIds[] = {286, 284, 285};

class InfoAbrechnungTest : public MainViewTest {
protected:
    void SetUp() override
    {
        MainViewTest::SetUp();
        const LONG tirol = InsertRecord(Db(), DBID_GEMEINDE, {{"Bezeichnung", "Schwaz"}, {"Bundesland", "6"}});
        const LONG wien = InsertRecord(Db(), DBID_GEMEINDE, {{"Bezeichnung", "Wien"}, {"Bundesland", "8"}});
        InsertRecord(Db(), DBID_BETRIEB, {{"Bezeichnung", "Tischlerei Schwaz"}, {"GemeindeNr", std::to_string(tirol)}});
        InsertRecord(Db(), DBID_BETRIEB, {{"Bezeichnung", "Filiale Wien"}, {"GemeindeNr", std::to_string(wien)}});
    }

    // Opens the dialog through the menu and runs the action in it.
    void InInfo(const std::function<void(CDialog&)>& action)
    {
        bool opened = false;
        ui.OnDialog(IDD_INFOABRECHNUNG, [&](CDialog& dlg) {
            opened = true;
            action(dlg);
        });
        ASSERT_TRUE(Driver().ChooseMenuItem(kInfoMenu)) << Messages();
        ASSERT_TRUE(opened);
    }
    CWnd& Page(CDialog& dlg, int index)
    {
        return *dlg.GetDlgItem(IDC_DB_TAB)->GetDlgItem(static_cast<int>(kPageIds[index]));
    }
    CWnd& ShowPage(CDialog& dlg, int index)
    {
        ui.Select(dlg, IDC_DB_TAB, index);
        return Page(dlg, index);
    }
    static CInfoAbrechnungAnzeigeDlg& Anzeige(CWnd& page) { return dynamic_cast<CInfoAbrechnungAnzeigeDlg&>(page); }
    static std::string Text(CWnd& page, UINT id) { return page.GetDlgItemText(static_cast<int>(id)); }
    static bool Checked(CWnd& page, UINT id) { return page.IsDlgButtonChecked(static_cast<int>(id)) == BST_CHECKED; }
    static bool Enabled(CWnd& page, UINT id)
    {
        return page.GetDlgItem(static_cast<int>(id))->IsWindowEnabled() != FALSE;
    }
    // Clears the edit, then types the text: a change even where the edit
    // shows that text already.
    void Retype(CWnd& page, UINT id, const std::string& text)
    {
        ui.Type(page, static_cast<int>(id), "");
        ui.Type(page, static_cast<int>(id), text);
    }
    // Chooses the establishment by its name.
    void Betrieb(CWnd& page, const std::string& name) { ui.Select(page, IDC_IA_BETRIEB, name); }

    // Every row of every table: a comparison of contents.
    std::string Content(const std::string& skip = "")
    {
        std::string text;
        for (const std::string& table : UserTableNames(Db())) {
            if (table == skip)
                continue;
            text += "== " + table + "\n";
            CDaoRecordset rs(&Db());
            rs.Open(dbOpenSnapshot, "SELECT * FROM [" + table + "]");
            for (; !rs.IsEOF(); rs.MoveNext()) {
                for (int i = 0; i < rs.GetFieldCount(); ++i) {
                    const CDaoValue value = rs.GetFieldValue(i);
                    text += (i > 0 ? "\t" : "") + (value.IsNull() ? std::string("NULL") : value.AsText());
                }
                text += "\n";
            }
        }
        return text;
    }
};

// An amount as the dialog shows it ("1.234,56", "-272,16") in cents.
long long Cents(std::string text)
{
    std::string digits;
    for (char c : text)
        if (c != '.')
            digits += c == ',' ? '.' : c;
    return digits.empty() ? 0 : std::llround(std::stod(digits) * 100.0);
}

// Every control a handler touches is on its page, and every field the table
// registry binds to a control finds it on one of the pages.
TEST(InfoAbrechnungTemplates, EveryBoundFieldAndHandledControlIsOnAPage)
{
    FullSchemaTemplatePath();
    RegisterInfoAbrechnungTemplates();
    struct Page {
        UINT id;
        const char* caption;
        std::vector<UINT> handled;
    };
    const Page pages[] = {
        {207, "Informationsabrechnung bearbeiten", {IDC_DB_TAB, IDOK, IDCANCEL}},
        {286, "Abrechnung", {1875, 1139, 1101, 2126, 2125, 2127, 1634, 1635, 1640, 1641, 1673, 1674}},
        {284, "Sozialversicherung", {2199, 2099, 2118, 1372, 1373, 2430, 2431, 2432, 2433, 2434, 2435, 2294,
                                     2105, 2106, 2107, 2295, 2117, 2108, 2109, 2110, 2111, 2112, 2113, 2114,
                                     4192, 4193, 4194, 2116, 4195, 4196, 4197, 1652, 4181, 4222, 4225, 4277}},
        {285, "Lohnsteuer", {2200, 2119, 2120, 2436, 2437, 2121, 2122, 2123, 2124, 1746, 1069, 2410, 1025, 1150}},
    };
    std::set<UINT> all;
    for (const Page& page : pages) {
        const DialogTemplate* tmpl = FindDialogTemplate(page.id);
        ASSERT_NE(tmpl, nullptr) << page.id;
        EXPECT_STREQ(tmpl->caption, page.caption);
        std::set<UINT> ids;
        for (const DialogItem& item : tmpl->items)
            ids.insert(item.id);
        for (UINT id : page.handled)
            EXPECT_TRUE(ids.count(id)) << page.id << ": " << id;
        if (page.id != 207)
            all.insert(ids.begin(), ids.end());
    }
    const CDBTableDesc* desc = CTableRegistry::Find(207);
    ASSERT_NE(desc, nullptr);
    ASSERT_EQ(desc->nFields, 71);
    for (WORD i = 0; i < desc->nFields; ++i) {
        if (desc->pFields[i].nCtrlId != 65535) {
            EXPECT_TRUE(all.count(desc->pFields[i].nCtrlId)) << desc->pFields[i].pszName;
        }
    }
}

// The command is no longer greyed; a new row starts with the defaults of a
// salaried employee, and Cancel leaves the file as it was.
TEST_F(InfoAbrechnungTest, ANewRowStartsWithItsDefaultsAndCancelKeepsTheFile)
{
    EXPECT_TRUE(Driver().IsMenuItemEnabled(kInfoMenu));
    const std::string before = Content();
    InInfo([&](CDialog& dlg) {
        CWnd& abr = Page(dlg, PAGE_ABRECHNUNG);
        for (UINT id : {2126u, 2125u, 2127u})
            EXPECT_EQ(Text(abr, id), "30") << id;
        EXPECT_EQ(Anzeige(abr).GetLastEdit(), 1634u);
        CWnd& sv = ShowPage(dlg, PAGE_SV);
        auto* gruppe = dynamic_cast<CComboBox*>(sv.GetDlgItem(IDC_IA_GRUPPE));
        ASSERT_NE(gruppe, nullptr);
        ASSERT_GE(gruppe->GetCurSel(), 0);
        EXPECT_EQ(static_cast<LONG>(gruppe->GetItemData(gruppe->GetCurSel())), 20000007);
        EXPECT_GE(gruppe->GetDroppedWidth(), 270);
        EXPECT_TRUE(Checked(sv, IDC_IA_ANGESTELLTER));  // Angestellter
        EXPECT_TRUE(Checked(sv, IDC_IA_SZANSPRUCH));
        EXPECT_TRUE(Checked(sv, IDC_IA_MVPFLICHTIG));
        EXPECT_EQ(Text(sv, IDC_IA_ANZAHLSZ), "2");
        CWnd& lst = ShowPage(dlg, PAGE_LST);
        for (UINT id : {1746u, 1069u, 1025u})
            EXPECT_TRUE(Checked(lst, id)) << id;
        EXPECT_FALSE(Checked(lst, IDC_IA_DZ_REDUZIERT));
        ui.PressCancel(dlg);
    });
    EXPECT_EQ(Content(), before);
    EXPECT_EQ(Messages(), "");
}

// Before 2019 a new row has the contribution group 200.
TEST_F(InfoAbrechnungTest, ANewRowBefore2019HasGroup200)
{
    SetPeriod(CDateTime(2018, 6, 1), CDateTime(2018, 6, 1));
    InInfo([&](CDialog& dlg) { ui.PressOK(dlg); });
    EXPECT_EQ(Value("SELECT DienstnehmerSVGruppe FROM InfoAbrechnung"), "200");
    EXPECT_EQ(Value("SELECT SVGruppe FROM InfoAbrechnung"), "200");
}

// The amount changed last decides: the monthly gross gives the net, the net
// gives back the gross, a yearly net stays the start when the establishment
// changes, and the birth date makes the monthly gross the start again.
TEST_F(InfoAbrechnungTest, TheLastAmountChangedDecidesFromWhatItCalculates)
{
    InInfo([&](CDialog& dlg) {
        CWnd& abr = Page(dlg, PAGE_ABRECHNUNG);
        CInfoAbrechnungAnzeigeDlg& page = Anzeige(abr);
        Betrieb(abr, "Tischlerei Schwaz");
        ui.Type(abr, IDC_IA_BRUTTO_MONAT, "3000");
        EXPECT_EQ(page.GetLastEdit(), 1634u);
        EXPECT_EQ(Text(abr, IDC_IA_BRUTTO_MONAT), "3000");  // the edit typed in keeps its text
        EXPECT_EQ(Text(abr, IDC_IA_NETTO_MONAT), "2174,08");
        EXPECT_EQ(Text(abr, IDC_IA_BRUTTO_JAHR), "42000,00");
        EXPECT_EQ(Text(abr, IDC_IA_LAUFEND_MONAT), "3.000,00");  // current pay beside a monthly gross
        EXPECT_EQ(Text(abr, IDC_IA_KOSTEN_BRUTTO_MONAT), "3.000,00");
        EXPECT_EQ(Text(abr, IDC_IA_KOSTEN_BRUTTO_JAHR), "42.000,00");
        const std::string nettoJahr = Text(abr, IDC_IA_NETTO_JAHR);

        Retype(abr, IDC_IA_NETTO_MONAT, "2174,08");
        EXPECT_EQ(page.GetLastEdit(), 1640u);
        EXPECT_EQ(Text(abr, IDC_IA_BRUTTO_MONAT), "3000,00");
        EXPECT_EQ(Text(abr, IDC_IA_NETTO_MONAT), "2174,08");

        Retype(abr, IDC_IA_NETTO_JAHR, nettoJahr);
        EXPECT_EQ(page.GetLastEdit(), 1641u);
        const std::string bruttoJahr = Text(abr, IDC_IA_BRUTTO_JAHR);
        EXPECT_NEAR(static_cast<double>(Cents(bruttoJahr)), 4200000.0, 14.0);
        // Another establishment: still from the yearly net.
        Betrieb(abr, "Filiale Wien");
        EXPECT_EQ(page.GetLastEdit(), 1641u);
        EXPECT_EQ(Text(abr, IDC_IA_NETTO_JAHR), nettoJahr);
        EXPECT_TRUE(Checked(Page(dlg, PAGE_LST), IDC_IA_UBAHNST));  // U-Bahnsteuer in Vienna
        EXPECT_EQ(Cents(Text(abr, IDC_IA_UBAHN_MONAT)), 800);
        Betrieb(abr, "Tischlerei Schwaz");
        EXPECT_FALSE(Checked(Page(dlg, PAGE_LST), IDC_IA_UBAHNST));

        // The birth date: from the monthly gross again.
        ui.Type(abr, IDC_IA_BRUTTO_MONAT, "2500");
        Retype(abr, IDC_IA_NETTO_JAHR, nettoJahr);
        const std::string bruttoMonat = Text(abr, IDC_IA_BRUTTO_MONAT);
        ui.Type(abr, IDC_IA_GEBURTSDATUM, "01.01.1960");
        abr.GetDlgItem(IDC_IA_NAME)->SetFocus();
        EXPECT_EQ(page.GetLastEdit(), 1139u);
        EXPECT_EQ(Text(abr, IDC_IA_BRUTTO_MONAT), bruttoMonat);
        ui.PressCancel(dlg);
    });
    EXPECT_EQ(Messages(), "");
}

// The page's own write-back of the computed amounts starts no calculation
// and leaves the last edit alone; while the re-entry lock is held nothing
// is calculated at all.
TEST_F(InfoAbrechnungTest, TheWriteBackOfComputedAmountsStartsNoCalculation)
{
    InInfo([&](CDialog& dlg) {
        CWnd& abr = Page(dlg, PAGE_ABRECHNUNG);
        CInfoAbrechnungAnzeigeDlg& page = Anzeige(abr);
        Betrieb(abr, "Tischlerei Schwaz");
        ui.Type(abr, IDC_IA_NETTO_MONAT, "2000");
        EXPECT_EQ(page.GetLastEdit(), 1640u);
        const std::string brutto = Text(abr, IDC_IA_BRUTTO_MONAT);
        // Leaving the edits writes their fields back into them.
        abr.GetDlgItem(IDC_IA_BRUTTO_MONAT)->SetFocus();
        abr.GetDlgItem(IDC_IA_BRUTTO_JAHR)->SetFocus();
        abr.GetDlgItem(IDC_IA_NAME)->SetFocus();
        EXPECT_EQ(page.GetLastEdit(), 1640u);
        EXPECT_EQ(Text(abr, IDC_IA_BRUTTO_MONAT), brutto);
        EXPECT_EQ(Text(abr, IDC_IA_NETTO_MONAT), "2000,00");
        ASSERT_TRUE(SetReentryLock(TRUE));  // released by the calculation
        SetReentryLock(FALSE);

        ASSERT_TRUE(SetReentryLock(TRUE));
        ui.Type(abr, IDC_IA_BRUTTO_MONAT, "5000");
        EXPECT_EQ(Text(abr, IDC_IA_NETTO_MONAT), "2000,00");
        SetReentryLock(FALSE);
        ui.PressCancel(dlg);
    });
}

// OK stores the one row with its inputs and results and writes no payroll
// record; the next opening shows them again.
TEST_F(InfoAbrechnungTest, OKStoresTheRowAndNoPayrollRecord)
{
    const std::string others = Content("InfoAbrechnung");
    InInfo([&](CDialog& dlg) {
        CWnd& abr = Page(dlg, PAGE_ABRECHNUNG);
        ui.Type(abr, IDC_IA_NAME, "Probe");
        Betrieb(abr, "Tischlerei Schwaz");
        ui.Type(abr, IDC_IA_BRUTTO_MONAT, "3000");
        ui.PressOK(dlg);
    });
    EXPECT_EQ(Content("InfoAbrechnung"), others);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM InfoAbrechnung"), "1");
    EXPECT_EQ(Value("SELECT NettoMonat FROM InfoAbrechnung"), "217408");
    InInfo([&](CDialog& dlg) {
        CWnd& abr = Page(dlg, PAGE_ABRECHNUNG);
        EXPECT_EQ(Text(abr, IDC_IA_NAME), "Probe");
        EXPECT_EQ(Text(abr, IDC_IA_BRUTTO_MONAT), "3000,00");
        EXPECT_EQ(Text(abr, IDC_IA_NETTO_MONAT), "2174,08");
        ui.Type(abr, IDC_IA_BRUTTO_MONAT, "4000");
        ui.PressCancel(dlg);
    });
    EXPECT_EQ(Value("SELECT BruttoMonat FROM InfoAbrechnung"), "300000");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM InfoAbrechnung"), "1");
    EXPECT_EQ(Content("InfoAbrechnung"), others);
    EXPECT_EQ(Messages(), "");
}

// For 50 of the official 2026 cases the gross of the case shows its net,
// its employee's contributions and its wage tax (the deductions shown with
// their sign), and the net calculates back to the same gross within a cent.
// The cases are spread over every profile the information payroll can hold:
// Tyrol and Vienna, the sole-earner credit with a child, the four commuter
// allowances; it holds no dependants, so the cases with a family bonus are
// not among them.
TEST_F(InfoAbrechnungTest, TheOfficialCasesOf2026ComeOutAsTheCalculatorSays)
{
    using namespace BmfCases;
    const std::string text = Lies(FallDatei());
    ASSERT_FALSE(text.empty()) << FallDatei();
    const TJson wurzel = CJsonLeser(text).Wert();
    std::vector<const TJson*> moeglich;
    for (const TJson& fall : wurzel.Feld("faelle")->Liste) {
        const TJson& opt = *fall.Feld("opt");
        if (!opt.Feld("k018") && !opt.Feld("k18"))
            moeglich.push_back(&fall);
    }
    ASSERT_GE(moeglich.size(), 50u);
    auto euro = [](double betrag) { return std::llround(betrag * 100.0); };
    auto betragText = [](long long cents) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%s%lld,%02lld", cents < 0 ? "-" : "", std::llabs(cents) / 100,
                      std::llabs(cents) % 100);
        return std::string(buf);
    };
    std::string abweichungen;
    std::vector<std::string> kleinerGleichesNetto;
    int geprueft = 0;
    InInfo([&](CDialog& dlg) {
        CWnd& abr = Page(dlg, PAGE_ABRECHNUNG);
        CWnd& lst = Page(dlg, PAGE_LST);
        auto* pendler = dynamic_cast<CComboBox*>(lst.GetDlgItem(IDC_IA_PENDLERPAUSCHALE));
        ASSERT_NE(pendler, nullptr);
        for (size_t k = 0; k < 50; ++k) {
            const TJson& fall = *moeglich[k * moeglich.size() / 50];
            const TJson& opt = *fall.Feld("opt");
            const long long brutto = euro(fall.Feld("brutto")->Zahl);
            ShowPage(dlg, PAGE_LST);
            const bool avab = opt.Feld("avab") && opt.Feld("avab")->Zahl != 0;
            ui.Click(lst, avab ? IDC_IA_ABSETZBETRAG_AV : IDC_IA_ABSETZBETRAG_KEIN);
            ui.Type(lst, IDC_IA_KINDER, avab ? std::to_string(static_cast<int>(opt.Feld("kinder")->Zahl)) : "");
            const LONG stufe = opt.Feld("pendler") ? PendlerStufe(opt.Feld("pendler")->Text) : 0;
            if (lst.GetDlgItem(IDC_IA_PENDLEREURO)->IsWindowEnabled())
                ui.Type(lst, IDC_IA_PENDLEREURO, "");
            for (int i = 0; i < pendler->GetCount(); ++i)
                if (static_cast<LONG>(pendler->GetItemData(i)) == stufe)
                    ui.Select(lst, IDC_IA_PENDLERPAUSCHALE, i);
            if (stufe != 0)
                ui.Type(lst, IDC_IA_PENDLEREURO, std::to_string(static_cast<int>(opt.Feld("km")->Zahl)));
            ShowPage(dlg, PAGE_ABRECHNUNG);
            Betrieb(abr, opt.Feld("land")->Text == "wien" ? "Filiale Wien" : "Tischlerei Schwaz");

            Retype(abr, IDC_IA_BRUTTO_MONAT, betragText(brutto));
            std::string zeile;
            const std::pair<const char*, std::pair<long long, long long>> werte[] = {
                {"netto", {euro(fall.Feld("netto")->Zahl), Cents(Text(abr, IDC_IA_NETTO_MONAT))}},
                {"sv", {-euro(fall.Feld("sv")->Zahl), Cents(Text(abr, IDC_IA_SV_MONAT))}},
                {"lst", {-euro(fall.Feld("lst")->Zahl), Cents(Text(abr, IDC_IA_LST_MONAT))}},
            };
            for (const auto& [name, soll_ist] : werte)
                if (soll_ist.first != soll_ist.second)
                    zeile += std::string(" ") + name + " " + betragText(soll_ist.second) + " statt " +
                             betragText(soll_ist.first);
            const std::string netto = Text(abr, IDC_IA_NETTO_MONAT);
            Retype(abr, IDC_IA_NETTO_MONAT, netto);
            const long long zurueck = Cents(Text(abr, IDC_IA_BRUTTO_MONAT));
            const std::string name = fall.Feld("fall")->Text + " " + betragText(brutto);
            if (zurueck < brutto - 1) {
                // A smaller gross that nets the same to the cent: the search
                // answers the smallest gross of a net.
                Retype(abr, IDC_IA_BRUTTO_MONAT, Text(abr, IDC_IA_BRUTTO_MONAT));
                if (Text(abr, IDC_IA_NETTO_MONAT) == netto)
                    kleinerGleichesNetto.push_back(name + " <- " + betragText(zurueck));
                else
                    zeile += " brutto aus netto " + betragText(zurueck);
            } else if (zurueck > brutto + 1) {
                zeile += " brutto aus netto " + betragText(zurueck);
            }
            if (!zeile.empty())
                abweichungen += name + ":" + zeile + "\n";
            ++geprueft;
        }
        ui.PressCancel(dlg);
    });
    EXPECT_EQ(geprueft, 50);
    EXPECT_EQ(abweichungen, "");
    // Just above the monthly limit of the reduced unemployment contribution
    // the net falls as the gross rises: 2.428,00 nets what a gross of about
    // 2.399,00 nets already, so these nets come back as that smaller gross.
    const std::vector<std::string> bekannt = {"wien 2428,00 <- 2398,97", "avab1 2428,00 <- 2399,06",
                                              "pkl25 2428,00 <- 2399,06"};
    EXPECT_EQ(kleinerGleichesNetto, bekannt);
    EXPECT_EQ(Messages(), "");
}

// The levy boxes: AK and "Ärzte-KU" exclude each other, "Ärzte-KU" opens its
// edits and the welfare fund; "SV deaktivieren" disables the 26 controls
// and gives them back by the employment kind.
TEST_F(InfoAbrechnungTest, TheLevyBoxesAndSVDeaktivieren)
{
    InInfo([&](CDialog& dlg) {
        CWnd& sv = ShowPage(dlg, PAGE_SV);
        ASSERT_TRUE(Checked(sv, IDC_IA_AK));
        EXPECT_FALSE(Enabled(sv, IDC_IA_AKU));
        ui.Click(sv, IDC_IA_AK);  // AK off
        EXPECT_TRUE(Enabled(sv, IDC_IA_AKU));
        EXPECT_FALSE(Enabled(sv, IDC_IA_WFF));
        ui.Click(sv, IDC_IA_AKU);  // Ärzte-KU on
        EXPECT_FALSE(Checked(sv, IDC_IA_AK));
        EXPECT_FALSE(Enabled(sv, IDC_IA_AK));
        for (UINT id : {4192u, 4193u, 4194u, 2116u})
            EXPECT_TRUE(Enabled(sv, id)) << id;
        EXPECT_FALSE(Enabled(sv, IDC_IA_WFF_MIN));
        ui.Click(sv, IDC_IA_WFF);
        EXPECT_TRUE(Enabled(sv, IDC_IA_WFF_MIN));
        ui.Click(sv, IDC_IA_AKU);  // Ärzte-KU off
        EXPECT_TRUE(Enabled(sv, IDC_IA_AK));
        EXPECT_FALSE(Checked(sv, IDC_IA_WFF));
        EXPECT_FALSE(Enabled(sv, IDC_IA_AKU_MIN));

        // What "SV deaktivieren" disables.
        const UINT controls[] = {IDC_IA_DIENSTVERH,
                                 IDC_IA_SZANSPRUCH,
                                 IDC_IA_ARBEITER,
                                 IDC_IA_ANGESTELLTER,
                                 IDC_IA_LEHRLING_KEIN,
                                 IDC_IA_LEHRLING_1,
                                 IDC_IA_LEHRLING_2,
                                 IDC_IA_LEHRLING_3,
                                 IDC_IA_LEHRLING_LETZTES,
                                 IDC_IA_LEHRLING_AB2016,
                                 IDC_IA_GRUPPE,
                                 IDC_IA_GESCHAEFTSFUEHRER,
                                 IDC_IA_BONUS,
                                 IDC_IA_MVPFLICHTIG,
                                 IDC_IA_PVHALB,
                                 IDC_IA_AVENTFALL,
                                 IDC_IA_KURZVEREINBART,
                                 IDC_IA_PVENTFALLDNA,
                                 IDC_IA_AK,
                                 IDC_IA_WF,
                                 IDC_IA_LK,
                                 IDC_IA_SW,
                                 IDC_IA_IE,
                                 IDC_IA_NB,
                                 IDC_IA_AKU,
                                 IDC_IA_WFF};
        ui.Click(sv, IDC_IA_KEINESV);
        for (UINT id : controls)
            EXPECT_FALSE(Enabled(sv, id)) << id;
        ui.Click(sv, IDC_IA_KEINESV);
        EXPECT_TRUE(Enabled(sv, IDC_IA_DIENSTVERH));
        EXPECT_TRUE(Enabled(sv, IDC_IA_AK));
        EXPECT_TRUE(Enabled(sv, IDC_IA_ANGESTELLTER));
        ui.PressCancel(dlg);
    });
    EXPECT_EQ(Messages(), "");
}

// "PV Halb." for an employee whose unemployment contribution falls away
// (from 2019 on), "PV Entfall DNA" beside it only from 2024 to 2025. The
// share of the commuter allowance and the commuter euro only from 2013 on.
TEST_F(InfoAbrechnungTest, TheYearsDecideThePensionAndCommuterBoxes)
{
    struct Case {
        int year;
        bool pvHalb, entfallDNA, pendler;
    };
    const Case cases[] = {
        {2012, false, false, false}, {2023, true, false, true}, {2024, true, true, true},
        {2025, true, true, true},    {2026, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        SetPeriod(CDateTime(c.year, 6, 1), CDateTime(c.year, 6, 1));
        InInfo([&](CDialog& dlg) {
            CWnd& abr = Page(dlg, PAGE_ABRECHNUNG);
            Betrieb(abr, "Tischlerei Schwaz");
            // 64 years old: from 2019 on without the unemployment contribution.
            ui.Type(abr, IDC_IA_GEBURTSDATUM, "01.01." + std::to_string(c.year - 64));
            abr.GetDlgItem(IDC_IA_NAME)->SetFocus();
            CWnd& sv = ShowPage(dlg, PAGE_SV);
            EXPECT_EQ(Enabled(sv, IDC_IA_PVHALB), c.pvHalb);
            EXPECT_EQ(Enabled(sv, IDC_IA_PVENTFALLDNA), c.entfallDNA);
            if (c.year == 2026) {
                // an apprentice never gets "PV Halb."
                ASSERT_TRUE(Enabled(sv, IDC_IA_LEHRLING_AB2016));
                ui.Click(sv, IDC_IA_LEHRLING_AB2016);
                EXPECT_FALSE(Enabled(sv, IDC_IA_PVHALB));
                EXPECT_FALSE(Checked(sv, IDC_IA_PVHALB));
            }
            CWnd& lst = ShowPage(dlg, PAGE_LST);
            ui.Select(lst, IDC_IA_PENDLERPAUSCHALE, 1);
            EXPECT_EQ(Enabled(lst, IDC_IA_PENDLERANTEIL), c.pendler);
            EXPECT_EQ(Enabled(lst, IDC_IA_PENDLEREURO), c.pendler);
            ui.PressCancel(dlg);
        });
    }
}

// Back on "Abrechnung" from another page the row is calculated again with
// what was changed there: no special payments make the year twelve months.
TEST_F(InfoAbrechnungTest, ThePageCalculatesAgainWhenItIsShownAgain)
{
    InInfo([&](CDialog& dlg) {
        CWnd& abr = Page(dlg, PAGE_ABRECHNUNG);
        Betrieb(abr, "Tischlerei Schwaz");
        ui.Type(abr, IDC_IA_BRUTTO_MONAT, "3000");
        EXPECT_EQ(Text(abr, IDC_IA_BRUTTO_JAHR), "42000,00");
        CWnd& sv = ShowPage(dlg, PAGE_SV);
        ui.Type(sv, IDC_IA_ANZAHLSZ, "0");
        EXPECT_EQ(Text(abr, IDC_IA_BRUTTO_JAHR), "42000,00");
        ShowPage(dlg, PAGE_ABRECHNUNG);
        EXPECT_EQ(Text(abr, IDC_IA_BRUTTO_JAHR), "36000,00");
        EXPECT_EQ(Text(abr, IDC_IA_SZ_JAHR), "0,00");
        ui.PressCancel(dlg);
    });
    EXPECT_EQ(Messages(), "");
}

// OK calculates once more and keeps the dialog open when that fails: a
// birth date that does not parse (its page and edit get the focus), a net
// no gross within the range reaches; nothing is stored.
TEST_F(InfoAbrechnungTest, OKKeepsTheDialogOpenWhileTheCalculationFails)
{
    struct Case {
        UINT edit;
        const char* text;
        const char* message;
        bool focusOnEdit;  // the value's own control gets the focus
    };
    const Case cases[] = {
        {IDC_IA_GEBURTSDATUM, "31.02.1980",
         "Wert für 'Geburtsdatum' ist kein gültiges Datum: den 31.02.1980 gibt es nicht, der Monat hat nur 29 Tage!",
         true},
        {IDC_IA_NETTO_JAHR, "999999999999,99", "Notwendiger Brutto-Betrag übersteigt Wertebereich!", false},
    };
    const std::string before = Content();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ui.ClearMessages();
        InInfo([&](CDialog& dlg) {
            CWnd& abr = Page(dlg, PAGE_ABRECHNUNG);
            Betrieb(abr, "Tischlerei Schwaz");
            ui.Type(abr, static_cast<int>(c.edit), c.text);
            ui.ClearMessages();
            ui.PressOK(dlg);
            EXPECT_FALSE(dlg.IsEnded());
            EXPECT_EQ(ui.LastMessage(), c.message);
            const CWnd* focus = CWnd::GetFocus();
            if (c.focusOnEdit) {
                EXPECT_EQ(focus ? static_cast<UINT>(focus->GetDlgCtrlID()) : 0u, c.edit);
            }
            ui.PressCancel(dlg);
        });
    }
    EXPECT_EQ(Content(), before);
}

}  // namespace
