// SPDX-License-Identifier: MIT
#include "qt/StatisticsChart.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "save/Statistics.h"

namespace nibble {

namespace {

// One colour for each seat; the player's own line is also drawn thicker.
const QColor kSeatColours[4] = {QColor(0x20, 0x9f, 0xdf), QColor(0x99, 0xca, 0x53),
                                QColor(0xf6, 0xa6, 0x25), QColor(0x6d, 0x5f, 0xd5)};

QString Title() { return QCoreApplication::translate("Statistics", "最近のゲームの最終得点"); }

// The title's box across the top, for a font `line` pixels high.
QRect TitleBox(int width, int line) { return {0, 4, width, line + 4}; }

}  // namespace

// Each seat's scores and the games' flags are copied out of the statistics here, so the chart
// keeps no reference to them and shows the games as they were when it was made.
ScoreChart::ScoreChart(const Statistics& s, QWidget* parent) : QWidget(parent) {
    names_ = {QCoreApplication::translate("Statistics", "あなた"), QStringLiteral("Com1"),
              QStringLiteral("Com2"), QStringLiteral("Com3")};
    QString described;
    // Starts at ten so that the axis reaches at least ten even when every score is lower, and so
    // that `top_` is never zero in `YAt`.
    int most = 10;
    for (int seat = 0; seat < 4; ++seat) {
        QStringList scores;
        // Every seat walks the same `s.recent`, so all four lines hold one score per game, in the
        // same order.
        for (const FinalScores& game : s.recent) {
            const int score = game.scores[seat];
            lines_[seat].push_back(score);
            QString said = QString::number(score);
            // The help and practice notes follow only the player's score in the spoken
            // description, since those flags belong to the player's game.
            if (seat == 0 && game.helped)
                said += QCoreApplication::translate("Statistics", "（助けあり）");
            if (seat == 0 && game.practice)
                said += QCoreApplication::translate("Statistics", "（練習）");
            scores.append(said);
            most = std::max(most, score);
        }
        // Builds one sentence per seat for the description and tool tip; a seat with no games gets
        // the empty-history wording instead of an empty list.
        described += names_[seat] + QStringLiteral(": ") +
                     (scores.isEmpty() ? QCoreApplication::translate("Statistics", "まだありません")
                                       : scores.join(QStringLiteral(", "))) +
                     QStringLiteral(". ");
    }
    // One help flag and one practice flag per game, indexed like each seat's scores, which
    // `paintEvent` relies on.
    for (const FinalScores& game : s.recent) {
        helped_.push_back(game.helped);
        practice_.push_back(game.practice);
    }
    // Rounds the highest score up to a multiple of ten: 37 gives 40, 40 stays 40, and the starting
    // value of 10 gives 10.
    top_ = (most + 9) / 10 * 10;
    setMinimumSize(460, 320);
    setFocusPolicy(Qt::StrongFocus);  // so that a screen reader reaches its description
    setAccessibleName(Title());
    setAccessibleDescription(described.trimmed());
    setToolTip(described.trimmed());
    // A white window colour with automatic background filling gives the chart its white ground
    // without painting it in `paintEvent`.
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
}

// The margins here must match where `paintEvent` draws the title, the axis labels and the legend,
// or they overlap the plot.
QRect ScoreChart::PlotArea() const {
    const QFontMetrics metrics(font());
    const int line = metrics.height();
    const int numberWidth = metrics.horizontalAdvance(QString::number(top_));
    // Left margin: 8 pixels, one line for the rotated axis title, 6, the widest score number (that
    // of `top_`), and 6 more.
    const int left = 8 + line + 6 + numberWidth + 6;
    const int right = width() - 16;
    const int top = TitleBox(width(), line).bottom() + line / 2 + 4;
    // Bottom margin, upwards: 8, the legend's line, 8, the axis title's line, 6, the game numbers'
    // line, and 6.
    const int bottom = height() - 8 - line - 8 - line - 6 - line - 6;
    // Under 40 pixels either way the plot is given up, and both `paintEvent` and `PointOf` treat
    // the empty rectangle as nothing to draw.
    if (right - left < 40 || bottom - top < 40) return {};
    return {left, top, right - left, bottom - top};
}

// Game 1 lies on the left edge and `LastGame()` on the right; e.g. with 5 games on a plot 400
// wide, game 3 lies at left + 200. `LastGame()` is at least 2, so a single game sits on the left
// edge instead of dividing by zero.
double ScoreChart::XAt(const QRect& plot, int game) const {
    return plot.left() + (game - 1) * plot.width() / static_cast<double>(LastGame() - 1);
}

// Score 0 lies on the bottom edge and `top_` on the top one; e.g. with `top_` 40 and a plot 200
// high, a score of 10 lies 50 pixels above the bottom.
double ScoreChart::YAt(const QRect& plot, int score) const {
    return plot.bottom() - score * plot.height() / static_cast<double>(top_);
}

// Uses the same `PlotArea`, `XAt` and `YAt` as painting, so the point it gives is where the dot is
// drawn; a bad seat is not checked, but a bad game index or a too-small chart gives a null point.
QPointF ScoreChart::PointOf(int seat, int game) const {
    const QRect plot = PlotArea();
    const std::vector<int>& scores = lines_[static_cast<std::size_t>(seat)];
    if (plot.isEmpty() || game < 0 || game >= static_cast<int>(scores.size())) return {};
    return {XAt(plot, game + 1), YAt(plot, scores[static_cast<std::size_t>(game)])};
}

void ScoreChart::paintEvent(QPaintEvent* /*event*/) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics metrics(font());
    const int line = metrics.height();
    const QColor ink = palette().color(QPalette::WindowText);

