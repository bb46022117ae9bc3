// CDC: the device context the report engine measures and draws through, in
// the vocabulary the engine was written against: a mapping from logical to
// device units (MM_TEXT or MM_ANISOTROPIC with window and viewport extents
// and a viewport origin), a selected font, pen and text colour, text
// metrics and extents in logical units, and lines, outlines, fills and text
// placed in logical units. Its device capabilities (CDeviceCaps) are the
// printer's page the page mapping needs.
//
// A font is asked for by a CFontDesc (face, height in logical units, weight,
// italic, underline, escapement, symbol character set); its size on the
// device follows from the mapping at the time of use, as a printer would
// realise it. Metrics are computed on the device and converted back to
// logical units with rounding to the nearest unit; the measuring comes from
// a CTextMeasurer, so a test can give fixed metrics and a canvas the real
// fonts (FontLibrary.h) with which it also draws.
//
// Concrete contexts: CCairoDC (PDF, image, the toolkit's printer and
// preview); the tests record pages with a context of their own. The
// document calls (StartDoc ... EndPage) do nothing where there is no
// document. Not thread-safe.
#pragma once

#include "platform/ui/PaintDC.h"
#include "platform/ui/WinUser.h"

#include <string>

// Mapping modes.
enum : int {
    MM_TEXT = 1,
    MM_ANISOTROPIC = 8,
};

// Text alignment beyond TA_LEFT and TA_CENTER (PaintDC.h); text is always
// placed by the top of its cell.
constexpr UINT TA_RIGHT = 2;

// Background modes; text never paints a background here.
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

// Pen styles.
enum : int {
    PS_SOLID = 0,
    PS_DOT = 2,
    PS_NULL = 5,
};

// What a device is: a printer page in device units.
struct CDeviceCaps {
    int dpiX = 600;
    int dpiY = 600;
    int aspectX = 1;
    int aspectY = 1;
    int physicalWidth = 4961;  // A4 at 600 dpi
    int physicalHeight = 7016;
    int offsetX = 0;  // unprintable border, left and top
    int offsetY = 0;
    int horzRes = 4961;  // printable width and height
    int vertRes = 7016;

    // The same page turned by 90 degrees.
    CDeviceCaps Turned() const;
};

// A font as the report engine asks for it (LOGFONT's fields that matter).
struct CFontDesc {
    std::string face = "Arial";
    int height = 0;  // logical units; negative: character (em) height, positive: cell height
    int weight = FW_NORMAL;
    bool italic = false;
    bool underline = false;
    int escapement = 0;   // tenths of a degree; 900 runs bottom to top
    bool symbol = false;  // symbol character set

    bool IsRotated() const { return escapement == 900; }
    bool operator==(const CFontDesc& o) const
    {
        return face == o.face && height == o.height && weight == o.weight && italic == o.italic &&
               underline == o.underline && escapement == o.escapement && symbol == o.symbol;
    }
};

struct CPenDesc {
    int style = PS_SOLID;
    int width = 1;  // logical units; 0 is one device unit
    COLORREF color = RGB(0, 0, 0);
};

// Text metrics in logical units.
struct TEXTMETRIC {
    LONG tmHeight = 0;
    LONG tmAscent = 0;
    LONG tmDescent = 0;
    LONG tmInternalLeading = 0;
    LONG tmExternalLeading = 0;
    LONG tmAveCharWidth = 0;
};

// Metrics of a font at an em size, in device units.
struct CDeviceFontMetrics {
    double ascent = 0;
    double descent = 0;
    double externalLeading = 0;
    double aveCharWidth = 0;
};

// Measures text on a device: the font at an em size in device units.
class CTextMeasurer {
public:
    virtual ~CTextMeasurer() = default;
    virtual CDeviceFontMetrics GetMetrics(const CFontDesc& font, double emSize) = 0;
    // The advance width of one line of text (UTF-8).
    virtual double GetTextWidth(const CFontDesc& font, double emSize, const std::string& text) = 0;
    // The em size of a font asked for by its cell height (a positive
    // height), in device units.
    virtual double EmForCellHeight(const CFontDesc& font, double cellHeight);
};

