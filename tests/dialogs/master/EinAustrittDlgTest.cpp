// The record dialog of an employment period (template 184 with seven pages,
// template 306 for casual workers), driven like a user: its templates, the
// save check as a table of cases (each refusal with its message word for
// word and the control that gets the focus), and the enable rules of the
// pages that decide which date ranges are asked.
#include "tests/dialogs/master/EmployeeFixture.h"
#include "tests/support/DialogLayoutCheck.h"

#include "db/DBData.h"
#include "db/TableIds.h"
#include "db/TableRegistry.h"
#include "db/TypePtr.h"
#include "dialogs/master/employee/EmployeeIds.h"
#include "dialogs/master/employment/EinAustrittDefaults.h"
#include "dialogs/master/employment/EinAustrittStammDlg.h"
#include "dialogs/master/employment/EmploymentIds.h"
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

// Collects the control ids of one dialog template without opening a window. An id used by several
// items appears once. An unknown template gives an empty set, so the table of touched controls
// then reports its ids as lacking one by one instead of stopping at the first.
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
    // Needed because one id can sit on two pages: IDC_EA_URLAUBTAGE exists on the deregistration
    // page and on the work certificate page. The one-page form ignores it, so the casual cases
    // write 0.
    WORD page;
    UINT ctrl;
    // In a control that is not a combo box, the bare texts "x", "-" and "?" are read as button
    // marks by Enter(), so they can't be typed into an edit.
    std::string value;
};

// The page control or, in the one-page form, the dialog's own.
CWnd& FieldHost(CDialog& d, WORD page)
{
    // A cast to a reference throws if the dialog is of another class, so a handler attached to the
    // wrong dialog fails here at once.
    auto& dlg = dynamic_cast<CEinAustrittStammDlg&>(d);
    if (dlg.IsFallweise())
        return d;
    // Looks the page up without bringing it to the front. Tests use this to read the state of a
    // page while another one is being worked on; Enter() calls Page() itself before it makes an
    // input.
    CDBPageDlg* pPage = dlg.FindPage(page);
    EXPECT_NE(pPage, nullptr) << "page " << page;
    return *pPage;
}

// The tests compare these texts whole, so a changed umlaut, quotation mark or space fails a case.
// For this one the table tries an exit on 31.12.2009, which is saved, and one on 15.03.2024, which
// is refused.
const char* const kExitReason28 = "Der Abmeldegrund 28 darf ab dem 1.1.2010 nicht mehr verwendet werden!";
// The boundary is tried on both sides: 30.06.2010 is saved, 01.07.2010 is refused.
const char* const kExitReason26 = "Der Abmeldegrund 26 darf ab dem 1.7.2010 nicht mehr verwendet werden!";
// With a base of 1500 entered both times, 31.08.2009 is saved and 01.09.2009 is refused. The focus
// then goes to the malus box, not to its amount.
const char* const kNoMalus = "Ab dem 1.9.2009 darf kein Malus mehr verhängt werden!";
// Tried on 31.08.2009, a day on which a malus is still allowed; a later date would bring kNoMalus
// instead.
const char* const kMalusBase = "Es muss ein Wert für 'Beitragsgrundlage Malus' eingegeben werden!";
// The stored entry is 01.01.2009. An exit on that same day is saved, one on 31.12.2008 is refused.
const char* const kExitBeforeEntry = "Das Austrittsdatum darf nicht vor dem Eintrittsdatum liegen!";
// Depends on the end of pay: 31.12.2018 without a last pay is refused, 01.01.2019 without one is
// saved. Exit() therefore fills the last pay in.
const char* const kLastPay =
    "Bitte geben Sie das volle gebührende Entgelt exkl. SZ im Feld \"zuletzt bezogenes Entgelt\" an!";
// Refused when the exit is 15.03.2024 and the end of pay is empty; the focus goes to the empty one
// of the two dates.
const char* const kBothEnds =
    "Bitte geben Sie sowohl das Ende des Beschäftigungsverhältnisses als auch das Ende des Entgeltanspruches ein!";
// The third state of the check box means undecided. It is refused for an exit on 31.12.2019 and
// accepted on 01.01.2020.
const char* const kLevy =
    "Wählen Sie bitte aus, ob für diesen Dienstnehmer die Auflösungsabgabe abgeführt werden muss!";
// A provisions start of 01.01.2009 needs an end once an exit of 15.03.2024 is entered. The same
// start in a period without exit data is saved.
const char* const kMVBisMissing = "Bitte geben Sie ein Datum für 'Ende der Zahlung des BV-Beitrages' ein!";
// The counterpart of the message above: the stored period has no provisions start, so an end of
// 15.03.2024 alone is refused.
const char* const kMVBisWithoutVon = "Da kein Datum für 'BV-Beitragszahlung ab' eingegeben wurde, darf auch kein "
                                     "Datum für 'Ende der Zahlung des BV-Beitrages' eingegeben werden!";
// Shared by several date ranges. The table reaches it through the notice compensation and the
// maternity leave, both with a start and no end, and expects the focus in the empty Bis field.
const char* const kBothDates = "Es muss sowohl das Von-Datum als auch das Bis-Datum eingegeben werden!";
// A range of one day passes: 01.01.2008 to 01.01.2008 is saved, while 01.02.2008 to 01.01.2008 is
// refused with the focus on the Bis date.
const char* const kBisAfterVon = "Das Bis-Datum muss nach dem Von-Datum liegen!";
// An end of 31.08.2012 alone is refused, and the focus goes to the missing start, not to the date
// just entered.
const char* const kLehrzeitEnde =
    "Wenn das Ende der Lehrzeit eingeben wurde, muss auch der Beginn der Lehrzeit eingegeben werden!";
// A start of 01.09.2009 needs the end of the first year. With 31.08.2010 added the period is
// saved, even though the end of the whole apprenticeship stays empty.
const char* const kLehrjahrBis =
    "Es muss sowohl der Beginn der Lehrzeit als auch das Ende des 1. Lehrjahres eingegeben werden!";
// From a change date of 01.01.2019 the three values go together: none or all three are saved, one
// alone is refused. With 31.12.2018 one alone is saved. The literals are joined by the compiler,
// so the blank at the end of a piece is part of the message.
const char* const kReduced = "Bei Änderungen im Bereich der SV sind immer alle Werte anzugeben "
                             "(„Beschäftigungsbereich“, „Geringfügigkeit“ und „Freier Dienstvertrag“), auch wenn "
                             "sich nur ein Wert verändert.";
// Compares months, not days: for the entry on 01.01.2009 an exit on 31.01.2009 is saved and one on
// 01.02.2009 is refused.
const char* const kCasualMonth = "Das Austrittsdatum darf bei fallweisen Beschäftigten nicht in einem anderen Monat "
                                 "wie das Eintrittsdatum liegen!";
// The box that causes this refusal is on the sickness page, but the missing days belong to the
// registration page, so the focus is expected to change pages.
const char* const kKrankGTage = "Zum Senden der Arbeits- & Entgeltbestätigung für Krankengeld müssen die "
                                "Beschäftigungstage/Woche angegeben werden!";
// Comes late among the rules of the sickness confirmation. Its case fills in the working days, the
// pay period, the amount and the end date first, so that no other rule answers before it.
const char* const kKrankGAussprache = "Bei Angabe des Abmeldegrundes 01 oder 03 ist für die \"Aussprache der Lösung "
                                      "des Beschäftigungsverhältnisses\" zwingend ein Datum anzugeben!";
// Net or gross would do; when both are empty the focus goes to the net amount.
const char* const kWochGVerdienst = "Zum Senden der Arbeits- & Entgeltbestätigung für Wochengeld muss eines der "
                                    "Felder \"Arbeitsverdienst (inkl. Trinkgeld) ... Brutto/Netto\" angegeben werden!";
// Asked when the holiday is marked as paid and has days, here 5, but the compensation has no start
// date.
const char* const kErsatzVon = "Bitte geben Sie einen Beginn für die Zahlung der Ersatzleistung an!";
// Used for two separate pairs of fields, the benefits at registration and the last ones at
// deregistration. The message is the same, so the expected page and focus tell the two cases
// apart.
const char* const kSachbezuege = "Es muss ein Wert für 'Text Sachbezüge' eingegeben werden, wenn Sachbezüge "
                                 "eingegeben werden (und umgekehrt)!";

// Fixture for the tests below. GoogleTest builds a new object for each test, so the members start
// afresh there but carry over between several Run() calls inside one test. The tests reach the
// dialog through callbacks, because it is modal and exists just while DoModalEx() is running.
class EinAustrittDlg : public EmployeeTest {
protected:
    // Opens the period (entry 01.01.2009, no exit) of a new employee, enters
    // the inputs, presses OK and hands the dialog to `check` while it is
    // still open; then Cancel.
    // The stored row may carry more columns; seed writes rows of the period.
    void Run(BOOL bCasual, const std::vector<Input>& inputs, const std::function<void(CDialog&)>& check,
             const TRecordValues& stored = {}, const std::function<void(LONG)>& seed = nullptr)
    {
        // Kept in a member so that the callbacks can add rows for this employee while the dialog
        // is open. The counter gives each run within a test its own number, since the table of
        // cases adds dozens of employees. The birth date agrees with the one handed to the dialog
        // below.
        m_employee = AddEmployee({{"Nr", std::to_string(++m_nr)},
                                  {"Nachname", "Huber"},
                                  {"Vorname", "Anna"},
                                  {"Geburtsdatum", "01.01.1980"},
                                  {"Strasse", "Hauptstraße"},
                                  {"Ort", "Graz"}});
        // The least a period needs for the save check to pass without any input, as the case "no
        // exit at all" shows. The entry agrees with the date handed to the dialog below.
        TRecordValues values = {
            {"DienstnehmerNr", std::to_string(m_employee)}, {"Eintritt", "01.01.2009"}, {"Gesetz", "1"}};
        // Appended, not merged: the callers pass columns other than the three above.
        values.insert(values.end(), stored.begin(), stored.end());
        const LONG key = InsertRecord(db, DBID_EINAUSTRITT, values);
        // Runs after the insert because its rows refer to the period by key, as a payroll does,
        // and before the dialog opens so that they are there for the whole run.
        if (seed)
            seed(key);
        CDBData period(DBID_EINAUSTRITT, &db);
        // A failed ASSERT leaves Run(), not the test that called it; a loop over cases goes on
        // with its next one.
        ASSERT_TRUE(period.SeekKey(key));
        // The last argument is the exit as stored, read before the inputs change the record. It is
        // empty for a period that is still open.
        CEinAustrittStammDlg dlg(&period, nullptr, 0, bCasual, CDateTime(1980, 1, 1), CDateTime(2009, 1, 1),
                                 CTypePtr<CSDate>(&period, "Austritt"));
        // The handler must be registered before DoModalEx(), which returns after the dialog has
        // ended. It captures locals by reference, which holds because Run() waits for that return.
        ui.OnDialog(bCasual ? IDD_EINAUSTRITT_FALLWEISE : IDD_EINAUSTRITT, [&](CDialog& d) {
            for (const Input& in : inputs)
                Enter(d, in);
            // Drops what the inputs themselves may have reported, so that the message counts in
            // the checks cover the save alone.
            ui.ClearMessages();
            ui.PressOK(d);
            // Called whether OK closed the dialog or was refused; a check tells the two apart by
            // IsEnded(). With no inputs the save passes, yet the windows still stand until this
            // handler returns, and the tests of the page rules go on entering values in them.
            check(d);
            // After a refusal the dialog is still running, and without Cancel DoModalEx() would
            // not come back.
            if (!d.IsEnded())
                ui.PressCancel(d);
        });
        // The full layout is asked for with -1, while the handler above waits for it under
        // IDD_EINAUSTRITT.
        dlg.DoModalEx(bCasual ? IDD_EINAUSTRITT_FALLWEISE : -1);
    }