    // The title above, the legend below, the axes' titles and numbers around the plot.
    QFont bold = font();
    bold.setBold(true);
    p.setFont(bold);
    p.setPen(ink);
    const QRect titleBox = TitleBox(width(), line);
    p.drawText(titleBox, Qt::AlignCenter, Title());
    p.setFont(font());

    const QRect plot = PlotArea();
    // When the plot does not fit, only the title is drawn.
    if (plot.isEmpty()) return;
    const int numberWidth = metrics.horizontalAdvance(QString::number(top_));
    // Seat 0's count stands for all seats, which the constructor fills to the same length.
    const int games = static_cast<int>(lines_[0].size());
    const int lastGame = LastGame();
    auto xAt = [&](int game) { return XAt(plot, game); };  // game from 1
    auto yAt = [&](int score) { return YAt(plot, score); };

    // A line every ten points, and at most ten numbered games.
    p.setPen(QPen(QColor(0xe0, 0xe0, 0xe0), 1));
    // `top_` is a multiple of ten, so the last grid line falls on the plot's top edge.
    for (int score = 0; score <= top_; score += 10) {
        const double y = yAt(score);
        p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    }
    // A numbered game every `step`, at most ten of them, always on a whole game.
    const int step = (lastGame - 1 + 8) / 9;
    for (int game = 1; game <= lastGame; game += step)
        p.drawLine(QPointF(xAt(game), plot.top()), QPointF(xAt(game), plot.bottom()));
    p.setPen(ink);
    p.drawRect(plot);
    for (int score = 0; score <= top_; score += 10) {
        // Each score number is right-aligned just left of the plot and centred vertically on its
        // grid line.
        const QRectF box(plot.left() - 6 - numberWidth, yAt(score) - line / 2.0, numberWidth, line);
        p.drawText(box, Qt::AlignRight | Qt::AlignVCenter, QString::number(score));
    }
    // A 60-pixel box centred on each numbered game holds its number under the plot.
    for (int game = 1; game <= lastGame; game += step)
        p.drawText(QRectF(xAt(game) - 30, plot.bottom() + 4, 60, line),
                   Qt::AlignHCenter | Qt::AlignTop, QString::number(game));
    p.drawText(QRect(plot.left(), plot.bottom() + 4 + line + 4, plot.width(), line),
               Qt::AlignCenter, QCoreApplication::translate("Statistics", "ゲーム（古い順）"));
    p.save();
    // Turning a quarter turn counter-clockwise around a point 8 pixels from the left makes the
    // axis title run bottom to top, centred on the plot's height.
    p.translate(8, plot.center().y());
    p.rotate(-90);
    p.drawText(QRect(-plot.height() / 2, 0, plot.height(), line), Qt::AlignCenter,
               QCoreApplication::translate("Statistics", "得点"));
    p.restore();

