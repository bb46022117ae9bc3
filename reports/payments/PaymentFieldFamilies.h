// The registration of the report families of reports/payments whose fields
// are free functions: RegisterPaymentFieldFamilies adds every family's
// provider tables to the registry (the program's main view, once:
// reports/all/ProgramView.h).
#pragma once

class CReportRegistry;

void RegisterPaymentFieldFamilies(CReportRegistry& registry);
