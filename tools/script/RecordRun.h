// SPDX-License-Identifier: MIT
#pragma once

#include <ostream>

#include "tools/script/ScriptCommandLine.h"

namespace nibble::script {

// Replays the game record of --record and prints its end as one state line
// (event "record", line: the number of moves, t: 0); --save keeps the end as a
// saved game. A record that cannot be read or replayed ends the run with status
// 2 and the reason.
int ReplayRecordFile(const DriverOptions& options, std::ostream& out, std::ostream& err);

}  // namespace nibble::script
