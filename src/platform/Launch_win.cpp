#include "platform/Launch.h"

#include <QApplication>
#include <QFont>
#include <QStyle>

const char* PrepareLaunch() {
    // Text is drawn by FreeType from the font files the program carries, as on Linux, rather
    // than by DirectWrite, whose hinting and smoothing put other pixels on the same glyphs.
    return "windows:fontengine=freetype";
}

void SettleLook() {
    // Qt on Linux draws with Fusion in its own palette; on Windows the system's colours
    // would grey disabled captions otherwise.
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setPalette(QApplication::style()->standardPalette());
    // Hinted as Debian's font configuration hints by default (slightly: vertically only, so
    // that advances keep their fractions); every window's font inherits it.
    QFont font(QStringLiteral("DejaVu Sans"), 9);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    QApplication::setFont(font);
}
