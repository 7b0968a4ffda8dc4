// SPDX-License-Identifier: MIT
// Kills the program again and again at random moments of play, also while it
// writes its saved game, and starts it again each time: it must always start,
// on the last rest it saved or the one before, never on a broken game. Then
// kills it while the winner box is open, as a logout or a crash does: the next
// start is on that game's end, "Re Start" waiting, and the game is counted once.
//
// Run without arguments it is the test; it runs itself with `--child LOG` (or
// `--child-end LOG`, which leaves the winner box open) as the program: the game
// as it starts for a player (GameApp), playing by the fixed policy at instant
// speed, logging a digest of each rest before that rest is saved, and the rest
// it started on.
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
#include <variant>
#include <vector>

#include "qt/DataFiles.h"
#include "qt/GameApp.h"
#include "save/SavedGame.h"
#include "save/Statistics.h"
#include "tools/sim/Autoplayer.h"

namespace {

using namespace nibble;

std::string Digest(const GameSnapshot& snapshot) {
    return std::to_string(std::hash<std::string>{}(WriteSavedGame(snapshot)));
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
    void Tell(const Fact& fact) override {
        // The end is kept as soon as it is decided, before the winner box.
        if (std::holds_alternative<fact::GameEnded>(fact) && game_.State().abortFlag == 0)
            Log(log_, "rest " + Digest(game_.SnapshotOfEnd()));
        inner_.Tell(fact);
    }
    void Rested() override {
        Log(log_, "rest " + Digest(game_.Snapshot()));
        inner_.Rested();
    }

private:
    GameEvents& inner_;
    Game& game_;
    const char* log_;
};

int Child(int argc, char** argv, bool keepWinnerBox) {
    const char* log = argv[2];
    GameApp app(argc, argv);
    if (app.AlreadyOpen()) {
        Log(log, "already open");
        return 0;
    }
    Game& game = app.TheGame();
    game.SetSpeed(pacing::Speed::Instant);
    app.TheHost().SetPaceForTests(0.05);
    LoggingEvents events(app.Around(), game, log);
    game.SetEvents(&events);
    app.Open();
    const Board& b = game.Screen();
    if (b.IsVisible(b.picTitle))
        Log(log, "start title");
    else if (game.State().phase == PhaseGameOver && b.IsVisible(b.cmdOk) &&
             b.Caption(b.cmdOk) == "Re Start")
        Log(log, "start end " + Digest(game.Snapshot()));
    else
        Log(log, "start " + Digest(game.Snapshot()));
    // Boxes are answered at once: nobody sits at this window. The winner box may
    // be left open, and is said once.
    QTimer boxes;
    bool winnerBoxSaid = false;
    QObject::connect(&boxes, &QTimer::timeout, [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (box == nullptr) return;
        if (keepWinnerBox && box->windowTitle() == QStringLiteral("Game End")) {
            if (!winnerBoxSaid) Log(log, "box");
            winnerBoxSaid = true;
            return;
        }
        box->close();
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

// Games finished, as the statistics count them.
int64_t Finished(const QString& path) {
    QByteArray bytes;
    if (!ReadWhole(path, &bytes)) return -1;
    const StatisticsReading read =
        ReadStatistics(std::string_view(bytes.constData(), bytes.size()));
    if (!read.statistics) return -1;
    const Statistics& s = *read.statistics;
    return s.plain.finished + s.helped.finished + s.practice.finished;
}

// A second start while the game is open (its winner box showing) hands over to
// the open one and ends by itself, having written nothing.
int StartASecondCopy(const char* program, const QString& home, const QString& saved,
                     const QString& statistics, pid_t open) {
    QByteArray savedBefore, statisticsBefore;
    ReadWhole(saved, &savedBefore);
    ReadWhole(statistics, &statisticsBefore);
    const QString log = QDir(home).filePath("second-log");
    const std::string logPath = log.toStdString();
    const pid_t second = fork();
    if (second == 0) {
        execl(program, program, "--child", logPath.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (waitpid(second, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > giveUp) {
            kill(second, SIGKILL);
            waitpid(second, nullptr, 0);
            return Fail("a second start did not end by itself");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return Fail("a second start failed: " + std::to_string(status));
    if (Lines(log) != std::vector<std::string>{"already open"})
        return Fail("a second start opened a game");
    if (waitpid(open, &status, WNOHANG) != 0) return Fail("the open game ended");
    QByteArray savedAfter, statisticsAfter;
    ReadWhole(saved, &savedAfter);
    ReadWhole(statistics, &statisticsAfter);
    if (savedAfter != savedBefore || statisticsAfter != statisticsBefore)
        return Fail("a second start wrote the game's files");
    return 0;
}

// Plays games to their winner box and kills the program there, by SIGTERM and
// by SIGKILL: each next start is on the end just reached, and each game counts once.
int KillAtTheEnd(const char* program, const QString& home) {
    setenv("XDG_DATA_HOME", QDir(home).filePath("end-data").toLocal8Bit().constData(), 1);
    const QString saved = QDir(home).filePath("end-data/Nibblewick/game.json");
    const QString statistics = QDir(home).filePath("end-data/Nibblewick/statistics.json");
    const QString log = QDir(home).filePath("end-log");
    const std::string logPath = log.toStdString();
    const int ways[] = {SIGTERM, SIGKILL, SIGTERM};
    for (int round = 0; round < 3; ++round) {
        QFile::remove(log);
        const pid_t child = fork();
        if (child == 0) {
            execl(program, program, "--child-end", logPath.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        std::vector<std::string> lines;
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(40);
        while (std::chrono::steady_clock::now() < giveUp) {
            lines = Lines(log);
            if (!lines.empty() && lines.back() == "box") break;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        if (lines.empty() || lines.back() != "box") {
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
            return Fail("the game never reached its end");
        }
        if (round == 1) {
            if (const int failed = StartASecondCopy(program, home, saved, statistics, child)) {
                kill(child, SIGKILL);
                waitpid(child, nullptr, 0);
                return failed;
            }
        }
        kill(child, ways[round]);
        waitpid(child, nullptr, 0);
        const std::string expectedStart = round == 0 ? "start title" : "start end";
        if (lines.front().rfind(expectedStart, 0) != 0)
            return Fail("round " + std::to_string(round) + " started with \"" + lines.front() +
                        "\", not \"" + expectedStart + "\"");
        QByteArray bytes;
        if (!ReadWhole(saved, &bytes)) return Fail("no saved game at the end");
        const SavedGameReading read =
            ReadSavedGame(std::string_view(bytes.constData(), bytes.size()));
        if (!read.snapshot || read.snapshot->state.phase != PhaseGameOver)
            return Fail("the saved game is not the game's end");
        if (Finished(statistics) != round + 1)
            return Fail("after " + std::to_string(round + 1) + " games' ends, " +
                        std::to_string(Finished(statistics)) + " counted as finished");
    }
    return 0;
}

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--child") return Child(argc, argv, false);
    if (argc == 3 && std::string(argv[1]) == "--child-end") return Child(argc, argv, true);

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
        // The start: on the title (no save yet), or on the saved rest, a game's end too.
        if (!lines.empty()) {
            const std::string& start = lines.front();
            if (start != "start title") {
                ++resumed;
                const std::string digest = start.substr(start.rfind(' ') + 1);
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
                ReadSavedGame(std::string_view(bytes.constData(), bytes.size()));
            if (!read.snapshot) return Fail("the saved game is broken: " + read.refusal);
            const std::string digest = Digest(*read.snapshot);
            const std::size_t n = rests.size();
            if (n == 0 || (rests[n - 1] != digest && (n < 2 || rests[n - 2] != digest)))
                return Fail("the saved game is neither the last rest nor the one before");
        }
        if (!QDir(QDir(home.path()).filePath("data/Nibblewick"))
                 .entryList({"*-unusable-*"})
                 .isEmpty())
            return Fail("a file was found unusable");
    }
    std::printf("%d kills, %d starts on a saved game, %zu rests saved\n", kills, resumed,
                rests.size());
    if (resumed == 0) return Fail("never started on a saved game");
    return KillAtTheEnd(argv[0], home.path());
}
