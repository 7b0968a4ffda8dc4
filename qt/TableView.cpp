// SPDX-License-Identifier: MIT
#include "qt/TableView.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <cmath>

#include "qt/Fonts.h"
#include "qt/PlayerTexts.h"
#include "qt/TableAccessible.h"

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

TableView::TableView(Board& board, ClickHandler onClick, ClickableSource clickable, QWidget* parent)
    : QWidget(parent),
      board_(board),
      onClick_(std::move(onClick)),
      clickable_(std::move(clickable)) {
    setFixedSize(kWindowWidthPixels, kWindowHeightPixels);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);  // for the buttons' hover look
    for (int role = 0; role < static_cast<int>(fonts_.size()); ++role)
        fonts_[role] = FontFor(static_cast<FontRole>(role));
    board_.SetObserver([this](const RectF& area) {
        RepaintTwips(area);
        QueueSync();
    });
    InstallTableAccessible();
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
    SyncWithBoard();
    QWidget::showEvent(event);
}

void TableView::hideEvent(QHideEvent* event) {
    DropPress();
    SetHovered(kNoElement);
    QWidget::hideEvent(event);
}

bool TableView::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::ScreenChangeInternal:
            // Moved to a screen with another pixel ratio: render the set for it now, not in a
            // paint.
            pictures_.Prepare(devicePixelRatioF());
            break;
        case QEvent::WindowBlocked:
        case QEvent::WindowDeactivate:
            // A modal box or another window takes the mouse: the release will not come here.
            DropPress();
            SetHovered(kNoElement);
            break;
        default:
            break;
    }
    return QWidget::event(event);
}

QString TableView::CaptionText(ElementId id) const { return nibble::CaptionText(board_, id); }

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

    // A focused card wears the focus frame around it, under whatever lies in front.
    const ElementId framed =
        hasFocus() && focus_ != kNoElement && board_[focus_].kind != ElementKind::Button
            ? focus_
            : kNoElement;
    QPainter painter(this);
    painter.fillRect(dirty, Qt::white);
    // Elements are listed front first, containers after their children: painting
    // from the back puts each container under what it holds. What lies behind an
    // element that covers the whole area would only be painted over.
    for (auto i = BackmostShowing(QRectF(dirty)); i >= 0; --i) {
        const QRectF box = ToPixels(board_.WindowRect(i));
        const QRectF reach = i == framed ? FocusFrameBox(box) : box;
        if (!reach.intersects(dirty) || !board_.IsShowing(i)) continue;
        const QRectF clip = ClipOf(i);
        if (clip.intersects(dirty)) {
            painter.save();
            painter.setClipRect(clip);
            PaintElement(painter, i, box);
            painter.restore();
        }
        if (i == framed) PaintFocusFrame(painter, box);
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
            painter.drawText(box, ToAlignment(e.align), CaptionText(id));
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
    option.text = CaptionText(id);
    option.fontMetrics = QFontMetrics(font);
    // The style's own push button: sunken only while the left button holds it,
    // lit under the pointer, and framed when it has the keyboard focus.
    option.state = QStyle::State_Enabled |
                   (id == SunkenButton() ? QStyle::State_Sunken : QStyle::State_Raised);
    if (isActiveWindow()) option.state |= QStyle::State_Active;
    if (id == hovered_ && (pressed_ == kNoElement || pressed_ == id))
        option.state |= QStyle::State_MouseOver;
    if (id == focus_ && hasFocus())
        option.state |= QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
    option.palette.setColor(QPalette::Button, ToColor(e.background));
    painter.setFont(font);
    style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
}

QRectF TableView::FocusFrameBox(const QRectF& box) {
    return box.adjusted(-kFocusFrameMargin, -kFocusFrameMargin, kFocusFrameMargin,
                        kFocusFrameMargin);
}

