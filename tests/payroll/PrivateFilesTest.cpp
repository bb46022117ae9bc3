// The program started under an ordinary umask (022) with an automatic
// payroll of three employees: afterwards no folder or file it made in its
// home (settings, data, log and export folders, the log with the run's
// entries) nor the database is open to other users.
#include "payroll/AutoAbrechnung.h"

#include "tests/payroll/LaufTestDb.h"
#include "tests/support/AppDriver.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace fs = std::filesystem;

namespace {

class PrivateFilesTest : public LaufTest {
protected:
    void SetUp() override
    {
        m_umask = ::umask(022);
        m_program = std::make_unique<CAppDriver>(m_ui);
        ASSERT_TRUE(m_program->Start());
        LaufTest::SetUp();
    }
    void TearDown() override
    {
        LaufTest::TearDown();
        SetHost(&m_ui.Host());
        m_program.reset();
        ::umask(m_umask);
    }

    CHeadlessDriver m_ui;
    std::unique_ptr<CAppDriver> m_program;
    mode_t m_umask = 0;
};

TEST_F(PrivateFilesTest, AfterAPayrollRunNothingTheProgramMadeIsOpenToOthers)
{
    for (const char* tabelle : {"AbrLohnart", "AbrmBGMZeile", "AbrechnungEx", "Abrechnung"})
        ASSERT_TRUE(m_db.ExecuteSQL(std::string("DELETE FROM ") + tabelle));
    const std::vector<LONG> auswahl{Auswahl(m_muster.EinAustritt), Auswahl(WeitererDienstnehmer("2")),
                                    Auswahl(WeitererDienstnehmer("3"))};
    ErstelleDatensatzobjekte();
    m_host.AnswerMessageBox(IDYES);
    ASSERT_TRUE(AbrechnenAlle(auswahl)) << Meldungen();
    ASSERT_NE(m_program->LogText().find("mBGM-Check"), std::string::npos) << m_program->LogText();

    std::vector<std::string> made;
    const fs::path home = m_program->Home().Path();
    for (const auto& entry : fs::recursive_directory_iterator(home)) {
        made.push_back(fs::relative(entry.path(), home).string());
        EXPECT_EQ(entry.status().permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none)
            << made.back();
    }
    // The settings, the data folder with the log and the export folder at least.
    for (const char* expected : {"config", "config/HKEY_LOCAL_MACHINE.reg", "data", "data/Log", "data/Export"})
        EXPECT_NE(std::find(made.begin(), made.end(), expected), made.end()) << expected;
    EXPECT_EQ(fs::status(m_folder.File("Firma.zirbo")).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

}  // namespace
