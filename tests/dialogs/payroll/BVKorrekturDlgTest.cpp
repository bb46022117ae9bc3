// The BV correction through command 41751: the mode question, the list of
// the affected records with their status, the warnings of the first show,
// the choice of the rows ("Offen" only, an employee's earlier open records
// with the later ones), the correction in one transaction and the dialog
// shown again with the corrected rows as "Korr.".
#include "tests/dialogs/payroll/PayrollFlows.h"

#include "dialogs/payroll/administration/AdministrationIds.h"
#include "dialogs/payroll/administration/BVKorrekturDlg.h"
#include "db/TableIds.h"
#include "forms/WndDBExt.h"
#include "tests/support/ModelControls.h"
#include "tests/support/RecordSeed.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/StatusBar.h"
#include "reports/MainViewCommands.h"

#include <functional>
#include <set>

namespace {

class BVKorrekturDlgTest : public ManualPayrollTest {
protected:
    void SetUp() override
    {
        ManualPayrollTest::SetUp();
        // Huber left on 31.03.2025 and came back twice as a casual worker;
        // Gruber came back as a regular employee.
        const LONG frueher = SeedEmployee("1", {{"Dienstverh", "32"}});
        huber = Value("SELECT DienstnehmerNr FROM EinAustritt WHERE EinAustrittNr = " + N(frueher));
        Sql("UPDATE EinAustritt SET Austritt = '2025-03-31' WHERE EinAustrittNr = " + N(frueher));
        juli = Employment(huber, "01.07.2025", "03.07.2025");
        Sql("UPDATE EinAustritt SET Entgeltanspruch = '2025-07-03' WHERE EinAustrittNr = " + N(juli));
        herbst = Employment(huber, "01.09.2025", "");
        juliAbr = Record(juli, "01.07.2025", {{"Dienstverh", "32"}});
        septAbr = Record(herbst, "01.09.2025", {{"Dienstverh", "32"}});
        oktAbr = Record(herbst, "01.10.2025", {{"Dienstverh", "32"}});
        const LONG frueherG = SeedEmployee("2", {{"Nachname", "Gruber"}, {"Dienstverh", "0"}});
        const std::string gruber = Value("SELECT DienstnehmerNr FROM EinAustritt WHERE EinAustrittNr = " + N(frueherG));
        Sql("UPDATE EinAustritt SET Austritt = '2025-05-31' WHERE EinAustrittNr = " + N(frueherG));
        gruberAbr = Record(Employment(gruber, "01.08.2025", ""), "01.08.2025", {{"Dienstverh", "0"}});
        // The salary counts toward the provision fund.
        Sql("UPDATE Lohnart SET MV = 1 WHERE Nr = '9100'");
        // The months from July 2025 on are open.
        SetPeriod(CDateTime(2025, 7, 1), CDateTime(2025, 7, 1));
        ui.ClearMessages();
    }

    LONG Employment(const std::string& dn, const std::string& eintritt, const std::string& austritt)
    {
        TRecordValues values = {{"DienstnehmerNr", dn}, {"Eintritt", eintritt}};
        if (!austritt.empty())
            values.push_back({"Austritt", austritt});
        return InsertRecord(Db(), DBID_EINAUSTRITT, values);
    }
    LONG Record(LONG ea, const std::string& monat, const TRecordValues& values)
    {
        const LONG nr = SeedRecord(ea, monat, values);
        InsertRecord(Db(), DBID_ABRLOHNART,
                     {{"AbrechnungNr", N(nr)},
                      {"LohnartNr", Value("SELECT LohnartNr FROM Lohnart WHERE Nr = '9100'")},
                      {"Betrag", "3000,00"}});
        return nr;
    }

