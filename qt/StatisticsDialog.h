// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>

class QTableWidget;
class QVBoxLayout;

namespace nibble {

class StatisticsFile;

// The player's statistics: a table of the figures, a chart of the final scores
// over the last games beside the computers', and a Reset that asks first.
class StatisticsDialog : public QDialog {
public:
    StatisticsDialog(StatisticsFile& file, QWidget* parent);

    // For tests: the table of figures, and whether Reset asks (true) or just resets.
    QTableWidget& Figures() { return *figures_; }
    void ResetAsked();

private:
    void Fill();
    StatisticsFile& file_;
    QTableWidget* figures_ = nullptr;
    QWidget* chart_ = nullptr;
    QVBoxLayout* chartPlace_ = nullptr;
};

}  // namespace nibble
