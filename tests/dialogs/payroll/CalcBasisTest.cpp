// The calculation basis of a payroll record (141) and its non-wage labour
// costs (149), opened from the payroll record dialog of a new record of the
// manual payroll: the page and control an error code names, the codes that
// check at once, the read-only display, the save check's refusals in their
// order and what "Neu kopieren" takes from the master data.
#include "db/ColumnReaders.h"
#include "db/DBData.h"
#include "db/TableIds.h"
#include "db/TableRegistry.h"
#include "db/TypePtr.h"
#include "dialogs/payroll/basis/AbrechnungGrundlagenDlg.h"
#include "dialogs/payroll/basis/BasisIds.h"
#include "dialogs/payroll/basis/BasisTemplates.h"
#include "dialogs/payroll/record/AbrechnungStammDlg.h"
#include "forms/DBPageDlg.h"
#include "forms/WndDBExt.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/TabCtrl.h"
#include "reports/MainViewCommands.h"
#include "tests/dialogs/payroll/NumberText.h"
#include "tests/dialogs/payroll/PayrollFlows.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

class CalcBasisTest : public ManualPayrollTest {
protected:
    // A new record of the first employment of the manual payroll, shown
    // in the record dialog; the action runs there, then everything is
    // cancelled.
    void WithNewRecord(const std::function<void(CAbrechnungStammDlg&)>& action)
    {
        ui.OnDialog(IDD_ABRECHNUNG_LISTE, [&](CDialog& list) {
            ui.Select(list, IDC_DB_LIST, 0);
            ui.OnDialog(IDD_ABRECHNUNG_STAMM, [&](CDialog& rec) {
                auto* stamm = dynamic_cast<CAbrechnungStammDlg*>(&rec);
                ASSERT_NE(stamm, nullptr);
                action(*stamm);
                ui.PressCancel(rec);
            });
            ui.Click(list, IDC_DB_NEW);
            ui.PressOK(list);
        });
        Driver().SendCommand(ID_MANUELLE_ABRECHNUNG);
    }
    // Runs the basis on the record of the record dialog; the action runs
    // while it is shown (none: the dialog must close by itself). The result
    // of the dialog.
    INT_PTR RunBasis(CAbrechnungStammDlg& rec, BYTE code, BOOL readOnly,
                     const std::function<void(CAbrechnungGrundlagenDlg&)>& action, BOOL kostAusLohnarten = FALSE)
    {
        if (action)
            ui.OnDialog(IDD_GRUNDLAGEN, [&](CDialog& dlg) { action(dynamic_cast<CAbrechnungGrundlagenDlg&>(dlg)); });
        CAbrechnungGrundlagenDlg dlg(rec.GetRecord(), &rec, code, kostAusLohnarten, readOnly);
        return dlg.DoModalEx(IDD_GRUNDLAGEN);
    }
    static CWnd& Page(CAbrechnungGrundlagenDlg& dlg, WORD page)
    {
        CDBPageDlg* p = dlg.FindPage(page);
        EXPECT_NE(p, nullptr) << page;
        return *p;
    }
    // The page shown and the control with the focus, as "page/control".
    static std::string Where(CAbrechnungGrundlagenDlg& dlg)
    {
        const int active = dlg.GetActivePage();
        CDBPageDlg* page = active >= 0 ? dlg.GetPage(active) : nullptr;
        CWnd* focus = CWnd::GetFocus();
        const std::string ctrl = focus ? S(focus->GetDlgCtrlID()) : "-";
        return (page ? S(page->GetDlgID()) : "-") + "/" + ctrl;
    }
    std::vector<std::string> MessageTexts() const
    {
        std::vector<std::string> texts;
        for (const MessageRecord& m : ui.Messages())
            texts.push_back(m.text);
        return texts;
    }
    // The fields of the record, as "name=value " in the order given.
    static std::string Values(CDBData* record, const TRecordValues& fields)
    {
        std::string text;
        for (const auto& [field, value] : fields)
            text += field + "=" + record->FindField(field.c_str())->FormatPlain() + " ";
        return text;
    }
    static void Set(CDBData* record, const char* field, const std::string& text)
    {
        CType* f = record->FindField(field);
        ASSERT_NE(f, nullptr) << field;
        if (text.empty())
            f->SetEmpty();
        else
            f->Parse(text);
    }
};

// From the record dialog: both buttons are open, the basis shows its eight
// pages with the record's month, closes with IDOK, and Cancel of the record
// leaves the file as it was.
TEST_F(CalcBasisTest, TheRecordDialogOpensTheBasisAndTheCosts)
{
    SeedEmployee("1");
    const std::string before = Content();
    std::vector<std::string> tabs;
    std::string urlaub;
    bool basisShown = false;
    bool costsShown = false;
    WithNewRecord([&](CAbrechnungStammDlg& rec) {
        EXPECT_TRUE(rec.GetDlgItem(IDC_ABR_GRUNDLAGEN)->IsWindowEnabled());
        EXPECT_TRUE(rec.GetDlgItem(IDC_ABR_LNK)->IsWindowEnabled());
        ui.OnDialog(IDD_GRUNDLAGEN, [&](CDialog& dlg) {
            basisShown = true;
            EXPECT_EQ(dlg.GetWindowText(), "Berechnungsgrundlagen bearbeiten");
            auto* tab = dynamic_cast<CTabCtrl*>(dlg.GetDlgItem(IDC_DB_TAB));
            ASSERT_NE(tab, nullptr);
            for (int i = 0; i < tab->GetItemCount(); ++i)
                tabs.push_back(tab->GetItemText(i));
            urlaub = Page(dynamic_cast<CAbrechnungGrundlagenDlg&>(dlg), IDD_GRUNDLAGEN_URLAUBKS)
                         .GetDlgItemText(IDC_GL_URLAUB_LABEL);
            ui.PressOK(dlg);
        });
        ui.Click(rec, IDC_ABR_GRUNDLAGEN);
        ui.OnDialog(IDD_LOHNNEBENKOSTEN, [&](CDialog& dlg) {
            costsShown = true;
            EXPECT_EQ(dlg.GetWindowText(), "Lohnnebenkosten anzeigen");
            EXPECT_EQ(dlg.GetDlgItemText(IDC_LNK_BRUTTO), rec.GetDlgItemText(IDC_ABR_BRUTTO));
            EXPECT_EQ(dlg.GetDlgItemText(IDC_LNK_UBAHN_BMGL), "0 Wo");
            ui.PressCancel(dlg);
        });
        ui.Click(rec, IDC_ABR_LNK);
    });
    EXPECT_TRUE(basisShown);
    EXPECT_TRUE(costsShown);
    EXPECT_EQ(tabs,
              (std::vector<std::string>{"Allgemein", "Sozialversicherung", "Abgaben", "Bank", "Vorbezüge/Abfertigung",
                                        "Kostenrechnung", "Urlaub/Krankenstand", "Pfändung"}));
    EXPECT_EQ(urlaub, "Urlaub März 2026:");
    EXPECT_EQ(Content(), before);
}

