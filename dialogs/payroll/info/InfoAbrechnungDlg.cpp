/*
 * Prepares the record of an information payroll and hosts its three pages. The month is fixed in
 * the constructor and handed to each of these pages, which all work on the same record. InitDialog
 * fills in defaults and month before the base class starts, and adjusts single controls
 * afterwards, when the pages can be found.
 */
#include "dialogs/payroll/info/InfoAbrechnungDlg.h"

#include "app/QDLohnApp.h"
#include "db/DBData.h"
#include "db/DBRecordset.h"
#include "db/TypePtr.h"
#include "dialogs/payroll/info/InfoAbrechnungAnzeigeDlg.h"
#include "dialogs/payroll/info/InfoAbrechnungLStDlg.h"
#include "dialogs/payroll/info/InfoAbrechnungSVDlg.h"
#include "dialogs/payroll/info/InfoIds.h"
#include "platform/ui/ComboBox.h"
#include "values/TypeBool.h"
#include "values/TypeNum.h"

namespace {

// The period of the application comes first; the month stored in the record serves only when there
// is no application object.
CDateTime PayrollMonthInfoAbrechnung(CDBData* pRecord)
{
    if (const CQDLohnApp* pApp = GetQDLohnApp())
        return pApp->GetPeriod();
    return CTypePtr<CSDate>(pRecord, "Monat").GetValue();
}

}  // namespace

CInfoAbrechnungDlg::CInfoAbrechnungDlg(CDBData* pRecord, CWnd* pParent)
    : CDBDlg(pRecord, pParent, FALSE, FALSE, FALSE), m_period(PayrollMonthInfoAbrechnung(pRecord))
{
}

void CInfoAbrechnungDlg::SetNewRowDefaults()
{
    CDBData* r = GetRecord();
    CTypePtr<CByte>(r, "Angestellter") = 1;
    CTypePtr<CBool>(r, "DB") = TRUE;
    CTypePtr<CByte>(r, "DZ") = 1;
    CTypePtr<CBool>(r, "KommSt") = TRUE;
    CTypePtr<CMonth>(r, "AnzahlSZ") = 2;
    // Those of the page "Abrechnung", set here so that every page shows them
    // from its start.
    CTypePtr<CUShort500>(r, "SVTage") = 30;
    CTypePtr<CByte030>(r, "LStTage") = 30;
    CTypePtr<CByte030>(r, "MVTage") = 30;
    CTypePtr<CKey>(r, "Dienstverh") = 0;
    CTypePtr<CBool>(r, "SZAnspruch") = TRUE;
    // The preset group depends on the year of the calculated month: December 2018 gives 200,
    // January 2019 gives 20000007. Both group columns start with the same key.
    const LONG nGruppe = m_period.m_nYear >= 2019 ? 20000007 : 200;
    CTypePtr<CKey>(r, "SVGruppe") = nGruppe;
    CTypePtr<CKey>(r, "DienstnehmerSVGruppe") = nGruppe;
    for (const char* pszFlag : {"MVPflichtig", "KU", "WF", "IE"})
        CTypePtr<CBool>(r, pszFlag) = TRUE;
    CTypePtr<CKey>(r, "PendlerpauschaleAnteil") = 2;
    CTypePtr<CKey>(r, "LStTyp") = 0;
}

BOOL CInfoAbrechnungDlg::InitDialog()
{
    CDBData* pRecord = GetRecord();
    const CDBRecordset* pRecordset = pRecord ? pRecord->GetRecordset() : nullptr;
    // Defaults are meant for a row being added; in an existing one they would overwrite what the
    // user saved.
    const bool bNeu = pRecordset && pRecordset->GetEditMode() == dbEditAdd;
    if (bNeu)
        SetNewRowDefaults();
    // The pages judge their choices by the month of the calculation.
    CTypePtr<CSDate>(pRecord, "Monat") = m_period;
    if (!CDBDlg::InitDialog())
        return FALSE;
    // Called once after the start so that the LSt page's controls follow the record's values from
    // the beginning.
    if (auto* pLSt = dynamic_cast<CInfoAbrechnungLStDlg*>(FindPage(IDD_IA_LST)))
        pLSt->OnKeineLSt();
    // The group names are longer than the combo is wide.
    if (CDBPageDlg* pSV = FindPage(IDD_IA_SV))
        if (auto* pGruppe = dynamic_cast<CComboBox*>(pSV->GetDlgItem(IDC_IA_GRUPPE)))
            pGruppe->SetDroppedWidth(270);
    // For a new row this sets the IDC_IA_UBAHNST box from the establishment and calculates once.
    // An existing row is left out, because its stored tick would be replaced.
    if (auto* pAnzeige = dynamic_cast<CInfoAbrechnungAnzeigeDlg*>(FindPage(IDD_IA_ANZEIGE)); pAnzeige && bNeu)
        pAnzeige->OnSelchangeBetrieb();
    return TRUE;
}

// Creates the three pages that need the month; any other id goes to the base class.
CDBPageDlg* CInfoAbrechnungDlg::CreatePage(WORD nPageId)
{
    switch (nPageId) {
    case IDD_IA_SV:
        return new CInfoAbrechnungSVDlg(GetRecord(), this, m_period);
    case IDD_IA_LST:
        return new CInfoAbrechnungLStDlg(GetRecord(), this, m_period);
    case IDD_IA_ANZEIGE:
        return new CInfoAbrechnungAnzeigeDlg(GetRecord(), this, m_period);
    default:
        return CDBDlg::CreatePage(nPageId);
    }
}
