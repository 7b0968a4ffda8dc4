// SPDX-License-Identifier: MIT
#include "qt/Fonts.h"
#include "qt/TableView.h"

namespace nibble {

// Returns the lowest index whose filled container or label is showing and whose clip covers the
// whole area. If none does, it returns the last index, so every element is considered.
ElementId TableView::BackmostShowing(const QRectF& area) const {
    const auto elements = board_.Elements();
    for (auto i = static_cast<ElementId>(0); i < static_cast<ElementId>(elements.size()); ++i) {
        const Element& e = elements[i];
        const bool filled = (e.kind == ElementKind::Container || e.kind == ElementKind::Label) &&
                            e.background != kTransparent;
        if (filled && board_.IsShowing(i) && ClipOf(i).contains(area)) return i;
    }
    return static_cast<ElementId>(elements.size() - 1);
}

// Walks down from that index to 0, collecting each showing picture whose box meets the area; the
// same picture may be listed more than once.
std::vector<Picture> TableView::PicturesShowing(const QRectF& area) const {
    std::vector<Picture> pictures;
    for (auto i = BackmostShowing(area); i >= 0; --i) {
        const Element& e = board_[i];
        if (e.kind == ElementKind::Picture && e.picture != Picture::None && board_.IsShowing(i) &&
            PixelBox(board_.WindowRect(i)).intersects(area))
            pictures.push_back(e.picture);
    }
    return pictures;
}

// Until the full load is done, only the pictures this area needs are prepared.
void TableView::PreparePicturesShowing(const QRectF& area) {
    if (!allPictures_) pictures_.Prepare(devicePixelRatioF(), PicturesShowing(area));
}

// Queues the full load once; restQueued_ stays set, so later calls do not queue it again.
void TableView::QueueRestOfPictures() {
    if (allPictures_ || restQueued_) return;
    restQueued_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            LoadCaprasimo();  // for the labels in Cooper Black, not on the title
            pictures_.Prepare(devicePixelRatioF());
            // From here on, PreparePicturesShowing does nothing.
            allPictures_ = true;
        },
        Qt::QueuedConnection);
}

}  // namespace nibble
