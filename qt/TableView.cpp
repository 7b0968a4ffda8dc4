// SPDX-License-Identifier: MIT
#include "qt/TableView.h"

#include <QHelpEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolTip>
#include <cmath>

#include "qt/Fonts.h"
#include "qt/PlayerTexts.h"
#include "qt/TableTips.h"
#include "screen/Twips.h"

namespace nibble {

namespace {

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

TableView::TableView(Board& board, ClickHandler onClick, ChainSource chain, QWidget* parent)
    : QWidget(parent),
      board_(board),
      onClick_(std::move(onClick)),
      chain_(std::move(chain)),
      focus_(board) {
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
}

TableView::~TableView() { board_.SetObserver(nullptr); }

QRectF TableView::PixelBox(const RectF& twips) {
    return {TwipsToPixels(twips.left), TwipsToPixels(twips.top), TwipsToPixels(twips.width),
            TwipsToPixels(twips.height)};
}

void TableView::RepaintTwips(const RectF& area) {
    // Rounded outwards, with a pixel to spare for pictures snapped to device pixels.
    const QRectF px = PixelBox(area);
    const int left = static_cast<int>(std::floor(px.left())) - 1;
    const int top = static_cast<int>(std::floor(px.top())) - 1;
    const int right = static_cast<int>(std::ceil(px.right())) + 1;
    const int bottom = static_cast<int>(std::ceil(px.bottom())) + 1;
    update(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)));
}

QRectF TableView::ClipOf(ElementId id) const {
    QRectF clip = PixelBox(board_.WindowRect(id));
    for (ElementId p = board_[id].parent; p != kNoElement; p = board_[p].parent)
        clip &= PixelBox(board_.WindowRect(p));
    return clip;
}

void TableView::showEvent(QShowEvent* event) {
    // The first frame only needs what it shows (on the title screen, the title's
    // own pictures).
    PreparePicturesShowing(QRectF(rect()));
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
        case QEvent::ToolTip: {
            const auto* help = static_cast<QHelpEvent*>(event);
            const QString tip = TableTip(board_, ElementUnder(help->pos()));
            if (tip.isEmpty())
                QToolTip::hideText();
            else
                QToolTip::showText(help->globalPos(), tip, this);
            return true;
        }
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

QString TableView::CaptionText(ElementId id) const {
    if (id == board_.lblFoot && statusLine_) return *statusLine_;
    return nibble::CaptionText(board_, id);
}

void TableView::ShowStatusLine(const QString& text) {
    if (statusLine_ == text) return;
    statusLine_ = text;
    RepaintElement(board_.lblFoot);
}

void TableView::paintEvent(QPaintEvent* event) {
    const QRect dirty = event->rect();
    // Until the rest are rendered, a paint forced before events were handled again
    // may need a picture not there yet.
    PreparePicturesShowing(QRectF(dirty));
    QueueRestOfPictures();

    // A focused card wears the focus frame around it, under whatever lies in front.
    const ElementId focus = FocusElement();
    const ElementId framed =
        hasFocus() && focus != kNoElement && board_[focus].kind != ElementKind::Button ? focus
                                                                                       : kNoElement;
    QPainter painter(this);
    painter.fillRect(dirty, Qt::white);
    // Elements are listed front first, containers after their children: painting
    // from the back puts each container under what it holds. What lies behind an
    // element that covers the whole area would only be painted over.
    for (auto i = BackmostShowing(QRectF(dirty)); i >= 0; --i) {
        const QRectF box = PixelBox(board_.WindowRect(i));
        const QRectF reach = i == framed ? FocusFrameBox(box) : box;
        if (!reach.intersects(dirty) || !board_.IsShowing(i)) continue;
        const QRectF clip = ClipOf(i);
        if (clip.intersects(dirty)) {
            painter.save();
            painter.setClipRect(clip);
            PaintElement(painter, i, box);
            // A panel's tag lies on it, under its labels and whatever flies over it.
            if (const int seat = SeatOfPanel(i); seat > 0) PaintLevelTag(painter, seat);
            painter.restore();
        }
        if (i == framed) PaintFocusFrame(painter, box);
    }
    PaintHintFrames(painter, dirty);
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
    if (id == FocusElement() && hasFocus())
        option.state |= QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
    option.palette.setColor(QPalette::Button, ToColor(e.background));
    painter.setFont(font);
    style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
}

QRectF TableView::FocusFrameBox(const QRectF& box) {
    return box.adjusted(-kFocusFrameMargin, -kFocusFrameMargin, kFocusFrameMargin,
                        kFocusFrameMargin);
}

// The keyboard focus: a square frame of black inside white around the card,
// plain on the white table, on the yellow panels and beside every card's face,
// and nothing like a hint's rounded blue frame.
void TableView::PaintFocusFrame(QPainter& painter, const QRectF& box) {
    const QRect card = box.toAlignedRect();
    painter.save();
    painter.setClipRegion(QRegion(FocusFrameBox(box).toAlignedRect()) - QRegion(card));
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    // Outermost pixel white, then two black, so that it reads on any colour.
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(card.adjusted(-3, -3, 2, 2));
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(card.adjusted(-2, -2, 1, 1));
    painter.drawRect(card.adjusted(-1, -1, 0, 0));
    painter.restore();
}

QRectF TableView::HintFrameBox(const QRectF& box) {
    return box.adjusted(-kHintFrameMargin, -kHintFrameMargin, kHintFrameMargin, kHintFrameMargin);
}

void TableView::SetHintFrames(std::vector<ElementId> ids) {
    const auto repaint = [this] {
        for (ElementId id : hintFrames_)
            update(HintFrameBox(PixelBox(board_.WindowRect(id)))
                       .toAlignedRect()
                       .adjusted(-2, -2, 2, 2));
    };
    repaint();
    hintFrames_ = std::move(ids);
    repaint();
}

// A hint's frames lie over everything on the table: a rounded outline in a
// blue that the game's red selection frames never show, a pale glow inside it.
void TableView::PaintHintFrames(QPainter& painter, const QRect& dirty) {
    if (hintFrames_.empty()) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (ElementId id : hintFrames_) {
        const QRectF outline = HintFrameBox(PixelBox(board_.WindowRect(id)));
        if (!outline.adjusted(-2, -2, 2, 2).intersects(dirty)) continue;
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(30, 110, 230, 90), 5));
        painter.drawRoundedRect(outline, 5, 5);
        painter.setPen(QPen(QColor(20, 90, 210), 2.5));
        painter.drawRoundedRect(outline, 5, 5);
    }
    painter.restore();
}

void TableView::RepaintElement(ElementId id) {
    if (id == kNoElement) return;
    const RectF r = board_.WindowRect(id);
    const double margin = kFocusFrameMargin * kTwipsPerPixel;
    RepaintTwips({r.left - margin, r.top - margin, r.width + 2 * margin, r.height + 2 * margin});
}

}  // namespace nibble
