// CAbrechnungBVOGHUmstellungDlg: the payroll records of the BV correction
// (template 330, the list of query VBVKorrektur). "Offen" rows can be
// corrected here; "Aufr.!" and "n. fallw.!" rows need a manual correction
// and "Korr." rows are done. In change mode "&Durchführen" and a double
// click correct the chosen open rows in one transaction and end the dialog
// with 6, after which the procedure rebuilds the work tables and shows it
// again; display mode only shows the list.
//
// The entry date of a row comes from its employment record, never from the
// list's text, so the order of the partial-selection rule does not depend
// on how a date is displayed.
//
// RunBVKorrektur is the procedure of command 41751: it asks for the mode,
// in change mode reopens closed months, fills the work tables and runs the
// dialog until it ends otherwise than with 6. In change mode its two export
// buttons run the main view's casual workers' registration exports for the
// corrected employees, through the registry the dialog is opened with.
#pragma once

#include "forms/DBDlg.h"
#include "forms/DialogRegistry.h"
#include "payroll/BVKorrektur.h"
#include "platform/ui/ResizeHelper.h"

#include <vector>

inline constexpr INT_PTR ID_BVKORREKTUR_DURCHGEFUEHRT = 6;

class CAbrechnungBVOGHUmstellungDlg : public CDBDlg {
public:
    CAbrechnungBVOGHUmstellungDlg(CDBData* pRecord, CWnd* pParent);

    // Set by the procedure before the dialog runs.
    BOOL m_bAufrollungen = FALSE;
    BOOL m_bNichtFallweise = FALSE;
    BOOL m_bAenderungsmodus = FALSE;
    // The registry whose casual workers' exports the export buttons run.
    const CDialogRegistry* m_pRegistry = nullptr;

    BOOL InitDialog() override;
    BOOL FilterRecord(CDBData* pLookup, std::string& text) override;
    void UpdateButtons() override;
    BOOL HasContextMenu() override;
    void OnEditRecord() override;
    BOOL OnListDblClk() override;
    void OnFirstShown() override;

    // The entries of the current row only, or of every selected row, in list
    // order: open rows (positive ListeNr, status "Offen") with their
    // employment and employee. FALSE when a record is missing.
    BOOL CollectCorrectionRows(BOOL bCurrentOnly, std::vector<BVKorrekturEntry>& entries);
    // The correction of the entries; FALSE (rolled back) or TRUE (committed).
    BOOL RunCorrection(BOOL bCurrentOnly);

private:
    struct Zeile {
        LONG ListeNr;
        std::string Nachname;
        std::string Vorname;
        std::string Status;
    };
    std::vector<Zeile> Zeilen(BOOL bSelectedOnly, BOOL bCurrentOnly);
    BOOL CheckPartialSelection(const std::vector<BVKorrekturEntry>& entries);
    int SelectedCount();
    void OnExport(CasualExport export_, int nSelector);

    CResizeHelper m_resize;
};

INT_PTR RunBVKorrektur(CDBData* pForm, CWnd* pParent, const CDialogRegistry* pRegistry = nullptr);
