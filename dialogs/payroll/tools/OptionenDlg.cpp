/*
 * Edits the program options in a dialog whose three pages work on one shared record. CreatePage
 * builds the pages on request; the print and provisions pages only fill a combo, while the export
 * page also keeps its controls in step with the chosen FIBU type. That type is read from the combo
 * itself, both for enabling the fields and for the checks in CanClose. OnStandard resets the
 * options and then has to bring the pages up to date.
 */
#include "dialogs/payroll/tools/OptionenDlg.h"

#include "app/QDLohnApp.h"
#include "db/DBData.h"
#include "db/TypePtr.h"
#include "forms/ComboLists.h"
#include "platform/ui/ComboBox.h"
#include "util/MessageBox.h"

// Moves the stored date to the given year and keeps day and month, except that 29 February becomes
// the 28th in a common year: 29.2.2024 gives 28.2.2023 for 2023 but 29.2.2028 for 2028.
CDateTime ShiftBilanzstichtag(const CDateTime& stored, int nYear)
{
    CDateTime shifted(nYear, stored.m_nMonth, stored.m_nDay);
    if (shifted.m_nMonth == 2 && shifted.m_nDay == 29 && shifted.GetDaysInMonth() < 29)
        shifted.m_nDay = 28;
    return shifted;
}

// ---- the dialog ------------------------------------------------------------------------------

COptionenDlg::COptionenDlg(CDBData* pRecord, CWnd* pParent) : CDBDlg(pRecord, pParent, FALSE, FALSE, FALSE) {}

BOOL COptionenDlg::InitDialog()
{
    const CQDLohnApp* app = GetQDLohnApp();
    CTypePtr<CSDate> stichtag(GetRecord(), "Bilanzstichtag");
    // The shift comes before the base InitDialog so that the controls start with the date in the
    // current period's year. An empty date stays empty.
    if (app && !stichtag.IsEmpty())
        stichtag = ShiftBilanzstichtag(stichtag.GetValue(), app->GetPeriod().m_nYear);
    return CDBDlg::InitDialog();
}

CDBPageDlg* COptionenDlg::CreatePage(WORD nPageId)
{
    switch (nPageId) {
    case IDD_OPTIONEN_DRUCK:
        return new COptionenDlgDruck(GetRecord(), this);
    case IDD_OPTIONEN_EXPORT:
        return new COptionenDlgExport(GetRecord(), this);
    case IDD_OPTIONEN_RUECKSTELLUNGEN:
        return new COptionenDlgRueckstellungen(GetRecord(), this);
    default:
        return CDBDlg::CreatePage(nPageId);
    }
}

void COptionenDlg::OnStandard()
{
    if (MessageBoxF(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2,
                    "Sind Sie sicher, dass Sie alle Optionen auf die Standard-Werte rücksetzen wollen?") == IDYES) {
        if (CQDLohnApp* app = GetQDLohnApp())
            app->ResetOptions();
        UpdateAllData(FALSE);
        // Refilling the controls does not by itself settle which export fields are enabled, so the
        // export page is told to work that out again. The cast skips the other pages.
        for (int i = 0; i < GetPageCount(); ++i)
            if (auto* pExport = dynamic_cast<COptionenDlgExport*>(GetPage(i)))
                pExport->OnFIBUTypChanged();
    }
    // With TRUE as last argument, WM_NEXTDLGCTL takes the window handle of the control to focus,
    // and it also keeps the default button right, which a bare focus change would not.
    if (CWnd* pOk = GetDlgItem(IDOK))
        SendMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(pOk->GetSafeHwnd()), TRUE);
}

// ---- the pages -------------------------------------------------------------------------------

BOOL COptionenDlgDruck::InitDialog()
{
    // The entries are filled in before the base InitDialog, so they are there when the record's
    // value is to be shown.
    CAuszahlungsnachweisTyp().FillComboBox(this, "PrintAuszahlungsnachweisTyp");
    return CDBPageDlg::InitDialog();
}

BOOL COptionenDlgRueckstellungen::InitDialog()
{
    CRSBMGL().FillComboBox(this, "RSBMGL");
    return CDBPageDlg::InitDialog();
}

