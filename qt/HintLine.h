// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>
#include <QString>

namespace nibble {

class Form1;

// The hint's one line over the table's empty top edge, right of the stage
// banner: shown with a text, heard by screen readers as it shows or changes.
class HintLine {
public:
    explicit HintLine(Form1& window);

    void Show(const QString& text);
    void Hide() { label_.hide(); }
    const QLabel& Label() const { return label_; }

private:
    Form1& window_;
    QLabel label_;
};

}  // namespace nibble
