// SPDX-License-Identifier: MIT
#include "qt/SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalSocket>

namespace nibble {

namespace {

constexpr int kAnswerMs = 2000;

}  // namespace

SingleInstance::SingleInstance(const QString& folder) {
    if (folder.isEmpty()) return;
    const QByteArray where = QDir(folder).absolutePath().toUtf8();
    name_ = QStringLiteral("nibblewick-") +
            QString::fromLatin1(
                QCryptographicHash::hash(where, QCryptographicHash::Sha256).toHex().left(24));
    lock_ = std::make_unique<QLockFile>(QDir(folder).filePath(QStringLiteral("nibblewick.lock")));
    // Held for the whole life of the program: never stale by age, only when its
    // holder is gone (a crash, a kill).
    lock_->setStaleLockTime(0);
    if (!lock_->tryLock(0)) {
        // The lock of a program that can no longer be asked (another user's
        // folder, an unreadable lock) stops nobody from playing: only a copy
        // that answers holds the folder.
        holds_ = lock_->error() != QLockFile::LockFailedError;
        if (!holds_) return;
    }
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    // Left behind by a copy that was killed: the lock says it is gone.
    QLocalServer::removeServer(name_);
    if (!server_->listen(name_)) return;
    QObject::connect(server_.get(), &QLocalServer::newConnection, server_.get(), [this] {
        while (QLocalSocket* asking = server_->nextPendingConnection()) {
            QObject::connect(asking, &QLocalSocket::disconnected, asking,
                             &QLocalSocket::deleteLater);
            asking->write("raised\n");
            asking->flush();
            if (raise_) raise_();
        }
    });
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::AskTheOpenOne() const {
    if (holds_ || name_.isEmpty()) return false;
    QLocalSocket socket;
    socket.connectToServer(name_);
    if (!socket.waitForConnected(kAnswerMs)) return false;
    return socket.waitForReadyRead(kAnswerMs) && socket.readLine().startsWith("raised");
}

}  // namespace nibble
