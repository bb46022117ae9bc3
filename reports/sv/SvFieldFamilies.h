// The registration of the social-insurance report families whose fields are
// free functions: each family's function adds its provider tables to the
// registry; RegisterSvFieldFamilies calls every one.
#pragma once

class CReportRegistry;

void RegisterSvFieldFamilies(CReportRegistry& registry);

void RegisterLohnzettelFields(CReportRegistry& registry);
void RegisterLohnzettelSVFields(CReportRegistry& registry);
void RegisterLohnzettelBGNFields(CReportRegistry& registry);
void RegisterAdresseArbeitsstaetteFields(CReportRegistry& registry);
void RegisterBVMeldungFields(CReportRegistry& registry);
void RegisterAVKuerzungFields(CReportRegistry& registry);
void RegisterServiceEntgeltFields(CReportRegistry& registry);
void RegisterWerkvertragsmeldungFields(CReportRegistry& registry);
