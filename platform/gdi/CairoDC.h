// Device contexts over cairo: CCairoDC draws on a cairo context handed to
// it (the toolkit's printer and preview), CPdfDC writes the pages into a PDF
// file and CImageDC paints one page into an image (the preview, PNG files).
// All measure and draw text with one CFontLibrary, so what they measure is
// what they draw, and lay the device's page out in cairo's user space with
// a scale: one device unit is `scale` units there (points for a PDF, pixels
// for an image).
#pragma once

#include "platform/gdi/DC.h"
#include "platform/gdi/FontLibrary.h"
#include "platform/os/AtomicWriter.h"

#include <string>

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

class CCairoDC : public CDC {
public:
    // The context stays the caller's; its current transformation is the
    // page's origin.
    CCairoDC(cairo_t* cr, const CDeviceCaps& caps, CFontLibrary& fonts, double scale);
    ~CCairoDC() override;

    bool AddPrivateFont(const std::string& path) override { return m_fonts.AddPrivateFont(path); }

protected:
    // For contexts that make their own surface: attach it later.
    CCairoDC(const CDeviceCaps& caps, CFontLibrary& fonts, double scale);
    void Attach(cairo_t* cr);

    void DeviceLine(double x1, double y1, double x2, double y2, const CPenDesc& pen, double width) override;
    void DeviceFrame(double left, double top, double right, double bottom, const CPenDesc& pen, double width) override;
    void DeviceFill(double left, double top, double right, double bottom, COLORREF color) override;
    void DeviceText(double x, double y, const std::string& text, const CFontDesc& font, double emSize, double ascent,
                    COLORREF color) override;

    // Lines with the same pen are stroked together: the pending ones go out
    // before anything else is drawn and at the end of a page.
    void FlushLines();

private:
    void Stroke(const CPenDesc& pen, double width);

    cairo_t* m_cr = nullptr;
    bool m_linesPending = false;
    CPenDesc m_linePen;
    double m_lineWidth = 0;
    CFontLibrary& m_fonts;
    double m_scale;
};

// The pages of a document as a PDF file, written by the program's atomic
// writer (platform/os/AtomicWriter.h): StartDoc begins it, EndDoc makes the
// complete file take the path's name (readable by its owner only), and
// AbortDoc or a document never ended leaves the previous file of that name
// as it was. The page size is the device's physical page.
class CPdfDC : public CCairoDC {
public:
    CPdfDC(const std::string& path, const CDeviceCaps& caps, CFontLibrary& fonts);
    ~CPdfDC() override;

    int StartDoc(const std::string& documentName) override;
    int StartPage() override;
    int EndPage() override;
    int EndDoc() override;
    int AbortDoc() override;

private:
    void Close();

    std::string m_path;
    COsAtomicWriter m_file;
    cairo_surface_t* m_surface = nullptr;
    cairo_t* m_own = nullptr;
    bool m_pageOpen = false;
};

// One page as an image of the given width in pixels (the height follows
// the page's proportions), white where nothing is drawn. StartPage clears
// it for the next page.
class CImageDC : public CCairoDC {
public:
    CImageDC(const CDeviceCaps& caps, CFontLibrary& fonts, int widthPixels);
    ~CImageDC() override;

    int StartPage() override;
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    // Rows of 32-bit pixels (0xAARRGGBB, alpha always 255), `GetStride`
    // bytes apart.
    const unsigned char* GetPixels();
    int GetStride() const;
    bool WritePng(const std::string& path);

private:
    cairo_surface_t* m_surface = nullptr;
    cairo_t* m_own = nullptr;
    int m_width = 0;
    int m_height = 0;
};