// Codes 2 to 13 of a failed calculation open the page and control of the
// input behind them; 0 and 1 leave the dialog on its first page.
TEST_F(CalcBasisTest, AnErrorCodeOpensItsPageAndControl)
{
    struct Case {
        BYTE code;
        const char* where;
    };
    const Case cases[] = {
        {2, "147/1314"}, {3, "147/1315"}, {4, "147/1319"},  {5, "144/1371"},  {6, "143/1113"},  {7, "142/1143"},
        {8, "142/1693"}, {9, "147/1740"}, {10, "142/1839"}, {11, "279/2058"}, {12, "142/1130"}, {13, "142/1132"},
    };
    SeedEmployee("1");
    WithNewRecord([&](CAbrechnungStammDlg& rec) {
        for (const Case& c : cases) {
            std::string where;
            RunBasis(rec, c.code, FALSE, [&](CAbrechnungGrundlagenDlg& dlg) {
                where = Where(dlg);
                ui.PressOK(dlg);
            });
            EXPECT_EQ(where, c.where) << int(c.code);
        }
        for (BYTE code : {0, 1}) {
            std::string where;
            RunBasis(rec, code, FALSE, [&](CAbrechnungGrundlagenDlg& dlg) {
                where = Where(dlg);
                ui.PressOK(dlg);
            });
            EXPECT_EQ(where.substr(0, 4), "142/") << int(code);
        }
    });
}

// Codes 14 and 15 run the save check at once: a record that passes closes
// with IDOK before the user does anything, one that fails stays open on
// the refusal; read-only closes at once with IDCANCEL. Read-only,
// "&Schließen" ends with IDCANCEL even when the values would be refused,
// with every control disabled.
TEST_F(CalcBasisTest, CodesFourteenAndFifteenAndTheReadOnlyDisplay)
{
    SeedEmployee("1");
    WithNewRecord([&](CAbrechnungStammDlg& rec) {
        CDBData* record = rec.GetRecord();
        for (BYTE code : {14, 15}) {
            ui.ClearMessages();
            EXPECT_EQ(RunBasis(rec, code, FALSE, nullptr), IDOK) << int(code);
            EXPECT_TRUE(MessageTexts().empty());
        }
        Set(record, "mBGMVerrG", "7");
        bool open = false;
        EXPECT_EQ(RunBasis(rec, 14, FALSE,
                           [&](CAbrechnungGrundlagenDlg& dlg) {
                               ui.Pump();
                               open = !dlg.IsEnded();
                               EXPECT_EQ(Where(dlg), "142/4228");
                               ui.Type(Page(dlg, IDD_GRUNDLAGEN_ALLG), IDC_GL_MBGMVERRG, "");
                               ui.PressOK(dlg);
                           }),
                  IDOK);
        EXPECT_TRUE(open);
        Set(record, "mBGMVerrG", "7");
        EXPECT_EQ(RunBasis(rec, 14, TRUE, nullptr), IDCANCEL);
        ui.ClearMessages();
        EXPECT_EQ(RunBasis(rec, 0, TRUE,
                           [&](CAbrechnungGrundlagenDlg& dlg) {
                               EXPECT_EQ(dlg.GetWindowText(), "Berechnungsgrundlagen anzeigen");
                               EXPECT_FALSE(dlg.GetDlgItem(IDC_GL_NEUKOPIEREN)->IsWindowEnabled());
                               const std::pair<WORD, UINT> firstFields[] = {
                                   {IDD_GRUNDLAGEN_ALLG, IDC_GL_MONATSENTGELT},
                                   {IDD_GRUNDLAGEN_SV, IDC_GL_KRANKENKASSE},
                                   {IDD_GRUNDLAGEN_ABGABEN, IDC_GL_LSTTYP},
                                   {IDD_GRUNDLAGEN_BANK, IDC_GL_BANKKONTO},
                                   {IDD_GRUNDLAGEN_VORBEZUG, IDC_GL_SCHNITTMONATSENTGELT},
                                   {IDD_GRUNDLAGEN_KORE, IDC_GL_AUTOMKOSTENSTELLEN},
                                   {IDD_GRUNDLAGEN_URLAUBKS, IDC_GL_URLAUB_STICHTAG},
                                   {IDD_GRUNDLAGEN_PFAENDUNG, IDC_GL_PF_AUTOM},
                               };
                               for (auto [page, ctrl] : firstFields)
                                   EXPECT_FALSE(Page(dlg, page).GetDlgItem(static_cast<int>(ctrl))->IsWindowEnabled())
                                       << ctrl;
                               ui.Click(dlg, IDCANCEL);
                           }),
                  IDCANCEL);
        EXPECT_TRUE(MessageTexts().empty());
        Set(record, "mBGMVerrG", "");
    });
}

