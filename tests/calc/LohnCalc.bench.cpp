// Time of one employee-month: Berechne over 100,000 employee-months with ten
// wage-type lines each (current pay, overtime base pay and premium, a benefit
// in kind, tax-free allowances, a deduction and a special payment).
#include "LohnCalcFixture.h"
#include "tests/support/BenchSupport.h"

#include <benchmark/benchmark.h>

#include <chrono>

using namespace LohnCalcTest;

namespace {

// Builds the input for index i. The month cycles through 1 to 12, June and December carry the
// special payment, and the gross climbs in one-euro steps from 1,800.00 to 6,799.00 before it
// repeats after 5,000 indexes.
TMonat ZehnZeilen(int i)
{
    const int monat = i % 12 + 1;
    TMonat m = Angestellter(monat, Euro(1800.00) + (i % 5000) * 100, monat == 6 || monat == 12);
    m.Zeilen.push_back(Zeile(Euro(120.00), SV_LAUFEND, LST_LAUFEND, TRUE));
    TLohnCalcLohnart grund = Zeile(Euro(180.00), SV_LAUFEND, LST_68_2_GRUNDLOHN, TRUE);
    grund.LohnartNr = 300;
    grund.Menge = 1000;
    grund.Satz = Euro(18.00);
    m.Zeilen.push_back(grund);
    // The premium points at its base pay through number 300, so both must carry the same number.
    TLohnCalcLohnart zuschlag = Zeile(Euro(90.00), SV_LAUFEND, LST_68_2_ZUSCHLAG, TRUE);
    zuschlag.Grundlohnart = 300;
    m.Zeilen.push_back(zuschlag);
    m.Zeilen.push_back(Zeile(Euro(50.00), SV_LAUFEND, LST_68_1, TRUE));
    m.Zeilen.push_back(Zeile(Euro(215.00), SV_LAUFEND, LST_15_2_2_15, FALSE));
    m.Zeilen.push_back(Zeile(Euro(26.40), SV_KEINE, LST_26_4, FALSE));
    m.Zeilen.push_back(Zeile(Euro(30.00), SV_KEINE, LST_3, FALSE));
    TLohnCalcLohnart abzug = Zeile(Euro(40.00), SV_KEINE, LST_KEINE, FALSE);
    abzug.Abzug = 1;
    m.Zeilen.push_back(abzug);
    while (m.Zeilen.size() < 10)
        m.Zeilen.push_back(Zeile(Euro(10.00), SV_LAUFEND, LST_LAUFEND, TRUE));
    // After the padding there are at least ten lines, so this can only cut a surplus from the end.
    m.Zeilen.resize(10);
    // A flat 2,000.00 for each earlier month, whatever the gross: 0 in January, 22,000.00 in
    // December.
    m.In.SummeBMGLJ6 = (monat - 1) * Euro(2000.00);
    m.Binde();
    return m;
}

void BM_Berechne(benchmark::State& state)
{
    constexpr int ANZAHL = 100000;
    std::vector<TMonat> monate;
    monate.reserve(ANZAHL);
    for (int i = 0; i < ANZAHL; ++i)
        monate.push_back(ZehnZeilen(i));
    // Bound again once all months sit in the vector; it does not grow after this, so their
    // addresses stay put.
    for (TMonat& m : monate)
        m.Binde();
    TLohnCalcResult res{};
    std::string meldung;
    std::chrono::steady_clock::duration spent{};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (const TMonat& m : monate) {
            CLohnCalc calc(m.In, &res, &meldung);
            calc.Berechne();
            // Keeps the compiler from dropping the calculation as unused.
            benchmark::DoNotOptimize(res.Netto);
        }
        spent += std::chrono::steady_clock::now() - start;
    }
    // Wall time per employee-month: 3 s over three passes is 3 / 3 / 100,000, or 10 us.
    BenchTableRow("Berechne, one employee-month of ten lines",
                  BenchTime(BenchSeconds(spent) / static_cast<double>(state.iterations()) / ANZAHL), "", 0, "< 20 us");
    state.SetItemsProcessed(state.iterations() * ANZAHL);
    // A rate inverted gives seconds per employee-month, taken from the library's own timing and
    // not from spent.
    state.counters["us_per_employee_month"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * ANZAHL,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

// The fixed count skips the library's trial runs, so the costly setup is done once.
BENCHMARK(BM_Berechne)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
