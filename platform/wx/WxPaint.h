// Drawing the model's pictures (CPaintDC steps) with the toolkit.
#pragma once

#include "platform/ui/PaintDC.h"

#include <wx/colour.h>
#include <wx/dc.h>
#include <wx/font.h>

wxColour ToWxColour(COLORREF color);
// The toolkit's font for a model font: its face and style at the largest
// whole point size whose character cell fits the model's cell height.
wxFont ToWxFont(const PaintFont& font);
// Replays the steps on a device context (anti-aliased where the toolkit can).
void ReplayPaint(const CPaintDC& picture, wxDC& dc);