    // Runs command 41751 in the mode (6 change, 7 display); each showing of
    // the dialog gets the next action.
    void Run(int modus, std::vector<std::function<void(CDialog&)>> actions)
    {
        ui.AnswerNextTaskDialog({modus});
        size_t shown = 0;
        // A script answers one showing; the next one is set up before.
        std::function<void(CDialog&)> next = [&](CDialog& d) {
            const size_t i = shown++;
            if (shown < actions.size())
                ui.OnDialog(IDD_BV_KORREKTUR, next);
            actions[i](d);
        };
        ui.OnDialog(IDD_BV_KORREKTUR, next);
        Driver().SendCommand(ID_BV_KORREKTUR);
        EXPECT_EQ(shown, actions.size());
    }
    static CListCtrl& Liste(CDialog& d) { return *dynamic_cast<CListCtrl*>(d.GetDlgItem(IDC_DB_LIST)); }
    // Clicks the rows whose item data is among the payroll numbers, the
    // first alone, the others with Ctrl, after the warnings of the first
    // show.
    void Choose(CDialog& d, const std::set<LONG>& nummern)
    {
        ui.Pump();
        CListCtrl& list = Liste(d);
        bool first = true;
        for (int i = 0; i < list.GetItemCount(); ++i)
            if (nummern.count(static_cast<LONG>(list.GetItemData(i)))) {
                list.ClickItem(i, !first);
                first = false;
            }
        ui.Pump();
    }
    // The shown entry dates in a form no date parser reads: the rule and
    // the correction take the dates from the employment records.
    static void Unlesbar(CDialog& d)
    {
        CListCtrl& list = Liste(d);
        for (int i = 0; i < list.GetItemCount(); ++i) {
            SetCellText(list, i, 4, "Juli '25");
            EXPECT_EQ(list.GetItemText(i, 4), "Juli '25");
        }
    }
    // Number, status and BV days of every row.
    static std::vector<std::string> Status(CDialog& d)
    {
        std::vector<std::string> rows;
        CListCtrl& list = Liste(d);
        for (int i = 0; i < list.GetItemCount(); ++i)
            rows.push_back(N(static_cast<LONG>(list.GetItemData(i))) + " " + list.GetItemText(i, 10) + " " +
                           list.GetItemText(i, 8));
        return rows;
    }
    std::string Korrigiert()
    {
        std::string text;
        for (const std::string& row : Column("SELECT AbrechnungNr || ' ' || MVTage || ' ' || (MV > 0) FROM Abrechnung "
                                             "ORDER BY AbrechnungNr"))
            text += row + "\n";
        return text;
    }
    // The file without the work tables, which every start rebuilds.
    std::string Stammdaten()
    {
        std::string text;
        bool arbeitstabelle = false;
        const std::string alles = Content();
        for (size_t pos = 0; pos < alles.size();) {
            const size_t ende = alles.find('\n', pos);
            const std::string zeile = alles.substr(pos, ende - pos);
            pos = ende == std::string::npos ? alles.size() : ende + 1;
            if (zeile.rfind("== ", 0) == 0)
                arbeitstabelle = zeile.rfind("== BVKorrektur", 0) == 0;
            if (!arbeitstabelle)
                text += zeile + "\n";
        }
        return text;
    }
    static std::string N(LONG v) { return std::to_string(v); }

    std::string huber;
    LONG juli = 0;
    LONG herbst = 0;
    LONG juliAbr = 0;
    LONG septAbr = 0;
    LONG oktAbr = 0;
    LONG gruberAbr = 0;
};

// Gruber's regular employment is listed for a manual correction and warned
// about on the first show; the casual worker's records are open.
TEST_F(BVKorrekturDlgTest, TheListShowsTheAffectedRecordsWithTheirStatus)
{
    std::vector<std::string> rows;
    std::string titel;
    BOOL durchfuehren = TRUE;
    Run(7, {[&](CDialog& d) {
            titel = d.GetWindowText();
            rows = Status(d);
            Choose(d, {juliAbr});
            durchfuehren = d.GetDlgItem(IDC_DB_EDIT)->IsWindowEnabled();
            Liste(d).DoubleClickItem(0);
            ui.Click(d, IDOK);
        }});
    EXPECT_EQ(titel, "Betroffene Abrechnungen für eine erforderliche BV-Korrektur aufgrund des OGH-Urteils vom "
                     "10.06.2016 anzeigen");
    EXPECT_EQ(rows, (std::vector<std::string>{N(juliAbr) + " Offen 0", N(septAbr) + " Offen 0", N(oktAbr) + " Offen 0",
                                              N(-gruberAbr) + " n. fallw.! 0"}));
    EXPECT_FALSE(durchfuehren) << "display mode corrects nothing";
    EXPECT_EQ(Messages(), "Es existieren zu korrigierende, jedoch nicht fallweise Abrechnungen. Diese müssen manuell "
                          "korrigiert werden. \nSie sind im Statusfeld mit \"n. fallw.!\" gekennzeichnet.\n");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM BVKorrekturReadOnly WHERE Lauf = 1"), "4");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM BVKorrektur"), "3");
}

