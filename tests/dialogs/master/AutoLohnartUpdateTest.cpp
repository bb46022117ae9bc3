// The new default values of the employees' automatic lines after a wage
// type's default value changed: the cents of each formula, pinned.
#include "dialogs/master/wagetypes/AutoLohnartUpdate.h"

#include "values/CalcError.h"

#include <gtest/gtest.h>

namespace {

// An employee with a monthly wage of 2.345,67, an overtime divisor of 167,00,
// a daily divisor of 30,00 and an hourly wage of 14,05; the wage type's
// fixed value is 123,45 and its percentage 150,00 %.
TAutoLohnartBasis Basis(BYTE standard)
{
    const TAutoLohnartFormel& f = *FindAutoLohnartFormel(standard);
    TAutoLohnartBasis basis;
    if (!f.pszBasis)
        basis.basis = 12345;
    else
        basis.basis = std::string(f.pszBasis) == "Stundenentgelt" ? 1405 : 234567;
    if (f.pszTeiler)
        basis.teiler = std::string(f.pszTeiler) == "Tagesteiler" ? 3000 : 16700;
    return basis;
}

TEST(AutoLohnartUpdate, EachDefaultValueGivesTheCentsOfItsFormula)
{
    struct Case {
        BYTE standard;
        LONGLONG betrag;
    };
    const Case cases[] = {
        {1, 351851},  // 2.345,67 × 150 %       = 3.518,505  → 3.518,51
        {2, 527},     // 2.345,67 / 167 × 0,25 × 150 % = 5,2672 → 5,27
        {3, 1053},    //                 × 0,5          = 10,534 → 10,53
        {4, 1580},    //                 × 0,75         = 15,802 → 15,80
        {5, 2107},    //                 × 1            = 21,069 → 21,07
        {6, 11728},   // 2.345,67 / 30 × 150 %   = 117,2835  → 117,28
        {7, 2108},    // 14,05 × 150 %           = 21,075    → 21,08 (half away from zero)
        {12, 18518},  // 123,45 × 150 %          = 185,175   → 185,18
    };
    for (const Case& c : cases) {
        const auto werte = BerechneAutoLohnart(*FindAutoLohnartFormel(c.standard), 15000, Basis(c.standard), FALSE, {});
        ASSERT_TRUE(werte) << int(c.standard);
        EXPECT_EQ(werte->betrag, c.betrag) << int(c.standard);
        EXPECT_FALSE(werte->menge) << int(c.standard);
        EXPECT_FALSE(werte->satz) << int(c.standard);
    }
}

TEST(AutoLohnartUpdate, KindsWithoutAFormulaAreNotUpdated)
{
    for (BYTE standard : {0, 8, 9, 10, 11, 13, 14})
        EXPECT_EQ(FindAutoLohnartFormel(standard), nullptr) << int(standard);
}

// Quantity and rate: the quantity stays (1,00 when it had none), the rate is
// the default rounded to cents in thousandths, and the amount is quantity ×
// default + 0,0001 € before its rounding, as the stored formula has it: the
// last case lies a hundredth of a cent below the half cent.
TEST(AutoLohnartUpdate, AQuantityAndRateLineKeepsItsQuantity)
{
    struct Case {
        BYTE standard;
        LONG satzProzent;
        std::optional<LONG> menge;
        LONG neueMenge;
        LONGLONG satz;
        LONGLONG betrag;
    };
    const Case cases[] = {
        {1, 15000, std::nullopt, 100, 3518510, 351851},  // 1,00 × 3.518,505
        {1, 15000, 250, 250, 3518510, 879626},           // 2,50 × 3.518,505 = 8.796,2625
        {12, 10000, 149, 149, 10010, 1492},              // 1,49 × 10,01 = 14,9149 (+0,0001: 14,92)
    };
    for (const Case& c : cases) {
        TAutoLohnartBasis basis = Basis(c.standard);
        if (c.standard == 12)
            basis.basis = 1001;
        const auto werte = BerechneAutoLohnart(*FindAutoLohnartFormel(c.standard), c.satzProzent, basis, TRUE, c.menge);
        ASSERT_TRUE(werte);
        EXPECT_EQ(werte->menge, c.neueMenge);
        EXPECT_EQ(werte->satz, c.satz);
        EXPECT_EQ(werte->betrag, c.betrag);
    }
}

TEST(AutoLohnartUpdate, AnEmployeeWithoutTheWageOrDivisorKeepsHisLine)
{
    TAutoLohnartBasis ohneTeiler{234567, std::nullopt};
    TAutoLohnartBasis teilerNull{234567, 0};
    TAutoLohnartBasis ohneEntgelt{std::nullopt, 16700};
    EXPECT_FALSE(BerechneAutoLohnart(*FindAutoLohnartFormel(5), 10000, ohneTeiler, FALSE, {}));
    EXPECT_FALSE(BerechneAutoLohnart(*FindAutoLohnartFormel(5), 10000, teilerNull, FALSE, {}));
    EXPECT_FALSE(BerechneAutoLohnart(*FindAutoLohnartFormel(5), 10000, ohneEntgelt, FALSE, {}));
}

TEST(AutoLohnartUpdate, AnAmountBeyondTheColumnIsAnOverflow)
{
    TAutoLohnartBasis riesig{100000000000000LL, std::nullopt};
    EXPECT_THROW(BerechneAutoLohnart(*FindAutoLohnartFormel(1), 20000, riesig, FALSE, {}), CCalcError);
}

}  // namespace