    // Makes one input the way its control needs it. The class decides for combo boxes; for the
    // others the value decides between a button mark and typed text, and the button style between
    // a radio button and a check box.
    void Enter(CDialog& d, const Input& in)
    {
        // The casual form has no pages to bring up.
        if (!dynamic_cast<CEinAustrittStammDlg&>(d).IsFallweise())
            Page(d, in.page);
        CWnd& host = FieldHost(d, in.page);
        CWnd* pControl = host.GetDlgItem(static_cast<int>(in.ctrl));
        // Stops this input and names the control id before the pointer is used.
        ASSERT_NE(pControl, nullptr) << in.ctrl;
        CWnd& control = *pControl;
        // Tested before the marks, so a list entry is looked up by its text even if that text were
        // "x" or "-".
        if (auto* combo = dynamic_cast<CComboBox*>(&control)) {
            // The search starts at the top of the list and matches the beginning of an entry: "28"
            // finds the first entry that starts with 28. A value must be long enough to tell its
            // entry from earlier ones. No match gives a negative index, which the next line
            // catches.
            const int index = combo->FindString(-1, in.value);
            ASSERT_GE(index, 0) << in.value;
            ui.Select(host, static_cast<int>(in.ctrl), index);
        } else if (in.value == "x" || in.value == "-" || in.value == "?") {
            // The low four bits of a button's style hold its type. A radio button is clicked
            // whatever the mark says, because it is cleared by choosing another one of its group,
            // not by unticking it.
            if ((control.GetStyle() & 0xF) == BS_AUTORADIOBUTTON)
                ui.Click(host, static_cast<int>(in.ctrl));
            else
                ui.SetCheck(host, static_cast<int>(in.ctrl),
                            in.value == "x"   ? BST_CHECKED
                            : in.value == "-" ? BST_UNCHECKED
                                              : BST_INDETERMINATE);
        } else {
            ui.Type(host, static_cast<int>(in.ctrl), in.value);
        }
    }

    // Last employee number given out in this test.
    int m_nr = 0;
    // Key of the employee of the latest Run(). Tests that add their own employee keep the key in a
    // local variable instead.
    LONG m_employee = 0;
};

// An exit that passes the exit rules (levy decided, last pay given), after
// the other inputs (a reason chosen sets the levy's default).
std::vector<Input> Exit(const std::string& date, std::vector<Input> more = {})
{
    // Appended behind the caller's inputs, so the "-" for the levy overwrites the default that a
    // chosen reason has set. Both ends get the same date because the check asks for both. The last
    // pay is entered for later dates too, where it is not asked, so that one helper serves exits
    // from 2008 to 2025.
    for (const Input& exit :
         {Input{IDD_EA_ABMELDUNG, IDC_EA_AUSTRITT, date}, Input{IDD_EA_ABMELDUNG, IDC_EA_ENTGELTANSPRUCH, date},
          Input{IDD_EA_ABMELDUNG, IDC_EA_AUFLOESUNGSABGABE, "-"},
          Input{IDD_EA_ABMELDUNG, IDC_EA_GELDBEZUEGEENDE, "2000"}})
        more.push_back(exit);
    return more;
}

