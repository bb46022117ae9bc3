/*
 * Computes the extents and the origin that scale a layout onto the paper between its margins. The
 * input's margins are converted to device units, the room between them back to 0.1 mm, and from
 * that room follow the window extent and the design size. A failure returns early with an error
 * text and ok still FALSE; notices are collected on the way and stop nothing.
 */
#include "reports/PageMapping.h"

#include "reports/ReportLayout.h"

#include <cstdio>

namespace {

// The pattern has to hold exactly two %u, which is why both values are cast to unsigned. A text of
// more than 255 bytes is cut.
std::string Format(const char* pattern, long a, long b)
{
    char buf[256];
    std::snprintf(buf, sizeof buf, pattern, static_cast<unsigned>(a), static_cast<unsigned>(b));
    return buf;
}

}  // namespace

CPageMapping ComputePageMapping(const CPageMappingInput& in)
{
    CPageMapping out;
    const CDeviceCaps& caps = in.caps;
    const long dpiX = caps.dpiX;
    // The aspect scales the vertical resolution: dpiY 600 with aspectY 1 and aspectX 2 counts as
    // 300. An aspectX of 0 is taken as 1.
    const long dpiY = static_cast<long>(caps.dpiY) * caps.aspectY / (caps.aspectX != 0 ? caps.aspectX : 1);
    if (dpiX <= 0 || dpiY <= 0) {
        out.error = "Der Ausdruck kann nicht erstellt werden ...";
        return out;
    }
    long offsetX = caps.offsetX;
    long offsetY = caps.offsetY;
    long physicalWidth = caps.physicalWidth;
    long physicalHeight = caps.physicalHeight;
    long horzRes = caps.horzRes;
    long vertRes = caps.vertRes;

    // Two per sheet: each copy or group gets half of it.
    if (in.flags & (REPORT_TWO_COPIES | REPORT_TWO_UP)) {
        if (!(in.flags & REPORT_SPLIT_VERTICAL)) {
            // The printable width loses the same half as the paper, so for an even width the right
            // border computed below stays the printer's own.
            const long half = physicalWidth / 2;
            horzRes -= half;
            physicalWidth = half;
            out.secondCopyOffset = POINT{static_cast<LONG>(half), 0};
        } else {
            const long half = physicalHeight / 2;
            vertRes -= half;
            physicalHeight = half;
            out.secondCopyOffset = POINT{0, static_cast<LONG>(half)};
        }
    }

    // An inch has 254 tenths of a millimetre: a margin of 100 at 600 dpi is 236 device units.
    const long l = in.left * dpiX / 254;
    const long r = in.right * dpiX / 254;
    const long t = in.top * dpiY / 254;
    const long b = in.bottom * dpiY / 254;

    // A width of 4960 at 600 dpi less 236 on both sides leaves 4488 device units, or 1899 tenths
    // of a millimetre.
    const long printableWidth = (physicalWidth - l - r) * 254 / dpiX;
    if (printableWidth <= 0) {
        out.error = "Der linke und der rechte Rand sind größer als die Breite der Seite!\n"
                    "Der Ausdruck kann nicht erstellt werden ...";
        return out;
    }
    const long printableHeight = (physicalHeight - t - b) * 254 / dpiY;
    if (printableHeight <= 0) {
        out.error = "Der obere und der untere Rand sind größer als die Höhe der Seite!\n"
                    "Der Ausdruck kann nicht erstellt werden ...";
        return out;
    }

    if (l < offsetX)
        out.notices.push_back(Format("Der linke Rand liegt außerhalb des bedruckbaren Bereichs (%u/%u)!\n"
                                     "Der Ausdruck wird abgeschnitten ...",
                                     l, offsetX));
    if (t < offsetY)
        out.notices.push_back(Format("Der obere Rand liegt außerhalb des bedruckbaren Bereichs (%u/%u)!\n"
                                     "Der Ausdruck wird abgeschnitten ...",
                                     t, offsetY));

    // Margins count from the paper's edge, the device's origin lies at the printable area's
    // corner; the difference is the offset.
    long originX = l - offsetX;
    long originY = t - offsetY;
    if (!in.preview) {
        originX += in.adjustHorz * dpiX / 254;
        originY += in.adjustVert * dpiY / 254;
    }
    out.viewportOrg = POINT{static_cast<LONG>(originX), static_cast<LONG>(originY)};

    const long rightBorder = physicalWidth - horzRes - offsetX;
    if (r < rightBorder)
        out.notices.push_back(Format("Der rechte Rand liegt außerhalb des bedruckbaren Bereichs (%u/%u)!\n"
                                     "Der Ausdruck wird abgeschnitten ...",
                                     r, rightBorder));
    const long bottomBorder = physicalHeight - vertRes - offsetY;
    if (b < bottomBorder)
        out.notices.push_back(Format("Der untere Rand liegt außerhalb des bedruckbaren Bereichs (%u/%u)!\n"
                                     "Der Ausdruck wird abgeschnitten ...",
                                     b, bottomBorder));

    out.viewportExt = SIZE{static_cast<LONG>(dpiX), static_cast<LONG>(dpiY)};
    if (in.flags & REPORT_FIXED_MARGINS) {
        out.windowExt = SIZE{254, 254};
        out.designWidth = static_cast<int>(printableWidth);
        out.designHeight = static_cast<int>(printableHeight);
    } else {
        // A design width of 2000 on 1900 printable tenths gives 267 layout units per inch, so the
        // whole design width fills the printable width.
        out.windowExt = SIZE{static_cast<LONG>(in.designWidth * 254L / printableWidth),
                             static_cast<LONG>(in.designHeight * 254L / printableHeight)};
        out.designWidth = in.designWidth;
        out.designHeight = in.designHeight;
    }
    out.ok = TRUE;
    return out;
}
