// SPDX-License-Identifier: MIT
#include "qt/Form1.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QIcon>
#include <QImage>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <algorithm>
#include <chrono>

#include "game/KeyboardFocus.h"
#include "qt/NewsWording.h"
#include "qt/PictureArt.h"
#include "qt/Prerendered.h"
#include "qt/TableAccessible.h"

namespace nibble {

namespace {

// The icon at every side it comes in, prerendered where the build did so.
QIcon GameIcon() {
    QIcon icon;
    for (int side : kIconSides) {
        const QImage prerendered = PrerenderedIcon(side);
        if (!prerendered.isNull()) {
            icon.addPixmap(
                QPixmap::fromImage(prerendered, Qt::NoOpaqueDetection | Qt::NoFormatConversion));
            continue;
        }
        const QImage drawn = DrawIcon(side);
        if (drawn.isNull()) return {};
        icon.addPixmap(QPixmap::fromImage(drawn));
    }
    return icon;
}

}  // namespace

Form1::Form1(Game& game, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint),
      game_(game),
      table_(
          game.Screen(),
          [this, &game](double x, double y) {
              news_.HumanClick(x, y, [&game, x, y] { game.ClickAt(x, y); });
          },
          [&game] { return FocusChainNow(game.State(), game.Screen()); }),
      log_(this),
      news_(game, table_, log_, [] {
          return std::chrono::duration<double, std::milli>(
                     std::chrono::steady_clock::now().time_since_epoch())
              .count();
      }) {
    setWindowTitle(QStringLiteral("Nibblewick"));
    setWindowIcon(GameIcon());
    setCentralWidget(&table_);
    listeners_.Add(&news_);
    listeners_.Add(&levelsInTitle_);
    game.SetEvents(&listeners_);
    // The focus is told where it rests, at the table, or at once on the title screen.
    ConnectTableAccessible(table_, [&game] {
        return game.AtRest() || game.Screen().IsVisible(game.Screen().picTitle);
    });
    table_.setFocus();  // so that Enter starts a game as soon as the window opens

    QMenu* menu = menuBar()->addMenu(QCoreApplication::translate("Form1", "メニュー(&M)"));
    menu->addAction(QCoreApplication::translate("Form1", "タイトル"), this, [this, &game] {
        if (TitleAgreed()) game.Menu_Click(0);
    });
    menu->addAction(QCoreApplication::translate("Form1", "終了"), this,
                    [&game] { game.Menu_Click(1); });
    // The log and the news again: the window's own keys, whether or not a menu lists them.
    logAction_ = new QAction(QCoreApplication::translate("Form1", "ゲームの記録(&L)"), this);
    logAction_->setCheckable(true);
    logAction_->setShortcut(QKeySequence(Qt::Key_L));
    connect(logAction_, &QAction::toggled, this, &Form1::ShowLog);
    againAction_ =
        new QAction(QCoreApplication::translate("Form1", "最新のニュースをもう一度(&N)"), this);
    againAction_->setShortcut(QKeySequence(Qt::Key_N));
    connect(againAction_, &QAction::triggered, this, [this] { news_.SayAgain(); });
    scoresAction_ = new QAction(QCoreApplication::translate("Form1", "全員の得点を聞く(&S)"), this);
    scoresAction_->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_N));
    connect(scoresAction_, &QAction::triggered, this, [this] { news_.SayScores(); });
    addActions({logAction_, againAction_, scoresAction_});
    addDockWidget(Qt::RightDockWidgetArea, &log_);
    log_.hide();
    logAction_->setChecked(QSettings().value(QStringLiteral("log/shown"), false).toBool());

    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    // The window keeps the size of its menu bar and table.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void Form1::AddViewMenu() {
    // Beside the game's own menu, which keeps its two items.
    QMenu* view = new QMenu(QCoreApplication::translate("Form1", "表示(&V)"), this);
    view->addAction(logAction_);
    view->addAction(againAction_);
    view->addAction(scoresAction_);
    const QList<QAction*> menus = menuBar()->actions();
    menuBar()->insertMenu(menus.value(1), view);
}

