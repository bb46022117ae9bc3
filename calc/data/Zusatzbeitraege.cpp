/*
 * Holds contribution rates as dated sets: one constant array per starting date, and a table that
 * pairs each date with a span over its array. Each array is complete in itself and repeats the
 * entries that did not change, so a reader needs just the one set that applies and never merges
 * two. The table rows stand in ascending date order. Across the first seven sets only IE and NB
 * differ.
 */
#include "calc/data/BerDatenTabellen.h"

// Additional contributions, total and employee rate, in the fixed entry order.
const TZusatzbeitrag g_Zusatzbeitraege_1997_01[] = {{"KU", 1, 50, 50}, {"WF", 1, 100, 50}, {"LK", 1, 75, 75}, {"SW", 1, 140, 70}, {"IE", 1, 70, 0}, {"NB", 1, 200, 0}};
const TZusatzbeitrag g_Zusatzbeitraege_2008_01[] = {{"KU", 1, 50, 50}, {"WF", 1, 100, 50}, {"LK", 1, 75, 75}, {"SW", 1, 140, 70}, {"IE", 1, 55, 0}, {"NB", 1, 200, 0}};
const TZusatzbeitrag g_Zusatzbeitraege_2013_01[] = {{"KU", 1, 50, 50}, {"WF", 1, 100, 50}, {"LK", 1, 75, 75}, {"SW", 1, 140, 70}, {"IE", 1, 55, 0}, {"NB", 1, 370, 0}};
const TZusatzbeitrag g_Zusatzbeitraege_2015_01[] = {{"KU", 1, 50, 50}, {"WF", 1, 100, 50}, {"LK", 1, 75, 75}, {"SW", 1, 140, 70}, {"IE", 1, 45, 0}, {"NB", 1, 370, 0}};
// Both moving entries change here: IE falls from 45 to 35 and NB from 370 to 340.
const TZusatzbeitrag g_Zusatzbeitraege_2016_01[] = {{"KU", 1, 50, 50}, {"WF", 1, 100, 50}, {"LK", 1, 75, 75}, {"SW", 1, 140, 70}, {"IE", 1, 35, 0}, {"NB", 1, 340, 0}};
const TZusatzbeitrag g_Zusatzbeitraege_2020_01[] = {{"KU", 1, 50, 50}, {"WF", 1, 100, 50}, {"LK", 1, 75, 75}, {"SW", 1, 140, 70}, {"IE", 1, 20, 0}, {"NB", 1, 380, 0}};
const TZusatzbeitrag g_Zusatzbeitraege_2022_01[] = {{"KU", 1, 50, 50}, {"WF", 1, 100, 50}, {"LK", 1, 75, 75}, {"SW", 1, 140, 70}, {"IE", 1, 10, 0}, {"NB", 1, 380, 0}};
// WFW is appended at the end, so the six older entries keep their positions.
const TZusatzbeitrag g_Zusatzbeitraege_2026_01[] = {{"KU", 1, 50, 50}, {"WF", 1, 100, 50}, {"LK", 1, 75, 75}, {"SW", 1, 140, 70}, {"IE", 1, 10, 0}, {"NB", 1, 380, 0}, {"WFW", 1, 50, 25}};

// A span owns nothing and takes its length from the array, so the last set reports seven entries
// and the others six.
const TAb<std::span<const TZusatzbeitrag>> g_Zusatzbeitraege[] = {
    {{1997, 1}, g_Zusatzbeitraege_1997_01},
    {{2008, 1}, g_Zusatzbeitraege_2008_01},
    {{2013, 1}, g_Zusatzbeitraege_2013_01},
    {{2015, 1}, g_Zusatzbeitraege_2015_01},
    {{2016, 1}, g_Zusatzbeitraege_2016_01},
    {{2020, 1}, g_Zusatzbeitraege_2020_01},
    {{2022, 1}, g_Zusatzbeitraege_2022_01},
    {{2026, 1}, g_Zusatzbeitraege_2026_01},
};
const std::size_t g_ZusatzbeitraegeCount = std::size(g_Zusatzbeitraege);