// The save check's refusals: the message word for word, the page and the
// control that get the focus; the values that pass.
TEST_F(CalcBasisTest, TheSaveCheckRefusesOnThePageAndControl)
{
    const LONG huber = SeedEmployee("1");
    const std::string dn = Value("SELECT DienstnehmerNr FROM EinAustritt WHERE EinAustrittNr = " + S(huber));
    const LONG partner = InsertRecord(Db(), DBID_ANGEHOERIGER,
                                      {{"DienstnehmerNr", dn},
                                       {"Nachname", "Huber"},
                                       {"Vorname", "Max"},
                                       {"Grad", "0"},
                                       {"Geburtsdatum", "01.01.1980"}});
    (void)partner;
    const LONG gewerkschaft = InsertRecord(Db(), DBID_GEWERKSCHAFT, {{"Bezeichnung", "GPA"}, {"GWB", "1,00"}});
    const LONG konto = InsertRecord(Db(), DBID_BANKKONTO, {{"Bezeichnung", "Hausbank"}});
    const std::string fix = "Es muss ein Wert für 'Fixbetrag' eingegeben werden!";
    struct Case {
        const char* name;
        TRecordValues values;
        std::string message;  // "" passes
        const char* where;
    };
    const std::vector<Case> cases = {
        {"mBGM 0",
         {{"mBGMVerrG", "0"}},
         "Die Übersteuerung für die mBGM-Verrechnungsgruppe muss zwischen 1 und 6 liegen, oder leer sein.",
         "142/4228"},
        {"mBGM 7",
         {{"mBGMVerrG", "7"}},
         "Die Übersteuerung für die mBGM-Verrechnungsgruppe muss zwischen 1 und 6 liegen, oder leer sein.",
         "142/4228"},
        {"mBGM 1", {{"mBGMVerrG", "1"}}, "", ""},
        {"mBGM 6", {{"mBGMVerrG", "6"}}, "", ""},
        {"Alleinerzieher ohne Kind",
         {{"LStTyp", "0"}, {"Absetzbetrag", "2"}},
         "Es müssen die erforderlichen Angehörigen im Dienstnehmerstamm angelegt werden, damit ein Eintrag für "
         "'Gatte/Kind' eingestellt werden kann!",
         "144/2214"},
        {"Alleinverdiener ohne Kind",
         {{"LStTyp", "0"}, {"Absetzbetrag", "1"}},
         "Der Alleinverdienerabsetzbetrag darf nur bei mindestens einem Kind berücksichtigt werden "
         "(Budgetbegleitgesetz 2011).",
         "144/1036"},
        {"Gewerkschaft fix ohne Betrag", {{"GewerkschaftNr", S(gewerkschaft)}, {"GWBFix", "J"}}, fix, "144/1682"},
        {"Gewerkschaft fix mit Betrag",
         {{"GewerkschaftNr", S(gewerkschaft)}, {"GWBFix", "J"}, {"GWBFixBetrag", "5,00"}},
         "",
         ""},
        {"Betriebsrat fix ohne Betrag", {{"DienstnehmerBRU", "J"}, {"BRUFix", "J"}}, fix, "144/1683"},
        {"Inland ohne Konto",
         {{"BankKontoNr", S(konto)}, {"UeberweisungsTyp", "0"}, {"BLZ", "12000"}},
         "Bei Auswahl eines Bankkontos und Angabe einer Inlands-Kontoverbindung müssen sowohl \"Kontonummer\" als "
         "auch \"BLZ\" befüllt werden!",
         "145/1029"},
        {"Inland ohne BLZ",
         {{"BankKontoNr", S(konto)}, {"UeberweisungsTyp", "0"}, {"KontoNr", "123"}},
         "Bei Auswahl eines Bankkontos und Angabe einer Inlands-Kontoverbindung müssen sowohl \"Kontonummer\" als "
         "auch \"BLZ\" befüllt werden!",
         "145/1013"},
        {"Ausland ohne ISO",
         {{"BankKontoNr", S(konto)},
          {"UeberweisungsTyp", "2"},
          {"IBAN", "DE89370400440532013000"},
          {"SwiftCode", "COBADEFFXXX"}},
         "Bei Auswahl eines Bankkontos und Angabe einer Auslands-Kontoverbindung müssen IBAN, Swift-Code und "
         "ISO-Code angegeben werden!",
         "145/2221"},
        {"SEPA gültig",
         {{"BankKontoNr", S(konto)},
          {"UeberweisungsTyp", "1"},
          {"IBAN", "AT611904300234573201"},
          {"SwiftCode", "BKAUATWW"}},
         "",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WithNewRecord([&](CAbrechnungStammDlg& rec) {
            for (const auto& [field, value] : c.values)
                Set(rec.GetRecord(), field.c_str(), value);
            ui.ClearMessages();
            std::string where;
            bool refused = false;
            RunBasis(rec, 0, FALSE, [&](CAbrechnungGrundlagenDlg& dlg) {
                ui.PressOK(dlg);
                refused = !dlg.IsEnded();
                if (refused) {
                    where = Where(dlg);
                    dlg.EndDialog(IDCANCEL);
                }
            });
            const std::vector<std::string> messages = MessageTexts();
            if (c.message.empty()) {
                EXPECT_FALSE(refused);
                EXPECT_TRUE(messages.empty()) << (messages.empty() ? "" : messages.back());
            } else {
                EXPECT_TRUE(refused);
                ASSERT_FALSE(messages.empty());
                EXPECT_EQ(messages.back(), c.message);
                EXPECT_EQ(where, c.where);
            }
        });
    }
}

std::set<UINT> Controls(UINT id)
{
    std::set<UINT> ids;
    if (const DialogTemplate* tmpl = FindDialogTemplate(id))
        for (const DialogItem& item : tmpl->items)
            ids.insert(item.id);
    return ids;
}

// The templates against their code: the controls every handler touches,
// and every column of the payroll record's calculation basis on a page.
// The record's results (gross pay, bases, deductions, the date of the copy)
// are shown by the record dialog, not here.
TEST(CalcBasisTemplateTest, TheHandlersFindTheirControlsAndEveryBasisColumnIsOnAPage)
{
    RegisterBasisTemplates();
    struct Dialog {
        UINT id;
        const char* caption;
        std::vector<UINT> controls;
    };
    const Dialog dialogs[] = {
        {141, "Berechnungsgrundlagen bearbeiten", {IDC_DB_TAB, 1323, IDOK}},
        {142,
         "Allgemein",
         {1101, 2209, 1130, 1693, 1143, 1132, 1852, 1839, 4228, 2401, 4230, 1474, 1475, 1476, 1477, 1478, 4235}},
        {143,
         "Sozialversicherung",
         {1723, 1113, 1066, 1067, 2294, 1111, 4219, 1851, 4181, 4225, 4277, 2400, 1748, 1999, 2217}},
        {144, "Abgaben", {1371, 1129, 2366, 2371, 1035, 1036, 1037, 1973, 2214, 1069, 2410, 1150,
                          1377, 1702, 1469, 1472, 1468, 1680, 1682, 1309, 1311, 1677, 1679, 1683}},
        {145, "Bank", {1102, 1031, 4020, 4021, 4022, 1013, 1029, 2222, 2220, 2221}},
        {147, "Vorbezüge/Abfertigung", {1314, 1315, 1319, 1740, 1878, 1305}},
        {148, "Kostenrechnung", {2208, 2243, IDC_DB_LIST, IDC_DB_NEW, IDC_DB_EDIT, IDC_DB_DELETE}},
        {146, "Urlaub/Krankenstand", {1708, 1699, 1707, 1698}},
        {279, "Pfändung", {2032, 2034, 2037, 2047, 2048, 2049, 2058}},
        {149, "Lohnnebenkosten anzeigen", {2271, 1399, 2272, 2273, 2274, 2275, 2276, 2277, 2403, 2400, 2404,    2405,
                                           2278, 1746, 2279, 2280, 2281, 1069, 2282, 2283, 2284, 1025, 2285,    2286,
                                           2287, 1150, 2288, 2289, 2401, 2290, 2291, 2292, 1119, 1398, IDCANCEL}},
    };
    for (const Dialog& dialog : dialogs) {
        const DialogTemplate* tmpl = FindDialogTemplate(dialog.id);
        ASSERT_NE(tmpl, nullptr) << dialog.id;
        EXPECT_STREQ(tmpl->caption, dialog.caption);
        const std::set<UINT> controls = Controls(dialog.id);
        for (UINT id : dialog.controls)
            EXPECT_TRUE(controls.count(id)) << dialog.id << ": " << id;
    }
    std::set<UINT> onPages;
    for (UINT page : {142, 143, 144, 145, 146, 147, 148, 279})
        for (UINT id : Controls(page))
            onPages.insert(id);
    // The results of the calculation and the copy's date.
    const std::set<UINT> results = {1072, 1119, 1163, 1165, 1168, 1177, 1180, 1183, 1185, 1187, 1188, 1189, 1190, 1191,
                                    1192, 1193, 1194, 1195, 1196, 1197, 1198, 1199, 1200, 1201, 1210, 1322, 1328, 1329,
                                    1517, 1518, 1519, 1520, 1521, 1522, 1523, 1524, 1525, 1526, 1527, 1528, 4229};
    const CDBTableDesc* desc = CTableRegistry::Find(DBID_ABRECHNUNG);
    ASSERT_NE(desc, nullptr);
    for (WORD i = 0; i < desc->nFields; ++i) {
        const WORD ctrl = desc->pFields[i].nCtrlId;
        if (ctrl != 65535 && !results.count(ctrl)) {
            EXPECT_TRUE(onPages.count(ctrl)) << desc->pFields[i].pszName << " on " << ctrl;
        }
    }
}

// A retro-calculation record keeps its insurer, its fund type, the
// marginal-employment options, the second § 77/4a flag and its cent
// rounding as they are: their controls are closed, and the insurer
// handler that runs when the dialog opens does not tick "monthly" for an
// insurer with prescribed contributions, as it does on a regular record.
TEST_F(CalcBasisTest, ARetroCalculationRecordKeepsItsInsurerAndRounding)
{
    const LONG huber = SeedEmployee("1");
    const LONG stored = SeedRecord(huber, "01.02.2026");
    // A record of 2018: the fund type "Vorschreibeverfahren" holds only
    // before 2019.
    const TRecordValues kept = {{"Monat", "01.12.2018"},        {"KassaTyp", "1"},
                                {"GeringfMonatlich", "N"},      {"GeringfMVMonatlich", "N"},
                                {"AufrollungLStSZ_77_4a", "J"}, {"FirmaCentausgleich", "3"}};
    WithNewRecord([&](CAbrechnungStammDlg& rec) {
        CDBData* record = rec.GetRecord();
        const std::string insurer = record->FindField("KassaDGKontoNr")->FormatPlain();
        ASSERT_FALSE(record->FindField("KassaDGKontoNr")->IsEmpty());
        for (bool retro : {false, true}) {
            SCOPED_TRACE(retro ? "Aufrollung" : "Abrechnung");
            Set(record, "AufrollungAbrechnungNr", retro ? S(stored) : "");
            for (const auto& [field, value] : kept)
                Set(record, field.c_str(), value);
            const std::string before = Values(record, kept);
            RunBasis(rec, 0, FALSE, [&](CAbrechnungGrundlagenDlg& dlg) {
                const std::pair<WORD, UINT> lockedInRetro[] = {{IDD_GRUNDLAGEN_ALLG, IDC_GL_AUFR_77_4A},
                                                               {IDD_GRUNDLAGEN_ALLG, IDC_GL_CENT_KEIN},
                                                               {IDD_GRUNDLAGEN_ALLG, IDC_GL_CENT_LAST},
                                                               {IDD_GRUNDLAGEN_SV, IDC_GL_KRANKENKASSE}};
                for (auto [page, ctrl] : lockedInRetro)
                    EXPECT_EQ(Page(dlg, page).GetDlgItem(static_cast<int>(ctrl))->IsWindowEnabled(), !retro) << ctrl;
                for (UINT ctrl : {IDC_GL_SELBSTABRECHNER, IDC_GL_VORSCHREIBE, IDC_GL_GERINGF, IDC_GL_GERINGF_MV}) {
                    CWnd* control = Page(dlg, IDD_GRUNDLAGEN_SV).GetDlgItem(static_cast<int>(ctrl));
                    EXPECT_FALSE(retro && control->IsWindowEnabled()) << ctrl;
                }
                ui.PressOK(dlg);
            });
            EXPECT_EQ(record->FindField("KassaDGKontoNr")->FormatPlain(), insurer);
            EXPECT_EQ(ReadFlag(record, "GeringfMonatlich") != FALSE, !retro);
            if (retro) {
                EXPECT_EQ(Values(record, kept), before);
            }
        }
        Set(record, "AufrollungAbrechnungNr", "");
    });
}

// The pension options 4181 "PV Halb. § 51 Abs. 7" and 4277 "PV Entfall DNA
// § 54b Abs. 1" by the record's month and the employee's age: 4277 only in
// 2024 and 2025, neither without an insurer account; a box that is not
// open is not ticked either.
TEST_F(CalcBasisTest, ThePensionOptionsFollowAgeAndMonth)
{
    struct Case {
        const char* geburt;
        const char* monat;
        bool konto;
        bool pvHalb;
        bool pvEntfall;
    };
    const Case cases[] = {
        {"15.05.1958", "01.03.2024", true, true, true},   {"15.05.1958", "01.03.2025", true, true, true},
        {"15.05.1958", "01.03.2026", true, true, false},  {"15.05.1958", "01.03.2025", false, false, false},
        {"15.05.1985", "01.03.2025", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.geburt) + " " + c.monat + (c.konto ? "" : " ohne Konto"));
        DeleteRecords();
        Sql("DELETE FROM EinAustritt");
        Sql("DELETE FROM AutoLohnart");
        Sql("DELETE FROM Dienstnehmer");
        SeedEmployee("1", {{"Geburtsdatum", c.geburt}});
        WithNewRecord([&](CAbrechnungStammDlg& rec) {
            CDBData* record = rec.GetRecord();
            Set(record, "Monat", c.monat);
            Set(record, "PVRueckverrechnung", "J");
            Set(record, "PVEntfallDNA", "J");
            if (!c.konto)
                Set(record, "KassaDGKontoNr", "");
            RunBasis(rec, 0, FALSE, [&](CAbrechnungGrundlagenDlg& dlg) {
                CWnd& sv = Page(dlg, IDD_GRUNDLAGEN_SV);
                EXPECT_EQ(sv.GetDlgItem(IDC_GL_PVHALB)->IsWindowEnabled() != FALSE, c.pvHalb);
                EXPECT_EQ(sv.GetDlgItem(IDC_GL_PVENTFALLDNA)->IsWindowEnabled() != FALSE, c.pvEntfall);
                if (!c.pvHalb) {
                    EXPECT_NE(sv.IsDlgButtonChecked(IDC_GL_PVHALB), BST_CHECKED);
                }
                if (!c.pvEntfall) {
                    EXPECT_NE(sv.IsDlgButtonChecked(IDC_GL_PVENTFALLDNA), BST_CHECKED);
                }
                dlg.EndDialog(IDCANCEL);
            });
        });
    }
}

