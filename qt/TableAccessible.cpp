// SPDX-License-Identifier: MIT
#include "qt/TableAccessible.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QWindow>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "qt/AccessibleNotifier.h"
#include "qt/ElementDescription.h"
#include "qt/NewsAccessible.h"
#include "qt/TableLeaf.h"
#include "qt/TableView.h"
#include "screen/Twips.h"

namespace nibble {

namespace {

class TableAccessible;

// One element of the table, as a screen reader sees it. `table` is the table's
// own interface, which owns the element's and outlives it.
class ElementAccessible : public TableLeaf, public QAccessibleActionInterface {
public:
    ElementAccessible(TableView* view, const TableAccessible* table, ElementId id)
        : TableLeaf(view), table_(table), id_(id) {}

    ElementId Element() const { return id_; }

    QString text(QAccessible::Text t) const override;

    QRect rect() const override {
        return view_ ? OnScreen(view_->Screen().WindowRect(id_)) : QRect();
    }
    QAccessible::Role role() const override {
        return view_ ? AccessibleRole(view_->Screen(), id_) : QAccessible::NoRole;
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!view_) {
            s.invalid = true;
            return s;
        }
        s.invisible = !view_->Screen().IsShowing(id_);
        if (role() == QAccessible::Button) {
            s.focusable = true;
            s.disabled = !view_->TakesClickNow(id_);
            s.focused = view_->hasFocus() && view_->FocusElement() == id_;
            if (IsFramed(view_->Screen(), id_)) {
                s.selectable = true;
                s.selected = true;
            }
        }
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    QStringList actionNames() const override {
        return role() == QAccessible::Button ? QStringList{pressAction()} : QStringList{};
    }
    void doAction(const QString& name) override {
        if (!view_ || name != pressAction() || role() != QAccessible::Button) return;
        // As Qt's own buttons do, the click is queued: the game's sequence may run
        // for seconds, and the reader that asked waits for the answer only briefly.
        QMetaObject::invokeMethod(
            view_.data(),
            [view = view_, id = id_] {
                if (view) view->ClickElement(id);
            },
            Qt::QueuedConnection);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    const TableAccessible* table_;
    ElementId id_;
};

// The table: its children are the elements on show that play a part, title
// screen or table, front first, and last the news.
class TableAccessible : public QAccessibleWidget {
public:
    explicit TableAccessible(TableView* view)
        : QAccessibleWidget(view, QAccessible::Client),
          parts_(PartsOf(view->Screen())),
          news_(NewsLeaves(view, newsTexts_, &strip_)),
          strip_(QAccessible::registerAccessibleInterface(
              new NewsStrip<kNewsLeaves>(view, &news_))) {  // owned by Qt's cache
        notifier_.emplace(this, [view](QAccessibleEvent* event) { view->Announce(event); });
        synced_ = QObject::connect(view, &TableView::Synced, view, [this] {
            // With no screen reader listening, comparing the whole table at every
            // step of a flight would only slow the game down.
            if (!View()->Heard()) return;
            // The Board stands still while the notifier reads every child.
            shownWhileNotifying_ = Shown();
            notifier_->Update();
            shownWhileNotifying_.reset();
        });
    }
    ~TableAccessible() override {
        QObject::disconnect(synced_);
        for (const auto& [element, id] : children_) QAccessible::deleteAccessibleInterface(id);
        for (const QAccessible::Id id : news_) QAccessible::deleteAccessibleInterface(id);
        QAccessible::deleteAccessibleInterface(strip_);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return QCoreApplication::translate(kAccessibleContext,
                                               QT_TRANSLATE_NOOP("TableAccessible", "テーブル"));
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        // The focus is on the element that holds it, not on the table around it.
        if (View()->FocusElement() != kNoElement) s.focused = false;
        return s;
    }
    int childCount() const override { return static_cast<int>(Shown().size()) + 1; }
    QAccessibleInterface* child(int index) const override {
        const std::vector<ElementId> shown = Shown();
        if (index == static_cast<int>(shown.size()))
            return QAccessible::accessibleInterface(strip_);
        if (index < 0 || index >= static_cast<int>(shown.size())) return nullptr;
        return ChildFor(shown[static_cast<std::size_t>(index)]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == QAccessible::accessibleInterface(strip_))
            return static_cast<int>(Shown().size());
        const auto* element = dynamic_cast<const ElementAccessible*>(child);
        if (!element) return -1;
        const std::vector<ElementId> shown = Shown();
        const auto at = std::find(shown.begin(), shown.end(), element->Element());
        return at == shown.end() ? -1 : static_cast<int>(at - shown.begin());
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint local = View()->mapFromGlobal(QPoint(x, y));
        ElementId id =
            View()->Screen().ElementAt(PixelCentreTwips(local.x()), PixelCentreTwips(local.y()));
        // A selection frame is read as the card it lies on.
        while (id != kNoElement && AccessibleRole(View()->Screen(), id) == QAccessible::NoRole)
            id = View()->Screen()[id].parent;
        const std::vector<ElementId> shown = Shown();
        return std::find(shown.begin(), shown.end(), id) == shown.end() ? nullptr : ChildFor(id);
    }
    QAccessibleInterface* focusChild() const override {
        if (!View()->hasFocus() || View()->FocusElement() == kNoElement) return nullptr;
        return ChildFor(View()->FocusElement());
    }

