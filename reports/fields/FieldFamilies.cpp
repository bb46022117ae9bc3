#include "reports/fields/FieldFamilies.h"

// The families of reports/payments, registered here until the program's
// wiring registers them above the report framework.
void RegisterPaymentFieldFamilies(CReportRegistry& registry);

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
    RegisterPaymentFieldFamilies(registry);
}
