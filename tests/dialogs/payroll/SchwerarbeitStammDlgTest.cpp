// The save check of a heavy-labour period: order and year of the dates,
// overlaps with the employee's stored periods of the same kind, the limit
// of 26 periods a year, and an edited period compared with the others only.
#include "tests/dialogs/payroll/PayrollDialogFixture.h"

#include "db/DBData.h"
#include "db/TableIds.h"
#include "db/TypePtr.h"
#include "dialogs/payroll/administration/SchwerarbeitStammDlg.h"
#include "tests/support/RecordSeed.h"

namespace {

class SchwerarbeitStammDlgTest : public PayrollDialogTest {
protected:
    void SetUp() override
    {
        PayrollDialogTest::SetUp();
        const LONG gemeinde = InsertRecord(db, DBID_GEMEINDE,
                                           {{"Bezeichnung", "Wien"},
                                            {"Bundesland", "8"},
                                            {"PLZ", "1010"},
                                            {"Ort", "Wien"},
                                            {"GemeindeKennziffer", "90101"},
                                            {"GemeindeNummer", "1"}});
        const LONG betrieb = InsertRecord(
            db, DBID_BETRIEB,
            {{"Bezeichnung", "Zentrale"}, {"PLZ", "1010"}, {"Ort", "Wien"}, {"GemeindeNr", std::to_string(gemeinde)}});
        arbeitsstaette = {{"BetriebNr", std::to_string(betrieb)},
                          {"GemeindeArbeitsstaetteNr", std::to_string(gemeinde)}};
        dienstnehmer = Dienstnehmer("1", "Huber");
    }
    LONG Dienstnehmer(const char* nr, const char* name)
    {
        TRecordValues values = {{"Nr", nr}, {"Nachname", name}, {"Vorname", "Anna"}};
        values.insert(values.end(), arbeitsstaette.begin(), arbeitsstaette.end());
        return InsertRecord(db, DBID_DIENSTNEHMER, values);
    }
    LONG Periode(LONG art, const char* von, const char* bis, LONG nr = 0)
    {
        return InsertRecord(db, 297,
                            {{"DienstnehmerNr", std::to_string(nr ? nr : dienstnehmer)},
                             {"TaetigkeitArt", std::to_string(art)},
                             {"TaetigkeitVon", von},
                             {"TaetigkeitBis", bis}});
    }
    // Runs the dialog on a new period (key 0) or on the stored one, with the
    // kind and the dates typed; the messages and where the focus ended.
    std::pair<std::vector<std::string>, UINT> Save(LONG key, LONG art, const char* von, const char* bis)
    {
        ui.ClearMessages();
        CDBData record(297, &db);
        EXPECT_TRUE(record.Open());
        if (key == 0) {
            EXPECT_TRUE(record.AddNew());
            CTypePtr<CKey>(&record, "DienstnehmerNr") = dienstnehmer;
        } else {
            EXPECT_TRUE(record.MoveFirst());
            while (!record.IsEOF() && CTypePtr<CKey>(&record, "SchwerarbeitNr") != key)
                record.MoveNext();
            EXPECT_TRUE(record.Edit());
        }
        CTypePtr<CKey>(&record, "TaetigkeitArt") = art;
        UINT focus = 0;
        CSchwerarbeitStammDlg dlg(&record, nullptr);
        ui.OnDialog(IDD_SCHWERARBEIT, [&](CDialog& d) {
            ui.Type(d, IDC_SCHWERARBEIT_VON, von);
            ui.Type(d, IDC_SCHWERARBEIT_BIS, bis);
            ui.PressOK(d);
            if (!d.IsEnded()) {
                CWnd* pFocus = CWnd::GetFocus();
                focus = pFocus ? static_cast<UINT>(pFocus->GetDlgCtrlID()) : 1;
                ui.PressCancel(d);
            }
        });
        dlg.DoModalEx();
        record.CancelUpdate();
        return {MessageTexts(), focus};
    }
    TRecordValues arbeitsstaette;
    LONG dienstnehmer = 0;
};

TEST_F(SchwerarbeitStammDlgTest, TheSaveCheckRefusesWithItsMessageAndFocus)
{
    Periode(1, "01.03.2025", "31.03.2025");
    Periode(2, "01.05.2025", "31.05.2025");
    struct Case {
        LONG art;
        const char* von;
        const char* bis;
        const char* message;  // null: accepted
        UINT focus;
    };
    const Case cases[] = {
        {1, "20.03.2025", "15.03.2025", "Das Bis-Datum muss nach dem Von-Datum liegen!", IDC_SCHWERARBEIT_BIS},
        {1, "01.12.2024", "31.01.2025", "Das Bis-Datum muss im selben Jahr wie das Von-Datum liegen!",
         IDC_SCHWERARBEIT_BIS},
        {1, "15.03.2025", "20.03.2025",
         "Das Von-Datum liegt zwischen einem vorhandenen Schwerarbeitszeitraum desselben Typs!", IDC_SCHWERARBEIT_VON},
        {1, "01.02.2025", "01.03.2025",
         "Das Bis-Datum liegt zwischen einem vorhandenen Schwerarbeitszeitraum desselben Typs!", IDC_SCHWERARBEIT_BIS},
        {1, "01.02.2025", "30.04.2025",
         "Der Zeitraum umfasst einen bereits vorhandenen Schwerarbeitszeitraum desselben Typs!", IDC_SCHWERARBEIT_VON},
        {2, "15.03.2025", "20.03.2025", nullptr, 0},  // another kind may overlap
        {1, "01.04.2025", "30.04.2025", nullptr, 0},
        {1, "15.05.2025", "15.05.2025", nullptr, 0},
    };
    for (const Case& c : cases) {
        const auto [messages, focus] = Save(0, c.art, c.von, c.bis);
        EXPECT_EQ(messages, c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{})
            << c.von << " - " << c.bis;
        EXPECT_EQ(focus, c.focus) << c.von << " - " << c.bis;
    }
}

// 26 periods of the year are the limit: rows of other years and of other
// employees do not count, rows of every kind do.
TEST_F(SchwerarbeitStammDlgTest, AtMost26PeriodsAYear)
{
    Periode(1, "01.12.2024", "31.12.2024");
    const LONG andere = Dienstnehmer("2", "Berger");
    Periode(1, "02.01.2025", "02.01.2025", andere);
    for (int i = 1; i <= 25; ++i) {
        const std::string day = (i < 10 ? "0" : "") + std::to_string(i) + ".01.2025";
        Periode(i % 2 ? 1 : 2, day.c_str(), day.c_str());
    }
    EXPECT_EQ(Save(0, 2, "01.06.2025", "30.06.2025").first, std::vector<std::string>{});  // the 26th
    Periode(2, "01.06.2025", "30.06.2025");
    const auto [messages, focus] = Save(0, 2, "01.07.2025", "31.07.2025");
    EXPECT_EQ(messages,
              std::vector<std::string>{"Es können nicht mehr als 26 Schwerarbeitszeiten pro Jahr gemeldet werden!"});
    EXPECT_EQ(focus, 1081u);
}

// An edited period is compared with the employee's other periods, not with
// its own stored version, and counts once.
TEST_F(SchwerarbeitStammDlgTest, AnEditedPeriodIsNotComparedWithItself)
{
    const LONG maerz = Periode(1, "01.03.2025", "31.03.2025");
    Periode(1, "01.05.2025", "31.05.2025");
    EXPECT_EQ(Save(maerz, 1, "01.03.2025", "15.04.2025").first, std::vector<std::string>{});
    EXPECT_EQ(Save(maerz, 1, "01.03.2025", "10.05.2025").first,
              std::vector<std::string>{
                  "Das Bis-Datum liegt zwischen einem vorhandenen Schwerarbeitszeitraum desselben Typs!"});
    for (int i = 1; i <= 24; ++i) {
        const std::string day = (i < 10 ? "0" : "") + std::to_string(i) + ".01.2025";
        Periode(2, day.c_str(), day.c_str());
    }
    // 26 stored periods: editing one of them keeps the count at 26.
    EXPECT_EQ(Save(maerz, 1, "02.03.2025", "30.03.2025").first, std::vector<std::string>{});
}

}  // namespace
