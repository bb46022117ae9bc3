// The conversion of the employment groups: the hint for each combination of
// proposal and current group, the list with its retired filter and the
// agriculture proposals, and "Speichern", which applies only the proposals
// of selected employees without a group.
#include "tests/dialogs/payroll/PayrollDialogFixture.h"

#include "db/DBData.h"
#include "db/DBDataList.h"
#include "db/TableIds.h"
#include "db/TypePtr.h"
#include "dialogs/payroll/administration/AdministrationIds.h"
#include "dialogs/payroll/administration/MBGMUmstellungDlg.h"
#include "forms/NrSelection.h"
#include "forms/SVGruppenMappingData.h"
#include "forms/WndDBExt.h"
#include "platform/ui/ListCtrl.h"
#include "tests/support/RecordSeed.h"

#include <functional>

namespace {

// Two rows for the former group A1 (key 1 in July 2018): the general one
// proposes B002 (20000007), the one of agriculture and forestry B001
// (20000006).
const SVGRUPPEN_MAPPING_ROW kMapping[] = {
    {"A1",
     {0, 0, 0, 0, 0, 0},
     {1, 1, 1, 1, 1, 1},
     0,
     nullptr,
     nullptr,
     nullptr,
     "B002",
     "Angestellte",
     nullptr,
     nullptr,
     "B002",
     20000007,
     nullptr,
     nullptr},
    {"A1",
     {0, 0, 0, 0, 0, 0},
     {1, 1, 1, 1, 1, 1},
     0,
     nullptr,
     nullptr,
     "Land- und Forstwirtschaft",
     "B001",
     "Arbeiter",
     nullptr,
     nullptr,
     "B001",
     20000006,
     nullptr,
     nullptr},
};

// The hint follows from two numbers, proposal and current group, with 0 standing for none. Without
// a proposal it depends on whether a group is set, with both on whether they are equal. A proposal
// without a group is the one combination that sets Automatisch, and the one "Speichern" converts.
TEST(MBGMHinweis, TheFiveCases)
{
    struct Case {
        LONG vorschlag;
        LONG gruppe;
        const char* gruppeText;
        const char* hinweis;
        BOOL automatisch;
    };
    // clang-format off
    const Case cases[] = {
        {0,        20000006, "B001 - Arb.", "abweichend festgelegt", FALSE},
        {0,        0,        "",            "Kein Vorschlag",        FALSE},
        {20000007, 20000007, "B002 - Ang.", "ident",                 FALSE},
        {20000007, 20000006, "B001 - Arb.", "abweichend!",           FALSE},
        {20000007, 0,        "",            "autom. ermittelt",      TRUE},
    };
    // clang-format on
    for (const Case& c : cases) {
        MBGMUmstellungEntry entry;
        entry.Vorschlag = c.vorschlag;
        entry.Beschaeftigungsgruppe = c.gruppe;
        entry.GruppeText = c.gruppeText;
        // Preset to the opposite of the expected value, so a call that left the flag untouched
        // would fail in the FALSE cases too.
        entry.Automatisch = !c.automatisch;
        SetMBGMHinweis(entry);
        EXPECT_EQ(entry.Hinweis, c.hinweis);
        EXPECT_EQ(entry.Automatisch, c.automatisch) << c.hinweis;
    }
    // Positions 0 and 5 are set, so the first and the last short name appear, joined by one blank;
    // the zeros between them leave no gap.
    const LONG umlagen[6] = {1, 0, 0, 0, 0, 1};
    EXPECT_EQ(FormatMBGMUmlagen(umlagen), "AK SW");
}

// Runs the dialog on five seeded employees: 1 has a proposal and no group, 2 a group that differs
// from its proposal, 3 a group without a proposal, 4 neither, and 5 is like 1 but retired. The row
// and NULL counts in the tests depend on exactly this set.
class MBGMUmstellungDlgTest : public PayrollDialogTest {
protected:
    void SetUp() override
    {
        PayrollDialogTest::SetUp();
        Sql("INSERT INTO MultiUser (DataCounter) VALUES (0)");
        form = new CDBData(IDD_MBGM_UMSTELLUNG, &db);
        // The keys build on one another: this one goes into the Betrieb record, and both go into
        // arbeitsstaette, which must be filled before the first Employee call because Employee
        // copies it into the new record.
        const LONG gemeinde = InsertRecord(db, DBID_GEMEINDE, {{"Bezeichnung", "Wien"}, {"Bundesland", "8"}});
        const LONG betrieb =
            InsertRecord(db, DBID_BETRIEB, {{"Bezeichnung", "Zentrale"}, {"GemeindeNr", std::to_string(gemeinde)}});
        arbeitsstaette = {{"BetriebNr", std::to_string(betrieb)},
                          {"GemeindeArbeitsstaetteNr", std::to_string(gemeinde)}};
        automatisch = Employee("1", "Auer", "SVGruppe = 1, KU = -1, SW = -1");
        Employee("2", "Brandl", "SVGruppe = 1, Beschaeftigungsgruppe = 20000006");
        // kMapping has rows for A1 alone, so SVGruppe 13, listed as A13, gets no proposal.
        Employee("3", "Csar", "SVGruppe = 13, Beschaeftigungsgruppe = 20000006");
        Employee("4", "Denk", "SVGruppe = 13");
        Employee("5", "Eder", "SVGruppe = 1, ausgereiht = -1");
    }
    // Inserts the common fields first, then pastes the assignments unchanged into an UPDATE, so
    // they must be a non-empty SQL list of "column = value". A Beschaeftigungsgruppe left out
    // stays NULL, which the tests count. The result is the key DienstnehmerNr, not the visible Nr.
    LONG Employee(const char* nr, const char* name, const std::string& assignments)
    {
        TRecordValues values = {{"Nr", nr}, {"Nachname", name}, {"Vorname", "Anna"}};
        values.insert(values.end(), arbeitsstaette.begin(), arbeitsstaette.end());
        const LONG key = InsertRecord(db, DBID_DIENSTNEHMER, values);
        Sql("UPDATE Dienstnehmer SET " + assignments + " WHERE DienstnehmerNr = " + std::to_string(key));
        return key;
    }
    // The action runs inside DoModalEx and has to end the dialog itself, by Cancel or by a command
    // that closes it; the dialog's end code is returned. The query is run again here because the
    // employees were seeded after the form was created.
    INT_PTR Run(const std::function<void(CDialog&)>& action)
    {
        CDBData* query = form->GetFirstFieldRelation();
        EXPECT_TRUE(query->Requery());
        CNrSelection selection;
        CMBGMUmstellungDlg dlg(form, &selection, nullptr, &cache, &mapping);
        ui.OnDialog(IDD_MBGM_UMSTELLUNG, [&](CDialog& d) { action(d); });
        return dlg.DoModalEx();
    }

