// SPDX-License-Identifier: MIT
#include "tools/script/RecordRun.h"

#include <fstream>
#include <sstream>

#include "game/Game.h"
#include "host/VirtualHost.h"
#include "save/GameRecord.h"
#include "save/RecordReplay.h"
#include "save/SavedGame.h"
#include "strategy/SeatEngine.h"
#include "tools/script/JsonState.h"
#include "tools/script/ScriptRunner.h"

namespace nibble::script {

// Reads the whole file as text, parses it with ReadRecordLine, then replays it with
// ReplayRecordAsPlayed. The first refusal from either one, or a failed Restore, returns kExitUsage
// with the file name and the reason.
int ReplayRecordFile(const DriverOptions& options, std::ostream& out, std::ostream& err) {
    const auto refuse = [&](const std::string& why) {
        err << "nibblewick-script: " << options.recordFile << ": " << why << '\n';
        return kExitUsage;
    };
    std::ifstream file(options.recordFile, std::ios::binary);
    if (!file) return refuse("cannot be read");
    std::ostringstream text;
    text << file.rdbuf();
    const RecordReading reading = ReadRecordLine(text.str());
    if (!reading.record) return refuse(reading.refusal);
    const RecordReplay replay = strategy::ReplayRecordAsPlayed(*reading.record);
    if (!replay.refusal.empty()) return refuse(replay.refusal);

    // The end of the replay, on a table of its own.
    VirtualHost host;
    // A generator seeded with 0, so this table never depends on the clock. If Restore below cannot
    // go on from the end's random state, the record is refused.
    SeededRandom rng(0);
    Game game(host, rng);
    game.Form_Load();
    // Form_Load must come before Restore, as in the script driver. The last rest of the replay is
    // the record's end.
    if (!game.Restore(replay.rests.back())) return refuse("its end cannot be put on the table");
    ScriptEvent event;
    event.text = "record";
    event.line = static_cast<int>(reading.record->moves.size());
    out << StateLine(event, 0, game.State(), game.Screen(), {}).dump() << '\n';
    // Flushing here means the state line is already out if the save below fails.
    out.flush();
    if (options.saveFile.empty()) return kExitDone;
    // Truncating leaves no old tail behind a shorter save. The stream is checked only after close,
    // so a failed final write also fails the run.
    std::ofstream saved(options.saveFile, std::ios::binary | std::ios::trunc);
    saved << WriteSavedGame(game.Snapshot());
    saved.close();
    if (!saved) {
        err << "nibblewick-script: cannot write " << options.saveFile << '\n';
        return kExitUsage;
    }
    return kExitDone;
}

}  // namespace nibble::script
