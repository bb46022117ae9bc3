/*
 * Edits the record "Settings" and translates its export folder on the way in and out. InitDialog
 * replaces an empty folder by the default, and CanClose turns that default back into an empty
 * text, so both rely on the same m_strDefaultExportDir. The edit for the backup file is enabled or
 * disabled by the option UseConfiguredBackupFile, at the start and after each click on it.
 */
#include "dialogs/payroll/tools/EinstellungenDlg.h"

#include "app/QDLohnApp.h"
#include "db/DBData.h"
#include "db/TypePtr.h"
#include "util/Files.h"
#include "util/MessageBox.h"

#include <utility>

CEinstellungenDlg::CEinstellungenDlg(CDBData* pRecord, CWnd* pParent, std::string defaultExportDir)
    : CDBDlg(pRecord, pParent, FALSE, FALSE, FALSE), m_strDefaultExportDir(std::move(defaultExportDir))
{
    HandleCommand(IDC_EINST_FIXE_SICHERUNG, BN_CLICKED, [this] { OnFixeSicherung(); });
    HandleCommand(IDC_EINST_SICHERUNGSDATEI_SUCHEN, BN_CLICKED, [this] { OnSicherungsdateiSuchen(); });
    HandleCommand(IDC_EINST_EXPORTDIR_SUCHEN, BN_CLICKED, [this] { OnExportDirSuchen(); });
    HandleCommand(IDC_EINST_LAYOUTS_RUECKSETZEN, BN_CLICKED, [this] { OnLayoutsRuecksetzen(); });
}

BOOL CEinstellungenDlg::InitDialog()
{
    if (!CDBDlg::InitDialog())
        return FALSE;
    EnableControl(IDC_EINST_SICHERUNGSDATEI, CTypePtr<CBool>(GetRecord(), "UseConfiguredBackupFile").GetValue());
    CTypePtr<CBaseText> exportDir(GetRecord(), "ExportDir");
    if (exportDir.GetValue().empty()) {
        // The base InitDialog has already run, so the new value has to be brought to its control
        // separately.
        exportDir.SetValue(m_strDefaultExportDir);
        UpdateControl(FALSE, IDC_EINST_EXPORTDIR);
    }
    return TRUE;
}

void CEinstellungenDlg::OnFixeSicherung()
{
    // The click must reach the record first, because the next line reads the option from there and
    // would otherwise see the old state.
    UpdateControl(TRUE, IDC_EINST_FIXE_SICHERUNG);
    EnableControl(IDC_EINST_SICHERUNGSDATEI, CTypePtr<CBool>(GetRecord(), "UseConfiguredBackupFile").GetValue());
}

void CEinstellungenDlg::OnSicherungsdateiSuchen()
{
    BrowseFileForControl(FALSE, "Datei für Sichern/Wiederherstellen auswählen", "zirbobackup",
                         "zirbo Sicherungen (*.zirbobackup, *.qdb)|*.zirbobackup;*.qdb|Alle Dateien (*.*)|*.*|",
                         IDC_EINST_SICHERUNGSDATEI);
}

void CEinstellungenDlg::OnExportDirSuchen()
{
    BrowseFolderForControl("Basisverzeichnis für Exporte auswählen:", IDC_EINST_EXPORTDIR);
}

void CEinstellungenDlg::OnLayoutsRuecksetzen()
{
    ResetListLayouts();
    ResetDialogSizes();
    MessageBoxF(MB_ICONINFORMATION, "Spaltenbreiten und Dialoggrößen wurden rückgesetzt ...");
    FocusOk();
}

void CEinstellungenDlg::OnStandard()
{
    // No is the default button, so a hasty Enter resets nothing.
    if (MessageBoxF(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2,
                    "Sind Sie sicher, dass Sie alle Einstellungen auf die Standard-Werte rücksetzen wollen?") ==
        IDYES) {
        if (CQDLohnApp* app = GetQDLohnApp())
            app->ResetUserSettings();
        // The reset works behind the controls, so they are refilled from the record; the backup
        // file edit is then disabled directly, without reading the option again.
        UpdateAllData(FALSE);
        EnableControl(IDC_EINST_SICHERUNGSDATEI, FALSE);
    }
    FocusOk();
}

BOOL CEinstellungenDlg::CanClose()
{
    CTypePtr<CBaseText> exportDir(GetRecord(), "ExportDir");
    if (!exportDir.GetValue().empty()) {
        // Both sides get their trailing separator before they are compared. With the default
        // "/exp/", an entered "/exp" becomes "/exp/" and is stored empty, while "/data" is stored
        // as "/data/".
        const std::string folder = EnsureTrailingBackslash(exportDir.GetValue());
        exportDir.SetValue(folder == EnsureTrailingBackslash(m_strDefaultExportDir) ? std::string() : folder);
    }
    // The option is useless without a file name, so this combination keeps the dialog open; with
    // the option off, an empty name is accepted.
    if (CTypePtr<CBool>(GetRecord(), "UseConfiguredBackupFile").GetValue() &&
        CTypePtr<CBaseText>(GetRecord(), "ConfiguredBackupFile").GetValue().empty()) {
        ShowControlError("Es muss ein Wert für 'Sicherungsdatei' eingeben werden, wenn die Option 'Fixe Datei für "
                         "Sicherung/Wiederherstellung verwenden' aktiviert ist!",
                         IDC_EINST_FIXE_SICHERUNG);
        return FALSE;
    }
    return TRUE;
}

void CEinstellungenDlg::FocusOk()
{
    if (CWnd* pOk = GetDlgItem(IDOK))
        SetFocusTo(pOk);
}
