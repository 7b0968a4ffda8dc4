// SPDX-License-Identifier: MIT
// One copy of the game holds its folder; a lock that names no running copy
// never keeps the game from opening.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QLockFile>
#include <QSysInfo>
#include <QTemporaryDir>

#include "qt/SingleInstance.h"

namespace nibble {
namespace {

QString LockPath(const QTemporaryDir& dir) { return dir.filePath("nibblewick.lock"); }

// The process the folder's lock names, or 0 when it names none.
qint64 LockHolder(const QTemporaryDir& dir) {
    QLockFile lock(LockPath(dir));
    qint64 pid = 0;
    QString host, app;
    return lock.getLockInfo(&pid, &host, &app) ? pid : 0;
}

TEST(SingleInstance, ALockThatNamesNoRunningCopyIsTakenOver) {
    const QByteArray host = QSysInfo::machineHostName().toUtf8();
    const struct {
        const char* what;
        QByteArray lock;
    } cases[] = {
        {"garbage", QByteArray("\x7f"
                               "ELF\x02\x01\x01\x00\xff\xfe",
                               10)},
        {"nothing, as a full disk leaves it", QByteArray()},
        {"a number cut off", QByteArray("41")},
        {"a copy that is gone", "2147483646\nnibblewick\n" + host + "\n"},
        {"a number another program has taken since",
         QByteArray::number(static_cast<qint64>(::getppid())) + "\nnibblewick\n" + host + "\n"},
        {"a copy on another machine", "4242\nnibblewick\nanother-machine\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        {
            QFile lock(LockPath(dir));
            ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
            lock.write(c.lock);
        }
        const SingleInstance game(dir.path());
        EXPECT_TRUE(game.Holds());
        EXPECT_EQ(LockHolder(dir), QCoreApplication::applicationPid());
    }
}

// The copy that holds the folder keeps it, whatever another start finds.
TEST(SingleInstance, AnOpenCopyKeepsItsFolder) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const SingleInstance open(dir.path());
    ASSERT_TRUE(open.Holds());
    const SingleInstance second(dir.path());
    EXPECT_FALSE(second.Holds());
    EXPECT_EQ(LockHolder(dir), QCoreApplication::applicationPid());
    EXPECT_TRUE(QFile::exists(LockPath(dir)));
}

}  // namespace
}  // namespace nibble
