// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessible>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "game/KeyboardFocus.h"
#include "model/Levels.h"
#include "qt/PictureCache.h"
#include "screen/Board.h"

namespace nibble {

// The client area of the window: paints the Board back to front and turns the
// mouse and the keys into clicks on its elements, handed to the game as points
// in twips. A click is a press and a release of the left button over the same
// element; Tab, Shift+Tab and the arrow keys move the keyboard focus (kept by
// KeyboardFocus) among the elements that take a click now, and Space or Enter
// clicks the focused one at its centre, as the mouse would.
class TableView : public QWidget {
    Q_OBJECT

public:
    using ClickHandler = std::function<void(double xTwips, double yTwips)>;
    // The elements that take a click at this moment, in reading order, and the phase.
    using ChainSource = std::function<FocusChain()>;

    TableView(Board& board, ClickHandler onClick, ChainSource chain = {},
              QWidget* parent = nullptr);
    ~TableView() override;

    const Board& Screen() const { return board_; }
    // The text an element's caption shows on the table, in the player's language.
    QString CaptionText(ElementId id) const;
    // The status line's text in the player's language, as the game's news told it.
    void ShowStatusLine(const QString& text);

    std::vector<ElementId> ClickableNow() const { return ChainNow().elements; }
    bool TakesClickNow(ElementId id) const { return ChainNow().Has(id); }
    // The element holding the keyboard focus, or kNoElement when nothing takes a click.
    ElementId FocusElement() const { return focus_.Focused(); }
    // The button drawn pressed: the one the left button holds while over it.
    ElementId SunkenButton() const;
    // Clicks at the element's centre, as the mouse would; the game may run a whole
    // sequence before this returns.
    void ClickElement(ElementId id);
    // Where the table's news for screen readers go: Qt's accessibility framework,
    // unless a test listens instead.
    using Announcer = std::function<void(QAccessibleEvent*)>;
    void SetAnnouncer(Announcer announcer) {
        announce_ = std::move(announcer);
        ownAnnouncer_ = true;
    }
    // Whether anyone hears what the table announces: a screen reader, or whoever set the announcer.
    bool Heard() const { return ownAnnouncer_ || QAccessible::isActive(); }
    // News from around the table (a hint's line), spoken with the table's own
    // news the next time the view catches up with the Board, which is now.
    void Tell(const QString& news) {
        told_ << news;
        emit Synced();
    }
    QStringList TakeTold() { return std::exchange(told_, {}); }
    void Announce(QAccessibleEvent* event) { announce_(event); }
    // Brings the focus and the picture of the buttons up to date with the Board now,
    // rather than when the events already queued have been handled.
    void SyncWithBoard();
    // Puts the keyboard focus on `id` when it takes a click now: where a hint
    // shows its move, or where a game left unfinished opens again as it was.
    void FocusOn(ElementId id);
    // The elements a hint frames, drawn over the table; none clears them. The
    // Board and the game know nothing of them.
    void SetHintFrames(std::vector<ElementId> ids);
    const std::vector<ElementId>& HintFrames() const { return hintFrames_; }
    // The computers' levels: a computer not at Classic wears a small tag with
    // its level beside its name. The Board and the game know nothing of the tags.
    void SetLevels(const SeatLevels& levels);
    const SeatLevels& Levels() const { return levels_; }
    // Where a seat's tag lies, in pixels: in the free room right of the name,
    // before the next label on the row; empty when the seat wears none (the
    // human, a Classic computer, or a tag the room cannot hold).
    QRectF LevelTagBox(int seat) const;

signals:
    // The keyboard focus went to an element while the table has Qt's focus.
    void FocusMoved(ElementId id);
    // The view has caught up with the Board: what screen readers read may have changed.
    void Synced();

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
    // TableView.cpp: painting.
    // A box in twips as pixels, fractions kept.
    static QRectF PixelBox(const RectF& twips);
    void PaintElement(QPainter& painter, ElementId id, const QRectF& box);
    void PaintButton(QPainter& painter, ElementId id, const QRect& box);
    void PaintFocusFrame(QPainter& painter, const QRectF& box);
    // The focus frame lies this many pixels outside a card.
    static constexpr int kFocusFrameMargin = 3;
    static QRectF FocusFrameBox(const QRectF& box);
    // A hint's frame lies this many pixels outside its element, around the focus frame.
    static constexpr int kHintFrameMargin = 6;
    static QRectF HintFrameBox(const QRectF& box);
    void PaintHintFrames(QPainter& painter, const QRect& dirty);
    void RepaintTwips(const RectF& area);
    void RepaintElement(ElementId id);
    // The element's box in pixels, cut down to its containers' boxes.
    QRectF ClipOf(ElementId id) const;

    // TableLevelTags.cpp: the levels beside the names.
    // The seat whose panel `id` is, or -1.
    int SeatOfPanel(ElementId id) const;
    void PaintLevelTag(QPainter& painter, int seat);
    QFont LevelTagFont() const;

    // TablePictures.cpp: which pictures are rendered when.
    // The backmost element a paint of `area` shows: the frontmost one that is
    // showing, filled with its own colour and over all of area hides the rest.
    ElementId BackmostShowing(const QRectF& area) const;
    // The pictures a paint of `area` draws.
    std::vector<Picture> PicturesShowing(const QRectF& area) const;
    // Until all pictures are rendered: renders those a paint of `area` needs.
    void PreparePicturesShowing(const QRectF& area);
    // Asks, once, for the rest to be rendered as soon as the frame being painted is out.
    void QueueRestOfPictures();

    // TablePointer.cpp: the press and the hover.
    ElementId ElementUnder(QPointF pos) const;
    void Press(QPointF pos);
    // Forgets a press whose release will never come here, and draws its button raised.
    void DropPress();
    void SetHovered(ElementId id);

    // TableKeyboard.cpp: the keyboard focus.
    FocusChain ChainNow() const { return chain_ ? chain_() : FocusChain{}; }
    // Repaints and announces the focus after the model moved it from `before`.
    void ShowFocusMove(ElementId before);
    void QueueSync();

    Board& board_;
    ClickHandler onClick_;
    ChainSource chain_;
    Announcer announce_ = QAccessible::updateAccessibility;
    bool ownAnnouncer_ = false;
    PictureCache pictures_;
    std::array<QFont, 5> fonts_;  // by FontRole

    ElementId pressed_ = kNoElement;  // the element under the left button's press
    bool pointerOnPressed_ = false;   // and whether the pointer is still over it
    ElementId hovered_ = kNoElement;  // the button under the pointer
    KeyboardFocus focus_;
    bool syncQueued_ = false;
    std::vector<ElementId> hintFrames_;
    SeatLevels levels_{};
    QStringList told_;
    std::optional<QString> statusLine_;  // until the game first tells one, the Board's caption

    // The first frame renders only the pictures it shows, and asks for the rest
    // to be rendered once it is out.
    bool restQueued_ = false;
    bool allPictures_ = false;
};

}  // namespace nibble
