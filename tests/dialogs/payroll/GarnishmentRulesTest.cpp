// The rules of the garnishment dialogs without a window: the renumbering of
// ranks, the totals of an employee's garnishments, the garnishee's cost
// reimbursement around 1 January 2017 and the completeness of bank data.
#include "dialogs/payroll/garnishment/PfaendungRegeln.h"

#include <gtest/gtest.h>

// An open rank takes the number after the previous entry's new rank, or shares it when both open
// entries had the same old rank: 1, 3, 3, 6 becomes 1, 2, 2, 3. A closed rank (TRUE) keeps its
// number and counting goes on from there, so 1, closed 5, 8 becomes 1, 5, 6. The input of each
// case is already in ascending order.
TEST(GarnishmentRules, RanksAreRenumberedWithoutGapsKeepingEqualRanksAndClosedOnes)
{
    struct Case {
        const char* name;
        std::vector<TPfaendungRang> raenge;
        std::vector<LONG> neu;
    };
    const Case cases[] = {
        {"Lücken, gleiche Ränge bleiben gleich", {{1, FALSE}, {3, FALSE}, {3, FALSE}, {6, FALSE}}, {1, 2, 2, 3}},
        {"zwei gleiche ab 2", {{2, FALSE}, {2, FALSE}}, {1, 1}},
        {"schon lückenlos", {{1, FALSE}, {2, FALSE}, {3, FALSE}}, {1, 2, 3}},
        {"erster ab 3", {{3, FALSE}, {5, FALSE}}, {1, 2}},
        {"abgeschlossene bleiben", {{2, FALSE}, {4, FALSE}, {7, TRUE}, {9, TRUE}}, {1, 2, 7, 9}},
        {"offene nach abgeschlossener zählen weiter", {{1, FALSE}, {5, TRUE}, {8, FALSE}}, {1, 5, 6}},
        {"abgeschlossen am Anfang", {{4, TRUE}, {6, FALSE}}, {4, 5}},
        {"leer", {}, {}},
    };
    // Whole vectors are compared, so a dropped or added entry fails as well, and empty input must
    // give an empty result.
    for (const Case& c : cases)
        EXPECT_EQ(RenumberPfaendungRaenge(c.raenge), c.neu) << c.name;
}

TEST(GarnishmentRules, TotalsKeepCurrentMaintenanceApartAndLowerByDeductions)
{
    // amounts in cents: kind, amount, cost reimbursement, expenses, deductions, garnished
    const std::vector<TPfaendungBetraege> pfaendungen = {
        {0, 100000, 3500, 2000, -500, 40000},
        {2, 30000, 0, 0, 0, 9000},   // current maintenance: only "laufend"
        {3, 50000, 0, 0, -1000, 0},  // inactive or closed count like the others
    };
    // Deductions are entered as negative amounts and simply added: the first row gives 100000 +
    // 3500 + 2000 - 500 = 105000, the third 50000 - 1000 = 49000.
    const TPfaendungSummen s = SummePfaendungen(pfaendungen);
    EXPECT_EQ(s.gesamt, 105000 + 49000);
    // Only the 40000 garnished on the first row lowers the open amount to 114000; the 9000
    // garnished on the kind 2 row must not, as that row is outside the total.
    EXPECT_EQ(s.offen, 154000 - 40000);
    EXPECT_EQ(s.laufend, 30000);
    EXPECT_EQ(PfaendungGesamtbetrag(pfaendungen[0]), 105000);
    EXPECT_EQ(SummePfaendungen({}).gesamt, 0);
}

