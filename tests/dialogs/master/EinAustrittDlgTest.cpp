// The record dialog of an employment period (template 184 with seven pages,
// template 306 for casual workers), driven like a user: its templates, the
// save check as a table of cases (each refusal with its message word for
// word and the control that gets the focus), and the enable rules of the
// pages that decide which date ranges are asked.
#include "tests/dialogs/master/EmployeeFixture.h"

#include "db/DBData.h"
#include "db/TableIds.h"
#include "db/TableRegistry.h"
#include "db/TypePtr.h"
#include "dialogs/master/employee/EmployeeIds.h"
#include "dialogs/master/employment/EinAustrittDefaults.h"
#include "dialogs/master/employment/EinAustrittStammDlg.h"
#include "forms/DBPageDlg.h"
#include "forms/WndDBExt.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DialogLayout.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/ListCtrl.h"
#include "values/TypeBool.h"
#include "values/TypeDate.h"
#include "values/TypeNum.h"
#include "values/TypeText.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

std::set<UINT> TemplateControlIds(UINT templateId)
{
    std::set<UINT> ids;
    if (const DialogTemplate* tmpl = FindDialogTemplate(templateId))
        for (const DialogItem& item : tmpl->items)
            ids.insert(item.id);
    return ids;
}

// A user's input: typed into an edit, picked (by the start of its text)
// from a combo box, or a check box "x" ticked, "-" unticked, "?" the third
// state; a radio button is clicked with "x".
struct Input {
    WORD page;
    UINT ctrl;
    std::string value;
};

// The page control or, in the one-page form, the dialog's own.
CWnd& FieldHost(CDialog& d, WORD page)
{
    auto& dlg = dynamic_cast<CEinAustrittStammDlg&>(d);
    if (dlg.IsFallweise())
        return d;
    CDBPageDlg* pPage = dlg.FindPage(page);
    EXPECT_NE(pPage, nullptr) << "page " << page;
    return *pPage;
}

const char* const kExitReason28 = "Der Abmeldegrund 28 darf ab dem 1.1.2010 nicht mehr verwendet werden!";
const char* const kExitReason26 = "Der Abmeldegrund 26 darf ab dem 1.7.2010 nicht mehr verwendet werden!";
const char* const kNoMalus = "Ab dem 1.9.2009 darf kein Malus mehr verhängt werden!";
const char* const kMalusBase = "Es muss ein Wert für 'Beitragsgrundlage Malus' eingegeben werden!";
const char* const kExitBeforeEntry = "Das Austrittsdatum darf nicht vor dem Eintrittsdatum liegen!";
const char* const kLastPay =
    "Bitte geben Sie das volle gebührende Entgelt exkl. SZ im Feld \"zuletzt bezogenes Entgelt\" an!";
const char* const kBothEnds =
    "Bitte geben Sie sowohl das Ende des Beschäftigungsverhältnisses als auch das Ende des Entgeltanspruches ein!";
const char* const kLevy = "Wählen Sie bitte aus, ob für diesen Dienstnehmer die Auflösungsabgabe abgeführt werden muss!";
const char* const kMVBisMissing = "Bitte geben Sie ein Datum für 'Ende der Zahlung des BV-Beitrages' ein!";
const char* const kMVBisWithoutVon = "Da kein Datum für 'BV-Beitragszahlung ab' eingegeben wurde, darf auch kein "
                                     "Datum für 'Ende der Zahlung des BV-Beitrages' eingegeben werden!";
const char* const kBothDates = "Es muss sowohl das Von-Datum als auch das Bis-Datum eingegeben werden!";
const char* const kBisAfterVon = "Das Bis-Datum muss nach dem Von-Datum liegen!";
const char* const kLehrzeitEnde =
    "Wenn das Ende der Lehrzeit eingeben wurde, muss auch der Beginn der Lehrzeit eingegeben werden!";
const char* const kLehrjahrBis =
    "Es muss sowohl der Beginn der Lehrzeit als auch das Ende des 1. Lehrjahres eingegeben werden!";
const char* const kReduced = "Bei Änderungen im Bereich der SV sind immer alle Werte anzugeben "
                             "(„Beschäftigungsbereich“, „Geringfügigkeit“ und „Freier Dienstvertrag“), auch wenn "
                             "sich nur ein Wert verändert.";
const char* const kCasualMonth = "Das Austrittsdatum darf bei fallweisen Beschäftigten nicht in einem anderen Monat "
                                 "wie das Eintrittsdatum liegen!";
const char* const kKrankGTage = "Zum Senden der Arbeits- & Entgeltbestätigung für Krankengeld müssen die "
                                "Beschäftigungstage/Woche angegeben werden!";
const char* const kKrankGAussprache = "Bei Angabe des Abmeldegrundes 01 oder 03 ist für die \"Aussprache der Lösung "
                                      "des Beschäftigungsverhältnisses\" zwingend ein Datum anzugeben!";
const char* const kWochGVerdienst = "Zum Senden der Arbeits- & Entgeltbestätigung für Wochengeld muss eines der "
                                    "Felder \"Arbeitsverdienst (inkl. Trinkgeld) ... Brutto/Netto\" angegeben werden!";
const char* const kErsatzVon = "Bitte geben Sie einen Beginn für die Zahlung der Ersatzleistung an!";
const char* const kSachbezuege = "Es muss ein Wert für 'Text Sachbezüge' eingegeben werden, wenn Sachbezüge "
                                 "eingegeben werden (und umgekehrt)!";