// Three checks on the templates, made without opening a dialog: the controls listed are present,
// the radio groups have no gaps, and the columns of the table have their place on a page. The list
// is kept by hand, so a control newly used by the dialog's code has to be added here to be
// covered.
TEST_F(EinAustrittDlg, TheTemplatesHoldWhatTheCodeTouches)
{
    // clang-format off
    const std::map<UINT, std::vector<UINT>> touched = {
        {IDD_EINAUSTRITT,           {IDC_DB_TAB, IDOK, IDCANCEL}},
        {IDD_EINAUSTRITT_FALLWEISE, {IDC_EA_EINTRITT, IDC_EA_MVVON, IDC_EA_GESETZ, IDC_EA_ANDERES_GESETZ,
                                     IDC_EA_VERHEIRATET, IDC_EA_VERWANDT, IDC_EA_VERWANDT_GRUND, IDC_EA_AUSTRITT,
                                     IDC_EA_MVBIS, IDC_EA_GELDBEZUEGEENDE, IDC_EA_SACHBEZUEGETEXTENDE,
                                     IDC_EA_SACHBEZUEGEENDE, IDOK, IDCANCEL}},
        {IDD_EA_ANMELDUNG,          {IDC_EA_EINTRITT, IDC_EA_WOCHENTAGE, IDC_EA_TAGETURNUS, IDC_EA_SACHBEZUEGETEXT,
                                     IDC_EA_EINTRITTHISTORIE, IDC_EA_LEHRJAHRVON, IDC_EA_LEHRJAHRBIS,
                                     IDC_EA_LEHRZEITENDE, IDC_EA_GESETZ, IDC_EA_ANDERES_GESETZ, IDC_EA_VERWANDT,
                                     IDC_EA_VERWANDT_GRUND, IDC_EA_LEISTUNGFREIEDN, IDC_EA_BETEILIGT,
                                     IDC_EA_BETEILIGT_GRUND, IDC_EA_BETEILIGT_HOEHE, IDC_EA_EINTRITTHISTORIEAKTIV}},
        {IDD_EA_AENDMELDUNG, {IDC_EA_AENDERUNG, IDC_EA_AENDERUNGBIS, IDC_EA_FELDER_LEEREN, IDC_EA_NAMEAEND,
                              IDC_EA_BERUFAEND, IDC_EA_BESCHAEFTIGUNGSORTAEND, IDC_EA_ADRESSEAEND,
                              IDC_EA_VOLLVERSICHERUNGAEND, IDC_EA_ANGESTELLTERAEND, IDC_EA_LEHRZEITAEND,
                              IDC_EA_SVGRUPPEAEND, IDC_EA_SVGRUPPEAENDVON, IDC_EA_MVAEND, IDC_EA_UMLAGENAEND,
                              IDC_EA_GESETZAEND, IDC_EA_VERWANDTAEND, IDC_EA_BETEILIGTAEND, IDC_EA_ENTGELTAEND,
                              IDC_EA_LEHRJAHRAEND, IDC_EA_LEHRJAHRENDEAEND, IDC_EA_LEHRLINGENDEAEND,
                              IDC_EA_PRUEFUNGAEND, IDC_EA_PRUEFUNGAMAEND, IDC_EA_KUENDIGUNGSENTSCHAEND,
                              IDC_EA_ERSATZLEISTUNGAEND, IDC_EA_UNBURLAUBVON, IDC_EA_UNBURLAUBBIS, IDC_EA_UNBURLAUBENDE,
                              IDC_EA_RED_BESCHAEFTIGUNGSBEREICH, IDC_EA_RED_GERINGFUEGIGKEIT,
                              IDC_EA_RED_FREIERDIENSTVERTRAG, IDC_EA_RED_BETRIEBLICHEVORSORGE}},
        {IDD_EA_ABMELDUNG, {IDC_EA_AUSTRITT, IDC_EA_ENTGELTANSPRUCH, IDC_EA_GELDBEZUEGEENDE, IDC_EA_GRUND,
                            IDC_EA_SVMALUS, IDC_EA_BMGLMALUS, IDC_EA_SACHBEZUEGETEXTENDE, IDC_EA_MVBIS,
                            IDC_EA_ENTGELTANSPRUCHHISTORIE, IDC_EA_AUFLOESUNGSABGABE, IDC_EA_VORDIENSTZEITENVON,
                            IDC_EA_VORDIENSTZEITENBIS, IDC_EA_KUENDIGUNGSENTSCHVON, IDC_EA_KUENDIGUNGSENTSCHBIS,
                            IDC_EA_ERSATZLEISTUNGVON, IDC_EA_ERSATZLEISTUNGBIS, IDC_EA_FORTZAHLUNGVON,
                            IDC_EA_FORTZAHLUNGBIS, IDC_EA_GRUNDTEXT, IDC_EA_AUSTRITTAUSGEBEN,
                            IDC_EA_ENTGELTANSPRUCHHISTORIEAKTIV, IDC_EA_URLAUBTAGE, IDC_EA_URLAUB_GEZAHLT}},
        {IDD_EA_ARBEITSBESCH,   {IDC_EA_ENTLASSUNGPAR, IDC_EA_AUSTRITTPAR, IDC_EA_EINTRITTAB, IDC_EA_BERUFAB,
                                 IDC_EA_URLAUBABVON, IDC_EA_URLAUBABBIS}},
        {IDD_EA_AE_KRANKENGELD, {IDC_EA_AEKRANKGAKTIVIERT, IDC_EA_LETZTERARBEITSTAG, IDC_EA_VOLLESENTGELTBIS,
                                 IDC_EA_GELDBEZUEGEVOM, IDC_EA_GELDBEZUEGEBIS, IDC_EA_GELDBEZUEGEBETRAG,
                                 IDC_EA_KRANKGAUSSPRACHE, IDC_EA_GELOESTMIT, IDC_EA_GRUNDAEBESTAETIGUNG,
                                 IDC_EA_GRUNDAEBESTAETIGUNGTEXT, IDC_EA_SACHBEZUEGEENTHALTEN, IDC_EA_KRANKGSB_ALIQUOT,
                                 IDC_EA_KRANKGSB_VOLL, IDC_EA_SACHBEZUEGETEXT1, IDC_EA_SZANSPRUCH}},
        {IDD_EA_AE_WOCHENGELD,  {IDC_EA_WOCHG_GRUNDTEXT, IDC_EA_WOCHG_LETZTERARBEITSTAG, IDC_EA_WOCHG_NICHT_GELOEST,
                                 IDC_EA_WOCHG_GELOEST, IDC_EA_WOCHG_PRAGMATISIERT, IDC_EA_WOCHG_GELOESTMITAB,
                                 IDC_EA_WOCHG_PRAGMATISIERTAB, IDC_EA_WOCHG_URLAUBVON, IDC_EA_WOCHG_URLAUBBIS,
                                 IDC_EA_WOCHG_GRUNDAEBESTAETIGUNG, IDC_EA_WOCHG_VERDIENSTVON, IDC_EA_WOCHG_VERDIENSTBIS,
                                 IDC_EA_WOCHG_VERDIENSTNETTO, IDC_EA_WOCHG_VERDIENSTBRUTTO,
                                 IDC_EA_WOCHG_SACHBEZUEGEENTHALTEN, IDC_EA_WOCHG_SACHBEZUEGETEXT1,
                                 IDC_EA_WOCHG_SACHBEZUEGEWEITER, IDC_EA_WOCHG_SB_ALIQUOT, IDC_EA_WOCHG_SB_VOLL,
                                 IDC_EA_WOCHG_PRAEMPROVENTH, IDC_EA_WOCHG_PRAEMPROVNETTO, IDC_EA_WOCHG_PRAEMPROVSZBER,
                                 IDC_EA_WOCHG_UNTERBRECHUNGVOM1, IDC_EA_WOCHG_UNTERBRECHUNGBIS1,
                                 IDC_EA_WOCHG_UNTERBRECHUNGVOM2, IDC_EA_WOCHG_UNTERBRECHUNGBIS2,
                                 IDC_EA_WOCHG_UNTERBRECHUNGVOM3, IDC_EA_WOCHG_UNTERBRECHUNGBIS3,
                                 IDC_EA_WOCHG_UNTERBRECHUNGVOM4, IDC_EA_WOCHG_UNTERBRECHUNGBIS4,
                                 IDC_EA_WOCHG_UNTERBRECHUNGVOM5, IDC_EA_WOCHG_UNTERBRECHUNGBIS5,
                                 IDC_EA_WOCHG_UNTERBRECHUNGVOM6, IDC_EA_WOCHG_UNTERBRECHUNGBIS6,
                                 IDC_EA_WOCHG_UNTERBRECHUNGVOM7, IDC_EA_WOCHG_UNTERBRECHUNGBIS7,
                                 IDC_EA_WOCHG_UNTERBRECHUNGVOM8, IDC_EA_WOCHG_UNTERBRECHUNGBIS8,
                                 IDC_EA_WOCHG_SZANSPRUCH, IDC_EA_WOCHG_AUSMASSSZMONATSB, IDC_EA_WOCHG_AUSMASSSZWOCHENB,
                                 IDC_EA_WOCHG_SZ_ALIQUOT, IDC_EA_WOCHG_SZ_VOLL_KV, IDC_EA_WOCHG_FORTBEZUG_KEIN,
                                 IDC_EA_WOCHG_FORTBEZUG_GESETZLICH, IDC_EA_WOCHG_FORTBEZUG_VERTRAGLICH,
                                 IDC_EA_WOCHG_HALBES_ENTGELT, IDC_EA_WOCHG_MEHR_ALS_HALBES,
                                 IDC_EA_WOCHG_HALBESENTGELTBIS, IDC_EA_WOCHG_MEHRALSHALBESBIS,
                                 IDC_EA_AEWOCHGAKTIVIERT}},
        {IDD_STORNO_AVISO, {IDC_STORNO_VON, IDC_STORNO_BIS, IDOK, IDCANCEL}},
        {IDD_EA_SONSTIGES, {IDC_EA_REFERENZANMELDUNG_WAEHLEN, IDC_EA_REFERENZABMELDUNG_WAEHLEN,
                            IDC_EA_REFERENZANMELDUNG, IDC_EA_REFERENZABMELDUNG}},
    };
    // clang-format on
    for (const auto& [templateId, ids] : touched) {
        // Built once per template; the loop below reports the lacking ids together rather than
        // stopping at the first.
        const std::set<UINT> present = TemplateControlIds(templateId);
        for (UINT id : ids)
            EXPECT_TRUE(present.count(id)) << "template " << templateId << " lacks control " << id;
    }
    // Without a tab control the casual form has nowhere to put pages, which is what the layout
    // test expects when it counts none.
    EXPECT_FALSE(TemplateControlIds(IDD_EINAUSTRITT_FALLWEISE).count(IDC_DB_TAB));
    // The radio groups run over consecutive buttons, so that their index is
    // the value.
    for (const auto& [templateId, first, count] : {std::tuple{IDD_EA_ABMELDUNG, IDC_EA_URLAUB_GEZAHLT, 6},
                                                   std::tuple{IDD_EA_ARBEITSBESCH, IDC_EA_GRUNDAB_ZEITABLAUF, 8},
                                                   std::tuple{IDD_EA_ARBEITSBESCH, IDC_EA_URLAUB_GEZAHLT, 6},
                                                   std::tuple{IDD_EA_ARBEITSBESCH, IDC_EA_KUENDIGUNG_GEZAHLT, 4},
                                                   std::tuple{IDD_EA_AE_KRANKENGELD, IDC_EA_UNFALLKRANKHEIT, 3},
                                                   std::tuple{IDD_EA_AE_KRANKENGELD, IDC_EA_KRANKGSZ_ALIQUOT, 2},
                                                   std::tuple{IDD_EA_AE_KRANKENGELD, IDC_EA_KRANKGSB_ALIQUOT, 2},
                                                   std::tuple{IDD_EA_AE_KRANKENGELD, IDC_EA_BERECHNET_ARBEITSJAHR, 2},
                                                   std::tuple{IDD_EA_AE_KRANKENGELD, IDC_EA_BERECHNET_ARBEITSTAGE, 2},
                                                   std::tuple{IDD_EA_AE_KRANKENGELD, IDC_EA_ANSPRUCHWOCHEN_KEIN, 6},
                                                   std::tuple{IDD_EA_AE_WOCHENGELD, IDC_EA_WOCHG_SB_ALIQUOT, 2},
                                                   std::tuple{IDD_EA_AE_WOCHENGELD, IDC_EA_WOCHG_SZ_ALIQUOT, 2},
                                                   std::tuple{IDD_EA_AE_WOCHENGELD, IDC_EA_WOCHG_FORTBEZUG_KEIN, 3},
                                                   std::tuple{IDD_EA_AE_WOCHENGELD, IDC_EA_WOCHG_HALBES_ENTGELT, 2}}) {
        // Works on the template's items in their stored order, because the order of the items
        // matters here as well as their ids.
        const DialogTemplate* tmpl = FindDialogTemplate(templateId);
        ASSERT_NE(tmpl, nullptr);
        // A structured binding can't be captured by its name alone in C++17, hence the copy made
        // in the capture.
        auto at = std::find_if(tmpl->items.begin(), tmpl->items.end(),
                               [first = first](const DialogItem& item) { return item.id == first; });
        ASSERT_NE(at, tmpl->items.end());
        // WS_GROUP on the first button starts the group. Without it the buttons would join the
        // group before them, and a choice here would clear a choice there.
        EXPECT_TRUE(at->style & WS_GROUP) << first;
        // Item and id advance together: for a group of 6 the items following the first must carry
        // first+1 to first+5. A label placed between two buttons, or an id out of sequence, would
        // shift the index that is stored as the value.
        for (int i = 0; i < count; ++i, ++at)
            EXPECT_EQ(at->id, first + static_cast<UINT>(i)) << "group " << first;
    }
    // Every column with a control is on a page, but the few the
    // confirmation for sickness benefit keeps without one (the commission
    // flag among them).
    const std::set<std::string> notOnAPage = {"GeldbezuegeTrinkg", "GeldbezuegeProv",  "GeldbezuegeSonst",
                                              "SachbezuegeTage",   "SachbezuegeText2", "SachbezuegeText3",
                                              "Provision"};
    // Union over the seven pages, since a column may be shown on whichever page suits it.
    std::set<UINT> shown;
    for (UINT id : {IDD_EA_ANMELDUNG, IDD_EA_AENDMELDUNG, IDD_EA_ABMELDUNG, IDD_EA_ARBEITSBESCH, IDD_EA_AE_KRANKENGELD,
                    IDD_EA_AE_WOCHENGELD, IDD_EA_SONSTIGES})
        for (UINT control : TemplateControlIds(id))
            shown.insert(control);
    const CDBTableDesc* table = CTableRegistry::Find(DBID_EINAUSTRITT);
    ASSERT_NE(table, nullptr);
    // Collects the names so that a failure lists the missing columns at once.
    std::vector<std::string> missing;
    for (WORD i = 0; i < table->nFields; ++i) {
        const CDBFieldDesc& field = table->pFields[i];
        // A control id of 0xFFFF marks a column that is not tied to a control, so none is looked
        // for.
        if (field.nCtrlId != 0xFFFF && !shown.count(field.nCtrlId) && !notOnAPage.count(field.pszName))
            missing.push_back(field.pszName);
    }
    EXPECT_EQ(missing, std::vector<std::string>{});
}

// The full layout opens with its seven pages, the casual workers' form with
// none; both are tidy.
TEST_F(EinAustrittDlg, BothLayoutsOpenTidy)
{
    // Joins the faults line by line; comparing with an empty text makes a failure print what is
    // wrong, not just how many faults there are.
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
            // The page is brought up before its layout is examined, since the check looks at the
            // dialog as it stands.
            Page(d, dlg.GetPage(i)->GetDlgID());
            EXPECT_EQ(faults(d), "") << "page " << dlg.GetPage(i)->GetDlgID();
        }
    });
    Run(TRUE, {}, [&](CDialog& d) {
        EXPECT_EQ(dynamic_cast<CDBDlg&>(d).GetPageCount(), 0);
        EXPECT_EQ(faults(d), "");
    });
}

// The lists of the long code combos drop down at least as wide as their
// templates say, in both layouts, and never narrower than their boxes
// (which grow to show their choice).
TEST_F(EinAustrittDlg, TheLongCodeListsDropDownWide)
{
    // The width is a lower limit, not an exact value, because the lists may grow beyond it.
    const struct {
        WORD page;
        UINT combo;
        int width;
    } cases[] = {{IDD_EA_ANMELDUNG, IDC_EA_GESETZ, 380},
                 {IDD_EA_ANMELDUNG, IDC_EA_LEISTUNGFREIEDN, 750},
                 {IDD_EA_AE_KRANKENGELD, IDC_EA_GRUNDAEBESTAETIGUNG, 380},
                 {IDD_EA_AE_WOCHENGELD, IDC_EA_WOCHG_GRUNDAEBESTAETIGUNG, 380}};
    // Two limits apply. A box that has grown to 400 needs a list of at least 400, even though the
    // table asks for 380.
    auto expectWide = [](CWnd& host, UINT combo, int width) {
        // A missing control and a control of another class both end up as a null pointer here, so
        // one ASSERT covers both.
        auto* box = dynamic_cast<CComboBox*>(host.GetDlgItem(static_cast<int>(combo)));
        ASSERT_NE(box, nullptr) << combo;
        EXPECT_GE(box->GetDroppedWidth(), width) << combo;
        EXPECT_GE(box->GetDroppedWidth(), box->GetWindowRect().Width()) << combo;
    };
    Run(FALSE, {}, [&](CDialog& d) {
        for (const auto& c : cases)
            expectWide(FieldHost(d, c.page), c.combo, c.width);
    });
    // Of the combo boxes in the table, this is the one the casual form is known to hold.
    Run(TRUE, {}, [&](CDialog& d) { expectWide(d, IDC_EA_GESETZ, 380); });
}

