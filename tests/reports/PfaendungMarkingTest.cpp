// The garnishment transfers of a written transfer file (or printed payment
// forms), marked as paid after the follow-up when the user says so: all of
// them or none.
#include "db/TableIds.h"
#include "document/ExportTaskDialog.h"
#include "reports/fields/FieldContext.h"
#include "tests/reports/MainViewFixture.h"

#include <fstream>
#include <string>

namespace {

constexpr WORD kSepaTransfers = 65273;

class PfaendungMarkingTest : public MainViewTest {
protected:
    // A garnishment of which 100,00 were paid, and two of its transfers:
    // 250,00 with a cost refund of 5,00, and 40,00.
    void SetUp() override
    {
        MainViewTest::SetUp();
        SeedEmployee("1");
        const std::string dn = Value("SELECT MIN(DienstnehmerNr) FROM Dienstnehmer");
        m_garnishment = InsertRecord(Db(), DBID_PFAENDUNG,
                                     {{"DienstnehmerNr", dn},
                                      {"Datum", "01.03.2021"},
                                      {"Betrag", "1234,56"},
                                      {"GlaeubigerName", "Inkasso GmbH"},
                                      {"BezahlterBetrag", "100,00"}});
        const std::string g = std::to_string(m_garnishment);
        m_first =
            InsertRecord(Db(), DBID_PFAENDUNGABRECHNUNG,
                         {{"PfaendungNr", g}, {"Betrag", "250,00"}, {"Kostenersatz", "5,00"}, {"Vormerken", "J"}});
        m_second = InsertRecord(Db(), DBID_PFAENDUNGABRECHNUNG, {{"PfaendungNr", g}, {"Betrag", "40,00"}});
        ui.ClearMessages();
    }
    std::string Paid()
    {
        return Value("SELECT BezahlterBetrag FROM Pfaendung WHERE PfaendungNr = " + std::to_string(m_garnishment));
    }
    std::string PaidRows() { return Value("SELECT COUNT(*) FROM PfaendungAbrechnung WHERE Bezahlt <> 0"); }
    void Record(LONG nKey) { View().FieldContext().state.pfaendungTransfers.insert(static_cast<DWORD>(nKey)); }
    void RecordBoth()
    {
        Record(m_second);
        Record(m_first);
        Record(m_first);
    }

    LONG m_garnishment = 0;
    LONG m_first = 0;
    LONG m_second = 0;
};

TEST_F(PfaendungMarkingTest, TheTransfersOfAWrittenFileArePaidWhenTheUserSaysSo)
{
    const std::string before = Paid();
    const std::string booked =
        Value("SELECT " + before + " + SUM(Betrag + NZ(Kostenersatz, 0)) FROM PfaendungAbrechnung");
    // The lists lead to no question.
    RecordBoth();
    EXPECT_FALSE(View().MarkPfaendungTransfers(65374, FALSE));
    EXPECT_TRUE(ui.Host().TaskDialogs().empty());

    // "No": nothing marked, and the transfers are forgotten: nothing to ask
    // the next time.
    ui.AnswerNextTaskDialog({IDCANCEL, 0, false});
    EXPECT_TRUE(View().MarkPfaendungTransfers(kSepaTransfers, FALSE));
    ASSERT_EQ(ui.Host().TaskDialogs().size(), 1u);
    const TaskDialogDesc& question = ui.Host().TaskDialogs()[0].request;
    EXPECT_EQ(question.windowTitle, "Pfändungsüberweisungen drucken");
    EXPECT_EQ(question.mainInstruction, "Möchten Sie die gedruckten Pfändungsüberweisungen als bezahlt markieren?");
    EXPECT_EQ(question.buttons[0].text, "Ja, die gedruckten Überweisungen als bezahlt markieren");
    EXPECT_EQ(PaidRows(), "0");
    EXPECT_TRUE(View().MarkPfaendungTransfers(kSepaTransfers, FALSE));
    EXPECT_EQ(ui.Host().TaskDialogs().size(), 1u);

    // A failed export asks nothing. The follow-up of a written file, then
    // "Yes": both rows paid and no longer earmarked; the garnishment's paid
    // amount grows by their amounts and cost refund.
    ui.ClearMessages();
    RecordBoth();
    const std::string file = Driver().DataFolder() + "/Bank.xml";
    std::ofstream(file) << "x";
    View().OnExportFinished(1, FALSE, file, "", FALSE, "", "", kSepaTransfers, nullptr);
    EXPECT_TRUE(ui.Host().TaskDialogs().empty());
    ui.AnswerNextTaskDialog({IDOK, IDC_EXPORT_ACTION_NONE, false});
    ui.AnswerNextTaskDialog({IDOK, 0, false});
    View().OnExportFinished(1, TRUE, file, "", FALSE, "", "", kSepaTransfers, nullptr);
    ASSERT_EQ(ui.Host().TaskDialogs().size(), 2u) << Messages();
    EXPECT_EQ(ui.Host().TaskDialogs()[1].request.windowTitle, "Pfändungsüberweisungen exportieren");
    EXPECT_EQ(PaidRows(), "2") << Messages();
    EXPECT_EQ(Value("SELECT COUNT(*) FROM PfaendungAbrechnung WHERE Vormerken <> 0"), "0");
    EXPECT_EQ(Paid(), booked);

    // A transfer that is gone: none of the run's transfers is marked.
    const LONG third = InsertRecord(Db(), DBID_PFAENDUNGABRECHNUNG,
                                    {{"PfaendungNr", std::to_string(m_garnishment)}, {"Betrag", "12,00"}});
    Record(third);
    Record(third + 100);
    ui.AnswerNextTaskDialog({IDOK, 0, false});
    EXPECT_FALSE(View().MarkPfaendungTransfers(kSepaTransfers, TRUE));
    EXPECT_EQ(PaidRows(), "2");
    EXPECT_EQ(Paid(), booked);
}

}  // namespace
