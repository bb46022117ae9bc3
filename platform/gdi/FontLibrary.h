// CFontLibrary: the fonts the reports measure and draw with. The layouts
// name Windows faces; each maps to a metric-compatible font installed from
// Debian (Arial to Liberation Sans, Times New Roman to Liberation Serif,
// Courier New to Liberation Mono) and a symbol face (Wingdings) to a font
// that has its marks (DejaVu Sans), the symbol codes translated to their
// Unicode characters. The library pins these font files in a fontconfig
// configuration of its own, so that a face never falls back to whatever a
// machine happens to have, and lays text out without hinting, kerning or
// ligatures: widths grow linearly with the size and are the same on every
// device and every machine, and what is measured is what is drawn.
//
// Text metrics follow the fonts' own tables the way the printer driver
// reads them: ascent and descent from the Windows ascent and descent,
// external leading from the line gap, average width from the OS/2 table.
//
// A library is made per print job or canvas owner and passed to the
// contexts that use it; it is not thread-safe. When a pinned font is not
// installed, the faces are taken from the system's configuration instead.
#pragma once

#include "platform/gdi/DC.h"

#include <memory>
#include <string>
#include <vector>

typedef struct _cairo cairo_t;

class CFontLibrary : public CTextMeasurer {
public:
    CFontLibrary();
    ~CFontLibrary() override;
    CFontLibrary(const CFontLibrary&) = delete;
    CFontLibrary& operator=(const CFontLibrary&) = delete;

    // The font family that stands for a layout's face.
    static const char* MapFace(const std::string& face, bool symbol);
    // The text as the symbol font shows it: symbol codes become the
    // characters they stand for; other text is unchanged.
    static std::string MapSymbols(const std::string& text);

    // Loads a font file of the program folder for this library only (a
    // face the layouts name with ".ttf:"); false when it cannot be read.
    bool AddPrivateFont(const std::string& path);

    CDeviceFontMetrics GetMetrics(const CFontDesc& font, double emSize) override;
    double GetTextWidth(const CFontDesc& font, double emSize, const std::string& text) override;
    // One line of text with its baseline starting at the current point of
    // the cairo context (in its user space, one unit per device unit).
    void DrawText(cairo_t* cr, const CFontDesc& font, double emSize, const std::string& text);

private:
    struct Impl;
    std::unique_ptr<Impl> m;
};