// The save check: the first rule that fails shows its message and moves the
// focus; a period that passes every rule closes the dialog.
TEST_F(EinAustrittDlg, TheSaveCheckRefusesWithItsMessageAndFocus)
{
    struct Case {
        // Shown by SCOPED_TRACE with a failure, so it should say what sets the case apart.
        const char* name;
        BOOL casual;
        // Made in this order; a later input may overwrite what an earlier one has set.
        std::vector<Input> inputs;
        const char* message;  // nullptr: saved
        // Page the focus is expected on, which may differ from the page of the inputs. Saved cases
        // leave this and the focus at 0, as they are not looked at.
        WORD page;
        UINT focus;
    };
    // The check stops at the first rule that fails, so a case must satisfy the rules that come
    // before its own. That is why the cases with an exit mostly go through Exit(): without the
    // levy and the last pay, another message would come first. Rules with a date limit are mostly
    // tried with neighbouring days, one saved and one refused. A new rule in the dialog may need
    // further inputs in existing cases.
    const std::vector<Case> cases = {
        {"no exit at all", FALSE, {}, nullptr, 0, 0},
        {"reason 28 in 2024", FALSE, Exit("15.03.2024", {{IDD_EA_ABMELDUNG, IDC_EA_GRUND, "28"}}), kExitReason28,
         IDD_EA_ABMELDUNG, IDC_EA_GRUND},
        {"reason 28 to the end of 2009", FALSE, Exit("31.12.2009", {{IDD_EA_ABMELDUNG, IDC_EA_GRUND, "28"}}), nullptr,
         0, 0},
        {"reason 26 from July 2010", FALSE, Exit("01.07.2010", {{IDD_EA_ABMELDUNG, IDC_EA_GRUND, "26"}}), kExitReason26,
         IDD_EA_ABMELDUNG, IDC_EA_GRUND},
        {"reason 26 to June 2010", FALSE, Exit("30.06.2010", {{IDD_EA_ABMELDUNG, IDC_EA_GRUND, "26"}}), nullptr, 0, 0},
        {"malus on 31.08.2009", FALSE,
         Exit("31.08.2009", {{IDD_EA_ABMELDUNG, IDC_EA_SVMALUS, "x"}, {IDD_EA_ABMELDUNG, IDC_EA_BMGLMALUS, "1500"}}),
         nullptr, 0, 0},
        {"malus without its base", FALSE, Exit("31.08.2009", {{IDD_EA_ABMELDUNG, IDC_EA_SVMALUS, "x"}}), kMalusBase,
         IDD_EA_ABMELDUNG, IDC_EA_BMGLMALUS},
        {"malus on 01.09.2009", FALSE,
         Exit("01.09.2009", {{IDD_EA_ABMELDUNG, IDC_EA_SVMALUS, "x"}, {IDD_EA_ABMELDUNG, IDC_EA_BMGLMALUS, "1500"}}),
         kNoMalus, IDD_EA_ABMELDUNG, IDC_EA_SVMALUS},
        {"exit on the entry day", FALSE, Exit("01.01.2009"), nullptr, 0, 0},
        {"exit before the entry", FALSE, Exit("31.12.2008"), kExitBeforeEntry, IDD_EA_ABMELDUNG, IDC_EA_AUSTRITT},
        {"exit without the end of pay",
         FALSE,
         {{IDD_EA_ABMELDUNG, IDC_EA_AUSTRITT, "15.03.2024"}, {IDD_EA_ABMELDUNG, IDC_EA_AUFLOESUNGSABGABE, "-"}},
         kBothEnds,
         IDD_EA_ABMELDUNG,
         IDC_EA_ENTGELTANSPRUCH},
        {"end of pay 31.12.2018 needs the last pay",
         FALSE,
         {{IDD_EA_ABMELDUNG, IDC_EA_AUSTRITT, "31.12.2018"},
          {IDD_EA_ABMELDUNG, IDC_EA_ENTGELTANSPRUCH, "31.12.2018"},
          {IDD_EA_ABMELDUNG, IDC_EA_AUFLOESUNGSABGABE, "-"}},
         kLastPay,
         IDD_EA_ABMELDUNG,
         IDC_EA_GELDBEZUEGEENDE},
        {"end of pay 01.01.2019 does not",
         FALSE,
         {{IDD_EA_ABMELDUNG, IDC_EA_AUSTRITT, "01.01.2019"},
          {IDD_EA_ABMELDUNG, IDC_EA_ENTGELTANSPRUCH, "01.01.2019"},
          {IDD_EA_ABMELDUNG, IDC_EA_AUFLOESUNGSABGABE, "-"}},
         nullptr,
         0,
         0},
        {"levy undecided on 31.12.2019",
         FALSE,
         {{IDD_EA_ABMELDUNG, IDC_EA_AUSTRITT, "31.12.2019"},
          {IDD_EA_ABMELDUNG, IDC_EA_ENTGELTANSPRUCH, "31.12.2019"},
          {IDD_EA_ABMELDUNG, IDC_EA_AUFLOESUNGSABGABE, "?"}},
         kLevy,
         IDD_EA_ABMELDUNG,
         IDC_EA_AUFLOESUNGSABGABE},
        {"levy undecided on 01.01.2020",
         FALSE,
         {{IDD_EA_ABMELDUNG, IDC_EA_AUSTRITT, "01.01.2020"},
          {IDD_EA_ABMELDUNG, IDC_EA_ENTGELTANSPRUCH, "01.01.2020"},
          {IDD_EA_ABMELDUNG, IDC_EA_AUFLOESUNGSABGABE, "?"}},
         nullptr,
         0,
         0},
        {"provisions start without end, exit entered", FALSE,
         Exit("15.03.2024", {{IDD_EA_ANMELDUNG, IDC_EA_MVVON, "01.01.2009"}}), kMVBisMissing, IDD_EA_ABMELDUNG,
         IDC_EA_MVBIS},
        {"provisions end without start", FALSE, Exit("15.03.2024", {{IDD_EA_ABMELDUNG, IDC_EA_MVBIS, "15.03.2024"}}),
         kMVBisWithoutVon, IDD_EA_ABMELDUNG, IDC_EA_MVBIS},
        {"provisions start, no exit data", FALSE, {{IDD_EA_ANMELDUNG, IDC_EA_MVVON, "01.01.2009"}}, nullptr, 0, 0},
        {"benefits in kind without their text",
         FALSE,
         {{IDD_EA_ANMELDUNG, IDC_EA_SACHBEZUEGE, "100"}},
         kSachbezuege,
         IDD_EA_ANMELDUNG,
         IDC_EA_SACHBEZUEGETEXT},
        {"last benefits in kind without their text", FALSE,
         Exit("15.03.2024", {{IDD_EA_ABMELDUNG, IDC_EA_SACHBEZUEGEENDE, "100"}}), kSachbezuege, IDD_EA_ABMELDUNG,
         IDC_EA_SACHBEZUEGETEXTENDE},
        {"end of apprenticeship without its start",
         FALSE,
         {{IDD_EA_ANMELDUNG, IDC_EA_LEHRZEITENDE, "31.08.2012"}},
         kLehrzeitEnde,
         IDD_EA_ANMELDUNG,
         IDC_EA_LEHRJAHRVON},
        {"apprenticeship and first year, no end",
         FALSE,
         {{IDD_EA_ANMELDUNG, IDC_EA_LEHRJAHRVON, "01.09.2009"}, {IDD_EA_ANMELDUNG, IDC_EA_LEHRJAHRBIS, "31.08.2010"}},
         nullptr,
         0,
         0},
        {"apprenticeship without the first year",
         FALSE,
         {{IDD_EA_ANMELDUNG, IDC_EA_LEHRJAHRVON, "01.09.2009"}},
         kLehrjahrBis,
         IDD_EA_ANMELDUNG,
         IDC_EA_LEHRJAHRBIS},
        {"previous service in the wrong order", FALSE,
         Exit("15.03.2024", {{IDD_EA_ABMELDUNG, IDC_EA_VORDIENSTZEITENVON, "01.02.2008"},
                             {IDD_EA_ABMELDUNG, IDC_EA_VORDIENSTZEITENBIS, "01.01.2008"}}),
         kBisAfterVon, IDD_EA_ABMELDUNG, IDC_EA_VORDIENSTZEITENBIS},
        {"previous service on one day", FALSE,
         Exit("15.03.2024", {{IDD_EA_ABMELDUNG, IDC_EA_VORDIENSTZEITENVON, "01.01.2008"},
                             {IDD_EA_ABMELDUNG, IDC_EA_VORDIENSTZEITENBIS, "01.01.2008"}}),
         nullptr, 0, 0},
        {"notice compensation without its end", FALSE,
         Exit("15.03.2024", {{IDD_EA_ABMELDUNG, IDC_EA_KUENDIGUNGSENTSCHVON, "01.03.2024"}}), kBothDates,
         IDD_EA_ABMELDUNG, IDC_EA_KUENDIGUNGSENTSCHBIS},
        {"maternity leave while the reason is another (bis disabled)",
         FALSE,
         {{IDD_EA_ARBEITSBESCH, IDC_EA_GRUNDAB_ZEITABLAUF, "x"}},
         nullptr,
         0,
         0},
        {"maternity leave for its reason",
         FALSE,
         {{IDD_EA_ARBEITSBESCH, IDC_EA_GRUNDAB_KARENZ, "x"}, {IDD_EA_ARBEITSBESCH, IDC_EA_URLAUBABVON, "01.02.2024"}},
         kBothDates,
         IDD_EA_ARBEITSBESCH,
         IDC_EA_URLAUBABBIS},
        {"illness dates while the confirmation is off (bis disabled)", FALSE, {}, nullptr, 0, 0},
        {"holiday compensation paid without its start", FALSE,
         Exit("15.03.2024",
              {{IDD_EA_ABMELDUNG, IDC_EA_URLAUB_GEZAHLT, "x"}, {IDD_EA_ABMELDUNG, IDC_EA_URLAUBTAGE, "5"}}),
         kErsatzVon, IDD_EA_ABMELDUNG, IDC_EA_ERSATZLEISTUNGVON},
        {"only Geringfügigkeit from 2019",
         FALSE,
         {{IDD_EA_AENDMELDUNG, IDC_EA_AENDERUNG, "01.01.2019"}, {IDD_EA_AENDMELDUNG, IDC_EA_RED_GERINGFUEGIGKEIT, "x"}},
         kReduced,
         IDD_EA_AENDMELDUNG,
         IDC_EA_RED_BESCHAEFTIGUNGSBEREICH},
        {"all three from 2019",
         FALSE,
         {{IDD_EA_AENDMELDUNG, IDC_EA_AENDERUNG, "01.01.2019"},
          {IDD_EA_AENDMELDUNG, IDC_EA_RED_BESCHAEFTIGUNGSBEREICH, "x"},
          {IDD_EA_AENDMELDUNG, IDC_EA_RED_GERINGFUEGIGKEIT, "x"},
          {IDD_EA_AENDMELDUNG, IDC_EA_RED_FREIERDIENSTVERTRAG, "x"}},
         nullptr,
         0,
         0},
        {"none from 2019", FALSE, {{IDD_EA_AENDMELDUNG, IDC_EA_AENDERUNG, "01.01.2019"}}, nullptr, 0, 0},
        {"only one up to 2018",
         FALSE,
         {{IDD_EA_AENDMELDUNG, IDC_EA_AENDERUNG, "31.12.2018"}, {IDD_EA_AENDMELDUNG, IDC_EA_RED_GERINGFUEGIGKEIT, "x"}},
         nullptr,
         0,
         0},
        {"sickness confirmation without working days",
         FALSE,
         {{IDD_EA_AE_KRANKENGELD, IDC_EA_AEKRANKGAKTIVIERT, "x"}},
         kKrankGTage,
         IDD_EA_ANMELDUNG,
         IDC_EA_WOCHENTAGE},
        {"sickness confirmation, reason 01 from 2025 without the talk", FALSE,
         Exit("15.01.2025", {{IDD_EA_ANMELDUNG, IDC_EA_WOCHENTAGE, "5"},
                             {IDD_EA_ANMELDUNG, IDC_EA_TAGETURNUS, "7"},
                             {IDD_EA_AE_KRANKENGELD, IDC_EA_AEKRANKGAKTIVIERT, "x"},
                             {IDD_EA_AE_KRANKENGELD, IDC_EA_LETZTERARBEITSTAG, "15.01.2025"},
                             {IDD_EA_AE_KRANKENGELD, IDC_EA_VOLLESENTGELTBIS, "15.01.2025"},
                             {IDD_EA_AE_KRANKENGELD, IDC_EA_GELDBEZUEGEVOM, "01.01.2025"},
                             {IDD_EA_AE_KRANKENGELD, IDC_EA_GELDBEZUEGEBIS, "15.01.2025"},
                             {IDD_EA_AE_KRANKENGELD, IDC_EA_GELDBEZUEGEBETRAG, "1000"},
                             {IDD_EA_AE_KRANKENGELD, IDC_EA_GELOESTMIT, "15.01.2025"},
                             {IDD_EA_AE_KRANKENGELD, IDC_EA_GRUNDAEBESTAETIGUNG, "01"}}),
         kKrankGAussprache, IDD_EA_AE_KRANKENGELD, IDC_EA_KRANKGAUSSPRACHE},
        {"maternity confirmation without earnings",
         FALSE,
         {{IDD_EA_ANMELDUNG, IDC_EA_WOCHENTAGE, "5"},
          {IDD_EA_ANMELDUNG, IDC_EA_TAGETURNUS, "7"},
          {IDD_EA_AE_WOCHENGELD, IDC_EA_AEWOCHGAKTIVIERT, "x"},
          {IDD_EA_AE_WOCHENGELD, IDC_EA_WOCHG_LETZTERARBEITSTAG, "01.03.2024"},
          {IDD_EA_AE_WOCHENGELD, IDC_EA_WOCHG_VERDIENSTVON, "01.12.2023"},
          {IDD_EA_AE_WOCHENGELD, IDC_EA_WOCHG_VERDIENSTBIS, "29.02.2024"}},
         kWochGVerdienst,
         IDD_EA_AE_WOCHENGELD,
         IDC_EA_WOCHG_VERDIENSTNETTO},
        {"casual: exit in the next month",
         TRUE,
         {{0, IDC_EA_AUSTRITT, "01.02.2009"}},
         kCasualMonth,
         0,
         IDC_EA_AUSTRITT},
        {"casual: exit in the entry month", TRUE, {{0, IDC_EA_AUSTRITT, "31.01.2009"}}, nullptr, 0, 0},
        {"casual: no exit, no end of provisions", TRUE, {}, nullptr, 0, 0},
    };
    for (const Case& c : cases) {
        // Adds the case's name to failures inside Run() and its callback, which would otherwise
        // show the same source line for the whole table.
        SCOPED_TRACE(c.name);
        // Opens a new dialog on a new employee and period, so no case sees the inputs of the one
        // before.
        Run(c.casual, c.inputs, [&](CDialog& d) {
            if (!c.message) {
                // If a case meant to be saved is refused, the message in the log names the rule
                // that stopped it.
                EXPECT_TRUE(d.IsEnded()) << ui.LastMessage();
                return;
            }
            EXPECT_FALSE(d.IsEnded());
            EXPECT_EQ(ui.LastMessage(), c.message);
            // One message proves that the check ended at its first failure and did not go on to
            // the next rule.
            EXPECT_EQ(ui.Messages().size(), 1u);
            // Compares the window objects, not the ids, because an id such as IDC_EA_URLAUBTAGE
            // exists on two pages and would not prove the right one.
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
    // The whole test runs in one dialog, and its steps build on each other: a block starts from
    // the state the block before has left.
    Run(FALSE, {}, [&](CDialog& d) {
        // Reads a control on whatever page it is, without switching to it, so the page being
        // worked on stays in front.
        auto enabled = [&](WORD page, UINT id) {
            return FieldHost(d, page).GetDlgItem(static_cast<int>(id))->IsWindowEnabled();
        };
        // The reasons are chosen one after the other, so a turn also shows that the details of the
        // previous one close again: after the dismissal has opened IDC_EA_ENTLASSUNGPAR, the next
        // choice must close it and open IDC_EA_AUSTRITTPAR. The last reason opens four of the six
        // controls.
        for (const auto& [radio, open] :
             {std::pair{IDC_EA_GRUNDAB_ZEITABLAUF, std::vector<UINT>{}},
              std::pair{IDC_EA_GRUNDAB_ENTLASSUNG, std::vector<UINT>{IDC_EA_ENTLASSUNGPAR}},
              std::pair{IDC_EA_GRUNDAB_AUSTRITT, std::vector<UINT>{IDC_EA_AUSTRITTPAR}},
              std::pair{IDC_EA_GRUNDAB_KARENZ, std::vector<UINT>{IDC_EA_EINTRITTAB, IDC_EA_BERUFAB, IDC_EA_URLAUBABVON,
                                                                 IDC_EA_URLAUBABBIS}}}) {
            Enter(d, {IDD_EA_ARBEITSBESCH, radio, "x"});
            // Goes over the six detail controls, not just those expected open; a control counts as
            // expected open if it is in the list of this reason.
            for (UINT id : {IDC_EA_ENTLASSUNGPAR, IDC_EA_AUSTRITTPAR, IDC_EA_EINTRITTAB, IDC_EA_BERUFAB,
                            IDC_EA_URLAUBABVON, IDC_EA_URLAUBABBIS})
                EXPECT_EQ(enabled(IDD_EA_ARBEITSBESCH, id), std::count(open.begin(), open.end(), id) == 1)
                    << radio << " " << id;
            // The focus goes to the first control opened, so the order in the list above matters
            // for its first entry. The first reason opens nothing, and front() must not be called
            // on an empty list.
            if (!open.empty()) {
                EXPECT_EQ(CWnd::GetFocus(),
                          FieldHost(d, IDD_EA_ARBEITSBESCH).GetDlgItem(static_cast<int>(open.front())));
            }
        }
        // Taken before the box is ticked, so that the change below is shown to come from the box.
        EXPECT_FALSE(enabled(IDD_EA_AE_KRANKENGELD, IDC_EA_GELDBEZUEGEVOM));
        Enter(d, {IDD_EA_AE_KRANKENGELD, IDC_EA_AEKRANKGAKTIVIERT, "x"});
        EXPECT_TRUE(enabled(IDD_EA_AE_KRANKENGELD, IDC_EA_GELDBEZUEGEVOM));
        EXPECT_FALSE(enabled(IDD_EA_AE_KRANKENGELD, IDC_EA_GRUNDAEBESTAETIGUNG));  // until "gelöst mit" holds a date
        EXPECT_FALSE(enabled(IDD_EA_AE_KRANKENGELD, IDC_EA_KRANKGSB_ALIQUOT));     // until benefits in kind are ticked
        // A date in this field is the second condition for the reason's combo box; ticking the
        // confirmation alone left it closed.
        Enter(d, {IDD_EA_AE_KRANKENGELD, IDC_EA_GELOESTMIT, "31.03.2024"});
        EXPECT_TRUE(enabled(IDD_EA_AE_KRANKENGELD, IDC_EA_GRUNDAEBESTAETIGUNG));
        Enter(d, {IDD_EA_AE_KRANKENGELD, IDC_EA_SACHBEZUEGEENTHALTEN, "x"});
        EXPECT_TRUE(enabled(IDD_EA_AE_KRANKENGELD, IDC_EA_KRANKGSB_ALIQUOT));
        // Unticked after the benefits in kind were ticked, to show that the two rules are
        // separate: the box closes the fields it governs but not the group opened by the other
        // box.
        Enter(d, {IDD_EA_AE_KRANKENGELD, IDC_EA_AEKRANKGAKTIVIERT, "-"});
        EXPECT_FALSE(enabled(IDD_EA_AE_KRANKENGELD, IDC_EA_GELDBEZUEGEVOM));
        EXPECT_TRUE(enabled(IDD_EA_AE_KRANKENGELD, IDC_EA_KRANKGSB_ALIQUOT));  // keeps the state its own rule gave it

        // The days are entered after "paid" has been chosen, because the edit is closed while the
        // holiday counts as not paid, as the end of this block shows.
        Enter(d, {IDD_EA_ABMELDUNG, IDC_EA_URLAUB_GEZAHLT, "x"});
        Enter(d, {IDD_EA_ABMELDUNG, IDC_EA_URLAUBTAGE, "5"});
        EXPECT_EQ(FieldHost(d, IDD_EA_ARBEITSBESCH).GetDlgItemText(IDC_EA_URLAUBTAGE), "5");
        // Now in the other direction, with another number, so that the 5 left from the first step
        // can't pass for a mirrored value.
        Enter(d, {IDD_EA_ARBEITSBESCH, IDC_EA_URLAUBTAGE, "7"});
        EXPECT_EQ(FieldHost(d, IDD_EA_ABMELDUNG).GetDlgItemText(IDC_EA_URLAUBTAGE), "7");
        // Chosen on the work certificate page, yet the edit on the deregistration page closes as
        // well: the choice is carried over like the number of days.
        Enter(d, {IDD_EA_ARBEITSBESCH, IDC_EA_URLAUB_NICHT_GEZAHLT, "x"});
        EXPECT_FALSE(enabled(IDD_EA_ABMELDUNG, IDC_EA_URLAUBTAGE));
        EXPECT_FALSE(enabled(IDD_EA_ARBEITSBESCH, IDC_EA_URLAUBTAGE));
    });
}

// The deregistration reason on page 186 gives the reason of the sickness
// confirmation, whether the end under labour law is printed, and the
// levy's default; "sonstige Gründe:" is open for reason 0 only.
TEST_F(EinAustrittDlg, TheDeregistrationReasonSetsItsFollowers)
{
    struct Case {
        // Start of the entry's text in the combo box, with its leading zero.
        const char* reason;
        // Key expected in the record for the reason of the sickness confirmation.
        LONG grundAE;
        const char* grundAEText;
        // Expected state of the levy box; the third state means that the clerk still has to
        // decide.
        int levy;
        int printEnd;
        bool otherOpen;
    };
    // Reasons 01 and 07 are taken over as keys 1 and 7. Reasons 13 and 00 both give key 0 and
    // differ in the text: 13 brings its own wording along, 00 leaves the text empty and opens
    // "sonstige Gründe:" for the clerk.
    const Case cases[] = {
        {"13", 0, "13 Tod des Dienstnehmers", BST_UNCHECKED, BST_CHECKED, false},
        {"01", 1, "", BST_INDETERMINATE, BST_CHECKED, false},
        {"07", 7, "", BST_UNCHECKED, BST_UNCHECKED, false},
        {"00", 0, "", BST_INDETERMINATE, BST_CHECKED, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        // The stored reason is 4, which no case chooses, so picking the reason is a real change
        // each time.
        Run(FALSE, {},
            [&](CDialog& d) {
                Enter(d, {IDD_EA_ABMELDUNG, IDC_EA_GRUND, c.reason});
                // The record behind the dialog. Reading it here shows that the followers are set
                // as soon as the reason is chosen, without another save.
                CDBData* r = dynamic_cast<CDBDlg&>(d).GetRecord();
                CWnd& page = FieldHost(d, IDD_EA_ABMELDUNG);
                EXPECT_EQ(CTypePtr<CKey>(r, "GrundAEBestaetigung").GetValue(), c.grundAE);
                EXPECT_EQ(CTypePtr<CBaseText>(r, "GrundAEBestaetigungText").GetValue(), c.grundAEText);
                EXPECT_EQ(page.IsDlgButtonChecked(IDC_EA_AUFLOESUNGSABGABE), c.levy);
                EXPECT_EQ(page.IsDlgButtonChecked(IDC_EA_AUSTRITTAUSGEBEN), c.printEnd);
                EXPECT_EQ(page.GetDlgItem(IDC_EA_GRUNDTEXT)->IsWindowEnabled(), c.otherOpen);
                // The focus is checked for the one case that opens the text; the others have no
                // field to move to.
                if (c.otherOpen) {
                    EXPECT_EQ(CWnd::GetFocus(), page.GetDlgItem(IDC_EA_GRUNDTEXT));
                }
                // Page 188 shows the reason and opens its text for reason 0.
                CWnd& krankG = FieldHost(d, IDD_EA_AE_KRANKENGELD);
                EXPECT_EQ(krankG.GetDlgItemText(IDC_EA_GRUNDAEBESTAETIGUNGTEXT), c.grundAEText);
            },
            {{"Austritt", "31.03.2024"}, {"Entgeltanspruch", "31.03.2024"}, {"Grund", "4"}});
    }
}

// Opening a period: a stored exit keeps its levy decision, a period without
// one gets the default of its reason.
TEST_F(EinAustrittDlg, TheLevyDefaultAppliesToAnExitNotYetStored)
{
    const struct {
        const char* name;
        TRecordValues stored;
        // State of the levy box expected when the period has been opened.
        int levy;
    } cases[] = {
        {"stored exit, levy due",
         {{"Austritt", "31.03.2024"}, {"Grund", "13"}, {"AufloesungsAbgabe", "J"}},
         BST_CHECKED},
        {"no exit, reason 13", {{"Grund", "13"}, {"AufloesungsAbgabe", "J"}}, BST_UNCHECKED},
        {"no exit, reason 1", {{"Grund", "1"}, {"AufloesungsAbgabe", "N"}}, BST_INDETERMINATE},
    };
    // The stored decision and the default are made to differ, so the result shows which one won.
    // With an exit, "J" stays ticked although reason 13 alone would untick it. Without one, the
    // same "J" becomes unticked for reason 13, and "N" becomes undecided for reason 1.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Run(
            FALSE, {},
            [&](CDialog& d) {
                EXPECT_EQ(FieldHost(d, IDD_EA_ABMELDUNG).IsDlgButtonChecked(IDC_EA_AUFLOESUNGSABGABE), c.levy);
            },
            c.stored);
    }
}

// Page 185: the participation and the registration correction open their
// fields; the correction takes the entry date. Page 186: the malus opens
// its base, the deregistration correction takes the end of pay.
TEST_F(EinAustrittDlg, TheRegistrationPagesOpenTheirDetails)
{
    // The exit and the end of pay are stored on different days, 31.03.2024 and 30.04.2024, so the
    // two can't be confused.
    Run(FALSE, {},
        [&](CDialog& d) {
            CWnd& anmeldung = FieldHost(d, IDD_EA_ANMELDUNG);
            CWnd& abmeldung = FieldHost(d, IDD_EA_ABMELDUNG);
            auto enabled = [](CWnd& page, UINT id) { return page.GetDlgItem(static_cast<int>(id))->IsWindowEnabled(); };
            // The four detail fields start closed, as none of their boxes is ticked in the stored
            // row.
            EXPECT_FALSE(enabled(anmeldung, IDC_EA_BETEILIGT_GRUND));
            EXPECT_FALSE(enabled(anmeldung, IDC_EA_EINTRITTHISTORIE));
            EXPECT_FALSE(enabled(abmeldung, IDC_EA_BMGLMALUS));
            EXPECT_FALSE(enabled(abmeldung, IDC_EA_ENTGELTANSPRUCHHISTORIE));

            Enter(d, {IDD_EA_ANMELDUNG, IDC_EA_BETEILIGT, "x"});
            EXPECT_TRUE(enabled(anmeldung, IDC_EA_BETEILIGT_GRUND));
            EXPECT_TRUE(enabled(anmeldung, IDC_EA_BETEILIGT_HOEHE));
            EXPECT_EQ(CWnd::GetFocus(), anmeldung.GetDlgItem(IDC_EA_BETEILIGT_GRUND));
            // Unticking must close the fields again; the amount stands for both here.
            Enter(d, {IDD_EA_ANMELDUNG, IDC_EA_BETEILIGT, "-"});
            EXPECT_FALSE(enabled(anmeldung, IDC_EA_BETEILIGT_HOEHE));

            // Ticking opens the empty date and fills it with the entry date of the period,
            // 01.01.2009.
            Enter(d, {IDD_EA_ANMELDUNG, IDC_EA_EINTRITTHISTORIEAKTIV, "x"});
            EXPECT_TRUE(enabled(anmeldung, IDC_EA_EINTRITTHISTORIE));
            EXPECT_EQ(anmeldung.GetDlgItemText(IDC_EA_EINTRITTHISTORIE), "01.01.2009");
            // A date other than the entry date is typed, then the box is switched off and on. Had
            // the tick copied the entry date again, 01.01.2009 would be back.
            Enter(d, {IDD_EA_ANMELDUNG, IDC_EA_EINTRITTHISTORIE, "01.12.2008"});
            Enter(d, {IDD_EA_ANMELDUNG, IDC_EA_EINTRITTHISTORIEAKTIV, "-"});
            Enter(d, {IDD_EA_ANMELDUNG, IDC_EA_EINTRITTHISTORIEAKTIV, "x"});
            EXPECT_EQ(anmeldung.GetDlgItemText(IDC_EA_EINTRITTHISTORIE),
                      "01.12.2008");  // a date of the clerk's is kept

            // The base opens and gets the focus at once, since the save check refuses a malus
            // without it.
            Enter(d, {IDD_EA_ABMELDUNG, IDC_EA_SVMALUS, "x"});
            EXPECT_TRUE(enabled(abmeldung, IDC_EA_BMGLMALUS));
            EXPECT_EQ(CWnd::GetFocus(), abmeldung.GetDlgItem(IDC_EA_BMGLMALUS));

            Enter(d, {IDD_EA_ABMELDUNG, IDC_EA_ENTGELTANSPRUCHHISTORIEAKTIV, "x"});
            EXPECT_TRUE(enabled(abmeldung, IDC_EA_ENTGELTANSPRUCHHISTORIE));
        },
        {{"Austritt", "31.03.2024"}, {"Entgeltanspruch", "30.04.2024"}});
}

// Page 263: the change date opens the change registration of its time;
// "Felder leeren" clears every change and closes both.
TEST_F(EinAustrittDlg, TheChangeDateOpensItsRegistration)
{
    Run(FALSE, {}, [&](CDialog& d) {
        CDBData* r = dynamic_cast<CDBDlg&>(d).GetRecord();
        CWnd& page = FieldHost(d, IDD_EA_AENDMELDUNG);
        // Asks for the state of a control on this one page, so the calls below name just the id.
        auto enabled = [&](UINT id) { return page.GetDlgItem(static_cast<int>(id))->IsWindowEnabled(); };
        // The date is taken when the focus leaves it.
        auto changeDate = [&](const std::string& date) {
            Enter(d, {IDD_EA_AENDMELDUNG, IDC_EA_AENDERUNG, date});
            page.GetDlgItem(IDC_EA_AENDERUNGBIS)->SetFocus();
        };
        // Last day of the older registration: the single change boxes are open and the three
        // reduced values closed. The next step moves the date by one day and expects the reverse.
        changeDate("31.12.2018");
        EXPECT_TRUE(enabled(IDC_EA_NAMEAEND));
        EXPECT_TRUE(enabled(IDC_EA_UNBURLAUBBIS));
        EXPECT_FALSE(enabled(IDC_EA_SVGRUPPEAENDVON));  // until its box is ticked
        EXPECT_FALSE(enabled(IDC_EA_RED_BESCHAEFTIGUNGSBEREICH));
        // Two conditions apply to this start date: the older registration must be open and its own
        // box ticked.
        Enter(d, {IDD_EA_AENDMELDUNG, IDC_EA_SVGRUPPEAEND, "x"});
        EXPECT_TRUE(enabled(IDC_EA_SVGRUPPEAENDVON));
        EXPECT_EQ(CWnd::GetFocus(), page.GetDlgItem(IDC_EA_SVGRUPPEAENDVON));
        // Gives the older registration contents, so that clearing further down has something to
        // remove. They are entered before the date moves to 2019, since the controls are closed
        // from then on.
        Enter(d, {IDD_EA_AENDMELDUNG, IDC_EA_NAMEAEND, "x"});
        Enter(d, {IDD_EA_AENDMELDUNG, IDC_EA_SVGRUPPEAENDVON, "01.12.2018"});

        // First day of the newer registration. The sets of controls change places, while the
        // values entered for the older one are still to be cleared.
        changeDate("01.01.2019");
        EXPECT_FALSE(enabled(IDC_EA_NAMEAEND));
        EXPECT_FALSE(enabled(IDC_EA_UNBURLAUBBIS));
        EXPECT_TRUE(enabled(IDC_EA_RED_BESCHAEFTIGUNGSBEREICH));
        EXPECT_TRUE(enabled(IDC_EA_RED_BETRIEBLICHEVORSORGE));
        Enter(d, {IDD_EA_AENDMELDUNG, IDC_EA_RED_GERINGFUEGIGKEIT, "x"});

        // Has to clear both sets, including the older one, whose controls are closed at this
        // moment.
        ui.Click(page, IDC_EA_FELDER_LEEREN);
        // Samples from both registrations. With the date gone neither of them applies, so none may
        // stay open.
        for (UINT id : {IDC_EA_NAMEAEND, IDC_EA_SVGRUPPEAEND, IDC_EA_UNBURLAUBVON, IDC_EA_RED_BESCHAEFTIGUNGSBEREICH,
                        IDC_EA_RED_GERINGFUEGIGKEIT})
            EXPECT_FALSE(enabled(id)) << id;
        EXPECT_EQ(page.GetDlgItemText(IDC_EA_AENDERUNG), "");
        EXPECT_EQ(page.IsDlgButtonChecked(IDC_EA_NAMEAEND), BST_UNCHECKED);
        EXPECT_EQ(page.IsDlgButtonChecked(IDC_EA_RED_GERINGFUEGIGKEIT), BST_UNCHECKED);
        // The boxes were checked above; this looks at the record, because values left there would
        // be stored although the page looks empty.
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
        CWnd& page = FieldHost(d, IDD_EA_AE_WOCHENGELD);
        auto enabled = [&](UINT id) { return page.GetDlgItem(static_cast<int>(id))->IsWindowEnabled(); };
        // Closed until the confirmation is switched on, as on the sickness page.
        EXPECT_FALSE(enabled(IDC_EA_WOCHG_LETZTERARBEITSTAG));
        Enter(d, {IDD_EA_AE_WOCHENGELD, IDC_EA_AEWOCHGAKTIVIERT, "x"});
        EXPECT_TRUE(enabled(IDC_EA_WOCHG_LETZTERARBEITSTAG));
        EXPECT_FALSE(enabled(IDC_EA_WOCHG_GRUNDAEBESTAETIGUNG));  // not resolved

        Enter(d, {IDD_EA_AE_WOCHENGELD, IDC_EA_WOCHG_PRAGMATISIERT, "x"});  // "pragmatisiert ab"
        // The choice writes key 10 into the record itself. The combo box stays closed because the
        // reason is fixed by this choice; its date opens instead and gets the focus.
        EXPECT_EQ(CTypePtr<CKey>(r, "WochGGrundAEBestaetigung").GetValue(), 10);
        EXPECT_FALSE(enabled(IDC_EA_WOCHG_GRUNDAEBESTAETIGUNG));
        EXPECT_TRUE(enabled(IDC_EA_WOCHG_PRAGMATISIERTAB));
        EXPECT_EQ(CWnd::GetFocus(), page.GetDlgItem(IDC_EA_WOCHG_PRAGMATISIERTAB));
        // Opens the same combo box for a free choice, together with the date belonging to this
        // button.
        Enter(d, {IDD_EA_AE_WOCHENGELD, IDC_EA_WOCHG_GELOEST, "x"});  // "gelöst mit": the clerk chooses
        EXPECT_TRUE(enabled(IDC_EA_WOCHG_GRUNDAEBESTAETIGUNG));
        EXPECT_TRUE(enabled(IDC_EA_WOCHG_GELOESTMITAB));
        // The key must become empty, not 0, so it is tested with IsEmpty(). It also shows that the
        // 10 set further up doesn't survive.
        Enter(d, {IDD_EA_AE_WOCHENGELD, IDC_EA_WOCHG_NICHT_GELOEST, "x"});  // "nicht gelöst"
        EXPECT_TRUE(CTypePtr<CKey>(r, "WochGGrundAEBestaetigung").IsEmpty());
        EXPECT_FALSE(enabled(IDC_EA_WOCHG_GRUNDAEBESTAETIGUNG));

        // Continued pay "kein": neither kind nor date.
        for (UINT id : {IDC_EA_WOCHG_HALBES_ENTGELT, IDC_EA_WOCHG_MEHR_ALS_HALBES, IDC_EA_WOCHG_HALBESENTGELTBIS,
                        IDC_EA_WOCHG_MEHRALSHALBESBIS})
            EXPECT_FALSE(enabled(id)) << id;
        // Comes first because the kind of continued pay is closed until there is a legal or
        // contractual claim.
        Enter(d, {IDD_EA_AE_WOCHENGELD, IDC_EA_WOCHG_FORTBEZUG_GESETZLICH, "x"});
        Enter(d, {IDD_EA_AE_WOCHENGELD, IDC_EA_WOCHG_HALBES_ENTGELT, "x"});
        EXPECT_TRUE(enabled(IDC_EA_WOCHG_HALBESENTGELTBIS));
        EXPECT_FALSE(enabled(IDC_EA_WOCHG_MEHRALSHALBESBIS));
        // The two kinds exclude each other, so their dates change places: the one opened a moment
        // ago closes.
        Enter(d, {IDD_EA_AE_WOCHENGELD, IDC_EA_WOCHG_MEHR_ALS_HALBES, "x"});
        EXPECT_FALSE(enabled(IDC_EA_WOCHG_HALBESENTGELTBIS));
        EXPECT_TRUE(enabled(IDC_EA_WOCHG_MEHRALSHALBESBIS));
        // Going back to "kein" closes the kinds and also the date that had just been opened
        // through one of them.
        Enter(d, {IDD_EA_AE_WOCHENGELD, IDC_EA_WOCHG_FORTBEZUG_KEIN, "x"});
        for (UINT id : {IDC_EA_WOCHG_HALBES_ENTGELT, IDC_EA_WOCHG_MEHR_ALS_HALBES, IDC_EA_WOCHG_HALBESENTGELTBIS,
                        IDC_EA_WOCHG_MEHRALSHALBESBIS})
            EXPECT_FALSE(enabled(id)) << id;

        // In each pair the box comes first and a control it opens second. The control is checked
        // as closed before the tick, so that a field open from the start would be noticed.
        for (const auto& [box, opened] : {std::pair{IDC_EA_WOCHG_SZANSPRUCH, IDC_EA_WOCHG_AUSMASSSZMONATSB},
                                          std::pair{IDC_EA_WOCHG_SACHBEZUEGEWEITER, IDC_EA_WOCHG_SB_ALIQUOT},
                                          std::pair{IDC_EA_WOCHG_PRAEMPROVENTH, IDC_EA_WOCHG_PRAEMPROVNETTO}}) {
            EXPECT_FALSE(enabled(opened)) << box;
            Enter(d, {IDD_EA_AE_WOCHENGELD, box, "x"});
            EXPECT_TRUE(enabled(opened)) << box;
        }
        // Switching the confirmation off also closes fields that their own boxes had opened. This
        // differs from the sickness page, where the aliquot button keeps its state.
        Enter(d, {IDD_EA_AE_WOCHENGELD, IDC_EA_AEWOCHGAKTIVIERT, "-"});
        for (UINT id : {IDC_EA_WOCHG_LETZTERARBEITSTAG, IDC_EA_WOCHG_AUSMASSSZMONATSB, IDC_EA_WOCHG_PRAEMPROVNETTO,
                        IDC_EA_WOCHG_HALBESENTGELTBIS})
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
        // Rows to select in the list, counted from 0.
        std::vector<int> rows;
        // Button that ends the choice.
        int close;
        // Text expected in the edit afterwards; "vorher" means that the old text stays.
        const char* expected;
    } cases[] = {
        {IDC_EA_REFERENZANMELDUNG_WAEHLEN, IDC_EA_REFERENZANMELDUNG, {0}, IDOK, "ANM-1"},
        {IDC_EA_REFERENZANMELDUNG_WAEHLEN, IDC_EA_REFERENZANMELDUNG, {0, 1}, IDOK, ""},
        {IDC_EA_REFERENZANMELDUNG_WAEHLEN, IDC_EA_REFERENZANMELDUNG, {1}, IDCANCEL, "vorher"},
        {IDC_EA_REFERENZABMELDUNG_WAEHLEN, IDC_EA_REFERENZABMELDUNG, {0}, IDOK, "ABM-1"},
    };
    for (const auto& c : cases) {
        // Set inside the handler of the list and compared after the run. It stays 0 if the list
        // never opens, which fails the count at the end.
        int shown = 0;
        Run(FALSE, {}, [&](CDialog& d) {
            // Two registrations, one deregistration and one message of a type that belongs to
            // neither. The list is expected to show 2 or 1 of them, depending on the button
            // pressed.
            for (const auto& [typ, text] : {std::pair{"M3", "ANM-1"}, std::pair{"M8", "ANM-2"},
                                            std::pair{"M4", "ABM-1"}, std::pair{"VS", "SONST"}})
                InsertRecord(db, DBID_MELDUNGREFERENZ,
                             {{"DienstnehmerNr", std::to_string(m_employee)},
                              {"Typ", typ},
                              {"Zeitpunkt", "01.03.2024"},
                              {"Referenz", text}});
            CWnd& page = FieldHost(d, IDD_EA_SONSTIGES);
            // A text that is no reference, so an emptied field, a kept one and a chosen reference
            // can be told apart.
            Enter(d, {IDD_EA_SONSTIGES, c.edit, "vorher"});
            // A second modal dialog inside the first. Its handler is registered before the click,
            // because the click returns after the list has been closed.
            ui.OnDialog(IDD_MELDUNG_REFERENZ, [&](CDialog& choice) {
                auto& list = *dynamic_cast<CListCtrl*>(choice.GetDlgItem(IDC_DB_LIST));
                shown = list.GetItemCount();
                // The first click selects its row alone, later ones add to the selection: for rows
                // 0 and 1 both end up selected, which is the case that empties the field.
                for (size_t i = 0; i < c.rows.size(); ++i)
                    list.ClickItem(c.rows[i], i > 0);
                // Lets the messages from the clicks be handled before the list is closed.
                ui.Pump();
                ui.Click(choice, c.close);
            });
            ui.Click(page, static_cast<int>(c.button));
            EXPECT_EQ(page.GetDlgItemText(c.edit), c.expected) << c.button;
        });
        EXPECT_EQ(shown, c.button == IDC_EA_REFERENZANMELDUNG_WAEHLEN ? 2 : 1);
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
        // Columns of the garnishment that differ from case to case; the employee is added below.
        TRecordValues garnishment;
        const char* message;  // nullptr: none
    } newPeriods[] = {
        {"open, dated in the entry month", {{"Datum", "31.03.2024"}}, kGarnishment},
        {"open, dated the year before", {{"Datum", "15.11.2023"}}, kGarnishment},
        {"open, dated after the entry month", {{"Datum", "01.04.2024"}}, nullptr},
        {"closed", {{"Datum", "01.02.2024"}, {"Abgeschlossen", "J"}}, nullptr},
        {"inactive", {{"Datum", "01.02.2024"}, {"Inaktiv", "J"}}, nullptr},
    };
    // The entry is 01.03.2024 and the whole month counts: a garnishment dated 31.03.2024, after
    // the entry day, still brings the notice, while 01.04.2024 does not. The closed and the
    // inactive one are dated 01.02.2024, early enough that their flag must be what keeps the
    // notice away.
    for (const auto& c : newPeriods) {
        SCOPED_TRACE(c.name);
        // A new employee per case, so that no garnishment of an earlier case can bring up the
        // notice.
        const LONG emp = AddEmployee({{"Nr", std::to_string(++m_nr)}, {"Geburtsdatum", "01.01.1980"}});
        TRecordValues garnishment = {{"DienstnehmerNr", std::to_string(emp)}};
        garnishment.insert(garnishment.end(), c.garnishment.begin(), c.garnishment.end());
        InsertRecord(db, DBID_PFAENDUNG, garnishment);
        CDBData period(DBID_EINAUSTRITT, &db);
        // Run() can't serve here, because it opens a stored period and this notice is about a new
        // one.
        ASSERT_TRUE(period.AddNew());
        FillRecord(&period, {{"DienstnehmerNr", std::to_string(emp)}, {"Eintritt", "01.03.2024"}, {"Gesetz", "1"}});
        // A new period has neither an earlier entry nor an exit to pass, hence the two empty dates
        // at the end.
        CEinAustrittStammDlg dlg(&period, nullptr, IDC_EA_EINTRITT, FALSE, CDateTime(1980, 1, 1), CDateTime(),
                                 CDateTime());
        ui.OnDialog(IDD_EINAUSTRITT, [&](CDialog& d) {
            ui.ClearMessages();
            ui.PressOK(d);
            // The notice has been shown by now, and the dialog must have ended all the same.
            EXPECT_TRUE(d.IsEnded()) << ui.LastMessage();
            if (!d.IsEnded())
                ui.PressCancel(d);
        });
        // IDOK tells the opener to go on with the save; a notice that stopped it would show here.
        EXPECT_EQ(dlg.DoModalEx(), IDOK);
        period.CancelUpdate();
        // With no message since ClearMessages() the last one reads as empty, so the same line
        // serves the cases with and without a notice.
        EXPECT_EQ(ui.LastMessage(), c.message ? c.message : "");
        EXPECT_EQ(ui.Messages().size(), c.message ? 1u : 0u);
    }
    // A stored period with an exit on 31.03.2024 and the March payroll.
    const struct {
        const char* name;
        // Typed over the stored exit of 31.03.2024.
        const char* exit;
        const char* message;
    } exits[] = {
        {"exit moved within its month", "30.03.2024", kExitMonth},
        {"exit kept", "31.03.2024", nullptr},
    };
    // Both dates lie in March 2024, the month of the payroll, so the month alone doesn't bring the
    // notice. Moving the exit to 30.03.2024 does; typing 31.03.2024 again leaves the date as it
    // was and stays silent.
    for (const auto& c : exits) {
        SCOPED_TRACE(c.name);
        Run(
            FALSE, Exit(c.exit),
            [&](CDialog& d) {
                EXPECT_TRUE(d.IsEnded());
                EXPECT_EQ(ui.LastMessage(), c.message ? c.message : "");
                EXPECT_EQ(ui.Messages().size(), c.message ? 1u : 0u);
            },
            {{"Austritt", "31.03.2024"}, {"Entgeltanspruch", "31.03.2024"}, {"AufloesungsAbgabe", "N"}},
            [&](LONG period) {
                // The payroll refers to the period by its key, which is why it is written by the
                // seed callback. Its month is stored as the first day of March.
                InsertRecord(db, DBID_ABRECHNUNG,
                             {{"EinAustrittNr", std::to_string(period)},
                              {"Monat", "01.03.2024"},
                              {"BetriebNr", std::to_string(betrieb)},
                              {"GemeindeArbeitsstaetteNr", std::to_string(gemeinde)}});
            });
    }
}

// The first entry of an employee not stored yet: the sickness confirmation
// has no entitlement to show, and opening says nothing.
TEST_F(EinAustrittDlg, ANewEmployeesFirstEntryOpensQuietly)
{
    // The employee's own dialog is open on a record not stored yet, and the period is opened from
    // inside it.
    RunNewRecord([&](CDialog& r) {
        // Without this flag the test would pass if the button opened nothing, as the checks inside
        // the handler would not run.
        bool opened = false;
        ui.OnDialog(IDD_EINAUSTRITT, [&](CDialog& period) {
            opened = true;
            EXPECT_EQ(ui.LastMessage(), "");
            EXPECT_EQ(FieldHost(period, IDD_EA_AE_KRANKENGELD).IsDlgButtonChecked(IDC_EA_SZANSPRUCH), BST_UNCHECKED);
            ui.PressCancel(period);
        });
        // Removes messages from opening the employee, so that the handler sees those of the period
        // alone.
        ui.ClearMessages();
        // Returns after the handler above has closed the period's dialog, so the flag can be read
        // on the next line.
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
    // An employee without periods; both turns open a new record, and just the requested control
    // differs.
    const LONG employee = AddEmployee({{"Nr", "1"}, {"Nachname", "Huber"}});
    for (const auto& [focus, page] : {std::pair<UINT, WORD>{IDC_EA_EINTRITT, IDD_EA_ANMELDUNG},
                                      std::pair<UINT, WORD>{IDC_EA_AUSTRITT, IDD_EA_ABMELDUNG}}) {
        CDBData period(DBID_EINAUSTRITT, &db);
        ASSERT_TRUE(period.AddNew());
        CTypePtr<CKey>(&period, "DienstnehmerNr") = employee;
        CEinAustrittStammDlg dlg(&period, nullptr, focus, FALSE, CDateTime(1980, 1, 1), CDateTime(), CDateTime());
        CWnd* focused = nullptr;
        CWnd* expected = nullptr;
        ui.OnDialog(IDD_EINAUSTRITT, [&](CDialog& d) {
            // Read first, before something in the handler could move the focus. Finding the
            // expected control afterwards doesn't switch pages.
            focused = CWnd::GetFocus();
            expected = FieldHost(d, page).GetDlgItem(static_cast<int>(focus));
            ui.PressCancel(d);
        });
        dlg.DoModalEx();
        period.CancelUpdate();
        // Prints the requested id and the one that has the focus, or 0 if no control has it.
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
    // The earlier period the one-year rule is measured from: it ended on 30.06.2024.
    InsertRecord(db, DBID_EINAUSTRITT,
                 {{"DienstnehmerNr", std::to_string(employee)},
                  {"Eintritt", "01.01.2020"},
                  {"Austritt", "30.06.2024"},
                  {"Gesetz", "1"}});
    CDBData dn(DBID_DIENSTNEHMER, &db);
    ASSERT_TRUE(dn.SeekKey(employee));
    struct Case {
        // The casual form keeps the entry and the provisions start on its only page, so the same
        // steps serve both layouts.
        BOOL casual;
        const char* mvVonTyped;  // nullptr: left as the default showed it
        const char* entry;
        // Date expected in the provisions start after the entry has been typed.
        const char* mvVon;
    };
    // One month after 15.01.2026 is 15.02.2026. From 31.01.2026 the same day doesn't exist in
    // February, so the last day of that month, 28.02.2026, is expected. In the last case the typed
    // 01.03.2026 must survive an entry that would give 15.02.2026.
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
        // A fixed day takes the place of today, so the defaults don't depend on when the test
        // runs. It lies more than 365 days after the last exit, so the start a month later,
        // 16.01.2027, is expected below.
        InitNewEinAustritt(&period, &dn, CDateTime(2026, 12, 16));
        CEinAustrittStammDlg dlg(&period, nullptr, IDC_EA_EINTRITT, c.casual, CDateTime(1980, 1, 1), CDateTime(),
                                 CDateTime());
        std::string shown;
        ui.OnDialog(c.casual ? IDD_EINAUSTRITT_FALLWEISE : IDD_EINAUSTRITT, [&](CDialog& d) {
            CWnd& form = FieldHost(d, IDD_EA_ANMELDUNG);
            // Confirms the starting point: the date that must be replaced is really there before
            // the entry is typed.
            EXPECT_EQ(form.GetDlgItem(IDC_EA_MVVON)->GetWindowText(), "16.01.2027");
            // Typed before the entry date; the other way round the case would not show that a
            // later entry leaves it alone.
            if (c.mvVonTyped)
                ui.Type(form, IDC_EA_MVVON, c.mvVonTyped);
            ui.Type(form, IDC_EA_EINTRITT, c.entry);
            // Read while the dialog is open, because its controls are what is being tested, not a
            // stored row.
            shown = form.GetDlgItem(IDC_EA_MVVON)->GetWindowText();
            ui.PressCancel(d);
        });
        dlg.DoModalEx(c.casual ? IDD_EINAUSTRITT_FALLWEISE : -1);
        // Gives up the new record, so that the period ending on 30.06.2024 is still the employee's
        // latest one in the next case.
        period.CancelUpdate();
        EXPECT_EQ(shown, c.mvVon);
    }
}

}  // namespace
