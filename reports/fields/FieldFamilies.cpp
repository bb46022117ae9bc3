#include "reports/fields/FieldFamilies.h"

#include "reports/payments/PaymentFieldFamilies.h"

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
