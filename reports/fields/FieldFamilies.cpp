#include "reports/fields/FieldFamilies.h"

void RegisterReportFieldFamilies(CReportRegistry& registry)
{
    RegisterMuenzListeFields(registry);
    RegisterKostenstellenLohnartFields(registry);
    RegisterDBDZJahreslisteFields(registry);
    RegisterStammdatenFields(registry);
    RegisterUrlaubsblattFields(registry);
    RegisterDrittschuldnerFields(registry);
    RegisterDienstgeberabgabeFields(registry);
    RegisterLohnjournalFields(registry);
    RegisterAuszahlungsnachweisFields(registry);
    RegisterAerztekammerabrechnungFields(registry);
    RegisterBuchungsbelegFields(registry);
    RegisterLohnkontoFields(registry);
    RegisterLohnkontoBetriebFields(registry);
    RegisterRueckstellungFields(registry);
    RegisterPfaendungFields(registry);
}
