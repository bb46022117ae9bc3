/*
 * Checks the store of rate parameters, which AddBerDatenParam fills with rows of kind, first and
 * last date, key and value. The store is a list of months, and a month holds until the next one in
 * the list, so a closed row also needs a month after its end that lacks the key. The cursor
 * g_BerDaten picks the month for its date, and where the key is absent the rate falls back to 300,
 * the built-in 3.00 %. Store, generation counter and cursor are global, which is why the fixture
 * empties the store around each test.
 */
#include "calc/BerDaten.h"
#include "tests/calc/BerDatenDatum.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The number that stands for "no key"; used below as a kind that must not be stored.
constexpr std::int32_t EMPTY_KEY = 1246576928;

// A fresh store for each test, as when a database is opened.
class BerDatenParamTest : public ::testing::Test {
protected:
    // Clearing before the test removes rows left by other tests, and clearing after it keeps these
    // rows out of theirs.
    void SetUp() override { m_Loader.ClearParams(); }
    void TearDown() override { m_Loader.ClearParams(); }

    // The months of the store and, per month, the value of a key (-1 absent).
    std::vector<std::string> Months(std::int32_t key) const
    {
        // One text per month, such as "2024-3:350", or "2024-6:-" where the month exists without
        // the key. That difference matters, because such a month ends a range.
        std::vector<std::string> out;
        for (const TBerDatenParamMonat& m : g_BerDatenParam) {
            auto it = m.Werte.find(key);
            out.push_back(std::to_string(BerDatenJahr(m.Monat)) + "-" + std::to_string(BerDatenMonat(m.Monat)) + ":" +
                          (it == m.Werte.end() ? "-" : std::to_string(it->second)));
        }
        return out;
    }

    std::int32_t RateAt(const CDateTime& date, std::int32_t key)
    {
        // Positions anew for each question, so that the cursor also sees rows added since the last
        // call.
        g_BerDaten.SetPeriod(date, FALSE);
        return g_BerDaten.GetKommStRate(key);
    }

    // Not positioned itself. The rows it loads go to the global store that g_BerDaten reads.
    CBerDaten m_Loader;
};

TEST_F(BerDatenParamTest, ClosedRangeHoldsForItsMonthsOnly)
{
    // Starts on the 15th but holds for the whole of March, as the store knows months only. June is
    // created without the key and so ends the range.
    m_Loader.AddBerDatenParam(1, D(2024, 3, 15), D(2024, 5, 31), 70101, 350);
    EXPECT_EQ(Months(70101), (std::vector<std::string>{"2024-3:350", "2024-4:350", "2024-5:350", "2024-6:-"}));
    EXPECT_EQ(RateAt(D(2024, 4), 70101), 350);
    EXPECT_EQ(RateAt(D(2024, 5, 31), 70101), 350);
    EXPECT_EQ(RateAt(D(2024, 6), 70101), 300);
    EXPECT_EQ(RateAt(D(2024, 2), 70101), 300);
    // June 2024 is the last month in the store and still answers for 2026.
    EXPECT_EQ(RateAt(D(2026, 2), 70101), 300);
    EXPECT_EQ(RateAt(D(2024, 4), 70102), 300);
}

TEST_F(BerDatenParamTest, OpenRangeHoldsForEveryLaterMonth)
{
    // An empty end date means no end: no closing month is created, and the one month of March
    // serves up to 2030 and beyond.
    m_Loader.AddBerDatenParam(1, D(2024, 3), CDateTime(), 70101, 350);
    EXPECT_EQ(Months(70101), (std::vector<std::string>{"2024-3:350"}));
    EXPECT_EQ(RateAt(D(2024, 2), 70101), 300);
    EXPECT_EQ(RateAt(D(2024, 3), 70101), 350);
    EXPECT_EQ(RateAt(D(2030, 12), 70101), 350);
}

TEST_F(BerDatenParamTest, OpenRangeFillsTheMonthsUpToTheLastSnapshot)
{
    // Creates June with the key and July without it. The open row that follows must also be
    // written into these two, or they would hide it from June on.
    m_Loader.AddBerDatenParam(1, D(2024, 6), D(2024, 6), 1, 100);
    m_Loader.AddBerDatenParam(1, D(2024, 3), CDateTime(), 2, 200);
    // The months 2024-3 to 2024-5 are created; 2024-7 (the month after the first
    // row) keeps the open key.
    EXPECT_EQ(Months(2),
              (std::vector<std::string>{"2024-3:200", "2024-4:200", "2024-5:200", "2024-6:200", "2024-7:200"}));
    // The months created before June have no predecessor to copy from, so key 1 is absent there.
    EXPECT_EQ(Months(1), (std::vector<std::string>{"2024-3:-", "2024-4:-", "2024-5:-", "2024-6:100", "2024-7:-"}));
    EXPECT_EQ(RateAt(D(2025, 1), 2), 200);
    EXPECT_EQ(RateAt(D(2025, 1), 1), 300);
}

