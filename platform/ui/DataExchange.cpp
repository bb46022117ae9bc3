/*
 * Remembers the control being exchanged, so that a failed validation can focus it before the
 * exception ends the exchange.
 */
#include "platform/ui/DataExchange.h"

#include "platform/ui/Edit.h"

CWnd* CDataExchange::PrepareCtrl(int id)
{
    CWnd* control = m_pDlgWnd->GetDlgItem(id);
    m_lastControl = control ? control->GetSafeHwnd() : nullptr;
    m_lastIsEdit = FALSE;
    return control;
}

CWnd* CDataExchange::PrepareEditCtrl(int id)
{
    CWnd* control = PrepareCtrl(id);
    // Set after PrepareCtrl, which resets it.
    m_lastIsEdit = TRUE;
    return control;
}

void CDataExchange::Fail()
{
    if (m_bSaveAndValidate) {
        if (CWnd* control = CWnd::FromHandle(m_lastControl)) {
            control->SetFocus();
            // Selects the whole text, so that the next input replaces it.
            if (auto* edit = dynamic_cast<CEdit*>(control); edit && m_lastIsEdit)
                edit->SetSel(0, -1);
        }
    }
    throw CUserException();
}
