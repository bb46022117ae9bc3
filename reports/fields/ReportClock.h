// The clock of the report fields and the counters of the reference
// numbers, handed to the main view so that references are reproducible
// where a test fixes them.
//
// The view takes the local time of the system and keeps its own counters
// unless it is given others (CMainView::SetReportClock,
// CMainView::GetReferenceCounters). The counters live as long as the view,
// which is the program run: they are shared by every report and export and
// never reset.
#pragma once

#include "platform/base/WinTypes.h"
#include "values/DateTime.h"

class CReportClock {
public:
    virtual ~CReportClock() = default;
    // The local time, milliseconds included.
    virtual CDateTime Now() = 0;
    // Lets the given milliseconds pass.
    virtual void Wait(DWORD nMilliseconds) = 0;
};

// The system's local time.
class CSystemReportClock final : public CReportClock {
public:
    CDateTime Now() override;
    void Wait(DWORD nMilliseconds) override;
};

// The two counters of the reference numbers: social insurance and tax
// office, each counting 1 to 999999 and then from 1 again.
struct CReferenceCounters {
    LONG nSV = 0;
    LONG nFA = 0;
};
