// The record dialog of an employment period (template 184 with seven pages,
// template 306 for casual workers), driven like a user: its templates, the
// save check as a table of cases (each refusal with its message word for
// word and the control that gets the focus), and the enable rules of the
// pages that decide which date ranges are asked.
#include "tests/dialogs/master/EmployeeFixture.h"

#include "db/DBData.h"
#include "db/TableIds.h"
#include "db/TableRegistry.h"
#include "dialogs/master/employment/EinAustrittStammDlg.h"
#include "forms/DBPageDlg.h"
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

std::set<UINT> TemplateIds(UINT templateId)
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
    void Run(BOOL bCasual, const std::vector<Input>& inputs, const std::function<void(CDialog&)>& check)
    {
        const LONG emp = AddEmployee({{"Nr", std::to_string(++m_nr)}, {"Nachname", "Huber"}, {"Vorname", "Anna"},
                                      {"Geburtsdatum", "01.01.1980"}, {"Strasse", "Hauptstraße"}, {"Ort", "Graz"}});
        const LONG key = InsertRecord(db, DBID_EINAUSTRITT,
                                      {{"DienstnehmerNr", std::to_string(emp)}, {"Eintritt", "01.01.2009"},
                                       {"Gesetz", "1"}});
        CDBData period(DBID_EINAUSTRITT, &db);
        ASSERT_TRUE(period.SeekKey(key));
        CEinAustrittStammDlg dlg(&period, nullptr, 0, bCasual, CDateTime(1980, 1, 1), CDateTime(2009, 1, 1),
                                 CDateTime());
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
};

// An exit that passes the exit rules (levy decided, last pay given).
std::vector<Input> Exit(const std::string& date, std::vector<Input> more = {})
{
    std::vector<Input> inputs = {{186, 1141, date}, {186, 1463, date}, {186, 2401, "-"}, {186, 1464, "2000"}};
    inputs.insert(inputs.end(), more.begin(), more.end());
    return inputs;
}

}  // namespace

TEST_F(EinAustrittDlg, TheTemplatesHoldWhatTheCodeTouches)
{
    const std::map<UINT, std::vector<UINT>> touched = {
        {184, {1028, IDOK, IDCANCEL}},
        {306, {1140, 1849, 1488, 1489, 1430, 1431, 1433, 1141, 1850, 1464, 1711, 1710, IDOK, IDCANCEL}},
        {185, {1140, 1513, 1957, 1438, 2231, 1426, 1427, 1429, 1488, 1489, 1431, 1433, 1991}},
        {263, {4213, 2004, 2005}},
        {186, {1141, 1463, 1464, 1157, 1302, 1439, 1711, 1850, 2232, 2401, 1953, 1954, 1428, 1432, 1434, 1443,
               1955, 1956}},
        {187, {1577, 1578, 1579, 1580, 1581, 1582}},
        {188, {4278, 1971, 1928, 1934, 1935, 1946, 4276, 1972, 2350, 2351, 4097, 4258, 4259, 1950, 1879}},
        {326, {4138, 4100, 4101, 4102, 4139}},
        {402, {4205, 4206, 4207, 4208}},
    };
    for (const auto& [templateId, ids] : touched) {
        const std::set<UINT> present = TemplateIds(templateId);
        for (UINT id : ids)
            EXPECT_TRUE(present.count(id)) << "template " << templateId << " lacks control " << id;
    }
    EXPECT_FALSE(TemplateIds(306).count(1028));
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
        for (UINT control : TemplateIds(id))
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
