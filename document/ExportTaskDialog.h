// CExportTaskDialog: the question after an export file or a backup was
// written. It says where the file is and offers one follow-up action, which
// the caller carries out:
//   2233 start the social-insurance transfer program with the file (only
//        where the caller offers it),
//   2234 copy the file's path to the clipboard,
//   2235 show the file in the file manager,
//   2236 nothing.
// The choice is remembered per kind of file (user settings, section
// "Settings", value "ExportAction" + kind: "E", "C", "X" or "N") when the
// user leaves the box "Diese Einstellung speichern ..." ticked, and it is the
// preselected action next time. A click on another action unticks the box, a
// click on the preselected one ticks it again.
#pragma once

#include "platform/ui/Host.h"

#include <string>

class CWnd;

constexpr int IDC_EXPORT_ACTION_TRANSFER = 2233;
constexpr int IDC_EXPORT_ACTION_COPY_PATH = 2234;
constexpr int IDC_EXPORT_ACTION_SHOW_FILE = 2235;
constexpr int IDC_EXPORT_ACTION_NONE = 2236;

class CExportTaskDialog {
public:
    // protocolFolder empty: no word about a protocol copy.
    CExportTaskDialog(CWnd* pParent, const std::string& kind, int defaultAction, const std::string& adjective,
                      const std::string& groupText, const std::string& filePath, BOOL transferOption,
                      BOOL protocolWritten = FALSE, const std::string& protocolFolder = std::string(),
                      const std::string& protocolName = std::string(),
                      const std::string& protocolError = std::string());

    // The caller may replace these before DoModal.
    void SetMainIcon(UINT icon) { m_dialog.mainIcon = icon; }
    void SetMainInstruction(const std::string& text) { m_dialog.mainInstruction = text; }
    void SetContent(const std::string& text) { m_dialog.content = text; }
    const std::string& GetContent() const { return m_dialog.content; }

    // IDOK with the chosen action readable, or IDCANCEL (nothing stored).
    INT_PTR DoModal();
    int GetSelectedRadioButton() const { return m_nSelected; }
    int GetDefaultAction() const { return m_nDefaultAction; }

private:
    CWnd* m_pParent;
    std::string m_valueName;
    BOOL m_bTransferOption;
    int m_nDefaultAction;
    int m_nSelected = 0;
    TaskDialogDesc m_dialog;
};
