// The font files the page carries in its "fonts" folder, the same files the
// Debian build takes from its font packages: the page fetches them into the
// program's file system before it starts (web/pentolo-pre.js).
#include "platform/paint/FontFiles.h"

#include "platform/paint/Fonts.h"

#include <QDir>
#include <QFontDatabase>

namespace {

const QLatin1String FontFolder("/fonts");

} // namespace

void PrefetchFontConfiguration() {}

void WaitForFontConfiguration() {}

QString FontFilePath(const char* File) {
    return FontFolder + u'/' + QLatin1String(File);
}

void RegisterCarriedFonts(const QStringList& Except) {
    const QDir folder(FontFolder);
    for (const QString& file :
         folder.entryList({QStringLiteral("*.ttf"), QStringLiteral("*.otf")}, QDir::Files))
        if (!Except.contains(file, Qt::CaseInsensitive))
            QFontDatabase::addApplicationFont(folder.filePath(file));
}

QFont::HintingPreference CarriedFontHinting() {
    // As Debian's font configuration hints the same files by default, as on Windows.
    return QFont::PreferVerticalHinting;
}

QFont CaptionFont() {
    // As on Windows: the Debian desktop's caption font, from the files the page carries.
    QFont font(QStringLiteral("DejaVu Sans"), 12);
    font.setHintingPreference(CarriedFontHinting());
    return font;
}
