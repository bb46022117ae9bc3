// CStatic: a label. Its text names the control after it in messages.
#pragma once

#include "platform/ui/Wnd.h"

class CStatic : public CWnd {
public:
    BOOL Create(const std::string& text, DWORD style, const CRect& rect, CWnd* parent, UINT id = 0xFFFF)
    {
        return CreateEx(0, "Static", text, style, rect, parent, id);
    }
};
