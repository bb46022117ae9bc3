#include "reports/sv/SvFieldFamilies.h"

void RegisterSvFieldFamilies(CReportRegistry& registry)
{
    RegisterSVMeldungFields(registry);
    RegisterMeldungExportFields(registry);
    RegisterVSNrAnforderungFields(registry);
    RegisterAdresseVersicherterFields(registry);
    RegisterArbeitsEntgeltbestaetigungFields(registry);
    RegisterSchwerarbeitsmeldungFields(registry);
}
