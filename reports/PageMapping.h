// The page mapping of a report: how a layout's units land on the printer's
// page. A layout is designed on a page of its design size and stretched,
// in x and y independently, onto the printable area between the margins;
// with fixed margins one layout unit is 0.1 mm. Two copies or two-up
// layouts use half a sheet each.
//
// All divisions truncate toward zero, as the printer's integer arithmetic
// does. Margins that leave no printable width or height are errors (the
// mapping fails); margins inside the printer's unprintable border are
// notices (the print goes on and is cut). The texts are the messages the
// report shows.
#pragma once

#include "platform/gdi/DC.h"

#include <string>
#include <vector>

struct CPageMappingInput {
    CDeviceCaps caps;  // of the printer DC
    int left = 0;      // margins in 0.1 mm
    int top = 0;
    int right = 0;
    int bottom = 0;
    DWORD flags = 0;      // the layout's flags
    int designWidth = 0;  // the layout's design size (without fixed margins)
    int designHeight = 0;
    int adjustHorz = 0;  // the page adjustment in 0.1 mm, printing only
    int adjustVert = 0;
    BOOL preview = FALSE;
};

struct CPageMapping {
    BOOL ok = FALSE;
    std::string error;                 // why it failed
    std::vector<std::string> notices;  // margins that cut the print
    SIZE windowExt{1, 1};
    SIZE viewportExt{1, 1};
    POINT viewportOrg{};
    int designWidth = 0;  // in layout units
    int designHeight = 0;
    POINT secondCopyOffset{};  // device units
};

CPageMapping ComputePageMapping(const CPageMappingInput& input);
