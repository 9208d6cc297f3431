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
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
}

void EndProgram(int Code) {
    QCoreApplication::exit(Code);
}
