// The commands of the social-insurance outputs and statutory reports that
// the main view takes from reports/sv: the wage slips, the registrations of
// employment periods, the smaller messages to the health insurer and the
// statutory reports that no print or export table runs. Each group adds its
// commands with their availability to the view (CMainView::AddCommand), the
// registrations also their check before a correction or cancellation file
// is written; RegisterSvCommands adds every group, once per view.
#pragma once

class CMainView;

void RegisterSvCommands(CMainView& view);

void RegisterLohnzettelCommands(CMainView& view);
void RegisterKassaCommands(CMainView& view);
void RegisterMeldungCommands(CMainView& view);
void RegisterSVExportCommands(CMainView& view);
