#include "reports/sv/SvFieldFamilies.h"

void RegisterSvFieldFamilies(CReportRegistry& registry)
{
    RegisterLohnzettelFields(registry);
    RegisterLohnzettelSVFields(registry);
    RegisterLohnzettelBGNFields(registry);
    RegisterAdresseArbeitsstaetteFields(registry);
    RegisterBVMeldungFields(registry);
    RegisterAVKuerzungFields(registry);
    RegisterServiceEntgeltFields(registry);
    RegisterWerkvertragsmeldungFields(registry);
}
