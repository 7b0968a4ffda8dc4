// SPDX-License-Identifier: MIT
#include "tools/script/ClickPoint.h"

#include "screen/Twips.h"

namespace nibble::script {

// Named kinds resolve to the centre of their element, with event.first choosing the card, field
// frame or action area; a raw click converts its pixel coordinates to twips at the pixel's middle,
// and menu or close give no point.
std::optional<PointF> ClickPoint(const Event& event, const Board& board) {
    switch (event.kind) {
        case EventKind::Start:
            return board.Centre(board.cmdStart);
        case EventKind::End:
            return board.Centre(board.cmdEnd);
        case EventKind::Ok:
            return board.Centre(board.cmdOk);
        case EventKind::Pool:
            return board.Centre(board.picPool);
        case EventKind::Card:
            return board.Centre(board.picCard[event.first]);
        case EventKind::FieldFrame:
            return board.Centre(board.imgFieldSelect[event.first]);
        case EventKind::Action:
            return board.Centre(board.picActionArea[event.first]);
        case EventKind::Click:  // the middle of the pixel
            return PointF{PixelCentreTwips(event.first), PixelCentreTwips(event.second)};
        case EventKind::Menu:
        case EventKind::Close:
            return std::nullopt;
    }
    // Reached only for a kind value outside the listed enumerators.
    return std::nullopt;
}

}  // namespace nibble::script