// Choosing a union takes its rate and maximum into the record; the record
// keeps its own until then. The fixed amount closes them.
TEST_F(CalcBasisTest, ChoosingAUnionTakesItsRates)
{
    SeedEmployee("1");
    const LONG gpa =
        InsertRecord(Db(), DBID_GEWERKSCHAFT, {{"Bezeichnung", "GPA"}, {"GWB", "1,00"}, {"MaxGWB", "30,00"}});
    InsertRecord(Db(), DBID_GEWERKSCHAFT, {{"Bezeichnung", "PRO-GE"}, {"GWB", "1,50"}, {"MaxGWB", "40,00"}});
    WithNewRecord([&](CAbrechnungStammDlg& rec) {
        CDBData* record = rec.GetRecord();
        Set(record, "GewerkschaftNr", S(gpa));
        Set(record, "GewerkschaftGWB", "2,00");
        Set(record, "MaxGWB", "20,00");
        RunBasis(rec, 0, FALSE, [&](CAbrechnungGrundlagenDlg& dlg) {
            ui.Select(dlg, IDC_DB_TAB, 2);
            CWnd& abgaben = Page(dlg, IDD_GRUNDLAGEN_ABGABEN);
            EXPECT_EQ(abgaben.GetDlgItemText(IDC_GL_GWB), "2,00");
            EXPECT_EQ(abgaben.GetDlgItemText(IDC_GL_MAXGWB), "20,00");
            EXPECT_TRUE(abgaben.GetDlgItem(IDC_GL_GWB)->IsWindowEnabled());
            // Without the works-council levy its rate and maximum are closed.
            EXPECT_FALSE(abgaben.GetDlgItem(IDC_GL_BRU)->IsWindowEnabled());
            EXPECT_FALSE(abgaben.GetDlgItem(IDC_GL_MAXBRU)->IsWindowEnabled());
            ui.Click(abgaben, IDC_GL_BRUAKTIV);
            EXPECT_TRUE(abgaben.GetDlgItem(IDC_GL_BRU)->IsWindowEnabled());
            ui.Select(abgaben, IDC_GL_GEWERKSCHAFT, "PRO-GE");
            EXPECT_EQ(abgaben.GetDlgItemText(IDC_GL_GWB), "1,50");
            EXPECT_EQ(abgaben.GetDlgItemText(IDC_GL_MAXGWB), "40,00");
            ui.Click(abgaben, IDC_GL_GWBFIX);
            EXPECT_FALSE(abgaben.GetDlgItem(IDC_GL_GWB)->IsWindowEnabled());
            EXPECT_FALSE(abgaben.GetDlgItem(IDC_GL_MAXGWB)->IsWindowEnabled());
            EXPECT_TRUE(abgaben.GetDlgItem(IDC_GL_GWBFIXBETRAG)->IsWindowEnabled());
            dlg.EndDialog(IDCANCEL);
        });
    });
}

