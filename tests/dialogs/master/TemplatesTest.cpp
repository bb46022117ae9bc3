// The templates of the employee dialogs and of the dependants' dialogs:
// every control the dialogs' code touches is there, every column of the
// employee, the dependant and the family-bonus period with a control is on
// its dialog or one of its pages, and the laid-out dialogs are tidy.
#include "tests/dialogs/master/EmployeeFixture.h"
#include "tests/support/DialogLayoutCheck.h"

#include "db/TableIds.h"
#include "db/TableRegistry.h"
#include "dialogs/master/employee/EmployeeIds.h"
#include "dialogs/master/employment/EmploymentIds.h"
#include "forms/DBDlg.h"
#include "forms/DBPageDlg.h"
#include "forms/WndDBExt.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DialogLayout.h"
#include "platform/ui/DialogTemplate.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Takes the template's own items only and follows no pages; the tests below name the pages
// themselves. An unknown id gives an empty set, so its controls are then reported as missing one
// by one.
std::set<UINT> TemplateIds(UINT templateId)
{
    std::set<UINT> ids;
    if (const DialogTemplate* tmpl = FindDialogTemplate(templateId))
        for (const DialogItem& item : tmpl->items)
            ids.insert(item.id);
    return ids;
}

// The columns of a table whose registry entry names a control the dialog
// does not show: the dependant's duty of maintenance is kept with the
// family-bonus periods.
const std::set<std::string> kColumnsWithoutControl = {"Unterhaltspflicht"};