    TRecordValues arbeitsstaette;
    LONG automatisch = 0;
    // A member of the fixture rather than a local of Run, so its content can still be checked once
    // the dialog is gone.
    MBGMUmstellungCache cache;
    // The 2 is the number of rows in kMapping and has to change with them.
    CSVGruppenMappingData mapping{kMapping, 2};
};

TEST_F(MBGMUmstellungDlgTest, TheListShowsProposalsAndHints)
{
    std::vector<std::string> rows;
    std::vector<std::string> alle;
    std::vector<std::string> landForst;
    // The rows are copied inside the action, while the list exists, and compared afterwards. The
    // two switches add up: landForst is read with the retired employee still shown.
    Run([&](CDialog& d) {
        rows = ListRows(d, IDC_DB_LIST);
        ui.Click(d, IDC_MBGM_AUSGEREIHT);
        alle = ListRows(d, IDC_DB_LIST);
        ui.Click(d, IDC_MBGM_LANDFORST);
        landForst = ListRows(d, IDC_DB_LIST);
        ui.PressCancel(d);
    });
    // The columns are number, first name, surname, former group, levies, current group, proposal
    // and hint; an empty one shows as two tabs in a row.
    EXPECT_EQ(rows, (std::vector<std::string>{
                        "1\tAnna\tAuer\tA1\tAK SW\t\tB002 - Ang.\tautom. ermittelt",
                        "2\tAnna\tBrandl\tA1\t\tB001 - Arb.\tB002 - Ang.\tabweichend!",
                        "3\tAnna\tCsar\tA13\t\tB001 - Arb.\t\tabweichend festgelegt",
                        "4\tAnna\tDenk\tA13\t\t\t\tKein Vorschlag",
                    }));
    // Ends the test on a wrong size, because alle[4] would otherwise read past the end.
    ASSERT_EQ(alle.size(), 5u);
    EXPECT_EQ(alle[4], "5\tAnna\tEder\tA1\t\t\tB002 - Ang.\tautom. ermittelt");
    EXPECT_EQ(landForst[0], "1\tAnna\tAuer\tA1\tAK SW\t\tB001 - Arb.\tautom. ermittelt");
    // For agriculture A1 maps to 20000006, the group Brandl already has, so "abweichend!" turns
    // into "ident".
    EXPECT_EQ(landForst[1], "2\tAnna\tBrandl\tA1\t\tB001 - Arb.\tB001 - Arb.\tident");
}

// Every listed row selected: only the employee without a group gets the
// proposal; the retired one, not listed, keeps none.
TEST_F(MBGMUmstellungDlgTest, SpeichernAppliesOnlyTheAutomaticProposals)
{
    std::vector<std::string> after;
    Run([&](CDialog& d) {
        ui.Click(d, IDC_UMSTELLUNG_ALLE);
        // The answer is set before the click because the question comes up while the click is
        // still being handled.
        ui.AnswerNextMessageBox(IDYES);
        ui.Click(d, IDC_MBGM_SPEICHERN);
        after = ListRows(d, IDC_DB_LIST);
        ui.PressCancel(d);
    });
    EXPECT_EQ(ui.LastMessage(), "mBGM-Beschäftigungsgruppe für 1 Einträge erfolgreich übernommen!");
    EXPECT_EQ(Scalar("SELECT Beschaeftigungsgruppe FROM Dienstnehmer WHERE Nr = '1'"), 20000007);
    // Denk, who has no proposal, and Eder, who was not listed.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Dienstnehmer WHERE Beschaeftigungsgruppe IS NULL"), 2);
    // Brandl and Csar: Brandl was selected and has the proposal 20000007, yet an existing group is
    // not overwritten.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Dienstnehmer WHERE Beschaeftigungsgruppe = 20000006"), 2);
    ASSERT_FALSE(after.empty());
    EXPECT_EQ(after[0], "1\tAnna\tAuer\tA1\tAK SW\tB002 - Ang.\tB002 - Ang.\tident");
}

// No row selected converts nothing; No to the question does not even count.
TEST_F(MBGMUmstellungDlgTest, NothingSelectedOrDeclinedChangesNothing)
{
    const std::string before = Content();
    Run([&](CDialog& d) {
        ui.AnswerNextMessageBox(IDNO);
        ui.Click(d, IDC_MBGM_SPEICHERN);
        ui.Click(d, IDC_UMSTELLUNG_KEINE);
        ui.AnswerNextMessageBox(IDYES);
        ui.Click(d, IDC_MBGM_SPEICHERN);
        ui.PressCancel(d);
    });
    // This message belongs to the second click, the one answered with Yes after the selection was
    // cleared.
    EXPECT_EQ(ui.LastMessage(), "mBGM-Beschäftigungsgruppe für 0 Einträge erfolgreich übernommen!");
    EXPECT_EQ(Content(), before);
}

// The cache for the check list holds every employee, the unlisted retired
// one too.
TEST_F(MBGMUmstellungDlgTest, TheCheckListEndsWith4199)
{
    // No Cancel is needed: the button closes the dialog itself and passes its command on as the
    // end code.
    EXPECT_EQ(Run([&](CDialog& d) { ui.Click(d, IDC_MBGM_KONTROLLLISTE); }), ID_MBGM_KONTROLLLISTE);
    EXPECT_EQ(cache.size(), 5u);
}

}  // namespace
