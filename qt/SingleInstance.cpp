// SPDX-License-Identifier: MIT
#include "qt/SingleInstance.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>
#include <cerrno>
#include <cstring>
#include <utility>

namespace nibble {

namespace {

constexpr int kAnswerMs = 2000;
constexpr qint64 kNewLockMs = 200;
constexpr char kAnswer[] = "raised\n";

// The socket's address; false when the path does not fit in one.
bool AddressOf(const QByteArray& path, sockaddr_un* address) {
    *address = {};
    address->sun_family = AF_UNIX;
    if (path.isEmpty() || static_cast<size_t>(path.size()) >= sizeof address->sun_path)
        return false;
    std::memcpy(address->sun_path, path.constData(), static_cast<size_t>(path.size()));
    return true;
}

// Waits for the descriptor to be ready for `events`, at most `ms`.
bool WaitFor(int fd, short events, int ms) {
    pollfd watched{fd, events, 0};
    int ready = 0;
    do {
        ready = ::poll(&watched, 1, ms);
    } while (ready < 0 && errno == EINTR);
    return ready > 0;
}

// Closes the descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }
    int Release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

}  // namespace

SingleInstance::SingleInstance(const QString& folder) {
    if (folder.isEmpty()) return;
    const QByteArray where = QDir(folder).absolutePath().toUtf8();
    // In the user's own runtime folder where there is one (only the user may
    // enter it), else beside the other temporary files.
    QString sockets = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (sockets.isEmpty()) sockets = QDir::tempPath();
    socketPath_ = QFile::encodeName(QDir(sockets).filePath(
        QStringLiteral("nibblewick-") +
        QString::fromLatin1(
            QCryptographicHash::hash(where, QCryptographicHash::Sha256).toHex().left(24))));
    lockPath_ = QDir(folder).filePath(QStringLiteral("nibblewick.lock"));
    lock_ = std::make_unique<QLockFile>(lockPath_);
    // Held for the whole life of the program: never stale by age, only when its
    // holder is gone (a crash, a kill).
    lock_->setStaleLockTime(0);
    if (!lock_->tryLock(0) && lock_->error() == QLockFile::LockFailedError) TakeOverUnheldLock();
    if (!lock_->isLocked()) {
        // A lock file that cannot be made or opened at all (another user's
        // folder) stops nobody from playing: only a copy that answers holds
        // the folder.
        holds_ = lock_->error() != QLockFile::LockFailedError;
        if (!holds_) return;
    }
    Listen();
}

SingleInstance::~SingleInstance() {
    if (listening_ < 0) return;
    asked_.reset();
    ::close(listening_);
    ::unlink(socketPath_.constData());
}

void SingleInstance::TakeOverUnheldLock() {
    // A running copy holds the file's native lock for its whole life, whatever
    // the file says; a lock nobody holds names no running copy (garbage or
    // nothing in it, as a crash or a full disk leaves it, a number another
    // program has taken since, another machine's) and is taken over. A copy
    // that has only just made its file is given the moment it takes to lock it.
    const QFileInfo file(lockPath_);
    const qint64 age = file.lastModified().msecsTo(QDateTime::currentDateTime());
    if (age >= 0 && age < kNewLockMs) QThread::msleep(static_cast<unsigned long>(kNewLockMs - age));
    if (lock_->removeStaleLockFile()) lock_->tryLock(0);
}

void SingleInstance::Listen() {
    sockaddr_un address{};
    if (!AddressOf(socketPath_, &address)) return;
    Descriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (socket.Get() < 0) return;
    // Left behind by a copy that was killed: the lock says it is gone.
    ::unlink(socketPath_.constData());
    // Only the user may connect, wherever the socket lies.
    const mode_t mask = ::umask(0077);
    const bool bound =
        ::bind(socket.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::umask(mask);
    if (!bound || ::listen(socket.Get(), 4) != 0) return;
    listening_ = socket.Release();
    asked_ = std::make_unique<QSocketNotifier>(listening_, QSocketNotifier::Read);
    QObject::connect(asked_.get(), &QSocketNotifier::activated, asked_.get(),
                     [this] { AnswerAll(); });
}

void SingleInstance::AnswerAll() {
    for (;;) {
        const Descriptor asking(::accept4(listening_, nullptr, nullptr, SOCK_CLOEXEC));
        if (asking.Get() < 0) {
            if (errno == EINTR) continue;
            return;  // nobody else waiting
        }
        // A fresh connection's buffer takes the short answer at once.
        [[maybe_unused]] const ssize_t sent =
            ::send(asking.Get(), kAnswer, sizeof kAnswer - 1, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (raise_) raise_();
    }
}

bool SingleInstance::AskTheOpenOne() const {
    if (holds_) return false;
    sockaddr_un address{};
    if (!AddressOf(socketPath_, &address)) return false;
    const Descriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (socket.Get() < 0) return false;
    if (::connect(socket.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        return false;
    QByteArray answer;
    char buffer[32];
    while (!answer.contains('\n') && WaitFor(socket.Get(), POLLIN, kAnswerMs)) {
        const ssize_t got = ::recv(socket.Get(), buffer, sizeof buffer, 0);
        if (got <= 0) break;
        answer.append(buffer, got);
    }
    return answer.startsWith("raised");
}

}  // namespace nibble
