// SPDX-License-Identifier: MIT
#include "qt/Fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStringList>
#include <QtDebug>

namespace nibble {

namespace {

const QString kCooper = QStringLiteral("Cooper Black");
const QString kGothic = QStringLiteral("ＭＳ ゴシック");
const QString kPGothic = QStringLiteral("ＭＳ Ｐゴシック");

// The family to ask for: the game's own where it is installed, else the first of
// its stand-ins that is. Named directly, the font is the same one the
// substitution gives, without the search through every installed font that Qt
// makes for a missing family before it tries its substitutes.
QString FamilyFor(const QString& family) {
    const QStringList installed = QFontDatabase::families();
    if (installed.contains(family, Qt::CaseInsensitive)) return family;
    for (const QString& standIn : QFont::substitutes(family)) {  // kept in lower case
        for (const QString& name : installed)
            if (name.compare(standIn, Qt::CaseInsensitive) == 0) return name;
    }
    return family;
}

// The texts are shown in Japanese unless a translation is installed: the same
// question the rules window asks to pick its language.
bool JapaneseShown() {
    return QCoreApplication::translate(
               "Help", "ja",
               "The language of the rules: en for the English rules, ja for the Japanese") ==
           QLatin1String("ja");
}

}  // namespace

void RegisterFontStandIns() {
    QFont::insertSubstitutions(kGothic,
                               {QStringLiteral("IPAGothic"), QStringLiteral("IPAゴシック")});
    QFont::insertSubstitutions(kPGothic,
                               {QStringLiteral("IPAPGothic"), QStringLiteral("IPA Pゴシック")});
}

void LoadCaprasimo() {
    if (!QFont::substitutes(kCooper).isEmpty()) return;  // loaded, or tried, before
    const int id = QFontDatabase::addApplicationFont(
        QStringLiteral(":/fonts/caprasimo-latin-400-normal.woff"));
    const QStringList caprasimo =
        id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    if (caprasimo.isEmpty())
        qWarning("The embedded Caprasimo font could not be loaded; Cooper Black falls back");
    QFont::insertSubstitution(
        kCooper, caprasimo.isEmpty() ? QStringLiteral("Caprasimo") : caprasimo.first());
}

void RegisterFonts() {
    RegisterFontStandIns();
    LoadCaprasimo();
}

void UseGothicForJapaneseWindows() {
    if (!JapaneseShown()) return;
    QFont font = QApplication::font();
    font.setFamilies({FamilyFor(kPGothic)});
    QApplication::setFont(font);
}

QFont FontFor(FontRole role) {
    // Point sizes at 96 dpi: 15.75 pt is 21 px and 12 pt is 16 px.
    QFont font;
    switch (role) {
        case FontRole::Cooper:
            font.setFamily(FamilyFor(kCooper));
            font.setPixelSize(21);
            break;
        case FontRole::PGothicBold:
            font.setFamily(FamilyFor(kPGothic));
            font.setPixelSize(16);
            font.setBold(true);
            break;
        // Translated texts read in the proportional Gothic of the same size and
        // weight; the fixed-pitch one's Latin letters look typed.
        case FontRole::GothicBold:
            font.setFamily(FamilyFor(JapaneseShown() ? kGothic : kPGothic));
            font.setPixelSize(16);
            font.setBold(true);
            break;
        case FontRole::Gothic:
        case FontRole::None:
            font.setFamily(FamilyFor(JapaneseShown() ? kGothic : kPGothic));
            font.setPixelSize(16);
            break;
    }
    return font;
}

}  // namespace nibble
