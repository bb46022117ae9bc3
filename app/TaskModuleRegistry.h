// CTaskModuleRegistry: the map of running task modules (CVKTTaskModule),
// which the application keeps under their names. Both calls are safe from
// any thread; FALSE for no module.
#pragma once

#include "platform/base/WinTypes.h"

class CVKTTaskModule;

class CTaskModuleRegistry {
public:
    virtual BOOL AddTaskModule(CVKTTaskModule* module) = 0;
    virtual BOOL UnregisterTaskModule(CVKTTaskModule* module) = 0;

protected:
    ~CTaskModuleRegistry() = default;
};
