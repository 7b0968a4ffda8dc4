// SPDX-License-Identifier: MIT
#include "tools/script/ScriptCommandLine.h"

#include <limits>

#include "tools/script/PlainNumber.h"

namespace nibble::script {

// Walks the words once, and an option that takes a value consumes the next word. fail stores the
// message and returns the result at the first problem, with the options filled in so far.
CommandLine ParseCommandLine(std::span<const std::string> args) {
    CommandLine result;
    DriverOptions& options = result.options;
    bool haveScript = false;
    const auto fail = [&](std::string message) {
        result.error = std::move(message);
        return result;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--uniform" || arg == "--seed" || arg == "--deal") {
            // chance starts as Clock. "--seed 1 --deal 2" fails because chance is Seed and the
            // word is --deal. "--deal 2 --seed 1" and a second --deal fail because chance is
            // already Deal.
            if (options.chance == Chance::Deal ||
                (options.chance != Chance::Clock && arg == "--deal"))
                return fail("--deal goes with neither --uniform nor --seed, and only once");
            // Only --uniform or --seed get here after an earlier --uniform or --seed, because a
            // --deal in that case has already failed.
            if (options.chance != Chance::Clock)
                return fail("only one of --uniform and --seed may be given, once");
            // The option is the last word, so there is no value to read.
            if (i + 1 == args.size()) return fail(arg + " needs a value");
            const std::string& value = args[++i];
            if (arg == "--uniform") {
                options.chance = Chance::Uniform;
                options.uniformFile = value;
            } else {
                // Refuses "-1", "+5" and "4294967296". An overflowing value reads as the largest
                // 64-bit number, which is also above the 32-bit limit.
                if (!IsPlainWhole(value) ||
                    WholeValue(value) > std::numeric_limits<uint32_t>::max())
                    return fail(arg + " \"" + value + "\" is not a whole number 0..4294967295");
                options.chance = arg == "--seed" ? Chance::Seed : Chance::Deal;
                options.seed = static_cast<uint32_t>(WholeValue(value));
            }
        } else if (arg == "--resume" || arg == "--save" || arg == "--record") {
            std::string& file = arg == "--resume" ? options.resumeFile
                                : arg == "--save" ? options.saveFile
                                                  : options.recordFile;
            if (!file.empty()) return fail(arg + " may be given once");
            // An empty file name is refused, because an empty field means that no file was given.
            if (i + 1 == args.size() || args[i + 1].empty()) return fail(arg + " needs a file");
            file = args[++i];
        } else if (arg == "--narrate") {
            options.narrate = true;
        } else if (arg.size() > 1 && arg.front() == '-') {
            return fail("unknown option \"" + arg + "\"");
        } else {
            if (haveScript) return fail("more than one script given: \"" + arg + "\"");
            haveScript = true;
            options.scriptFile = arg;
        }
    }
    // A record holds its own deal and moves: nothing else may play them.
    if (!options.recordFile.empty() &&
        (haveScript || options.chance != Chance::Clock || !options.resumeFile.empty()))
        return fail("--record replays a record alone: no script, --uniform, --seed or --resume");
    return result;
}

}  // namespace nibble::script
