// SPDX-License-Identifier: MIT
#include "qt/NewsDesk.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QKeySequence>
#include <QShortcutEvent>
#include <algorithm>
#include <type_traits>

#include "qt/GameLog.h"
#include "qt/LookBack.h"
#include "qt/NewsWording.h"
#include "qt/ScreenReaderStatus.h"
#include "qt/TableAccessible.h"
#include "qt/TableView.h"
#include "rules/Scoring.h"

namespace nibble {

namespace {

// What a screen reader and its voice need before a message starts playing.
constexpr double kSpeechStartMs = 300;
// The reader's voice at its default rate (espeak-ng at 170 words a minute, as
// speech-dispatcher and Orca set it), fitted to the game's own news as that
// voice says them (tools/speech/measure-speech.sh): what an item takes besides
// its characters, and what each character takes. The Japanese voice reads kana
// as Japanese but each kanji as a foreign word and Latin letters one by one.
// The news lies on a status bar, so the reader says no role word before it.
constexpr double kEnglishItemMs = 0;
constexpr double kEnglishCharMs = 80;
constexpr double kJapaneseItemMs = 2300;
constexpr double kKanaMs = 55;
constexpr double kKanjiMs = 1180;
constexpr double kLatinInJapaneseMs = 285;
// An estimate a little long rather than short: news not yet spoken delays the
// next, and a message played in real time runs some 10 to 20 % over its recording.
constexpr double kMargin = 1.2;

bool IsKanji(QChar c) { return c.unicode() >= 0x4e00 && c.unicode() <= 0x9fff; }
bool IsJapanese(QChar c) { return c.unicode() >= 0x3000; }

template <std::size_t N>
int FramedIndex(const Board& b, const std::array<ElementId, N>& frames) {
    for (std::size_t i = 0; i < N; ++i)
        if (b.IsVisible(frames[i])) return static_cast<int>(i);
    return -1;
}

template <std::size_t N>
std::array<bool, N> Framed(const Board& b, const std::array<ElementId, N>& frames) {
    std::array<bool, N> framed{};
    for (std::size_t i = 0; i < N; ++i) framed[i] = b.IsVisible(frames[i]);
    return framed;
}

// The Field kind a click on this element chooses: its card or the frame on it.
int FieldKindAt(const Board& b, ElementId id) {
    for (int k = 0; k < kKinds; ++k)
        if (id == b.picCard[static_cast<std::size_t>(FieldCell(k))] ||
            id == b.imgFieldSelect[static_cast<std::size_t>(k)])
            return k;
    return -1;
}

// The words alone, without the reader's start-up.
double WordsMs(const QString& text) {
    if (std::none_of(text.begin(), text.end(), IsJapanese))
        return kMargin * kEnglishCharMs * static_cast<double>(text.size());
    double ms = 0;
    for (const QChar c : text)
        ms += IsKanji(c) ? kKanjiMs : IsJapanese(c) ? kKanaMs : kLatinInJapaneseMs;
    return kMargin * ms;
}

}  // namespace

NewsDesk::NewsDesk(Game& game, TableView& table, GameLog& log, std::function<double()> now)
    : game_(game), table_(table), log_(log), now_(std::move(now)), logWriter_(log) {
    speaker_ = [this](const QString& text) { SpeakNews(table_, text); };
    readerRuns_ = [this] {
        if (!reader_) reader_ = std::make_unique<ScreenReaderStatus>();
        return reader_->Running();
    };
    held_ = [this] { return table_.Heard() && readerRuns_(); };
    connect(&table_, &TableView::Synced, this, &NewsDesk::Flush);
    qApp->installEventFilter(this);
}

NewsDesk::~NewsDesk() { qApp->removeEventFilter(this); }

double NewsDesk::SpeakingMs(const QString& text) {
    const bool japanese = std::any_of(text.begin(), text.end(), IsJapanese);
    return kSpeechStartMs + kMargin * (japanese ? kJapaneseItemMs : kEnglishItemMs) + WordsMs(text);
}

double NewsDesk::ItemMs(const QString& text) const {
    // The reader starts up as fast at any rate; its words go at its rate.
    const double rate = rate_ > 0 ? rate_ : 1;
    return kSpeechStartMs + (SpeakingMs(text) - kSpeechStartMs) / rate;
}

void NewsDesk::Count(const QString& item) {
    speakingUntil_ = std::max(now_(), speakingUntil_) + ItemMs(item);
}

double NewsDesk::HoldMs() const {
    if (rate_ <= 0 || !held_ || !held_()) return 0;
    return std::max(0.0, speakingUntil_ - now_());
}

void NewsDesk::Tell(const Fact& fact) {
    if (const auto* status = std::get_if<fact::StatusShown>(&fact)) {
        status_ = StatusLine(*status);
        table_.ShowStatusLine(status_);
    }
    if (std::holds_alternative<fact::DealBegun>(fact) ||
        std::holds_alternative<fact::TitleShown>(fact)) {
        heldBack_.clear();
        said_.clear();
        againAt_ = -1;
        scores_ = {};
    }
    if (const auto* shown = std::get_if<fact::ScoresShown>(&fact)) scores_ = shown->scores;
    logWriter_.Tell(fact);
    if (const std::optional<Bulletin> bulletin = spoken_.Hear(fact)) Queue(*bulletin);
    // The winner box follows at once and takes the reader's focus: the end is
    // said before it.
    if (std::holds_alternative<fact::GameEnded>(fact)) Flush();
}

void NewsDesk::Queue(const Bulletin& bulletin) {
    using What = Bulletin::What;
    switch (bulletin.what) {
        case What::TreatCalled:
        case What::TreatSummary:
            // Said after the player's next prompt rather than while the table
            // plays on: the table need not wait for it, and the prompt is heard first.
            heldBack_.push_back(bulletin);
            return;
        case What::GameOver:
            // The end comes after the last treat phase, in the order they happened.
            for (const Bulletin& back : std::exchange(heldBack_, {}))
                pending_.push_back({back, {}});
            pending_.push_back({bulletin, {}});
            return;
        case What::KeepChoice:
        case What::YourTurn:
        case What::FieldSelect:
        case What::YourChoice:
            pending_.push_back({bulletin, std::exchange(heldBack_, {})});
            return;
    }
}

void NewsDesk::Say(const QString& text) {
    if (text.isEmpty()) return;
    pendingTexts_ << text;
    QMetaObject::invokeMethod(this, &NewsDesk::Flush, Qt::QueuedConnection);
}

QString NewsDesk::Words(const Bulletin& bulletin, const QString& afterPrompt) const {
    const Board& b = game_.Screen();
    ChoiceDefaults defaults;
    if (bulletin.what == Bulletin::What::KeepChoice)
        defaults.keepKind = FramedIndex(b, b.imgKeepSelect);
    if (bulletin.what == Bulletin::What::YourChoice) {
        defaults.target = FramedIndex(b, b.imgFieldSelect);
        defaults.action = FramedIndex(b, b.imgActionSelect);
    }
    return Spoken(bulletin, defaults, afterPrompt);
}

void NewsDesk::Flush() {
    QStringList texts = std::exchange(pendingTexts_, {});
    texts += table_.TakeTold();
    for (const Item& item : pending_) {
        QStringList after;
        for (const Bulletin& back : item.after) after << Words(back);
        texts << Words(item.bulletin, after.join(QLatin1Char(' ')));
    }
    pending_.clear();
    if (texts.isEmpty()) return;
    const QString item = texts.join(QLatin1Char(' '));
    said_ << item;
    againAt_ = -1;
    Count(item);
    if (speaker_) speaker_(item);
}

void NewsDesk::SayAgain() {
    if (!speaker_) return;
    QString again;
    if (said_.isEmpty()) {
        again = log_.LastGroup().join(QLatin1Char(' '));
    } else {
        againAt_ = againAt_ < 0 ? said_.size() - 1 : std::max<qsizetype>(0, againAt_ - 1);
        again = said_[againAt_];
    }
    if (again.isEmpty()) return;
    speakingUntil_ = now_() + ItemMs(again);
    speaker_(again);
}

void NewsDesk::SayScores() {
    if (!speaker_) return;
    const QString scores = ScoresSentence(scores_);
    speakingUntil_ = now_() + ItemMs(scores);
    speaker_(scores);
}

void NewsDesk::Resumed() {
    const GameState& s = game_.State();
    const fact::StatusShown status{
        .phase = s.phase, .player = s.currentPlayer, .pickCount = s.pickCount};
    status_ = StatusLine(status);
    table_.ShowStatusLine(status_);
    std::array<int16_t, 4> scores{};
    for (int p = 0; p < kPlayers; ++p)
        scores[static_cast<std::size_t>(p)] = ScoreOf({s.cardCount.data(), 20}, p);
    scores_ = scores;
    logWriter_.Resumed(game_.Deal(), game_.Levels(), status_);
    QString said = ResumedSentence(status, scores, kDeckSize - s.deckPos);
    if (s.phase == PhaseYourChoice)
        said += QLatin1Char(' ') + Words({.what = Bulletin::What::YourChoice, .pick = s.pickCount});
    // A resumed game opens before its window is active, and a screen reader
    // says nothing for a window not yet in front: the situation waits for it.
    if (table_.window()->isActiveWindow())
        Say(said);
    else
        untilActive_ = said;
}

void NewsDesk::HumanClick(double x, double y, const std::function<void()>& click) {
    const Board& b = game_.Screen();
    const int16_t phase = game_.State().phase;
    const int kind = FieldKindAt(b, b.ElementAt(x, y));
    const std::array<bool, kKinds> before = Framed(b, b.imgFieldSelect);
    click();
    if (kind < 0 || game_.State().phase != phase) return;
    const std::array<bool, kKinds> after = Framed(b, b.imgFieldSelect);
    if (phase == PhaseFieldSelect) {
        // A fourth kind framed drops another's frame.
        int dropped = -1;
        for (int k = 0; k < kKinds; ++k)
            if (before[static_cast<std::size_t>(k)] && !after[static_cast<std::size_t>(k)])
                dropped = k;
        if (dropped >= 0 && after[static_cast<std::size_t>(kind)] &&
            !before[static_cast<std::size_t>(kind)])
            Say(FrameDroppedSentence(kind, dropped));
    } else if (phase == PhaseYourChoice && before == after &&
               after[static_cast<std::size_t>(kind)]) {
        // The Target chosen again: nothing on the table changes to say so.
        Say(TargetKeptSentence(kind));
    }
}

void NewsDesk::Acted() {
    againAt_ = -1;
    speakingUntil_ = std::min(speakingUntil_, now_());
}

bool NewsDesk::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched->isWidgetType() && (type == QEvent::KeyPress || type == QEvent::MouseButtonPress))
        Acted();
    if (type == QEvent::WindowActivate && watched == table_.window() && !untilActive_.isEmpty())
        Say(std::exchange(untilActive_, {}));
    // A key that works a menu item (H, Escape, Shift+N) is acting too; N, which
    // says the news again and then the news before, is not.
    if (type == QEvent::Shortcut &&
        static_cast<QShortcutEvent*>(event)->key() != QKeySequence(Qt::Key_N))
        Acted();
    return false;
}

}  // namespace nibble
