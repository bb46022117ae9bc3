/*
 * Checks the built-in tables themselves more than the code that reads them. The wage tax tariffs
 * must join without a jump at each bracket, and the top brackets must match fixed amounts. The
 * rows of the sub-tables must start in months in which a record starts, since a value beginning
 * between two records would not be seen until the next one. Tariffs before 2005 hold marginal
 * rates, later ones a formula of numerator, denominator and base tax, so the two forms are checked
 * differently.
 */
#include "calc/BerDaten.h"
#include "calc/data/BerDatenTabellen.h"
#include "values/MulDiv.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Tax of a yearly income in the formula form of the tariffs from 2005.
std::int64_t Steuer(const TLStTarifstufe& s, std::int64_t income)
{
    // Tax on the part above the bracket's start plus the tax due at that start. For 1,100,000.00
    // in 2026: 100,000.00 x 55 % = 55,000.00, added to 483,720.82.
    return MulDivRound64(income - s.Von, s.Zaehler, s.Nenner, 0, 0) + s.Steuer;
}

TEST(BerDatenTarifTest, TwelveGenerationsServeTheRecords)
{
    ASSERT_EQ(g_LStTarifeCount, 12u);
    // Collects the address of the first bracket of each record. Records with the same tariff share
    // its storage and count once.
    std::set<const TLStTarifstufe*> used;
    for (const TBerDatenZeitraum& z : GetBerDatenZeitraeume())
        used.insert(z.LStTarifstufen.data());
    EXPECT_EQ(used.size(), 12u);
}

// Every bracket of a formula-form tariff starts with the tax that the bracket
// below it reaches there, to the cent.
TEST(BerDatenTarifTest, EveryTariffIsContinuousAtItsBracketStarts)
{
    for (std::size_t g = 0; g < g_LStTarifeCount; ++g) {
        const auto& gen = g_LStTarife[g];
        std::span<const TLStTarifstufe> stufen = gen.Werte;
        SCOPED_TRACE(::testing::Message() << gen.Ab.Jahr << "-" << gen.Ab.Monat);
        // Stops the test here if the tariff is empty, because the next line reads its first
        // bracket.
        ASSERT_FALSE(stufen.empty());
        EXPECT_EQ(stufen[0].Von, 0);
        for (std::size_t i = 1; i < stufen.size(); ++i)
            EXPECT_GT(stufen[i].Von, stufen[i - 1].Von) << "bracket " << i;
        // The older form fills Satz and the newer one the fraction and base tax, so the checks
        // after this block do not fit the older tariffs.
        if (gen.Ab.Jahr < 2005) {
            // Marginal rates: the tax is the sum of each bracket's part, continuous by
            // construction; the rates rise with the brackets.
            for (std::size_t i = 1; i < stufen.size(); ++i)
                EXPECT_GT(stufen[i].Satz, stufen[i - 1].Satz) << "bracket " << i;
            continue;
        }
        // The lowest bracket is free of tax, written as 0 / 1 so that the division in Steuer stays
        // defined.
        EXPECT_EQ(stufen[0].Zaehler, 0);
        EXPECT_EQ(stufen[0].Nenner, 1);
        EXPECT_EQ(stufen[0].Steuer, 0);
        for (std::size_t i = 1; i < stufen.size(); ++i) {
            EXPECT_EQ(stufen[i].Satz, 0);
            // Takes the tax at the start of this bracket by the formula of the one below. The
            // comparison is exact: a base tax that is one cent off fails.
            EXPECT_EQ(Steuer(stufen[i - 1], stufen[i].Von), stufen[i].Steuer) << "bracket " << i;
        }
    }
}

TEST(BerDatenTarifTest, TopBracketTaxOf2024To2026)
{
    struct Case {
        int year;
        std::int64_t taxAtOneMillion;
    } cases[] = {{2023, 48601175}, {2024, 48458942}, {2025, 48399838}, {2026, 48372082}};
    for (const Case& c : cases) {
        // The second argument TRUE refuses dates before 2002, which none of these years touches.
        CBerDaten cursor(CDateTime(c.year, 7, 1), TRUE);
        std::span<const TLStTarifstufe> s = cursor.GetLStTarifstufen();
        ASSERT_EQ(s.size(), 7u);
        EXPECT_EQ(s[6].Von, 100000000);
        // The tax at one million is checked from both sides: as the stored base of the top bracket
        // and as the result of the bracket below.
        EXPECT_EQ(s[6].Steuer, c.taxAtOneMillion) << c.year;
        EXPECT_EQ(Steuer(s[5], 100000000), c.taxAtOneMillion) << c.year;
        // 55 % above one million.
        EXPECT_EQ(Steuer(s[6], 110000000), c.taxAtOneMillion + 5500000) << c.year;
    }
}

