// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>
#include <array>
#include <string>
#include <vector>

#include "model/GameState.h"
#include "screen/Board.h"

namespace nibble {

// What a player who cannot see the table is told of what happens on it: the
// status line when it changes, a card turned up onto the Field, each choice
// revealed in a treat phase, the cards taken, snatched and eaten. Read from
// the table alone, by comparing what it shows now with what it showed before.
class TableNews {
public:
    explicit TableNews(const Board& board) : last_(Read(board)) {}

    // The sentences, in the player's language, that tell what changed since the last call.
    QStringList Update(const Board& board);

private:
    struct Shown {
        std::array<int, kCells> count{};  // 0 where the cell is hidden
        std::array<Picture, kPlayers> target{}, action{};
        std::array<std::string, kPlayers> score;
        std::string status;
        bool title = false;
    };
    // Cards that left a cell and have not yet arrived anywhere.
    struct Leaving {
        int cell;
        int count;
    };

    static Shown Read(const Board& board);
    void TellEaten(QStringList& said);

    Shown last_;
    std::vector<Leaving> leaving_;
};

}  // namespace nibble
