/*
 * Fills the registry it is given by passing it to one registration function per report family; a
 * new family needs its declaration in the header and a call here.
 */
#include "reports/fields/FieldFamilies.h"

void RegisterReportFieldFamilies(CReportRegistry& registry)
{
    RegisterMuenzListeFields(registry);
    RegisterKostenstellenLohnartFields(registry);
    // Defined beside the tax-office settlement in FinanzamtFields.cpp; it adds a field provider
    // only, as its fields need no group start.
    RegisterDBDZJahreslisteFields(registry);
    RegisterStammdatenFields(registry);
    RegisterUrlaubsblattFields(registry);
    RegisterDrittschuldnerFields(registry);
    RegisterDienstgeberabgabeFields(registry);
    RegisterLohnjournalFields(registry);
    RegisterAuszahlungsnachweisFields(registry);
    RegisterAerztekammerabrechnungFields(registry);
    RegisterKommStErklaerungFields(registry);
    RegisterUeberweisungslisteDGFields(registry);
    // Adds AnswerFinanzamt twice: the pass call computes a group's sums, which the field calls
    // then read.
    RegisterFinanzamtFields(registry);
    RegisterUBahnStFields(registry);
    RegisterGemeindeFields(registry);
    RegisterUmlagenFields(registry);
    RegisterBuchungsbelegFields(registry);
    RegisterLohnkontoFields(registry);
    RegisterLohnkontoBetriebFields(registry);
    RegisterRueckstellungFields(registry);
    RegisterPfaendungFields(registry);
    RegisterUmstellungFields(registry);
    RegisterPfaendungUeberweisungFields(registry);
}
