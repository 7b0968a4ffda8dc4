// SPDX-License-Identifier: MIT
#include <QAccessible>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <map>
#include <set>

#include "tests/qt/WindowFixture.h"

namespace nibble {
namespace {

class TableAccessibleTest : public WindowFixture {
protected:
    QAccessibleInterface* TableInterface() {
        return QAccessible::queryAccessibleInterface(&Table());
    }
    // The table's children by name.
    std::map<QString, QAccessibleInterface*> Children() {
        std::map<QString, QAccessibleInterface*> children;
        QAccessibleInterface* table = TableInterface();
        for (int i = 0; i < table->childCount(); ++i) {
            QAccessibleInterface* child = table->child(i);
            EXPECT_EQ(table->indexOfChild(child), i);
            EXPECT_EQ(child->parent(), table);
            children[child->text(QAccessible::Name)] = child;
        }
        return children;
    }
    QAccessibleInterface* ChildAt(ElementId id) {
        const QPoint global = Table().mapToGlobal(Centre(id));
        return TableInterface()->childAt(global.x(), global.y());
    }
    // The kind of the card framed to keep.
    int FramedKind() const {
        for (int k = 0; k < kKinds; ++k)
            if (B().IsVisible(B().imgKeepSelect[k])) return k;
        return -1;
    }
    static const char* Sweet(int kind) {
        static constexpr const char* kNames[] = {"ペロペロキャンディ", "三色だんご", "チョコレート",
                                                 "マカロン", "キューブゼリー"};
        return kNames[kind];
    }
};

TEST_F(TableAccessibleTest, TitleScreenShowsItsButtonsAndNothingOfTheTable) {
    QAccessibleInterface* table = TableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->text(QAccessible::Name), QStringLiteral("テーブル"));
    auto children = Children();
    // The artwork, the two buttons, the credit line, and the news strip, its
    // notifications empty so far.
    EXPECT_EQ(children.size(), 5u);
    ASSERT_TRUE(children.count(QString()));
    QAccessibleInterface* strip = children[QString()];
    EXPECT_EQ(strip->role(), QAccessible::StatusBar);
    ASSERT_GT(strip->childCount(), 0);
    EXPECT_EQ(strip->child(0)->role(), QAccessible::Notification);
    EXPECT_EQ(strip->child(0)->parent(), strip);
    EXPECT_EQ(strip->indexOfChild(strip->child(0)), 0);
    QAccessibleInterface* start = children[QStringLiteral("ゲームスタート")];
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->role(), QAccessible::Button);
    EXPECT_TRUE(start->state().focused);
    EXPECT_FALSE(start->state().disabled);
    EXPECT_EQ(table->focusChild(), start);
    EXPECT_EQ(ChildAt(B().cmdEnd)->text(QAccessible::Name), QStringLiteral("終　了"));
    EXPECT_EQ(ChildAt(B().picCard[20])->text(QAccessible::Name),
              QStringLiteral("Nibblewick"));  // the title's artwork covers the Field
}

