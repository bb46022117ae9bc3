// Day and week counts of a payroll month.
#include "payroll/MonatsTage.h"

#include "payroll/LiveRecordLookup.h"
#include "tests/payroll/PayrollTestDb.h"

#include <gtest/gtest.h>

namespace {

struct TFall {
    const char* pszName;
    CDateTime Monat;
    // The dates stand in the order entry, exit, end of pay, start and end of the provision fund.
    TMonatsTageDaten Daten;
    // The counts stand in the order insurance days, days of pay after the exit, tax days,
    // provision fund days and weeks.
    TMonatsTage Erwartet;
};

// A date without a value, used where a case has no exit, no further pay or an open period.
const CDateTime leer;

TEST(MonatsTage, TheExamplesOfAPayrollMonth)
{
    // A full month counts 30 days whatever its length. Pay after the exit uses 30-day months too:
    // from 15.03. to 10.05. gives 15 + 30 + 10 = 55, and with the 15 days worked 70. Both sums
    // stop at 500, while the tax days stay at 15. The weeks match the Sundays from the entry on,
    // so 17.03.2025 leaves the 23rd and 30th; the week of an exit counts as well, which makes 3
    // for Saturday 15.03.2025.
    const TFall faelle[] = {
        {"all of February 2024, open provision-fund period",
         CDateTime(2024, 2, 1),
         {CDateTime(2020, 1, 1), leer, leer, CDateTime(2020, 1, 1), leer},
         {30, 0, 30, 30, 4}},
        {"entry on 17.03.2025",
         CDateTime(2025, 3, 1),
         {CDateTime(2025, 3, 17), leer, leer, leer, leer},
         {15, 0, 15, 0, 2}},
        {"entry on 02.03.2025, a Sunday",
         CDateTime(2025, 3, 1),
         {CDateTime(2025, 3, 2), leer, leer, leer, leer},
         {30, 0, 30, 0, 5}},
        {"entry on 01.03.2025",
         CDateTime(2025, 3, 1),
         {CDateTime(2025, 3, 1), leer, leer, leer, leer},
         {30, 0, 30, 0, 5}},
        {"exit 15.03.2025, pay until 10.05.2025",
         CDateTime(2025, 3, 1),
         {CDateTime(2020, 1, 1), CDateTime(2025, 3, 15), CDateTime(2025, 5, 10), leer, leer},
         {70, 55, 15, 0, 3}},
        {"entry and exit in the month",
         CDateTime(2025, 3, 1),
         {CDateTime(2025, 3, 10), CDateTime(2025, 3, 20), leer, leer, leer},
         {11, 0, 11, 0, 2}},
        {"two years of pay after the exit",
         CDateTime(2025, 3, 1),
         {CDateTime(2020, 1, 1), CDateTime(2025, 3, 15), CDateTime(2027, 3, 15), leer, leer},
         {500, 500, 15, 0, 3}},
        {"provision fund from 10.05.2025",
         CDateTime(2025, 5, 1),
         {CDateTime(2020, 1, 1), leer, leer, CDateTime(2025, 5, 10), leer},
         {30, 0, 30, 22, 4}},
        {"provision fund from after its end",
         CDateTime(2025, 5, 1),
         {CDateTime(2020, 1, 1), leer, leer, CDateTime(2025, 6, 1), CDateTime(2025, 4, 30)},
         {30, 0, 30, 0, 4}},
        {"provision fund ended before",
         CDateTime(2025, 5, 1),
         {CDateTime(2020, 1, 1), leer, leer, CDateTime(2024, 1, 1), CDateTime(2025, 4, 30)},
         {30, 0, 30, 0, 4}},
        {"exit before the month",
         CDateTime(2025, 5, 1),
         {CDateTime(2020, 1, 1), CDateTime(2025, 4, 30), leer, leer, leer},
         {0, 0, 0, 0, 4}},
        {"entry after the month",
         CDateTime(2025, 5, 1),
         {CDateTime(2025, 6, 1), leer, leer, leer, leer},
         {0, 0, 0, 0, 4}},
        {"May 2012 carries a week of June",
         CDateTime(2012, 5, 1),
         {CDateTime(2010, 1, 1), leer, leer, leer, leer},
         {30, 0, 30, 0, 5}},
        {"May 2012 with exit on 27.05.",
         CDateTime(2012, 5, 1),
         {CDateTime(2010, 1, 1), CDateTime(2012, 5, 27), leer, leer, leer},
         {27, 0, 27, 0, 4}},
        {"June 2012 gives it back",
         CDateTime(2012, 6, 1),
         {CDateTime(2010, 1, 1), leer, leer, leer, leer},
         {30, 0, 30, 0, 3}},
        {"June 2012 for an entry in June",
         CDateTime(2012, 6, 1),
         {CDateTime(2012, 6, 1), leer, leer, leer, leer},
         {30, 0, 30, 0, 4}},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.pszName);
        // The calculation gets its dates as values and needs no database, unlike GetMonatsTage
        // below.
        const TMonatsTage t = BerechneMonatsTage(f.Daten, f.Monat);
        EXPECT_EQ(t.SVTage, f.Erwartet.SVTage);
        EXPECT_EQ(t.EntgeltanspruchTage, f.Erwartet.EntgeltanspruchTage);
        EXPECT_EQ(t.LStTage, f.Erwartet.LStTage);
        EXPECT_EQ(t.MVTage, f.Erwartet.MVTage);
        EXPECT_EQ(t.Wochen, f.Erwartet.Wochen);
    }
}

using MonatsTageDbTest = PayrollDbTest;

// GetMonatsTage has no parameter for the employment, so the position of the live record decides
// what is counted. The provision fund days stay at 30 despite the exit on the 15th, because the
// fund period has no end here.
TEST_F(MonatsTageDbTest, CountsOfTheEmploymentTheRecordObjectStandsOn)
{
    const TMusterAngestellter m = SeedMusterAngestellter(m_seed);
    // The sample employee already has an employment, so this is a second one that must be selected
    // by its key.
    const LONG ea =
        m_seed.EinAustritt(m.Dienstnehmer, "01.01.2020",
                           {{"Austritt", "15.03.2026"}, {"Entgeltanspruch", "10.05.2026"}, {"MVVon", "01.01.2020"}});
    ErstelleDatensatzobjekte();
    ASSERT_TRUE(FindLiveRecord(DBID_EINAUSTRITT)->SeekKey(ea));
    // The first two counts need a WORD, as they can reach 500 and a BYTE ends at 255.
    WORD sv = 0, ea2 = 0;
    BYTE lst = 0, mv = 0, wochen = 0;
    GetMonatsTage(sv, ea2, lst, mv, wochen, CDateTime(2026, 3, 1));
    EXPECT_EQ(sv, 70);
    EXPECT_EQ(ea2, 55);
    EXPECT_EQ(lst, 15);
    EXPECT_EQ(mv, 30);
    EXPECT_EQ(wochen, 3);
}

}  // namespace
