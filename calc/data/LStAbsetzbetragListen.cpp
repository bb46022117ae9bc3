#include "calc/data/BerDatenTabellen.h"

// Yearly income limits with their correction amounts for the general tax credit of
// the tariffs up to 2004 (fields 22 to 25 of the wage-tax parameters; the second
// list, for sole earners, is the same list). Columns: income limit; amount.
// Of the euro list of 2002 only its first three pairs are known; the schilling
// lists of 2000 and 2001 are not known and the list of 1997 stands for them.

const TLStGrenzeBetrag g_LStAbsetzbetragListe_1997_01[] = {
    {20000000, 0},
    {50000000, -884000},
};

const TLStGrenzeBetrag g_LStAbsetzbetragListe_2002_01[] = {
    {886600,  0},
    {981100,  -11600},
    {1090100, 9400},
};

const TLStGrenzeBetrag g_LStAbsetzbetragListe_2004_01[] = {
    {1000000, 0},
    {1500000, -37500},
    {2180000, -27200},
    {3551100, -61700},
};

const TAb<std::span<const TLStGrenzeBetrag>> g_LStAbsetzbetragListen[] = {
    {{1997, 1}, g_LStAbsetzbetragListe_1997_01},
    {{2002, 1}, g_LStAbsetzbetragListe_2002_01},
    {{2004, 1}, g_LStAbsetzbetragListe_2004_01},
};
const std::size_t g_LStAbsetzbetragListenCount = std::size(g_LStAbsetzbetragListen);
