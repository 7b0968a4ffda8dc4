// SPDX-License-Identifier: MIT
#include "save/GameRecord.h"

#include <charconv>
#include <type_traits>

namespace nibble {

namespace {

// The first word is this head followed directly by the version digits, as in "nibblewick1".
constexpr std::string_view kLineHead = "nibblewick";
constexpr std::string_view kUnfinished = "unfinished";
constexpr std::string_view kLevels = "levels";

// Only these four characters part words; every other byte, non-ASCII ones too, belongs to a word.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The words of a text, one at a time.
class Words {
public:
    explicit Words(std::string_view text) : text_(text) {}
    // Skips a run of separators and returns the following word. At the end of the text it returns
    // nothing, and it keeps returning nothing on later calls.
    std::optional<std::string_view> Next() {
        while (at_ < text_.size() && IsSpace(text_[at_])) ++at_;
        if (at_ == text_.size()) return std::nullopt;
        const std::size_t start = at_;
        while (at_ < text_.size() && !IsSpace(text_[at_])) ++at_;
        // Only words actually returned are counted, so Count() right after Next() is that word's
        // 1-based position in the whole text.
        ++count_;
        return text_.substr(start, at_ - start);
    }
    std::size_t Count() const { return count_; }

private:
    std::string_view text_;
    std::size_t at_ = 0;
    std::size_t count_ = 0;
};

// A word of decimal digits only (no sign), at most `most`.
std::optional<uint64_t> Number(std::string_view word, uint64_t most) {
    // Twenty digits is the most a uint64_t can hold. A longer word is refused before parsing, and
    // a 20-digit value above its range fails in from_chars. An empty word, as after a bare
    // "nibblewick", gives nothing. Leading zeros are accepted: "007" reads 7.
    if (word.empty() || word.size() > 20) return std::nullopt;
    for (char c : word)
        if (c < '0' || c > '9') return std::nullopt;
    uint64_t value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || value > most) return std::nullopt;
    return value;
}

// Shows at most the first 24 bytes of a word in a refusal and marks a longer word with an
// ellipsis.
std::string Quoted(std::string_view word) {
    constexpr std::size_t kShown = 24;
    return "\"" + std::string(word.substr(0, kShown)) + (word.size() > kShown ? "…" : "") + "\"";
}

RecordReading Read(std::string_view text) {
    RecordReading reading;
    // Each refusal returns the reading with its record still empty.
    const auto refuse = [&](std::string why) {
        reading.refusal = std::move(why);
        return reading;
    };
    Words words(text);
    const auto head = words.Next();
    if (!head || !head->starts_with(kLineHead))
        return refuse("it is not a game record of Nibblewick (it starts with \"nibblewick1\")");
    // The version digits are the rest of the head word, so "nibblewickX" names no version.
    const auto version = Number(head->substr(kLineHead.size()), UINT32_MAX);
    if (!version || *version == 0) return refuse("it names no version of the game record");
    if (*version != kRecordVersion)
        return refuse("it is a game record of another version (" + std::to_string(*version) +
                      "; this game replays version " + std::to_string(kRecordVersion) + ")");
    GameRecord record;
    // An absent word compares unequal to "deal", so a text that ends here is refused too.
    if (words.Next() != "deal") return refuse("\"deal\" and its number do not follow the version");
    const auto dealWord = words.Next();
    if (!dealWord) return refuse("the deal number is missing");
    const auto deal = Number(*dealWord, UINT32_MAX);
    if (!deal)
        return refuse("the deal number " + Quoted(*dealWord) +
                      " is not a whole number 0..4294967295");
    // Fits, since Number capped the value at UINT32_MAX.
    record.deal = static_cast<uint32_t>(*deal);
    // Words are read until "unfinished" or "scores" ends the record; any other word must be a
    // move.
    for (;;) {
        const auto word = words.Next();
        if (!word) return refuse("the record ends before \"scores\" or \"unfinished\"");
        if (*word == kUnfinished) break;
        // "levels" counts as the levels marker only before the first move and while every level
        // read so far is Classic. Otherwise the word falls through and is read as a move.
        if (*word == kLevels && record.moves.empty() && AllClassic(record.levels)) {
            // Seat 0 keeps its default level; only the seats from 1 on are named.
            for (int p = 1; p < kPlayers; ++p) {
                const auto levelWord = words.Next();
                const auto level = levelWord ? LevelNamed(*levelWord) : std::nullopt;
                if (!level)
                    return refuse(
                        "\"levels\" is not followed by three levels "
                        "(classic, gentle or strong)");
                record.levels[static_cast<std::size_t>(p)] = *level;
            }
            continue;
        }
        if (*word == "scores") {
            std::array<int16_t, 4> scores{};
            // Exactly four scores must follow, each 0..kRecordMostScore.
            for (int16_t& score : scores) {
                const auto scoreWord = words.Next();
                if (!scoreWord) return refuse("\"scores\" is not followed by four scores");
                const auto value = Number(*scoreWord, kRecordMostScore);
                if (!value)
                    return refuse("the score " + Quoted(*scoreWord) +
                                  " is not a whole number 0..100");
                score = static_cast<int16_t>(*value);
            }
            record.scores = scores;
            break;
        }
        // The limit is checked before appending, so exactly kRecordMostMoves moves read and one
        // more is refused.
        if (record.moves.size() == kRecordMostMoves)
            return refuse("the record holds more than " + std::to_string(kRecordMostMoves) +
                          " moves");
        const auto move = MoveFromWord(*word);
        if (!move)
            return refuse("word " + std::to_string(words.Count()) + ", " + Quoted(*word) +
                          ", is no move of the game");
        record.moves.push_back(*move);
    }
    // Only separators may follow the word that ended the record.
    if (const auto more = words.Next())
        return refuse("something follows the end of the record: " + Quoted(*more));
    reading.record = std::move(record);
    return reading;
}

}  // namespace

