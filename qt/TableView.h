// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessible>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

#include "qt/PictureCache.h"
#include "screen/Board.h"

namespace nibble {

// The client area of the window: paints the Board back to front and turns the
// mouse and the keys into clicks on its elements, handed to the game as points
// in twips. A click is a press and a release of the left button over the same
// element; Tab, Shift+Tab and the arrow keys move a keyboard focus among the
// elements that take a click now, and Space or Enter clicks the focused one at
// its centre, as the mouse would.
class TableView : public QWidget {
    Q_OBJECT

public:
    using ClickHandler = std::function<void(double xTwips, double yTwips)>;
    // The elements that take a click at this moment, in reading order.
    using ClickableSource = std::function<std::vector<ElementId>()>;

    TableView(Board& board, ClickHandler onClick, ClickableSource clickable = {},
              QWidget* parent = nullptr);
    ~TableView() override;

    // The window point in twips that stands for a pixel: its centre.
    static double PixelToTwips(int pixel) { return pixel * kTwipsPerPixel + kTwipsPerPixel / 2; }

    const Board& Screen() const { return board_; }
    // The text an element's caption shows on the table, in the player's language.
    QString CaptionText(ElementId id) const;

    std::vector<ElementId> ClickableNow() const;
    bool TakesClickNow(ElementId id) const;
    // The element holding the keyboard focus, or kNoElement when nothing takes a click.
    ElementId FocusElement() const { return focus_; }
    // Puts the keyboard focus on `id` when it takes a click now, as when a game
    // left unfinished opens again as it was.
    void FocusOn(ElementId id);
    // The button drawn pressed: the one the left button holds while over it.
    ElementId SunkenButton() const;
    // Clicks at the element's centre, as the mouse would; the game may run a whole
    // sequence before this returns.
    void ClickElement(ElementId id);
    // Where the table's news for screen readers go: Qt's accessibility framework,
    // unless a test listens instead.
    using Announcer = std::function<void(QAccessibleEvent*)>;
    void SetAnnouncer(Announcer announcer) { announce_ = std::move(announcer); }
    void Announce(QAccessibleEvent* event) { announce_(event); }
    // Brings the focus and the picture of the buttons up to date with the Board now,
    // rather than when the events already queued have been handled.
    void SyncWithBoard();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool event(QEvent* event) override;

private:
    void PaintElement(QPainter& painter, ElementId id, const QRectF& box);
    void PaintButton(QPainter& painter, ElementId id, const QRect& box);
    void PaintFocusFrame(QPainter& painter, const QRectF& box);
    // The focus frame lies this many pixels outside a card.
    static constexpr int kFocusFrameMargin = 3;
    static QRectF FocusFrameBox(const QRectF& box);
    void RepaintTwips(const RectF& area);
    void RepaintElement(ElementId id);
    // The element's box in pixels, cut down to its containers' boxes.
    QRectF ClipOf(ElementId id) const;
    // The backmost element a paint of `area` shows: the frontmost one that is
    // showing, filled with its own colour and over all of area hides the rest.
    ElementId BackmostShowing(const QRectF& area) const;
    // The pictures a paint of `area` draws.
    std::vector<Picture> PicturesShowing(const QRectF& area) const;

    ElementId ElementUnder(QPointF pos) const;
    void Press(QPointF pos);
    // Forgets a press whose release will never come here, and draws its button raised.
    void DropPress();
    void SetHovered(ElementId id);
    void SetFocusElement(ElementId id);
    void MoveFocusAlongChain(int step);
    void MoveFocusTowards(int dx, int dy);
    void QueueSync();
    void TellStatusChanged();

    Board& board_;
    ClickHandler onClick_;
    ClickableSource clickable_;
    Announcer announce_ = QAccessible::updateAccessibility;
    PictureCache pictures_;
    std::array<QFont, 5> fonts_;  // by FontRole

    ElementId pressed_ = kNoElement;  // the element under the left button's press
    bool pointerOnPressed_ = false;   // and whether the pointer is still over it
    ElementId hovered_ = kNoElement;  // the button under the pointer
    ElementId focus_ = kNoElement;
    // The element the player last put the focus on or clicked, which the focus
    // returns to when it takes a click again.
    ElementId chosen_ = kNoElement;
    bool syncQueued_ = false;
    std::string shownStatus_;

    // The first frame renders only the pictures it shows, and asks for the rest
    // to be rendered once it is out.
    bool restQueued_ = false;
    bool allPictures_ = false;
};

}  // namespace nibble
