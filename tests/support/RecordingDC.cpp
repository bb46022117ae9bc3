/*
 * Turns drawing into text lines and measures text by simple arithmetic, so tests can compare pages
 * without real fonts. The Device functions format their arguments with the helpers for numbers,
 * colours and pens and append one line to the shared list, whose order is the drawing order. The
 * list grows across pages until it is cleared.
 */
#include "tests/support/RecordingDC.h"

#include <cmath>
#include <cstdio>

namespace {

std::string Num(double v)
{
    char buf[32];
    // The tolerance hides rounding noise from scaling: 2.9999999999 prints as "3", while 2.5
    // prints as "2.50".
    if (std::fabs(v - std::round(v)) < 1e-9)
        std::snprintf(buf, sizeof buf, "%.0f", v);
    else
        std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

std::string Color(COLORREF c)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", GetRValue(c), GetGValue(c), GetBValue(c));
    return buf;
}

std::string Pen(const CPenDesc& pen, double width)
{
    // Every style other than PS_DOT is written as solid.
    return "w" + Num(width) + (pen.style == PS_DOT ? " dot " : " solid ") + Color(pen.color);
}

size_t CodePoints(const std::string& text)
{
    size_t n = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so "für" counts 3 although
    // it has 4 bytes.
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80)
            ++n;
    return n;
}

}  // namespace

CDeviceFontMetrics CFixedMetrics::GetMetrics(const CFontDesc&, double emSize)
{
    CDeviceFontMetrics m;
    m.ascent = emSize * 0.8;
    m.descent = emSize * 0.2;
    m.externalLeading = 0;
    m.aveCharWidth = emSize / 2;
    return m;
}

double CFixedMetrics::GetTextWidth(const CFontDesc&, double emSize, const std::string& text)
{
    // Three characters at an em of 10 are 3 * 10 / 2 = 15 wide.
    return static_cast<double>(CodePoints(text)) * emSize / 2;
}

int CRecordingDC::StartPage()
{
    m_ops.push_back("page");
    return 1;
}

int CRecordingDC::EndPage()
{
    m_ops.push_back("end page");
    return 1;
}

void CRecordingDC::DeviceLine(double x1, double y1, double x2, double y2, const CPenDesc& pen, double width)
{
    m_ops.push_back("line " + Num(x1) + "," + Num(y1) + " " + Num(x2) + "," + Num(y2) + " " + Pen(pen, width));
}

void CRecordingDC::DeviceFrame(double left, double top, double right, double bottom, const CPenDesc& pen, double width)
{
    m_ops.push_back("frame " + Num(left) + "," + Num(top) + "," + Num(right) + "," + Num(bottom) + " " +
                    Pen(pen, width));
}

void CRecordingDC::DeviceFill(double left, double top, double right, double bottom, COLORREF color)
{
    m_ops.push_back("fill " + Num(left) + "," + Num(top) + "," + Num(right) + "," + Num(bottom) + " " + Color(color));
}

// The unnamed parameter is the ascent, which the line leaves out.
void CRecordingDC::DeviceText(double x, double y, const std::string& text, const CFontDesc& font, double emSize, double,
                              COLORREF color)
{
    std::string line = "text " + Num(x) + "," + Num(y) + " " + font.face + " " + Num(emSize);
    // Semi-bold, weight 600, already counts as bold.
    if (font.weight >= 600)
        line += " bold";
    if (font.italic)
        line += " italic";
    if (font.IsRotated())
        line += " rot";
    // The text stands between the quotes unescaped, so a quote in it appears as it is.
    m_ops.push_back(line + " " + Color(color) + " \"" + text + "\"");
}
