// SPDX-License-Identifier: MIT
// Every input is read as the file of the last games' records, and as one record
// line. Each must be refused with a reason, or read as what writes back and reads
// again the same. Anything else stops the fuzzer: a crash, a hang, a sanitizer
// report, or a broken promise checked here.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "save/GameRecord.h"
#include "save/RecentGames.h"

namespace {

[[noreturn]] void Fail(const char* what, std::string_view input) {
    std::fprintf(stderr, "%s\ninput (%zu bytes): \"%.*s\"\n", what, input.size(),
                 static_cast<int>(input.size()), input.data());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const nibble::RecentGamesReading read = nibble::ReadRecentGames(input);
    if (read.games.has_value() == !read.refusal.empty())
        Fail("read and refused at once, or neither", input);
    if (read.games) {
        const nibble::RecentGamesReading again =
            nibble::ReadRecentGames(nibble::WriteRecentGames(*read.games));
        if (!again.games || !(*again.games == *read.games))
            Fail("the records read do not read back the same", input);
    }
    const nibble::RecordReading line = nibble::ReadRecordLine(input);
    if (line.record.has_value() == !line.refusal.empty())
        Fail("a record line read and refused at once, or neither", input);
    if (line.record) {
        const std::string written = nibble::RecordLine(*line.record);
        const nibble::RecordReading again = nibble::ReadRecordLine(written);
        if (!again.record || !(*again.record == *line.record) ||
            written.find('\n') != std::string::npos)
            Fail("the record line read does not write back as one line that reads the same", input);
    }
    return 0;
}
