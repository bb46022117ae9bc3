// The bases of the mBGM report and their positions, in the order in which
// they are written: basis code, entry of the basis amount, only before 2021,
// then (position code, entry) pairs; a null code takes the code the engine
// stored in the entry (the reduction groups A01 to A05).
#include "payroll/MBGMZeilenBuilder.h"

const TMBGMBasis g_MBGMBasen[] = {
    {"AB",  3, FALSE, {{"T01",  3}, {nullptr, 10}, {"A07", 18}, {"A24", 34}, {"A08", 19}, {"A09", 22}, {"A10", 25},
                       {"A11", 28}, {"A12", 31}, {"A15", 37}, {"Z01", 45}, {"Z05", 50}, {"Z14", 55}}},
    {"AZ", 13, FALSE, {{nullptr, 13}}},
    {"AZ", 16, TRUE,  {{nullptr, 16}}},
    {"SZ",  6, FALSE, {{"T02",  6}, {nullptr, 11}, {"A08", 20}, {"A09", 23}, {"A10", 26}, {"A11", 29}, {"A12", 32},
                       {"A15", 40}, {"Z01", 46}, {"Z05", 51}, {"Z10", 58}}},
    {"SA", 15, FALSE, {{nullptr, 15}}},
    {"UU",  9, FALSE, {{"T03",  9}, {nullptr, 12}, {"A08", 21}, {"A09", 24}, {"A10", 27}, {"A11", 30}, {"A12", 33},
                       {"A15", 43}, {"Z05", 52}, {"Z10", 61}}},
    {"BV", 62, FALSE, {{"V01", 62}}},
    {"BB", 63, FALSE, {{"Z04", 63}}},
    {"SO", 47, FALSE, {{"Z01", 47}}},
    {"SE", 67, FALSE, {{"Z02", 67}}},
    {"AA", 68, FALSE, {{"Z03", 68}}},
    {"RP", 44, FALSE, {{"A22", 44}}},
};

const int g_nMBGMBasen = static_cast<int>(sizeof(g_MBGMBasen) / sizeof(g_MBGMBasen[0]));