// The first row creates January to July. The second writes into April to July, creates August and
// September, and closes with October, ten months in all.
TEST_F(BerDatenParamTest, OverlappingRowsOfTwoKeysBothHold)
{
    m_Loader.AddBerDatenParam(1, D(2024, 1), D(2024, 6), 1, 100);
    m_Loader.AddBerDatenParam(1, D(2024, 4), D(2024, 9), 2, 200);
    // Months of the second row that did not exist copy their predecessor.
    EXPECT_EQ(Months(1).size(), 10u);
    EXPECT_EQ(Months(1)[5], "2024-6:100");
    // July closed the first row. August and September are copied from it and therefore lack key 1
    // too.
    EXPECT_EQ(Months(1)[6], "2024-7:-");
    EXPECT_EQ(Months(2)[3], "2024-4:200");
    EXPECT_EQ(Months(2)[9], "2024-10:-");
    EXPECT_EQ(RateAt(D(2024, 5), 1), 100);
    EXPECT_EQ(RateAt(D(2024, 5), 2), 200);
    EXPECT_EQ(RateAt(D(2024, 8), 1), 300);
    EXPECT_EQ(RateAt(D(2024, 8), 2), 200);
    EXPECT_EQ(RateAt(D(2024, 12), 2), 300);
}

TEST_F(BerDatenParamTest, OtherKindsOnlyRaiseTheGeneration)
{
    // The counter tells cursors that the store may have changed; it rises by one per row, even for
    // a row whose kind is not stored.
    const std::uint32_t generation = g_BerDatenParamGeneration;
    m_Loader.AddBerDatenParam(2, D(2024, 1), CDateTime(), 1, 100);
    m_Loader.AddBerDatenParam(EMPTY_KEY, D(2024, 1), CDateTime(), 1, 100);
    EXPECT_TRUE(g_BerDatenParam.empty());
    EXPECT_EQ(g_BerDatenParamGeneration, generation + 2);

    m_Loader.AddBerDatenParam(1, D(2024, 1), CDateTime(), 1, 100);
    g_BerDaten.SetPeriod(D(2024, 5));
    EXPECT_TRUE(g_BerDaten.HasParam(1, 1));
    EXPECT_FALSE(g_BerDaten.HasParam(2, 1));
    EXPECT_FALSE(g_BerDaten.HasParam(1, 2));
    EXPECT_EQ(g_BerDaten.GetParam(1, 1), 100);
    // Returns the message of the error, or an empty text if the call went through.
    auto thrown = [](auto f) -> std::string {
        try {
            f();
        } catch (const CCalcError& e) {
            return e.what();
        }
        return "";
    };
    EXPECT_EQ(thrown([] { g_BerDaten.GetParam(2, 1); }), "Ungültiger Parameter!");
    EXPECT_EQ(thrown([] { g_BerDaten.GetParam(1, 2); }), "Ungültiger Parameter!");
    // December 2023 lies before the first month of the store, so there is no parameter month to
    // read.
    g_BerDaten.SetPeriod(D(2023, 12));
    EXPECT_EQ(thrown([] { g_BerDaten.GetParam(1, 1); }), "Ungültiger Parameter!");
}

TEST_F(BerDatenParamTest, ANewRowRepositionsACursorOnAnUnchangedDate)
{
    g_BerDaten.SetPeriod(D(2024, 4));
    EXPECT_FALSE(g_BerDaten.HasParam(1, 70101));
    m_Loader.AddBerDatenParam(1, D(2024, 4), D(2024, 4), 70101, 350);
    // The date is the same as before. A cursor that compared dates alone would keep its old
    // parameter month and miss the new row.
    g_BerDaten.SetPeriod(D(2024, 4));
    EXPECT_TRUE(g_BerDaten.HasParam(1, 70101));
    // Clearing the store leaves no parameter month, also for a cursor that still
    // stands on the date.
    m_Loader.ClearParams();
    g_BerDaten.SetPeriod(D(2024, 4));
    EXPECT_FALSE(g_BerDaten.HasParam(1, 70101));
}

TEST_F(BerDatenParamTest, RangeEndingBeforeItsStartStoresNothing)
{
    m_Loader.AddBerDatenParam(1, D(2024, 1), D(2024, 3), 1, 100);
    // May is still created, as a copy of the closing month April, but the value 200 is stored in
    // no month.
    m_Loader.AddBerDatenParam(1, D(2024, 5), D(2024, 2), 2, 200);
    EXPECT_EQ(Months(2), (std::vector<std::string>{"2024-1:-", "2024-2:-", "2024-3:-", "2024-4:-", "2024-5:-"}));
    // The created month copies its predecessor and loses the key of the first row
    // only where that row ended.
    EXPECT_EQ(Months(1).back(), "2024-5:-");
}

}  // namespace
