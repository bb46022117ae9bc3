// The bare sides of the social-insurance files write their fixed-width
// records with these:
// - CBenchCp1252: UTF-8 into the files' code page (Windows-1252);
// - CBenchRecord: the field formats of the records, from their
//   description: texts left-aligned and padded, "alphanumeric" texts
//   reduced to letters and digits, numbers right-aligned with zeros, signed
//   amounts with "+", "-" or a blank for zero in front, dates as DDMMYYYY,
//   each record padded to its length and ended by CR LF;
// - BenchCompareSvFiles: the alternating turns of such a bench, the two
//   files compared without the run's clock and what both sides stored,
//   then the rows of the closing table.
#pragma once

#include "tests/support/BenchSupport.h"
#include "tests/support/SvFileClock.h"

#include <benchmark/benchmark.h>
#include <iconv.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

class CBenchCp1252 {
public:
    CBenchCp1252() : m_cd(iconv_open("WINDOWS-1252//TRANSLIT", "UTF-8")) {}
    ~CBenchCp1252() { iconv_close(m_cd); }
    CBenchCp1252(const CBenchCp1252&) = delete;
    CBenchCp1252& operator=(const CBenchCp1252&) = delete;
    std::string operator()(const char* text) { return (*this)(std::string(text ? text : "")); }
    std::string operator()(std::string in)
    {
        std::string out(in.size(), '\0');
        char* from = in.data();
        char* to = out.data();
        size_t left = in.size(), room = out.size();
        iconv(m_cd, &from, &left, &to, &room);
        out.resize(out.size() - room);
        return out;
    }

private:
    iconv_t m_cd;
};

struct CBenchRecord {
    std::string& out;
    void Text(const std::string& text, size_t width) const
    {
        out.append(text, 0, std::min(width, text.size()));
        out.append(width - std::min(width, text.size()), ' ');
    }
    void Alnum(const std::string& text, size_t width) const
    {
        std::string kept;
        for (char c : text)
            if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
                kept += c;
        Text(kept, width);
    }
    void Digits(long long value, size_t width) const
    {
        char text[32];
        std::snprintf(text, sizeof text, "%0*lld", static_cast<int>(width), value);
        out += text;
    }
    void RightZeros(const std::string& text, size_t width) const
    {
        out.append(width - std::min(width, text.size()), '0');
        out.append(text, 0, std::min(width, text.size()));
    }
    void Signed(long long value, size_t width, char zero) const
    {
        out += value < 0 ? '-' : value > 0 ? '+' : zero;
        Digits(value < 0 ? -value : value, width - 1);
    }
    void Blanks(size_t count) const { out.append(count, ' '); }
    // A date of the engine's form (YYYY-MM-DD) as DDMMYYYY, zeros for none.
    void Date(const std::string& iso) const
    {
        out += iso.size() >= 10 ? iso.substr(8, 2) + iso.substr(5, 2) + iso.substr(0, 4) : "00000000";
    }
    // The record from `start` padded to `length` (none: 0) and ended.
    void End(size_t start, size_t length) const
    {
        if (out.size() - start < length)
            out.append(length - (out.size() - start), ' ');
        out += "\r\n";
    }
};

// The program's turn: its time, its file and what it stored.
struct TBenchSvTurn {
    TBenchZeit zeit;
    std::string file;
    std::string stored;
};

// `turns` alternating turns of the program (`program(turn)`) and the bare
// side (`bare(turn, file, stored)`), each on a copy of its own named
// "Programm<turn>.zirbo" or "Roh<turn>.zirbo" in `folder` and removed after
// the turn. Files that differ are kept as "<name>-program.txt" and
// "<name>-bare.txt" beside `folder`.
inline void BenchCompareSvFiles(benchmark::State& state, int turns, const std::filesystem::path& folder,
                                const std::string& name, const std::function<TBenchSvTurn(int)>& program,
                                const std::function<TBenchZeit(int, std::string&, std::string&)>& bare,
                                const std::string& storedWhat, const std::string& measure)
{
    CBenchTimes times;
    std::string programFile, bareFile, programStored, bareStored;
    try {
        for (auto _ : state) {
            for (int turn = 0; turn < turns; ++turn) {
                const TBenchSvTurn p = program(turn);
                const TBenchZeit b = bare(turn, bareFile, bareStored);
                programFile = p.file;
                programStored = p.stored;
                times.Add(p.zeit, b);
                std::filesystem::remove(folder / ("Programm" + std::to_string(turn) + ".zirbo"));
                std::filesystem::remove(folder / ("Roh" + std::to_string(turn) + ".zirbo"));
            }
        }
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    if (SvFileWithoutClock(programFile) != SvFileWithoutClock(bareFile)) {
        std::ofstream(folder.parent_path() / (name + "-program.txt"), std::ios::binary) << programFile;
        std::ofstream(folder.parent_path() / (name + "-bare.txt"), std::ios::binary) << bareFile;
        state.SkipWithError(("the files differ (kept as " + name + "-program.txt and " + name +
                             "-bare.txt in the temporary folder)")
                                .c_str());
        return;
    }
    if (programStored != bareStored) {
        state.SkipWithError(("the stored rows differ: " + programStored + " against " + bareStored).c_str());
        return;
    }
    state.SetLabel("stored " + storedWhat + " " + programStored + "; turns in ms, program/bare: " + times.Text());
    BenchTableRows(measure, times, "<= 2x");
}