std::string RecordLine(const GameRecord& record) {
    // Writes the record's own version field, which ReadRecordLine accepts only when it equals
    // kRecordVersion.
    std::string line = std::string(kLineHead) + std::to_string(record.version) + " deal " +
                       std::to_string(record.deal);
    // Levels are written only when some seat is not Classic, which is also the only case in which
    // the reader expects them.
    if (!AllClassic(record.levels)) {
        line += " ";
        line += kLevels;
        for (int p = 1; p < kPlayers; ++p)
            line += " " + std::string(LevelName(record.levels[static_cast<std::size_t>(p)]));
    }
    for (const Move& move : record.moves) line += " " + MoveWord(move);
    if (record.scores) {
        line += " scores";
        for (int16_t score : *record.scores) line += " " + std::to_string(score);
    } else {
        line += " ";
        line += kUnfinished;
    }
    return line;
}

RecordReading ReadRecordLine(std::string_view text) noexcept {
    try {
        // Read reports every malformed input as a refusal itself, so the catch only meets failures
        // inside the library calls.
        return Read(text);
    } catch (const std::exception& e) {
        // Only running out of memory is left to end up here.
        RecordReading reading;
        reading.refusal = std::string("the record cannot be read: ") + e.what();
        return reading;
    }
}

// ---- the recorder ----

void GameRecorder::Resume(std::optional<GameRecord> record, const GameState& state) {
    // asked_ comes from the restored phase, so the human's next decision is recorded without
    // waiting for a new StatusShown.
    current_ = std::move(record);
    asked_ = state.phase;
    target_ = -1;
    // Field counts are refilled from the state, so a FieldKinds move deduced after a resume sees
    // the real Field.
    for (int k = 0; k < kKinds; ++k) field_[k] = state.cardCount[FieldCell(k)];
}

// Hands the record to kept_ when both exist, then drops it in every case, so each record is handed
// over at most once.
void GameRecorder::Keep() {
    if (current_ && kept_) kept_(*current_);
    current_.reset();
}

