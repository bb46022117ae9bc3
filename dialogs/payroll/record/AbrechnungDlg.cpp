#include "dialogs/payroll/record/AbrechnungDlg.h"

#include "app/QDLohnApp.h"
#include "db/DBData.h"
#include "db/DBDataList.h"
#include "db/TableIds.h"
#include "db/TypePtr.h"
#include "dialogs/payroll/record/AbrechnungFunktionen.h"
#include "dialogs/payroll/record/AbrechnungStammDlg.h"
#include "dialogs/payroll/record/RecordTemplates.h"
#include "forms/ListWrapper.h"
#include "payroll/AbrechnungSpeichern.h"
#include "payroll/Dienstverhaeltnis.h"
#include "payroll/Grundlagen.h"
#include "payroll/StandardLohnarten.h"
#include "util/MessageBox.h"
#include "values/FormatSafe.h"

namespace {

CQDLohnApp& App()
{
    return *GetQDLohnApp();
}

LONG Lies(CDBData* record, const char* name)
{
    const CTypePtr<CKey> field(record, name);
    return field.IsEmpty() ? 0 : static_cast<LONG>(field);
}

std::string Monatstext(CDBData* record, const char* name)
{
    return CTypePtr<CSDate>(record, name).GetValue().FormatMonthName(TRUE);
}

// A record of 2019 on calculated before the mBGM rows gets its basis
// copied again, or stays read-only.
BOOL CheckAlteVersion(CDBData* abrechnung, BOOL& readOnly)
{
    const CTypePtr<CSDate> monat(abrechnung, "Monat");
    if (monat.GetValue().m_nYear < 2019 || Lies(abrechnung, "Version") >= ABRECHNUNG_VERSION_MBGM)
        return TRUE;
    CDBData* dienstnehmer = FindDBData(DBID_DIENSTNEHMER);
    if (!dienstnehmer || CTypePtr<CKey>(dienstnehmer, "Beschaeftigungsgruppe").IsEmpty()) {
        MessageBoxF(MB_ICONINFORMATION, "Bevor Sie diese Abrechnung bearbeiten können, müssen Sie zuerst die "
                                        "Beschäftigungsgruppe für diesen Dienstnehmer setzen (z.B. mit Extras - "
                                        "mBGM-Umstellung)!");
        readOnly = TRUE;
        return TRUE;
    }
    if (MessageBoxF(MB_ICONQUESTION | MB_YESNO, "Damit Sie diese Abrechnung bearbeiten können, müssen die "
                                                "Berechnungsgrundlagen neu kopiert werden.\n\nWollen Sie dies jetzt "
                                                "durchführen?") != IDYES) {
        readOnly = TRUE;
        return TRUE;
    }
    return CopyGrundlagenFromStamm(FALSE);
}

}  // namespace

LONG CountAbrechnungenMonat(CDBData* pAbrechnung, LONG einAustrittNr)
{
    CDBData abrechnungen(DBID_ABRECHNUNG, pAbrechnung->GetDatabase());
    const CTypePtr<CSDate> monat(App().GetPeriod());
    if (!abrechnungen.Open() ||
        !abrechnungen.SetFilter(FormatSafe("Monat = %s AND AufrollungAbrechnungNr IS NULL AND EinAustrittNr IN "
                                           "(SELECT EinAustrittNr FROM EinAustritt WHERE DienstnehmerNr = (SELECT "
                                           "DienstnehmerNr FROM EinAustritt WHERE EinAustrittNr = %ld))",
                                           monat.GetSQLText().c_str(), static_cast<long>(einAustrittNr)),
                                 TRUE))
        return 0;
    LONG anzahl = 0;
    for (BOOL ok = abrechnungen.MoveFirst(); ok && !abrechnungen.IsEOF(); ok = abrechnungen.MoveNext())
        ++anzahl;
    return anzahl;
}

