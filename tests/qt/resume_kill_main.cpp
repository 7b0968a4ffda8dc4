// SPDX-License-Identifier: MIT
// Kills the program again and again at random moments of play, also while it
// writes its saved game, and starts it again each time: it must always start,
// on the last rest it saved or the one before, never on a broken game.
//
// Run without arguments it is the test; it runs itself with `--child LOG` as
// the program: the game as it starts for a player (GameApp), playing by the
// fixed policy at instant speed, logging a digest of each rest before that rest
// is saved, and the rest it started on.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "qt/DataFiles.h"
#include "qt/GameApp.h"
#include "save/SavedGame.h"
#include "tools/sim/Autoplayer.h"

namespace {

using namespace nibble;

std::string Digest(const GameSnapshot& snapshot) {
    return std::to_string(std::hash<std::string>{}(SavedGameToJson(snapshot)));
}

// Appends a line and makes sure it is on the disk before the program goes on.
void Log(const char* path, const std::string& line) {
    const int fd = open(path, O_WRONLY | O_APPEND | O_CREAT, 0600);
    if (fd < 0) return;
    const std::string text = line + "\n";
    if (write(fd, text.data(), text.size()) < 0) std::perror("log");
    fsync(fd);
    close(fd);
}

// Hears the game before the program does: each rest is logged before it is saved.
class LoggingEvents : public GameEvents {
public:
    LoggingEvents(GameEvents& inner, Game& game, const char* log)
        : inner_(inner), game_(game), log_(log) {}
    void Tell(const Fact& fact) override { inner_.Tell(fact); }
    void Rested() override {
        if (game_.State().phase != PhaseGameOver) Log(log_, "rest " + Digest(game_.Snapshot()));
        inner_.Rested();
    }

private:
    GameEvents& inner_;
    Game& game_;
    const char* log_;
};

int Child(int argc, char** argv) {
    const char* log = argv[2];
    GameApp app(argc, argv);
    Game& game = app.TheGame();
    game.SetSpeed(pacing::Speed::Instant);
    app.TheHost().SetPaceForTests(0.05);
    LoggingEvents events(app.Around(), game, log);
    game.SetEvents(&events);
    app.Open();
    Log(log, game.Screen().IsVisible(game.Screen().picTitle) ? std::string("start title")
                                                             : "start " + Digest(game.Snapshot()));
    // Boxes are answered at once: nobody sits at this window.
    QTimer boxes;
    QObject::connect(&boxes, &QTimer::timeout, [] {
        if (QWidget* box = QApplication::activeModalWidget()) box->close();
    });
    boxes.start(20);
    Autoplayer player(game);
    std::function<void()> play = [&] {
        if (!player.Step()) game.Click(game.Screen().cmdStart);
        QTimer::singleShot(1, play);
    };
    QTimer::singleShot(1, play);
    return QApplication::exec();
}

std::vector<std::string> Lines(const QString& path) {
    std::vector<std::string> lines;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return lines;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (!line.isEmpty()) lines.push_back(line.toStdString());
    return lines;
}

int Fail(const std::string& why) {
    std::fprintf(stderr, "FAILED: %s\n", why.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--child") return Child(argc, argv);

    QTemporaryDir home;
    setenv("XDG_DATA_HOME", QDir(home.path()).filePath("data").toLocal8Bit().constData(), 1);
    setenv("XDG_CONFIG_HOME", QDir(home.path()).filePath("config").toLocal8Bit().constData(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const QString saved = QDir(home.path()).filePath("data/Nibblewick/game.json");
    const QString log = QDir(home.path()).filePath("log");
    const std::string logPath = log.toStdString();

    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<int> lifeMs(200, 2500);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    int kills = 0;
    int resumed = 0;
    std::vector<std::string> rests;  // every rest logged so far, in order
    while (std::chrono::steady_clock::now() < end || kills < 5) {
        QFile::remove(log);
        const pid_t child = fork();
        if (child == 0) {
            execl(argv[0], argv[0], "--child", logPath.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(lifeMs(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFSIGNALED(status))
            return Fail("the program ended by itself: " + std::to_string(status));
        ++kills;

        const std::vector<std::string> lines = Lines(log);
        // The start: on the title (no save yet, or a finished game), or on the saved rest.
        if (!lines.empty()) {
            const std::string& start = lines.front();
            if (start != "start title") {
                ++resumed;
                const std::string digest = start.substr(6);
                // The rest it started on was the last one logged before the kill, or the one
                // before.
                const std::size_t n = rests.size();
                if (n == 0 || (rests[n - 1] != digest && (n < 2 || rests[n - 2] != digest)))
                    return Fail("started on a rest that was not among the last two saved");
            }
            for (std::size_t i = 1; i < lines.size(); ++i) rests.push_back(lines[i].substr(5));
        }
        // Whatever the kill interrupted, the file is a whole game at rest or no file.
        QByteArray bytes;
        if (ReadWhole(saved, &bytes)) {
            const SavedGameReading read =
                SavedGameFromJson(std::string_view(bytes.constData(), bytes.size()));
            if (!read.snapshot) return Fail("the saved game is broken: " + read.refusal);
            const std::string digest = Digest(*read.snapshot);
            const std::size_t n = rests.size();
            if (read.snapshot->state.phase != PhaseGameOver &&
                (n == 0 || (rests[n - 1] != digest && (n < 2 || rests[n - 2] != digest))))
                return Fail("the saved game is neither the last rest nor the one before");
        }
        if (!QDir(QDir(home.path()).filePath("data/Nibblewick"))
                 .entryList({"*-unusable-*"})
                 .isEmpty())
            return Fail("a file was found unusable");
    }
    std::printf("%d kills, %d starts on a saved game, %zu rests saved\n", kills, resumed,
                rests.size());
    return resumed > 0 ? 0 : Fail("never started on a saved game");
}
