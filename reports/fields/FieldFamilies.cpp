#include "reports/fields/FieldFamilies.h"

// The families of the payments layer (reports/payments/PaymentFieldFamilies.h),
// declared here as its header is above this layer, until the program's
// wiring registers them itself.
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
