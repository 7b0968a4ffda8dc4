// SPDX-License-Identifier: MIT
#include "screen/Picture.h"

#include <array>

namespace nibble {

namespace {
// Indexed by the enum's value, so its order follows Picture's declaration; None maps to the empty
// string.
constexpr std::array<std::string_view, kPictureCount> kNames = {
    "",     "kind0", "kind1", "kind2", "kind3", "kind4",   "back",    "action0", "action1", "frame",
    "chef", "eat",   "panel", "title", "logo",  "banner0", "banner1", "banner2", "banner3",
};
}  // namespace

std::string_view PictureName(Picture picture) { return kNames[static_cast<int>(picture)]; }

// Sizes agree with the elements' twips divided by 15: banners 3330x555 give 222x37, cards 735x1050
// give 49x70 (the default case), and the title element's 6000x4140 gives 400x276, shorter than the
// 372 drawn.
PixelSize PictureSize(Picture picture) {
    switch (picture) {
        case Picture::None:
            return {0, 0};
        case Picture::Panel:
            return {265, 241};
        case Picture::Title:
            return {400, 372};
        case Picture::Logo:
            return {60, 60};
        case Picture::Banner0:
        case Picture::Banner1:
        case Picture::Banner2:
        case Picture::Banner3:
            return {222, 37};
        default:
            return {49, 70};
    }
}

}  // namespace nibble