void GameRecorder::Move(const nibble::Move& move) {
    // Clearing asked_ lets a single decision record only one move until the table asks again.
    asked_ = 0;
    // Moves beyond kRecordMostMoves are dropped, keeping the record within what the reader
    // accepts.
    if (current_ && current_->moves.size() < kRecordMostMoves) current_->moves.push_back(move);
}

void GameRecorder::Tell(const Fact& told) {
    std::visit(
        [this](const auto& f) {
            using F = std::decay_t<decltype(f)>;
            if constexpr (std::is_same_v<F, fact::DealBegun>) {
                Keep();  // a game still on the table is left unfinished
                field_ = {};
                asked_ = 0;
                target_ = -1;
                // A record starts only for a numbered deal whose number is known: either the
                // chosen number or the one sealedDeal_ returns.
                if (f.numbered && (f.chosen || sealedDeal_))
                    current_ = GameRecord{.deal = f.chosen ? f.dealNumber : sealedDeal_(),
                                          .moves = {},
                                          .scores = {},
                                          .levels = f.levels};
            } else if constexpr (std::is_same_v<F, fact::TitleShown>) {
                Keep();
            } else if constexpr (std::is_same_v<F, fact::StatusShown>) {
                // Statuses of other phases leave the last decision asked in place.
                if (IsDecisionPhase(f.phase)) asked_ = f.phase;
            } else if constexpr (std::is_same_v<F, fact::KeepSetAside>) {
                // Only seat 0's set-aside made while the keep choice was asked is recorded; other
                // seats' set-asides are not.
                if (f.player == 0 && asked_ == PhaseKeepChoice) Move({MoveKind::Keep, f.kind});
            } else if constexpr (std::is_same_v<F, fact::TreatCalled>) {
                if (f.caller == 0 && asked_ == PhaseYourTurn) Move({MoveKind::TreatMe});
            } else if constexpr (std::is_same_v<F, fact::CardTurned>) {
                if (f.player == 0 && asked_ == PhaseYourTurn)
                    Move(f.fromPool ? nibble::Move{MoveKind::Draw}
                                    : nibble::Move{MoveKind::PlaceCard, f.kind});
                // Every turned card is counted on the Field, whoever turned it; a kind outside
                // 0..kKinds-1 is not counted.
                if (f.kind >= 0 && f.kind < kKinds) ++field_[f.kind];
            } else if constexpr (std::is_same_v<F, fact::FieldCut>) {
                // The eaten counts come off before the deduction below, which reads what is left.
                // For example, Field {2,0,1,3,1} with eaten {0,0,0,0,1} leaves kinds 0, 2 and 3.
                for (int k = 0; k < kKinds; ++k) field_[k] -= f.eaten[k];
                if (f.caller == 0 && asked_ == PhaseFieldSelect) {
                    // The three kinds the human framed are those the cut left on the Field.
                    nibble::Move m{MoveKind::FieldKinds};
                    int kept = 0;
                    for (int16_t k = 0; k < kKinds; ++k)
                        if (field_[k] > 0 && kept < 3) m.kinds[kept++] = k;
                    Move(m);
                }
            } else if constexpr (std::is_same_v<F, fact::TargetRevealed>) {
                // The Target waits in target_ until the Action reveal, which records both as a
                // single move and clears it.
                if (f.player == 0 && asked_ == PhaseYourChoice) target_ = f.kind;
            } else if constexpr (std::is_same_v<F, fact::ActionRevealed>) {
                if (f.player == 0 && target_ >= 0) {
                    Move({MoveKind::TargetAction, target_, f.action});
                    target_ = -1;
                }
            } else if constexpr (std::is_same_v<F, fact::CardsTaken>) {
                if (f.kind >= 0 && f.kind < kKinds) field_[f.kind] -= f.count;
            } else if constexpr (std::is_same_v<F, fact::FieldEaten>) {
                for (int k = 0; k < kKinds; ++k) field_[k] -= f.eaten[k];
            } else if constexpr (std::is_same_v<F, fact::GameEnded>) {
                // Scores are set before Keep, so kept_ receives the finished record.
                if (current_) current_->scores = f.scores;
                Keep();
            }
        },
        told);
}

}  // namespace nibble
