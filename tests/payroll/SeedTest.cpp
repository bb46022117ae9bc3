// The seeding helper writes complete rows through the record objects.
#include "tests/payroll/PayrollTestDb.h"

#include "db/TypePtr.h"
#include "payroll/LiveRecordLookup.h"

namespace {

using SeedTest = PayrollDbTest;

// Seeds the sample employee, then checks the rows by SQL and through the record objects, which
// must be created before Positioniere can set them on the payroll record.
TEST_F(SeedTest, MusterAngestellterIsStoredWithItsPartnerRow)
{
    const TMusterAngestellter m = SeedMusterAngestellter(m_seed);
    EXPECT_EQ(1, Count("FROM Abrechnung WHERE AbrechnungNr = " + std::to_string(m.Abrechnung)));
    EXPECT_EQ(1, Count("FROM AbrechnungEx WHERE AbrechnungNr = " + std::to_string(m.Abrechnung)));
    // Amounts are kept in hundredths, so 300000 is 3.000,00.
    EXPECT_EQ(1, Count("FROM AbrLohnart WHERE Betrag = 300000"));
    ErstelleDatensatzobjekte();
    Positioniere(m.Abrechnung);
    EXPECT_EQ(CTypePtr<CBaseText>(FindLiveRecord(DBID_DIENSTNEHMER), "Nachname").GetValue(), "Huber");
    EXPECT_TRUE(m_host.Messages().empty()) << LastMessage();
}

}  // namespace
