// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <vector>

#include "qt/PictureCache.h"
#include "screen/Board.h"

namespace nibble {

// The client area of the window: paints the Board back to front and hands
// every left click on to the game as a point in twips.
class TableView : public QWidget {
public:
    using ClickHandler = std::function<void(double xTwips, double yTwips)>;

    TableView(Board& board, ClickHandler onClick, QWidget* parent = nullptr);
    ~TableView() override;

    // The window point in twips that stands for a pixel: its centre.
    static double PixelToTwips(int pixel) { return pixel * kTwipsPerPixel + kTwipsPerPixel / 2; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    void PaintElement(QPainter& painter, ElementId id, const QRectF& box);
    void PaintButton(QPainter& painter, ElementId id, const QRect& box);
    void RepaintTwips(const RectF& area);
    // The element's box in pixels, cut down to its containers' boxes.
    QRectF ClipOf(ElementId id) const;
    // The backmost element a paint of `area` shows: the frontmost one that is
    // showing, filled with its own colour and over all of area hides the rest.
    ElementId BackmostShowing(const QRectF& area) const;
    // The pictures a paint of `area` draws.
    std::vector<Picture> PicturesShowing(const QRectF& area) const;

    Board& board_;
    ClickHandler onClick_;
    PictureCache pictures_;
    std::array<QFont, 5> fonts_;            // by FontRole
    ElementId pressedButton_ = kNoElement;  // drawn sunken until the mouse is released
    // The first frame renders only the pictures it shows, and asks for the rest
    // to be rendered once it is out.
    bool restQueued_ = false;
    bool allPictures_ = false;
};

}  // namespace nibble
