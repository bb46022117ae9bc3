/*
 * Hands the ten templates declared in the header to RegisterDialogTemplates in one call.
 */
#include "dialogs/payroll/basis/BasisTemplates.h"

void RegisterBasisTemplates()
{
    // A template added to the header must be listed here too.
    RegisterDialogTemplates({
        &g_GrundlagenTemplate,
        &g_GrundlagenAllgTemplate,
        &g_GrundlagenSVTemplate,
        &g_GrundlagenAbgabenTemplate,
        &g_GrundlagenBankTemplate,
        &g_GrundlagenUrlaubKSTemplate,
        &g_GrundlagenVorbezugTemplate,
        &g_GrundlagenKORETemplate,
        &g_GrundlagenPfaendungTemplate,
        &g_LohnnebenkostenTemplate,
    });
}