// The refusals that depend on the file, the options and the payroll month:
// the cost-centre shares, the BIC of a SEPA transfer, a wrong IBAN check
// digit (Shift puts the corrected IBAN on the clipboard), the two pension
// options together and the commuter allowance's kilometres from February
// 2013 on.
TEST_F(CalcBasisTest, TheChecksOfSharesBankPensionAndCommuterAllowance)
{
    const LONG huber = SeedEmployee("1", {{"Geburtsdatum", "15.05.1958"}});
    const std::string dn = Value("SELECT DienstnehmerNr FROM EinAustritt WHERE EinAustrittNr = " + S(huber));
    const LONG kst1 = InsertRecord(Db(), DBID_KOSTENSTELLE, {{"Nr", "100"}, {"Bezeichnung", "Werkstatt"}});
    const LONG kst2 = InsertRecord(Db(), DBID_KOSTENSTELLE, {{"Nr", "200"}, {"Bezeichnung", "Büro"}});
    const LONG konto = InsertRecord(Db(), DBID_BANKKONTO, {{"Bezeichnung", "Hausbank"}});
    // Runs the basis with the record's values and closes it; "page/control"
    // of a refusal, "" when it closed.
    auto check = [&](const TRecordValues& values, const std::function<void()>& before = nullptr) {
        std::string where;
        WithNewRecord([&](CAbrechnungStammDlg& rec) {
            for (const auto& [field, value] : values)
                Set(rec.GetRecord(), field.c_str(), value);
            ui.ClearMessages();
            if (before)
                before();
            RunBasis(rec, 0, FALSE, [&](CAbrechnungGrundlagenDlg& dlg) {
                ui.PressOK(dlg);
                if (!dlg.IsEnded()) {
                    where = Where(dlg);
                    dlg.EndDialog(IDCANCEL);
                }
            });
            SetPeriod(CDateTime(2026, 3, 1), CDateTime(2026, 3, 1));
        });
        return where;
    };
    const std::string summe = "Die Summe der Kostenstellen-Anteile ergibt nicht 100,00 % (sondern 60,00 %)!";
    InsertRecord(Db(), DBID_KOSTANTEIL, {{"DienstnehmerNr", dn}, {"KostenstelleNr", S(kst1)}, {"AnteilSatz", "60,00"}});
    EXPECT_EQ(check({}), "148/1040");
    EXPECT_EQ(MessageTexts().back(), summe);
    InsertRecord(Db(), DBID_KOSTANTEIL, {{"DienstnehmerNr", dn}, {"KostenstelleNr", S(kst2)}, {"AnteilSatz", "40,00"}});
    EXPECT_EQ(check({}), "");

    const TRecordValues sepaOhneBic = {
        {"BankKontoNr", S(konto)}, {"UeberweisungsTyp", "1"}, {"IBAN", "AT611904300234573201"}};
    Sql("UPDATE Optionen SET ExportBankRulebook60 = 0, ExportBankRulebook90 = 0");
    App().LoadOptions();
    EXPECT_EQ(check(sepaOhneBic), "145/2220");
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].icon, UINT(MB_ICONERROR));
    Sql("UPDATE Optionen SET ExportBankRulebook60 = -1");
    App().LoadOptions();
    EXPECT_EQ(check(sepaOhneBic), "");

    const TRecordValues falscheIban = {{"BankKontoNr", S(konto)},
                                       {"UeberweisungsTyp", "1"},
                                       {"IBAN", "AT621904300234573201"},
                                       {"SwiftCode", "BKAUATWW"}};
    const std::string frage = "Die Prüfziffer der angegebenen IBAN ist nicht korrekt!\n\nSind Sie sicher, dass Sie "
                              "trotzdem fortfahren wollen?";
    EXPECT_EQ(check(falscheIban, [&] { ui.AnswerNextMessageBox(IDYES); }), "");
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{frage});
    EXPECT_EQ(check(falscheIban,
                    [&] {
                        ui.AnswerNextMessageBox(IDNO);
                        ui.SetKeyDown(VK_SHIFT, true);
                    }),
              "145/2222");
    ui.SetKeyDown(VK_SHIFT, false);
    EXPECT_EQ(ui.Host().GetClipboard("text").value_or(""), "AT611904300234573201");

    // Both pension options: allowed one at a time only (2025, past 62).
    const TRecordValues beide = {{"Monat", "01.03.2025"}, {"PVRueckverrechnung", "J"}, {"PVEntfallDNA", "J"}};
    EXPECT_EQ(check(beide), "143/4277");
    EXPECT_EQ(MessageTexts().back(), "Die Optionen 'PV Halb. § 51 Abs. 7' und 'PV Entfall DNA § 54b Abs. 1' dürfen "
                                     "nicht gleichzeitig aktiv sein!");

    // A commuter allowance without kilometres: asked from February 2013 on
    // (the application's payroll month), Yes (the default, as in the
    // employee dialog) goes to the kilometres, No on.
    const TRecordValues pendler = {{"LStTyp", "0"}, {"Pendlerpauschale", "1"}};
    const std::string km = "Es wurde eine Pendlerpauschale ausgewählt, jedoch keine KM-Anzahl für den Pendlereuro "
                           "erfasst (einfache Wegstrecke). Wollen Sie das jetzt nachholen?";
    EXPECT_EQ(check(pendler, [&] { SetPeriod(CDateTime(2013, 1, 1), CDateTime(2026, 3, 1)); }), "");
    EXPECT_TRUE(MessageTexts().empty());
    EXPECT_EQ(check(pendler,
                    [&] {
                        SetPeriod(CDateTime(2013, 2, 1), CDateTime(2026, 3, 1));
                        ui.AnswerNextMessageBox(IDYES);
                    }),
              "144/2371");
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{km});
    EXPECT_EQ(ui.Messages().back().defaultButton, IDYES);
    EXPECT_EQ(check(pendler,
                    [&] {
                        SetPeriod(CDateTime(2013, 2, 1), CDateTime(2026, 3, 1));
                        ui.AnswerNextMessageBox(IDNO);
                    }),
              "");
}

