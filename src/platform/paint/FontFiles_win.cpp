// The font files carried beside the program, in its "fonts" folder: the same
// files the Debian build takes from its font packages, so that the windows
// look the same. Windows has fonts of some of the families the windows name,
// but drawn otherwise, and Wine has none of them.
#include "platform/paint/FontFiles.h"

#include "platform/paint/Fonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>

namespace {

QString FontFolder() {
    return QCoreApplication::applicationDirPath() + QLatin1String("/fonts");
}

} // namespace

void PrefetchFontConfiguration() {}

void WaitForFontConfiguration() {}

QString FontFilePath(const char* File) {
    return FontFolder() + u'/' + QLatin1String(File);
}

void RegisterCarriedFonts(const QStringList& Except) {
    const QDir folder(FontFolder());
    for (const QString& file :
         folder.entryList({QStringLiteral("*.ttf"), QStringLiteral("*.otf")}, QDir::Files))
        if (!Except.contains(file, Qt::CaseInsensitive))
            QFontDatabase::addApplicationFont(folder.filePath(file));
}

QFont::HintingPreference CarriedFontHinting() {
    return QFont::PreferVerticalHinting;
}

QFont CaptionFont() {
    QFont font(QStringLiteral("DejaVu Sans"), 12);
    font.setHintingPreference(CarriedFontHinting());
    return font;
}
