// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>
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

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::array<std::vector<int>, 4> lines_;
    std::vector<bool> helped_;  // the player took the computer's help in that game
    std::array<QString, 4> names_;
    int top_ = 10;  // the highest score the axis shows, a multiple of ten
};

}  // namespace nibble