TEST_F(TableAccessibleTest, CardsAreNamedRoledAndStatedAsThePlayerSeesThem) {
    Click(B().cmdStart);
    ASSERT_EQ(S().phase, PhaseKeepChoice);
    for (int k = 0; k < kKinds; ++k) {
        if (S().cardCount[k] == 0) continue;
        QAccessibleInterface* card = ChildAt(B().picCard[k]);  // a framed card is read as the card
        ASSERT_NE(card, nullptr);
        const bool framed = B().IsVisible(B().imgKeepSelect[k]);
        EXPECT_EQ(card->text(QAccessible::Name),
                  QStringLiteral("あなたのカード：%1、%2枚%3")
                      .arg(QString::fromUtf8(Sweet(k)))
                      .arg(S().cardCount[k])
                      .arg(framed ? QStringLiteral("、選択中") : QString()));
        EXPECT_EQ(card->role(), QAccessible::Button);
        EXPECT_EQ(card->state().selected, framed);
        EXPECT_FALSE(card->state().disabled);
        EXPECT_TRUE(card->state().focusable);
    }
    EXPECT_EQ(ChildAt(B().picStatus[0])->text(QAccessible::Name),
              QStringLiteral("ステージ：セットアップ"));
    // The pool's count is not on show in the keep choice, so it is not said.
    EXPECT_EQ(ChildAt(B().picPool)->text(QAccessible::Name), QStringLiteral("山札"));
    EXPECT_EQ(ChildAt(B().picStatus[0])->role(), QAccessible::StaticText);

    Click(B().cmdOk);
    ASSERT_EQ(S().phase, PhaseYourTurn);
    EXPECT_FALSE(Children().empty());
    // The computers' cards are pictures, not buttons; their keep cards lie face down.
    int comCell = Cell(1, 0);
    while (S().cardCount[comCell] == 0) ++comCell;
    QAccessibleInterface* com = ChildAt(B().picCard[comCell]);
    ASSERT_NE(com, nullptr);
    EXPECT_EQ(com->role(), QAccessible::Graphic);
    EXPECT_EQ(com->text(QAccessible::Name), QStringLiteral("Com1のカード：%1、%2枚")
                                                .arg(QString::fromUtf8(Sweet(comCell - Cell(1, 0))))
                                                .arg(S().cardCount[comCell]));
    EXPECT_TRUE(com->actionInterface() == nullptr ||
                com->actionInterface()->actionNames().isEmpty());
    EXPECT_EQ(ChildAt(B().picRev[2])->text(QAccessible::Name),
              QStringLiteral("Com2のキープカード（裏向き）"));

    QAccessibleInterface* pool = ChildAt(B().picPool);
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->text(QAccessible::Name),
              QStringLiteral("山札、%1枚").arg(kDeckSize - S().deckPos));
    EXPECT_FALSE(pool->state().disabled);
    int field = 0;
    while (S().cardCount[FieldCell(field)] == 0) ++field;
    QAccessibleInterface* fieldCard = ChildAt(B().picCard[FieldCell(field)]);
    EXPECT_EQ(fieldCard->text(QAccessible::Name),
              QStringLiteral("フィールド：%1、%2枚").arg(QString::fromUtf8(Sweet(field))).arg(1));
    EXPECT_EQ(fieldCard->role(), QAccessible::Button);
    EXPECT_TRUE(fieldCard->state().disabled);  // the pool still holds more than one card
    int own = 0;
    while (S().cardCount[own] == 0) ++own;
    EXPECT_TRUE(ChildAt(B().picCard[own])->state().disabled);
    EXPECT_EQ(
        ChildAt(B().picRev[0])->text(QAccessible::Name),
        QStringLiteral("あなたのキープカード：%1")
            .arg(QString::fromUtf8(Sweet(static_cast<int>(
                std::find(S().keepMark.begin(), S().keepMark.end(), 1) - S().keepMark.begin())))));
    EXPECT_EQ(ChildAt(B().lblFoot)->role(), QAccessible::StatusBar);
    EXPECT_EQ(ChildAt(B().lblFoot)->text(QAccessible::Name),
              QString::fromStdString(B().Caption(B().lblFoot)));
    EXPECT_EQ(ChildAt(B().lblPoint[0])->text(QAccessible::Name),
              QStringLiteral("あなたの得点：%1")
                  .arg(QString::fromStdString(B().Caption(B().lblPoint[0]))));
}

TEST_F(TableAccessibleTest, FramedFieldCardIsSelectedAndActionCardsTellWhatTheyDo) {
    PlayUntil(PhaseFieldSelect);
    int kind = 0;
    while (!B().IsShowing(B().picCard[FieldCell(kind)])) ++kind;
    Click(B().picCard[FieldCell(kind)]);
    QAccessibleInterface* card = ChildAt(B().picCard[FieldCell(kind)]);
    EXPECT_EQ(card->text(QAccessible::Name), QStringLiteral("フィールド：%1、%2枚、選択中")
                                                 .arg(QString::fromUtf8(Sweet(kind)))
                                                 .arg(S().cardCount[FieldCell(kind)]));
    EXPECT_TRUE(card->state().selected);

    PlayUntil(PhaseYourChoice);
    QAccessibleInterface* house = ChildAt(B().picActionArea[0]);
    QAccessibleInterface* man = ChildAt(B().picActionArea[1]);
    EXPECT_EQ(house->text(QAccessible::Name), QStringLiteral("アクション：おうちクッキー、選択中"));
    EXPECT_EQ(man->text(QAccessible::Name), QStringLiteral("アクション：ジンジャーマン"));
    EXPECT_FALSE(man->text(QAccessible::Description).isEmpty());
    EXPECT_FALSE(man->state().selected);
}

