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
    // An empty location means the platform offers no app-data folder. Callers then have an empty
    // path, which WriteAtomically turns into its "no folder" reason.
    if (folder.isEmpty()) return {};
    QDir().mkpath(folder);  // a folder that cannot be made shows when writing
    return folder;
}

// An empty result means success. Any other result is QSaveFile's errorString, taken at the step
// that failed: open, write or commit.
QString WriteAtomically(const QString& path, const QByteArray& bytes) {
    if (path.isEmpty()) return QStringLiteral("no folder for the game's files");
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    // On a short write the reason is read before cancelWriting, because cancelling replaces the
    // file's error with its own. The cancelled save file is discarded, so the file at path keeps
    // its old contents.
    if (file.write(bytes) != bytes.size()) {
        const QString why = file.errorString();
        file.cancelWriting();
        return why;
    }
    // commit() flushes the new file to the disk before it takes the old one's name.
    if (!file.commit()) return file.errorString();
    return {};
}

// Gives false for a missing or unopenable file, and also when readAll hit an error. *bytes is
// assigned before that check, so after a read error it holds whatever readAll returned.
bool ReadWhole(const QString& path, QByteArray* bytes) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    *bytes = file.readAll();
    return file.error() == QFileDevice::NoError;
}

// The new name is built beside the original from completeBaseName and suffix, so "a.b.json" keeps
// "a.b" and ".json". The stamp is local time to the second, and a file without a suffix gets none.
QString MoveAside(const QString& path) {
    const QFileInfo info(path);
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString stem = info.completeBaseName() + QStringLiteral("-unusable-") + stamp;
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    QString aside = info.dir().filePath(stem + suffix);
    // Two files moved aside in the same second would clash, so a counter starting at 2 is appended
    // before the suffix: "-2.json", then "-3.json", until a free name is found.
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = info.dir().filePath(stem + QStringLiteral("-%1").arg(n) + suffix);
    // An empty result means the rename failed and the file stays at path; Unusable then tells the
    // player it was left untouched.
    return QFile::rename(path, aside) ? aside : QString();
}

// cannotSaveSaid_ latches on the first call, so every later failure of the same FileNotices object
// is silent. The folder and the reason go into the details.
void FileNotices::CannotSave(const QString& reason) {
    if (cannotSaveSaid_) return;
    cannotSaveSaid_ = true;
    Say(QCoreApplication::translate("Files", "ゲームを保存できません。"),
        QCoreApplication::translate("Files",
                                    "このまま遊べますが、これからのゲームの続きと成績は残りません。"
                                    "これまでに保存したものは残ります。"),
        DataFolder() + QStringLiteral("\n") + reason);
}

void FileNotices::Unusable(GameFile file, const QString& reason, const QString& movedTo) {
    QString text;
    QString next;
    // Each GameFile picks its own news and next step. A sentence is then appended to next, chosen
    // by whether movedTo is empty, saying where the broken file is.
    switch (file) {
        case GameFile::SavedGame:
            text = QCoreApplication::translate(
                "Files", "保存したゲームが壊れているため、続きから遊べません。");
            next = QCoreApplication::translate("Files",
                                               "タイトル画面から新しいゲームを始められます。");
            break;
        case GameFile::Statistics:
            text = QCoreApplication::translate("Files",
                                               "成績のファイルが壊れているため、読み込めません。");
            next = QCoreApplication::translate("Files", "成績はゼロから数え直します。");
            break;
        case GameFile::GameRecords:
            text = QCoreApplication::translate(
                "Files", "ゲームの記録のファイルが壊れているため、読み込めません。");
            next =
                QCoreApplication::translate("Files", "これから遊ぶゲームの記録を新しく残します。");
            break;
    }
    next += QLatin1Char(' ');
    next +=
        movedTo.isEmpty()
            ? QCoreApplication::translate("Files", "壊れたファイルはそのまま残し、上書きしません。")
            : QCoreApplication::translate(
                  "Files", "壊れたファイルは別の名前で残してあります（名前は詳細に）。");
    // The details hold the technical reason and, when the file was moved, its new path on a line
    // of its own.
    QString details = reason;
    if (!movedTo.isEmpty()) details += QStringLiteral("\n") + movedTo;
    Say(text, next, details);
}

void FileNotices::Say(const QString& text, const QString& next, const QString& details) {
    // Each notice is appended to said_ before the recordOnly_ test, so Said() lists shown notices
    // as well as recorded ones, in order.
    said_.append(text + QLatin1Char('\n') + next + QLatin1Char('\n') + details);
    if (recordOnly_) return;
    // Shown from the event loop, never from inside the game's own step that noticed it.
    QObject* context =
        parent_ ? static_cast<QObject*>(parent_.data()) : QCoreApplication::instance();
    // With parent_ as the context, the box is dropped if the window is destroyed before the event
    // loop runs it. The lambda keeps a QPointer copy and reads data() only when it runs.
    QTimer::singleShot(0, context, [parent = parent_, text, next, details] {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Nibblewick"), text, QMessageBox::Ok,
                        parent.data());
        box.setInformativeText(next);
        box.setDetailedText(details);
        box.exec();
    });
}

}  // namespace nibble
