// What the on-demand benchmarks share (header only, for the bench programs):
//
// - CBareConnection: the bare side of a comparison, a plain engine
//   connection given the program's own connection settings (the collation
//   and functions every connection registers, and the pragmas of
//   kDaoConnectionPragmas), so that both sides keep the same pages in memory
//   and journal the same way;
// - CBenchUhr: the wall time and the process's CPU time of one timed
//   stretch; on a machine that other builds share, the wall time grows with
//   their load while the CPU time stays what the stretch itself costs;
// - CBenchTurns: the turns of one comparison. The program side and the bare
//   side take turns (program, bare, program, bare, ...), so that a change
//   of the machine's load meets both sides of a pair alike; each pair gives
//   a ratio, program over bare;
// - BenchCopyFile: a copy of a seeded file for one turn, on the disk before
//   the turn begins. A fresh copy is otherwise still in the system's cache,
//   and the first sync of a turn that writes to it (the commit of its
//   transaction) waits for the whole copy to reach the disk: setup work
//   that an employer's file has long done, which would burden the side that
//   writes and not the side that only reads;
// - BenchTableRow: one line of the table that `make bench` prints at the end
//   (measure, program, bare, least and median ratio of the pairs, goal).
//   Under `make bench` the rows go to the file ZIRBO_BENCH_TABLE names when
//   the bench program ends; a bench program run by hand prints them at its
//   end.
#pragma once

#include "platform/dao/DaoEngine.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

