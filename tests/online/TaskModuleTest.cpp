// The worker-thread module: registration under its name, one thread per
// module, the exit codes of a normal, a throwing and an abandoned thread,
// and the stop event that ends a well-behaved one.
#include "app/VKTTaskModule.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>

namespace {

class CNameRegistry : public CTaskModuleRegistry {
public:
    BOOL AddTaskModule(CVKTTaskModule* module) override
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_names.insert(module->GetModuleName());
        return TRUE;
    }
    BOOL UnregisterTaskModule(CVKTTaskModule* module) override
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_names.erase(module->GetModuleName()) ? TRUE : FALSE;
    }
    std::set<std::string> Names()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_names;
    }

private:
    std::mutex m_lock;
    std::set<std::string> m_names;
};

// Runs its work on the thread: by default it waits for the stop event.
class CTestModule : public CVKTTaskModule {
public:
    CTestModule(CTaskModuleRegistry* registry, std::function<int(CTestModule&)> work)
        : CVKTTaskModule(registry, "TestModule", FALSE), m_work(std::move(work))
    {
    }
    ~CTestModule() override { StopModule(); }
    int ThreadProc() override
    {
        ++m_runs;
        return m_work(*this);
    }
    std::atomic<int> m_runs{0};

private:
    std::function<int(CTestModule&)> m_work;
};

int WaitForStop(CTestModule& module)
{
    module.GetStopEvent()->Wait(INFINITE);
    return 7;
}

TEST(TaskModuleTest, AModuleRegistersRunsOneThreadAndEndsWhenAskedToStop)
{
    CNameRegistry registry;
    CTestModule module(&registry, WaitForStop);
    EXPECT_TRUE(registry.Names().empty());  // registered by InitModule, not before
    ASSERT_TRUE(module.InitModule());
    EXPECT_FALSE(module.InitModule());  // one thread only
    EXPECT_EQ(registry.Names(), std::set<std::string>{"TestModule"});
    EXPECT_TRUE(module.StopModule());
    EXPECT_TRUE(module.IsThreadFinished());
    EXPECT_FALSE(module.IsThreadAbandoned());
    EXPECT_EQ(module.GetExitCode(), 7);
    EXPECT_EQ(module.m_runs, 1);
    EXPECT_TRUE(registry.Names().empty());
}

TEST(TaskModuleTest, AThreadProcedureThatThrowsEndsWithExitCodeMinusTwo)
{
    CNameRegistry registry;
    CTestModule module(&registry, [](CTestModule&) -> int { throw std::runtime_error("kaputt"); });
    ASSERT_TRUE(module.InitModule());
    ASSERT_EQ(module.GetThreadHandle()->Wait(INFINITE), WAIT_OBJECT_0);
    EXPECT_TRUE(module.IsThreadFinished());
    EXPECT_EQ(module.GetExitCode(), CVKTTaskModule::kExitThrown);
}

TEST(TaskModuleTest, AThreadThatIgnoresTheStopIsAbandonedAsFinishedWithExitCode200)
{
    CNameRegistry registry;
    CEvent letGo(true, false);
    auto module = std::make_unique<CTestModule>(&registry, [&letGo](CTestModule&) {
        letGo.Wait(INFINITE);  // deaf to the stop event
        return 0;
    });
    ASSERT_TRUE(module->InitModule());
    module->GetStopEvent()->Set();
    // The wait of StopModule, shortened.
    EXPECT_TRUE(module->WaitForThread(50));
    EXPECT_TRUE(module->IsThreadAbandoned());
    EXPECT_TRUE(module->IsThreadFinished());
    EXPECT_EQ(module->GetExitCode(), CVKTTaskModule::kExitAbandoned);
    EXPECT_TRUE(module->StopModule());  // nothing more to wait for
    // The thread runs out on its own later and changes nothing.
    CEvent* ended = module->GetThreadHandle();
    letGo.Set();
    ASSERT_EQ(ended->Wait(INFINITE), WAIT_OBJECT_0);
    EXPECT_EQ(module->GetExitCode(), CVKTTaskModule::kExitAbandoned);
}

}  // namespace
