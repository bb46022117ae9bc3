// CDataExchange: the context of one UpdateData run. PrepareCtrl remembers
// the control being exchanged, so that Fail can put the focus on it before
// raising the user exception that ends the exchange.
#pragma once

#include "platform/ui/Wnd.h"

class CDataExchange {
public:
    CDataExchange(CWnd* dlgWnd, BOOL saveAndValidate) : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dlgWnd) {}

    CWnd* PrepareCtrl(int id);
    CWnd* PrepareEditCtrl(int id);
    [[noreturn]] void Fail();

    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;

private:
    HWND m_lastControl = nullptr;
    BOOL m_lastIsEdit = FALSE;
};
