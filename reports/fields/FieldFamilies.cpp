#include "reports/fields/FieldFamilies.h"

// The social-insurance families of reports/sv (SvFieldFamilies.h), a layer
// above this one: declared here, not included, until the program's wiring
// registers them itself.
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
    RegisterKommStErklaerungFields(registry);
    RegisterUeberweisungslisteDGFields(registry);
    RegisterFinanzamtFields(registry);
    RegisterUBahnStFields(registry);
    RegisterGemeindeFields(registry);
    RegisterUmlagenFields(registry);
}
