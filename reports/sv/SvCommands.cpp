/*
 * Passes the one view through the four command groups in turn.
 */
#include "reports/sv/SvCommands.h"

void RegisterSvCommands(CMainView& view)
{
    RegisterLohnzettelCommands(view);
    RegisterKassaCommands(view);
    RegisterMeldungCommands(view);
    RegisterSVExportCommands(view);
}