void Form1::ShowLog(bool shown) {
    if (logAction_->isChecked() != shown) {
        logAction_->setChecked(shown);  // its toggle comes back here
        return;
    }
    const QScreen* screen = this->screen();
    // On a small screen the log narrows to what is left beside the table.
    if (shown && screen != nullptr) {
        const int frame = frameGeometry().width() - geometry().width();
        log_.setFixedWidth(
            GameLog::WidthBeside(kWindowWidthPixels + frame, screen->availableGeometry().width()));
    }
    log_.setVisible(shown);
    QSettings().setValue(QStringLiteral("log/shown"), shown);
    // The window grows to the right by the log; where that would leave the
    // screen, it moves left just enough, and back when the log closes. The
    // table keeps its own size.
    if (shown && placed_ && screen != nullptr) {
        const QRect free = screen->availableGeometry();
        const QSize size = frameGeometry().size().expandedTo(sizeHint());
        const int over = x() + size.width() - (free.left() + free.width());
        if (over > 0) {
            movedFrom_ = pos();
            move(std::max(free.left(), x() - over), y());
        }
    } else if (!shown && movedFrom_) {
        move(*movedFrom_);
        movedFrom_.reset();
    }
}

void LevelsInTitle::Tell(const Fact& fact) {
    if (const auto* dealt = std::get_if<fact::DealBegun>(&fact))
        window_.ShowLevels(dealt->levels);
    else if (std::holds_alternative<fact::TitleShown>(fact))
        window_.ShowLevels(kClassicTable);
}

void Form1::ShowLevels(const SeatLevels& levels) {
    const QString name = QStringLiteral("Nibblewick");
    setWindowTitle(AllClassic(levels) ? name : name + QStringLiteral(" — ") + LevelsText(levels));
    table_.SetLevels(levels);
}

namespace {

QString LostGameText() {
    return QCoreApplication::translate(
        "Form1", "やめたゲームは続きから遊べなくなり、成績では途中でやめたゲームに数えられます。");
}

}  // namespace

bool Form1::TitleAgreed() {
    return LeaveAgreed(
        QCoreApplication::translate("Form1", "このゲームをやめて、タイトルに戻りますか？"),
        LostGameText());
}

bool Form1::PracticeAgreed(bool setAside) {
    if (!setAside)
        return LeaveAgreed(
            QCoreApplication::translate("Form1", "このゲームをやめて、練習のゲームを始めますか？"),
            LostGameText());
    return LeaveAgreed(
        QCoreApplication::translate("Form1",
                                    "このゲームを取っておいて、練習のゲームを始めますか？"),
        QCoreApplication::translate("Form1",
                                    "練習のあと「練習」メニューの「取っておいたゲームに戻る」で、"
                                    "今のゲームを続きから遊べます。"));
}

bool Form1::BackAgreed() {
    return LeaveAgreed(QCoreApplication::translate(
                           "Form1", "このゲームをやめて、取っておいたゲームに戻りますか？"),
                       LostGameText());
}

bool Form1::GameUnderWay() const {
    const Board& b = game_.Screen();
    const int16_t phase = game_.State().phase;
    // Nothing is lost on the title itself or once the game has ended.
    return !b.IsVisible(b.picTitle) && phase != PhaseIdle && phase != PhaseGameOver;
}

bool Form1::LeaveAgreed(const QString& question, const QString& what) {
    if (!GameUnderWay()) return true;
    QMessageBox box(QMessageBox::Question, QStringLiteral("Nibblewick"), question,
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setInformativeText(what);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void Form1::showEvent(QShowEvent* event) {
    if (!placed_) {
        placed_ = true;
        if (const QScreen* screen = this->screen()) {
            const QRect free = screen->availableGeometry();
            const QSize size = frameGeometry().size().expandedTo(sizeHint());
            move(free.center() - QPoint(size.width() / 2, size.height() / 2));
        }
    }
    QMainWindow::showEvent(event);
}

void Form1::closeEvent(QCloseEvent* event) {
    // Closing is never refused; the game ends the program from here.
    game_.Form_QueryUnload();
    event->accept();
}

}  // namespace nibble
