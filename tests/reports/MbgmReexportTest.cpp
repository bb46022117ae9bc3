// The monthly contribution-basis data (VMBGM) on the full-schema fixture,
// and the check of its export that a month reported and not cancelled is
// sent again only together with its cancellation.
#include "db/DBData.h"
#include "db/DBDatabase.h"
#include "db/TableIds.h"
#include "db/TypePtr.h"
#include "reports/DBView.h"
#include "tests/reports/MainViewFixture.h"
#include "tests/support/RecordSeed.h"
#include "values/TypeDate.h"
#include "values/TypeNum.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr WORD kReexportMbgmExport = 65202;
constexpr LONG kModePrint = 11;
constexpr LONG kModeExport = 12;
constexpr LONG kModeStorno = 13;
constexpr LONG kModeCorrection = 14;

// A view that writes the mBGM export's rows with a layout of the table
// (the mBGM layout itself is a message layout of the social insurance).
class CMbgmView : public CDBView {
public:
    CMbgmView(CDBDatabase& db, std::string target) : m_db(db), m_target(std::move(target)) {}

    BOOL GetExportTarget(int, std::string& strPath, std::string& strProtocolFolder, BOOL& bAppend,
                         BOOL& bConfirmOverwrite, BOOL& bProtocolCopy, BOOL& bAllowEmpty) override
    {
        strPath = m_target;
        strProtocolFolder.clear();
        bAppend = FALSE;
        bConfirmOverwrite = FALSE;
        bProtocolCopy = FALSE;
        bAllowEmpty = FALSE;
        return TRUE;
    }
    CDBDatabase* GetReportDatabase(WORD) override { return &m_db; }
    WORD GetExportLayoutId(WORD) override { return 65394; }

private:
    CDBDatabase& m_db;
    std::string m_target;
};

class MbgmReexport : public MainViewTest {
protected:
    void SetUp() override
    {
        MainViewTest::SetUp();
        SeedEmployee("7");
        employee = std::stol(Value("SELECT MIN(DienstnehmerNr) FROM Dienstnehmer"));
        target = Driver().DataFolder() + "/mBGM.txt";
        const std::string dn = std::to_string(employee);
        // The message sent for March 2026 and the new line of the month.
        Sql("INSERT INTO mBGMPaket (mBGMPaketNr, Monat, Paketreferenzwert, GeringfJaehrlich, Storno) "
            "VALUES (1, '2026-03-01', 'P1', 0, 0)");
        Sql("INSERT INTO mBGMMeldung (mBGMMeldungNr, mBGMPaketNr, mBGMReferenz, ExportAm) "
            "VALUES (1, 1, 'R1', '2026-04-05')");
        Sql("INSERT INTO mBGMDetail (mBGMDetailNr, mBGMMeldungNr, AbrmBGMZeileNr, SortId, DienstnehmerNr, GroupInfo, "
            "Satzart, Nachname, Vorname) VALUES (1, 1, 10, 1, " +
            dn + ", 'DN', 'DN', 'Huber', 'Anna')");
        Sql("INSERT INTO mBGMZeilenTmp (mBGMZeilenTmpNr, SortId, mBGMPaketNr, AbrmBGMZeileNr, DienstnehmerNr, Monat, GroupInfo, "
            "Satzart, Nachname, Vorname, Paketreferenzwert, GeringfJaehrlich) VALUES (1, 1, -2, 11, " +
            dn + ", '2026-03-01', 'DN', 'DN', 'Huber', 'Anna', 'P2', 0)");
    }

    // The earlier message as the run's preparation leaves it: cancelled in
    // the run (storno) or not, with unreported lines of the month or not.
    void Prepare(bool storno, long unreported)
    {
        const std::string dn = std::to_string(employee);
        Sql("INSERT INTO mBGMExpandTmp (AbrmBGMZeileNr, GroupInfo, Satzart, Storno, DienstnehmerNr, Monat) VALUES (10, "
            "'DN', 'DN', " +
            std::string(storno ? "-1" : "0") + ", " + dn + ", '2026-03-01')");
        Sql("INSERT INTO mBGMUngemeldeteTmp (DienstnehmerNr, Monat, Anzahl) VALUES (" + dn + ", '2026-03-01', " +
            std::to_string(unreported) + ")");
    }

    // The rows of VMBGM in the mode: their "Quelle" in order.
    std::vector<std::string> Rows(LONG mode)
    {
        CDBData data(kReexportMbgmExport, &Db());
        CTypePtr<CSDate>(&data, 0) = CDateTime(2026, 3, 1);
        CTypePtr<CKey>(&data, 1) = mode;
        std::vector<std::string> rows;
        EXPECT_TRUE(data.Open() && data.SetSortIndex() && data.MoveFirst());
        for (; !data.IsEOF(); data.MoveNext())
            rows.push_back(data.FindField("Quelle")->GetDisplayText());
        return rows;
    }