class EinAustrittDlg : public EmployeeTest {
protected:
    // Opens the period (entry 01.01.2009, no exit) of a new employee, enters
    // the inputs, presses OK and hands the dialog to `check` while it is
    // still open; then Cancel.
    // The stored row may carry more columns; seed writes rows of the period.
    void Run(BOOL bCasual, const std::vector<Input>& inputs, const std::function<void(CDialog&)>& check,
             const TRecordValues& stored = {}, const std::function<void(LONG)>& seed = nullptr)
    {
        m_employee = AddEmployee({{"Nr", std::to_string(++m_nr)}, {"Nachname", "Huber"}, {"Vorname", "Anna"},
                                  {"Geburtsdatum", "01.01.1980"}, {"Strasse", "Hauptstraße"}, {"Ort", "Graz"}});
        TRecordValues values = {{"DienstnehmerNr", std::to_string(m_employee)}, {"Eintritt", "01.01.2009"},
                                {"Gesetz", "1"}};
        values.insert(values.end(), stored.begin(), stored.end());
        const LONG key = InsertRecord(db, DBID_EINAUSTRITT, values);
        if (seed)
            seed(key);
        CDBData period(DBID_EINAUSTRITT, &db);
        ASSERT_TRUE(period.SeekKey(key));
        CEinAustrittStammDlg dlg(&period, nullptr, 0, bCasual, CDateTime(1980, 1, 1), CDateTime(2009, 1, 1),
                                 CTypePtr<CSDate>(&period, "Austritt"));
        ui.OnDialog(bCasual ? 306 : 184, [&](CDialog& d) {
            for (const Input& in : inputs)
                Enter(d, in);
            ui.ClearMessages();
            ui.PressOK(d);
            check(d);
            if (!d.IsEnded())
                ui.PressCancel(d);
        });
        dlg.DoModalEx(bCasual ? 306 : -1);
    }

    void Enter(CDialog& d, const Input& in)
    {
        if (!dynamic_cast<CEinAustrittStammDlg&>(d).IsFallweise())
            Page(d, in.page);
        CWnd& host = FieldHost(d, in.page);
        CWnd* pControl = host.GetDlgItem(static_cast<int>(in.ctrl));
        ASSERT_NE(pControl, nullptr) << in.ctrl;
        CWnd& control = *pControl;
        if (auto* combo = dynamic_cast<CComboBox*>(&control)) {
            const int index = combo->FindString(-1, in.value);
            ASSERT_GE(index, 0) << in.value;
            ui.Select(host, static_cast<int>(in.ctrl), index);
        } else if (in.value == "x" || in.value == "-" || in.value == "?") {
            if ((control.GetStyle() & 0xF) == BS_AUTORADIOBUTTON)
                ui.Click(host, static_cast<int>(in.ctrl));
            else
                ui.SetCheck(host, static_cast<int>(in.ctrl),
                            in.value == "x" ? BST_CHECKED : in.value == "-" ? BST_UNCHECKED : BST_INDETERMINATE);
        } else {
            ui.Type(host, static_cast<int>(in.ctrl), in.value);
        }
    }

    int m_nr = 0;
    LONG m_employee = 0;
};

// An exit that passes the exit rules (levy decided, last pay given), after
// the other inputs (a reason chosen sets the levy's default).
std::vector<Input> Exit(const std::string& date, std::vector<Input> more = {})
{
    for (const Input& exit : {Input{186, 1141, date}, Input{186, 1463, date}, Input{186, 2401, "-"},
                              Input{186, 1464, "2000"}})
        more.push_back(exit);
    return more;
}

TEST_F(EinAustrittDlg, TheTemplatesHoldWhatTheCodeTouches)
{
    const std::map<UINT, std::vector<UINT>> touched = {
        {184, {IDC_DB_TAB, IDOK, IDCANCEL}},
        {306, {1140, 1849, 1488, 1489, 1430, 1431, 1433, 1141, 1850, 1464, 1711, 1710, IDOK, IDCANCEL}},
        {185, {1140, 1513, 1957, 1438, 2231, 1426, 1427, 1429, 1488, 1489, 1431, 1433, 1991, 1435, 1436, 1856,
               2233}},
        {263, {1599, 4203, 2293, 1760, 1864, 1865, 1761, 1763, 1762, 1866, 1765, 1766, 1857, 1867, 1868, 1869,
               1870, 1759, 1769, 1770, 1771, 1772, 1773, 1767, 1768, 2004, 2005, 2006, 4213, 4214, 4215, 4216}},
        {186, {1141, 1463, 1464, 1157, 1302, 1439, 1711, 1850, 2232, 2401, 1953, 1954, 1428, 1432, 1434, 1443,
               1955, 1956, 1462, 2003, 2234, 1595, 1610}},
        {187, {1577, 1578, 1579, 1580, 1581, 1582}},
        {188, {4278, 1971, 1928, 1934, 1935, 1946, 4276, 1972, 2350, 2351, 4097, 4258, 4259, 1950, 1879}},
        {326, {4137, 4138, 4110, 4111, 4112, 4115, 4099, 4113, 4114, 4139, 4100, 4101, 4102, 4103, 4131, 4104,
               4130, 4260, 4261, 4273, 4274, 4275, 4105, 4106, 4116, 4117, 4118, 4119, 4120, 4121, 4122, 4123,
               4124, 4125, 4126, 4127, 4128, 4129, 4142, 4108, 4107, 4262, 4263, 4132, 4133, 4134, 4140, 4141,
               4135, 4136, 4279}},
        {322, {2259, 2260, IDOK, IDCANCEL}},
        {402, {4205, 4206, 4207, 4208}},
    };
    for (const auto& [templateId, ids] : touched) {
        const std::set<UINT> present = TemplateControlIds(templateId);
        for (UINT id : ids)
            EXPECT_TRUE(present.count(id)) << "template " << templateId << " lacks control " << id;
    }
    EXPECT_FALSE(TemplateControlIds(306).count(IDC_DB_TAB));
    // The radio groups run over consecutive buttons, so that their index is
    // the value.
    for (const auto& [templateId, first, count] :
         {std::tuple{186u, 1610u, 6}, std::tuple{187u, 1583u, 8}, std::tuple{187u, 1610u, 6},
          std::tuple{187u, 1616u, 4}, std::tuple{188u, 1968u, 3}, std::tuple{188u, 4256u, 2},
          std::tuple{188u, 4258u, 2}, std::tuple{188u, 1924u, 2}, std::tuple{188u, 1926u, 2},
          std::tuple{188u, 2352u, 6}, std::tuple{326u, 4260u, 2}, std::tuple{326u, 4262u, 2},
          std::tuple{326u, 4132u, 3}, std::tuple{326u, 4140u, 2}}) {
        const DialogTemplate* tmpl = FindDialogTemplate(templateId);
        ASSERT_NE(tmpl, nullptr);
        auto at = std::find_if(tmpl->items.begin(), tmpl->items.end(),
                               [first = first](const DialogItem& item) { return item.id == first; });
        ASSERT_NE(at, tmpl->items.end());
        EXPECT_TRUE(at->style & WS_GROUP) << first;
        for (int i = 0; i < count; ++i, ++at)
            EXPECT_EQ(at->id, first + static_cast<UINT>(i)) << "group " << first;
    }
    // Every column with a control is on a page, but the few the
    // confirmation for sickness benefit keeps without one (the commission
    // flag among them).
    const std::set<std::string> notOnAPage = {"GeldbezuegeTrinkg", "GeldbezuegeProv",  "GeldbezuegeSonst",
                                              "SachbezuegeTage",   "SachbezuegeText2", "SachbezuegeText3",
                                              "Provision"};
    std::set<UINT> shown;
    for (UINT id : {185u, 263u, 186u, 187u, 188u, 326u, 402u})
        for (UINT control : TemplateControlIds(id))
            shown.insert(control);
    const CDBTableDesc* table = CTableRegistry::Find(DBID_EINAUSTRITT);
    ASSERT_NE(table, nullptr);
    std::vector<std::string> missing;
    for (WORD i = 0; i < table->nFields; ++i) {
        const CDBFieldDesc& field = table->pFields[i];
        if (field.nCtrlId != 0xFFFF && !shown.count(field.nCtrlId) && !notOnAPage.count(field.pszName))
            missing.push_back(field.pszName);
    }
    EXPECT_EQ(missing, std::vector<std::string>{});
}

