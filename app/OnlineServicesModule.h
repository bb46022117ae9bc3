// The update-check module as the application drives it: created on the
// first check, started, asked to queue automatic checks, polled on idle for
// finished results and stopped at the end. The online services implement it;
// until they are registered (CQDLohnApp::SetOnlineServicesFactory) the
// program makes no update check.
#pragma once

#include "app/VKTTaskModule.h"
#include "platform/base/WinTypes.h"

class COnlineServicesModule : public CVKTTaskModule {
public:
    // Starts the worker; FALSE when it cannot run.
    virtual BOOL StartModule() = 0;
    virtual void StopModule() = 0;
    // A check of the kind (1 manual, 3 automatic) is waiting or running.
    virtual BOOL IsCheckPending() const = 0;
    virtual BOOL QueueUpdateCheck(int kind) = 0;
    // Hands over one finished result, if there is one (the module shows it).
    virtual BOOL ProcessResult() = 0;
};
