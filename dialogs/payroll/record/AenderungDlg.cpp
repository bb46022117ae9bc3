/*
 * Shows a change text as a list and returns the user's answer as the dialog's result. A payroll
 * run comes in through the display object registered at the end, which passes the call to
 * ZeigeAenderungen; that creates a form record, runs the dialog modally and hands back its result.
 * The dialog cuts the text into rows only after the base InitDialog has succeeded.
 */
#include "dialogs/payroll/record/AenderungDlg.h"

#include "app/AppDocument.h"
#include "db/DBData.h"
#include "db/DBDataList.h"
#include "db/TableIds.h"
#include "dialogs/payroll/record/RecordTemplates.h"
#include "forms/ListWrapper.h"
#include "payroll/AenderungDlg.h"
#include "platform/ui/ListCtrl.h"
#include "values/FormatSafe.h"

#include <algorithm>
#include <utility>

namespace {

class CAenderungAnzeige : public CAenderungDlgAnzeige {
public:
    int Zeige(WORD formTableId, const std::string& aenderung, const std::string& frage, int flag) override
    {
        return ZeigeAenderungen(formTableId, aenderung, frage, flag != 0);
    }
};

}  // namespace

CAenderungDlg::CAenderungDlg(CDBData* pForm, CWnd* pParent, std::string aenderung, std::string frage,
                             BOOL bDienstnehmerTitel)
    : CDBDlg(pForm, pParent, FALSE, FALSE, FALSE),
      m_aenderung(std::move(aenderung)),
      m_frage(std::move(frage)),
      m_bDienstnehmerTitel(bDienstnehmerTitel)
{
    // Each answer closes the dialog with its own button id, which ZeigeAenderungen returns
    // unchanged, so callers can compare the result with these ids.
    HandleCommand(IDC_AENDERUNG_JA, BN_CLICKED, [this] { EndDialogSaving(IDC_AENDERUNG_JA); });
    HandleCommand(IDC_AENDERUNG_NEIN, BN_CLICKED, [this] { EndDialogSaving(IDC_AENDERUNG_NEIN); });
}

BOOL CAenderungDlg::InitDialog()
{
    if (m_bDienstnehmerTitel) {
        std::string name;
        // Without a live employee record the name stays empty and the title ends in "[]".
        if (CDBData* dienstnehmer = FindDBData(DBID_DIENSTNEHMER))
            dienstnehmer->GetDisplayText(name, FALSE, TRUE);
        SetWindowText(FormatSafe("Änderungen der Abrechnung - [%s]", name.c_str()));
    }
    if (!m_frage.empty())
        SetDlgItemText(IDC_AENDERUNG_FRAGE, m_frage);
    if (!CDBDlg::InitDialog())
        return FALSE;
    auto* list = dynamic_cast<CListCtrl*>(GetDlgItem(IDC_AENDERUNG_LISTE));
    if (!list)
        return TRUE;
    ListViewSetFullRowSelect(list);
    ListViewInsertColumns(list, GetRecord());
    size_t start = 0;
    while (start < m_aenderung.size()) {
        // When no line break is left, find returns npos and min turns it into the text's length.
        // The last line is thus still taken, and start = end + 1 then ends the loop.
        const size_t end = std::min(m_aenderung.find('\n', start), m_aenderung.size());
        std::string line = m_aenderung.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty())
            ListViewAddRow(list, line, list->GetItemCount());
        start = end + 1;
    }
    if (list->GetItemCount() > 0) {
        ListViewSetCurSel(list, 0);
        ListViewSetFocusItem(list, 0);
    }
    return TRUE;
}

int ZeigeAenderungen(WORD formTableId, const std::string& aenderung, const std::string& frage, BOOL bDienstnehmerTitel,
                     CWnd* pParent)
{
    CDBData* abrechnung = FindDBData(DBID_ABRECHNUNG);
    CDBData form(formTableId, abrechnung ? abrechnung->GetDatabase() : GetMainDatabase());
    class CAenderungDlg dlg(&form, pParent, aenderung, frage, bDienstnehmerTitel);  // the class, not the payroll call
    return static_cast<int>(dlg.DoModalEx());
}

void RegisterAenderungAnzeige()
{
    // Static, so the registered address stays valid after this function returns.
    static CAenderungAnzeige anzeige;
    RegisterAenderungDlg(&anzeige);
}
