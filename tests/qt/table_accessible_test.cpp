// SPDX-License-Identifier: MIT
#include <QAccessible>
#include <map>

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
    static const char* Sweet(int kind) {
        static constexpr const char* kNames[] = {"lollipop", "rice dumplings", "chocolate",
                                                 "macaron", "jelly cubes"};
        return kNames[kind];
    }
};

TEST_F(TableAccessibleTest, TitleScreenShowsItsButtonsAndNothingOfTheTable) {
    QAccessibleInterface* table = TableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->text(QAccessible::Name), QStringLiteral("Table"));
    auto children = Children();
    EXPECT_EQ(children.size(), 4u);  // the artwork, the two buttons, the credit line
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
                  QStringLiteral("Your card: %1, %2%3")
                      .arg(QLatin1String(Sweet(k)))
                      .arg(S().cardCount[k])
                      .arg(framed ? QStringLiteral(", selected") : QString()));
        EXPECT_EQ(card->role(), QAccessible::Button);
        EXPECT_EQ(card->state().selected, framed);
        EXPECT_FALSE(card->state().disabled);
        EXPECT_TRUE(card->state().focusable);
    }
    EXPECT_EQ(ChildAt(B().picStatus[0])->text(QAccessible::Name), QStringLiteral("Stage: Set Up"));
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
    EXPECT_EQ(com->text(QAccessible::Name), QStringLiteral("Com1's card: %1, %2")
                                                .arg(QLatin1String(Sweet(comCell - Cell(1, 0))))
                                                .arg(S().cardCount[comCell]));
    EXPECT_TRUE(com->actionInterface() == nullptr ||
                com->actionInterface()->actionNames().isEmpty());
    EXPECT_EQ(ChildAt(B().picRev[2])->text(QAccessible::Name),
              QStringLiteral("Com2's keep card, face down"));

    QAccessibleInterface* pool = ChildAt(B().picPool);
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->text(QAccessible::Name),
              QStringLiteral("Pool, %1 cards").arg(kDeckSize - S().deckPos));
    EXPECT_FALSE(pool->state().disabled);
    int field = 0;
    while (S().cardCount[FieldCell(field)] == 0) ++field;
    QAccessibleInterface* fieldCard = ChildAt(B().picCard[FieldCell(field)]);
    EXPECT_EQ(fieldCard->text(QAccessible::Name),
              QStringLiteral("Field: %1, %2").arg(QLatin1String(Sweet(field))).arg(1));
    EXPECT_EQ(fieldCard->role(), QAccessible::Button);
    EXPECT_TRUE(fieldCard->state().disabled);  // the pool still holds more than one card
    int own = 0;
    while (S().cardCount[own] == 0) ++own;
    EXPECT_TRUE(ChildAt(B().picCard[own])->state().disabled);
    EXPECT_EQ(
        ChildAt(B().picRev[0])->text(QAccessible::Name),
        QStringLiteral("Your keep card: %1")
            .arg(QLatin1String(Sweet(static_cast<int>(
                std::find(S().keepMark.begin(), S().keepMark.end(), 1) - S().keepMark.begin())))));
    EXPECT_EQ(ChildAt(B().lblFoot)->role(), QAccessible::StatusBar);
    EXPECT_EQ(ChildAt(B().lblFoot)->text(QAccessible::Name),
              QString::fromStdString(B().Caption(B().lblFoot)));
    EXPECT_EQ(
        ChildAt(B().lblPoint[0])->text(QAccessible::Name),
        QStringLiteral("Your score: %1").arg(QString::fromStdString(B().Caption(B().lblPoint[0]))));
}

TEST_F(TableAccessibleTest, FramedFieldCardIsSelectedAndActionCardsTellWhatTheyDo) {
    PlayUntil(PhaseFieldSelect);
    int kind = 0;
    while (!B().IsShowing(B().picCard[FieldCell(kind)])) ++kind;
    Click(B().picCard[FieldCell(kind)]);
    QAccessibleInterface* card = ChildAt(B().picCard[FieldCell(kind)]);
    EXPECT_EQ(card->text(QAccessible::Name), QStringLiteral("Field: %1, %2, selected")
                                                 .arg(QLatin1String(Sweet(kind)))
                                                 .arg(S().cardCount[FieldCell(kind)]));
    EXPECT_TRUE(card->state().selected);

    PlayUntil(PhaseYourChoice);
    QAccessibleInterface* house = ChildAt(B().picActionArea[0]);
    QAccessibleInterface* man = ChildAt(B().picActionArea[1]);
    EXPECT_EQ(house->text(QAccessible::Name), QStringLiteral("Action: cookie house, selected"));
    EXPECT_EQ(man->text(QAccessible::Name), QStringLiteral("Action: gingerbread man"));
    EXPECT_FALSE(man->text(QAccessible::Description).isEmpty());
    EXPECT_FALSE(man->state().selected);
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
    ChildAt(B().picPool)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    Settle();
    EXPECT_GT(S().deckPos, deckPos);
}

// A screen reader hears the status line change, and where the focus goes.
TEST_F(TableAccessibleTest, StatusChangeAndFocusAreAnnounced) {
    struct Heard {
        QAccessible::Event type;
        QAccessible::Role role;
        QString name;
    };
    std::vector<Heard> events;
    Table().SetAnnouncer([&events](QAccessibleEvent* event) {
        ASSERT_NE(event->accessibleInterface(), nullptr);
        events.push_back({event->type(), event->accessibleInterface()->role(),
                          event->accessibleInterface()->text(QAccessible::Name)});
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
    EXPECT_TRUE(saw(QAccessible::NameChanged, QAccessible::StatusBar,
                    QStringLiteral("キープするカードを選択してください。")));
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

}  // namespace
}  // namespace nibble
