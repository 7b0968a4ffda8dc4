// SPDX-License-Identifier: MIT
#include "qt/TableTips.h"

#include <QCoreApplication>
#include <algorithm>

#include "qt/ElementDescription.h"

namespace nibble {

namespace {

QString Tr(const char* source) { return QCoreApplication::translate("TableTips", source); }

// Gives the position of id in a fixed array of element ids, or -1 when it is absent, so callers
// test the result with >= 0.
template <std::size_t N>
int IndexIn(const std::array<ElementId, N>& elements, ElementId id) {
    const auto at = std::find(elements.begin(), elements.end(), id);
    return at == elements.end() ? -1 : static_cast<int>(at - elements.begin());
}

// The element a label speaks for: a count or "×" for its card, the pool's for the pool.
ElementId Described(const Board& b, ElementId id) {
    // lblCard and lblX are indexed like picCard, so a count or "×" label at cell 2 stands for
    // picCard[2].
    if (const int cell = IndexIn(b.lblCard, id); cell >= 0) return b.picCard[cell];
    if (const int cell = IndexIn(b.lblX, id); cell >= 0) return b.picCard[cell];
    if (id == b.lblPool || id == b.lblPoolX) return b.picPool;
    return id;
}

}  // namespace

QString TableTip(const Board& b, ElementId label) {
    // No element, or one not showing, gets an empty tip, and the view then hides its tooltip.
    if (label == kNoElement || !b.IsShowing(label)) return {};
    // Labels are resolved before any test, so a label under a card takes the card's tip and never
    // one of its own.
    const ElementId id = Described(b, label);
    if (id == b.picTaberu)
        return Tr(QT_TRANSLATE_NOOP(
            "TableTips", "食べられたお菓子は、この黄色い顔のカードへ飛んでいって消えます。"));
    if (id == b.picShefu)
        return Tr(QT_TRANSLATE_NOOP(
            "TableTips",
            "シェフ：山札がなくなったあとは、フィールドのお菓子を選ぶとシェフが1枚足します。"));
    // Name label 0 is the player's own seat; any other fills %1 with that label's caption.
    if (const int p = IndexIn(b.lblName, id); p >= 0)
        return p == 0 ? Tr(QT_TRANSLATE_NOOP("TableTips", "あなたの席"))
                      : Tr(QT_TRANSLATE_NOOP("TableTips", "%1の席"))
                            .arg(QString::fromStdString(b.Caption(id)));
    QString tip = AccessibleName(b, id);
    // lblFoot and Label1 get no tip even when they have an accessible name, and an element with no
    // accessible name has nothing to tell.
    if (tip.isEmpty() || id == b.lblFoot || id == b.Label1) return {};
    // The player's keep card lies face up among the hand, but is no hand card.
    if (id == b.picRev[0] && b.PictureOf(id) != Picture::Back)
        tip +=
            QLatin1Char('\n') + Tr(QT_TRANSLATE_NOOP("TableTips",
                                                     "キープカードは手札ではなく、ゲームの終わりに"
                                                     "得点に加わります。"));
    // Any accessible description follows on its own line, after the name and any note.
    const QString more = AccessibleDescription(b, id);
    if (!more.isEmpty()) tip += QLatin1Char('\n') + more;
    return tip;
}

}  // namespace nibble
