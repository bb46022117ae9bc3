// The registration of the report families whose fields are free functions:
// each family's function adds its provider tables to the registry.
// RegisterReportFieldFamilies calls every one (the main view, once).
#pragma once

#include "platform/base/WinTypes.h"

class CReportRegistry;
struct CFieldContext;
struct REPORTFIELDREQUEST;

void RegisterReportFieldFamilies(CReportRegistry& registry);

void RegisterMuenzListeFields(CReportRegistry& registry);
void RegisterKostenstellenLohnartFields(CReportRegistry& registry);
void RegisterDBDZJahreslisteFields(CReportRegistry& registry);
void RegisterStammdatenFields(CReportRegistry& registry);
void RegisterUrlaubsblattFields(CReportRegistry& registry);
void RegisterDrittschuldnerFields(CReportRegistry& registry);
void RegisterDienstgeberabgabeFields(CReportRegistry& registry);
void RegisterLohnjournalFields(CReportRegistry& registry);
void RegisterAuszahlungsnachweisFields(CReportRegistry& registry);
void RegisterAerztekammerabrechnungFields(CReportRegistry& registry);
void RegisterKommStErklaerungFields(CReportRegistry& registry);
void RegisterUeberweisungslisteDGFields(CReportRegistry& registry);
void RegisterFinanzamtFields(CReportRegistry& registry);
void RegisterUBahnStFields(CReportRegistry& registry);
void RegisterGemeindeFields(CReportRegistry& registry);
void RegisterUmlagenFields(CReportRegistry& registry);

// The providers of single reports, as their tables register them: TRUE for
// a field they answered, FALSE for a name they leave to the data.
// The employee's master-data sheet.
BOOL AnswerDienstnehmerStammblatt(const CFieldContext& ctx, REPORTFIELDREQUEST* pRequest);
// The vacation sheet.
BOOL AnswerUrlaubsblatt(const CFieldContext& ctx, REPORTFIELDREQUEST* pRequest);
// The payslips and the gross-pay list.
BOOL AnswerAuszahlungsnachweis(const CFieldContext& ctx, REPORTFIELDREQUEST* pRequest);
// The garnishee declaration.
BOOL AnswerDrittschuldnererklaerung(const CFieldContext& ctx, REPORTFIELDREQUEST* pRequest);
