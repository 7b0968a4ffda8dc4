// SPDX-License-Identifier: MIT
#include "screen/Board.h"

#include <algorithm>

namespace nibble {

// An empty rectangle (zero or negative width or height) adds nothing, so the other one is returned
// as it is; otherwise the result is the bounding box, e.g. {0,0,10,10} with {5,5,10,10} gives
// {0,0,15,15}.
RectF RectF::United(const RectF& other) const {
    if (Empty()) return other;
    if (other.Empty()) return *this;
    const double l = std::min(left, other.left);
    const double t = std::min(top, other.top);
    const double r = std::max(left + width, other.left + other.width);
    const double bottom = std::max(top + height, other.top + other.height);
    return {l, t, r - l, bottom - t};
}

// Linear scan in stacking order that returns the first match; single elements are found with the
// default index -1.
ElementId Board::Find(std::string_view baseName, int index) const {
    for (std::size_t i = 0; i < elements_.size(); ++i)
        if (elements_[i].baseName == baseName && elements_[i].index == index)
            return static_cast<ElementId>(i);
    return kNoElement;
}

bool Board::IsShowing(ElementId id) const {
    for (ElementId e = id; e != kNoElement; e = elements_[e].parent)
        if (!elements_[e].visible) return false;
    return true;
}

// Only the position is shifted by the containers' offsets; the size stays the element's own and is
// not clipped to any container.
RectF Board::WindowRect(ElementId id) const {
    const Element& e = elements_[id];
    RectF r{e.left, e.top, static_cast<double>(e.width), static_cast<double>(e.height)};
    for (ElementId p = e.parent; p != kNoElement; p = elements_[p].parent) {
        r.left += elements_[p].left;
        r.top += elements_[p].top;
    }
    return r;
}

PointF Board::Centre(ElementId id) const {
    const RectF r = WindowRect(id);
    return {r.left + r.width / 2, r.top + r.height / 2};
}

// The scan runs front first, so the first hit is the topmost; because WindowRect does not clip,
// the point must also fall inside each container's own rectangle.
ElementId Board::ElementAt(double x, double y) const {
    for (std::size_t i = 0; i < elements_.size(); ++i) {
        const auto id = static_cast<ElementId>(i);
        if (!IsShowing(id) || !WindowRect(id).Contains(x, y)) continue;
        bool insideContainers = true;
        for (ElementId p = elements_[id].parent; p != kNoElement; p = elements_[p].parent)
            insideContainers = insideContainers && WindowRect(p).Contains(x, y);
        if (insideContainers) return id;
    }
    return kNoElement;
}

// Only called with an observer: without a window nothing needs the changed
// area, and a game played headless skips working it out.
void Board::Changed(ElementId id, const RectF& before) { observer_(before.United(WindowRect(id))); }

// An unchanged flag returns before the observer hears of it; the rectangle is the same before and
// after, so the area told is just WindowRect.
void Board::SetVisible(ElementId id, bool visible) {
    if (elements_[id].visible == visible) return;
    elements_[id].visible = visible;
    if (observer_) Changed(id, WindowRect(id));
}

void Board::SetPicture(ElementId id, Picture picture) {
    if (elements_[id].picture == picture) return;
    elements_[id].picture = picture;
    if (observer_) Changed(id, WindowRect(id));
}

void Board::SetCaption(ElementId id, std::string caption) {
    if (elements_[id].caption == caption) return;
    elements_[id].caption = std::move(caption);
    if (observer_) Changed(id, WindowRect(id));
}

void Board::SetPosition(ElementId id, float left, float top) {
    Element& e = elements_[id];
    if (e.left == left && e.top == top) return;
    // The old rectangle is taken before moving, so the observer gets the union of old and new
    // places: a 735x1050 card with no containers moved from left 0 to 100 at top 0 reports {0, 0,
    // 835, 1050}.
    const RectF before = observer_ ? WindowRect(id) : RectF{};
    e.left = left;
    e.top = top;
    if (observer_) Changed(id, before);
}

}  // namespace nibble
