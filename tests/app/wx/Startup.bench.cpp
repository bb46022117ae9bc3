// The start-up of the program to its mapped main window, as `make run`
// starts it on a fresh home (no file opened), against a bare wx program
// whose main window has more menus than the program's, a tool bar and a
// status bar (tests/app/wx/bare): each started in a process of its own on
// the run's X server, the two taking turns, until the X server maps a window
// of the size of a main window. Then the process's CPU time (user and
// system, all threads) and the wall time since the start are taken, the
// libraries it has loaded counted, and the process ended. The closing table
// shows the program's CPU time over the bare program's (goal: at most 1.2)
// and the wall times beside them.
//
// Needs a display: `make bench` runs the bench programs under Xvfb.
#include "tests/support/BenchSupport.h"

#include <X11/Xlib.h>
#include <benchmark/benchmark.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int kTurns = 7;
// A main window (the splash and the like are smaller).
constexpr int kMainWindowWidth = 600;

// The process's CPU time so far (user and system of all its threads).
double ProcessCpuSeconds(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // After the command's closing parenthesis: state, then fields 4 to 15.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    unsigned long long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14)
            utime = std::stoull(field);
        if (i == 15)
            stime = std::stoull(field);
    }
    return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The shared libraries the process has mapped.
size_t LibraryCount(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/maps");
    std::set<std::string> libraries;
    for (std::string line; std::getline(in, line);) {
        const size_t slash = line.find('/');
        if (slash != std::string::npos && line.find(".so", slash) != std::string::npos)
            libraries.insert(line.substr(slash));
    }
    return libraries.size();
}

struct TStart {
    TBenchZeit zeit;
    size_t libraries = 0;
};

// Starts the program with its arguments in a fresh home and waits for its
// main window on the screen.
TStart StartAndWait(Display* display, const std::vector<std::string>& command)
{
    // The program's own folders fresh for every start; the desktop's (the
    // font cache among them) the bench program's own, warm after the first
    // start.
    const fs::path desktop = fs::temp_directory_path() / ("zirbo-startup-" + std::to_string(getpid()));
    const fs::path home = desktop / "home";
    fs::remove_all(home);
    fs::create_directories(home);
    std::vector<std::string> environment = {"ZIRBO_HOME=" + home.string(), "GSETTINGS_BACKEND=memory",
                                            "XDG_CONFIG_HOME=" + (desktop / "xdg-config").string(),
                                            "XDG_DATA_HOME=" + (desktop / "xdg-data").string(),
                                            "XDG_CACHE_HOME=" + (desktop / "xdg-cache").string()};
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        if (!entry.starts_with("ZIRBO_HOME=") && !entry.starts_with("XDG_") && !entry.starts_with("GSETTINGS_"))
            environment.push_back(entry);
    }
    std::vector<char*> argv, envp;
    for (const std::string& a : command)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (const std::string& e : environment)
        envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);

    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, True);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0)
        throw std::runtime_error(std::string("cannot start ") + argv[0]);
    TStart result;
    bool mapped = false;
    while (!mapped) {
        if (std::chrono::steady_clock::now() - start > std::chrono::seconds(60))
            break;
        while (XPending(display) && !mapped) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != MapNotify)
                continue;
            XWindowAttributes attributes;
            if (XGetWindowAttributes(display, event.xmap.window, &attributes) && attributes.width >= kMainWindowWidth)
                mapped = true;
        }
        if (!mapped)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    result.zeit.Wand = BenchSeconds(std::chrono::steady_clock::now() - start);
    result.zeit.Cpu = ProcessCpuSeconds(pid);
    result.libraries = LibraryCount(pid);
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    XSelectInput(display, DefaultRootWindow(display), NoEventMask);
    fs::remove_all(home);
    if (!mapped)
        throw std::runtime_error(std::string("no main window of ") + argv[0]);
    return result;
}

void BM_StartUp(benchmark::State& state)
{
    Display* display = std::getenv("DISPLAY") ? XOpenDisplay(nullptr) : nullptr;
    if (!display) {
        state.SkipWithError("no display (DISPLAY)");
        return;
    }
    CBenchTimes turns;
    size_t programLibraries = 0, bareLibraries = 0;
    try {
        // A first start of each, not counted, fills the desktop's caches.
        StartAndWait(display, {ZIRBO_PROGRAM});
        StartAndWait(display, {ZIRBO_BARE_FRAME});
        for (auto _ : state) {
            for (int turn = 0; turn < kTurns; ++turn) {
                const TStart program = StartAndWait(display, {ZIRBO_PROGRAM});
                const TStart bare = StartAndWait(display, {ZIRBO_BARE_FRAME});
                turns.Add(program.zeit, bare.zeit);
                programLibraries = program.libraries;
                bareLibraries = bare.libraries;
            }
        }
    } catch (const std::exception& e) {
        XCloseDisplay(display);
        state.SkipWithError(e.what());
        return;
    }
    XCloseDisplay(display);
    fs::remove_all(fs::temp_directory_path() / ("zirbo-startup-" + std::to_string(getpid())));
    state.counters["program_libraries"] = static_cast<double>(programLibraries);
    state.counters["bare_libraries"] = static_cast<double>(bareLibraries);
    state.SetLabel("turns in ms, program/bare: " + turns.Text());
    BenchTableRows("start-up to the mapped main window (bare: a wx frame with more menus)", turns, "<= 1.2x");
}

}  // namespace

BENCHMARK(BM_StartUp)->Iterations(1)->Unit(benchmark::kMillisecond);