// The full layout opens with its seven pages, the casual workers' form with
// none; both are tidy.
TEST_F(EinAustrittDlg, BothLayoutsOpenTidy)
{
    auto faults = [](CWnd& wnd) {
        std::string text;
        for (const std::string& fault : CheckDialogLayout(wnd))
            text += fault + "\n";
        return text;
    };
    Run(FALSE, {}, [&](CDialog& d) {
        auto& dlg = dynamic_cast<CDBDlg&>(d);
        ASSERT_EQ(dlg.GetPageCount(), 7);
        for (int i = 0; i < dlg.GetPageCount(); ++i) {
            Page(d, dlg.GetPage(i)->GetDlgID());
            EXPECT_EQ(faults(d), "") << "page " << dlg.GetPage(i)->GetDlgID();
        }
    });
    Run(TRUE, {}, [&](CDialog& d) {
        EXPECT_EQ(dynamic_cast<CDBDlg&>(d).GetPageCount(), 0);
        EXPECT_EQ(faults(d), "");
    });
}

// The lists of the long code combos drop down wider than their boxes, in
// both layouts, as their templates say.
TEST_F(EinAustrittDlg, TheLongCodeListsDropDownWide)
{
    const struct {
        WORD page;
        UINT combo;
        int width;
    } cases[] = {{185, 1488, 380}, {185, 1991, 750}, {188, 2350, 380}, {326, 4139, 380}};
    auto dropped = [](CWnd& host, UINT combo) {
        auto* box = dynamic_cast<CComboBox*>(host.GetDlgItem(static_cast<int>(combo)));
        return box ? box->GetDroppedWidth() : -1;
    };
    Run(FALSE, {}, [&](CDialog& d) {
        for (const auto& c : cases)
            EXPECT_EQ(dropped(FieldHost(d, c.page), c.combo), c.width) << c.combo;
    });
    Run(TRUE, {}, [&](CDialog& d) { EXPECT_EQ(dropped(d, 1488), 380); });
}

