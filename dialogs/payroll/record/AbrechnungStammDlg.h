// CAbrechnungStammDlg: one payroll record of one employee and month
// (template 150): its wage-type lines, the results of its calculation and
// the buttons of its further dialogs. Every change of a line recalculates
// the whole record through the dialog's calculation object; the dialog
// writes nothing for good: it runs inside the transaction of the list
// command that opened it, so "&Abbrechen" discards every change and "&Ok"
// lets the list save and commit.
//
// Below the lines the list shows the deductions the calculation made (key
// -1, not editable); lines of a retro-calculation are shown with
// " (Aufr.)" and cannot be edited (key -2). A line marked "autom.
// aliquotieren" shows its full monthly amount in the line dialog and is
// stored pro-rated to the record's wage-tax days.
//
// The calculation basis (141) and the non-wage labour costs (149) are
// dialogs of their own, run through the dialog registry that the opener
// hands over; the garnishment overview (293) is shown directly.
#pragma once

#include "forms/DBDlg.h"
#include "payroll/AbrechnungCalc.h"
#include "platform/ui/ResizeHelper.h"

#include <string>
#include <vector>

class CDialogRegistry;

enum : UINT {
    IDD_ABRECHNUNG_LISTE = 140,  // "Manuelle Abrechnung", the list of records
    IDD_ABRECHNUNG_STAMM = 150,
    IDD_ABRECHNUNG_GRUNDLAGEN = 141,
    IDD_ABRECHNUNG_LNK = 149,
    IDC_ABR_COVID = 4232,        // "&Covid-KUA"
    IDC_ABR_GRUNDLAGEN = 1298,   // "Berechnungs&grundlagen"
    IDC_ABR_LNK = 1403,          // "LN&K"
    IDC_ABR_NACHRICHTEN = 1074,  // "Nach&richten"
    IDC_ABR_AENDERUNGEN = 1599,  // "Än&derungen"
    IDC_ABR_PFAENDUNG = 2193,    // "&Pfändung"
    IDC_ABR_NETTO = 2198,        // "Netto:"
    IDC_ABR_BRUTTO = 1119,       // "Brutto:"
    IDC_ABR_AUSZAHLUNG = 1163,   // "Auszahlungsbetrag:"
    IDC_ABR_LSTTAGE = 1575,      // "LSt-Tage:"
    IDC_ABR_BMGL_LFD = 1165,     // "BMGL lfd.:"
    // labels of the results (ids of the template alone)
    IDC_ABR_BMGL_LFD_LABEL = 9003,
    IDC_ABR_NETTO_LABEL = 9028,
    IDC_ABR_LSTTAGE_LABEL = 9045,
};

// The row keys of the line list besides the lines' own.
enum : LONG {
    ABR_ZEILE_ABZUG = -1,
    ABR_ZEILE_AUFROLLUNG = -2,
};

// The text after a failed calculation, which blocks the save.
extern const char* const kBerechnungsFehler;

class CAbrechnungStammDlg : public CDBDlg {
public:
    CAbrechnungStammDlg(CDBData* pRecord, CWnd* pParent, BOOL bReadOnly, const CDialogRegistry* pRegistry);

    BOOL InitDialog() override;
    BOOL FilterRecord(CDBData* pLookup, std::string& text) override;
    // The lines themselves (AbrLohnart), not the form between record and list.
    CDBData* GetListData(CType* pListField) override;
    BOOL SelectListRecord(CListWrapper& list, int& nRow, BOOL& bFound) override;
    void OnRecordAdded(CListWrapper& list) override;
    void OnRecordEdited(CListWrapper& list, int nRow) override;
    void OnRecordDeleted(CListWrapper& list, int nRow) override;
    void OnAllRecordsDeleted(CListWrapper& list) override;
    BOOL IsRowActive(CListWrapper& list, int nRow) override;
    BOOL IsCommandEnabled(UINT nCommand) override;
    BOOL EditRecordDialog() override;
    BOOL CanDeleteAll() override;
    BOOL CanClose() override;

    void Recalculate();
    void AddDeductionRows();
    void RemoveDeductionRows();
    void OnGrundlagen();
    void OnLNK();
    void OnNachrichten();
    void OnAenderungen();
    void OnPfaendung();
    // "&Covid-KUA": the short-time work assistant, whose amounts become the
    // lines of the three COVID-19 groups.
    void OnCOV19Kurzarbeit();
    // The lines of one COVID-19 group (their keys in zeilen) brought to one
    // line of the amount on the group's wage type: added, changed or
    // deleted; a line of 0 or less is none. The first line added or changed
    // is remembered in geaendert (when it is still 0). No wage type (0):
    // nothing. FALSE after a failure, with the error text set.
    BOOL ApplyCOV19GroupLine(const std::vector<LONG>& zeilen, LONG& geaendert, LONGLONG betrag, LONG lohnartNr);

    CAbrechnungCalc& GetCalc() { return m_calc; }

private:
    void ShowCalcError();
    void ShowOptionalResults();
    void RunRegistered(UINT nDialogId);
    BOOL MarkiereErsteBasisLohnart();
    BOOL RunCOV19Assistent();

    BOOL m_bReadOnly;
    const CDialogRegistry* m_pRegistry;
    CAbrechnungCalc m_calc;
    BOOL m_bCovid = FALSE;
    BOOL m_bAustritt = FALSE;
    BOOL m_bNettoZeile = FALSE;
    CResizeHelper m_resize;
};

// Runs the dialog on the record (the live Abrechnung object).
INT_PTR RunAbrechnungStammDlg(CDBData* pAbrechnung, CWnd* pParent, BOOL bReadOnly, const CDialogRegistry* pRegistry);

// The row text of a wage-type line: the remark behind the name, " (Aufr.)"
// or " (in Bg.)", and the amount of a wage type that is no deduction under
// "Betrag" instead of "Abzug".
BOOL FormatAbrLohnartRow(CDBData* pLine, std::string& text, BOOL bCovid);

// The amount shown in the line dialog for an amount stored pro-rated to
// lstTage wage-tax days (×30/lstTage), and the amount stored for one
// entered for the full month (×lstTage/30); unchanged for 0 or 30 days.
LONGLONG AliquotAnzeige(LONGLONG betrag, LONG lstTage);
LONGLONG AliquotSpeichern(LONGLONG betrag, LONG lstTage);

void RegisterAbrechnungStammTemplate();
