// CPfaendungDrittschuldnererklaerungDlg: page 282 "Drittschuldnererklärung
// I", questions 1, 3, 5 and 6 of the garnishee's declaration. A new
// garnishment answers question 1 with a justified claim from an
// employment; a justified claim needs the average net claim.
#pragma once

#include "forms/DBPageDlg.h"

class CPfaendungDrittschuldnererklaerungDlg : public CDBPageDlg {
public:
    CPfaendungDrittschuldnererklaerungDlg(CDBData* pRecord, CWndDBExt* pOwner);

    BOOL InitDialog() override;
    BOOL CanClose() override;

    void OnWeitereForderungen();
    void OnVorschuss();
    void OnKlage();
    void OnGruendeKeineZahlung();

private:
    // Reads the check box and enables its dependent controls by it.
    void Follow(UINT nCheckId, std::initializer_list<UINT> dependents);
};