BOOL OpenAbrechnungStammDlg(BOOL bNew, CDBData* pAbrechnung, CWnd* pParent, const CDialogRegistry* pRegistry)
{
    if (bNew) {
        CTypePtr<CSDate>(pAbrechnung, "Monat") = App().GetPeriod();
        CTypePtr<CByte>(pAbrechnung, "TETage") = 0;
        if (!CopyGrundlagenFromStamm(FALSE) || !CreateStandardLohnarten(FALSE, FALSE))
            return FALSE;
    }
    BOOL readOnly = App().IsPeriodClosed();
    if (!readOnly) {
        if (!CTypePtr<CSDate>(pAbrechnung, "AufgerolltMonat").IsEmpty()) {
            MessageBoxF(MB_ICONINFORMATION,
                        "Die Abrechnung wurde bereits im %s aufgerollt und kann daher nicht mehr verändert werden!",
                        Monatstext(pAbrechnung, "AufgerolltMonat").c_str());
            readOnly = TRUE;
        } else if (Lies(pAbrechnung, "OrigAbrechnungNrUEL") != 0) {
            MessageBoxF(MB_ICONINFORMATION,
                        "Die Abrechnung ist eine Folgeabrechnung und kann daher nicht verändert werden!");
            readOnly = TRUE;
        }
    }
    if (!readOnly && !bNew && !CheckAlteVersion(pAbrechnung, readOnly))
        return FALSE;
    if (!readOnly && !bNew)
        readOnly = IsMBGMLocked(Lies(pAbrechnung, "AbrechnungNr"), FALSE);
    return RunAbrechnungStammDlg(pAbrechnung, pParent, readOnly, pRegistry) == IDOK;
}

// ---- CAbrechnungDlg ---------------------------------------------------------------------------------

CAbrechnungDlg::CAbrechnungDlg(CDBData* pForm, CWnd* pParent, const CDialogRegistry* pRegistry)
    : CAbrechnungBaseDlg(pForm, pParent), m_pRegistry(pRegistry)
{
    HandleCommand(IDC_ABR_AUFROLLUNG, BN_CLICKED, [this] {
        OnAufrollung();
        UpdateControls(TRUE);
    });
}

BOOL CAbrechnungDlg::InitDialog()
{
    InitTitleAndCasualBox("Manuelle Abrechnung");
    if (App().IsPeriodClosed())
        SetDlgItemText(IDC_DB_EDIT, "A&nzeigen");
    return CAbrechnungBaseDlg::InitDialog();
}

void CAbrechnungDlg::ReleaseEmployeeLock()
{
    if (CDBData* dienstnehmer = FindDBData(DBID_DIENSTNEHMER))
        dienstnehmer->MoveFirst();
}

BOOL CAbrechnungDlg::CanDeleteRecord()
{
    CDBData* abrechnung = GetListDataRecord();
    CDBData* einAustritt = FindDBData(DBID_EINAUSTRITT);
    CDBData* dienstnehmer = FindDBData(DBID_DIENSTNEHMER);
    if (!abrechnung || !einAustritt || !dienstnehmer)
        return FALSE;
    auto position = [&]() {
        return einAustritt->SeekKey(Lies(abrechnung, "EinAustrittNr")) &&
               dienstnehmer->SeekKey(Lies(einAustritt, "DienstnehmerNr"));
    };
    if (!position() || IsMBGMLocked(Lies(abrechnung, "AbrechnungNr"), TRUE))
        return FALSE;
    if (!position() || !dienstnehmer->Edit())
        return FALSE;
    return CanDeleteAbrechnung(abrechnung);
}

BOOL CAbrechnungDlg::CanModifyList()
{
    OnRefreshTimer();
    CDBData* abrechnung = GetListDataRecord();
    if (!abrechnung)
        return FALSE;
    CListWrapper list = GetRecordList();
    const int row = list.GetCurSel();
    LONG einAustrittNr = 0;
    if (IsAdding()) {
        if (row == -1)
            return FALSE;
        const LONG key = list.GetItemData(row);
        if (key < 0) {
            einAustrittNr = -key - 1;
        } else {
            if (MessageBoxF(MB_ICONQUESTION | MB_YESNO | MB_DEFBUTTON2,
                            "Es existiert bereits eine Abrechnung für diesen Dienstnehmer für dieses Monat!\n\nWollen "
                            "Sie eine weitere Abrechnung erstellen?") != IDYES)
                return FALSE;
            if (!abrechnung->SeekKey(key))
                return FALSE;
            if (!CTypePtr<CSDate>(abrechnung, "AufgerolltMonat").IsEmpty()) {
                MessageBoxF(MB_ICONERROR,
                            "Die bestehende Abrechnung dieses Dienstnehmers wurde bereits im %s aufgerollt!\nEs kann "
                            "daher keine zusätzliche Abrechnung für dieses Monat erstellt werden ...",
                            Monatstext(abrechnung, "AufgerolltMonat").c_str());
                return FALSE;
            }
            einAustrittNr = Lies(abrechnung, "EinAustrittNr");
        }
        SetPreset(abrechnung->FindField("EinAustrittNr"), einAustrittNr);
    } else {
        einAustrittNr = Lies(abrechnung, "EinAustrittNr");
    }
    if (!SeekEinAustritt(einAustrittNr, TRUE, App().GetPeriod()))
        return FALSE;
    if (!App().IsPeriodClosed()) {
        CDBData* dienstnehmer = FindDBData(DBID_DIENSTNEHMER);
        if (!dienstnehmer || !dienstnehmer->Edit())
            return FALSE;
    }
    return TRUE;
}

