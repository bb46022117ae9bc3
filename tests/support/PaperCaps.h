// The device of a sheet of paper the tests draw on.
#pragma once

#include "platform/gdi/DC.h"

#include <cmath>

// The page of a paper size in tenths of a millimetre at the resolution,
// printable to its edges.
inline CDeviceCaps PaperCaps(int widthMm10, int heightMm10, int dpi)
{
    CDeviceCaps caps;
    caps.dpiX = caps.dpiY = dpi;
    caps.physicalWidth = caps.horzRes = static_cast<int>(std::lround(widthMm10 * static_cast<double>(dpi) / 254.0));
    caps.physicalHeight = caps.vertRes = static_cast<int>(std::lround(heightMm10 * static_cast<double>(dpi) / 254.0));
    caps.offsetX = caps.offsetY = 0;
    return caps;
}
