// The online services as the application drives them: the update check.
// The application creates the module on the first check (through the
// factory the program registers, CQDLohnApp::SetOnlineServicesFactory),
// queues checks into it, polls its state while the progress dialog shows,
// takes its results in idle time and stops it at the end. The module (in
// online/) runs on a thread of its own; every member here is called on the
// user-interface thread, the state queries read values the module's thread
// writes as a whole.
#pragma once

#include "app/UpdateCheck.h"
#include "app/VKTTaskModule.h"

class COnlineServices : public CVKTTaskModule {
public:
    using CVKTTaskModule::CVKTTaskModule;

    // Queues a check (manual or automatic) unless one is outstanding; a
    // new check also withdraws an earlier SetDiscard.
    virtual void RequestUpdateCheck(BOOL manual) = 0;
    // 0 when no check is outstanding, else non-zero until its result is in.
    virtual ULONGLONG GetOutstandingRequest() const = 0;
    // The module's loop runs (its connection to the internet is ready).
    virtual BOOL IsRunning() const = 0;
    // Drops the result of the outstanding check when it arrives.
    virtual void SetDiscard() = 0;
    virtual BOOL PopResult(CUpdateCheckResult& result) = 0;
    virtual BOOL IsResultQueueEmpty() = 0;
};
