#include "reports/payments/PaymentFieldFamilies.h"

void RegisterPaymentFieldFamilies(CReportRegistry& registry)
{
    RegisterKassaUeberweisungFields(registry);
}
