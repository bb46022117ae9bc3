// Drawing the model's pictures (CPaintDC steps) with the toolkit.
#pragma once

#include "platform/ui/PaintDC.h"

#include <wx/colour.h>
#include <wx/dc.h>

wxColour ToWxColour(COLORREF color);
// Replays the steps on a device context (anti-aliased where the toolkit can).
void ReplayPaint(const CPaintDC& picture, wxDC& dc);