// The controls are listed per template, not per dialog. IDC_DB_LIST and the new, edit and delete
// buttons stand on several pages of the employee dialog, so a union over the pages would hide that
// one page lacks them. A control that moves to another page has to move in this map too.
TEST_F(EmployeeTest, EveryControlTheCodeTouchesIsOnItsTemplate)
{
    // clang-format off
    const std::map<UINT, std::vector<UINT>> touched = {
        {IDD_DIENSTNEHMER_LISTE, {IDC_DB_SEARCH, IDC_DB_LIST, IDC_DB_NEW, IDC_DB_EDIT, IDC_DB_DELETE, IDC_DN_SORTIERUNG,
                                  IDC_DN_AUSGEREIHT, IDOK}},
        {IDD_DIENSTNEHMER,       {IDC_DN_NR, IDC_DN_NACHNAME, IDC_DN_VORNAME, IDC_DN_TITEL_VORNE, IDC_DN_TITEL_HINTEN,
                                  IDC_DN_GEBURTSDATUM, IDC_DN_BERUF, IDC_DN_BETRIEB, IDC_DN_BETRIEB_EDIT,
                                  IDC_DN_GEMEINDE, IDC_DN_GEMEINDE_EDIT, IDC_DN_AUSGEREIHT, IDC_DB_TAB, IDOK,
                                  IDCANCEL}},
        {IDD_DN_ALLG,            {IDC_DN_STRASSE, IDC_DN_HAUSNUMMER, IDC_DN_STOCKTUER, IDC_DN_LAND, IDC_DN_PLZ,
                                  IDC_DN_ORT, IDC_DN_STAAT, IDC_DN_TELEFON1, IDC_DN_TELEFON2, IDC_DN_TELEFON3,
                                  IDC_DN_EMAIL, IDC_DN_GESCHLECHT_FIRST, IDC_DN_WEIBLICH, IDC_DN_DIVERS, IDC_DN_OFFEN,
                                  IDC_DN_INTER, IDC_DN_GESCHLECHT_LAST, IDC_DN_BEHINDERT, IDC_DN_BEHINDERT_SATZ,
                                  IDC_DN_PENSIONSSTICHTAG, IDC_DB_LIST, IDC_DB_NEW, IDC_DB_EDIT, IDC_DB_DELETE}},
        {IDD_DN_BEMERKUNG, {IDC_DN_BEMERKUNG_ALLG, IDC_DN_BEMERKUNG, IDC_DB_LIST, IDC_DB_NEW, IDC_DB_EDIT,
                            IDC_DB_DELETE}},
        {IDD_DN_KORE,      {IDC_DN_AUTOMKOSTENSTELLEN, IDC_DB_LIST, IDC_DB_NEW, IDC_DB_EDIT, IDC_DB_DELETE}},
        {IDD_DN_LOEHNE,    {IDC_DN_WOCHENSTUNDEN, IDC_DN_UESTTEILER, IDC_DN_MONATSTEILER, IDC_DN_TAGESTEILER,
                            IDC_DN_TEILZEIT, IDC_DN_MONATSENTGELT, IDC_DN_STUNDENENTGELT, IDC_DN_AUTOABRECHNUNG,
                            IDC_DN_FALLWEISE_ANZEIGEN, IDC_DN_SCHNITT1, IDC_DN_SCHNITT2, IDC_DN_SCHNITT3,
                            IDC_DN_SCHNITT4, IDC_DN_AUSZAHLUNGSTAG, IDC_DN_MONATSLETZTER, IDC_DB_LIST, IDC_DB_NEW,
                            IDC_DB_EDIT, IDC_DB_DELETE}},
        {IDD_DN_ANGEHOERIGE, {IDC_DB_LIST, IDC_DB_NEW, IDC_DB_EDIT, IDC_DB_DELETE}},
        {IDD_DN_SV,          {IDC_DN_KASSADGKONTO, IDC_DN_DIENSTVERH, IDC_DN_SZANSPRUCH, IDC_DN_ECARD, IDC_DN_ARBEITER,
                              IDC_DN_ANGESTELLTER, IDC_DN_LEHRLING_KEIN, IDC_DN_LEHRLING_1, IDC_DN_LEHRLING_2,
                              IDC_DN_LEHRLING_3, IDC_DN_LEHRLING_LETZTES, IDC_DN_LEHRLING_AB2016, IDC_DN_SVGRUPPE,
                              IDC_DN_BESCHAEFTIGUNGSGRUPPE, IDC_DN_SVNR, IDC_DN_PAUSCHALIERTE_DGA, IDC_DN_BONUS,
                              IDC_DN_GESCHAEFTSFUEHRER, IDC_DN_MVPFLICHTIG, IDC_DN_PVHALB, IDC_DN_AVENTFALL,
                              IDC_DN_PVENTFALLDNA, IDC_DN_AK, IDC_DN_WF, IDC_DN_LK, IDC_DN_SW, IDC_DN_IE, IDC_DN_NB,
                              IDC_DN_AKU, IDC_DN_AKU_MIN, IDC_DN_AKU_MAX, IDC_DN_AKU_PROZENT, IDC_DN_WFF,
                              IDC_DN_WFF_MIN, IDC_DN_WFF_MAX, IDC_DN_WFF_PROZENT, IDC_DN_SCHWERARBEIT,
                              IDC_DN_ARBEITSUEBERLASSUNG}},
        {IDD_DN_ABGABEN, {IDC_DN_LSTTYP, IDC_DN_PENDLERPAUSCHALE, IDC_DN_PENDLER_AUSMASS, IDC_DN_FANR,
                          IDC_DN_FASTEUERNR, IDC_DN_FREIBETRAG, IDC_DN_PENDLEREUROKM, IDC_DN_ABSETZ_KEIN,
                          IDC_DN_ALLEINVERDIENER, IDC_DN_ABSETZ_ALLEINERZIEHER, IDC_DN_ANZAHLKINDER, IDC_DN_GATTE_LABEL,
                          IDC_DN_GATTE, IDC_DN_DB, IDC_DN_DZ, IDC_DN_DZ_REDUZIERT, IDC_DN_KOMMST, IDC_DN_UBAHNST,
                          IDC_DN_UBAHNST_GRUND, IDC_DN_LANDARBEITERFREIBETRAG, IDC_DN_NUTZUNGWERKVERKEHR,
                          IDC_DN_NUTZUNGFIRMENKFZ, IDC_DN_GEWERKSCHAFT, IDC_DN_GEWERKSCHAFT_EDIT, IDC_DN_GWBFIX,
                          IDC_DN_GWBFIXBETRAG, IDC_DN_BRU, IDC_DN_BRUFIX, IDC_DN_BRUFIXBETRAG,
                          IDC_DN_NEUGRUENDUNGZEITRAUM}},
        {IDD_DN_BANK,          {IDC_DN_BANKKONTO, IDC_DN_BANKKONTO_EDIT, IDC_DN_BANK, IDC_DN_UEBERWEISUNG_INLAND,
                                IDC_DN_UEBERWEISUNG_SEPA, IDC_DN_UEBERWEISUNG_AUSLAND, IDC_DN_KONTONR, IDC_DN_BLZ,
                                IDC_DN_SEPAIBAN, IDC_DN_SEPABIC, IDC_DN_IBAN, IDC_DN_SWIFTCODE, IDC_DN_ISOCODE}},
        {IDD_ANGEHOERIGER,                  {IDC_ANG_NACHNAME, IDC_ANG_VORNAME, IDC_ANG_TITEL_VORNE,
                                             IDC_ANG_TITEL_HINTEN, IDC_ANG_GEBURTSDATUM, IDC_ANG_SVNR, IDC_ANG_PARTNER,
                                             IDC_ANG_KIND, IDC_ANG_ANDERER, IDC_ANG_BEFREIT, IDC_ANG_BEGRUENDUNG,
                                             IDC_ANG_ECARD, IDC_DB_TAB, IDOK, IDCANCEL}},
        {IDD_FAMILIENBONUS,     {IDC_FB_AB, IDC_FB_BIS, IDC_FB_KEIN, IDC_FB_GANZ, IDC_FB_HALB, IDC_FB_WOHNSITZSTAAT,
                                 IDC_FB_BEIHILFEBEZIEHER, IDC_FB_UNTERHALTSPFLICHT, IDC_FB_ZUSCHUSSKB, IDOK, IDCANCEL}},
        {IDD_ANG_FAMILIENBONUS, {IDC_DB_LIST, IDC_DB_NEW, IDC_DB_EDIT, IDC_DB_DELETE}},
        {IDD_DN_VORBEZUG,       {IDC_DN_VDBMGLJ6, IDC_DN_VDLSTMONATE, IDC_DN_VDBRUTTOSVSZ, IDC_DN_VDBRUTTOLSTSZ,
                                IDC_DN_VD67_1FREI, IDC_DN_VDJ6, IDC_DB_LIST, IDC_DB_NEW, IDC_DB_EDIT, IDC_DB_DELETE}},
        {IDD_KOSTANTEIL,       {IDC_KOSTANTEIL_KOSTENSTELLE, IDC_KOSTANTEIL_SATZ, IDOK, IDCANCEL}},
        {IDD_DN_ABFERTIGUNG,   {IDC_DN_ABFMONATSENTGELT, IDC_DN_ABFSONDERZAHLUNG, IDC_DN_ABFPROVISION,
                                IDC_DN_ABFUEBERSTUNDEN, IDC_DN_ABFSACHBEZUEGE, IDC_DN_ABFSCHNITT,
                                IDC_DN_ABFBERECHTIGTAB, IDC_DN_ABFWEITERBERECHNEN}},
        {IDD_DN_SONSTIGES,     {IDC_DN_REFERENZVSNRANF, IDC_DN_REFERENZ_WAEHLEN, IDC_DN_COV19KURZARBEIT,
                                IDC_DN_COV19BEGINN, IDC_DN_COV19BMGLSV, IDC_DN_COV19BMGLBV, IDC_DN_COV19BRUTTOBASIS}},
        {IDD_MELDUNG_REFERENZ, {IDC_DB_SEARCH, IDC_DB_LIST, IDC_MARK_ALL, IDC_MARK_NONE, IDOK, IDCANCEL}},
    };
    // clang-format on
    for (const auto& [templateId, ids] : touched) {
        // Built once for each template and then asked for each id. EXPECT lets the loop run on, so
        // one run lists the gaps of all the templates.
        const std::set<UINT> present = TemplateIds(templateId);
        for (UINT id : ids)
            EXPECT_TRUE(present.count(id)) << "template " << templateId << " lacks control " << id;
    }
    // The radio groups run over consecutive buttons, so that their index is
    // the value.
    const std::tuple<UINT, UINT, int> groups[] = {
        {IDD_DN_ALLG, IDC_DN_GESCHLECHT_FIRST, 6}, {IDD_DN_BANK, IDC_DN_UEBERWEISUNG_INLAND, 3},
        {IDD_DN_SV, IDC_DN_ARBEITER, 2},           {IDD_DN_SV, IDC_DN_LEHRLING_KEIN, 6},
        {IDD_DN_ABGABEN, IDC_DN_ABSETZ_KEIN, 3},   {IDD_ANGEHOERIGER, IDC_ANG_PARTNER, 3},
        {IDD_FAMILIENBONUS, IDC_FB_KEIN, 3},
    };
    for (const auto& [templateId, first, count] : groups) {
        const DialogTemplate* tmpl = FindDialogTemplate(templateId);
        // The init capture copies first into the lambda, because a structured binding cannot be
        // captured by name in C++17.
        auto at = std::find_if(tmpl->items.begin(), tmpl->items.end(),
                               [first = first](const DialogItem& item) { return item.id == first; });
        // Must hold before the next line reads the item: the end iterator cannot be dereferenced.
        ASSERT_NE(at, tmpl->items.end());
        // WS_GROUP on the first button opens the group; without it the buttons would belong to the
        // group of the items before them.
        EXPECT_TRUE(at->style & WS_GROUP);
        // Steps through the template's items and the ids together. Buttons with the right ids but
        // in another order, or with a different control between them, fail here.
        for (int i = 0; i < count; ++i, ++at)
            EXPECT_EQ(at->id, first + static_cast<UINT>(i));
    }
}

