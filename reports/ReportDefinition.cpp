/*
 * Bundles the font, pen and layout tables into one shared definition and finds a layout in it by
 * id: the first match, or null when none has it.
 */
#include "reports/ReportLayout.h"
#include "reports/data/ReportTables.h"

REPORTDEFINITION& GetReportDefinition()
{
    static REPORTDEFINITION definition{g_ReportFonts, g_nReportFonts,  g_ReportPens,
                                       g_nReportPens, g_ReportLayouts, g_nReportLayouts};
    return definition;
}

const REPORTLAYOUT* FindReportLayout(const REPORTDEFINITION& definition, WORD nLayoutId)
{
    for (WORD i = 0; i < definition.layoutCount; ++i)
        if (definition.layouts[i].id == nLayoutId)
            return &definition.layouts[i];
    return nullptr;
}
