/*
 * Keeps one process-wide table from dialog id to template and converts dialog units to pixels. The
 * table holds addresses, not copies, so a registered template must outlive its use.
 */
#include "platform/ui/DialogTemplate.h"

#include "platform/ui/Host.h"

#include <map>

namespace {

std::map<UINT, const DialogTemplate*>& Templates()
{
    // Built on first use, so templates may be registered from static initializers in other files.
    static std::map<UINT, const DialogTemplate*> templates;
    return templates;
}

}  // namespace

void RegisterDialogTemplate(const DialogTemplate& tmpl)
{
    Templates()[tmpl.id] = &tmpl;
}

void RegisterDialogTemplates(const std::vector<const DialogTemplate*>& templates)
{
    for (const DialogTemplate* tmpl : templates)
        RegisterDialogTemplate(*tmpl);
}

const DialogTemplate* FindDialogTemplate(UINT id)
{
    auto it = Templates().find(id);
    return it == Templates().end() ? nullptr : it->second;
}

CRect DialogUnitsToPixels(short x, short y, short cx, short cy)
{
    const LONG baseX = GetHost().GetAverageCharWidth();
    // Integer division truncates: with a character width of 7, x = 10 gives 70 / 4 = 17.
    LONG left = x * baseX / 4;
    LONG top = y * kDialogBaseY / 8;
    return CRect(left, top, left + cx * baseX / 4, top + cy * kDialogBaseY / 8);
}

int ScaleToScreenFont(int width)
{
    return static_cast<int>(static_cast<long long>(width) * GetHost().GetAverageCharWidth() / kDialogBaseX);
}
