// The Jet SQL translation under a fixed, repeatable fuzz run: every
// statement of the corpus, each cut short at every length, and a fixed
// series of mutations of them (see JetSqlFuzzCheck.h for what must hold).
// The same corpus seeds the on-demand fuzzer (`make fuzz`).
#include "tests/platform/dao/JetSqlFuzzCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace {

// Reads the corpus into memory and feeds each statement, its prefixes and 20000 random mixtures to
// a single CJetFuzzProbe. The probe answers with a text that is empty when everything holds, so
// the test only gathers what is not empty and reports it at the end. Corpus gives the statements a
// fixed order, because Mutate picks them by index from a generator with a constant seed.
std::vector<std::string> Corpus()
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(ZIRBO_SOURCE_DIR) /
                                                                 "tests/platform/dao/jetsql-corpus"))
        files.push_back(entry.path());
    // The order in which a directory is listed is unspecified. Without the sort the same seed
    // would pick other statements on another machine.
    std::sort(files.begin(), files.end());
    std::vector<std::string> statements;
    for (const auto& file : files) {
        // Binary mode hands over the bytes as stored, line ends included; a whole file is one
        // statement.
        std::ifstream in(file, std::ios::binary);
        statements.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return statements;
}

// Pieces that the translation treats specially, to be put anywhere.
// clang-format off
const char* const kPieces[] = {
    " ",     "-",      "--",   "/",      "*",      "/*",       "#",         "'",      "\"",     "[",
    "]",     ".",      "..",   "0",      "1.5",    "99999999999999999999.5", "922337203685477.5807",
    "TRUE",  "FALSE",  "NOT",  "INTO",   "IN",     "ADD",      "COLUMN",    "DROP",   "TABLE",  "ALTER",
    "SELECT", "FROM",  "WHERE", "SET",   "UPDATE", "INNER JOIN", "ON",      "TOP",    "(",      ")",
    ",",     ";",      "&",    "Param0", "LIKE",   "YEAR(",    "#1/1/2024#", "#2/30/2024#", "\n", "\xC3\xA4",
    "`",     "DELETE", "*",    "MONEY",  "TEXT(",  "CREATE",   "DISTINCT",  "AS",     "IS NULL",
};
// clang-format on

std::string Mutate(const std::vector<std::string>& corpus, std::mt19937& random)
{
    // Gives 0 to n - 1, and 0 when n is 0, where the modulo would otherwise divide by zero.
    auto pick = [&](size_t n) { return static_cast<size_t>(random() % (n ? n : 1)); };
    std::string s = corpus[pick(corpus.size())];
    const int steps = 1 + static_cast<int>(pick(4));
    for (int step = 0; step < steps; ++step) {
        // May equal the length, so a piece can also land behind the last character.
        const size_t at = pick(s.size() + 1);
        switch (pick(5)) {
        case 0:
            s.insert(at, kPieces[pick(std::size(kPieces))]);
            break;
        case 1:
            // Removes 1 to 8 characters; erase clips the count at the end of the string, and at
            // the very end it removes nothing.
            s.erase(at, pick(8) + 1);
            break;
        case 2:
            s.insert(at, s.substr(pick(s.size() + 1), pick(12)));
            break;
        case 3:
            // There is no character to replace at the end position. The replacement is 32 to 126,
            // printable ASCII.
            if (at < s.size())
                s[at] = static_cast<char>(32 + pick(95));
            break;
        default: {
            const std::string& other = corpus[pick(corpus.size())];
            s = s.substr(0, at) + other.substr(pick(other.size() + 1));
            break;
        }
        }
    }
    return s;
}

TEST(JetSqlFuzz, TheCorpusAndItsMutationsAreTranslatedOrRefused)
{
    const std::vector<std::string> corpus = Corpus();
    // Stops the test here, as a nearly empty corpus would let the loops below pass with little
    // checked.
    ASSERT_GE(corpus.size(), 20u);
    const CJetFuzzProbe probe;
    std::vector<std::string> problems;
    auto check = [&](const std::string& jet) {
        std::string problem;
        try {
            problem = probe.Problem(jet);
        } catch (const std::exception& e) {
            // Problem catches only CDaoException. Anything else thrown is recorded here, so that
            // the run goes on to the next statement.
            problem = std::string("unexpected exception ") + e.what() + " for: " + jet;
        }
        if (!problem.empty() && problems.size() < 20)
            problems.push_back(problem);
    };
    // Length 0 and the full length are both included: a statement of 6 characters is checked 7
    // times.
    for (const std::string& statement : corpus)
        for (size_t length = 0; length <= statement.size(); ++length)
            check(statement.substr(0, length));
    std::mt19937 random(23);
    for (int i = 0; i < 20000; ++i)
        check(Mutate(corpus, random));
    for (const std::string& problem : problems)
        ADD_FAILURE() << problem;
}

}  // namespace
