// The home of a set-up test: the program's folders (ZIRBO_HOME), the
// user's home with its desktop folders and the system's data folder, all in
// a fresh folder; the headless host answers and records the messages.
#pragma once

#include "platform/registry/Folders.h"
#include "platform/registry/Registry.h"
#include "tests/support/ScriptedHost.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

class SetupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        namespace fs = std::filesystem;
        for (const char* folder : {"home", "user", "user/.local/share", "user/.config", "system"})
            fs::create_directories(Path(folder));
        ::setenv("ZIRBO_HOME", Path("home").c_str(), 1);
        ::setenv("HOME", Path("user").c_str(), 1);
        ::setenv("XDG_DATA_HOME", Path("user/.local/share").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", Path("user/.config").c_str(), 1);
        ::setenv("XDG_DATA_DIRS", Path("system").c_str(), 1);
        SetHost(&host);
    }
    void TearDown() override { SetHost(nullptr); }

    std::string Path(const std::string& relative) const { return m_folder.File(relative); }

    static void Write(const std::string& path, const std::string& text)
    {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    static std::string Read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The messages shown, one a line.
    std::string Messages() const
    {
        std::string text;
        for (const MessageRecord& m : host.Messages())
            text += m.text + "\n";
        return text;
    }

    CScriptedHost host;

private:
    CTempFolder m_folder;
};
