/*
 * Hands the addresses of the thirteen employment templates to RegisterDialogTemplates in one call.
 * They are constant globals defined in the data files, so a new template needs its definition, its
 * declaration in the header and its entry here.
 */
#include "dialogs/master/employment/EmploymentTemplates.h"

void RegisterEmploymentTemplates()
{
    RegisterDialogTemplates({
        &g_AngehoerigerTemplate,
        &g_FamilienbonusTemplate,
        &g_AngehoerigerFamilienbonusTemplate,
        &g_EinAustrittTemplate,
        &g_EinAustrittFallweiseTemplate,
        &g_EinAustrittAnmeldungTemplate,
        &g_EinAustrittAendmeldungTemplate,
        &g_EinAustrittAbmeldungTemplate,
        &g_EinAustrittABTemplate,
        &g_EinAustrittArbeitEntgeltBTemplate,
        &g_EinAustrittArbeitEntgeltBWochGTemplate,
        &g_EinAustrittSonstigesTemplate,
        &g_StornoAvisoAnAbmeldungTemplate,
    });
}
