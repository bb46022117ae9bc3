// What the archive engine needs of the user interface while it writes or
// reads volumes: messages, the question for the next volume, the copy status
// window and the progress bar with its cancel checks. The engine builds every
// text itself; the host only shows it.
#pragma once

#include "platform/base/WinTypes.h"

#include <string>

class CBackupArchiveHost {
public:
    virtual ~CBackupArchiveHost() = default;

    // An error message (error icon, OK).
    virtual void ShowError(const std::string& text) = 0;
    // A request such as "Bitte Diskette 2 einlegen ..." (warning icon, OK and
    // Cancel); TRUE for OK.
    virtual BOOL AskOkCancel(const std::string& text) = 0;

    // Shows or updates the copy status window: caption ("Sicherung" or
    // "Rücksicherung"), the file copied from and the file copied to.
    virtual void ShowStatus(const std::string& caption, const std::string& from, const std::string& to) = 0;
    // Ends the status window and the progress bar.
    virtual void EndStatus() = 0;

    // The progress bar runs from 0 to `range`, one step per 4096 bytes.
    virtual void SetProgressRange(DWORD range) = 0;
    // Advances the bar by one; FALSE when the user cancelled (Escape).
    virtual BOOL StepProgress() = 0;
    // Dispatches waiting window messages, so that a cancel can be seen.
    virtual void PumpWaitingMessages() = 0;
    // The status window's cancel button was confirmed.
    virtual BOOL IsCancelled() = 0;
};
