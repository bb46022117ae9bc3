// CRecordingDC: a device context that keeps what is drawn on it as text,
// one line per operation in device units, for tests that check a replayed
// page: "line x1,y1 x2,y2 w<width> solid|dot #rrggbb", "frame l,t,r,b ...",
// "fill l,t,r,b #rrggbb" and "text x,y <face> <em>[ bold][ italic][ rot]
// #rrggbb \"text\"" (x, y: the top-left corner of the text's cell).
// Numbers are printed whole when they are, else with two decimals.
//
// CFixedMetrics: a measurer whose numbers a test can work out by hand:
// every character (code point) is half an em wide, the ascent is 0.8 em,
// the descent 0.2 em, no leading; the average character width is half an
// em.
#pragma once

#include "platform/gdi/DC.h"

#include <string>
#include <vector>

class CFixedMetrics : public CTextMeasurer {
public:
    CDeviceFontMetrics GetMetrics(const CFontDesc& font, double emSize) override;
    double GetTextWidth(const CFontDesc& font, double emSize, const std::string& text) override;
};

class CRecordingDC : public CDC {
public:
    CRecordingDC(const CDeviceCaps& caps, CTextMeasurer& measurer) : CDC(caps, measurer) {}

    const std::vector<std::string>& GetOps() const { return m_ops; }
    void Clear() { m_ops.clear(); }

    int StartPage() override;
    int EndPage() override;

protected:
    void DeviceLine(double x1, double y1, double x2, double y2, const CPenDesc& pen, double width) override;
    void DeviceFrame(double left, double top, double right, double bottom, const CPenDesc& pen, double width) override;
    void DeviceFill(double left, double top, double right, double bottom, COLORREF color) override;
    void DeviceText(double x, double y, const std::string& text, const CFontDesc& font, double emSize, double ascent,
                    COLORREF color) override;

private:
    std::vector<std::string> m_ops;
};
