// SPDX-License-Identifier: MIT
// Every input is given to the statistics reader. It must read it or refuse it
// with a reason; what it reads must be written back and read again to the same
// statistics. Anything else stops the fuzzer: a crash, a hang, a sanitizer
// report, or a broken promise checked here.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "save/Statistics.h"

namespace {

[[noreturn]] void Fail(const char* what, std::string_view input) {
    std::fprintf(stderr, "%s\ninput (%zu bytes): \"%.*s\"\n", what, input.size(),
                 static_cast<int>(input.size()), input.data());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const nibble::StatisticsReading read = nibble::ReadStatistics(input);
    if (!read.statistics) {
        if (read.refusal.empty()) Fail("refused without a reason", input);
        return 0;
    }
    if (!read.refusal.empty()) Fail("read, and still a reason given", input);
    const nibble::StatisticsReading again =
        nibble::ReadStatistics(nibble::WriteStatistics(*read.statistics));
    if (!again.statistics || !(*again.statistics == *read.statistics))
        Fail("what was read does not read back the same", input);
    return 0;
}
