// What the commands of the main menu need, range by range; within a range
// the commands named first, then the rest of the range.
#include "reports/CommandRights.h"

using R = ECommandRight;

const std::vector<CCommandRange> g_CommandRanges{
    {40100, 40199},
    {40200, 40299},
    {40300, 40399},
    {40400, 40560},
    {41540, 41729},
    {41730, 41790},
    {42800, 48999},
};

const std::vector<CCommandRightRow> g_CommandRights{
    {40100, 40199, R::Always},
    {40203, 40203, R::Open},            // users
    {40205, 40205, R::EntryExit},       // employees
    {40200, 40299, R::Full},
    {40304, 40304, R::Administration},  // employee administration
    {40300, 40399, R::Full},
    {40404, 40409, R::EntryExit},
    {40463, 40464, R::EntryExit},
    {40490, 40491, R::EntryExit},
    {40497, 40497, R::EntryExit},
    {40504, 40505, R::EntryExit},
    {40517, 40518, R::EntryExit},
    {40540, 40541, R::EntryExit},
    {40448, 40451, R::Administration},
    {40469, 40469, R::Administration},
    {40474, 40474, R::Administration},
    {40492, 40492, R::Administration},
    {40498, 40498, R::Administration},
    {40400, 40560, R::Full},
    {41541, 41542, R::EntryExit},
    {41550, 41551, R::EntryExit},
    {41572, 41572, R::EntryExit},
    {41574, 41575, R::EntryExit},
    {41584, 41585, R::EntryExit},
    {41606, 41607, R::EntryExit},
    {41611, 41614, R::EntryExit},
    {41637, 41638, R::EntryExit},
    {41642, 41643, R::EntryExit},
    {41652, 41653, R::EntryExit},
    {41573, 41573, R::Export},          // database copies
    {41581, 41581, R::Export},
    {41540, 41729, R::Full},
    {41734, 41735, R::Always},
    {41740, 41740, R::Always},
    {41745, 41746, R::Always},
    {41730, 41790, R::Full},
    {42800, 48999, R::Always},
};
