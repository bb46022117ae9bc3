// The base of tests that show the window model with real widgets: wx is
// started once per test program under the X server of the test run, each
// test gets a fresh wx host with an empty message queue, and a test without
// a display is skipped. Screenshots go to build/screenshots.
#pragma once

#include "platform/ui/MessageQueue.h"
#include "platform/wx/WxHost.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class WxTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "zirbo-test";
        static char* argv[] = {name, nullptr};
        Ready() = std::getenv("DISPLAY") && WxInitialize(argc, argv);
    }
    void SetUp() override
    {
        if (!Ready())
            GTEST_SKIP() << "kein Bildschirm (DISPLAY) für die Oberfläche";
        CMessageQueue::Get().Reset();
        host = std::make_unique<CWxHost>();
        SetHost(host.get());
    }
    void TearDown() override
    {
        SetHost(nullptr);
        host.reset();
    }

    // The path of a screenshot of that name (the folder is made).
    static std::string Shot(const char* name)
    {
        const std::filesystem::path shots = std::filesystem::path(ZIRBO_BUILD_DIR) / "screenshots";
        std::filesystem::create_directories(shots);
        return (shots / name).string();
    }
    // Layout faults one a line, for comparing with "".
    static std::string Joined(const std::vector<std::string>& faults)
    {
        std::string text;
        for (const std::string& fault : faults)
            text += fault + "\n";
        return text;
    }

    static bool& Ready()
    {
        static bool ready = false;
        return ready;
    }

    std::unique_ptr<CWxHost> host;
};
