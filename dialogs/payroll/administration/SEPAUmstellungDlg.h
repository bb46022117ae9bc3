// CSEPAUmstellungDlg: "SEPA-Umstellung" (template 323), a resizable list of
// every account of the master data that has a legacy bank code and no SEPA
// BIC yet (query VSEPAUmstellung), each with the BIC and IBAN the
// conversion gives it: the bank's answer once its return file is loaded,
// else the values the program derives, or a failure text. "Import von
// Bank" loads the bank's return file and writes its confirmed accounts of
// the selected rows; "autom. umrechnen" writes, after a question, the
// selected rows as shown; rows with a failure text are skipped. Written
// accounts leave the list. "Kontrollliste &drucken" ends with 4068.
#pragma once

#include "dialogs/payroll/administration/SEPAUmstellung.h"
#include "forms/DBDlg.h"
#include "platform/ui/ResizeHelper.h"

#include <functional>

inline constexpr INT_PTR ID_SEPA_KONTROLLLISTE = 4068;

class CSEPAUmstellungDlg : public CDBDlg {
public:
    CSEPAUmstellungDlg(CDBData* pRecord, CNrSelection* pSelection, CWnd* pParent, CSEPAUmstellung* pUmstellung,
                       std::function<void()> exportForBank = {});

    BOOL InitDialog() override;
    BOOL FilterRecord(CDBData* pLookup, std::string& text) override;

private:
    // The rows to convert: every selected list row, as the list shows it.
    void BuildConversionList();
    void Requery();
    void OnExport();
    void OnImport();
    void OnAutomatisch();

    CSEPAUmstellung* m_pUmstellung;
    std::function<void()> m_exportForBank;
    CResizeHelper m_resize;
};

// The conversion as command 41748 runs it: the list requeried, the dialog
// with a new selection on the caller's conversion (null: one of its own).
// The conversion keeps the bank's return file only when the dialog ends
// with 4068, for the check list the caller prints then.
INT_PTR RunSEPAUmstellung(CDBData* pForm, CWnd* pParent, std::function<void()> exportForBank = {},
                          CSEPAUmstellung* pUmstellung = nullptr);
