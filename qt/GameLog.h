// SPDX-License-Identifier: MIT
#pragma once

#include <QDockWidget>
#include <QListWidget>
#include <vector>

namespace nibble {

// The game's log: every fact of the game being played as a short sentence,
// grouped under a heading for each turn and treat phase, the deal number at
// the top and the newest at the bottom. A dock at the table's right side: the
// window grows by its width while it shows, and the table keeps its size and
// place. A plain list, so the keyboard and a screen reader's review reach
// every line; it never takes the focus by itself.
class GameLog : public QDockWidget {
public:
    explicit GameLog(QWidget* parent = nullptr);

    // One line of the log, or a heading.
    struct Entry {
        QString text;
        bool heading = false;
    };

    // A new game: the log starts again under `heading`.
    void Start(const QString& heading);
    // A new turn or treat phase, under its heading.
    void Heading(const QString& heading);
    void Line(const QString& text);
    void Add(const Entry& entry) { Add(entry.text, entry.heading); }
    // The lines from row `row` on.
    std::vector<Entry> EntriesFrom(int row) const;

    const QListWidget& List() const { return list_; }
    // The lines from the last heading on: the turn or treat phase told last.
    QStringList LastGroup() const;

    // Its width beside the table, in pixels, where the screen has room.
    static constexpr int kWidth = 300;
    // The narrowest it becomes on a small screen.
    static constexpr int kNarrowest = 180;
    // Its width beside a window `windowWidth` wide (frame included) on a screen
    // `screenWidth` wide: the whole window on the screen where it can be.
    static int WidthBeside(int windowWidth, int screenWidth);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Add(const QString& text, bool heading);

    QListWidget list_;
    int lastHeading_ = -1;
};

}  // namespace nibble
