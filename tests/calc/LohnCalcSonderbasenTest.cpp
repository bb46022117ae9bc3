// The bases the employer bears alone: the difference basis of partial
// retirement and the increase basis of COVID-19 short-time work. The
// expected amounts come from the statutory rates of a salaried employee
// (group B002) with the chamber levy (0.50 %) and the housing levy (0.50 %
// employee share), not from the engine's tables:
//   employee share 2019-2023: KV 3.87 + PV 10.25 + AV 3.00 = 17.12 %,
//   from 2024 (AV 2.95 %) 17.07 %; with both levies 18.12 % and 18.07 %.
// The unemployment-insurance share of low incomes falls by a percentage
// point per band; the bands' upper ends per month are 1,681 / 1,834 / 1,987
// in 2019, 1,790 / 1,953 / 2,117 in 2021 and 1,951 / 2,128 / 2,306 in 2024.
#include "LohnCalcFixture.h"

#include "calc/LohnCalcIntern.h"

#include <gtest/gtest.h>

using namespace LohnCalcTest;

namespace {

TLohnCalcLohnart Sonderbasis(BYTE sv, double euro)
{
    TLohnCalcLohnart la;
    la.LohnartNr = 600 + sv;
    la.Nr = std::to_string(la.LohnartNr);
    la.SV = sv;
    la.LSt = LST_KEINE;
    la.Betrag = Euro(euro);
    return la;
}

// A salaried employee with current pay and lines of the special bases.
TMonat MitSonderbasen(int jahr, int monat, double gehalt, std::initializer_list<TLohnCalcLohnart> zeilen)
{
    TMonat m = Angestellter(monat, Euro(gehalt), FALSE, jahr);
    m.Zeilen.insert(m.Zeilen.end(), zeilen);
    m.Binde();
    return m;
}

LONGLONG Anteil(double basis, double prozent)
{
    return Euro(basis * prozent / 100.0);
}

const TLohnCalcPosition& Pos(const TLohnCalcResult& r, int nr)
{
    return r.Positionen[nr - 1];
}

TEST(LohnCalcSonderbasen, PartialRetirementRaisesPayByTheEmployeeShareTakenOver)
{
    // 1,000.00 current and 500.00 special-payment difference on a salary of
    // 3,000.00: the employee's contributions on them are taken over. The
    // special payments carry no chamber or housing levy.
    TMonat m =
        MitSonderbasen(2019, 1, 3000.00, {Sonderbasis(SV_ATZ_DIFF_LFD, 1000.00), Sonderbasis(SV_ATZ_DIFF_SZ, 500.00)});
    auto e = Rechne(m);
    ASSERT_EQ(e->Abbruch + e->Meldung, "");
    const LONGLONG lfd = Anteil(1000.00, 18.12);
    const LONGLONG sz = Anteil(500.00, 17.12);
    EXPECT_EQ(Pos(e->Res, 64).Betrag, lfd);
    EXPECT_EQ(Pos(e->Res, 65).Betrag, sz);
    EXPECT_EQ(e->Res.Brutto, Euro(3000.00) + lfd + sz);
    EXPECT_EQ(e->Res.BruttoOrg, e->Res.Brutto);
    EXPECT_EQ(e->Res.BruttoGesamt, e->Res.Brutto);
    EXPECT_EQ(e->Res.KSGBar, lfd + sz);
    // The contributions count on the whole bases; the employee share stays
    // as if there were no difference.
    EXPECT_EQ(e->Res.BMGLSVLfd, Euro(4000.00));
    EXPECT_EQ(e->Res.BMGLSVSZ, Euro(500.00));
    EXPECT_EQ(e->Res.SVLfd, Anteil(4000.00, 18.12));
    EXPECT_EQ(e->Res.Brutto + e->Res.SVGesamt, Euro(3000.00) - Anteil(3000.00, 18.12));  // SVGesamt is negative
    for (LONGLONG basis : {e->Res.BMGLDB, e->Res.BMGLDZ, e->Res.BMGLKommSt})
        EXPECT_EQ(basis, Euro(3000.00) + lfd + sz);
}

TEST(LohnCalcSonderbasen, TheCurrentPartIsTaxedAndLeavesNetPayAndWageTaxAsWithoutIt)
{
    TMonat ohne = MitSonderbasen(2019, 1, 3000.00, {});
    TMonat mit = MitSonderbasen(2019, 1, 3000.00, {Sonderbasis(SV_ATZ_DIFF_LFD, 1000.00)});
    auto a = Rechne(ohne);
    auto b = Rechne(mit);
    ASSERT_EQ(a->Abbruch + a->Meldung + b->Abbruch + b->Meldung, "");
    EXPECT_EQ(b->Res.Brutto, a->Res.Brutto + Anteil(1000.00, 18.12));
    EXPECT_EQ(b->Res.BMGLLStLfd, a->Res.BMGLLStLfd);
    EXPECT_EQ(b->Res.LStLfd, a->Res.LStLfd);
    EXPECT_EQ(b->Res.Netto, a->Res.Netto);

    // Without wage tax the pay still rises, the tax basis does not.
    ohne.In.LStPflichtig = mit.In.LStPflichtig = 0;
    a = Rechne(ohne);
    b = Rechne(mit);
    EXPECT_EQ(b->Res.Brutto, a->Res.Brutto + Anteil(1000.00, 18.12));
    EXPECT_EQ(b->Res.BMGLLStLfd, 0);
}

TEST(LohnCalcSonderbasen, TheLevyBasesTakeAFifthForReducedDZAndTheSecondKindFrom2024)
{
    const LONGLONG anteil2023 = Anteil(1000.00, 18.12);
    struct {
        int Jahr;
        int Monat;
        double Gehalt;
        double Differenz;
        BYTE DZ;
        LONGLONG Uebernommen;  // added to gross
        LONGLONG Abgaben;      // added to the DB and municipal-tax bases
        LONGLONG DZBasis;      // DZ basis of the whole record
    } const faelle[] = {
        // Before 2024 the employee positions count, reduced DZ a fifth of
        // them (and of the salary line).
        {2023, 12, 3000.00, 1000.00, 1, anteil2023, anteil2023, Euro(3000.00) + anteil2023},
        {2023, 12, 3000.00, 1000.00, 2, anteil2023, anteil2023, Euro(600.00) + Euro(36.24)},
        // From 2024 the reduction positions count, which an income above the
        // bands does not have.
        {2024, 1, 3000.00, 1000.00, 1, Anteil(1000.00, 18.07), 0, Euro(3000.00)},
        // 1,700.00 lies in the lowest band: the whole AV share of 2.95 % is
        // reduced on the difference basis; that reduction is not taken over,
        // but it is the levies' basis.
        {2024, 1, 1200.00, 500.00, 1, Anteil(500.00, 18.07) - Anteil(500.00, 2.95), Anteil(500.00, 2.95),
         Euro(1200.00) + Anteil(500.00, 2.95)},
    };
    for (const auto& f : faelle) {
        TMonat m = MitSonderbasen(f.Jahr, f.Monat, f.Gehalt, {Sonderbasis(SV_ATZ_DIFF_LFD, f.Differenz)});
        m.In.DZ = f.DZ;
        auto e = Rechne(m);
        const std::string fall =
            std::to_string(f.Jahr) + " DZ " + std::to_string(f.DZ) + " " + std::to_string(f.Gehalt);
        ASSERT_EQ(e->Abbruch + e->Meldung, "") << fall;
        EXPECT_EQ(e->Res.Brutto - Euro(f.Gehalt), f.Uebernommen) << fall;
        EXPECT_EQ(e->Res.KSGBar, f.Uebernommen) << fall;
        EXPECT_EQ(e->Res.BMGLDB - Euro(f.Gehalt), f.Abgaben) << fall;
        EXPECT_EQ(e->Res.BMGLKommSt - Euro(f.Gehalt), f.Abgaben) << fall;
        EXPECT_EQ(e->Res.BMGLDZ, f.DZBasis) << fall;
    }
}

TEST(LohnCalcSonderbasen, BeforeTheirYearsAndForCasualWorkersNothingIsTakenOver)
{
    struct {
        int Jahr;
        int Monat;
        LONG Dienstverh;
        BYTE SV;
        const char* Meldung;  // the line pass's message, if any
    } const faelle[] = {
        {2018, 12, 0, SV_ATZ_DIFF_LFD, LohnCalcIntern::TEXT_ATZ_DIFFERENZ},
        {2019, 12, 0, SV_COV19_KA, LohnCalcIntern::TEXT_COV19_KA},
        // A group with an employee share, so that an adjustment would show;
        // the current-pay step refuses the group later, the line pass's sums
        // stay.
        {2019, 1, 140, SV_ATZ_DIFF_LFD, nullptr},
        {2020, 5, 140, SV_COV19_KA, nullptr},
    };
    for (const auto& f : faelle) {
        TMonat m = MitSonderbasen(f.Jahr, f.Monat, 3000.00, {Sonderbasis(f.SV, 1000.00)});
        m.In.Dienstverh = f.Dienstverh;
        auto e = Rechne(m);
        const std::string fall = std::to_string(f.Jahr) + "/" + std::to_string(f.Dienstverh);
        if (f.Meldung) {
            EXPECT_EQ(e->Meldung, f.Meldung) << fall;
        }
        EXPECT_EQ(e->Res.Brutto, Euro(3000.00)) << fall;
        EXPECT_EQ(e->Res.BMGLDB, Euro(3000.00)) << fall;
        for (int nr : {64, 65, 66, 103, 104, 105})
            EXPECT_EQ(Pos(e->Res, nr).Basis, 0) << fall << " position " << nr;
    }
}

TEST(LohnCalcSonderbasen, ShortTimeWorkTakesOverTheShareOnTheIncreaseAndFrom2021TheReductionOfTheLowerIncome)
{
    // A salary of 2,000.00 raised by 1,000.00 to the basis before short-time
    // work. 2,000.00 alone lies in the top band of 2021 (AV share 1 % lower),
    // 3,000.00 above every band.
    struct {
        int Jahr;
        LONGLONG Uebernommen;
        LONGLONG Pos105;
    } const faelle[] = {
        {2020, Anteil(1000.00, 18.12), 0},
        {2021, Anteil(1000.00, 18.12) + Anteil(2000.00, 1.00), Anteil(2000.00, 1.00)},
    };
    for (const auto& f : faelle) {
        TMonat m = MitSonderbasen(f.Jahr, 5, 2000.00, {Sonderbasis(SV_COV19_KA, 1000.00)});
        auto e = Rechne(m);
        ASSERT_EQ(e->Abbruch + e->Meldung, "") << f.Jahr;
        EXPECT_EQ(Pos(e->Res, 66).Betrag, Anteil(1000.00, 18.12)) << f.Jahr;
        EXPECT_EQ(Pos(e->Res, 105).Betrag, f.Pos105) << f.Jahr;
        EXPECT_EQ(e->Res.Brutto, Euro(2000.00) + f.Uebernommen) << f.Jahr;
        EXPECT_EQ(e->Res.KSGBar, f.Uebernommen) << f.Jahr;
        EXPECT_EQ(e->Res.SVLfd, Anteil(3000.00, 18.12)) << f.Jahr;
        // Not pay for the employer levies.
        EXPECT_EQ(e->Res.BMGLDB, Euro(2000.00)) << f.Jahr;
    }

    // From 2021 the employee ends up as without short-time work's increase,
    // the reduction of the income earned included.
    TMonat mit = MitSonderbasen(2021, 5, 2000.00, {Sonderbasis(SV_COV19_KA, 1000.00)});
    TMonat ohne = MitSonderbasen(2021, 5, 2000.00, {});
    auto a = Rechne(ohne);
    auto b = Rechne(mit);
    EXPECT_EQ(a->Res.SVLfd, Anteil(2000.00, 18.12) - Anteil(2000.00, 1.00));
    EXPECT_EQ(b->Res.BMGLLStLfd, a->Res.BMGLLStLfd);
    EXPECT_EQ(b->Res.Netto, a->Res.Netto);
}

}  // namespace
