#include "calc/Cov19Baender.h"

#include <iterator>

// Bands of the COVID-19 short-time-work table with their amounts. Columns: lower and
// upper bound; percentage; amount. Only these amounts are known so far; the other
// bands of the grid are added here, in order, as their amounts are supplied.
const TCov19Band g_Cov19Baender[] = {
    {46066,   46500,   90, 35357},
    {46501,   47000,   90, 35714},
    {1073501, 1074000, 80, 836888},
};
const std::size_t g_Cov19BaenderCount = std::size(g_Cov19Baender);