void TableView::PaintFocusFrame(QPainter& painter, const QRectF& box) {
    const QRect card = box.toAlignedRect();
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.state |= QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
    option.backgroundColor = Qt::white;
    painter.save();
    // Around the card only, the card itself untouched; the style's faint frame is
    // drawn once a pixel outwards to the margin, so that it reads on the panels.
    painter.setClipRegion(QRegion(FocusFrameBox(box).toAlignedRect()) - QRegion(card));
    for (int margin = 1; margin <= kFocusFrameMargin; ++margin) {
        option.rect = card.adjusted(-margin, -margin, margin, margin);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
    painter.restore();
}

void TableView::RepaintElement(ElementId id) {
    if (id == kNoElement) return;
    const RectF r = board_.WindowRect(id);
    const double margin = kFocusFrameMargin * kTwipsPerPixel;
    RepaintTwips({r.left - margin, r.top - margin, r.width + 2 * margin, r.height + 2 * margin});
}

// --- The mouse: a click is a press and a release over the same element. ---

ElementId TableView::ElementUnder(QPointF pos) const {
    const int x = static_cast<int>(std::floor(pos.x()));
    const int y = static_cast<int>(std::floor(pos.y()));
    return board_.ElementAt(PixelToTwips(x), PixelToTwips(y));
}

ElementId TableView::SunkenButton() const {
    const bool held = pressed_ != kNoElement && pointerOnPressed_ &&
                      board_[pressed_].kind == ElementKind::Button && board_.IsShowing(pressed_);
    return held ? pressed_ : kNoElement;
}

void TableView::Press(QPointF pos) {
    RepaintElement(pressed_);
    pressed_ = ElementUnder(pos);
    pointerOnPressed_ = pressed_ != kNoElement;
    RepaintElement(pressed_);
}

void TableView::DropPress() {
    if (pressed_ == kNoElement) return;
    RepaintElement(pressed_);
    pressed_ = kNoElement;
    pointerOnPressed_ = false;
}

void TableView::SetHovered(ElementId id) {
    if (id == hovered_) return;
    RepaintElement(hovered_);
    hovered_ = id;
    RepaintElement(hovered_);
}

void TableView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) Press(event->position());
}

void TableView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // The second press of a double-click is a new press on a button, as on the
    // toolkit's own buttons, and nothing on a picture: the game has no double-click.
    const ElementId under = ElementUnder(event->position());
    if (under != kNoElement && board_[under].kind == ElementKind::Button)
        Press(event->position());
    else
        DropPress();
}

void TableView::mouseMoveEvent(QMouseEvent* event) {
    const ElementId under = ElementUnder(event->position());
    SetHovered(under != kNoElement && board_[under].kind == ElementKind::Button ? under
                                                                                : kNoElement);
    if (pressed_ == kNoElement) return;
    if (!(event->buttons() & Qt::LeftButton)) {
        DropPress();  // released where this widget did not see it
        return;
    }
    const bool on = under == pressed_;
    if (on != pointerOnPressed_) {
        pointerOnPressed_ = on;
        RepaintElement(pressed_);
    }
}

void TableView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const ElementId pressed = pressed_;
    DropPress();  // raised before the game runs, which may open a modal box
    if (pressed == kNoElement) return;
    const QPointF pos = event->position();
    if (ElementUnder(pos) != pressed) return;  // dragged off before the release
    // The focus follows the click, to the card when the click lands on its frame.
    const ElementId card = board_[pressed].parent;
    const ElementId clicked =
        !TakesClickNow(pressed) && card != kNoElement && TakesClickNow(card) ? card : pressed;
    if (TakesClickNow(clicked)) {
        chosen_ = clicked;
        SetFocusElement(clicked);
    }
    // The game may run a whole sequence from here, handling further events inside
    // its waits (this very widget's included) before it returns.
    onClick_(PixelToTwips(static_cast<int>(std::floor(pos.x()))),
             PixelToTwips(static_cast<int>(std::floor(pos.y()))));
}

void TableView::leaveEvent(QEvent* event) {
    SetHovered(kNoElement);
    QWidget::leaveEvent(event);
}

// --- The keyboard focus: only on elements that take a click now. ---

std::vector<ElementId> TableView::ClickableNow() const {
    return clickable_ ? clickable_() : std::vector<ElementId>{};
}

bool TableView::TakesClickNow(ElementId id) const {
    const std::vector<ElementId> clickable = ClickableNow();
    return std::find(clickable.begin(), clickable.end(), id) != clickable.end();
}

void TableView::SetFocusElement(ElementId id) {
    if (id == focus_) return;
    RepaintElement(focus_);
    focus_ = id;
    RepaintElement(focus_);
    if (focus_ != kNoElement && hasFocus()) NotifyAccessibleFocus(*this, focus_);
}

void TableView::QueueSync() {
    if (syncQueued_) return;
    syncQueued_ = true;
    QMetaObject::invokeMethod(this, &TableView::SyncWithBoard, Qt::QueuedConnection);
}

