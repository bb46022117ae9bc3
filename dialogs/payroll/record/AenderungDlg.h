// CAenderungDlg: the list of the values a recalculation of a payroll record
// changed ("Änderungen der Abrechnung"), one row per line of the change
// text, its columns apart by tabs. The form record decides what it asks:
// 253 only shows the changes ("&Schließen"), 254 asks whether to apply
// them ("&Ja" ends with 6, "&Nein" with 7, "&Abbrechen" and Escape with
// IDCANCEL), 266 confirms the changed social-insurance and settlement
// groups of the marginal-employment check ("&Ok", "&Abbrechen").
//
// The payroll runs reach it through the change confirmation of the
// payroll layer (payroll/AenderungDlg.h), which RegisterAenderungAnzeige
// connects to it.
#pragma once

#include "forms/DBDlg.h"

#include <string>

class CAenderungDlg : public CDBDlg {
public:
    // An empty question leaves the template's own; bDienstnehmerTitel names
    // the employee of the live Dienstnehmer record in the title.
    CAenderungDlg(CDBData* pForm, CWnd* pParent, std::string aenderung, std::string frage, BOOL bDienstnehmerTitel);

    BOOL InitDialog() override;

private:
    std::string m_aenderung;
    std::string m_frage;
    BOOL m_bDienstnehmerTitel;
};

// Shows the change list on a form record of its own on the database of the
// live payroll record; the dialog's result.
int ZeigeAenderungen(WORD formTableId, const std::string& aenderung, const std::string& frage, BOOL bDienstnehmerTitel,
                     CWnd* pParent = nullptr);

// Makes this dialog the change confirmation of every payroll run.
void RegisterAenderungAnzeige();
