#include "calc/data/BerDatenTabellen.h"

// Commuter-allowance shares. Columns: display text; numerator; denominator; minimum
// days per month. Before 2013-01 every share is the whole allowance.

const TPendlerAnteil g_PendlerAnteile_1997_01[] = {
    {"kein Ausmaß vor 1.1.2013", 3, 3, 4},
    {"kein Ausmaß vor 1.1.2013", 3, 3, 8},
    {"kein Ausmaß vor 1.1.2013", 3, 3, 11},
};

const TPendlerAnteil g_PendlerAnteile_2013_01[] = {
    {"1/3, 4-7 Tage/Monat",   1, 3, 4},
    {"2/3, 8-10 Tage/Monat",  2, 3, 8},
    {"3/3, ab 11 Tagen/Monat", 3, 3, 11},
};

const TAb<std::span<const TPendlerAnteil>> g_PendlerAnteile[] = {
    {{1997, 1}, g_PendlerAnteile_1997_01},
    {{2013, 1}, g_PendlerAnteile_2013_01},
};
const std::size_t g_PendlerAnteileCount = std::size(g_PendlerAnteile);
