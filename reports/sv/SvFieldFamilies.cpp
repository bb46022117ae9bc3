/*
 * Hands the same registry to each family in turn; a family's report ids get its field answers only
 * through its call here.
 */
#include "reports/sv/SvFieldFamilies.h"

void RegisterSvFieldFamilies(CReportRegistry& registry)
{
    // The only family shown here that adds pass providers besides field providers.
    RegisterSVMeldungFields(registry);
    RegisterMeldungExportFields(registry);
    RegisterVSNrAnforderungFields(registry);
    RegisterAdresseVersicherterFields(registry);
    RegisterArbeitsEntgeltbestaetigungFields(registry);
    RegisterSchwerarbeitsmeldungFields(registry);
    RegisterLohnzettelFields(registry);
    RegisterLohnzettelSVFields(registry);
    RegisterLohnzettelBGNFields(registry);
    RegisterAdresseArbeitsstaetteFields(registry);
    RegisterBVMeldungFields(registry);
    RegisterAVKuerzungFields(registry);
    RegisterServiceEntgeltFields(registry);
    RegisterWerkvertragsmeldungFields(registry);
    RegisterMbgmFields(registry);
}
