#include "platform/system/Launch.h"

#include "platform/paint/FontFiles.h"

#include <QApplication>
#include <QFont>
#include <QProxyStyle>
#include <QStyle>

namespace {

// Fusion as Qt's Linux theme sets it up: a dialog's button box leaves room for an icon
// beside each caption (the message boxes' buttons are two pixels higher for it), where
// the Windows theme leaves none.
class TLinuxFusion : public QProxyStyle {
public:
    TLinuxFusion() : QProxyStyle(QStringLiteral("Fusion")) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return true;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

} // namespace

const char* PrepareLaunch() {
    // Text is drawn by FreeType from the font files the program carries, as on Linux, rather
    // than by DirectWrite, whose hinting and smoothing put other pixels on the same glyphs.
    return "windows:fontengine=freetype";
}

void SettleLook() {
    // Qt on Linux draws with Fusion in its own palette; on Windows the system's colours
    // would grey disabled captions otherwise.
    QApplication::setStyle(new TLinuxFusion);
    QApplication::setPalette(QApplication::style()->standardPalette());
    // Hinted as Debian hints the same file; fully hinted, its lines would be a pixel higher and
    // its advances rounded, and the message boxes' buttons taller and their texts wider.
    QFont font(QStringLiteral("DejaVu Sans"), 9);
    font.setHintingPreference(CarriedFontHinting());
    QApplication::setFont(font);
}

void EndProgram(int Code) {
    QCoreApplication::exit(Code);
}
