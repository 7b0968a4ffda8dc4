#pragma once

#include <QWidget>
#include <array>
#include <functional>

#include "ui/Board.h"
#include "ui/qt/PictureCache.h"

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
    void PreparePictures();

    Board& board_;
    ClickHandler onClick_;
    PictureCache pictures_;
    std::array<QFont, 5> fonts_;            // by FontRole
    ElementId pressedButton_ = kNoElement;  // drawn sunken until the mouse is released
};

}  // namespace nibble
