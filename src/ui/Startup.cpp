#include "ui/Startup.h"

#include "platform/paint/Fonts.h"
#include "platform/paint/Pictures.h"
#include "platform/system/System.h"
#include "topten/ListFiles.h"
#include "ui/Main.h"
#include "ui/SideWindows.h"
#include "ui/Unit1.h"

#include <QApplication>
#include <optional>

namespace {

// The player's list, where the program's rule puts it: beside the program
// when the player may write it there, else in their own data folder.
TTopTenPlace PlayersTopTenPlace(const TSystem& System) {
    const auto dataHome = System.Environment(DataHomeVariable);
    return TopTenPlace(System.ExePath().toStdString(),
                       dataHome ? std::optional<std::string>(dataHome->toStdString())
                                : std::nullopt,
                       System.HomeFolder().toStdString());
}

} // namespace

std::unique_ptr<QTranslator> InstallTranslation(const QLocale& Locale) {
    auto translator = std::make_unique<QTranslator>();
    // English is the source language: it has no file, and a locale asking
    // for it first must not fall through to a later language of its list.
    for (const QString& language : Locale.uiLanguages()) {
        if (language == QLatin1String("C") || language.startsWith(QLatin1String("en")))
            return nullptr;
        if (translator->load(QLocale(language), QStringLiteral("pentolo"), QStringLiteral("_"),
                             QStringLiteral(":/i18n"))) {
            QCoreApplication::installTranslator(translator.get());
            return translator;
        }
    }
    return nullptr;
}

TWindows::TWindows(const TSystem& System, TPBJustOne* Guard,
                   std::unique_ptr<TTopTenList> TopTenList)
    : Translator(InstallTranslation(System.Locale())), TopTen(std::move(TopTenList)) {
    if (!TopTen) TopTen = std::make_unique<TTopTenList>(PlayersTopTenPlace(System));
    // The program ends when the main window closes, never because the last
    // shown window did: with the main window hidden by Boss, closing the help
    // page would otherwise end the game.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    // The background decodes on a thread, and the button pictures are read
    // here, while fontconfig still reads its configuration on its own.
    TfrmMain::PrefetchBackground();
    PreloadPictures(QStringLiteral(":/assets"));
    InstallFontSubstitutes();
    Side = std::make_unique<TSideWindows>(System, *TopTen);
    Main = std::make_unique<TfrmMain>(System, *TopTen, *Side, Guard);
    Form1 = std::make_unique<TForm1>();
}

// The side windows go before the main window that owns them, the list last.
TWindows::~TWindows() {
    Form1.reset();
    Side.reset();
    Main.reset();
}