// "Neu kopieren" asks first (No is the default and changes nothing), then
// takes the employee's data into the record and shows them on the pages,
// with the tab control in the focus.
TEST_F(CalcBasisTest, NeuKopierenTakesTheMasterDataAgain)
{
    SeedEmployee("1", {{"Monatsentgelt", "3000,00"}});
    const std::string frage = "Sind Sie sicher, dass Sie die Berechnungsgrundlagen dieser Abrechnung mit den Daten "
                              "aus dem Dienstnehmerstamm überschreiben wollen?";
    WithNewRecord([&](CAbrechnungStammDlg& rec) {
        Set(rec.GetRecord(), "Monatsentgelt", "1,00");
        RunBasis(rec, 0, FALSE, [&](CAbrechnungGrundlagenDlg& dlg) {
            CWnd& allg = Page(dlg, IDD_GRUNDLAGEN_ALLG);
            EXPECT_EQ(allg.GetDlgItemText(IDC_GL_MONATSENTGELT), "1,00");
            ui.ClearMessages();
            ui.Click(dlg, IDC_GL_NEUKOPIEREN);
            ASSERT_EQ(ui.Messages().size(), 1u);
            EXPECT_EQ(ui.Messages()[0].text, frage);
            EXPECT_EQ(ui.Messages()[0].defaultButton, IDNO);
            EXPECT_EQ(allg.GetDlgItemText(IDC_GL_MONATSENTGELT), "1,00");
            ui.AnswerNextMessageBox(IDYES);
            ui.Click(dlg, IDC_GL_NEUKOPIEREN);
            EXPECT_EQ(allg.GetDlgItemText(IDC_GL_MONATSENTGELT), "3000,00");
            EXPECT_EQ(CWnd::GetFocus(), dlg.GetDlgItem(IDC_DB_TAB));
            ui.PressOK(dlg);
        });
        EXPECT_EQ(CTypePtr<CMoney>(rec.GetRecord(), "Monatsentgelt").GetValue(), 300000);
    });
}

