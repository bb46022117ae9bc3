// The registration of the report families of the social-insurance outputs
// (reports/sv): each family's function adds its provider tables to the
// registry; RegisterSvFieldFamilies calls every one.
#pragma once

class CReportRegistry;

void RegisterSvFieldFamilies(CReportRegistry& registry);

void RegisterSVMeldungFields(CReportRegistry& registry);
void RegisterMeldungExportFields(CReportRegistry& registry);
void RegisterVSNrAnforderungFields(CReportRegistry& registry);
void RegisterAdresseVersicherterFields(CReportRegistry& registry);
void RegisterArbeitsEntgeltbestaetigungFields(CReportRegistry& registry);
void RegisterSchwerarbeitsmeldungFields(CReportRegistry& registry);
