// The loan file reader as a libFuzzer target (built with clang only; see CMakeLists.txt):
// `loanfile_libfuzzer NEW_CORPUS_DIR tests/loanfile/corpus`. A finding aborts, so that
// libFuzzer keeps the input.
#include "fuzztarget.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzOutcome outcome =
        CheckLoanFileInput(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!outcome.finding.empty()) {
        std::fprintf(stderr, "finding: %s\n", outcome.finding.c_str());
        std::abort();
    }
    return 0;
}
