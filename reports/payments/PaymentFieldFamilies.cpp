/*
 * Hands one registry to three family functions in a fixed order.
 */
#include "reports/payments/PaymentFieldFamilies.h"

void RegisterPaymentFieldFamilies(CReportRegistry& registry)
{
    RegisterDNUeberweisungFields(registry);
    RegisterSEPAExportFields(registry);
    RegisterKassaUeberweisungFields(registry);
}
