// The model's pictures on the real toolkit: a model font becomes the
// toolkit's font at the size the toolkit's own search for a cell height
// finds.
#include "platform/wx/WxPaint.h"
#include "tests/support/WxTest.h"

#include <gtest/gtest.h>
#include <wx/font.h>

#include <algorithm>

namespace {

using WxPaint = CWxTest;

// The texts of the splash and the tool bar's pictures range from a few
// pixels to the splash's large title; the faces are those the pictures
// and the reports name.
TEST_F(WxPaint, AModelFontTakesTheSizeTheToolkitsOwnSearchFinds)
{
    const PaintFont styles[] = {
        {"Arial", 0, FW_NORMAL, false},
        {"Arial", 0, FW_BOLD, false},
        {"Arial", 0, FW_BOLD, true},
        {"Courier New", 0, FW_NORMAL, false},
    };
    for (const PaintFont& style : styles)
        for (int height : {3, 7, 11, 13, 16, 22, 29, 40, 57, 84, 130}) {
            PaintFont font = style;
            font.height = height;
            wxFontInfo info;
            info.FaceName(wxString::FromUTF8(font.face.c_str())).Bold(font.weight >= FW_BOLD).Italic(font.italic);
            wxFont searched(info);
            searched.SetPixelSize(wxSize(0, std::max(1, height * 100 / 115)));
            const wxFont made = ToWxFont(font);
            EXPECT_EQ(made.GetPointSize(), searched.GetPointSize())
                << font.face << " " << font.weight << " " << font.italic << " " << height;
            EXPECT_EQ(made.GetWeight(), searched.GetWeight());
            EXPECT_EQ(made.GetStyle(), searched.GetStyle());
            EXPECT_EQ(made.GetFaceName(), searched.GetFaceName());
        }
}

}  // namespace