// What a click does to a choice that the table alone would not tell is said:
// a fourth Field kind framed drops another's frame, the Target chosen again stays.
TEST_F(TableAccessibleTest, ChoicesSayWhatTheTableDoesNot) {
    QStringList said;
    window_.News().SetSpeaker([&said](const QString& text) { said << text; });
    PlayUntil(PhaseFieldSelect);
    for (int kind = 0; kind < kKinds; ++kind)
        if (B().IsShowing(B().picCard[FieldCell(kind)]) && !B().IsVisible(B().imgFieldSelect[kind]))
            Click(B().picCard[FieldCell(kind)]);
    EXPECT_TRUE(std::any_of(said.begin(), said.end(), [](const QString& s) {
        return s.contains(QStringLiteral("の選択を外しました。"));
    })) << said.join(QStringLiteral(" | ")).toStdString();

    PlayUntil(PhaseYourChoice);
    int target = 0;
    while (target < kKinds && !B().IsVisible(B().imgFieldSelect[target])) ++target;
    ASSERT_LT(target, kKinds);
    said.clear();
    Click(B().picCard[FieldCell(target)]);
    EXPECT_EQ(
        said,
        QStringList{
            QStringLiteral("ターゲットは%1のままです。").arg(QString::fromUtf8(Sweet(target)))});
}

TEST_F(TableAccessibleTest, PressActionMakesTheSameClick) {
    QAccessibleInterface* start = ChildAt(B().cmdStart);
    ASSERT_NE(start->actionInterface(), nullptr);
    EXPECT_EQ(start->actionInterface()->actionNames(),
              QStringList{QAccessibleActionInterface::pressAction()});
    start->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    Settle();
    EXPECT_EQ(S().phase, PhaseKeepChoice);

    Click(B().cmdOk);
    ASSERT_EQ(S().phase, PhaseYourTurn);
    const int16_t deckPos = S().deckPos;
    // The press returns before the draw: a reader waits for its answer only briefly.
    ChildAt(B().picPool)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(S().deckPos, deckPos);
    Settle();
    EXPECT_GT(S().deckPos, deckPos);
}

// The information icon of the game's boxes has a name to read.
TEST_F(TableAccessibleTest, BoxIconIsNamed) {
    QMessageBox box(QMessageBox::Information, QStringLiteral("Game End"), QStringLiteral("x"));
    auto* icon = box.findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(icon)->text(QAccessible::Name),
              QStringLiteral("情報"));
}

// A screen reader hears the status line change, and where the focus goes.
TEST_F(TableAccessibleTest, StatusChangeAndFocusAreAnnounced) {
    struct Heard {
        QAccessible::Event type;
        QAccessible::Role role;
        QString name;
    };
    std::vector<Heard> events;
    QStringList spoken;
    Table().SetAnnouncer([&events, &spoken](QAccessibleEvent* event) {
        ASSERT_NE(event->accessibleInterface(), nullptr);
        events.push_back({event->type(), event->accessibleInterface()->role(),
                          event->accessibleInterface()->text(QAccessible::Name)});
        if (event->type() == QAccessible::ObjectShow &&
            event->accessibleInterface()->role() == QAccessible::Notification)
            spoken << event->accessibleInterface()->text(QAccessible::Name);
    });
    Key(Qt::Key_Return);
    const ElementId first = Table().FocusElement();
    Key(Qt::Key_Tab);

    const auto saw = [&events](QAccessible::Event type, QAccessible::Role role,
                               const QString& name) {
        return std::any_of(events.begin(), events.end(), [&](const Heard& h) {
            return h.type == type && h.role == role && h.name == name;
        });
    };
    // The status line appears with the table.
    EXPECT_TRUE(saw(QAccessible::ObjectCreated, QAccessible::StatusBar,
                    QStringLiteral("キープするカードを選択してください。")));
    // The keep choice is spoken as the table's news, naming the card framed by default.
    EXPECT_TRUE(spoken.contains(QStringLiteral("キープするカードを選択してください。 選択中：%1。")
                                    .arg(QString::fromUtf8(Sweet(FramedKind())))))
        << spoken.join(QStringLiteral(" | ")).toStdString();
    ASSERT_NE(first, kNoElement);
    EXPECT_TRUE(
        saw(QAccessible::Focus, QAccessible::Button, ChildAt(first)->text(QAccessible::Name)));
    ASSERT_NE(Table().FocusElement(), first);
    EXPECT_TRUE(saw(QAccessible::Focus, QAccessible::Button,
                    ChildAt(Table().FocusElement())->text(QAccessible::Name)));
}

