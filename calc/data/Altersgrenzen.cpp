#include "calc/data/BerDatenTabellen.h"

// Retirement ages. Columns: from; step counter; men's and women's early-retirement age
// in years; additional months of both; men's and women's age beyond 50 in months; two
// zero bytes.
const TAb<TAltersgrenzen> g_Altersgrenzen[] = {
    {{1997, 1},  {{1, 60, 55, 0,  120, 60, 0, 0}}},
    {{2000, 10}, {{2, 60, 55, 2,  122, 62, 0, 0}}},
    {{2001, 1},  {{2, 60, 55, 4,  124, 64, 0, 0}}},
    {{2001, 4},  {{2, 60, 55, 6,  126, 66, 0, 0}}},
    {{2001, 7},  {{2, 60, 55, 8,  128, 68, 0, 0}}},
    {{2001, 10}, {{2, 60, 55, 10, 130, 70, 0, 0}}},
    {{2002, 1},  {{2, 61, 56, 0,  132, 72, 0, 0}}},
    {{2002, 4},  {{2, 61, 56, 2,  134, 74, 0, 0}}},
    {{2002, 7},  {{2, 61, 56, 4,  136, 76, 0, 0}}},
    {{2002, 10}, {{2, 61, 56, 6,  138, 78, 0, 0}}},
};
const std::size_t g_AltersgrenzenCount = std::size(g_Altersgrenzen);