TEST(BerDatenTarifTest, CreditListsOfTheOldTariff)
{
    CBerDaten c2004(CDateTime(2004, 1, 1), TRUE), c2026(CDateTime(2026, 1, 1), TRUE);
    const TLStParameter& p = c2004.GetLStParameter();
    ASSERT_EQ(p.Liste1.size(), 4u);
    EXPECT_EQ(p.Liste1[3].Grenze, 3551100);
    EXPECT_EQ(p.Liste1[3].Betrag, -61700);
    // Compares addresses: both lists are the same stored table, and so is the list of 2026 below.
    // A change to that table therefore changes every period that points to it.
    EXPECT_EQ(p.Liste2.data(), p.Liste1.data());
    EXPECT_EQ(p.Absetzbetrag, 126400);
    EXPECT_EQ(c2026.GetLStParameter().Liste1.data(), p.Liste1.data());
    // The credit list is shared, but the credit itself changes with the year: 887.00 in 2003,
    // 1264.00 in 2004.
    EXPECT_EQ(CBerDaten(CDateTime(2003, 1, 1), TRUE).GetLStParameter().Absetzbetrag, 88700);
}

// Every row of a sub-table begins with a record, so that no value is lost
// between two records.
TEST(BerDatenTarifTest, SubTableRowsBeginWithARecord)
{
    // Index() turns year and month into one number, so months can be compared and looked up in the
    // set.
    std::set<int> records;
    for (std::size_t i = 0; i < g_BerDatenGueltigAbCount; ++i)
        records.insert(g_BerDatenGueltigAb[i].Index());
    // A generic lambda, as each table has its own row type. The arrays arrive as pointers without
    // their length, so the count is passed along.
    auto check = [&](const char* table, auto rows, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            EXPECT_TRUE(records.count(rows[i].Ab.Index())) << table << " row " << i;
            if (i > 0) {
                // Strictly rising, so two rows for the same month fail as well.
                EXPECT_GT(rows[i].Ab.Index(), rows[i - 1].Ab.Index()) << table << " row " << i;
            }
        }
        // With a first row in January 1997, where the records start, each record finds a row.
        EXPECT_EQ(rows[0].Ab, (TBerDatenMonat{1997, 1})) << table;
    };
    check("SV", g_SVGrenzen, g_SVGrenzenCount);
    check("Zusatz", g_Zusatzbeitraege, g_ZusatzbeitraegeCount);
    check("Abgaben", g_Abgabensaetze, g_AbgabensaetzeCount);
    check("Pfaendung", g_Pfaendungsbetraege, g_PfaendungsbetraegeCount);
    check("Tarif", g_LStTarife, g_LStTarifeCount);
    check("Absetzlisten", g_LStAbsetzbetragListen, g_LStAbsetzbetragListenCount);
    check("Pendler", g_Pendlerpauschalen, g_PendlerpauschalenCount);
    check("Anteile", g_PendlerAnteile, g_PendlerAnteileCount);
    check("Alter", g_Altersgrenzen, g_AltersgrenzenCount);
    check("Faktoren", g_FamilienbonusFaktoren, g_FamilienbonusFaktorenCount);
    check("Gruppen", g_BeitragsgruppenGenerationen, g_BeitragsgruppenGenerationenCount);
    // The tax parameters are stored by field, each with its own list of changes, and so do not fit
    // the check above.
    for (std::size_t f = 0; f < g_LStParameterFelderCount; ++f) {
        const TLStParameterFeld& feld = g_LStParameterFelder[f];
        EXPECT_EQ(feld.Aenderungen[0].Ab, (TBerDatenMonat{1997, 1})) << "field " << feld.Feld;
        // Entries with year 0 name no month and are passed over.
        for (const TLStParameterAenderung& a : feld.Aenderungen)
            if (a.Ab.Jahr != 0) {
                EXPECT_TRUE(records.count(a.Ab.Index())) << "field " << feld.Feld;
            }
    }
}

}  // namespace