// The transfer kind opens its own controls (SEPA and foreign share IBAN and
// BIC; only the foreign one has an ISO code); choosing the record's own
// establishment again keeps the municipality the record names.
TEST_F(CalcBasisTest, TransferKindAndEstablishment)
{
    SeedEmployee("1");
    const LONG konto = InsertRecord(Db(), DBID_BANKKONTO, {{"Bezeichnung", "Hausbank"}});
    const LONG graz = InsertRecord(Db(), DBID_GEMEINDE, {{"Bezeichnung", "Graz"}, {"Bundesland", "5"}});
    WithNewRecord([&](CAbrechnungStammDlg& rec) {
        Set(rec.GetRecord(), "BankKontoNr", S(konto));
        Set(rec.GetRecord(), "GemeindeArbeitsstaetteNr", S(graz));
        RunBasis(rec, 0, FALSE, [&](CAbrechnungGrundlagenDlg& dlg) {
            ui.Select(dlg, IDC_DB_TAB, 3);
            CWnd& bank = Page(dlg, IDD_GRUNDLAGEN_BANK);
            struct Case {
                int radio;
                bool inland, iban, iso;
                int focus;
            };
            for (const Case& c : {Case{IDC_GL_INLAND, true, false, false, IDC_GL_KONTONR},
                                  Case{IDC_GL_SEPA, false, true, false, IDC_GL_IBAN},
                                  Case{IDC_GL_AUSLAND, false, true, true, IDC_GL_IBAN}}) {
                ui.Click(bank, c.radio);
                EXPECT_EQ(bank.GetDlgItem(IDC_GL_KONTONR)->IsWindowEnabled() != FALSE, c.inland) << c.radio;
                EXPECT_EQ(bank.GetDlgItem(IDC_GL_BLZ)->IsWindowEnabled() != FALSE, c.inland) << c.radio;
                EXPECT_EQ(bank.GetDlgItem(IDC_GL_IBAN)->IsWindowEnabled() != FALSE, c.iban) << c.radio;
                EXPECT_EQ(bank.GetDlgItem(IDC_GL_SWIFTCODE)->IsWindowEnabled() != FALSE, c.iban) << c.radio;
                EXPECT_EQ(bank.GetDlgItem(IDC_GL_ISOCODE)->IsWindowEnabled() != FALSE, c.iso) << c.radio;
                EXPECT_EQ(CWnd::GetFocus(), bank.GetDlgItem(c.focus)) << c.radio;
            }
            ui.Select(dlg, IDC_DB_TAB, 0);
            CWnd& allg = Page(dlg, IDD_GRUNDLAGEN_ALLG);
            ui.Select(allg, IDC_GL_BETRIEB, "Werkstatt");
            EXPECT_EQ(allg.GetDlgItemText(IDC_GL_GEMEINDE), "Graz");
            dlg.EndDialog(IDCANCEL);
        });
    });
}