TEST(GarnishmentRules, TheCostReimbursementFollowsDateOptionAndVat)
{
    struct Case {
        CDateTime datum;
        LONG kosten;
        BOOL inklUSt;
        LONGLONG ersatz;
        LONGLONG steuer;
    };
    // Until the end of 2016 the amount carries 20% tax. With inklUSt FALSE it is added, 2500 + 500
    // = 3000; with TRUE it is contained in the 2500, a sixth rounded to 417. From 2017 the tax
    // share is 0. Option -1 gives the same as 0, and options from 2 up give nothing.
    const Case cases[] = {
        {CDateTime(2016, 12, 15), 0, FALSE, 3000, 500},  {CDateTime(2016, 12, 15), 0, TRUE, 2500, 417},
        {CDateTime(2016, 12, 15), -1, FALSE, 3000, 500}, {CDateTime(2016, 12, 31), 1, FALSE, 1800, 300},
        {CDateTime(2016, 12, 31), 1, TRUE, 1500, 250},   {CDateTime(2016, 12, 15), 2, FALSE, 0, 0},
        {CDateTime(2017, 1, 2), 0, TRUE, 3500, 0},       {CDateTime(2017, 1, 2), 1, FALSE, 2500, 0},
        {CDateTime(2017, 1, 1), 2, FALSE, 0, 0},         {CDateTime(2017, 1, 1), 3, TRUE, 0, 0},
        {CDateTime(2017, 1, 1), 4, FALSE, 0, 0},
    };
    for (const Case& c : cases) {
        const TKostenersatz k = ComputeKostenersatz(c.datum, c.kosten, c.inklUSt);
        EXPECT_EQ(k.kostenersatz, c.ersatz) << c.datum.FormatDateLocale() << " " << c.kosten << " " << c.inklUSt;
        EXPECT_EQ(k.steuerAnteil, c.steuer) << c.datum.FormatDateLocale() << " " << c.kosten;
    }
    // These are whole euros before any added tax, first for option 0, then for option 1, whereas
    // ComputeKostenersatz returns cents.
    EXPECT_EQ(KostenersatzEuro(CDateTime(2016, 12, 31)), (std::pair<LONG, LONG>{25, 15}));
    EXPECT_EQ(KostenersatzEuro(CDateTime(2017, 1, 1)), (std::pair<LONG, LONG>{35, 25}));
}

TEST(GarnishmentRules, BankDataIsCompleteForItsKind)
{
    struct Case {
        const char* name;
        TBankdaten b;
        BOOL rulebook;
        BOOL vollstaendig;
        BOOL stimmig;
    };
    // The leading flag of the bank data selects IBAN and BIC instead of account number and bank
    // code; the bank name is required either way. The rulebook flag waives only the BIC, so a BIC
    // without an IBAN stays incomplete.
    const Case cases[] = {
        {"Konto vollständig", {FALSE, "Bank", "12000", "123", "", ""}, FALSE, TRUE, TRUE},
        {"Konto ohne BLZ", {FALSE, "Bank", "", "123", "", ""}, FALSE, FALSE, TRUE},
        {"Konto ohne Bank", {FALSE, "", "12000", "123", "", ""}, FALSE, FALSE, TRUE},
        {"IBAN und BIC", {TRUE, "Bank", "", "", "AT61", "BKAUATWW"}, FALSE, TRUE, TRUE},
        {"IBAN ohne BIC", {TRUE, "Bank", "", "", "AT61", ""}, FALSE, FALSE, FALSE},
        {"IBAN ohne BIC, Rulebook", {TRUE, "Bank", "", "", "AT61", ""}, TRUE, TRUE, TRUE},
        {"BIC ohne IBAN", {TRUE, "Bank", "", "", "", "BKAUATWW"}, TRUE, FALSE, TRUE},
        {"IBAN ohne Bank", {TRUE, "", "", "", "AT61", "BKAUATWW"}, FALSE, FALSE, TRUE},
        {"leer", {TRUE, "", "", "", "", ""}, FALSE, FALSE, TRUE},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsBankverbindungVollstaendig(c.b, c.rulebook), c.vollstaendig) << c.name;
        // Consistency is separate from completeness: it fails only for an IBAN that lacks its BIC
        // without the rulebook, while entirely empty data is incomplete yet consistent.
        EXPECT_EQ(IsIbanBicStimmig(c.b, c.rulebook), c.stimmig) << c.name;
    }
}