class CDC {
public:
    CDC(const CDeviceCaps& caps, CTextMeasurer& measurer) : m_caps(caps), m_measurer(measurer) {}
    virtual ~CDC() = default;
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    const CDeviceCaps& GetCaps() const { return m_caps; }

    // ---- mapping --------------------------------------------------------------
    int SetMapMode(int mode);
    SIZE SetWindowExt(int cx, int cy);
    SIZE SetViewportExt(int cx, int cy);
    POINT SetViewportOrg(int x, int y);
    // Logical to device units (fractions kept).
    double DeviceX(double x) const;
    double DeviceY(double y) const;
    double DeviceWidth(double cx) const;
    double DeviceHeight(double cy) const;
    double LogicalWidth(double cx) const;
    double LogicalHeight(double cy) const;

    // ---- objects ---------------------------------------------------------------
    void SelectFont(const CFontDesc& font) { m_font = font; }
    const CFontDesc& GetFont() const { return m_font; }
    void SelectPen(const CPenDesc& pen) { m_pen = pen; }
    COLORREF SetTextColor(COLORREF color);
    UINT SetTextAlign(UINT align);
    int SetBkMode(int mode);
    // The system font, black pen, black text, left alignment.
    void SelectStockObjects();

    // ---- measuring (logical units) -----------------------------------------------
    TEXTMETRIC GetTextMetrics();
    SIZE GetTextExtent(const std::string& text);

    // ---- drawing (logical units) -----------------------------------------------
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    // The outline with the selected pen; the inside stays as it is.
    void Rectangle(const CRect& rect);
    // Fills from (left, top) up to, not including, (right, bottom).
    void FillSolidRect(const CRect& rect, COLORREF color);
    // The text with the top of its cell at y, placed on x by the alignment;
    // a rotated font runs upwards from (x, y).
    void TextOut(int x, int y, const std::string& text);

    // A font file for this context's fonts (a face the layouts name with
    // ".ttf:"); false when the context cannot take it.
    virtual bool AddPrivateFont(const std::string& path) { return false; }

    // ---- document ------------------------------------------------------------------
    // Positive on success, as the printer calls answer.
    virtual int StartDoc(const std::string& documentName) { return 1; }
    virtual int StartPage() { return 1; }
    virtual int EndPage() { return 1; }
    virtual int EndDoc() { return 1; }
    virtual int AbortDoc() { return 1; }

protected:
    // The device's own drawing, in device units.
    virtual void DeviceLine(double x1, double y1, double x2, double y2, const CPenDesc& pen, double width) = 0;
    virtual void DeviceFrame(double left, double top, double right, double bottom, const CPenDesc& pen,
                             double width) = 0;
    virtual void DeviceFill(double left, double top, double right, double bottom, COLORREF color) = 0;
    // Text with its cell's top-left (or, rotated, bottom-left) corner at (x, y).
    virtual void DeviceText(double x, double y, const std::string& text, const CFontDesc& font, double emSize,
                            double ascent, COLORREF color) = 0;

    // The em size of the selected font on the device.
    double DeviceEm();
    // The pen's width on the device: at least one device unit.
    double DevicePenWidth(const CPenDesc& pen) const;

private:
    CDeviceCaps m_caps;
    CTextMeasurer& m_measurer;
    int m_mapMode = MM_TEXT;
    SIZE m_windowExt{1, 1};
    SIZE m_viewportExt{1, 1};
    POINT m_viewportOrg{};
    POINT m_current{};
    CFontDesc m_font;
    CPenDesc m_pen;
    COLORREF m_textColor = RGB(0, 0, 0);
    UINT m_textAlign = TA_LEFT;
    int m_bkMode = OPAQUE;
};
