/*
 * Hands the twelve garnishment templates declared in the header to RegisterDialogTemplates in one
 * call.
 */
#include "dialogs/payroll/garnishment/GarnishmentTemplates.h"

void RegisterGarnishmentTemplates()
{
    // Each IDD_ value of GarnishmentIds.h has its template in this list, so a new dialog id needs
    // an entry here as well.
    RegisterDialogTemplates({
        &g_PfaendungListeTemplate,
        &g_PfaendungStammTemplate,
        &g_PfaendungDatenStammTemplate,
        &g_PfaendungDatenTemplate,
        &g_PfaendungAbrechnungTemplate,
        &g_PfaendungDSE1Template,
        &g_PfaendungDSE2Template,
        &g_PfaendungGlaeubigerTemplate,
        &g_PfaendungSpesenStammTemplate,
        &g_PfaendungSpesenTemplate,
        &g_PfaendungFIBUTemplate,
        &g_PfaendungUebersichtTemplate,
    });
}
