// CEinstellungenDlg: the per-user program settings (template 239
// "Einstellungen") over the registry-backed record "Settings"; the caller
// reads the record from the registry before and writes it back after OK.
//
// The export folder shows the installation's default export folder while
// none is stored, and a folder equal to that default is stored empty, so
// the default keeps following the installation. Folders compare as the
// file system does, case-sensitively, with or without their trailing "/".
// The reset of column widths and dialog sizes takes effect at once and is
// not undone by Cancel.
#pragma once

#include "forms/DBDlg.h"

#include <string>

enum : UINT {
    IDC_EINST_RETURN = 1509,
    IDC_EINST_CHECKBOX_MODE = 1535,
    IDC_EINST_FIXE_SICHERUNG = 1511,
    IDC_EINST_SICHERUNGSDATEI = 1512,
    IDC_EINST_SICHERUNGSDATEI_SUCHEN = 1514,
    IDC_EINST_ONLINE_AUS = 2230,
    IDC_EINST_ONLINE_HTTP = 2231,
    IDC_EINST_EXPORTDIR = 2239,
    IDC_EINST_EXPORTDIR_SUCHEN = 2240,
    IDC_EINST_LAYOUTS_RUECKSETZEN = 1529,
};

class CEinstellungenDlg : public CDBDlg {
public:
    // defaultExportDir: the installation's export folder, with its trailing "/".
    CEinstellungenDlg(CDBData* pRecord, CWnd* pParent, std::string defaultExportDir);

    BOOL InitDialog() override;
    BOOL CanClose() override;
    void OnStandard() override;

    void OnFixeSicherung();
    void OnSicherungsdateiSuchen();
    void OnExportDirSuchen();
    void OnLayoutsRuecksetzen();

private:
    void FocusOk();
    std::string m_strDefaultExportDir;
};