    QAccessibleInterface* ChildFor(ElementId id) const {
        auto at = children_.find(id);
        if (at == children_.end()) {
            auto* element = new ElementAccessible(View(), this, id);  // owned by Qt's cache
            at = children_.emplace(id, QAccessible::registerAccessibleInterface(element)).first;
        }
        return QAccessible::accessibleInterface(at->second);
    }

    TableView* View() const { return static_cast<TableView*>(widget()); }

    // Shows `text` as the news: a screen reader speaks a notification as it shows.
    void Speak(const QString& text) {
        // Each news in the next notification: a reader that reads a
        // notification's name only when it comes to its event still finds the
        // news it showed, however soon more news follows.
        latest_ = (latest_ + 1) % kNewsLeaves;
        newsTexts_[static_cast<std::size_t>(latest_)] = text;
        QAccessibleInterface* news =
            QAccessible::accessibleInterface(news_[static_cast<std::size_t>(latest_)]);
        QAccessibleEvent named(news, QAccessible::NameChanged);
        View()->Announce(&named);
        QAccessibleEvent shown(news, QAccessible::ObjectShow);
        View()->Announce(&shown);
    }

private:
    // The elements that play a part, in the Board's order, each with whether it
    // lies on the title screen: both are fixed by the layout, so they are worked
    // out once, and what shows is read from the Board each time it is asked.
    struct Part {
        ElementId id;
        bool onTitle;
    };
    static std::vector<Part> PartsOf(const Board& b) {
        std::vector<Part> parts;
        for (auto id = static_cast<ElementId>(0); id < static_cast<ElementId>(b.Elements().size());
             ++id) {
            if (AccessibleRole(b, id) == QAccessible::NoRole) continue;
            bool onTitle = false;
            for (ElementId p = b[id].parent; p != kNoElement; p = b[p].parent)
                onTitle = onTitle || p == b.picTitle;
            parts.push_back({id, onTitle});
        }
        return parts;
    }

    std::vector<ElementId> Shown() const {
        if (shownWhileNotifying_) return *shownWhileNotifying_;
        const Board& b = View()->Screen();
        // The title screen hides the whole table while it shows.
        const bool title = b.IsShowing(b.picTitle);
        std::vector<ElementId> shown;
        for (const Part& part : parts_)
            if (part.onTitle == title && b.IsShowing(part.id)) shown.push_back(part.id);
        return shown;
    }

