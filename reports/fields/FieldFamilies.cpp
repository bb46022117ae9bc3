#include "reports/fields/FieldFamilies.h"

// The families of the social-insurance outputs (reports/sv/SvFieldFamilies.h),
// named here until their layer registers them itself.
void RegisterSvFieldFamilies(CReportRegistry& registry);

void RegisterReportFieldFamilies(CReportRegistry& registry)
{
    RegisterMuenzListeFields(registry);
    RegisterKostenstellenLohnartFields(registry);
    RegisterDBDZJahreslisteFields(registry);
    RegisterStammdatenFields(registry);
    RegisterUrlaubsblattFields(registry);
    RegisterDrittschuldnerFields(registry);
    RegisterDienstgeberabgabeFields(registry);
    RegisterLohnjournalFields(registry);
    RegisterAuszahlungsnachweisFields(registry);
    RegisterAerztekammerabrechnungFields(registry);
    RegisterSvFieldFamilies(registry);
}
