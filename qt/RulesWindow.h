// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

class QTextBrowser;

namespace nibble {

// How to play: the rules in a window of their own, in the player's language,
// with the game's own pictures of the cards, the action cards and the pool,
// and pictures of the windows for the log, practice, records, the review and
// the levels.
class RulesWindow : public QWidget {
public:
    explicit RulesWindow(QWidget* parent);

    QTextBrowser& Text() { return *text_; }

    // The rules as HTML in Japanese ("ja") or English (any other code).
    static QString RulesHtml(const QString& language);

private:
    QTextBrowser* text_ = nullptr;
};

// "バージョン情報": the version, the licences and where the project lives.
void ShowAbout(QWidget* parent);

}  // namespace nibble
