// A worker-thread module of the program (the online services are one). A
// running module is registered under its name in the application's
// task-module map (CQDLohnApp::AddTaskModule) and removed when it stops.
#pragma once

#include <string>
#include <thread>

// Set at start: task modules and internet requests leave their timing start
// values at 0 instead of reading the performance counter.
extern int g_bNoPerfTiming;

class CVKTTaskModule {
public:
    virtual ~CVKTTaskModule() = default;
    virtual const std::string& GetModuleName() const = 0;
    // The id of the module's worker thread (default-constructed while none runs).
    virtual std::thread::id GetThreadId() const = 0;
};