// The group combos of the social-insurance page drop their lists down
// 270 pixels wide.
TEST_F(EmployeeTest, TheGroupListsDropDownWide)
{
    // The page is created on its own, without the employee dialog around it, so the width has to
    // be set by the template or by creating the page, not by code of the record dialog.
    CDialog page(IDD_DN_SV);
    ASSERT_TRUE(page.Create(IDD_DN_SV));
    for (UINT combo : {IDC_DN_SVGRUPPE, IDC_DN_BESCHAEFTIGUNGSGRUPPE}) {
        // The cast gives null both for a missing control and for one of another class, so the
        // ASSERT below covers the two cases.
        auto* box = dynamic_cast<CComboBox*>(page.GetDlgItem(static_cast<int>(combo)));
        ASSERT_NE(box, nullptr) << combo;
        EXPECT_EQ(box->GetDroppedWidth(), 270) << combo;
    }
}

TEST_F(EmployeeTest, EveryColumnWithAControlIsOnItsDialog)
{
    // Pairs a registered table with the templates that together show its record. The pages are
    // written out here and not read from the registry, so a new page with bound columns must be
    // added to the list.
    struct Case {
        WORD table;
        std::vector<UINT> templates;  // the dialog and its pages
    };
    // clang-format off
    const std::vector<Case> cases = {
        {DBID_DIENSTNEHMER, {DBID_DIENSTNEHMER, IDD_DN_ALLG, IDD_DN_BEMERKUNG, IDD_DN_ANGEHOERIGE, IDD_DN_KORE,
                             IDD_DN_LOEHNE, IDD_DN_SV, IDD_DN_ABGABEN, IDD_DN_BANK, IDD_DN_VORBEZUG, IDD_DN_ABFERTIGUNG,
                             IDD_DN_SONSTIGES}},
        {DBID_ANGEHOERIGER,  {IDD_ANGEHOERIGER, IDD_ANG_FAMILIENBONUS}},
        {DBID_FAMILIENBONUS, {IDD_FAMILIENBONUS}},
    };
    // clang-format on
    for (const Case& c : cases) {
        // The union of all the templates of the case: a column is satisfied by a control on any of
        // them, whichever page that is.
        std::set<UINT> shown;
        for (UINT id : c.templates)
            for (UINT control : TemplateIds(id))
                shown.insert(control);
        // Stops the test when the table is not registered, since its fields are read through this
        // pointer.
        const CDBTableDesc* table = CTableRegistry::Find(c.table);
        ASSERT_NE(table, nullptr);
        std::vector<std::string> missing;
        for (WORD i = 0; i < table->nFields; ++i) {
            const CDBFieldDesc& field = table->pFields[i];
            // A column is missing when it has a control id, no template of the case shows that id
            // and it is not among the known exceptions. 0xFFFF stands for a column without a
            // control. The name is looked up last, so it is needed only for a column whose control
            // was not found.
            if (field.nCtrlId != 0xFFFF && !shown.count(field.nCtrlId) && !kColumnsWithoutControl.count(field.pszName))
                missing.push_back(field.pszName);
        }
        // Compared as a whole list, so that a failure prints all the missing column names of the
        // table and not just the first.
        EXPECT_EQ(missing, std::vector<std::string>{}) << "table " << c.table;
    }
    // The cost share is not among the cases above, so its two controls are asked for by name.
    const std::set<UINT> share = TemplateIds(IDD_KOSTANTEIL);
    EXPECT_TRUE(share.count(IDC_KOSTANTEIL_KOSTENSTELLE) && share.count(IDC_KOSTANTEIL_SATZ));
}

