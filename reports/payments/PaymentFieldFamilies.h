// The registration of the report families of the bank transfers and
// payment files (reports/payments): each family's function adds its
// provider tables to the registry; RegisterPaymentFieldFamilies calls every
// one (the program's main view, once: reports/all/ProgramView.h).
#pragma once

class CReportRegistry;

void RegisterPaymentFieldFamilies(CReportRegistry& registry);

void RegisterDNUeberweisungFields(CReportRegistry& registry);
void RegisterSEPAExportFields(CReportRegistry& registry);
void RegisterKassaUeberweisungFields(CReportRegistry& registry);