// The costs of a record whose figures cannot be shown: without an
// establishment the dialog closes without a word; a month the statutory data
// refuse shows the refusal in an error box and closes. The record dialog
// stays open either way.
TEST_F(CalcBasisTest, TheCostsThatCannotBeShownClose)
{
    struct Case {
        const char* name;
        const char* field;
        const char* value;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"ohne Betrieb", "BetriebNr", "", {}},
        {"Monat vor den Berechnungsdaten", "Monat", "01.01.1950", {"Fehlerhafte Zeitraumangabe!"}},
    };
    SeedEmployee("1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WithNewRecord([&](CAbrechnungStammDlg& rec) {
            Set(rec.GetRecord(), c.field, c.value);
            // No script for 149: a dialog that stayed open would be
            // reported by the host.
            ui.ClearMessages();
            ui.Click(rec, IDC_ABR_LNK);
            EXPECT_EQ(MessageTexts(), c.messages);
            for (const MessageRecord& m : ui.Messages())
                EXPECT_EQ(m.icon, MB_ICONERROR);
            EXPECT_TRUE(rec.IsWindowVisible());
        });
    }
}

// "Vorschreibeverfahren" on a regular record: the marginal employees are
// settled monthly, and the box cannot be unticked while the fund prescribes.
TEST_F(CalcBasisTest, AFundThatPrescribesSettlesMarginalEmployeesMonthly)
{
    SeedEmployee("1");
    WithNewRecord([&](CAbrechnungStammDlg& rec) {
        Set(rec.GetRecord(), "GeringfMonatlich", "N");
        RunBasis(rec, 0, FALSE, [&](CAbrechnungGrundlagenDlg& dlg) {
            ui.Select(dlg, IDC_DB_TAB, 1);
            CWnd& sv = Page(dlg, IDD_GRUNDLAGEN_SV);
            ASSERT_TRUE(sv.GetDlgItem(IDC_GL_VORSCHREIBE)->IsWindowEnabled());
            EXPECT_NE(sv.IsDlgButtonChecked(IDC_GL_GERINGF), BST_CHECKED);
            ui.Click(sv, IDC_GL_VORSCHREIBE);
            EXPECT_EQ(sv.IsDlgButtonChecked(IDC_GL_GERINGF), BST_CHECKED);
            EXPECT_FALSE(sv.GetDlgItem(IDC_GL_GERINGF)->IsWindowEnabled());
            ui.PressOK(dlg);
        });
        EXPECT_NE(CTypePtr<CBool>(rec.GetRecord(), "GeringfMonatlich").GetValue(), 0);
    });
}

// A union key that the file does not know leaves the record's own union
// rate and maximum as they are, when the basis opens and when the union
// combo reports a change.
TEST_F(CalcBasisTest, AnUnknownUnionKeepsTheRecordsRates)
{
    SeedEmployee("1");
    WithNewRecord([&](CAbrechnungStammDlg& rec) {
        CDBData* record = rec.GetRecord();
        Set(record, "GewerkschaftNr", "9999");
        Set(record, "GewerkschaftGWB", "2,00");
        Set(record, "MaxGWB", "20,00");
        ui.ClearMessages();
        RunBasis(rec, 0, FALSE, [&](CAbrechnungGrundlagenDlg& dlg) {
            ui.Select(dlg, IDC_DB_TAB, 2);
            CWnd& abgaben = Page(dlg, IDD_GRUNDLAGEN_ABGABEN);
            EXPECT_EQ(abgaben.GetDlgItemText(IDC_GL_GWB), "2,00");
            EXPECT_EQ(abgaben.GetDlgItemText(IDC_GL_MAXGWB), "20,00");
            abgaben.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_GL_GEWERKSCHAFT, CBN_SELCHANGE), 0);
            EXPECT_EQ(abgaben.GetDlgItemText(IDC_GL_GWB), "2,00");
            EXPECT_EQ(abgaben.GetDlgItemText(IDC_GL_MAXGWB), "20,00");
            ui.PressOK(dlg);
        });
        EXPECT_EQ(MessageTexts(), std::vector<std::string>{});
        EXPECT_EQ(record->FindField("GewerkschaftGWB")->FormatDisplay(), "2,00");
        EXPECT_EQ(record->FindField("MaxGWB")->FormatDisplay(), "20,00");
    });
}

// Before 2019 the one group combo takes the settlement group's room and
// drops down wide; from 2019 the short-agreement box goes instead.
TEST_F(CalcBasisTest, TheGroupsOfThePeriodBeforeAndFrom2019)
{
    SeedEmployee("1");
    struct Case {
        int year;
        bool verrechnung;
        bool kurz;
        int dropped;
    };
    const Case cases[] = {{2018, false, true, 270}, {2026, true, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        WithNewRecord([&](CAbrechnungStammDlg& rec) {
            SetPeriod(CDateTime(c.year, 12, 1), CDateTime(2026, 3, 1));
            RunBasis(rec, 0, FALSE, [&](CAbrechnungGrundlagenDlg& dlg) {
                CWnd& sv = Page(dlg, IDD_GRUNDLAGEN_SV);
                EXPECT_EQ((sv.GetDlgItem(IDC_GL_VERRGRUPPE)->GetStyle() & WS_VISIBLE) != 0, c.verrechnung);
                EXPECT_EQ((sv.GetDlgItem(IDC_GL_KURZVEREINBART)->GetStyle() & WS_VISIBLE) != 0, c.kurz);
                auto* gruppe = dynamic_cast<CComboBox*>(sv.GetDlgItem(IDC_GL_GRUPPE));
                ASSERT_NE(gruppe, nullptr);
                if (c.dropped)
                    EXPECT_EQ(gruppe->GetDroppedWidth(), c.dropped);
                else
                    EXPECT_EQ(gruppe->GetDroppedWidth(), gruppe->GetWindowRect().Width());
                dlg.EndDialog(IDCANCEL);
            });
            SetPeriod(CDateTime(2026, 3, 1), CDateTime(2026, 3, 1));
        });
    }
}

}  // namespace
