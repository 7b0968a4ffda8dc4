// SPDX-License-Identifier: MIT
#include "qt/TableView.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <cmath>

#include "qt/Fonts.h"

namespace nibble {

namespace {

QRectF ToPixels(const RectF& twips) {
    return {twips.left / kTwipsPerPixel, twips.top / kTwipsPerPixel, twips.width / kTwipsPerPixel,
            twips.height / kTwipsPerPixel};
}

QColor ToColor(uint32_t rgb) { return QColor::fromRgb(rgb | 0xFF000000u); }

Qt::Alignment ToAlignment(Align align) {
    switch (align) {
        case Align::Center:
            return Qt::AlignHCenter | Qt::AlignTop;
        case Align::Right:
            return Qt::AlignRight | Qt::AlignTop;
        case Align::Left:
            break;
    }
    return Qt::AlignLeft | Qt::AlignTop;
}

}  // namespace

TableView::TableView(Board& board, ClickHandler onClick, QWidget* parent)
    : QWidget(parent), board_(board), onClick_(std::move(onClick)) {
    setFixedSize(kWindowWidthPixels, kWindowHeightPixels);
    setAttribute(Qt::WA_OpaquePaintEvent);
    for (int role = 0; role < static_cast<int>(fonts_.size()); ++role)
        fonts_[role] = FontFor(static_cast<FontRole>(role));
    board_.SetObserver([this](const RectF& area) { RepaintTwips(area); });
}

TableView::~TableView() { board_.SetObserver(nullptr); }

void TableView::RepaintTwips(const RectF& area) {
    // Rounded outwards, with a pixel to spare for pictures snapped to device pixels.
    const QRectF px = ToPixels(area);
    const int left = static_cast<int>(std::floor(px.left())) - 1;
    const int top = static_cast<int>(std::floor(px.top())) - 1;
    const int right = static_cast<int>(std::ceil(px.right())) + 1;
    const int bottom = static_cast<int>(std::ceil(px.bottom())) + 1;
    update(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)));
}

QRectF TableView::ClipOf(ElementId id) const {
    QRectF clip = ToPixels(board_.WindowRect(id));
    for (ElementId p = board_[id].parent; p != kNoElement; p = board_[p].parent)
        clip &= ToPixels(board_.WindowRect(p));
    return clip;
}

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

std::vector<Picture> TableView::PicturesShowing(const QRectF& area) const {
    std::vector<Picture> pictures;
    for (auto i = BackmostShowing(area); i >= 0; --i) {
        const Element& e = board_[i];
        if (e.kind == ElementKind::Picture && e.picture != Picture::None && board_.IsShowing(i) &&
            ToPixels(board_.WindowRect(i)).intersects(area))
            pictures.push_back(e.picture);
    }
    return pictures;
}

void TableView::showEvent(QShowEvent* event) {
    // The first frame only needs what it shows (on the title screen, the title's
    // own pictures); the rest are rendered as soon as that frame is out.
    if (!allPictures_) pictures_.Prepare(devicePixelRatioF(), PicturesShowing(QRectF(rect())));
    QWidget::showEvent(event);
}

bool TableView::event(QEvent* event) {
    // Moved to a screen with another pixel ratio: render the set for it now, not in a paint.
    if (event->type() == QEvent::ScreenChangeInternal) pictures_.Prepare(devicePixelRatioF());
    return QWidget::event(event);
}

void TableView::paintEvent(QPaintEvent* event) {
    const QRect dirty = event->rect();
    if (!allPictures_) {
        // Until the rest are rendered, a paint forced before events were handled
        // again may need a picture not there yet.
        pictures_.Prepare(devicePixelRatioF(), PicturesShowing(QRectF(dirty)));
        if (!restQueued_) {
            restQueued_ = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    LoadCaprasimo();  // for the labels in Cooper Black, not on the title
                    pictures_.Prepare(devicePixelRatioF());
                    allPictures_ = true;
                },
                Qt::QueuedConnection);
        }
    }

    QPainter painter(this);
    painter.fillRect(dirty, Qt::white);
    // Elements are listed front first, containers after their children: painting
    // from the back puts each container under what it holds. What lies behind an
    // element that covers the whole area would only be painted over.
    for (auto i = BackmostShowing(QRectF(dirty)); i >= 0; --i) {
        const QRectF box = ToPixels(board_.WindowRect(i));
        if (!box.intersects(dirty) || !board_.IsShowing(i)) continue;
        const QRectF clip = ClipOf(i);
        if (!clip.intersects(dirty)) continue;
        painter.save();
        painter.setClipRect(clip);
        PaintElement(painter, i, box);
        painter.restore();
    }
}

void TableView::PaintElement(QPainter& painter, ElementId id, const QRectF& box) {
    const Element& e = board_[id];
    switch (e.kind) {
        case ElementKind::Picture: {
            if (e.picture == Picture::None) return;
            const QPixmap& pixmap = pictures_.Get(e.picture, devicePixelRatioF());
            // Snapped to device pixels: a card in flight stays as sharp as one at rest.
            const qreal ratio = devicePixelRatioF();
            const QPointF at(std::round(box.left() * ratio) / ratio,
                             std::round(box.top() * ratio) / ratio);
            const PixelSize natural = PictureSize(e.picture);
            painter.drawPixmap(QRectF(at, QSizeF(natural.width, natural.height)), pixmap,
                               QRectF(pixmap.rect()));
            return;
        }
        case ElementKind::Container:
            if (e.background != kTransparent) painter.fillRect(box, ToColor(e.background));
            return;
        case ElementKind::Label:
            if (e.background != kTransparent) painter.fillRect(box, ToColor(e.background));
            painter.setFont(fonts_[static_cast<int>(e.font)]);
            painter.setPen(Qt::black);
            painter.drawText(box, ToAlignment(e.align), QString::fromStdString(e.caption));
            return;
        case ElementKind::Button:
            PaintButton(painter, id, box.toAlignedRect());
            return;
    }
}

void TableView::PaintButton(QPainter& painter, ElementId id, const QRect& box) {
    const Element& e = board_[id];
    const QFont& font = fonts_[static_cast<int>(e.font)];
    QStyleOptionButton option;
    option.initFrom(this);
    option.rect = box;
    option.text = QString::fromStdString(e.caption);
    option.fontMetrics = QFontMetrics(font);
    option.state = QStyle::State_Enabled | QStyle::State_Active |
                   (id == pressedButton_ ? QStyle::State_Sunken : QStyle::State_Raised);
    option.palette.setColor(QPalette::Button, ToColor(e.background));
    painter.setFont(font);
    style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
}

void TableView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const QPointF pos = event->position();
    const QPoint at(static_cast<int>(std::floor(pos.x())), static_cast<int>(std::floor(pos.y())));
    const double x = PixelToTwips(at.x());
    const double y = PixelToTwips(at.y());
    const ElementId hit = board_.ElementAt(x, y);
    if (hit != kNoElement && board_[hit].kind == ElementKind::Button) {
        pressedButton_ = hit;
        RepaintTwips(board_.WindowRect(hit));
    }
    // The game may run a whole sequence from here, handling further events inside
    // its waits (this very widget's included) before it returns.
    onClick_(x, y);
}

void TableView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || pressedButton_ == kNoElement) return;
    RepaintTwips(board_.WindowRect(pressedButton_));
    pressedButton_ = kNoElement;
}

}  // namespace nibble
