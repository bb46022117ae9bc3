// The wage slips of a run recorded as reported when the user says so: a
// new slip fixes its period and carries the date of the part the run
// reported; a storno empties that date and releases a slip left without
// dates; a failing step records nothing.
#include "db/DBData.h"
#include "db/DBDatabase.h"
#include "db/TypePtr.h"
#include "reports/MainViewCommands.h"
#include "tests/reports/MainViewFixture.h"
#include "values/TypeDate.h"
#include "values/TypeNum.h"

#include <memory>
#include <string>

namespace {

constexpr WORD kTaxSlips = 65171;  // tax wage slips from 2019
constexpr WORD kStornoTaxSlips = 65309;

class LohnzettelMarkingTest : public MainViewTest {
protected:
    // Huber Anna (employed since 2015) with her March payroll, grouped into
    // one wage slip by the run's preparation.
    void SetUp() override
    {
        MainViewTest::SetUp();
        m_employment = std::to_string(SeedEmployee("1"));
        RecordDialog(140);
        ui.AnswerNextMessageBox(IDYES);
        Driver().SendCommand(ID_AUTOMATISCHE_ABRECHNUNG);
        m_record = Value("SELECT MIN(AbrechnungNr) FROM Abrechnung");
        ASSERT_FALSE(m_record.empty()) << Messages();
        const std::string dn = Value("SELECT DienstnehmerNr FROM EinAustritt WHERE EinAustrittNr = " + m_employment);
        Group(m_record);
        // The run's rows: one a slip, with a tax part.
        Db().DropQueryDef("VLohnzettelFA2019");
        ASSERT_TRUE(Db().CreateQueryDef(
            "VLohnzettelFA2019",
            WithRegisteredColumns(kTaxSlips, "SELECT EinAustrittNr AS FirstEinAustrittNr, Eintritt AS Eintritt, "
                                             "Austritt AS Austritt, NULL AS BisSV, 302 AS MaxBVMaxMonat, "
                                             "NULL AS KassaDGKontoNr, 1 AS LStTyp FROM EinAustritt WHERE Param0 IS "
                                             "NOT NULL AND Param1 IS NULL")
                .c_str()))
            << Messages();
        ui.ClearMessages();
    }
    void Group(const std::string& record)
    {
        const std::string dn = Value("SELECT DienstnehmerNr FROM EinAustritt WHERE EinAustrittNr = " + m_employment);
        Sql("INSERT INTO LohnzettelGruppenTmp (DienstnehmerNr, FirstEinAustrittNr, FirstEintritt, EinAustrittNr, "
            "AbrechnungNr, GroupKeySV, MaxAbrechnungNr, BVMaxMonat, Fallweise, Geringfuegig, GeringfuegigKuerzer) "
            "VALUES (" +
            dn + ", " + m_employment + ", '2015-03-01', " + m_employment + ", " + record + ", 1, " + record +
            ", 302, 0, 0, 0)");
    }
    // The run's rows marked; the answer to the question, 0 for none.
    void Mark(WORD id, BOOL bExport, int answer)
    {
        CDBData run(kTaxSlips, &Db());
        CTypePtr<CSDate>(&run, 0) = CDateTime(2026, 3, 1);
        ASSERT_TRUE(run.Open()) << Messages();
        if (answer)
            ui.AnswerNextTaskDialog({answer, 0, false});
        View().MarkLohnzettelReported(id, bExport, &run);
    }
    std::string Slip(const char* column) { return Value(std::string("SELECT ") + column + " FROM Meldung"); }

    std::string m_employment;
    std::string m_record;
};

TEST_F(LohnzettelMarkingTest, ASlipIsRecordedWithItsPeriodAndReleasedByItsStorno)
{
    // Not a wage-slip run: nothing asked.
    Mark(65343, TRUE, 0);
    EXPECT_TRUE(ui.Host().TaskDialogs().empty());

    // "No": nothing recorded.
    Mark(kTaxSlips, TRUE, IDCANCEL);
    ASSERT_EQ(ui.Host().TaskDialogs().size(), 1u);
    const TaskDialogDesc& question = ui.Host().TaskDialogs()[0].request;
    EXPECT_EQ(question.windowTitle, "Lohnzettel exportieren");
    EXPECT_EQ(question.mainInstruction, "Möchten Sie die Lohnzettel als gemeldet markieren?");
    EXPECT_EQ(question.buttons[0].text, "Ja, die exportierten Lohnzettel als gemeldet markieren");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM Meldung"), "0");

    // A payroll record of the slip that is gone: nothing recorded.
    ASSERT_TRUE(Db().BeginTrans());
    Group("999999");
    Mark(kTaxSlips, TRUE, IDOK);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM Meldung"), "0");
    ASSERT_TRUE(Db().Rollback());
    ui.ClearMessages();

    // "Yes": the slip of the year 2026 with its tax date; the payroll record
    // points to it; the reminder of the workplace addresses follows.
    Mark(kTaxSlips, TRUE, IDOK);
    ASSERT_EQ(Value("SELECT COUNT(*) FROM Meldung"), "1") << Messages();
    EXPECT_EQ(Slip("Von"), "2026-01-01");
    EXPECT_EQ(Slip("Bis"), "2026-12-31");
    EXPECT_EQ(Slip("BisSV"), "2026-12-31");
    EXPECT_EQ(Slip("Jahr"), "2026-01-01");
    EXPECT_EQ(Slip("FirstEinAustrittNr"), m_employment);
    EXPECT_NE(Slip("L16FAExportAm"), "");
    EXPECT_EQ(Slip("L16SVExportAm"), "");
    const std::string slip = Slip("MeldungNr");
    EXPECT_EQ(Value("SELECT MeldungNr FROM Abrechnung WHERE AbrechnungNr = " + m_record), slip);
    EXPECT_EQ(Messages().rfind("Laut § 34 Abs. 6 ASVG muss die Adresse der Arbeitsstätte", 0), 0u) << Messages();

    // Recorded again: the date stays as it was.
    const std::string reported = Slip("L16FAExportAm");
    ui.ClearMessages();
    Mark(kTaxSlips, FALSE, IDOK);
    EXPECT_EQ(ui.Host().TaskDialogs()[0].request.mainInstruction,
              "Möchten Sie die gedruckten Lohnzettel als gemeldet markieren?");
    EXPECT_EQ(Slip("L16FAExportAm"), reported);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM Meldung"), "1");
    EXPECT_EQ(Messages(), "");

    // The storno of the tax slip: no date left, so the slip goes and its
    // payroll record is free again.
    ui.ClearMessages();
    Mark(kStornoTaxSlips, TRUE, IDOK);
    EXPECT_EQ(ui.Host().TaskDialogs()[0].request.windowTitle, "Storno-Lohnzettel exportieren");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM Meldung"), "0") << Messages();
    EXPECT_EQ(Value("SELECT MeldungNr FROM Abrechnung WHERE AbrechnungNr = " + m_record), "");
    EXPECT_EQ(Messages(), "");
}

}  // namespace