    std::vector<Part> parts_;
    std::optional<std::vector<ElementId>> shownWhileNotifying_;
    mutable std::map<ElementId, QAccessible::Id> children_;
    std::optional<AccessibleNotifier> notifier_;
    static constexpr int kNewsLeaves = 4;
    static std::array<QAccessible::Id, kNewsLeaves> NewsLeaves(
        TableView* view, const std::array<QString, kNewsLeaves>& texts,
        const QAccessible::Id* strip) {
        std::array<QAccessible::Id, kNewsLeaves> ids{};
        for (std::size_t i = 0; i < ids.size(); ++i)
            ids[i] = QAccessible::registerAccessibleInterface(
                new NewsAccessible(view, &texts[i], strip));
        return ids;
    }
    std::array<QString, kNewsLeaves> newsTexts_;
    std::array<QAccessible::Id, kNewsLeaves> news_;
    QAccessible::Id strip_;
    int latest_ = kNewsLeaves - 1;
    QMetaObject::Connection synced_;
};

QString ElementAccessible::text(QAccessible::Text t) const {
    if (!view_) return {};
    const Board& b = view_->Screen();
    if (t == QAccessible::Name)
        return id_ == b.lblFoot ? view_->CaptionText(id_) : AccessibleName(b, id_, view_->Levels());
    if (t == QAccessible::Description) return AccessibleDescription(b, id_);
    return {};
}

// The information icon of the game's boxes, which a reader would otherwise pass by unnamed.
class BoxIconAccessible : public QAccessibleWidget {
public:
    explicit BoxIconAccessible(QWidget* icon) : QAccessibleWidget(icon, QAccessible::Graphic) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return QCoreApplication::translate(kAccessibleContext,
                                               QT_TRANSLATE_NOOP("TableAccessible", "情報"));
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* TableFactory(const QString&, QObject* object) {
    if (auto* view = qobject_cast<TableView*>(object)) return new TableAccessible(view);
    // The icon label Qt's message box gives its icon.
    if (auto* label = qobject_cast<QLabel*>(object);
        label && label->objectName() == QLatin1String("qt_msgboxex_icon_label"))
        return new BoxIconAccessible(label);
    return nullptr;
}

void Notify(TableView& view, ElementId id, QAccessible::Event type) {
    auto* table = dynamic_cast<TableAccessible*>(QAccessible::queryAccessibleInterface(&view));
    if (!table) return;
    QAccessibleEvent event(table->ChildFor(id), type);
    view.Announce(&event);
}

// Qt tells screen readers that the table itself took the focus whenever the
// window or the table gets it back; while one of its elements holds the focus,
// that element's own focus event (which the view sends right after) is the one
// to hear, so the table's is kept from them.
QAccessible::UpdateHandler passOn = nullptr;
void WithoutTableFocus(QAccessibleEvent* event) {
    if (event->type() == QAccessible::Focus) {
        const auto* table = dynamic_cast<TableAccessible*>(event->accessibleInterface());
        if (table && table->View()->FocusElement() != kNoElement) return;
    }
    // Hands the event on as if no handler were installed.
    QAccessible::installUpdateHandler(passOn);
    QAccessible::updateAccessibility(event);
    passOn = QAccessible::installUpdateHandler(WithoutTableFocus);
}

}  // namespace

void InstallTableAccessible() {
    QAccessible::removeFactory(TableFactory);  // installed once, however many tables there are
    QAccessible::installFactory(TableFactory);
    if (const QAccessible::UpdateHandler before =
            QAccessible::installUpdateHandler(WithoutTableFocus);
        before != WithoutTableFocus)
        passOn = before;
}

void ConnectTableAccessible(TableView& view, std::function<bool()> settled) {
    // While the game runs a sequence the focus may pass over elements that are
    // about to change (the pool while "Treat Me!" eats, the first Field card
    // before it is framed as the Target): only where it rests is told.
    auto pending = std::make_shared<bool>(false);
    QObject::connect(&view, &TableView::FocusMoved, &view, [&view, settled, pending](ElementId id) {
        if (settled && !settled()) {
            *pending = true;
            return;
        }
        *pending = false;
        NotifyAccessibleFocus(view, id);
    });
    QObject::connect(&view, &TableView::Synced, &view, [&view, settled, pending] {
        if (!*pending || (settled && !settled())) return;
        *pending = false;
        if (view.hasFocus() && view.FocusElement() != kNoElement)
            NotifyAccessibleFocus(view, view.FocusElement());
    });
}

bool SpeakNews(TableView& view, const QString& text) {
    auto* table = dynamic_cast<TableAccessible*>(QAccessible::queryAccessibleInterface(&view));
    if (!table || text.isEmpty()) return false;
    table->Speak(text);
    return true;
}

void NotifyAccessibleFocus(TableView& view, ElementId id) { Notify(view, id, QAccessible::Focus); }

}  // namespace nibble
