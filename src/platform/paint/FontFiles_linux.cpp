// The font files of a Debian desktop: the families come installed, through
// fontconfig; only the System look-alikes are files of fonts-wine.
#include "platform/paint/FontFiles.h"
#include "platform/paint/Fonts.h"

#include <QFontDatabase>
#include <fontconfig/fontconfig.h>
#include <future>

namespace {

std::future<void>& FontConfiguration() {
    static std::future<void> reading;
    return reading;
}

} // namespace

void PrefetchFontConfiguration() {
    if (FontConfiguration().valid()) return;
    FontConfiguration() = std::async(std::launch::async, [] { FcInit(); });
}

void WaitForFontConfiguration() {
    // Read on two threads at once, the configuration would be read twice.
    if (FontConfiguration().valid()) FontConfiguration().wait();
}

QString FontFilePath(const char* File) {
    return QLatin1String("/usr/share/wine/fonts/") + QLatin1String(File);
}

void RegisterCarriedFonts(const QStringList&) {}

QFont::HintingPreference CarriedFontHinting() {
    return QFont::PreferDefaultHinting;
}

QFont CaptionFont() {
    return QFontDatabase::systemFont(QFontDatabase::TitleFont);
}
