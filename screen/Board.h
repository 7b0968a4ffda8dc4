// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "screen/Picture.h"

namespace nibble {

// Screen positions are twips, 15 to a pixel, from the top left of the client area.
inline constexpr int kTwipsPerPixel = 15;
inline constexpr int kWindowWidthTwips = 11880;  // 792 px
inline constexpr int kWindowHeightTwips = 8490;  // 566 px
inline constexpr int kWindowWidthPixels = kWindowWidthTwips / kTwipsPerPixel;
inline constexpr int kWindowHeightPixels = kWindowHeightTwips / kTwipsPerPixel;

using ElementId = int16_t;
inline constexpr ElementId kNoElement = -1;

enum class ElementKind : uint8_t { Picture, Label, Button, Container };
enum class FontRole : uint8_t { None, Cooper, PGothicBold, GothicBold, Gothic };
enum class Align : uint8_t { Left, Center, Right };

inline constexpr uint32_t kTransparent = 0xFF000000u;
inline constexpr uint32_t kWhite = 0xFFFFFF;
inline constexpr uint32_t kPanelYellow = 0xFEDF82;  // RGB 254, 223, 130
inline constexpr uint32_t kButtonFace = 0xF0F0F0;

// A window point in twips.
struct PointF {
    double x = 0, y = 0;
};

struct RectF {
    double left = 0, top = 0, width = 0, height = 0;
    bool Contains(double x, double y) const {
        return x >= left && x < left + width && y >= top && y < top + height;
    }
    RectF United(const RectF& other) const;
    bool Empty() const { return width <= 0 || height <= 0; }
};

// One element of the window: a picture, a label, a button or a container.
struct Element {
    std::string name;      // as printed: "picCard(20)", "lblFoot"
    std::string baseName;  // "picCard"
    int16_t index = -1;    // position in its element array, -1 for a single element
    ElementKind kind = ElementKind::Picture;
    ElementId parent = kNoElement;  // a container, or none for the window itself
    float left = 0, top = 0;        // inside the parent; pictures move fractionally
    int16_t width = 0, height = 0;
    bool visible = true;  // the element's own flag
    Picture picture = Picture::None;
    std::string caption;
    FontRole font = FontRole::None;
    Align align = Align::Left;
    uint32_t background = kTransparent;
};

// The whole window as data, in stacking order, front first. The Qt view only
// paints it and hands clicks to ElementAt.
class Board {
public:
    Board();

    std::span<const Element> Elements() const { return elements_; }
    const Element& operator[](ElementId id) const { return elements_[id]; }
    ElementId Find(std::string_view baseName, int index = -1) const;

    bool IsVisible(ElementId id) const { return elements_[id].visible; }
    // Own flag and every container's flag.
    bool IsShowing(ElementId id) const;
    float Left(ElementId id) const { return elements_[id].left; }
    float Top(ElementId id) const { return elements_[id].top; }
    const std::string& Caption(ElementId id) const { return elements_[id].caption; }
    Picture PictureOf(ElementId id) const { return elements_[id].picture; }

    void Show(ElementId id) { SetVisible(id, true); }
    void Hide(ElementId id) { SetVisible(id, false); }
    void SetVisible(ElementId id, bool visible);
    void SetPicture(ElementId id, Picture picture);
    void SetCaption(ElementId id, std::string caption);
    void SetPosition(ElementId id, float left, float top);

    // The element's rectangle in window twips (containers' offsets added).
    RectF WindowRect(ElementId id) const;
    // The centre of that rectangle, where a click on the element lands; it may end in .5.
    PointF Centre(ElementId id) const;
    // The topmost element showing at a window point in twips, or kNoElement.
    ElementId ElementAt(double x, double y) const;

    // Told the window area (twips) of every visible change.
    void SetObserver(std::function<void(const RectF&)> observer) {
        observer_ = std::move(observer);
    }

    // Named elements.
    ElementId picTitle, Picture1, cmdStart, cmdEnd, Picture4, Label1;
    ElementId picPool, picShefu, lblPoolX, lblPool, picTaberu, lblActionArea, cmdOk;
    ElementId Picture2, lblFoot, lblField;
    std::array<ElementId, 25> picCard, lblCard, lblX;
    std::array<ElementId, 5> imgKeepSelect, imgFieldSelect;
    std::array<ElementId, 2> picActionArea, imgActionSelect;
    std::array<ElementId, 4> picRev, picTarget, picAction, lblName, lblPoint, lblTarget, lblAction;
    std::array<ElementId, 4> picStatus, Picture3;
    std::array<ElementId, 24> picBuf;

private:
    friend class LayoutBuilder;
    void Changed(ElementId id, const RectF& before);

    std::vector<Element> elements_;
    std::function<void(const RectF&)> observer_;
};

}  // namespace nibble
