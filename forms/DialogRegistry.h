// CDialogRegistry: the dialogs that the main view opens, by dialog id (the
// id of the record the dialog is built on). Each dialog folder registers its
// own factories (RegisterMasterDialogs, RegisterPayrollDialogs); the view
// owns one registry and asks it. A command whose dialog is not registered
// stays greyed, so the menus show what the program can do.
//
// A factory builds the dialog on the request's record and parent, runs it
// modally and returns the dialog's result (IDOK, IDCANCEL or a custom end
// code). Tests register recorders in place of dialogs; registering an id
// again replaces its factory.
#pragma once

#include "platform/base/WinTypes.h"

#include <functional>
#include <map>
#include <string>
#include <utility>

class CDBData;
class CDBRowList;
class CDateTime;
class CWnd;
class CNrSelection;

// What the opener hands to a dialog: its record and parent, and the few
// extra arguments some dialogs take. The main view passes a selection only
// to the automatic payroll (record 140 with a selection is the automatic
// payroll's list, without one the manual payroll's), the mode 1 to the
// notifications (236) and the flag to the company (192) when it is opened
// to choose the tax office. The retro-calculation list (155) reports its
// start month through pMonth; the pay distribution (310) prepares a casual
// worker's payroll record (new with bFlag, the day count in nMode) and fills
// pRows with the lines it was confirmed with.
struct CDialogRequest {
    CDBData* pRecord = nullptr;
    CWnd* pParent = nullptr;
    CNrSelection* pSelection = nullptr;
    int nMode = 0;
    BOOL bFlag = FALSE;
    CDateTime* pMonth = nullptr;
    CDBRowList* pRows = nullptr;
};

using DialogFactory = std::function<INT_PTR(const CDialogRequest&)>;

// The casual workers' registration exports that the month dialog and the BV
// correction start through the registry.
enum class CasualExport { AnAbmeldung, StornoAnAbmeldung, MindestangabenAnmeldung, StornoMindestangabenAnmeldung };

class CDialogRegistry {
public:
    void Register(UINT nDialogId, DialogFactory factory);
    BOOL IsRegistered(UINT nDialogId) const;
    // Takes the dialog away again; its command is greyed from then on.
    void Unregister(UINT nDialogId) { m_factories.erase(nDialogId); }
    // Runs the dialog registered under the id; -1 when there is none.
    INT_PTR Run(UINT nDialogId, const CDialogRequest& request) const;

    // The main view's cancellation run of the monthly contribution-basis
    // report for one employee (command id, "surname first name"), which
    // the payroll-record dialogs offer on a reported record. Empty: the
    // program offers nothing to cancel with.
    using MBGMStornoRun = std::function<void(int, const std::string&)>;
    void SetMBGMStornoRun(MBGMStornoRun run) { m_mbgmStornoRun = std::move(run); }
    const MBGMStornoRun& GetMBGMStornoRun() const { return m_mbgmStornoRun; }

    // The main view's casual workers' exports (which, the selector: -1 from
    // the month dialog, 65210 and 65209 from the BV correction). Empty: the
    // program has no such exports.
    using CasualExportRun = std::function<void(CasualExport, int)>;
    void SetCasualExportRun(CasualExportRun run) { m_casualExportRun = std::move(run); }
    const CasualExportRun& GetCasualExportRun() const { return m_casualExportRun; }

private:
    std::map<UINT, DialogFactory> m_factories;
    MBGMStornoRun m_mbgmStornoRun;
    CasualExportRun m_casualExportRun;
};
