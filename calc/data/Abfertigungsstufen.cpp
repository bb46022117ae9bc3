#include "calc/data/BerDatenTabellen.h"

// Severance steps of every period, searched in this order. Columns: years of service;
// monthly pays.
const TAbfertigungsstufe g_Abfertigungsstufen[] = {
    {25, 12},
    {20, 9},
    {15, 6},
    {10, 4},
    {5,  3},
    {3,  2},
};
const std::size_t g_AbfertigungsstufenCount = std::size(g_Abfertigungsstufen);
