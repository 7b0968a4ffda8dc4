// SPDX-License-Identifier: MIT
#include "qt/DataFiles.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimer>

namespace nibble {

QString DataFolder() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (folder.isEmpty()) return {};
    QDir().mkpath(folder);  // a folder that cannot be made shows when writing
    return folder;
}

QString WriteAtomically(const QString& path, const QByteArray& bytes) {
    if (path.isEmpty()) return QStringLiteral("no folder for the game's files");
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    if (file.write(bytes) != bytes.size()) {
        const QString why = file.errorString();
        file.cancelWriting();
        return why;
    }
    // commit() flushes the new file to the disk before it takes the old one's name.
    if (!file.commit()) return file.errorString();
    return {};
}

bool ReadWhole(const QString& path, QByteArray* bytes) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    *bytes = file.readAll();
    return file.error() == QFileDevice::NoError;
}

QString MoveAside(const QString& path) {
    const QFileInfo info(path);
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString stem = info.completeBaseName() + QStringLiteral("-unusable-") + stamp;
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    QString aside = info.dir().filePath(stem + suffix);
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = info.dir().filePath(stem + QStringLiteral("-%1").arg(n) + suffix);
    return QFile::rename(path, aside) ? aside : QString();
}

void FileNotices::CannotSave(const QString& reason) {
    if (cannotSaveSaid_) return;
    cannotSaveSaid_ = true;
    Say(QCoreApplication::translate(
            "Files",
            "ゲームのデータを保存できません。ゲームはこのまま続けられますが、"
            "これまでに保存したものだけが残ります。") +
        QStringLiteral("\n\n") + DataFolder() + QStringLiteral("\n") + reason);
}

void FileNotices::Unusable(const QString& what, const QString& reason, const QString& movedTo) {
    QString text =
        QCoreApplication::translate("Files", "%1を読み込めませんでした（%2）。").arg(what, reason);
    text += QStringLiteral("\n\n");
    text += movedTo.isEmpty()
                ? QCoreApplication::translate("Files", "ファイルはそのまま残してあります。")
                : QCoreApplication::translate("Files", "ファイルは次の名前で残してあります：\n%1")
                      .arg(movedTo);
    Say(text);
}

void FileNotices::Say(const QString& text) {
    said_.append(text);
    if (recordOnly_) return;
    // Shown from the event loop, never from inside the game's own step that noticed it.
    QObject* context =
        parent_ ? static_cast<QObject*>(parent_.data()) : QCoreApplication::instance();
    QTimer::singleShot(0, context, [parent = parent_, text] {
        QMessageBox::warning(parent.data(), QStringLiteral("Nibblewick"), text);
    });
}

}  // namespace nibble
