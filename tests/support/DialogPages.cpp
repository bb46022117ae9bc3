/*
 * Finds a page by its dialog id and brings it to the front through the tab control, as a click
 * would.
 */
#include "tests/support/DialogPages.h"

#include "forms/DBDlg.h"
#include "forms/DBPageDlg.h"
#include "forms/WndDBExt.h"
#include "platform/ui/TabCtrl.h"

#include <stdexcept>
#include <string>

CDialog& ShowPage(CDialog& record, WORD nPageId)
{
    auto* dlg = dynamic_cast<CDBDlg*>(&record);
    for (int i = 0; dlg && i < dlg->GetPageCount(); ++i) {
        if (dlg->GetPage(i)->GetDlgID() != nPageId)
            continue;
        // An already active page is not clicked again.
        if (auto* tab = dynamic_cast<CTabCtrl*>(record.GetDlgItem(IDC_DB_TAB)); tab && dlg->GetActivePage() != i)
            tab->ClickTab(i);
        return *dlg->GetPage(i);
    }
    // Also reached when the record is no CDBDlg, since the loop then never starts.
    throw std::runtime_error("Seite " + std::to_string(nPageId) + " fehlt");
}
