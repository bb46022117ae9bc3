// The registration of the report families of the bank transfers and
// payment files (reports/payments): each family's function adds its
// provider tables to the registry; RegisterPaymentFieldFamilies calls every
// one.
#pragma once

class CReportRegistry;

void RegisterPaymentFieldFamilies(CReportRegistry& registry);

void RegisterKassaUeberweisungFields(CReportRegistry& registry);
