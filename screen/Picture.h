// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string_view>

namespace nibble {

// Every picture of the game. Elements are only ever given a picture another
// element already shows; nothing is loaded while playing.
enum class Picture : uint8_t {
    None,
    Kind0,
    Kind1,
    Kind2,
    Kind3,
    Kind4,
    Back,
    Action0,
    Action1,
    Frame,
    Chef,
    Eat,
    Panel,
    Title,
    Logo,
    Banner0,
    Banner1,
    Banner2,
    Banner3,
};

inline constexpr int kPictureCount = 19;

// The face of a sweets kind 0..4, and the kind a picture shows (-1: no sweets face).
constexpr Picture KindPicture(int kind) {
    return static_cast<Picture>(static_cast<int>(Picture::Kind0) + kind);
}
constexpr int KindOfPicture(Picture picture) {
    return picture >= Picture::Kind0 && picture <= Picture::Kind4
               ? static_cast<int>(picture) - static_cast<int>(Picture::Kind0)
               : -1;
}

// The picture's name as the script driver prints it ("" for none).
std::string_view PictureName(Picture picture);

// Size of the drawing in pixels (the title artwork is taller than its element).
struct PixelSize {
    int width;
    int height;
};
PixelSize PictureSize(Picture picture);

}  // namespace nibble
