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

const std::vector<CCommandRange> g_WritingCommands{
    {40301, 40301},  // automatic payroll
    {41550, 41551},  // casual workers' registrations (stamped)
    {41572, 41572},  // registrations and their corrections and cancellations (references)
    {41574, 41578},  // ... wage slips SV, contribution statements (groups)
    {41579, 41579},  // booking voucher
    {41583, 41583},  // cost-centre voucher
    {41584, 41585},  // cancellations of registrations
    {41589, 41591},  // insurer transfers (groups), special-payment report
    {41593, 41593},  // cancellation of the contribution statement (groups)
    {41597, 41599},  // wage slips (marked)
    {41604, 41604},
    {41611, 41612},  // minimum-data registrations
    {41615, 41615},  // cancellation of the marginal contribution statement (groups)
    {41633, 41634},  // reduced unemployment insurance (groups)
    {41637, 41643},  // casual minimum data, wage-slip cancellations, special payments, corrections
    {41645, 41646},  // insurer transfers SEPA (groups)
    {41656, 41657},  // mBGM and its cancellation (marked)
    {41658, 41658},  // insured person's address (references)
    {41660, 41661},  // insurance-number request (references), mBGM correction mode
    {41736, 41739},  // month close and its undo
    {41741, 41741},  // deletion of payroll records
    {41743, 41744},  // provisions basis, heavy-labour periods
    {41747, 41748},  // retro-calculations of the inflation bonus, SEPA conversion
    {41752, 41752},  // mBGM conversion
};
