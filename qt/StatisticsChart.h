// SPDX-License-Identifier: MIT
#pragma once

#include <QPointF>
#include <QRect>
#include <QWidget>
#include <algorithm>
#include <array>
#include <vector>

namespace nibble {

struct Statistics;

// The final scores of the last games, one line for each seat, oldest game
// first, drawn by the game itself (no chart library is loaded for it). A
// screen reader reads the scores from its description.
class ScoreChart : public QWidget {
    Q_OBJECT

public:
    ScoreChart(const Statistics& statistics, QWidget* parent);

    // Each seat's scores, oldest game first.
    const std::array<std::vector<int>, 4>& Lines() const { return lines_; }

    QSize sizeHint() const override { return {520, 360}; }
    // Where a seat's point of `game` (from 0, oldest first) lies on the chart at
    // its present size; null while the chart is too small to draw.
    QPointF PointOf(int seat, int game) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The plot's rectangle inside the title, the axes and the legend; empty
    // while the chart is too small.
    QRect PlotArea() const;
    int LastGame() const { return std::max(2, static_cast<int>(lines_[0].size())); }
    double XAt(const QRect& plot, int game) const;  // game from 1
    double YAt(const QRect& plot, int score) const;
    std::array<std::vector<int>, 4> lines_;
    std::vector<bool> helped_;    // the player took the computer's help in that game
    std::vector<bool> practice_;  // a practice game: its points are drawn hollow
    std::array<QString, 4> names_;
    int top_ = 10;  // the highest score the axis shows, a multiple of ten
};

}  // namespace nibble