COptionenDlgExport::COptionenDlgExport(CDBData* pRecord, CWndDBExt* pOwner) : CDBPageDlg(pRecord, pOwner)
{
    HandleCommand(IDC_OPTIONEN_SV_PROG_DIR_SUCHEN, BN_CLICKED, [this] { OnBrowseSVProgDir(); });
    HandleCommand(IDC_OPTIONEN_RULEBOOK60, BN_CLICKED, [this] { OnRulebook60(); });
    HandleCommand(IDC_OPTIONEN_RULEBOOK90, BN_CLICKED, [this] { OnRulebook90(); });
    HandleCommand(IDC_OPTIONEN_FIBU_TYP, CBN_SELCHANGE, [this] { OnFIBUTypChanged(); });
}

BOOL COptionenDlgExport::InitDialog()
{
    CFIBUTyp().FillComboBox(this, "ExportFIBUTyp");
    if (!CDBPageDlg::InitDialog())
        return FALSE;
    // This has to follow the base InitDialog, as it depends on the combo's selection.
    OnFIBUTypChanged();
    return TRUE;
}

LONG COptionenDlgExport::GetSelectedFIBUTyp()
{
    auto* pCombo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_OPTIONEN_FIBU_TYP));
    const int nSel = pCombo ? pCombo->GetCurSel() : -1;
    // The type is the entry's item data, not its position in the list; -1 stands for no selection
    // or no combo.
    return nSel < 0 ? -1 : static_cast<LONG>(pCombo->GetItemData(nSel));
}

void COptionenDlgExport::OnFIBUTypChanged()
{
    const LONG nTyp = GetSelectedFIBUTyp();
    // The document type belongs to kFibuTypRS alone, the company number and business year to
    // kFibuTypDvo; another type disables all three.
    EnableControl(IDC_OPTIONEN_BELEGART, nTyp == kFibuTypRS);
    EnableControl(IDC_OPTIONEN_BETRIEBSNUMMER, nTyp == kFibuTypDvo);
    EnableControl(IDC_OPTIONEN_GESCHAEFTSJAHR, nTyp == kFibuTypDvo);
}

// Keeps the two rulebook boxes exclusive and the ISO box in step with the one clicked. With 60
// ticked, a click on 90 ticks 90 and ISO and clears 60; a second click on 90 clears 90 and ISO and
// leaves 60 off.
void COptionenDlgExport::OnRulebook(UINT nCtrlId, const char* pszField, UINT nOtherId)
{
    // The click is carried into the record first, since bSet is read from there; if that fails,
    // the other boxes stay as they are.
    if (!UpdateControl(TRUE, nCtrlId))
        return;
    const BOOL bSet = CTypePtr<CBool>(GetRecord(), pszField).GetValue();
    CheckDlgButton(IDC_OPTIONEN_RULEBOOK_ISO, bSet ? BST_CHECKED : BST_UNCHECKED);
    if (bSet)
        CheckDlgButton(static_cast<int>(nOtherId), BST_UNCHECKED);
}

void COptionenDlgExport::OnRulebook60()
{
    OnRulebook(IDC_OPTIONEN_RULEBOOK60, "ExportBankRulebook60", IDC_OPTIONEN_RULEBOOK90);
}

void COptionenDlgExport::OnRulebook90()
{
    OnRulebook(IDC_OPTIONEN_RULEBOOK90, "ExportBankRulebook90", IDC_OPTIONEN_RULEBOOK60);
}

void COptionenDlgExport::OnBrowseSVProgDir()
{
    BrowseFolderForControl("Verzeichnis für Datenübertragungsprogramm SV auswählen:", IDC_OPTIONEN_SV_PROG_DIR);
}

BOOL COptionenDlgExport::CanClose()
{
    // The two fields are required just for the type that enables them, so the user is not held up
    // by a field that is disabled.
    if (GetSelectedFIBUTyp() != kFibuTypDvo)
        return TRUE;
    CTypePtr<CLong> klient(GetRecord(), "ExportKlientennummer");
    // Both limits are allowed: 1 and 999999 pass, 0 and 1000000 are refused, and so is an empty
    // field.
    if (klient.IsEmpty() || klient.GetValue() < 1 || klient.GetValue() > 999999) {
        MessageBoxF(MB_ICONERROR, "Bitte geben Sie einen Wert für die Betriebsnummer von 1 bis 999999 ein!");
        return FALSE;
    }
    if (CTypePtr<CBaseText>(GetRecord(), "ExportGeschaeftsjahr").GetValue().empty()) {
        MessageBoxF(MB_ICONERROR, "Bitte geben Sie einen Wert für das Geschäftsjahr ein!");
        return FALSE;
    }
    return TRUE;
}
