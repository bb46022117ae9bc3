// CMBGMUmstellungDlg: "mBGM-Umstellung" (template 332), a resizable list of
// every employee (query VMBGMUmstellung) with the former social-insurance
// group as valid in July 2018, the levies, the current employment group,
// the group the mapping proposes for 2019 and the hint comparing the two.
// Every list fill recomputes the employee's entry in the conversion cache,
// which outlives the dialog for the check list. Retired employees show only
// while "ausgereiht" is ticked; "Vorschläge für Land- und Forstwirtschaft"
// proposes the rows of that branch.
//
// "DN bearbeiten" opens the employee in the record dialog's conversion
// mode; "Speichern" applies, after a question, the proposals of the
// selected rows that may be applied automatically (employees without a
// group); "Kontrollliste &drucken" ends with 4199.
#pragma once

#include "dialogs/payroll/administration/MBGMUmstellung.h"
#include "forms/DBDlg.h"
#include "platform/ui/ResizeHelper.h"

class CSVGruppenMappingData;

inline constexpr INT_PTR ID_MBGM_KONTROLLLISTE = 4199;

class CMBGMUmstellungDlg : public CDBDlg {
public:
    CMBGMUmstellungDlg(CDBData* pRecord, CNrSelection* pSelection, CWnd* pParent, MBGMUmstellungCache* pCache,
                       CSVGruppenMappingData* pMapping);

    BOOL InitDialog() override;
    BOOL FilterRecord(CDBData* pLookup, std::string& text) override;
    CDBData* GetListData(CType* pListField) override;
    BOOL OnAfterSave() override;
    void UpdateButtons() override;
    BOOL EditRecordDialog() override;

private:
    MBGMUmstellungEntry& EntryOf(LONG nDienstnehmerNr, const std::string& nr);
    void ProposeGroup(MBGMUmstellungEntry& entry, const LONG anUmlagen[6]);
    void OnCheckBox(UINT nCtrlId, BOOL& bFlag);
    void OnSpeichern();

    MBGMUmstellungCache* m_pCache;
    CSVGruppenMappingData* m_pMapping;
    BOOL m_bLandForst = FALSE;
    BOOL m_bAusgereiht = FALSE;
    CResizeHelper m_resize;
};

// The conversion as command 41752 runs it: the list query requeried, the
// dialog on the form record with a new selection and the caller's cache
// (null: one of its own). The cache keeps its entries only when the dialog
// ends with 4199, for the check list the caller prints then.
INT_PTR RunMBGMUmstellung(CDBData* pForm, CWnd* pParent, CSVGruppenMappingData* pMapping,
                          MBGMUmstellungCache* pCache = nullptr);