BOOL CAbrechnungDlg::OnBeforeSave()
{
    return LinkMarkedRowsToAbrechnung(Lies(GetListDataRecord(), "AbrechnungNr"));
}

BOOL CAbrechnungDlg::OnAfterSave()
{
    return CheckPayrollAfterSave(GetListDataRecord(), FALSE, FALSE);
}

BOOL CAbrechnungDlg::OnListDblClk()
{
    CListWrapper list = GetRecordList();
    m_bRowActive = IsRowActive(list, list.GetCurSel());
    if (IsCommandEnabled(IDC_DB_EDIT))
        OnEditRecord();
    else if (IsCommandEnabled(IDC_DB_NEW))
        OnNewRecord();
    return TRUE;
}

BOOL CAbrechnungDlg::OnListReturn()
{
    return OnListDblClk();
}

void CAbrechnungDlg::UpdateButtons()
{
    CAbrechnungBaseDlg::UpdateButtons();
    EnableControl(IDC_ABR_AUFROLLUNG, IsCommandEnabled(IDC_DB_EDIT));
}

BOOL CAbrechnungDlg::IsCommandEnabled(UINT nCommand)
{
    if ((nCommand == IDC_DB_NEW || nCommand == IDC_DB_DELETE || nCommand == IDC_DB_DELETE_ALL) &&
        App().IsPeriodClosed())
        return FALSE;
    return CAbrechnungBaseDlg::IsCommandEnabled(nCommand);
}

BOOL CAbrechnungDlg::EditRecordDialog()
{
    return OpenAbrechnungStammDlg(IsAdding(), GetListDataRecord(), this, m_pRegistry);
}

void CAbrechnungDlg::OnNewRecord()
{
    CAbrechnungBaseDlg::OnNewRecord();
    ReleaseEmployeeLock();
}

void CAbrechnungDlg::OnEditRecord()
{
    CAbrechnungBaseDlg::OnEditRecord();
    ReleaseEmployeeLock();
}

void CAbrechnungDlg::OnDeleteRecord()
{
    CDBData* abrechnung = GetListDataRecord();
    CListWrapper list = GetRecordList();
    const int row = list.GetCurSel();
    if (!abrechnung || row == -1 || !abrechnung->SeekKey(list.GetItemData(row)))
        return;
    const LONG einAustrittNr = Lies(abrechnung, "EinAustrittNr");
    if (DeleteRecord()) {
        if (CountAbrechnungenMonat(abrechnung, einAustrittNr) > 0)
            MessageBoxF(MB_ICONINFORMATION, "Bitte überprüfen Sie die weiteren Abrechnungen dieses Dienstnehmers im "
                                            "aktuellen Monat, damit AV-Beiträge und diverse Freibeträge richtig "
                                            "berechnet werden!");
    }
    ReleaseEmployeeLock();
}

// The retro-calculation dialogs are not part of this program yet: the
// command stops after the checks that need none of them.
void CAbrechnungDlg::OnAufrollung()
{
    if (App().GetPeriod().m_nMonth == 1) {
        MessageBoxF(MB_ICONINFORMATION, "Im Jänner können keine Aufrollungen durchgeführt werden!");
        return;
    }
    MessageBoxF(MB_ICONINFORMATION, "Die Aufrollung ist in dieser Programmversion noch nicht verfügbar.");
}
