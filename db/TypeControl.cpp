// Exchange of field values with their dialog controls. Until the window
// model is in place a field exchanges nothing and a control has no label.
#include "db/Type.h"
#include "db/TypeBool.h"
#include "db/TypeNum.h"

BOOL CType::ExchangeControl(CWnd*, BOOL) { return TRUE; }

BOOL CBool::ExchangeControl(CWnd* pControl, BOOL bSave) { return CType::ExchangeControl(pControl, bSave); }

BOOL CBoolEx::ExchangeControl(CWnd* pControl, BOOL bSave) { return CType::ExchangeControl(pControl, bSave); }

BOOL CByte::ExchangeControl(CWnd* pControl, BOOL bSave) { return CType::ExchangeControl(pControl, bSave); }

BOOL CKey::ExchangeControl(CWnd* pControl, BOOL bSave) { return CType::ExchangeControl(pControl, bSave); }

std::string GetControlLabelText(CWnd*) { return ""; }
