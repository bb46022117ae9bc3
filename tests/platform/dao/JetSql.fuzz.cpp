// libFuzzer target of the Jet SQL translation (`make fuzz`): the same checks
// as the corpus test, on whatever the fuzzer makes of the corpus.
#include "tests/platform/dao/JetSqlFuzzCheck.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const CJetFuzzProbe probe;
    const std::string problem = probe.Problem(std::string(reinterpret_cast<const char*>(data), size));
    if (!problem.empty()) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        std::abort();
    }
    return 0;
}