// The choices that stop before anything is written: the file keeps its
// content.
TEST_F(BVKorrekturDlgTest, RefusedChoicesChangeNothing)
{
    struct Case {
        const char* name;
        std::set<LONG> rows;
        bool doubleClick;
        bool asks;
        std::string message;
    };
    const Case cases[] = {
        {"a later employment without the earlier open one",
         {septAbr, oktAbr},
         false,
         true,
         "Bei teilweiser Selektion müssen auch immer sämtliche vorherige (offene) Abrechnungen eines Dienstnehmers "
         "selektiert werden, um die Freibeträge korrekt berücksichtigen zu können!\n\nErste nicht gewählte aber "
         "offene Abrechnung: 01.07.2025, Huber, Anna"},
        {"the double click on a later employment",
         {oktAbr},
         true,
         true,
         "Bei teilweiser Selektion müssen auch immer sämtliche vorherige (offene) Abrechnungen eines Dienstnehmers "
         "selektiert werden, um die Freibeträge korrekt berücksichtigen zu können!\n\nErste nicht gewählte aber "
         "offene Abrechnung: 01.07.2025, Huber, Anna"},
        {"only a row for a manual correction",
         {-gruberAbr},
         false,
         false,
         "Es sind keine gültigen Einträge zur Korrektur gewählt. Bitte wählen Sie Zeilen mit Status \"Offen\"!"},
        {"the double click on a row for a manual correction",
         {-gruberAbr},
         true,
         false,
         "Es sind keine gültigen Einträge gewählt. Bitte wählen Sie nur Zeilen mit Status \"Offen\"!"},
    };
    const std::string before = Stammdaten();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui.ClearMessages();
        Run(6, {[&](CDialog& d) {
                Choose(d, c.rows);
                Unlesbar(d);
                if (c.asks)
                    ui.AnswerNextMessageBox(IDYES);
                if (c.doubleClick)
                    Liste(d).DoubleClickItem(Liste(d).GetNextItem(-1, LVNI_SELECTED));
                else
                    ui.Click(d, IDC_DB_EDIT);
                ui.Pump();
                ui.Click(d, IDOK);
            }});
        ASSERT_FALSE(ui.Messages().empty());
        EXPECT_EQ(ui.LastMessage(), c.message);
    }
    EXPECT_EQ(Stammdaten(), before);
}

// The earlier employment alone may be corrected; the other employment's
// open records of the same day stay behind without a warning.
TEST_F(BVKorrekturDlgTest, TheEarlierEmploymentIsCorrectedAloneAndShowsAsCorrected)
{
    std::vector<std::string> nachher;
    std::string frage;
    Run(6, {[&](CDialog& d) {
                Choose(d, {juliAbr});
                Unlesbar(d);
                ui.AnswerNextMessageBox(IDYES);
                ui.Click(d, IDC_DB_EDIT);
                frage = ui.LastMessage();
            },
            [&](CDialog& d) {
                nachher = Status(d);
                ui.Click(d, IDOK);
            }});
    EXPECT_EQ(frage, "Möchten Sie die Änderung für die gewählte Abrechnung starten?");
    EXPECT_EQ(Value("SELECT MVVon FROM EinAustritt WHERE EinAustrittNr = " + N(juli)), "2025-07-01");
    EXPECT_EQ(Value("SELECT MVVon FROM EinAustritt WHERE EinAustrittNr = " + N(herbst)), "");
    EXPECT_EQ(Value("SELECT MVPflichtig FROM Dienstnehmer WHERE DienstnehmerNr = " + huber), "-1");
    EXPECT_EQ(Value("SELECT MVTage FROM Abrechnung WHERE AbrechnungNr = " + N(juliAbr)), "3");
    EXPECT_NE(Value("SELECT MV FROM Abrechnung WHERE AbrechnungNr = " + N(juliAbr)), "0");
    EXPECT_EQ(nachher, (std::vector<std::string>{N(septAbr) + " Offen 0", N(oktAbr) + " Offen 0",
                                                 N(-gruberAbr) + " n. fallw.! 0", N(-juliAbr) + " Korr. 3"}));
    EXPECT_EQ(Value("SELECT COUNT(*) FROM BVKorrekturReadOnly WHERE Lauf = 2"), "3");
}

// A failure in the recalculation of the last entry (here the user stops it)
// takes back every change of the run, and the dialog stays open.
TEST_F(BVKorrekturDlgTest, AFailureInTheLastRecalculationRollsEverythingBack)
{
    const std::string before = Stammdaten();
    std::string frage;
    ui.Host().OnWindowChanged([&](CWnd& wnd, WindowChange change) {
        if (change == WindowChange::Text && dynamic_cast<CStatusBar*>(&wnd) &&
            static_cast<CStatusBar&>(wnd).GetPaneText(0).find("Oktober 2025") != std::string::npos)
            ui.SetKeyDown(VK_ESCAPE, true);
    });
    Run(6, {[&](CDialog& d) {
            Choose(d, {juliAbr, septAbr, oktAbr});
            ui.AnswerNextMessageBox(IDYES);
            ui.Click(d, IDC_DB_EDIT);
            frage = ui.Messages().size() >= 2 ? ui.Messages()[ui.Messages().size() - 2].text : "";
            ui.SetKeyDown(VK_ESCAPE, false);
            ui.Click(d, IDOK);
        }});
    ui.Host().OnWindowChanged({});
    EXPECT_EQ(frage, "Möchten Sie die Änderung für die gewählten 3 Abrechnungen starten?");
    EXPECT_EQ(ui.LastMessage(), "Fehler beim Berechnen der Abrechnung!");
    EXPECT_EQ(Stammdaten(), before);
}

}  // namespace