// Laid out by the model's estimates, no two controls of a dialog or page
// overlap and none is cut off.
TEST_F(EmployeeTest, TheDialogsAreTidy)
{
    // Joins the faults into one text with a line for each. An empty text means a tidy dialog, and
    // on a failure the comparison prints the faults themselves.
    auto faults = [](CWnd& wnd) {
        std::string text;
        for (const std::string& fault : CheckDialogLayout(wnd))
            text += fault + "\n";
        return text;
    };
    RunList([&](CDialog& d) { EXPECT_EQ(faults(d), ""); });
    // The record dialog is checked first page by page and then serves to open the dialogs below
    // it. The order at the end counts: each inner dialog is cancelled in its own handler before
    // the record dialog is cancelled.
    RunNewRecord([&](CDialog& r) {
        // A cast to a reference throws when the dialog is not a CDBDlg, so the page calls below
        // need no null check.
        auto& dlg = dynamic_cast<CDBDlg&>(r);
        for (int i = 0; i < dlg.GetPageCount(); ++i) {
            // Page is called here for its effect only and its result is dropped; further down its
            // result is the dialog that gets the click. The check then takes the whole record
            // dialog r, so the controls around the page are measured against it on each round.
            Page(r, dlg.GetPage(i)->GetDlgID());
            EXPECT_EQ(faults(r), "") << "page " << dlg.GetPage(i)->GetDlgID();
        }
        // The handler is registered before the click that opens the dialog, and it closes the
        // dialog itself with Cancel, so no cost share is saved.
        ui.OnDialog(IDD_KOSTANTEIL, [&](CDialog& share) {
            EXPECT_EQ(faults(share), "");
            ui.PressCancel(share);
        });
        ui.Click(Page(r, IDD_DN_KORE), IDC_DB_NEW);
        // Two dialogs deep: the handler for the family bonus is registered inside the one for the
        // dependant, ahead of the click on that dialog's page. They close from the inside out, the
        // bonus first, then the dependant.
        ui.OnDialog(IDD_ANGEHOERIGER, [&](CDialog& dependant) {
            EXPECT_EQ(faults(dependant), "");
            ui.OnDialog(IDD_FAMILIENBONUS, [&](CDialog& bonus) {
                EXPECT_EQ(faults(bonus), "");
                ui.PressCancel(bonus);
            });
            ui.Click(Page(dependant, IDD_ANG_FAMILIENBONUS), IDC_DB_NEW);
            ui.PressCancel(dependant);
        });
        ui.Click(Page(r, IDD_DN_ANGEHOERIGE), IDC_DB_NEW);
        // Cancelled as well, so the new employee used for the layout check is not saved.
        ui.PressCancel(r);
    });
}

}  // namespace
