// What a written mBGM export stores: its messages with their lines, the
// cancellation of what its storno rows cancel and the message on the
// payroll lines, all or nothing.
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

constexpr WORD kMbgmExport = 65202;

class MbgmMarkingTest : public MainViewTest {
protected:
    // Huber Anna's March payroll, its message sent in April, and a
    // correction run that cancels it and sends the new line.
    void SetUp() override
    {
        MainViewTest::SetUp();
        SeedEmployee("1");
        RecordDialog(140);
        ui.AnswerNextMessageBox(IDYES);
        Driver().SendCommand(ID_AUTOMATISCHE_ABRECHNUNG);
        m_record = Value("SELECT MIN(AbrechnungNr) FROM Abrechnung");
        ASSERT_FALSE(m_record.empty()) << Messages();
        ASSERT_NE(Value("SELECT COUNT(*) FROM AbrmBGMZeile WHERE AbrechnungNr = " + m_record), "0");
        const std::string dn = Value("SELECT MIN(DienstnehmerNr) FROM Dienstnehmer");
        Sql("INSERT INTO mBGMPaket (mBGMPaketNr, Monat, Paketreferenzwert, GeringfJaehrlich, Storno) "
            "VALUES (1, '2026-03-01', 'P1', 0, 0)");
        Sql("INSERT INTO mBGMMeldung (mBGMMeldungNr, mBGMPaketNr, mBGMReferenz, ExportAm) "
            "VALUES (1, 1, 'R1', '2026-04-05')");
        Sql("INSERT INTO mBGMDetail (mBGMDetailNr, mBGMMeldungNr, AbrmBGMZeileNr, SortId, DienstnehmerNr, GroupInfo, "
            "Satzart, Nachname, Vorname) VALUES (1, 1, 10, 1, " +
            dn + ", 'DN', 'DN', 'Huber', 'Anna')");
        Sql("INSERT INTO mBGMExpandTmp (AbrmBGMZeileNr, GroupInfo, Satzart, Storno, DienstnehmerNr, Monat) "
            "VALUES (10, 'DN', 'DN', -1, " +
            dn + ", '2026-03-01')");
        Sql("INSERT INTO mBGMUngemeldeteTmp (DienstnehmerNr, Monat, Anzahl) VALUES (" + dn + ", '2026-03-01', 1)");
        Sql("INSERT INTO mBGMZeilenTmp (mBGMZeilenTmpNr, SortId, mBGMPaketNr, AbrmBGMZeileNr, AbrechnungNr, DienstnehmerNr, "
            "Monat, GroupInfo, Satzart, Nachname, Vorname, Paketreferenzwert, mBGMReferenz, GeringfJaehrlich) "
            "VALUES (1, 1, -2, 11, " +
            m_record + ", " + dn + ", '2026-03-01', 'DN', 'DN', 'Huber', 'Anna', 'P2', 'R2', 0)");
        ui.ClearMessages();
    }

    // The rows of the correction run, as the export sent them.
    std::unique_ptr<CDBData> Sent()
    {
        auto data = std::make_unique<CDBData>(kMbgmExport, &Db());
        CTypePtr<CSDate>(data.get(), 0) = CDateTime(2026, 3, 1);
        CTypePtr<CKey>(data.get(), 1) = 14;
        EXPECT_TRUE(data->Open() && data->SetSortIndex() && data->MoveFirst()) << Messages();
        return data;
    }

    std::string m_record;
};

TEST_F(MbgmMarkingTest, AnExportStoresItsMessagesAndTheCancellationsOfItsStornoRows)
{
    std::unique_ptr<CDBData> sent = Sent();

    // Not an mBGM export: nothing.
    EXPECT_TRUE(View().MarkMBGMReported(65343, sent.get()));
    EXPECT_EQ(Value("SELECT COUNT(*) FROM mBGMPaket"), "1");

    // The cancelled message is gone meanwhile: nothing of the export stays.
    ASSERT_TRUE(Db().BeginTrans());
    Sql("DELETE FROM mBGMDetail WHERE mBGMMeldungNr = 1");
    Sql("DELETE FROM mBGMMeldung WHERE mBGMMeldungNr = 1");
    EXPECT_FALSE(View().MarkMBGMReported(kMbgmExport, sent.get()));
    EXPECT_EQ(Value("SELECT COUNT(*) FROM mBGMPaket"), "1");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM AbrmBGMZeile WHERE mBGMMeldungNr IS NOT NULL"), "0");
    ASSERT_TRUE(Db().Rollback());
    ui.ClearMessages();

    ASSERT_TRUE(View().MarkMBGMReported(kMbgmExport, sent.get())) << Messages();
    // The cancellation: a storno package and "St_" with the reference it
    // cancels; the cancelled message now has its cancellation time.
    EXPECT_EQ(Value("SELECT COUNT(*) FROM mBGMPaket"), "3");
    const std::string storno = Value("SELECT mBGMMeldungNr FROM mBGMMeldung WHERE mBGMReferenz = 'St_R1'");
    ASSERT_FALSE(storno.empty());
    EXPECT_EQ(Value("SELECT mBGMReferenzUrspr FROM mBGMMeldung WHERE mBGMMeldungNr = " + storno), "R1");
    EXPECT_EQ(Value("SELECT Storno FROM mBGMPaket WHERE mBGMPaketNr = (SELECT mBGMPaketNr FROM mBGMMeldung WHERE "
                    "mBGMMeldungNr = " +
                    storno + ")"),
              "-1");
    EXPECT_NE(Value("SELECT StorniertAm FROM mBGMMeldung WHERE mBGMMeldungNr = 1"), "");
    // The new message with its line; the payroll record's lines point to it.
    const std::string sentAgain = Value("SELECT mBGMMeldungNr FROM mBGMMeldung WHERE mBGMReferenz = 'R2'");
    ASSERT_FALSE(sentAgain.empty());
    EXPECT_NE(Value("SELECT ExportAm FROM mBGMMeldung WHERE mBGMMeldungNr = " + sentAgain), "");
    EXPECT_EQ(Value("SELECT Paketreferenzwert FROM mBGMPaket WHERE mBGMPaketNr = (SELECT mBGMPaketNr FROM "
                    "mBGMMeldung WHERE mBGMMeldungNr = " +
                    sentAgain + ")"),
              "P2");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM mBGMDetail WHERE mBGMMeldungNr IN (" + storno + ", " + sentAgain + ")"), "2");
    EXPECT_EQ(Value("SELECT AbrmBGMZeileNr FROM mBGMDetail WHERE mBGMMeldungNr = " + sentAgain), "11");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM AbrmBGMZeile WHERE AbrechnungNr = " + m_record +
                    " AND NZ(mBGMMeldungNr, 0) <> " + sentAgain),
              "0");
    EXPECT_EQ(Messages(), "");
}

}  // namespace