    BOOL Export(LONG mode, BOOL bCorrection)
    {
        CSDate period(CDateTime(2026, 3, 1));
        CKey runMode(mode);
        CType* params[] = {&period, &runMode};
        CMbgmView view(Db(), target);
        return view.RunExport(4, kReexportMbgmExport, 0, 2, params, nullptr, FALSE, 0, 0, bCorrection, nullptr);
    }

    LONG employee = 0;
    std::string target;
};

constexpr const char* kNotCancelled =
    "Die mBGM für den Dienstnehmer >>Huber Anna, 03/2026, (%ld)<< wurde zuvor bereits exportiert, aber noch nicht "
    "storniert. ";
constexpr const char* kTip =
    "Bitte stornieren Sie diese vor einer neuerlichen Meldung. \n\nTipp: Über den Korrekturmodus des mBGM-Exportes "
    "können Sie Storno und Neumeldung in einem Schritt durchführen!";
constexpr const char* kCorrectionTip = "Bitte selektieren Sie die entsprechende Storno-Zeile ebenfalls zum Export.";

// Which rows each run mode sees: printing every earlier line and the new
// ones; the export the newest message of months without unreported lines;
// the storno export only the earlier lines; the correction the newest
// message of months with unreported lines. The earlier line comes first
// (its list number is negative) and carries the columns of the message;
// every row knows the newest earlier message of its employee and month.
TEST_F(MbgmReexport, EachRunModeSeesItsRows)
{
    Prepare(false, 0);
    using Rows = std::vector<std::string>;
    EXPECT_EQ(this->Rows(kModePrint), (Rows{"oben", "unten"}));
    EXPECT_EQ(this->Rows(kModeExport), (Rows{"oben", "unten"}));
    EXPECT_EQ(this->Rows(kModeStorno), (Rows{"oben"}));
    EXPECT_EQ(this->Rows(kModeCorrection), (Rows{"unten"}));

    CDBData data(kReexportMbgmExport, &Db());
    CTypePtr<CSDate>(&data, 0) = CDateTime(2026, 3, 1);
    CTypePtr<CKey>(&data, 1) = kModePrint;
    ASSERT_TRUE(data.Open() && data.SetSortIndex() && data.MoveFirst());
    EXPECT_EQ(data.KeyValue(), -2);
    EXPECT_EQ(data.FindField("mBGMReferenz")->GetDisplayText(), "R1");
    EXPECT_EQ(data.FindField("ExportAm")->GetDisplayText(), "05.04.2026");
    EXPECT_EQ(data.FindField("Nachname")->GetDisplayText(), "Huber");
    ASSERT_TRUE(data.MoveNext());
    EXPECT_EQ(data.KeyValue(), 2);
    EXPECT_EQ(data.FindField("Info")->GetDisplayText(), "Änderung");
    EXPECT_TRUE(data.FindField("ExportAm")->IsEmpty());
    EXPECT_EQ(data.FindField("VorigeExportAm")->GetDisplayText(), "05.04.2026");
    EXPECT_EQ(data.FindField("Paketreferenzwert")->GetDisplayText(), "P2");
}

// The export stops before writing when a month reported and not cancelled
// would be sent again, and names the first such employee with the tip of
// its mode; with the cancellation among the rows, or with the earlier
// message cancelled, it writes.
TEST_F(MbgmReexport, AReportedMonthGoesOnlyWithItsCancellation)
{
    struct Case {
        const char* name;
        bool storno;
        long unreported;
        bool cancelledBefore;
        LONG mode;
        BOOL correction;
        const char* tip;  // null: the file is written
    };
    const Case cases[] = {
        {"sent again without cancellation", false, 0, false, kModeExport, FALSE, kTip},
        {"correction without the cancellation row", false, 1, false, kModeCorrection, TRUE, kCorrectionTip},
        {"correction with the cancellation row", true, 1, false, kModeCorrection, TRUE, nullptr},
        {"the earlier message was cancelled", false, 0, true, kModeExport, FALSE, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui.ClearMessages();
        std::filesystem::remove(target);
        ASSERT_TRUE(Db().BeginTrans());
        Prepare(c.storno, c.unreported);
        if (c.cancelledBefore)
            Sql("UPDATE mBGMMeldung SET StorniertAm = '2026-04-06' WHERE mBGMMeldungNr = 1");
        const BOOL written = Export(c.mode, c.correction);
        ASSERT_TRUE(Db().Rollback());
        if (c.tip) {
            EXPECT_FALSE(written);
            EXPECT_FALSE(std::filesystem::exists(target));
            char text[512];
            std::snprintf(text, sizeof text, kNotCancelled, static_cast<long>(employee));
            EXPECT_EQ(Messages(), std::string(text) + c.tip + "\n");
        } else {
            EXPECT_TRUE(written);
            EXPECT_TRUE(std::filesystem::exists(target));
            EXPECT_EQ(Messages(), "");
        }
    }
}

}  // namespace