// When the table takes Qt's focus (the window activated, the menu left), Qt
// tells screen readers so inside setFocus; the focused element is told after
// that, so that the last word is the element's, not the table's.
TEST_F(TableAccessibleTest, TheFocusEndsOnTheElementWhenTheTableTakesIt) {
    std::vector<QString> focused;
    Table().SetAnnouncer([&focused](QAccessibleEvent* event) {
        if (event->type() == QAccessible::Focus)
            focused.push_back(event->accessibleInterface()->text(QAccessible::Name));
    });
    Table().clearFocus();
    Settle();
    focused.clear();
    Table().setFocus(Qt::ActiveWindowFocusReason);
    EXPECT_TRUE(focused.empty()) << focused.front().toStdString();
    Settle();
    EXPECT_EQ(focused, std::vector<QString>{QStringLiteral("ゲームスタート")});
    EXPECT_FALSE(TableInterface()->state().focused);  // the element holds it, not the table
    EXPECT_TRUE(ChildAt(B().cmdStart)->state().focused);
}

// A screen reader that reads the table once and afterwards only what the
// events tell it to read again, as Orca's cache does.
class CachingReader {
public:
    struct Read {
        QString name;
        bool disabled = false, selected = false;
        bool operator==(const Read&) const = default;
    };

    explicit CachingReader(QAccessibleInterface* table) : table_(table) { cache_ = Fresh(); }

    void Hear(QAccessibleEvent* event) {
        QAccessibleInterface* source = event->accessibleInterface();
        if (!source || source == table_) return;
        const QAccessible::Id id = QAccessible::uniqueId(source);
        switch (event->type()) {
            case QAccessible::ObjectCreated:
                cache_[id] = ReadOf(source);
                break;
            case QAccessible::ObjectDestroyed:
                cache_.erase(id);
                break;
            case QAccessible::NameChanged:
                if (cache_.count(id)) cache_[id].name = source->text(QAccessible::Name);
                break;
            case QAccessible::SelectionAdd:
            case QAccessible::SelectionRemove:
                if (cache_.count(id)) cache_[id].selected = source->state().selected;
                break;
            case QAccessible::StateChanged:
                if (cache_.count(id) &&
                    static_cast<QAccessibleStateChangeEvent*>(event)->changedStates().disabled)
                    cache_[id].disabled = source->state().disabled;
                break;
            default:
                break;
        }
        if (event->type() == QAccessible::ObjectShow && source->role() == QAccessible::Notification)
            spoken_.push_back(source->text(QAccessible::Name));
    }

    // What the cache holds that the table no longer says, as "cached → fresh" lines.
    QStringList Stale() const {
        QStringList stale;
        const std::map<QAccessible::Id, Read> fresh = Fresh();
        for (const auto& [id, read] : fresh)
            if (!cache_.count(id))
                stale << QStringLiteral("missing: %1").arg(read.name);
            else if (!(cache_.at(id) == read))
                stale << QStringLiteral("%1 (%2%3) → %4 (%5%6)")
                             .arg(cache_.at(id).name)
                             .arg(cache_.at(id).disabled ? "disabled" : "")
                             .arg(cache_.at(id).selected ? "selected" : "")
                             .arg(read.name)
                             .arg(read.disabled ? "disabled" : "")
                             .arg(read.selected ? "selected" : "");
        for (const auto& [id, read] : cache_)
            if (!fresh.count(id)) stale << QStringLiteral("gone: %1").arg(read.name);
        return stale;
    }
    const QStringList& Spoken() const { return spoken_; }

private:
    static Read ReadOf(QAccessibleInterface* child) {
        return {child->text(QAccessible::Name), static_cast<bool>(child->state().disabled),
                static_cast<bool>(child->state().selected)};
    }
    std::map<QAccessible::Id, Read> Fresh() const {
        std::map<QAccessible::Id, Read> fresh;
        for (int i = 0; i < table_->childCount(); ++i)
            fresh[QAccessible::uniqueId(table_->child(i))] = ReadOf(table_->child(i));
        return fresh;
    }

    QAccessibleInterface* table_;
    std::map<QAccessible::Id, Read> cache_;
    QStringList spoken_;
};

// Lets the window catch up inside the game's waits, as it does on the real
// clock, so that the reader hears each step of a sequence.
class EventPump : public ScheduledInput {
public:
    explicit EventPump(VirtualHost& host) : host_(host) {}
    std::optional<int64_t> NextDue() const override { return std::max(next_, host_.Now()); }
    void DeliverNext() override {
        next_ = host_.Now() + 1;
        QCoreApplication::processEvents();
    }

private:
    VirtualHost& host_;
    int64_t next_ = 0;
};

