#pragma once

#include <QPointer>
#include <QWidget>
#include <string>

#include "ui/Host.h"

namespace nibble {

// The game's waits on Qt's event loop: the window stays painted and clickable
// while the game pauses, and a wait neither spins the CPU nor runs late.
class QtHost : public Host {
public:
    QtHost();

    // The window that message boxes belong to.
    void SetDialogParent(QWidget* parent) { dialogParent_ = parent; }

    void WaitMs(double ms) override;
    void ShowInformation(const std::string& title, const std::string& text) override;
    [[noreturn]] void EndProgram() override;

private:
    QPointer<QWidget> dialogParent_;
};

}  // namespace nibble
