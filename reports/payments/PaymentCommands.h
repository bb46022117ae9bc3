// The commands of the bank transfer files that the main view takes from
// reports/payments: those of "Export" > "&Bank" and of its "Frühere
// Exporte" (BankExportCommands.cpp), added with their availability to the
// view (CMainView::AddExportCommand), once per view.
#pragma once

class CMainView;

void RegisterPaymentCommands(CMainView& view);