class TableReaderTest : public TableAccessibleTest {
protected:
    TableReaderTest() : reader_(TableInterface()), pump_(host_) {
        Table().SetAnnouncer([this](QAccessibleEvent* event) { reader_.Hear(event); });
        host_.SetInput(&pump_);
    }
    ~TableReaderTest() override { host_.SetInput(nullptr); }
    CachingReader reader_;
    EventPump pump_;
};

// Through a whole game a caching reader's picture of the table stays true:
// captions, counts, scores, frames and enabled states all tell of their change.
TEST_F(TableReaderTest, CachedReadingStaysTrueThroughAWholeGame) {
    Click(B().cmdStart);
    Autoplayer player(game_);
    for (int clicks = 0; clicks < 2000 && S().phase != PhaseGameOver; ++clicks) {
        player.Step();
        Settle();
        const QStringList stale = reader_.Stale();
        ASSERT_TRUE(stale.isEmpty())
            << "phase " << S().phase << ": " << stale.join(QStringLiteral("; ")).toStdString();
    }
    ASSERT_EQ(S().phase, PhaseGameOver);
    // Once the pool was empty, the player heard that a Field kind is theirs to choose.
    EXPECT_TRUE(std::any_of(reader_.Spoken().begin(), reader_.Spoken().end(), [](const QString& s) {
        return s.contains(QStringLiteral("フィールドに1枚足すか、Treat Me!を呼べます。"));
    }));
}

// Choosing a card with the keyboard tells the reader of the new choice.
TEST_F(TableReaderTest, KeyChoiceIsHeardAsASelection) {
    std::vector<std::pair<QAccessible::Event, QString>> heard;
    Table().SetAnnouncer([&](QAccessibleEvent* event) {
        reader_.Hear(event);
        heard.emplace_back(event->type(), event->accessibleInterface()->text(QAccessible::Name));
    });
    Click(B().cmdStart);
    ASSERT_EQ(S().phase, PhaseKeepChoice);
    int other = 0;
    while (S().cardCount[other] == 0 || B().IsVisible(B().imgKeepSelect[other])) ++other;
    while (Table().FocusElement() != B().picCard[other]) Key(Qt::Key_Tab);
    heard.clear();
    Key(Qt::Key_Space);
    ASSERT_TRUE(B().IsVisible(B().imgKeepSelect[other]));
    const QString chosen = ChildAt(B().picCard[other])->text(QAccessible::Name);
    EXPECT_NE(
        std::find(heard.begin(), heard.end(), std::make_pair(QAccessible::SelectionAdd, chosen)),
        heard.end());
    EXPECT_TRUE(reader_.Stale().isEmpty());
}

// The news is spoken briefly, led by what the player acts on: the human's turn
// opens its item, with the round of cards turned since the human acted after
// it; a treat phase is summed up after the next prompt, each snatch from or by
// the player named; each card drawn, reveal, take and the computers' snatches
// among themselves stay in the log.
TEST_F(TableReaderTest, TurnsAndTreatOutcomesAreSpokenBriefly) {
    PlayUntil(PhaseYourChoice);
    PlayUntil(PhaseYourTurn);
    const QStringList& spoken = reader_.Spoken();
    const auto said = [&spoken](const QString& pattern) {
        const QRegularExpression re(pattern);
        return std::any_of(spoken.begin(), spoken.end(),
                           [&re](const QString& s) { return re.match(s).hasMatch(); });
    };
    EXPECT_TRUE(said(
        QStringLiteral("^あなたのターンです。 (あなた \\S+、)?Com1 \\S+、Com2 \\S+、Com3 \\S+。")))
        << spoken.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(said(QStringLiteral("(あなた|Com\\d)のTreat Me!：.*あなたは\\d+点で\\d位。")))
        << spoken.join(QStringLiteral(" | ")).toStdString();
    for (const char* unsaid : {"を引きました。", "のターゲットは", "のアクションは",
                               "から.+を取りました。", "Com\\dはCom\\dから", "伏せました。"})
        EXPECT_FALSE(said(QString::fromUtf8(unsaid))) << unsaid;
    EXPECT_TRUE(reader_.Stale().isEmpty());
}

}  // namespace
}  // namespace nibble
