#include "reports/sv/SvFieldFamilies.h"

void RegisterSvFieldFamilies(CReportRegistry& registry)
{
}