// The save check: the first rule that fails shows its message and moves the
// focus; a period that passes every rule closes the dialog.
TEST_F(EinAustrittDlg, TheSaveCheckRefusesWithItsMessageAndFocus)
{
    struct Case {
        const char* name;
        BOOL casual;
        std::vector<Input> inputs;
        const char* message;  // nullptr: saved
        WORD page;
        UINT focus;
    };
    const std::vector<Case> cases = {
        {"no exit at all", FALSE, {}, nullptr, 0, 0},
        {"reason 28 in 2024", FALSE, Exit("15.03.2024", {{186, 1157, "28"}}), kExitReason28, 186, 1157},
        {"reason 28 to the end of 2009", FALSE, Exit("31.12.2009", {{186, 1157, "28"}}), nullptr, 0, 0},
        {"reason 26 from July 2010", FALSE, Exit("01.07.2010", {{186, 1157, "26"}}), kExitReason26, 186, 1157},
        {"reason 26 to June 2010", FALSE, Exit("30.06.2010", {{186, 1157, "26"}}), nullptr, 0, 0},
        {"malus on 31.08.2009", FALSE, Exit("31.08.2009", {{186, 1302, "x"}, {186, 1439, "1500"}}), nullptr, 0, 0},
        {"malus without its base", FALSE, Exit("31.08.2009", {{186, 1302, "x"}}), kMalusBase, 186, 1439},
        {"malus on 01.09.2009", FALSE, Exit("01.09.2009", {{186, 1302, "x"}, {186, 1439, "1500"}}), kNoMalus, 186,
         1302},
        {"exit on the entry day", FALSE, Exit("01.01.2009"), nullptr, 0, 0},
        {"exit before the entry", FALSE, Exit("31.12.2008"), kExitBeforeEntry, 186, 1141},
        {"exit without the end of pay", FALSE, {{186, 1141, "15.03.2024"}, {186, 2401, "-"}}, kBothEnds, 186, 1463},
        {"end of pay 31.12.2018 needs the last pay", FALSE,
         {{186, 1141, "31.12.2018"}, {186, 1463, "31.12.2018"}, {186, 2401, "-"}}, kLastPay, 186, 1464},
        {"end of pay 01.01.2019 does not", FALSE,
         {{186, 1141, "01.01.2019"}, {186, 1463, "01.01.2019"}, {186, 2401, "-"}}, nullptr, 0, 0},
        {"levy undecided on 31.12.2019", FALSE,
         {{186, 1141, "31.12.2019"}, {186, 1463, "31.12.2019"}, {186, 2401, "?"}}, kLevy, 186, 2401},
        {"levy undecided on 01.01.2020", FALSE,
         {{186, 1141, "01.01.2020"}, {186, 1463, "01.01.2020"}, {186, 2401, "?"}}, nullptr, 0, 0},
        {"provisions start without end, exit entered", FALSE, Exit("15.03.2024", {{185, 1849, "01.01.2009"}}),
         kMVBisMissing, 186, 1850},
        {"provisions end without start", FALSE, Exit("15.03.2024", {{186, 1850, "15.03.2024"}}), kMVBisWithoutVon,
         186, 1850},
        {"provisions start, no exit data", FALSE, {{185, 1849, "01.01.2009"}}, nullptr, 0, 0},
        {"benefits in kind without their text", FALSE, {{185, 1440, "100"}}, kSachbezuege, 185, 1438},
        {"last benefits in kind without their text", FALSE, Exit("15.03.2024", {{186, 1710, "100"}}), kSachbezuege,
         186, 1711},
        {"end of apprenticeship without its start", FALSE, {{185, 1429, "31.08.2012"}}, kLehrzeitEnde, 185, 1426},
        {"apprenticeship and first year, no end", FALSE, {{185, 1426, "01.09.2009"}, {185, 1427, "31.08.2010"}},
         nullptr, 0, 0},
        {"apprenticeship without the first year", FALSE, {{185, 1426, "01.09.2009"}}, kLehrjahrBis, 185, 1427},
        {"previous service in the wrong order", FALSE,
         Exit("15.03.2024", {{186, 1953, "01.02.2008"}, {186, 1954, "01.01.2008"}}), kBisAfterVon, 186, 1954},
        {"previous service on one day", FALSE,
         Exit("15.03.2024", {{186, 1953, "01.01.2008"}, {186, 1954, "01.01.2008"}}), nullptr, 0, 0},
        {"notice compensation without its end", FALSE, Exit("15.03.2024", {{186, 1428, "01.03.2024"}}), kBothDates,
         186, 1432},
        {"maternity leave while the reason is another (bis disabled)", FALSE, {{187, 1583, "x"}}, nullptr, 0, 0},
        {"maternity leave for its reason", FALSE, {{187, 1590, "x"}, {187, 1581, "01.02.2024"}}, kBothDates, 187,
         1582},
        {"illness dates while the confirmation is off (bis disabled)", FALSE, {}, nullptr, 0, 0},
        {"holiday compensation paid without its start", FALSE,
         Exit("15.03.2024", {{186, 1610, "x"}, {186, 1595, "5"}}), kErsatzVon, 186, 1434},
        {"only Geringfügigkeit from 2019", FALSE, {{263, 1599, "01.01.2019"}, {263, 4214, "x"}}, kReduced, 263,
         4213},
        {"all three from 2019", FALSE,
         {{263, 1599, "01.01.2019"}, {263, 4213, "x"}, {263, 4214, "x"}, {263, 4215, "x"}}, nullptr, 0, 0},
        {"none from 2019", FALSE, {{263, 1599, "01.01.2019"}}, nullptr, 0, 0},
        {"only one up to 2018", FALSE, {{263, 1599, "31.12.2018"}, {263, 4214, "x"}}, nullptr, 0, 0},
        {"sickness confirmation without working days", FALSE, {{188, 4278, "x"}}, kKrankGTage, 185, 1513},
        {"sickness confirmation, reason 01 from 2025 without the talk", FALSE,
         Exit("15.01.2025",
              {{185, 1513, "5"}, {185, 1957, "7"}, {188, 4278, "x"}, {188, 1971, "15.01.2025"},
               {188, 1928, "15.01.2025"}, {188, 1934, "01.01.2025"}, {188, 1935, "15.01.2025"},
               {188, 1946, "1000"}, {188, 1972, "15.01.2025"}, {188, 2350, "01"}}),
         kKrankGAussprache, 188, 4276},
        {"maternity confirmation without earnings", FALSE,
         {{185, 1513, "5"}, {185, 1957, "7"}, {326, 4279, "x"}, {326, 4138, "01.03.2024"},
          {326, 4100, "01.12.2023"}, {326, 4101, "29.02.2024"}},
         kWochGVerdienst, 326, 4102},
        {"casual: exit in the next month", TRUE, {{0, 1141, "01.02.2009"}}, kCasualMonth, 0, 1141},
        {"casual: exit in the entry month", TRUE, {{0, 1141, "31.01.2009"}}, nullptr, 0, 0},
        {"casual: no exit, no end of provisions", TRUE, {}, nullptr, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Run(c.casual, c.inputs, [&](CDialog& d) {
            if (!c.message) {
                EXPECT_TRUE(d.IsEnded()) << ui.LastMessage();
                return;
            }
            EXPECT_FALSE(d.IsEnded());
            EXPECT_EQ(ui.LastMessage(), c.message);
            EXPECT_EQ(ui.Messages().size(), 1u);
            EXPECT_EQ(CWnd::GetFocus(), FieldHost(d, c.page).GetDlgItem(static_cast<int>(c.focus)));
        });
    }
}

// The rules of the pages that the save check relies on: the work
// certificate's reason opens its details, the sickness confirmation's box
// its controls, and "Werktage" is mirrored between pages 186 and 187 both
// ways without the two edits calling each other endlessly.
TEST_F(EinAustrittDlg, ThePageRulesOpenWhatTheirChoiceNeeds)
{
    Run(FALSE, {}, [&](CDialog& d) {
        auto enabled = [&](WORD page, UINT id) {
            return FieldHost(d, page).GetDlgItem(static_cast<int>(id))->IsWindowEnabled();
        };
        for (const auto& [radio, open] :
             {std::pair{1583u, std::vector<UINT>{}}, std::pair{1587u, std::vector<UINT>{1577}},
              std::pair{1588u, std::vector<UINT>{1578}}, std::pair{1590u, std::vector<UINT>{1579, 1580, 1581, 1582}}}) {
            Enter(d, {187, radio, "x"});
            for (UINT id : {1577u, 1578u, 1579u, 1580u, 1581u, 1582u})
                EXPECT_EQ(enabled(187, id), std::count(open.begin(), open.end(), id) == 1) << radio << " " << id;
            if (!open.empty()) {
                EXPECT_EQ(CWnd::GetFocus(), FieldHost(d, 187).GetDlgItem(static_cast<int>(open.front())));
            }
        }
        EXPECT_FALSE(enabled(188, 1934));
        Enter(d, {188, 4278, "x"});
        EXPECT_TRUE(enabled(188, 1934));
        EXPECT_FALSE(enabled(188, 2350));  // until "gelöst mit" holds a date
        EXPECT_FALSE(enabled(188, 4258));  // until benefits in kind are ticked
        Enter(d, {188, 1972, "31.03.2024"});
        EXPECT_TRUE(enabled(188, 2350));
        Enter(d, {188, 4097, "x"});
        EXPECT_TRUE(enabled(188, 4258));
        Enter(d, {188, 4278, "-"});
        EXPECT_FALSE(enabled(188, 1934));
        EXPECT_TRUE(enabled(188, 4258));  // keeps the state its own rule gave it

        Enter(d, {186, 1610, "x"});
        Enter(d, {186, 1595, "5"});
        EXPECT_EQ(FieldHost(d, 187).GetDlgItemText(1595), "5");
        Enter(d, {187, 1595, "7"});
        EXPECT_EQ(FieldHost(d, 186).GetDlgItemText(1595), "7");
        Enter(d, {187, 1611, "x"});
        EXPECT_FALSE(enabled(186, 1595));
        EXPECT_FALSE(enabled(187, 1595));
    });
}

// The deregistration reason on page 186 gives the reason of the sickness
// confirmation, whether the end under labour law is printed, and the
// levy's default; "sonstige Gründe:" is open for reason 0 only.
TEST_F(EinAustrittDlg, TheDeregistrationReasonSetsItsFollowers)
{
    struct Case {
        const char* reason;
        LONG grundAE;
        const char* grundAEText;
        int levy;
        int printEnd;
        bool otherOpen;
    };
    const Case cases[] = {
        {"13", 0, "13 Tod des Dienstnehmers", BST_UNCHECKED, BST_CHECKED, false},
        {"01", 1, "", BST_INDETERMINATE, BST_CHECKED, false},
        {"07", 7, "", BST_UNCHECKED, BST_UNCHECKED, false},
        {"00", 0, "", BST_INDETERMINATE, BST_CHECKED, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        Run(FALSE, {}, [&](CDialog& d) {
            Enter(d, {186, 1157, c.reason});
            CDBData* r = dynamic_cast<CDBDlg&>(d).GetRecord();
            CWnd& page = FieldHost(d, 186);
            EXPECT_EQ(CTypePtr<CKey>(r, "GrundAEBestaetigung").GetValue(), c.grundAE);
            EXPECT_EQ(CTypePtr<CBaseText>(r, "GrundAEBestaetigungText").GetValue(), c.grundAEText);
            EXPECT_EQ(page.IsDlgButtonChecked(2401), c.levy);
            EXPECT_EQ(page.IsDlgButtonChecked(2003), c.printEnd);
            EXPECT_EQ(page.GetDlgItem(1462)->IsWindowEnabled(), c.otherOpen);
            if (c.otherOpen) {
                EXPECT_EQ(CWnd::GetFocus(), page.GetDlgItem(1462));
            }
            // Page 188 shows the reason and opens its text for reason 0.
            CWnd& krankG = FieldHost(d, 188);
            EXPECT_EQ(krankG.GetDlgItemText(2351), c.grundAEText);
        }, {{"Austritt", "31.03.2024"}, {"Entgeltanspruch", "31.03.2024"}, {"Grund", "4"}});
    }
}

// Opening a period: a stored exit keeps its levy decision, a period without
// one gets the default of its reason.
TEST_F(EinAustrittDlg, TheLevyDefaultAppliesToAnExitNotYetStored)
{
    const struct {
        const char* name;
        TRecordValues stored;
        int levy;
    } cases[] = {
        {"stored exit, levy due", {{"Austritt", "31.03.2024"}, {"Grund", "13"}, {"AufloesungsAbgabe", "J"}},
         BST_CHECKED},
        {"no exit, reason 13", {{"Grund", "13"}, {"AufloesungsAbgabe", "J"}}, BST_UNCHECKED},
        {"no exit, reason 1", {{"Grund", "1"}, {"AufloesungsAbgabe", "N"}}, BST_INDETERMINATE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Run(FALSE, {}, [&](CDialog& d) { EXPECT_EQ(FieldHost(d, 186).IsDlgButtonChecked(2401), c.levy); }, c.stored);
    }
}

// Page 185: the participation and the registration correction open their
// fields; the correction takes the entry date. Page 186: the malus opens
// its base, the deregistration correction takes the end of pay.
TEST_F(EinAustrittDlg, TheRegistrationPagesOpenTheirDetails)
{
    Run(FALSE, {}, [&](CDialog& d) {
        CWnd& anmeldung = FieldHost(d, 185);
        CWnd& abmeldung = FieldHost(d, 186);
        auto enabled = [](CWnd& page, UINT id) { return page.GetDlgItem(static_cast<int>(id))->IsWindowEnabled(); };
        EXPECT_FALSE(enabled(anmeldung, 1436));
        EXPECT_FALSE(enabled(anmeldung, 2231));
        EXPECT_FALSE(enabled(abmeldung, 1439));
        EXPECT_FALSE(enabled(abmeldung, 2232));

        Enter(d, {185, 1435, "x"});
        EXPECT_TRUE(enabled(anmeldung, 1436));
        EXPECT_TRUE(enabled(anmeldung, 1856));
        EXPECT_EQ(CWnd::GetFocus(), anmeldung.GetDlgItem(1436));
        Enter(d, {185, 1435, "-"});
        EXPECT_FALSE(enabled(anmeldung, 1856));

        Enter(d, {185, 2233, "x"});
        EXPECT_TRUE(enabled(anmeldung, 2231));
        EXPECT_EQ(anmeldung.GetDlgItemText(2231), "01.01.2009");
        Enter(d, {185, 2231, "01.12.2008"});
        Enter(d, {185, 2233, "-"});
        Enter(d, {185, 2233, "x"});
        EXPECT_EQ(anmeldung.GetDlgItemText(2231), "01.12.2008");  // a date of the clerk's is kept

        Enter(d, {186, 1302, "x"});
        EXPECT_TRUE(enabled(abmeldung, 1439));
        EXPECT_EQ(CWnd::GetFocus(), abmeldung.GetDlgItem(1439));

        Enter(d, {186, 2234, "x"});
        EXPECT_TRUE(enabled(abmeldung, 2232));
    }, {{"Austritt", "31.03.2024"}, {"Entgeltanspruch", "30.04.2024"}});
}

// Page 263: the change date opens the change registration of its time;
// "Felder leeren" clears every change and closes both.
TEST_F(EinAustrittDlg, TheChangeDateOpensItsRegistration)
{
    Run(FALSE, {}, [&](CDialog& d) {
        CDBData* r = dynamic_cast<CDBDlg&>(d).GetRecord();
        CWnd& page = FieldHost(d, 263);
        auto enabled = [&](UINT id) { return page.GetDlgItem(static_cast<int>(id))->IsWindowEnabled(); };
        // The date is taken when the focus leaves it.
        auto changeDate = [&](const std::string& date) {
            Enter(d, {263, 1599, date});
            page.GetDlgItem(4203)->SetFocus();
        };
        changeDate("31.12.2018");
        EXPECT_TRUE(enabled(1760));
        EXPECT_TRUE(enabled(2005));
        EXPECT_FALSE(enabled(1766));  // until its box is ticked
        EXPECT_FALSE(enabled(4213));
        Enter(d, {263, 1765, "x"});
        EXPECT_TRUE(enabled(1766));
        EXPECT_EQ(CWnd::GetFocus(), page.GetDlgItem(1766));
        Enter(d, {263, 1760, "x"});
        Enter(d, {263, 1766, "01.12.2018"});

        changeDate("01.01.2019");
        EXPECT_FALSE(enabled(1760));
        EXPECT_FALSE(enabled(2005));
        EXPECT_TRUE(enabled(4213));
        EXPECT_TRUE(enabled(4216));
        Enter(d, {263, 4214, "x"});

        ui.Click(page, 2293);
        for (UINT id : {1760u, 1765u, 2004u, 4213u, 4214u})
            EXPECT_FALSE(enabled(id)) << id;
        EXPECT_EQ(page.GetDlgItemText(1599), "");
        EXPECT_EQ(page.IsDlgButtonChecked(1760), BST_UNCHECKED);
        EXPECT_EQ(page.IsDlgButtonChecked(4214), BST_UNCHECKED);
        for (const char* flag : {"NameAend", "SVGruppeAend", "Red_Geringfuegigkeit"})
            EXPECT_FALSE(CTypePtr<CBool>(r, flag).GetValue()) << flag;
        EXPECT_TRUE(r->FindField("SVGruppeAendVon")->IsEmpty());
        EXPECT_TRUE(CTypePtr<CSDate>(r, "Aenderung").IsEmpty());
    });
}

// Page 326: "pragmatisiert ab" fixes the reason, "nicht gelöst" empties it;
// the continued pay opens its kind and the kind its date.
TEST_F(EinAustrittDlg, TheMaternityConfirmationFollowsItsChoices)
{
    Run(FALSE, {}, [&](CDialog& d) {
        CDBData* r = dynamic_cast<CDBDlg&>(d).GetRecord();
        CWnd& page = FieldHost(d, 326);
        auto enabled = [&](UINT id) { return page.GetDlgItem(static_cast<int>(id))->IsWindowEnabled(); };
        EXPECT_FALSE(enabled(4138));
        Enter(d, {326, 4279, "x"});
        EXPECT_TRUE(enabled(4138));
        EXPECT_FALSE(enabled(4139));  // not resolved

        Enter(d, {326, 4112, "x"});  // "pragmatisiert ab"
        EXPECT_EQ(CTypePtr<CKey>(r, "WochGGrundAEBestaetigung").GetValue(), 10);
        EXPECT_FALSE(enabled(4139));
        EXPECT_TRUE(enabled(4099));
        EXPECT_EQ(CWnd::GetFocus(), page.GetDlgItem(4099));
        Enter(d, {326, 4111, "x"});  // "gelöst mit": the clerk chooses
        EXPECT_TRUE(enabled(4139));
        EXPECT_TRUE(enabled(4115));
        Enter(d, {326, 4110, "x"});  // "nicht gelöst"
        EXPECT_TRUE(CTypePtr<CKey>(r, "WochGGrundAEBestaetigung").IsEmpty());
        EXPECT_FALSE(enabled(4139));

        // Continued pay "kein": neither kind nor date.
        for (UINT id : {4140u, 4141u, 4135u, 4136u})
            EXPECT_FALSE(enabled(id)) << id;
        Enter(d, {326, 4133, "x"});
        Enter(d, {326, 4140, "x"});
        EXPECT_TRUE(enabled(4135));
        EXPECT_FALSE(enabled(4136));
        Enter(d, {326, 4141, "x"});
        EXPECT_FALSE(enabled(4135));
        EXPECT_TRUE(enabled(4136));
        Enter(d, {326, 4132, "x"});
        for (UINT id : {4140u, 4141u, 4135u, 4136u})
            EXPECT_FALSE(enabled(id)) << id;

        for (const auto& [box, opened] : {std::pair{4142u, 4108u}, std::pair{4130u, 4260u}, std::pair{4273u, 4274u}}) {
            EXPECT_FALSE(enabled(opened)) << box;
            Enter(d, {326, box, "x"});
            EXPECT_TRUE(enabled(opened)) << box;
        }
        Enter(d, {326, 4279, "-"});
        for (UINT id : {4138u, 4108u, 4274u, 4135u})
            EXPECT_FALSE(enabled(id)) << id;
    });
}

// Page 402: a reference of the employee's registrations (or
// deregistrations) is chosen; two chosen empty the field, closing keeps it.
TEST_F(EinAustrittDlg, TheReferenceIsChosenFromTheMessagesSent)
{
    const struct {
        UINT button;
        UINT edit;
        std::vector<int> rows;
        int close;
        const char* expected;
    } cases[] = {
        {4205, 4207, {0}, IDOK, "ANM-1"},
        {4205, 4207, {0, 1}, IDOK, ""},
        {4205, 4207, {1}, IDCANCEL, "vorher"},
        {4206, 4208, {0}, IDOK, "ABM-1"},
    };
    for (const auto& c : cases) {
        int shown = 0;
        Run(FALSE, {}, [&](CDialog& d) {
            for (const auto& [typ, text] : {std::pair{"M3", "ANM-1"}, std::pair{"M8", "ANM-2"},
                                            std::pair{"M4", "ABM-1"}, std::pair{"VS", "SONST"}})
                InsertRecord(db, DBID_MELDUNGREFERENZ, {{"DienstnehmerNr", std::to_string(m_employee)}, {"Typ", typ},
                                                        {"Zeitpunkt", "01.03.2024"}, {"Referenz", text}});
            CWnd& page = FieldHost(d, 402);
            Enter(d, {402, c.edit, "vorher"});
            ui.OnDialog(IDD_MELDUNG_REFERENZ, [&](CDialog& choice) {
                auto& list = *dynamic_cast<CListCtrl*>(choice.GetDlgItem(IDC_DB_LIST));
                shown = list.GetItemCount();
                for (size_t i = 0; i < c.rows.size(); ++i)
                    list.ClickItem(c.rows[i], i > 0);
                ui.Pump();
                ui.Click(choice, c.close);
            });
            ui.Click(page, static_cast<int>(c.button));
            EXPECT_EQ(page.GetDlgItemText(c.edit), c.expected) << c.button;
        });
        EXPECT_EQ(shown, c.button == 4205 ? 2 : 1);
    }
}

// The two notices at the end of the save never block it: an open
// garnishment dated up to the entry month of a new period, and a payroll
// already made for the month of an exit that changed.
TEST_F(EinAustrittDlg, TheGarnishmentAndExitMonthNoticesLetTheSaveGoOn)
{
    const char* const kGarnishment = "Bitte überprüfen Sie die Angaben der bereits vorhandenen Pfändungen des "
                                     "Dienstnehmers auf Korrektheit, bevor Sie für diesen Dienstehmer Abrechnungen "
                                     "anlegen!";
    const char* const kExitMonth = "Für das Austrittsmonat ist bereits eine Abrechnung angelegt. Bitte öffnen Sie "
                                   "diese und klicken Sie auf Berechnungsgrundlagen – „Neu kopieren“, damit die "
                                   "geänderten Daten auch in die Abrechnung übernommen werden!";
    // A new period entered on 01.03.2024 for an employee with one garnishment.
    const struct {
        const char* name;
        TRecordValues garnishment;
        const char* message;  // nullptr: none
    } newPeriods[] = {
        {"open, dated in the entry month", {{"Datum", "31.03.2024"}}, kGarnishment},
        {"open, dated the year before", {{"Datum", "15.11.2023"}}, kGarnishment},
        {"open, dated after the entry month", {{"Datum", "01.04.2024"}}, nullptr},
        {"closed", {{"Datum", "01.02.2024"}, {"Abgeschlossen", "J"}}, nullptr},
        {"inactive", {{"Datum", "01.02.2024"}, {"Inaktiv", "J"}}, nullptr},
    };
    for (const auto& c : newPeriods) {
        SCOPED_TRACE(c.name);
        const LONG emp = AddEmployee({{"Nr", std::to_string(++m_nr)}, {"Geburtsdatum", "01.01.1980"}});
        TRecordValues garnishment = {{"DienstnehmerNr", std::to_string(emp)}};
        garnishment.insert(garnishment.end(), c.garnishment.begin(), c.garnishment.end());
        InsertRecord(db, DBID_PFAENDUNG, garnishment);
        CDBData period(DBID_EINAUSTRITT, &db);
        ASSERT_TRUE(period.AddNew());
        FillRecord(&period, {{"DienstnehmerNr", std::to_string(emp)}, {"Eintritt", "01.03.2024"}, {"Gesetz", "1"}});
        CEinAustrittStammDlg dlg(&period, nullptr, 1140, FALSE, CDateTime(1980, 1, 1), CDateTime(), CDateTime());
        ui.OnDialog(184, [&](CDialog& d) {
            ui.ClearMessages();
            ui.PressOK(d);
            EXPECT_TRUE(d.IsEnded()) << ui.LastMessage();
            if (!d.IsEnded())
                ui.PressCancel(d);
        });
        EXPECT_EQ(dlg.DoModalEx(), IDOK);
        period.CancelUpdate();
        EXPECT_EQ(ui.LastMessage(), c.message ? c.message : "");
        EXPECT_EQ(ui.Messages().size(), c.message ? 1u : 0u);
    }
    // A stored period with an exit on 31.03.2024 and the March payroll.
    const struct {
        const char* name;
        const char* exit;
        const char* message;
    } exits[] = {
        {"exit moved within its month", "30.03.2024", kExitMonth},
        {"exit kept", "31.03.2024", nullptr},
    };
    for (const auto& c : exits) {
        SCOPED_TRACE(c.name);
        Run(FALSE, Exit(c.exit), [&](CDialog& d) {
            EXPECT_TRUE(d.IsEnded());
            EXPECT_EQ(ui.LastMessage(), c.message ? c.message : "");
            EXPECT_EQ(ui.Messages().size(), c.message ? 1u : 0u);
        }, {{"Austritt", "31.03.2024"}, {"Entgeltanspruch", "31.03.2024"}, {"AufloesungsAbgabe", "N"}},
            [&](LONG period) {
                InsertRecord(db, DBID_ABRECHNUNG, {{"EinAustrittNr", std::to_string(period)}, {"Monat", "01.03.2024"},
                                                   {"BetriebNr", std::to_string(betrieb)},
                                                   {"GemeindeArbeitsstaetteNr", std::to_string(gemeinde)}});
            });
    }
}

// The first entry of an employee not stored yet: the sickness confirmation
// has no entitlement to show, and opening says nothing.
TEST_F(EinAustrittDlg, ANewEmployeesFirstEntryOpensQuietly)
{
    RunNewRecord([&](CDialog& r) {
        bool opened = false;
        ui.OnDialog(184, [&](CDialog& period) {
            opened = true;
            EXPECT_EQ(ui.LastMessage(), "");
            EXPECT_EQ(FieldHost(period, 188).IsDlgButtonChecked(1879), BST_UNCHECKED);
            ui.PressCancel(period);
        });
        ui.ClearMessages();
        ui.Click(Page(r, IDD_DN_ALLG), IDC_DB_NEW);
        EXPECT_TRUE(opened);
        ui.PressCancel(r);
    });
}

// The dialog opens with the keyboard where its opener asks: the entry date
// of a new period on the registration page, the exit date of the open
// period on the deregistration page.
TEST_F(EinAustrittDlg, TheFirstFocusIsTheDateTheOpenerNames)
{
    const LONG employee = AddEmployee({{"Nr", "1"}, {"Nachname", "Huber"}});
    for (const auto& [focus, page] : {std::pair<UINT, WORD>{1140, 185}, std::pair<UINT, WORD>{1141, 186}}) {
        CDBData period(DBID_EINAUSTRITT, &db);
        ASSERT_TRUE(period.AddNew());
        CTypePtr<CKey>(&period, "DienstnehmerNr") = employee;
        CEinAustrittStammDlg dlg(&period, nullptr, focus, FALSE, CDateTime(1980, 1, 1), CDateTime(), CDateTime());
        CWnd* focused = nullptr;
        CWnd* expected = nullptr;
        ui.OnDialog(184, [&](CDialog& d) {
            focused = CWnd::GetFocus();
            expected = FieldHost(d, page).GetDlgItem(static_cast<int>(focus));
            ui.PressCancel(d);
        });
        dlg.DoModalEx();
        period.CancelUpdate();
        EXPECT_EQ(focused, expected) << focus << " " << (focused ? focused->GetDlgCtrlID() : 0);
    }
}

// "BV-Beitragszahlung ab" of a new period follows the entry date typed over
// the default one, by the rule of the defaults (a month later, or the entry
// itself after a period that ended at most 365 days before); a date the
// user typed there stays. In both layouts.
TEST_F(EinAustrittDlg, TheProvisionsStartOfANewPeriodFollowsTheTypedEntryDate)
{
    const LONG employee = AddEmployee({{"Nr", "1"}, {"Nachname", "Huber"}});
    InsertRecord(db, DBID_EINAUSTRITT, {{"DienstnehmerNr", std::to_string(employee)}, {"Eintritt", "01.01.2020"},
                                        {"Austritt", "30.06.2024"}, {"Gesetz", "1"}});
    CDBData dn(DBID_DIENSTNEHMER, &db);
    ASSERT_TRUE(dn.SeekKey(employee));
    struct Case {
        BOOL casual;
        const char* mvVonTyped;  // nullptr: left as the default showed it
        const char* entry;
        const char* mvVon;
    };
    const Case cases[] = {
        {FALSE, nullptr, "15.01.2026", "15.02.2026"},
        {FALSE, nullptr, "30.06.2025", "30.06.2025"},  // 365 days after the last exit
        {FALSE, nullptr, "01.07.2025", "01.08.2025"},  // 366 days
        {TRUE, nullptr, "31.01.2026", "28.02.2026"},
        {FALSE, "01.03.2026", "15.01.2026", "01.03.2026"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        CDBData period(DBID_EINAUSTRITT, &db);
        ASSERT_TRUE(period.AddNew());
        CTypePtr<CKey>(&period, "DienstnehmerNr") = employee;
        InitNewEinAustritt(&period, &dn, CDateTime(2026, 12, 16));
        CEinAustrittStammDlg dlg(&period, nullptr, 1140, c.casual, CDateTime(1980, 1, 1), CDateTime(), CDateTime());
        std::string shown;
        ui.OnDialog(c.casual ? 306 : 184, [&](CDialog& d) {
            CWnd& form = FieldHost(d, 185);
            EXPECT_EQ(form.GetDlgItem(1849)->GetWindowText(), "16.01.2027");
            if (c.mvVonTyped)
                ui.Type(form, 1849, c.mvVonTyped);
            ui.Type(form, 1140, c.entry);
            shown = form.GetDlgItem(1849)->GetWindowText();
            ui.PressCancel(d);
        });
        dlg.DoModalEx(c.casual ? 306 : -1);
        period.CancelUpdate();
        EXPECT_EQ(shown, c.mvVon);
    }
}

}  // namespace
