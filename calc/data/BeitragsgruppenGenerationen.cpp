#include "calc/data/BerDatenTabellen.h"

// Contribution-group tables by period. Columns: from; the table in force; the number
// of entries of the period's published table.
//
// The periods before 2019 use the groups of 2018-07, the nearest built-in table of
// their vocabulary. The tables of 2019 to 2025 are derived from 2026-01 with the rates
// of their period and lack the rows whose codes are not known (the published counts
// show how many). Building in a period's own table is a data change: add its file,
// declare it with its size in BerDatenTabellen.h and name it in its row here.
const TBeitragsgruppenGeneration g_BeitragsgruppenGenerationen[] = {
    {{1997, 1},  g_Beitragsgruppen_2018_07, 46},
    {{1997, 7},  g_Beitragsgruppen_2018_07, 66},
    {{1998, 1},  g_Beitragsgruppen_2018_07, 62},
    {{1998, 7},  g_Beitragsgruppen_2018_07, 70},
    {{2001, 1},  g_Beitragsgruppen_2018_07, 59},
    {{2002, 10}, g_Beitragsgruppen_2018_07, 50},
    {{2003, 4},  g_Beitragsgruppen_2018_07, 48},
    {{2003, 6},  g_Beitragsgruppen_2018_07, 50},
    {{2004, 1},  g_Beitragsgruppen_2018_07, 81},
    {{2005, 1},  g_Beitragsgruppen_2018_07, 90},
    {{2008, 1},  g_Beitragsgruppen_2018_07, 99},
    {{2010, 1},  g_Beitragsgruppen_2018_07, 99},
    {{2013, 1},  g_Beitragsgruppen_2018_07, 109},
    {{2014, 1},  g_Beitragsgruppen_2018_07, 119},
    {{2014, 7},  g_Beitragsgruppen_2018_07, 119},
    {{2015, 1},  g_Beitragsgruppen_2018_07, 117},
    {{2016, 1},  g_Beitragsgruppen_2018_07, 124},
    {{2017, 1},  g_Beitragsgruppen_2018_07, 143},
    {{2017, 4},  g_Beitragsgruppen_2018_07, 143},
    {{2018, 1},  g_Beitragsgruppen_2018_07, 145},
    {{2018, 7},  g_Beitragsgruppen_2018_07, 145},
    {{2019, 1},  g_Beitragsgruppen_2019_01, 130},
    {{2020, 1},  g_Beitragsgruppen_2020_01, 129},
    {{2021, 1},  g_Beitragsgruppen_2020_01, 129},
    {{2022, 1},  g_Beitragsgruppen_2020_01, 129},
    {{2023, 1},  g_Beitragsgruppen_2023_01, 113},
    {{2024, 1},  g_Beitragsgruppen_2024_01, 113},
    {{2025, 1},  g_Beitragsgruppen_2024_01, 114},
    {{2026, 1},  g_Beitragsgruppen_2026_01, 111},
};
const std::size_t g_BeitragsgruppenGenerationenCount = std::size(g_BeitragsgruppenGenerationen);