void TableView::SyncWithBoard() {
    syncQueued_ = false;
    if (pressed_ != kNoElement && !board_.IsShowing(pressed_)) DropPress();
    if (hovered_ != kNoElement && !board_.IsShowing(hovered_)) SetHovered(kNoElement);

    const std::vector<ElementId> clickable = ClickableNow();
    const auto takes = [&clickable](ElementId id) {
        return id != kNoElement &&
               std::find(clickable.begin(), clickable.end(), id) != clickable.end();
    };
    if (!takes(focus_)) {
        // Back to the player's own choice when it takes a click again, else to
        // cmdOk, else to the first card that takes one.
        ElementId next = kNoElement;
        if (takes(chosen_))
            next = chosen_;
        else if (takes(board_.cmdOk))
            next = board_.cmdOk;
        else {
            const auto card = std::find_if(
                clickable.begin(), clickable.end(),
                [this](ElementId id) { return board_[id].kind != ElementKind::Button; });
            if (card != clickable.end())
                next = *card;
            else if (!clickable.empty())
                next = clickable.front();
        }
        SetFocusElement(next);
    }

    const std::string& status = board_.Caption(board_.lblFoot);
    if (status != shownStatus_) {
        shownStatus_ = status;
        NotifyAccessibleNameChanged(*this, board_.lblFoot);
    }
}

void TableView::FocusOn(ElementId id) {
    SyncWithBoard();
    const std::vector<ElementId> clickable = ClickableNow();
    if (std::find(clickable.begin(), clickable.end(), id) != clickable.end()) SetFocusElement(id);
}

void TableView::ClickElement(ElementId id) {
    const PointF centre = board_.Centre(id);
    onClick_(centre.x, centre.y);
}

void TableView::MoveFocusAlongChain(int step) {
    SyncWithBoard();
    const std::vector<ElementId> clickable = ClickableNow();
    if (clickable.empty()) return;
    const auto at = std::find(clickable.begin(), clickable.end(), focus_);
    const auto count = static_cast<std::ptrdiff_t>(clickable.size());
    const std::ptrdiff_t from =
        at == clickable.end() ? (step > 0 ? -1 : 0) : at - clickable.begin();
    const ElementId next = clickable[static_cast<std::size_t>((from + step + count) % count)];
    chosen_ = next;
    SetFocusElement(next);
}

void TableView::MoveFocusTowards(int dx, int dy) {
    SyncWithBoard();
    if (focus_ == kNoElement) return;
    const auto centre = [this](ElementId id) {
        const PointF c = board_.Centre(id);
        return QPointF(c.x, c.y);
    };
    const QPointF from = centre(focus_);
    // The nearest element whose centre lies that way, a sideways step counting double.
    ElementId best = kNoElement;
    double bestCost = 0;
    for (ElementId id : ClickableNow()) {
        const QPointF d = centre(id) - from;
        const double ahead = d.x() * dx + d.y() * dy;
        if (id == focus_ || ahead <= 0) continue;
        const double cost = ahead + 2 * std::abs(d.x() * dy - d.y() * dx);
        if (best == kNoElement || cost < bestCost) {
            best = id;
            bestCost = cost;
        }
    }
    if (best == kNoElement) return;
    chosen_ = best;
    SetFocusElement(best);
}

bool TableView::focusNextPrevChild(bool next) {
    // Tab and Shift+Tab go round the table's own elements.
    MoveFocusAlongChain(next ? 1 : -1);
    return true;
}

void TableView::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers != Qt::NoModifier) {
        event->ignore();
        return;
    }
    switch (event->key()) {
        case Qt::Key_Left:
            MoveFocusTowards(-1, 0);
            return;
        case Qt::Key_Right:
            MoveFocusTowards(1, 0);
            return;
        case Qt::Key_Up:
            MoveFocusTowards(0, -1);
            return;
        case Qt::Key_Down:
            MoveFocusTowards(0, 1);
            return;
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (event->isAutoRepeat()) return;  // one click a keystroke
            SyncWithBoard();
            if (focus_ == kNoElement) return;
            chosen_ = focus_;
            ClickElement(focus_);
            return;
        default:
            event->ignore();
    }
}

void TableView::focusInEvent(QFocusEvent* event) {
    SyncWithBoard();
    RepaintElement(focus_);
    if (focus_ != kNoElement) NotifyAccessibleFocus(*this, focus_);
    QWidget::focusInEvent(event);
}

void TableView::focusOutEvent(QFocusEvent* event) {
    RepaintElement(focus_);
    QWidget::focusOutEvent(event);
}

}  // namespace nibble
