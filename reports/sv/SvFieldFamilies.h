// The registration of the report families of reports/sv whose fields are
// free functions: RegisterSvFieldFamilies adds every family's provider
// tables to the registry (the program's main view, once:
// reports/all/ProgramView.h).
#pragma once

class CReportRegistry;

void RegisterSvFieldFamilies(CReportRegistry& registry);
