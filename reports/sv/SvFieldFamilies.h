// The registration of the report families of the social-insurance outputs
// (reports/sv) whose fields are free functions: each family's function adds
// its provider tables to the registry; RegisterSvFieldFamilies calls every
// one (the program's main view, once: reports/all/ProgramView.h).
#pragma once

class CReportRegistry;

void RegisterSvFieldFamilies(CReportRegistry& registry);

void RegisterSVMeldungFields(CReportRegistry& registry);
void RegisterMeldungExportFields(CReportRegistry& registry);
void RegisterVSNrAnforderungFields(CReportRegistry& registry);
void RegisterAdresseVersicherterFields(CReportRegistry& registry);
void RegisterArbeitsEntgeltbestaetigungFields(CReportRegistry& registry);
void RegisterSchwerarbeitsmeldungFields(CReportRegistry& registry);
void RegisterLohnzettelFields(CReportRegistry& registry);
void RegisterLohnzettelSVFields(CReportRegistry& registry);
void RegisterLohnzettelBGNFields(CReportRegistry& registry);
void RegisterAdresseArbeitsstaetteFields(CReportRegistry& registry);
void RegisterBVMeldungFields(CReportRegistry& registry);
void RegisterAVKuerzungFields(CReportRegistry& registry);
void RegisterServiceEntgeltFields(CReportRegistry& registry);
void RegisterWerkvertragsmeldungFields(CReportRegistry& registry);
void RegisterMbgmFields(CReportRegistry& registry);
