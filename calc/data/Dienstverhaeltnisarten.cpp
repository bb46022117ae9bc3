/*
 * Supplies the employment kinds that can be chosen and, for each, the contribution groups it may
 * be combined with. Each row of the table at the end names one of the key lists above it, so a
 * list has to be defined before the table. A list mixes keys of both group vocabularies, because
 * the table is not split by period. A group key does not identify a kind: several keys stand in
 * more than one list.
 */
#include "calc/data/BerDatenTabellen.h"

// Employment kinds, one table for every period, with the contribution groups each
// kind allows. Keys from 20000000 are the employment groups of 2019 on, the others
// groups of the tables before 2019.

const std::int32_t g_DVAGruppen_0[] = {
    20000006, 20000007, 20000008, 20000009, 20000010, 20000011, 20000012, 20000014, 20000015, 20000016,
    20000017, 20000018, 20000019, 20000021, 20000024, 20000026, 20000027, 20000030, 20000031, 20000032,
    20000033, 20000034, 20000035, 20000036, 20000411, 20000412, 20000054, 20000055, 20000056, 20000057,
    20000058, 20000059, 20000060, 20000061, 20000062, 20000069, 20000070, 20000071, 20000072, 20000073,
    20000074, 20000075, 20000076, 20000077, 20000078, 20000079, 20000080, 20000083, 20000084, 20000085,
    20000086, 20000111, 20000112, 20000114, 20000115, 20000116, 20000120, 20000121, 20000122, 20000123,
    1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 18, 44, 45, 46, 47, 48, 49, 50, 51, 56, 57, 58, 59, 60, 61,
    62, 63, 100, 101, 102, 103, 104, 105, 200, 201, 202, 203, 204, 205, 206, 207, 208, 218, 231, 232, 233,
    234, 235, 237, 238, 300, 301, 302, 303, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115, 116, 117,
    118, 119, 120, 121, 122, 123, 124, 219, 220, 221, 222, 223, 224, 225, 229, 299, 304, 305, 306, 307,
    308, 309, 310, 311, 312, 313, 314, 315, 316, 317, 318, 400, 401, 402, 403, 405, 450, 451, 452, 453,
    455, 500, 501, 502, 503, 505, 506, 550, 551, 555, 1000, 1001, 1002, 1003, 1004, 1005, 645, 648, 651,
    832, 835, 838, 745, 748, 751, 932, 935, 938,
};
// Two rows use this list, kinds 128 and 160, so a key added or removed here changes both.
const std::int32_t g_DVAGruppen_128[] = {
    20000013, 20000028, 20000063, 20000068,
    35, 41, 42, 52, 53, 64, 66, 68, 217, 228, 230, 239, 240, 243, 245, 247,
};
// Overlaps with the list of 128 in older keys such as 41, 42 and 247, but shares none of the keys
// from 20000000 with it.
const std::int32_t g_DVAGruppen_192[] = {
    20000041, 20000042, 20000087, 20000088,
    40, 41, 42, 53, 54, 65, 67, 68, 227, 228, 230, 240, 241, 244, 246, 247,
};
// No key of this list occurs in another list of the file.
const std::int32_t g_DVAGruppen_64[] = {
    20000037, 20000038, 20000039, 20000040, 20000081, 20000082,
    14, 15, 16, 17, 55, 209, 210, 211, 212, 242, 655, 842, 755, 942,
};
// A subset of g_DVAGruppen_0: each key here is also allowed for kind 0. A key that is dropped
// there has to be checked here as well.
const std::int32_t g_DVAGruppen_32[] = {
    20000006, 20000007, 20000008, 20000011, 20000019, 20000021, 20000054, 20000055, 20000056, 20000057,
    20000058, 20000059, 20000060, 20000061, 20000062, 20000111, 20000112, 20000114, 20000115, 20000116,
    20000120, 20000121,
    1, 3, 18, 44, 45, 49, 50, 51, 200, 229, 231, 232, 645, 651, 832, 745, 751, 932,
};
// Key 20000029 also stands in the list of kind 8, so from 2019 on the group alone does not tell
// these two kinds apart.
const std::int32_t g_DVAGruppen_7[] = {
    20000029,
    214, 215, 216, 219, 220, 221, 299,
};
// Of the older keys, 217 and 243 are shared with kind 128 and 218 with kind 0.
const std::int32_t g_DVAGruppen_8[] = {
    20000029,
    217, 218, 243,
};
// Holds no key from 20000000, so this kind allows none of the groups of 2019 on.
const std::int32_t g_DVAGruppen_10[] = {
    600,
};
// The newer keys are not a closed range: 20000180 is left out between 20000179 and 20000181.
const std::int32_t g_DVAGruppen_11[] = {
    20000177, 20000178, 20000179, 20000181,
    601, 602, 603, 604, 605, 606, 607, 608,
};
// A subset of g_DVAGruppen_128: the same four newer keys, but only 66 and 245 of the older ones.
const std::int32_t g_DVAGruppen_140[] = {
    20000013, 20000028, 20000063, 20000068,
    66, 245,
};

// Columns: key; long text; short text; shown in the filtered list; kind code; since-2016
// flag; flag 3; marginal flag; flag 5; flag 6; allowed groups.
const TDienstverhaeltnisart g_Dienstverhaeltnisarten[] = {
    {0,   "vollversichert",                    "vollversichert",    1, 2, 1, 1, 0, 1, 1, g_DVAGruppen_0},
    {128, "geringfügig beschäftigt",           "geringf. besch.",   1, 2, 0, 0, 1, 0, 0, g_DVAGruppen_128},
    {192, "geringfügig frei beschäftigt",      "geringf. frei",     1, 2, 0, 0, 1, 0, 0, g_DVAGruppen_192},
    {64,  "frei beschäftigt",                  "frei besch.",       0, 2, 0, 1, 0, 1, 1, g_DVAGruppen_64},
    {32,  "fallweise beschäftigt",             "fallw. besch.",     1, 2, 0, 0, 0, 0, 1, g_DVAGruppen_32},
    {160, "geringfügig fallweise beschäftigt", "geringf. fallw.",   1, 2, 0, 0, 1, 0, 0, g_DVAGruppen_128},
    {7,   "Rechtsanwaltsanwärter",             "Rechtsanwaltsanw.", 0, 1, 0, 1, 0, 0, 1, g_DVAGruppen_7},
    {8,   "Volontär",                          "Volontär",          0, 1, 0, 0, 0, 0, 1, g_DVAGruppen_8},
    {10,  "BVA",                               "BVA",               1, 1, 0, 0, 0, 0, 1, g_DVAGruppen_10},
    {11,  "freiwilliges Integrationsjahr",     "freiw. Int.Jahr",   1, 2, 0, 0, 0, 0, 0, g_DVAGruppen_11},
    {140, "Aushilfskräfte",                    "Aushilfskräfte",    1, 2, 0, 0, 1, 0, 1, g_DVAGruppen_140},
};
// Has to stand in this file, after the table: the header declares the array without a bound, so
// std::size works only here. A new row is counted by itself.
const std::size_t g_DienstverhaeltnisartenCount = std::size(g_Dienstverhaeltnisarten);
