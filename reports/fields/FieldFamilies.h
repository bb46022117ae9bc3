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
void RegisterBuchungsbelegFields(CReportRegistry& registry);
void RegisterLohnkontoFields(CReportRegistry& registry);
void RegisterLohnkontoBetriebFields(CReportRegistry& registry);
void RegisterRueckstellungFields(CReportRegistry& registry);
void RegisterPfaendungFields(CReportRegistry& registry);
void RegisterUmstellungFields(CReportRegistry& registry);
void RegisterPfaendungUeberweisungFields(CReportRegistry& registry);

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
// The booking and cost-centre vouchers, printed and exported; a null
// request resets the running debit and credit totals.
BOOL AnswerBuchungsbeleg(const CFieldContext& ctx, REPORTFIELDREQUEST* pRequest);
// The payroll account: the texts of the calculation basis, the dependants
// and the employee's year sums of the run's sum list.
BOOL AnswerLohnkonto(const CFieldContext& ctx, REPORTFIELDREQUEST* pRequest);
// The payroll account's appendix: the dependant and the texts of a
// family-bonus entry.
BOOL AnswerLohnkontoAnhang(const CFieldContext& ctx, REPORTFIELDREQUEST* pRequest);
// The establishment payroll account: the average number of employees and
// the year sums of the page's establishment.
BOOL AnswerLohnkontoBetrieb(const CFieldContext& ctx, REPORTFIELDREQUEST* pRequest);
// The severance-pay and vacation provision lists at the balance-sheet date;
// a null request starts a severance list without the note on employees who
// have left.
BOOL AnswerAbfertigungsrueckstellung(const CFieldContext& ctx, REPORTFIELDREQUEST* pRequest);
BOOL AnswerUrlaubsrueckstellung(const CFieldContext& ctx, REPORTFIELDREQUEST* pRequest);
// The garnishment overview per employee (the kind of each garnishment) and
// the settlement overview (its texts).
BOOL AnswerPfaendungListe(const CFieldContext& ctx, REPORTFIELDREQUEST* pRequest);
BOOL AnswerPfaendungAbrechnung(const CFieldContext& ctx, REPORTFIELDREQUEST* pRequest);
// The garnishment transfer lists, payment forms and files: mode TRUE starts
// a group (the first of a run with no transfer listed), FALSE answers one
// field; the forms and files list the transfers they carry in the field
// state (pfaendungTransfers).
BOOL AnswerPfaendungUeberweisung(const CFieldContext& ctx, REPORTFIELDREQUEST* pRequest, BOOL bMode);