    // The seats' lines, the player's last so that it lies on top.
    for (int seat = 3; seat >= 0; --seat) {
        const std::vector<int>& scores = lines_[seat];
        QPainterPath path;
        for (int game = 0; game < games; ++game) {
            const QPointF at(xAt(game + 1), yAt(scores[game]));
            // The first point starts the path so that the line does not run from the origin.
            if (game == 0)
                path.moveTo(at);
            else
                path.lineTo(at);
        }
        p.setPen(QPen(kSeatColours[seat], seat == 0 ? 4 : 2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
        // A practice game's points are rings, white inside.
        const double radius = seat == 0 ? 5.0 : 4.5;
        for (int game = 0; game < games; ++game) {
            const bool practice = practice_[static_cast<std::size_t>(game)];
            // The ring width applies to practice points of every seat, and to every computer
            // point, while the player's ordinary points get the 4-pixel pen.
            p.setPen(QPen(kSeatColours[seat], practice || seat != 0 ? 2 : 4));
            p.setBrush(practice ? QBrush(Qt::white) : QBrush(kSeatColours[seat]));
            p.drawEllipse(QPointF(xAt(game + 1), yAt(scores[game])), radius, radius);
        }
    }
    // The games played with help: the player's point in a square ring.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink, 2));
    // Drawn after all the lines so that the square around the player's helped point is not covered
    // by another seat's dot.
    for (int game = 0; game < games; ++game)
        if (helped_[static_cast<std::size_t>(game)])
            p.drawRect(QRectF(xAt(game + 1) - 8, yAt(lines_[0][game]) - 8, 16, 16));

    // The legend: a stroke of each seat's colour and its name, in a row, and a
    // ring for practice when the chart shows a practice game.
    const bool anyPractice = std::find(practice_.begin(), practice_.end(), true) != practice_.end();
    const QString practiceWord = QCoreApplication::translate("Statistics", "練習のゲーム");
    int legendWidth = 0;
    // Adds the same steps the drawing loop advances by: 24 for the stroke and its gap, the name,
    // then 16, so the row comes out centred.
    for (const QString& name : names_) legendWidth += 24 + metrics.horizontalAdvance(name) + 16;
    if (anyPractice) legendWidth += 18 + metrics.horizontalAdvance(practiceWord);
    // The row is centred on the widget; if it is wider than the widget, `x` starts negative and
    // both ends are cut.
    int x = (width() - legendWidth) / 2;
    // The legend's row is the bottom line that `PlotArea` leaves free below the axis title.
    const int y = height() - 8 - line;
    for (int seat = 0; seat < 4; ++seat) {
        p.setPen(QPen(kSeatColours[seat], seat == 0 ? 4 : 2));
        p.drawLine(x, y + line / 2, x + 18, y + line / 2);
        x += 24;
        p.setPen(ink);
        const int w = metrics.horizontalAdvance(names_[seat]);
        p.drawText(QRect(x, y, w, line), Qt::AlignLeft | Qt::AlignVCenter, names_[seat]);
        x += w + 16;
    }
    if (anyPractice) {
        p.setPen(QPen(ink, 2));
        p.setBrush(Qt::white);
        // The legend ring is drawn in the text colour, not a seat's, since practice marks points
        // of every seat.
        p.drawEllipse(QPointF(x + 5, y + line / 2.0), 5.0, 5.0);
        x += 18;
        p.setPen(ink);
        p.drawText(QRect(x, y, metrics.horizontalAdvance(practiceWord), line),
                   Qt::AlignLeft | Qt::AlignVCenter, practiceWord);
    }
}

}  // namespace nibble