class CBareConnection {
public:
    explicit CBareConnection(const std::string& path, bool readOnly = false)
    {
        const int flags = (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_NOMUTEX;
        if (sqlite3_open_v2(path.c_str(), &m_db, flags, nullptr) != SQLITE_OK) {
            sqlite3_close(m_db);
            throw std::runtime_error("cannot open " + path);
        }
        sqlite3_extended_result_codes(m_db, 1);
        DaoRegisterFunctions(m_db);
        for (const char* pragma : kDaoConnectionPragmas)
            Exec(pragma);
    }
    ~CBareConnection() { sqlite3_close(m_db); }
    CBareConnection(const CBareConnection&) = delete;
    CBareConnection& operator=(const CBareConnection&) = delete;

    sqlite3* Get() const { return m_db; }

    void Exec(const std::string& sql)
    {
        char* error = nullptr;
        if (sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
            const std::string text = error ? error : "?";
            sqlite3_free(error);
            throw std::runtime_error(sql + ": " + text);
        }
    }
    // The caller finalizes the statement.
    sqlite3_stmt* Prepare(const std::string& sql)
    {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(m_db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
            throw std::runtime_error(sql + ": " + sqlite3_errmsg(m_db));
        return stmt;
    }
    // The first column of the first row as a number (0 without a row).
    long long Number(const std::string& sql)
    {
        sqlite3_stmt* stmt = Prepare(sql);
        const long long n = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int64(stmt, 0) : 0;
        sqlite3_finalize(stmt);
        return n;
    }

private:
    sqlite3* m_db = nullptr;
};

// A copy of a seeded file for one turn, on the disk (see above).
inline void BenchCopyFile(const std::string& from, const std::string& to)
{
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
    const int fd = ::open(to.c_str(), O_RDONLY | O_CLOEXEC);
    const bool synced = fd >= 0 && ::fsync(fd) == 0;
    if (fd >= 0)
        ::close(fd);
    if (!synced)
        throw std::runtime_error("the copy " + to + " did not reach the disk");
}

// The size of a benchmark from the environment variable (a run by hand may
// take a small one), else the default.
inline long BenchSize(const char* variable, long fallback)
{
    const char* text = std::getenv(variable);
    const long n = text ? std::atol(text) : 0;
    return n > 0 ? n : fallback;
}

inline double BenchSeconds(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

// The CPU time of the whole process so far (user and system), in seconds.
inline double BenchCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Wall and CPU time from its construction to Stop.
struct TBenchZeit {
    double Wand = 0;
    double Cpu = 0;
};
class CBenchUhr {
public:
    CBenchUhr() : m_wand(std::chrono::steady_clock::now()), m_cpu(BenchCpuSeconds()) {}
    TBenchZeit Stop() const
    {
        return {BenchSeconds(std::chrono::steady_clock::now() - m_wand), BenchCpuSeconds() - m_cpu};
    }

private:
    std::chrono::steady_clock::time_point m_wand;
    double m_cpu;
};

// A time as the table shows it: milliseconds, or microseconds below one.
inline std::string BenchTime(double seconds)
{
    char text[32];
    if (seconds >= 0.001)
        std::snprintf(text, sizeof text, "%.1f ms", seconds * 1e3);
    else
        std::snprintf(text, sizeof text, "%.2f us", seconds * 1e6);
    return text;
}

// The turns of one comparison, in seconds (CPU or wall time, as the
// benchmark measures). Take runs one turn of each side: the program's
// first, then the bare side's; Add records a pair timed otherwise.
class CBenchTurns {
public:
    void Add(double programSeconds, double bareSeconds)
    {
        m_program.push_back(programSeconds);
        m_bare.push_back(bareSeconds);
    }
    // program() and bare() each run their side once and return its seconds.
    template <class Program, class Bare>
    void Take(Program&& program, Bare&& bare)
    {
        const double p = program();
        Add(p, bare());
    }
    size_t Count() const { return m_program.size(); }
    double MedianProgram() const { return Median(m_program); }
    double MedianBare() const { return Median(m_bare); }
    // The least and the median ratio of the pairs (0 without a pair).
    double LeastRatio() const
    {
        const std::vector<double> r = Ratios();
        return r.empty() ? 0 : *std::min_element(r.begin(), r.end());
    }
    double MedianRatio() const { return Median(Ratios()); }
    // Every pair's times in ms, "program/bare", for a benchmark's label.
    std::string Text() const
    {
        std::string text;
        char pair[64];
        for (size_t i = 0; i < Count(); ++i) {
            std::snprintf(pair, sizeof pair, "%s%.1f/%.1f", i ? " " : "", m_program[i] * 1e3, m_bare[i] * 1e3);
            text += pair;
        }
        return text;
    }

private:
    std::vector<double> Ratios() const
    {
        std::vector<double> r;
        for (size_t i = 0; i < Count(); ++i)
            if (m_bare[i] > 0)
                r.push_back(m_program[i] / m_bare[i]);
        return r;
    }
    static double Median(std::vector<double> v)
    {
        if (v.empty())
            return 0;
        std::sort(v.begin(), v.end());
        const size_t n = v.size();
        return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    }
    std::vector<double> m_program, m_bare;
};

// The turns of one comparison in both kinds of time: each side's turn gives
// its wall and CPU time (a CBenchUhr's), and BenchTableRows writes a row for
// the CPU time, which is what each side costs on a shared machine, and one
// for the wall time beside it.
class CBenchTimes {
public:
    void Add(const TBenchZeit& program, const TBenchZeit& bare)
    {
        m_cpu.Add(program.Cpu, bare.Cpu);
        m_wall.Add(program.Wand, bare.Wand);
    }
    // program() and bare() each run their side once and return its times.
    template <class Program, class Bare>
    void Take(Program&& program, Bare&& bare)
    {
        const TBenchZeit p = program();
        Add(p, bare());
    }
    const CBenchTurns& Cpu() const { return m_cpu; }
    const CBenchTurns& Wall() const { return m_wall; }
    // Every pair's times in ms, for a benchmark's label.
    std::string Text() const { return "CPU " + m_cpu.Text() + "; wall " + m_wall.Text(); }

private:
    CBenchTurns m_cpu, m_wall;
};

// The rows of this bench program, in the order first reported; a measure
// reported again (the benchmark library runs a function until its timing
// settles) keeps its last figures. Written when the program ends.
class CBenchTable {
public:
    static CBenchTable& Get()
    {
        static CBenchTable table;
        return table;
    }
    void Set(const std::string& measure, const std::string& line)
    {
        for (auto& row : m_rows) {
            if (row.first == measure) {
                row.second = line;
                return;
            }
        }
        m_rows.emplace_back(measure, line);
    }
    ~CBenchTable()
    {
        const char* file = std::getenv("ZIRBO_BENCH_TABLE");
        FILE* out = file && *file ? std::fopen(file, "a") : nullptr;
        for (const auto& row : m_rows)
            std::fputs(out ? row.second.c_str() : ("| " + row.second).c_str(), out ? out : stdout);
        if (out)
            std::fclose(out);
    }

private:
    CBenchTable() = default;
    std::vector<std::pair<std::string, std::string>> m_rows;
};

// One line of the closing table. program and bare are the two sides'
// figures as shown; the ratios are program over bare, the least and the
// median of the pairs (0: none); goal what the ratio or the figure must stay
// within.
inline void BenchTableRow(const std::string& measure, const std::string& program, const std::string& bare,
                          double leastRatio, double medianRatio, const std::string& goal)
{
    auto ratio = [](double r) {
        char text[32] = "-";
        if (r > 0)
            std::snprintf(text, sizeof text, "%.2f", r);
        return std::string(text);
    };
    CBenchTable::Get().Set(measure, measure + "\t" + program + "\t" + (bare.empty() ? "-" : bare) + "\t" +
                                        ratio(leastRatio) + "\t" + ratio(medianRatio) + "\t" + goal + "\n");
}

// A comparison of one pair (or a figure without a bare side: ratio 0).
inline void BenchTableRow(const std::string& measure, const std::string& program, const std::string& bare, double ratio,
                          const std::string& goal)
{
    BenchTableRow(measure, program, bare, ratio, ratio, goal);
}

// A comparison of two times in seconds, one pair.
inline void BenchTableRow(const std::string& measure, double programSeconds, double bareSeconds,
                          const std::string& goal)
{
    BenchTableRow(measure, BenchTime(programSeconds), BenchTime(bareSeconds),
                  bareSeconds > 0 ? programSeconds / bareSeconds : 0, goal);
}

// A comparison of alternating turns: each side's median turn, and the least
// and the median ratio of the pairs.
inline void BenchTableRow(const std::string& measure, const CBenchTurns& turns, const std::string& goal)
{
    BenchTableRow(measure, BenchTime(turns.MedianProgram()), BenchTime(turns.MedianBare()), turns.LeastRatio(),
                  turns.MedianRatio(), goal);
}

// The two rows of a comparison in both kinds of time.
inline void BenchTableRows(const std::string& measure, const CBenchTimes& times, const std::string& goal)
{
    BenchTableRow(measure + ", CPU time", times.Cpu(), goal);
    BenchTableRow(measure + ", wall time", times.Wall(), goal);
}
