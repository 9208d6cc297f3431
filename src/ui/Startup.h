#pragma once
// The program's windows and the top-ten list they share. Start-up makes the
// list, the side-window holder, the main window and the empty window; the About
// box, the two top-ten dialogs and the scoring help are made by the holder the
// first time the main window opens each, and belong to it for the window
// manager. At the end the empty window goes first, then the side windows
// (before the main window they belong to), then the main window, the list last.
// The windows speak the language the system's locale asks for, where the
// program has it; the translation goes after everything else.
#include "topten/TopTool.h"

#include <QTranslator>

#include <memory>

class TForm1;
class TPBJustOne;
class TSideWindows;
class TSystem;
class TfrmMain;

// Installs the translation of the first of the locale's UI languages that the
// program has (":/i18n/pentolo_<lang>.qm"); English, and nothing installed,
// when none of them. Returns the installed translator, or null.
std::unique_ptr<QTranslator> InstallTranslation(const QLocale& Locale);

class TWindows {
public:
    // Starts decoding the background, reads the pictures and installs the
    // fonts, then makes the main window (which loads the list) and the empty
    // window; the main window and the About box read the given system. The
    // application object must exist, named "Pentolo".
    // Guard, if given, is the single-instance guard start-up made first; the
    // main window takes it over. TopTen, if given, is the top-ten list to
    // play with; by default it is the player's, where TopTenPlace puts it.
    explicit TWindows(const TSystem& System, TPBJustOne* Guard = nullptr,
                      std::unique_ptr<TTopTenList> TopTen = {});
    ~TWindows();
    TWindows(const TWindows&) = delete;
    TWindows& operator=(const TWindows&) = delete;

    // The program's translation for the system's locale, built into the
    // program; none (English) when the locale's languages have none.
    std::unique_ptr<QTranslator> Translator;
    std::unique_ptr<TTopTenList> TopTen;
    std::unique_ptr<TSideWindows> Side;
    std::unique_ptr<TfrmMain> Main;
    std::unique_ptr<TForm1> Form1;
};
