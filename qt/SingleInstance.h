// SPDX-License-Identifier: MIT
#pragma once

#include <QLockFile>
#include <QSocketNotifier>
#include <QString>
#include <functional>
#include <memory>

namespace nibble {

// One copy of the game holds the game's folder, so that the saved game and the
// statistics are written by one program only: a lock file in the folder, and a
// local socket by which a second start asks the first to come to the front.
// The socket is a plain Unix one watched by the event loop: the game needs no
// network library for it, which keeps that library out of the start.
class SingleInstance {
public:
    // Takes the folder's lock; an empty folder has nothing to share.
    explicit SingleInstance(const QString& folder);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // True when this copy holds the folder and may read and write its files.
    bool Holds() const { return holds_; }
    // In the copy that holds it: what to do when another start asks for the game.
    void OnAnotherStart(std::function<void()> raise) { raise_ = std::move(raise); }
    // In a copy that does not: asks the one that does to come to the front; false
    // when it did not answer.
    bool AskTheOpenOne() const;

private:
    void TakeOverUnheldLock();
    void Listen();
    void AnswerAll();

    QByteArray socketPath_;  // one for each folder
    QString lockPath_;
    std::unique_ptr<QLockFile> lock_;
    int listening_ = -1;  // the socket's descriptor while this copy answers
    std::unique_ptr<QSocketNotifier> asked_;
    std::function<void()> raise_;
    bool holds_ = true;
};

}  // namespace nibble
