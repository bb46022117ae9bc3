/*
 * Creates the main view and registers the field families and commands of the upper layers on it,
 * so that a view from MakeMainView is complete when the caller gets it.
 */
#include "reports/all/ProgramView.h"

#include "reports/MainView.h"
#include "reports/payments/PaymentCommands.h"
#include "reports/payments/PaymentFieldFamilies.h"
#include "reports/sv/SvCommands.h"
#include "reports/sv/SvFieldFamilies.h"

std::unique_ptr<CView> MakeMainView(CMainDoc* document)
{
    // Held as CMainView because the registration needs that type; the return converts it to CView.
    auto view = std::make_unique<CMainView>(document);
    AddSvAndPaymentFamilies(*view);
    return view;
}

void AddSvAndPaymentFamilies(CMainView& view)
{
    RegisterSvFieldFamilies(view.GetFieldRegistry());
    RegisterPaymentFieldFamilies(view.GetFieldRegistry());
    RegisterSvCommands(view);
    RegisterPaymentCommands(view);
}
